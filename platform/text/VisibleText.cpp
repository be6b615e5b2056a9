// Texts from outside shown with their control characters marked.
#include "VisibleText.h"

#include <cstdio>

#include "TextDecoder.h"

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
    std::size_t characters = 0, k = 0;
    // A character is a well-formed UTF-8 sequence, or a byte that starts none (a text of another
    // encoding, such as Windows-1252's "\xB0", counts a character per byte).
    for (; k < text.size() && characters < limit; ++characters) {
        const std::size_t length = CharacterLength(text, k);
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c < 32 || c == 127)
            shown += Mark(c);
        else
            shown.append(text, k, length);
        k += length;
    }
    return k < text.size() ? shown + "[...]" : shown;
}
