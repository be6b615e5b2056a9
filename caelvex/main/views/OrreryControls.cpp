/*
 * Holds the rules behind the orrery's control dialogs as functions without state: an offset range,
 * scroll steps, a search for the first scale of a loaded object, a test for missing date fields
 * and a lookup of help texts by button. OrbitScaleShowingBody joins the step search to the
 * projection's visibility test.
 */
#include "OrreryControls.h"

#include "DateRules.h"
#include "ResourceIds.h"

const FieldRange kVerticalOffsetField = {"Vertical Offset", -kOffsetLimit, kOffsetLimit, false};
const FieldRange kHorizontalOffsetField = {"Horizontal Offset", -kOffsetLimit, kOffsetLimit, false};

// Both limits are accepted; NaN fails the comparisons and is refused.
bool IsOffsetInRange(double offset)
{
    return offset >= -kOffsetLimit && offset <= kOffsetLimit;
}

int NextOrbitScale(int current, int code, int thumb)
{
    int next = current;
    switch (code) {
    case ScrollLineUp: next = current - kOrbitScaleLine; break;
    case ScrollLineDown: next = current + kOrbitScaleLine; break;
    case ScrollPageUp: next = current - kOrbitScalePage; break;
    case ScrollPageDown: next = current + kOrbitScalePage; break;
    case ScrollThumbPosition:
    case ScrollThumbTrack: next = thumb; break;
    case ScrollTop: next = kOrbitScaleMin; break;
    case ScrollBottom: next = kOrbitScaleMax; break;
    default: break;
    }
    // The clamp comes last and covers each path, also an unknown code that keeps current: 290 and
    // a page down make 315, returned as 300.
    return next < kOrbitScaleMin ? kOrbitScaleMin : (next > kOrbitScaleMax ? kOrbitScaleMax : next);
}

int LargestOrbitScaleShowing(const std::function<bool(int scale)>& shows)
{
    // Tries 10, 15, 20 and so on up to 100 without stopping at a failure, so a larger step that
    // passes still wins over a smaller one that fails.
    int largest = kOrbitScaleMin;
    for (int step = kOrbitScaleMin; step <= kOrbitScaleShowMax; step += kOrbitScaleLine)
        if (shows(step))
            largest = step;
    return largest;
}

int OrbitScaleShowingBody(const OrreryArea& area, const FittedBody& body, const OrreryFraming& framing)
{
    return LargestOrbitScaleShowing([&](int scale) { return BodyShownInArea(area, body, framing, scale); });
}

bool IsMissingDateText(const char* text)
{
    // The tests run left to right, so nothing is read past the end of the text; "00" does not
    // count as missing.
    return text == nullptr || text[0] == '\0' || (text[0] == '0' && text[1] == '\0');
}

namespace {

const HelpBox kHelpBoxes[] = {
    {IDC_SELECT_DATE_HELP, "Select a Date Help",
     "Enter a Date in the dialog box.\n\n"
     "This date is used for determining position of planets as shown on the main screen.\n\r\n\r"
     "It is not used for calculations in the Sun, Moon, or Planet Tables."},
    {IDC_OFFSET_HELP, "Offset Help",
     "Enter a vertical and horizontal offset in the dialog box.\n\n"
     "This offset will move the orbital center (Sun) to wherever you want it on the screen.\n\n"
     "This is useful for viewing planets far from the Sun"},
    {IDC_SCALE_HELP, "Orbit Scale Help",
     "Slide the scroller up to zoom out\n\nSlide the scroller down to zoom in."},
    {IDC_SPEED_HELP, "Motion Control Help",
     "Use the radio buttons to select an Orbital Speed.\n\n"
     "The directional arrows below the radio buttons allow you to choose direction of rotation (moving "
     "forward or backward in time)."},
    {IDC_STEP_HELP, "Incremental Motion Control Help",
     "For Incremental Motion, use the combo box to select either a day, month, 3 months, 6 months, or a "
     "year.\n\n"
     "Then use the directional arrows above to go forward or backward in time."},
};

} // namespace

// The result points into the static table, so the caller must not free it.
const HelpBox* OrreryHelpBox(int buttonId)
{
    for (const HelpBox& box : kHelpBoxes)
        if (box.buttonId == buttonId)
            return &box;
    return nullptr;
}
