// Which Python runs the query scripts and how its command line is written.
#include "PythonCommand.h"
#include "TextLines.h"

#include <cctype>

// Finds python.exe in the folders of a PATH value and writes command lines. FindPythonsOnPath
// takes each entry through a full-path test, the caller's canonicalizer and the caller's
// identifier, then compares it with the excluded folders by name and by identity; FindPythonOnPath
// takes the first result. File system access goes through the functions passed in, so the logic
// here works on text alone. CommandLineOf joins arguments that QuotedArgument has written.
bool IsFullWindowsPath(const std::string& path)
{
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/'))
        return true;
    return path.size() >= 3 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
        path[2] != '\\' && path[2] != '/' && path[2] != '?' && path[2] != '.';
}

namespace {

// The form in which paths are compared: "C:/Tools/" becomes "c:\tools". Trailing separators go
// only while more than three characters remain, so "C:\" keeps the one that makes it the drive's
// root.
std::string FolderKey(const std::string& folder)
{
    std::string key;
    for (char c : folder)
        key += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (key.size() > 3 && key.back() == '\\')
        key.pop_back();
    return key;
}

} // namespace

bool SameFolder(const std::string& a, const std::string& b) { return FolderKey(a) == FolderKey(b); }

bool NamesProgramFile(const std::string& path)
{
    const std::string key = FolderKey(path);
    return key.size() > 4 && key.compare(key.size() - 4, 4, ".exe") == 0;
}

bool SameFolderIdentity(const FolderIdentity& a, const FolderIdentity& b)
{
    // An unknown identity matches nothing, not even another unknown one, whose volume and index
    // might be equal by default.
    if (!a.known || !b.known)
        return false;
    if (!a.finalPath.empty() && !b.finalPath.empty() && SameFolder(a.finalPath, b.finalPath))
        return true;
    // Reached when the final paths are absent or differ: volume and index still match one folder
    // seen under two paths.
    return a.volume == b.volume && a.index == b.index;
}

std::string FindPythonOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                             const PathCanonicalizer& canonical, const FolderIdentifier& identify,
                             const std::function<bool(const std::string&)>& isFile)
{
    const std::vector<std::string> found = FindPythonsOnPath(pathVariable, excluded, canonical, identify, isFile);
    return found.empty() ? std::string() : found.front();
}

std::vector<std::string> FindPythonsOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                                           const PathCanonicalizer& canonical, const FolderIdentifier& identify,
                                           const std::function<bool(const std::string&)>& isFile)
{
    std::vector<std::string> found;
    std::vector<std::string> excludedKeys;
    std::vector<FolderIdentity> excludedIdentities;
    for (const std::string& folder : excluded) {
        const std::string full = canonical(folder);
        if (!full.empty())
            excludedKeys.push_back(FolderKey(full));
        // A folder without a canonical form is still identified from the text given. Names and
        // identities are collected separately because a match in either excludes an entry.
        const FolderIdentity identity = identify(full.empty() ? folder : full);
        if (identity.known)
            excludedIdentities.push_back(identity);
    }
    std::size_t start = 0;
    // start may equal the length, for an empty PATH or after a final ";". That reads one empty
    // entry, which the full-path test refuses, and end + 1 then ends the loop.
    while (start <= pathVariable.size()) {
        std::size_t end = pathVariable.find(';', start);
        if (end == std::string::npos)
            end = pathVariable.size();
        const std::string entry = Trimmed(pathVariable.substr(start, end - start), " \t\"");
        start = end + 1;
        if (!IsFullWindowsPath(entry))
            continue;
        // The entry as the system resolves it: "C:\dir\.", "C:\x\..\dir", "C:\\dir" and a
        // short name all become "C:\dir" before the comparison.
        const std::string folder = canonical(entry);
        if (folder.empty() || !IsFullWindowsPath(folder))
            continue;
        const std::string key = FolderKey(folder);
        // Then the folder itself: a link to an excluded folder, or the same folder through
        // another drive, is that folder. One that cannot be opened is not searched.
        const FolderIdentity identity = identify(folder);
        if (!identity.known)
            continue;
        bool isExcluded = false;
        for (const std::string& excludedKey : excludedKeys)
            isExcluded = isExcluded || key == excludedKey;
        for (const FolderIdentity& excludedIdentity : excludedIdentities)
            isExcluded = isExcluded || SameFolderIdentity(identity, excludedIdentity);
        if (isExcluded)
            continue;
        const char last = folder.back();
        // A root such as "C:\" already ends in a separator; "C:\Py" needs one added.
        const std::string candidate = folder + (last == '\\' || last == '/' ? "" : "\\") + "python.exe";
        // Several entries can resolve to one folder; the first keeps its place, so results stay in
        // PATH order.
        bool seen = false;
        for (const std::string& known : found)
            seen = seen || FolderKey(known) == FolderKey(candidate);
        if (!seen && isFile(candidate))
            found.push_back(candidate);
    }
    return found;
}

std::string QuotedArgument(const std::string& argument)
{
    // Backslashes alone need no quoting, since they are special only before a quote:
    // C:\Py\python.exe passes unchanged.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote are doubled.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

std::string CommandLineOf(const std::vector<std::string>& arguments)
{
    std::string line;
    // QuotedArgument writes an empty argument as two quotes, so line is empty only before the
    // first argument and no separator is lost.
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + QuotedArgument(argument);
    return line;
}
