// The text dialogs' file operations: whole files, read by the one disk-file reader and the one
// text decoder, shown and taken back as wide-character text, written in the form they were read in.
#include "TextEditorFiles.h"

#include <algorithm>
#include <string>

#include "DiskFile.h"
#include "ElementsFile.h"
#include "LoadedMinorPlanet.h"
#include "FileDialogs.h"
#include "WindowHandles.h"
#include "ResourceIds.h"
#include "SaveName.h"
#include "ShellServices.h"
#include "TextDecoder.h"
#include "TextEditorState.h"
#include "WideText.h"
#include "WindowsText.h"

namespace {

HFONT g_textEditorFont = nullptr;
HFONT g_orbitalDataFont = nullptr;
HFONT g_observationLogFont = nullptr;

} // namespace

const TextFileDialog kTextEditorFiles = {
    "Text Editor", &ProgramWindows::hTextEditor, IDC_EDITOR_TEXT, IDC_EDITOR_TEXT,
    "Dat Files (*.dat)|*.dat|All Files (*.*)|*.*|", "dat", false, true, nullptr, "Save file failed.", 0,
    &g_textEditorFont, kLargestTextBytes};

const TextFileDialog kOrbitalDataFiles = {"Orbital Data",
                                          &ProgramWindows::hOrbitalData,
                                          IDC_ORBITAL_DATA_TEXT,
                                          IDC_ORBITAL_DATA_HELP,
                                          "Data Files (*.dat)|*.dat|",
                                          "dat",
                                          true,
                                          false,
                                          "Orbital Data: ",
                                          "Save file failed.",
                                          -18,
                                          &g_orbitalDataFont,
                                          kElementsFileMaxBytes};

const TextFileDialog kObservationLogFiles = {
    "Observation Log", &ProgramWindows::hObservationLog, IDC_OBSERVATION_LOG_TEXT, IDC_OBSERVATION_LOG_HELP,
    "Data Files (*.dat)|*.dat|", "dat", true, false, nullptr, "Save file failed.", 0,
    &g_observationLogFont, kLargestTextBytes};

namespace {

HWND Edit(const TextFileDialog& files)
{
    return Windows().*files.dialog ? GetDlgItem(Windows().*files.dialog, files.edit) : nullptr;
}

// Gives the edit font to the dialog's edit; the font it replaces is released.
void SetEditFont(const TextFileDialog& files, HFONT font)
{
    if (!font)
        return;
    SendMessageW(Edit(files), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (*files.font)
        DeleteObject(*files.font);
    *files.font = font;
}

// The editor font's settings: Verdana 12 pt at the screen's resolution.
void TakeEditorFontSettings()
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    const int size = 12;
    SetEditorFontSettings("Verdana", size, -MulDiv(size * 10, GetDeviceCaps(screen, LOGPIXELSY), 720), 400, 0);
    ReleaseDC(nullptr, screen);
}

void SetEditorFont(const TextFileDialog& files)
{
    TakeEditorFontSettings();
    const TextEditorState& font = TextEditorSettings();
    SetEditFont(files, CreateFontW(font.fontHeight, 0, 0, 0, font.fontWeight, font.fontItalic, FALSE, FALSE,
                                   ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, WideOfUtf8(font.fontFace).c_str()));
}

// Creates a new empty file of a name no file had, in the folder of path, and gives its name.
bool CreateFileBeside(const char* path, std::string& created)
{
    std::string folder(path);
    const std::size_t slash = folder.find_last_of("\\/");
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);
    wchar_t name[MAX_PATH] = L"";
    if (GetTempFileNameW(WideOfUtf8(folder).c_str(), L"cvx", 0, name) == 0)
        return false;
    created = Utf8OfWide(name);
    return true;
}

// A file marked read-only is kept by every save: the replacement by MoveFileEx does not fail on
// every system (Wine replaces it), so the mark is checked before anything is written.
bool IsReadOnlyFile(const char* path)
{
    const DWORD attributes = GetFileAttributesW(WideOfUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadOnlyReason(const char* path)
{
    return std::string("The file is marked read-only and was left as it was:\n") + path;
}

// Writes all of text over the file at path; false on any failure or short write.
bool WriteOver(const char* path, const std::string& bytes)
{
    HANDLE file = CreateFileW(WideOfUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    if (!IsDiskFile(file)) {
        CloseHandle(file);
        return false;
    }
    const DWORD length = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), length, &written, nullptr) && written == length;
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    return ok;
}

void ReportSaveFailure(const TextFileDialog& files, HWND owner, const std::string& reason)
{
    CaelvexMessageBox(owner, (std::string(files.saveFailedText) + "\n" + reason).c_str(), "Error",
                      MB_OK | MB_ICONWARNING);
}

// The file dialog's request: the row's filter and extension; a row that keeps its path proposes
// the file shown, the Text Editor's Save As the loaded object's name ("1 Ceres elements.dat") in
// the folder of the file shown, else in Documents, as Quarnis names the file it saves.
FileRequest FileRequestOf(const TextFileDialog& files, HWND owner, FileDialogKind kind)
{
    FileRequest request;
    request.kind = kind;
    request.owner = owner;
    request.filter = files.filter;
    request.extension = files.defaultExtension;
    const std::string& shown = TextEditorSettings().filePath;
    if (files.keepsPath)
        request.proposed = shown;
    else if (files.proposesObjectName && kind == FileDialogKind::Save)
        request.proposed = ProposedSavePath(shown, DocumentsFolder(), MinorPlanetState().ObjectName, SavedResult::Elements);
    return request;
}

// The Save As dialog, then the save; with setTitle, the row's title and the path of the file shown
// afterwards, also when the dialog was cancelled. An empty edit is refused before a file is
// chosen: saving it would only destroy a file. 0 after a reported failure, else 1.
int SaveAs(const TextFileDialog& files, HWND owner, bool setTitle)
{
    if (GetWindowTextLengthW(Edit(files)) <= 0) {
        ReportSaveFailure(files, owner, "The " + std::string(files.name) + " holds no text to save.");
        return 0;
    }
    const FileChoice chosen = ChooseCaelvexFile(FileRequestOf(files, owner, FileDialogKind::Save));
    const char* path = chosen.path.c_str();
    const bool readOnly = chosen && IsReadOnlyFile(path);
    const bool saved = chosen && !readOnly && SaveFile(Edit(files), path);
    // A window that keeps its path shows the file it saved as from now on: "Save" writes over it.
    if (saved && files.keepsPath)
        SetEditorFile(chosen.path);
    if (setTitle && files.saveAsTitle && Windows().*files.dialog)
        SetWindowTextUtf8(Windows().*files.dialog, std::string(files.saveAsTitle) + TextEditorSettings().filePath);
    if (chosen && !saved) {
        ReportSaveFailure(files, owner, readOnly ? ReadOnlyReason(path) : "The file on disk was not changed.");
        return 0;
    }
    return 1;
}

} // namespace

void StartUpTextFileDialog(const TextFileDialog& files)
{
    SetWindowTextW(Edit(files), L"");
    SetEditorFont(files);
    SetFocus(Windows().*files.dialog ? GetDlgItem(Windows().*files.dialog, files.startFocus) : nullptr);
}

namespace {

// The edit's text as UTF-8 (its wide-character text: nothing is lost to the ANSI code page).
std::string EditText(HWND edit)
{
    const int length = GetWindowTextLengthW(edit);
    if (length <= 0)
        return std::string();
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(std::max(GetWindowTextW(edit, &wide[0], length + 1), 0)));
    return Utf8OfWide(wide);
}

// A file's bytes into the edit: decoded (TextDecoder.h; another encoding and a NUL refused, the
// edit left as it was), its form kept for the saves. `why` says why not (0).
int ShowBytes(const TextFileDialog& files, const std::string& bytes, std::string& why)
{
    std::string text;
    TextForm form = TextForm::Utf8;
    if (!EditorTextOfFile(bytes, text, form, why))
        return 0;
    if (!SetWindowTextW(Edit(files), WideOfUtf8(text).c_str())) {
        why = "the window could not take its text.";
        return 0;
    }
    SetOpenFileForm(form);
    return 1;
}

// The editor font, the text (shown, or why not into `reason`), and the focus on the edit.
int ShowInEdit(const TextFileDialog& files, bool read, const std::string& bytes, std::string why, std::string* reason)
{
    SetEditorFont(files);
    const int result = read ? ShowBytes(files, bytes, why) : 0;
    if (reason)
        *reason = result ? std::string() : why;
    SetActiveWindow(Edit(files));
    SetFocus(Edit(files));
    return result;
}

} // namespace

int LoadTextFile(const TextFileDialog& files, const char* path, std::string* reason)
{
    std::string bytes, why;
    const bool read = ReadDiskFile(path, files.largestBytes, bytes, why) == DiskRead::Read;
    return ShowInEdit(files, read, bytes, why, reason);
}

int SaveFile(HWND edit, const char* path)
{
    if (!edit || !path || !*path || !DeviceNameIn(path).empty())
        return 0;
    const std::string text = EditText(edit);
    if (text.empty())
        return 0; // nothing to write: the file is left as it is

    if (IsReadOnlyFile(path))
        return 0;
    std::string temporary;
    if (!CreateFileBeside(path, temporary))
        return 0;
    const std::wstring wideTemporary = WideOfUtf8(temporary);
    if (!WriteOver(temporary.c_str(), EncodedText(text, TextEditorSettings().openFileForm)) ||
        !MoveFileExW(wideTemporary.c_str(), WideOfUtf8(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(wideTemporary.c_str()); // the file this save created, never another
        return 0;
    }
    return 1;
}

int TextFileOpenSave(const TextFileDialog& files, HWND owner, int save)
{
    if (save)
        return SaveAs(files, owner, false);

    const FileChoice chosen = ChooseCaelvexFile(FileRequestOf(files, owner, FileDialogKind::Open));
    if (!chosen)
        return 1;
    std::string reason;
    if (!LoadTextFile(files, chosen.path.c_str(), &reason)) {
        const std::string message = "Load of file failed.\n" + chosen.path + "\n\n" + ReasonSentence(reason);
        CaelvexMessageBox(owner, message.c_str(), "Error", MB_OK | MB_ICONWARNING);
        return 0;
    }
    // Only a file read becomes the one "Save" writes over: a refused one is never written over
    // with the text the edit held before.
    SetEditorFile(chosen.path);
    if (files.fontHeightAfterOpen != 0)
        SetEditFont(files, CreateFontW(files.fontHeightAfterOpen, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr));
    return 1;
}

int TextFileSaveAs(const TextFileDialog& files, HWND owner)
{
    return SaveAs(files, owner, true);
}

int SaveTextFileToCurrent(const TextFileDialog& files)
{
    const char* target = TextEditorSettings().filePath.c_str();
    if (target[0] == '\0')
        return 0;
    // A save that cannot be made says so (the file is kept as it was).
    if (IsReadOnlyFile(target))
        ReportSaveFailure(files, Windows().*files.dialog, ReadOnlyReason(target));
    else if (GetWindowTextLengthW(Edit(files)) > 0 && !SaveFile(Edit(files), target))
        ReportSaveFailure(files, Windows().*files.dialog, "The file on disk was not changed.");
    return 0;
}

int ShowElementsFileText(const std::string& bytes, std::string& reason)
{
    return ShowInEdit(kTextEditorFiles, true, bytes, std::string(), &reason);
}

void TextEditorStartUpDlg(HINSTANCE instance, HWND window)
{
    (void)instance;
    (void)window;
    StartUpTextFileDialog(kTextEditorFiles);
}

int DoFileSave(HWND window)
{
    (void)window;
    return SaveTextFileToCurrent(kTextEditorFiles);
}

int DoFileOpenSave(HWND owner, int save)
{
    return TextFileOpenSave(kTextEditorFiles, owner, save);
}
