// A control's whole text, the failure line and the result font.
#include "DialogTexts.h"
#include "QuarnisWindows.h"

#include <vector>

std::string DialogItemText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return std::string();
    const int length = GetWindowTextLengthA(control);
    // The length leaves out the terminating null, so a text of 5 characters takes a buffer of 6,
    // the size GetWindowTextA is given too.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int read = GetWindowTextA(control, buffer.data(), length + 1);
    // Built from the count really copied, since the length asked for first may exceed it; a failed
    // read gives an empty string.
    return std::string(buffer.data(), static_cast<std::size_t>(read > 0 ? read : 0));
}

void DrawFailureText(const std::string& text)
{
    if (!QuarnisWindows().hMainWindow)
        return;
    HDC context = GetDC(QuarnisWindows().hMainWindow);
    if (!context)
        return;
    TextOutA(context, 10, 15, text.c_str(), static_cast<int>(text.size()));
    ReleaseDC(QuarnisWindows().hMainWindow, context);
}

HFONT ResultFont()
{
    // Every caller shares this one handle, so none may delete it.
    static HFONT font = CreateFontA(16, 8, 0, 0, 300, FALSE, FALSE, FALSE, 0, 0, 0, 0, 32, "Arial");
    return font;
}
