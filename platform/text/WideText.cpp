// UTF-8 texts as Windows' wide characters.
#include "WideText.h"

#include "TextDecoder.h"

// Both directions pass through a char16_t string and copy one unit at a time, so surrogate pairs
// stay intact in Windows' 16-bit wchar_t.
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
