// Date steps, offsets and typed date fields of the orrery control dialogs.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "OrreryControls.h"

namespace {

// Checks the rules behind the orrery dialogs' controls by calling plain functions, with no window
// opened. Date steps and orbit scale moves run from tables, one row per call, and a failed row
// prints its input while the loop goes on to the rest. The offset, date text and help box checks
// call their function directly. No state is shared between the tests, so they can run in any
// order.
struct StepCase {
    CalendarDate from;
    // One of the named steps; a value that is none of them, such as 7, leaves the date unchanged.
    int increment;
    bool forward;
    CalendarDate to;
};

TEST(LocationOrrery, IncrementalSteps)
{
    // A day the target month lacks is settled by direction. Forward it becomes the 1st of the
    // month after: 2023-01-31 plus a month would be 31 February, so 1 March. Backward it becomes
    // the target month's last day: 2024-03-31 less a month gives 29 February.
    const StepCase cases[] = {
        {{2023, 1, 31}, OneMonth, true, {2023, 3, 1}},
        {{2024, 3, 31}, OneMonth, false, {2024, 2, 29}},
        {{2023, 3, 31}, OneMonth, false, {2023, 2, 28}},
        {{2000, 1, 1}, OneDay, false, {1999, 12, 31}},
        {{1999, 12, 31}, OneDay, true, {2000, 1, 1}},
        {{2024, 2, 28}, OneDay, true, {2024, 2, 29}},
        {{2023, 2, 28}, OneDay, true, {2023, 3, 1}},
        {{2024, 3, 1}, OneDay, false, {2024, 2, 29}},
        {{2024, 2, 29}, OneYear, true, {2025, 3, 1}},
        {{2024, 2, 29}, OneYear, false, {2023, 2, 28}},
        {{2015, 6, 15}, OneYear, true, {2016, 6, 15}},
        {{2020, 11, 30}, ThreeMonths, true, {2021, 3, 1}},
        {{2020, 8, 31}, SixMonths, true, {2021, 3, 1}},
        {{2020, 8, 31}, SixMonths, false, {2020, 2, 29}},
        {{2020, 2, 15}, ThreeMonths, false, {2019, 11, 15}},
        {{2015, 6, 15}, 7, true, {2015, 6, 15}},
        // Months far outside 1 to 12 wrap in one division, the year carried.
        {{2020, 25, 15}, OneMonth, true, {2022, 2, 15}},
        {{2020, -11, 15}, OneMonth, false, {2018, 12, 15}},
        // Steps to or from +-2^31 months, days at the int's ends: no endless loop, no overflow;
        // a year beyond a million years leaves the date as it is.
        {{2024, INT_MAX, 1}, OneMonth, true, {2024, INT_MAX, 1}},
        {{2024, INT_MIN, 1}, OneMonth, false, {2024, INT_MIN, 1}},
        {{2024, 5, INT_MIN}, OneDay, false, {2024, 4, 30}},
        {{2024, 5, INT_MAX}, OneDay, true, {2024, 6, 1}},
        {{INT_MIN, 1, 1}, OneDay, false, {INT_MIN, 1, 1}},
        {{INT_MAX, 6, 1}, OneYear, true, {INT_MAX, 6, 1}},
        {{1000000, 12, 31}, OneDay, true, {1000000, 12, 31}},
        {{999999, 12, 31}, OneDay, true, {1000000, 1, 1}},
    };
    for (const StepCase& c : cases) {
        const CalendarDate to = StepSimulationDate(c.from, c.increment, c.forward);
        EXPECT_EQ(to.day, c.to.day) << c.from.year << "-" << c.from.month << "-" << c.from.day << " step "
                                    << c.increment << (c.forward ? " >" : " <");
        EXPECT_EQ(to.month, c.to.month) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        EXPECT_EQ(to.year, c.to.year) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    }
}

TEST(LocationOrrery, OffsetRange)
{
    EXPECT_TRUE(IsOffsetInRange(10));
    EXPECT_TRUE(IsOffsetInRange(-10));
    EXPECT_TRUE(IsOffsetInRange(0));
    // Both ends belong to the range, so only values beyond 10 either way are refused.
    EXPECT_FALSE(IsOffsetInRange(10.5));
    EXPECT_FALSE(IsOffsetInRange(-10.0001));
    // NaN compares false with every number, so a test written only as "below -10 or above 10"
    // would let it through.
    EXPECT_FALSE(IsOffsetInRange(std::nan("")));
}

// The orbit scale's bar: the arrows and page areas step it the way dragging moves it (down is
// larger), and it never reaches 0.
TEST(LocationOrrery, OrbitScaleSteps)
{
    struct Case {
        int current, code, thumb, next;
    };
    // An arrow moves 5 and a page 25, then the result is held to 10 to 300: 12 - 5 = 7 gives 10,
    // and 298 + 5 = 303 gives 300. The thumb value counts only for the two thumb codes. ScrollEnd
    // keeps the current scale but still applies the limits, so 0 becomes 10.
    const Case cases[] = {
        {100, ScrollLineDown, 0, 105},   {100, ScrollLineUp, 0, 95},    {100, ScrollPageDown, 0, 125},
        {100, ScrollPageUp, 0, 75},      {100, ScrollThumbTrack, 140, 140}, {100, ScrollThumbPosition, 60, 60},
        {12, ScrollLineUp, 0, 10},       {10, ScrollPageUp, 0, 10},     {100, ScrollThumbTrack, 0, 10},
        {298, ScrollLineDown, 0, 300},   {300, ScrollPageDown, 0, 300}, {100, ScrollTop, 0, 10},
        {100, ScrollBottom, 0, 300},     {140, ScrollEnd, 0, 140},      {0, ScrollEnd, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextOrbitScale(c.current, c.code, c.thumb), c.next) << c.current << " code " << c.code;
}

TEST(LocationOrrery, MissingDateTexts)
{
    EXPECT_TRUE(IsMissingDateText(""));
    EXPECT_TRUE(IsMissingDateText("0"));
    // The text is matched, not its numeric value: "00" counts as entered.
    EXPECT_FALSE(IsMissingDateText("00"));
    EXPECT_FALSE(IsMissingDateText("10"));
}

TEST(LocationOrrery, HelpBoxes)
{
    const HelpBox* date = OrreryHelpBox(2022);
    // Fatal on null, because the lines below read through the pointer.
    ASSERT_NE(date, nullptr);
    EXPECT_STREQ(date->caption, "Select a Date Help");
    EXPECT_EQ(std::string(date->text),
              "Enter a Date in the dialog box.\n\nThis date is used for determining position of planets as shown "
              "on the main screen.\n\r\n\rIt is not used for calculations in the Sun, Moon, or Planet Tables.");
    const HelpBox* scale = OrreryHelpBox(1910);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(std::string(scale->text), "Slide the scroller up to zoom out\n\nSlide the scroller down to zoom in.");
    for (int id : {1714, 2144, 2145})
        EXPECT_NE(OrreryHelpBox(id), nullptr) << id;
    // An id without a help box gives null, so callers must test the result before using it.
    EXPECT_EQ(OrreryHelpBox(1834), nullptr);
}

} // namespace
