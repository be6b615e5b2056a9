// Texts from outside shown with their control characters marked.
#include "VisibleText.h"

#include <cstdio>

namespace {

std::string Mark(unsigned char c)
{
    switch (c) {
    case 0: return "[NUL]";
    case '\t': return "[TAB]";
    case '\n': return "[LF]";
    case '\r': return "[CR]";
    case 27: return "[ESC]";
    case 127: return "[DEL]";
    default: break;
    }
    char text[8];
    std::snprintf(text, sizeof text, "[0x%02X]", c);
    return text;
}

} // namespace

std::string VisibleText(const std::string& text, std::size_t limit)
{
    std::string shown;
    const std::size_t kept = text.size() < limit ? text.size() : limit;
    for (std::size_t k = 0; k < kept; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c < 32 || c == 127)
            shown += Mark(c);
        else
            shown += text[k];
    }
    return text.size() > limit ? shown + "[...]" : shown;
}
