#pragma once
// Caelvex's file dialogs: the one call of both programs (FileChoice.h: a request in UTF-8 in, the
// path chosen out whole), with Caelvex's own message box for a path the dialog gave that Windows
// cannot take, and the arrow while the dialog waits for the user inside a command (the wait cursor
// again once it has closed). A test replaces the system's dialog below it (SetSystemFileDialog).
#include <windows.h>

#include "FileChoice.h"

FileChoice ChooseCaelvexFile(FileRequest request);
