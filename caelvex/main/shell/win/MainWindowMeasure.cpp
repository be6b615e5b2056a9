/*
 * Converts the window's outer size to 96 DPI for SetMainWindowSize, which is not called when
 * GetWindowRect fails.
 */
#include "MainWindowMeasure.h"

#include "MainWindowSize.h"
#include "ScreenScale.h"

void MeasureMainWindow(HWND mainWindow)
{
    RECT frame;
    if (!GetWindowRect(mainWindow, &frame))
        return;
    const int dpi = static_cast<int>(WindowDpi(mainWindow));
    // MulDiv rounds to nearest: at 144 DPI, 1500 pixels become 1000.
    SetMainWindowSize(MulDiv(frame.right - frame.left, kBaseDpi, dpi), MulDiv(frame.bottom - frame.top, kBaseDpi, dpi));
}
