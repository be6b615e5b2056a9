// Caelvex's file dialogs.
#include "FileDialogs.h"

#include "ShellServices.h"
#include "WaitCursor.h"

namespace {

void CaelvexBox(HWND owner, const std::string& text, const char* caption)
{
    CaelvexMessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONWARNING);
}

} // namespace

FileChoice ChooseCaelvexFile(FileRequest request)
{
    // Replaces any box the caller set, but only in this by-value copy.
    request.box = CaelvexBox;
    CursorForUserTurn(true);
    const FileChoice choice = ChooseFile(request);
    // Runs whatever choice ChooseFile returned, so the two cursor calls stay paired.
    CursorForUserTurn(false);
    return choice;
}
