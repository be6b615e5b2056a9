#pragma once
// Files a Windows-side test looks at after a save.
#include <string>
#include <vector>

// Names of the files (not folders) in folder, hidden ones included, in alphabetical order.
std::vector<std::string> FilesIn(const std::string& folder);
