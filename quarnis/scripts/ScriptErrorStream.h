// What a script wrote to its error stream, kept bounded: only the end of the stream is held, as
// it comes, and its last lines are what a message shows of it, as text (UTF-8, the encoding
// Quarnis asks Python to write it in), the work copy of a user's script named by the user's file.
// Units: bytes kept, characters shown. No failure: bytes that are not UTF-8 are shown as marks.
// Source: Python's traceback module writes `  File "<path>", line <n>, in <name>` for each
// frame and a SyntaxError's `  File "<path>", line <n>`; its warnings module writes
// `<path>:<n>: <category>: <message>`.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The bytes kept of the end of a stream: at most kErrorStreamKeptBytes, the earlier ones
// dropped (`cut` then true; `cutAtLineStart` when the last byte dropped ended a line, so the
// first line kept is whole).
constexpr std::size_t kErrorStreamKeptBytes = 8192;
struct ErrorStreamTail {
    std::string kept;
    bool cut = false;
    bool cutAtLineStart = false;
};

// Adds `size` bytes that the stream gave to what is kept of its end.
void KeepErrorStreamBytes(ErrorStreamTail& tail, const char* data, std::size_t size);

// How a traceback names the work copy of a user's script, and the name shown in its place:
// `namesCopy` says whether a path as the script wrote it is the copy (it may reach the file
// system; it is asked only of a path whose last part is `copyName`, in any case).
struct CopyNaming {
    std::string copyName;
    std::function<bool(const std::string& path)> namesCopy;
    std::string shown;
};

// The line with the path that a traceback's `File "<path>", line` or a warning's `<path>:<n>:`
// names put as `naming.shown` when it names the copy; otherwise the line as it is.
std::string WithCopyNamed(const std::string& line, const CopyNaming& naming);

// The last `count` lines of the stream that hold more than blanks, in their order (lines ended
// by LF, CR LF or a bare CR), decoded as UTF-8 (Utf8WithOtherBytesMarked: any other byte a
// mark), the copy named as `naming` says (when given). Each line as a message shows text from
// outside (VisibleText): its control characters marked, cut after `width` characters. A line the
// cut fell into is only its end: it is shown by its last `width` characters, led by the mark
// "[...]". None when the stream held only blanks.
constexpr int kErrorStreamLinesShown = 8;
constexpr std::size_t kErrorStreamLineWidth = 160;
std::vector<std::string> LastErrorStreamLines(const ErrorStreamTail& tail, int count = kErrorStreamLinesShown,
                                              std::size_t width = kErrorStreamLineWidth,
                                              const CopyNaming* naming = nullptr);
