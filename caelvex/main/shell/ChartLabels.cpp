// Label placement of the charts: the nearest free spot to each text's own place.
#include "ChartLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

bool Overlap(const TextBox& a, const TextBox& b)
{
    // The comparisons are strict because right and bottom are exclusive: a box ending at 10 and
    // one starting at 10 only touch.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

LabelArea RectangleArea(const TextBox& box)
{
    // Zeroing first keeps the disc members defined although a rectangle leaves them unused.
    LabelArea area = {};
    area.shape = LabelArea::Rectangle;
    area.rectangle = box;
    return area;
}

LabelArea DiscArea(double centreX, double centreY, double radius)
{
    LabelArea area = {};
    area.shape = LabelArea::Disc;
    area.centreX = centreX;
    area.centreY = centreY;
    area.radius = radius;
    return area;
}

namespace {

bool PointInDisc(const LabelArea& area, double x, double y)
{
    // Comparing squares avoids a root, and a point exactly on the rim counts as inside.
    const double dx = x - area.centreX, dy = y - area.centreY;
    return dx * dx + dy * dy <= area.radius * area.radius;
}

struct Offset {
    int dx, dy;
};

// The spots tried for a text of the given size, nearest first (ties: up/down before sideways, in
// the order listed).
std::vector<Offset> CandidateOffsets(int width, int height)
{
    // Yields 65 offsets: five sideways shifts on the text's own row, and the same five both below
    // and above for each of six rows.
    std::vector<Offset> offsets;
    const int sideways[] = {0, -width / 2, width / 2, -width, width};
    for (int rows = 0; rows <= 6; ++rows)
        for (int dx : sideways)
            for (int sign : {1, -1}) {
                // Row zero has no up or down, so the second sign would only repeat the same spots.
                if (rows == 0 && sign < 0)
                    continue;
                offsets.push_back({dx, sign * rows * height});
            }
    // Callers take the first spot that fits, so this order decides the result. The stable sort
    // keeps down before up at equal distance: a 40 by 10 text tries its own place, then 10 below,
    // then 10 above.
    std::stable_sort(offsets.begin(), offsets.end(), [](const Offset& a, const Offset& b) {
        return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
    });
    return offsets;
}

bool KeepsApart(const ChartLabels& labels)
{
    // One nonzero distance is enough to replace the line gap in both directions.
    return labels.apartX > 0 || labels.apartY > 0;
}

// The box a text placed on the chart takes: grown when its texts keep apart.
TextBox TakenBox(const ChartLabels& labels, const TextBox& box)
{
    if (!KeepsApart(labels))
        return box;
    return TextBox{box.left - labels.apartX, box.top - labels.apartY, box.right + labels.apartX,
                   box.bottom + labels.apartY};
}

bool Free(const ChartLabels& labels, const TextBox& box)
{
    // Without apart distances only the new box is widened, and it is recorded unwidened, so the
    // gap is 3 and not 6: beside a box ending at 50, a text may start at 53.
    const TextBox spaced = KeepsApart(labels) ? TakenBox(labels, box)
                                              : TextBox{box.left - kLabelGap, box.top, box.right + kLabelGap, box.bottom};
    for (const TextBox& other : labels.taken)
        if (Overlap(spaced, other))
            return false;
    return true;
}

}  // namespace

bool LabelInside(const LabelArea& area, const TextBox& box)
{
    if (area.shape == LabelArea::Rectangle)
        return box.left >= area.rectangle.left && box.top >= area.rectangle.top &&
               box.right <= area.rectangle.right && box.bottom <= area.rectangle.bottom;
    // A disc is convex, so four corners inside mean the whole box is inside.
    return PointInDisc(area, box.left, box.top) && PointInDisc(area, box.right, box.top) &&
           PointInDisc(area, box.left, box.bottom) && PointInDisc(area, box.right, box.bottom);
}

ChartLabels StartChartLabels(const LabelArea& area)
{
    ChartLabels labels;
    labels.area = area;
    return labels;
}

void ReserveLabel(ChartLabels* labels, const TextBox& box)
{
    // The box is stored exactly as given, so placing functions pass it through TakenBox first.
    labels->taken.push_back(box);
}

LabelPlace PlaceLabel(ChartLabels* labels, int x, int y, int width, int height, bool mayOverlap)
{
    LabelPlace fallback = {false, false, x, y, false};
    // A text without extent is refused before anything is recorded.
    if (width <= 0 || height <= 0)
        return fallback;
    for (const Offset& offset : CandidateOffsets(width, height)) {
        const TextBox box = {x + offset.dx, y + offset.dy, x + offset.dx + width, y + offset.dy + height};
        // This test comes before the overlap fallback, so even an overlapping text stays inside
        // the area.
        if (!LabelInside(labels->area, box))
            continue;
        if (Free(*labels, box)) {
            ReserveLabel(labels, TakenBox(*labels, box));
            return LabelPlace{true, false, box.left, box.top, false};
        }
        // Only the first candidate is kept, which is the nearest because the offsets are sorted.
        if (mayOverlap && !fallback.placed)
            fallback = LabelPlace{true, true, box.left, box.top, false};
    }
    // An overlapping text is recorded too, so later labels avoid it.
    if (fallback.placed)
        ReserveLabel(labels, TakenBox(*labels, TextBox{fallback.x, fallback.y, fallback.x + width, fallback.y + height}));
    return fallback;
}

bool LineCrossesBox(const LabelLine& line, const TextBox& box)
{
    // The segment clipped to the box's pixel area (Liang-Barsky): it crosses when a part remains.
    const double left = box.left, right = box.right - 1, top = box.top, bottom = box.bottom - 1;
    if (right < left || bottom < top)
        return false;
    const double dx = line.x1 - line.x0, dy = line.y1 - line.y0;
    // Each edge gives a condition t * p <= q on the position t along the segment, which runs from
    // 0 to 1.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x0 - left, right - line.x0, line.y0 - top, bottom - line.y0};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            // The segment runs parallel to this edge and lies beyond it, so no part can be inside.
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        // Negative p means entering, which raises t0; positive p means leaving, which lowers t1. A
        // line from (0,0) to (10,0) against columns 4 to 6 leaves t from 0.4 to 0.6.
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

void ReserveLine(ChartLabels* labels, const LabelLine& line)
{
    labels->lines.push_back(line);
}

LabelPlace PlaceBodyLabel(ChartLabels* labels, int x, int y, int width, int height, int owner)
{
    if (width > 0 && height > 0) {
        for (const Offset& offset : CandidateOffsets(width, height)) {
            // Skips rather than stops, because for a wide text a spot three rows away can sort
            // before one half a width sideways.
            if (std::abs(offset.dy) > 2 * height || std::abs(offset.dx) > width)
                continue;
            const TextBox box = {x + offset.dx, y + offset.dy, x + offset.dx + width, y + offset.dy + height};
            if (!LabelInside(labels->area, box) || !Free(*labels, box))
                continue;
            const bool crosses = std::any_of(labels->lines.begin(), labels->lines.end(), [&](const LabelLine& line) {
                // The body's own line is ignored, since its name may lie across it.
                return line.owner != owner && LineCrossesBox(line, box);
            });
            if (!crosses) {
                ReserveLabel(labels, TakenBox(*labels, box));
                return LabelPlace{true, false, box.left, box.top, false};
            }
        }
    }
    // Lines no longer count here, and overlap is allowed; a text without extent also ends here and
    // comes back unplaced.
    return PlaceLabel(labels, x, y, width, height, true);
}

LabelPlace PlaceLabelAtFirstFree(ChartLabels* labels, const std::vector<std::pair<int, int>>& spots, int width,
                                 int height)
{
    // The caller's order is the priority; distance plays no part.
    for (const std::pair<int, int>& spot : spots) {
        const TextBox box = {spot.first, spot.second, spot.first + width, spot.second + height};
        if (LabelInside(labels->area, box) && Free(*labels, box)) {
            ReserveLabel(labels, TakenBox(*labels, box));
            return LabelPlace{true, false, box.left, box.top, false};
        }
    }
    return LabelPlace{false, false, 0, 0, false};
}

LabelPlace PlaceName(ChartLabels* labels, const std::string& text, int x, int y, int width, int height,
                     bool mayOverlap)
{
    // The match is on the requested point, not on where the text finally landed.
    for (const NamedPoint& named : labels->named)
        if (named.x == x && named.y == y && named.text == text)
            return LabelPlace{false, false, x, y, true};
    const LabelPlace place = PlaceLabel(labels, x, y, width, height, mayOverlap);
    // A name that found no spot is not remembered, so a later request for it tries again.
    if (place.placed)
        labels->named.push_back(NamedPoint{text, x, y});
    return place;
}
