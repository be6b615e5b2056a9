#include "ViewTexts.h"

namespace {

bool g_inFrame = false;
std::vector<ViewText> g_frame;
std::vector<ViewText> g_lastFrame;
std::vector<RECT> g_reserved;

SIZE Measure(HDC dc, const std::string& text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void Record(const RECT& box, const std::string& text)
{
    if (g_inFrame && !text.empty())
        g_frame.push_back({box, text});
}

} // namespace

void BeginViewTexts()
{
    g_frame.clear();
    g_reserved.clear();
    g_inFrame = true;
}

void EndViewTexts()
{
    g_inFrame = false;
    g_lastFrame.swap(g_frame);
    g_frame.clear();
    g_reserved.clear();
}

void ReserveViewArea(const RECT& area)
{
    if (g_inFrame)
        g_reserved.push_back(area);
}

void WriteViewTexts(HDC dc, std::vector<PlacedText> texts, int gapSpaces)
{
    const int space = gapSpaces * Measure(dc, " ").cx;
    FlowRows(texts, [dc](const std::string& text) { return static_cast<int>(Measure(dc, text).cx); }, space);
    for (const PlacedText& item : texts) {
        TextOutA(dc, item.x, item.y, item.text.c_str(), static_cast<int>(item.text.size()));
        const SIZE size = Measure(dc, item.text);
        Record(RECT{item.x, item.y, item.x + size.cx, item.y + size.cy}, item.text);
    }
}

void WriteViewLabel(HDC dc, int x, int y, const char* text, int length)
{
    const std::string label(text, static_cast<std::size_t>(length > 0 ? length : 0));
    const SIZE size = Measure(dc, label);
    if (g_inFrame) {
        std::vector<TextBox> taken;
        for (const ViewText& other : g_frame)
            taken.push_back({other.box.left, other.box.top, other.box.right, other.box.bottom});
        for (const RECT& area : g_reserved)
            taken.push_back({area.left, area.top, area.right, area.bottom});
        y = FreeLabelTop(TextBox{x, y, x + size.cx, y + size.cy}, taken, 3);
    }
    TextOutA(dc, x, y, label.c_str(), static_cast<int>(label.size()));
    Record(RECT{x, y, x + size.cx, y + size.cy}, label);
}

const std::vector<ViewText>& LastFrameTexts()
{
    return g_lastFrame;
}
