// Commands of the planet data page and tables, the moons of Jupiter and Saturn and Saturn's rings.
// The lines and numbers come from PlanetTables, PlanetDataPage and PlanetMoons; this file reads the
// pages' fields, checks the dates and writes the results back.
#include "Scene.h"
#include "LocationDialogs.h"
#include "MoonPages.h"
#include "PlanetTableCommands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AADate.h"
#include "Conversions.h"
#include "DateRules.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "FittedDialogs.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "MoonTables.h"
#include "ObserverLocation.h"
#include "PlanetDataPage.h"
#include "PlanetMoons.h"
#include "PlanetMoonsPainter.h"
#include "PhenomenonDateEvent.h"
#include "PlanetPages.h"
#include "PlanetTables.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "TableList.h"
#include "UtcClock.h"
#include "ViewPictures.h"

namespace {

// ---- Field access ------------------------------------------------------------------------------

// Numbers the Planet Data page reads for its own computation, kept within a range no date ever
// needs before they become ints.
constexpr double kFieldLimit = 1.0e6;

double PageNumber(HWND dialog, int id)
{
    return std::fmax(-kFieldLimit, std::fmin(kFieldLimit, FieldNumber(dialog, id)));
}

// The cast cuts towards zero: 12.9 gives 12 and -0.5 gives 0.
int PageInt(HWND dialog, int id)
{
    return static_cast<int>(PageNumber(dialog, id));
}

void Check(HWND dialog, int id, bool checked)
{
    SetCheck(dialog, id, checked);
}

// The counts of the planet tables.
const FieldRange kDaysCount = {"Number of Days", 1, kPlanetEphemerisMaxRows, true};
const FieldRange kEventsCount = {"Number of Events", 1, kPlanetPhenomenaMaxEvents, true};
// Both end years count, hence the + 1.
const FieldRange kYearsCount = {"Number of Years", 1, kLastYear - kFirstYear + 1, true};

// A table page's "?": the help text, then the open views are brought up to date.
INT_PTR TableHelp(HWND page, const char* text, const char* caption, UINT icon)
{
    // The focus goes to the page itself once the message box returns.
    CaelvexMessageBox(page, text, caption, MB_OK | icon);
    SetFocus(page);
    return TRUE;
}

// ---- Planet Data page --------------------------------------------------------------------------

// The planet's data kept for the report, then "Calculate Data".
INT_PTR CalculatePlanetReport(HWND page);

// Fields that name no instant (a part not a number, a year beyond a million years) give no place.
void ComputeAndShowPlanet(HWND page, Planet planet, const std::optional<Instant>& instant)
{
    // Both early returns leave the report already in the list as it was.
    if (!instant)
        return;
    const PlanetDataResult data = ComputePlanetData(planet, *instant, Observer());
    if (!data.valid)
        return;
    // Kept first, because CalculatePlanetReport takes no data argument and reads the planet's
    // place and texts back from PlanetPages().
    KeepPlanetReportData(data);
    CalculatePlanetReport(page);
}

// "Select Planet": the page's instant for the planet chosen in its combo box.
INT_PTR SelectPlanet(HWND page)
{
    SetDataPageInUse(DataPage::Planet);
    const std::string dayText = FieldText(page, IDC_PLANET_DATA_DAY);
    const std::string hourText = FieldText(page, IDC_PLANET_DATA_HOUR);
    const std::string minuteText = FieldText(page, IDC_PLANET_DATA_MINUTE);
    const std::string secondText = FieldText(page, IDC_PLANET_DATA_SECOND);
    // The month comes from the shared page state, not from a field; the index counts from 0, so
    // January is 0 and becomes 1.
    const int month = TablePages().dataPageMonthIndex + 1;
    DateTimeFields fields{};
    const DateTimeTexts texts = {FieldText(page, IDC_PLANET_DATA_YEAR), dayText, hourText, minuteText, secondText};
    const DateTimeIds ids = {IDC_PLANET_DATA_YEAR, IDC_PLANET_DATA_DAY, IDC_PLANET_DATA_HOUR, IDC_PLANET_DATA_MINUTE,
                             IDC_PLANET_DATA_SECOND};
    // A reported problem ends the command before anything is kept, so the previous report data
    // stays whole.
    if (ReportFieldProblems(page, CheckDateTimeTexts(month, texts, ids, &fields)))
        return TRUE;
    // The report gets the texts as typed, not the parsed numbers. The year is not among them;
    // CalculatePlanetReport reads it from its field.
    KeepPlanetReportInstant(std::to_string(month), dayText, hourText, minuteText, secondText);
    WriteLocationIntoDataPage(page);
    // The parts may still name no instant; ComputeAndShowPlanet then does nothing.
    ComputeAndShowPlanet(page, ChosenPlanet(),
                         InstantOfTypedParts(static_cast<int>(fields.year), month, fields.day, fields.hour,
                                             fields.minute, fields.second));
    return TRUE;
}

// "Calculate Data": horizontal and ecliptic coordinates of the planet's place the page last
// computed (to the second, as the report shows it) for the observer, then the report.
INT_PTR CalculatePlanetReport(HWND page)
{
    const PlanetPagesState& kept = PlanetPages();
    // The date and time are read from the page again here, so the fields must already hold the
    // instant for which the kept place was computed.
    const std::optional<Instant> instant = InstantOfTypedParts(
        PageInt(page, IDC_PLANET_DATA_YEAR), TablePages().dataPageMonthIndex + 1, PageNumber(page, IDC_PLANET_DATA_DAY),
        PageNumber(page, IDC_PLANET_DATA_HOUR), PageNumber(page, IDC_PLANET_DATA_MINUTE),
        PageNumber(page, IDC_PLANET_DATA_SECOND));
    // Fields that name no instant give no coordinates to report.
    if (!instant)
        return TRUE;
    // Combines the kept right ascension and declination with the instant and the observer; the
    // planet's place itself is not computed again.
    const PlanetHorizontalResult sky = ComputePlanetHorizontal(kept.raParts, kept.decParts, *instant, Observer());

    // A copy of the kept texts: the year, place, ecliptic and horizontal values are filled into
    // this copy for display and the kept report is not changed.
    PlanetReportTexts texts = PlanetPages().report;
    texts.year = FieldText(page, IDC_PLANET_DATA_YEAR);
    texts.eclipticLongitude = sky.eclipticLongitude;
    texts.eclipticLatitude = sky.eclipticLatitude;
    CopyPlaceIntoReport(Observer(), texts);
    texts.azimuth = sky.azimuth;
    texts.altitude = sky.altitude;
    FillTableList(GetDlgItem(page, IDC_PLANET_DATA_REPORT), PlanetDataReportLines(texts));
    return TRUE;
}

INT_PTR PlanetDataCommand(HWND page, int id)
{
    switch (id) {
    case IDC_PLANET_DATA_CHANGE_LOCATION:
        ChangeLocation(DataPage::Planet);
        return TRUE;
    case IDC_PLANET_DATA_HELP:
        return TableHelp(page,
                         "The Planet Data tab calculates data that includes planet distances, magnitudes, equatorial "
                         "and horizontal coordinates, and other data for each of the Planets.\n\n",
                         "Planet Data Help", MB_ICONINFORMATION);
    default: return kCommandNotHandled;
    }
}

// The planet combo 1501 of the data, ephemeris and rising pages.
INT_PTR PlanetCombo(WPARAM wParam, LPARAM lParam)
{
    // Only a change of selection sent by the combo itself counts; its other notifications, such as
    // opening the list, pass through here too and are ignored.
    if (HIWORD(wParam) != CBN_SELCHANGE || lParam == 0)
        return FALSE;
    // The choice is one for all three pages: their tables read it through ChosenPlanet() at the
    // next "Go".
    SetPlanetChoice(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
    // The data page, if it exists, is recomputed at once, whichever page the combo belongs to.
    if (Windows().hPlanetData)
        SelectPlanet(Windows().hPlanetData);
    return FALSE;
}

// ---- Ephemeris of the planets ------------------------------------------------------------------

INT_PTR PlanetEphemerisGo2(HWND page)
{
    TableStart start{};
    // When the entry is refused, the list keeps its old lines. On success the count lies within
    // kDaysCount.
    if (!ReadTableEntry(page, TablePages().tableMonthIndex + 1, IDC_PLANET_EPHEM_DAY, IDC_PLANET_EPHEM_YEAR, IDC_PLANET_EPHEM_DAYS, kDaysCount, &start))
        return TRUE;
    SetPlanetEphemerisDays(start.count);
    FillTableList(GetDlgItem(page, IDC_PLANET_EPHEM_LIST),
                   PlanetEphemerisLines(ChosenPlanet(), start.date, start.count));
    return TRUE;
}

} // namespace

INT_PTR PlanetEphemerisCommands(HWND page, WPARAM wParam, LPARAM lParam)
{
    // The low word holds the control's id; the high word holds the notification code, which
    // PlanetCombo needs, so wParam is passed on whole.
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_PLANET_EPHEM_GO:
        return PlanetEphemerisGo(page);
    case IDC_PLANET_LIST: return PlanetCombo(wParam, lParam);
    case IDC_PLANET_EPHEM_HELP:
        return TableHelp(page,
                         "Select the Start Date at the top of the dialog box.\n\rSelect the planet from the combo box "
                         "and then click the button 'Go'\n\r\n\rThe data lists the RA, Dec, and distance for the "
                         "selected planet.\n\n",
                         "Planet Ephemeris Help", 0);
    default: return kCommandNotHandled;
    }
}

// ---- Planet rising, transit and setting --------------------------------------------------------

INT_PTR PlanetRiseTransitSetGo(HWND page)
{
    TableStart start{};
    // Shares the ephemeris page's range of 1 to 40 days. PlanetRiseTransitSetLines cuts to its own
    // kPlanetRtsMaxRows, also 40, so the two limits have to be changed together.
    if (!ReadTableEntry(page, TablePages().tableMonthIndex + 1, IDC_PLANET_RTS_DAY, IDC_PLANET_RTS_YEAR, IDC_PLANET_RTS_DAYS,
                        kDaysCount, &start))
        return TRUE;
    // The observer is fetched at each "Go", so a changed location takes effect with the next
    // table.
    FillTableList(GetDlgItem(page, IDC_PLANET_RTS_LIST),
                  PlanetRiseTransitSetLines(ChosenPlanet(), start.date, start.count, Observer()));
    return TRUE;
}

INT_PTR PlanetRiseTransitSetCommands(HWND page, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_PLANET_RTS_GO: return PlanetRiseTransitSetGo(page);
    // Notifications from the list need no action.
    case IDC_PLANET_RTS_LIST:
        return FALSE;
    case IDC_PLANET_LIST: return PlanetCombo(wParam, lParam);
    case IDC_PLANET_RTS_HELP:
        return TableHelp(page,
                         "Choose the Start Date for the year, month, and day. Enter the number of days to show, "
                         "Select a Planet and then click the 'Go' button.\n\nThe times are in 24-hour clock format."
                         "\n\nEach row lists the rise, transit and set that happen on its own date, between "
                         "00:00 and 24:00 local time: a rise at 23 h 10 m is that evening's, before the next "
                         "date's transit. An event that does not happen on a date shows -- h -- m.\n\n",
                         "Planet Rise Transit Set Help", MB_ICONINFORMATION);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Planetary phenomena -----------------------------------------------------------------------

const int kKindButtons[4] = {IDC_PHENOMENA_CONJUNCTIONS, IDC_PHENOMENA_ELONGATIONS, IDC_PHENOMENA_OPPOSITIONS,
                             IDC_PHENOMENA_STATIONS};

// The buttons are in the order of PhenomenaKind.
void SetKind(HWND page, int kind)
{
    // The kept kind and the checked button are set together, so the table drawn by the next "Go"
    // matches what the page shows. The cast relies on kKindButtons and PhenomenaKind having the
    // same order.
    SetPhenomenaKind(static_cast<PhenomenaKind>(kind));
    for (int k = 0; k < 4; ++k) {
        Check(page, kKindButtons[k], k == kind);
    }
}

// After a planet change "Go" puts the kind back to the planet's default and enables its buttons:
// those of the phenomena the planet has.
void DefaultKindForPlanet(HWND page, Planet planet)
{
    // Having an inferior conjunction is the test for an inner planet. Mars has none: its
    // conjunction and elongation buttons are disabled, oppositions are enabled and the kind
    // becomes 2, oppositions.
    const bool inner = HasPhenomenon(planet, Phenomenon::InferiorConjunction);
    const bool stations = HasPhenomenon(planet, Phenomenon::Station1);
    EnableWindow(GetDlgItem(page, IDC_PHENOMENA_CONJUNCTIONS), inner);
    EnableWindow(GetDlgItem(page, IDC_PHENOMENA_ELONGATIONS), inner);
    EnableWindow(GetDlgItem(page, IDC_PHENOMENA_OPPOSITIONS), !inner);
    EnableWindow(GetDlgItem(page, IDC_PHENOMENA_STATIONS), stations);
    SetKind(page, inner ? 0 : 2);
}

} // namespace

INT_PTR PlanetPhenomenaGo(HWND page)
{
    const int index = TablePages().tableMonthIndex;
    // An index outside 0 to 11, such as -1 for no selection, becomes month 0. Of the entry, just
    // the year and the count are used for the table.
    const int month = index >= 0 && index <= 11 ? index + 1 : 0;
    TableStart start{};
    if (!ReadTableEntry(page, month, 0, IDC_PHENOMENA_YEAR, IDC_PHENOMENA_EVENTS, kEventsCount, &start))
        return TRUE;
    // Done after the entry is accepted and before the lines are made, since ChosenPhenomenaKind()
    // below must already see the default. Clearing the flag lets a kind chosen later stand until
    // the planet changes again.
    if (PlanetPages().phenomenaPlanetChanged == 1) {
        SetPhenomenaPlanetChanged(false);
        DefaultKindForPlanet(page, PhenomenaPlanet());
    }
    FillTableList(GetDlgItem(page, IDC_PHENOMENA_LIST),
                  PlanetPhenomenaLines(PhenomenaPlanet(), ChosenPhenomenaKind(), start.date.year, start.count));
    return TRUE;
}

INT_PTR PlanetPhenomenaCommands(HWND page, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_PHENOMENA_GO: return PlanetPhenomenaGo(page);
    case IDC_PHENOMENA_PLANET:
        // A new planet is just noted here; the buttons and the table follow at the next "Go".
        if (HIWORD(wParam) == CBN_SELCHANGE && lParam != 0) {
            SetPhenomenaPlanet(static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
            SetPhenomenaPlanetChanged(true);
        }
        return FALSE;
    case IDC_PHENOMENA_CONJUNCTIONS:
    case IDC_PHENOMENA_ELONGATIONS:
    case IDC_PHENOMENA_OPPOSITIONS:
    case IDC_PHENOMENA_STATIONS:
        // Turns the button's id into its index, which is also the kind.
        for (int k = 0; k < 4; ++k)
            if (kKindButtons[k] == id)
                SetKind(page, k);
        FocusAsAClickDoes(page, IDC_PHENOMENA_GO);
        // Choosing a kind draws its table at once, without a click on "Go".
        PlanetPhenomenaGo(page);
        return FALSE;
    case IDC_PHENOMENA_LIST:
        return FALSE;
    case IDC_PHENOMENA_HELP:
        return TableHelp(page,
                         "Select the Start Year at the top of the dialog box.\n\rSelect the number of events, choose "
                         "a planet and then click the button 'Go'.\n\r\n\rThe table gives the dates of planetary "
                         "conjunctions, elongations and oppositions.\n\rStation 1 is the date on which the planet "
                         "stops and turns retrograde; Station 2 the date on which it stops again and resumes direct "
                         "motion.\n\r\n\rNote: Stations 1 and 2 are only listed for Mars, Jupiter and Saturn; not for "
                         "Uranus or Neptune.",
                         "Planetary Phenomena Help", 0);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Equinoxes and solstices -------------------------------------------------------------------

} // namespace

INT_PTR EquinoxSolsticeGo(HWND page)
{
    TableStart entry{};
    // The observer supplies both the time zone of the times and the latitude that decides the
    // season names.
    if (ReadTableEntry(page, TablePages().tableMonthIndex + 1, 0, IDC_EQUINOX_YEAR, IDC_EQUINOX_YEARS, kYearsCount, &entry))
        FillTableList(GetDlgItem(page, IDC_EQUINOX_LIST), EquinoxSolsticeLines(entry.date.year, entry.count, Observer()));
    return TRUE;
}

INT_PTR EquinoxSolsticeCommands(HWND page, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_EQUINOX_GO: return EquinoxSolsticeGo(page);
    case IDC_EQUINOX_LIST:
        return FALSE;
    case IDC_EQUINOX_HELP:
        return TableHelp(page,
                         "Select the Starting Year at the top of the dialog box.\n\rEnter the number of years to show "
                         "and then click the button 'Go'.\n\r\n\rThis table provides dates and times (UT) of the "
                         "equinoxes and solstices for Earth.\n\n",
                         "Earth Equinox and Solstice Help", MB_ICONINFORMATION);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Moons of Jupiter and Saturn, Saturn's rings -----------------------------------------------

struct MoonsDialog {
    const HWND* handle;
    // Names the picture kept for this dialog, so the two moons dialogs do not overwrite each
    // other's.
    View view;
    GiantPlanet planet;
    // Control ids of one dialog. All are plain ints filled in by position, so a row with two of
    // them swapped still compiles and reads the wrong control.
    int year, day, hour, go, plus, minus, switchEW, switchNS, ok, help, picture;
    const char* helpCaption;
    const char* helpStart;
};

// The rows are picked by index: 0 is Jupiter and 1 is Saturn in the command handlers and in the
// functions that draw the moons.
const MoonsDialog kMoonsDialogs[] = {
    {&Windows().hJupitersMoons, View::JupitersMoons, GiantJupiter, IDC_JUPITER_YEAR, IDC_JUPITER_DAY, IDC_JUPITER_HOUR, IDC_JUPITER_GO,
     IDC_JUPITER_PLUS, IDC_JUPITER_MINUS, IDC_JUPITER_SWITCH_EAST_WEST, IDC_JUPITER_SWITCH_NORTH_SOUTH, IDC_JUPITER_OK,
     IDC_JUPITER_HELP, IDC_JUPITER_PICTURE, "Jupiter's Moons",
     "Jupiter's moons shows the position of the four Galilean moons for each day and hour of the selected month. "
     "Select the year, month, day and hour then click the 'Go' button."},
    {&Windows().hSaturnsMoons, View::SaturnsMoons, GiantSaturn, IDC_SATURN_YEAR, IDC_SATURN_DAY, IDC_SATURN_HOUR, IDC_SATURN_GO,
     IDC_SATURN_PLUS, IDC_SATURN_MINUS, IDC_SATURN_SWITCH_EAST_WEST, IDC_SATURN_SWITCH_NORTH_SOUTH, IDC_SATURN_OK,
     IDC_SATURN_HELP, IDC_SATURN_PICTURE, "Saturn's Moons",
     "Saturn's moons shows the position of the eight major satellites for each day and hour of the selected month. "
     "Select the year, month, day and hour then click the 'Go' button."},
};

// The painters run once at a time: a click during a paint (from a nested message loop) is dropped.
bool g_painting = false;

// The view's picture kept (keep) and painted onto its window, which shows it again whenever it is
// painted (ViewPictures.h).
template <typename Keep>
void KeepAndPaintView(HWND dialog, View view, Keep keep)
{
    if (g_painting)
        return;
    g_painting = true;
    // The picture is kept before it is painted, because PaintViewPicture is given only the view
    // and the window and shows what is kept.
    keep();
    PaintViewPicture(view, dialog);
    g_painting = false;
}

// The inside of the moons dialog's frame, in its client pixels: where the picture is laid out.
RECT MoonsPictureArea(HWND dialog, int frameId)
{
    // A dialog without the frame control gives this empty area.
    RECT area = {0, 0, 0, 0};
    HWND frame = GetDlgItem(dialog, frameId);
    if (!frame)
        return area;
    // GetWindowRect answers in screen coordinates. The mapping from nullptr, the screen, to the
    // dialog treats the rectangle as two points and turns them into client pixels.
    GetWindowRect(frame, &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    // Inside the etched edge.
    InflateRect(&area, -2 * GetSystemMetrics(SM_CXEDGE), -2 * GetSystemMetrics(SM_CYEDGE));
    return area;
}

// The height of a line of the dialog's own font, in pixels.
int DialogTextHeight(HWND dialog, HDC dc)
{
    // WM_GETFONT returns null for a dialog that uses the system font; the font already in the DC
    // is measured then.
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (old)
        SelectObject(dc, old);
    // 13 pixels stand in when the metrics could not be read, so the text height is never 0.
    return metrics.tmHeight > 0 ? metrics.tmHeight : 13;
}

// The moons dialogs' hour, checked as the entry's count.
const FieldRange kMoonsHour = {"Hour", 0, 24, true};

// Everything RenderMoons needs, handed over as one untyped pointer.
struct MoonsPicture {
    HWND dialog;
    GiantPlanet planet;
    std::vector<MoonMark> marks;
    int mirrorEW, mirrorNS;
    RECT area;
};

void RenderMoons(HDC dc, const void* data)
{
    // The cast is unchecked: data must point to a MoonsPicture, as MoonsGo passes it.
    const MoonsPicture& p = *static_cast<const MoonsPicture*>(data);
    // The marks are passed by value, so placing them works on a copy and the same picture can be
    // rendered again from unplaced marks.
    PaintGiantPlanetMoons(dc, p.planet, p.marks, p.mirrorEW, p.mirrorNS, p.area, DialogTextHeight(p.dialog, dc));
}

INT_PTR MoonsGo(HWND dialog, const MoonsDialog& d)
{
    // Comes before the fields are checked, so it also takes effect when the entry is then refused.
    ShowToBePaintedWhole(dialog);
    // This month index is shared by both moons dialogs and the rings dialog.
    const int month = MoonPages().giantViewsMonthIndex + 1;
    // Day, year and the hour as typed.
    TableStart start{};
    // The hour takes the place of the row count here, so it arrives in start.count, checked
    // against 0 to 24.
    if (!ReadTableEntry(dialog, month, d.day, d.year, d.hour, kMoonsHour, &start))
        return TRUE;
    const CalendarDate& date = start.date;
    const int hour = start.count;
    // The hour enters as a fraction of the day: day 10 at 6 h is 10.25, and hour 24 is 11.0, which
    // is 0 h of the next day. Dividing by 24.0 avoids an integer division; the last argument
    // selects the Gregorian calendar.
    const double jd = CAADate::DateToJD(date.year, date.month, date.day + hour / 24.0, true);
    // The mirror switches are read at each drawing, so toggling one and calling MoonsGo again is
    // enough to flip the picture.
    const MoonsPicture picture = {dialog, d.planet, MoonMarks(d.planet, jd), PlanetPages().JupMoonsSwitchEW,
                                  PlanetPages().JupMoonsSwitchNS, MoonsPictureArea(dialog, d.picture)};
    KeepMoonsPicture(picture.marks);
    KeepAndPaintView(dialog, d.view,
                     [&] { KeepViewPictureInPixels(d.view, dialog, picture.area, RenderMoons, &picture); });
    return TRUE;
}

// "+" and "-": the next or previous hour, over midnight into the next or previous day (and month
// and year), then drawn.
INT_PTR MoonsStepHour(HWND dialog, const MoonsDialog& d, int delta)
{
    const int month = MoonPages().giantViewsMonthIndex + 1;
    TableStart start{};
    // Steps from checked fields only; a refused entry leaves the date and hour as typed.
    if (!ReadTableEntry(dialog, month, d.day, d.year, d.hour, kMoonsHour, &start))
        return TRUE;
    CalendarDate next = start.date;
    int hour = start.count;
    // Changes the date and the hour together, so all the fields have to be written back.
    StepHours(&next, &hour, delta);
    // Written before MoonsGo, which takes no date and reads these controls again.
    SetFieldInt(dialog, d.year, next.year);
    SetFieldInt(dialog, d.day, next.day);
    SetFieldInt(dialog, d.hour, hour);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the kept month index and the combo's selection are
    // each set here; with one missing, the month drawn and the month shown would differ.
    SetGiantViewsMonthIndex(next.month - 1);
    SendDlgItemMessageW(dialog, IDC_GIANT_MONTH_LIST, CB_SETCURSEL, next.month - 1, 0);
    return MoonsGo(dialog, d);
}

INT_PTR MoonsCommand(HWND dialog, const MoonsDialog& d, int id)
{
    // The ids come from the dialog's row and are not constants of a switch, hence the chain of
    // comparisons.
    if (id == d.go)
        return MoonsGo(dialog, d);
    if (id == d.plus || id == d.minus)
        return MoonsStepHour(dialog, d, id == d.plus ? 1 : -1);
    if (id == d.switchEW || id == d.switchNS) {
        // True toggles the east-west mirror and false the north-south one.
        ToggleMoonsMirror(id == d.switchEW);
        FocusAsAClickDoes(dialog, d.go);
        MoonsGo(dialog, d);
        return TRUE;
    }
    if (id == d.ok) {
        // The window is hidden, not destroyed, so its fields keep their values for the next
        // opening.
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
    }
    if (id == d.help) {
        const std::string text = std::string(d.helpStart) +
                                 "\n\r\n\rRemember, the Date and Time is UT, not local time.\n\r\n\rThe sizes of the "
                                 "planet and its moons are not to scale, but the distances between the planet's "
                                 "centre and its moons are.";
        CaelvexMessageBox(dialog, text.c_str(), d.helpCaption, MB_OK | MB_ICONINFORMATION);
        return TRUE;
    }
    return kCommandNotHandled;
}

void RenderRings(HDC dc, const void* tilt)
{
    // The cast is unchecked: RingsGo passes the address of a double.
    PaintSaturnRings(dc, *static_cast<const double*>(tilt));
}

// What the ring picture covers, in 96-DPI pixels: its texts, its field and the field's border.
const RECT kRingsPictureArea = {0, 0, 610, 262};

INT_PTR RingsGo(HWND dialog)
{
    ShowToBePaintedWhole(dialog);
    const int month = MoonPages().giantViewsMonthIndex + 1;
    TableStart start{};
    // The rings page has no count field, so 0 is passed for its id; the count in start is not used
    // afterwards.
    if (!ReadTableEntry(dialog, month, IDC_RINGS_DAY, IDC_RINGS_YEAR, 0, kDaysCount, &start))
        return TRUE;
    // Computed from the date alone; this page has no hour.
    const double B = SaturnRingTilt(start.date);
    KeepAndPaintView(dialog, View::SaturnsRings,
                     [&] { KeepViewPicture(View::SaturnsRings, dialog, kRingsPictureArea, RenderRings, &B); });
    return TRUE;
}

} // namespace

INT_PTR SaturnsRingsCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_RINGS_GO: return RingsGo(dialog);
    case IDC_RINGS_PLUS:
    case IDC_RINGS_MINUS: {
        // The year is read without the table check, just limited by PageNumber, so the result may
        // lie one step or more outside the table years.
        const int year = PageInt(dialog, IDC_RINGS_YEAR) + (id == IDC_RINGS_PLUS ? 1 : -1);
        SetFieldInt(dialog, IDC_RINGS_YEAR, year);
        FocusAsAClickDoes(dialog, IDC_RINGS_GO);
        RingsGo(dialog);
        // The stepped year has already gone through RingsGo once. From 2100, "+" writes 2101, runs
        // RingsGo, then puts 2100 back and draws that; from 1900, "-" goes through 1899 back to
        // 1900.
        if (year > 2100 || year <= 1899) {
            SetField(dialog, IDC_RINGS_YEAR, year > 2100 ? "2100" : "1900");
            RingsGo(dialog);
        }
        return TRUE;
    }
    case IDC_RINGS_OK:
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
    case IDC_RINGS_HELP:
        CaelvexMessageBox(dialog,
                          "Saturn's Rings shows the tilt angle  of the rings for each day, month and year. Select the "
                          "date then click the 'Go' button. \n\r\n\rB is the tilt angle of the rings with respect to "
                          "the celestial equator.\n\r\n\rThe rings are tilted below the celestial equator when the "
                          "angle is positive and above it when the angle is negative.\n\r\n\nThe sizes of Saturn and "
                          "its rings are not to scale.",
                          "Saturn's Rings", MB_OK | MB_ICONINFORMATION);
        return TRUE;
    default: return kCommandNotHandled;
    }
}

// The Planet Data page for the present moment: Mercury at the location of record.
void CalculatePlanetDataTableDlg(HINSTANCE, HWND)
{
    // Without the page there are no fields to fill, so the shared state is left alone too.
    HWND page = Windows().hPlanetData;
    if (!page)
        return;
    SetDataPageInUse(DataPage::Planet);
    WriteLocationIntoDataPage(page);
    // Read once, so that the fields, the kept texts and the computation below all belong to the
    // same moment.
    const Instant now = SimulatedDateNow();
    // The state counts months from 0 while the date counts from 1. SelectPlanet and
    // CalculatePlanetReport take the month from this index and not from the month field.
    SetDataPageMonthIndex(now.date().month - 1);
    SetFieldInt(page, IDC_PLANET_DATA_YEAR, now.date().year);
    SetFieldInt(page, IDC_PLANET_DATA_DAY, now.date().day);
    SetFieldInt(page, IDC_PLANET_DATA_MONTH, now.date().month);
    SetFieldInt(page, IDC_PLANET_DATA_HOUR, now.time().hour);
    SetFieldInt(page, IDC_PLANET_DATA_MINUTE, now.time().minute);
    SetFieldInt(page, IDC_PLANET_DATA_SECOND, now.time().second);
    KeepPlanetReportInstant(std::to_string(now.date().month), std::to_string(now.date().day), std::to_string(now.time().hour),
                            std::to_string(now.time().minute), std::to_string(now.time().second));
    // The page may be one kept from an earlier opening with another planet listed.
    SetPlanetChoice(0);
    // The combo is set separately from the kept choice, as CB_SETCURSEL does not notify the page.
    SendDlgItemMessageW(page, IDC_PLANET_LIST, CB_SETCURSEL, 0, 0);
    // The fields must be filled by now: the planet's place is computed from the parts passed here,
    // but the report that follows reads the date and time from the page. Both carry whole seconds,
    // so they agree.
    ComputeAndShowPlanet(page, ChosenPlanet(),
                         InstantOfTypedParts(now.date().year, now.date().month, now.date().day, now.time().hour,
                                             now.time().minute, now.time().second));
}

INT_PTR PlanetDataCommands(HWND page, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Handled here because PlanetDataCommand receives just the id, while the combo needs the
    // notification code and the control's handle.
    if (id == IDC_PLANET_LIST)
        return PlanetCombo(wParam, lParam);
    return PlanetDataCommand(page, id);
}

INT_PTR JupitersMoonsCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    return MoonsCommand(dialog, kMoonsDialogs[0], LOWORD(wParam));
}

INT_PTR SaturnsMoonsCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    return MoonsCommand(dialog, kMoonsDialogs[1], LOWORD(wParam));
}

// Outside name for the handler in the unnamed namespace; the "Go" button takes the same path.
INT_PTR PlanetEphemerisGo(HWND page)
{
    return PlanetEphemerisGo2(page);
}

void DrawJupitersMoons()
{
    // Does nothing before the dialog exists. Otherwise it acts like a click on "Go": it reads the
    // dialog's fields, checks them and redraws.
    if (Windows().hJupitersMoons)
        MoonsGo(Windows().hJupitersMoons, kMoonsDialogs[0]);
}

void DrawSaturnsMoons()
{
    if (Windows().hSaturnsMoons)
        MoonsGo(Windows().hSaturnsMoons, kMoonsDialogs[1]);
}

void DrawSaturnsRings()
{
    // Takes the same path as the "Go" button, including the check of the fields.
    if (Windows().hSaturnsRings)
        RingsGo(Windows().hSaturnsRings);
}

void SelectPlanetOfDataPage()
{
    // Recomputes the page from its present fields and the chosen planet, as a change in the planet
    // combo does.
    if (Windows().hPlanetData)
        SelectPlanet(Windows().hPlanetData);
}
