#pragma once

#include <functional>

namespace velturamic::test
{
/** How often the calling thread asks for heap memory, by `new` or by malloc and its kin, while it runs the function. */
int countAllocations (const std::function<void()>& function);
} // namespace velturamic::test
