// Handing a long list's text to its window in slices of whole lines, each sized to take about the
// same short time (a multi-line edit lays out every line it is given at once: under Wine some 60
// microseconds a line), so that the window's thread can answer between them.
#pragma once
#include <cstddef>
#include <string>

// A slice aims at this long (milliseconds); none is smaller or larger than these (bytes).
constexpr double kSliceAimMilliseconds = 10.0;
constexpr std::size_t kFewestSliceBytes = 1024;
constexpr std::size_t kMostSliceBytes = 65536;
// The first slice, before any has been timed.
constexpr std::size_t kFirstSliceBytes = 4096;

// The end of the slice that starts at `from` and holds at least `bytes` bytes: just after the
// first line end (LF, or the LF of CR LF) at or past from + bytes, or the text's end when there
// is none.
std::size_t SliceEnd(const std::string& text, std::size_t from, std::size_t bytes);

// The size of the slice after one of `bytes` bytes that took `tookMilliseconds`: scaled so that
// it takes kSliceAimMilliseconds at the same pace, at most twice as large, within
// kFewestSliceBytes to kMostSliceBytes.
std::size_t NextSliceBytes(std::size_t bytes, double tookMilliseconds);
