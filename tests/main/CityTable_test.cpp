// The built-in places of the "Set Location" list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CityTable.h"

TEST(CityTable, HasFiftyOneEntriesWithSeparatorsAndYourLocationLast)
{
    ASSERT_EQ(kCityCount, 51u);
    EXPECT_STREQ(kCityTable[0].listText, "Prime Meridian");
    for (int separator : {1, 33, 49})
        EXPECT_STREQ(kCityTable[separator].listText, "---------") << separator;
    EXPECT_STREQ(kCityTable[50].listText, "Your Location");
    for (const CityEntry& entry : kCityTable) {
        EXPECT_GT(std::strlen(entry.listText), 0u) << "an empty entry in the list";
        EXPECT_LT(std::strlen(entry.listText), kCityListTextSize) << entry.listText;
    }
}

// What the list shows and the place it names read as words: no underscores ("Los_Angeles_CA"), the
// list showing the place's own name.
TEST(CityTable, EveryEntryIsWrittenInWords)
{
    for (const CityEntry& entry : kCityTable) {
        EXPECT_EQ(std::strchr(entry.listText, '_'), nullptr) << entry.listText;
        if (entry.placeName && !IsCitySeparator(static_cast<int>(&entry - kCityTable))) {
            EXPECT_EQ(std::strchr(entry.placeName, '_'), nullptr) << entry.placeName;
            EXPECT_STREQ(entry.listText, entry.placeName);
        }
    }
}

TEST(CityTable, OnlyPlaceEntriesCarryAPlace)
{
    for (int index : {1, 49, 50, 51, -1, 52})
        EXPECT_FALSE(CityHasPlace(index)) << index;
    for (int index : {0, 2, 32, 33, 34, 48})
        EXPECT_TRUE(CityHasPlace(index)) << index;
    EXPECT_EQ(CityAt(51), nullptr);
    EXPECT_EQ(CityAt(-1), nullptr);
}

struct PlaceRow {
    int entry;
    const char* listText;
    const char* name;
    const char* latitude;
    const char* longitude;
    const char* timeZone;
    CityHemisphere side;
};

// Rows once written as identifiers ("Chicago_IL", listed as "Chicago IL"), the separator carrying
// the prime meridian, and the rows corrected to the published coordinates and time zones.
const PlaceRow kRows[] = {
    {0, "Prime Meridian", "Prime Meridian", "51.4772", "0", "0", CityNoSide},
    {33, "---------", "Prime Meridian", "51.4772", "0", "0", CityNoSide},
    {6, "Chicago, IL", "Chicago, IL", "41.8781", "87.6298", "-6", CityWest},
    {45, "St. John's, NL", "St. John's, NL", "47.5615", "52.7126", "-3.5", CityWest},
    {4, "Baltimore, MD", "Baltimore, MD", "39.2904", "76.6122", "-5", CityWest},
    {24, "Oklahoma City, OK", "Oklahoma City, OK", "35.4676", "97.5164", "-6", CityWest},
    {22, "Nashville, TN", "Nashville, TN", "36.1627", "86.7816", "-6", CityWest},
    {18, "Las Vegas, NV", "Las Vegas, NV", "36.1699", "115.1398", "-8", CityWest},
    {48, "Winnipeg, MB", "Winnipeg, MB", "49.8951", "97.1384", "-6", CityWest},
};

TEST(CityTable, PlaceRowsGiveTheirTexts)
{
    for (const PlaceRow& row : kRows) {
        const CityEntry& entry = kCityTable[row.entry];
        SCOPED_TRACE(row.entry);
        EXPECT_STREQ(entry.listText, row.listText);
        EXPECT_STREQ(entry.placeName, row.name);
        EXPECT_STREQ(entry.latitude, row.latitude);
        EXPECT_STREQ(entry.longitude, row.longitude);
        EXPECT_STREQ(entry.timeZone, row.timeZone);
        EXPECT_EQ(entry.side, row.side);
    }
}

TEST(CityTable, EveryPlaceIsNorthAndAllButTheMeridianWest)
{
    for (int index = 0; index < static_cast<int>(kCityCount); ++index) {
        if (!CityHasPlace(index))
            continue;
        const CityEntry& entry = kCityTable[index];
        const double latitude = std::stod(entry.latitude);
        EXPECT_GT(latitude, 25.0) << entry.placeName;
        EXPECT_LT(latitude, 54.0) << entry.placeName;
        const bool meridian = std::string(entry.placeName) == "Prime Meridian";
        EXPECT_EQ(entry.side, meridian ? CityNoSide : CityWest) << entry.placeName;
    }
}

// A separator is never the choice: a move onto one goes on to the next entry the same way (the
// arrow keys pass over it), or back at the end of the list.
TEST(CityTable, ASeparatorIsPassedOverInTheDirectionOfTheMove)
{
    struct Move {
        int previous, selected, chosen;
    };
    const Move moves[] = {
        {0, 1, 2},    // Down from Prime Meridian
        {2, 1, 0},    // Up from Atlanta
        {32, 33, 34}, // Down from Washington, DC
        {34, 33, 32}, // Up from Calgary
        {48, 49, 50}, // Down from Winnipeg onto Your Location
        {50, 49, 48}, // Up from Your Location
        {10, 33, 34}, // a jump forward onto a separator (Page Down, a click)
        {45, 1, 0},   // a jump back
        {1, 1, 2},    // a stale choice on the separator itself
        {20, 20, 20}, // places are chosen as they are
        {0, 50, 50},
    };
    for (const Move& move : moves) {
        EXPECT_EQ(CityChoiceAfterSelection(move.previous, move.selected), move.chosen)
            << move.previous << " -> " << move.selected;
        EXPECT_FALSE(IsCitySeparator(CityChoiceAfterSelection(move.previous, move.selected)));
    }
    for (int index = 0; index < static_cast<int>(kCityCount); ++index)
        EXPECT_EQ(IsCitySeparator(index), index == 1 || index == 33 || index == 49) << index;
    EXPECT_FALSE(IsCitySeparator(-1));
    EXPECT_FALSE(IsCitySeparator(51));
}
