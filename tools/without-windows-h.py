#!/usr/bin/env python3
"""Prints the sources among the given ones that do not include <windows.h>, one a line.

A Win32 target of the Windows build compiles from a precompiled <windows.h> (caelvex_windows_pch in
cmake/Libraries.cmake), which comes before everything a source includes. A source that does not
include it, directly or through the repository's headers it includes with quotes, is compiled
without it, so that no source sees the Win32 declarations and macros it would not see alone.

Usage: without-windows-h.py FILE...
"""
import os
import re
import sys

from source_tree import repository_headers

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def includes_windows_h(path, headers, seen):
    """Whether PATH includes <windows.h>, directly or through the repository's headers it includes
    with quotes (a name matched by the end of its path, every match followed)."""
    for kind, name in INCLUDE.findall(open(path, encoding="utf-8").read()):
        if kind == "<":
            if name.lower() == "windows.h":
                return True
            continue
        tail = "/" + name.lstrip("./")
        for header in headers:
            if header.endswith(tail) and header not in seen:
                seen.add(header)
                if includes_windows_h(header, headers, seen):
                    return True
    return False


def main(paths):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    headers = repository_headers(root)
    for path in paths:
        if path.endswith((".c", ".cpp", ".cc", ".cxx")) and not includes_windows_h(path, headers, set()):
            print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
