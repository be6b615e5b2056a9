// Which Python runs the query scripts and how its command line is written. The interpreter is
// always named by its full path: never looked up in the current folder (which follows the file
// dialogs), so a python.bat, python.cmd or python.exe placed there is never run.
#pragma once
#include <functional>
#include <string>
#include <vector>

// True for "X:\..." or "X:/..." and for "\\server\share\...": a path that names the same file
// whatever the current folder is.
bool IsFullWindowsPath(const std::string& path);

// True when two full paths name the same folder: case, "/" against "\" and trailing separators
// do not count.
bool SameFolder(const std::string& a, const std::string& b);

// The first "python.exe" in the folders of a PATH value (";"-separated, blanks and quotes around
// an entry dropped) for which `isFile` is true. Relative entries ("." included) and the current
// folder are passed over. Empty when there is none.
std::string FindPythonOnPath(const std::string& pathVariable, const std::string& currentFolder,
                             const std::function<bool(const std::string&)>& isFile);

// One argument as the C runtime splits a command line: quoted when it holds a blank, a tab or a
// quote, or is empty; backslashes before a quote doubled.
std::string QuotedArgument(const std::string& argument);

// The command line of a program and its arguments, each quoted as needed.
std::string CommandLineOf(const std::vector<std::string>& arguments);
