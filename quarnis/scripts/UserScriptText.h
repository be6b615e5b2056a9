// A user's own Python script (File > Open Python+Astroquery File) as Quarnis runs it: read through
// the disk-file reader within a bound, turned into UTF-8 (the encoding Python reads a script in)
// and given LF line ends.
// Units: bytes. Failure: "" text and a message naming the file and why it is not run.
// Source: Python reads a source file as UTF-8 unless it declares otherwise (PEP 3120, PEP 263);
// the byte-order marks and surrogate pairs of UTF-16 and UTF-32 (The Unicode Standard, 3.10 and
// 23.8).
#pragma once
#include <cstddef>
#include <string>

// The largest script read: 1 MB. The largest module of Python's own library
// (pydoc_data/topics.py) is 0.75 MB, Quarnis's query scripts a few KB; a script past 1 MB is
// no script to run by hand, and refusing it by its size keeps the window from holding it.
constexpr std::size_t kLargestUserScriptBytes = std::size_t(1) << 20;

// The script's bytes as Python is to run them: UTF-16 with its byte-order mark (FF FE or FE FF)
// converted to UTF-8 without it; UTF-8 (with or without its mark) kept; each line ended by LF.
// Refused, with `problem` saying why: UTF-32, UTF-16 that is not sound (an odd count of bytes, a
// lone surrogate), and a zero byte anywhere (Python runs no script holding one; it is also what
// UTF-16 without its mark looks like).
std::string UserScriptFromBytes(const std::string& bytes, std::string& problem);

// Reads the script at `path` (at most kLargestUserScriptBytes, refused by its size unread) and
// makes it UserScriptFromBytes. On failure returns "" and sets `message` to the whole message:
// the file's name and why it is not run.
std::string ReadUserScript(const char* path, std::string& message);
