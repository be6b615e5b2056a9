// A text from outside (a service's answer, a typed name) as a message or a list shows it: every
// control character made a visible mark, so that nothing of it is hidden or ends the text early.
#pragma once
#include <cstddef>
#include <string>

// The text with each control character (below 32, and 127) written as a mark: [NUL], [TAB], [LF],
// [CR], [ESC], [DEL], others as [0x01]. A text longer than `limit` characters is cut there and
// "[...]" added (the marks count as the one character each stands for; a text is counted in the
// characters of UTF-8, never cut inside one).
std::string VisibleText(const std::string& text, std::size_t limit = 64);
