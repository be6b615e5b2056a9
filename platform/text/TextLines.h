#pragma once
// Cutting a text into its lines and trimming it, for both programs (files, services' answers,
// typed fields, the clipboard's text). No failure: an empty text has no line.
#include <string>
#include <vector>

// The text without the characters of `cut` at its start and its end ("" when it holds no other).
std::string Trimmed(const std::string& text, const char* cut = " \t\r\n");

// The lines of a text without their line ends, cut at LF or CR LF (a final line end starts no
// further line; a CR elsewhere stays in its line).
std::vector<std::string> TextLines(const std::string& text);
