// Commands of the orrery control dialogs. The orbit-scale bar is served by the dialog
// procedure's frame; the rest is here.
#include "DateTools.h"
#include "OrreryControlsCommands.h"

#include <optional>
#include <string>

#include "DateChecks.h"
#include "DateChecksReset.h"
#include "FrameCalls.h"
#include "DialogFields.h"
#include "DialogIdioms.h"
#include "FormatNumber.h"
#include "LoadedMinorPlanet.h"
#include "MainViewPainter.h"
#include "Scene.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "AnimationClock.h"
#include "OrreryControls.h"
#include "ResourceIds.h"
#include "SelectPlanetsBoxes.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "WindowsText.h"

namespace {
// How often "Set/Reset Date" met a year outside 1900..2100 since "Select a Date" was opened: the
// notice is shown the first time only.
int g_invalidYearCount = 0;
} // namespace

void ForgetInvalidYearNotice()
{
    g_invalidYearCount = 0;
}

void ShowOrbitScaleIn(HWND dialog)
{
    HWND bar = GetDlgItem(dialog, IDC_SCALE_ZOOM);
    if (!bar)
        return;
    const int position = static_cast<int>(Orrery().scaleBarPosition);
    SCROLLINFO shown = {};
    shown.cbSize = sizeof shown;
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The thumb (a page of 10) reaches the scale's whole range and no further.
    SCROLLINFO si = shown;
    si.nMin = kOrbitScaleMin;
    si.nMax = kOrbitScaleMax + 9;
    si.nPage = 10;
    si.nPos = position;
    // Set only when it changes: under Wine each setting is a round of messages.
    if (!GetScrollInfo(bar, SB_CTL, &shown) || shown.nMin != si.nMin || shown.nMax != si.nMax ||
        shown.nPage != si.nPage || shown.nPos != si.nPos)
        SetScrollInfo(bar, SB_CTL, &si, TRUE);
    SetField(dialog, IDC_SCALE_TEXT, std::to_string(position));
}

void ShowLoadedObjectInOrrery(HWND mainWindow)
{
    // The other views hold a scale of their own (Earth Moon Sun, Apparent Sun) or none (the Sky
    // View's bar is its clock): switching back to this one calls this again.
    const LoadedMinorPlanet& state = MinorPlanetState();
    if (!MinorPlanetDrawn(state) || Orrery().mode != OrreryMode::OrbitingPlanets)
        return;
    // The object as the orrery draws it (DrawnOrbitOf), on the date shown.
    const MinorPlanetOrbit minor = DrawnOrbitOf(state);
    const CalendarDate shown = DisplayedDate();
    FittedBody body;
    body.orbit = OrbitShape{minor.e, minor.a, minor.O, minor.i, minor.L, minor.p};
    body.days = DaysFromEpoch(minor.year, minor.month, minor.day, shown.year, shown.month, shown.day);
    SetScaleBarPosition(OrbitScaleShowingBody(OrreryAreaBesideElementList(mainWindow), body, FramingOf(Orrery())));
}

namespace {

INT_PTR HideAndRefresh(HWND dialog)
{
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

INT_PTR ShowHelp(HWND dialog, int buttonId)
{
    const HelpBox* box = OrreryHelpBox(buttonId);
    CaelvexMessageBox(dialog, box->text, box->caption, MB_OK);
    SetFocus(dialog);
    return FALSE;
}

CalendarDate SimulationDateNow()
{
    return SimulatedTime().shown.date();
}

void SelectMonth(HWND dialog, int month)
{
    SetSelectDateMonth(month - 1);
    SendDlgItemMessageW(dialog, IDC_SELECT_DATE_MONTH_LIST, CB_SETCURSEL, month - 1, 0);
}

// "Position Planets at a Date" shows date in its fields and month list.
void ShowDateInSelectDate(HWND dialog, const CalendarDate& date)
{
    SetDialogItemTextUtf8(dialog, IDC_SELECT_DATE_DAY, FormatNumber(date.day, KeepNotation, 0));
    SetDialogItemTextUtf8(dialog, IDC_SELECT_DATE_YEAR, FormatNumber(date.year, KeepNotation, 0));
    if (date.month >= 1 && date.month <= 12)
        SelectMonth(dialog, date.month);
}

// The date applied: the main view restarts from it at the real clock's speed when the date was
// reset, and the notices of what the clock replaced.
void TellDateFix(HWND dialog, const CalendarDate& typed, const DateOutcome& outcome)
{
    switch (outcome.fix) {
    case DateFix::NoSuchDayIsToday:
        if (const char* notice = InvalidDayNotice(typed))
            CaelvexMessageBox(nullptr, notice, "Notice", MB_OK | MB_ICONINFORMATION);
        SetClockSpeed(0.005);
        break;
    case DateFix::YearReplaced:
        g_invalidYearCount += 1;
        if (g_invalidYearCount == 1)
            Notice(dialog, "Invalid Year");
        break;
    default:
        break;
    }
}

} // namespace

void ShowSimulatedDateInSelectDate(HWND dialog)
{
    if (dialog)
        ShowDateInSelectDate(dialog, SimulationDateNow());
}

namespace {

// ---- Position Planets at a Date (364) -----------------------------------------------------------

// The date typed into "Position Planets at a Date", checked: the day and year as typed and the month
// of its list. Day and year both emptied stand for today (the reset: {0, month, 0}); a day without
// a year, or a year without a day, is a bad field like any other. Nothing after the one message
// that names the bad or missing field.
const FieldRange kNoCount = {"", 0, 0, true};

std::optional<CalendarDate> TypedDate(HWND dialog)
{
    const int month = DateTools().selectDateMonthIndex + 1;
    if (IsMissingDateText(FieldText(dialog, IDC_SELECT_DATE_DAY).c_str()) &&
        IsMissingDateText(FieldText(dialog, IDC_SELECT_DATE_YEAR).c_str()))
        return CalendarDate{0, month, 0};
    TableStart typed{};
    if (!ReadTableEntry(dialog, month, IDC_SELECT_DATE_DAY, IDC_SELECT_DATE_YEAR, 0, kNoCount, &typed))
        return std::nullopt;
    return typed.date;
}

// The typed date applied by the clock's one verb, with the notices of what its rules replaced.
void ApplyTypedDate(HWND dialog, const CalendarDate& typed)
{
    TellDateFix(dialog, typed, SetSimulationDate(typed));
}

// "Set/Reset Date": the typed date applied; the dialog stays and shows the date applied.
INT_PTR OnSetResetDate(HWND dialog)
{
    const std::optional<CalendarDate> typed = TypedDate(dialog);
    if (!typed)
        return FALSE;
    ApplyTypedDate(dialog, *typed);
    ShowDateInSelectDate(dialog, SimulationDateNow());
    ShowWindow(dialog, SW_SHOW);
    return FALSE;
}

// "OK" applies the typed date as "Set/Reset Date" does and closes the dialog with the motion
// dialogs; shown again, it is filled from the simulated date.
INT_PTR OnSelectDateOk(HWND dialog)
{
    const std::optional<CalendarDate> typed = TypedDate(dialog);
    if (!typed)
        return TRUE;
    ShowWindow(Windows().hOrbitalMotion, SW_HIDE);
    ShowWindow(Windows().hOrbitalIncrementalMotion, SW_HIDE);
    FocusAsAClickDoes(dialog, IDC_SELECT_DATE_SET);
    ApplyTypedDate(dialog, *typed);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

} // namespace

INT_PTR SelectDateCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_SELECT_DATE_SET: return OnSetResetDate(dialog);
    case IDC_SELECT_DATE_OK: return OnSelectDateOk(dialog);
    case IDC_SELECT_DATE_HELP: return ShowHelp(dialog, id);
    default: return kCommandNotHandled; // the month combo belongs to the frame
    }
}

namespace {

// ---- Offset (368) -------------------------------------------------------------------------------------

// "OK" takes both offsets only when both are numbers within their range; otherwise one message
// names the bad fields, the first is focused and the dialog stays open with what was typed.
INT_PTR OnOffsetOk(HWND dialog)
{
    FieldChecks checks;
    double vertical = 0.0, horizontal = 0.0;
    CheckNumberField(&checks, IDC_OFFSET_VERTICAL, FieldText(dialog, IDC_OFFSET_VERTICAL), kVerticalOffsetField,
                     &vertical);
    CheckNumberField(&checks, IDC_OFFSET_HORIZONTAL, FieldText(dialog, IDC_OFFSET_HORIZONTAL),
                     kHorizontalOffsetField, &horizontal);
    if (ReportFieldProblems(dialog, checks))
        return TRUE;
    SetViewOffsets(vertical, horizontal, FieldText(dialog, IDC_OFFSET_VERTICAL),
                   FieldText(dialog, IDC_OFFSET_HORIZONTAL));
    return HideAndRefresh(dialog);
}

} // namespace

INT_PTR OffsetCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_OFFSET_OK: return OnOffsetOk(dialog);
    case IDC_OFFSET_HELP: return ShowHelp(dialog, id);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Select Planets (300) ------------------------------------------------------------------------------

// The planet's flag or its orbit's for a box of the dialog; false for any other control.
bool SetPlanetFlagOfBox(int id, int checked)
{
    for (const SelectPlanetsBoxes& boxes : kSelectPlanetsBoxes) {
        if (id == boxes.orbitBox) {
            SetPlanetShown(boxes.planet, checked);
            return true;
        }
        if (id == boxes.pathBox) {
            SetPlanetPathShown(boxes.planet, checked);
            return true;
        }
    }
    return false;
}

} // namespace

INT_PTR SelectPlanetsCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    if (SetPlanetFlagOfBox(id, SenderCheckState() == BST_CHECKED ? 1 : 0))
        return TRUE;
    if (id == IDC_SELECT_PLANETS_OK)
        return HideAndRefresh(dialog);
    return kCommandNotHandled;
}

// ---- Orbit Scale (370) ---------------------------------------------------------------------------------

INT_PTR OrbitScaleCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_SCALE_OK: return HideAndRefresh(dialog);
    case IDC_SCALE_HELP: return ShowHelp(dialog, id);
    default: return kCommandNotHandled;
    }
}

namespace {

// ---- Orbital Speed (372) and Incremental Motion (373) ---------------------------------------------------

// "Orbital Speed": each speed radio sets the speed and is the only one checked; the arrows set
// the direction.
struct SpeedRadio {
    int id;
    double speed;
};
const SpeedRadio kSpeedRadios[] = {
    {IDC_SPEED_DEFAULT, 0.005}, {IDC_SPEED_3, 1.0}, {IDC_SPEED_2, 0.5}, {IDC_SPEED_1, 0.1}, {IDC_SPEED_PAUSE, 0.0}};

INT_PTR SelectSpeed(HWND dialog, double speed)
{
    SetClockSpeed(speed);
    ShowSpeedInOrbitalSpeed(dialog);
    return FALSE;
}

INT_PTR OnSpeedCommand(HWND dialog, int id)
{
    for (const SpeedRadio& radio : kSpeedRadios)
        if (radio.id == id)
            return SelectSpeed(dialog, radio.speed);
    switch (id) {
    case IDC_SPEED_STOP: // "||"
        SelectSpeed(dialog, 0.0);
        return TRUE;
    case IDC_SPEED_FORWARD: // ">"
        SetClockDirection(MotionDirection::Forward);
        return TRUE;
    case IDC_SPEED_BACKWARD: // "<"
        SetClockDirection(MotionDirection::Backward);
        return TRUE;
    default:
        return kCommandNotHandled;
    }
}

} // namespace

void ShowSpeedInOrbitalSpeed(HWND dialog)
{
    for (const SpeedRadio& radio : kSpeedRadios)
        SendDlgItemMessageW(dialog, radio.id, BM_SETCHECK, radio.speed == SimulationClockRate().daysPerTick ? BST_CHECKED : BST_UNCHECKED,
                            0);
}

void SelectDefaultSpeed()
{
    SetClockSpeed(0.005);
}

void SetOrbitForward()
{
    SetClockDirection(MotionDirection::Forward);
}

void CloseMotionDialogs()
{
    ShowWindow(Windows().hOrbitalMotion, SW_HIDE);
    ShowWindow(Windows().hOrbitalIncrementalMotion, SW_HIDE);
    // "Position Planets at a Date" shows the simulation date when it is shown again.
    ShowWindow(Windows().hSelectDate, SW_HIDE);
}

void EndMotionAt(const CalendarDate& reached, bool forward)
{
    if (forward)
        SetOrbitForward();
    SelectDefaultSpeed();
    SetSimulationDate(reached);
}

void FollowClockTick(const ClockTick& tick)
{
    if (tick.leftRange) {
        ResetDialogSettings();
        EndMotionAt(DisplayedDate(), true);
        CloseMotionDialogs();
    }
}

namespace {

// The date the animation has reached: the clock's date, which the frames move while the
// simulation date stays where the animation started.
CalendarDate AnimationClockDate()
{
    return SimulatedTime().clock.date();
}

// "OK" of Orbital Speed: the date the animation has reached stays, and it runs forward again.
INT_PTR OnOrbitalSpeedOk()
{
    EndMotionAt(AnimationClockDate(), true);
    CloseMotionDialogs();
    return TRUE;
}

// "OK" of Incremental Motion: the date the steps have reached stays.
INT_PTR OnIncrementalOk()
{
    EndMotionAt(SimulationDateNow(), false);
    CloseMotionDialogs();
    return TRUE;
}

INT_PTR OnStep(bool forward)
{
    SetClockSpeed(0.005);
    StepSimulationDateBy(DateTools().dateStepIndex, forward);
    return FALSE;
}

} // namespace

INT_PTR OrbitalSpeedCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_SPEED_OK: return OnOrbitalSpeedOk();
    case IDC_SPEED_HELP: return ShowHelp(dialog, id);
    default: return OnSpeedCommand(dialog, id);
    }
}

INT_PTR IncrementalMotionCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_STEP_FORWARD: return OnStep(true);
    case IDC_STEP_BACKWARD: return OnStep(false);
    case IDC_STEP_OK: return OnIncrementalOk();
    case IDC_STEP_HELP: return ShowHelp(dialog, id);
    default: return kCommandNotHandled; // the increment combo belongs to the frame
    }
}

