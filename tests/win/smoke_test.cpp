// Proves the chain: a real window created by a MinGW program under Wine answers messages.
#include <windows.h>
#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK EchoProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The answer depends on both parameters, so a right result shows that wParam and lParam
    // arrived and that the return value came back: 20 and 2 give 20 * 2 + 2 = 42.
    if (message == WM_APP)
        return static_cast<LRESULT>(wParam * 2 + lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

TEST(WindowsChain, WindowAnswersMessagesAndKeepsItsText)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = EchoProcedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SmokeTestWindow";
    ASSERT_NE(RegisterClassA(&wc), 0);

    HWND hwnd = CreateWindowA("SmokeTestWindow", "Caelvex", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                              nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hwnd, nullptr);

    EXPECT_EQ(SendMessageA(hwnd, WM_APP, 20, 2), 42);
    char title[32] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Caelvex");

    // LISTBOX is a system class and needs no registration. Without WS_VISIBLE the list is not
    // shown, yet it keeps its strings and answers messages. Destroying the parent at the end
    // destroys it too.
    HWND list = CreateWindowA("LISTBOX", "", WS_CHILD, 0, 0, 100, 80, hwnd, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(list, nullptr);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first line"));
    char line[32] = {};
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
    EXPECT_STREQ(line, "first line");

    DestroyWindow(hwnd);
}
