#pragma once
// Helpers both orbit drawers use: a GDI object selected for one scope, and an orbit's shape from
// its element arguments.
#include <windows.h>

#include "OrbitElementArgs.h"
#include "OrreryProjection.h"

// A pen, brush or font selected into a device context for one scope: the previous object is put
// back and the new one deleted when the scope ends, on every path.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object)
    {
        previous_ = object ? SelectObject(dc, object) : nullptr;
    }
    ~Selected()
    {
        if (object_) {
            SelectObject(dc_, previous_);
            DeleteObject(object_);
        }
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_ = nullptr;
};

// The box a round dot drawn with a pen `width` pixels wide at (x, y) covers, less its outermost
// pixel, which a label may touch (as a name written just above its body's mark does).
inline RECT DotBox(int x, int y, int width)
{
    const int half = width / 2 > 1 ? width / 2 - 1 : 0;
    return RECT{x - half, y - half, x + half + 1, y + half + 1};
}

inline OrbitShape ShapeOf(const OrbitElementArgs& orbit)
{
    OrbitShape shape;
    shape.e = orbit.eccentricity;
    shape.a = orbit.semiMajorAxis;
    shape.node = orbit.ascendingNode;
    shape.incl = orbit.inclination;
    shape.meanLong = orbit.meanLongitude;
    shape.periLong = orbit.perihelionLongitude;
    return shape;
}
