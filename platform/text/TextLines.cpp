#include "TextLines.h"

std::string Trimmed(const std::string& text, const char* cut)
{
    const std::size_t first = text.find_first_not_of(cut);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(cut) - first + 1);
}

bool NextTextLine(const std::string& text, std::size_t& next, std::size_t& begin, std::size_t& end)
{
    if (next >= text.size())
        return false;
    std::size_t lineEnd = text.find('\n', next);
    if (lineEnd == std::string::npos)
        lineEnd = text.size();
    begin = next;
    end = lineEnd > begin && text[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
    next = lineEnd + 1;
    return true;
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t next = 0, begin = 0, end = 0;
    while (NextTextLine(text, next, begin, end))
        lines.emplace_back(text, begin, end - begin);
    return lines;
}
