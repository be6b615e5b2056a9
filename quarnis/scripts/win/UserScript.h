// File > Open Python+Astroquery File: a script of the user's own, run as a copy in the work folder
// and held to a query's minute; how it ended is told in a message box (that it ran, or its exit
// status with the last lines of its error stream, or that it was ended).
#pragma once
#include <windows.h>

// Command 8006 "Open Python+Astroquery File": 0 once the copied script has run, 1 when it
// stopped before (nothing asked nor said while a box or a file dialog is up).
int OpenPythonFile(HWND window);
