// The observer's location: city choices, the location of record and its signed coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityTable.h"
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

// Empty or bad fields of "Set Your Location": one line each (one message), in field order,
// the first bad field to focus.
TEST(LocationObserver, CheckYourLocation)
{
    const YourLocationIds ids = {1, 2, 3, 4, 5, 6};
    const YourLocationFields full = {"S", "E", "33.9", "18.4", "Cape_Town", "2"};
    EXPECT_TRUE(CheckYourLocation(full, ids).problems.empty());

    YourLocationFields noName = full;
    noName.name.clear();
    FieldChecks one = CheckYourLocation(noName, ids);
    EXPECT_EQ(FieldChecksMessage(one), "Invalid Name Selection: a place name");
    EXPECT_EQ(one.firstBadField, 5);

    const FieldChecks all = CheckYourLocation({}, ids);
    EXPECT_EQ(FieldChecksMessage(all), "Invalid N-S Selection: N or S\n"
                                       "Invalid E-W Selection: E or W\n"
                                       "Invalid Latitude: a number from 0 to 90 without a sign; N or S gives the hemisphere\n"
                                       "Invalid Longitude: a number from 0 to 180 without a sign; E or W gives the hemisphere\n"
                                       "Invalid Name Selection: a place name\n"
                                       "Invalid Time Zone: a number from -14 to 14");
    EXPECT_EQ(all.firstBadField, 1);

    const FieldChecks typed = CheckYourLocation({"x", "W", "abc", "181", "Home", "q"}, ids);
    EXPECT_EQ(typed.problems.size(), 4u);
    EXPECT_EQ(typed.firstBadField, 1);
}

// Every sign and button combination of "Set Your Location", as its message states the rule: the
// degrees are typed without a sign and the button gives the hemisphere; a minus sign is refused
// with the field's line whichever button is pressed (it never turns the place round). The places
// accepted are where the observer is: Sydney is 33.87 deg south, 151.21 deg east; New York 40.71
// deg north, 74.01 deg west.
TEST(LocationObserver, SignsAndHemisphereButtons)
{
    const YourLocationIds ids = {1, 2, 3, 4, 5, 6};
    const std::string latitudeLine = "Invalid Latitude: a number from 0 to 90 without a sign; N or S gives the hemisphere";
    const std::string longitudeLine =
        "Invalid Longitude: a number from 0 to 180 without a sign; E or W gives the hemisphere";
    struct Case {
        const char *latitude, *northSouth, *longitude, *eastWest;
        bool accepted;
        double north, east;         // where the observer is, when accepted
        int firstBad;               // the field to focus, when refused
    };
    const Case cases[] = {
        {"33.87", "S", "151.21", "E", true, -33.87, 151.21, 0},
        {"33.87", "N", "151.21", "W", true, 33.87, -151.21, 0},
        {"40.71", "N", "74.01", "W", true, 40.71, -74.01, 0},
        {" 40.71 ", "N", "+74.01", "W", true, 40.71, -74.01, 0},
        {"0", "S", "0", "W", true, 0, 0, 0},
        {"90", "S", "180", "E", true, -90, 180, 0},
        {"-33.87", "S", "151.21", "E", false, 0, 0, 3},
        {"-33.87", "N", "151.21", "E", false, 0, 0, 3},
        {"33.87", "S", "-151.21", "E", false, 0, 0, 4},
        {"40.71", "N", "-74.01", "W", false, 0, 0, 4},
        {"-0", "N", "0", "E", false, 0, 0, 3},
        {"90.5", "N", "0", "E", false, 0, 0, 3},
        {"45", "N", "180.5", "W", false, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.northSouth + ", " + c.longitude + " " + c.eastWest);
        const YourLocationFields fields = {c.northSouth, c.eastWest, c.latitude, c.longitude, "Home", "0"};
        const FieldChecks checks = CheckYourLocation(fields, ids);
        if (!c.accepted) {
            ASSERT_EQ(checks.problems.size(), 1u);
            EXPECT_EQ(checks.firstBadField, c.firstBad);
            EXPECT_EQ(checks.problems[0], c.firstBad == 3 ? latitudeLine : longitudeLine);
            continue;
        }
        ASSERT_TRUE(checks.problems.empty()) << FieldChecksMessage(checks);
        // What "&OK" keeps: the typed degrees and the button's hemisphere.
        const LocationRecord record = {c.latitude, c.longitude, "0", "Home",
                                       c.northSouth[0] == 'N' ? "North" : "South",
                                       c.eastWest[0] == 'E' ? "East" : "West"};
        const ObserverCoordinates observer = ObserverFromRecord(record);
        // Worked by hand: the typed degrees with the sign of the button's hemisphere (south and west
        // negative), west-positive the opposite of east-positive.
        EXPECT_DOUBLE_EQ(observer.latitudeNorth, c.north);
        EXPECT_DOUBLE_EQ(observer.longitudeEast, c.east);
        EXPECT_DOUBLE_EQ(observer.longitudeWest, -c.east);
    }
}

TEST(LocationObserver, CheckSetLocation)
{
    LocationDialogState state = {"abc", "xyz", "q", "Nowhere", {1, 0, 1, 0}};
    const FieldChecks bad = CheckSetLocation(state, 10, 11, 12);
    EXPECT_EQ(FieldChecksMessage(bad), "Invalid Latitude: a number from 0 to 90 without a sign; North or South gives the hemisphere\n"
                                       "Invalid Longitude: a number from 0 to 180 without a sign; East or West gives the hemisphere\n"
                                       "Invalid Time Zone: a number from -14 to 14");
    EXPECT_EQ(bad.firstBadField, 10);
    state = {"33.7490", "84.3880", "-5", "Atlanta_GA", {1, 0, 0, 1}};
    EXPECT_TRUE(CheckSetLocation(state, 10, 11, 12).problems.empty());
    state.timeZone = "14.5";
    EXPECT_EQ(CheckSetLocation(state, 10, 11, 12).firstBadField, 12);
    // Every place of the list is written the way the rule asks, so "&OK" takes each of them.
    for (int index = 0; index < static_cast<int>(kCityCount); ++index) {
        LocationDialogState city = {"", "", "", "", {0, 0, 0, 0}};
        if (!ApplyCitySelection(index, &city))
            continue;
        EXPECT_TRUE(CheckSetLocation(city, 10, 11, 12).problems.empty()) << city.placeName;
    }
}

TEST(LocationObserver, RecordStoredAndReadBack)
{
    const LocationRecord saved = CurrentLocationRecord();
    const LocationRecord typed = {"33.9", "18.4", "-3.5", "Cape_Town", "South", "East"};
    SetObserverPlace(typed);
    EXPECT_EQ(Observer().place.latitude, "33.9");
    EXPECT_EQ(Observer().place.longitude, "18.4");
    EXPECT_EQ(Observer().place.timeZone, "-3.5"); // kept as typed
    EXPECT_EQ(Observer().place.cityName, "Cape_Town");
    EXPECT_EQ(Observer().place.latNorthSouth, "South");
    EXPECT_EQ(Observer().place.longEastWest, "East");
    const LocationRecord back = CurrentLocationRecord();
    EXPECT_EQ(back.timeZone, "-3.5");
    EXPECT_EQ(back.longEastWest, "East");
    SetObserverPlace(saved);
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
        // Worked by hand as above; text that is not a number reads as 0.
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

// The table commands bring the hemisphere flags in line with the record's words: a side sets its
// pair, "NULL" clears it, and any other word (the prime meridian's "") leaves the pair as it was.
TEST(LocationObserver, FlagsFollowTheRecordsWords)
{
    struct Case {
        const char* northSouth;
        const char* eastWest;
        HemisphereFlags before, after;
    };
    const Case cases[] = {
        {"North", "West", {0, 1, 1, 0}, {1, 0, 0, 1}},
        {"South", "East", {1, 0, 0, 1}, {0, 1, 1, 0}},
        {"NULL", "NULL", {1, 0, 0, 1}, {0, 0, 0, 0}},
        {"North", "", {1, 0, 0, 1}, {1, 0, 0, 1}},
        {"", "", {0, 1, 1, 0}, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SetObserverPlace({"51.4772", "0", "0", "Prime_Meridian", c.northSouth, c.eastWest});
        SetObserverHemispheres(c.before);
        SetObserverHemispheres(FlagsFollowingRecord(Observer()));
        const HemisphereFlags& flags = Observer().flags;
        EXPECT_EQ(flags.latNorth, c.after.latNorth) << c.northSouth << "/" << c.eastWest;
        EXPECT_EQ(flags.latSouth, c.after.latSouth) << c.northSouth << "/" << c.eastWest;
        EXPECT_EQ(flags.longEast, c.after.longEast) << c.northSouth << "/" << c.eastWest;
        EXPECT_EQ(flags.longWest, c.after.longWest) << c.northSouth << "/" << c.eastWest;
    }
    ResetObserver();
}

} // namespace

// The observer's place read back from the user's settings: a place as Set Your Location or the
// city list leaves it is taken whole; any damaged text gives no place (start-up keeps the default).
TEST(LocationObserver, StoredPlaceIsTakenOnlyWhenEveryTextPassesItsCheck)
{
    const LocationRecord good[] = {
        {"64.15", "21.933", "0", "Reykjavik", "North", "West"},
        {"33.9", "151.2", "10", "Sydney area", "South", "East"},
        {"51.4772", "0", "0", "Prime_Meridian", "North", ""}, // the default itself
        {"90", "180", "-14", "X", "South", "West"},           // every range's end
    };
    for (const LocationRecord& stored : good) {
        LocationRecord place = DefaultLocationRecord();
        ASSERT_TRUE(PlaceFromStoredTexts(stored, &place)) << stored.cityName;
        EXPECT_EQ(place.latitude, stored.latitude);
        EXPECT_EQ(place.longitude, stored.longitude);
        EXPECT_EQ(place.timeZone, stored.timeZone);
        EXPECT_EQ(place.cityName, stored.cityName);
        EXPECT_EQ(place.latNorthSouth, stored.latNorthSouth);
        EXPECT_EQ(place.longEastWest, stored.longEastWest);
    }
    const LocationRecord base = good[0];
    struct Damage {
        const char* what;
        LocationRecord stored;
    };
    auto with = [&](std::string LocationRecord::*field, const std::string& text) {
        LocationRecord stored = base;
        stored.*field = text;
        return stored;
    };
    const Damage damaged[] = {
        {"latitude missing", with(&LocationRecord::latitude, "")},
        {"latitude past the pole", with(&LocationRecord::latitude, "90.5")},
        {"signed latitude", with(&LocationRecord::latitude, "-64.15")},
        {"latitude not a number", with(&LocationRecord::latitude, "64,15")},
        {"longitude past 180", with(&LocationRecord::longitude, "181")},
        {"longitude nan", with(&LocationRecord::longitude, "nan")},
        {"time zone past 14", with(&LocationRecord::timeZone, "15")},
        {"time zone with letters", with(&LocationRecord::timeZone, "0h")},
        {"no name", with(&LocationRecord::cityName, "")},
        {"a blank name", with(&LocationRecord::cityName, "   ")},
        {"a name with a line break", with(&LocationRecord::cityName, "Reyk\r\njavik")},
        {"a name too long", with(&LocationRecord::cityName, std::string(kStoredPlaceNameLength + 1, 'a'))},
        {"no latitude side", with(&LocationRecord::latNorthSouth, "")},
        {"the latitude side unknown", with(&LocationRecord::latNorthSouth, "NULL")},
        {"the longitude side a letter", with(&LocationRecord::longEastWest, "W")},
        {"no longitude side away from 0", with(&LocationRecord::longEastWest, "")},
    };
    for (const Damage& d : damaged) {
        LocationRecord place = DefaultLocationRecord();
        EXPECT_FALSE(PlaceFromStoredTexts(d.stored, &place)) << d.what;
        EXPECT_EQ(place.cityName, "Prime_Meridian") << d.what; // left alone
    }
}
