#!/usr/bin/env python3
"""The shell folders of a Wine prefix kept inside it.

Wine makes the user's Desktop, Documents, Downloads, Music, Pictures, Videos and Templates
(drive_c/users/<user>/...) as links to the host's home, so that a program's file dialog, driven by
a test or by the soak's random input, saved into and deleted from the developer's own home
whatever drives the prefix maps. In the prefixes tests and the soak run programs in, every link
under drive_c/users that leads outside the prefix is replaced by an empty folder of the same name.
Only the link is removed, never what it leads to. Wine keeps a folder that is there: it makes such
a link only where no folder of that name is (at the prefix's making and at each update of it).

    shell_folders.py own PREFIX     replaces the links leading out, then checks; status 1 if any is left
    shell_folders.py check PREFIX   names the links leading out; status 1 if there is one

Standard library only (tools/soak.py imports it).
"""
import os
import sys


def links_out(prefix):
    """The links under the prefix's drive_c/users that lead outside the prefix (or lead nowhere
    outside it), as (link, where it leads) pairs in a fixed order; links are not followed."""
    root = os.path.realpath(prefix)
    users = os.path.join(prefix, "drive_c", "users")
    found = []
    for folder, subfolders, files in os.walk(users):
        for name in sorted(subfolders + files):
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                continue
            target = os.path.realpath(path)
            if os.path.commonpath([root, target]) != root:
                found.append((path, target))
    return sorted(found)


def own_shell_folders(prefix):
    """Replaces every link of links_out(prefix) by an empty folder of its name (the link alone is
    removed); returns the links replaced."""
    replaced = links_out(prefix)
    for link, _ in replaced:
        if os.path.islink(link):
            os.unlink(link)  # removes the link itself; what it leads to is not touched
        os.makedirs(link, exist_ok=True)
    return replaced


def main(argv):
    if len(argv) != 3 or argv[1] not in ("own", "check"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    prefix = argv[2]
    if not os.path.isdir(os.path.join(prefix, "drive_c", "users")):
        print(f"shell_folders: {prefix} holds no drive_c/users", file=sys.stderr)
        return 2
    if argv[1] == "own":
        own_shell_folders(prefix)
    left = links_out(prefix)
    for link, target in left:
        print(f"shell_folders: {link} leads outside the prefix, to {target}", file=sys.stderr)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
