// Which Python runs the query scripts and how its command line is written. The interpreter is
// always named by its full path: never looked up in the current folder, the program's folder or
// a folder a file dialog showed (any of which may hold a planted python.exe), whatever spelling
// or other name (a link, another drive) the PATH gives those folders, and a batch file is never
// run.
#pragma once
#include <functional>
#include <string>
#include <vector>

// True for "X:\..." or "X:/..." and for "\\server\share\...": a path that names the same file
// whatever the current folder is.
bool IsFullWindowsPath(const std::string& path);

// True when two full paths name the same folder: case, "/" against "\" and trailing separators
// do not count. Other spellings (".", "..", doubled separators, short names) must be resolved
// first (see FindPythonOnPath).
bool SameFolder(const std::string& a, const std::string& b);

// True when the path names a program file (".exe", any case), so that starting it never passes
// through the command processor as a ".bat" or ".cmd" would.
bool NamesProgramFile(const std::string& path);

// The full, canonical form of a path (on Windows GetFullPathName, then the long form of every
// existing component), or "" when it has none.
using PathCanonicalizer = std::function<std::string(const std::string&)>;

// What a folder is, whatever name leads to it: the path the system resolves an open handle of it
// to (symbolic links, junctions, substituted and mapped drives followed), and its volume serial
// number and file index. `known` is false for a folder that cannot be opened.
struct FolderIdentity {
    bool known = false;
    std::string finalPath;
    unsigned long volume = 0;
    unsigned long long index = 0;
};
using FolderIdentifier = std::function<FolderIdentity(const std::string&)>;
// The folders directly in a folder, by their full paths; a link or junction (a reparse point) is
// left out where the system tells it from a folder.
using FolderLister = std::function<std::vector<std::string>(const std::string&)>;

// True when both identities are known and name one folder: the same final path (SameFolder), or
// the same file index on the same volume.
bool SameFolderIdentity(const FolderIdentity& a, const FolderIdentity& b);
// True when the identity tells the folder from every other: known, with a volume serial number
// and a file index that are not zero (a file system that reports none gives zero).
bool IdentifiesOneFolder(const FolderIdentity& identity);

// The most folders, and the deepest level, taken from inside an excluded tree (see
// FindPythonsOnPath): the work folders hold a few folders of running copies.
constexpr int kLargestExcludedTree = 1024;
constexpr int kDeepestExcludedTree = 16;

// The first "python.exe" in the folders of a PATH value (";"-separated, blanks and quotes around
// an entry dropped) for which `isFile` is true, as the canonical path of that file. Relative
// entries ("." and "..\x" included) are passed over; so is every entry that cannot be opened as
// a folder or told from others (IdentifiesOneFolder), every entry that is one of the `excluded`
// folders, and every entry that is one of the `excludedTrees` or lies anywhere below one. A folder
// is compared by its canonical text (without regard to case) and by its identity (SameFolderIdentity),
// so that no other name of it (a link, a junction, another drive letter, a short name) leads into
// it. For the trees, every folder in them (`subfolders`, level by level, each once, at most
// kLargestExcludedTree folders and kDeepestExcludedTree levels) is identified and the entry
// compared with each, and so is each folder above the entry, by its canonical text and by its
// final path: a drive letter that names a folder inside a tree, whose final path has no folder of
// the tree above it, is still that folder. Empty when there is none.
std::string FindPythonOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                             const std::vector<std::string>& excludedTrees, const PathCanonicalizer& canonical,
                             const FolderIdentifier& identify, const FolderLister& subfolders,
                             const std::function<bool(const std::string&)>& isFile);
// Every such "python.exe", in the PATH's order, each once: the next is tried when one cannot be
// started.
std::vector<std::string> FindPythonsOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                                           const std::vector<std::string>& excludedTrees,
                                           const PathCanonicalizer& canonical, const FolderIdentifier& identify,
                                           const FolderLister& subfolders,
                                           const std::function<bool(const std::string&)>& isFile);

// The folder that holds a full path's last component ("C:\a\b" gives "C:\a", "C:\a" gives
// "C:\", "\\srv\share\a" gives "\\srv\share"); "" for a drive's or share's root, or for a
// path that is not full.
std::string ParentFolder(const std::string& path);

// One argument as the C runtime splits a command line: quoted when it holds a blank, a tab or a
// quote, or is empty; backslashes before a quote doubled.
std::string QuotedArgument(const std::string& argument);

// The command line of a program and its arguments, each quoted as needed.
std::string CommandLineOf(const std::vector<std::string>& arguments);
