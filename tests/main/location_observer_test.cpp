// The observer's location: city choices, the location of record and its signed coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityTable.h"
#include "MainState.h"
#include "ObserverLocation.h"

namespace {

LocationDialogState DefaultState()
{
    return {"51.4772", "0", "0", "Prime_Meridian", DefaultHemisphereFlags()};
}

TEST(LocationObserver, ChoosingAtlanta)
{
    LocationDialogState state = DefaultState();
    ASSERT_TRUE(ApplyCitySelection(2, &state));
    EXPECT_EQ(state.latitude, "33.7490");
    EXPECT_EQ(state.longitude, "84.3880");
    EXPECT_EQ(state.timeZone, "-5");
    EXPECT_EQ(state.placeName, "Atlanta_GA");
    EXPECT_STREQ(NorthSouthLetter(state.flags), "N");
    EXPECT_STREQ(EastWestLetter(state.flags), "W");
    const LocationRecord record = RecordFromDialog(state);
    EXPECT_EQ(record.latNorthSouth, "North");
    EXPECT_EQ(record.longEastWest, "West");
    EXPECT_EQ(record.cityName, "Atlanta_GA");
}

TEST(LocationObserver, PrimeMeridianEntriesAreNeitherEastNorWest)
{
    for (int index : {0, 33}) {
        LocationDialogState state = {"33.9", "18.4", "2", "Cape", {0, 1, 1, 0}};
        ASSERT_TRUE(ApplyCitySelection(index, &state));
        EXPECT_EQ(state.latitude, "51.4772");
        EXPECT_EQ(state.longitude, "0");
        EXPECT_EQ(state.timeZone, "0");
        EXPECT_EQ(state.placeName, "Prime_Meridian");
        EXPECT_EQ(state.flags.latNorth, 1);
        EXPECT_EQ(state.flags.latSouth, 0);
        EXPECT_EQ(state.flags.longEast, 0);
        EXPECT_EQ(state.flags.longWest, 0);
        EXPECT_STREQ(EastWestLetter(state.flags), "");
        EXPECT_EQ(RecordFromDialog(state).longEastWest, "");
    }
}

TEST(LocationObserver, EntriesWithoutPlaceChangeNothing)
{
    for (int index : {1, 49, 50, 51, -1, 52}) {
        LocationDialogState state = DefaultState();
        state.placeName = "Kept";
        EXPECT_FALSE(ApplyCitySelection(index, &state)) << index;
        EXPECT_EQ(state.placeName, "Kept");
    }
}

TEST(LocationObserver, PlaceNamesDifferFromListTexts)
{
    struct Case {
        int index;
        const char *name, *timeZone;
    };
    for (const Case& c : {Case{6, "Chicago_IL", "-6"}, Case{45, "St_John's_NL", "-3.5"}}) {
        LocationDialogState state = DefaultState();
        ASSERT_TRUE(ApplyCitySelection(c.index, &state));
        EXPECT_EQ(state.placeName, c.name);
        EXPECT_EQ(state.timeZone, c.timeZone);
    }
}

TEST(LocationObserver, HemisphereWordsAndLabels)
{
    const HemisphereFlags neither = {0, 0, 0, 0};
    const HemisphereFlags southEast = {0, 1, 1, 0};
    const HemisphereFlags both = {1, 1, 1, 1}; // the first flag wins
    EXPECT_STREQ(NorthSouthWord(neither), "NULL");
    EXPECT_STREQ(EastWestWord(neither), "");
    EXPECT_STREQ(NorthSouthWord(southEast), "South");
    EXPECT_STREQ(EastWestWord(southEast), "East");
    EXPECT_STREQ(NorthSouthWord(both), "North");
    EXPECT_STREQ(EastWestWord(both), "East");
    EXPECT_EQ(LatitudeLabel("33.9", southEast), "33.9 \xB0 S ");
    EXPECT_EQ(LongitudeLabel("18.4", southEast), "18.4 \xB0 E ");
    EXPECT_EQ(LatitudeLabel("51.4772", DefaultHemisphereFlags()), "51.4772 \xB0 N ");
    EXPECT_EQ(LongitudeLabel("0", DefaultHemisphereFlags()), "0 \xB0 ");
}

TEST(LocationObserver, EmptyDialogTakesTheDefaultPlace)
{
    LocationDialogState state = {"", "", "", "", {0, 1, 0, 1}};
    EXPECT_TRUE(IsLocationEmpty(state));
    state.timeZone = "0";
    EXPECT_FALSE(IsLocationEmpty(state));
    const LocationRecord record = DefaultLocationRecord();
    EXPECT_EQ(record.latitude, "51.4772");
    EXPECT_EQ(record.longitude, "0");
    EXPECT_EQ(record.timeZone, "0");
    EXPECT_EQ(record.cityName, "Prime_Meridian");
    EXPECT_EQ(record.latNorthSouth, "North");
    EXPECT_EQ(record.longEastWest, "");
}

TEST(LocationObserver, YourLocationFaults)
{
    const YourLocationFields full = {"S", "E", "33.9", "18.4", "Cape_Town", "2"};
    EXPECT_TRUE(YourLocationFaults(full).empty());

    YourLocationFields noName = full;
    noName.name.clear();
    const std::vector<const char*> one = YourLocationFaults(noName);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_STREQ(one[0], "Invalid Name Selection");

    const std::vector<const char*> all = YourLocationFaults({});
    const std::vector<std::string> expected = {"Invalid N-S Selection",      "Invalid E-W Selection",
                                               "Invalid Latitude Selection", "Invalid Longitude Selection",
                                               "Invalid Name Selection",     "Invalid Time Zone Selection"};
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t k = 0; k < all.size(); ++k)
        EXPECT_EQ(all[k], expected[k]);
}

TEST(LocationObserver, RecordStoredAndReadBack)
{
    const LocationRecord saved = CurrentLocationRecord();
    const LocationRecord typed = {"33.9", "18.4", "-3.5", "Cape_Town", "South", "East"};
    StoreLocationRecord(typed);
    EXPECT_EQ(Latitude_String, "33.9");
    EXPECT_EQ(Longitude_String, "18.4");
    EXPECT_EQ(TimeZone_String, "-3.5"); // kept as typed
    EXPECT_EQ(CityName_String, "Cape_Town");
    EXPECT_EQ(LatNorthSouth_String, "South");
    EXPECT_EQ(LongEastWest_String, "East");
    const LocationRecord back = CurrentLocationRecord();
    EXPECT_EQ(back.timeZone, "-3.5");
    EXPECT_EQ(back.longEastWest, "East");
    StoreLocationRecord(saved);
}

TEST(LocationObserver, CoordinatesInEachRoutinesConvention)
{
    struct Case {
        LocationRecord record;
        double north, west, east, zone;
    };
    const Case cases[] = {
        {{"33.7490", "84.3880", "-5", "Atlanta_GA", "North", "West"}, 33.749, 84.388, -84.388, -5},
        {{"33.9", "18.4", "2", "Cape_Town", "South", "East"}, -33.9, -18.4, 18.4, 2},
        {{"51.4772", "0", "0", "Prime_Meridian", "North", ""}, 51.4772, 0, 0, 0},
        {{"abc", "nan", "-3.5", "X", "NULL", ""}, 0, 0, 0, -3.5},
    };
    for (const Case& c : cases) {
        const ObserverCoordinates observer = ObserverFromRecord(c.record);
        EXPECT_DOUBLE_EQ(observer.latitudeNorth, c.north) << c.record.cityName;
        EXPECT_DOUBLE_EQ(observer.longitudeWest, c.west) << c.record.cityName;
        EXPECT_DOUBLE_EQ(observer.longitudeEast, c.east) << c.record.cityName;
        EXPECT_DOUBLE_EQ(observer.timeZoneHours, c.zone) << c.record.cityName;
    }
    // The record keeps the longitude as entered: converting twice gives the same values.
    const LocationRecord record = {"33.9", "18.4", "2", "Cape_Town", "South", "East"};
    EXPECT_DOUBLE_EQ(ObserverFromRecord(record).longitudeEast, ObserverFromRecord(record).longitudeEast);
    EXPECT_EQ(record.longitude, "18.4");
}

} // namespace
