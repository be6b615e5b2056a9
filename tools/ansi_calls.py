#!/usr/bin/env python3
"""Lists the calls to Windows' ANSI (...A) functions in the objects a program is linked from.

An ...A function hands Windows a text, or takes one from it, in the system's ANSI code page, where
every letter beyond that page becomes "?": a user "Ольга" on an English Windows is "C:\\users\\?????".
Both programs speak to Windows through the wide (...W) functions only. Here an ...A function is any
function Windows exports under a name ending in "A" whose twin ending in "W" it exports too
(CreateFileA, SetWindowTextA, and also DefWindowProcA, DispatchMessageA, GetWindowLongPtrA,
SetWindowsHookExA, which decide whether a window speaks ANSI); a function without a W twin
(GetProcAddress) takes no text Windows converts. The twins are read from MinGW-w64's import
libraries of the system's DLLs.

The objects checked are the program's own: its object files and the static libraries of the
project it is linked from (each once, however many are named; compiled resources are left
out), never the C runtime or the compiler's libraries, which are not the programs' to change.
What an object uses from a DLL is an undefined symbol "__imp_<name>" (or "<name>", called
through the import library's thunk).

    ansi_calls.py [--allow FILE] [--nm NM] [--import-libs DIR] OBJECT_OR_LIBRARY...

Prints each call found as "<library>(<object>): <function>", one a line, then the count; exits
with 1 when one is found that the allow file does not list, else 0 (2 for a usage error). The
allow file names a function a line, "<function>  <why it must stay>"; "#" starts a comment; a line
without its reason is refused. Allowed calls are printed too, with their reason.
Standard library only; nm is the MinGW-w64 one (x86_64-w64-mingw32-nm) unless --nm says otherwise.
"""
import argparse
import os
import subprocess
import sys

NM = "x86_64-w64-mingw32-nm"
# The DLLs whose functions the programs may call; their import libraries tell the W twins.
SYSTEM_LIBRARIES = ("kernel32", "user32", "gdi32", "comdlg32", "shell32", "advapi32", "comctl32", "ole32",
                    "shlwapi", "winspool", "psapi", "version", "winmm", "shcore", "uxtheme", "ws2_32", "wininet",
                    "winhttp", "msimg32", "oleaut32", "userenv")


def import_library_folder(nm):
    """MinGW-w64's folder of import libraries, beside the nm given (/usr/x86_64-w64-mingw32/lib)."""
    triplet = os.path.basename(nm)[: -len("-nm")] if nm.endswith("-nm") else "x86_64-w64-mingw32"
    return os.path.join("/usr", triplet, "lib")


def undefined_symbols(nm, path):
    """(member, symbol) for every undefined symbol of an object file or of each member of a static
    library; member is the object's name (the file's own for an object file)."""
    out = subprocess.run([nm, "--undefined-only", "--print-file-name", path], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, universal_newlines=True, check=False)
    if out.returncode != 0:
        raise OSError(f"{nm} could not read {path}: {out.stderr.strip()}")
    found = []
    for line in out.stdout.splitlines():
        # "lib.a:member.obj:                 U __imp_CreateFileA" or "file.obj:  U name"
        head, _, symbol = line.rpartition(" U ")
        if not symbol:
            continue
        parts = head.strip().rstrip(":").split(":")
        member = parts[1] if len(parts) > 1 and path.endswith(".a") else os.path.basename(path)
        found.append((member, symbol.strip()))
    return found


def exported_names(nm, folder):
    """The names the system's DLLs export, read from their import libraries ("__imp_" names)."""
    names = set()
    paths = [os.path.join(folder, f"lib{library}.a") for library in SYSTEM_LIBRARIES]
    paths = [path for path in paths if os.path.exists(path)]
    if not paths:
        return names
    out = subprocess.run([nm, "--defined-only"] + paths, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         universal_newlines=True, check=False)
    for line in out.stdout.splitlines():
        symbol = line.rsplit(" ", 1)[-1]
        if symbol.startswith("__imp_"):
            names.add(symbol[len("__imp_"):])
    return names


def ansi_function(symbol, exported):
    """The ANSI function a symbol calls, or None: "__imp_XA" or "XA" where Windows exports both
    XA and XW."""
    name = symbol[len("__imp_"):] if symbol.startswith("__imp_") else symbol
    if len(name) > 1 and name.endswith("A") and name in exported and name[:-1] + "W" in exported:
        return name
    return None


def read_allowed(path):
    """{function: reason} from an allow file; raises ValueError for a line without its reason."""
    allowed = {}
    if not path:
        return allowed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split(None, 1)
            if len(parts) < 2:
                raise ValueError(f"{path}:{number}: {parts[0]} is allowed without a reason")
            allowed[parts[0]] = parts[1]
    return allowed


def ansi_calls(nm, paths, exported):
    """(where, function) for every ANSI call of the objects, in order, each once per object."""
    calls = []
    # A library two programs share is read once; a compiled resource script (.res) holds no code.
    for path in dict.fromkeys(p for p in paths if not p.endswith(".res")):
        seen = set()
        for member, symbol in undefined_symbols(nm, path):
            function = ansi_function(symbol, exported)
            if function and (member, function) not in seen:
                seen.add((member, function))
                where = f"{os.path.basename(path)}({member})" if path.endswith(".a") else os.path.basename(path)
                calls.append((where, function))
    return calls


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--allow", help="the functions that must stay, each with its reason")
    parser.add_argument("--nm", default=NM)
    parser.add_argument("--import-libs", help="MinGW-w64's import libraries (default: beside nm)")
    parser.add_argument("objects", nargs="+")
    args = parser.parse_args(argv[1:])
    try:
        allowed = read_allowed(args.allow)
        exported = exported_names(args.nm, args.import_libs or import_library_folder(args.nm))
        if not exported:
            print("ansi_calls: no import library of the system's DLLs found", file=sys.stderr)
            return 2
        calls = ansi_calls(args.nm, args.objects, exported)
    except (OSError, ValueError) as error:
        print(f"ansi_calls: {error}", file=sys.stderr)
        return 2
    refused = [(where, function) for where, function in calls if function not in allowed]
    for where, function in calls:
        reason = allowed.get(function)
        print(f"{where}: {function}" + (f"  (allowed: {reason})" if reason else ""))
    functions = sorted({function for _, function in refused})
    print(f"{len(refused)} call(s) of {len(functions)} ANSI function(s) not allowed" +
          (": " + ", ".join(functions) if functions else ""))
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
