/*
 * Reads the series back from the text of the generated source files and evaluates them term by
 * term with controlled rounding, as a reference for the compiled functions. GeneratedSeries parses
 * a planet's file at the first request and keeps the result; EvaluateSeparately and EvaluateFused
 * then add the terms in file order and leave the closing multiplications by t to FinishPowers. The
 * patterns follow the generated layout to the space, and a line that fits none of them is passed
 * over without an error, so a change of that layout needs the same change here.
 */
#include "series_source.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>

// Walks the file line by line in one of four states: in a frequency table, in a paired function,
// in a plain function, or between them. A table must come before the function that uses its slots.
// A file that cannot be opened gives an empty map.
std::map<std::string, SourceSeries> ReadGeneratedSeries(const std::string& planet)
{
    std::map<std::string, SourceSeries> result;
    std::ifstream in(std::string(CAELVEX_SOURCE_DIR) + "/caelvex/vsop87/" + planet + "_VSOP87.cpp");
    if (!in) {
        return result;
    }
    static const std::regex header(R"(^double (\w+)\(double t\)$)");
    // The captures come in the order A, C, B, as the code writes them.
    static const std::regex cosineTerm(
        R"(^    s = s \+ ([0-9.eE+-]+) \* std::cos\(([0-9.eE+-]+) \* t \+ ([0-9.eE+-]+)\);$)");
    static const std::regex constantTerm(R"(^    s = s ([+-]) ([0-9.eE+-]+);.*$)");
    static const std::regex timesT(R"(^    s = s \* t;$)");
    // The paired X and Y series of a planet (the Earth's), and its Z written the same way: a
    // table of the distinct frequencies, slot i holding the i-th, and one function of every order
    // that takes the sine and cosine of C t of slot i as s[i] and c[i].
    static const std::regex frequencyTable(R"(^const double \w+_(XY|Z)Frequency\[\w+\] = \{$)");
    static const std::regex frequencyRow(R"(^    ([0-9.eE+-]+),$)");
    static const std::regex pairHeader(
        R"(^void (\w+)_(XY|Z)OfPhases\(double t, const double s\[\], const double c\[\], (double x\[6\], double y\[6\]|double z\[6\])\)$)");
    static const std::regex pairOrder(R"(^    // order (\d): .*$)");
    // Captures: coordinate, P, slot of c, sign, Q, slot of s, then the A and B of the trailing
    // comment.
    static const std::regex pairTerm(
        R"(^    s([xyz]) = s[xyz] \+ \(([0-9.eE+-]+) \* c\[(\d+)\] ([+-]) ([0-9.eE+-]+) \* s\[(\d+)\]\);  // A ([0-9.]+) B ([0-9.]+)$)");
    static const std::regex pairConstant(R"(^    s([xyz]) = s[xyz] ([+-]) ([0-9.eE+-]+);  // frequency 0.*$)");
    static const std::regex pairTimesT(R"(^    s([xyz]) = s[xyz] \* t;$)");
    SourceSeries* current = nullptr;
    std::string pairPlanet;                      // inside a paired function
    std::string pairCoordinates;                 // "XY" or "Z"
    // These point into result; a std::map does not move its elements on insertion, so they survive
    // new entries.
    SourceSeries* pair[2] = {nullptr, nullptr};  // its series (X and Y, or Z) of the order being read
    std::map<int, double> slotFrequency;
    bool inFrequencyTable = false;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, frequencyTable)) {
            inFrequencyTable = true;
            // Each table numbers its slots from 0 again.
            slotFrequency.clear();
        } else if (inFrequencyTable) {
            if (std::regex_match(line, m, frequencyRow)) {
                const int slot = static_cast<int>(slotFrequency.size());
                slotFrequency[slot] = std::strtod(m[1].str().c_str(), nullptr);
            } else {
                inFrequencyTable = false;
            }
        } else if (std::regex_match(line, m, pairHeader)) {
            pairPlanet = m[1];
            pairCoordinates = m[2];
        } else if (!pairPlanet.empty()) {
            if (std::regex_match(line, m, pairOrder)) {
                // For Earth, "XY" and order 2 this selects Earth_X2 and Earth_Y2; for "Z" only the
                // first pointer is set.
                pair[0] = &result[pairPlanet + "_" + pairCoordinates.substr(0, 1) + m[1].str()];
                pair[1] = pairCoordinates == "XY" ? &result[pairPlanet + "_Y" + m[1].str()] : nullptr;
            } else if (std::regex_match(line, m, pairConstant) && pair[0] != nullptr) {
                SourceTerm term;
                term.constant = true;
                term.sign = m[2] == "+" ? +1 : -1;
                term.A = std::strtod(m[3].str().c_str(), nullptr);
                pair[m[1] == "y" ? 1 : 0]->terms.push_back(term);
            } else if (std::regex_match(line, m, pairTerm) && pair[0] != nullptr && m[3] == m[6] &&
                       slotFrequency.count(std::stoi(m[3])) == 1) {
                SourceTerm term;
                term.paired = true;
                term.C = slotFrequency[std::stoi(m[3])];
                term.P = std::strtod(m[2].str().c_str(), nullptr);
                const double q = std::strtod(m[5].str().c_str(), nullptr);
                // The term is held as P cos - Q sin, so "- 0.5 * s[3]" gives Q = 0.5 and "+ 0.5 *
                // s[3]" gives Q = -0.5.
                term.Q = m[4] == "-" ? q : -q;
                term.A = std::strtod(m[7].str().c_str(), nullptr);
                term.B = std::strtod(m[8].str().c_str(), nullptr);
                term.publishedA = std::strtold(m[7].str().c_str(), nullptr);
                term.publishedB = std::strtold(m[8].str().c_str(), nullptr);
                pair[m[1] == "y" ? 1 : 0]->terms.push_back(term);
            } else if (std::regex_match(line, m, pairTimesT) && pair[0] != nullptr) {
                ++pair[m[1] == "y" ? 1 : 0]->multiplicationsByT;
            } else if (line == "}") {
                pairPlanet.clear();
                pair[0] = pair[1] = nullptr;
            }
        } else if (std::regex_match(line, m, header)) {
            current = &result[m[1]];
        } else if (current == nullptr) {
            continue;
        } else if (std::regex_match(line, m, cosineTerm)) {
            SourceTerm term;
            term.A = std::strtod(m[1].str().c_str(), nullptr);
            term.C = std::strtod(m[2].str().c_str(), nullptr);
            term.B = std::strtod(m[3].str().c_str(), nullptr);
            current->terms.push_back(term);
        } else if (std::regex_match(line, m, constantTerm)) {
            SourceTerm term;
            term.constant = true;
            term.sign = m[1] == "+" ? +1 : -1;
            term.A = std::strtod(m[2].str().c_str(), nullptr);
            current->terms.push_back(term);
        } else if (std::regex_match(line, timesT)) {
            ++current->multiplicationsByT;
        } else if (line == "}") {
            current = nullptr;
        }
    }
    return result;
}

// The planet is the part of the name before the underscore: "Mercury_Y0" looks in Mercury's file.
// An unknown name gives the shared default-constructed series, and a file that failed to open is
// not tried again. The references stay valid because the maps are static and entries are never
// erased.
const SourceSeries& GeneratedSeries(const std::string& name)
{
    static std::map<std::string, std::map<std::string, SourceSeries>> planets;
    static const SourceSeries missing;
    const std::string planet = name.substr(0, name.find('_'));
    auto it = planets.find(planet);
    if (it == planets.end()) {
        it = planets.emplace(planet, ReadGeneratedSeries(planet)).first;
    }
    auto series = it->second.find(name);
    return series == it->second.end() ? missing : series->second;
}

// A paired term counts once, though it takes a sine as well as a cosine.
int CosineCount(const SourceSeries& series)
{
    int count = 0;
    for (const SourceTerm& term : series.terms) {
        count += term.constant ? 0 : 1;
    }
    return count;
}

// Multiplies one factor at a time, (sum * t) * t for two, because sum * (t * t) can round
// differently. The volatile store rounds each product to double.
static double FinishPowers(const SourceSeries& series, double sum, double t)
{
    volatile double r = sum;
    for (int k = 0; k < series.multiplicationsByT; ++k) {
        r = r * t;
    }
    return r;
}

// P cos(C t) - Q sin(C t), every operation rounded on its own.
static double PairedTerm(const SourceTerm& term, double t)
{
    volatile double u = term.C * t;
    double sine, cosine;
    sincos(u, &sine, &cosine);
    volatile double p = term.P * cosine;
    volatile double q = term.Q * sine;
    // With both products already stored, the subtraction cannot be fused with either of them.
    volatile double d = p - q;
    return d;
}

// Keeps the file's order of terms, since floating-point addition in another order can give other
// bits.
double EvaluateSeparately(const SourceSeries& series, double t)
{
    volatile double s = 0.0;
    for (const SourceTerm& term : series.terms) {
        if (term.constant) {
            s = term.sign > 0 ? s + term.A : s - term.A;
            continue;
        }
        if (term.paired) {
            s = s + PairedTerm(term, t);
            continue;
        }
        volatile double u = term.C * t;
        volatile double v = u + term.B;
        volatile double c = std::cos(v);
        volatile double p = term.A * c;
        s = s + p;
    }
    return FinishPowers(series, s, t);
}

// Differs from EvaluateSeparately only in the cosine terms with a phase; constant and paired terms
// go the same way in both.
double EvaluateFused(const SourceSeries& series, double t)
{
    volatile double s = 0.0;
    for (const SourceTerm& term : series.terms) {
        if (term.constant) {
            s = term.sign > 0 ? s + term.A : s - term.A;
            continue;
        }
        if (term.paired) {
            s = s + PairedTerm(term, t);
            continue;
        }
        // C * t + B is rounded once here, where EvaluateSeparately rounds the product and then the
        // sum.
        volatile double v = std::fma(term.C, t, term.B);
        volatile double c = std::cos(v);
        volatile double p = term.A * c;
        s = s + p;
    }
    return FinishPowers(series, s, t);
}
