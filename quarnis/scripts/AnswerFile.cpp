// The bounded reading of the services' answers.
#include "AnswerFile.h"

#include "DiskFile.h"
#include "TextDecoder.h"
#include "TextLines.h"

// The disk reader's outcome is settled first, and only bytes read whole reach the decoder.
// `problem` is written on NotText alone, so after another result it still holds what the caller
// put there.
AnswerRead ReadAnswerFile(const std::string& path, std::string& text, std::size_t limit, std::string* problem)
{
    std::string reason;
    std::string bytes;
    text.clear();
    switch (ReadDiskFile(path.c_str(), limit, bytes, reason)) {
    case DiskRead::Read: {
        TextProblem decoding;
        if (DecodeText(bytes, text, decoding, NulCharacters::Kept))
            return AnswerRead::Read;
        if (problem)
            *problem = TextProblemSentence(decoding);
        return AnswerRead::NotText;
    }
    case DiskRead::TooLarge:
        return AnswerRead::TooLarge;
    // Both outcomes end as Missing and `reason` is dropped, so a caller cannot tell an absent file
    // from a refused one.
    case DiskRead::Absent:
    case DiskRead::Refused:
        break;
    }
    return AnswerRead::Missing;
}

std::string TextModeLines(const std::string& text)
{
    std::string lines;
    // One byte more than the text is enough: no line end grows, and only an unended last line
    // gains an LF ("a\r\nb" becomes "a\nb\n", four bytes each).
    lines.reserve(text.size() + 1);
    std::size_t next = 0, begin = 0, end = 0;
    while (NextLineOfAnyEnd(text, next, begin, end)) {
        lines.append(text, begin, end - begin);
        lines += '\n';
    }
    return lines;
}

std::string OversizedAnswerMessage(const std::string& query)
{
    // Shifting by 20 turns 16777216 bytes into 16; the figure is the default limit, whatever
    // `limit` the read was given.
    return "The answer of the " + query + " query is larger than " + std::to_string(kLargestAnswerBytes >> 20) +
        " MB, far more than an answer of the Minor Planet Center holds; it was not read.\r\n\r\nNothing was shown or "
        "saved.";
}

std::string NotTextAnswerMessage(const std::string& query, const std::string& problem)
{
    return "The answer of the " + query + " query is no text Quarnis reads (UTF-8, or UTF-16 with its byte-order "
        "mark); it was not read.\r\n\r\n" + problem + "\r\n\r\nNothing was shown or saved.";
}
