// A user's script as Quarnis runs it.
#include "UserScriptText.h"

#include "DiskFile.h"
#include "TextLines.h"

#include <algorithm>

namespace {

bool StartsWith(const std::string& text, const char* prefix, std::size_t length)
{
    return text.size() >= length && text.compare(0, length, prefix, length) == 0;
}

void AppendUtf8(unsigned long code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its byte-order mark as UTF-8; "" and a problem when it is not sound.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian, std::string& problem)
{
    if (bytes.size() % 2 != 0) {
        problem = "it starts with the byte-order mark of UTF-16 but holds an odd number of bytes, so it is not UTF-16.";
        return std::string();
    }
    const auto unit = [&](std::size_t at) {
        const unsigned first = static_cast<unsigned char>(bytes[at]);
        const unsigned second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 2; at < bytes.size(); at += 2) {
        unsigned long code = unit(at);
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            problem = "it is UTF-16 with a lone surrogate (byte " + std::to_string(at) + "), so it is not sound UTF-16.";
            return std::string();
        }
        AppendUtf8(code, text);
    }
    return text;
}

} // namespace

std::string UserScriptFromBytes(const std::string& bytes, std::string& problem)
{
    problem.clear();
    std::string text = bytes;
    if (StartsWith(bytes, "\xFF\xFE\0\0", 4) || StartsWith(bytes, "\0\0\xFE\xFF", 4)) {
        problem = "it is written in UTF-32, which Python does not read; save it as UTF-8.";
        return std::string();
    }
    if (StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2)) {
        text = Utf16ToUtf8(bytes, bytes[0] == '\xFE', problem);
        if (!problem.empty())
            return std::string();
    }
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) {
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + zero, '\n'));
        problem = "it holds a zero byte (line " + std::to_string(line) +
            "), which Python does not run: it may be UTF-16 without its byte-order mark; save it as UTF-8.";
        return std::string();
    }
    std::string script;
    script.reserve(text.size() + 1);
    std::size_t next = 0, begin = 0, end = 0;
    while (NextTextLine(text, next, begin, end)) {
        script.append(text, begin, end - begin);
        script += '\n';
    }
    return script;
}

std::string ReadUserScript(const char* path, std::string& message)
{
    std::string bytes;
    std::string reason;
    message.clear();
    if (ReadDiskFile(path, kLargestUserScriptBytes, bytes, reason) == DiskRead::Read) {
        std::string script = UserScriptFromBytes(bytes, reason);
        if (reason.empty())
            return script;
    }
    message = std::string("The script cannot be run:\r\n") + (path ? path : "") + "\r\n\r\n" + ReasonSentence(reason);
    return std::string();
}
