#!/usr/bin/python3
"""Reads the version resource (VERSIONINFO) of a PE file (a DLL or EXE):
the fixed file and product versions and the StringFileInfo strings.

Usage: pe_version.py FILE   prints FileVersion=1.0.0.0, ProductName=..., one a line
"""
import struct
import sys

RT_VERSION = 16


def _resource_section(pe):
    if pe[:2] != b"MZ":
        raise ValueError("not a PE file (no MZ header)")
    header = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[header:header + 4] != b"PE\0\0":
        raise ValueError("not a PE file (no PE signature)")
    sections, optional_size = struct.unpack_from("<H12xH", pe, header + 6)
    optional = header + 24
    magic = struct.unpack_from("<H", pe, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)   # PE32 or PE32+
    rva, _size = struct.unpack_from("<II", pe, directories + 2 * 8)   # the resource directory
    if rva == 0:
        raise ValueError("no resources")
    table = optional + optional_size
    for i in range(sections):
        _name, vsize, vaddr, raw_size, raw_pointer = struct.unpack_from("<8sIIII", pe, table + 40 * i)
        if vaddr <= rva < vaddr + max(vsize, raw_size):
            return raw_pointer + (rva - vaddr), vaddr, raw_pointer
    raise ValueError("resource directory outside every section")


def _entries(pe, base, offset):
    named, numbered = struct.unpack_from("<12xHH", pe, base + offset)
    for i in range(named + numbered):
        name, target = struct.unpack_from("<II", pe, base + offset + 16 + 8 * i)
        yield name, target


def version_resource(pe):
    """The raw VS_VERSIONINFO block of the first RT_VERSION resource."""
    base, vaddr, raw_pointer = _resource_section(pe)
    for name, target in _entries(pe, base, 0):
        if name == RT_VERSION and target & 0x80000000:
            _n, by_name = next(_entries(pe, base, target & 0x7FFFFFFF))
            _l, by_language = next(_entries(pe, base, by_name & 0x7FFFFFFF))
            data_rva, size = struct.unpack_from("<II", pe, base + by_language)
            start = raw_pointer + (data_rva - vaddr)
            return pe[start:start + size]
    raise ValueError("no version resource")


def _blocks(data, offset, end):
    """The children of a version block: (key, value bytes, children offset, end)."""
    while offset + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value_offset = (key_end + 2 + 3) & ~3
        value_bytes = value_length * (2 if kind == 1 else 1)
        value = data[value_offset:value_offset + value_bytes]
        children = (value_offset + value_bytes + 3) & ~3
        yield key, value, kind, children, offset + length
        offset = (offset + length + 3) & ~3


def read(path):
    with open(path, "rb") as f:
        data = version_resource(f.read())
    info = {}
    for key, value, _kind, children, end in _blocks(data, 0, len(data)):
        if key != "VS_VERSION_INFO":
            continue
        signature, _sv, fms, fls, pms, pls = struct.unpack_from("<IIIIII", value)
        if signature != 0xFEEF04BD:
            raise ValueError("bad VS_FIXEDFILEINFO signature")
        info["FixedFileVersion"] = f"{fms >> 16}.{fms & 0xFFFF}.{fls >> 16}.{fls & 0xFFFF}"
        info["FixedProductVersion"] = f"{pms >> 16}.{pms & 0xFFFF}.{pls >> 16}.{pls & 0xFFFF}"
        for child, _v, _k, grandchildren, child_end in _blocks(data, children, end):
            if child != "StringFileInfo":
                continue
            for _table, _tv, _tk, strings, table_end in _blocks(data, grandchildren, child_end):
                for name, text, _sk, _c, _e in _blocks(data, strings, table_end):
                    info[name] = text.decode("utf-16-le").rstrip("\0")
    return info


if __name__ == "__main__":
    for key, value in sorted(read(sys.argv[1]).items()):
        print(f"{key}={value}")
