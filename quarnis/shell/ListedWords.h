// Words listed as a sentence says them: "a", "a and b", "a, b and c" ("" for none). For the
// messages and texts that name the rows of a table (the settings, the columns of a list).
#pragma once
#include <string>
#include <vector>

std::string Listed(const std::vector<std::string>& items);
