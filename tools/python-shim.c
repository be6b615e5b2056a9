/* python.exe for a Wine prefix: runs Debian's /usr/bin/python3 with the given arguments, waits
 * for it and returns its exit status. Wine starts a Unix program named directly on a command line
 * without waiting for it and loses its exit status, so a script's failure could not be seen;
 * ntdll's __wine_unix_spawnvp waits. The Windows environment (which the calling program may have
 * changed) is handed on through /usr/bin/env, minus the variables whose Windows values would
 * mislead a Unix program (search path, temporary directories). */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef NTSTATUS(CDECL* SpawnFunction)(char* const argv[], int wait);

static int IsPosixName(const char* entry, size_t length)
{
    if (length == 0 || !(entry[0] == '_' || (entry[0] >= 'A' && entry[0] <= 'Z') || (entry[0] >= 'a' && entry[0] <= 'z')))
        return 0;
    for (size_t k = 0; k < length; ++k) {
        char c = entry[k];
        if (!(c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return 0;
    }
    return 1;
}

static int IsWindowsOnly(const char* entry, size_t length)
{
    static const char* const names[] = {"PATH", "PATHEXT", "TEMP", "TMP", "COMSPEC", "SYSTEMROOT",
                                        "WINDIR", "HOME", "USERPROFILE", "APPDATA", "LOCALAPPDATA"};
    for (size_t k = 0; k < sizeof names / sizeof names[0]; ++k)
        if (strlen(names[k]) == length && _strnicmp(entry, names[k], length) == 0)
            return 1;
    return 0;
}

int main(int argc, char** argv)
{
    SpawnFunction spawn = (SpawnFunction)GetProcAddress(GetModuleHandleA("ntdll.dll"), "__wine_unix_spawnvp");
    if (!spawn) {
        fprintf(stderr, "python shim: this is not Wine; install Python for Windows instead\n");
        return 127;
    }
    char* block = GetEnvironmentStringsA();
    size_t count = 0;
    for (char* entry = block; *entry; entry += strlen(entry) + 1)
        ++count;
    char** args = calloc(count + argc + 3, sizeof(char*));
    size_t n = 0;
    args[n++] = "/usr/bin/env";
    for (char* entry = block; *entry; entry += strlen(entry) + 1) {
        const char* equals = strchr(entry, '=');
        if (!equals || equals == entry)
            continue;
        size_t length = (size_t)(equals - entry);
        if (IsPosixName(entry, length) && !IsWindowsOnly(entry, length))
            args[n++] = entry;
    }
    args[n++] = "/usr/bin/python3";
    for (int k = 1; k < argc; ++k)
        args[n++] = argv[k];
    args[n] = NULL;
    return (int)spawn(args, 1);
}
