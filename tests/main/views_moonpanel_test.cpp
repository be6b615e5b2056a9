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
        {90, true, false, "First Quarter"},   {90, false, true, "Third Quarter"},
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

TEST(ViewsMoonPanel, DeltaTOfThePhaseSearch)
{
    EXPECT_NEAR(PanelDeltaT(2000), 63.86, 1e-12);
    EXPECT_NEAR(PanelDeltaT(1900), -2.79, 1e-12);
    EXPECT_NEAR(PanelDeltaT(2010), 62.92 + 3.2217 + 0.5589, 1e-9);
    EXPECT_NEAR(PanelDeltaT(2100), -20 + 32 * 2.8 * 2.8 - 0.5628 * 50, 1e-9);
    EXPECT_NEAR(PanelDeltaT(1950), 29.07, 1e-12);
}

TEST(ViewsMoonPanel, PhaseInstantOfTheDay)
{
    // New Moon 2000 January 6, 18:14 UT; Full Moon 2000 January 21, 04:40 UT.
    EXPECT_EQ(PhaseInstantText(2000, 1, 6).substr(0, 15), "New Moon at 18:");
    EXPECT_EQ(PhaseInstantText(2000, 1, 21).substr(0, 16), "Full Moon at 04:");
    EXPECT_EQ(PhaseInstantText(2000, 1, 7), "");
    // First quarter 2015 June 24, 11:03 UT.
    EXPECT_EQ(PhaseInstantText(2015, 6, 24).substr(0, 17), "First Quarter at ");
}

TEST(ViewsMoonPanel, PlainDateShowsPlaceDistancePhaseAndIllumination)
{
    const auto texts = MoonPanelTexts(2015, 6, 22);
    ASSERT_NE(At(texts, 10, 60), nullptr);
    EXPECT_EQ(At(texts, 10, 60)->text, "Moon RA = ");
    const PlacedText* ra = At(texts, 90, 60);
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->text.size(), 8u);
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

TEST(ViewsMoonPanel, SeasonEventOnItsUtcDate)
{
    const auto texts = MoonPanelTexts(2015, 6, 21);
    ASSERT_NE(At(texts, 10, 40), nullptr);
    EXPECT_EQ(At(texts, 10, 40)->text, "Earth at Summer Solstice");
    EXPECT_EQ(At(MoonPanelTexts(2015, 6, 20), 10, 40), nullptr);
}

TEST(ViewsMoonPanel, TotalLunarEclipseShowsBeginMiddleEnd)
{
    // 2000 January 21: greatest eclipse 04:44 TD, totality about 77 minutes.
    const auto texts = MoonPanelTexts(2000, 1, 21);
    ASSERT_NE(Find(texts, "Total Lunar Eclipse: "), nullptr);
    ASSERT_NE(At(texts, 60, 220), nullptr);
    EXPECT_EQ(At(texts, 60, 220)->text, "04");
    EXPECT_EQ(At(texts, 60, 200)->text, "04");
    EXPECT_EQ(At(texts, 60, 240)->text, "05");
    EXPECT_EQ(Find(texts, "Begin : ")->y, 200);
    // 2008 August 16 is a partial lunar eclipse: nothing.
    EXPECT_EQ(Find(MoonPanelTexts(2008, 8, 16), "Total Lunar Eclipse: "), nullptr);
}

TEST(ViewsMoonPanel, SolarEclipseLine)
{
    // 2017 August 21: total, central, greatest at 18:25 TD.
    const auto texts = MoonPanelTexts(2017, 8, 21);
    ASSERT_NE(Find(texts, "Solar Eclipse: "), nullptr);
    EXPECT_EQ(At(texts, 97, 180)->text, "18");
    EXPECT_EQ(At(texts, 150, 180)->text, "Total");
    EXPECT_EQ(At(texts, 165 + 25, 180)->text, "Central");
    EXPECT_NE(Find(texts, "New Moon at 18:30"), nullptr);
}

}  // namespace
