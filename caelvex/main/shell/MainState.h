#pragma once
// Process-wide state of Caelvex's user interface: the one declaration of every variable that the
// main window, the dialog procedure, the table pages and the view painters share. The values are
// defined in MainState.cpp with their program-image values; the main window's creation applies the
// start-up values (MainWindow.cpp). Window and GDI handles are in the Win32 shell (WindowHandles.h).
#include <sstream>
#include <string>
