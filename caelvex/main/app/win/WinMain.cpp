// Entry point of Caelvex.
#include <windows.h>

#include "MainWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    (void)previous;
    (void)commandLine;
    // A start that fails ends the process with code 0, before any message loop runs.
    if (!StartCaelvex(instance, showCommand))
        return 0;
    return RunMessageLoop();
}
