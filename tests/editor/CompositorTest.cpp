/*
 * Checks the editor's OpenGL compositor against the software renderer and steps its animation by
 * hand. A test opens the editor, sets frames and fps, and then calls show(), which waits until the
 * render thread has loaded the textures. Pixels come back through a job on that same thread. The
 * frame counters are read directly from the component.
 */
#include "editor/RescaleImage.h"
#include "resources/EmbeddedImage.h"
#include "tests/editor/OpenEditor.h"
#include "tests/support/Pictures.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace velturamic::test
{
namespace
{
struct Compositor : OpenEditor
{
    OpenglVideoCompositeComponent& compositor() const { return editor->composite->component; }

    void show()
    {
        // The editor needs a window of its own before the OpenGL context can start and load
        // textures.
        editor->addToDesktop (0);
        editor->setVisible (true);
        ASSERT_TRUE (eventually ([this] { return compositor().texturesLoaded.load(); }));
    }

    std::vector<int> currentFrames() const
    {
        return { compositor().currentFrame.begin(), compositor().currentFrame.end() };
    }

    /** Draws a frame on the render thread and reads its pixels back, which works even where a screenshot does not. */
    juce::Image readBack() const
    {
        using namespace juce::gl;
        juce::Image pixels (juce::Image::ARGB, compositor().getWidth(), compositor().getHeight(), true);
        std::atomic<bool> done { false };

        const auto drawAndRead = [&] (juce::OpenGLContext&)
        {
            glViewport (0, 0, pixels.getWidth(), pixels.getHeight());
            // Magenta shows up as a difference wherever the layers leave a gap.
            juce::OpenGLHelpers::clear (juce::Colours::magenta);
            compositor().renderOpenGL();

            // OpenGL counts its rows from the bottom.
            const juce::Image::BitmapData rows (pixels, juce::Image::BitmapData::writeOnly);

            // With 200 rows, image row 0 takes OpenGL row 199.
            for (int y = 0; y < rows.height; ++y)
                glReadPixels (0, rows.height - 1 - y, rows.width, 1, GL_BGRA, GL_UNSIGNED_BYTE,
                              rows.getLinePointer (y));

            done = true;
        };

        // With false the call does not block, so the wait on done keeps this thread here until the
        // rows have been read.
        compositor().openGLContext.executeOnGLThread (drawAndRead, false);
        EXPECT_TRUE (eventually ([&] { return done.load(); }));
        return pixels;
    }

    /** The part of the panel that the compositor covers, with these frames laid over it by the software renderer. */
    juce::Image expectedPicture (const std::vector<std::pair<const char*, const char*>>& frames) const
    {
        auto panel = rescaleImage (loadEmbeddedImage ("velturamic_interface.png"), 0.5f);
        juce::Graphics g (panel);

        // Later entries are drawn over earlier ones, so the order of the list matters.
        for (const auto& [identifier, fileName] : frames)
            g.drawImageAt (rescaleImage (loadEmbeddedImage (fileName), 0.5f), record (identifier).x,
                           record (identifier).y);

        return panel.getClippedImage ({ 77, 0, 906, 200 });
    }
};
} // namespace

TEST_F (Compositor, DrawsItsLayersUprightInPlaceAndWithoutASeamAlsoAfterBeingHidden)
{
    open();
    // At 0 fps no timer runs, so the frames chosen below hold still during the comparison. Frames
    // count from 0 and files from 1: frame 13 is reelLeft_0014.png.
    compositor().fps = 0;
    compositor().currentFrame[0] = 13;
    compositor().currentFrame[1] = 19;
    compositor().currentFrame[2] = 7;
    const auto expected = expectedPicture ({ { "videoReelLeft", "reelLeft_0014.png" },
                                             { "videoReelRight", "reelRight_0020.png" },
                                             { "roller", "roller008.png" } });
    // Without this, the comparison could pass with layers that hardly alter the panel.
    ASSERT_GT (countDifferentPixels (expected, expectedPicture ({})), 1000);

    show();
    EXPECT_FALSE (compositor().isTimerRunning());
    EXPECT_EQ (countDifferentPixels (readBack(), expected), 0);

    // Opening the about page hides the compositor and drops its textures, so the second show() has
    // to wait for them to be loaded anew.
    click ("openAbout");
    EXPECT_FALSE (compositor().texturesLoaded);
    click ("closeAbout");
    show();
    EXPECT_EQ (countDifferentPixels (readBack(), expected), 0);
}

TEST_F (Compositor, StepsOnlyThePlayingLayersAndOnlyOnceItHasDrawn)
{
    open();
    compositor().currentFrame[0] = 26;
    // Nothing has been drawn yet, so this callback must leave frame 26 alone; after show() the
    // same step wraps it to 0.
    compositor().timerCallback();
    EXPECT_THAT (currentFrames(), testing::ElementsAre (26, 0, 0, 0, 0, 0, 0));

    // With no layer playing, the real timer cannot move a frame while show() waits.
    compositor().playing.assign (7, false);
    show();
    EXPECT_EQ (compositor().getTimerInterval(), 41);

    compositor().playing = { true, false, true, true, true, true, true };
    compositor().timerCallback();
    EXPECT_THAT (currentFrames(), testing::ElementsAre (0, 0, 1, 0, 0, 0, 0));
}

TEST_F (Compositor, SurvivesLayersThatItCannotDraw)
{
    open();
    compositor().fps = 0;
    const juce::Image mask (juce::Image::SingleChannel, 5, 5, true);
    // One layer without frames, then one whose two frames are a null image and a single-channel
    // image.
    compositor().addLayer ({}, 0, 0, 10, 10, 906, 200);
    compositor().addLayer ({ juce::Image(), mask }, 0, 0, 10, 10, 906, 200);
    show();

    compositor().timerCallback();
    EXPECT_THAT (currentFrames(), testing::ElementsAre (1, 1, 1, 0, 0, 0, 0, 0, 0));
    readBack();
    // OpenGL never gives a texture the name 0, so the zeros mean that neither frame got one.
    EXPECT_THAT (compositor().textures.back(), testing::ElementsAre (0U, 0U));
}
} // namespace velturamic::test
