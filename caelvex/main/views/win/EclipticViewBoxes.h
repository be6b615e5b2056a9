#pragma once
// "Ecliptic View"'s boxes showing the bodies it draws (the Sun, the Moon, the planets: the sky's
// record, SkyViewState.h); nothing for a null dialog.
#include <windows.h>

void CheckEclipticViewBoxes(HWND view);
