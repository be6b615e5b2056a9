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
    // Counted in characters of the UTF-8 text: a byte 80-BF continues the character before it,
    // so no character is cut in two.
    std::size_t characters = 0, k = 0;
    for (; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        const bool continues = c >= 0x80 && c <= 0xBF && k > 0;
        if (!continues && characters++ == limit)
            break;
        if (c < 32 || c == 127)
            shown += Mark(c);
        else
            shown += text[k];
    }
    return k < text.size() ? shown + "[...]" : shown;
}
