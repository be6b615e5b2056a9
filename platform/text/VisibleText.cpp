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

// Whether a byte continues a UTF-8 sequence (10xxxxxx) rather than starting a character.
bool Continues(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

std::string VisibleText(const std::string& text, std::size_t limit)
{
    std::string shown;
    std::size_t characters = 0, k = 0;
    for (; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (!Continues(c) && characters++ == limit)
            break;
        if (c < 32 || c == 127)
            shown += Mark(c);
        else
            shown += text[k];
    }
    return k < text.size() ? shown + "[...]" : shown;
}
