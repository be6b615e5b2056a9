// The end of a script's error stream, kept bounded, and its last lines.
#include "ScriptErrorStream.h"

#include "TextDecoder.h"
#include "TextLines.h"
#include "VisibleText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

bool EndsLine(char c) { return c == '\n' || c == '\r'; }

// Drops `count` bytes from the start of what is kept, noting where the cut fell.
void DropKeptBytes(ErrorStreamTail& tail, std::size_t count)
{
    if (count == 0)
        return;
    tail.cutAtLineStart = EndsLine(tail.kept[count - 1]);
    tail.kept.erase(0, count);
    tail.cut = true;
}

// The last `count` characters of a UTF-8 text (all of it when it holds no more).
std::string LastCharacters(const std::string& text, std::size_t count)
{
    std::size_t start = text.size();
    for (std::size_t characters = 0; start > 0 && characters < count;) {
        --start;
        if (!ContinuesCharacter(text[start]))
            ++characters;
    }
    return text.substr(start);
}

bool SameInAnyCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The path at text[begin, end) put as the shown name when it names the copy.
bool NameCopy(std::string& line, std::size_t begin, std::size_t end, const CopyNaming& naming)
{
    const std::string path = line.substr(begin, end - begin);
    const std::size_t slash = path.find_last_of("\\/");
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (naming.copyName.empty() || !SameInAnyCase(last, naming.copyName) || !naming.namesCopy ||
        !naming.namesCopy(path))
        return false;
    line.replace(begin, end - begin, naming.shown);
    return true;
}

// Where the line number of a warning's `<path>:<n>: ` starts after the path, or npos.
std::size_t WarningPathEnd(const std::string& line)
{
    for (std::size_t colon = line.find(':', 1); colon != std::string::npos; colon = line.find(':', colon + 1)) {
        std::size_t k = colon + 1;
        while (k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])))
            ++k;
        if (k > colon + 1 && line.compare(k, 2, ": ") == 0)
            return colon;
    }
    return std::string::npos;
}

} // namespace

void KeepErrorStreamBytes(ErrorStreamTail& tail, const char* data, std::size_t size)
{
    if (size >= kErrorStreamKeptBytes) {
        const std::size_t skipped = size - kErrorStreamKeptBytes;
        if (skipped > 0) {
            tail.cut = true;
            tail.cutAtLineStart = EndsLine(data[skipped - 1]);
        } else if (!tail.kept.empty()) {
            tail.cut = true;
            tail.cutAtLineStart = EndsLine(tail.kept.back());
        }
        tail.kept.assign(data + skipped, kErrorStreamKeptBytes);
        return;
    }
    tail.kept.append(data, size);
    if (tail.kept.size() > kErrorStreamKeptBytes)
        DropKeptBytes(tail, tail.kept.size() - kErrorStreamKeptBytes);
}

std::string WithCopyNamed(const std::string& line, const CopyNaming& naming)
{
    std::string named = line;
    // A traceback's frame or a SyntaxError's place: `  File "<path>", line <n>`.
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent != std::string::npos && line.compare(indent, 6, "File \"") == 0) {
        const std::size_t begin = indent + 6, end = line.find("\", line ", begin);
        if (end != std::string::npos && NameCopy(named, begin, end, naming))
            return named;
    }
    // A warning: `<path>:<n>: <category>: <message>`.
    const std::size_t end = WarningPathEnd(line);
    if (end != std::string::npos)
        NameCopy(named, 0, end, naming);
    return named;
}

std::vector<std::string> LastErrorStreamLines(const ErrorStreamTail& tail, int count, std::size_t width,
                                              const CopyNaming* naming)
{
    // The lines that hold more than blanks first; only the last `count` of them are named and
    // shown, so the copy is looked for (a file opened) only for a frame the message shows.
    struct DecodedLine {
        std::string text;
        bool partial;
    };
    std::vector<DecodedLine> decoded;
    std::size_t next = 0, begin = 0, end = 0;
    bool first = true;
    while (NextLineOfAnyEnd(tail.kept, next, begin, end)) {
        // The line the cut fell into is only its end, without the rest of a character cut in two.
        const bool partial = first && tail.cut && !tail.cutAtLineStart;
        first = false;
        if (partial)
            while (begin < end && ContinuesCharacter(tail.kept[begin]))
                ++begin;
        std::string line = Utf8WithOtherBytesMarked(tail.kept.substr(begin, end - begin));
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        decoded.push_back({std::move(line), partial});
    }
    const std::size_t shown = std::min(decoded.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<std::string> lines;
    for (std::size_t k = decoded.size() - shown; k < decoded.size(); ++k) {
        const std::string line = naming ? WithCopyNamed(decoded[k].text, *naming) : decoded[k].text;
        lines.push_back(decoded[k].partial ? "[...]" + VisibleText(LastCharacters(line, width), width)
                                           : VisibleText(line, width));
    }
    return lines;
}
