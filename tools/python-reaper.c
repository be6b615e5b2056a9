/* python-reaper: runs a command (the python shim's python3) and, when it has ended or this program
 * is asked to end (SIGTERM, SIGINT, SIGHUP), ends every process the command started, however it
 * started it, then exits with the command's status (as sh reports it: the exit code, or 128 plus
 * the signal that ended it).
 *
 * A process group or a session is no bound: a script's child that starts a session of its own
 * (subprocess.Popen(..., start_new_session=True), setsid, a double fork) left both and outlived
 * the script, its Cancel and its deadline. So this program is a child subreaper
 * (PR_SET_CHILD_SUBREAPER): every process below it whose parent ends becomes its child, never
 * init's. Every descendant is then either its child or below a child, and ending the children
 * again and again, reaping each, until it has none left (ECHILD) ends every descendant. Only its
 * own children are signalled, each by a process id that cannot have been reused (a child is not
 * reaped until this program waits for it).
 *
 * The command runs in a session of its own (python3 leads it, as under setsid), with the signal
 * mask and dispositions this program was started with.
 *
 * Built for the host by tools/install-python-shim.sh beside the shim in the prefix's Windows folder;
 * Linux only. Exits with 127 when the command cannot be started. */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

/* The status sh gives for a process that ended with `status` (a waitpid status). */
static int ShellStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 127;
}

/* Sends SIGKILL to every child of this process (read from /proc: each process whose parent is this
 * one). Returns how many were found. */
static int KillChildren(void)
{
    const pid_t self = getpid();
    int found = 0;
    DIR* proc = opendir("/proc");
    if (!proc)
        return 0;
    struct dirent* entry;
    while ((entry = readdir(proc)) != NULL) {
        char* end = NULL;
        const long pid = strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        char path[64], stat[512];
        snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE* file = fopen(path, "r");
        if (!file)
            continue;
        const size_t got = fread(stat, 1, sizeof stat - 1, file);
        fclose(file);
        stat[got] = '\0';
        /* "pid (name) state ppid ...": the name may hold spaces and parentheses; the last ')' ends it. */
        const char* close = strrchr(stat, ')');
        char state = 0;
        long parent = 0;
        if (close && sscanf(close + 1, " %c %ld", &state, &parent) == 2 && parent == self) {
            kill((pid_t)pid, SIGKILL);
            ++found;
        }
    }
    closedir(proc);
    return found;
}

/* Ends every descendant: kills the children, reaps them (their orphans become children), again,
 * until there are none. */
static void EndDescendants(void)
{
    for (;;) {
        KillChildren();
        if (waitpid(-1, NULL, 0) < 0 && errno != EINTR)
            return; /* ECHILD: no child, so no descendant, is left */
    }
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: python-reaper COMMAND [ARGUMENTS...]\n");
        return 127;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        perror("python-reaper: PR_SET_CHILD_SUBREAPER");
        return 127;
    }
    /* The signals this program waits for are blocked before the fork, so none is lost. */
    sigset_t waited, original;
    sigemptyset(&waited);
    sigaddset(&waited, SIGCHLD);
    sigaddset(&waited, SIGTERM);
    sigaddset(&waited, SIGINT);
    sigaddset(&waited, SIGHUP);
    sigprocmask(SIG_BLOCK, &waited, &original);

    const pid_t command = fork();
    if (command < 0) {
        perror("python-reaper: fork");
        return 127;
    }
    if (command == 0) {
        sigprocmask(SIG_SETMASK, &original, NULL);
        setsid();
        execvp(argv[1], argv + 1);
        fprintf(stderr, "python-reaper: %s: %s\n", argv[1], strerror(errno));
        _exit(127);
    }

    /* Until the command ends (other children, orphans reparented here, are reaped as they end) or
     * this program is asked to end. */
    int commandStatus = 0;
    int ended = 0;
    while (!ended) {
        siginfo_t info;
        if (sigwaitinfo(&waited, &info) < 0)
            continue;
        if (info.si_signo != SIGCHLD) {
            commandStatus = (128 + info.si_signo) << 8; /* asked to end: as an exit with 128 + signal */
            break;
        }
        int status = 0;
        pid_t reaped;
        while ((reaped = waitpid(-1, &status, WNOHANG)) > 0) {
            if (reaped == command) {
                commandStatus = status;
                ended = 1;
            }
        }
    }
    EndDescendants();
    return ShellStatus(commandStatus);
}
