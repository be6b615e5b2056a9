// Reads the terms back out of the generated series sources (caelvex/vsop87/<Planet>_VSOP87.cpp),
// so tests can check the generator's output against the published term tables and evaluate a
// series term by term independently of the compiled straight-line code.
#ifndef CAELVEX_TESTS_SERIES_SOURCE_H
#define CAELVEX_TESTS_SERIES_SOURCE_H

#include <map>
#include <string>
#include <vector>

struct SourceTerm {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    bool constant = false;  // frequency 0, written as s = s +/- A
    int sign = +1;          // of a constant term
    // A term of a paired X and Y series (the Earth's): added as P cos(C t) - Q sin(C t), the
    // published A and B read from the comment beside it.
    bool paired = false;
    double P = 0.0;
    double Q = 0.0;
    long double publishedA = 0.0L;  // the comment's decimals read as long double
    long double publishedB = 0.0L;
};

struct SourceSeries {
    std::vector<SourceTerm> terms;
    int multiplicationsByT = 0;
};

// name ("Mercury_X0") -> series; empty map when the file cannot be read.
std::map<std::string, SourceSeries> ReadGeneratedSeries(const std::string& planet);

// The series of one function, read once per planet and kept.
const SourceSeries& GeneratedSeries(const std::string& name);

// Number of cosines one call of the series evaluates (of a paired series: the sines and cosines
// of C t, which its twin shares).
int CosineCount(const SourceSeries& series);

// Term-by-term evaluation with every operation rounded on its own (volatile intermediates keep
// the compiler from contracting C*t + B, whatever the build flags); a paired term as
// P cos(C t) - Q sin(C t) with the sine and cosine of one sincos call.
double EvaluateSeparately(const SourceSeries& series, double t);

// The same with C*t + B fused into one rounding, as a build with FMA contraction would do (a
// paired term, which has no C*t + B, as above).
double EvaluateFused(const SourceSeries& series, double t);

#endif
