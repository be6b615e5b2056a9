// A control's whole text, a long text given to an edit in slices, the failure line and the
// result font.
#include "DialogTexts.h"
#include "ListSlices.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WindowsText.h"

#include <cstring>
#include <utility>
#include <vector>

std::string DialogItemText(HWND dialog, int id)
{
    return DialogItemTextUtf8(dialog, id);
}

void SetEditTextInSlices(HWND dialog, int edit, const std::string& text)
{
    HWND control = GetDlgItem(dialog, edit);
    if (!control || text.size() <= kSliceBytes) {
        SetDialogItemTextUtf8(dialog, edit, text);
        return;
    }
    SendMessageW(control, WM_SETREDRAW, FALSE, 0);
    SetWindowTextW(control, L"");
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = SliceEnd(text, from, kSliceBytes);
        const std::wstring part = WideOfUtf8(text.substr(from, to - from));
        const LRESULT end = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
        SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageW(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(part.c_str()));
        from = to;
        AnswerSentMessagesAndPaint();
    }
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
}

void DrawFailureText(const std::string& text)
{
    if (!QuarnisWindows().hMainWindow)
        return;
    HDC context = GetDC(QuarnisWindows().hMainWindow);
    if (!context)
        return;
    const std::wstring wide = WideOfUtf8(text);
    TextOutW(context, 10, 15, wide.c_str(), static_cast<int>(wide.size()));
    ReleaseDC(QuarnisWindows().hMainWindow, context);
}

namespace {

// The quality a font of default quality takes from the system's settings, named: smoothing off,
// standard (grey) or ClearType.
BYTE SystemFontQuality()
{
    BOOL smoothing = TRUE;
    UINT type = FE_FONTSMOOTHINGSTANDARD;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0);
    if (!smoothing)
        return NONANTIALIASED_QUALITY;
    return type == FE_FONTSMOOTHINGCLEARTYPE ? CLEARTYPE_QUALITY : ANTIALIASED_QUALITY;
}

WNDPROC g_editProcedure = nullptr;

// A list edit is an edit with a device context of its own that keeps the edit's font selected,
// its font of a named quality: the edit takes a window's device context and selects its font
// into it for every line it lays out, and a window without a context of its own is given a fresh
// one each time (which selects the system font first): for the 10,000 lines of the longest list,
// 30,000 selections, each a question to the X server.
LRESULT CALLBACK ListEditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SETFONT || !wParam)
        return CallWindowProcW(g_editProcedure, edit, message, wParam, lParam);
    HFONT font = FontOfNamedSmoothing(reinterpret_cast<HFONT>(wParam));
    const LRESULT result = CallWindowProcW(g_editProcedure, edit, message, reinterpret_cast<WPARAM>(font), lParam);
    HDC own = GetDC(edit);
    if (own) {
        SelectObject(own, font);
        ReleaseDC(edit, own);
    }
    return result;
}

} // namespace

// The font `font` with its smoothing named (NONANTIALIASED_QUALITY or ANTIALIASED_QUALITY, or
// the system's, when it names neither: a dialog's font is of proof quality): the same font as it
// shows, made once for each font asked for (by its description) and kept for the program's life.
// A font of another quality makes Wine ask the X server's resources each time it is selected into
// a window's device context (on a display that holds none, it reads ~/.Xdefaults and
// ~/.Xdefaults-<host> anew each time), and an edit selects its font for every line it lays out:
// 44,000 file opens for the list of 10,000 observations.
HFONT FontOfNamedSmoothing(HFONT font)
{
    LOGFONTW description = {};
    if (!GetObjectW(font, sizeof description, &description) || description.lfQuality == NONANTIALIASED_QUALITY ||
        description.lfQuality == ANTIALIASED_QUALITY)
        return font;
    description.lfQuality = SystemFontQuality();
    static std::vector<std::pair<LOGFONTW, HFONT>> made;
    for (const auto& one : made)
        if (std::memcmp(&one.first, &description, sizeof description) == 0)
            return one.second;
    HFONT named = CreateFontIndirectW(&description);
    if (!named)
        return font;
    made.push_back({description, named});
    return named;
}

void UseFontsOfNamedSmoothing(HWND dialog)
{
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        if (font)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOfNamedSmoothing(font)), FALSE);
    }
}

bool RegisterListEditClass()
{
    WNDCLASSEXW edit = {};
    edit.cbSize = sizeof edit;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kListEditClass, &edit))
        return true;
    if (!GetClassInfoExW(nullptr, L"EDIT", &edit))
        return false;
    g_editProcedure = edit.lpfnWndProc;
    edit.lpfnWndProc = ListEditProcedure;
    edit.style |= CS_OWNDC;
    edit.hInstance = GetModuleHandleW(nullptr);
    edit.lpszClassName = kListEditClass;
    return RegisterClassExW(&edit) != 0;
}

HFONT ResultFont(double layoutScale)
{
    static std::vector<std::pair<int, HFONT>> fonts;
    const int height = static_cast<int>(16 * (layoutScale > 0 ? layoutScale : 1) + 0.5);
    for (const auto& font : fonts)
        if (font.first == height)
            return font.second;
    HFONT font = CreateFontW(height, (height + 1) / 2, 0, 0, 300, FALSE, FALSE, FALSE, 0, 0, 0, 0, 32, L"Arial");
    fonts.push_back({height, font});
    return font;
}
