// Quarnis's private work folder, %LOCALAPPDATA%\Quarnis\work, where the query scripts, their
// parameter files and the service's answers live while a query runs, and the query files in it,
// named by their bare names.
#pragma once
#include <string>
#include <windows.h>

#include "AnswerFile.h"

std::string WorkFolder();
// Makes the work folder (and its parents) when it is missing; false after one message box,
// owned by `owner`, naming the folder.
bool PrepareWorkFolder(HWND owner);
// The full path of a query file in the work folder.
std::string WorkFile(const std::string& fileName);

// Creates the file (a hidden leftover of an earlier run is made normal first, so it never
// blocks the creation), writes the text, hides the file.
bool WriteHiddenFile(const std::string& fileName, const std::string& text);
// The same with the diagnostic lines of a parameter file: none on a failed creation or write,
// no "Successfully wrote" line.
bool WriteHiddenParameterFile(const std::string& fileName, const std::string& text);
// The same without the final "set as hidden" line (the copy of a user's script).
bool WriteHiddenUserScript(const std::string& fileName, const std::string& text);
void DeleteQueryFile(const std::string& fileName);
// Deletes the file when it exists, without a line when it does not.
void RemoveIfPresent(const std::string& fileName);
bool QueryFileExists(const std::string& fileName);
// Reads a query file of the work folder, refusing one larger than kLargestAnswerBytes.
AnswerRead ReadQueryFile(const std::string& fileName, std::string& text);

// Reads a whole file (any path) in binary; false when it cannot be opened or is larger than
// kLargestAnswerBytes.
bool ReadWholeFile(const std::string& fileName, std::string& text);

// True when the path names an existing folder.
bool IsFolder(const std::string& path);
