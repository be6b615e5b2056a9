/*
 * Formats through a fresh string stream, so no precision set on another stream carries over.
 */
#include "ConvertDoubletoChar.h"

#include <sstream>

std::string ConvertDoubletoChar(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
