// Date steps, offsets and typed date fields of the orrery control dialogs.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "OrreryControls.h"

namespace {

struct StepCase {
    SimulationDate from;
    int increment;
    bool forward;
    SimulationDate to;
};

TEST(LocationOrrery, IncrementalSteps)
{
    const StepCase cases[] = {
        {{31, 1, 2023}, OneMonth, true, {1, 3, 2023}},
        {{31, 3, 2024}, OneMonth, false, {29, 2, 2024}},
        {{31, 3, 2023}, OneMonth, false, {28, 2, 2023}},
        {{1, 1, 2000}, OneDay, false, {31, 12, 1999}},
        {{31, 12, 1999}, OneDay, true, {1, 1, 2000}},
        {{28, 2, 2024}, OneDay, true, {29, 2, 2024}},
        {{28, 2, 2023}, OneDay, true, {1, 3, 2023}},
        {{1, 3, 2024}, OneDay, false, {29, 2, 2024}},
        {{29, 2, 2024}, OneYear, true, {1, 3, 2025}},
        {{29, 2, 2024}, OneYear, false, {28, 2, 2023}},
        {{15, 6, 2015}, OneYear, true, {15, 6, 2016}},
        {{30, 11, 2020}, ThreeMonths, true, {1, 3, 2021}},
        {{31, 8, 2020}, SixMonths, true, {1, 3, 2021}},
        {{31, 8, 2020}, SixMonths, false, {29, 2, 2020}},
        {{15, 2, 2020}, ThreeMonths, false, {15, 11, 2019}},
        {{15, 6, 2015}, 7, true, {15, 6, 2015}},
        // Months far outside 1 to 12 wrap in one division, the year carried.
        {{15, 25, 2020}, OneMonth, true, {15, 2, 2022}},
        {{15, -11, 2020}, OneMonth, false, {15, 12, 2018}},
        // Steps to or from +-2^31 months, days at the int's ends: no endless loop, no overflow;
        // a year beyond a million years leaves the date as it is.
        {{1, INT_MAX, 2024}, OneMonth, true, {1, INT_MAX, 2024}},
        {{1, INT_MIN, 2024}, OneMonth, false, {1, INT_MIN, 2024}},
        {{INT_MIN, 5, 2024}, OneDay, false, {30, 4, 2024}},
        {{INT_MAX, 5, 2024}, OneDay, true, {1, 6, 2024}},
        {{1, 1, INT_MIN}, OneDay, false, {1, 1, INT_MIN}},
        {{1, 6, INT_MAX}, OneYear, true, {1, 6, INT_MAX}},
        {{31, 12, 1000000}, OneDay, true, {31, 12, 1000000}},
        {{31, 12, 999999}, OneDay, true, {1, 1, 1000000}},
    };
    for (const StepCase& c : cases) {
        const SimulationDate to = StepSimulationDate(c.from, c.increment, c.forward);
        EXPECT_EQ(to.day, c.to.day) << c.from.day << "." << c.from.month << "." << c.from.year << " step "
                                    << c.increment << (c.forward ? " >" : " <");
        EXPECT_EQ(to.month, c.to.month) << c.from.day << "." << c.from.month << "." << c.from.year;
        EXPECT_EQ(to.year, c.to.year) << c.from.day << "." << c.from.month << "." << c.from.year;
    }
}

TEST(LocationOrrery, OffsetRange)
{
    EXPECT_TRUE(IsOffsetInRange(10));
    EXPECT_TRUE(IsOffsetInRange(-10));
    EXPECT_TRUE(IsOffsetInRange(0));
    EXPECT_FALSE(IsOffsetInRange(10.5));
    EXPECT_FALSE(IsOffsetInRange(-10.0001));
    EXPECT_FALSE(IsOffsetInRange(std::nan("")));
}

// The orbit scale's bar: the arrows and page areas step it the way dragging moves it (down is
// larger), and it never reaches 0.
TEST(LocationOrrery, OrbitScaleSteps)
{
    struct Case {
        int current, code, thumb, next;
    };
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

TEST(LocationOrrery, DateFieldNumbers)
{
    EXPECT_EQ(DateFieldNumber("2015"), 2015);
    EXPECT_EQ(DateFieldNumber(""), 0);
    EXPECT_EQ(DateFieldNumber("x"), 0);
    EXPECT_EQ(DateFieldNumber("12x"), 12);
    EXPECT_EQ(DateFieldNumber("99999999999999999999"), INT_MAX);
    EXPECT_EQ(DateFieldNumber("-99999999999999999999"), INT_MIN);
    EXPECT_TRUE(IsMissingDateText(""));
    EXPECT_TRUE(IsMissingDateText("0"));
    EXPECT_FALSE(IsMissingDateText("00"));
    EXPECT_FALSE(IsMissingDateText("10"));
}

TEST(LocationOrrery, HelpBoxes)
{
    const HelpBox* date = OrreryHelpBox(2022);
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
    EXPECT_EQ(OrreryHelpBox(1834), nullptr);
}

} // namespace

namespace {

TEST(LocationOrrery, WholeDateValues)
{
    EXPECT_EQ(WholeDateValue(21.75), 21);
    EXPECT_EQ(WholeDateValue(-3.5), -3);
    EXPECT_EQ(WholeDateValue(1e300), INT_MAX);
    EXPECT_EQ(WholeDateValue(-1e300), INT_MIN);
    EXPECT_EQ(WholeDateValue(std::nan("")), 0);
}

} // namespace
