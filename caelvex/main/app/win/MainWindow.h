#pragma once
// The main window of Caelvex: class, creation, message loop and window procedure.
#include <windows.h>

#include <string>

// Steps of WinMain before the message loop: keeps the instance in the window record, registers the window
// class (once per process) and creates and shows the main window. Its dialogs are created after
// its first paint (see FinishStartupDialogs). NULL when the class cannot be registered or the
// window not created.
HWND StartCaelvex(HINSTANCE instance, int showCommand);

// The message loop: a key goes first to the dialog manager of the shown dialog that holds the
// focus; while the queue is empty, the start-up dialogs not yet created are created one at a time,
// each giving way to a key, a click or a command that comes while it is made.
// Returns the wParam of the quit message.
int RunMessageLoop();

// Handles one message as the loop does (a key to the dialog manager of the shown dialog that
// holds the focus, else translate and dispatch).
void DispatchProgramMessage(MSG* msg);

// True while some of the main window's start-up dialogs are not created yet.
bool StartupDialogsPending();

// Creates the start-up dialogs not created yet, in their order (the records their resets show
// and the default location first). A loop of one's own calls it after StartCaelvex; nothing while
// a start-up dialog is being made.
void FinishStartupDialogs();


LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Moves a window to the centre of the screen, keeping its size and Z order.
void CenterWindow(HWND window);

// Last step of the main window's destruction: posts the quit message with exit code 0.
void OnDestroy(HWND window);

// How many frames the main view has painted since the program started (the tests count the frames
// a command or a timer tick makes).
unsigned long MainViewFramesPainted();
// Of them, the frames drawn anew; a paint nothing new asked for copies the frame drawn last.
unsigned long MainViewFramesDrawn();

// The timer that animates the main view: each tick moves the clock by the motion's speed and
// direction; the view is drawn again only when the tick moved the date.
constexpr UINT_PTR kAnimationTimer = 1001;
constexpr UINT kAnimationPeriodMs = 300;
