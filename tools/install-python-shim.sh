#!/bin/bash
# Makes `python` reach Debian's python3 inside the Wine prefix: a python.cmd in the Windows
# directory (on Wine's search path) that hands its arguments to Z:\usr\bin\python3.
set -eu
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
windir="$WINEPREFIX/drive_c/windows"
[ -d "$windir" ] || { echo "no Wine prefix at $WINEPREFIX" >&2; exit 1; }
printf '@Z:\\usr\\bin\\python3 %%*\r\n' > "$windir/python.cmd"
