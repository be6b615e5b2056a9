#pragma once
#include <windows.h>

// Registers the main window class, creates the main window and runs the message loop.
int RunCaelvex(HINSTANCE hInstance, int nCmdShow);
