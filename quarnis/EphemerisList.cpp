// The ephemeris list.
#include "EphemerisList.h"


std::vector<std::string> EphemerisFields(const std::string& fileText, int* fieldsBeyond)
{
    // Every line followed by ",", all joined, split at each ","; a final line end reads one more,
    // empty line. Done in one pass that keeps only the fields the table can hold.
    std::vector<std::string> fields;
    int beyond = 0;
    bool lastBeyondEmpty = false;
    const auto take = [&](std::size_t from, std::size_t to) {
        if (fields.size() <= static_cast<std::size_t>(kLastEphemerisField)) {
            fields.emplace_back(fileText, from, to - from);
        } else {
            ++beyond;
            lastBeyondEmpty = to == from;
        }
    };
    std::size_t lineStart = 0;
    while (lineStart < fileText.size()) {
        std::size_t lineEnd = fileText.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = fileText.size();
        std::size_t stop = lineEnd;
        if (stop > lineStart && fileText[stop - 1] == '\r')
            --stop;
        std::size_t from = lineStart;
        for (std::size_t comma = fileText.find(',', from); comma < stop; comma = fileText.find(',', from)) {
            take(from, comma);
            from = comma + 1;
        }
        take(from, stop);
        lineStart = lineEnd + 1;
    }
    if (!fileText.empty() && fileText.back() == '\n')
        take(0, 0);
    // The empty field of a final line end is no day at all.
    if (beyond > 0 && lastBeyondEmpty)
        --beyond;
    if (fieldsBeyond)
        *fieldsBeyond = beyond;
    return fields;
}

EphemerisPieces ReadEphemerisAnswer(const std::string& fileText)
{
    int beyond = 0;
    const std::vector<std::string> fields = EphemerisFields(fileText, &beyond);
    EphemerisPieces pieces = ReadEphemerisFields(fields);
    pieces.ignoredFields += beyond;
    return pieces;
}

EphemerisPieces ReadEphemerisFields(const std::vector<std::string>& fields)
{
    EphemerisPieces pieces;
    const int count = static_cast<int>(fields.size());
    for (int i = 0; i < count; ++i) {
        const std::string& field = fields[i];
        if (i > kLastEphemerisField) {
            // Days beyond the 20th have no place in the table; the empty field of a final line
            // end is no day at all.
            if (!(i == count - 1 && field.empty()))
                ++pieces.ignoredFields;
            continue;
        }
        if (i == 0)
            pieces.text2 = field + "\t\t    ";
        else if (i == 1)
            pieces.text3 = field + "\t   ";
        else if (i == 2)
            pieces.text4 = field + "\r\n";
        else if (i == 3)
            pieces.text5 = field + "    ";
        else if (i == 4)
            pieces.text6 = field + "    ";
        else if (i == 5) {
            pieces.text7 = field + "\r\n";
            pieces.days = 1;
        } else if (i % 3 == 0)
            pieces.text10 = field;
        else if (i % 3 == 1)
            pieces.text11 = field;
        else {
            pieces.text12 = field;
            pieces.line[i] = pieces.text10 + "    " + pieces.text11 + "    " + pieces.text12 + "\r\n";
            pieces.lineX += pieces.line[i];
            pieces.days = i / 3;
        }
    }
    return pieces;
}

std::string EphemerisHeading(bool comet, const std::string& name)
{
    return std::string("Ephemeris\r\n") + (comet ? "Comet: " : "Minor Planet: ") + name + "\r\n";
}

std::string EphemerisListText(const std::string& heading, const EphemerisPieces& pieces)
{
    return heading + pieces.text2 + pieces.text3 + pieces.text4 + pieces.text5 + pieces.text6 + pieces.text7 +
        pieces.lineX;
}
