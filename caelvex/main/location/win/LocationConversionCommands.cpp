// Commands of the observer location dialogs and of the Conversions menu's dialogs.
#include <string>

#include "Scene.h"
#include "Conversions.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "LocationConversionCommands.h"

#include "CityTable.h"
#include "LocationDialogs.h"
#include "LocationPages.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "ObserverLocation.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "UtcClock.h"

namespace {

// The angles of the degrees conversion: one turn either way.
const FieldRange kDmsDegrees = {"Degrees", -360, 360, false};
const FieldRange kDmsMinutes = {"Minutes", 0, 60, false};
const FieldRange kDmsSeconds = {"Seconds", 0, 60, false};

// ---- Set Location (366) and Set Your Location (367) ------------------------------------------

// What a "Set Location" dialog shows: its four texts and the sides it shows them with.
LocationDialogState ReadSetLocation(HWND dialog)
{
    return {FieldText(dialog, IDC_LOCATION_LATITUDE), FieldText(dialog, IDC_LOCATION_LONGITUDE),
            FieldText(dialog, IDC_LOCATION_TIME_ZONE), FieldText(dialog, IDC_LOCATION_PLACE),
            LocationPages().setLocationSides};
}

void WriteSetLocationTexts(HWND dialog, const std::string& latitude, const std::string& longitude,
                           const std::string& timeZone, const std::string& place)
{
    SetField(dialog, IDC_LOCATION_LATITUDE, latitude);
    SetField(dialog, IDC_LOCATION_LONGITUDE, longitude);
    SetField(dialog, IDC_LOCATION_TIME_ZONE, timeZone);
    SetField(dialog, IDC_LOCATION_PLACE, place);
}

INT_PTR OnOpenYourLocation(HWND setLocation);

// The state of "Set Location" as the place of record, the sides' letters shown beside the degrees;
// the data page in use computes itself again.
void ApplyObserverLocation(HWND dialog)
{
    const LocationDialogState state = ReadSetLocation(dialog);
    SetField(dialog, IDC_LOCATION_NORTH_SOUTH, NorthSouthLetter(state.flags));
    SetField(dialog, IDC_LOCATION_EAST_WEST, EastWestLetter(state.flags));
    MoveObserver(PlaceFromDialog(state));
}

bool IsYourLocationChosen(HWND dialog)
{
    return SendDlgItemMessageW(dialog, IDC_LOCATION_CITY_LIST, CB_GETCURSEL, 0, 0) == kCityYourLocationEntry;
}

// A place chosen in the list fills the dialog at once. "Your Location" opens "Set Your Location"
// when the choice is made: when the dropped list closes on it (a click on the entry, or the keys
// that close the list), or by Enter in the closed list (OnSetLocationOk); the arrow keys that only
// pass over it on their way open nothing, so no key meant for the list reaches the new dialog.
// The list's selection and the choice kept with it.
void SelectCityEntry(HWND dialog, int index)
{
    SendDlgItemMessageW(dialog, IDC_LOCATION_CITY_LIST, CB_SETCURSEL, index, 0);
    SetCityChoice(index);
}

INT_PTR OnCitySelection(HWND dialog, WPARAM wParam)
{
    if (HIWORD(wParam) == CBN_CLOSEUP && IsYourLocationChosen(dialog)) {
        OnOpenYourLocation(dialog);
        return FALSE;
    }
    if (HIWORD(wParam) != CBN_SELCHANGE)
        return FALSE;
    const int selected = static_cast<int>(SendDlgItemMessageW(dialog, IDC_LOCATION_CITY_LIST, CB_GETCURSEL, 0, 0));
    const int city = CityChoiceAfterSelection(LocationPages().cityIndex, selected);
    if (city != selected)
        SelectCityEntry(dialog, city); // a separator is passed over
    SetCityChoice(city);
    LocationDialogState state = ReadSetLocation(dialog);
    if (ApplyCitySelection(city, &state)) {
        WriteSetLocationTexts(dialog, state.latitude, state.longitude, state.timeZone, state.placeName);
        KeepSetLocationSides(state.flags);
    }
    ApplyObserverLocation(dialog);
    return FALSE;
}

// "&OK" of "Set Location": the state of the dialog it was clicked in becomes the place of record
// (the default place when all four texts are empty); the data pages are not recomputed. Enter
// typed in the city list on "Your Location" chooses that entry instead.
INT_PTR OnSetLocationOk(HWND dialog)
{
    if (GetFocus() == GetDlgItem(dialog, IDC_LOCATION_CITY_LIST) && IsYourLocationChosen(dialog))
        return OnOpenYourLocation(dialog);
    const LocationDialogState state = ReadSetLocation(dialog);
    if (!IsLocationEmpty(state) &&
        ReportFieldProblems(dialog, CheckSetLocation(state, IDC_LOCATION_LATITUDE, IDC_LOCATION_LONGITUDE,
                                                     IDC_LOCATION_TIME_ZONE)))
        return TRUE;
    SetObserver(PlaceOfSetLocation(state));
    HideDialog(dialog); // shown again filled from the place of record
    return TRUE;
}

void EmptyYourLocationFields(HWND yourLocation)
{
    for (int id : {IDC_YOUR_NORTH_SOUTH, IDC_YOUR_EAST_WEST, IDC_YOUR_LATITUDE, IDC_YOUR_LONGITUDE, IDC_YOUR_NAME,
                   IDC_YOUR_TIME_ZONE})
        SetField(yourLocation, id, "");
}

// "Set Your Location" shown: it opens with its fields empty, for a place not in the list.
void ShowYourLocation()
{
    HWND yourLocation = MakeDialog(&ProgramWindows::hYourLatLong);
    EmptyYourLocationFields(yourLocation);
    ShowWindow(yourLocation, SW_SHOW);
    SetFocus(yourLocation);
    ShowWindow(yourLocation, SW_SHOW);
}

// "Set Location" shown again with the entry of its list kept in its record; as it is shown it
// fills itself with the place of record.
void ShowSetLocation()
{
    HWND location = MakeDialog(&ProgramWindows::hLatitudeLongitude);
    SendDlgItemMessageW(location, IDC_LOCATION_CITY_LIST, CB_SETCURSEL, LocationPages().cityIndex, 0);
    ShowWindow(location, SW_SHOW);
}

INT_PTR OnOpenYourLocation(HWND setLocation)
{
    ShowWindow(setLocation, SW_HIDE);
    ShowYourLocation();
    return FALSE;
}

INT_PTR OnYourLocationOk(HWND dialog)
{
    const YourLocationFields fields = {FieldText(dialog, IDC_YOUR_NORTH_SOUTH), FieldText(dialog, IDC_YOUR_EAST_WEST),
                                       FieldText(dialog, IDC_YOUR_LATITUDE),   FieldText(dialog, IDC_YOUR_LONGITUDE),
                                       FieldText(dialog, IDC_YOUR_NAME),       FieldText(dialog, IDC_YOUR_TIME_ZONE)};
    const YourLocationIds ids = {IDC_YOUR_NORTH_SOUTH, IDC_YOUR_EAST_WEST, IDC_YOUR_LATITUDE,
                                 IDC_YOUR_LONGITUDE,   IDC_YOUR_NAME,      IDC_YOUR_TIME_ZONE};
    if (ReportFieldProblems(dialog, CheckYourLocation(fields, ids)))
        return FALSE;
    MoveObserver(PlaceFromYourLocation(fields));
    SetCityChoice(kCityYourLocationEntry);
    ShowWindow(dialog, SW_HIDE);
    // "Set Location", from which this dialog was opened, is shown again with the place taken.
    ShowSetLocation();
    return FALSE;
}

INT_PTR OnYourLocationCancel(HWND dialog)
{
    EmptyYourLocationFields(dialog);
    SetCityChoice(0);
    ShowWindow(dialog, SW_HIDE);
    ShowSetLocation();
    return FALSE;
}

} // namespace

INT_PTR SetLocationCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDC_LOCATION_CITY_LIST:
        return OnCitySelection(dialog, wParam);
    case IDC_LOCATION_OK:
        return OnSetLocationOk(dialog);
    case IDC_LOCATION_HELP:
        CaelvexMessageBox(dialog,
                          "Select the city nearest to your location from the drop-down combo box, or select 'Your "
                          "Location' at the bottom of the drop-down combo box.",
                          "Latitude-Longitude Help", MB_OK | MB_ICONINFORMATION);
        return TRUE;
    default:
        return kCommandNotHandled; // "Cancel" belongs to the frame
    }
}

INT_PTR YourLocationCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDC_YOUR_NORTH:
        SetField(dialog, IDC_YOUR_NORTH_SOUTH, "N");
        return FALSE;
    case IDC_YOUR_SOUTH:
        SetField(dialog, IDC_YOUR_NORTH_SOUTH, "S");
        return FALSE;
    case IDC_YOUR_EAST:
        SetField(dialog, IDC_YOUR_EAST_WEST, "E");
        return FALSE;
    case IDC_YOUR_WEST:
        SetField(dialog, IDC_YOUR_EAST_WEST, "W");
        return FALSE;
    case IDC_YOUR_OK:
        return OnYourLocationOk(dialog);
    case IDC_YOUR_CANCEL:
        return OnYourLocationCancel(dialog);
    case IDC_YOUR_HELP:
        CaelvexMessageBox(dialog,
                          "Enter the latitude and longitude of your particular location. Also enter the location "
                          "name and the time zone offset hours. Then click the OK button.",
                          "Your Latitude / Longitude Help", MB_OK);
        SetFocus(dialog);
        return FALSE;
    default:
        return kCommandNotHandled;
    }
}

namespace {

// ---- Date and time conversions (354, 362) -------------------------------------------------------

// The month is the month list's choice, kept in LocationPages().
struct DateTimeEdits {
    int year, day, hour, minute, second;
};
const DateTimeEdits kJulianDayEdits = {IDC_JD_YEAR, IDC_JD_DAY, IDC_JD_HOUR, IDC_JD_MINUTE, IDC_JD_SECOND};
const DateTimeEdits kSiderealEdits = {IDC_SIDEREAL_YEAR, IDC_SIDEREAL_DAY, IDC_SIDEREAL_HOUR, IDC_SIDEREAL_MINUTE,
                                      IDC_SIDEREAL_SECOND};

// Reads and checks a date and time. Bad fields give one message and false; nothing is changed.
bool ReadCheckedDateTime(HWND dialog, const DateTimeEdits& edits, DateTimeFields* fields)
{
    const int month = LocationPages().conversionMonthIndex + 1;
    const DateTimeTexts texts = {FieldText(dialog, edits.year), FieldText(dialog, edits.day),
                                 FieldText(dialog, edits.hour), FieldText(dialog, edits.minute),
                                 FieldText(dialog, edits.second)};
    const DateTimeIds ids = {edits.year, edits.day, edits.hour, edits.minute, edits.second};
    return !ReportFieldProblems(dialog, CheckDateTimeTexts(month, texts, ids, fields));
}

INT_PTR OnConvertToJulianDay(HWND dialog)
{
    DateTimeFields fields{};
    if (!ReadCheckedDateTime(dialog, kJulianDayEdits, &fields))
        return FALSE;
    SetField(dialog, IDC_JD_JULIAN_DAY, JulianDayText(CalendarToJulianDay(fields)));
    return FALSE;
}

INT_PTR OnConvertToCalendarDate(HWND dialog)
{
    FieldChecks checks;
    double julianDay = 0.0;
    CheckNumberField(&checks, IDC_JD_JULIAN_DAY, FieldText(dialog, IDC_JD_JULIAN_DAY), kJulianDayField, &julianDay);
    if (ReportFieldProblems(dialog, checks))
        return FALSE;
    const CalendarTexts texts = JulianDayToCalendarTexts(julianDay);
    if (!texts.valid)
        return FALSE;
    SetField(dialog, IDC_JD_YEAR, texts.year);
    SendDlgItemMessageW(dialog, IDC_CONVERSION_MONTH_LIST, CB_SETCURSEL, texts.monthIndex, 0);
    SetConversionMonthIndex(texts.monthIndex);
    SetField(dialog, IDC_JD_DAY, texts.day);
    SetField(dialog, IDC_JD_HOUR, texts.hour);
    SetField(dialog, IDC_JD_MINUTE, texts.minute);
    SetField(dialog, IDC_JD_SECOND, texts.second);
    return FALSE;
}

INT_PTR OnConvertToSidereal(HWND dialog)
{
    DateTimeFields fields{};
    if (!ReadCheckedDateTime(dialog, kSiderealEdits, &fields))
        return FALSE;
    const SiderealTexts texts = GreenwichSiderealTexts(fields);
    SetField(dialog, IDC_SIDEREAL_HOURS, texts.hours);
    SetField(dialog, IDC_SIDEREAL_MINUTES, texts.minutes);
    SetField(dialog, IDC_SIDEREAL_SECONDS, texts.seconds);
    return FALSE;
}

INT_PTR ShowConversionHelp(HWND dialog, const char* text, const char* caption)
{
    CaelvexMessageBox(dialog, text, caption, MB_OK);
    SetFocus(dialog);
    return FALSE;
}

INT_PTR HideAndRefresh(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

} // namespace

INT_PTR JulianDayCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_JD_TO_JULIAN_DAY: return OnConvertToJulianDay(dialog);
    case IDC_JD_TO_CALENDAR: return OnConvertToCalendarDate(dialog);
    case IDC_JD_HELP: return ShowConversionHelp(dialog, kJulianDayHelpText, "Julian day Help");
    case IDC_JD_OK: return HideAndRefresh(dialog);
    default: return kCommandNotHandled;
    }
}

INT_PTR SiderealCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_SIDEREAL_CONVERT: return OnConvertToSidereal(dialog);
    case IDC_SIDEREAL_HELP: return ShowConversionHelp(dialog, kSiderealHelpText, "Sidereal Help");
    case IDC_SIDEREAL_OK: return HideAndRefresh(dialog);
    default: return kCommandNotHandled;
    }
}

// ---- Angle and coordinate conversions (356, 358) -------------------------------------------------

INT_PTR DmsDegreesCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_DMS_TO_DEGREES: {
        FieldChecks checks;
        double degrees = 0, minutes = 0, seconds = 0;
        CheckNumberField(&checks, IDC_DMS_DEGREES, FieldText(dialog, IDC_DMS_DEGREES), kDmsDegrees, &degrees);
        CheckNumberField(&checks, IDC_DMS_MINUTES, FieldText(dialog, IDC_DMS_MINUTES), kDmsMinutes, &minutes);
        CheckNumberField(&checks, IDC_DMS_SECONDS, FieldText(dialog, IDC_DMS_SECONDS), kDmsSeconds, &seconds);
        if (!ReportFieldProblems(dialog, checks))
            SetField(dialog, IDC_DMS_DECIMAL_DEGREES, DmsToDegreesText(degrees, minutes, seconds));
        return FALSE;
    }
    case IDC_DMS_TO_DMS: {
        FieldChecks checks;
        double degrees = 0;
        CheckNumberField(&checks, IDC_DMS_DECIMAL_DEGREES, FieldText(dialog, IDC_DMS_DECIMAL_DEGREES), kDmsDegrees,
                         &degrees);
        if (ReportFieldProblems(dialog, checks))
            return FALSE;
        const DmsTexts texts = DegreesToDmsTexts(degrees);
        SetField(dialog, IDC_DMS_DEGREES, texts.degrees);
        SetField(dialog, IDC_DMS_MINUTES, texts.minutes);
        SetField(dialog, IDC_DMS_SECONDS, texts.seconds);
        return FALSE;
    }
    case IDC_DMS_HELP: return ShowConversionHelp(dialog, kDmsHelpText, "DMS to Degree Help");
    case IDC_DMS_OK: return HideAndRefresh(dialog);
    default: return kCommandNotHandled;
    }
}

namespace {

INT_PTR OnEquatorialToEcliptic(HWND dialog)
{
    EquatorialEntry entry = {{},
                             {IDC_EQ_RA_HOURS, IDC_EQ_RA_MINUTES, IDC_EQ_RA_SECONDS, IDC_EQ_DEC_SIGN,
                              IDC_EQ_DEC_DEGREES, IDC_EQ_DEC_MINUTES, IDC_EQ_DEC_SECONDS}};
    for (int k = 0; k < 7; ++k)
        entry.text[k] = FieldText(dialog, entry.id[k]);
    EquatorialFields fields{};
    if (ReportFieldProblems(dialog, CheckEquatorialEntry(entry, &fields)))
        return FALSE;
    const EclipticTexts texts = EquatorialToEclipticTexts(fields);
    for (const char* notice : texts.notices)
        Notice(dialog, notice);
    SetField(dialog, IDC_EQ_LATITUDE_SIGN, texts.latitudeSign);
    SetField(dialog, IDC_EQ_LONGITUDE, texts.longitude);
    SetField(dialog, IDC_EQ_LATITUDE, texts.latitude);
    return FALSE;
}

INT_PTR OnEclipticToEquatorial(HWND dialog)
{
    EclipticEntry entry = {{}, {IDC_EQ_LONGITUDE, IDC_EQ_LATITUDE_SIGN, IDC_EQ_LATITUDE}};
    for (int k = 0; k < 3; ++k)
        entry.text[k] = FieldText(dialog, entry.id[k]);
    EclipticFields fields{};
    if (ReportFieldProblems(dialog, CheckEclipticEntry(entry, &fields)))
        return FALSE;
    const EquatorialTexts texts = EclipticToEquatorialTexts(fields);
    for (const char* notice : texts.notices)
        Notice(dialog, notice);
    SetField(dialog, IDC_EQ_LATITUDE_SIGN, texts.latitudeSign);
    SetField(dialog, IDC_EQ_RA_HOURS, texts.raHours);
    SetField(dialog, IDC_EQ_RA_MINUTES, texts.raMinutes);
    SetField(dialog, IDC_EQ_RA_SECONDS, texts.raSeconds);
    SetField(dialog, IDC_EQ_DEC_SIGN, texts.declinationSign);
    SetField(dialog, IDC_EQ_DEC_DEGREES, texts.decDegrees);
    SetField(dialog, IDC_EQ_DEC_MINUTES, texts.decMinutes);
    SetField(dialog, IDC_EQ_DEC_SECONDS, texts.decSeconds);
    return FALSE;
}

} // namespace

INT_PTR EquatorialEclipticCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_EQ_TO_ECLIPTIC: return OnEquatorialToEcliptic(dialog);
    case IDC_EQ_TO_EQUATORIAL: return OnEclipticToEquatorial(dialog);
    case IDC_EQ_HELP: return ShowConversionHelp(dialog, kEquatorialEclipticHelpText, "Equatorial to Ecliptic Help");
    default: return kCommandNotHandled;
    }
}

void WriteLocationIntoDataPage(HWND page)
{
    const ObserverPlace& place = Observer();
    SetField(page, IDC_DATA_PLACE, place.name);
    SetField(page, IDC_DATA_TIME_ZONE, LocationTextsOf(place).timeZone);
    SetField(page, IDC_DATA_LATITUDE_LABEL, LatitudeLabel(place));
    SetField(page, IDC_DATA_LONGITUDE_LABEL, LongitudeLabel(place));
}

void FillSetLocation(HWND dialog)
{
    const LocationTexts texts = LocationTextsOf(Observer());
    WriteSetLocationTexts(dialog, texts.latitude, texts.longitude, texts.timeZone, texts.name);
    const HemisphereFlags flags = HemisphereFlagsOf(Observer());
    KeepSetLocationSides(flags);
    SetField(dialog, IDC_LOCATION_NORTH_SOUTH, NorthSouthLetter(flags));
    SetField(dialog, IDC_LOCATION_EAST_WEST, EastWestLetter(flags));
}

void ChangeLocation(DataPage pageInUse, void (*recompute)())
{
    SetDataPageInUse(pageInUse);
    if (recompute)
        recompute();
    ShowSetLocation();
    SetActiveWindow(Windows().hLatitudeLongitude);
}
