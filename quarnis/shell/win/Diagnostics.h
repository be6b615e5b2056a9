// Diagnostic lines on the terminal: standard error for failures (a query cancelled or past its
// deadline, a file that could not be written); each line is ended and flushed at once. What
// went well is not printed.
#pragma once
#include <string>

void DiagnosticError(const std::string& line);
