// The Text Editor's file operations: whole files, raw text, no conversion of line ends.
#include "TextEditorFiles.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "FileDialogs.h"
#include "FormatNumber.h"
#include "MainState.h"
#include "ShellServices.h"
#include "ViewPainters.h"

namespace {

constexpr int kEditorEdit = 5004;
// Files larger than this are not taken into the editor (its text is held whole in memory).
constexpr LONGLONG kLargestText = 64LL << 20;

HFONT g_editorFont = nullptr; // the Verdana font last given to edit 5004

HWND EditorEdit()
{
    return g_hTextEditor ? GetDlgItem(g_hTextEditor, kEditorEdit) : nullptr;
}

// The editor font's settings: Verdana 12 pt at the screen's resolution.
void SetEditorFontSettings()
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    std::strcpy(lf.lfFaceName, "Verdana");
    fontFace = lf.lfFaceName;
    fontSize = 12;
    lf.lfHeight = -MulDiv(fontSize * 10, GetDeviceCaps(screen, LOGPIXELSY), 720);
    fontHeight = lf.lfHeight;
    lf.lfWidth = 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = 0;
    lf.lfWeight = 400;
    lf.lfItalic = lf.lfUnderline = lf.lfStrikeOut = 0;
    fontWeight = lf.lfWeight;
    fontItalic = lf.lfItalic;
    ReleaseDC(nullptr, screen);
}

// Gives edit 5004 the editor font; the font it replaces is released once no longer in use.
void SetEditorFont()
{
    SetEditorFontSettings();
    HFONT font = CreateFontA(fontHeight, 0, 0, 0, fontWeight, fontItalic, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             fontFace.c_str());
    if (!font)
        return;
    SendMessageA(EditorEdit(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (g_editorFont)
        DeleteObject(g_editorFont);
    g_editorFont = font;
}

// The whole file as text (up to its first zero byte, as the edit shows it); false when it cannot be read.
bool ReadWholeFile(const char* path, std::vector<char>& text)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart <= kLargestText;
    if (ok) {
        text.assign(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
        DWORD read = 0;
        ok = size.QuadPart == 0 ||
             (ReadFile(file, text.data(), static_cast<DWORD>(size.QuadPart), &read, nullptr) &&
              read == static_cast<DWORD>(size.QuadPart));
    }
    CloseHandle(file);
    return ok;
}

// Writes all of text to a new file at path; false on any failure or short write.
bool WriteNewFile(const char* path, const char* text, DWORD length)
{
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, text, length, &written, nullptr) && written == length;
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    return ok;
}

} // namespace

int LoadFile(HWND window, const char* path)
{
    (void)window;
    SetEditorFont();
    int result = 0;
    std::vector<char> text;
    if (path && ReadWholeFile(path, text))
        result = SetWindowTextA(EditorEdit(), text.data()) ? 1 : 0;
    SetActiveWindow(EditorEdit());
    SetFocus(EditorEdit());
    return result;
}

int SaveFile(HWND edit, const char* path)
{
    if (!edit || !path || !*path)
        return 0;
    const int length = GetWindowTextLengthA(edit);
    if (length <= 0)
        return 0; // nothing to write: the file is left as it is
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    const int fetched = GetWindowTextA(edit, text.data(), length + 1);
    if (fetched <= 0)
        return 0;

    char temporary[MAX_PATH + 16];
    if (std::snprintf(temporary, sizeof temporary, "%s.tmp~", path) >= static_cast<int>(sizeof temporary))
        return 0;
    if (!WriteNewFile(temporary, text.data(), static_cast<DWORD>(fetched)) ||
        !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary);
        return 0;
    }
    return 1;
}

void TextEditorStartUpDlg(HINSTANCE instance, HWND window)
{
    (void)instance;
    (void)window;
    SetWindowTextA(EditorEdit(), "");
    SetEditorFont();
    SetFocus(EditorEdit());
}

int DoFileSave(HWND window)
{
    (void)window;
    if (open_Filename[0] != '\0')
        SaveFile(EditorEdit(), open_Filename);
    return 0;
}

int DoFileOpenSave(HWND owner, int save)
{
    char path[MAX_PATH] = "";
    OPENFILENAMEA dialog;
    ZeroMemory(&dialog, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = "Dat Files (*.dat)\0*.dat\0All Files (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = "dat";

    if (save) {
        // An empty editor is refused before a file is chosen: saving it would only destroy a file.
        if (GetWindowTextLengthA(EditorEdit()) <= 0) {
            CaelvexMessageBox(owner, "Save file failed.\nThe Text Editor holds no text to save.", "Error",
                              MB_OK | MB_ICONWARNING);
            return 0;
        }
        dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
        if (!ChooseFileName(&dialog, 1))
            return 1;
        if (!SaveFile(EditorEdit(), path)) {
            CaelvexMessageBox(owner, "Save file failed.\nThe file on disk was not changed.", "Error",
                              MB_OK | MB_ICONWARNING);
            return 0;
        }
        return 1;
    }

    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!ChooseFileName(&dialog, 0))
        return 1;
    openFilename = path;
    CopyToBuffer(open_Filename, sizeof open_Filename, path);
    if (!LoadFile(EditorEdit(), path)) {
        CaelvexMessageBox(owner, "Load of file failed.", "Error", MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}
