#!/usr/bin/env python3
"""Lists the narrow calls in the objects a program is linked from: Windows' ANSI (...A) functions and
the C and C++ runtime's functions that take or give a path, the environment or a command line in
narrow characters.

A narrow call hands Windows a text, or takes one from it, in the system's ANSI code page, where
every letter beyond that page becomes "?": a user "Ольга" on an English Windows is "C:\\users\\?????".
Both programs keep their texts in UTF-8 and speak to Windows through the wide (...W) functions
only. A narrow call is any of:
  - an ANSI function: one Windows exports under a name ending in "A" whose twin ending in "W" it
    exports too (CreateFileA, SetWindowTextA, and also DefWindowProcA, DispatchMessageA,
    GetWindowLongPtrA, SetWindowsHookExA, which decide whether a window speaks ANSI); a function
    without a W twin (GetProcAddress) takes no text Windows converts. The twins are read from
    MinGW-w64's import libraries of the system's DLLs;
  - a function of the C runtime that takes or gives a path, a folder, the environment or a command
    line in narrow characters (fopen, _popen, getenv, system, remove, rename, _stat64, opendir,
    _spawnl, ...: each has a wide twin, _wfopen, _wpopen, _wgetenv, ...), or converts between
    narrow and wide text in the C runtime's code page (mbstowcs, wcstombs, ...) rather than in
    UTF-8. setlocale is not one: it takes a locale's name, and every narrow call its locale would
    steer is refused by itself;
  - a file stream opened by a narrow path (std::ifstream, std::ofstream, std::fstream or
    std::filebuf of a `const char*` or a `std::string`; at -O2 each reaches
    std::basic_filebuf::open(const char*)); one of a std::filesystem::path opens it by its wide
    name;
  - a std::filesystem::path made from a narrow string (a `const char*`, a `std::string`, `p / "x"`),
    which MinGW's library converts in the C runtime's code page (its std::codecvt<wchar_t, char>
    appears in the object); std::filesystem::u8path and wide strings are converted from UTF-8 or
    not at all;
  - GetProcAddress of an ANSI function's name: the name as a text in the object's data (a text equal
    to such a name is taken for one), or, in an object that calls GetProcAddress, the name of one
    of the C runtime's narrow functions.

The objects checked are the program's own: its object files and the static libraries of the
project it is linked from (each once, however many are named; compiled resources are left
out), never the C runtime or the compiler's libraries, which are not the programs' to change.
What an object uses from a DLL or a library is an undefined symbol ("__imp_<name>", or "<name>"
called through the import library's thunk); its texts are in its initialised data sections.

    ansi_calls.py [--allow FILE] [--nm NM] [--import-libs DIR] OBJECT_OR_LIBRARY...

Prints each narrow call found as "<library>(<object>): <name>  [<kind>]", one a line, then the
count; exits with 1 when one is found that the allow file does not list, else 0 (2 for a usage
error). The allow file names a call a line, "<name>  <why it must stay>", the name as printed (it
may hold single blanks, "std::filebuf::open(const char*)"), two blanks or a tab before the reason;
"#" starts a comment; a line without its reason is refused. Allowed calls are printed too, with
their reason. Standard library only; nm is the MinGW-w64 one (x86_64-w64-mingw32-nm) unless --nm
says otherwise.
"""
import argparse
import os
import re
import struct
import subprocess
import sys

NM = "x86_64-w64-mingw32-nm"
# The DLLs whose functions the programs may call; their import libraries tell the W twins.
SYSTEM_LIBRARIES = ("kernel32", "user32", "gdi32", "comdlg32", "shell32", "advapi32", "comctl32", "ole32",
                    "shlwapi", "winspool", "psapi", "version", "winmm", "shcore", "uxtheme", "ws2_32", "wininet",
                    "winhttp", "msimg32", "oleaut32", "userenv")

# The C runtime's (msvcrt's, the UCRT's and MinGW-w64's own) narrow functions and data, as an object
# names them; each group's comment names the wide twins that replace them.
_SIZED = ("", "32", "64", "i64", "32i64", "64i32")  # _stat, _findfirst, _utime: by the sizes of time and length
C_RUNTIME_NARROW = frozenset(
    # files by path (_wfopen, _wopen, _wremove, _wstat64, ...)
    ["fopen", "fopen_s", "fopen64", "freopen", "freopen_s", "freopen64", "_fsopen", "_open", "open", "_sopen",
     "sopen", "_sopen_s", "_sopen_dispatch", "_creat", "creat", "remove", "rename", "_unlink", "unlink", "_access",
     "access", "_access_s", "_chmod", "chmod", "truncate", "stat", "stat64", "utime", "_fullpath", "_splitpath",
     "_splitpath_s", "_makepath", "_makepath_s", "_searchenv", "_searchenv_s", "tmpnam", "tmpnam_s", "_tempnam",
     "tempnam", "_mktemp", "mktemp", "_mktemp_s", "mkstemp"]
    + [base + size for base in ("_stat", "_findfirst", "_findnext", "_utime") for size in _SIZED]
    # folders (_wopendir, _wchdir, _wmkdir, _wgetcwd, ...)
    + ["opendir", "readdir", "_chdir", "chdir", "_mkdir", "mkdir", "_rmdir", "rmdir", "_getcwd", "getcwd",
       "_getdcwd", "_getdcwd_nolock"]
    # the environment (_wgetenv, _wputenv, _wenviron, ...)
    + ["getenv", "getenv_s", "_dupenv_s", "_putenv", "putenv", "_putenv_s", "_environ", "environ",
       "__p__environ", "_get_environ"]
    # commands and the command line (_wsystem, _wpopen, _wspawnv, _wexecv, __wargv, ...)
    + ["system", "_popen", "popen", "__argv", "__p___argv", "_acmdln", "__p__acmdln", "_pgmptr", "__p__pgmptr",
       "_get_pgmptr", "__getmainargs"]
    + [prefix + kind + suffix for prefix in ("_", "") for kind in ("spawn", "exec")
       for suffix in ("l", "le", "lp", "lpe", "v", "ve", "vp", "vpe")]
    # text converted between narrow and wide in the C runtime's code page (platform/text converts
    # UTF-8)
    + ["mbstowcs", "mbstowcs_s", "_mbstowcs_l", "_mbstowcs_s_l", "wcstombs", "wcstombs_s", "_wcstombs_l",
       "_wcstombs_s_l", "mbtowc", "_mbtowc_l", "wctomb", "wctomb_s", "_wctomb_l", "mbrtowc", "wcrtomb",
       "wcrtomb_s", "mbsrtowcs", "mbsrtowcs_s", "wcsrtombs", "wcsrtombs_s", "btowc", "wctob", "mblen", "mbrlen"])

_STRING = r"std::(?:__cxx11::)?basic_string<char, std::char_traits<char>, std::allocator<char> > const&"
# A file stream's constructor or open() of a narrow path, as nm -C spells it.
NARROW_FILE_STREAM = re.compile(
    r"^std::basic_(ifstream|ofstream|fstream|filebuf)<(char|wchar_t), std::char_traits<(?:char|wchar_t)> >::"
    r"(open|basic_(?:ifstream|ofstream|fstream))\((char const\*|" + _STRING + r")[,)]")
# The narrow-to-wide conversion MinGW's std::filesystem::path makes of a narrow string: a class of
# its own derived from the locale's std::codecvt<wchar_t, char, mbstate_t> (mbstate_t is int there).
NARROW_PATH_CONVERSION = re.compile(r"^std::codecvt<wchar_t, char, int>::do_in\(")
NARROW_PATH = "std::filesystem::path of a narrow string"


def import_library_folder(nm):
    """MinGW-w64's folder of import libraries, beside the nm given (/usr/x86_64-w64-mingw32/lib)."""
    triplet = os.path.basename(nm)[: -len("-nm")] if nm.endswith("-nm") else "x86_64-w64-mingw32"
    return os.path.join("/usr", triplet, "lib")


def undefined_symbols(nm, path):
    """(member, symbol) for every undefined symbol of an object file or of each member of a static
    library, C++ names demangled; member is the object's name (the file's own for an object file)."""
    out = subprocess.run([nm, "--undefined-only", "--print-file-name", "--demangle", path], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, universal_newlines=True, check=False)
    if out.returncode != 0:
        raise OSError(f"{nm} could not read {path}: {out.stderr.strip()}")
    found = []
    for line in out.stdout.splitlines():
        # "lib.a:member.obj:                 U __imp_CreateFileA" or "file.obj:  U name"
        head, _, symbol = line.partition(" U ")
        if not symbol:
            continue
        parts = head.strip().rstrip(":").split(":")
        member = parts[1] if len(parts) > 1 and path.endswith(".a") else os.path.basename(path)
        found.append((member, symbol.strip()))
    return found


def archive_members(blob):
    """(name, content) for each member of a GNU ar archive, its symbol table ("/", "/SYM64/") and long
    names ("//") included as they are."""
    members, long_names, at = [], b"", 8
    while at + 60 <= len(blob):
        header = blob[at:at + 60]
        name, size = header[:16].rstrip(), int(header[48:58])
        content = blob[at + 60:at + 60 + size]
        at += 60 + size + (size & 1)
        if name == b"//":
            long_names = content
        elif name.startswith(b"/") and name[1:].isdigit():
            start = int(name[1:])
            name = long_names[start:long_names.index(b"\n", start)]
        members.append((name, content))
    return members


def archive_symbols(path):
    """The names a static or import library defines, from its symbol table."""
    with open(path, "rb") as f:
        blob = f.read()
    for name, content in archive_members(blob) if blob.startswith(b"!<arch>\n") else []:
        if name in (b"/", b"/SYM64/"):
            width = 8 if name == b"/SYM64/" else 4
            count = int.from_bytes(content[:width], "big")
            return content[width * (count + 1):].split(b"\0")[:count]
    raise OSError(f"{path} has no symbol table")


def exported_names(folder):
    """The names the system's DLLs export, read from their import libraries ("__imp_" names)."""
    names = set()
    for library in SYSTEM_LIBRARIES:
        path = os.path.join(folder, f"lib{library}.a")
        if os.path.exists(path):
            names.update(symbol[len(b"__imp_"):].decode("ascii", "replace") for symbol in archive_symbols(path)
                         if symbol.startswith(b"__imp_"))
    return names


def ansi_names(exported):
    """The ANSI functions: "XA" where Windows exports both XA and XW."""
    return {name for name in exported if len(name) > 1 and name.endswith("A") and name[:-1] + "W" in exported}


def narrow_call(symbol, ansi):
    """(name, kind) of the narrow call an undefined symbol makes, or None."""
    name = symbol[len("__imp_"):] if symbol.startswith("__imp_") else symbol
    if name in ansi:
        return name, "ANSI function"
    if name in C_RUNTIME_NARROW:
        return name, "C runtime, narrow"
    stream = NARROW_FILE_STREAM.match(symbol)
    if stream:
        kind, char, method, argument = stream.groups()
        owner = f"std::{'w' if char == 'wchar_t' else ''}{kind}"
        call = owner if method.startswith("basic_") else owner + "::open"
        return f"{call}({'const char*' if argument == 'char const*' else 'const std::string&'})", "narrow path"
    if NARROW_PATH_CONVERSION.match(symbol):
        return NARROW_PATH, "converted in the C runtime's code page"
    return None


# The COFF section flags of the data an object's texts are in: initialised data, neither code nor
# what the linker drops or reads for itself (debug information, .drectve).
_INITIALISED_DATA = 0x40
_NOT_DATA = 0x20 | 0x20000000 | 0x02000000 | 0x200 | 0x800  # code, execute, discardable, info, remove


def coff_data(blob):
    """The bytes of the initialised data sections of a COFF object (the big-object form too); empty
    for what is no such object."""
    if len(blob) < 20:
        return b""
    if blob[:4] == b"\0\0\xff\xff":
        if len(blob) < 56 or struct.unpack_from("<H", blob, 4)[0] < 2:
            return b""  # an import library's short member: no data
        sections = struct.unpack_from("<I", blob, 44)[0]
        table = 56
    else:
        sections, optional = struct.unpack_from("<H", blob, 2)[0], struct.unpack_from("<H", blob, 16)[0]
        table = 20 + optional
    data = []
    for index in range(sections):
        at = table + 40 * index
        if at + 40 > len(blob):
            break
        size, raw = struct.unpack_from("<II", blob, at + 16)
        flags = struct.unpack_from("<I", blob, at + 36)[0]
        if flags & _INITIALISED_DATA and not flags & _NOT_DATA and raw:
            data.append(blob[raw:raw + size])
    return b"\0".join(data)


def object_data(path):
    """(member, data) for an object file, or for each object of a static library (GNU ar)."""
    with open(path, "rb") as f:
        blob = f.read()
    if not blob.startswith(b"!<arch>\n"):
        return [(os.path.basename(path), coff_data(blob))]
    return [(name.rstrip(b"/").decode("utf-8", "replace"), coff_data(content)) for name, content in archive_members(blob)
            if name not in (b"/", b"//", b"/SYM64/")]


def looked_up_names(data, ansi, calls_get_proc_address):
    """The functions an object's texts name for GetProcAddress: ANSI functions' names, and in an
    object that calls GetProcAddress the C runtime's narrow ones."""
    names = []
    for text in dict.fromkeys(data.split(b"\0")):
        name = text.decode("ascii", "replace")
        if name in ansi or (calls_get_proc_address and name in C_RUNTIME_NARROW):
            names.append(name)
    return names


def read_allowed(path):
    """{name: reason} from an allow file; raises ValueError for a line without its reason."""
    allowed = {}
    if not path:
        return allowed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = re.split(r"\t|\s{2,}", line, maxsplit=1)
            if len(parts) < 2:
                raise ValueError(f"{path}:{number}: {parts[0]} is allowed without a reason (two blanks before it)")
            allowed[parts[0]] = parts[1].strip()
    return allowed


def narrow_calls(nm, paths, ansi):
    """(where, name, kind) for every narrow call of the objects, in order, each once per object."""
    calls = []
    # A library two programs share is read once; a compiled resource script (.res) holds no code.
    for path in dict.fromkeys(p for p in paths if not p.endswith(".res")):
        def where(member):
            return f"{os.path.basename(path)}({member})" if path.endswith(".a") else os.path.basename(path)
        seen = set()
        callers = set()
        for member, symbol in undefined_symbols(nm, path):
            if symbol in ("__imp_GetProcAddress", "GetProcAddress"):
                callers.add(member)
            call = narrow_call(symbol, ansi)
            if call and (member, call[0]) not in seen:
                seen.add((member, call[0]))
                calls.append((where(member), call[0], call[1]))
        for member, data in object_data(path):
            for name in looked_up_names(data, ansi, member in callers):
                call = f'GetProcAddress("{name}")'
                if (member, call) not in seen:
                    seen.add((member, call))
                    calls.append((where(member), call, "looked up by name"))
    return calls


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--allow", help="the calls that must stay, each with its reason")
    parser.add_argument("--nm", default=NM)
    parser.add_argument("--import-libs", help="MinGW-w64's import libraries (default: beside nm)")
    parser.add_argument("objects", nargs="+")
    args = parser.parse_args(argv[1:])
    try:
        allowed = read_allowed(args.allow)
        exported = exported_names(args.import_libs or import_library_folder(args.nm))
        if not exported:
            print("ansi_calls: no import library of the system's DLLs found", file=sys.stderr)
            return 2
        calls = narrow_calls(args.nm, args.objects, ansi_names(exported))
    except (OSError, ValueError) as error:
        print(f"ansi_calls: {error}", file=sys.stderr)
        return 2
    refused = [(where, name) for where, name, _ in calls if name not in allowed]
    for where, name, kind in calls:
        reason = allowed.get(name)
        print(f"{where}: {name}  [{kind}]" + (f"  (allowed: {reason})" if reason else ""))
    names = sorted({name for _, name in refused})
    print(f"{len(refused)} narrow call(s) of {len(names)} function(s) not allowed" +
          (": " + ", ".join(names) if names else ""))
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
