// Entry point of Caelvex.
#include <windows.h>
#include "MainWindow.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void)hPrevInstance;
    (void)lpCmdLine;
    // The value RunCaelvex returns becomes the exit code of the process.
    return RunCaelvex(hInstance, nCmdShow);
}
