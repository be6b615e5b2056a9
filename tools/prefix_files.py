#!/usr/bin/env python3
"""Shares the program files of Wine prefixes by hard links, and gives a prefix copies of its own of
the rest.

A Wine prefix is about 695 MB, nearly all of it the program files Wine installs into it (the
programs, libraries, drivers and code pages outside the user's folders: .dll, .exe, .nls, ...),
the same bytes in every prefix one Wine makes, which nothing in a run writes. Everything else (the
registry, win.ini, the user's folders with their temporary files and documents) is what Wine and
the programs write, and each prefix keeps its own.

    prefix_files.py own PREFIX           each file of PREFIX but its program files becomes a copy of
                                         its own (written aside and renamed over it), so that
                                         nothing a run writes reaches the prefix PREFIX was
                                         hard-linked from (tools/at-screen-scale)
    prefix_files.py share PREFIX SOURCE  each program file of PREFIX that is byte for byte the file
                                         of the same name in SOURCE becomes a hard link to it
                                         (tools/user-prefix: the user's prefix and the tests' one)

Exits with 1, naming the file, when one cannot be copied or linked (a file Wine removed meanwhile),
2 for a usage error. Standard library only.
"""
import filecmp
import os
import shutil
import sys

PROGRAM_SUFFIXES = (".dll", ".exe", ".nls", ".drv", ".sys", ".ocx", ".cpl", ".acm", ".tlb", ".ds", ".ax", ".com",
                    ".msstyles")


def is_program_file(relative):
    """Whether a prefix's file (its path inside the prefix) is one of the program files."""
    parts = relative.split(os.sep)
    in_users = len(parts) > 2 and parts[0] == "drive_c" and parts[1] == "users"
    return not in_users and relative.lower().endswith(PROGRAM_SUFFIXES)


def prefix_files(prefix):
    """The path inside the prefix of each of its regular files (links are left alone)."""
    for folder, _, names in os.walk(prefix):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                yield os.path.relpath(path, prefix)


def own_copies(prefix):
    """Makes each file of the prefix but its program files a copy of its own."""
    for relative in list(prefix_files(prefix)):
        if not is_program_file(relative):
            path = os.path.join(prefix, relative)
            shutil.copy2(path, path + ".own")
            os.replace(path + ".own", path)


def share(prefix, source):
    """Links each program file of the prefix that is the same as the source's file of that name to
    it; returns (files, bytes) linked."""
    files = size = 0
    for relative in list(prefix_files(prefix)):
        path, theirs = os.path.join(prefix, relative), os.path.join(source, relative)
        if not is_program_file(relative) or not os.path.isfile(theirs) or os.path.islink(theirs):
            continue
        if os.path.samefile(path, theirs) or not filecmp.cmp(path, theirs, shallow=False):
            continue
        os.link(theirs, path + ".shared")
        os.replace(path + ".shared", path)
        files += 1
        size += os.path.getsize(path)
    return files, size


def main(argv):
    if not (len(argv) == 3 and argv[1] == "own" or len(argv) == 4 and argv[1] == "share"):
        print("usage: prefix_files.py own PREFIX | share PREFIX SOURCE", file=sys.stderr)
        return 2
    try:
        if argv[1] == "own":
            own_copies(argv[2])
        else:
            files, size = share(argv[2], argv[3])
            print(f"{argv[2]}: {files} program files ({size >> 20} MB) shared with {argv[3]}")
    except OSError as error:
        print(f"prefix_files: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
