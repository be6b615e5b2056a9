// What a script wrote to its error stream, kept bounded: only the end of the stream is held, as
// it comes, and its last lines are what a message shows of it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The bytes kept of the end of a stream: at most kErrorStreamKeptBytes, the earlier ones
// dropped (`cut` then true).
constexpr std::size_t kErrorStreamKeptBytes = 8192;
struct ErrorStreamTail {
    std::string kept;
    bool cut = false;
};

// Adds `size` bytes that the stream gave to what is kept of its end.
void KeepErrorStreamBytes(ErrorStreamTail& tail, const char* data, std::size_t size);

// The last `count` lines of the stream that hold more than blanks, in their order (lines ended
// by LF, CR LF or a bare CR); a line cut at the start of what is kept is left out. Each line as a
// message shows text from outside (VisibleText): its control characters marked, cut after
// `width` characters. None when the stream held only blanks.
constexpr int kErrorStreamLinesShown = 8;
constexpr std::size_t kErrorStreamLineWidth = 160;
std::vector<std::string> LastErrorStreamLines(const ErrorStreamTail& tail, int count = kErrorStreamLinesShown,
                                              std::size_t width = kErrorStreamLineWidth);
