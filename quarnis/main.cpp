// Entry point of Quarnis.
#include <windows.h>
#include "QuarnisWindow.h"

// Hands the instance and show state to RunQuarnis, whose result becomes the exit code.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void)hPrevInstance;
    (void)lpCmdLine;
    return RunQuarnis(hInstance, nCmdShow);
}
