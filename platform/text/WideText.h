#pragma once
// Texts for Windows' wide-character functions (MessageBoxW, TextOutW, SetWindowTextW, paths the
// wide file functions open): std::wstring holding one UTF-16 code unit per wchar_t, as Windows
// holds it. Over Utf16Units and Utf8Text (TextDecoder.h), so a byte that starts no well-formed
// UTF-8 sequence, and half a surrogate pair, become U+FFFD. No failure.
// Source: The Unicode Standard, chapter 3 (D91, D92).
#include <string>

std::wstring WideOfUtf8(const std::string& text);
std::string Utf8OfWide(const std::wstring& wide);
