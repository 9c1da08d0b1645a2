/*
 * Tests how the JSON layout becomes the processor's list of component records. A new processor has
 * already loaded its built-in layout, which the first two tests inspect as it stands. The others
 * pass their own text through read(), which replaces that list, and look at the records that
 * result.
 */
#include "engine/VelturamicAudioProcessor.h"

#include <gtest/gtest.h>

namespace velturamic::test
{
namespace
{
struct LayoutDocument : testing::Test
{
    // Returns a reference to the processor's own list, so the next read() changes what an earlier
    // result shows.
    const auto& read (const juce::String& text)
    {
        // Without this, records of the built-in layout could be taken for the result of a text
        // that yields none.
        processor.componentConfigs.clear();
        processor.loadComponentConfigs (text);
        return processor.componentConfigs;
    }

    VelturamicAudioProcessor processor;
};
} // namespace

TEST_F (LayoutDocument, TheShippedOneIsWholeAndLinksOnlyToTheMaker)
{
    ASSERT_EQ (processor.componentConfigs.size(), 49U);
    int numLinks = 0;

    for (const auto& config : processor.componentConfigs)
    {
        SCOPED_TRACE (config->identifier);
        // Looking up an identifier gives one record, so two records with the same identifier would
        // fail here.
        EXPECT_EQ (processor.findComponentConfig (config->identifier), config.get());
        EXPECT_EQ (config->isHidpi, config->identifier != "fixCinco");
        EXPECT_EQ (config->paramVisibility, config->identifier == "luzAcesa" ? 1 : -1);
        EXPECT_TRUE (config->link.isEmpty()
                     || juce::URL (config->link).getDomain().endsWith ("fendrelmarquoise.example"));
        numLinks += config->link.startsWith ("https://") ? 1 : 0;
    }

    EXPECT_EQ (numLinks, 5);
    EXPECT_EQ (processor.findComponentConfig (""), nullptr);
    EXPECT_EQ (processor.findComponentConfig ("OpenAbout"), nullptr);
}

TEST_F (LayoutDocument, EachSwitchShowsThePictureOfItsPosition)
{
    // The first picture is the one for the button at rest, the second the one for the button held
    // down.
    for (const auto& [identifier, first, second] :
         { std::tuple { "botaoPower", "monitor_source.png", "monitor_tape.png" },
           { "botaoEq", "equalizer_7.png", "equalizer_3.png" },
           { "botaoTapeAge", "tapeage_new.png", "tapeage_old.png" },
           { "botaoMeter", "button_in.png", "button_out.png" } })
    {
        EXPECT_EQ (processor.findComponentConfig (identifier)->normalImage, first);
        EXPECT_EQ (processor.findComponentConfig (identifier)->downImage, second);
    }
}

TEST_F (LayoutDocument, BrokenTextGivesNoRecords)
{
    // Some of these are valid JSON of the wrong shape, such as components as an object instead of
    // an array; the last breaks off after a complete record, which must not be kept either.
    for (const auto* text :
         { "", "not JSON", "{}", "[1]", R"({ "components": { "x": 1 } })", R"({ "components": [ { "x": 1 }, )" })
        EXPECT_TRUE (read (text).empty()) << text;
}

TEST_F (LayoutDocument, MissingKeysAreZeroAndOtherTypesAreConverted)
{
    // Entries without usable keys, {} and even the bare 7, still become records, hence four. In
    // the first twin "12" becomes 12, 3.9 is cut to 3, 1 becomes true and 5 becomes "5".
    const auto& records = read (R"({ "components": [ {}, 7,
        { "identifier": "twin", "x": "12", "y": 3.9, "isHidpi": 1, "text": 5, "unknown": 1, "paramVisibility": "PARAM_WETDRY" },
        { "identifier": "twin", "paramVisibility": "param_power" } ] })");
    ASSERT_EQ (records.size(), 4U);

    for (const auto* c : { records[0].get(), records[1].get() })
    {
        // The bitwise or is zero only if each of the ten numbers is zero.
        EXPECT_EQ (c->x | c->y | c->width | c->height | c->fps | c->fontSize | c->clipButtonHeight | c->xWhenMono
                       | c->widthWhenMono | c->listItemHeight,
                   0);
        EXPECT_FALSE (c->isHidpi || c->autoPlay);
        EXPECT_EQ (c->paramVisibility, -1);
    }

    // Of two records with one identifier the lookup gives the first; the second has no x and would
    // show 0.
    const auto& twin = *processor.findComponentConfig ("twin");
    EXPECT_EQ (std::tuple (twin.x, twin.y, twin.isHidpi, twin.text, twin.paramVisibility),
               std::tuple (12, 3, true, "5", 9));
    // Parameter names are matched by case, so this one counts as no parameter, just like a missing
    // key.
    EXPECT_EQ (records[3]->paramVisibility, -1);
}
} // namespace velturamic::test
