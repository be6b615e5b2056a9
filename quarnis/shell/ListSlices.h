// Handing a long list's text to its window in a few large steps of whole lines, so that the
// window's thread can answer between them: a multi-line edit lays out every line it is given at
// once. The steps are few and of one size: each step is a round of messages and Wine server
// requests, and steps sized to take 10 ms each (some 300 for 10,000 observations, when each line
// cost a Wine server request) made more requests than the lines themselves.
#pragma once
#include <cstddef>
#include <string>

// The bytes of a step: the 10,000 observations of the longest list (some 750 KB) in three.
constexpr std::size_t kSliceBytes = 262144;

// The end of the slice that starts at `from` and holds at least `bytes` bytes: just after the
// first line end (LF, or the LF of CR LF) at or past from + bytes, or the text's end when there
// is none.
std::size_t SliceEnd(const std::string& text, std::size_t from, std::size_t bytes);
