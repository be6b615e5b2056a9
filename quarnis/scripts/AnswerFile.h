// Reading a service's answer (the file a query script leaves in the work folder) with a bound on
// its size, so that no answer, however long, takes the readers' memory: the longest real answer
// (an observation list of a well-observed object) is a few megabytes. Read through the disk-file
// reader (DiskFile.h): a device or a pipe is not read.
#pragma once
#include <cstddef>
#include <string>

// The largest answer read: 16 MiB.
constexpr std::size_t kLargestAnswerBytes = std::size_t(16) << 20;

enum class AnswerRead {
    Read,     // text holds the whole file
    Missing,  // the file cannot be opened as a disk file (none, a device name, a device, a pipe)
    TooLarge  // the file is longer than the limit; text is empty and nothing more was read
};

// Reads a whole file in binary, at most `limit` bytes: a longer file is refused by its size,
// unread.
AnswerRead ReadAnswerFile(const std::string& path, std::string& text, std::size_t limit = kLargestAnswerBytes);

// The text as a text-mode reader gives it: each line's trailing CR dropped, lines joined by LF
// and the last one ended by LF too.
std::string TextModeLines(const std::string& text);

// The message for an answer longer than the limit, naming the query ("orbit", "observation",
// "ephemeris").
std::string OversizedAnswerMessage(const std::string& query);
