#!/usr/bin/python3
"""Zips a folder the same way every time: entries sorted by name, each dated
SOURCE_DATE_EPOCH (UTC), mode 644 (755 for executables), no extra fields.

Usage: zip_tree.py OUT.zip FOLDER [PREFIX]   (entries are PREFIX/relative-path)
"""
import os
import sys
import time
import zipfile


def main():
    out, folder = sys.argv[1], sys.argv[2]
    prefix = sys.argv[3].strip("/") + "/" if len(sys.argv) > 3 else ""
    # Zip dates start in 1980 and have two-second steps.
    epoch = max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800)
    date_time = time.gmtime(epoch)[:6]
    names = []
    for root, _dirs, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            names.append(os.path.relpath(path, folder).replace(os.sep, "/"))
    with zipfile.ZipFile(out, "w") as archive:
        for name in sorted(names):
            path = os.path.join(folder, name)
            info = zipfile.ZipInfo(prefix + name, date_time)
            info.create_system = 3   # Unix, so the mode below is read
            mode = 0o755 if os.access(path, os.X_OK) else 0o644
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main()
