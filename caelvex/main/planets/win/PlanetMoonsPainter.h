#pragma once
// Painters of the moons and rings pictures: they draw onto any device context (a dialog's
// client area or an off-screen bitmap) and free every GDI object they create.
#include <windows.h>

#include <vector>

#include "PlanetMoons.h"

// The black field, the planet's disc, axes, labels and satellites.
void PaintGiantPlanetMoons(HDC dc, GiantPlanet planet, const std::vector<MoonMark>& marks, int switchEW,
                           int switchNS);

// The ring picture for the tilt B (degrees).
void PaintSaturnRings(HDC dc, double B);
