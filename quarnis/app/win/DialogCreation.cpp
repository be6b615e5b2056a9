// The dialogs' creation with the main window.
#include "DialogFrame.h"
#include "EphemerisList.h"
#include "HelpCommands.h"
#include "QuarnisWindows.h"
#include "ScreenScale.h"
#include "Surroundings.h"
#include "TableCopyWin.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The smallest point size a dialog's font is made at to fit the screen.
const WORD kSmallestPoints = 6;

// Skips a name-or-ordinal field of a dialog template (empty, 0xFFFF and a number, or a string).
std::size_t SkipNameOrOrdinal(const BYTE* data, std::size_t size, std::size_t at)
{
    WORD first = 0;
    if (at + sizeof first > size)
        return size;
    std::memcpy(&first, data + at, sizeof first);
    if (first == 0)
        return at + 2;
    if (first == 0xFFFF)
        return at + 4;
    for (; at + 2 <= size; at += 2)
        if (data[at] == 0 && data[at + 1] == 0)
            return at + 2;
    return size;
}

// Where a dialog template (DIALOG or DIALOGEX) holds its font's point size: after its header, menu,
// class and caption, when its style names a font (DS_SETFONT); 0 when it names none.
std::size_t PointSizeOffset(const BYTE* data, std::size_t size)
{
    if (size < 26)
        return 0;
    WORD version = 0, signature = 0;
    std::memcpy(&version, data, 2);
    std::memcpy(&signature, data + 2, 2);
    const bool extended = version == 1 && signature == 0xFFFF;
    DWORD style = 0;
    std::memcpy(&style, data + (extended ? 12 : 0), sizeof style);
    if (!(style & DS_SETFONT))
        return 0;
    std::size_t at = extended ? 26 : 18;
    for (int field = 0; field < 3; ++field) // menu, class, caption
        at = SkipNameOrOrdinal(data, size, at);
    return at + 2 <= size ? at : 0;
}

// True when the dialog, its frame included, is no larger than the work area of its owner's screen.
bool FitsWorkArea(HWND dialog, HWND owner)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    RECT frame = {};
    if (!GetMonitorInfoA(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
        !GetWindowRect(dialog, &frame))
        return true;
    const RECT& work = monitor.rcWork;
    return frame.right - frame.left <= work.right - work.left && frame.bottom - frame.top <= work.bottom - work.top;
}

// The pixels of 4 horizontal and 8 vertical dialog units in the dialog, as its dialog manager takes them.
RECT BaseUnitsOf(HWND dialog)
{
    RECT units = {0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    return units;
}

// The dialog of template `id`, at its own font where the whole of it fits the work area of the
// owner's screen, else made again with a smaller font (down to kSmallestPoints) until it does: every
// control, and the pictures drawn at the dialog's layout scale, smaller alike. At 200 % on a
// 1920x1200 screen the Orbital Elements window was 1678x1232 at its font, its title bar above the
// screen.
HWND CreateDialogFittingScreen(HINSTANCE instance, int id, HWND owner)
{
    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(id), owner, DlgProc, 0);
    if (!dialog || FitsWorkArea(dialog, owner))
        return dialog;
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    const std::size_t size = data ? SizeofResource(instance, found) : 0;
    const std::size_t pointsAt = data ? PointSizeOffset(data, size) : 0;
    if (!pointsAt)
        return dialog;
    std::vector<BYTE> smaller(data, data + size);
    WORD points = 0;
    std::memcpy(&points, data + pointsAt, sizeof points);
    // The layout's growth from the template's at 96 DPI, and its base units, at the template's font.
    const double layoutScale = DialogLayoutScale(dialog);
    const RECT full = BaseUnitsOf(dialog);
    while (points > kSmallestPoints && !FitsWorkArea(dialog, owner)) {
        --points;
        std::memcpy(smaller.data() + pointsAt, &points, sizeof points);
        HWND made = CreateDialogIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(smaller.data()), owner,
                                               DlgProc, 0);
        if (!made)
            break;
        DestroyWindow(dialog);
        dialog = made;
    }
    const RECT now = BaseUnitsOf(dialog);
    if (full.right > 0 && full.bottom > 0)
        SetDialogLayoutScale(dialog, layoutScale * std::min(static_cast<double>(now.right) / full.right,
                                                            static_cast<double>(now.bottom) / full.bottom));
    return dialog;
}

} // namespace

void CreateQuarnisDialogs(HWND window)
{
    QuarnisWindowState made;
    using W = QuarnisWindowState;
    struct DialogEntry {
        int id;
        HWND W::*handle;
    };
    const DialogEntry dialogs[] = {
        {IDD_REQUIREMENTS, &W::hRequirements},       {IDD_RA_DEC, &W::hRADec},
        {IDD_ELEMENT_HELP, &W::hOrbEle},             {IDD_COMET_ELEMENTS, &W::hCometTextEditor},
        {IDD_EPHEMERIS, &W::hEphEditor},             {IDD_SELECT_COMET, &W::hSelectComet},
        {IDD_SEARCH_COMET, &W::hCometNameEditor},    {IDD_ELEMENTS, &W::hTextEditor},
        {IDD_OBSERVATIONS, &W::hObsEditor},          {IDD_SELECT_MINOR_PLANET, &W::hSelectAsteroid},
        {IDD_SEARCH_MINOR_PLANET, &W::hNameEditor},  {IDD_ABOUT, &W::hAbout},
    };
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const DialogEntry& entry : dialogs) {
        HWND& dialog = made.*entry.handle;
        dialog = CreateDialogFittingScreen(instance, entry.id, window);
        if (!dialog) {
            QuarnisMessageBox(window, "CreateDialog returned NULL", "Warning!", MB_ICONINFORMATION);
            continue;
        }
        if (entry.id == IDD_ELEMENT_HELP)
            InitElementHelp(dialog);
        ShowWindow(dialog, SW_HIDE);
    }
    // Result and script edits hold texts of any length (a long observation list included).
    const std::pair<HWND, int> edits[] = {
        {made.hNameEditor, IDC_SCRIPT_EDIT},      {made.hCometNameEditor, IDC_COMET_SCRIPT_EDIT},
        {made.hTextEditor, IDC_ELEMENTS_EDIT},    {made.hCometTextEditor, IDC_COMET_ELEMENTS_EDIT},
        {made.hObsEditor, IDC_OBSERVATIONS_EDIT}, {made.hEphEditor, IDC_EPHEMERIS_EDIT}};
    for (const auto& edit : edits)
        if (edit.first)
            SendDlgItemMessageA(edit.first, edit.second, EM_SETLIMITTEXT, 0, 0);
    // The observation and ephemeris lists copy as tables (Ctrl+C, the context menu's "Copy") from
    // the lines their windows give, made from their rows: the observations' heading ends at their
    // rule, the ephemeris's are its first lines.
    EnableTableCopy(GetDlgItem(made.hObsEditor, IDC_OBSERVATIONS_EDIT), TableColumns::Given);
    EnableTableCopy(GetDlgItem(made.hEphEditor, IDC_EPHEMERIS_EDIT), TableColumns::Given,
                    kEphemerisHeadingLines);
    KeepCreatedWindows(window, made);
}
