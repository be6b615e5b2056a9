#pragma once
// Clock texts: hours, minutes and seconds always two digits wide ("19:00:57", never "19:0:57").
#include <string>

// A clock part as typed into a field or written from a number: one digit gets a leading zero
// ("7" -> "07"); any other text (two digits, a fraction, nothing) is kept as it is.
std::string ClockPart(const std::string& text);

// The data pages' line of the instant: "Date - Time (Greenwich) :  2026/12/14   -   19:00:57".
std::string GreenwichDateTimeLine(const std::string& year, const std::string& month, const std::string& day,
                                  const std::string& hour, const std::string& minute, const std::string& second);
