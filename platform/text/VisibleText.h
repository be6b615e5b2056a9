// A text from outside (a service's answer, a typed name, a line of a file) as a message or a list
// shows it: every control character made a visible mark, so that nothing of it is hidden or ends
// the text early. Used by both programs' messages.
// Units: characters (a UTF-8 sequence is one character, its continuation bytes counted with it).
// No failure.
#pragma once
#include <cstddef>
#include <string>

// The text with each control character (below 32, and 127) written as a mark: [NUL], [TAB], [LF],
// [CR], [ESC], [DEL], others by their code ([0x1A] for a Ctrl-Z). A text longer than `limit`
// characters is cut there, never inside a character, and "[...]" added (the marks count as the
// one character each stands for).
std::string VisibleText(const std::string& text, std::size_t limit = 64);
