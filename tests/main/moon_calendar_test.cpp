// The Lunar Calendar's phase days, pictures and drawing, and the Lunar Libration's dot.
#include <gtest/gtest.h>

#include <cmath>

#include "LunarCalendar.h"
#include "LunarLibration.h"
#include "MathConstants.h"

namespace {

int CountSteps(const LunarDrawing& drawing, LunarShape shape)
{
    int n = 0;
    for (const LunarDrawStep& step : drawing)
        n += step.shape == shape;
    return n;
}

bool HasText(const LunarDrawing& drawing, const std::string& text, int x, int y)
{
    for (const LunarDrawStep& step : drawing)
        if (step.shape == LunarShape::Text && step.text == text && step.x1 == x && step.y1 == y)
            return true;
    return false;
}

} // namespace

// The phases of January 2024 as the US Naval Observatory lists them (UT): Last Quarter January 4
// 03:30, New Moon 11 11:57, First Quarter 18 03:53, Full Moon 25 17:54 (astropy 5.2.1 puts the Moon
// at 270, 0, 90 and 180 deg from the Sun then, within 0.01 deg).
TEST(LunarCalendar, January2024)
{
    const LunarCalendarMonth month = ComputeLunarCalendarMonth(2024, 1, 1);
    EXPECT_EQ(month.length, 31);
    EXPECT_EQ(month.phases.first[kNewMoon], 11);
    EXPECT_EQ(month.phases.first[kFirstQuarter], 18);
    EXPECT_EQ(month.phases.first[kFullMoon], 25);
    EXPECT_EQ(month.phases.first[kLastQuarter], 4);
    const char* expected[31] = {
        "Waning_Gibbous", "Waning_Gibbous", "Waning_Gibbous", "Last_Quarter", "Waning_Crescent",
        "Waning_Crescent", "Waning_Crescent", "Waning_Crescent", "Waning_Crescent", "Waning_Crescent",
        "New_Moon", "Waxing_Crescent", "Waxing_Crescent", "Waxing_Crescent", "Waxing_Crescent",
        "Waxing_Crescent", "Waxing_Crescent", "First_Quarter", "Waxing_Gibbous", "Waxing_Gibbous",
        "Waxing_Gibbous", "Waxing_Gibbous", "Waxing_Gibbous", "Waxing_Gibbous", "Full_Moon",
        "Waning_Gibbous", "Waning_Gibbous", "Waning_Gibbous", "Waning_Gibbous", "Waning_Gibbous",
        "Waning_Gibbous"};
    for (int day = 1; day <= 31; ++day)
        EXPECT_STREQ(MoonPictureName(month.pictures[day - 1]), expected[day - 1]) << day;
}

TEST(LunarCalendar, MonthLengthsAndTwoFullMoons)
{
    EXPECT_EQ(ComputeLunarCalendarMonth(2024, 2, 4).length, 29);
    EXPECT_EQ(ComputeLunarCalendarMonth(2023, 2, 3).length, 28);
    // August 2023 has full moons on the 1st (18:31 UT) and the 31st (01:35 UT), as the US Naval
    // Observatory lists them.
    const LunarPhaseDays august = FindLunarPhaseDays(2023, 8);
    EXPECT_EQ(august.first[kFullMoon], 1);
    EXPECT_EQ(august.second[kFullMoon], 31);
    const LunarDrawing drawing = LunarCalendarDrawing(ComputeLunarCalendarMonth(2023, 8, 2));
    // Day 1 in the Tuesday column, day 31 in the fifth row's Thursday column.
    EXPECT_TRUE(HasText(drawing, "Full Moon", 150 + 57, 48));
    EXPECT_TRUE(HasText(drawing, "Full Moon", 300 + 57, 300 + 48));
}

TEST(LunarCalendar, OverridesNearThePhaseDays)
{
    LunarPhaseDays phases;
    phases.first[kNewMoon] = 11;
    phases.first[kFirstQuarter] = 18;
    phases.first[kFullMoon] = 25;
    phases.first[kLastQuarter] = 4;
    EXPECT_EQ(PictureOfDay(19, MoonPicture::None, phases), MoonPicture::WaxingGibbous);   // after first quarter
    EXPECT_EQ(PictureOfDay(24, MoonPicture::None, phases), MoonPicture::WaxingGibbous);   // before full moon
    EXPECT_EQ(PictureOfDay(10, MoonPicture::WaxingGibbous, phases), MoonPicture::WaningCrescent);
    EXPECT_EQ(PictureOfDay(2, MoonPicture::None, phases), MoonPicture::WaningGibbous);    // before the 3rd quarter
    EXPECT_EQ(PictureOfDay(25, MoonPicture::WaxingGibbous, phases), MoonPicture::FullMoon);
    EXPECT_EQ(PictureOfDay(15, MoonPicture::None, phases), MoonPicture::None);
    // An absent phase counts as day 0, so day 1 is "the day after" it.
    LunarPhaseDays sparse = phases;
    sparse.first[kLastQuarter] = 0;
    EXPECT_EQ(PictureOfDay(1, MoonPicture::WaningGibbous, sparse), MoonPicture::WaxingCrescent);
    EXPECT_EQ(PictureFromIllumination(45, true, false), MoonPicture::WaxingCrescent);
    EXPECT_EQ(PictureFromIllumination(135, false, true), MoonPicture::WaningGibbous);
    EXPECT_EQ(PictureFromIllumination(90, true, false), MoonPicture::None);
}

TEST(LunarCalendar, DrawingOfJanuary2024)
{
    const LunarDrawing drawing = LunarCalendarDrawing(ComputeLunarCalendarMonth(2024, 1, 1));
    // Weekday names, the grid's frame and lines.
    // Weekday names at the middles of their columns (the painter centres them by their widths).
    EXPECT_TRUE(HasText(drawing, "Sunday", (42 + 117) / 2, 20));
    EXPECT_TRUE(HasText(drawing, "Saturday", (492 + 567) / 2, 20));
    EXPECT_EQ(CountSteps(drawing, LunarShape::Polyline), 1 + 6 + 5);
    // Day 1 in the Monday column, day 10 written further left, day 31 in the fifth row.
    EXPECT_TRUE(HasText(drawing, "1", 75 + 73, 55));
    EXPECT_TRUE(HasText(drawing, "10", 75 * 3 + 66, 75 + 55));
    EXPECT_TRUE(HasText(drawing, "31", 75 * 3 + 66, 300 + 55));
    EXPECT_TRUE(HasText(drawing, "New Moon", 75 * 4 + 56, 75 + 48));
    EXPECT_TRUE(HasText(drawing, "Last Quarter", 75 * 4 + 49, 48));
    // Every day has a picture: a disk and an outline each.
    EXPECT_EQ(CountSteps(drawing, LunarShape::Ellipse) - 31 * 2, 6 + 6 /* crescents */ + 3 + 6 + 6 /* gibbous */ + 1);
    // The New Moon of the 11th (Thursday of row 1): a black disk inside the grey one.
    bool newMoonDisk = false;
    for (const LunarDrawStep& step : drawing)
        newMoonDisk = newMoonDisk || (step.shape == LunarShape::Ellipse && step.x1 == 300 + 69 && step.y1 == 75 + 83 &&
                                      step.x2 == 300 + 90 && step.y2 == 75 + 104 && !step.hollow &&
                                      step.brush.r == 0 && step.brush.g == 0 && step.brush.b == 0);
    EXPECT_TRUE(newMoonDisk);
}

// The picture names the month and year it draws, centred over the grid above the weekday names;
// a month outside 1-12 draws no title.
TEST(LunarCalendar, TheTitleNamesTheMonthAndYearDrawn)
{
    const struct {
        int year, month;
        const char* title;
    } cases[] = {{2024, 1, "January 2024"}, {2026, 7, "July 2026"}, {1900, 2, "February 1900"},
                 {2100, 12, "December 2100"}, {2024, 0, ""}, {2024, 13, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(LunarCalendarTitle(c.year, c.month), c.title) << c.year << "-" << c.month;
        if (!*c.title)
            continue;
        const LunarDrawing drawing = LunarCalendarDrawing(ComputeLunarCalendarMonth(c.year, c.month, 0));
        EXPECT_TRUE(HasText(drawing, c.title, (42 + 567) / 2, kLunarTitleTop)) << c.title;
        EXPECT_LE(kLunarTitleTop + kLunarTitleHeight, 20);
    }
    const LunarCalendarMonth none = ComputeLunarCalendarMonth(2024, 0, 0);
    for (const LunarDrawStep& step : LunarCalendarDrawing(none))
        EXPECT_NE(step.y1, kLunarTitleTop) << step.text;
}

// The textbook's Examples 47.a and 53.a, 1992 April 12 at 0 h dynamical time. Published (pymeeus,
// soniakeys/meeus): apparent longitude 133.167264 deg, latitude -3.229126 deg, total librations
// l = -1.231205 deg and b = +4.199804 deg, position angle of the axis P = 15.0841 deg. The page
// is for 0 h UT, 58.184 s later in dynamical time (TT - UTC from the leap-second table): the Moon
// moves 0.0093 deg in longitude then (13.7 deg a day that date) and its latitude changes by
// 0.0007 deg; the librations change by less than 0.001 deg. The dot sits at the direction of
// (l, b), atan2(b, l) = 106.31 deg, turned by P.
TEST(LunarLibration, TheTextbookExample)
{
    const LunarLibration libration = ComputeLunarLibration({1992, 4, 12});
    EXPECT_NEAR(libration.lambda, 133.167264 + 13.7 * 58.184 / 86400, 0.0005);
    EXPECT_NEAR(libration.beta, -3.229126, 0.001);
    EXPECT_NEAR(libration.l, -1.231205, 0.001);
    EXPECT_NEAR(libration.b, 4.199804, 0.001);
    EXPECT_NEAR(libration.P, 15.0841, 0.01);
    EXPECT_NEAR(LibrationDotAngle(libration.l, libration.b, libration.P),
                std::atan2(4.199804, -1.231205) * (180 / kPi) + 15.0841, 0.02);
}

TEST(LunarLibration, DotQuadrantsAndTilt)
{
    // Worked by hand: atan2(b, l) in degrees, measured from the east side, plus P.
    EXPECT_NEAR(LibrationDotAngle(0, 5, 100), 0, 1e-12);      // no libration in longitude: the east side
    EXPECT_NEAR(LibrationDotAngle(0, -5, 20), 20, 1e-12);
    EXPECT_NEAR(LibrationDotAngle(-3, 3, 100), 135, 1e-3);   // upper left
    EXPECT_NEAR(LibrationDotAngle(-3, -3, 100), 225, 1e-3);  // lower left
    EXPECT_NEAR(LibrationDotAngle(3, -3, 100), -45, 1e-3);   // lower right
    EXPECT_NEAR(LibrationDotAngle(3, 3, 20), 65, 1e-3);      // turned counter-clockwise
    EXPECT_NEAR(LibrationDotAngle(3, 3, 340), 25, 1e-3);     // turned clockwise
    const LibrationDot east = LibrationDotPosition(0, 0, 100);
    EXPECT_EQ(east.x, 259);
    EXPECT_EQ(east.y, 166);
}
