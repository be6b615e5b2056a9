"""What the configure-time source checks (unity-keep-apart.py, without-windows-h.py) read of the
repository: its headers, build trees and hidden folders left out."""
import os


def repository_headers(root):
    """Every header of the repository (build trees left out), by its path."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [d for d in subfolders if d != "build" and not d.startswith(".")]
        found += [os.path.join(folder, f) for f in files if f.endswith((".h", ".hpp"))]
    return found
