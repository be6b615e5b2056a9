// Stand-ins for the view painters and the Text Editor's file dialog until they are built: the
// main view is cleared to the class background, the view dialogs only record that they are open.
// This file goes away when the painters arrive.
#include "MainState.h"
#include "ViewPainters.h"

