/*
 * Holds one constant row for each dialog of the program, plus rows that only load a library or
 * pictures, and finds a row by window handle, window field or menu item. DlgProc and its helpers
 * ask for the row of the dialog that got a message and take from it the command handler, the fill,
 * the count field and the view columns. The rows hold no state: the live handles are in the
 * Windows() record, reached through the member pointer each row carries. Static assertions test
 * the table while compiling, so an inconsistent view, fill or menu row stops the build.
 */
#include "DialogTable.h"

#include "EclipticViewBoxes.h"
#include "FileDialogs.h"
#include "HelpDialogsCommands.h"
#include "LocationConversionCommands.h"
#include "LocationDialogs.h"
#include "ShowDialogCommands.h"
#include "MinorPlanetCommands.h"
#include "MinorPlanetFileMenu.h"
#include "MoonPages.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "SetLocationLists.h"
#include "PlanetPages.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "SkyPages.h"
#include "SkyViewCommands.h"
#include "SkyViewDialogs.h"
#include "SolarEclipsePathWin.h"
#include "SunPages.h"
#include "SunTableCommands.h"
#include "TabWindows.h"

namespace {

// Each row with a template carries one of these two texts. The rows that only load something have
// a null pointer in that column, as they make no dialog.
constexpr char kCreateXxFailedText[] = "Create  xx Dialog returned NULL";
constexpr char kCreateDialogFailedText[] = "CreateDialog returned NULL";

// The tab controls' library, which the first tables window loads otherwise.
void LoadTabControlLibrary()
{
    StartCommonControls(ICC_TAB_CLASSES);
}

using W = ProgramWindows;
constexpr CountField kNoCount = {nullptr, 0};
// A null pointer to member, for the rows that make no dialog. Applying it to Windows() would be
// undefined, so code that walks the rows has to test row.window before it reads
// Windows().*row.window.
constexpr WindowField kNone = nullptr;

// The columns of a view dialog's row.
constexpr ViewColumns ViewOf(View view, void (*redraw)(), unsigned shows, ViewDateFields date, ViewPicture picture,
                             void (*release)() = nullptr)
{
    // The leading true is isView, which makes the row count as a view in the checks below and in
    // FollowViewWindow. The values follow the member order of ViewColumns. release may stay null
    // because FollowViewWindow tests it before the call; only the Ecliptic View's row passes one.
    // The picture column decides who answers WM_PAINT: PaintKeptViewPicture acts on Kept alone and
    // leaves InControl to the dialog manager.
    return {true, view, redraw, shows, date, picture, release};
}
// No SceneChange bit set: the row names no shared part of the scene that its view shows.
constexpr unsigned kShowsOwnFields = 0;
constexpr unsigned kShowsMinorPlanet = static_cast<unsigned>(SceneChange::MinorPlanet);
// All members zero or null. With keepMonth null, EveryViewRowOpens no longer accepts the menu item
// as a way to open the view, so a row using this needs a show command, as the Sky view's has.
constexpr ViewDateFields kNoDateFields = {};
// isView is false here, so the view checks and the view message code pass over the row. It is
// written out where a row must go on to the next column, fillShows; shorter rows get the same
// value by leaving the column off.
constexpr ViewColumns kNoView = {};
// A fillShows value is a set of SceneChange bits. FillMadeDialogsShowing tests it against the
// changes with &, so a row may combine several bits, and 0 means no scene change fills the dialog
// again.
constexpr unsigned kFillsFromObserver = static_cast<unsigned>(SceneChange::Observer);
constexpr unsigned kFillsFromOrrerySettings = static_cast<unsigned>(SceneChange::OrrerySettings);

// In the order the idle time makes them: first the tab controls' library (a row without a
// template: its loading never gives way to a command, so it is a step of its own, not the tail of
// the first host's), then what the Tables menu opens (each host and its data page, the costliest
// dialogs to make while a command waits, and after the first of them the tab controls' pictures,
// loaded at the first tables window's paint otherwise), then the Illustrations window (made with
// its first picture, the next costliest: at 200 % some 0.1 s), then the others, and last the
// common file dialogs' library, loaded at the first File > Open otherwise.
constexpr DialogRow kRows[] = {
    {0, kNone, true, nullptr, nullptr, kNoCount, nullptr, nullptr, 0, nullptr, {}, 0, LoadTabControlLibrary},
    {IDD_SUN_TABLES, &W::hSunTab, true, kCreateXxFailedText, nullptr, kNoCount, nullptr, nullptr, IDM_TABLES_SUN,
     OpenSunTablesWindow},
    {IDD_SUN_DATA, &W::hSunData, true, kCreateDialogFailedText, SunDataCommands, kNoCount, nullptr, nullptr, 0, nullptr},
    {0, kNone, true, nullptr, nullptr, kNoCount, nullptr, nullptr, 0, nullptr, {}, 0, ReadyTabPictures},
    {IDD_MOON_TABLES, &W::hMoonTab, true, kCreateXxFailedText, nullptr, kNoCount, nullptr, nullptr, IDM_TABLES_MOON,
     OpenMoonTablesWindow},
    {IDD_MOON_DATA, &W::hMoonData, true, kCreateDialogFailedText, MoonDataCommands, kNoCount, nullptr, nullptr, 0, nullptr},
    {IDD_PLANET_TABLES, &W::hPlanetTab, true, kCreateXxFailedText, nullptr, kNoCount, nullptr, nullptr, IDM_TABLES_PLANET,
     OpenPlanetTablesWindow},
    {IDD_PLANET_DATA, &W::hPlanetData, true, kCreateDialogFailedText, PlanetDataCommands, kNoCount, nullptr, nullptr, 0, nullptr},
    // Kept hidden between openings; each opening after its close shows it as a new one.
    {IDD_ILLUSTRATIONS, &W::hIllustrations, true, kCreateDialogFailedText, IllustrationsCommands, kNoCount,
     ShowFirstIllustration, nullptr, IDM_HELP_ILLUSTRATIONS, ShowIllustrations},
    {IDD_ABOUT, &W::hAbout, true, kCreateXxFailedText, AboutCommands, kNoCount, nullptr, nullptr, IDM_HELP_ABOUT, ShowAbout},
    {IDD_NOTES, &W::hNotes, true, kCreateXxFailedText, NotesCommands, kNoCount, nullptr, nullptr, IDM_HELP_NOTES, ShowNotes},
    // The file is loaded into the Orbital Data window.
    {IDD_TEXT_EDITOR, &W::hTextEditor, true, kCreateDialogFailedText, TextEditorCommands, kNoCount, nullptr, nullptr, IDM_FILE_OPEN,
     OpenMinorPlanetFile},
    // The view dialogs: a menu item without a command opens the view on the simulated date.
    {IDD_ECLIPTIC_VIEW, &W::hEclipticProjection, true, kCreateDialogFailedText, EclipticViewCommands, kNoCount,
     CheckEclipticViewBoxes, nullptr, IDM_DIALOGS_ECLIPTIC_VIEW, nullptr,
     ViewOf(View::Ecliptic, DrawEclipticChart, kShowsMinorPlanet,
            {SetEclipticViewMonthIndex, IDC_ECLIPTIC_MONTH_LIST, IDC_ECLIPTIC_YEAR, IDC_ECLIPTIC_DAY, 0, 0, false},
            ViewPicture::InControl, ReleaseEclipticViewBitmap)},
    {IDD_JUPITERS_MOONS, &W::hJupitersMoons, true, kCreateDialogFailedText, JupitersMoonsCommands, kNoCount, nullptr, nullptr,
     IDM_DIALOGS_JUPITERS_MOONS, nullptr,
     ViewOf(View::JupitersMoons, DrawJupitersMoons, kShowsOwnFields,
            {SetGiantViewsMonthIndex, IDC_GIANT_MONTH_LIST, IDC_JUPITER_YEAR, IDC_JUPITER_DAY, IDC_JUPITER_HOUR,
             IDC_JUPITER_GO, false},
            ViewPicture::Kept)},
    {IDD_SATURNS_MOONS, &W::hSaturnsMoons, true, kCreateDialogFailedText, SaturnsMoonsCommands, kNoCount, nullptr, nullptr,
     IDM_DIALOGS_SATURNS_MOONS, nullptr,
     ViewOf(View::SaturnsMoons, DrawSaturnsMoons, kShowsOwnFields,
            {SetGiantViewsMonthIndex, IDC_GIANT_MONTH_LIST, IDC_SATURN_YEAR, IDC_SATURN_DAY, IDC_SATURN_HOUR,
             IDC_SATURN_GO, false},
            ViewPicture::Kept)},
    {IDD_SATURNS_RINGS, &W::hSaturnsRings, true, kCreateDialogFailedText, SaturnsRingsCommands, kNoCount, nullptr, nullptr,
     IDM_DIALOGS_SATURNS_RINGS, nullptr,
     ViewOf(View::SaturnsRings, DrawSaturnsRings, kShowsOwnFields,
            {SetGiantViewsMonthIndex, IDC_GIANT_MONTH_LIST, IDC_RINGS_YEAR, IDC_RINGS_DAY, 0, IDC_RINGS_GO, false},
            ViewPicture::Kept)},
    // Opened from Illustrations (">> Ecliptic - Equatorial View") on the simulated month, kept in
    // the sky pages' record that it shows.
    {IDD_SKY_VIEW, &W::hSkyView, true, kCreateDialogFailedText, SkyViewCommands, kNoCount, nullptr, nullptr, 0, OpenSkyView,
     ViewOf(View::Sky, DrawSkyViewChart, kShowsOwnFields, kNoDateFields, ViewPicture::Kept)},
    {IDD_SOLAR_ECLIPSE_PATH, &W::hSolarEclipsePath, true, kCreateDialogFailedText, SolarEclipsePathCommands, kNoCount,
     ShowChosenEclipseFields, nullptr, 0, nullptr},
    {IDD_LUNAR_LIBRATION, &W::hLunarLibration, true, kCreateDialogFailedText, LunarLibrationCommands, kNoCount, nullptr, nullptr,
     IDM_DIALOGS_LUNAR_LIBRATION, nullptr,
     ViewOf(View::LunarLibration, DrawLunarLibration, kShowsOwnFields,
            {SetGiantViewsMonthIndex, IDC_GIANT_MONTH_LIST, IDC_LIBRATION_YEAR, IDC_LIBRATION_DAY, 0,
             IDC_LIBRATION_GO, true},
            ViewPicture::Kept)},
    {IDD_LUNAR_PHASES, &W::hLunarPhases, true, kCreateDialogFailedText, LunarPhasesCommands, kNoCount, nullptr, nullptr, 0, nullptr},
    {IDD_LUNAR_CALENDAR, &W::hLunarCalendar, true, kCreateDialogFailedText, LunarCalendarCommands, kNoCount, nullptr, nullptr,
     IDM_DIALOGS_LUNAR_CALENDAR, nullptr,
     ViewOf(View::LunarCalendar, DrawLunarCalendar, kShowsOwnFields,
            {SetLunarCalendarMonthIndex, IDC_CALENDAR_MONTH_LIST, IDC_CALENDAR_YEAR, 0, 0, IDC_CALENDAR_GO, false},
            ViewPicture::Kept)},
    {IDD_CONV_JULIAN_DAY, &W::hConTransJDCalendar, true, kCreateXxFailedText, JulianDayCommands, kNoCount, nullptr, nullptr,
     IDM_CONV_JULIAN_DAY, ShowJulianDayConversion},
    {IDD_CONV_DMS_DEGREES, &W::hConTransDMSdegree, true, kCreateXxFailedText, DmsDegreesCommands, kNoCount, nullptr, nullptr,
     IDM_CONV_DMS_DEGREES, ShowDmsConversion},
    {IDD_CONV_EQUATORIAL_ECLIPTIC, &W::hConTransEquatEclip, true, kCreateXxFailedText, EquatorialEclipticCommands, kNoCount,
     nullptr, nullptr, IDM_CONV_EQUATORIAL_ECLIPTIC, ShowEquatorialEclipticConversion},
    {IDD_CONV_SIDEREAL, &W::hConTransSiderealDateTime, true, kCreateXxFailedText, SiderealCommands, kNoCount, nullptr,
     nullptr, IDM_CONV_SIDEREAL, ShowSiderealConversion},
    {IDD_SUN_EPHEMERIS, &W::hSunEphem, true, kCreateDialogFailedText, SunEphemerisCommands,
     {[] { return SunPages().SunEphemNumberofDays; }, IDC_SUN_EPHEM_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_SUN_RISE_TRANSIT_SET, &W::hSunRiseTransitSet, true, kCreateDialogFailedText, SunRiseTransitSetCommands,
     {[] { return SunPages().SunRTSNumberofDays; }, IDC_SUN_RTS_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_SOLAR_ECLIPSE_TABLE, &W::hSunEclipseTable, true, kCreateDialogFailedText, SolarEclipseTableCommands,
     {[] { return SunPages().SunEclipseNumberofYears; }, IDC_SOLAR_ECLIPSE_YEARS}, nullptr, nullptr, 0, nullptr},
    {IDD_MOON_EPHEMERIS, &W::hMoonEphem, true, kCreateDialogFailedText, MoonEphemerisCommands,
     {[] { return MoonPages().MoonEphemNumberofDays; }, IDC_MOON_EPHEM_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_MOON_RISE_TRANSIT_SET, &W::hMoonRiseTransitSet, true, kCreateDialogFailedText, MoonRiseTransitSetCommands,
     {[] { return MoonPages().MoonRTSNumberofDays; }, IDC_MOON_RTS_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_MOON_PHASE, &W::hMoonPhase, true, kCreateDialogFailedText, MoonPhaseCommands,
     {[] { return MoonPages().MoonPhaseNumberofDays; }, IDC_MOON_PHASE_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_MOON_PHASE_QUARTERLY, &W::hQuarterlyPhases, true, kCreateDialogFailedText, QuarterlyPhasesCommands, kNoCount, nullptr, nullptr,
     0, nullptr},
    {IDD_LUNAR_ECLIPSE_TABLE, &W::hLunarEclipse, true, kCreateDialogFailedText, LunarEclipseCommands,
     {[] { return MoonPages().MoonEclipseNumberofYears; }, IDC_LUNAR_ECLIPSE_YEARS}, nullptr, nullptr, 0, nullptr},
    {IDD_EQUINOX_SOLSTICE, &W::hEarthEquinoxSolstice, true, kCreateDialogFailedText, EquinoxSolsticeCommands,
     {[] { return PlanetPages().EquinSolstNumberofYears; }, IDC_EQUINOX_YEARS}, nullptr, nullptr, 0, nullptr},
    {IDD_PLANET_EPHEMERIS, &W::hPlanetEphem, true, kCreateDialogFailedText, PlanetEphemerisCommands,
     {[] { return PlanetPages().PlanetEphemNumberDays; }, IDC_PLANET_EPHEM_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_PLANET_RISE_TRANSIT_SET, &W::hPlanetRiseTransitSet, true, kCreateDialogFailedText, PlanetRiseTransitSetCommands,
     {[] { return PlanetPages().PlanetRTSNumberofDays; }, IDC_PLANET_RTS_DAYS}, nullptr, nullptr, 0, nullptr},
    {IDD_PLANET_PHENOMENA, &W::hPlanetPhenomena, true, kCreateDialogFailedText, PlanetPhenomenaCommands,
     {[] { return PlanetPages().PlanetPhenomenaNumberofEvents; }, IDC_PHENOMENA_EVENTS}, nullptr, nullptr, 0, nullptr},
    {IDD_MINOR_PLANET_EPHEMERIS, &W::hAsteroidEphem, true, kCreateDialogFailedText, MinorPlanetEphemerisCommands, kNoCount, nullptr,
     nullptr, 0, nullptr},
    {IDD_SELECT_DATE, &W::hSelectDate, true, kCreateDialogFailedText, SelectDateCommands, kNoCount, nullptr, nullptr,
     IDM_TOOLS_SELECT_DATE, ShowSelectADate},
    {IDD_SET_YOUR_LOCATION, &W::hYourLatLong, true, kCreateDialogFailedText, YourLocationCommands, kNoCount, nullptr, nullptr, 0,
     nullptr},
    // Its fields show the place of record: filled as it is shown and after the observer moved.
    {IDD_SET_LOCATION, &W::hLatitudeLongitude, true, kCreateDialogFailedText, SetLocationCommands, kNoCount, FillSetLocation,
     ShowSetLocationLists, 0, nullptr, kNoView, kFillsFromObserver},
    {IDD_SELECT_PLANETS, &W::hSelectPlanetsView, true, kCreateDialogFailedText, SelectPlanetsCommands, kNoCount, nullptr, nullptr,
     IDM_VIEW_SELECT_PLANETS, ShowSelectPlanets},
    {IDD_ORBITAL_SPEED, &W::hOrbitalMotion, true, kCreateDialogFailedText, OrbitalSpeedCommands, kNoCount, nullptr, nullptr,
     IDM_TOOLS_ORBITAL_SPEED, ShowOrbitalSpeed},
    {IDD_INCREMENTAL_MOTION, &W::hOrbitalIncrementalMotion, true, kCreateDialogFailedText, IncrementalMotionCommands, kNoCount,
     nullptr, nullptr, IDM_TOOLS_INCREMENTAL_MOTION, ShowIncrementalMotion},
    // Its bar and field show the Orbit Scale of record: filled as it is shown and after the scale changed.
    {IDD_ORBIT_SCALE, &W::hOrbitalScale, true, kCreateDialogFailedText, OrbitScaleCommands, kNoCount, ShowOrbitScaleIn,
     nullptr, IDM_TOOLS_ORBIT_SCALE, ShowOrbitScale, kNoView, kFillsFromOrrerySettings},
    {IDD_OFFSET, &W::hOffsetCenter, true, kCreateDialogFailedText, OffsetCommands, kNoCount, nullptr, nullptr, IDM_TOOLS_OFFSET,
     ShowOffset},
    {0, kNone, true, nullptr, nullptr, kNoCount, nullptr, nullptr, 0, nullptr, {}, 0, LoadFileDialogLibrary},
};
// Counts the rows without a template too, so a caller looping up to it also meets rows whose
// window is null.
constexpr std::size_t kRowCount = sizeof kRows / sizeof kRows[0];

// ---- the rows checked when compiled --------------------------------------------------------------

constexpr bool EveryViewHasOneRow()
{
    // One pass over the table for each view number from 0 to kViewCount - 1. The table is small
    // and the work is done by the compiler, so the nested loops cost nothing at run time.
    for (int view = 0; view < kViewCount; ++view) {
        // Starts again at 0 for each view, so the total belongs to this view alone.
        int rows = 0;
        for (const DialogRow& row : kRows)
            if (row.view.isView && static_cast<int>(row.view.view) == view)
                ++rows;
        // Refuses a missing view and a doubled one alike: without the Sky row the count for
        // View::Sky would be 0, and with a second row naming it the count would be 2.
        if (rows != 1)
            return false;
    }
    return true;
}
// The compiler can evaluate this because a row holds only constants: ids, flags, addresses of
// functions and members, and lambdas without captures, which are stored here but not called. A
// column whose value is known only at run time would break every assertion below as well as the
// table.
static_assert(EveryViewHasOneRow(), "each View of Scene.h has exactly one row here");

// Catches what the check above can't see. Its loop asks only for numbers below kViewCount, so a
// row whose view lies outside that range would match none of them and pass uncounted.
constexpr bool EveryViewRowNamesAView()
{
    for (const DialogRow& row : kRows)
        if (row.view.isView && !(static_cast<int>(row.view.view) >= 0 && row.view.view < View::Count))
            return false;
    return true;
}
static_assert(EveryViewRowNamesAView(), "a view row names no View below View::Count");

// A view row needs a template to be made from, a window field so that RowOfWindow can find it when
// it is shown or hidden, and a function that draws it. ViewOf accepts a null redraw, so the test
// has to be here.
constexpr bool EveryViewRowIsDrawn()
{
    for (const DialogRow& row : kRows)
        if (row.view.isView && (!row.templateId || !row.window || !row.view.redraw))
            return false;
    return true;
}
static_assert(EveryViewRowIsDrawn(), "a view row has no template, window or redraw");

// A view opens by its row's command, or from its menu item on the simulated date (its date fields).
constexpr bool EveryViewRowOpens()
{
    for (const DialogRow& row : kRows) {
        // True only when all three parts are there. Jupiter's Moons has its menu item,
        // SetGiantViewsMonthIndex and IDC_GIANT_MONTH_LIST, so its null show command is accepted
        // below. The Sky view has menu item 0 and no date fields, so this is false for it and it
        // passes through OpenSkyView.
        const bool opensOnTheDate = row.menuItem && row.view.date.keepMonth && row.view.date.monthList;
        if (row.view.isView && !row.showCommand && !opensOnTheDate)
            return false;
    }
    return true;
}
static_assert(EveryViewRowOpens(), "a view row has neither a show command nor a menu item with date fields");

// FillShownDialog and FillMadeDialogsShowing test fillShows and then call fillWhenMade without
// testing it, so bits without a fill would end in a call through a null pointer. The reverse is
// allowed: the Illustrations row has a fill and no bits, and is filled by FillMadeDialog only.
constexpr bool EveryRowThatShowsTheSceneFillsItself()
{
    for (const DialogRow& row : kRows)
        if (row.fillShows && !row.fillWhenMade)
            return false;
    return true;
}
static_assert(EveryRowThatShowsTheSceneFillsItself(), "a row says what of the scene it fills but has no fill");

// A row with a menu item must say how it opens: by its show command, as Orbit Scale does with
// ShowOrbitScale, or by being a view, as Saturn's Rings is. For a view, EveryViewRowOpens then
// asks for the date fields too.
constexpr bool EveryMenuItemShowsItsDialog()
{
    for (const DialogRow& row : kRows)
        if (row.menuItem && !row.showCommand && !row.view.isView)
            return false;
    return true;
}
static_assert(EveryMenuItemShowsItsDialog(), "a menu item's row has no show command and is no view");

} // namespace

// Points at the first row of a constant array that lives as long as the program, so callers may
// keep the pointer and have nothing to free. Valid indexes run from 0 to DialogRowCount() - 1, in
// the order of the table, which is also the order in which FillMadeDialogsShowing fills the
// dialogs.
const DialogRow* DialogRows()
{
    return kRows;
}

std::size_t DialogRowCount()
{
    return kRowCount;
}

// Compares the handle with the one now recorded for each row, so the answer follows the Windows()
// record: a window not recorded there gives null, and callers must expect that. HandlerOfDialog,
// for one, then goes on to test for an Illustrations dialog. The search stops at the first match,
// and the row returned stays valid after the window is gone.
const DialogRow* RowOfWindow(HWND window)
{
    // Fields of dialogs not made yet are null as well, so without this test a null window would
    // match the first such row and return a dialog that has nothing to do with the caller.
    if (!window)
        return nullptr;
    for (const DialogRow& row : kRows)
        if (row.window && Windows().*row.window == window)
            return &row;
    return nullptr;
}

// Compares the member pointers themselves and doesn't read Windows(), so it finds the row even
// while the dialog has not been made.
const DialogRow* RowOfField(WindowField field)
{
    // The first half of the test keeps a null field from matching: the opening row of the table
    // has kNone as its window, and two null member pointers compare equal.
    for (const DialogRow& row : kRows)
        if (row.window && row.window == field)
            return &row;
    return nullptr;
}

// Gives the first row that carries the menu item, or null when no row does, which tells the caller
// that the item is not one of the table's.
const DialogRow* RowOfMenuItem(UINT item)
{
    // Many rows have menu item 0, meaning none. Skipping them keeps an item of 0 from returning
    // the first row, which only loads the tab controls' library.
    for (const DialogRow& row : kRows)
        if (row.menuItem && row.menuItem == item)
            return &row;
    return nullptr;
}
