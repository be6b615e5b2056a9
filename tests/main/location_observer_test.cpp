// The observer's location: city choices, the place of record (numbers) and the texts and
// hemisphere buttons the dialogs and the stored settings show it with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CityTable.h"
#include "ObserverLocation.h"
#include "Scene.h"

namespace {

LocationDialogState DefaultState()
{
    return {"51.4772", "0", "0", "Prime Meridian", DefaultHemisphereFlags()};
}

TEST(LocationObserver, ChoosingAtlanta)
{
    LocationDialogState state = DefaultState();
    ASSERT_TRUE(ApplyCitySelection(2, &state));
    EXPECT_EQ(state.latitude, "33.7490");
    EXPECT_EQ(state.longitude, "84.3880");
    EXPECT_EQ(state.timeZone, "-5");
    EXPECT_EQ(state.placeName, "Atlanta, GA");
    EXPECT_STREQ(NorthSouthLetter(state.flags), "N");
    EXPECT_STREQ(EastWestLetter(state.flags), "W");
    const ObserverPlace place = PlaceFromDialog(state);
    EXPECT_EQ(place.latitude, 33.749);
    EXPECT_EQ(place.longitude, -84.388);
    EXPECT_EQ(place.timeZoneHours, -5);
    EXPECT_EQ(place.name, "Atlanta, GA");
    // Shown again as the list gives it, trailing zeros kept.
    const LocationTexts texts = LocationTextsOf(place);
    EXPECT_EQ(texts.latitude, "33.7490");
    EXPECT_EQ(texts.longitude, "84.3880");
    EXPECT_EQ(texts.timeZone, "-5");
    EXPECT_EQ(LongitudeLabel(place), "84.3880 ° W ");
}

// "&OK" of "Set Location": the four texts emptied give the default place, whatever the buttons;
// one text kept is read as a place (the others as 0, the dialog checks them first).
TEST(LocationObserver, SetLocationOkTakesTheDefaultPlaceForEmptyTexts)
{
    const ObserverPlace empty = PlaceOfSetLocation({"", "", "", "", {0, 1, 0, 1}});
    EXPECT_EQ(empty.name, "Prime Meridian");
    EXPECT_EQ(empty.latitude, 51.4772);
    EXPECT_EQ(empty.longitude, 0.0);
    EXPECT_EQ(LocationTextsOf(empty).latitude, "51.4772");
    const ObserverPlace named = PlaceOfSetLocation({"", "", "", "Here", {0, 1, 0, 1}});
    EXPECT_EQ(named.name, "Here");
    EXPECT_EQ(named.latitude, 0.0);
}

// "Set Your Location": the letters give the sides, the texts their decimals; the place reads the
// same as the one "Set Location" names with those buttons.
TEST(LocationObserver, YourLocationLettersGiveTheSides)
{
    const struct {
        const char *northSouth, *eastWest;
        double latitude, longitude;
        HemisphereFlags flags;
    } cases[] = {{"N", "E", 64.15, 21.933, {1, 0, 1, 0}}, {"S", "W", -64.15, -21.933, {0, 1, 0, 1}}};
    for (const auto& c : cases) {
        const ObserverPlace place = PlaceFromYourLocation({c.northSouth, c.eastWest, "64.150", "21.9330", "Reykjavik", "-3.50"});
        EXPECT_EQ(place.latitude, c.latitude) << c.northSouth;
        EXPECT_EQ(place.longitude, c.longitude) << c.eastWest;
        EXPECT_EQ(place.timeZoneHours, -3.5);
        EXPECT_EQ(place.name, "Reykjavik");
        const LocationTexts texts = LocationTextsOf(place);
        EXPECT_EQ(texts.latitude, "64.150");
        EXPECT_EQ(texts.longitude, "21.9330");
        EXPECT_EQ(texts.timeZone, "-3.50");
        const ObserverPlace set = PlaceFromDialog({"64.150", "21.9330", "-3.50", "Reykjavik", c.flags});
        EXPECT_EQ(set.latitude, place.latitude);
        EXPECT_EQ(set.longitude, place.longitude);
    }
}

TEST(LocationObserver, PrimeMeridianEntriesAreNeitherEastNorWest)
{
    for (int index : {0, 33}) {
        LocationDialogState state = {"33.9", "18.4", "2", "Cape", {0, 1, 1, 0}};
        ASSERT_TRUE(ApplyCitySelection(index, &state));
        EXPECT_EQ(state.latitude, "51.4772");
        EXPECT_EQ(state.longitude, "0");
        EXPECT_EQ(state.timeZone, "0");
        EXPECT_EQ(state.placeName, "Prime Meridian");
        EXPECT_EQ(state.flags.latNorth, 1);
        EXPECT_EQ(state.flags.latSouth, 0);
        EXPECT_EQ(state.flags.longEast, 0);
        EXPECT_EQ(state.flags.longWest, 0);
        EXPECT_STREQ(EastWestLetter(state.flags), "");
        const ObserverPlace place = PlaceFromDialog(state);
        EXPECT_EQ(place.longitude, 0.0);
        EXPECT_FALSE(std::signbit(place.longitude)); // a plain 0, not -0
        EXPECT_EQ(LocationTextsOf(place).eastWest, "");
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
    for (const Case& c : {Case{6, "Chicago, IL", "-6"}, Case{45, "St. John's, NL", "-3.5"}}) {
        LocationDialogState state = DefaultState();
        ASSERT_TRUE(ApplyCitySelection(c.index, &state));
        EXPECT_EQ(state.placeName, c.name);
        EXPECT_EQ(state.timeZone, c.timeZone);
    }
}

TEST(LocationObserver, HemisphereLettersAndLabels)
{
    const HemisphereFlags neither = {0, 0, 0, 0};
    const HemisphereFlags southEast = {0, 1, 1, 0};
    const HemisphereFlags both = {1, 1, 1, 1}; // the first flag wins
    EXPECT_STREQ(NorthSouthLetter(neither), "");
    EXPECT_STREQ(EastWestLetter(neither), "");
    EXPECT_STREQ(NorthSouthLetter(southEast), "S");
    EXPECT_STREQ(EastWestLetter(southEast), "E");
    EXPECT_STREQ(NorthSouthLetter(both), "N");
    EXPECT_STREQ(EastWestLetter(both), "E");
    const ObserverPlace capeTown = {-33.9, 18.4, 2, "Cape_Town", {}};
    EXPECT_EQ(LatitudeLabel(capeTown), "33.9 ° S ");
    EXPECT_EQ(LongitudeLabel(capeTown), "18.4 ° E ");
    EXPECT_EQ(LatitudeLabel(DefaultObserverPlace()), "51.4772 ° N ");
    EXPECT_EQ(LongitudeLabel(DefaultObserverPlace()), "0 ° ");
    EXPECT_EQ(LongitudeLabel({0, -74.01, 0, "New_York", {}}), "74.01 ° W ");
}

// The shortest fixed-notation decimal that reads back as the same number: what a typed number
// shows again after it became the place of record.
TEST(LocationObserver, DecimalTextReadsBackAsTheSameNumber)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {51.4772, "51.4772"}, {0.0, "0"},     {-0.0, "0"},       {180, "180"},       {-180, "-180"},
        {-3.5, "-3.5"},       {14, "14"},     {33.7490, "33.749"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "0.0000001"},  {5.75, "5.75"}, {89.99999999999999, "89.99999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText(c.value), c.text) << c.text;
    // Round trip over a spread of degrees, hours and awkward fractions.
    for (int k = -1800; k <= 1800; k += 7) {
        const double value = k / 10.0 + k / 3.0e5;
        EXPECT_EQ(std::strtod(DecimalText(value).c_str(), nullptr), value) << DecimalText(value);
    }
}

// A typed number shows again with the decimals it was typed with.
TEST(LocationObserver, NumbersKeepTheDecimalsTheyWereGivenWith)
{
    const struct {
        const char* text;
        int decimals;
    } cases[] = {{"33.7490", 4}, {"-5", 0}, {" 40.71 ", 2}, {"+74.01", 2}, {"0", 0}, {"180.000", 3},
                 {"abc", -1},    {"", -1},  {"-3.5", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DecimalsOf(c.text), c.decimals) << c.text;
    EXPECT_EQ(NumberText(84.388, 4), "84.3880");
    EXPECT_EQ(NumberText(-0.0, 2), "0.00");
    EXPECT_EQ(NumberText(84.388, -1), "84.388");
    // Typed, kept as the place of record, stored and read back: the same texts every time.
    const LocationDialogState typed = {"64.150", "21.9330", "-3.50", "Reykjavik", {1, 0, 0, 1}};
    const ObserverPlace place = PlaceFromDialog(typed);
    const LocationTexts texts = LocationTextsOf(place);
    EXPECT_EQ(texts.latitude, "64.150");
    EXPECT_EQ(texts.longitude, "21.9330");
    EXPECT_EQ(texts.timeZone, "-3.50");
    ObserverPlace back;
    ASSERT_TRUE(PlaceFromStoredTexts(texts, &back));
    EXPECT_EQ(LocationTextsOf(back).longitude, "21.9330");
    EXPECT_EQ(back.longitude, -21.933);
}

// The place of record shown as texts and read back from them gives the same numbers: every
// hemisphere, 0 (no side for the longitude, north for the latitude) and both ends of +-180.
TEST(LocationObserver, PlaceTextsRoundTrip)
{
    const struct {
        ObserverPlace place;
        const char *latitude, *northSouth, *longitude, *eastWest, *timeZone;
    } cases[] = {
        {{-33.87, 151.21, 10, "Sydney", {}}, "33.87", "South", "151.21", "East", "10"},
        {{40.71, -74.01, -5, "New_York", {}}, "40.71", "North", "74.01", "West", "-5"},
        {{51.4772, 0, 0, "Prime Meridian", {}}, "51.4772", "North", "0", "", "0"},
        {{0, 180, 12, "East_Edge", {}}, "0", "North", "180", "East", "12"},
        {{-90, -180, -12, "West_Edge", {}}, "90", "South", "180", "West", "-12"},
        {{64.15, -21.933, -3.5, "Reykjavik", {}}, "64.15", "North", "21.933", "West", "-3.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.name);
        const LocationTexts texts = LocationTextsOf(c.place);
        EXPECT_EQ(texts.latitude, c.latitude);
        EXPECT_EQ(texts.northSouth, c.northSouth);
        EXPECT_EQ(texts.longitude, c.longitude);
        EXPECT_EQ(texts.eastWest, c.eastWest);
        EXPECT_EQ(texts.timeZone, c.timeZone);
        EXPECT_EQ(texts.name, c.place.name);
        ObserverPlace back;
        ASSERT_TRUE(PlaceFromStoredTexts(texts, &back));
        EXPECT_EQ(back.latitude, c.place.latitude);
        EXPECT_EQ(back.longitude, c.place.longitude);
        EXPECT_EQ(back.timeZoneHours, c.place.timeZoneHours);
        EXPECT_EQ(back.name, c.place.name);
        // The dialog's buttons show the same sides, and give the same place back.
        const HemisphereFlags flags = HemisphereFlagsOf(c.place);
        const ObserverPlace fromDialog =
            PlaceFromDialog({texts.latitude, texts.longitude, texts.timeZone, texts.name, flags});
        EXPECT_EQ(fromDialog.latitude, c.place.latitude);
        EXPECT_EQ(fromDialog.longitude, c.place.longitude);
    }
    // A latitude of -0 (0 typed with South) is shown as 0 north.
    EXPECT_EQ(LocationTextsOf({-0.0, 0, 0, "Equator", {}}).northSouth, "North");
    EXPECT_EQ(HemisphereFlagsOf({-0.0, 0, 0, "Equator", {}}).latNorth, 1);
}

TEST(LocationObserver, EmptyDialogTakesTheDefaultPlace)
{
    LocationDialogState state = {"", "", "", "", {0, 1, 0, 1}};
    EXPECT_TRUE(IsLocationEmpty(state));
    state.timeZone = "0";
    EXPECT_FALSE(IsLocationEmpty(state));
    const LocationTexts texts = LocationTextsOf(DefaultObserverPlace());
    EXPECT_EQ(texts.latitude, "51.4772");
    EXPECT_EQ(texts.longitude, "0");
    EXPECT_EQ(texts.timeZone, "0");
    EXPECT_EQ(texts.name, "Prime Meridian");
    EXPECT_EQ(texts.northSouth, "North");
    EXPECT_EQ(texts.eastWest, "");
    const HemisphereFlags flags = DefaultHemisphereFlags();
    EXPECT_EQ(flags.latNorth + flags.latSouth + flags.longEast + flags.longWest, 1); // North alone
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
        // What "&OK" keeps: the typed degrees with the sign of the button's hemisphere (south and
        // west negative), worked by hand.
        const int north = c.northSouth[0] == 'N', east = c.eastWest[0] == 'E';
        const HemisphereFlags flags = {north, 1 - north, east, 1 - east};
        const ObserverPlace place = PlaceFromDialog({c.latitude, c.longitude, "0", "Home", flags});
        EXPECT_DOUBLE_EQ(place.latitude, c.north);
        EXPECT_DOUBLE_EQ(place.longitude, c.east);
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
    state = {"33.7490", "84.3880", "-5", "Atlanta, GA", {1, 0, 0, 1}};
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

TEST(LocationObserver, PlaceOfRecordIsKeptAsNumbers)
{
    const ObserverPlace saved = Observer();
    SetObserver({-33.9, 18.4, -3.5, "Cape_Town", {}});
    EXPECT_EQ(Observer().latitude, -33.9);
    EXPECT_EQ(Observer().longitude, 18.4);
    EXPECT_EQ(Observer().timeZoneHours, -3.5);
    EXPECT_EQ(Observer().name, "Cape_Town");
    ResetObserver();
    EXPECT_EQ(Observer().name, "");
    EXPECT_EQ(Observer().latitude, 0.0);
    SetObserver(saved);
}

// The dialog's state as the place of record: the buttons give the signs (South alone makes the
// latitude south; East makes the longitude east, West or neither west); text that is not a number
// reads as 0 (the dialogs refuse it before, CheckSetLocation).
TEST(LocationObserver, PlaceFromDialogSignsAndBadText)
{
    struct Case {
        LocationDialogState state;
        double north, east, zone;
    };
    const Case cases[] = {
        {{"33.7490", "84.3880", "-5", "Atlanta, GA", {1, 0, 0, 1}}, 33.749, -84.388, -5},
        {{"33.9", "18.4", "2", "Cape_Town", {0, 1, 1, 0}}, -33.9, 18.4, 2},
        {{"51.4772", "0", "0", "Prime Meridian", {1, 0, 0, 0}}, 51.4772, 0, 0},
        {{"10", "20", "0", "No_Buttons", {0, 0, 0, 0}}, 10, -20, 0},
        {{"10", "20", "0", "Both", {1, 1, 1, 1}}, 10, 20, 0},
        {{"abc", "nan", "-3.5", "X", {0, 1, 0, 1}}, 0, 0, -3.5},
        {{"", "", "", "", {0, 1, 1, 0}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ObserverPlace place = PlaceFromDialog(c.state);
        EXPECT_EQ(place.latitude, c.north) << c.state.placeName;
        EXPECT_EQ(place.longitude, c.east) << c.state.placeName;
        EXPECT_EQ(place.timeZoneHours, c.zone) << c.state.placeName;
        EXPECT_EQ(place.name, c.state.placeName);
        // A 0 is a plain 0 whatever button is checked.
        EXPECT_FALSE(place.latitude == 0 && std::signbit(place.latitude)) << c.state.placeName;
        EXPECT_FALSE(place.longitude == 0 && std::signbit(place.longitude)) << c.state.placeName;
    }
}

} // namespace

// The observer's place read back from the user's settings: a place as Set Your Location or the
// city list leaves it is taken whole; any damaged text gives no place (start-up keeps the default).
TEST(LocationObserver, StoredPlaceIsTakenOnlyWhenEveryTextPassesItsCheck)
{
    const LocationTexts good[] = {
        {"64.15", "21.933", "0", "Reykjavik", "North", "West"},
        {"33.9", "151.2", "10", "Sydney area", "South", "East"},
        {"51.4772", "0", "0", "Prime Meridian", "North", ""}, // the default itself
        {"90", "180", "-14", "X", "South", "West"},           // every range's end
    };
    for (const LocationTexts& stored : good) {
        ObserverPlace place = DefaultObserverPlace();
        ASSERT_TRUE(PlaceFromStoredTexts(stored, &place)) << stored.name;
        // Written again as before: the stored format is kept.
        const LocationTexts again = LocationTextsOf(place);
        EXPECT_EQ(again.latitude, stored.latitude);
        EXPECT_EQ(again.longitude, stored.longitude);
        EXPECT_EQ(again.timeZone, stored.timeZone);
        EXPECT_EQ(again.name, stored.name);
        EXPECT_EQ(again.northSouth, stored.northSouth);
        EXPECT_EQ(again.eastWest, stored.eastWest);
    }
    // Reykjavik, as stored, is the place 64.15 N 21.933 W.
    ObserverPlace reykjavik;
    ASSERT_TRUE(PlaceFromStoredTexts(good[0], &reykjavik));
    EXPECT_EQ(reykjavik.latitude, 64.15);
    EXPECT_EQ(reykjavik.longitude, -21.933);
    const LocationTexts base = good[0];
    struct Damage {
        const char* what;
        LocationTexts stored;
    };
    auto with = [&](std::string LocationTexts::*field, const std::string& text) {
        LocationTexts stored = base;
        stored.*field = text;
        return stored;
    };
    const Damage damaged[] = {
        {"latitude missing", with(&LocationTexts::latitude, "")},
        {"latitude past the pole", with(&LocationTexts::latitude, "90.5")},
        {"signed latitude", with(&LocationTexts::latitude, "-64.15")},
        {"latitude not a number", with(&LocationTexts::latitude, "64,15")},
        {"longitude past 180", with(&LocationTexts::longitude, "181")},
        {"longitude nan", with(&LocationTexts::longitude, "nan")},
        {"time zone past 14", with(&LocationTexts::timeZone, "15")},
        {"time zone with letters", with(&LocationTexts::timeZone, "0h")},
        {"no name", with(&LocationTexts::name, "")},
        {"a blank name", with(&LocationTexts::name, "   ")},
        {"a name with a line break", with(&LocationTexts::name, "Reyk\r\njavik")},
        {"a name too long", with(&LocationTexts::name, std::string(kStoredPlaceNameLength + 1, 'a'))},
        {"no latitude side", with(&LocationTexts::northSouth, "")},
        {"the latitude side unknown", with(&LocationTexts::northSouth, "NULL")},
        {"the longitude side a letter", with(&LocationTexts::eastWest, "W")},
        {"no longitude side away from 0", with(&LocationTexts::eastWest, "")},
    };
    for (const Damage& d : damaged) {
        ObserverPlace place = DefaultObserverPlace();
        EXPECT_FALSE(PlaceFromStoredTexts(d.stored, &place)) << d.what;
        EXPECT_EQ(place.name, "Prime Meridian") << d.what; // left alone
    }
}

// The place as the one stored text: written and read back whole, every hemisphere and the default
// (no side for longitude 0); a text of fewer or more parts, or a part its check refuses, is no
// place (start-up keeps the default).
TEST(LocationObserver, StoredPlaceTextIsReadBackWholeOrNotAtAll)
{
    const struct {
        ObserverPlace place;
        const char* text;
    } cases[] = {
        {{64.15, -21.933, 0, "Reykjavik", {}}, "Reykjavik\t64.15\tNorth\t21.933\tWest\t0"},
        {{-33.87, 151.21, 10, "Sydney area", {}}, "Sydney area\t33.87\tSouth\t151.21\tEast\t10"},
        {{51.4772, 0, 0, "Prime Meridian", {}}, "Prime Meridian\t51.4772\tNorth\t0\t\t0"},
        {{-90, -180, -14, "X", {}}, "X\t90\tSouth\t180\tWest\t-14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredPlaceText(c.place), c.text);
        ObserverPlace back = DefaultObserverPlace();
        ASSERT_TRUE(PlaceFromStoredText(c.text, &back)) << c.text;
        EXPECT_EQ(back.name, c.place.name);
        EXPECT_EQ(back.latitude, c.place.latitude);
        EXPECT_EQ(back.longitude, c.place.longitude);
        EXPECT_EQ(back.timeZoneHours, c.place.timeZoneHours);
    }
    const char* const refused[] = {
        "",
        "Reykjavik",
        "Reykjavik\t64.15\tNorth\t21.933\tWest",        // five parts
        "Reykjavik\t64.15\tNorth\t21.933\tWest\t0\t",   // seven
        "Reykjavik\t64.15\tNorth\t21.933\tWest\t0\t0",
        "\t64.15\tNorth\t21.933\tWest\t0",               // no name
        "Reykjavik\t-64.15\tNorth\t21.933\tWest\t0",     // a signed latitude
        "Reykjavik\t64.15\tN\t21.933\tWest\t0",          // a side's letter
        "Reykjavik 64.15 North 21.933 West 0",
    };
    for (const char* text : refused) {
        ObserverPlace place = DefaultObserverPlace();
        EXPECT_FALSE(PlaceFromStoredText(text, &place)) << text;
        EXPECT_EQ(place.name, DefaultObserverPlace().name) << text;
    }
}
