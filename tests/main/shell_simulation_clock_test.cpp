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
static bool operator==(const SimulationDate& a, const SimulationDate& b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

static std::ostream& operator<<(std::ostream& out, const SimulationDate& d)
{
    return out << d.day << "/" << d.month << "/" << d.year;
}

namespace {

constexpr SimulationDate kToday = {14, 3, 2026};

SimulationDate ShownDate()
{
    return {static_cast<int>(Instant().UTC_DayX), static_cast<int>(Instant().UTC_MonthX),
            static_cast<int>(Instant().UTC_YearX)};
}

SimulationDate PendingDate()
{
    return {Instant().UTC_DayZ, Instant().UTC_MonthZ, Instant().UTC_YearZ};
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
    UtcTime today_ = {2026, 3, 14, 9, 30, 15};
};

TEST_F(SimulationClock, SetDateAppliesTheRulesAndSaysWhichItApplied)
{
    struct Case {
        SimulationDate given;
        SimulationDate applied;
        DateFix fix;
    } cases[] = {
        {{20, 5, 1999}, {20, 5, 1999}, DateFix::None},
        {{1, 1, 1900}, {1, 1, 1900}, DateFix::None},       // the range's first day
        {{31, 12, 2100}, {31, 12, 2100}, DateFix::None},   // and its last
        {{29, 2, 2024}, {29, 2, 2024}, DateFix::None},     // divisible by 4
        {{29, 2, 2000}, {29, 2, 2000}, DateFix::None},     // divisible by 400
        {{0, 5, 1999}, kToday, DateFix::MissingIsToday},
        {{20, 0, 1999}, kToday, DateFix::MissingIsToday},
        {{20, 5, 0}, kToday, DateFix::MissingIsToday},
        {{31, 2, 2024}, kToday, DateFix::NoSuchDayIsToday},
        {{29, 2, 2100}, kToday, DateFix::NoSuchDayIsToday}, // divisible by 100, not by 400
        {{29, 2, 2023}, kToday, DateFix::NoSuchDayIsToday},
        {{31, 4, 2020}, kToday, DateFix::NoSuchDayIsToday}, // April has 30 days
        {{10, 13, 2020}, kToday, DateFix::NoSuchDayIsToday},
        {{-3, 5, 2020}, kToday, DateFix::NoSuchDayIsToday},
        {{15, 7, 1899}, {15, 7, 2026}, DateFix::YearReplaced},
        {{15, 7, 2101}, {15, 7, 2026}, DateFix::YearReplaced},
        {{29, 2, 2104}, kToday, DateFix::NoSuchDayIsToday}, // 2026, put in place of 2104, has no 29 February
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
        EXPECT_EQ(Instant().UTC_ResetFlag, 1) << c.given;
    }
}

TEST_F(SimulationClock, ResetToTodayClearsTheInvalidDateMark)
{
    SetSimulationDate({31, 12, 2100});
    StepSimulationDateBy(OneDay, true);
    ASSERT_TRUE(KeepClockInRange());
    ASSERT_EQ(Instant().InvalidDateFlag, 1);
    SetSimulationDate({20, 5, 1999});
    EXPECT_EQ(ResetDateToToday(), kToday);
    EXPECT_EQ(ShownDate(), kToday);
    EXPECT_EQ(DisplayedDate(), kToday);
    EXPECT_EQ(Instant().InvalidDateFlag, 0);
}

TEST_F(SimulationClock, StepsCrossMonthAndYearEndsAndMayLeaveTheRange)
{
    struct Case {
        SimulationDate from;
        int increment;
        bool forward;
        SimulationDate to;
    } cases[] = {
        {{31, 12, 2099}, OneDay, true, {1, 1, 2100}},
        {{28, 2, 2024}, OneDay, true, {29, 2, 2024}},
        {{28, 2, 2023}, OneDay, true, {1, 3, 2023}},
        {{1, 3, 2024}, OneDay, false, {29, 2, 2024}},
        {{1, 1, 2000}, OneDay, false, {31, 12, 1999}},
        {{31, 1, 2023}, OneMonth, true, {1, 3, 2023}},   // no 31 February: the next month's first day
        {{31, 3, 2023}, OneMonth, false, {28, 2, 2023}}, // going back: February's last day
        {{30, 11, 2023}, ThreeMonths, true, {1, 3, 2024}},
        {{31, 8, 2023}, SixMonths, false, {28, 2, 2023}},
        {{15, 10, 2023}, SixMonths, true, {15, 4, 2024}},
        {{29, 2, 2024}, OneYear, true, {1, 3, 2025}},
        {{29, 2, 2024}, OneYear, false, {28, 2, 2023}},
        {{31, 12, 2100}, OneDay, true, {1, 1, 2101}},    // past the range's end
        {{1, 1, 1900}, OneDay, false, {31, 12, 1899}},   // before its start
        {{15, 6, 2100}, OneYear, true, {15, 6, 2101}},
    };
    for (const Case& c : cases) {
        SetSimulationDate(c.from);
        HoldPendingDate({2, 2, 2002});
        EXPECT_EQ(StepSimulationDateBy(c.increment, c.forward), c.to) << c.from;
        EXPECT_EQ(ShownDate(), c.to) << c.from;
        EXPECT_EQ(DisplayedDate(), c.to) << c.from;             // the clock follows
        EXPECT_EQ(PendingDate(), (SimulationDate{2, 2, 2002})) << c.from; // what a dialog holds stays
    }
}

TEST_F(SimulationClock, TheClockOutsideTheRangeGoesBackToToday)
{
    SetSimulationDate({31, 12, 2100});
    EXPECT_FALSE(KeepClockInRange());
    EXPECT_EQ(DisplayedDate(), (SimulationDate{31, 12, 2100}));
    AdvanceClockDay(true);
    EXPECT_EQ(DisplayedDate(), (SimulationDate{1, 1, 2101}));
    EXPECT_TRUE(KeepClockInRange());
    EXPECT_EQ(DisplayedDate(), kToday);
    EXPECT_EQ(ShownDate(), kToday);
    EXPECT_EQ(PendingDate(), kToday);
    EXPECT_EQ(Instant().InvalidDateFlag, 1);

    SetSimulationDate({1, 1, 1900});
    AdvanceClockDay(false);
    EXPECT_TRUE(KeepClockInRange());
    EXPECT_EQ(DisplayedDate(), kToday);
}

TEST_F(SimulationClock, AdvancingTheClockKeepsTheSimulationDate)
{
    struct Case {
        SimulationDate from;
        bool forward;
        SimulationDate to;
    } cases[] = {
        {{31, 12, 2099}, true, {1, 1, 2100}},  // year end
        {{28, 2, 2100}, true, {1, 3, 2100}},   // 2100 is no leap year
        {{28, 2, 2000}, true, {29, 2, 2000}},  // 2000 is
        {{1, 3, 2024}, false, {29, 2, 2024}},  // 2024 is
        {{1, 1, 1901}, false, {31, 12, 1900}}, // back over a year end
        {{30, 4, 2026}, true, {1, 5, 2026}},   // a month of 30 days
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
    EXPECT_EQ(PendingDate(), (SimulationDate{0, 0, 0}));
    EXPECT_EQ(Instant().Current_hour, 9);
    EXPECT_EQ(Instant().Current_minute, 30);
    EXPECT_EQ(Instant().Current_second, 15);
    EXPECT_EQ(Instant().UTC_ResetFlag, 0);
    HoldPendingDate({4, 7, 2026});
    EXPECT_EQ(PendingDate(), (SimulationDate{4, 7, 2026}));
    EXPECT_EQ(ShownDate(), kToday);
    DropPendingDate();
    EXPECT_EQ(PendingDate(), (SimulationDate{0, 0, 0}));
    SetSimulationDate({20, 5, 1999});
    MarkSetDateDrawn();
    EXPECT_EQ(Instant().UTC_ResetFlag, 0);
    ResetSimulatedInstant();
    EXPECT_EQ(ShownDate(), (SimulationDate{21, 6, 2015})); // the program image's instant
}

} // namespace
