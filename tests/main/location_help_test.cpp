// The topics of the Illustrations and Notes dialogs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HelpDialogsTexts.h"

namespace {

// Checks the two topic tables and the lookups that find a topic by its radio button id.
// Illustrations are walked by index, so their order in the table matters as well as their content.
// Notes are reached only through the lookup, which must give null for an id it has no topic for.
TEST(LocationHelp, IllustrationTopics)
{
    std::set<int> bitmaps;
    for (std::size_t k = 0; k < kIllustrationTopicCount; ++k) {
        const IllustrationTopic& topic = kIllustrationTopics[k];
        // Ids go up in steps of two and bitmaps in steps of one: index 2 must hold radio 7014 with
        // bitmap 118.
        EXPECT_EQ(topic.radioId, 7010 + 2 * static_cast<int>(k));
        EXPECT_EQ(topic.bitmapId, 116 + static_cast<int>(k));
        // True for radios 7010 and 7012 alone.
        EXPECT_EQ(topic.enablesEquatorialView, k < 2) << topic.radioId;
        bitmaps.insert(topic.bitmapId);
    }
    EXPECT_EQ(bitmaps.size(), kIllustrationTopicCount);
    const IllustrationTopic* perihelion = IllustrationTopicOf(7014);
    ASSERT_NE(perihelion, nullptr);
    // Position 0 makes this a prefix check, with the line break in the order \n\r.
    EXPECT_EQ(std::string(perihelion->text).find(
                  "The perihelion is the point in the orbit of a planet that is nearest to the Sun.\n\r"),
              0u);
    EXPECT_EQ(std::string(IllustrationTopicOf(7034)->text)
                  .find("An equinox occurs when the plane of Earth's equator passes through the center of the Sun "
                        "(typically\n\r"),
              0u);
    EXPECT_EQ(IllustrationTopicOf(7048), nullptr);
}

TEST(LocationHelp, NoteTopics)
{
    struct Expected {
        int radioId;
        std::size_t lines;
        const char* first;
    };
    const Expected expected[] = {
        {7052, 13, "Universal Time (UT) is based on the rotation of the Earth."},
        {7054, 17, "In the ecliptic system of coordinates, the fundamental plane is the ecliptic."},
        {7056, 17, "The equatorial coordinate system is most commonly preferred by "},
        {7058, 18, "The horizontal (or topocentric) system uses the observer's horizon"},
        {7060, 15, "The mean sidereal time is the angle measured along the celestial"},
        {7062, 22, "The hour angle is used in the equatorial system to show the direction "},
    };
    for (const Expected& e : expected) {
        const NoteTopic* note = NoteTopicOf(e.radioId);
        // Stops the whole test on null, since the lines below dereference the note.
        ASSERT_NE(note, nullptr) << e.radioId;
        EXPECT_EQ(note->lineCount, e.lines) << e.radioId;
        // Each note opens with a blank line, so its wording starts at index 1.
        EXPECT_STREQ(note->lines[0], "") << e.radioId;
        EXPECT_STREQ(note->lines[1], e.first) << e.radioId;
    }
    EXPECT_EQ(NoteTopicOf(7064), nullptr);
}

} // namespace
