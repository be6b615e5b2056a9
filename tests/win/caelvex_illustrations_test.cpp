// Help > Illustrations: for every topic the picture and the topic's text lie inside the dialog
// without covering each other, and the text fits its static in the font that static draws with.
#include <gtest/gtest.h>

#include <string>

#include "HelpDialogsTexts.h"
#include "ResourceIds.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

RECT RectInDialog(HWND dialog, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Height the static needs for the text, wrapped at its width as SS_LEFT wraps it; the line breaks
// that end the text add nothing visible.
int NeededHeight(HWND text, const char* words)
{
    std::string shown = words;
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r'))
        shown.pop_back();
    RECT client;
    GetClientRect(text, &client);
    HDC dc = GetDC(text);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)));
    RECT need = {0, 0, client.right, 0};
    DrawTextA(dc, shown.c_str(), -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(text, dc);
    return need.bottom;
}

} // namespace

TEST(Illustrations, EveryTopicsPictureAndTextFitTheDialog)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, IDM_HELP_ILLUSTRATIONS, 0);
    HWND dialog = Windows().hTabsQ;
    ASSERT_TRUE(IsWindow(dialog));
    RECT client;
    GetClientRect(dialog, &client);
    HWND picture = GetDlgItem(dialog, IDC_ILLUSTRATION_PICTURE);
    HWND text = GetDlgItem(dialog, IDC_ILLUSTRATION_TEXT);
    ASSERT_NE(text, nullptr);
    for (const IllustrationTopic& topic : kIllustrationTopics) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(topic.radioId, BN_CLICKED), 0);
        const RECT p = RectInDialog(dialog, picture), t = RectInDialog(dialog, text);
        EXPECT_GE(p.right - p.left, 575) << topic.bitmapId; // the static takes the picture's size
        EXPECT_GE(p.bottom - p.top, 500) << topic.bitmapId;
        EXPECT_TRUE(Inside(p, client)) << topic.bitmapId;
        EXPECT_TRUE(Inside(t, client)) << topic.bitmapId;
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &p, &t))
            << topic.bitmapId << ": picture " << p.left << "," << p.top << "-" << p.right << "," << p.bottom
            << ", text " << t.left << "," << t.top << "-" << t.right << "," << t.bottom;
        EXPECT_EQ(ControlText(dialog, IDC_ILLUSTRATION_TEXT), topic.text);
        EXPECT_LE(NeededHeight(text, topic.text), t.bottom - t.top) << topic.bitmapId;
    }
    DestroyWindow(dialog);
    SetWindowHandle(&ProgramWindows::hTabsQ, nullptr);
}
