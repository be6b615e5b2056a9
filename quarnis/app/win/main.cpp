// Quarnis: the entry point.
#include "DialogKeys.h"
#include "QuarnisMainWindow.h"
#include "Settings.h"
#include "WorkFolder.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    TakePasswordFromEnvironment();
    // This copy's own work folder, made at the start (a query makes it again when it went missing,
    // and says why when it cannot), after the folders of copies no longer running are removed.
    RemoveStaleWorkFolders();
    PrepareWorkFolder(nullptr);
    if (!CreateQuarnisMainWindow(hInstance)) {
        RemoveOwnWorkFolder();
        return 0;
    }
    MSG msg = {};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (TakenByDialogKeys(&msg)) // Tab, Enter and Escape in the dialogs
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The last query's script has ended (closing the window ends it).
    RemoveOwnWorkFolder();
    return static_cast<int>(msg.wParam);
}
