// The Sun Data page: its location and date fields and its report, for now
// (CalculateSunDataTableDlg) or for the date and time already in its fields ("Change Location").
#include "LocationDialogs.h"
#include "SunDataPageWin.h"

#include <cstdlib>

#include "Conversions.h"
#include "DialogFields.h"
#include "FormatNumber.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "ObserverLocation.h"
#include "ResourceIds.h"
#include "Scene.h"
#include "SunDataPage.h"
#include "TableList.h"
#include "SimulatedInstant.h"

namespace {

void SetText(int id, const std::string& text)
{
    SetField(Windows().hSunData, id, text);
}

// The page marked as the data page in use, and the location into its fields.
void WriteLocation()
{
    // The page becomes the data page in use before its location fields are written.
    SetDataPageInUse(DataPage::Sun);
    WriteLocationIntoDataPage(Windows().hSunData);
}

// Fills in only the observer and the place texts. Dates, times and their texts stay zero or empty,
// so both callers set them before they hand the input to ComputeSunData.
SunDataInput LocationInput()
{
    SunDataInput input = {};
    input.observer = Observer();
    CopyPlaceIntoReport(input.observer, input);
    return input;
}

// The page shows the report, and the location labels as the report writes them.
void ShowResult(const SunDataResult& result)
{
    SetText(IDC_DATA_LATITUDE_LABEL, result.latitudeField);
    SetText(IDC_DATA_LONGITUDE_LABEL, result.longitudeField);
    FillTableList(GetDlgItem(Windows().hSunData, IDC_SUN_DATA_REPORT), result.report);
}

std::string ReadField(int id)
{
    return FieldText(Windows().hSunData, id);
}

} // namespace

void CalculateSunDataTableDlg(HINSTANCE, HWND)
{
    if (!Windows().hSunData)
        return;
    WriteLocation();
    // The instant is read once, so the fields, the month index and the computation all show the
    // same moment even if the clock moves on meanwhile.
    const Instant now = SimulatedDateNow();
    const std::string yearText = FormatNumber(now.date().year, KeepNotation, 0);
    const std::string monthText = FormatNumber(now.date().month, KeepNotation, 0);
    const std::string dayText = FormatNumber(now.date().day, KeepNotation, 0);
    const std::string hourText = FormatNumber(now.time().hour, KeepNotation, 0);
    const std::string minuteText = FormatNumber(now.time().minute, KeepNotation, 0);
    const std::string secondText = FormatNumber(now.time().second, KeepNotation, 0);
    SetText(IDC_SUN_DATA_YEAR, yearText);
    SetText(IDC_SUN_DATA_MONTH, monthText);
    SetText(IDC_SUN_DATA_DAY, dayText);
    SetText(IDC_SUN_DATA_HOUR, hourText);
    SetText(IDC_SUN_DATA_MINUTE, minuteText);
    SetText(IDC_SUN_DATA_SECOND, secondText);
    // The stored month index counts from 0: March, month 3, is kept as 2.
    // RecomputeSunDataForItsFields adds the 1 back.
    SetDataPageMonthIndex(now.date().month - 1);
    SunDataInput input = LocationInput();
    input.year = now.date().year;
    input.month = now.date().month;
    input.day = now.date().day;
    input.hour = now.time().hour;
    input.minute = now.time().minute;
    input.second = now.time().second;
    input.yearText = yearText;
    input.monthText = monthText;
    input.dayText = dayText;
    input.hourText = hourText;
    input.minuteText = minuteText;
    input.secondText = secondText;
    ShowResult(ComputeSunData(input));
}

void RecomputeSunDataForItsFields()
{
    if (!Windows().hSunData)
        return;
    // A page whose date was never filled in is computed for now.
    if (ReadField(IDC_SUN_DATA_YEAR).empty() && ReadField(IDC_SUN_DATA_DAY).empty()) {
        // Both fields must be empty to get here; with just one of them empty the texts go through
        // the check below. The two arguments are unnamed and unused there, so null will do.
        CalculateSunDataTableDlg(nullptr, nullptr);
        return;
    }
    // Done before the date is checked, so the location fields are renewed even when the date is
    // refused.
    WriteLocation();
    SunDataInput input = LocationInput();
    input.dayText = ReadField(IDC_SUN_DATA_DAY);
    input.yearText = ReadField(IDC_SUN_DATA_YEAR);
    input.hourText = ReadField(IDC_SUN_DATA_HOUR);
    input.minuteText = ReadField(IDC_SUN_DATA_MINUTE);
    input.secondText = ReadField(IDC_SUN_DATA_SECOND);
    input.monthText = ReadField(IDC_SUN_DATA_MONTH);
    // The month number comes from the remembered index, not from the text of the month field,
    // which goes into the input only as text. Code that changes the month field has to keep the
    // index in step.
    input.month = TablePages().dataPageMonthIndex + 1;
    DateTimeFields fields{};
    const DateTimeTexts texts = {input.yearText, input.dayText, input.hourText, input.minuteText, input.secondText};
    const DateTimeIds ids = {IDC_SUN_DATA_YEAR, IDC_SUN_DATA_DAY, IDC_SUN_DATA_HOUR, IDC_SUN_DATA_MINUTE,
                             IDC_SUN_DATA_SECOND};
    // A reported problem ends the recomputation here, and the list keeps the report it had. The
    // numbers are taken over only after this check, so ComputeSunData is not reached with refused
    // fields.
    if (ReportFieldProblems(Windows().hSunData, CheckDateTimeTexts(input.month, texts, ids, &fields)))
        return;
    input.day = fields.day;
    input.year = static_cast<int>(fields.year);
    input.hour = fields.hour;
    input.minute = fields.minute;
    input.second = fields.second;
    ShowResult(ComputeSunData(input));
}
