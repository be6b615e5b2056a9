/*
 * Cuts a text after whole lines; comparing against the remaining size keeps `from + bytes` from
 * overflowing.
 */
#include "ListSlices.h"

std::size_t SliceEnd(const std::string& text, std::size_t from, std::size_t bytes)
{
    if (from >= text.size() || bytes >= text.size() - from)
        return text.size();
    const std::size_t lineEnd = text.find('\n', from + bytes);
    return lineEnd == std::string::npos ? text.size() : lineEnd + 1;
}
