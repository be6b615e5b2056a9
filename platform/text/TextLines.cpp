#include "TextLines.h"

#include <algorithm>

#include "TextDecoder.h"

std::string Trimmed(const std::string& text, const char* cut)
{
    const std::size_t first = text.find_first_not_of(cut);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(cut) - first + 1);
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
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

bool NextLineOfAnyEnd(const std::string& text, std::size_t& next, std::size_t& begin, std::size_t& end)
{
    if (next >= text.size())
        return false;
    std::size_t lineEnd = text.find_first_of("\r\n", next);
    if (lineEnd == std::string::npos)
        lineEnd = text.size();
    begin = next;
    end = lineEnd;
    next = lineEnd + (text.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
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

namespace {

// One line (no line end in it) broken to the width.
std::string LineBrokenToWidth(std::string line, int widest, const std::function<int(const std::string&)>& width)
{
    std::string broken;
    while (line.size() > CharacterLength(line, 0) && width(line) > widest) {
        // The longest start of the line within the width (at least one character).
        std::size_t fits = 1, over = line.size();
        while (over - fits > 1) {
            const std::size_t middle = fits + (over - fits) / 2;
            (width(line.substr(0, middle)) <= widest ? fits : over) = middle;
        }
        // Never inside a character of UTF-8; the first character whole when it alone is wider.
        fits = CutBetweenCharacters(line, fits);
        if (fits == 0)
            fits = CharacterLength(line, 0);
        // The last break within it: after a separator, or in place of a blank (the blank goes).
        std::size_t cut = fits, next = fits;
        for (std::size_t k = fits; k >= 1; --k) {
            if (line[k - 1] == '\\' || line[k - 1] == '/') {
                cut = next = k;
                break;
            }
            if (k < line.size() && line[k] == ' ') {
                cut = k;
                next = k + 1;
                break;
            }
        }
        broken += line.substr(0, cut) + "\r\n";
        line.erase(0, next);
    }
    return broken + line;
}

} // namespace

std::string BrokenToWidth(const std::string& text, int widest, const std::function<int(const std::string&)>& width)
{
    std::string broken;
    std::size_t next = 0, begin = 0, end = 0;
    while (NextTextLine(text, next, begin, end)) {
        broken += LineBrokenToWidth(text.substr(begin, end - begin), widest, width);
        // The line's own end, as it was.
        broken += text.substr(end, std::min(next, text.size()) - end);
    }
    return broken;
}
