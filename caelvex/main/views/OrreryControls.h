#pragma once
// The computations of the orrery control dialogs that need no window: the offset check of
// "Offset", the steps of "Orbit Scale" and the scale a loaded object is first shown at, the reading
// of typed date fields and the dialogs' help texts. (The date steps of
// "Incremental Motion" are the simulation clock's, DateSteps.h.)

#include <functional>

#include "DateSteps.h"
#include "FieldChecks.h"
#include "OrreryProjection.h"

// An offset of the orbital centre is accepted from -10 to 10 AU.
constexpr double kOffsetLimit = 10.0;
bool IsOffsetInRange(double offset);

// The two fields of "Offset", named as their labels name them, each -kOffsetLimit to kOffsetLimit.
extern const FieldRange kVerticalOffsetField;
extern const FieldRange kHorizontalOffsetField;

// The orbit scale (percent) that the "Orbit Scale" bar runs over: a scale of 0 would draw the
// orrery as a dot.
constexpr int kOrbitScaleMin = 10;
constexpr int kOrbitScaleMax = 300;
constexpr int kOrbitScaleLine = 5;  // an arrow's step
constexpr int kOrbitScalePage = 25; // a click beside the thumb

// The scroll codes of a vertical bar (the values Windows sends): up lowers the position.
enum ScrollCode {
    ScrollLineUp = 0, ScrollLineDown = 1, ScrollPageUp = 2, ScrollPageDown = 3,
    ScrollThumbPosition = 4, ScrollThumbTrack = 5, ScrollTop = 6, ScrollBottom = 7, ScrollEnd = 8
};

// The scale after a scroll message of the bar: the arrows and the page areas step it, dragging
// the thumb sets it (thumb: the thumb's position), all in the bar's direction (down zooms in, as
// dragging down does); it stays within kOrbitScaleMin..kOrbitScaleMax.
int NextOrbitScale(int current, int code, int thumb);

// The largest Orbit Scale a loaded object is first shown at.
constexpr int kOrbitScaleShowMax = 100;

// The largest of the bar's steps (kOrbitScaleMin, then every kOrbitScaleLine) up to
// kOrbitScaleShowMax at which shows(step) holds; kOrbitScaleMin when it holds at none.
int LargestOrbitScaleShowing(const std::function<bool(int scale)>& shows);

// The Orbit Scale an object just loaded is shown at: the largest step up to kOrbitScaleShowMax at
// which its place lies shown in the orrery's area (BodyShownInArea), the smallest step when none.
int OrbitScaleShowingBody(const OrreryArea& area, const FittedBody& body, const OrreryFraming& framing);

// A date field's text that "Set/Reset Date" takes as missing: empty or "0".
bool IsMissingDateText(const char* text);

struct HelpBox {
    int buttonId;
    const char* caption;
    const char* text;
};
// The help boxes of "Position Planets at a Date", "Offset", "Orbit Scale", "Orbital Speed" and
// "Incremental Motion"; nullptr for another button.
const HelpBox* OrreryHelpBox(int buttonId);
