/*
 * Writes a failure line to std::cerr, with std::endl as its end.
 */
#include "Diagnostics.h"

#include <iostream>

void DiagnosticError(const std::string& line) { std::cerr << line << std::endl; }
