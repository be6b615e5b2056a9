#pragma once
// A planet's colour of the catalogue (Planet.h) as the drawings' COLORREF: one colour per planet on
// every picture.
#include <windows.h>

#include "Planet.h"

inline COLORREF PlanetColour(Planet planet)
{
    const BodyColour colour = PlanetRowOf(planet).colour;
    return RGB(colour.red, colour.green, colour.blue);
}
