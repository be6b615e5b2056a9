// Help > Illustrations: for every topic the picture and the topic's text lie inside the dialog
// without covering each other, and the text fits its static in the font that static draws with.
// And every dialog's controls are labelled in words, as the topics' buttons are.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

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
    HWND dialog = Windows().hIllustrations;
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
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
}

namespace {

// A label that reads as a program's identifier rather than words: an underscore ("Hour_Angle"),
// a capital inside a word ("ArcMin"), or a hyphen that ends a word with a space after it
// ("Conjunctions- Oppositions").
bool ReadsAsIdentifier(const std::string& text)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        const unsigned char before = k ? static_cast<unsigned char>(text[k - 1]) : ' ';
        const unsigned char after = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : ' ';
        if (c == '_' || (std::islower(before) && std::isupper(c)) || (c == '-' && std::isalpha(before) && after == ' '))
            return true;
    }
    return false;
}

std::string WindowTextOf(HWND window)
{
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK CollectDialogId(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids)
{
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<WORD>*>(ids)->push_back(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

INT_PTR CALLBACK TemplateOnly(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

TEST(DialogTexts, EveryControlOfEveryDialogTemplateReadsAsWords)
{
    ASSERT_FALSE(ReadsAsIdentifier("Alt-Az Coordinates") || ReadsAsIdentifier("Ecliptic - Equatorial View"));
    ASSERT_TRUE(ReadsAsIdentifier("Hour_Angle") && ReadsAsIdentifier("ArcMin") &&
                ReadsAsIdentifier("Conjunctions- Oppositions"));
    std::vector<WORD> ids;
    EnumResourceNamesA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(5) /* RT_DIALOG */, CollectDialogId,
                       reinterpret_cast<LONG_PTR>(&ids));
    EXPECT_GT(ids.size(), 40u);
    // A hidden owner of its own, so that the pages (child windows) are made as well.
    HWND owner = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    int labels = 0;
    for (WORD id : ids) {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), owner, TemplateOnly, 0);
        ASSERT_NE(dialog, nullptr) << id;
        EXPECT_FALSE(ReadsAsIdentifier(WindowTextOf(dialog))) << id << ": " << WindowTextOf(dialog);
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            char name[32] = "";
            GetClassNameA(control, name, sizeof name);
            const LONG_PTR kind = GetWindowLongPtrA(control, GWL_STYLE) & SS_TYPEMASK;
            if (lstrcmpiA(name, "Edit") == 0)
                continue; // what an edit holds is typed, not a label
            if (lstrcmpiA(name, "Static") == 0 && (kind == SS_ICON || kind == SS_BITMAP))
                continue; // its text names the picture it shows
            const std::string text = WindowTextOf(control);
            EXPECT_FALSE(ReadsAsIdentifier(text)) << "dialog " << id << " control " << GetDlgCtrlID(control) << ": " << text;
            labels += !text.empty();
        }
        DestroyWindow(dialog);
    }
    DestroyWindow(owner);
    EXPECT_GT(labels, 300);
}
