/*
 * Checks the files built into the program by each way of reaching them: by resource name, by
 * original file name and as a decoded picture. The first test fixes the whole list and its order,
 * the next two cover look-ups that succeed and fail, and the last two walk through the shipped
 * files and the names in the processor's component list. Look-ups of bytes go through bytesOf,
 * which adds its own check that pointer and size agree, so a test can also fail inside that
 * helper.
 */
#include "resources/Catalogue.h"

#include "engine/VelturamicAudioProcessor.h"
#include "resources/EmbeddedImage.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
namespace
{
using namespace resources;

juce::StringArray shippedFileNames()
{
    return { originalFilenames, namedResourceListSize };
}

std::string_view bytesOf (const char* resourceName)
{
    // Starts at -1 so that a look-up which leaves the size untouched fails the check below, as
    // does one that finds bytes but reports none.
    int size = -1;
    const auto* bytes = getNamedResource (resourceName, size);
    EXPECT_EQ (bytes == nullptr, size == 0);
    return { bytes, (size_t) size };
}
} // namespace

TEST (Catalogue, HoldsEveryFileInOrderUnderItsOwnName)
{
    auto expected = juce::StringArray::fromTokens (
        "avenir.ttf fendrelmarquoise_dots.png fendrelmarquoise_logo_white.png meter_dark.png "
        "radio_non_selected.png knob_input_tape.png knob_pre_tape.png knob_output_tape.png knob_noise_tape.png "
        "knob_wow_tape.png knob_flutter_tape.png knob_drywet.png meter_light.png radio_non_selected_white.png "
        "logo_icon.ico mute_button_off.png radio_selected.png background_white.png background_black.png "
        "logo_icon.png mute_button_on.png transparent.png x_close.png velturamic_interface.png monitor_source.png "
        "monitor_tape.png equalizer_3.png equalizer_7.png tapeage_new.png tapeage_old.png grey_background.png "
        "meter_clip_on.png meter_clip_off.png velturamic_blurred_interface.png background_white.png button_in.png "
        "button_out.png fix_01.png fix_02.png fix_03.png fix_04.png fix_05.png luzacesa.png model_tape.json "
        "noisenew.wav noiseold.wav config.json ",
        false);
    // The text ends in a space, and an empty last entry would push the frames added below one
    // place out of step.
    expected.removeEmptyStrings();

    // To the 47 single files this adds 20 + 27 + 31 frames and four meters of 31 each, numbered
    // from 0, which makes 249.
    for (const auto& [pattern, first, last] : { std::tuple { "reelRight_%04d.png", 1, 20 },
                                                { "reelLeft_%04d.png", 1, 27 },
                                                { "roller%03d.png", 1, 31 },
                                                { "filled_left_meters%04d.png", 0, 30 },
                                                { "filled_right_meters%04d.png", 0, 30 },
                                                { "transparent_left_meter%04d.png", 0, 30 },
                                                { "transparent_right_meter%04d.png", 0, 30 } })
        for (int frame = first; frame <= last; ++frame)
            expected.add (juce::String::formatted (pattern, frame));

    // Ends the test on a wrong count, as the loop below pairs the two lists by index.
    ASSERT_EQ (namedResourceListSize, 249);

    for (int i = 0; i < namedResourceListSize; ++i)
    {
        // background_white.png stands at 17 and again at 34. indexOf gives 17 for both, so only
        // the second counts as a repeat and is expected as background_white_png2, while its file
        // name stays the same.
        const auto isRepeat = expected.indexOf (expected[i]) != i;
        EXPECT_EQ (expected[i].replaceCharacter ('.', '_') + (isRepeat ? "2" : ""), namedResourceList[i]);
        EXPECT_EQ (expected[i], getNamedResourceOriginalFilename (namedResourceList[i]));
        EXPECT_FALSE (bytesOf (namedResourceList[i]).empty()) << expected[i];
    }
}

TEST (Catalogue, FindsBytesByHashAloneAndFileNamesExactly)
{
    // Compares addresses, so a copy of the same bytes would not pass.
    EXPECT_EQ (bytesOf ("config_json").data(), config_json);
    // These expected views state their length because a plain literal would end at its first zero
    // byte and so be empty.
    EXPECT_EQ (bytesOf ("avenir_ttf").substr (0, 4), std::string_view ("\0\1\0\0", 4));
    EXPECT_EQ (bytesOf ("logo_icon_ico").substr (0, 6), std::string_view ("\0\0\1\0\1\0", 6));
    // Compares contents: two entries with names of their own hold the same picture.
    EXPECT_EQ (bytesOf ("background_white_png2"), bytesOf ("background_white_png"));

    // One letter up by one and the next down by 31; then up by five and down by 155, into the negative bytes.
    EXPECT_EQ (bytesOf ("x_close_qOg").data(), bytesOf ("x_close_png").data());
    // Moving p up by five adds 5 * 31 = 155 to the hash. As a signed char \xd3 is -45, which is
    // 155 below n at 110, so the sum is unchanged. Read as unsigned, it would be 211 and the match
    // would be lost.
    EXPECT_EQ (bytesOf ("x_close_u\xd3g").data(), bytesOf ("x_close_png").data());
    EXPECT_EQ (getNamedResourceOriginalFilename ("x_close_qOg"), nullptr);

    // The first is a file name where a resource name belongs, and the second differs only in case.
    for (const auto* unknown : std::initializer_list<const char*> { "transparent.png", "Config_json", "", nullptr })
    {
        EXPECT_EQ (bytesOf (unknown).data(), nullptr);
        EXPECT_EQ (getNamedResourceOriginalFilename (unknown), nullptr);
    }
}

TEST (Catalogue, ImagesAreSharedAndUnknownNamesGiveTheTransparentOne)
{
    const auto transparent = loadEmbeddedImage ("transparent.png");

    EXPECT_TRUE (transparent.getPixelAt (5, 5).isTransparent());
    // Images are equal when they share their pixel data, so decoding the file a second time would
    // fail here.
    EXPECT_TRUE (loadEmbeddedImage ("luzacesa.png") == loadEmbeddedImage ("luzacesa.png"));
    EXPECT_TRUE (loadEmbeddedImage ("luzacesa_png") == transparent);
    EXPECT_TRUE (loadEmbeddedImage ("Luzacesa.png") == transparent);
    // A file that exists but holds no picture gives a null image, not the transparent one.
    EXPECT_TRUE (loadEmbeddedImage ("config.json").isNull());
}

TEST (Catalogue, EveryPictureDecodesAtItsSize)
{
    // For example, knob_wow_tape.png passes over the first three patterns and takes 90 by 6300
    // from knob_*, so the narrower knob patterns must stay above it.
    struct Size
    {
        const char* pattern;
        int width, height;
    };

    // The first that fits holds.
    const std::vector<Size> sizes {
        { "knob_*put_tape.png", 150, 10500 },
        { "knob_pre_tape.png", 274, 19180 },
        { "knob_drywet.png", 240, 16800 },
        { "knob_*", 90, 6300 },
        { "reelLeft_*", 910, 332 },
        { "reelRight_*", 908, 368 },
        { "roller*", 82, 84 },
        { "*t_meter*", 150, 110 },
        { "velturamic_interface.png", 2124, 1080 },
        { "velturamic_blurred_interface.png", 2126, 1080 },
        { "background_*", 10, 10 },
        { "transparent.png", 10, 10 },
        { "luzacesa.png", 112, 84 },
    };

    for (const auto& name : shippedFileNames())
    {
        if (! name.endsWith (".png"))
            continue;

        const auto image = loadEmbeddedImage (name);
        const auto size = std::find_if (sizes.begin(), sizes.end(),
                                        [&] (const auto& s) { return name.matchesWildcard (s.pattern, false); });
        ASSERT_TRUE (image.isValid()) << name;

        // A picture that fits no pattern, such as button_in.png, need only decode.
        if (size != sizes.end())
        {
            EXPECT_EQ (std::pair (image.getWidth(), image.getHeight()), std::pair (size->width, size->height)) << name;
        }
    }
}

TEST (Catalogue, HoldsEveryPictureThatTheLayoutNames)
{
    const VelturamicAudioProcessor processor;
    const auto files = shippedFileNames();

    for (const auto& c : processor.componentConfigs)
    {
        // A component may leave a picture blank, but a name it does give must equal a shipped one,
        // case included.
        for (const auto& name : { c->knobImage, c->normalImage, c->downImage, c->imagem, c->lineBackgroundImage,
                                  c->lineForegroundImage, c->clippedImageOn, c->clippedImageOff })
            EXPECT_TRUE (name.isEmpty() || files.contains (name)) << name;

        // Part of a file name is enough here, so the names are searched as one text.
        EXPECT_TRUE (files.joinIntoString (" ").contains (c->substring)) << c->substring;
    }
}
} // namespace velturamic::test
