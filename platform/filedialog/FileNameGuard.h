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
// A name that holds half of a UTF-16 surrogate pair (a file named so by another program) is
// refused too: the programs keep names in UTF-8, which cannot hold it.
// Units: characters (UTF-16 code units, as Windows counts a path). Failure: what the dialog call returns (FALSE when cancelled or failed).
// Source: the Win32 limit of a path, MAX_PATH (260 characters with its ending NUL); the Win32
// rules of file names (no < > : " / \ | ? * or control characters in a name, and a name's
// trailing dots and blanks dropped).
#pragma once
#include <windows.h>

#include <commdlg.h>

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
// character Windows does not allow in a name (< > : " | ? * or a control character), or a name
// ending in a dot or blank, or a device name (DeviceNameRefusal, checked first). The message quotes
// the name at fault and says why.
std::string FileNameRefusal(const std::string& name);

// Makes the request an Explorer-style dialog, the one the guard serves (a request in either form:
// Caelvex fills its requests' texts in UTF-8 and shows them through the wide dialog).
void GuardLongFileNames(OPENFILENAMEW& request);
void GuardLongFileNames(OPENFILENAMEA& request);

// GetOpenFileNameW or GetSaveFileNameW (called through a pointer: a program may load comdlg32
// late).
typedef BOOL(WINAPI* WideFileDialogCall)(OPENFILENAMEW*);

// Shows the dialog by `call` with the guard on its OK: the first top-level dialog window the
// thread makes during the call, the file dialog, takes the guard as it is made. The name typed and
// its folder are read in UTF-16 and checked as UTF-8, the guard's box in wide characters. Returns
// what `call` returns.
BOOL ShowGuardedFileDialog(WideFileDialogCall call, OPENFILENAMEW& request);
