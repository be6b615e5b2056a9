// Commands of the Moon data page and tables, the lunar phases, the lunar calendar and libration.
#include "Scene.h"
#include "LocationDialogs.h"
#include "MoonPages.h"
#include "MoonTableCommands.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DateChecks.h"
#include "DateRules.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "FittedDialogs.h"
#include "FormatNumber.h"
#include "LunarCalendar.h"
#include "LunarLibration.h"
#include "LunarPainters.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "MoonDataPage.h"
#include "MoonTables.h"
#include "MoonText.h"
#include "ObserverLocation.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "TableList.h"
#include "UtcClock.h"
#include "ViewPictures.h"

namespace {

// ---- field helpers -------------------------------------------------------------------------------

// Month of the shared month combo 1520 (an index outside 0 to 11 gives month 0).
int TableMonth()
{
    // The combo counts from 0, so index 0 gives 1 and index 11 gives 12. No selection (-1) gives
    // 0, which the "Go" functions hand to ReadTableEntry as it is.
    const int index = TablePages().tableMonthIndex;
    return index >= 0 && index <= 11 ? index + 1 : 0;
}

// The help box; with focusBack, the keyboard goes to the dialog itself afterwards.
INT_PTR ShowHelp(HWND dialog, const char* text, const char* caption, bool focusBack)
{
    CaelvexMessageBox(dialog, text, caption, MB_OK | MB_ICONINFORMATION);
    if (focusBack)
        SetFocus(dialog);
    return TRUE;
}

// The counts of the Moon's tables.
const FieldRange kDaysCount = {"Number of Days", 1, 40, true};
// With table years 1900 to 2100 the upper limit is 2100 - 1900 + 1 = 201, both end years counted.
// Entries without a count field pass this range too, with 0 as the field's id.
const FieldRange kYearsCount = {"Number of Years", 1, kLastYear - kFirstYear + 1, true};

// ---- Moon Data page ------------------------------------------------------------------------------

void WriteNowIntoMoonDataPage(HWND page)
{
    // One reading of the clock fills the whole page, so the date and the time cannot come from
    // different sides of a midnight.
    const Instant now = SimulatedDateNow();
    // The month is kept twice: as an index from 0 here and as a number from 1 in the month field
    // below. CalculateMoonDataTableDlg reads the index and MoonDataCalculate reads the field, so
    // the two must be written together.
    SetDataPageMonthIndex(now.date().month - 1);
    SetField(page, IDC_MOON_DATA_YEAR, FormatNumber(now.date().year, KeepNotation, 0));
    SetField(page, IDC_MOON_DATA_DAY, FormatNumber(now.date().day, KeepNotation, 0));
    SetField(page, IDC_MOON_DATA_MONTH, FormatNumber(now.date().month, KeepNotation, 0));
    SetField(page, IDC_MOON_DATA_HOUR, MoonInt(now.time().hour));
    SetField(page, IDC_MOON_DATA_MINUTE, MoonInt(now.time().minute));
    SetField(page, IDC_MOON_DATA_SECOND, MoonInt(now.time().second));
}

// "Calculate Data": azimuth and elevation for the page's date and time, the observer and the
// Moon's place the page last computed (to the second of time and arc, as the report shows it), then
// the report.
INT_PTR MoonDataCalculate(HWND page)
{
    // The place is not worked out here: it is the one CalculateMoonDataTableDlg kept, so a change
    // of the date fields alone moves the azimuth and elevation but not the Moon's coordinates.
    const MoonDataTexts& place = MoonPages().place;
    // Joins the parts into decimal hours: 5 h 30 m 36 s gives 5 + 0.5 + 0.01 = 5.51.
    const double ra = place.raHours + place.raMinutes / 60.0 + place.raSeconds / 3600.0;
    // The parts are added as they stand, so a southern declination needs the minus sign on its
    // minutes and seconds too: -12, -30 and 0 give -12.5.
    const double dec = place.decDegrees + place.decMinutes / 60.0 + place.decSeconds / 3600.0;
    const int year = FieldInt(page, IDC_MOON_DATA_YEAR);
    const int month = FieldInt(page, IDC_MOON_DATA_MONTH);
    // Fields that name no instant (a part not a number) give no place to show.
    const std::optional<Instant> instant =
        InstantOfTypedParts(year, month, FieldNumber(page, IDC_MOON_DATA_DAY), FieldNumber(page, IDC_MOON_DATA_HOUR),
                            FieldNumber(page, IDC_MOON_DATA_MINUTE), FieldNumber(page, IDC_MOON_DATA_SECOND));
    if (!instant)
        return TRUE;
    const MoonHorizontal horizontal = ComputeMoonHorizontal(*instant, Observer(), ra, dec);
    MoonDataReport report;
    report.azimuth = MoonAngleText(horizontal.azimuth);
    report.altitude = MoonAngleText(horizontal.elevation);
    // Apart from the month, the date and time go into the report as the text in the fields, not as
    // the numbers parsed above, so the report shows them as they were typed.
    report.year = FieldText(page, IDC_MOON_DATA_YEAR);
    report.month = MoonInt(month);
    report.day = FieldText(page, IDC_MOON_DATA_DAY);
    report.hour = FieldText(page, IDC_MOON_DATA_HOUR);
    report.minute = FieldText(page, IDC_MOON_DATA_MINUTE);
    report.second = FieldText(page, IDC_MOON_DATA_SECOND);
    // These texts come from the same kept place as ra and dec above, so the report's coordinates
    // belong to the place its azimuth and elevation were computed from.
    report.jd = place.jd;
    report.radVector = place.radVector;
    report.semidiameter = place.semidiameter;
    report.ra = place.raText;
    report.dec = place.decText;
    report.lambda = place.lambda;
    report.beta = place.beta;
    CopyPlaceIntoReport(Observer(), report);
    FillTableList(GetDlgItem(page, IDC_MOON_DATA_REPORT), MoonDataReportLines(report));
    return FALSE;
}

} // namespace

INT_PTR MoonDataCommands(HWND page, WPARAM wParam, LPARAM)
{
    // The low word is the control's id. The notification code in the high word is not looked at,
    // so a listed control runs its case for whatever notification it sends.
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_MOON_DATA_CHANGE_LOCATION: ChangeLocation(DataPage::Moon); return FALSE;
    // The report list sends notifications of its own; answering them here keeps them from being
    // reported as not handled.
    case IDC_MOON_DATA_REPORT: return FALSE;
    case IDC_MOON_DATA_HELP:
        return ShowHelp(page,
                        "The Moon Data tab calculates data that includes equatorial, ecliptic and horizontal "
                        "coordinates, and other data for the Moon.\n\n",
                        "Moon Data Help", true);
    // An id without a case is handed back as not handled, which the caller can tell from the
    // results of the cases above.
    default: return kCommandNotHandled;
    }
}

// ---- Moon rising, transit and setting --------------------------------------------------------------

INT_PTR MoonRiseTransitSetGo(HWND page)
{
    TableStart start{};
    // The list is refilled only when the whole entry is accepted. After a refused entry it keeps
    // the rows it had, and the result is TRUE either way.
    if (ReadTableEntry(page, TableMonth(), IDC_MOON_RTS_DAY, IDC_MOON_RTS_YEAR, IDC_MOON_RTS_DAYS, kDaysCount, &start))
        FillTableList(GetDlgItem(page, IDC_MOON_RTS_LIST),
                      MoonRiseTransitSetLines(start.date, start.count, Observer()));
    return TRUE;
}

namespace {

// The "50 minutes" follow from the Moon's month of about 29.5 days: 1440 minutes / 29.5 is about
// 49. Over one month these delays add up to a whole day, which is why some date goes without a
// rise. The wording also quotes the "-- h -- m" of the table rows, so the two have to change
// together.
const char kRiseSetHelp[] =
    "Choose the Start Date for the year, month, and day. Enter the number of days to show then click the 'Go' "
    "button.\n\nThe times are given in 24-hour clock format, in the time named in the heading.\n\nEach row lists "
    "the rise, transit and set that happen on its own date, between 00:00 and 24:00. The Moon rises about 50 "
    "minutes later each day, so about once a month a date has no rise (or no set, or no transit): it shows "
    "-- h -- m. Near the poles the Moon can stay up or down for days.";

} // namespace

INT_PTR MoonRiseTransitSetCommands(HWND page, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_MOON_RTS_GO: return MoonRiseTransitSetGo(page);
    case IDC_MOON_RTS_LIST: return FALSE;
    case IDC_MOON_RTS_HELP: return ShowHelp(page, kRiseSetHelp, "Moon Rise Transit Set Help", false);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Moon ephemeris and daily phases ---------------------------------------------------------------

typedef std::vector<std::string> (*DailyTable)(const CalendarDate& start, int days);

// Reads the entry and fills the list for tables that need just a start date and a number of days;
// the caller supplies the control ids and the function that makes the lines. The rise and set
// table does not fit this signature because it takes the observer as well.
INT_PTR DailyTableGo(HWND page, int dayId, int yearId, int countId, int listId, DailyTable table)
{
    TableStart start{};
    if (ReadTableEntry(page, TableMonth(), dayId, yearId, countId, kDaysCount, &start))
        FillTableList(GetDlgItem(page, listId), table(start.date, start.count));
    return TRUE;
}

} // namespace

INT_PTR MoonEphemerisGo(HWND page)
{
    return DailyTableGo(page, IDC_MOON_EPHEM_DAY, IDC_MOON_EPHEM_YEAR, IDC_MOON_EPHEM_DAYS, IDC_MOON_EPHEM_LIST,
                        MoonEphemerisLines);
}

INT_PTR MoonPhaseGo(HWND page)
{
    return DailyTableGo(page, IDC_MOON_PHASE_DAY, IDC_MOON_PHASE_YEAR, IDC_MOON_PHASE_DAYS, IDC_MOON_PHASE_LIST,
                        MoonDailyPhaseLines);
}

INT_PTR MoonEphemerisCommands(HWND page, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_MOON_EPHEM_GO:
        return MoonEphemerisGo(page);
    case IDC_MOON_EPHEM_LIST: return FALSE;
    case IDC_MOON_EPHEM_HELP:
        return ShowHelp(page,
                        "Select the Start Date at the top of the dialog box. Enter the number of days in the Table "
                        "then click the button 'Go'\n\r\n\rThe table gives the equatorial coordinates and the "
                        "geocentric ecliptic coordinates of the Moon. Ecliptic coordinates are useful because they "
                        "tell whether a body of the solar system is above or below the ecliptic, the plane of the "
                        "Earth's orbit.\n\n",
                        "Moon Ephemeris Help", true);
    default: return kCommandNotHandled;
    }
}

INT_PTR MoonPhaseCommands(HWND page, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_MOON_PHASE_GO:
        return MoonPhaseGo(page);
    case IDC_MOON_PHASE_LIST: return FALSE;
    case IDC_MOON_PHASE_HELP:
        return ShowHelp(page,
                        "Select the Start Date at the top of the dialog box. Enter the number of days to show then "
                        "click the button 'Go'\n\r\n\rThe table gives the phase angle and the percentage "
                        "illumination of the Moon. Select a row and click the 'Lunar Libration' button to see the "
                        "libration for that date.\n\n",
                        "Moon Phase and Illumination Help", true);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Quarterly phases and the Lunar Phases dialog ----------------------------------------------------

} // namespace

INT_PTR QuarterlyPhasesGo(HWND page)
{
    TableStart start{};
    // The two zeros stand where other pages give their day and count fields: this table is chosen
    // by year and month alone, and start.count is not used.
    if (!ReadTableEntry(page, TableMonth(), 0, IDC_QUARTERLY_YEAR, 0, kYearsCount, &start))
        return TRUE;
    FillTableList(GetDlgItem(page, IDC_QUARTERLY_LIST), MoonQuarterlyPhaseLines(start.date.year, start.date.month));
    return TRUE;
}

namespace {

// The Lunar Phases picture (520 x 380 at 96 DPI) as large as its control's place (its client area
// within the sunken edge, which keeps its size) holds with its shape kept: the dialog's font grows
// by steps that need not match the screen's scale, and a picture larger than its place went under
// the dialog's edge and buttons.
HBITMAP LunarPhasesPicture(HWND phases)
{
    const int width = 520, height = 380;
    RECT room = {};
    // A client area starts at 0,0, so right and bottom are its width and height. The smaller ratio
    // wins: a place of 780 x 475 gives 1.5 and 1.25, so the picture becomes 650 x 475. If the
    // control is not found, room stays zero and so does the scale.
    GetClientRect(GetDlgItem(phases, IDC_LUNAR_PHASES_PICTURE), &room);
    const double scale = std::min(room.right / static_cast<double>(width), room.bottom / static_cast<double>(height));
    // The cast drops the fraction, so the picture does not grow past its place by rounding.
    const int shownWidth = static_cast<int>(width * scale), shownHeight = static_cast<int>(height * scale);
    HBITMAP source = LoadPictureSource(phases, IDB_LUNAR_PHASES, width, height);
    BITMAP size = {};
    // The loaded bitmap is returned as it is when it is null, when its size cannot be read, when
    // the place has no area or when it already fits. The null test has to stay first, as
    // GetObjectW needs a bitmap.
    if (!source || !GetObjectW(source, sizeof size, &size) || shownWidth <= 0 || shownHeight <= 0 ||
        (size.bmWidth == shownWidth && size.bmHeight == shownHeight))
        return source;
    HBITMAP shown = CopyBitmapToSize(source, shownWidth, shownHeight);
    // From here the copy takes the place of the source, so the caller gets one bitmap to own and
    // the source does not leak.
    DeleteObject(source);
    return shown;
}

INT_PTR ShowLunarPhases()
{
    HWND phases = MakeDialog(&ProgramWindows::hLunarPhases);
    ShowInFront(phases); // above the Moon Tables window whose page opened it
    SetFocus(phases);
    HANDLE picture = LunarPhasesPicture(phases);
    // STM_SETIMAGE hands back the image the control showed until now, null on the first showing.
    // The control does not free that image, and a new bitmap is loaded at each opening, so without
    // the deletion below one would be lost each time.
    HANDLE previous =
        reinterpret_cast<HANDLE>(SendDlgItemMessageW(phases, IDC_LUNAR_PHASES_PICTURE, STM_SETIMAGE,
                                                     IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
    // The dialog keeps one picture: the one it showed before is freed.
    if (previous && previous != picture)
        DeleteObject(previous);
    return TRUE;
}

} // namespace

INT_PTR QuarterlyPhasesCommands(HWND page, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_QUARTERLY_GO: return QuarterlyPhasesGo(page);
    case IDC_QUARTERLY_LIST: return FALSE;
    case IDC_QUARTERLY_LUNAR_PHASES: return ShowLunarPhases();
    case IDC_QUARTERLY_HELP:
        return ShowHelp(page,
                        "Select the year and month at the top of the dialog box then click the button 'Go'\n\r\n\r"
                        "This table provides the date and times for the quarterly phases of the Moon.\n\n",
                        "Moon Quarterly Phases Help", true);
    default: return kCommandNotHandled;
    }
}

INT_PTR LunarPhasesCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_LUNAR_PHASES_OK:
        // The window is hidden, not destroyed, so the control goes on holding its picture, and
        // that bitmap must not be deleted here.
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
    case IDC_LUNAR_PHASES_HELP:
        CaelvexMessageBox(dialog, "This box shows the phases of the Moon. ", "Lunar Phases Help",
                          MB_OK | MB_ICONINFORMATION);
        return TRUE;
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Lunar eclipses ------------------------------------------------------------------------------------

} // namespace

INT_PTR LunarEclipseGo(HWND page)
{
    TableStart start{};
    // The month and year give the first month of the search, and the count is in years, not days.
    // There is no day field, hence the 0; the table begins with the first day of the month.
    if (ReadTableEntry(page, TableMonth(), 0, IDC_LUNAR_ECLIPSE_YEAR, IDC_LUNAR_ECLIPSE_YEARS, kYearsCount, &start))
        FillTableList(GetDlgItem(page, IDC_LUNAR_ECLIPSE_LIST),
                      LunarEclipseLines(start.date.year, start.date.month, start.count));
    return TRUE;
}

INT_PTR LunarEclipseCommands(HWND page, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_LUNAR_ECLIPSE_GO: return LunarEclipseGo(page);
    case IDC_LUNAR_ECLIPSE_LIST: return FALSE;
    case IDC_LUNAR_ECLIPSE_HELP:
        return ShowHelp(page,
                        "Select the year and month at the top of the dialog box. Enter the number of years then "
                        "click the button 'Go'\n\r\n\rThis table provides dates and times for eclipses of the Moon "
                        "from first contact of the umbra to last contact of the umbra.\n\n",
                        "Moon Eclipse Help", true);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- view dialogs: the picture each keeps (ViewPictures.h), painted by its "Go" and by the frame
// whenever the window is painted again ---------------------------------------------------------------

bool g_painting = false; // a painter never runs inside another

void RenderCalendar(HDC dc, const void* data)
{
    // The cast is unchecked: data must point to a LunarDrawing, which is what KeepCalendarPicture
    // passes together with this function. Changing the type in one place means changing it in the
    // other.
    PaintLunarDrawing(dc, *static_cast<const LunarDrawing*>(data));
}

// The calendar of the month drawn at the dialog's picture scale and kept; the one kept already
// when it shows that month at that scale.
void KeepCalendarPicture(HWND dialog, int year, int month)
{
    const RECT area = {0, 0, 575, 500};
    // The day is given as 0 because one picture serves the whole month; the year and month alone
    // tell one calendar from another.
    const PictureSubject subject = PictureSubjectOfDate(year, month, 0);
    if (KeepsViewPictureOf(View::LunarCalendar, dialog, area, subject))
        return;
    // The weekday of the 1st goes into the month's computation. Month 0 names no date, so
    // dayofweek is not called for it and 0 is passed instead.
    const LunarCalendarMonth calendar =
        ComputeLunarCalendarMonth(year, month, month >= 1 ? dayofweek({year, month, 1}) : 0);
    const LunarDrawing drawing = LunarCalendarDrawing(calendar);
    // The drawing is a local that ends with this function, so the pointer holds good for this call
    // alone and must not be kept for later painting.
    KeepViewPicture(View::LunarCalendar, dialog, area, RenderCalendar, &drawing, subject);
}

INT_PTR LunarCalendarGo(HWND dialog)
{
    // The calendar and the libration share this flag, so a call that arrives while either is being
    // painted returns without reading its fields.
    if (g_painting)
        return TRUE;
    // This dialog has its own month index, apart from the one TableMonth reads for the table
    // pages, but it is turned into a month in the same way.
    const int index = MoonPages().lunarCalendarMonthIndex;
    const int month = index >= 0 && index <= 11 ? index + 1 : 0;
    TableStart start{};
    if (!ReadTableEntry(dialog, month, 0, IDC_CALENDAR_YEAR, 0, kYearsCount, &start))
        return TRUE;
    const int year = start.date.year;
    KeepLunarCalendarShown(year, month);
    // Set after the entry has been accepted, so that a refused entry cannot leave it on. An early
    // return added between here and the reset would stop both views from being drawn again.
    g_painting = true;
    // The picture has to be kept before the window is painted, since PaintViewPicture is given
    // just the view and the dialog, not the month.
    KeepCalendarPicture(dialog, year, month);
    ShowToBePaintedWhole(dialog);
    PaintViewPicture(View::LunarCalendar, dialog);
    g_painting = false;
    return TRUE;
}

} // namespace

INT_PTR LunarCalendarCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_CALENDAR_GO: return LunarCalendarGo(dialog);
    case IDC_CALENDAR_OK:
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
    case IDC_CALENDAR_HELP:
        CaelvexMessageBox(dialog,
                          "The Lunar Calendar shows the phases of the Moon for each day of the selected month. Select "
                          "the year and month, then click the 'Go' button.\n\r\n\r ",
                          "Lunar Calendar", MB_OK | MB_ICONINFORMATION);
        return TRUE;
    default: return kCommandNotHandled;
    }
}

namespace {

// What RenderLibration receives through its untyped pointer. The bitmap is borrowed from
// g_nearSide, so neither the painter nor the user of this struct may delete it.
struct LibrationPictureData {
    HBITMAP nearSide;
    LibrationDot dot;
};

// The near side's picture, loaded from the resources once for the scale it was loaded at (its
// twice-size source above 100 %); the Libration's own, kept while the program runs.
struct NearSideSource {
    HBITMAP bitmap = nullptr;
    // 0.0 until the first load, which counts as "not above 100 %" in the comparison below; the
    // null bitmap is what forces that first load.
    double scale = 0.0;
};
NearSideSource g_nearSide;

HBITMAP NearSidePicture(HWND dialog)
{
    const double scale = DialogPictureScale(dialog);
    // Just the side of 1.0 matters, not the exact scale: going from 1.25 to 1.5 keeps the loaded
    // bitmap, while going from 1.0 to 1.25 loads the larger one.
    const bool larger = scale > 1.0, wasLarger = g_nearSide.scale > 1.0;
    if (g_nearSide.bitmap && larger == wasLarger)
        return g_nearSide.bitmap;
    if (g_nearSide.bitmap)
        DeleteObject(g_nearSide.bitmap);
    // A failed load leaves the bitmap null, so the next call does not take the early return but
    // tries again.
    g_nearSide.bitmap = LoadPictureSource(dialog, IDB_MOON_NEAR_SIDE, kLibrationPictureWidth, kLibrationPictureHeight);
    g_nearSide.scale = scale;
    return g_nearSide.bitmap;
}

void RenderLibration(HDC dc, const void* data)
{
    const LibrationPictureData* picture = static_cast<const LibrationPictureData*>(data);
    PaintLibrationPicture(dc, picture->nearSide, picture->dot);
}

INT_PTR LunarLibrationGo(HWND dialog)
{
    if (g_painting)
        return TRUE;
    // The switch from the calendar to this dialog comes before the entry is read, so it takes
    // place even when the date is then refused.
    ShowWindow(dialog, SW_SHOW);
    ShowWindow(Windows().hLunarCalendar, SW_HIDE);
    // The month comes from giantViewsMonthIndex here, not from the index the Lunar Calendar uses,
    // so the two dialogs can stand at different months.
    const int index = MoonPages().giantViewsMonthIndex;
    const int month = index >= 0 && index <= 11 ? index + 1 : 0;
    TableStart start{};
    if (!ReadTableEntry(dialog, month, IDC_LIBRATION_DAY, IDC_LIBRATION_YEAR, 0, kYearsCount, &start))
        return TRUE;
    g_painting = true;
    // The day's picture, drawn only when the one kept shows another day or scale.
    const RECT area = {kLibrationPictureX, kLibrationPictureY, kLibrationPictureX + kLibrationPictureWidth,
                       kLibrationPictureY + kLibrationPictureHeight};
    // The day is part of the subject here, unlike the calendar's, because the dot is worked out
    // anew for each date.
    const PictureSubject subject = PictureSubjectOfDate(start.date.year, start.date.month, start.date.day);
    if (!KeepsViewPictureOf(View::LunarLibration, dialog, area, subject)) {
        const LunarLibration libration = ComputeLunarLibration(start.date);
        LibrationPictureData data;
        data.dot = LibrationDotPosition(libration.l, libration.b, libration.P);
        // NearSidePicture stays the owner of this bitmap and may replace it at a later call, so
        // the handle is fetched anew for each picture and not stored elsewhere.
        data.nearSide = NearSidePicture(dialog);
        KeepViewPicture(View::LunarLibration, dialog, area, RenderLibration, &data, subject);
    }
    // Outside the test above: a picture that is still valid is not computed again, but the window
    // is shown and painted all the same.
    ShowToBePaintedWhole(dialog);
    PaintViewPicture(View::LunarLibration, dialog);
    g_painting = false;
    return TRUE;
}

// Half of a sphere can be seen at one moment; libration adds about 9 % over time, hence the 59 %.
// The eccentricity makes the orbital speed vary while the spin stays even, which shows more of the
// east and west limbs; the tilt does the same for the north and south.
const char kLibrationHelp[] =
    "This box shows the libration of the Moon. Libration refers to how the Moon appears to wobble as it orbits the "
    "Earth. \n\nThrough libration an observer on the Earth can see about 59% of the Moon's surface over its orbit."
    "\n\nThe red dot near the limb marks the part of the limb that is tipped most towards the Earth on the chosen "
    "date.\n\nLibration comes from the eccentricity of the Moon's orbit and from the inclination, about 6.8°, "
    "between the Moon's axis of rotation and the normal to its orbital plane.\n\nA part of the limb inside the "
    "shadow of the phase cannot be seen.";

} // namespace

INT_PTR LunarLibrationCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_LIBRATION_GO:
        SetFocus(dialog); // the dialog's own focus back (its year field)
        return LunarLibrationGo(dialog);
    case IDC_LIBRATION_OK:
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
    case IDC_LIBRATION_HELP:
        CaelvexMessageBox(dialog, kLibrationHelp, "Lunar Libration Help", MB_OK | MB_ICONINFORMATION);
        return TRUE;
    default: return kCommandNotHandled;
    }
}

// Draws the calendar again from what the dialog's fields hold now, through the same path as its
// "Go" button, entry check included. Does nothing while the dialog has no window.
void DrawLunarCalendar()
{
    if (Windows().hLunarCalendar)
        LunarCalendarGo(Windows().hLunarCalendar);
}

// Runs the libration's whole "Go", so besides drawing it brings that dialog up and hides the Lunar
// Calendar. Call it only where that switch is wanted.
void DrawLunarLibration()
{
    if (Windows().hLunarLibration)
        LunarLibrationGo(Windows().hLunarLibration);
}

// ---- the Moon Data page's fillers -------------------------------------------------------------------

void FillMoonDataPageNow(HINSTANCE, HWND window)
{
    SetDataPageInUse(DataPage::Moon);
    // The order matters: the calculation reads the date and time back from the page's fields, so
    // these are written first, and the page is shown last, when its report has been filled.
    WriteLocationIntoDataPage(Windows().hMoonData);
    WriteNowIntoMoonDataPage(Windows().hMoonData);
    CalculateMoonDataTableDlg(Windows().hInst, window);
    ShowWindow(Windows().hMoonData, SW_SHOW);
}

// Works in two stages: the Moon's place for the typed instant is computed and kept, then
// MoonDataCalculate adds the azimuth and elevation and writes the report. Both parameters are
// ignored; the page comes from Windows().
void CalculateMoonDataTableDlg(HINSTANCE, HWND)
{
    HWND page = Windows().hMoonData;
    SetDataPageInUse(DataPage::Moon);
    const int year = FieldInt(page, IDC_MOON_DATA_YEAR);
    // Index 3 gives month 4, and no selection (-1) gives 0. The month field is not read here,
    // although MoonDataCalculate uses it for the second stage.
    const int month = TablePages().dataPageMonthIndex + 1;
    const std::optional<Instant> instant =
        InstantOfTypedParts(year, month, FieldNumber(page, IDC_MOON_DATA_DAY), FieldNumber(page, IDC_MOON_DATA_HOUR),
                            FieldNumber(page, IDC_MOON_DATA_MINUTE), FieldNumber(page, IDC_MOON_DATA_SECOND));
    // Fields that name no instant end the work here, leaving the kept place and the report as they
    // were.
    if (!instant)
        return;
    const MoonDataTexts texts = MoonDataPlaceTexts(ComputeMoonDataPlace(*instant));
    // Must come before the next call, which takes the place from what is kept; the other way round
    // the report would join the new time to the coordinates of the previous one.
    KeepMoonDataPlace(texts);
    MoonDataCalculate(page);
}
