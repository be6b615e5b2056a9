/*
 * Works out the Moon phases and daily pictures of a month, then turns them into a list of drawing
 * steps. ComputeLunarCalendarMonth finds the phase days first, because they correct the picture
 * that a day's phase angle suggests. LunarCalendarDrawing takes the finished month and touches no
 * screen itself: it returns the steps in order, background first, so that later shapes lie over
 * earlier ones. A day's shadow offset can depend on the day before, so the days are drawn in
 * ascending order with one ShadowState for the month.
 */
#include "LunarCalendar.h"

#include "AADate.h"
#include "AADynamicalTime.h"
#include "BuiltInLists.h"
#include "DateRules.h"
#include "MoonTables.h"
#include "MoonText.h"
#include "MoonIllumination.h"
#include "MathConstants.h"

LunarPhaseDays FindLunarPhaseDays(int year, int month)
{
    LunarPhaseDays days;
    // A month that fails the table check gets the days as constructed, without any phase being
    // computed.
    if (!IsTableDate({year, month, 1}))
        return days;
    int count[4] = {0, 0, 0, 0};
    const int k0 = FirstLunationOfMonth(year, month);
    // Phases lie 0.25 apart in k, so type repeats every four steps: n = 6 gives k0 + 1.25 and type
    // 1. The 89 steps span 22 lunations, far more than a month; the date test below drops what
    // falls outside it.
    for (int n = 1; n <= 89; ++n) {
        const double k = k0 + (n - 1) * 0.25;
        const int type = (n - 1) % 4;
        // The phase instant is dynamical time; its day is the UT date. Pi to 7 decimals, as the
        // calendar has always been computed.
        long y = 0, m = 0, d = 0, h = 0, mi = 0;
        double s = 0;
        CAADate(CAADynamicalTime::TT2UTC(MoonPhaseInstant(k, kPiTo7Decimals)), true).Get(y, m, d, h, mi, s);
        if (y != year || m != month)
            continue;
        // A lunation lasts about 29.5 days, so one kind of phase can fall twice in a long month.
        // As k only rises, the earlier day lands in first and the later in second.
        if (count[type] == 0) {
            days.first[type] = static_cast<int>(d);
            count[type] = 1;
        } else if (count[type] == 1) {
            days.second[type] = static_cast<int>(d);
            count[type] = 2;
        }
    }
    return days;
}

const char* MoonPictureName(MoonPicture picture)
{
    switch (picture) {
    case MoonPicture::WaxingCrescent: return "Waxing_Crescent";
    case MoonPicture::WaningCrescent: return "Waning_Crescent";
    case MoonPicture::WaxingGibbous: return "Waxing_Gibbous";
    case MoonPicture::WaningGibbous: return "Waning_Gibbous";
    case MoonPicture::NewMoon: return "New_Moon";
    case MoonPicture::FirstQuarter: return "First_Quarter";
    case MoonPicture::FullMoon: return "Full_Moon";
    case MoonPicture::LastQuarter: return "Last_Quarter";
    default: return "";
    }
}

// The caller passes 180 minus the phase angle, so x runs from 0 at new moon to 180 at full moon: a
// phase angle of 120 gives 60, a crescent. The bounds are strict, so exactly 0, 90 or 180 gives
// None. The four principal phases are never returned here; PictureOfDay assigns them.
MoonPicture PictureFromIllumination(double x, bool waxing, bool waning)
{
    if (waxing && x > 0 && x < 90)
        return MoonPicture::WaxingCrescent;
    if (waxing && x > 90 && x < 180)
        return MoonPicture::WaxingGibbous;
    if (waning && x > 0 && x < 90)
        return MoonPicture::WaningCrescent;
    if (waning && x > 90 && x < 180)
        return MoonPicture::WaningGibbous;
    return MoonPicture::None;
}

namespace {

// The phase entries in the order of the overrides: first quarter, full moon, last quarter, new moon.
const LunarPhaseType kOverrideOrder[4] = {kFirstQuarter, kFullMoon, kLastQuarter, kNewMoon};

// The default branch, here and in the two functions below, answers for kNewMoon, which has no case
// of its own.
MoonPicture AfterPhase(LunarPhaseType type)
{
    switch (type) {
    case kFirstQuarter: return MoonPicture::WaxingGibbous;
    case kFullMoon: return MoonPicture::WaningGibbous;
    case kLastQuarter: return MoonPicture::WaningCrescent;
    default: return MoonPicture::WaxingCrescent;
    }
}

MoonPicture BeforePhase(LunarPhaseType type)
{
    switch (type) {
    case kFirstQuarter: return MoonPicture::WaxingCrescent;
    case kFullMoon: return MoonPicture::WaxingGibbous;
    case kLastQuarter: return MoonPicture::WaningGibbous;
    default: return MoonPicture::WaningCrescent;
    }
}

MoonPicture OnPhase(LunarPhaseType type)
{
    switch (type) {
    case kFirstQuarter: return MoonPicture::FirstQuarter;
    case kFullMoon: return MoonPicture::FullMoon;
    case kLastQuarter: return MoonPicture::LastQuarter;
    default: return MoonPicture::NewMoon;
    }
}

// The days of the phase table in override order: the first days, then the second days.
template <typename Rule>
void ForEachPhaseDay(const LunarPhaseDays& phases, Rule rule)
{
    for (LunarPhaseType type : kOverrideOrder)
        rule(type, phases.first[type]);
    for (LunarPhaseType type : kOverrideOrder)
        rule(type, phases.second[type]);
}

} // namespace

// Each pass may overwrite kind, so the last match wins and the order of the passes matters. With
// the first quarter on the 5th, days 1 to 4 become waxing crescents, day 5 the first quarter and
// day 6 a waxing gibbous, whatever kind came in.
MoonPicture PictureOfDay(int day, MoonPicture kind, const LunarPhaseDays& phases)
{
    ForEachPhaseDay(phases, [&](LunarPhaseType type, int p) {
        if (day == p + 1)
            kind = AfterPhase(type);
    });
    ForEachPhaseDay(phases, [&](LunarPhaseType type, int p) {
        if (day == p - 1)
            kind = BeforePhase(type);
    });
    // Early in the month, before the month's first phase of each kind.
    const int* f = phases.first;
    struct EarlyRule {
        LunarPhaseType preceding, phase;
        MoonPicture picture;
    };
    const EarlyRule early[4] = {
        {kNewMoon, kFirstQuarter, MoonPicture::WaxingCrescent},
        {kFirstQuarter, kFullMoon, MoonPicture::WaxingGibbous},
        {kFullMoon, kLastQuarter, MoonPicture::WaningGibbous},
        {kLastQuarter, kNewMoon, MoonPicture::WaningCrescent},
    };
    // This loop matters for a phase on the 8th, since the next one repeats it for earlier days
    // without the test on the preceding phase. With new moon on the 1st and first quarter on the
    // 8th it does not apply, and days 2 to 7 keep their earlier result.
    for (const EarlyRule& rule : early)
        if (f[rule.preceding] != 1 && f[rule.phase] <= 8 && day >= 1 && day < f[rule.phase])
            kind = rule.picture;
    for (const EarlyRule& rule : early)
        if (f[rule.phase] <= 7 && day >= 1 && day < f[rule.phase])
            kind = rule.picture;
    // Runs last so that the day of a phase shows the phase itself, over anything the
    // neighbouring-day and early-month rules chose.
    ForEachPhaseDay(phases, [&](LunarPhaseType type, int p) {
        if (day == p)
            kind = OnPhase(type);
    });
    return kind;
}

LunarCalendarMonth ComputeLunarCalendarMonth(int year, int month, int firstWeekday)
{
    LunarCalendarMonth result;
    result.year = year;
    result.month = month;
    result.firstWeekday = firstWeekday;
    result.length = DaysInMonth(year, month);
    result.phases = FindLunarPhaseDays(year, month);
    for (int day = 1; day <= result.length; ++day) {
        // The illumination is taken at 0h of the day, while a phase may fall at any hour of it;
        // PictureOfDay settles the difference.
        const double jd = CAADate(year, month, day, true).Julian();
        const MoonIllumination now = MoonIlluminationAt(jd);
        const bool waxing = MoonWaxingAt(jd);
        const bool waning = !waxing;
        const MoonPicture kind = PictureFromIllumination(180 - now.phaseAngle, waxing, waning);
        result.pictures.push_back(PictureOfDay(day, kind, result.phases));
    }
    return result;
}

// ---- drawing ------------------------------------------------------------------------------------------

namespace {

const LunarColour kBlack = {0, 0, 0};
const LunarColour kWhite = {255, 255, 255};

LunarDrawStep Text(int x, int y, const std::string& text, int height, int width, LunarColour colour)
{
    LunarDrawStep step;
    step.shape = LunarShape::Text;
    step.x1 = x;
    step.y1 = y;
    step.text = text;
    step.fontHeight = height;
    step.fontWidth = width;
    step.textColour = colour;
    return step;
}

LunarDrawStep Fill(int x1, int y1, int x2, int y2, LunarColour colour)
{
    LunarDrawStep step;
    step.shape = LunarShape::FillRect;
    step.x1 = x1;
    step.y1 = y1;
    step.x2 = x2;
    step.y2 = y2;
    step.brush = colour;
    return step;
}

LunarDrawStep Line(std::vector<LunarPoint> points, int width, LunarColour colour)
{
    LunarDrawStep step;
    step.shape = LunarShape::Polyline;
    step.points = std::move(points);
    step.penWidth = width;
    step.pen = colour;
    return step;
}

LunarDrawStep Ellipse(int x1, int y1, int x2, int y2, int penWidth, LunarColour pen, bool hollow, LunarColour brush)
{
    LunarDrawStep step;
    step.shape = LunarShape::Ellipse;
    step.x1 = x1;
    step.y1 = y1;
    step.x2 = x2;
    step.y2 = y2;
    step.penWidth = penWidth;
    step.pen = pen;
    step.hollow = hollow;
    step.brush = brush;
    return step;
}

// The shadow shifts carried from day to day.
struct ShadowState {
    // s is the shift used by the waxing pictures and w by the waning ones. cw counts waning
    // crescent days and cx waxing gibbous days, day 1 excepted; all four return to 0 at a
    // principal phase.
    int s = 0, w = 0, cw = 0, cx = 0;
};

// Draws a light disk, lays black over its unlit part, then outlines it. A day of None draws
// nothing and leaves the shifts as they were.
void AddPicture(LunarDrawing& drawing, MoonPicture kind, int day, int X, int Y, int weekLowest,
                const LunarPhaseDays& phases, ShadowState& st)
{
    if (kind == MoonPicture::None)
        return;
    const int diskTop = kind == MoonPicture::WaningGibbous ? Y + 81 : Y + 82;
    drawing.push_back(Ellipse(X + 68, diskTop, X + 91, Y + 105, 1, {120, 120, 120}, false, {240, 240, 240}));
    switch (kind) {
    case MoonPicture::WaxingCrescent:
        st.w = 0;
        if (day == 1) {
            // On day 1 there is no previous shift, so it is derived from the next phase: a first
            // quarter on the 3rd gives 9 - 3 = 6, and day 2 then gets 7.
            st.s = 9 - weekLowest;
        } else {
            st.s += 1;
            // The lit strip on the right is s pixels wide, so the first crescent after a new moon
            // starts at 3 rather than 1.
            if (st.s == 1 || st.s == 2)
                st.s = 3;
        }
        drawing.push_back(Ellipse(X + 68 - st.s, Y + 80, X + 91 - st.s, Y + 107, 1, kBlack, false, kBlack));
        break;
    case MoonPicture::WaningCrescent: {
        st.s = 0;
        const int newMoon = phases.first[kNewMoon];
        if (day == 1) {
            st.w = weekLowest + 2;
        } else {
            st.cw += 1;
            st.w = 9 - st.cw;
            // Close to an early new moon the strip is counted back from it: with new moon on the
            // 5th, days 2, 3 and 4 get 4, 3 and 2.
            if (newMoon <= 7 && day <= newMoon)
                st.w = newMoon - day + 1;
        }
        drawing.push_back(Ellipse(X + 68 + st.w, Y + 80, X + 91 + st.w, Y + 107, 1, kBlack, false, kBlack));
        break;
    }
    case MoonPicture::WaxingGibbous:
        st.w = 0;
        if (day == 1) {
            // Joins the countdown of the later days: with full moon on the 5th, day 1 gets 8 and
            // days 2 to 4 get 7, 6 and 5.
            st.s = phases.first[kFullMoon] + 3;
        } else {
            st.cx += 1;
            st.s = 8 - st.cx;
        }
        // The left arc of the thick ring forms the curved shadow edge, and the rectangle blackens
        // what lies to its left. The ring's right arc falls beyond the disk. The waning gibbous
        // mirrors this.
        drawing.push_back(Ellipse(X + 66 + st.s, Y + 79, X + 94 + st.s, Y + 108, 4, kBlack, true, kBlack));
        drawing.push_back(Fill(X + 58 + st.s, Y + 79, X + 69 + st.s, Y + 108, kBlack));
        break;
    case MoonPicture::WaningGibbous:
        st.s = 0;
        if (day == 1) {
            // A last quarter on the 5th gives 5, and the following days 6, 7 and 8, moving the
            // shadow further over the right side.
            st.w = 10 - phases.first[kLastQuarter];
        } else {
            st.w += 1;
            if (st.w == 1 || st.w == 2)
                st.w = 3;
        }
        drawing.push_back(Ellipse(X + 68 - st.w, Y + 79, X + 94 - st.w, Y + 108, 4, kBlack, true, kBlack));
        drawing.push_back(Fill(X + 93 - st.w, Y + 79, X + 104 - st.w, Y + 108, kBlack));
        break;
    case MoonPicture::NewMoon:
        st = ShadowState();
        drawing.push_back(Ellipse(X + 69, Y + 83, X + 90, Y + 104, 1, kBlack, false, kBlack));
        break;
    case MoonPicture::FirstQuarter:
        st = ShadowState();
        st.s = 10;
        drawing.push_back(Fill(X + 57, Y + 82, X + 80, Y + 105, kBlack));
        break;
    case MoonPicture::FullMoon:
        st = ShadowState();
        break;
    case MoonPicture::LastQuarter:
        st = ShadowState();
        st.w = 10;
        drawing.push_back(Fill(X + 80, Y + 82, X + 103, Y + 105, kBlack));
        break;
    default:
        break;
    }
    // Drawn after the shadow, which would otherwise cover part of the outline.
    drawing.push_back(Ellipse(X + 68, diskTop, X + 91, Y + 105, 1, {0, 120, 255}, true, kBlack));
}

} // namespace

std::string LunarCalendarTitle(int year, int month)
{
    // Guards the index into kMonthNames; LunarCalendarDrawing leaves out an empty title.
    if (month < 1 || month > 12)
        return "";
    return std::string(kMonthNames[month - 1]) + " " + std::to_string(year);
}

LunarDrawing LunarCalendarDrawing(const LunarCalendarMonth& month)
{
    LunarDrawing drawing;
    // Each name centred over its column: the widths depend on the font the system gives.
    const char* const weekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int column = 0; column < 7; ++column) {
        drawing.push_back(Text(kLunarGridLeft + kLunarColumnWidth * column + kLunarColumnWidth / 2, 20,
                               weekdays[column], 13, 7, kBlack));
        drawing.back().centred = true;
    }
    const std::string title = LunarCalendarTitle(month.year, month.month);
    if (!title.empty()) {
        drawing.push_back(Text(kLunarGridLeft + 7 * kLunarColumnWidth / 2, kLunarTitleTop, title, kLunarTitleHeight,
                               kLunarTitleWidth, kBlack));
        drawing.back().centred = true;
    }
    // Seven columns and six rows of 75 pixels, starting at (42, 40); the grid lines below follow
    // the same step.
    drawing.push_back(Fill(42, 40, 567, 491, kBlack));
    drawing.push_back(Line({{42, 40}, {567, 40}, {567, 493}, {42, 493}, {42, 40}}, 6, kWhite));
    for (int x : {117, 192, 267, 342, 417, 492})
        drawing.push_back(Line({{x, 40}, {x, 492}}, 3, kWhite));
    for (int y : {115, 190, 265, 340, 415})
        drawing.push_back(Line({{42, y}, {567, y}}, 3, kWhite));

    const LunarPhaseDays& phases = month.phases;
    // The earliest phase day of the month, from which AddPicture derives the crescent shifts of
    // day 1.
    int weekLowest = phases.first[0];
    for (int type = 1; type < 4; ++type)
        if (phases.first[type] < weekLowest)
            weekLowest = phases.first[type];

    struct PhaseLabel {
        LunarPhaseType type;
        const char* name;
        int dx;
    };
    const PhaseLabel labels[4] = {{kFullMoon, "Full Moon", 57},
                                  {kFirstQuarter, "First Quarter", 49},
                                  {kLastQuarter, "Last Quarter", 49},
                                  {kNewMoon, "New Moon", 56}};
    ShadowState state;
    for (int day = 1; day <= month.length; ++day) {
        // With firstWeekday 6, day 31 is cell 36: column 1, row 5, so X = 75 and Y = 375. X and Y
        // leave out the grid's origin, so the cell itself begins at X + 42, Y + 40, and the disk
        // from X + 68 to X + 91 is centred in it.
        const int cell = month.firstWeekday + day - 1;
        const int X = 75 * (cell % 7);
        const int Y = 75 * (cell / 7);
        drawing.push_back(Text(day <= 9 ? X + 73 : X + 66, Y + 55, MoonInt(day), 20, 12, kWhite));
        for (const PhaseLabel& label : labels)
            if (day == phases.first[label.type] || day == phases.second[label.type])
                drawing.push_back(Text(X + label.dx, Y + 48, label.name, 8, 5, {0, 255, 0}));
        // A day without an entry in pictures keeps its number and phase label but gets no disk.
        const MoonPicture kind =
            day <= static_cast<int>(month.pictures.size()) ? month.pictures[day - 1] : MoonPicture::None;
        AddPicture(drawing, kind, day, X, Y, weekLowest, phases, state);
    }
    return drawing;
}
