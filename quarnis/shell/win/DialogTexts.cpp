// A control's whole text, a long text given to an edit in slices, the failure line and the
// result font.
#include "DialogTexts.h"
#include "ListSlices.h"
#include "QuarnisWindows.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WindowsText.h"

#include <utility>
#include <vector>

std::string DialogItemText(HWND dialog, int id)
{
    return DialogItemTextUtf8(dialog, id);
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
        SetDialogItemTextUtf8(dialog, edit, text);
        return;
    }
    SendMessageW(control, WM_SETREDRAW, FALSE, 0);
    SetWindowTextW(control, L"");
    std::size_t bytes = kFirstSliceBytes;
    for (std::size_t from = 0; from < text.size();) {
        LARGE_INTEGER start = {};
        QueryPerformanceCounter(&start);
        const std::size_t to = SliceEnd(text, from, bytes);
        const std::wstring part = WideOfUtf8(text.substr(from, to - from));
        const LRESULT end = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
        SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageW(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(part.c_str()));
        bytes = NextSliceBytes(to - from, MillisecondsSince(start));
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
