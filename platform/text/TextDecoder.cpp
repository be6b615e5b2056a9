// The one decoder of text from outside.
#include "TextDecoder.h"

#include <cstdio>

namespace {

// The unit layout the character loop works in. The mark plays no part here: UTF-8 with and without
// one both become Utf8, differing only in where decoding starts.
enum class Form { Utf8, Utf16Little, Utf16Big };

const char kSaveAs[] = "save it as UTF-8, or as UTF-16 with its byte-order mark";

// The length is given apart from the mark because the UTF-32 marks hold NUL bytes, at which a
// plain C string would end.
bool StartsWith(const std::string& bytes, const char* mark, std::size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

// Upper-case, padded with zeros to `digits`. The callers ask for 2 digits for a byte and 4 for a
// UTF-16 unit, which fit the buffer with its closing NUL.
std::string Hex(unsigned value, int digits)
{
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Writes the shortest form for the code point: U+20AC takes the three-byte branch and gives E2 82
// AC. Surrogates are not tested for, so a caller must refuse or replace them first, as the
// decoding loop and Utf8Text do.
void AppendUtf8(unsigned long code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The cast goes through unsigned char because char may be signed: E9 would otherwise turn into a
// huge unsigned value and fail every range test.
unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The length of the well-formed UTF-8 sequence at `at` (table 3-7 of the Unicode Standard), 0
// when none starts there; its code point in `code`.
std::size_t Utf8Sequence(const std::string& bytes, std::size_t at, unsigned long& code)
{
    const unsigned lead = Byte(bytes, at);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // The count of continuation bytes and the range of the first of them, by the lead byte.
    std::size_t more = 0;
    unsigned low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII. They end in
    // the last branch, as do a continuation byte in the lead's place and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong form
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // `at + more` is the index of the sequence's last byte, so a sequence cut off by the end of
    // the text counts as malformed and nothing past the end is read.
    if (at + more >= bytes.size())
        return 0;
    // The mask keeps the lead's own payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. E2
    // 82 AC starts as 2, becomes 82 hex, then 20AC. When a later byte fails, `code` is left half
    // built, so callers must not use it after a 0.
    code = lead & (0x3F >> more);
    for (std::size_t k = 1; k <= more; ++k) {
        const unsigned next = Byte(bytes, at + k);
        // Only the first continuation byte has the narrowed range; the later ones may be anything
        // from 80 to BF.
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    return more + 1;
}

// The UTF-16 unit at `at`.
unsigned long Utf16Unit(const std::string& bytes, std::size_t at, Form form)
{
    return form == Form::Utf16Big ? (Byte(bytes, at) << 8) | Byte(bytes, at + 1)
                                  : (Byte(bytes, at + 1) << 8) | Byte(bytes, at);
}

// Reads the character at `at` into `code` and moves `at` past it; false, with `what` saying why
// (and `withoutBytes` the same without the file's bytes), when no sound character of the form
// starts there.
bool NextCharacter(const std::string& bytes, std::size_t& at, Form form, unsigned long& code, std::string& what,
                   std::string& withoutBytes)
{
    if (form == Form::Utf8) {
        const std::size_t length = Utf8Sequence(bytes, at, code);
        if (length == 0) {
            std::string shown;
            // Shows up to three bytes from the bad one on, fewer at the end of the file.
            for (std::size_t k = at; k < bytes.size() && k < at + 3; ++k)
                shown += (shown.empty() ? "" : " ") + Hex(Byte(bytes, k), 2);
            const std::string from = "from byte " + std::to_string(at) + " of the file): the file is in another "
                "encoding, such as Windows-1252 (Notepad's \"ANSI\"); " + kSaveAs;
            what = "holds bytes that are not UTF-8 (" + shown + ", " + from;
            withoutBytes = "holds bytes that are not UTF-8 (" + from;
            return false;
        }
        at += length;
        return true;
    }
    // Units are read two bytes at a time from an even offset, so a single byte can be left over
    // only at the very end.
    if (at + 1 >= bytes.size()) {
        what = "ends in half a UTF-16 character: the file starts with the byte-order mark of UTF-16 but holds an "
               "odd number of bytes";
        withoutBytes = what;
        return false;
    }
    code = Utf16Unit(bytes, at, form);
    // A high surrogate needs a whole second unit after it, hence four bytes from `at`. Without
    // one, or when the next unit is no low surrogate, control falls to the refusal below.
    if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
        const unsigned long low = Utf16Unit(bytes, at + 2, form);
        if (low >= 0xDC00 && low < 0xE000) {
            // Each half carries 10 bits above 0x10000: D83D DE00 gives 10000 + (3D << 10) + 200 =
            // 1F600, all in hexadecimal.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            at += 4;
            return true;
        }
    }
    // Reached by a high half without its partner and by a low half that comes first; `at` has not
    // moved.
    if (code >= 0xD800 && code < 0xE000) {
        const std::string rest = "at byte " + std::to_string(at) + " of the file), which is no character: the file "
            "is not sound UTF-16";
        what = "holds half of a UTF-16 surrogate pair without its other half (" + Hex(code, 4) + " " + rest;
        withoutBytes = "holds half of a UTF-16 surrogate pair without its other half (" + rest;
        return false;
    }
    at += 2;
    return true;
}

// Drops what was decoded so far, so a refused text never reaches the caller in part, and returns
// false so that DecodeText can return the call itself.
bool Refuse(std::size_t line, std::size_t byte, const std::string& what, const std::string& withoutBytes,
            std::string& text, TextProblem& problem)
{
    text.clear();
    problem.line = line;
    problem.what = what;
    problem.whatWithoutBytes = withoutBytes;
    problem.byte = byte;
    return false;
}

// For clauses that quote none of the file's bytes, so both wordings can be the same.
bool Refuse(std::size_t line, std::size_t byte, const std::string& what, std::string& text, TextProblem& problem)
{
    return Refuse(line, byte, what, what, text, problem);
}

} // namespace

bool DecodeText(const std::string& bytes, std::string& text, TextProblem& problem, NulCharacters nul)
{
    text.clear();
    problem = TextProblem();
    // UTF-32's little-endian mark starts with UTF-16's: it is looked for first.
    if (StartsWith(bytes, "\xFF\xFE\0\0", 4) || StartsWith(bytes, "\0\0\xFE\xFF", 4))
        return Refuse(1, 0, std::string("starts with the byte-order mark of UTF-32, an encoding that is not read: ") +
                             kSaveAs, text, problem);
    const TextForm read = TextFormOf(bytes);
    const Form form = read == TextForm::Utf16Little ? Form::Utf16Little
                    : read == TextForm::Utf16Big    ? Form::Utf16Big
                                                    : Form::Utf8;
    // Starts past the mark, three bytes in UTF-8 and two in UTF-16, so it does not become a U+FEFF
    // in the text. Offsets in problems still count it.
    std::size_t at = read == TextForm::Utf8 ? 0 : read == TextForm::Utf8WithMark ? 3 : 2;
    // A UTF-16 unit of two bytes becomes at most three bytes of UTF-8, and a pair of four bytes
    // becomes four, so one and a half times the size is enough.
    text.reserve(form == Form::Utf8 ? bytes.size() : bytes.size() + bytes.size() / 2);
    std::size_t line = 1;
    bool afterCr = false;
    while (at < bytes.size()) {
        // Kept because reading moves `at` on, while a refused NUL is reported at the byte where it
        // starts.
        const std::size_t start = at;
        unsigned long code = 0;
        std::string what, withoutBytes;
        // Plain ASCII, the bulk of every text, without the general step.
        if (form == Form::Utf8 && Byte(bytes, at) < 0x80)
            code = Byte(bytes, at++);
        else if (!NextCharacter(bytes, at, form, code, what, withoutBytes))
            return Refuse(line, start, what, withoutBytes, text, problem);
        if (code == 0 && nul == NulCharacters::Refused)
            return Refuse(line, start, "holds a NUL character (byte " + std::to_string(start) +
                                    " of the file), which no text holds: the file may be UTF-16 without its "
                                    "byte-order mark; " + kSaveAs, text, problem);
        // CR LF, LF and CR each end one line, written as LF.
        if (code == '\n' && afterCr) {
            // The CR has already written the LF and counted the line. Clearing the flag lets a
            // second LF count as its own: CR LF LF gives two line ends.
            afterCr = false;
            continue;
        }
        afterCr = code == '\r';
        if (code == '\r' || code == '\n') {
            text += '\n';
            ++line;
            continue;
        }
        AppendUtf8(code, text);
    }
    return true;
}

std::string TextProblemSentence(const TextProblem& problem)
{
    return "Line " + std::to_string(problem.line) + " " + problem.what + ".";
}

std::string TextProblemClause(const TextProblem& problem)
{
    return "line " + std::to_string(problem.line) + " " + problem.what;
}

// Looks at the two-byte mark only, so UTF-32 little-endian reads as Utf16Little here; DecodeText
// rules that out before it calls this.
TextForm TextFormOf(const std::string& bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return TextForm::Utf8WithMark;
    if (StartsWith(bytes, "\xFF\xFE", 2))
        return TextForm::Utf16Little;
    if (StartsWith(bytes, "\xFE\xFF", 2))
        return TextForm::Utf16Big;
    return TextForm::Utf8;
}

namespace {

void AppendUtf16Unit(unsigned long unit, bool bigEndian, std::string& out)
{
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

} // namespace

std::u16string Utf16Units(const std::string& text)
{
    std::u16string units;
    // No byte yields more than one unit: one to three bytes make one unit, four make two, and a
    // stray byte makes one U+FFFD.
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        unsigned long code = 0;
        const std::size_t length = Utf8Sequence(text, at, code);
        // A malformed byte is passed alone, so reading resumes at the very next byte and a sound
        // character after it is kept.
        at += length == 0 ? 1 : length;
        if (length == 0)
            code = 0xFFFD;
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // The reverse of joining a pair: 1F600 less 10000 is F600, whose upper bits 3D and
            // lower ten bits 200 give D83D DE00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string Utf8Text(const std::u16string& units)
{
    std::string text;
    text.reserve(units.size());
    for (std::size_t at = 0; at < units.size(); ++at) {
        unsigned long code = units[at];
        const bool pair = code >= 0xD800 && code < 0xDC00 && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
                          units[at + 1] < 0xE000;
        // The `++at` uses up the low half, so the loop's own step does not meet it again as a lone
        // surrogate.
        if (pair)
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++at] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        AppendUtf8(code, text);
    }
    return text;
}

std::size_t CharacterLength(const std::string& text, std::size_t at)
{
    unsigned long code = 0;
    const std::size_t length = Utf8Sequence(text, at, code);
    return length == 0 ? 1 : length;
}

std::size_t CutBetweenCharacters(const std::string& text, std::size_t most)
{
    if (most >= text.size())
        return text.size();
    // The character that holds byte `most` starts at most three bytes before it, at a byte
    // that continues none (a sequence is four bytes at most).
    std::size_t start = most;
    while (start > 0 && most - start < 3 && ContinuesCharacter(text[start]))
        --start;
    // In the bytes 61 E2 82 AC with `most` 2, the search goes back to E2 at 1; its three bytes end
    // at 4, past the limit, so the cut is 1. When the character found ends at or before `most`,
    // the bytes between are strays and the cut stays at `most`.
    return start + CharacterLength(text, start) > most ? start : most;
}

std::string StartWithin(const std::string& text, std::size_t most)
{
    return text.substr(0, CutBetweenCharacters(text, most));
}

bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string EncodedText(const std::string& text, TextForm form)
{
    if (form == TextForm::Utf8)
        return text;
    if (form == TextForm::Utf8WithMark)
        return "\xEF\xBB\xBF" + text;
    const bool bigEndian = form == TextForm::Utf16Big;
    std::string out;
    // Two bytes for the mark and at most two for each byte of UTF-8, as no byte yields more than
    // one unit.
    out.reserve(2 + 2 * text.size());
    AppendUtf16Unit(0xFEFF, bigEndian, out);
    for (char16_t unit : Utf16Units(text))
        AppendUtf16Unit(unit, bigEndian, out);
    return out;
}

std::string Utf8WithOtherBytesMarked(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        unsigned long code = 0;
        const std::size_t length = Utf8Sequence(bytes, at, code);
        if (length == 0) {
            // Only this one byte is marked and the next is tried afresh: E9 73 74 becomes
            // "[0xE9]st", and a sequence cut off at the end gets a mark for each of its bytes.
            text += "[0x" + Hex(Byte(bytes, at), 2) + "]";
            ++at;
            continue;
        }
        text.append(bytes, at, length);
        at += length;
    }
    return text;
}
