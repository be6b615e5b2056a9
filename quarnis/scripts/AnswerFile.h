// Reading a service's answer (the file a query script leaves in the work folder) with a bound on
// its size, so that no answer, however long, takes the readers' memory: the longest real answer
// (an observation list of a well-observed object) is a few megabytes. Read through the disk-file
// reader (DiskFile.h): a device or a pipe is not read. Its bytes are made text by the one text
// decoder (TextDecoder.h), as every text from outside is: UTF-8 (the scripts write their answers
// so), UTF-16 with its byte-order mark, any line end made LF.
#pragma once
#include <cstddef>
#include <string>

// The largest answer read: 16 MiB.
constexpr std::size_t kLargestAnswerBytes = std::size_t(16) << 20;

enum class AnswerRead {
    Read,     // text holds the whole file
    Missing,  // the file cannot be opened as a disk file (none, a device name, a device, a pipe)
    TooLarge, // the file is longer than the limit; text is empty and nothing more was read
    NotText   // the file is no text the decoder reads (another encoding); text is empty
};

// Reads a whole file, at most `limit` bytes (a longer file is refused by its size, unread), and
// decodes it (DecodeText; a NUL is kept, the readers mark it where they show it): `text` is UTF-8
// with each line ended by LF. On NotText, `problem` (when given) is the decoder's sentence naming
// the line and why.
AnswerRead ReadAnswerFile(const std::string& path, std::string& text, std::size_t limit = kLargestAnswerBytes,
                          std::string* problem = nullptr);

// The text with every line end (LF, CR LF or a bare CR) made LF and the last line ended by LF too,
// for the readers that take a text not decoded first.
std::string TextModeLines(const std::string& text);

// The message for an answer longer than the limit, naming the query ("orbit", "observation",
// "ephemeris").
std::string OversizedAnswerMessage(const std::string& query);

// The message for an answer that is no text Quarnis reads (AnswerRead::NotText), naming the query
// and saying the decoder's `problem` (ReadAnswerFile's sentence naming the line and why).
std::string NotTextAnswerMessage(const std::string& query, const std::string& problem);
