// Texts in the forms Notepad saves as "Unicode" and "Unicode big endian", written here by hand
// (each UTF-16 code unit as two bytes, Unicode's D91) so that the tests do not build their
// fixtures with the encoder they check.
#pragma once

#include <string>

// The UTF-16 form of `text`, little- or big-endian, with its byte-order mark in front when `mark`.
inline std::string Utf16(const std::u16string& text, bool bigEndian, bool mark = true)
{
    std::string bytes;
    for (char16_t unit : (mark ? u"\uFEFF" : u"") + text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// An ASCII text as UTF-16 code units.
inline std::u16string Widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }
