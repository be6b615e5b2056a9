#pragma once
// Cutting a text into its lines and trimming it, for both programs (files, services' answers,
// typed fields, the clipboard's text). No failure: an empty text has no line.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The text without the characters of `cut` at its start and its end ("" when it holds no other).
std::string Trimmed(const std::string& text, const char* cut = " \t\r\n");

// The text with every LF made CR LF (a text whose lines end in LF, as the decoder gives it, as
// Windows writes it and an edit control shows it; a CR LF already there would become CR CR LF).
std::string WithCrLf(const std::string& text);

// The lines of a text without their line ends, cut at LF or CR LF (a final line end starts no
// further line; a CR elsewhere stays in its line).
std::vector<std::string> TextLines(const std::string& text);

// The same lines one at a time, for a text too long to hold all of them at once: the line that
// starts at `next` is text[begin, end), and `next` moves on to the line after it. False (nothing
// changed) when no line starts at `next`. Start with next = 0.
bool NextTextLine(const std::string& text, std::size_t& next, std::size_t& begin, std::size_t& end);

// The same for a text whose lines may also end in a bare CR (a page from an old Macintosh
// server): LF, CR LF and CR each end a line.
bool NextLineOfAnyEnd(const std::string& text, std::size_t& next, std::size_t& begin, std::size_t& end);

// The text with a line break ("\r\n") put into each of its lines wider than `widest`, as `width`
// measures a piece of a line: after the last path separator ('\\' or '/'), or in place of the
// last blank, that keeps the line within it, or, with neither, after the last character that does
// (a line keeps one character at least; a character of UTF-8 is never cut in two). Its own line
// ends stay as they are. So a long path in a
// message box wraps at its folders instead of widening the box past the screen. Units: those of
// `width` (the pixels of the font the text is shown in). No failure: a `widest` below one
// character's width gives a character a line.
std::string BrokenToWidth(const std::string& text, int widest, const std::function<int(const std::string&)>& width);
