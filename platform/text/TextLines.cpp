#include "TextLines.h"

std::string Trimmed(const std::string& text, const char* cut)
{
    const std::size_t first = text.find_first_not_of(cut);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(cut) - first + 1);
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return lines;
}
