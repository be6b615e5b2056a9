// The rows of the dialog table: every main-menu item of a row shows that row's dialog, filled and
// in front and active at every opening, and the dialog's Cancel (Escape's command) closes it again; the rows name each dialog,
// each window field and each menu item once; every view row opens its view from its command, open
// in the scene, filled from the simulated date and drawn, and its Cancel closes it; a view that
// keeps its picture off-screen says so in its row, and its window shows the picture again when it
// is painted again.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "DialogTable.h"
#include "MenuCommands.h"
#include "MinorPlanetFileMenu.h"
#include "ResourceIds.h"
#include "Scene.h"
#include "SimulationClock.h"
#include "ViewPictures.h"
#include "WindowHandles.h"
#include "caelvex_harness.h"

namespace {

using namespace harness;

std::string Caption(HWND window)
{
    char text[128] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(DialogTable, EachDialogFieldTemplateAndMenuItemHasOneRow)
{
    std::vector<WindowField> fields; // fields have no order: compared one by one
    std::set<int> templates;
    std::set<UINT> items;
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.templateId)
            continue; // a library or pictures readied in the idle time
        EXPECT_EQ(std::count(fields.begin(), fields.end(), row.window), 0) << "template " << row.templateId;
        fields.push_back(row.window);
        EXPECT_TRUE(templates.insert(row.templateId).second) << "template " << row.templateId;
        if (row.menuItem) {
            EXPECT_TRUE(items.insert(row.menuItem).second) << "item " << row.menuItem;
            EXPECT_TRUE(row.showCommand || row.view.isView) << "item " << row.menuItem;
            EXPECT_EQ(RowOfMenuItem(row.menuItem), &row);
        }
        EXPECT_EQ(RowOfField(row.window), &row);
    }
}

// Every start-up dialog exists once the program is at rest, and its window leads back to its row.
TEST(DialogTable, EveryStartUpDialogIsMadeAndFoundByItsWindow)
{
    MainWindow();
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.templateId || !row.madeAtStartup)
            continue;
        HWND dialog = Windows().*row.window;
        ASSERT_TRUE(IsWindow(dialog)) << "template " << row.templateId;
        EXPECT_EQ(RowOfWindow(dialog), &row) << Caption(dialog);
    }
}

// The idle time readies the common file dialogs' library too (a row without a template): the first
// File > Open does not wait for its loading.
TEST(DialogTable, TheIdleTimeLoadsTheFileDialogsLibrary)
{
    MainWindow();
    EXPECT_NE(GetModuleHandleA("comdlg32.dll"), nullptr);
}

// A row's menu item is an item of the main menu, so a user reaches the dialog.
TEST(DialogTable, EveryMenuItemOfARowIsInTheMainMenu)
{
    HMENU menu = GetMenu(MainWindow());
    ASSERT_NE(menu, nullptr);
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (row.menuItem) {
            EXPECT_NE(GetMenuState(menu, row.menuItem, MF_BYCOMMAND), static_cast<UINT>(-1)) << "item " << row.menuItem;
        }
    }
}

// True when window lies above other in the z-order of the top-level windows.
bool IsAbove(HWND window, HWND other)
{
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        if (below == other)
            return true;
    return false;
}

// Each row's dialog, at its first opening and a later one, each given while another dialog of
// the program is in front and active, comes up in front of it and of the main window, active
// (its keys go to it), and its Cancel closes it.
// File > Open asks for a file first (a modal file dialog): it is left to the minor planet tests.
TEST(DialogTable, EachMenuItemShowsItsDialogInFrontAndCancelClosesIt)
{
    HWND main = MainWindow();
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.menuItem || row.showCommand == OpenMinorPlanetFile)
            continue;
        ResetProgramState();
        for (int opening = 1; opening <= 2; ++opening) {
            // In front first: About, or Notes when the row is About's.
            HWND cover = ShowDialog(row.window == &ProgramWindows::hAbout ? &ProgramWindows::hNotes
                                                                          : &ProgramWindows::hAbout);
            SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetActiveWindow(cover);
            SendMessageA(main, WM_COMMAND, row.menuItem, 0);
            Pump(100);
            // The window manager's answer to the activation comes through the X server: waited for.
            PumpUntil([&row] { return GetActiveWindow() == Windows().*row.window; }, "the dialog's activation");
            HWND dialog = Windows().*row.window;
            const std::string where = "item " + std::to_string(row.menuItem) + " (" + Caption(dialog) +
                                      "), opening " + std::to_string(opening);
            ASSERT_TRUE(IsWindow(dialog)) << where;
            EXPECT_TRUE(IsWindowVisible(dialog)) << where;
            EXPECT_EQ(GetActiveWindow(), dialog) << where;
            EXPECT_TRUE(IsAbove(dialog, main)) << where;
            if (IsWindowVisible(cover)) {
                EXPECT_TRUE(IsAbove(dialog, cover)) << where;
            }
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            ShowWindow(cover, SW_HIDE);
            Pump(100);
            EXPECT_FALSE(IsWindow(dialog) && IsWindowVisible(dialog)) << where;
            EXPECT_TRUE(TakeMessageBoxes().empty()) << where;
            PumpUntil([&] { return !(GetMenuState(GetMenu(main), row.menuItem, MF_BYCOMMAND) & MF_GRAYED); },
                      "the tick that enables the Tables items again");
        }
    }
}

// The share of a window's client area painted in another colour than the dialogs' background:
// the picture a view draws covers a good part of its window, its controls alone a small one.
double ShareNotInDialogColour(HWND window)
{
    const ClientPixels shot = CaptureClient(window);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const unsigned background = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    if (shot.pixels.empty())
        return 0.0;
    const auto painted = std::count_if(shot.pixels.begin(), shot.pixels.end(),
                                       [background](unsigned pixel) { return pixel != background; });
    return static_cast<double>(painted) / static_cast<double>(shot.pixels.size());
}

struct DateFieldsShown {
    int monthChosen;
    std::string year, day, hour;
};

DateFieldsShown DateFieldsOf(HWND dialog, const ViewDateFields& fields)
{
    DateFieldsShown shown;
    shown.monthChosen = ComboSelection(dialog, fields.monthList);
    shown.year = fields.yearEdit ? ControlText(dialog, fields.yearEdit) : "";
    shown.day = fields.dayEdit ? ControlText(dialog, fields.dayEdit) : "";
    shown.hour = fields.hourEdit ? ControlText(dialog, fields.hourEdit) : "";
    return shown;
}

// Each view as its menu item (or, for the Ecliptic - Equatorial View, Illustrations' button) opens
// it: the command of its row run, not a click. Opened on a simulated date other than today, its
// date fields show that date.
TEST(DialogTable, EveryViewOpensFromItsCommandFilledFromTheSimulatedDateDrawnAndCancelClosesIt)
{
    HWND main = MainWindow();
    int views = 0;
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.view.isView)
            continue;
        ++views;
        ResetProgramState();
        CalendarDate date = {};
        date.year = 1987;
        date.month = 3;
        date.day = 9;
        SetSimulationDate(date);
        // One command of the frame, as the main window runs a menu item.
        BeginSceneCommand();
        ShowDialogOfRow(main, row);
        EndSceneCommand();
        Pump(100);
        HWND dialog = Windows().*row.window;
        const std::string where = "template " + std::to_string(row.templateId) + " (" + Caption(dialog) + ")";
        ASSERT_TRUE(IsWindow(dialog)) << where;
        EXPECT_TRUE(IsWindowVisible(dialog)) << where;
        EXPECT_TRUE(IsViewOpen(row.view.view)) << where;
        if (row.view.date.monthList) {
            const DateFieldsShown shown = DateFieldsOf(dialog, row.view.date);
            EXPECT_EQ(shown.monthChosen, 2) << where;
            EXPECT_EQ(shown.year, row.view.date.yearEdit ? "1987" : "") << where;
            EXPECT_EQ(shown.day, row.view.date.dayEdit ? "9" : "") << where;
        }
        const double painted = ShareNotInDialogColour(dialog);
        std::printf("%s: %.3f of the window painted\n", where.c_str(), painted);
        EXPECT_GT(painted, 0.25) << where << ": its picture is not drawn";
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Pump(100);
        EXPECT_FALSE(IsWindowVisible(dialog)) << where;
        EXPECT_FALSE(IsViewOpen(row.view.view)) << where;
        EXPECT_TRUE(TakeMessageBoxes().empty()) << where;
    }
    EXPECT_EQ(views, kViewCount);
}


// The pixels of the window's client area that differ between two captures of it.
int PixelsThatDiffer(const ClientPixels& before, const ClientPixels& after)
{
    if (before.width != after.width || before.height != after.height)
        return before.width * before.height;
    int differ = 0;
    for (std::size_t k = 0; k < before.pixels.size(); ++k)
        differ += before.pixels[k] != after.pixels[k] ? 1 : 0;
    return differ;
}

// Each view opened by its command: one that kept its picture off-screen is one whose row says so
// (and one whose row says so kept it), and once its window is painted again whole, as when it is
// uncovered, the window shows what it showed before. A row that keeps its picture but leaves the
// frame to paint something else is caught here: its window comes back empty.
TEST(DialogTable, AViewThatKeepsItsPictureSaysSoInItsRowAndShowsItAgainWhenPainted)
{
    HWND main = MainWindow();
    int kept = 0;
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.view.isView)
            continue;
        ResetProgramState();
        FreeViewPicture(row.view.view);
        BeginSceneCommand();
        ShowDialogOfRow(main, row);
        EndSceneCommand();
        Pump(100);
        HWND dialog = Windows().*row.window;
        const std::string where = "template " + std::to_string(row.templateId) + " (" + Caption(dialog) + ")";
        ASSERT_TRUE(IsWindowVisible(dialog)) << where;
        EXPECT_NE(row.view.picture, ViewPicture::None) << where << ": a view keeps its picture somewhere";
        const bool keepsOne = HasViewPicture(row.view.view);
        EXPECT_EQ(keepsOne, row.view.picture == ViewPicture::Kept) << where;
        if (keepsOne) {
            ++kept;
            const ClientPixels drawn = CaptureClient(dialog);
            RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            Pump(100);
            EXPECT_EQ(PixelsThatDiffer(drawn, CaptureClient(dialog)), 0) << where << ": its picture is not painted again";
        }
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Pump(100);
    }
    EXPECT_GT(kept, 0); // the Lunar Calendar, the Lunar Libration, the moons and the rings keep theirs
}

} // namespace
