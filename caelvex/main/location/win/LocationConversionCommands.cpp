// Commands of the observer location dialogs and of the Conversions menu's dialogs; the orrery
// controls and the help dialogs have files of their own, offered the message from here.
#include <string>

#include "Conversions.h"
#include "DialogCommands.h"
#include "DialogFields.h"
#include "DialogProcedure.h"
#include "FormatNumber.h"
#include "HelpDialogsCommands.h"
#include "LocationDialogs.h"
#include "MainState.h"
#include "MoonTableCommands.h"
#include "ObserverLocation.h"
#include "OrreryControlsCommands.h"
#include "ShellServices.h"
#include "SunDataPageWin.h"
#include "UtcClock.h"


namespace {

// The angles of the degrees conversion: one turn either way.
const FieldRange kDmsDegrees = {"Degrees", -360, 360, false};
const FieldRange kDmsMinutes = {"Minutes", 0, 60, false};
const FieldRange kDmsSeconds = {"Seconds", 0, 60, false};

// ---- Set Location (366) and Set Your Location (367) ------------------------------------------

enum SetLocationId {
    kLatitudeEdit = 1554, kLongitudeEdit = 1556, kPlaceEdit = 1566, kTimeZoneEdit = 1572,
    kNorthSouthEdit = 1594, kEastWestEdit = 1595, kCityList = 1580, kSetLocationOk = 1562,
    kSetLocationHelp = 1558, kNorthRadio = 1590, kSouthRadio = 1591, kEastRadio = 1586, kWestRadio = 1587,
    kYourLocationButton = 1597,
};

enum YourLocationId {
    kYourNorthSouth = 7504, kYourEastWest = 7506, kYourLatitude = 7508, kYourLongitude = 7510,
    kYourName = 7514, kYourTimeZone = 7520, kYourNorth = 7526, kYourSouth = 7528, kYourEast = 7530,
    kYourWest = 7532, kYourOk = 7524, kYourCancel = 7525, kYourHelp = 7522,
};

// Data page fields of the location.
enum DataPageId {
    kPageLatitude = 4764, kPageLongitude = 4766, kPagePlace = 1193, kPageTimeZone = 1191,
    kPageLatitudeLabel = 1194, kPageLongitudeLabel = 1195, kPageNorth = 4760, kPageSouth = 4762,
    kPageEast = 4756, kPageWest = 4758,
};

HemisphereFlags CurrentFlags()
{
    return {LatNorth, LatSouth, LongEast, LongWest};
}

void SetFlags(const HemisphereFlags& flags)
{
    LatNorth = flags.latNorth;
    LatSouth = flags.latSouth;
    LongEast = flags.longEast;
    LongWest = flags.longWest;
}

LocationDialogState ReadSetLocation()
{
    HWND dialog = g_hLatitudeLongitude;
    return {FieldText(dialog, kLatitudeEdit), FieldText(dialog, kLongitudeEdit), FieldText(dialog, kTimeZoneEdit),
            FieldText(dialog, kPlaceEdit), CurrentFlags()};
}

void WriteSetLocationTexts(const std::string& latitude, const std::string& longitude,
                           const std::string& timeZone, const std::string& place)
{
    HWND dialog = g_hLatitudeLongitude;
    SetField(dialog, kLatitudeEdit, latitude);
    SetField(dialog, kLongitudeEdit, longitude);
    SetField(dialog, kTimeZoneEdit, timeZone);
    SetField(dialog, kPlaceEdit, place);
}

HWND DataPages(int k)
{
    const HWND pages[] = {g_hSunData, g_hMoonData, g_hPlanetData};
    return pages[k];
}

void WriteDataPageTexts(HWND page, const std::string& latitude, const std::string& longitude,
                        const std::string& timeZone, const std::string& place)
{
    SetField(page, kPageLatitude, latitude);
    SetField(page, kPageLongitude, longitude);
    SetField(page, kPagePlace, place);
    SetField(page, kPageTimeZone, timeZone);
}

// Each radio button of a hemisphere checked when its flag is 1, unchecked otherwise.
void CheckHemisphereRadios(HWND dialog, int north, int south, int east, int west, const HemisphereFlags& flags)
{
    SetCheck(dialog, north, flags.latNorth == 1);
    SetCheck(dialog, south, flags.latSouth == 1);
    SetCheck(dialog, east, flags.longEast == 1);
    SetCheck(dialog, west, flags.longWest == 1);
}

// The page's labels from its own latitude and longitude fields.
void WriteDataPageLabels(HWND page)
{
    const HemisphereFlags flags = CurrentFlags();
    SetField(page, kPageLatitudeLabel, LatitudeLabel(FieldText(page, kPageLatitude), flags));
    SetField(page, kPageLongitudeLabel, LongitudeLabel(FieldText(page, kPageLongitude), flags));
}

void RecomputeDataPageInUse()
{
    if (planetdataflag == 1) {
        moondataflag = sundataflag = 0;
        WriteDataPageLabels(g_hPlanetData);
        ClickButtonByCaption(g_hPlanetData, "Select Planet");
    } else if (moondataflag == 1) {
        sundataflag = planetdataflag = 0;
        CopyRecordIntoReportTexts();
        WriteDataPageLabels(g_hMoonData);
        CalculateMoonDataTableDlg(hInst, g_hMoonData);
    } else if (sundataflag == 1) {
        planetdataflag = moondataflag = 0;
        WriteDataPageLabels(g_hSunData);
        RecomputeSunDataForItsFields();
    }
}

INT_PTR OnCitySelection(WPARAM wParam, LPARAM lParam)
{
    RememberComboSelection(&ComboBox10Index, wParam, lParam);
    if (HIWORD(wParam) != CBN_SELCHANGE)
        return FALSE;
    HWND dialog = g_hLatitudeLongitude;
    ComboBox10Index = static_cast<int>(SendDlgItemMessageA(dialog, kCityList, CB_GETCURSEL, 0, 0));
    LocationDialogState state = ReadSetLocation();
    if (ApplyCitySelection(ComboBox10Index, &state)) {
        WriteSetLocationTexts(state.latitude, state.longitude, state.timeZone, state.placeName);
        SetFlags(state.flags);
        SetCheck(dialog, kNorthRadio, true);
        SetCheck(dialog, kSouthRadio, false);
        SetCheck(dialog, kEastRadio, false);
        SetCheck(dialog, kWestRadio, state.flags.longWest == 1);
    }
    if (ComboBox10Index == 50)
        ClickButtonByCaption(dialog, "Your_Location");
    ApplyObserverLocation();
    return FALSE;
}

// "&OK" of "Set Location": the dialog's state becomes the location of record (the default place
// when all four texts are empty); the data pages are not recomputed.
INT_PTR OnSetLocationOk()
{
    HWND dialog = g_hLatitudeLongitude;
    LocationDialogState state = ReadSetLocation();
    if (!IsLocationEmpty(state) &&
        ReportFieldProblems(dialog, CheckSetLocation(state, kLatitudeEdit, kLongitudeEdit, kTimeZoneEdit)))
        return TRUE;
    Longitude = FieldNumber(state.longitude.c_str());
    Latitude = FieldNumber(state.latitude.c_str());
    Timezone_Offset = FieldNumber(state.timeZone.c_str());
    HemisphereFlags flags{};
    if (IsButtonChecked(dialog, kNorthRadio))
        flags.latNorth = 1;
    else if (IsButtonChecked(dialog, kSouthRadio))
        flags.latSouth = 1;
    if (IsButtonChecked(dialog, kEastRadio))
        flags.longEast = 1;
    else if (IsButtonChecked(dialog, kWestRadio))
        flags.longWest = 1;
    SetFlags(flags);
    if (IsLocationEmpty(state)) {
        const LocationRecord place = DefaultLocationRecord();
        StoreLocationRecord(place);
        WriteSetLocationTexts(place.latitude, place.longitude, place.timeZone, place.cityName);
        SetFlags(DefaultHemisphereFlags());
        SetCheck(dialog, kNorthRadio, true);
        SetCheck(dialog, kEastRadio, false);
        SetCheck(dialog, kWestRadio, false);
    } else {
        state.flags = flags;
        StoreLocationRecord(RecordFromDialog(state));
    }
    EndDialog(dialog, 366);
    RefreshOpenViews();
    return TRUE;
}

void EmptyYourLocationFields()
{
    for (int id : {kYourNorthSouth, kYourEastWest, kYourLatitude, kYourLongitude, kYourName, kYourTimeZone})
        SetField(g_hYourLatLong, id, "");
}

INT_PTR OnOpenYourLocation()
{
    ShowWindow(g_hLatitudeLongitude, SW_HIDE);
    EmptyYourLocationFields();
    ShowWindow(g_hYourLatLong, SW_SHOW);
    RefreshViewsButJupitersMoons();
    SetFocus(g_hYourLatLong);
    ShowWindow(g_hYourLatLong, SW_SHOW);
    return FALSE;
}

INT_PTR OnYourLocationOk()
{
    HWND dialog = g_hYourLatLong;
    const YourLocationFields fields = {FieldText(dialog, kYourNorthSouth), FieldText(dialog, kYourEastWest),
                                       FieldText(dialog, kYourLatitude),   FieldText(dialog, kYourLongitude),
                                       FieldText(dialog, kYourName),       FieldText(dialog, kYourTimeZone)};
    const YourLocationIds ids = {kYourNorthSouth, kYourEastWest, kYourLatitude, kYourLongitude, kYourName, kYourTimeZone};
    if (ReportFieldProblems(dialog, CheckYourLocation(fields, ids)))
        return FALSE;

    HWND location = g_hLatitudeLongitude;
    WriteSetLocationTexts(fields.latitude, fields.longitude, fields.timeZone, fields.name);
    if (fields.eastWest == "E" || fields.eastWest == "W") {
        const bool east = fields.eastWest == "E";
        LongEast = east;
        LongWest = !east;
        SetField(location, kEastWestEdit, fields.eastWest);
        LongEastWest_String = east ? "East" : "West";
        SetCheck(location, kWestRadio, !east);
        SetCheck(location, kEastRadio, east);
    }
    if (fields.northSouth == "N" || fields.northSouth == "S") {
        const bool north = fields.northSouth == "N";
        LatNorth = north;
        LatSouth = !north;
        SetField(location, kNorthSouthEdit, fields.northSouth);
        LatNorthSouth_String = north ? "North" : "South";
        SetCheck(location, kNorthRadio, north);
        SetCheck(location, kSouthRadio, !north);
    }
    ApplyObserverLocation();
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(location, SW_SHOW);
    SendDlgItemMessageA(location, kCityList, CB_SETCURSEL, 50, 0);
    return FALSE;
}

INT_PTR OnYourLocationCancel()
{
    EmptyYourLocationFields();
    SendDlgItemMessageA(g_hLatitudeLongitude, kCityList, CB_SETCURSEL, 0, 0);
    ShowWindow(g_hYourLatLong, SW_HIDE);
    RefreshViewsButJupitersMoons();
    if (Jupiters_Moons_Flag == 1) {
        ShowWindow(g_hJupitersMoons, SW_HIDE);
        ClickButtonByCaption(g_hJupitersMoons, "Go");
        ShowWindow(g_hJupitersMoons, SW_SHOW);
    }
    ShowWindow(g_hLatitudeLongitude, SW_SHOW);
    return FALSE;
}

INT_PTR SetLocationCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kCityList:
        return OnCitySelection(wParam, lParam);
    case kSetLocationOk:
        return OnSetLocationOk();
    case kSetLocationHelp:
        CaelvexMessageBox(dialog,
                          "Select the city nearest to your location from the drop-down combo box, or select 'Your "
                          "Location' at the bottom of the drop-down combo box.",
                          "Latitude-Longitude Help", MB_OK | MB_ICONINFORMATION);
        RefreshOpenViews();
        return TRUE;
    case kNorthRadio:
        LatNorth = 1;
        LatSouth = 0;
        return FALSE;
    case kSouthRadio:
        LatNorth = 0;
        LatSouth = 1;
        return FALSE;
    case kEastRadio:
        LongEast = 1;
        LongWest = 0;
        return FALSE;
    case kWestRadio:
        LongEast = 0;
        LongWest = 1;
        return FALSE;
    case kYourLocationButton:
        return OnOpenYourLocation();
    default:
        return -1; // the list-only combos 1592, 1593 and "Cancel" belong to the frame
    }
}

INT_PTR YourLocationCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case kYourNorth:
        SetField(dialog, kYourNorthSouth, "N");
        return FALSE;
    case kYourSouth:
        SetField(dialog, kYourNorthSouth, "S");
        return FALSE;
    case kYourEast:
        SetField(dialog, kYourEastWest, "E");
        return FALSE;
    case kYourWest:
        SetField(dialog, kYourEastWest, "W");
        return FALSE;
    case kYourOk:
        return OnYourLocationOk();
    case kYourCancel:
        return OnYourLocationCancel();
    case kYourHelp:
        CaelvexMessageBox(dialog,
                          "Enter the latitude and longitude of your particular location. Also enter the location "
                          "name and the time zone offset hours. Then click the OK button.",
                          "Your Latitude / Longitude Help", MB_OK);
        RefreshOpenViews();
        SetFocus(dialog);
        return FALSE;
    default:
        return -1;
    }
}

// ---- Date and time conversions (354, 362) -------------------------------------------------------

struct DateTimeEdits {
    int year, month, day, hour, minute, second;
};
const DateTimeEdits kJulianDayEdits = {1618, 1616, 1614, 1620, 1622, 1624};
const DateTimeEdits kSiderealEdits = {4918, 4916, 4914, 4920, 9222, 9224};

void SetNumberField(HWND dialog, int id, int value)
{
    char text[16];
    FormatNumber(value, KeepNotation, 0, text);
    SetField(dialog, id, text);
}

// Reads and checks a date and time. Bad fields give one message and false; nothing is changed.
bool ReadCheckedDateTime(HWND dialog, const DateTimeEdits& edits, DateTimeFields* fields)
{
    const int month = ComboBox2XDateIndex + 1;
    const DateTimeTexts texts = {FieldText(dialog, edits.year), FieldText(dialog, edits.day),
                                 FieldText(dialog, edits.hour), FieldText(dialog, edits.minute),
                                 FieldText(dialog, edits.second)};
    const DateTimeIds ids = {edits.year, edits.day, edits.hour, edits.minute, edits.second};
    if (ReportFieldProblems(dialog, CheckDateTimeTexts(month, texts, ids, fields)))
        return false;
    SetNumberField(dialog, edits.month, month);
    Convert_month = month;
    FormatNumber(month, KeepNotation, 0, Convert_month_Char);
    Convert_day = static_cast<int>(fields->day);
    Convert_year = static_cast<int>(fields->year);
    FormatNumber(Convert_day, KeepNotation, 0, Convert_day_Char);
    FormatNumber(Convert_year, KeepNotation, 0, Convert_year_Char);
    return true;
}

INT_PTR OnConvertToJulianDay(HWND dialog)
{
    DateTimeFields fields{};
    if (!ReadCheckedDateTime(dialog, kJulianDayEdits, &fields))
        return FALSE;
    SetField(dialog, 1630, JulianDayText(CalendarToJulianDay(fields)));
    return FALSE;
}

INT_PTR OnConvertToCalendarDate(HWND dialog)
{
    FieldChecks checks;
    double julianDay = 0.0;
    CheckNumberField(&checks, 1630, FieldText(dialog, 1630), kJulianDayField, &julianDay);
    if (ReportFieldProblems(dialog, checks))
        return FALSE;
    CopyToBuffer(Convert_julian_Char, sizeof Convert_julian_Char, FieldText(dialog, 1630).c_str());
    const CalendarTexts texts = JulianDayToCalendarTexts(julianDay);
    if (!texts.valid)
        return FALSE;
    SetField(dialog, 1618, texts.year);
    SendDlgItemMessageA(dialog, 1627, CB_SETCURSEL, texts.monthIndex, 0);
    ComboBox2XDateIndex = texts.monthIndex;
    SetField(dialog, 1616, texts.month);
    SetField(dialog, 1614, texts.day);
    SetField(dialog, 1620, texts.hour);
    SetField(dialog, 1622, texts.minute);
    SetField(dialog, 1624, texts.second);
    return FALSE;
}

INT_PTR OnConvertToSidereal(HWND dialog)
{
    DateTimeFields fields{};
    if (!ReadCheckedDateTime(dialog, kSiderealEdits, &fields))
        return FALSE;
    const SiderealTexts texts = GreenwichSiderealTexts(fields);
    SetField(dialog, 4942, texts.hours);
    SetField(dialog, 4944, texts.minutes);
    SetField(dialog, 4946, texts.seconds);
    return FALSE;
}

INT_PTR ShowConversionHelp(HWND dialog, const char* text, const char* caption)
{
    CaelvexMessageBox(dialog, text, caption, MB_OK);
    RefreshOpenViews();
    SetFocus(dialog);
    return FALSE;
}

INT_PTR HideAndRefresh(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    RefreshOpenViews();
    return TRUE;
}

INT_PTR JulianDayCommand(HWND dialog, int id)
{
    switch (id) {
    case 1632: return OnConvertToJulianDay(dialog);
    case 1634: return OnConvertToCalendarDate(dialog);
    case 1638: return ShowConversionHelp(dialog, kJulianDayHelpText, "Julian day Help");
    case 1640: return HideAndRefresh(dialog);
    default: return -1;
    }
}

INT_PTR SiderealCommand(HWND dialog, int id)
{
    switch (id) {
    case 4954: return OnConvertToSidereal(dialog);
    case 4958: return ShowConversionHelp(dialog, kSiderealHelpText, "Sidereal Help");
    case 4959: return HideAndRefresh(dialog);
    default: return -1;
    }
}

// ---- Angle and coordinate conversions (356, 358) -------------------------------------------------

INT_PTR DmsCommand(HWND dialog, int id)
{
    switch (id) {
    case 4974: {
        FieldChecks checks;
        double degrees = 0, minutes = 0, seconds = 0;
        CheckNumberField(&checks, 4968, FieldText(dialog, 4968), kDmsDegrees, &degrees);
        CheckNumberField(&checks, 4070, FieldText(dialog, 4070), kDmsMinutes, &minutes);
        CheckNumberField(&checks, 4972, FieldText(dialog, 4972), kDmsSeconds, &seconds);
        if (!ReportFieldProblems(dialog, checks))
            SetField(dialog, 4980, DmsToDegreesText(degrees, minutes, seconds));
        return FALSE;
    }
    case 4984: {
        FieldChecks checks;
        double degrees = 0;
        CheckNumberField(&checks, 4980, FieldText(dialog, 4980), kDmsDegrees, &degrees);
        if (ReportFieldProblems(dialog, checks))
            return FALSE;
        const DmsTexts texts = DegreesToDmsTexts(degrees);
        SetField(dialog, 4968, texts.degrees);
        SetField(dialog, 4070, texts.minutes);
        SetField(dialog, 4972, texts.seconds);
        return FALSE;
    }
    case 4986: return ShowConversionHelp(dialog, kDmsHelpText, "DMS to Degree Help");
    case 4988: return HideAndRefresh(dialog);
    default: return -1;
    }
}

INT_PTR OnEquatorialToEcliptic(HWND dialog)
{
    EquatorialEntry entry = {{}, {4618, 4620, 4622, 4650, 4624, 4626, 4628}};
    for (int k = 0; k < 7; ++k)
        entry.text[k] = FieldText(dialog, entry.id[k]);
    EquatorialFields fields{};
    if (ReportFieldProblems(dialog, CheckEquatorialEntry(entry, &fields)))
        return FALSE;
    const EclipticTexts texts = EquatorialToEclipticTexts(fields);
    for (const char* notice : texts.notices)
        Notice(dialog, notice);
    SetField(dialog, 4652, texts.latitudeSign);
    SetField(dialog, 4640, texts.longitude);
    SetField(dialog, 4638, texts.latitude);
    return FALSE;
}

INT_PTR OnEclipticToEquatorial(HWND dialog)
{
    EclipticEntry entry = {{}, {4640, 4652, 4638}};
    for (int k = 0; k < 3; ++k)
        entry.text[k] = FieldText(dialog, entry.id[k]);
    EclipticFields fields{};
    if (ReportFieldProblems(dialog, CheckEclipticEntry(entry, &fields)))
        return FALSE;
    const EquatorialTexts texts = EclipticToEquatorialTexts(fields);
    for (const char* notice : texts.notices)
        Notice(dialog, notice);
    SetField(dialog, 4652, texts.latitudeSign);
    SetField(dialog, 4618, texts.raHours);
    SetField(dialog, 4620, texts.raMinutes);
    SetField(dialog, 4622, texts.raSeconds);
    SetField(dialog, 4650, texts.declinationSign);
    SetField(dialog, 4624, texts.decDegrees);
    SetField(dialog, 4626, texts.decMinutes);
    SetField(dialog, 4628, texts.decSeconds);
    return FALSE;
}

INT_PTR EquatorialEclipticCommand(HWND dialog, int id)
{
    switch (id) {
    case 4630: return OnEquatorialToEcliptic(dialog);
    case 4642: return OnEclipticToEquatorial(dialog);
    case 4648: return ShowConversionHelp(dialog, kEquatorialEclipticHelpText, "Equatorial to Ecliptic Help");
    default: return -1;
    }
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (dialog == g_hLatitudeLongitude)
        return SetLocationCommand(dialog, wParam, lParam);
    if (dialog == g_hYourLatLong)
        return YourLocationCommand(dialog, wParam);
    if (dialog == g_hConTransJDCalendar)
        return JulianDayCommand(dialog, id);
    if (dialog == g_hConTransSiderealDateTime)
        return SiderealCommand(dialog, id);
    if (dialog == g_hConTransDMSdegree)
        return DmsCommand(dialog, id);
    if (dialog == g_hConTransEquatEclip)
        return EquatorialEclipticCommand(dialog, id);
    return -1;
}

} // namespace

void CopyRecordIntoReportTexts()
{
    str_Lat = Latitude_String;
    str_Long = Longitude_String;
    str_TZ = TimeZone_String;
    str_City = CityName_String;
    str_EW = LongEastWest_String;
    str_NS = LatNorthSouth_String;
}

void RefreshViewsButJupitersMoons()
{
    const int jupitersMoons = Jupiters_Moons_Flag;
    Jupiters_Moons_Flag = 0;
    RefreshOpenViews();
    Jupiters_Moons_Flag = jupitersMoons;
}

void ApplyObserverLocation()
{
    HWND dialog = g_hLatitudeLongitude;
    const HemisphereFlags flags = CurrentFlags();
    if (flags.latNorth == 1)
        SetCheck(dialog, kNorthRadio, true);
    if (flags.latSouth == 1)
        SetCheck(dialog, kSouthRadio, true);
    if (flags.longEast == 1)
        SetCheck(dialog, kEastRadio, true);
    if (flags.longWest == 1)
        SetCheck(dialog, kWestRadio, true);
    SetField(dialog, kNorthSouthEdit, NorthSouthLetter(flags));
    SetField(dialog, kEastWestEdit, EastWestLetter(flags));

    const LocationDialogState state = ReadSetLocation();
    for (int k = 0; k < 3; ++k)
        WriteDataPageTexts(DataPages(k), state.latitude, state.longitude, state.timeZone, state.placeName);
    StoreLocationRecord(RecordFromDialog(state));

    for (int k = 0; k < 3; ++k) {
        HWND page = DataPages(k);
        if (flags.latNorth == 1 || flags.latSouth == 1) {
            SetCheck(page, kPageNorth, flags.latNorth == 1);
            SetCheck(page, kPageSouth, flags.latNorth != 1);
        }
        if (flags.longEast == 1 || flags.longWest == 1) {
            SetCheck(page, kPageEast, flags.longEast == 1);
            SetCheck(page, kPageWest, flags.longEast != 1);
        }
    }
    RecomputeDataPageInUse();
}

void WriteLocationIntoDataPage(HWND page)
{
    CopyRecordIntoReportTexts();
    const LocationRecord record = CurrentLocationRecord();
    WriteDataPageTexts(page, record.latitude, record.longitude, record.timeZone, record.cityName);
    const HemisphereFlags flags = FlagsFromRecord(record);
    SetFlags(flags);
    CheckHemisphereRadios(page, kPageNorth, kPageSouth, kPageEast, kPageWest, flags);
    WriteDataPageLabels(page);
}

void ChangeLocation(int* pageInUse, void (*recompute)())
{
    sundataflag = moondataflag = planetdataflag = 0;
    *pageInUse = 1;
    CopyRecordIntoReportTexts();
    const LocationRecord record = CurrentLocationRecord();
    WriteSetLocationTexts(record.latitude, record.longitude, record.timeZone, record.cityName);
    for (int k = 0; k < 3; ++k)
        WriteDataPageTexts(DataPages(k), record.latitude, record.longitude, record.timeZone, record.cityName);
    const HemisphereFlags flags = FlagsFromRecord(record);
    SetFlags(flags);
    CheckHemisphereRadios(g_hLatitudeLongitude, kNorthRadio, kSouthRadio, kEastRadio, kWestRadio, flags);
    if (recompute)
        recompute();
    ShowWindow(g_hLatitudeLongitude, SW_SHOW);
    SetActiveWindow(g_hLatitudeLongitude);
}

INT_PTR LocationConversionMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR orrery = OrreryControlsMessages(dialog, message, wParam, lParam);
    if (orrery != -1)
        return orrery;
    const INT_PTR help = HelpDialogsMessages(dialog, message, wParam, lParam);
    if (help != -1)
        return help;
    if (message != WM_COMMAND || dialog == nullptr)
        return -1;
    return OnCommand(dialog, wParam, lParam);
}
