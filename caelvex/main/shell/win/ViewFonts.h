#pragma once
// The font of the orrery's and the Sky View's texts.
#include <windows.h>

// Arial, weight 300, swiss, of the given height and width; the caller deletes it.
HFONT CreateOrreryFont(int height, int width);
