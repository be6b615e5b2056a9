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

// The designation in the unpacked form the Minor Planet Center writes, from its packed or
// unpacked form: a number ("433", "(433)", packed "00433"; "A0345" is 100345, "~0000" 620000),
// a minor planet's provisional designation ("2015 AB1", "2015AB1", packed "K15A01B"; "J95X00A" is
// "1995 XA"), a survey designation ("2040 P-L", packed "PLS2040"; "T1S3138" is "3138 T-1"), a
// periodic comet's number ("1P", "1P/Halley", packed "0001P"; D and I alike) and a comet's provisional
// designation ("C/1995 O1", packed "CJ95O010"; "PJ30J01b" is "P/1930 J1-B"). Blanks around it
// are dropped. "" when the text is none of these (a name, a number 0, a value out of form).
// Source: the Minor Planet Center's packed designations and its 80-column observation format.
std::string UnpackedDesignation(const std::string& text);

// The designation that the records of the object asked for carry, unpacked: the asked
// designation's own (UnpackedDesignation), or for the name of an object of the built-in lists
// ("Ceres", "Halley") that object's ("1", "1P"); "" when it is neither.
std::string AskedObjectDesignation(const std::string& designation);

// True when `id`, a designation that an answer's record gives (packed or unpacked), names the
// object asked for: its unpacked form is `askedUnpacked` (AskedObjectDesignation); when that is ""
// the texts themselves must be equal, case aside.
bool DesignationNamesObject(const std::string& id, const std::string& askedUnpacked, const std::string& asked);
