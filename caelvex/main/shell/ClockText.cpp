// Clock texts two digits wide.
#include "ClockText.h"

#include <cctype>

std::string ClockPart(const std::string& text)
{
    // The cast keeps isdigit defined where char is signed and the character is above 127.
    if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0])))
        return "0" + text;
    return text;
}

std::string GreenwichDateTimeLine(const std::string& year, const std::string& month, const std::string& day,
                                  const std::string& hour, const std::string& minute, const std::string& second)
{
    // Only the clock parts are padded; a month of 7 stays "7", so callers pad dates themselves.
    return "Date - Time (Greenwich) :  " + year + "/" + month + "/" + day + "   -   " + ClockPart(hour) + ":" +
           ClockPart(minute) + ":" + ClockPart(second);
}
