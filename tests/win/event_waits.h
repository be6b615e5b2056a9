#pragma once
// Waiting for an event, never for a length of time: a Windows-side test waits until what it needs
// has happened (a window shown, a file written, a process ended). The hang guard only ends a wait
// for an event that never comes (a fault): it lies far beyond any real wait on a machine however
// busy, and a wait that reaches it fails with a message naming the event.
#include <windows.h>

#include <functional>

inline constexpr DWORD kHangGuardMilliseconds = 180000;

// Polls `event` (Sleep between polls, for a thread whose messages nobody waits for) until it
// holds: true; false when the hang guard passed first.
inline bool WaitUntil(const std::function<bool()>& event, DWORD guard = kHangGuardMilliseconds)
{
    const ULONGLONG end = GetTickCount64() + guard;
    for (;;) {
        if (event())
            return true;
        if (GetTickCount64() >= end)
            return false;
        Sleep(20);
    }
}
