#include "Diagnostics.h"

#include <iostream>

void DiagnosticLine(const std::string& line) { std::cout << line << std::endl; }
void DiagnosticError(const std::string& line) { std::cerr << line << std::endl; }
