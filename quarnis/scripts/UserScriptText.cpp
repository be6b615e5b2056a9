// A user's script as Quarnis runs it.
#include "UserScriptText.h"

#include "DiskFile.h"
#include "TextDecoder.h"

// Turns a script file into text ready to run, or into one message naming the file, whether the
// disk read or the decoding failed.
std::string UserScriptFromBytes(const std::string& bytes, std::string& problem)
{
    problem.clear();
    std::string script;
    TextProblem decoding;
    if (!DecodeText(bytes, script, decoding, NulCharacters::Refused)) {
        problem = TextProblemSentence(decoding);
        return std::string();
    }
    // Empty text stays empty; "x = 1" gains one LF, and text already ending in LF gains none.
    if (!script.empty() && script.back() != '\n')
        script += '\n';
    return script;
}

std::string ReadUserScript(const char* path, std::string& message)
{
    std::string bytes;
    std::string reason;
    message.clear();
    if (ReadDiskFile(path, kLargestUserScriptBytes, bytes, reason) == DiskRead::Read) {
        std::string script = UserScriptFromBytes(bytes, reason);
        // An empty file also gives "", so success is judged by the reason, which
        // UserScriptFromBytes clears first.
        if (reason.empty())
            return script;
        message = std::string("The script cannot be run:\r\n") + (path ? path : "") + "\r\n\r\n" + reason;
        return std::string();
    }
    message = std::string("The script cannot be run:\r\n") + (path ? path : "") + "\r\n\r\n" + ReasonSentence(reason);
    return std::string();
}
