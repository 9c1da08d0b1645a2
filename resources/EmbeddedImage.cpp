/*
 * Turns a file name into a resource name by a linear search of the catalogue, with a transparent
 * picture as the fallback, and has JUCE's image cache decode that resource's bytes.
 */
#include "resources/EmbeddedImage.h"

#include "resources/Catalogue.h"

namespace velturamic
{
namespace
{
const char* resourceNameOf (const juce::String& fileName)
{
    for (int i = 0; i < resources::namedResourceListSize; ++i)
        if (fileName == resources::originalFilenames[i])
            return resources::namedResourceList[i];

    return "transparent_png";
}
} // namespace

juce::Image loadEmbeddedImage (const juce::String& fileName)
{
    int size = 0;
    const auto* bytes = resources::getNamedResource (resourceNameOf (fileName), size);
    return juce::ImageCache::getFromMemory (bytes, size);
}
} // namespace velturamic
