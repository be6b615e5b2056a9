// What the outside timers ask of another process's window.
#include "painted_window.h"

bool AnyUnpaintedIn(HWND parent)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The child's own style bit is enough here, since the walk does not descend into hidden
        // children.
        if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        // With no rectangle and FALSE, this only asks whether an update region exists and erases
        // nothing.
        if (GetUpdateRect(child, nullptr, FALSE) || AnyUnpaintedIn(child))
            return true;
    }
    return false;
}

bool WhollyPainted(HWND window)
{
    return !GetUpdateRect(window, nullptr, FALSE) && !AnyUnpaintedIn(window);
}

bool IsAPicture(const ClientPixels& shot)
{
    return PixelsNotBlack(shot) > 400;
}

bool ShowsAPicture(HWND window)
{
    static ClientPixels shot; // kept: a poll writes no fresh memory at each look
    ReadScreenClientPixels(window, &shot);
    return IsAPicture(shot);
}

bool AnswersMessages(HWND window)
{
    DWORD_PTR answer = 0;
    // WM_NULL asks for no action, so a reply shows only that the thread handles messages; a
    // timeout or failure returns 0.
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) != 0;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency)
{
    // Ticks are subtracted as integers before the conversion: 25,000,000 ticks at 10,000,000 per
    // second give 2.5.
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

double SecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return Seconds(start, now, frequency);
}
