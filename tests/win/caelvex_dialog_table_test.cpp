// The rows of the dialog table: every main-menu item of a row shows that row's dialog, filled and
// in front, and the dialog's Cancel (Escape's command) closes it again; the rows name each dialog,
// each window field and each menu item once.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DialogTable.h"
#include "MinorPlanetFileMenu.h"
#include "ResourceIds.h"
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
            continue; // the tab controls' library, loaded in the idle time
        EXPECT_EQ(std::count(fields.begin(), fields.end(), row.window), 0) << "template " << row.templateId;
        fields.push_back(row.window);
        EXPECT_TRUE(templates.insert(row.templateId).second) << "template " << row.templateId;
        if (row.menuItem) {
            EXPECT_TRUE(items.insert(row.menuItem).second) << "item " << row.menuItem;
            EXPECT_NE(row.showCommand, nullptr) << "item " << row.menuItem;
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

// File > Open asks for a file first (a modal file dialog): it is left to the minor planet tests.
TEST(DialogTable, EachMenuItemShowsItsDialogAndCancelClosesIt)
{
    HWND main = MainWindow();
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.menuItem || row.showCommand == OpenMinorPlanetFile)
            continue;
        ResetProgramState();
        SendMessageA(main, WM_COMMAND, row.menuItem, 0);
        Pump(100);
        HWND dialog = Windows().*row.window;
        const std::string where = "item " + std::to_string(row.menuItem) + " (" + Caption(dialog) + ")";
        ASSERT_TRUE(IsWindow(dialog)) << where;
        EXPECT_TRUE(IsWindowVisible(dialog)) << where;
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Pump(100);
        EXPECT_FALSE(IsWindow(dialog) && IsWindowVisible(dialog)) << where;
        EXPECT_TRUE(TakeMessageBoxes().empty()) << where;
    }
}

} // namespace
