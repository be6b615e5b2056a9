/*
 * Builds the texts shown over the main view: tips, date caption, status line and the list of
 * orbital elements, each as strings with positions. Nothing is drawn here. Where a layout depends
 * on how wide a text is, the caller passes in a measuring function, so the rules hold for any
 * font. StatusLine uses fixed offsets, and FlowRows and FitRowInWidth can then move such a row
 * apart or break it up to suit the real widths.
 */
#include "TextDecoder.h"
#include "MainViewTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

const char* const kApparentSunTips[] = {
    "Imagine a line connecting the Earth to the Sun",
    "and extending beyond the Sun to intersect the",
    "blue circle of stars. This gives an approximation",
    "of the RA of the Sun. Compare to the position of",
    "the Sun in the Dialog - Ecliptic View.",
    "Imagine a line connecting the Sun to the Earth",
    "and extending beyond to intersect the blue circle of stars.",
    "This gives an approximation of the RA of the sky at night.",
    "Change the Orbits menu to show Sky View and Orbiting Planets",
    "Observe the orientation of the Right Ascension 'clock' at Polaris.",
};
const char* const kEarthMoonSunTips[] = {
    "The bright part of the Moon's' orbital path is above the ecliptic",
    "plane. A solar eclipse occurs when the position of the Moon is exactly",
    "between the brighter and darker part of it's' orbit (at the node), and",
    "the Moon is directly between the Earth and Sun. A lunar eclipse occurs",
    "when the Moon is at the node on the opposite side of the orbit.",
};
const char* const kOrbitingPlanetsTips[] = {
    "Use the Orbit Scale tool to zoom in or out.",
    "The Tables provide information about the Sun, Moon and planets.",
    "The Motion tools simulate the motion of planets in their orbit.",
    "The bright part of the orbital path is above the ecliptic plane.",
    "The red line points to the Vernal Equinox (First Point of Aries).",
};

const char* const kSkyViewTips[] = {
    "Select the Motion Tool (Orbital Speed) and set the speed to 3.",
    "Observe thr rotation of the sky and the motion of the planets.",
    "Use Scroll Bar to set the Hours to 12 hours, then set it to 24 hours.",
    "Find Polaris (North Star) and note that it is surrouded by a",
    "Right Ascension 'clock'. It is used to get RA of objects in the sky.",
    "(See Conversion Greenwich Date-Time -> Sidereal)",
};

const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

// One line of the element list: its label, a short form for narrow frames, and the number of
// digits after the decimal point.
struct ElementRow {
    const char* label;
    const char* shortLabel;
    int digits;
};
// The order is a contract with the callers of LayoutElementList: the value at index i is printed
// beside the label at index i and with its digits.
const ElementRow kElementRows[10] = {
    {"Eccentricity (e) = ", "e = ", 7},
    {"Semi-major axis (a) (au) = ", "a (au) = ", 5},
    {"Inclination (i) (°) = ", "i (°) = ", 5},
    {"Longitude of ascending node (node) (°) = ", "node (°) = ", 6},
    {"Argument of perihelion (peri) (°) = ", "peri (°) = ", 5},
    {"Mean anomaly at epoch (M) (°) = ", "M (°) = ", 5},
    {"Mean daily motion (n) (°/day) = ", "n (°/day) = ", 7},
    {"Epoch (tx) (JD) = ", "tx (JD) = ", 2},
    {"Perihelion Date (tp) (JD) = ", "tp (JD) = ", 5},
    {"Period (yrs) = ", "Period (yrs) = ", 2},
};

// Integer of a double truncated toward zero, pinned into the int range.
long long Truncate(double value)
{
    // Only NaN differs from itself. It and values too large have to be caught before the cast,
    // which is undefined for a double that does not fit the integer type.
    if (!(value == value))
        return 0;
    if (value > 9.0e15)
        return 9000000000000000LL;
    if (value < -9.0e15)
        return -9000000000000000LL;
    return static_cast<long long>(value);
}

}  // namespace

// Pushes texts to the right until none runs into the one before it. Only neighbours in the list
// with the same y are compared, so a row's texts must stand together and in order from left to
// right. A shift carries on along the row, because the next text is measured against the position
// already moved. With a gap of 10, a text 60 wide at 0 moves its neighbour from 50 to 70.
void FlowRows(std::vector<PlacedText>& texts, const std::function<int(const std::string&)>& width, int gap)
{
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const PlacedText& before = texts[i - 1];
        if (texts[i].y != before.y)
            continue;
        const int end = before.x + width(before.text) + gap;
        if (texts[i].x < end)
            texts[i].x = end;
    }
}

// Treats all the texts as one row at the y of the first. A row that already lies inside the area
// is left as it is; otherwise it is broken into centred lines that grow upwards from that y.
void FitRowInWidth(std::vector<PlacedText>& texts, const std::function<int(const std::string&)>& width, int gap,
                   int areaWidth, int lineHeight)
{
    if (texts.empty())
        return;
    const int rowY = texts.front().y;
    int left = texts.front().x, right = texts.front().x;
    for (const PlacedText& t : texts) {
        left = std::min(left, t.x);
        right = std::max(right, t.x + width(t.text));
    }
    if (left >= 0 && right <= areaWidth)
        return;
    // Lines as wide as fit (a text wider than the area gets a line of its own).
    std::vector<std::vector<std::size_t>> lines(1);
    int lineWidth = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int w = width(texts[i].text);
        // With an area of 100 and a gap of 10, widths of 40, 40 and 30 give 40, then 90, and then
        // 130, which is too much, so the third text starts a new line. The test for an empty line
        // keeps a text that is too wide from leaving a blank line before it.
        if (!lines.back().empty() && lineWidth + gap + w > areaWidth) {
            lines.emplace_back();
            lineWidth = 0;
        }
        lineWidth += (lines.back().empty() ? 0 : gap) + w;
        lines.back().push_back(i);
    }
    const int count = static_cast<int>(lines.size());
    for (int k = 0; k < count; ++k) {
        int total = 0;
        for (std::size_t i : lines[k])
            total += (total == 0 ? 0 : gap) + width(texts[i].text);
        int x = std::max(0, (areaWidth - total) / 2);
        for (std::size_t i : lines[k]) {
            texts[i].x = x;
            // The last line keeps the row's own y and the others stack above it: three lines of
            // height 20 at y 500 land at 460, 480 and 500.
            texts[i].y = rowY - (count - 1 - k) * lineHeight;
            x += width(texts[i].text) + gap;
        }
    }
}

std::vector<std::string> TipsText(TipsView view)
{
    std::vector<std::string> lines;
    // The height only affects the positions, which are dropped here, so 0 serves as well as any
    // other.
    for (const PlacedText& line : TipsLines(view, 0))
        lines.push_back(line.text);
    return lines;
}

// Looks for a place for a block that covers none of the taken boxes. The first free place wins, so
// the order of the corners is an order of preference; if all are partly taken, the place with the
// smallest covered area is returned, and its covered value tells the caller so.
BlockPlace CornerForBlock(const TextBox& area, int width, int height, int margin, int step,
                          const std::vector<TextBox>& taken)
{
    const int left = area.left + margin, right = area.right - margin - width;
    const int top = area.top + margin, bottom = area.bottom - margin - height;
    // Bottom left, top left, bottom right, top right; y moves inwards (down from the top, up from
    // the bottom).
    const struct {
        int x, y, direction;
    } corners[] = {{left, bottom, -1}, {left, top, 1}, {right, bottom, -1}, {right, top, 1}};
    // The -1 means that no place has been measured yet, so the first covered one replaces it
    // whatever its area.
    BlockPlace best{left, bottom, -1};
    for (const auto& corner : corners)
        for (int k = 0; k <= 4; ++k) {
            // Five heights are tried at each corner: from a bottom position of 500 with step 20
            // they are 500, 480, 460, 440 and 420. A step of 0 or less counts as 1, so the tries
            // still differ.
            const int y = corner.y + corner.direction * k * std::max(1, step);
            const TextBox block = {corner.x, y, corner.x + width, y + height};
            long covered = 0;
            for (const TextBox& box : taken)
                if (Overlap(block, box))
                    covered += static_cast<long>(std::min(block.right, box.right) - std::max(block.left, box.left)) *
                               (std::min(block.bottom, box.bottom) - std::max(block.top, box.top));
            if (covered == 0)
                return BlockPlace{corner.x, y, 0};
            // Only a strictly smaller area replaces the best so far, so on a tie the earlier
            // corner stays. Where taken boxes overlap one another, the shared part is counted for
            // each of them.
            if (best.covered < 0 || covered < best.covered)
                best = BlockPlace{corner.x, y, covered};
        }
    return best;
}

std::vector<PlacedText> TipsLines(TipsView view, int windowHeight)
{
    const char* const* lines = kOrbitingPlanetsTips;
    // The count is kept apart from the arrays and must match the one chosen: a tip added without
    // raising it is not shown, and a count too high reads past the end. The 5 serves both the
    // orbiting planets and the Earth, Moon and Sun tips.
    int count = 5;
    int last = windowHeight - 175;
    if (view == TipsView::ApparentSun) {
        lines = kApparentSunTips;
        count = 10;
    } else if (view == TipsView::EarthMoonSun) {
        lines = kEarthMoonSunTips;
    } else if (view == TipsView::SkyView) {
        lines = kSkyViewTips;
        count = 6;
        last = windowHeight - 150;
    }
    std::vector<PlacedText> out;
    // The lines are placed from the last one upwards, 25 pixels apart, so a longer list starts
    // higher. In a window 800 high the last of five tips is at 625 and the first at 525; ten tips
    // would start at 400.
    const int first = last - 25 * (count - 1);
    for (int i = 0; i < count; ++i)
        out.push_back({30, first + 25 * i, lines[i]});
    return out;
}

std::string InstantCaption(const Instant& instant)
{
    // The month must be 1 to 12, since it indexes the table of names below without a check.
    const CalendarDate& date = instant.date();
    const ClockTime& clock = instant.time();
    std::string time = std::to_string(clock.hour) + " hrs";
    // Minutes are also written when they are 0 but the seconds are not, so 5:00:07 reads "5 hrs 0
    // min 7 s", while 5:00:00 is just "5 hrs".
    if (clock.minute != 0 || clock.second != 0)
        time += " " + std::to_string(clock.minute) + " min";
    if (clock.second != 0)
        time += " " + std::to_string(clock.second) + " s";
    // One text, so the comma follows the day in any font.
    return std::string(kMonthNames[date.month - 1]) + " " + std::to_string(date.day) + ", " +
           std::to_string(date.year) + "  (" + time + ") UT";
}

std::vector<PlacedText> DateCaption(const Instant& instant, int toolBarCheck)
{
    // Not above the frame's first row: a line at -2 lost its top.
    const int y = toolBarCheck != 0 ? 10 : 0;
    return {PlacedText{10, y, InstantCaption(instant)}};
}

// The names are the settings the user picks, not days per tick: 0.5 is setting "2". Speeds are
// matched exactly, and one not listed here gives an empty name.
std::string SpeedName(double speed)
{
    if (speed == 0)
        return "Pause";
    if (speed == 0.005)
        return "Default (real time)";
    if (speed == 0.1)
        return "1";
    if (speed == 0.5)
        return "2";
    if (speed == 1)
        return "3";
    return "";
}

std::string DefaultNumber(double value)
{
    std::ostringstream stream;
    // A stream's default format keeps six significant digits and no trailing zeros: 0.5 stays
    // "0.5" and 1234567 becomes "1.23457e+06".
    stream << value;
    return stream.str();
}

std::string ScalePercentText(double scale)
{
    char text[32];
    if (!std::isfinite(scale))
        return "0";
    // Three significant digits suit small scales, but from 1000 on %.3g would turn to exponents,
    // with 1234 as "1.23e+03". Whole numbers take over at 99.95, where three digits already round
    // to 100.
    if (std::fabs(scale) >= 99.95)
        std::snprintf(text, sizeof text, "%.0f", scale);
    else
        std::snprintf(text, sizeof text, "%.3g", scale);
    return text;
}

std::vector<PlacedText> StatusLine(int windowWidth, int windowHeight, double vCurPos, double hCurPos,
                                   double speed, double scale, double hOffset, double vOffset)
{
    // The frame shows its rows above windowHeight - 110: the 12-pixel line ends two rows above.
    const int y = windowHeight - 124;
    // The row is laid out for a width of 790 and centred: a window 1000 wide gives 105, so the
    // first text starts at 75. A narrower window makes this negative, which FitRowInWidth
    // recognises as a row that does not fit.
    const int x0 = (windowWidth - 790) / 2;
    std::vector<PlacedText> out;
    // The stored position is 90 more than the tilt shown: 120 reads as 30. Decimals are cut toward
    // zero, so 60.5 gives -29, not -30.
    out.push_back({x0 - 30, y, "Tilt :   " + std::to_string(Truncate(vCurPos - 90)) + " °"});
    out.push_back({x0 + 60, y, "Rotation :   " + std::to_string(Truncate(hCurPos)) + " °"});
    out.push_back({x0 + 197, y, "Speed Setting :    " + SpeedName(speed)});
    out.push_back({x0 + 385, y, "Scale :    " + ScalePercentText(scale) + " %"});
    out.push_back({x0 + 515, y, " Horizontal-offset :   " + DefaultNumber(hOffset) + " au"});
    out.push_back({x0 + 688, y, " Vertical-offset :    " + DefaultNumber(vOffset) + " au"});
    return out;
}

std::string ElementValue(const char* text, int digits)
{
    // A null text counts as 0, and so does one that does not begin with a number, because strtod
    // then returns 0.
    const double value = text ? std::strtod(text, nullptr) : 0.0;
    char buffer[64];
    // A huge number would not fit the buffer in fixed notation: such a value is shown with %g.
    if (std::fabs(value) < 1e30)
        std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    else
        std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Lays out the element list in a strip at the right edge of the frame and reports how much width
// is left for the orrery. Widths are measured first, then the labels are chosen, then the row
// spacing, and only then are texts placed. The values array must hold ten entries, in the order of
// kElementRows.
ElementListLayout LayoutElementList(const std::string& name, const char* const values[10], int frameWidth, int top,
                                    int bottom, const std::function<int(const std::string&)>& width,
                                    int lineHeight)
{
    // At least 1, so that the margin and the row spacing derived from it are never 0.
    const int h = std::max(1, lineHeight);
    const int margin = h;
    const std::string heading = "Orbital Elements:";
    const std::string shownName = StartWithin(name, 23);
    std::string valueTexts[10];
    int valueWidth = 0;
    for (int i = 0; i < 10; ++i) {
        valueTexts[i] = ElementValue(values[i], kElementRows[i].digits);
        valueWidth = std::max(valueWidth, width(valueTexts[i]));
    }
    // The list's width with the long or the short labels: the widest of the heading, the name and
    // the label column followed by the value column.
    const auto listWidth = [&](bool shortLabels, int* labelWidth) {
        *labelWidth = 0;
        for (const ElementRow& row : kElementRows)
            *labelWidth = std::max(*labelWidth, width(shortLabels ? row.shortLabel : row.label));
        *labelWidth += width(" ");
        return std::max({width(heading), width(shownName), *labelWidth + valueWidth});
    };
    ElementListLayout layout;
    int labelWidth = 0;
    int stripWidth = listWidth(false, &labelWidth) + 2 * margin;
    // The long labels may take up to half the frame: at a frame width of 1000, a strip of 560
    // switches to the short ones. Measuring again also renews labelWidth, which sets where the
    // value column begins.
    if (stripWidth > frameWidth / 2) {
        layout.shortLabels = true;
        stripWidth = listWidth(true, &labelWidth) + 2 * margin;
    }
    layout.stripLeft = std::max(0, frameWidth - stripWidth);
    layout.orreryWidth = layout.stripLeft;
    const int left = layout.stripLeft + margin;

    // The heading, the name and the ten elements.
    const int rows = 12;
    int pitch = h + h / 4;
    // With a line height of 16 the rows are 20 apart and need 240. If only 200 are there, they
    // close up to 16; they never get closer than the line height, as the texts would overlap.
    if (bottom - top < rows * pitch)
        pitch = std::max(h, (bottom - top) / rows);
    const auto add = [&](int row, int x, const std::string& text) {
        const int y = top + row * pitch;
        // A row that would pass the bottom is left out whole, since a label and its value share
        // the same y. With 150 pixels and rows 16 apart, the first nine rows remain.
        if (y + h <= bottom)
            layout.texts.push_back({x, y, text});
    };
    add(0, left, heading);
    add(1, left, shownName);
    for (int i = 0; i < 10; ++i) {
        add(i + 2, left, layout.shortLabels ? kElementRows[i].shortLabel : kElementRows[i].label);
        add(i + 2, left + labelWidth, valueTexts[i]);
    }
    return layout;
}
