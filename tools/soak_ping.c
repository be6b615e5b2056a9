/* Watchdog of the soak test (tools/soak): asks a program's main window, from another process,
 * whether its thread still answers.
 *
 *   soak_ping CLASS EXE INTERVAL_MS TIMEOUT_MS
 *
 * Waits for the top-level window of class CLASS that belongs to a process whose image file is
 * named EXE (so that a window of the same class in a test executable is never taken), then every
 * INTERVAL_MS sends it WM_NULL with SendMessageTimeout(SMTO_ABORTIFHUNG, TIMEOUT_MS): a thread
 * that runs its message loop answers at once. One line per ping on the standard output:
 *   wait                      no such window yet
 *   ok HWND PID TID MS        the window's thread answered after MS milliseconds
 *   miss HWND PID TID MS      no answer within the timeout (or the system already takes the
 *                             window for hung); MS is how long the call waited
 *   gone HWND PID TID         the window no longer exists; the helper ends
 * HWND, PID and TID (the process and the window's thread) are hexadecimal, as winedbg shows them.
 *
 *   soak_ping click EXE TITLE CAPTION
 *
 * Posts BM_CLICK, from outside the program as another process's click would come, to the button
 * captioned CAPTION of a top-level window titled TITLE ("*": any title), or else of its kind (the
 * title's part before " - ": a result window's title names its object, "Ephemeris Data - 1 Ceres",
 * which a log may not), of the process whose image file is named EXE, hidden or shown (a shown
 * one first). Writes "posted HWND" and ends with 0, or
 * "none" and 1 when there is no such button. The soak's replay sends its button-click and
 * directed-query lines this way. Every title, caption and name is taken and compared in wide
 * characters (wmain, the W functions), so one in any script is found whole.
 *
 *   soak_ping command EXE TITLE ID post|send
 *
 * Posts (or sends, waiting at most 5 s for the answer) WM_COMMAND ID, as another process's
 * command comes, to the top-level window titled TITLE (or of its kind) of that process, a shown
 * one first. Writes "posted HWND" (or "sent HWND") and ends with 0, or "none" and 1. The soak's
 * replay sends the lines of another random-input tool this way: a command posted or sent to a
 * window, and IDCANCEL (2) posted to a file dialog ("Open") while its box is up. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct Search {
    const wchar_t* className;
    const wchar_t* exeName;
    HWND found;
};

/* The file name part of a path (after the last backslash or slash). */
static const wchar_t* FileNamePart(const wchar_t* path)
{
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'\\' || *p == L'/')
            name = p + 1;
    return name;
}

static BOOL ProcessImageIs(DWORD pid, const wchar_t* exeName)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return FALSE;
    wchar_t path[MAX_PATH] = L"";
    DWORD size = MAX_PATH;
    BOOL named = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    return named && lstrcmpiW(FileNamePart(path), exeName) == 0;
}

static BOOL CALLBACK TakeMatchingWindow(HWND window, LPARAM data)
{
    struct Search* search = (struct Search*)data;
    wchar_t name[256] = L"";
    if (!GetClassNameW(window, name, 256) || lstrcmpW(name, search->className) != 0)
        return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (!ProcessImageIs(pid, search->exeName))
        return TRUE;
    search->found = window;
    return FALSE;
}

static HWND FindProgramWindow(const wchar_t* className, const wchar_t* exeName)
{
    struct Search search = {className, exeName, NULL};
    EnumWindows(TakeMatchingWindow, (LPARAM)&search);
    return search.found;
}

struct ButtonSearch {
    const wchar_t* exeName;
    const wchar_t* title;
    const wchar_t* caption; /* NULL: the top-level window itself */
    BOOL shownOnly;
    BOOL byKind; /* the title's kind is enough */
    HWND found;
};

/* The length of a title's kind: its part before " - ", the whole title when it has none. */
static size_t KindLength(const wchar_t* title)
{
    const wchar_t* dash = wcsstr(title, L" - ");
    return dash ? (size_t)(dash - title) : wcslen(title);
}

/* The window's title is the one searched for, or (byKind) of its kind. */
static BOOL TitleMatches(const struct ButtonSearch* search, const wchar_t* title)
{
    if (lstrcmpW(search->title, L"*") == 0 || lstrcmpW(title, search->title) == 0)
        return TRUE;
    const size_t kind = KindLength(search->title);
    return search->byKind && KindLength(title) == kind && wcsncmp(title, search->title, kind) == 0;
}

static BOOL CALLBACK TakeButton(HWND child, LPARAM data)
{
    struct ButtonSearch* search = (struct ButtonSearch*)data;
    wchar_t text[256] = L"";
    wchar_t kind[32] = L"";
    GetWindowTextW(child, text, 256);
    GetClassNameW(child, kind, 32);
    if (lstrcmpiW(kind, L"Button") != 0 || lstrcmpW(text, search->caption) != 0)
        return TRUE;
    search->found = child;
    return FALSE;
}

static BOOL CALLBACK SearchTopLevel(HWND window, LPARAM data)
{
    struct ButtonSearch* search = (struct ButtonSearch*)data;
    wchar_t title[256] = L"";
    DWORD pid = 0;
    if (search->shownOnly && !IsWindowVisible(window))
        return TRUE;
    GetWindowTextW(window, title, 256);
    if (!TitleMatches(search, title))
        return TRUE;
    GetWindowThreadProcessId(window, &pid);
    if (!ProcessImageIs(pid, search->exeName))
        return TRUE;
    if (!search->caption) {
        search->found = window;
        return FALSE;
    }
    EnumChildWindows(window, TakeButton, data);
    return search->found == NULL;
}

/* A shown window of that title, a hidden one, then a shown and a hidden one of its kind; the
 * button of that caption in it, or (caption NULL) the window itself. */
static HWND FindInProgram(const wchar_t* exeName, const wchar_t* title, const wchar_t* caption)
{
    struct ButtonSearch search = {exeName, title, caption, TRUE, FALSE, NULL};
    for (int pass = 0; pass < 4 && !search.found; ++pass) {
        search.shownOnly = pass % 2 == 0;
        search.byKind = pass >= 2;
        EnumWindows(SearchTopLevel, (LPARAM)&search);
    }
    return search.found;
}

static int SendCommand(const wchar_t* exeName, const wchar_t* title, const wchar_t* id, const wchar_t* how)
{
    HWND window = FindInProgram(exeName, title, NULL);
    const WPARAM command = (WPARAM)wcstoul(id, NULL, 10);
    const BOOL send = wcscmp(how, L"send") == 0;
    DWORD_PTR result = 0;
    if (!window || !(send ? SendMessageTimeoutW(window, WM_COMMAND, command, 0, SMTO_NORMAL, 5000, &result)
                          : PostMessageW(window, WM_COMMAND, command, 0))) {
        printf("none\n");
        return 1;
    }
    printf("%s %p\n", send ? "sent" : "posted", (void*)window);
    return 0;
}

static int PostClick(const wchar_t* exeName, const wchar_t* title, const wchar_t* caption)
{
    HWND button = FindInProgram(exeName, title, caption);
    if (!button || !PostMessageW(button, BM_CLICK, 0, 0)) {
        printf("none\n");
        return 1;
    }
    printf("posted %p\n", (void*)button);
    return 0;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc == 5 && wcscmp(argv[1], L"click") == 0)
        return PostClick(argv[2], argv[3], argv[4]);
    if (argc == 6 && wcscmp(argv[1], L"command") == 0)
        return SendCommand(argv[2], argv[3], argv[4], argv[5]);
    if (argc != 5) {
        fprintf(stderr, "usage: soak_ping CLASS EXE INTERVAL_MS TIMEOUT_MS | soak_ping click EXE TITLE CAPTION | "
                        "soak_ping command EXE TITLE ID post|send\n");
        return 2;
    }
    const wchar_t* className = argv[1];
    const wchar_t* exeName = argv[2];
    DWORD interval = (DWORD)wcstoul(argv[3], NULL, 10);
    UINT timeout = (UINT)wcstoul(argv[4], NULL, 10);

    HWND window = NULL;
    while (!(window = FindProgramWindow(className, exeName))) {
        printf("wait\n");
        fflush(stdout);
        Sleep(interval);
    }
    DWORD pid = 0;
    DWORD tid = GetWindowThreadProcessId(window, &pid);
    for (;;) {
        if (!IsWindow(window)) {
            printf("gone %p %04lx %04lx\n", (void*)window, pid, tid);
            fflush(stdout);
            return 0;
        }
        DWORD_PTR result = 0;
        DWORD start = GetTickCount();
        LRESULT answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeout, &result);
        DWORD waited = GetTickCount() - start;
        printf("%s %p %04lx %04lx %lu\n", answered ? "ok" : "miss", (void*)window, pid, tid, waited);
        fflush(stdout);
        Sleep(interval);
    }
}
