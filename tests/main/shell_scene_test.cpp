// The scene's open views and their redraw: after a change, each open view that registered how it
// redraws is drawn once, in the order of View; a closed view, or one without a redraw, is not.
#include <gtest/gtest.h>

#include <string>

#include "Scene.h"

namespace {

std::string drawn;

void DrawEcliptic() { drawn += "E"; }
void DrawSky() { drawn += "S"; }
void DrawCalendar() { drawn += "C"; }
void DrawRings() { drawn += "R"; }

class Scene : public ::testing::Test {
protected:
    void SetUp() override
    {
        CloseAllViews();
        for (int k = 0; k < kViewCount; ++k)
            RegisterViewRedraw(static_cast<View>(k), nullptr);
        RegisterViewRedraw(View::Ecliptic, DrawEcliptic);
        RegisterViewRedraw(View::Sky, DrawSky);
        RegisterViewRedraw(View::LunarCalendar, DrawCalendar);
        RegisterViewRedraw(View::SaturnsRings, DrawRings);
        drawn.clear();
    }
    void TearDown() override
    {
        CloseAllViews();
        for (int k = 0; k < kViewCount; ++k)
            RegisterViewRedraw(static_cast<View>(k), nullptr);
    }
};

TEST_F(Scene, NothingOpenDrawsNothing)
{
    RedrawOpenViews();
    EXPECT_EQ(drawn, "");
}

TEST_F(Scene, EachOpenViewIsDrawnOnceInTheOrderOfView)
{
    OpenView(View::SaturnsRings);
    OpenView(View::Ecliptic);
    OpenView(View::LunarCalendar);
    OpenView(View::LunarCalendar); // opened twice is open once
    RedrawOpenViews();
    EXPECT_EQ(drawn, "ECR");
}

TEST_F(Scene, ClosedViewsAndViewsWithoutARedrawAreLeftAlone)
{
    OpenView(View::Sky);
    OpenView(View::JupitersMoons); // no redraw registered
    OpenView(View::Ecliptic);
    CloseView(View::Ecliptic);
    RedrawOpenViews();
    EXPECT_EQ(drawn, "S");
    EXPECT_TRUE(IsViewOpen(View::JupitersMoons));
    EXPECT_FALSE(IsViewOpen(View::Ecliptic));

    CloseAllViews();
    drawn.clear();
    RedrawOpenViews();
    EXPECT_EQ(drawn, "");
    for (int k = 0; k < kViewCount; ++k)
        EXPECT_FALSE(IsViewOpen(static_cast<View>(k)));
}

} // namespace
