// The bounded reading of the services' answers.
#include "AnswerFile.h"

#include "DiskFile.h"
#include "TextLines.h"

AnswerRead ReadAnswerFile(const std::string& path, std::string& text, std::size_t limit)
{
    std::string reason;
    switch (ReadDiskFile(path.c_str(), limit, text, reason)) {
    case DiskRead::Read:
        return AnswerRead::Read;
    case DiskRead::TooLarge:
        return AnswerRead::TooLarge;
    case DiskRead::Absent:
    case DiskRead::Refused:
        break;
    }
    return AnswerRead::Missing;
}

std::string TextModeLines(const std::string& text)
{
    std::string lines;
    lines.reserve(text.size() + 1);
    for (const std::string& line : TextLines(text)) {
        lines += line;
        lines += '\n';
    }
    return lines;
}

std::string OversizedAnswerMessage(const std::string& query)
{
    return "The answer of the " + query + " query is larger than " + std::to_string(kLargestAnswerBytes >> 20) +
        " MB, far more than an answer of the Minor Planet Center holds; it was not read.\r\n\r\nNothing was shown or "
        "saved.";
}
