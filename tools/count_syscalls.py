"""count_syscalls.py TRACE THREADS: the system calls of one process in a trace of `strace -f -o
TRACE -p PID`, THREADS listing the process's threads when the trace began (ls /proc/PID/task).
The process is those threads and every thread they start (clone with CLONE_THREAD); every other
process the trace followed (a program it started, and what that started) is counted apart. Prints
one line: the process's calls and its file opens (open, openat, openat2, creat), the calls it
makes most, then the same of the others."""
import collections
import re
import sys

CALL = re.compile(r"^(\d+)\s+(?:<\.\.\. (\w+) resumed>(.*)|(\w+)\((.*))$")
OPENS = ("open", "openat", "openat2", "creat")
STARTS = ("clone", "clone3", "fork", "vfork")


def read(trace):
    """Each call once (at its start) as (thread, name), and each thread or process started:
    (starter, started, as a thread)."""
    calls, started, pending = [], [], {}
    for line in open(trace, errors="replace"):
        found = CALL.match(line.rstrip("\n"))
        if not found:
            continue  # signals (---) and ends (+++)
        thread = int(found.group(1))
        if found.group(4):
            name, rest = found.group(4), found.group(5)
            calls.append((thread, name))
            if rest.endswith("<unfinished ...>"):
                pending[thread] = rest
                continue
            arguments = rest
        else:
            name, arguments = found.group(2), pending.pop(thread, "") + found.group(3)
        result = re.search(r"\)\s+=\s+(\d+)", arguments)
        if name in STARTS and result and int(result.group(1)) > 0:
            started.append((thread, int(result.group(1)), "CLONE_THREAD" in arguments))
    return calls, started


def summary(counts):
    total = sum(counts.values())
    opens = sum(counts[name] for name in OPENS)
    most = ", ".join("%s %d" % item for item in counts.most_common(6))
    return "%d system calls, %d file opens (%s)" % (total, opens, most)


def main():
    calls, started = read(sys.argv[1])
    own = {int(line) for line in open(sys.argv[2]) if line.strip()}
    grew = True
    while grew:
        grew = False
        for starter, thread, as_thread in started:
            if as_thread and starter in own and thread not in own:
                own.add(thread)
                grew = True
    process, others = collections.Counter(), collections.Counter()
    for thread, name in calls:
        (process if thread in own else others)[name] += 1
    print("quarnis.exe %s; the processes it started %s" % (summary(process), summary(others)))


main()
