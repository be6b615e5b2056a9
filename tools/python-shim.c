/* python.exe for a Wine prefix: runs Debian's /usr/bin/python3 with the given arguments, waits
 * for it and returns its exit status.
 *
 * The environment that the calling program gave this process (Quarnis hands a script its
 * service settings, the credential among them, only there) must reach python3, and no value of
 * it may ever stand on a command line. Wine turns the Windows environment into the Unix one only
 * when a Windows program creates a Unix process with CreateProcess; such a process is detached,
 * and its exit status is lost. So python3 runs under a small /bin/sh that writes its own process
 * id, then python3's exit status, into files of a unique name in the temporary folder; this
 * program waits for the status file (or for the shell to vanish) and returns the status. The
 * status files hold numbers only. The command lines hold the status file's name, the reaper's and
 * python3's own arguments, nothing else. python3, and everything it started, is ended when this
 * program ends first.
 *
 * The files' name is drawn at random (GetTempFileName's sixteen bits, freed again at once, let two
 * programs started in the same millisecond share one name, and each then took the other's status
 * or ended the other's script), and the shell finds this program by the identity of a file, not
 * by its name (a python.exe of another Wine prefix may hold a file of the same name).
 *
 * Every name and argument is taken from Windows and handed on in wide characters (wmain, the W
 * functions): a path or an argument in any script (a user "Ольга", a folder "小惑星") reaches
 * python3 whole, as the UTF-8 Wine makes of the command line for a Unix program, whatever the
 * system's ANSI code page; an ANSI function would have turned each letter beyond it into "?". */
#define _CRT_RAND_S
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef char*(CDECL* UnixNameFunction)(LPCWSTR dosName);

/* The shell's script: $1 is the status file, $2 the reaper (tools/python-reaper.c), the rest the
 * command to run. The command runs under the reaper, in a session of its own: once python3 has
 * ended, or the reaper is told to end (SIGTERM), the reaper ends every process python3 started,
 * a child in a session of its own or orphaned by a double fork included (a process group missed
 * those), as Quarnis's job object ends what a Windows python.exe started; only then does the
 * shell write the status. While the command runs, a watcher tells the reaper to end once this
 * program has gone, so that a program that ends this python.exe (Quarnis's Cancel, its deadline)
 * ends the script and its children too, which Wine, having detached the Unix process, would not
 * do. This program is found as the process (other than the Wine server) that holds the file
 * "<status file>.held" open (that file, by its device and
 * inode: one of the same name in another Wine prefix's temporary folder is another file); it
 * has gone when its process has ended (a zombie that nobody has reaped yet counts as ended). The
 * search waits until that file holds a byte, which this program writes once CreateProcess has
 * returned: Wine starts the shell through a child of this program that forks it and ends, a copy of
 * this program holding the same files, and CreateProcess returns only after that child has ended;
 * found instead of this program, it ended the script at once. When the file is gone, this program
 * ended before the script started, and the script is not started. python3's error stream
 * goes to the file "<status file>.err", which this program passes on to its own error stream once
 * python3 has ended: Wine gives a Unix process only the standard input and output of the program
 * that starts it, never its error stream, so a caller that reads python.exe's error stream (Quarnis
 * reads a user's script's) would find nothing there. This program makes that file before the
 * shell starts and holds it marked to be deleted when closed, so it goes however this program
 * ends (ended at a deadline while python3 was writing a gigabyte to it, it stayed). */
static const char kWrapper[] =
    "s=$1; r=$2; shift 2; echo $$ > \"$s.pid\"; w=; "
    "while [ ! -s \"$s.held\" ]; do [ -e \"$s.held\" ] || { rm -f \"$s.pid\"; exit 0; }; sleep 0.02; done; "
    "for f in $(find /proc/[0-9]*/fd -maxdepth 1 -lname \"*/${s##*/}.held\" 2>/dev/null); do "
    "[ \"$f\" -ef \"$s.held\" ] || continue; q=${f#/proc/}; q=${q%%/*}; "
    "case \"$(readlink /proc/$q/exe 2>/dev/null)\" in */wineserver*) ;; *) w=$q;; esac; done; "
    "alive() { t=$(sed 's/.*) //' /proc/$w/stat 2>/dev/null) && [ -n \"$t\" ] && [ \"${t%% *}\" != Z ]; }; "
    "[ -n \"$w\" ] || [ -e \"$s.held\" ] || { rm -f \"$s.pid\"; exit 0; }; "
    "\"$r\" \"$@\" 2>>\"$s.err\" & p=$!; m=; "
    "if [ -n \"$w\" ]; then (while alive; do sleep 0.2; done; kill -TERM \"$p\" 2>/dev/null) & m=$!; fi; "
    "{ wait \"$p\"; c=$?; } 2>/dev/null; [ -n \"$m\" ] && kill \"$m\" 2>/dev/null; "
    "if [ -z \"$w\" ] || alive; then echo $c > \"$s.part\"; mv \"$s.part\" \"$s\"; else rm -f \"$s\" \"$s.pid\" \"$s.err\"; fi";

/* Appends one argument to a command line, quoted as the C runtime (and Wine) split them. */
static void AppendArgument(wchar_t* line, size_t size, const wchar_t* argument)
{
    size_t n = wcslen(line);
    int quote = argument[0] == L'\0' || wcspbrk(argument, L" \t\"") != NULL;
    size_t backslashes = 0;
    if (n && n + 1 < size)
        line[n++] = L' ';
    if (quote && n + 1 < size)
        line[n++] = L'"';
    for (const wchar_t* c = argument; *c && n + 4 < size; ++c) {
        if (*c == L'\\') {
            ++backslashes;
        } else {
            size_t extra = *c == L'"' ? backslashes + 1 : 0;
            for (size_t k = 0; k < extra && n + 4 < size; ++k)
                line[n++] = L'\\';
            backslashes = 0;
        }
        line[n++] = *c;
    }
    if (quote) {
        for (size_t k = 0; k < backslashes && n + 2 < size; ++k)
            line[n++] = L'\\';
        if (n + 1 < size)
            line[n++] = L'"';
    }
    line[n] = L'\0';
}

static int ReadNumber(const wchar_t* path, long* value)
{
    FILE* file = _wfopen(path, L"r");
    if (!file)
        return 0;
    int read = fscanf(file, "%ld", value) == 1;
    fclose(file);
    return read;
}

static int Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

/* A wide text as UTF-8, for this program's messages; "?" when it cannot be converted. */
static const char* Utf8(const wchar_t* text, char* buffer, int size)
{
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, size, NULL, NULL) <= 0)
        snprintf(buffer, size, "?");
    return buffer;
}

/* A Unix name as Wine gives it (in the host's character set, UTF-8) in wide characters; returns
 * 0 when it does not fit. */
static int WideOfUnixName(const char* name, wchar_t* wide, int size)
{
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, wide, size) > 0;
}

/* Names the status file "<folder>qps<sixteen random hex digits>.tmp" and holds "<name>.held", made
 * new (so no other python.exe of this prefix uses the name) and deleted when this program ends.
 * Returns INVALID_HANDLE_VALUE when no such file could be made. */
static HANDLE HoldUniqueName(const wchar_t* folder, wchar_t* status, size_t size)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        unsigned int high = 0, low = 0;
        if (rand_s(&high) || rand_s(&low))
            return INVALID_HANDLE_VALUE;
        wchar_t held[MAX_PATH + 8];
        _snwprintf(status, size, L"%lsqps%08x%08x.tmp", folder, high, low);
        status[size - 1] = L'\0';
        _snwprintf(held, MAX_PATH + 8, L"%ls.held", status);
        held[MAX_PATH + 7] = L'\0';
        HANDLE file = CreateFileW(held, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, NULL);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

/* Writes the bytes of the error stream's file to this program's error stream (nothing when it has
 * none), then closes the file, which deletes it. */
static void PassOnErrorStream(HANDLE file)
{
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (file == INVALID_HANDLE_VALUE)
        return;
    char block[65536];
    DWORD got = 0, written = 0;
    while (ReadFile(file, block, sizeof block, &got, NULL) && got) {
        if (!error || error == INVALID_HANDLE_VALUE || !WriteFile(error, block, got, &written, NULL))
            break;
    }
    CloseHandle(file);
}

int wmain(int argc, wchar_t** argv)
{
    char shown[4 * MAX_PATH];
    UnixNameFunction unixName =
        (UnixNameFunction)GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    if (!unixName) {
        fprintf(stderr, "python shim: this is not Wine; install Python for Windows instead\n");
        return 127;
    }
    /* A status file name that no one else uses, held by "<status file>.held" (see the shell's
     * script): the shell's mv makes the status file once python3 has ended. */
    wchar_t folder[MAX_PATH], status[MAX_PATH], pidFile[MAX_PATH + 8], part[MAX_PATH + 8], errorFile[MAX_PATH + 8];
    DWORD folderSize = GetTempPathW(MAX_PATH, folder);
    HANDLE held = folderSize && folderSize + 32 < MAX_PATH ? HoldUniqueName(folder, status, MAX_PATH)
                                                           : INVALID_HANDLE_VALUE;
    if (held == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "python shim: no temporary file\n");
        return 127;
    }
    _snwprintf(pidFile, MAX_PATH + 8, L"%ls.pid", status);
    _snwprintf(part, MAX_PATH + 8, L"%ls.part", status);
    _snwprintf(errorFile, MAX_PATH + 8, L"%ls.err", status);
    char* unixStatus = unixName(status);
    static wchar_t wideStatus[32768];
    if (!unixStatus || !WideOfUnixName(unixStatus, wideStatus, 32768)) {
        fprintf(stderr, "python shim: no Unix name for %s\n", Utf8(status, shown, sizeof shown));
        return 127;
    }

    /* The reaper, beside this program in the Windows folder (a Unix program: its Unix name). */
    wchar_t reaperPath[MAX_PATH];
    UINT windowsLength = GetWindowsDirectoryW(reaperPath, MAX_PATH - 16);
    char* unixReaper = NULL;
    static wchar_t wideReaper[32768];
    if (windowsLength && windowsLength < MAX_PATH - 16 && Exists(wcscat(reaperPath, L"\\python-reaper")))
        unixReaper = unixName(reaperPath);
    if (!unixReaper || !WideOfUnixName(unixReaper, wideReaper, 32768)) {
        fprintf(stderr, "python shim: no python-reaper in the Windows folder; run tools/install-python-shim.sh\n");
        return 127;
    }

    /* The shell: /bin/sh, reached by Wine through the drive of the host's root; in a prefix that
     * maps no drive there (the soak's), the link "sh" to it in the Windows folder. */
    wchar_t shellPath[MAX_PATH] = L"/bin/sh";
    UINT folderLength = GetWindowsDirectoryW(shellPath, MAX_PATH - 4);
    if (folderLength == 0 || folderLength >= MAX_PATH - 4 || !Exists(wcscat(shellPath, L"\\sh")))
        wcscpy(shellPath, L"/bin/sh");

    static wchar_t wrapper[sizeof kWrapper];
    MultiByteToWideChar(CP_UTF8, 0, kWrapper, -1, wrapper, sizeof kWrapper);
    static wchar_t line[32768];
    line[0] = L'\0';
    const size_t size = sizeof line / sizeof line[0];
    AppendArgument(line, size, shellPath);
    AppendArgument(line, size, L"-c");
    AppendArgument(line, size, wrapper);
    AppendArgument(line, size, L"sh");
    AppendArgument(line, size, wideStatus);
    AppendArgument(line, size, wideReaper);
    AppendArgument(line, size, L"/usr/bin/python3");
    for (int k = 1; k < argc; ++k)
        AppendArgument(line, size, argv[k]);
    HeapFree(GetProcessHeap(), 0, unixStatus);
    HeapFree(GetProcessHeap(), 0, unixReaper);

    /* The error stream's file, deleted when this program closes it or ends (the shell appends). */
    HANDLE errorStream = CreateFileW(errorFile, GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process = {0};
    fflush(NULL);
    if (!CreateProcessW(NULL, line, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        fprintf(stderr, "python shim: %s could not be started (%lu)\n", Utf8(shellPath, shown, sizeof shown),
                GetLastError());
        return 127;
    }
    if (process.hThread)
        CloseHandle(process.hThread);
    if (process.hProcess)
        CloseHandle(process.hProcess);
    /* Tells the shell's watcher that Wine's child that started it has ended: from now on only this
     * process (and the Wine server) holds "<status file>.held"; the write makes this process hold it. */
    DWORD written = 0;
    if (!WriteFile(held, "1", 1, &written, NULL) || written != 1) {
        CloseHandle(held); /* the shell then ends without starting the script */
        held = INVALID_HANDLE_VALUE;
    }

    /* Waits for the status; gives up when the shell never starts or vanishes without one. */
    long code = 127, shell = 0;
    DWORD start = GetTickCount();
    for (;;) {
        if (ReadNumber(status, &code))
            break;
        if (!shell && !ReadNumber(pidFile, &shell) && GetTickCount() - start > 30000) {
            fprintf(stderr, "python shim: the shell did not start\n");
            code = 127;
            break;
        }
        if (shell) {
            wchar_t proc[64];
            /* The shell's /proc entry by its Unix name: no drive need lead there. */
            _snwprintf(proc, 64, L"\\\\?\\unix\\proc\\%ld", shell);
            if (!Exists(proc) && !ReadNumber(status, &code)) {
                fprintf(stderr, "python shim: python3 ended without a status\n");
                code = 127;
                break;
            }
        }
        Sleep(20);
    }
    DeleteFileW(status);
    DeleteFileW(pidFile);
    DeleteFileW(part);
    PassOnErrorStream(errorStream);
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    return (int)code;
}
