// The Sun Data page: its location, date and value fields and its report, for now
// (CalculateSunDataTableDlg) or for the date and time already in its fields ("Change Location").
#include "LocationDialogs.h"
#include "SunDataPageWin.h"

#include <cstdlib>

#include "FormatNumber.h"
#include "MainState.h"
#include "PageInitialisers.h"
#include "SunDataPage.h"
#include "UtcClock.h"

namespace {

enum SunDataControl {
    kLatitudeShown = 1194, kLongitudeShown = 1195,
    kYear = 1110, kMonth = 1108, kDay = 1107, kHour = 1118, kMinute = 1120, kSecond = 1122,
    kReport = 1196,
    kRaHours = 4718, kRaMinutes = 4720, kRaSeconds = 4722, kDecDegrees = 4724, kDecMinutes = 4726, kDecSeconds = 4728,
    kDecPositive = 4776, kDecNegative = 4778, kRightAscension = 1124, kDeclination = 1126, kHourAngle = 1131,
    kZenith = 1132, kAzimuth = 4740, kElevation = 4738, kDistance = 1142, kEquationOfTime = 1182,
};

void SetText(int id, const std::string& text)
{
    CopyToBuffer(Ephem_Char, sizeof Ephem_Char, text.c_str());
    SetDlgItemTextA(g_hSunData, id, Ephem_Char);
}

void Check(int id, bool on)
{
    SendDlgItemMessageA(g_hSunData, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The page marked as the data page in use, and the location into its fields.
void WriteLocation()
{
    sundataflag = 1;
    moondataflag = planetdataflag = 0;
    WriteLocationIntoDataPage(g_hSunData);
}

SunDataInput LocationInput()
{
    SunDataInput input = {};
    input.latitude = Latitude_String;
    input.longitude = Longitude_String;
    input.timeZone = TimeZone_String;
    input.city = CityName_String;
    input.northSouth = LatNorthSouth_String;
    input.eastWest = LongEastWest_String;
    return input;
}

void ShowResult(const SunDataResult& result)
{
    LatNorth = result.latNorth;
    LatSouth = result.latSouth;
    LongEast = result.longEast;
    LongWest = result.longWest;
    Latitude = result.latitude;
    Longitude = result.longitude;
    SetText(kLatitudeShown, result.latitudeField);
    SetText(kLongitudeShown, result.longitudeField);
    Check(kDecNegative, result.computed && result.declinationNegative);
    Check(kDecPositive, result.computed && !result.declinationNegative);
    const struct {
        int id;
        const std::string* text;
        std::string* variable;
    } values[] = {
        {kRaHours, &result.raHours, nullptr},          {kRaMinutes, &result.raMinutes, nullptr},
        {kRaSeconds, &result.raSeconds, nullptr},      {kDecDegrees, &result.decDegrees, nullptr},
        {kDecMinutes, &result.decMinutes, nullptr},    {kDecSeconds, &result.decSeconds, nullptr},
        {kRightAscension, &result.rightAscension, &str_RA}, {kDeclination, &result.declination, &str_Dec},
        {kHourAngle, &result.hourAngle, &str_LocalHourAngle}, {kZenith, &result.zenith, &str_Zenith},
        {kAzimuth, &result.azimuth, &str_Az},          {kDistance, &result.distance, &str_Dist},
        {kElevation, &result.elevation, &str_Alt},     {kEquationOfTime, &result.equationOfTime, &str_EOT},
    };
    for (const auto& value : values) {
        SetText(value.id, *value.text);
        if (value.variable)
            *value.variable = *value.text;
    }
    str_JD = result.julianDay;
    str_semidiameter = result.semiDiameter;
    str_nu = result.siderealTime;
    HWND list = GetDlgItem(g_hSunData, kReport);
    ListTextSunData = list;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : result.report) {
        CopyToBuffer(Ephem_Char, sizeof Ephem_Char, line.c_str());
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Ephem_Char));
    }
}

std::string ReadField(int id)
{
    char text[19] = "";
    GetDlgItemTextA(g_hSunData, id, text, sizeof text);
    return text;
}

} // namespace

void CalculateSunDataTableDlg(HINSTANCE, HWND)
{
    if (!g_hSunData)
        return;
    WriteLocation();
    const UtcTime now = TodayUtc();
    FormatNumber(now.year, KeepNotation, 0, X_Year_CharX);
    FormatNumber(now.month, KeepNotation, 0, X_Month_CharX);
    FormatNumber(now.day, KeepNotation, 0, X_Day_CharX);
    char hour[16], minute[16], second[16];
    FormatNumber(now.hour, KeepNotation, 0, hour);
    FormatNumber(now.minute, KeepNotation, 0, minute);
    FormatNumber(now.second, KeepNotation, 0, second);
    SetText(kYear, X_Year_CharX);
    SetText(kMonth, X_Month_CharX);
    SetText(kDay, X_Day_CharX);
    SetText(kHour, hour);
    SetText(kMinute, minute);
    SetText(kSecond, second);
    ComboBox2DateIndex = now.month - 1;
    str_Year = X_Year_CharX;
    str_Month = X_Month_CharX;
    str_Day = X_Day_CharX;
    str_Hour = hour;
    str_Minute = minute;
    str_Second = second;
    SunDataInput input = LocationInput();
    input.year = now.year;
    input.month = now.month;
    input.day = now.day;
    input.hour = now.hour;
    input.minute = now.minute;
    input.second = now.second;
    input.yearText = str_Year;
    input.monthText = str_Month;
    input.dayText = str_Day;
    input.hourText = str_Hour;
    input.minuteText = str_Minute;
    input.secondText = str_Second;
    ShowResult(ComputeSunData(input));
}

void RecomputeSunDataForItsFields()
{
    if (!g_hSunData)
        return;
    WriteLocation();
    SunDataInput input = LocationInput();
    input.dayText = ReadField(kDay);
    input.yearText = ReadField(kYear);
    input.hourText = ReadField(kHour);
    input.minuteText = ReadField(kMinute);
    input.secondText = ReadField(kSecond);
    input.monthText = ReadField(kMonth);
    input.day = std::atof(input.dayText.c_str());
    input.year = std::atoi(input.yearText.c_str());
    input.hour = std::atof(input.hourText.c_str());
    input.minute = std::atof(input.minuteText.c_str());
    input.second = std::atof(input.secondText.c_str());
    input.month = ComboBox2DateIndex + 1;
    ShowResult(ComputeSunData(input));
}
