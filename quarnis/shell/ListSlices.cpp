#include "ListSlices.h"

#include <algorithm>

std::size_t SliceEnd(const std::string& text, std::size_t from, std::size_t bytes)
{
    if (from >= text.size() || bytes >= text.size() - from)
        return text.size();
    const std::size_t lineEnd = text.find('\n', from + bytes);
    return lineEnd == std::string::npos ? text.size() : lineEnd + 1;
}

std::size_t NextSliceBytes(std::size_t bytes, double tookMilliseconds)
{
    const double most = 2.0 * static_cast<double>(bytes);
    const double paced = tookMilliseconds > 0.0 ? static_cast<double>(bytes) * kSliceAimMilliseconds / tookMilliseconds
                                                : most;
    const double next = std::min(paced, most);
    return std::clamp(static_cast<std::size_t>(next), kFewestSliceBytes, kMostSliceBytes);
}
