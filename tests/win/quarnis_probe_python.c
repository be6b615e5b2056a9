/* A python.exe for tests of how Quarnis starts and ends its interpreter. It writes beside itself
 * "probe-report.txt": "console=1" when it was given a console window, "shared=1" when it shares
 * the console of the program that started it (the test program's, on Windows), and its process
 * id. When a file "probe-hang" stands beside it, it then waits for ever, as a script
 * held by a service that never answers. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    char folder[MAX_PATH] = {0}, report[MAX_PATH + 32], hang[MAX_PATH + 32];
    DWORD length = GetModuleFileNameA(NULL, folder, MAX_PATH);
    char* slash = strrchr(folder, '\\');
    if (length == 0 || !slash)
        return 2;
    slash[1] = '\0';
    snprintf(report, sizeof report, "%sprobe-report.txt", folder);
    snprintf(hang, sizeof hang, "%sprobe-hang", folder);
    FILE* file = fopen(report, "w");
    if (file) {
        DWORD attached[8];
        fprintf(file, "console=%d shared=%d pid=%lu\n", GetConsoleWindow() != NULL,
                GetConsoleProcessList(attached, 8) > 1, (unsigned long)GetCurrentProcessId());
        fclose(file);
    }
    if (GetFileAttributesA(hang) != INVALID_FILE_ATTRIBUTES)
        Sleep(INFINITE);
    return 0;
}
