// The animation clock: steps per speed and direction, the real-clock latches, the caption colour
// and the reset of a year outside 1900..2100.
#include <gtest/gtest.h>

#include "AnimationClock.h"
#include "OrreryView.h"
#include "Scene.h"
#include "SimulatedInstant.h"
#include "SimulatedInstantFields.h"
#include "UtcClock.h"

namespace {

class ViewsClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        today_ = UtcTime{2026, 3, 14, 12, 0, 0};
        SetTodayUtcOverride(&today_);
        SetClock(21, 6, 2015);
        SetTimeOfDay(12, 0, 0);
        ResetAnimationClock();
        SetAnimationDirection(1, 0);
        SetOrbitSpeed(0.005);
        InstantFields().InvalidDateFlag = 0;
        SetViewOption(&OrreryView::dateShown, 1);
    }
    void TearDown() override { SetTodayUtcOverride(nullptr); }

    // A clock date and time of day no verb sets on its own (the test's starting points).
    static void SetClock(int day, int month, int year)
    {
        InstantFields().Current_day = day;
        InstantFields().Current_month = month;
        InstantFields().Current_year = year;
    }
    static void SetTimeOfDay(int hour, int minute, int second)
    {
        InstantFields().Current_hour = hour;
        InstantFields().Current_minute = minute;
        InstantFields().Current_second = second;
    }
    // Frames until the displayed day changes (at most limit).
    static int FramesPerDay(int limit)
    {
        const int start = DisplayedDate().day;
        for (int frame = 1; frame <= limit; ++frame) {
            StepAnimationClock(ClockHooks{});
            if (DisplayedDate().day != start)
                return frame;
        }
        return -1;
    }
    UtcTime today_;
};

TEST_F(ViewsClock, FasterSpeedsStepEvery1_2_Or_11Frames)
{
    struct Case {
        double speed;
        int frames;
    } cases[] = {{1, 1}, {0.5, 2}, {0.1, 11}, {0.05, 20}, {0.01, 100}};
    for (const Case& c : cases) {
        SetClock(21, 6, 2015);
        ResetAnimationClock();
        SetOrbitSpeed(c.speed);
        EXPECT_EQ(FramesPerDay(200), c.frames) << c.speed;
    }
}

TEST_F(ViewsClock, SpeedOneMovesADayPerFrameWithAGreenCaption)
{
    SetOrbitSpeed(1);
    const ClockResult result = StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 22);
    EXPECT_EQ(Instant().Current_day, 22);
    EXPECT_TRUE(result.caption);
    EXPECT_EQ(result.red, 0);
    EXPECT_EQ(result.green, 255);
    EXPECT_EQ(result.blue, 0);
    SetAnimationDirection(0, 1);
    StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 21);
}

TEST_F(ViewsClock, ChangingSpeedKeepsTheGatheredTicks)
{
    SetOrbitSpeed(0.1);
    for (int i = 0; i < 7; ++i)
        StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 21);
    // Worked by hand: seven ticks of 0.1.
    EXPECT_NEAR(AnimationClock().timeCount, 0.7, 1e-12);
    SetOrbitSpeed(0.5);
    StepAnimationClock(ClockHooks{});  // 0.7 + 0.5 = 1.2: a day
    EXPECT_EQ(DisplayedDate().day, 22);
    EXPECT_EQ(AnimationClock().timeCount, 0);
}

TEST_F(ViewsClock, UnknownFasterSpeedKeepsTheDateAndSlowerSpeedsWriteNoCaption)
{
    SetOrbitSpeed(0.3);
    for (int i = 0; i < 5; ++i)
        StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 21);
    SetOrbitSpeed(0.001);
    EXPECT_FALSE(StepAnimationClock(ClockHooks{}).caption);
    SetAnimationDirection(1, 1);
    SetOrbitSpeed(1);
    EXPECT_FALSE(StepAnimationClock(ClockHooks{}).caption);
    EXPECT_EQ(Instant().Current_day, 21);
}

TEST_F(ViewsClock, DefaultAndPauseAtNoonNeverMoveForward)
{
    ClockResult result;
    for (int i = 0; i < 5; ++i)
        result = StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 21);
    EXPECT_EQ(result.red, 255);
    EXPECT_EQ(result.green, 255);
    EXPECT_EQ(result.blue, 255);
    SetOrbitSpeed(0);
    result = StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 21);
    EXPECT_EQ(result.red, 255);
    EXPECT_EQ(result.green, 0);
    EXPECT_EQ(result.blue, 120);
}

TEST_F(ViewsClock, StartAt235959AddsOneDayOnce)
{
    SetTimeOfDay(23, 59, 59);
    for (int i = 0; i < 4; ++i)
        StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 22);
    EXPECT_EQ(AnimationClock().AddDay, 1);
}

TEST_F(ViewsClock, BackwardAtDefaultGoesBackExactlyOneDay)
{
    SetAnimationDirection(0, 1);
    for (int i = 0; i < 4; ++i)
        StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 20);
    // Started at exactly midnight: nothing is taken off.
    SetClock(21, 6, 2015);
    ResetAnimationClock();
    SetTimeOfDay(0, Instant().Current_minute, Instant().Current_second);
    StepAnimationClock(ClockHooks{});
    EXPECT_EQ(DisplayedDate().day, 21);
}

int resets = 0;
// The dialogs answer as the Orbital Speed "OK" does: default speed, forward, date applied.
void AnswerLikeTheDialogs()
{
    ++resets;
    InstantFields().InvalidDateFlag = 0;
    SetOrbitSpeed(0.005);
    SetAnimationDirection(1, 0);
}

TEST_F(ViewsClock, YearAfter2100GoesBackToTodayWithTheDialogsReset)
{
    SetClock(31, 12, 2100);
    SetOrbitSpeed(1);
    resets = 0;
    ClockHooks hooks;
    hooks.resetDialogs = AnswerLikeTheDialogs;
    const ClockResult result = StepAnimationClock(hooks);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(DisplayedDate().year, 2026);
    EXPECT_EQ(DisplayedDate().month, 3);
    EXPECT_EQ(DisplayedDate().day, 14);
    EXPECT_EQ(Instant().Current_year, 2026);
    EXPECT_EQ(Instant().UTC_YearZ, 2026);
    EXPECT_EQ(Instant().UTC_DayX, 14);
    EXPECT_TRUE(result.caption);  // today's date, in the frame's green
    EXPECT_EQ(result.green, 255);
    EXPECT_EQ(result.red, 0);
    EXPECT_FALSE(result.invalidNotice);
}

TEST_F(ViewsClock, YearBefore1900GoesBackToTodayWithTheDialogsReset)
{
    SetClock(1, 1, 1900);
    SetAnimationDirection(0, 1);
    SetOrbitSpeed(1);
    resets = 0;
    ClockHooks hooks;
    hooks.resetDialogs = AnswerLikeTheDialogs;
    StepAnimationClock(hooks);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(DisplayedDate().year, 2026);
    EXPECT_EQ(Orrery().Forward, 1);
}

TEST_F(ViewsClock, UnansweredResetShowsTheNoticeInsteadOfTheCaption)
{
    SetClock(31, 12, 2100);
    SetOrbitSpeed(1);
    const ClockResult result = StepAnimationClock(ClockHooks{});
    EXPECT_TRUE(result.invalidNotice);
    EXPECT_FALSE(result.caption);
}

int FailingCheck(int, int, int)
{
    return 1;
}

TEST_F(ViewsClock, FailedDayCheckPausesThisFrameAndReturnsToDefault)
{
    SetOrbitSpeed(1);
    ClockHooks hooks;
    hooks.checkDate = FailingCheck;
    const ClockResult result = StepAnimationClock(hooks);
    EXPECT_EQ(result.red, 255);
    EXPECT_EQ(result.green, 0);
    EXPECT_EQ(result.blue, 120);
    EXPECT_EQ(Orrery().OrbSpeed, 0.005);
    EXPECT_EQ(DisplayedDate().day, 21);
}

TEST_F(ViewsClock, HiddenDateWritesNoCaption)
{
    SetViewOption(&OrreryView::dateShown, 0);
    EXPECT_FALSE(StepAnimationClock(ClockHooks{}).caption);
}

}  // namespace
