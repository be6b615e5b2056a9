// The Moon information panel of the Earth-Moon-Sun view.
#include <gtest/gtest.h>

#include <string>

#include "MoonInfoPanel.h"

namespace {

const PlacedText* Find(const std::vector<PlacedText>& texts, const std::string& text)
{
    for (const PlacedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

const PlacedText* At(const std::vector<PlacedText>& texts, int x, int y)
{
    for (const PlacedText& t : texts)
        if (t.x == x && t.y == y)
            return &t;
    return nullptr;
}

TEST(ViewsMoonPanel, PhaseNames)
{
    struct Case {
        double A;
        bool waxing, waning;
        const char* name;
    } cases[] = {
        {0, false, false, "New Moon"},        {1.49, true, false, "New Moon"},
        {180, false, false, "Full Moon"},     {178.6, false, true, "Full Moon"},
        {90, true, false, "First Quarter"},   {90, false, true, "Last Quarter"},
        {45, true, false, "Waxing Crescent"}, {120, true, false, "Waxing Gibbous"},
        {45, false, true, "Waning Crescent"}, {120, false, true, "Waning Gibbous"},
        {60, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoonPhaseName(c.A, c.waxing, c.waning), c.name) << c.A;
}

TEST(ViewsMoonPanel, ValueWidthsAndTwoDigitTimes)
{
    EXPECT_EQ(PanelValueWidth("100.0"), 30);
    EXPECT_EQ(PanelValueWidth("10.0"), 23);
    EXPECT_EQ(PanelValueWidth("9.9"), 16);
    EXPECT_EQ(TwoDigits(5), "05");
    EXPECT_EQ(TwoDigits(23), "23");
    EXPECT_EQ(TwoDigits(-5), "-5");
    EXPECT_EQ(TwoDigits(125), "12");
}

// The phase instant is shown in UT (the program's Delta T): Full Moon 2023 December 27 00:33 UT
// as published (00:34 in dynamical time; a year-based Delta T 4.7 s off moved other instants).
TEST(ViewsMoonPanel, PhaseInstantInUT)
{
    EXPECT_EQ(PhaseInstantText({2023, 12, 27}), "Full Moon at 00:33");
    EXPECT_EQ(PhaseInstantText({2023, 12, 12}), "New Moon at 23:32");
    EXPECT_EQ(PhaseInstantText({2019, 1, 21}), "Full Moon at 05:16");
}

TEST(ViewsMoonPanel, PhaseInstantOfTheDay)
{
    // New Moon 2000 January 6, 18:14 UT; Full Moon 2000 January 21, 04:40 UT.
    EXPECT_EQ(PhaseInstantText({2000, 1, 6}).substr(0, 15), "New Moon at 18:");
    EXPECT_EQ(PhaseInstantText({2000, 1, 21}).substr(0, 16), "Full Moon at 04:");
    EXPECT_EQ(PhaseInstantText({2000, 1, 7}), "");
    // First quarter 2015 June 24, 11:03 UT.
    EXPECT_EQ(PhaseInstantText({2015, 6, 24}).substr(0, 17), "First Quarter at ");
}

// 2015 June 22 lies between the New Moon of June 16 (14:05 UT) and the First Quarter of June 24
// (11:03 UT), as the US Naval Observatory lists them; astropy 5.2.1 puts the Moon 63 deg east of
// the Sun at 0 h UT.
TEST(ViewsMoonPanel, PlainDateShowsPlaceDistancePhaseAndIllumination)
{
    const auto texts = MoonPanelTexts({2015, 6, 22});
    ASSERT_NE(At(texts, 10, 60), nullptr);
    EXPECT_EQ(At(texts, 10, 60)->text, "Moon RA = ");
    const PlacedText* ra = At(texts, 90, 60);
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->text.size(), 7u); // "hh.hhhh"
    const PlacedText* distance = At(texts, 120, 100);
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->text.size(), 9u);
    const double km = std::stod(distance->text);
    EXPECT_GT(km, 356000);
    EXPECT_LT(km, 407000);
    EXPECT_NE(Find(texts, "Waxing Crescent"), nullptr);
    EXPECT_EQ(At(texts, 10, 40), nullptr);   // no season event
    EXPECT_EQ(At(texts, 10, 160), nullptr);  // no phase instant
    EXPECT_EQ(At(texts, 10, 180), nullptr);  // no eclipse
}

// The June solstice of 2015 was on June 21 at 16:38 UT (US Naval Observatory; astropy 5.2.1 puts
// the Sun at 90 deg of longitude then).
TEST(ViewsMoonPanel, SeasonEventOnItsUtcDate)
{
    const auto texts = MoonPanelTexts({2015, 6, 21});
    ASSERT_NE(At(texts, 10, 40), nullptr);
    EXPECT_EQ(At(texts, 10, 40)->text, "Earth at Summer Solstice");
    EXPECT_EQ(At(MoonPanelTexts({2015, 6, 20}), 10, 40), nullptr);
}

// The clock texts of a panel row: hour at x 60, minute at x 87, a day mark at x 105.
std::string RowClock(const std::vector<PlacedText>& texts, int y)
{
    const PlacedText* hour = At(texts, 60, y);
    const PlacedText* minute = At(texts, 87, y);
    const PlacedText* day = At(texts, 105, y);
    if (!hour || !minute)
        return "";
    return hour->text + ":" + minute->text + (day ? day->text : "");
}

TEST(ViewsMoonPanel, TotalLunarEclipseShowsBeginMiddleEndInUT)
{
    // 2019 January 21, as published in UT: totality 04:41:17 to 05:43:20, maximum 05:12:18.
    const auto texts = MoonPanelTexts({2019, 1, 21});
    ASSERT_NE(Find(texts, "Total Lunar Eclipse: "), nullptr);
    EXPECT_EQ(Find(texts, "Begin : ")->y, 200);
    EXPECT_EQ(RowClock(texts, 200), "04:41");
    EXPECT_EQ(RowClock(texts, 220), "05:12");
    EXPECT_EQ(RowClock(texts, 240), "05:43");
    // 2008 August 16 is a partial lunar eclipse: nothing.
    EXPECT_EQ(Find(MoonPanelTexts({2008, 8, 16}), "Total Lunar Eclipse: "), nullptr);
}

TEST(ViewsMoonPanel, TotalityThatStartsTheDayBeforeIsMarked)
{
    // 1992 December 9/10: maximum 23:44 UT on the 9th, totality ends after midnight.
    const auto texts = MoonPanelTexts({1992, 12, 9});
    ASSERT_NE(Find(texts, "Total Lunar Eclipse: "), nullptr);
    const std::string end = RowClock(texts, 240);
    ASSERT_EQ(end.size(), 11u) << end;
    EXPECT_EQ(end.substr(5), " (+1d)");
    EXPECT_EQ(end.substr(0, 2), "00");
}

TEST(ViewsMoonPanel, SolarEclipseLineInUT)
{
    // 2017 August 21: total, central, greatest eclipse at 18:25:31.7 UT from a precise ephemeris
    // (eclipse-instants-2001-2030.tsv); the panel shows the minute of the refined instant, within
    // 0.75 minute of it.
    const auto texts = MoonPanelTexts({2017, 8, 21});
    ASSERT_NE(Find(texts, "Solar Eclipse: "), nullptr);
    EXPECT_EQ(At(texts, 97, 180)->text, "18");
    EXPECT_NEAR(std::stoi(At(texts, 120, 180)->text), 25.53, 0.75);
    EXPECT_EQ(At(texts, 150, 180)->text, "Total");
    EXPECT_EQ(At(texts, 165 + 25, 180)->text, "Central");
    EXPECT_NE(Find(texts, "New Moon at 18:30"), nullptr);
}

}  // namespace

// The decimals after the point in a text ("" without a point: none).
std::size_t Decimals(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

// Numbers of one kind carry one number of decimals: right ascension and declination 4 (0.0001 h
// and 0.0001 deg), whatever their size or sign, the distance 2; never cut by a count of
// characters (which gave "0.218125 hr" one day and "22.72006 hr" another). Dates through a
// month, so that the Moon's right ascension runs through 0 to 24 h and its declination both ways.
TEST(ViewsMoonPanel, PlaceNumbersCarryOneNumberOfDecimals)
{
    bool small = false, large = false, south = false;
    for (int day = 1; day <= 28; ++day) {
        const auto texts = MoonPanelTexts({2024, 3, day});
        SCOPED_TRACE(day);
        const PlacedText* ra = At(texts, 90, 60);
        const PlacedText* dec = At(texts, 90, 80);
        const PlacedText* distance = At(texts, 120, 100);
        ASSERT_TRUE(ra && dec && distance);
        EXPECT_EQ(Decimals(ra->text), 4u) << ra->text;
        EXPECT_EQ(Decimals(dec->text), 4u) << dec->text;
        EXPECT_EQ(Decimals(distance->text), 2u) << distance->text;
        small = small || std::stod(ra->text) < 10;
        large = large || std::stod(ra->text) >= 10;
        south = south || dec->text[0] == '-';
    }
    EXPECT_TRUE(small && large && south);
}

// Rounded to the last figure shown, and 24 h is 0 h.
TEST(ViewsMoonPanel, RightAscensionRoundsAndWraps)
{
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {0.218125, "0.2181"}, {22.720064, "22.7201"}, {23.99996, "0.0000"}, {23.99994, "23.9999"}, {0, "0.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoonPanelRightAscensionText(c.hours), c.text) << c.hours;
}
