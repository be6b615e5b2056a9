// Which Python runs the query scripts and how its command line is written.
#include "PythonCommand.h"
#include "TextLines.h"

#include <algorithm>
#include <cctype>

bool IsFullWindowsPath(const std::string& path)
{
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/'))
        return true;
    return path.size() >= 3 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/') &&
        path[2] != '\\' && path[2] != '/' && path[2] != '?' && path[2] != '.';
}

namespace {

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
    if (!a.known || !b.known)
        return false;
    if (!a.finalPath.empty() && !b.finalPath.empty() && SameFolder(a.finalPath, b.finalPath))
        return true;
    return a.volume == b.volume && a.index == b.index;
}

bool IdentifiesOneFolder(const FolderIdentity& identity)
{
    return identity.known && identity.volume != 0 && identity.index != 0;
}

std::string ParentFolder(const std::string& path)
{
    if (!IsFullWindowsPath(path))
        return std::string();
    std::string folder;
    for (char c : path)
        folder += c == '/' ? '\\' : c;
    while (folder.size() > 3 && folder.back() == '\\')
        folder.pop_back();
    // The root: "X:\" for a drive, "\\server\share" for a share.
    const bool drive = folder[1] == ':';
    std::size_t root = 3;
    if (!drive) {
        const std::size_t share = folder.find('\\', 2);
        root = share == std::string::npos ? std::string::npos : folder.find('\\', share + 1);
        if (root == std::string::npos)
            return std::string();
    }
    if (folder.size() <= root)
        return std::string();
    std::string parent = folder.substr(0, std::max<std::size_t>(folder.find_last_of('\\'), drive ? 3 : root));
    while (parent.size() > 3 && parent.back() == '\\')
        parent.pop_back();
    return parent;
}

namespace {

// The excluded folders, each by its canonical text and by its identity.
struct ExcludedFolder {
    std::string key;
    FolderIdentity identity;
};

std::vector<ExcludedFolder> Excluded(const std::vector<std::string>& folders, const PathCanonicalizer& canonical,
                                     const FolderIdentifier& identify)
{
    std::vector<ExcludedFolder> excluded;
    for (const std::string& folder : folders) {
        const std::string full = canonical(folder);
        ExcludedFolder entry;
        entry.key = full.empty() ? std::string() : FolderKey(full);
        entry.identity = identify(full.empty() ? folder : full);
        if (!entry.key.empty() || entry.identity.known)
            excluded.push_back(entry);
    }
    return excluded;
}

// True when the folder, by its canonical text or by what it identifies as, is one of `excluded`.
bool IsOneOf(const std::string& key, const FolderIdentity& identity, const std::vector<ExcludedFolder>& excluded)
{
    for (const ExcludedFolder& folder : excluded)
        if ((!key.empty() && key == folder.key) || SameFolderIdentity(identity, folder.identity) ||
            (identity.known && !identity.finalPath.empty() && FolderKey(identity.finalPath) == folder.key))
            return true;
    return false;
}

// The excluded trees: each root, and every folder found inside it (`subfolders`, level by level),
// each by its canonical text and its identity. A folder met again (a link back up the tree) is not
// entered twice; the walk stops at kLargestExcludedTree folders and kDeepestExcludedTree levels.
std::vector<ExcludedFolder> ExcludedTreeFolders(const std::vector<std::string>& roots, const PathCanonicalizer& canonical,
                                                const FolderIdentifier& identify, const FolderLister& subfolders)
{
    std::vector<ExcludedFolder> folders = Excluded(roots, canonical, identify);
    std::vector<std::string> level;
    for (const std::string& root : roots) {
        const std::string full = canonical(root);
        level.push_back(full.empty() ? root : full);
    }
    int found = 0;
    for (int depth = 0; depth < kDeepestExcludedTree && !level.empty(); ++depth) {
        std::vector<std::string> next;
        for (const std::string& folder : level)
            for (const std::string& inside : subfolders(folder)) {
                if (found >= kLargestExcludedTree)
                    return folders;
                const FolderIdentity identity = identify(inside);
                if (!identity.known || IsOneOf(std::string(), identity, folders))
                    continue;
                ++found;
                folders.push_back({FolderKey(inside), identity});
                next.push_back(inside);
            }
        level.swap(next);
    }
    return folders;
}

// True when the folder or one above it is one of the excluded trees or a folder in them: the
// folders above its canonical path and above its final path (where links are resolved) are each
// compared, by text and by what they identify as, so a link or another drive anywhere on the way
// does not hide one.
bool IsInExcludedTree(const std::string& folder, const FolderIdentity& identity,
                      const std::vector<ExcludedFolder>& trees, const FolderIdentifier& identify)
{
    if (trees.empty())
        return false;
    if (IsOneOf(FolderKey(folder), identity, trees))
        return true;
    for (const std::string& start : {folder, identity.finalPath}) {
        // Bounded: a path of 32,767 characters has fewer folders above it than this.
        int depth = 0;
        for (std::string above = ParentFolder(start); !above.empty() && depth < 16384;
             above = ParentFolder(above), ++depth)
            if (IsOneOf(FolderKey(above), identify(above), trees))
                return true;
    }
    return false;
}

} // namespace

std::string FindPythonOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                             const std::vector<std::string>& excludedTrees, const PathCanonicalizer& canonical,
                             const FolderIdentifier& identify, const FolderLister& subfolders,
                             const std::function<bool(const std::string&)>& isFile)
{
    const std::vector<std::string> found =
        FindPythonsOnPath(pathVariable, excluded, excludedTrees, canonical, identify, subfolders, isFile);
    return found.empty() ? std::string() : found.front();
}

std::vector<std::string> FindPythonsOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                                           const std::vector<std::string>& excludedTrees,
                                           const PathCanonicalizer& canonical, const FolderIdentifier& identify,
                                           const FolderLister& subfolders,
                                           const std::function<bool(const std::string&)>& isFile)
{
    std::vector<std::string> found;
    const std::vector<ExcludedFolder> excludedFolders = Excluded(excluded, canonical, identify);
    const std::vector<ExcludedFolder> trees = ExcludedTreeFolders(excludedTrees, canonical, identify, subfolders);
    std::size_t start = 0;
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
        // Then the folder itself: a link to an excluded folder, or the same folder through
        // another drive, is that folder. One that cannot be opened or told from others is not
        // searched.
        const FolderIdentity identity = identify(folder);
        if (!IdentifiesOneFolder(identity) || IsOneOf(FolderKey(folder), identity, excludedFolders) ||
            IsInExcludedTree(folder, identity, trees, identify))
            continue;
        const char last = folder.back();
        const std::string candidate = folder + (last == '\\' || last == '/' ? "" : "\\") + "python.exe";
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
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + QuotedArgument(argument);
    return line;
}
