// Shared by the fuzz harnesses: the input bytes read as whitespace-separated numbers, so that a
// corpus file is a readable line such as "2024 99999999 17.5", and a check that stops the run.
#pragma once

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run with the failed condition: libFuzzer saves the input as a crash, the corpus
// test fails.
#define FUZZ_CHECK(cond)                                                                       \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);      \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    // The next token as text (empty at the end).
    std::string Token()
    {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
        const size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // The next token as a double (strtod: "nan", "inf", "1e999" included); 0 when it holds none.
    double Double()
    {
        const std::string t = Token();
        return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
    }

    // The next token as an int, clamped to the int range; 0 when it holds none.
    int Int()
    {
        const std::string t = Token();
        if (t.empty()) return 0;
        errno = 0;
        const long long v = std::strtoll(t.c_str(), nullptr, 10);
        if (v > INT_MAX) return INT_MAX;
        if (v < INT_MIN) return INT_MIN;
        return static_cast<int>(v);
    }

    // What is left, unread.
    std::string Rest() const { return pos_ < text_.size() ? text_.substr(pos_) : std::string(); }

    const std::string& All() const { return text_; }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    std::string text_;
    size_t pos_ = 0;
};

// A private file holding the bytes, for entry points that read a file by name: in the build tree,
// removed when the process ends.
std::string WriteFuzzFile(const std::string& bytes);
