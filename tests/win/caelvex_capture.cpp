// caelvex_capture OUTDIR: shows Caelvex's views, the dialogs of the dialog table's menu items and
// their table pages one after another at the harness's fixed "today" and the default place, and
// writes into OUTDIR, for each of them, the client area of every window it shows (NAME--CAPTION.ppm, binary PPM) and a text of those windows
// (NAME.txt: each window's caption and rectangles, and each visible control's class, id,
// rectangle and text, a list's or combo box's items one a line). tools/capture-pictures runs it
// under Wine, turns the pictures into PNG, and compares two such folders. Only what is visible is
// written: which hidden windows a command has made does not count.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "DialogTable.h"
#include "MenuCommands.h"
#include "MinorPlanetFileMenu.h"
#include "ResourceIds.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

std::string g_folder;

std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], length + 1)));
    return text;
}

std::string ClassName(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A caption as a part of a file name: letters and digits, the rest as '-'.
std::string FileNamePart(const std::string& caption)
{
    std::string part;
    for (char c : caption)
        part += (std::isalnum(static_cast<unsigned char>(c)) ? c : '-');
    return part.empty() ? "untitled" : part;
}

void WritePicture(const std::string& path, const ClientPixels& shot)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", shot.width, shot.height);
    std::vector<unsigned char> row(static_cast<size_t>(shot.width) * 3);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned pixel = shot.At(x, y);
            row[3 * x] = static_cast<unsigned char>(pixel >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(pixel >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(pixel);
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    std::fclose(file);
}

std::string RectText(RECT r)
{
    char text[80];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

// A control's rectangle in the client coordinates of its top-level window.
RECT RectInTop(HWND control, HWND top)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void DescribeControl(std::string& text, HWND control, HWND top)
{
    const std::string kind = ClassName(control);
    const int id = GetDlgCtrlID(control);
    text += "  " + kind + " " + std::to_string(id) + " " + RectText(RectInTop(control, top));
    HWND parent = GetParent(control);
    if (kind == "ListBox") {
        text += "\n";
        for (const std::string& line : ListLines(parent, id))
            text += "    | " + line + "\n";
        return;
    }
    if (kind == "ComboBox") {
        text += " selection " + std::to_string(ComboSelection(parent, id)) + "\n";
        for (const std::string& entry : ComboEntries(parent, id))
            text += "    | " + entry + "\n";
        return;
    }
    if (kind == "Button") {
        const LRESULT check = SendMessageA(control, BM_GETCHECK, 0, 0);
        if (check != BST_UNCHECKED)
            text += " checked";
    }
    if (!IsWindowEnabled(control))
        text += " disabled";
    text += " \"" + WindowText(control) + "\"\n";
}

BOOL CALLBACK AddVisibleControl(HWND control, LPARAM list)
{
    if (IsWindowVisible(control))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(control);
    return TRUE;
}

std::string Describe(HWND window)
{
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    std::string text = "window \"" + WindowText(window) + "\" class " + ClassName(window) + " frame " +
                       RectText(frame) + " client " + RectText(client) + "\n";
    std::vector<HWND> controls;
    EnumChildWindows(window, AddVisibleControl, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls)
        DescribeControl(text, control, window);
    return text;
}

BOOL CALLBACK AddShownWindow(HWND window, LPARAM list)
{
    if (IsWindowVisible(window) && ClassName(window) != "tooltips_class32")
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The windows shown: the main window first, then the others by caption.
std::vector<HWND> ShownWindows()
{
    std::vector<HWND> shown;
    EnumThreadWindows(GetCurrentThreadId(), AddShownWindow, reinterpret_cast<LPARAM>(&shown));
    HWND main = MainWindow();
    std::stable_sort(shown.begin(), shown.end(), [main](HWND a, HWND b) {
        if ((a == main) != (b == main))
            return a == main;
        return WindowText(a) < WindowText(b);
    });
    return shown;
}

// Writes the pictures and the text of every window now shown, under the name given.
void Record(const std::string& name)
{
    Pump(400);
    std::string text;
    for (HWND window : ShownWindows()) {
        WritePicture(g_folder + "\\" + name + "--" + FileNamePart(WindowText(window)) + ".ppm",
                     CaptureClient(window));
        text += Describe(window);
    }
    for (const RecordedBox& box : TakeMessageBoxes())
        text += "message box \"" + box.caption + "\": " + box.text + "\n";
    if (FILE* file = std::fopen((g_folder + "\\" + name + ".txt").c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
}

void Command(UINT id)
{
    SendMessageA(MainWindow(), WM_COMMAND, id, 0);
}

// The views of the main window (the Orbits menu's items) and every dialog a main-menu item shows
// (the rows of the dialog table with a menu item), each from the state every step starts from; a
// tables window is captured at every tab. File > Open asks for a file first (a modal file dialog)
// and is left out.
//
// A picture's name: the name the step has always had in these folders, so that a folder captured
// before compares with one captured after; a menu item new to the program takes its caption,
// lower case, its words joined by '-'.
struct StepName {
    UINT item;
    const char* name;
};
constexpr StepName kStepNames[] = {
    {IDM_ORBITS_PLANETS, "orrery"},
    {IDM_ORBITS_EARTH_MOON_SUN, "earth-moon-sun"},
    {IDM_ORBITS_APPARENT_SUN, "apparent-sun"},
    {IDM_ORBITS_SKY_VIEW, "sky-view"},
    {IDM_TOOLS_SELECT_DATE, "select-date"},
    {IDM_TOOLS_OFFSET, "offset"},
    {IDM_TOOLS_ORBIT_SCALE, "orbit-scale"},
    {IDM_CONV_JULIAN_DAY, "conv-julian-day"},
    {IDM_CONV_DMS_DEGREES, "conv-dms-degrees"},
    {IDM_CONV_EQUATORIAL_ECLIPTIC, "conv-equatorial-ecliptic"},
    {IDM_CONV_SIDEREAL, "conv-sidereal"},
    {IDM_HELP_ABOUT, "help-about"},
    {IDM_HELP_NOTES, "help-notes"},
    {IDM_HELP_ILLUSTRATIONS, "help-illustrations"},
    {IDM_VIEW_SELECT_PLANETS, "select-planets"},
};

// A menu item's caption as a name: "Jupiter's Moons..." gives "jupiters-moons".
std::string NameOfCaption(const std::string& caption)
{
    std::string name;
    bool gap = false;
    for (char c : caption) {
        const unsigned char letter = static_cast<unsigned char>(c);
        if (c == '\'' || c == '&')
            continue;
        if (std::isalnum(letter)) {
            if (gap && !name.empty())
                name += '-';
            name += static_cast<char>(std::tolower(letter));
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "untitled" : name;
}

std::string StepNameOf(UINT item)
{
    for (const StepName& known : kStepNames)
        if (known.item == item)
            return known.name;
    char caption[128] = "";
    GetMenuStringA(GetMenu(MainWindow()), item, caption, sizeof caption, MF_BYCOMMAND);
    return NameOfCaption(caption);
}

// The menu items captured, in order: the main window's views, then the dialog table's rows.
std::vector<UINT> CapturedItems()
{
    std::vector<UINT> items;
    for (const OrbitsMenuItem& view : kOrbitsMenuItems)
        items.push_back(view.id);
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (row.menuItem && row.showCommand != OpenMinorPlanetFile)
            items.push_back(row.menuItem);
    }
    return items;
}

HWND TabControl()
{
    for (HWND window : ShownWindows()) {
        HWND tab = FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
        if (tab)
            return tab;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: caelvex_capture OUTDIR\n");
        return 2;
    }
    g_folder = argv[1];
    CreateDirectoryA(g_folder.c_str(), nullptr);
    MainWindow();
    for (UINT item : CapturedItems()) {
        ResetProgramState();
        // The mouse away from every window: no tip and no name under it.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        Command(item);
        const std::string name = StepNameOf(item);
        HWND tab = TabControl();
        if (!tab) {
            Record(name);
            continue;
        }
        Pump(200);
        const int count = static_cast<int>(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0));
        for (int index = 0; index < count; ++index) {
            SelectTablesTab(index);
            Record(name + "-" + std::to_string(index + 1));
        }
    }
    // The eclipse-path map of the total eclipse of 2017 August 21, 18:25 UT.
    ResetProgramState();
    if (HWND path = ShowEclipsePathOf2017August21()) {
        Record("eclipse-path");
        SendMessageA(path, WM_COMMAND, MAKEWPARAM(IDC_PATH_OK, BN_CLICKED), 0);
    }
    ResetProgramState();
    return 0;
}
