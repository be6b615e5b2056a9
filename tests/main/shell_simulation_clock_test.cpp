// The simulation clock's verbs. Expected dates follow the Gregorian calendar: months of 31 days
// (1, 3, 5, 7, 8, 10, 12), of 30 (4, 6, 9, 11), February of 29 days in a year divisible by 4 but
// not by 100 unless by 400; the program's years are 1900 to 2100. "Today" is fixed at
// 14 March 2026.
#include <gtest/gtest.h>

#include "Scene.h"
#include "SimulatedInstant.h"
#include "SimulationClock.h"
#include "UtcClock.h"

// In the date's own (global) namespace, where the assertions look for them; file-local.
static std::ostream& operator<<(std::ostream& out, const CalendarDate& d)
{
    return out << d.year << "-" << d.month << "-" << d.day;
}

namespace {

constexpr CalendarDate kToday = {2026, 3, 14};

CalendarDate ShownDate()
{
    return SimulatedTime().shown.date();
}

// The pending date, {0, 0, 0} when there is none.
CalendarDate PendingDate()
{
    return SimulatedTime().pending ? SimulatedTime().pending->date() : CalendarDate();
}

class SimulationClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTodayUtcOverride(&today_);
        ResetSimulatedInstant();
    }
    void TearDown() override
    {
        ResetSimulatedInstant();
        SetTodayUtcOverride(nullptr);
    }
    Instant today_ = InstantAt({2026, 3, 14}, {9, 30, 15});
};

TEST_F(SimulationClock, SetDateAppliesTheRulesAndSaysWhichItApplied)
{
    struct Case {
        CalendarDate given;
        CalendarDate applied;
        DateFix fix;
    } cases[] = {
        {{1999, 5, 20}, {1999, 5, 20}, DateFix::None},
        {{1900, 1, 1}, {1900, 1, 1}, DateFix::None},       // the range's first day
        {{2100, 12, 31}, {2100, 12, 31}, DateFix::None},   // and its last
        {{2024, 2, 29}, {2024, 2, 29}, DateFix::None},     // divisible by 4
        {{2000, 2, 29}, {2000, 2, 29}, DateFix::None},     // divisible by 400
        {{1999, 5, 0}, kToday, DateFix::MissingIsToday},
        {{1999, 0, 20}, kToday, DateFix::MissingIsToday},
        {{0, 5, 20}, kToday, DateFix::MissingIsToday},
        {{2024, 2, 31}, kToday, DateFix::NoSuchDayIsToday},
        {{2100, 2, 29}, kToday, DateFix::NoSuchDayIsToday}, // divisible by 100, not by 400
        {{2023, 2, 29}, kToday, DateFix::NoSuchDayIsToday},
        {{2020, 4, 31}, kToday, DateFix::NoSuchDayIsToday}, // April has 30 days
        {{2020, 13, 10}, kToday, DateFix::NoSuchDayIsToday},
        {{2020, 5, -3}, kToday, DateFix::NoSuchDayIsToday},
        {{1899, 7, 15}, {2026, 7, 15}, DateFix::YearReplaced},
        {{2101, 7, 15}, {2026, 7, 15}, DateFix::YearReplaced},
        {{2104, 2, 29}, kToday, DateFix::NoSuchDayIsToday}, // 2026, put in place of 2104, has no 29 February
    };
    for (const Case& c : cases) {
        ResetSimulatedInstant();
        const DateOutcome outcome = SetSimulationDate(c.given);
        EXPECT_EQ(outcome.date, c.applied) << c.given;
        EXPECT_EQ(outcome.fix, c.fix) << c.given;
        // The date everywhere: shown, pending, on the clock and so drawn.
        EXPECT_EQ(ShownDate(), c.applied) << c.given;
        EXPECT_EQ(PendingDate(), c.applied) << c.given;
        EXPECT_EQ(DisplayedDate(), c.applied) << c.given;
    }
}

TEST_F(SimulationClock, ResetToTodayClearsTheInvalidDateMark)
{
    SetSimulationDate({2100, 12, 31});
    StepSimulationDateBy(OneDay, true);
    ASSERT_TRUE(KeepClockInRange());
    ASSERT_TRUE(SimulatedTime().clockLeftRange);
    SetSimulationDate({1999, 5, 20});
    EXPECT_EQ(ResetDateToToday(), kToday);
    EXPECT_EQ(ShownDate(), kToday);
    EXPECT_EQ(DisplayedDate(), kToday);
    EXPECT_FALSE(SimulatedTime().clockLeftRange);
}

TEST_F(SimulationClock, StepsCrossMonthAndYearEndsAndMayLeaveTheRange)
{
    struct Case {
        CalendarDate from;
        int increment;
        bool forward;
        CalendarDate to;
    } cases[] = {
        {{2099, 12, 31}, OneDay, true, {2100, 1, 1}},
        {{2024, 2, 28}, OneDay, true, {2024, 2, 29}},
        {{2023, 2, 28}, OneDay, true, {2023, 3, 1}},
        {{2024, 3, 1}, OneDay, false, {2024, 2, 29}},
        {{2000, 1, 1}, OneDay, false, {1999, 12, 31}},
        {{2023, 1, 31}, OneMonth, true, {2023, 3, 1}},   // no 31 February: the next month's first day
        {{2023, 3, 31}, OneMonth, false, {2023, 2, 28}}, // going back: February's last day
        {{2023, 11, 30}, ThreeMonths, true, {2024, 3, 1}},
        {{2023, 8, 31}, SixMonths, false, {2023, 2, 28}},
        {{2023, 10, 15}, SixMonths, true, {2024, 4, 15}},
        {{2024, 2, 29}, OneYear, true, {2025, 3, 1}},
        {{2024, 2, 29}, OneYear, false, {2023, 2, 28}},
        {{2100, 12, 31}, OneDay, true, {2101, 1, 1}},    // past the range's end
        {{1900, 1, 1}, OneDay, false, {1899, 12, 31}},   // before its start
        {{2100, 6, 15}, OneYear, true, {2101, 6, 15}},
    };
    for (const Case& c : cases) {
        SetSimulationDate(c.from);
        HoldPendingDate({2002, 2, 2});
        EXPECT_EQ(StepSimulationDateBy(c.increment, c.forward), c.to) << c.from;
        EXPECT_EQ(ShownDate(), c.to) << c.from;
        EXPECT_EQ(DisplayedDate(), c.to) << c.from;             // the clock follows
        EXPECT_EQ(PendingDate(), (CalendarDate{2002, 2, 2})) << c.from; // what a dialog holds stays
    }
}

TEST_F(SimulationClock, TheClockOutsideTheRangeGoesBackToToday)
{
    SetSimulationDate({2100, 12, 31});
    EXPECT_FALSE(KeepClockInRange());
    EXPECT_EQ(DisplayedDate(), (CalendarDate{2100, 12, 31}));
    AdvanceClockDay(true);
    EXPECT_EQ(DisplayedDate(), (CalendarDate{2101, 1, 1}));
    EXPECT_TRUE(KeepClockInRange());
    EXPECT_EQ(DisplayedDate(), kToday);
    EXPECT_EQ(ShownDate(), kToday);
    EXPECT_EQ(PendingDate(), kToday);
    EXPECT_TRUE(SimulatedTime().clockLeftRange);

    SetSimulationDate({1900, 1, 1});
    AdvanceClockDay(false);
    EXPECT_TRUE(KeepClockInRange());
    EXPECT_EQ(DisplayedDate(), kToday);
}

TEST_F(SimulationClock, AdvancingTheClockKeepsTheSimulationDate)
{
    struct Case {
        CalendarDate from;
        bool forward;
        CalendarDate to;
    } cases[] = {
        {{2099, 12, 31}, true, {2100, 1, 1}},  // year end
        {{2100, 2, 28}, true, {2100, 3, 1}},   // 2100 is no leap year
        {{2000, 2, 28}, true, {2000, 2, 29}},  // 2000 is
        {{2024, 3, 1}, false, {2024, 2, 29}},  // 2024 is
        {{1901, 1, 1}, false, {1900, 12, 31}}, // back over a year end
        {{2026, 4, 30}, true, {2026, 5, 1}},   // a month of 30 days
    };
    for (const Case& c : cases) {
        SetSimulationDate(c.from);
        AdvanceClockDay(c.forward);
        EXPECT_EQ(DisplayedDate(), c.to) << c.from;
        EXPECT_EQ(ShownDate(), c.from) << c.from;
        // The date the clock reached becomes the simulation date only when applied.
        ReturnClockToSimulationDate();
        EXPECT_EQ(DisplayedDate(), c.from) << c.from;
    }
}

TEST_F(SimulationClock, StartTakesNowAndPendingDatesComeAndGo)
{
    StartClockAt(today_);
    EXPECT_EQ(ShownDate(), kToday);
    EXPECT_EQ(DisplayedDate(), kToday);
    EXPECT_EQ(PendingDate(), (CalendarDate{0, 0, 0}));
    EXPECT_EQ(SimulatedTime().clock.time().hour, 9);
    EXPECT_EQ(SimulatedTime().clock.time().minute, 30);
    EXPECT_EQ(SimulatedTime().clock.time().second, 15);
    HoldPendingDate({2026, 7, 4});
    EXPECT_EQ(PendingDate(), (CalendarDate{2026, 7, 4}));
    EXPECT_EQ(ShownDate(), kToday);
    DropPendingDate();
    EXPECT_EQ(PendingDate(), (CalendarDate{0, 0, 0}));
    SetSimulationDate({1999, 5, 20});
    ResetSimulatedInstant();
    EXPECT_EQ(ShownDate(), (CalendarDate{2015, 6, 21})); // the program image's instant
}

// The start-up date is the clock's: the date it was started at, whatever date is set, stepped or
// ticked after it, and none before it was started.
TEST_F(SimulationClock, KeepsTheDateItWasStartedAt)
{
    EXPECT_FALSE(ClockStartDate().has_value());
    StartClockAt(today_);
    ASSERT_TRUE(ClockStartDate().has_value());
    EXPECT_EQ(*ClockStartDate(), kToday);
    SetSimulationDate({1999, 5, 20});
    StepSimulationDateBy(0, true);
    AdvanceClockDay(true);
    ASSERT_TRUE(ClockStartDate().has_value());
    EXPECT_EQ(*ClockStartDate(), kToday);
    ResetSimulatedInstant();
    EXPECT_FALSE(ClockStartDate().has_value());
}

int g_rateRedraws = 0;
void CountRateRedraw()
{
    ++g_rateRedraws;
}

// The clock's rate: "Default" (0.005 day a tick) forward at first; a change of speed or direction
// is marked for the main view, which writes them, and setting the rate it has marks nothing.
TEST_F(SimulationClock, ItsRateStartsAtTheDefaultAndEachChangeIsMarked)
{
    ResetClockRate();
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Forward);
    RegisterMainViewRedraw(CountRateRedraw, static_cast<unsigned>(SceneChange::ClockRate));
    struct Case {
        const char* what;
        void (*change)();
        int redraws;
    } cases[] = {
        {"a new speed", [] { SetClockSpeed(0.5); }, 1},
        {"the speed it has", [] { SetClockSpeed(0.5); }, 0},
        {"backward", [] { SetClockDirection(MotionDirection::Backward); }, 1},
        {"the direction it has", [] { SetClockDirection(MotionDirection::Backward); }, 0},
        {"still", [] { SetClockDirection(MotionDirection::Still); }, 1},
    };
    for (const Case& c : cases) {
        g_rateRedraws = 0;
        BeginSceneCommand();
        c.change();
        EndSceneCommand();
        EXPECT_EQ(g_rateRedraws, c.redraws) << c.what;
    }
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.5);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Still);
    ResetClockRate();
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
    EXPECT_EQ(SimulationClockRate().direction, MotionDirection::Forward);
    RegisterMainViewRedraw(nullptr, 0);
}

// The instant value: Julian days from Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (J2000.0 =
// 2000 January 1.5 = JD 2451545.0; 1957 October 4.81 = JD 2436116.31) and TT - UTC from the IERS
// leap-second table (Bulletin C): TAI - UTC = 35 s from 2012 July 1, 37 s from 2017 January 1,
// and TT = TAI + 32.184 s.
TEST(SimulatedInstantValue, CarriesItsJulianDayInUtAndTtAndTheDateItShows)
{
    struct Case {
        CalendarDate date;
        ClockTime time;
        double julianDayUt;
        double ttMinusUtSeconds;
    } cases[] = {
        {{2000, 1, 1}, {12, 0, 0}, 2451545.0, 64.184},
        {{1957, 10, 4}, {19, 26, 24}, 2436116.31, -1.0},  // before 1972: the model's polynomial
        {{2015, 6, 21}, {0, 0, 0}, 2457194.5, 67.184},
        {{2026, 3, 14}, {9, 30, 15}, 2461113.5 + (9 * 3600 + 30 * 60 + 15) / 86400.0, 69.184},
    };
    for (const Case& c : cases) {
        const Instant instant = InstantAt(c.date, c.time);
        EXPECT_NEAR(instant.julianDayUt(), c.julianDayUt, 1e-8) << c.date;
        if (c.ttMinusUtSeconds >= 0)
            EXPECT_NEAR((instant.julianDayTt() - instant.julianDayUt()) * 86400.0, c.ttMinusUtSeconds, 1e-4) << c.date;
        else // 1957: Delta T about 32 s (Espenak-Meeus)
            EXPECT_NEAR((instant.julianDayTt() - instant.julianDayUt()) * 86400.0, 32.0, 1.0) << c.date;
        EXPECT_EQ(instant.date(), c.date);
        EXPECT_EQ(instant.time().hour, c.time.hour);
    }
}

TEST_F(SimulationClock, EveryDateItHoldsIsAnInstantOfThatDate)
{
    StartClockAt(today_);
    EXPECT_DOUBLE_EQ(SimulatedTime().shown.julianDayUt(), 2461113.5);  // 2026-03-14 0 h UT
    EXPECT_DOUBLE_EQ(SimulatedTime().clock.julianDayUt(), 2461113.5 + (9 * 3600 + 30 * 60 + 15) / 86400.0);
    SetSimulationDate({2000, 1, 1});
    EXPECT_DOUBLE_EQ(SimulatedTime().shown.julianDayUt(), 2451544.5);
    ASSERT_TRUE(SimulatedTime().pending.has_value());
    EXPECT_DOUBLE_EQ(SimulatedTime().pending->julianDayUt(), 2451544.5);
    AdvanceClockDay(true);  // the clock keeps its time of day
    EXPECT_DOUBLE_EQ(SimulatedTime().clock.julianDayUt(), 2451545.5 + (9 * 3600 + 30 * 60 + 15) / 86400.0);
}

} // namespace
