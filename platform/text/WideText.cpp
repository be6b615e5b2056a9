// UTF-8 and Windows-1252 texts as Windows' wide characters.
#include "WideText.h"

#include "TextDecoder.h"

namespace {

// Windows-1252's characters for the bytes 80-9F (U+FFFD where it defines none).
const char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

wchar_t Cp1252Character(unsigned char byte)
{
    return static_cast<wchar_t>(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
}

} // namespace

std::wstring WideOfUtf8(const std::string& text)
{
    const std::u16string units = Utf16Units(text);
    return std::wstring(units.begin(), units.end());
}

std::string Utf8OfWide(const std::wstring& wide)
{
    std::u16string units;
    units.reserve(wide.size());
    for (wchar_t unit : wide)
        units += static_cast<char16_t>(unit);
    return Utf8Text(units);
}

std::wstring WideOfUtf8Or1252(const std::string& text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (length == 1 && byte >= 0x80)
            wide += Cp1252Character(byte);
        else
            wide += WideOfUtf8(text.substr(at, length));
        at += length;
    }
    return wide;
}
