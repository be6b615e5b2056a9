#pragma once
// A drawing as a list of plain steps (texts, filled rectangles, lines, ellipses), computed without a
// window so that it can be checked natively; the Win32 side executes the steps on any device context.
#include <string>
#include <vector>

struct LunarColour {
    int r, g, b;
};

struct LunarPoint {
    int x, y;
};

enum class LunarShape {
    Text,     // text at (x1, y1) (x1 its middle when centred), transparent background, font fontHeight x fontWidth
    FillRect, // brush over (x1, y1)-(x2, y2), right and bottom edges excluded
    Polyline, // pen through points
    Ellipse,  // pen and brush (or hollow) in the box (x1, y1)-(x2, y2)
};

struct LunarDrawStep {
    LunarShape shape = LunarShape::Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<LunarPoint> points;
    int penWidth = 1;
    LunarColour pen = {0, 0, 0};
    bool hollow = false;
    LunarColour brush = {0, 0, 0};
    int fontHeight = 0, fontWidth = 0;
    bool centred = false; // Text: placed by its width measured in its font
    LunarColour textColour = {0, 0, 0};
    std::string text;
};

using LunarDrawing = std::vector<LunarDrawStep>;
