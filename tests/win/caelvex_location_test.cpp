// The observer location dialogs, the conversions, the orrery controls and the help dialogs driven
// end to end: choices and clicks in the real dialogs, the fields and messages that result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityTable.h"
#include "DialogProcedure.h"
#include "LocationDialogs.h"
#include "MoonTableCommands.h"
#include "OrreryView.h"
#include "ObserverLocation.h"
#include "MoonTables.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "Scene.h"
#include "SimulatedInstant.h"
#include "TableLayout.h"
#include "TablePages.h"
#include "LocationConversionCommands.h"
#include "LocationPages.h"
#include "ShellServices.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

// Chooses an entry as a click on it in the dropped list does: the selection changes, the list closes.
void ChooseEntry(HWND dialog, int comboId, int index)
{
    HWND combo = GetDlgItem(dialog, comboId);
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_CLOSEUP), reinterpret_cast<LPARAM>(combo));
}

std::vector<std::string> Texts(const std::vector<RecordedBox>& boxes)
{
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes)
        texts.push_back(box.text);
    return texts;
}

void SetText(HWND dialog, int id, const char* text)
{
    SetDlgItemTextA(dialog, id, text);
}

INT_PTR CALLBACK TemplateOnly(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Minutes of the day of a table's "hh h mm m " clock.
int ClockMinutes(const std::string& clock)
{
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(5, 2));
}

TEST(Location, ChoosingACityFillsTheDialogAndTheDataPages)
{
    MainWindow();
    TakeMessageBoxes();
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 2); // Atlanta, GA
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_LATITUDE), "33.7490");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_LONGITUDE), "84.3880");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_TIME_ZONE), "-5");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE), "Atlanta, GA");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_NORTH_SOUTH), "N");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_EAST_WEST), "W");
    EXPECT_EQ(LocationPages().setLocationSides.longWest, 1);
    EXPECT_EQ(Observer().latitude, 33.749);
    EXPECT_EQ(Observer().longitude, -84.388);
    EXPECT_EQ(Observer().name, "Atlanta, GA");
    for (HWND page : std::initializer_list<HWND>{Windows().hSunData, Windows().hMoonData, Windows().hPlanetData}) {
        EXPECT_EQ(ControlText(page, IDC_DATA_LATITUDE_LABEL), "33.7490 ° N ");
        EXPECT_EQ(ControlText(page, IDC_DATA_LONGITUDE_LABEL), "84.3880 ° W ");
        EXPECT_EQ(ControlText(page, IDC_DATA_PLACE), "Atlanta, GA");
        EXPECT_EQ(ControlText(page, IDC_DATA_TIME_ZONE), "-5");
    }

    // A separator is no choice: the list passes over it to the next place that way.
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 33);
    EXPECT_EQ(ComboSelection(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST), 34);
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE), "Calgary, AB");
    EXPECT_EQ(Observer().name, "Calgary, AB");

    // the prime meridian, the list's first entry
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE), "Prime Meridian");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_EAST_WEST), "");
    EXPECT_EQ(LocationPages().setLocationSides.longEast, 0);
    EXPECT_EQ(LocationPages().setLocationSides.longWest, 0);
    EXPECT_EQ(Observer().longitude, 0.0);
    EXPECT_EQ(Observer().latitude, 51.4772);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(Location, ChoosingACityRecomputesTheSunDataPageInUse)
{
    MainWindow();
    TakeMessageBoxes();
    SetDataPageInUse(DataPage::Sun);
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 5); // Boston, MA
    bool named = false;
    for (const std::string& line : ListLines(Windows().hSunData, IDC_SUN_DATA_REPORT))
        named = named || line.find("Boston, MA") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_DATA_LATITUDE_LABEL), "42.3601 ° N ");
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_DATA_LONGITUDE_LABEL), "71.0589 ° W ");
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    SetDataPageInUse(DataPage::None);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(Location, ChoosingACityRecomputesTheMoonDataPageInUse)
{
    MainWindow();
    TakeMessageBoxes();
    // The page in use as its tab fills it: with now's date and time (empty fields name no instant).
    FillMoonDataPageNow(Windows().hInst, Windows().hMoonData);
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 2); // Atlanta, GA
    EXPECT_EQ(Observer().name, "Atlanta, GA");
    EXPECT_EQ(Observer().longitude, -84.388);
    bool named = false;
    for (const std::string& line : ListLines(Windows().hMoonData, IDC_MOON_DATA_REPORT))
        named = named || line.find("Atlanta, GA") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_DATA_LONGITUDE_LABEL), "84.3880 ° W ");
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    SetDataPageInUse(DataPage::None);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

// A new place while no data page is in use (none is recomputed): "Calculate Data" of the Moon
// and Planet Data pages names the place their fields now hold.
TEST(Location, CalculateDataNamesTheNewPlace)
{
    MainWindow();
    TakeMessageBoxes();
    FillMoonDataPageNow(Windows().hInst, nullptr);
    CalculatePlanetDataTableDlg(Windows().hInst, nullptr);
    SetDataPageInUse(DataPage::None);
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 2); // Atlanta, GA
    const std::pair<HWND, void (*)()> pages[] = {
        {Windows().hMoonData, [] { CalculateMoonDataTableDlg(Windows().hInst, nullptr); }},
        {Windows().hPlanetData, SelectPlanetOfDataPage}};
    for (const auto& page : pages) {
        EXPECT_EQ(ControlText(page.first, IDC_DATA_PLACE), "Atlanta, GA");
        page.second();
        const int list = page.first == Windows().hMoonData ? IDC_MOON_DATA_REPORT : IDC_PLANET_DATA_REPORT;
        bool named = false;
        for (const std::string& line : ListLines(page.first, list))
            named = named || line.find("Atlanta, GA") != std::string::npos;
        EXPECT_TRUE(named);
    }
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    SetDataPageInUse(DataPage::None);
    TakeMessageBoxes();
}

TEST(Location, ChangeLocationOfEachDataPagePreparesSetLocation)
{
    MainWindow();
    TakeMessageBoxes();
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 2); // Atlanta, GA: 33.7490 N, 84.3880 W, zone -5
    // The Sun Data page's date and time, which its "Change Location" recomputes the page for.
    const struct {
        int id;
        const char* text;
    } sunTime[] = {{IDC_SUN_DATA_YEAR, "2024"},
                   {IDC_SUN_DATA_DAY, "15"},
                   {IDC_SUN_DATA_HOUR, "12"},
                   {IDC_SUN_DATA_MINUTE, "0"},
                   {IDC_SUN_DATA_SECOND, "0"}};
    for (const auto& field : sunTime)
        SetText(Windows().hSunData, field.id, field.text);
    const struct {
        const char* page;
        HWND dialog;
        int button;
        const int* inUse;
        DataPage other; // a page in use before the click
    } pages[] = {
        {"Sun Data", Windows().hSunData, IDC_SUN_DATA_CHANGE_LOCATION, &TablePages().sunDataInUse, DataPage::Planet},
        {"Moon Data", Windows().hMoonData, IDC_MOON_DATA_CHANGE_LOCATION, &TablePages().moonDataInUse, DataPage::Sun},
        {"Planet Data", Windows().hPlanetData, IDC_PLANET_DATA_CHANGE_LOCATION, &TablePages().planetDataInUse, DataPage::Moon},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // "Set Location" left with other texts and checks, and hidden.
        ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
        for (int id : {IDC_LOCATION_LATITUDE, IDC_LOCATION_LONGITUDE, IDC_LOCATION_PLACE, IDC_LOCATION_TIME_ZONE})
            SetText(Windows().hLatitudeLongitude, id, "");
        KeepSetLocationSides({0, 1, 1, 0}); // south and east
        SetDataPageInUse(p.other);

        SendMessageA(p.dialog, WM_COMMAND, MAKEWPARAM(p.button, BN_CLICKED), 0);
        EXPECT_EQ(TablePages().sunDataInUse + TablePages().moonDataInUse + TablePages().planetDataInUse, 1);
        EXPECT_EQ(*p.inUse, 1);
        EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_LATITUDE), "33.7490");
        EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_LONGITUDE), "84.3880");
        EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE), "Atlanta, GA");
        EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_TIME_ZONE), "-5");
        const HemisphereFlags sides = LocationPages().setLocationSides;
        EXPECT_EQ(sides.latNorth, 1);
        EXPECT_EQ(sides.latSouth, 0);
        EXPECT_EQ(sides.longEast, 0);
        EXPECT_EQ(sides.longWest, 1);
        EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_NORTH_SOUTH), "N");
        EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_EAST_WEST), "W");
        EXPECT_EQ(Observer().name, "Atlanta, GA");
        EXPECT_EQ(Observer().latitude, 33.749);
        for (const auto& other : pages) {
            EXPECT_EQ(ControlText(other.dialog, IDC_DATA_PLACE), "Atlanta, GA");
            EXPECT_EQ(ControlText(other.dialog, IDC_DATA_TIME_ZONE), "-5");
        }
        EXPECT_TRUE(IsWindowVisible(Windows().hLatitudeLongitude));
    }
    bool named = false; // the Sun Data page was recomputed for the place
    for (const std::string& line : ListLines(Windows().hSunData, IDC_SUN_DATA_REPORT))
        named = named || line.find("Atlanta, GA") != std::string::npos;
    EXPECT_TRUE(named);

    // The place into a page: its name, time zone and labels, whatever the page showed before.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        for (int id : {IDC_DATA_PLACE, IDC_DATA_TIME_ZONE, IDC_DATA_LATITUDE_LABEL, IDC_DATA_LONGITUDE_LABEL})
            SetText(p.dialog, id, "stale");
        WriteLocationIntoDataPage(p.dialog);
        EXPECT_EQ(Observer().name, "Atlanta, GA");
        EXPECT_EQ(ControlText(p.dialog, IDC_DATA_PLACE), "Atlanta, GA");
        EXPECT_EQ(ControlText(p.dialog, IDC_DATA_TIME_ZONE), "-5");
        EXPECT_EQ(ControlText(p.dialog, IDC_DATA_LATITUDE_LABEL), "33.7490 ° N ");
        EXPECT_EQ(ControlText(p.dialog, IDC_DATA_LONGITUDE_LABEL), "84.3880 ° W ");
    }
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
    SetDataPageInUse(DataPage::None);
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{});
}

// "Set Location" fills itself from the observer once the command that moved it is done: the
// observer's verb run as one command with the dialog open puts the new place into its fields (not
// before the command ends); a command that leaves the observer where it is writes nothing into
// them, so what was typed stays; shown again it shows the place of record.
TEST(Location, SetLocationShowsTheObserverOnceTheCommandThatMovedItIsDone)
{
    MainWindow();
    TakeMessageBoxes();
    HWND location = Windows().hLatitudeLongitude;
    ChooseEntry(location, IDC_LOCATION_CITY_LIST, 0); // the prime meridian
    ShowWindow(location, SW_SHOW);

    ObserverPlace reykjavik = ObserverAt(64.15, -21.933, 0); // north, west, zone 0
    reykjavik.name = "Reykjavik";
    BeginSceneCommand();
    MoveObserver(reykjavik);
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), "Prime Meridian");
    EndSceneCommand();
    EXPECT_EQ(ControlText(location, IDC_LOCATION_LATITUDE), "64.15");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_LONGITUDE), "21.933");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_TIME_ZONE), "0");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), "Reykjavik");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_NORTH_SOUTH), "N");
    EXPECT_EQ(ControlText(location, IDC_LOCATION_EAST_WEST), "W");
    EXPECT_EQ(LocationPages().setLocationSides.longWest, 1);

    // Typed, not applied: a command that moves no observer (the unmarked setter, the date's verb)
    // leaves it.
    SetText(location, IDC_LOCATION_PLACE, "typed");
    BeginSceneCommand();
    SetObserver(Observer());
    SetSimulationDate({2024, 3, 1});
    EndSceneCommand();
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), "typed");

    // Cancelled, then shown again by a data page's "Change Location": the place of record.
    SendMessageA(location, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(location));
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), "typed");
    SendMessageA(Windows().hMoonData, WM_COMMAND, MAKEWPARAM(IDC_MOON_DATA_CHANGE_LOCATION, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindowVisible(location));
    EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), "Reykjavik");

    // Each place of the list, chosen, keeps the texts its entry gives once the dialog filled itself
    // again from the place they made (the table's own texts, CityTable.cpp).
    for (int index = 0; index < static_cast<int>(kCityCount); ++index) {
        if (!CityHasPlace(index) || IsCitySeparator(index))
            continue;
        const CityEntry* city = CityAt(index);
        ChooseEntry(location, IDC_LOCATION_CITY_LIST, index);
        EXPECT_EQ(ControlText(location, IDC_LOCATION_LATITUDE), city->latitude) << city->listText;
        EXPECT_EQ(ControlText(location, IDC_LOCATION_LONGITUDE), city->longitude) << city->listText;
        EXPECT_EQ(ControlText(location, IDC_LOCATION_TIME_ZONE), city->timeZone) << city->listText;
        EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), city->placeName) << city->listText;
        EXPECT_EQ(ControlText(location, IDC_LOCATION_EAST_WEST), city->side == CityWest ? "W" : "") << city->listText;
    }

    ShowWindow(location, SW_HIDE);
    SetDataPageInUse(DataPage::None);
    ChooseEntry(location, IDC_LOCATION_CITY_LIST, 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(Location, YourLocationChecksItsFieldsAndTakesThePlaceOver)
{
    MainWindow();
    TakeMessageBoxes();
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 50); // Your Location
    EXPECT_FALSE(IsWindowVisible(Windows().hLatitudeLongitude));
    EXPECT_TRUE(IsWindowVisible(Windows().hYourLatLong));
    EXPECT_EQ(ControlText(Windows().hYourLatLong, IDC_YOUR_LATITUDE), "");

    ClickControl(Windows().hYourLatLong, IDC_YOUR_OK);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    // Six empty fields: one message naming each of them, the first one focused.
    EXPECT_EQ(Texts(boxes), std::vector<std::string>{"Invalid N-S Selection: N or S\n"
                                                     "Invalid E-W Selection: E or W\n"
                                                     "Invalid Latitude: a number from 0 to 90 without a sign; N or S gives the hemisphere\n"
                                                     "Invalid Longitude: a number from 0 to 180 without a sign; E or W gives the hemisphere\n"
                                                     "Invalid Name Selection: a place name\n"
                                                     "Invalid Time Zone: a number from -14 to 14"});
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].caption, "Notice");
    EXPECT_EQ(boxes[0].owner, Windows().hYourLatLong);
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hYourLatLong, IDC_YOUR_NORTH_SOUTH));
    EXPECT_TRUE(IsWindowVisible(Windows().hYourLatLong));

    ClickControl(Windows().hYourLatLong, IDC_YOUR_SOUTH);
    ClickControl(Windows().hYourLatLong, IDC_YOUR_EAST);
    SetText(Windows().hYourLatLong, IDC_YOUR_LATITUDE, "33.9");
    SetText(Windows().hYourLatLong, IDC_YOUR_LONGITUDE, "18.4");
    SetText(Windows().hYourLatLong, IDC_YOUR_NAME, "Cape_Town");
    SetText(Windows().hYourLatLong, IDC_YOUR_TIME_ZONE, "-3.5");
    ClickControl(Windows().hYourLatLong, IDC_YOUR_OK);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(Observer().latitude, -33.9);
    EXPECT_EQ(Observer().longitude, 18.4);
    EXPECT_EQ(Observer().timeZoneHours, -3.5);
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_NORTH_SOUTH), "S");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_EAST_WEST), "E");
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_DATA_TIME_ZONE), "-3.5");
    EXPECT_FALSE(IsWindowVisible(Windows().hYourLatLong));
    EXPECT_TRUE(IsWindowVisible(Windows().hLatitudeLongitude));
    EXPECT_EQ(ComboSelection(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST), 50);

    // "&OK" of Set Location takes the sides of its record: north kept there puts the place back in
    // the north.
    KeepSetLocationSides(WithLatitudeFlags(LocationPages().setLocationSides, true));
    ClickControl(Windows().hLatitudeLongitude, IDC_LOCATION_OK);
    EXPECT_EQ(Observer().latitude, 33.9);
    EXPECT_FALSE(IsWindowVisible(Windows().hLatitudeLongitude));
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
}

// "Your Location" chosen with the keys as a click chooses it: keys that pass over it in the closed
// list open nothing; Enter on it opens "Set Your Location" empty, and no message is shown.
TEST(Location, YourLocationChosenWithTheKeysOpensItsDialogEmpty)
{
    MainWindow();
    HWND location = Windows().hLatitudeLongitude;
    ShowInFront(location);
    Pump(100);
    SetFocus(GetDlgItem(location, IDC_LOCATION_CITY_LIST));
    TakeMessageBoxes();
    TypeKey(VK_END);
    // The key may reach a loaded machine's window late: its move is waited for.
    PumpUntil([location] { return ComboSelection(location, IDC_LOCATION_CITY_LIST) == 50; }, "End's move to the last entry");
    EXPECT_EQ(ComboSelection(location, IDC_LOCATION_CITY_LIST), 50);
    EXPECT_FALSE(IsWindowVisible(Windows().hYourLatLong)) << "opened by a key that only moved the choice";
    TypeKey(VK_RETURN);
    PumpUntil([] { return IsWindowVisible(Windows().hYourLatLong) != FALSE; }, "the dialog Enter opens");
    EXPECT_TRUE(IsWindowVisible(Windows().hYourLatLong));
    EXPECT_EQ(ControlText(Windows().hYourLatLong, IDC_YOUR_LATITUDE), "");
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{});
    ClickControl(Windows().hYourLatLong, IDC_YOUR_CANCEL);
    ShowWindow(location, SW_HIDE);
}

TEST(Conversions, JulianDayBothWays)
{
    MainWindow();
    TakeMessageBoxes();
    HWND dialog = Windows().hConTransJDCalendar;
    ChooseEntry(dialog, IDC_CONVERSION_MONTH_LIST, 9); // October
    SetText(dialog, IDC_JD_YEAR, "1957");
    SetText(dialog, IDC_JD_DAY, "4");
    SetText(dialog, IDC_JD_HOUR, "19");
    SetText(dialog, IDC_JD_MINUTE, "26");
    SetText(dialog, IDC_JD_SECOND, "24");
    ClickControl(dialog, IDC_JD_TO_JULIAN_DAY);
    EXPECT_EQ(ControlText(dialog, IDC_JD_JULIAN_DAY), "2436116.310000");
    EXPECT_EQ(LocationPages().conversionMonthIndex, 9);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    SetText(dialog, IDC_JD_JULIAN_DAY, "2451545");
    ClickControl(dialog, IDC_JD_TO_CALENDAR);
    EXPECT_EQ(ControlText(dialog, IDC_JD_YEAR), "2000");
    EXPECT_EQ(ComboSelection(dialog, IDC_CONVERSION_MONTH_LIST), 0);
    EXPECT_EQ(ControlText(dialog, IDC_JD_DAY), "1");
    EXPECT_EQ(ControlText(dialog, IDC_JD_HOUR), "12");
    EXPECT_EQ(ControlText(dialog, IDC_JD_SECOND), "0.0");
    EXPECT_EQ(LocationPages().conversionMonthIndex, 0);

    // JD 2299160.0 is 1582 October 4, 12 h, a date of the Julian calendar, the day before the
    // Gregorian 1582 October 15 (it was shown as 1582 October 14, the Gregorian calendar extended
    // backwards, and nothing said which calendar); the dialog says which calendar its dates are of.
    SetText(dialog, IDC_JD_JULIAN_DAY, "2299160.0");
    ClickControl(dialog, IDC_JD_TO_CALENDAR);
    EXPECT_EQ(ControlText(dialog, IDC_JD_YEAR), "1582");
    EXPECT_EQ(ComboSelection(dialog, IDC_CONVERSION_MONTH_LIST), 9);
    EXPECT_EQ(ControlText(dialog, IDC_JD_DAY), "4");
    EXPECT_EQ(ControlText(dialog, IDC_JD_HOUR), "12");
    EXPECT_TRUE(TakeMessageBoxes().empty());
    bool noteShown = false;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[200] = "";
        GetWindowTextA(child, text, sizeof text);
        noteShown = noteShown || std::string(text).rfind("Dates are of the Gregorian calendar; a Julian Day before "
                                                         "1582 October 15 converts to a date of the Julian calendar",
                                                         0) == 0;
    }
    ShowWindow(dialog, SW_SHOW);
    Pump(200);
    EXPECT_TRUE(noteShown);
    SaveClientShot(ScreenClientPixels(dialog), "conversions-julian-day-2299160");
    ShowWindow(dialog, SW_HIDE);
}

namespace {

// Types the text into an emptied edit as the keyboard does, a character message at a time: an
// edit that takes digits only drops the point of "26.92".
void TypeIntoSecondsField(HWND dialog, int id, const char* text)
{
    HWND edit = GetDlgItem(dialog, id);
    SetWindowTextA(edit, "");
    for (const char* c = text; *c; ++c)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
}

}  // namespace

// The Second fields of the date and time conversions take a fraction as typed: "26.92" stays
// "26.92" (an edit of digits only made it 2692, refused as more than 60) and is converted.
TEST(Conversions, SecondsFieldsTakeAFractionAsTyped)
{
    MainWindow();
    TakeMessageBoxes();
    // 1987 April 10, 19:21:00 UT is 8 h 34 m 57.0896 s (Meeus, Example 12.b); half a second of UT
    // earlier is 0.5 x 1.00273790935 sidereal seconds earlier: 56.5882 s.
    HWND sidereal = Windows().hConTransSiderealDateTime;
    ChooseEntry(sidereal, IDC_CONVERSION_MONTH_LIST, 3); // April
    SetText(sidereal, IDC_SIDEREAL_YEAR, "1987");
    SetText(sidereal, IDC_SIDEREAL_DAY, "10");
    SetText(sidereal, IDC_SIDEREAL_HOUR, "19");
    SetText(sidereal, IDC_SIDEREAL_MINUTE, "20");
    TypeIntoSecondsField(sidereal, IDC_SIDEREAL_SECOND, "59.5");
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_SECOND), "59.5");
    ClickControl(sidereal, IDC_SIDEREAL_CONVERT);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{});
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_HOURS), "8");
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_MINUTES), "34");
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_SECONDS), "56.5882");
    TypeIntoSecondsField(sidereal, IDC_SIDEREAL_SECOND, "26.92");
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_SECOND), "26.92");
    ShowWindow(sidereal, SW_SHOW);
    Pump(200);
    SaveClientShot(ScreenClientPixels(sidereal), "conversions-sidereal-26.92");
    ShowWindow(sidereal, SW_HIDE);

    // 1957 October 4, 19:26:24 is JD 2436116.31 (the dialog's help); 23:59:59.9999 of 2000
    // January 1 goes back to the calendar as 0:00:00.0 of January 2.
    HWND julian = Windows().hConTransJDCalendar;
    ChooseEntry(julian, IDC_CONVERSION_MONTH_LIST, 0);
    SetText(julian, IDC_JD_YEAR, "2000");
    SetText(julian, IDC_JD_DAY, "1");
    SetText(julian, IDC_JD_HOUR, "23");
    SetText(julian, IDC_JD_MINUTE, "59");
    TypeIntoSecondsField(julian, IDC_JD_SECOND, "59.9999");
    EXPECT_EQ(ControlText(julian, IDC_JD_SECOND), "59.9999");
    ClickControl(julian, IDC_JD_TO_JULIAN_DAY);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{});
    EXPECT_EQ(ControlText(julian, IDC_JD_JULIAN_DAY), "2451545.500000");
    ClickControl(julian, IDC_JD_TO_CALENDAR);
    EXPECT_EQ(ControlText(julian, IDC_JD_DAY), "2");
    EXPECT_EQ(ControlText(julian, IDC_JD_HOUR), "0");
    EXPECT_EQ(ControlText(julian, IDC_JD_MINUTE), "0");
    EXPECT_EQ(ControlText(julian, IDC_JD_SECOND), "0.0");
    ShowWindow(julian, SW_HIDE);
}

// RA seconds of 59.9999 are taken (they were refused as above "59.999"); 359.9999999 degrees reads
// 0 0 0 as DMS, never "360 0 0".
TEST(Conversions, SecondsUpToTheNextMinuteAndAWholeTurn)
{
    MainWindow();
    TakeMessageBoxes();
    HWND equatorial = Windows().hConTransEquatEclip;
    const std::pair<int, const char*> fields[] = {
        {IDC_EQ_RA_HOURS, "23"},    {IDC_EQ_RA_MINUTES, "59"}, {IDC_EQ_RA_SECONDS, "59.9999"}, {IDC_EQ_DEC_SIGN, "+"},
        {IDC_EQ_DEC_DEGREES, "0"}, {IDC_EQ_DEC_MINUTES, "0"}, {IDC_EQ_DEC_SECONDS, "0"}};
    for (const auto& field : fields)
        SetText(equatorial, field.first, field.second);
    ClickControl(equatorial, IDC_EQ_TO_ECLIPTIC);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{});
    // 0.0001 s of right ascension on the equator is 0.0000004 deg of ecliptic longitude before 360.
    EXPECT_EQ(ControlText(equatorial, IDC_EQ_LONGITUDE), "359.9999996");
    SetText(equatorial, IDC_EQ_RA_SECONDS, "60");
    ClickControl(equatorial, IDC_EQ_TO_ECLIPTIC);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{"Invalid RA Seconds: a number from 0 to below 60"});
    ShowWindow(equatorial, SW_HIDE);

    HWND dms = Windows().hConTransDMSdegree;
    SetText(dms, IDC_DMS_DECIMAL_DEGREES, "359.9999999");
    ClickControl(dms, IDC_DMS_TO_DMS);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{});
    EXPECT_EQ(ControlText(dms, IDC_DMS_DEGREES), "0");
    EXPECT_EQ(ControlText(dms, IDC_DMS_MINUTES), "0");
    EXPECT_EQ(ControlText(dms, IDC_DMS_SECONDS), "0");
    ShowWindow(dms, SW_SHOW);
    Pump(200);
    SaveClientShot(ScreenClientPixels(dms), "conversions-dms-359.9999999");
    ShowWindow(dms, SW_HIDE);
}

// Typed values outside what the field means: one message naming the field and its range, the
// field focused, nothing converted and no other field changed.
struct BadEntry {
    const char* what;
    const HWND* dialog;
    std::vector<std::pair<int, const char*>> texts; // (control id, text) typed before the click
    int monthIndex;                                 // the month list's entry, -1 to leave it
    int button;
    const char* message;
    int focused;                                    // control id of the field focused
    int unchanged;                                  // a result field that must keep its text
};

TEST(Conversions, BadEntriesGiveOneMessageAndComputeNothing)
{
    MainWindow();
    const BadEntry cases[] = {
        {"year 1899", &Windows().hConTransJDCalendar,
         {{IDC_JD_YEAR, "1899"}, {IDC_JD_DAY, "1"}, {IDC_JD_HOUR, "12"}, {IDC_JD_MINUTE, "0"}, {IDC_JD_SECOND, "0"}}, 0, IDC_JD_TO_JULIAN_DAY,
         "Invalid Year: a whole number from 1900 to 2100", IDC_JD_YEAR, IDC_JD_JULIAN_DAY},
        {"31 February", &Windows().hConTransJDCalendar,
         {{IDC_JD_YEAR, "2023"}, {IDC_JD_DAY, "31"}, {IDC_JD_HOUR, "12"}, {IDC_JD_MINUTE, "0"}, {IDC_JD_SECOND, "0"}}, 1, IDC_JD_TO_JULIAN_DAY,
         "Invalid Day: a whole number from 1 to 28", IDC_JD_DAY, IDC_JD_JULIAN_DAY},
        {"empty day", &Windows().hConTransJDCalendar,
         {{IDC_JD_YEAR, "2024"}, {IDC_JD_DAY, ""}, {IDC_JD_HOUR, "12"}, {IDC_JD_MINUTE, "0"}, {IDC_JD_SECOND, "0"}}, 10, IDC_JD_TO_JULIAN_DAY,
         "Invalid Day: a whole number from 1 to 30", IDC_JD_DAY, IDC_JD_JULIAN_DAY},
        {"Julian day abc", &Windows().hConTransJDCalendar, {{IDC_JD_JULIAN_DAY, "abc"}}, -1, IDC_JD_TO_CALENDAR,
         "Invalid Julian Day: a number from 0 to 5373484.5", IDC_JD_JULIAN_DAY, IDC_JD_YEAR},
        {"Julian day 1e13", &Windows().hConTransJDCalendar, {{IDC_JD_JULIAN_DAY, "1e13"}}, -1, IDC_JD_TO_CALENDAR,
         "Invalid Julian Day: a number from 0 to 5373484.5", IDC_JD_JULIAN_DAY, IDC_JD_YEAR},
        {"RA 25 h", &Windows().hConTransEquatEclip,
         {{IDC_EQ_RA_HOURS, "25"}, {IDC_EQ_RA_MINUTES, "0"}, {IDC_EQ_RA_SECONDS, "0"}, {IDC_EQ_DEC_SIGN, "+"}, {IDC_EQ_DEC_DEGREES, "10"}, {IDC_EQ_DEC_MINUTES, "0"}, {IDC_EQ_DEC_SECONDS, "0"}}, -1,
         IDC_EQ_TO_ECLIPTIC, "Invalid RA Hours: a whole number from 0 to 23", IDC_EQ_RA_HOURS, IDC_EQ_LONGITUDE},
        {"sign x", &Windows().hConTransEquatEclip,
         {{IDC_EQ_RA_HOURS, "6"}, {IDC_EQ_RA_MINUTES, "0"}, {IDC_EQ_RA_SECONDS, "0"}, {IDC_EQ_DEC_SIGN, "x"}, {IDC_EQ_DEC_DEGREES, "10"}, {IDC_EQ_DEC_MINUTES, "0"}, {IDC_EQ_DEC_SECONDS, "0"}}, -1,
         IDC_EQ_TO_ECLIPTIC, "Invalid Declination Sign: + or -", IDC_EQ_DEC_SIGN, IDC_EQ_LONGITUDE},
    };
    for (const BadEntry& c : cases) {
        HWND dialog = *c.dialog;
        ShowWindow(dialog, SW_SHOW);
        if (c.monthIndex >= 0)
            ChooseEntry(dialog, IDC_CONVERSION_MONTH_LIST, c.monthIndex);
        for (const auto& typed : c.texts)
            SetText(dialog, typed.first, typed.second);
        SetText(dialog, c.unchanged, "kept");
        TakeMessageBoxes();
        ClickControl(dialog, c.button);
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        EXPECT_EQ(Texts(boxes), std::vector<std::string>{c.message}) << c.what;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].owner, dialog) << c.what;
        }
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.focused)) << c.what;
        EXPECT_EQ(ControlText(dialog, c.unchanged), "kept") << c.what;
        for (const auto& typed : c.texts)
            EXPECT_EQ(ControlText(dialog, typed.first), typed.second) << c.what;
        ShowWindow(dialog, SW_HIDE);
    }
}

// The dialog states its rule (degrees without a sign, the buttons give the hemisphere) and keeps to
// it: Sydney typed as -33.87 with S (or with N) is refused with the latitude's line and nothing is
// taken over; 33.87 with S becomes 33.87 deg south everywhere the place is shown.
TEST(Location, YourLocationTakesUnsignedDegreesAndTheButtonsHemisphere)
{
    MainWindow();
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    TakeMessageBoxes();
    const std::string rule = ControlText(Windows().hYourLatLong, IDC_YOUR_RULE);
    EXPECT_NE(rule.find("without a sign"), std::string::npos) << rule;
    EXPECT_NE(rule.find("N or S"), std::string::npos) << rule;
    EXPECT_NE(rule.find("E or W"), std::string::npos) << rule;
    for (int northSouth : {IDC_YOUR_SOUTH, IDC_YOUR_NORTH}) {
        ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 50); // Your Location
        ClickControl(Windows().hYourLatLong, northSouth);
        ClickControl(Windows().hYourLatLong, IDC_YOUR_EAST);
        SetText(Windows().hYourLatLong, IDC_YOUR_LATITUDE, "-33.87");
        SetText(Windows().hYourLatLong, IDC_YOUR_LONGITUDE, "151.21");
        SetText(Windows().hYourLatLong, IDC_YOUR_NAME, "Sydney");
        SetText(Windows().hYourLatLong, IDC_YOUR_TIME_ZONE, "10");
        ClickControl(Windows().hYourLatLong, IDC_YOUR_OK);
        EXPECT_EQ(Texts(TakeMessageBoxes()),
                  std::vector<std::string>{
                      "Invalid Latitude: a number from 0 to 90 without a sign; N or S gives the hemisphere"})
            << northSouth;
        EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hYourLatLong, IDC_YOUR_LATITUDE));
        EXPECT_TRUE(IsWindowVisible(Windows().hYourLatLong));
        EXPECT_EQ(Observer().name, "Prime Meridian");
        EXPECT_EQ(Observer().latitude, 51.4772);
        ClickControl(Windows().hYourLatLong, IDC_YOUR_CANCEL);
    }
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 50);
    ClickControl(Windows().hYourLatLong, IDC_YOUR_SOUTH);
    ClickControl(Windows().hYourLatLong, IDC_YOUR_EAST);
    SetText(Windows().hYourLatLong, IDC_YOUR_LATITUDE, "33.87");
    SetText(Windows().hYourLatLong, IDC_YOUR_LONGITUDE, "151.21");
    SetText(Windows().hYourLatLong, IDC_YOUR_NAME, "Sydney");
    SetText(Windows().hYourLatLong, IDC_YOUR_TIME_ZONE, "10");
    ClickControl(Windows().hYourLatLong, IDC_YOUR_OK);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(Observer().latitude, -33.87);
    EXPECT_EQ(Observer().longitude, 151.21);
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_LATITUDE), "33.87");
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_NORTH_SOUTH), "S");
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_DATA_LATITUDE_LABEL), "33.87 ° S ");
    EXPECT_EQ(ControlText(Windows().hMoonData, IDC_DATA_LONGITUDE_LABEL), "151.21 ° E ");

    // The Moon table computes for that place, south and east, each row its own local date: the
    // Moon rose at 23:44 on the 22nd and next rises just after midnight on the 24th, so the 23rd
    // has no rise.
    HWND rts = Windows().hMoonRiseTransitSet;
    SendDlgItemMessageA(rts, IDC_MONTH_LIST, CB_SETCURSEL, 11, 0);
    SetTableMonthIndex(11);
    SetText(rts, IDC_MOON_RTS_YEAR, "2024");
    SetText(rts, IDC_MOON_RTS_DAY, "20");
    SetText(rts, IDC_MOON_RTS_DAYS, "4");
    ClickControl(rts, IDC_MOON_RTS_GO);
    const std::vector<std::string> lines = ListLines(rts, IDC_MOON_RTS_LIST);
    EXPECT_EQ(lines, MoonRiseTransitSetLines({2024, 12, 20}, 4, ObserverAt(-33.87, 151.21, 10)));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Moon Rise, Transit, Set Times   (Local Time, UTC+10)");
    EXPECT_EQ(lines[10].substr(0, 15), "    2024/12/23\t");
    EXPECT_EQ(TableCells(lines[10])[1], "-- h -- m ");
    TakeMessageBoxes();
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
}

// "&OK" of "Set Location" takes the place the dialog it was clicked in shows, not whatever the
// program's own "Set Location" shows: a second dialog of the same template, filled with New York
// (40.7128 N, 74.006 W, UTC-5), moves the observer there. The Sun's rising and setting for that
// place west of Greenwich then match an independent ephemeris (PyEphem 4.1,
// tests/main/data/riseset-local-dates.tsv: 2024-12-01 rise 07:01, transit 11:45, set 16:29 local
// time, 12:01, 16:45 and 21:29 UT) to the minute either side, as the tables round.
TEST(Location, SetLocationOkTakesThePlaceOfTheDialogClickedIn)
{
    MainWindow();
    TakeMessageBoxes();
    HWND other = CreateDialogParamA(Windows().hInst, MAKEINTRESOURCEA(IDD_SET_LOCATION), MainWindow(), TemplateOnly, 0);
    ASSERT_NE(other, nullptr);
    SetText(other, IDC_LOCATION_LATITUDE, "40.7128");
    SetText(other, IDC_LOCATION_LONGITUDE, "74.006");
    SetText(other, IDC_LOCATION_TIME_ZONE, "-5");
    SetText(other, IDC_LOCATION_PLACE, "New York");
    KeepSetLocationSides({1, 0, 0, 1}); // north and west
    SetLocationCommands(other, MAKEWPARAM(IDC_LOCATION_OK, BN_CLICKED), 0);
    DestroyWindow(other);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(Observer().name, "New York");
    EXPECT_EQ(Observer().latitude, 40.7128);
    EXPECT_EQ(Observer().longitude, -74.006);
    EXPECT_EQ(Observer().timeZoneHours, -5.0);

    HWND riseSet = Windows().hSunRiseTransitSet;
    ASSERT_NE(riseSet, nullptr);
    SendDlgItemMessageA(riseSet, IDC_MONTH_LIST, CB_SETCURSEL, 11, 0);
    SetTableMonthIndex(11);
    SetText(riseSet, IDC_SUN_RTS_YEAR, "2024");
    SetText(riseSet, IDC_SUN_RTS_DAY, "1");
    SetText(riseSet, IDC_SUN_RTS_DAYS, "1");
    ClickControl(riseSet, IDC_SUN_RTS_GO);
    const std::vector<std::string> lines = ListLines(riseSet, IDC_SUN_RTS_LIST);
    ASSERT_EQ(lines.size(), 6u);
    // The page shows the place's local time or UT, as chosen; its heading says which.
    const bool localTime = lines[0] == "Sun Rise, Transit, Set Times   (Local Time, UTC-5)";
    EXPECT_TRUE(localTime || lines[0] == "Sun Rise, Transit, Set Times   (UT)") << lines[0];
    const int shown = localTime ? 0 : 5 * 60;  // minutes from the local clock to the one shown
    const std::vector<std::string> cells = TableCells(lines[4]);
    ASSERT_EQ(cells.size(), 5u) << lines[4];
    EXPECT_EQ(cells[0], "    2024/12/01");
    EXPECT_NEAR(ClockMinutes(cells[1]), 7 * 60 + 1 + shown, 1) << lines[4];
    EXPECT_NEAR(ClockMinutes(cells[2]), 11 * 60 + 45 + shown, 1) << lines[4];
    EXPECT_NEAR(ClockMinutes(cells[3]), 16 * 60 + 29 + shown, 1) << lines[4];
}

// A location of "abc", "xyz" and "q": one message naming the three fields, nothing stored.
TEST(Location, BadLocationGivesOneMessageAndKeepsThePlace)
{
    MainWindow();
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    const ObserverPlace before = Observer();
    ShowWindow(Windows().hLatitudeLongitude, SW_SHOW);
    SetText(Windows().hLatitudeLongitude, IDC_LOCATION_LATITUDE, "abc");
    SetText(Windows().hLatitudeLongitude, IDC_LOCATION_LONGITUDE, "xyz");
    SetText(Windows().hLatitudeLongitude, IDC_LOCATION_TIME_ZONE, "q");
    SetText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE, "Nowhere");
    TakeMessageBoxes();
    ClickControl(Windows().hLatitudeLongitude, IDC_LOCATION_OK);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{"Invalid Latitude: a number from 0 to 90 without a sign; North or South gives the hemisphere\n"
                                                                  "Invalid Longitude: a number from 0 to 180 without a sign; East or West gives the hemisphere\n"
                                                                  "Invalid Time Zone: a number from -14 to 14"});
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hLatitudeLongitude, IDC_LOCATION_LATITUDE));
    EXPECT_EQ(Observer().latitude, before.latitude);
    EXPECT_EQ(Observer().name, before.name);
    EXPECT_EQ(Observer().longitude, before.longitude);
    EXPECT_TRUE(IsWindowVisible(Windows().hLatitudeLongitude));
    EXPECT_EQ(ControlText(Windows().hLatitudeLongitude, IDC_LOCATION_PLACE), "Nowhere");
    ChooseEntry(Windows().hLatitudeLongitude, IDC_LOCATION_CITY_LIST, 0);
    ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
}

TEST(Conversions, SiderealDmsAndCoordinates)
{
    MainWindow();
    TakeMessageBoxes();
    HWND sidereal = Windows().hConTransSiderealDateTime;
    ChooseEntry(sidereal, IDC_CONVERSION_MONTH_LIST, 3); // April
    SetText(sidereal, IDC_SIDEREAL_YEAR, "1987");
    SetText(sidereal, IDC_SIDEREAL_DAY, "10");
    SetText(sidereal, IDC_SIDEREAL_HOUR, "19");
    SetText(sidereal, IDC_SIDEREAL_MINUTE, "21");
    SetText(sidereal, IDC_SIDEREAL_SECOND, "0");
    ClickControl(sidereal, IDC_SIDEREAL_CONVERT);
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_HOURS), "8");
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_MINUTES), "34");
    EXPECT_EQ(ControlText(sidereal, IDC_SIDEREAL_SECONDS), "57.0896");

    HWND dms = Windows().hConTransDMSdegree;
    SetText(dms, IDC_DMS_DEGREES, "20");
    SetText(dms, IDC_DMS_MINUTES, "30");
    SetText(dms, IDC_DMS_SECONDS, "36");
    ClickControl(dms, IDC_DMS_TO_DEGREES);
    EXPECT_EQ(ControlText(dms, IDC_DMS_DECIMAL_DEGREES), "20.51000");
    SetText(dms, IDC_DMS_DECIMAL_DEGREES, "-20.51");
    ClickControl(dms, IDC_DMS_TO_DMS);
    EXPECT_EQ(ControlText(dms, IDC_DMS_DEGREES), "-20");
    EXPECT_EQ(ControlText(dms, IDC_DMS_MINUTES), "30");
    EXPECT_EQ(ControlText(dms, IDC_DMS_SECONDS), "36");
    // Back again from the fields as shown; "-0" typed on the degrees makes the angle negative.
    ClickControl(dms, IDC_DMS_TO_DEGREES);
    EXPECT_EQ(ControlText(dms, IDC_DMS_DECIMAL_DEGREES), "-20.51000");
    SetText(dms, IDC_DMS_DEGREES, "-0");
    SetText(dms, IDC_DMS_MINUTES, "30");
    SetText(dms, IDC_DMS_SECONDS, "0");
    ClickControl(dms, IDC_DMS_TO_DEGREES);
    EXPECT_EQ(ControlText(dms, IDC_DMS_DECIMAL_DEGREES), "-0.50000");

    HWND coordinates = Windows().hConTransEquatEclip;
    for (int id : {IDC_EQ_RA_HOURS, IDC_EQ_RA_MINUTES, IDC_EQ_RA_SECONDS, IDC_EQ_DEC_DEGREES, IDC_EQ_DEC_MINUTES, IDC_EQ_DEC_SECONDS, IDC_EQ_DEC_SIGN})
        SetText(coordinates, id, "0");
    SetText(coordinates, IDC_EQ_DEC_SIGN, "+");
    ClickControl(coordinates, IDC_EQ_TO_ECLIPTIC);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(ControlText(coordinates, IDC_EQ_LONGITUDE), "0.0000000");
    EXPECT_EQ(ControlText(coordinates, IDC_EQ_LATITUDE), "0.0000000");
    EXPECT_EQ(ControlText(coordinates, IDC_EQ_LATITUDE_SIGN), "+");
}

// A bad offset gives one message naming the field and its range; the dialog stays open with what
// was typed, the first bad field focused, and no offset changes.
TEST(Orrery, OffsetOutsideTenIsRefusedByItsField)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_OFFSET, 0);
    ASSERT_TRUE(IsWindowVisible(Windows().hOffsetCenter));
    SetViewOffsets(0.0, 0.0, Orrery().RotXBuf, Orrery().RotZBuf);
    struct BadOffset {
        const char* vertical;
        const char* horizontal;
        const char* message;
        int focused;
    };
    const BadOffset cases[] = {
        {"10", "10.5", "Invalid Horizontal Offset: a number from -10 to 10", IDC_OFFSET_HORIZONTAL},
        {"-10.0001", "0", "Invalid Vertical Offset: a number from -10 to 10", IDC_OFFSET_VERTICAL},
        {"2 au", "", "Invalid Vertical Offset: a number from -10 to 10\n"
                     "Invalid Horizontal Offset: a number from -10 to 10", IDC_OFFSET_VERTICAL},
    };
    for (const BadOffset& c : cases) {
        SetText(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL, c.vertical);
        SetText(Windows().hOffsetCenter, IDC_OFFSET_HORIZONTAL, c.horizontal);
        SendMessageA(Windows().hOffsetCenter, WM_COMMAND, MAKEWPARAM(IDC_OFFSET_OK, BN_CLICKED), 0);
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        EXPECT_EQ(Texts(boxes), std::vector<std::string>{c.message}) << c.vertical << " " << c.horizontal;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].owner, Windows().hOffsetCenter);
            EXPECT_EQ(boxes[0].caption, "Notice");
        }
        EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hOffsetCenter, c.focused)) << c.vertical << " " << c.horizontal;
        EXPECT_TRUE(IsWindowVisible(Windows().hOffsetCenter));
        EXPECT_EQ(ControlText(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL), c.vertical);
        EXPECT_EQ(ControlText(Windows().hOffsetCenter, IDC_OFFSET_HORIZONTAL), c.horizontal);
        EXPECT_EQ(Orrery().VoffsetMain, 0.0);
        EXPECT_EQ(Orrery().HoffsetMain, 0.0);
    }
    // Both ends of the range are accepted, kept for the next opening, and close the dialog.
    SetText(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL, "10");
    SetText(Windows().hOffsetCenter, IDC_OFFSET_HORIZONTAL, " -10 ");
    SendMessageA(Windows().hOffsetCenter, WM_COMMAND, MAKEWPARAM(IDC_OFFSET_OK, BN_CLICKED), 0);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(Orrery().VoffsetMain, 10.0);
    EXPECT_EQ(Orrery().HoffsetMain, -10.0);
    EXPECT_FALSE(IsWindowVisible(Windows().hOffsetCenter));
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_OFFSET, 0);
    EXPECT_EQ(ControlText(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL), "10");
    SetText(Windows().hOffsetCenter, IDC_OFFSET_VERTICAL, "0");
    SetText(Windows().hOffsetCenter, IDC_OFFSET_HORIZONTAL, "0");
    SendMessageA(Windows().hOffsetCenter, WM_COMMAND, MAKEWPARAM(IDC_OFFSET_OK, BN_CLICKED), 0);
    EXPECT_EQ(Orrery().VoffsetMain, 0.0);
}

// The motion dialogs' "OK" keep the date the user reached (they used to return to today).
TEST(Orrery, IncrementalMotionStepsAMonthAndOrbitalSpeedOkKeepsTheDate)
{
    MainWindow();
    TakeMessageBoxes();
    SetSimulationDate({2023, 1, 31});
    ChooseEntry(Windows().hOrbitalIncrementalMotion, IDC_STEP_LIST, 1); // One Month
    ClickControl(Windows().hOrbitalIncrementalMotion, IDC_STEP_FORWARD);
    EXPECT_EQ(SimulatedTime().shown.date().day, 1);
    EXPECT_EQ(SimulatedTime().shown.date().month, 3);
    EXPECT_EQ(SimulatedTime().shown.date().year, 2023);
    EXPECT_EQ(DisplayedDate().day, 1);
    EXPECT_EQ(DisplayedDate().month, 3);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);

    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_BACKWARD);
    ClickControl(Windows().hOrbitalMotion, IDC_SPEED_OK);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Forward);
    EXPECT_FALSE(IsWindowVisible(Windows().hOrbitalIncrementalMotion));
    EXPECT_EQ(SimulatedTime().shown.date().day, 1);
    EXPECT_EQ(SimulatedTime().shown.date().month, 3);
    EXPECT_EQ(SimulatedTime().shown.date().year, 2023);
    EXPECT_EQ(DisplayedDate().day, 1);
    EXPECT_EQ(DisplayedDate().month, 3);
    EXPECT_EQ(DisplayedDate().year, 2023);
    EXPECT_FALSE(IsWindowVisible(Windows().hSelectDate));

    ClickControl(Windows().hOrbitalIncrementalMotion, IDC_STEP_BACKWARD);
    ClickControl(Windows().hOrbitalIncrementalMotion, IDC_STEP_OK);
    EXPECT_EQ(SimulatedTime().shown.date().day, 1);
    EXPECT_EQ(SimulatedTime().shown.date().month, 2);
    EXPECT_EQ(SimulatedTime().shown.date().year, 2023);
    EXPECT_EQ(DisplayedDate().month, 2);
    EXPECT_TRUE(TakeMessageBoxes().empty());

    // Opened again, Incremental Motion shows its first increment and steps by it.
    SendMessageA(MainWindow(), WM_COMMAND, IDM_TOOLS_INCREMENTAL_MOTION, 0);
    EXPECT_EQ(ComboSelection(Windows().hOrbitalIncrementalMotion, IDC_STEP_LIST), 0);
    ClickControl(Windows().hOrbitalIncrementalMotion, IDC_STEP_FORWARD);
    EXPECT_EQ(SimulatedTime().shown.date().day, 2);
    EXPECT_EQ(SimulatedTime().shown.date().month, 2);
    ShowWindow(Windows().hOrbitalIncrementalMotion, SW_HIDE);
}

TEST(Orrery, PositionPlanetsOkTakesTheDateInItsFields)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
    TakeMessageBoxes();
    ChooseEntry(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST, 4); // May
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_DAY, "20");
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "1999");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_SET);
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_OK);
    EXPECT_EQ(SimulatedTime().shown.date().day, 20);
    EXPECT_EQ(SimulatedTime().shown.date().month, 5);
    EXPECT_EQ(SimulatedTime().shown.date().year, 1999);
    EXPECT_EQ(DisplayedDate().day, 20);
    EXPECT_EQ(DisplayedDate().month, 5);
    EXPECT_EQ(DisplayedDate().year, 1999);
    EXPECT_FALSE(IsWindowVisible(Windows().hSelectDate));
    // Typed and taken by "OK" alone.
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
    ChooseEntry(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST, 10); // November
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_DAY, "3");
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "2031");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_OK);
    EXPECT_EQ(SimulatedTime().shown.date().day, 3);
    EXPECT_EQ(SimulatedTime().shown.date().month, 11);
    EXPECT_EQ(SimulatedTime().shown.date().year, 2031);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    // The main view shows it on its next tick.
    PumpTicks(1);
    EXPECT_EQ(DisplayedDate().day, 3);
    EXPECT_EQ(DisplayedDate().month, 11);
    EXPECT_EQ(DisplayedDate().year, 2031);
}

// A year outside the program's range: one message each time, the field kept and focused, the
// simulation date unchanged.
TEST(Orrery, InvalidYearIsReportedAndNothingChanges)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
    TakeMessageBoxes();
    const double year = SimulatedTime().shown.date().year, day = SimulatedTime().shown.date().day;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "2150");
        ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_SET);
        EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{"Invalid Year: a whole number from 1900 to 2100"});
        EXPECT_EQ(ControlText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR), "2150");
        EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hSelectDate, IDC_SELECT_DATE_YEAR));
        EXPECT_EQ(SimulatedTime().shown.date().year, year);
        EXPECT_EQ(SimulatedTime().shown.date().day, day);
    }
    // "OK" with the bad year: the same message, the dialog stays open.
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_OK);
    EXPECT_EQ(TakeMessageBoxes().size(), 1u);
    EXPECT_TRUE(IsWindowVisible(Windows().hSelectDate));
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "2024");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_OK);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_FALSE(IsWindowVisible(Windows().hSelectDate));
}

// An emptied year with a day typed is a bad field (never today's year taken silently); day and year
// both emptied are the reset to today.
TEST(Orrery, EmptiedYearIsNamedAndBothEmptiedResetToToday)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
    TakeMessageBoxes();
    ChooseEntry(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST, 4); // May
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_DAY, "20");
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "1999");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_SET);
    ASSERT_EQ(SimulatedTime().shown.date().year, 1999);
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_SET);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{"Invalid Year: a whole number from 1900 to 2100"});
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hSelectDate, IDC_SELECT_DATE_YEAR));
    EXPECT_EQ(ControlText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR), "");
    EXPECT_EQ(SimulatedTime().shown.date().year, 1999);
    EXPECT_EQ(SimulatedTime().shown.date().day, 20);
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_DAY, "");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_SET);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(SimulatedTime().shown.date().year, kToday.date().year);
    EXPECT_EQ(SimulatedTime().shown.date().day, kToday.date().day);
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_OK);
}

// 31 April: one message naming the day and its range; nothing is reset or applied.
TEST(Orrery, ImpossibleDayIsRefused)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_SELECT_DATE, 0);
    TakeMessageBoxes();
    const double year = SimulatedTime().shown.date().year, month = SimulatedTime().shown.date().month, day = SimulatedTime().shown.date().day;
    ChooseEntry(Windows().hSelectDate, IDC_SELECT_DATE_MONTH_LIST, 3); // April
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_DAY, "31");
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_YEAR, "2020");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_SET);
    EXPECT_EQ(Texts(TakeMessageBoxes()), std::vector<std::string>{"Invalid Day: a whole number from 1 to 30"});
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hSelectDate, IDC_SELECT_DATE_DAY));
    EXPECT_EQ(SimulatedTime().shown.date().day, day);
    EXPECT_EQ(SimulatedTime().shown.date().month, month);
    EXPECT_EQ(SimulatedTime().shown.date().year, year);
    EXPECT_EQ(ControlText(Windows().hSelectDate, IDC_SELECT_DATE_DAY), "31");
    SetText(Windows().hSelectDate, IDC_SELECT_DATE_DAY, "30");
    ClickControl(Windows().hSelectDate, IDC_SELECT_DATE_OK);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(Orrery, SelectPlanetsBoxesSetTheirFlags)
{
    MainWindow();
    ShowWindow(Windows().hSelectPlanetsView, SW_SHOW);
    const int before = Orrery().ShowOrbitPath[PlanetIndex(Planet::Mars)];
    ClickControl(Windows().hSelectPlanetsView, IDC_SELECT_MARS);
    EXPECT_EQ(Orrery().ShowOrbit[PlanetIndex(Planet::Mars)],
              IsChecked(Windows().hSelectPlanetsView, IDC_SELECT_MARS) ? 1 : 0);
    EXPECT_EQ(Orrery().ShowOrbitPath[PlanetIndex(Planet::Mars)], before);
    ClickControl(Windows().hSelectPlanetsView, IDC_SELECT_MARS);
    EXPECT_EQ(Orrery().ShowOrbit[PlanetIndex(Planet::Mars)],
              IsChecked(Windows().hSelectPlanetsView, IDC_SELECT_MARS) ? 1 : 0);
    SendMessageA(Windows().hSelectPlanetsView, WM_COMMAND, MAKEWPARAM(IDC_SELECT_PLANETS_OK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(Windows().hSelectPlanetsView));
}

TEST(HelpDialogs, NotesAndIllustrations)
{
    HWND window = MainWindow();
    ClickControl(Windows().hNotes, IDC_NOTES_RA_DEC);
    ClickControl(Windows().hNotes, IDC_NOTES_RA_DEC);
    const std::vector<std::string> lines = ListLines(Windows().hNotes, IDC_NOTES_LIST);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "The equatorial coordinate system is most commonly preferred by ");
    EXPECT_TRUE(IsWindowVisible(Windows().hNotes));
    SendMessageA(Windows().hNotes, WM_COMMAND, MAKEWPARAM(IDC_NOTES_OK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(Windows().hNotes));

    SendMessageA(window, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
    HWND illustrations = Windows().hIllustrations;
    ASSERT_TRUE(IsWindow(illustrations));
    ClickControl(illustrations, IDC_ILLUSTRATIONS_PERIHELION);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(illustrations, IDC_ILLUSTRATIONS_EQUATORIAL_VIEW)));
    EXPECT_EQ(ControlText(illustrations, IDC_ILLUSTRATION_TEXT).rfind("The perihelion is the point", 0), 0u);
    ClickControl(illustrations, IDC_ILLUSTRATIONS_RA_DEC);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(illustrations, IDC_ILLUSTRATIONS_EQUATORIAL_VIEW)));
    SendMessageA(illustrations, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(illustrations));
}

} // namespace
