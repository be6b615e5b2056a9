// The ephemeris list.
#include "EphemerisList.h"

#include <sstream>

std::vector<std::string> EphemerisFields(const std::string& fileText)
{
    std::string joined;
    std::istringstream lines(fileText);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        joined += line + ",";
    }
    // A final line end reads one more, empty line.
    if (!fileText.empty() && fileText.back() == '\n')
        joined += ",";
    std::vector<std::string> fields;
    std::istringstream stream(joined);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    return fields;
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
