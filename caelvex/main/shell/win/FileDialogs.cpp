// The common file dialogs, replaceable by a test.
#include "FileDialogs.h"

namespace {
FileChooser g_chooser = nullptr;
}

BOOL ChooseFileName(OPENFILENAMEA* dialog, int save)
{
    if (g_chooser)
        return g_chooser(dialog, save);
    return save ? GetSaveFileNameA(dialog) : GetOpenFileNameA(dialog);
}

void SetFileChooser(FileChooser chooser)
{
    g_chooser = chooser;
}
