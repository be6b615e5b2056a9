// Definitions of the process-wide state with the values of the program image. Start-up values
// that depend on the clock or on the window are applied when the main window is created.
#include "MainState.h"
