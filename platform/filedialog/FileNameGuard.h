// A guard on the common file dialogs of both programs. Wine's Open and Save As dialogs overrun
// their own stack when the name typed, joined to the folder shown, passes MAX_PATH characters
// (whatever buffer the program gives them, narrow or wide), and the program ends. The guard takes
// the dialog's OK (Enter, the Open or Save button) first: such a name is refused with a message
// that names it and says how long it is, and the dialog stays up for another name. The guard is
// put on the dialog's own window as Wine makes it (a hook of the thread on window creation for
// the length of the call), not through the request's hook procedure: for a hook procedure Wine
// builds a child dialog into the file dialog and routes its notifications through it (46 window
// messages and 57 Wine server requests more at each File > Open). So is a device
// name ("com1", "aux.dat": DiskFile.h), which would open a device, and a name
// that the file system would keep under another name or not at all (a character Windows does not
// allow in a name, a trailing dot or blank): the dialog would cut "a\"b.dat" to "b.dat", add the
// extension to "trail.dat " ("trail.dat .dat"), and the system drops the dot of "trail.dat.".
// So is a name that looks like another: one holding a character that shows as nothing (a
// zero-width no-break space before "x.dat"). A name that holds half of a UTF-16 surrogate pair
// (a file named so by another program) is refused too: the programs keep names in UTF-8, which
// cannot hold it.
// Units: characters (UTF-16 code units, as Windows counts a path). Failure: the refusals are
// messages, "" when the name passes.
// Source: the Win32 limit of a path, MAX_PATH (260 characters with its ending NUL); the Win32
// rules of file names (no < > : " / \ | ? * or control characters in a name, and a name's
// trailing dots and blanks dropped); The Unicode Standard's format characters.
#pragma once
#include <windows.h>

#include <string>

// A file name buffer far larger than any name a dialog returns: the longest path the system knows
// (32,767 characters) and its ending NUL.
constexpr DWORD kFileNameChars = 32768;

// The full path a typed name stands for in `folder`: the name itself when it is absolute ("X:\",
// "X:/", "\\server", "\"), otherwise folder, a separator and the name.
std::string TypedFullPath(const std::string& folder, const std::string& typed);
// True when the path (UTF-8) cannot be named by a program of MAX_PATH characters (259 and the
// NUL), counted as Windows counts them, in UTF-16 code units.
bool PathTooLong(const std::string& path);
// The message for such a name: it (in lines of 64 characters), its length and the limit.
std::string PathTooLongMessage(const std::string& path);

// The message refusing a name as Windows gives it (UTF-16) that holds half of a surrogate pair: no
// UTF-8 text holds it, so the name would come back as another ("\uFFFD" in its place); "" when every
// surrogate is paired. The message shows the name with the half as U+FFFD and names the half's code
// unit and place.
std::string UnpairedSurrogateRefusal(const std::wstring& name);

// The message refusing a name (typed, or a path) that the file system would store under another
// name or not at all; "" when every folder and file name in it is sound. A name as a whole in
// quotes is read without them; a drive ("X:") and the names "." and ".." are let be. Refused: a
// character Windows does not allow in a name (< > : " | ? * or a control character), a character
// that shows as nothing (a zero-width no-break space, U+FEFF, a bidirectional override, a C1
// control, ...: the name would look like another), or a name ending in a dot or blank, or a
// device name (DeviceNameRefusal, checked first). The message quotes the name at fault and says
// why.
std::string FileNameRefusal(const std::string& name);

// Why Windows cannot take a name as the dialog holds it (UTF-16: typed, or chosen from its list) in
// `folder` (UTF-8; "" for a full path): half of a character (UnpairedSurrogateRefusal), a full
// path too long (PathTooLongMessage), a device or a name the file system would store otherwise
// (FileNameRefusal); "" when it can. Typed into the dialog (`typed`), a name with a wildcard is the
// dialog's filter of the files it lists, never a file's name: only its length is checked.
std::string ChosenNameRefusal(const std::wstring& name, const std::string& folder, bool typed);

// For the length of the object, the first top-level dialog window the thread makes (the file
// dialog, asked for inside that time) takes the guard as it is made: its OK refuses a name
// ChosenNameRefusal refuses, in a box ("File Name") over the dialog, which stays up for another
// name. While the dialog is disabled (that box, or one of the dialog's own, is up over it) no
// command, WM_CLOSE or window-menu Close reaches it, posted or sent: ended under its box, it was
// cleaned up twice and the program crashed.
class FileDialogGuard {
public:
    FileDialogGuard();
    ~FileDialogGuard();
    FileDialogGuard(const FileDialogGuard&) = delete;
    FileDialogGuard& operator=(const FileDialogGuard&) = delete;
};
