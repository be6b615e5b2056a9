#pragma once
// The main window of Caelvex: class, creation, message loop and window procedure.
#include <windows.h>

// Steps of WinMain before the message loop: keeps the instance in hInst, registers the window
// class (once per process) and creates and shows the main window, which creates every dialog.
// NULL when the class cannot be registered or the window not created.
HWND StartCaelvex(HINSTANCE instance, int showCommand);

// The message loop: each message goes first to the dialog manager of the active window.
// Returns the wParam of the quit message.
int RunMessageLoop();

// Handles one message as the loop does (dialog manager of the active window, else dispatch).
void DispatchProgramMessage(MSG* msg);

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Moves a window to the centre of the screen, keeping its size and Z order.
void CenterWindow(HWND window);

// Last step of the main window's destruction: posts the quit message with exit code 0.
void OnDestroy(HWND window);

// The timer that animates the main view.
constexpr UINT_PTR kAnimationTimer = 1001;
constexpr UINT kAnimationPeriodMs = 300;
