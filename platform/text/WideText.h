#pragma once
// Texts for Windows' wide-character functions (MessageBoxW, TextOutW, SetWindowTextW, paths the
// wide file functions open): std::wstring holding one UTF-16 code unit per wchar_t, as Windows
// holds it. Over Utf16Units and Utf8Text (TextDecoder.h), so a byte that starts no well-formed
// UTF-8 sequence, and half a surrogate pair, become U+FFFD. No failure.
// Source: The Unicode Standard, chapter 3 (D91, D92); Windows-1252 as the Unicode Consortium's
// mapping table MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1252.TXT gives it (A0-FF are U+00A0-U+00FF).
#include <string>

std::wstring WideOfUtf8(const std::string& text);
std::string Utf8OfWide(const std::wstring& wide);

// A text that joins UTF-8 from outside (a name read from a file) to a program's own texts written
// in Windows-1252 (the degree sign as the byte B0): each well-formed UTF-8 sequence as its
// character, each other byte as the Windows-1252 character it is (a byte 1252 leaves undefined
// as U+FFFD). ASCII is the same in both. A Windows-1252 text never holds a lead byte C2-F4
// followed by a byte 80-BF in the programs' own texts, so neither is mistaken for the other.
std::wstring WideOfUtf8Or1252(const std::string& text);
