#pragma once
// Painters of the moons and rings pictures: they draw onto any device context (a dialog's
// client area or an off-screen bitmap) and free every GDI object they create.
#include <windows.h>

#include <vector>

#include "PlanetMoons.h"

// The legend, the black field with its frame, the planet's disc, the axes and their labels and the
// satellites (marks: MoonMarks, not yet placed), laid out in area (client pixels: the inside of the
// dialog's frame) with texts textHeight pixels high (the dialog font's height, so the picture
// follows the dialog's size). Nothing is drawn outside area, and nothing of the field outside it.
// Returns what was drawn where.
struct MoonsDrawing {
    MoonsLayout layout;
    std::vector<MoonMark> marks; // placed
};
MoonsDrawing PaintGiantPlanetMoons(HDC dc, GiantPlanet planet, std::vector<MoonMark> marks, int switchEW,
                                   int switchNS, const RECT& area, int textHeight);

// The ring picture for the tilt B (degrees).
void PaintSaturnRings(HDC dc, double B);
