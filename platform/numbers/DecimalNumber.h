// The one reader of numbers that come from outside: a file, a service's answer, a typed field.
//
// A number is a plain decimal: an optional sign, digits with at most one point, an optional
// exponent (e or E, an optional sign, digits), and nothing else; blanks, tabs, CR and LF around
// it are allowed. "nan", "inf", hexadecimal forms ("0x1.8p7"), a second number or a letter after
// it ("12abc", "1e5e3"), a NUL or any other character make the whole field no number.
// Units: none (the caller's). Failure: false, and the value is left as it was.
// Source: the decimal floating constant of the C language (ISO/IEC 9899, 6.4.4.2) without its
// hexadecimal form and suffixes, read with strtod in the "C" locale.
#pragma once
#include <string>

// Reads the whole text as a decimal number. A number too large for a double reads as an
// infinity of its sign (1e999), too small a one as 0 or the nearest subnormal: the caller's
// range check refuses what it cannot use.
bool ReadDecimalNumber(const std::string& text, double& value);

// Reads the whole text as a decimal written without an exponent: an optional sign, digits with at
// most one point, blanks, tabs, CR and LF around it (the lexical form of XML Schema's xs:decimal,
// in which an observation answer (ADES) gives its places). "1e1" or "1.5E2" is no such number.
// Failure: false, and the value is left as it was.
bool ReadDecimalWithoutExponent(const std::string& text, double& value);

// True when the text is one or more of the digits 0-9 and nothing else (a field of fixed width,
// such as a year of a date).
bool AllDecimalDigits(const std::string& text);

// Reads the whole text as a decimal number that is finite and within low to high (both included).
bool ReadDecimalInRange(const std::string& text, double low, double high, double& value);
