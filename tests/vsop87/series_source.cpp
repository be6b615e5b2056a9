#include "series_source.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>

std::map<std::string, SourceSeries> ReadGeneratedSeries(const std::string& planet)
{
    std::map<std::string, SourceSeries> result;
    std::ifstream in(std::string(CAELVEX_SOURCE_DIR) + "/caelvex/vsop87/" + planet + "_VSOP87.cpp");
    if (!in) {
        return result;
    }
    static const std::regex header(R"(^double (\w+)\(double t\)$)");
    static const std::regex cosineTerm(
        R"(^    s = s \+ ([0-9.eE+-]+) \* std::cos\(([0-9.eE+-]+) \* t \+ ([0-9.eE+-]+)\);$)");
    static const std::regex constantTerm(R"(^    s = s ([+-]) ([0-9.eE+-]+);.*$)");
    static const std::regex timesT(R"(^    s = s \* t;$)");
    SourceSeries* current = nullptr;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, header)) {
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

int CosineCount(const SourceSeries& series)
{
    int count = 0;
    for (const SourceTerm& term : series.terms) {
        count += term.constant ? 0 : 1;
    }
    return count;
}

static double FinishPowers(const SourceSeries& series, double sum, double t)
{
    volatile double r = sum;
    for (int k = 0; k < series.multiplicationsByT; ++k) {
        r = r * t;
    }
    return r;
}

double EvaluateSeparately(const SourceSeries& series, double t)
{
    volatile double s = 0.0;
    for (const SourceTerm& term : series.terms) {
        if (term.constant) {
            s = term.sign > 0 ? s + term.A : s - term.A;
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

double EvaluateFused(const SourceSeries& series, double t)
{
    volatile double s = 0.0;
    for (const SourceTerm& term : series.terms) {
        if (term.constant) {
            s = term.sign > 0 ? s + term.A : s - term.A;
            continue;
        }
        volatile double v = std::fma(term.C, t, term.B);
        volatile double c = std::cos(v);
        volatile double p = term.A * c;
        s = s + p;
    }
    return FinishPowers(series, s, t);
}
