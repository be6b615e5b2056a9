#!/bin/bash
# Makes `python` reach Debian's python3 inside the Wine prefix: a python.exe in the Windows
# directory (on Wine's search path), built from tools/python-shim.c, that runs /usr/bin/python3
# with its arguments and environment (never putting an environment value on a command line),
# waits for it and returns its exit status.
set -eu
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
windir="$WINEPREFIX/drive_c/windows"
[ -d "$windir" ] || { echo "no Wine prefix at $WINEPREFIX" >&2; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"
x86_64-w64-mingw32-gcc -O2 -static -o "$windir/python.exe" "$here/python-shim.c"
# An older prefix may still hold the batch shim, which cannot wait for the Unix process.
rm -f "$windir/python.cmd"
