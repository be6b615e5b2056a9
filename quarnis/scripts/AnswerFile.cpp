// The bounded reading of the services' answers.
#include "AnswerFile.h"

#include <cstdio>

#include "TextLines.h"

AnswerRead ReadAnswerFile(const std::string& path, std::string& text, std::size_t limit)
{
    text.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return AnswerRead::Missing;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (count > limit - text.size()) {
            std::fclose(file);
            text.clear();
            text.shrink_to_fit();
            return AnswerRead::TooLarge;
        }
        text.append(buffer, count);
    }
    std::fclose(file);
    return AnswerRead::Read;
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
