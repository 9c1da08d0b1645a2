#pragma once

#include <juce_opengl/juce_opengl.h>

#include <deque>

namespace velturamic
{
/** Plays several sequences of pictures, its layers, with OpenGL: the reels, the roller and the still patches between.

    Layers are drawn in the order they were added and are not blended, so together they must cover the component. The
    framework makes the context, and this class the textures, each time the component comes into view.
*/
class OpenglVideoCompositeComponent final : public juce::Component, public juce::OpenGLRenderer, public juce::Timer
{
public:
    OpenglVideoCompositeComponent();
    ~OpenglVideoCompositeComponent() override;

    /** Adds a layer that starts out playing. Its rectangle is in pixels from the top left of a component of the given
        size, and may reach outside. Message thread, and only before the component is first shown.
    */
    void addLayer (std::vector<juce::Image> layerFrames, int x, int y, int w, int h, int compositeWidth,
                   int compositeHeight);

    void paint (juce::Graphics&) override {}

    // The framework's render thread.
    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;

    /** Steps each playing layer to its next frame. */
    void timerCallback() override;

    /** In clip coordinates: -1 to 1, with y upwards. */
    struct Quad
    {
        float left, top, right, bottom;
    };

    // The five lists have an entry for each layer.
    juce::OpenGLContext openGLContext;
    std::vector<std::vector<GLuint>> textures; ///< render thread only; 0 is no texture
    std::vector<Quad> quads;
    std::vector<std::vector<juce::Image>> frames;
    std::deque<std::atomic<int>> currentFrame; ///< the timer writes, the render thread reads
    std::vector<bool> playing;                 ///< message thread only
    std::atomic<bool> texturesLoaded { false };
    bool loadingTextures = false; ///< render thread only
    int fps = 0;                  ///< below 1 nothing moves

private:
    void loadTextures();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OpenglVideoCompositeComponent)
};
} // namespace velturamic
