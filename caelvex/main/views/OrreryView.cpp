/*
 * Keeps the single orrery view and changes it through setters that mark the scene only when the
 * stored value differs from the new one, so a repeated command asks for no redraw. The minor
 * planet's setter and the reset mark without comparing. Readers get a const reference to the live
 * record, and FramingOf turns its bar positions and offsets into the angles and shifts the
 * projection takes.
 */
#include "OrreryView.h"

#include <cstdio>
#include <cstring>

#include "Scene.h"

namespace {
OrreryView view;

// Where the scroll bars' drag starts: the orrery's turn at the bars' middle positions.
const double kInitialHpos = -330, kInitialVpos = 90;

// A field of the view set to value; a change is marked for the main view (Scene.h).
template <typename Value>
void Put(Value* field, Value value)
{
    if (*field == value)
        return;
    *field = value;
    MarkSceneChanged(SceneChange::OrrerySettings);
}

// A typed text kept in a buffer of the view, cut to it.
template <std::size_t Size>
void PutText(char (&buffer)[Size], const std::string& text)
{
    // The cut comes before the comparison, so a long text that cuts to the kept one counts as no
    // change.
    char kept[Size];
    std::snprintf(kept, Size, "%s", text.c_str());
    if (std::strcmp(kept, buffer) == 0)
        return;
    std::memcpy(buffer, kept, Size);
    MarkSceneChanged(SceneChange::OrrerySettings);
}
} // namespace

const OrreryView& Orrery()
{
    return view;
}

OrreryFraming FramingOf(const OrreryView& shown)
{
    OrreryFraming framing;
    // At the starting position 100 this gives 180 - 100 - 330 = -250 degrees, and the tilt below
    // gives 90 - 100 + 90 = 80; a higher position means a smaller angle.
    framing.hDrag = (180 - shown.rotationPosition) + kInitialHpos;
    framing.vDrag = (90 - shown.tiltPosition) + kInitialVpos;
    framing.vOffset = shown.VoffsetMain;
    framing.hOffset = shown.HoffsetMain;
    return framing;
}

void SetOrreryViewMode(OrreryMode mode)
{
    Put(&view.mode, mode);
}

void SetOrbitScale(double scale)
{
    Put(&view.OrbScale, scale);
}

void SetScaleBarPosition(double position)
{
    Put(&view.scaleBarPosition, position);
    // The bar's position is kept even at 350, while the drawn scale stays put.
    if (view.OrbScale != kEarthMoonSunScale)
        Put(&view.OrbScale, position);
}

void SetTiltPosition(double position)
{
    Put(&view.tiltPosition, position);
}

void SetRotationPosition(double position)
{
    Put(&view.rotationPosition, position);
}

void SetViewOffsets(double vertical, double horizontal, const std::string& verticalText,
                    const std::string& horizontalText)
{
    Put(&view.VoffsetMain, vertical);
    Put(&view.HoffsetMain, horizontal);
    PutText(view.RotXBuf, verticalText);
    PutText(view.RotZBuf, horizontalText);
}

void SetPlanetShown(Planet planet, int shown)
{
    Put(&view.ShowOrbit[PlanetIndex(planet)], shown);
}

void SetPlanetPathShown(Planet planet, int shown)
{
    Put(&view.ShowOrbitPath[PlanetIndex(planet)], shown);
}

void SetMinorPlanetShown(int shown)
{
    view.ShowAstOrbit = shown;
    MarkSceneChanged(SceneChange::MinorPlanet);
}

void SetViewOption(int OrreryView::*option, int value)
{
    Put(&(view.*option), value);
}

void ResetOrreryView()
{
    view = OrreryView();
    MarkSceneChanged(SceneChange::OrrerySettings);
}
