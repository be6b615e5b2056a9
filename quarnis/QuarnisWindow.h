#pragma once
#include <windows.h>

// Registers the main window class, creates Quarnis's main window and runs the message loop.
int RunQuarnis(HINSTANCE hInstance, int nCmdShow);
