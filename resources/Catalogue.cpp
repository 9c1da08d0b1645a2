/*
 * Looks up embedded resources by name: the bytes through a hash of the name, the file name by
 * comparing the listed names one by one.
 */
#include "resources/Catalogue.h"

#include "resources/CatalogueData.h"

namespace velturamic::resources
{
namespace
{
// GenerateCatalogue.cmake works out the same hash.
std::uint32_t hashOf (std::string_view name)
{
    constexpr std::uint32_t multiplier = 31;
    std::uint32_t hash = 0;

    // "ab" gives 97 * 31 + 98 = 3105; longer names wrap at 32 bits. The signed cast gives bytes
    // above 127 the same value on every platform.
    for (const auto character : name)
        hash = hash * multiplier + (std::uint32_t) (signed char) character;

    return hash;
}
} // namespace

const char* getNamedResource (const char* resourceName, int& sizeInBytes)
{
    const auto bytes = resourceName != nullptr ? findBytes (hashOf (resourceName)) : std::string_view();
    sizeInBytes = (int) bytes.size();
    return bytes.data();
}

const char* getNamedResourceOriginalFilename (const char* resourceName)
{
    if (resourceName != nullptr)
        for (int i = 0; i < namedResourceListSize; ++i)
            if (std::string_view (resourceName) == namedResourceList[i])
                return originalFilenames[i];

    return nullptr;
}
} // namespace velturamic::resources
