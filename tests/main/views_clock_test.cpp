// The animation clock: the tick's steps per speed and direction, the real-clock latches, the
// caption's colour and the reset of a year outside 1900..2100.
#include <gtest/gtest.h>

#include "AnimationClock.h"
#include "OrreryView.h"
#include "Scene.h"
#include "SimulatedInstant.h"
#include "SimulatedInstantFields.h"
#include "SimulationClock.h"
#include "UtcClock.h"

// In the date's own (global) namespace, where the assertions look for it; file-local.
static std::ostream& operator<<(std::ostream& out, const CalendarDate& d)
{
    return out << d.year << "-" << d.month << "-" << d.day;
}

namespace {

class ViewsClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        today_ = InstantAt({2026, 3, 14}, {12, 0, 0});
        SetTodayUtcOverride(&today_);
        SetClock(2015, 6, 21);
        SetTimeOfDay(12, 0, 0);
        ResetAnimationClock();
        SetClockDirection(MotionDirection::Forward);
        SetClockSpeed(0.005);
        InstantFields().clockLeftRange = false;
        SetViewOption(&OrreryView::dateShown, 1);
    }
    void TearDown() override { SetTodayUtcOverride(nullptr); }

    // A clock date and time of day no verb sets on its own (the test's starting points).
    static void SetClock(int year, int month, int day)
    {
        InstantFields().clock = InstantAt({year, month, day}, SimulatedTime().clock.time());
    }
    static void SetTimeOfDay(int hour, int minute, int second)
    {
        InstantFields().clock = InstantAt(SimulatedTime().clock.date(), {hour, minute, second});
    }
    // Frames until the displayed day changes (at most limit).
    static int FramesPerDay(int limit)
    {
        const int start = DisplayedDate().day;
        for (int frame = 1; frame <= limit; ++frame) {
            TickSimulationClock();
            if (DisplayedDate().day != start)
                return frame;
        }
        return -1;
    }
    Instant today_ = InstantAt({2026, 3, 14}, {12, 0, 0});
};

TEST_F(ViewsClock, FasterSpeedsStepEvery1_2_Or_11Frames)
{
    struct Case {
        double speed;
        int frames;
    } cases[] = {{1, 1}, {0.5, 2}, {0.1, 11}, {0.05, 20}, {0.01, 100}};
    for (const Case& c : cases) {
        SetClock(2015, 6, 21);
        ResetAnimationClock();
        SetClockSpeed(c.speed);
        EXPECT_EQ(FramesPerDay(200), c.frames) << c.speed;
    }
}

TEST_F(ViewsClock, SpeedOneMovesADayPerTickWithAGreenCaption)
{
    SetClockSpeed(1);
    const ClockTick tick = TickSimulationClock();
    EXPECT_FALSE(tick.leftRange);
    EXPECT_EQ(DisplayedDate().day, 22);
    EXPECT_EQ(SimulatedTime().clock.date().day, 22);
    const ClockCaption look = ClockCaptionLook();
    EXPECT_TRUE(look.caption);
    EXPECT_EQ(look.red, 0);
    EXPECT_EQ(look.green, 255);
    EXPECT_EQ(look.blue, 0);
    SetClockDirection(MotionDirection::Backward);
    TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 21);
}

TEST_F(ViewsClock, ChangingSpeedKeepsTheGatheredTicks)
{
    SetClockSpeed(0.1);
    for (int i = 0; i < 7; ++i)
        TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 21);
    // Worked by hand: seven ticks of 0.1.
    EXPECT_NEAR(AnimationClock().timeCount, 0.7, 1e-12);
    SetClockSpeed(0.5);
    TickSimulationClock();  // 0.7 + 0.5 = 1.2: a day
    EXPECT_EQ(DisplayedDate().day, 22);
    EXPECT_EQ(AnimationClock().timeCount, 0);
}

TEST_F(ViewsClock, UnknownFasterSpeedKeepsTheDateAndSlowerSpeedsWriteNoCaption)
{
    SetClockSpeed(0.3);
    for (int i = 0; i < 5; ++i)
        TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 21);
    SetClockSpeed(0.001);
    TickSimulationClock();
    EXPECT_FALSE(ClockCaptionLook().caption);
    SetClockDirection(MotionDirection::Still);
    SetClockSpeed(1);
    TickSimulationClock();
    EXPECT_FALSE(ClockCaptionLook().caption);
    EXPECT_EQ(SimulatedTime().clock.date().day, 21);
}

TEST_F(ViewsClock, DefaultAndPauseAtNoonNeverMoveForward)
{
    for (int i = 0; i < 5; ++i)
        TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 21);
    ClockCaption look = ClockCaptionLook();
    EXPECT_EQ(look.red, 255);
    EXPECT_EQ(look.green, 255);
    EXPECT_EQ(look.blue, 255);
    SetClockSpeed(0);
    TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 21);
    look = ClockCaptionLook();
    EXPECT_EQ(look.red, 255);
    EXPECT_EQ(look.green, 0);
    EXPECT_EQ(look.blue, 120);
}

TEST_F(ViewsClock, StartAt235959AddsOneDayOnce)
{
    SetTimeOfDay(23, 59, 59);
    for (int i = 0; i < 4; ++i)
        TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 22);
    EXPECT_EQ(AnimationClock().AddDay, 1);
}

TEST_F(ViewsClock, BackwardAtDefaultGoesBackExactlyOneDay)
{
    SetClockDirection(MotionDirection::Backward);
    for (int i = 0; i < 4; ++i)
        TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 20);
    // Started at exactly midnight: nothing is taken off.
    SetClock(2015, 6, 21);
    ResetAnimationClock();
    SetTimeOfDay(0, SimulatedTime().clock.time().minute, SimulatedTime().clock.time().second);
    TickSimulationClock();
    EXPECT_EQ(DisplayedDate().day, 21);
}

// A year that leaves 1900..2100 brings everything back to today's date (fixed at 2026-03-14) and
// the tick says so, for the frame to end the motion; until the frame answers, the caption gives
// way to the invalid-date notice.
TEST_F(ViewsClock, YearOutsideTheRangeGoesBackToTodayAndTheTickSaysSo)
{
    struct Case {
        CalendarDate from;
        MotionDirection direction;
    } cases[] = {{{2100, 12, 31}, MotionDirection::Forward}, {{1900, 1, 1}, MotionDirection::Backward}};
    for (const Case& c : cases) {
        SetClock(c.from.year, c.from.month, c.from.day);
        SetClockDirection(c.direction);
        SetClockSpeed(1);
        const ClockTick tick = TickSimulationClock();
        EXPECT_TRUE(tick.leftRange) << c.from.year;
        EXPECT_EQ(DisplayedDate(), (CalendarDate{2026, 3, 14}));
        EXPECT_EQ(SimulatedTime().shown.date(), (CalendarDate{2026, 3, 14}));
        ASSERT_TRUE(SimulatedTime().pending.has_value());
        EXPECT_EQ(SimulatedTime().pending->date(), (CalendarDate{2026, 3, 14}));
        EXPECT_TRUE(SimulatedTime().clockLeftRange);
        EXPECT_TRUE(ClockCaptionLook().invalidNotice);
        EXPECT_FALSE(ClockCaptionLook().caption);
        // The frame's answer (Orbital Speed's "OK": the date applied) brings the caption back, in
        // the faster speeds' green while the speed stays.
        SetSimulationDate(DisplayedDate());
        EXPECT_FALSE(ClockCaptionLook().invalidNotice);
        EXPECT_TRUE(ClockCaptionLook().caption);
        EXPECT_EQ(ClockCaptionLook().green, 255);
    }
}

// The clock is an instant, whose date is always its Julian day's: a day its month does not have
// (30 February 2015) counts on into March, and the tick moves on from there.
TEST_F(ViewsClock, ADayTheMonthDoesNotHaveNeverReachesTheClock)
{
    SetClock(2015, 2, 30);
    EXPECT_EQ(DisplayedDate(), (CalendarDate{2015, 3, 2}));
    SetClockSpeed(1);
    const ClockTick tick = TickSimulationClock();
    EXPECT_FALSE(tick.leftRange);
    EXPECT_EQ(DisplayedDate(), (CalendarDate{2015, 3, 3}));
}

TEST_F(ViewsClock, HiddenDateWritesNoCaption)
{
    SetViewOption(&OrreryView::dateShown, 0);
    TickSimulationClock();
    EXPECT_FALSE(ClockCaptionLook().caption);
}

} // namespace
