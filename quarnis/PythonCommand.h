// Which Python runs the query scripts and how its command line is written. The interpreter is
// always named by its full path: never looked up in the current folder, the program's folder or
// a folder a file dialog showed (any of which may hold a planted python.exe), whatever spelling
// the PATH gives those folders, and a batch file is never run.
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

// The first "python.exe" in the folders of a PATH value (";"-separated, blanks and quotes around
// an entry dropped) for which `isFile` is true, as the canonical path of that file. Relative
// entries ("." and "..\x" included) are passed over; so is every entry whose canonical form is,
// compared without regard to case, one of the `excluded` folders (also given canonically or
// not: they are canonicalized here). Empty when there is none.
std::string FindPythonOnPath(const std::string& pathVariable, const std::vector<std::string>& excluded,
                             const PathCanonicalizer& canonical,
                             const std::function<bool(const std::string&)>& isFile);

// One argument as the C runtime splits a command line: quoted when it holds a blank, a tab or a
// quote, or is empty; backslashes before a quote doubled.
std::string QuotedArgument(const std::string& argument);

// The command line of a program and its arguments, each quoted as needed.
std::string CommandLineOf(const std::vector<std::string>& arguments);
