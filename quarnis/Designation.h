// The designation that a query sends, taken from the object text of a search edit.
#pragma once
#include <string>

// Sets `designation` to the first word of `objectText` with every "(" and ")" removed. A text
// without a word (empty, or white space only) leaves `designation` as it was.
void DesignationFromObjectText(const std::string& objectText, std::string& designation);

// True when the designation is not empty and holds only letters, digits, "/" and "-": the
// characters of minor-planet and comet designations, and none that a command processor or a
// file name would read as anything but text.
bool IsPlainDesignation(const std::string& designation);
