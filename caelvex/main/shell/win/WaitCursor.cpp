#include "WaitCursor.h"

namespace {

int g_depth = 0;
HCURSOR g_before = nullptr; // the cursor when the outermost work began

BOOL CALLBACK PaintPending(HWND window, LPARAM)
{
    if (IsWindowVisible(window))
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

HCURSOR WaitShape()
{
    return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
}

} // namespace

void BeginWaitCursor()
{
    if (g_depth++ == 0)
        g_before = SetCursor(WaitShape());
}

void PrepareWaitCursor()
{
    if (g_depth == 0)
        SetCursor(SetCursor(WaitShape()));
}

void EndWaitCursor()
{
    if (g_depth == 0)
        return;
    if (--g_depth > 0)
        return;
    SetCursor(g_before);
    // Windows uncovered or changed during the work are painted now, not at the next idle moment.
    EnumThreadWindows(GetCurrentThreadId(), PaintPending, 0);
}

bool IsWaitCursorShown()
{
    return g_depth > 0;
}

void CursorForUserTurn(bool userTurn)
{
    if (g_depth == 0)
        return;
    SetCursor(userTurn ? LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)) : WaitShape());
}
