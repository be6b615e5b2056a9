// The one reader of numbers from outside.
#include "DecimalNumber.h"

#include <cmath>
#include <cstdlib>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when text[from, to) is a plain decimal: [sign] digits [. digits] [e [sign] digits] (the
// exponent only when `exponent`), with at least one digit before or after the point.
bool IsPlainDecimal(const std::string& text, std::size_t from, std::size_t to, bool exponent)
{
    std::size_t k = from;
    if (k < to && (text[k] == '+' || text[k] == '-')) ++k;
    std::size_t digits = 0;
    while (k < to && IsDigit(text[k])) ++k, ++digits;
    if (k < to && text[k] == '.') {
        ++k;
        while (k < to && IsDigit(text[k])) ++k, ++digits;
    }
    if (digits == 0) return false;
    if (exponent && k < to && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        if (k < to && (text[k] == '+' || text[k] == '-')) ++k;
        std::size_t exponentDigits = 0;
        while (k < to && IsDigit(text[k])) ++k, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return k == to;
}

// Reads the whole text as a plain decimal, with or without its exponent.
bool ReadDecimal(const std::string& text, bool exponent, double& value)
{
    std::size_t from = 0, to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    if (!IsPlainDecimal(text, from, to, exponent)) return false;
    // The checked characters alone: strtod stops exactly at their end.
    const std::string number = text.substr(from, to - from);
    value = std::strtod(number.c_str(), nullptr);
    return true;
}

}  // namespace

bool ReadDecimalNumber(const std::string& text, double& value) { return ReadDecimal(text, true, value); }

bool ReadDecimalWithoutExponent(const std::string& text, double& value) { return ReadDecimal(text, false, value); }

bool AllDecimalDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

bool ReadDecimalInRange(const std::string& text, double low, double high, double& value)
{
    double read = 0.0;
    if (!ReadDecimalNumber(text, read) || !std::isfinite(read) || read < low || read > high) return false;
    value = read;
    return true;
}
