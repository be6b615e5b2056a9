// Opening an orbital-elements file and forgetting the current object.
#include "MinorPlanetFileMenu.h"

#include <string>

#include "Scene.h"
#include "DialogIdioms.h"
#include "FileDialogs.h"
#include "FrameCalls.h"
#include "LoadedMinorPlanet.h"
#include "TextEditorState.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "TextEditorFiles.h"
#include "WindowsText.h"

namespace {

std::string g_openFolder; // the folder of the file last chosen in File > Open (opened or not), or kept from the last run
HFONT g_fileFont = nullptr; // the font of height 18 that an opened file is shown in

void ForgetCurrentObject()
{
    ForgetMinorPlanet();
    ForgetEditorFile();
}

// Shows the opened file in a font of 18 pixels' height; the previous such font is released.
void SetFileFont(HWND edit)
{
    LOGFONTW font;
    ZeroMemory(&font, sizeof font);
    font.lfHeight = -18;
    font.lfCharSet = DEFAULT_CHARSET;
    HFONT created = CreateFontIndirectW(&font);
    if (!created)
        return;
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    if (g_fileFont)
        DeleteObject(g_fileFont);
    g_fileFont = created;
}

// The window's top left at the top left of the main window's client area: below its menu bar,
// over the orrery's corner rather than its centre.
void PlaceBelowMenuBar(HWND dialog, HWND mainWindow)
{
    POINT origin = {0, 0};
    if (!mainWindow || !ClientToScreen(mainWindow, &origin))
        return;
    SetWindowPos(dialog, nullptr, origin.x + 8, origin.y + 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowOpenError(HWND window, const std::string& message)
{
    CaelvexMessageBox(window, message.c_str(), "Error", MB_OK | MB_ICONWARNING);
}

} // namespace

void OpenMinorPlanetFile(HWND window)
{
    // The dialog starts in the folder of the file chosen last (in this run or the last), while it
    // exists, else in Documents, where Quarnis saves the files.
    FileRequest request;
    request.owner = window;
    request.filter = "Orbital Elements Files (*.dat)|*.dat|All Files (*.*)|*.*|";
    request.extension = "dat";
    request.folder = g_openFolder;
    const FileChoice chosen = ChooseCaelvexFile(request);
    if (!chosen)
        return;
    g_openFolder = ExistingFolderOf(chosen.path);
    OpenMinorPlanetFileNamed(window, chosen.path);
}

void OpenMinorPlanetFileNamed(HWND window, const std::string& path)
{
    // The file is read once and checked before anything of the current object is given up; the
    // orbit and the text shown both come from that read.
    OrbitalElementsFile file;
    std::string bytes, message;
    if (!ReadOrbitalElementsFile(path.c_str(), file, bytes, message)) {
        ShowOpenError(window, message);
        return;
    }

    ForgetCurrentObject();
    SetEditorFile(path);

    HWND editor = MakeDialog(&ProgramWindows::hTextEditor);
    HWND edit = GetDlgItem(editor, IDC_EDITOR_TEXT);
    std::string reason;
    if (!ShowElementsFileText(bytes, reason)) {
        ShowOpenError(window, "The orbital elements file " + path +
                                  " was checked, but the Orbital Data window could not show it: " + reason);
        return;
    }
    SetFileFont(edit);
    SetWindowTextUtf8(editor, "Orbital Data: " + path);
    if (!IsWindowVisible(editor))
        PlaceBelowMenuBar(editor, window);
    ShowInFront(editor);

    // The checked file becomes the object, copied once: it can always be integrated (from its
    // epoch); the orrery draws it only when it has a perihelion date to draw it from.
    LoadMinorPlanet(file);
    // The orrery's scale set once so that the object shows beside its element list.
    ShowLoadedObject(window);
    EnableWindow(GetDlgItem(editor, IDC_EDITOR_EPHEMERIS), TRUE);
}

void ClearAllMinorPlanet(HWND window)
{
    (void)window;
    ShowWindow(Windows().hTextEditor, SW_HIDE);
    CloseEditorFile();
    if (Windows().hAsteroidEphem)
        HideDialogGivingKeysBack(Windows().hAsteroidEphem);
    ForgetMinorPlanet();
}

void ShowEditorFileInTextEditor()
{
    HWND editor = Windows().hTextEditor;
    if (!editor || !TextEditorSettings().filePath.empty())
        return;
    SetWindowTextW(editor, L"");
    SetDlgItemTextW(editor, IDC_EDITOR_TEXT, L"");
}

std::string OpenFileFolderOfRecord()
{
    return g_openFolder;
}

void KeepOpenFileFolder(const std::string& folder)
{
    g_openFolder = folder;
}

bool ShowMinorPlanetOrbit(HWND mainWindow)
{
    if (!MinorPlanetDrawn(MinorPlanetState()))
        return false;
    SetMinorPlanetShown(1);
    // Coming from another view, the view's switch sets the Orbit Scale to show the object.
    if (Orrery().mode != OrreryMode::OrbitingPlanets)
        ShowOrbitingPlanetsView(mainWindow);
    return true;
}
