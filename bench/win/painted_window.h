#pragma once
// What the outside timers (startup_timer, quarnis_timer) ask of another process's window to know
// that it is painted and that the program is done: nothing left to paint in it, a picture on the
// screen, the program's thread back in its message loop; and the seconds they count. Plain Win32.
#include <windows.h>

#include "window_pixels.h"

// Some visible window in `parent` (at any depth) has something left to paint. A hidden window's
// subtree is passed over: under Wine each question about another process's window is a request to
// its server, and a tables window holds hundreds of windows on its hidden pages.
bool AnyUnpaintedIn(HWND parent);

// The window and every visible window in it have nothing left to paint.
bool WhollyPainted(HWND window);

// Some hundred pixels at least not black: a window's painted picture, not a stray cursor or caret.
bool IsAPicture(const ClientPixels& shot);

// The window shows a picture on the screen (IsAPicture).
bool ShowsAPicture(HWND window);

// The program's thread is back in its message loop: a message sent to the window is answered
// (within 5 s).
bool AnswersMessages(HWND window);

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency);

// Seconds from `start` to this moment. A wait reads it after its checks, never before them: a check
// can take long (a message sent to the program is answered only once its thread is free again, so
// the answer that the click was handled comes when the handling ends; a picture read from the
// screen takes milliseconds), and a moment read before it would count none of that.
double SecondsSince(const LARGE_INTEGER& start);
