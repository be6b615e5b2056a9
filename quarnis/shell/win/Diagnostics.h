// Diagnostic lines: standard output for progress, standard error for failures; each line is
// ended and flushed at once.
#pragma once
#include <string>

void DiagnosticLine(const std::string& line);
void DiagnosticError(const std::string& line);
