// A control's whole text, a long text given to an edit in slices, the failure line and the
// result font.
#include "DialogTexts.h"
#include "ListSlices.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"

#include <utility>
#include <vector>

std::string DialogItemText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return std::string();
    const int length = GetWindowTextLengthA(control);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int read = GetWindowTextA(control, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<std::size_t>(read > 0 ? read : 0));
}

namespace {

double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now = {}, frequency = {};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart > 0 ? 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                                        static_cast<double>(frequency.QuadPart)
                                  : 0.0;
}

} // namespace

void SetEditTextInSlices(HWND dialog, int edit, const std::string& text)
{
    HWND control = GetDlgItem(dialog, edit);
    if (!control || text.size() <= kFirstSliceBytes) {
        SetDlgItemTextA(dialog, edit, text.c_str());
        return;
    }
    SendMessageA(control, WM_SETREDRAW, FALSE, 0);
    SetWindowTextA(control, "");
    std::size_t bytes = kFirstSliceBytes;
    for (std::size_t from = 0; from < text.size();) {
        LARGE_INTEGER start = {};
        QueryPerformanceCounter(&start);
        const std::size_t to = SliceEnd(text, from, bytes);
        const std::string part = text.substr(from, to - from);
        const LRESULT end = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
        SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageA(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(part.c_str()));
        bytes = NextSliceBytes(to - from, MillisecondsSince(start));
        from = to;
        AnswerSentMessagesAndPaint();
    }
    SendMessageA(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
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

HFONT ResultFont(double layoutScale)
{
    static std::vector<std::pair<int, HFONT>> fonts;
    const int height = static_cast<int>(16 * (layoutScale > 0 ? layoutScale : 1) + 0.5);
    for (const auto& font : fonts)
        if (font.first == height)
            return font.second;
    HFONT font = CreateFontA(height, (height + 1) / 2, 0, 0, 300, FALSE, FALSE, FALSE, 0, 0, 0, 0, 32, "Arial");
    fonts.push_back({height, font});
    return font;
}
