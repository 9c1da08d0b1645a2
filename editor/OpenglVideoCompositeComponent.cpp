/*
 * Draws each layer as one textured quad. The render thread turns the frames into textures when it
 * first draws in a new context, and from then on binds the current one of each layer. A timer on
 * the message thread steps the frame indices. The two threads meet in atomics: the indices, and
 * texturesLoaded, which holds the timer back until the textures exist. The lists themselves are
 * not locked, so they must be complete before rendering starts.
 */
#include "editor/OpenglVideoCompositeComponent.h"

namespace velturamic
{
using namespace juce::gl;

namespace
{
/** A texture of the image, or 0 if it is not a colour image. */
GLuint uploadTexture (const juce::Image& image)
{
    // The two upload formats below fit only these pixels. A null image ends here too.
    if (! image.isARGB() && ! image.isRGB())
        return 0;

    GLuint name = 0;
    glGenTextures (1, &name);
    glBindTexture (GL_TEXTURE_2D, name);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // The framework keeps pixels blue first and pads rows to four bytes, so OpenGL can take them as they lie.
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    glTexImage2D (GL_TEXTURE_2D, 0, image.isARGB() ? GL_RGBA : GL_RGB, pixels.width, pixels.height, 0,
                  image.isARGB() ? GL_BGRA_EXT : GL_BGR_EXT, GL_UNSIGNED_BYTE, pixels.data);
    glBindTexture (GL_TEXTURE_2D, 0);
    return name;
}

// The first row uploaded is the picture's top, so texture coordinate 0 goes with the quad's top
// edge.
void drawQuad (GLuint texture, const OpenglVideoCompositeComponent::Quad& quad)
{
    glEnable (GL_TEXTURE_2D);
    glBindTexture (GL_TEXTURE_2D, texture);
    glBegin (GL_QUADS);
    glTexCoord2f (0.0f, 0.0f);
    glVertex2f (quad.left, quad.top);
    glTexCoord2f (1.0f, 0.0f);
    glVertex2f (quad.right, quad.top);
    glTexCoord2f (1.0f, 1.0f);
    glVertex2f (quad.right, quad.bottom);
    glTexCoord2f (0.0f, 1.0f);
    glVertex2f (quad.left, quad.bottom);
    glEnd();
}
} // namespace

OpenglVideoCompositeComponent::OpenglVideoCompositeComponent()
{
    setOpaque (false);
    // The renderer and the options come before attachTo(), after which the context may start.
    openGLContext.setRenderer (this);
    openGLContext.setContinuousRepainting (true);
    openGLContext.setComponentPaintingEnabled (true);
    openGLContext.attachTo (*this);
}

OpenglVideoCompositeComponent::~OpenglVideoCompositeComponent()
{
    // The render thread must have stopped before the layers go.
    openGLContext.detach();
}

void OpenglVideoCompositeComponent::addLayer (std::vector<juce::Image> layerFrames, int x, int y, int w, int h,
                                              int compositeWidth, int compositeHeight)
{
    // Pixels count downwards and clip space upwards, so y is flipped: in a composite 200 high,
    // pixel 0 gives 1, pixel 100 gives 0 and pixel 200 gives -1.
    const auto toClipX = [=] (int pixel) { return 2.0f * ((float) pixel / (float) compositeWidth) - 1.0f; };
    const auto toClipY = [=] (int pixel) { return 1.0f - 2.0f * ((float) pixel / (float) compositeHeight); };

    frames.push_back (std::move (layerFrames));
    quads.push_back ({ toClipX (x), toClipY (y), toClipX (x + w), toClipY (y + h) });
    // An atomic can be neither copied nor moved, so it is built in place, in a deque, which grows
    // without moving its elements.
    currentFrame.emplace_back (0);
    textures.emplace_back();
    playing.push_back (true);
}

void OpenglVideoCompositeComponent::newOpenGLContextCreated()
{
    juce::OpenGLHelpers::clear (juce::Colours::black);

    // The division drops the fraction: 30 frames a second become a tick every 33 ms.
    if (fps >= 1)
        startTimer (1000 / fps);
    else
        stopTimer();
}

void OpenglVideoCompositeComponent::renderOpenGL()
{
    if (! openGLContext.isActive())
        return;

    if (! texturesLoaded.load (std::memory_order_acquire))
    {
        // The flag stays set until the context closes, so the loading starts once for each
        // context.
        if (std::exchange (loadingTextures, true))
            return;

        loadTextures();
        texturesLoaded.store (true, std::memory_order_release);
    }

    for (size_t layer = 0; layer < textures.size(); ++layer)
        if (! textures[layer].empty())
            drawQuad (textures[layer][(size_t) currentFrame[layer].load (std::memory_order_relaxed)], quads[layer]);
}

void OpenglVideoCompositeComponent::openGLContextClosing()
{
    stopTimer();

    // Texture names belong to the context, so they are deleted while it is still there; OpenGL
    // ignores a 0. With both flags cleared, the next context loads its own.
    for (const auto& names : textures)
        for (const auto name : names)
            glDeleteTextures (1, &name);

    texturesLoaded.store (false, std::memory_order_release);
    loadingTextures = false;
}

void OpenglVideoCompositeComponent::timerCallback()
{
    if (! texturesLoaded.load (std::memory_order_acquire))
        return;

    for (size_t layer = 0; layer < frames.size() && ! frames[layer].empty(); ++layer)
    {
        if (playing[layer])
        {
            // With four frames the index runs 0, 1, 2, 3 and back to 0, so it stays valid for the
            // texture list, which has the same length.
            const auto next = currentFrame[layer].load (std::memory_order_relaxed) + 1;
            currentFrame[layer].store (next % (int) frames[layer].size(), std::memory_order_relaxed);
        }
    }
}

void OpenglVideoCompositeComponent::loadTextures()
{
    for (size_t layer = 0; layer < frames.size(); ++layer)
    {
        // A frame that cannot be uploaded keeps its place as a 0, so one index serves both lists.
        textures[layer].resize (frames[layer].size());
        std::transform (frames[layer].begin(), frames[layer].end(), textures[layer].begin(), uploadTexture);
    }
}
} // namespace velturamic
