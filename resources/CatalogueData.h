#pragma once

#include <cstdint>
#include <string_view>

namespace velturamic::resources
{
/** The bytes of the resource whose name has this hash, or an empty view of null. Defined in the generated source. */
std::string_view findBytes (std::uint32_t nameHash);
} // namespace velturamic::resources
