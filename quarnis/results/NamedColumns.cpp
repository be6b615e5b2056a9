// The tables of the query scripts.
#include "NamedColumns.h"

#include "TextLines.h"

#include <algorithm>

namespace {

bool LineEnd(char c) { return c == '\n' || c == '\r'; }

// Past the line end at `at` (LF, CR LF or CR), or `at` itself at the end of the text.
std::size_t PastLineEnd(const std::string& text, std::size_t at)
{
    if (at >= text.size())
        return at;
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
}

} // namespace

// Reads the record at `next` and moves `next` past its line end, so repeated calls walk the text.
// Lines of only blanks and tabs are skipped. `begin` and `end` bound the raw record without its
// line end; they and `values` mean something only when true is returned.
bool NextTableRecord(const std::string& text, std::size_t& next, std::vector<std::string>& values, std::size_t& begin,
                     std::size_t& end)
{
    while (next < text.size()) {
        values.clear();
        begin = next;
        std::size_t at = next;
        std::string value;
        for (;;) {
            // A quote opens a quoted value only as its first character. Commas and line ends
            // inside are kept, so one record may span several lines; without a closing quote the
            // value runs to the end of the text.
            if (at < text.size() && text[at] == '"' && value.empty()) {
                // A quoted value: to its closing quote, a doubled quote standing for one.
                for (++at; at < text.size(); ++at) {
                    if (text[at] != '"') {
                        value += text[at];
                    } else if (at + 1 < text.size() && text[at + 1] == '"') {
                        value += '"';
                        ++at;
                    } else {
                        ++at;
                        break;
                    }
                }
            }
            // Whatever follows a closing quote is appended up to the comma: "a,b"c reads as a,bc.
            while (at < text.size() && text[at] != ',' && !LineEnd(text[at]))
                value += text[at++];
            values.push_back(value);
            value.clear();
            if (at < text.size() && text[at] == ',') {
                // After a comma another value is always read, so a line "a," gives two values, the
                // second empty.
                ++at;
                continue;
            }
            break;
        }
        end = at;
        next = PastLineEnd(text, at);
        // The raw text is tested, not the values, so a line of commas alone still counts as a
        // record.
        const bool blank = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                       text.begin() + static_cast<std::ptrdiff_t>(end),
                                       [](char c) { return c == ' ' || c == '\t'; });
        if (!blank)
            return true;
    }
    return false;
}

std::size_t NamedColumn(const std::vector<std::string>& names, const std::string& name)
{
    // Gives names.size() when no name matches, so compare before indexing; of equal names the
    // first wins.
    return static_cast<std::size_t>(
        std::find_if(names.begin(), names.end(), [&](const std::string& named) { return Trimmed(named, " \t\"") == name; }) -
        names.begin());
}
