// The end of a script's error stream, kept bounded, and its last lines.
#include "ScriptErrorStream.h"

#include "TextLines.h"
#include "VisibleText.h"

#include <algorithm>

void KeepErrorStreamBytes(ErrorStreamTail& tail, const char* data, std::size_t size)
{
    if (size >= kErrorStreamKeptBytes) {
        tail.cut = tail.cut || size > kErrorStreamKeptBytes || !tail.kept.empty();
        tail.kept.assign(data + (size - kErrorStreamKeptBytes), kErrorStreamKeptBytes);
        return;
    }
    tail.kept.append(data, size);
    if (tail.kept.size() > kErrorStreamKeptBytes) {
        tail.kept.erase(0, tail.kept.size() - kErrorStreamKeptBytes);
        tail.cut = true;
    }
}

std::vector<std::string> LastErrorStreamLines(const ErrorStreamTail& tail, int count, std::size_t width)
{
    std::vector<std::string> lines;
    std::size_t next = 0, begin = 0, end = 0;
    bool first = true;
    while (NextLineOfAnyEnd(tail.kept, next, begin, end)) {
        // The line the cut fell into is only its end: left out.
        const bool partial = first && tail.cut;
        first = false;
        const std::string line = tail.kept.substr(begin, end - begin);
        if (!partial && line.find_first_not_of(" \t") != std::string::npos)
            lines.push_back(VisibleText(line, width));
    }
    const std::size_t shown = static_cast<std::size_t>(std::max(count, 0));
    if (lines.size() > shown)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(shown));
    return lines;
}
