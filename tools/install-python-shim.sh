#!/bin/bash
# Makes `python` reach Debian's python3 inside the Wine prefix: a python.exe in the Windows
# directory (on Wine's search path), built from tools/python-shim.c, that runs /usr/bin/python3
# with its arguments and environment (never putting an environment value on a command line),
# waits for it and returns its exit status; beside it python-reaper, a host program built from
# tools/python-reaper.c, under which python3 runs and which ends everything the script started.
set -eu
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
windir="$WINEPREFIX/drive_c/windows"
[ -d "$windir" ] || { echo "no Wine prefix at $WINEPREFIX" >&2; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"
# Written aside and renamed, so that a shim running meanwhile never meets half a program.
cc -O2 -o "$windir/python-reaper.new" "$here/python-reaper.c"
mv -f "$windir/python-reaper.new" "$windir/python-reaper"
x86_64-w64-mingw32-gcc -O2 -static -municode -o "$windir/python.exe" "$here/python-shim.c"
# An older prefix may still hold the batch shim, which cannot wait for the Unix process.
rm -f "$windir/python.cmd"
