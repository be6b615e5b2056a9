// A user's own Python script (File > Open Python+Astroquery File) as Quarnis runs it: read through
// the disk-file reader within a bound and made UTF-8 (the encoding Python reads a script in) with
// LF line ends by the one text decoder (TextDecoder.h).
// Units: bytes. Failure: "" text and a message naming the file and why it is not run.
// Source: Python reads a source file as UTF-8 unless it declares otherwise (PEP 3120, PEP 263).
#pragma once
#include <cstddef>
#include <string>

// The largest script read: 1 MB. The largest module of Python's own library
// (pydoc_data/topics.py) is 0.75 MB, Quarnis's query scripts a few KB; a script past 1 MB is
// no script to run by hand, and refusing it by its size keeps the window from holding it.
constexpr std::size_t kLargestUserScriptBytes = std::size_t(1) << 20;

// The script's bytes as Python is to run them: the text DecodeText gives (UTF-8 with or without
// its mark, UTF-16 LE or BE with its mark, made UTF-8 without a mark; LF, CR LF and bare CR made
// LF), its last line ended by LF too. Refused, with `problem` the sentence naming the line and
// why: anything else the decoder refuses (another encoding, UTF-16 that is not sound, UTF-32), and
// a NUL anywhere (Python runs no script holding one; it is also what UTF-16 without its mark
// looks like).
std::string UserScriptFromBytes(const std::string& bytes, std::string& problem);

// Reads the script at `path` (at most kLargestUserScriptBytes, refused by its size unread) and
// makes it UserScriptFromBytes. On failure returns "" and sets `message` to the whole message:
// the file's name and why it is not run.
std::string ReadUserScript(const char* path, std::string& message);
