#pragma once
// Cutting a text into its lines, for both programs (files, services' answers, the clipboard's
// text). No failure: an empty text has no line.
#include <string>
#include <vector>

// The lines of a text without their line ends, cut at LF or CR LF (a final line end starts no
// further line; a CR elsewhere stays in its line).
std::vector<std::string> TextLines(const std::string& text);
