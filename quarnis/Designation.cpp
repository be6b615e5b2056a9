// The designation that a query sends, taken from the object text of a search edit.
#include "Designation.h"

#include <sstream>

void DesignationFromObjectText(const std::string& objectText, std::string& designation)
{
    std::istringstream words(objectText);
    std::string first;
    if (!(words >> first))
        return;
    designation.clear();
    for (char c : first)
        if (c != '(' && c != ')')
            designation += c;
}

bool IsPlainDesignation(const std::string& designation)
{
    if (designation.empty())
        return false;
    for (unsigned char c : designation) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '/' && c != '-')
            return false;
    }
    return true;
}
