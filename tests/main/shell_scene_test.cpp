// The scene's open views and the one redraw per command: the verbs mark what changed, and when the
// outermost command ends each open view that shows a change (or whose own fields changed) is drawn
// once, in the order of View, and the data page in use after a change of the observer; a closed
// view, one without a redraw, or one that shows nothing that changed is not.
#include <gtest/gtest.h>

#include <string>

#include "Scene.h"

namespace {

std::string drawn;

void DrawEcliptic() { drawn += "E"; }
void DrawSky() { drawn += "S"; }
void DrawCalendar() { drawn += "C"; }
void DrawRings() { drawn += "R"; }
void DrawObserverPage() { drawn += "P"; }
void ShowDialogSettings() { drawn += "D"; }
void DrawMainView() { drawn += "M"; }

// A redraw that itself runs a command of the scene (as a view's "Go" does through its dialog) and
// marks a change: that applies nothing there, and waits for the next command.
void DrawEclipticMarkingTheDate()
{
    drawn += "E";
    BeginSceneCommand();
    MarkViewChanged(View::Sky);
    EndSceneCommand();
}

constexpr unsigned kMinorPlanet = static_cast<unsigned>(SceneChange::MinorPlanet);

// One command of the frame around what a test does.
template <class Work>
void Command(Work work)
{
    BeginSceneCommand();
    work();
    EndSceneCommand();
}

class Scene : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forget();
        RegisterViewRedraw(View::Ecliptic, DrawEcliptic, kMinorPlanet);
        RegisterViewRedraw(View::Sky, DrawSky, 0);
        RegisterViewRedraw(View::LunarCalendar, DrawCalendar, 0);
        RegisterViewRedraw(View::SaturnsRings, DrawRings, 0);
        RegisterObserverPageRedraw(DrawObserverPage);
        RegisterDialogSettingsShow(ShowDialogSettings);
        drawn.clear();
    }
    void TearDown() override { Forget(); }
    // No view open or registered, and no mark left over.
    static void Forget()
    {
        CloseAllViews();
        for (int k = 0; k < kViewCount; ++k)
            RegisterViewRedraw(static_cast<View>(k), nullptr, 0);
        RegisterObserverPageRedraw(nullptr);
        RegisterDialogSettingsShow(nullptr);
        RegisterMainViewRedraw(nullptr, 0);
        Command([] {});
    }
};

TEST_F(Scene, NothingOpenDrawsNothing)
{
    Command([] { MarkAllViewsChanged(); });
    EXPECT_EQ(drawn, "");
}

TEST_F(Scene, EachOpenViewIsDrawnOnceInTheOrderOfView)
{
    OpenView(View::SaturnsRings);
    OpenView(View::Ecliptic);
    OpenView(View::LunarCalendar);
    OpenView(View::LunarCalendar); // opened twice is open once
    Command([] {
        MarkAllViewsChanged();
        MarkAllViewsChanged(); // marked twice, drawn once
    });
    EXPECT_EQ(drawn, "ECR");
}

TEST_F(Scene, OnlyTheViewsThatShowAChangeAreDrawn)
{
    OpenView(View::Ecliptic);
    OpenView(View::LunarCalendar);
    OpenView(View::SaturnsRings);
    Command([] { MarkSceneChanged(SceneChange::Date); }); // none of them shows the simulated date
    EXPECT_EQ(drawn, "");
    Command([] { MarkSceneChanged(SceneChange::MinorPlanet); });
    EXPECT_EQ(drawn, "E");
    drawn.clear();
    Command([] { MarkViewChanged(View::SaturnsRings); }); // its own fields
    EXPECT_EQ(drawn, "R");
    drawn.clear();
    Command([] {}); // applied marks are gone
    EXPECT_EQ(drawn, "");
}

TEST_F(Scene, NestedCommandsApplyOnceWhenTheOutermostEnds)
{
    OpenView(View::Ecliptic);
    BeginSceneCommand();
    MarkSceneChanged(SceneChange::MinorPlanet);
    Command([] { MarkViewChanged(View::Ecliptic); }); // a message sent while the command runs
    EXPECT_EQ(drawn, "");
    EndSceneCommand();
    EXPECT_EQ(drawn, "E");
}

TEST_F(Scene, AChangeMarkedWhileDrawingWaitsForTheNextCommand)
{
    RegisterViewRedraw(View::Ecliptic, DrawEclipticMarkingTheDate, kMinorPlanet);
    OpenView(View::Ecliptic);
    OpenView(View::Sky);
    Command([] { MarkViewChanged(View::Ecliptic); });
    EXPECT_EQ(drawn, "E");
    Command([] {});
    EXPECT_EQ(drawn, "ES");
}

TEST_F(Scene, TheObserverPageFollowsTheObserverOnly)
{
    Command([] { MarkSceneChanged(SceneChange::Date); });
    EXPECT_EQ(drawn, "");
    Command([] {
        MarkSceneChanged(SceneChange::Observer);
        MarkSceneChanged(SceneChange::Observer);
    });
    EXPECT_EQ(drawn, "P");

    // Set, the place is kept unmarked; moved, it is marked and the page follows it.
    ObserverPlace place;
    place.latitude = -33.87;
    Command([&] { SetObserver(place); });
    EXPECT_EQ(drawn, "P");
    place.latitude = 64.15;
    Command([&] { MoveObserver(place); });
    EXPECT_EQ(drawn, "PP");
    EXPECT_EQ(Observer().latitude, 64.15);
}

// The dialogs show the shared settings once after a command that reset them, before the views,
// and for no other change.
TEST_F(Scene, TheDialogsShowTheSharedSettingsOnceAfterTheyChanged)
{
    OpenView(View::Ecliptic);
    Command([] {
        MarkSceneChanged(SceneChange::DialogSettings);
        MarkSceneChanged(SceneChange::DialogSettings);
        MarkSceneChanged(SceneChange::MinorPlanet);
    });
    EXPECT_EQ(drawn, "DE");
    drawn.clear();
    Command([] {
        MarkSceneChanged(SceneChange::Date);
        MarkSceneChanged(SceneChange::Observer);
        MarkAllViewsChanged();
    });
    EXPECT_EQ(drawn, "EP");
}

TEST_F(Scene, ClosedViewsAndViewsWithoutARedrawAreLeftAlone)
{
    OpenView(View::Sky);
    OpenView(View::JupitersMoons); // no redraw registered
    OpenView(View::Ecliptic);
    CloseView(View::Ecliptic);
    Command([] { MarkAllViewsChanged(); });
    EXPECT_EQ(drawn, "S");
    EXPECT_TRUE(IsViewOpen(View::JupitersMoons));
    EXPECT_FALSE(IsViewOpen(View::Ecliptic));

    // Marked while closed: not drawn when opened later.
    Command([] { MarkViewChanged(View::Ecliptic); });
    OpenView(View::Ecliptic);
    drawn.clear();
    Command([] {});
    EXPECT_EQ(drawn, "");

    CloseAllViews();
    Command([] { MarkAllViewsChanged(); });
    EXPECT_EQ(drawn, "");
    for (int k = 0; k < kViewCount; ++k)
        EXPECT_FALSE(IsViewOpen(static_cast<View>(k)));
}

// The main view listens to what it shows: a date set by a command draws it once when the command
// is done, before the views; a date the frame's timer moved and drew at once is not drawn again;
// what it does not show draws nothing.
TEST_F(Scene, TheMainViewIsDrawnOnceAfterADateChangeUnlessTheFrameDrewIt)
{
    RegisterMainViewRedraw(DrawMainView, static_cast<unsigned>(SceneChange::Date));
    OpenView(View::Ecliptic);
    Command([] {
        MarkSceneChanged(SceneChange::Date);
        MarkSceneChanged(SceneChange::MinorPlanet);
        MarkSceneChanged(SceneChange::Date);
    });
    EXPECT_EQ(drawn, "ME");
    drawn.clear();
    Command([] {
        MarkSceneChanged(SceneChange::Date);  // the tick moved the date
        DrawMainView();                       // and the timer drew the frame
        MainViewDrawn();
    });
    EXPECT_EQ(drawn, "M");
    drawn.clear();
    Command([] { MarkSceneChanged(SceneChange::Observer); });
    EXPECT_EQ(drawn, "P");  // the data page alone
    drawn.clear();
    // Marked outside any command (a verb run by a test): drawn when the next command ends.
    MarkSceneChanged(SceneChange::Date);
    Command([] {});
    EXPECT_EQ(drawn, "M");
}

} // namespace
