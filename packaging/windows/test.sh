#!/usr/bin/env bash
# The Windows zips as a user meets them: unpacked, each file present, the
# DLL's version resource read back, the nine exports undecorated, and a caller
# linked through each import library the way its toolchain would:
#   barsize.lib      an MSVC-ABI object (clang --target=*-windows-msvc) linked
#                    by lld-link, as link.exe would;
#   libbarsize.dll.a MinGW gcc with -lbarsize.
# Each program must import the plain export names from barsize.dll; where
# wine64 is installed the 64-bit programs run and must give the Linux
# library's answer.
set -euo pipefail
source "$(dirname "$0")/../install_missing.sh"
dist=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(head -n 1 "$here/../../VERSION")
work=$(mktemp -d)
wineprefix=$work/wine
cleanup() {
    [ -d "$wineprefix" ] && WINEPREFIX=$wineprefix wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "windows zips: $*" >&2; exit 1; }
install_missing llvm lld clang g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix

# The Linux library's answer, through the packaged .deb's library.
dpkg-deb -x "$dist/barsize_${version}_amd64.deb" "$work/linux"
expected=$(/usr/bin/python3 -c 'import ctypes,sys; print(ctypes.CDLL(sys.argv[1]).getQRCodeWidth(b"12345", 5, 50, 4, 49))' \
    "$work/linux/usr/lib/x86_64-linux-gnu/libbarsize.so")

exports="getBarCodeWidth@28 get1DBarCodeWidth@28 getBarCodeWidth2D@36 get2DBarCodeWidth@36
         getPDF417Width@36 getPDF417Height@36 getQRCodeWidth@20 getGS1Width@20 getGS1Height@20"
for platform in win32 win64; do
    name=barsize-$version-$platform
    if [ $platform = win32 ]; then
        mingw=i686-w64-mingw32 msvc=i686-pc-windows-msvc machine=x86 prefix=_
    else
        mingw=x86_64-w64-mingw32 msvc=x86_64-pc-windows-msvc machine=x64 prefix=
    fi
    dir=$work/$platform
    mkdir -p "$dir"
    (cd "$dir" && /usr/bin/python3 -m zipfile -e "$dist/$name.zip" . && /usr/bin/python3 -m zipfile -e "$dist/$name-debug.zip" .)
    pkg=$dir/$name
    listing=$(cd "$pkg" && ls | tr '\n' ' ')
    [ "$listing" = "CHANGELOG.md LICENSE README.txt barsize.def barsize.dll barsize.h barsize.lib barsize_version.h libbarsize.dll.a " ] ||
        fail "$name.zip holds: $listing"
    [ "$(ls "$dir/$name-debug" | tr '\n' ' ')" = "LICENSE barsize.dll.debug " ] || fail "$name-debug.zip"
    grep -q "^MIT License" "$pkg/LICENSE" || fail "$name: LICENSE"
    grep -q "^## $version" "$pkg/CHANGELOG.md" || fail "$name: CHANGELOG.md does not start with $version"

    # The version resource, read back from the file.
    info=$(/usr/bin/python3 "$here/pe_version.py" "$pkg/barsize.dll")
    for line in "FileVersion=$version" "ProductVersion=$version" "FixedFileVersion=$version.0" \
                "ProductName=barsize" "OriginalFilename=barsize.dll"; do
        grep -qx "$line" <<< "$info" || fail "$name: barsize.dll's version resource lacks $line: $info"
    done
    grep -q "^FileDescription=." <<< "$info" || fail "$name: no FileDescription"
    # No time of the build: the header's TimeDateStamp is zero or the
    # release's time (SOURCE_DATE_EPOCH, which binutils writes there), the
    # time of the zip's entries too (zip times have two-second steps).
    /usr/bin/python3 - "$pkg/barsize.dll" "$dist/$name.zip" <<'PY' || fail "$name: barsize.dll carries the time of its build"
import calendar, struct, sys, zipfile
data = open(sys.argv[1], "rb").read()
stamp = struct.unpack_from("<I", data, struct.unpack_from("<I", data, 0x3C)[0] + 8)[0]
release = calendar.timegm(zipfile.ZipFile(sys.argv[2]).infolist()[0].date_time + (0, 0, 0))
sys.exit(0 if stamp == 0 or 0 <= stamp - release < 2 else f"time stamp {stamp}, release {release}")
PY
    # The DLL's debug link names the file of the debug zip.
    $mingw-objcopy --dump-section .gnu_debuglink="$work/link" "$pkg/barsize.dll" 2>/dev/null
    grep -q "barsize.dll.debug" "$work/link" || fail "$name: no .gnu_debuglink to barsize.dll.debug"

    # Nine plain export names; the MSVC import library maps each decorated
    # __stdcall name (32-bit) to it.
    dll_exports=$($mingw-objdump -p "$pkg/barsize.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | tail -n +2 |
        grep -o '\] [A-Za-z0-9_]*' | cut -c3- | sort | tr '\n' ' ')
    plain=$(for e in $exports; do echo "${e%@*}"; done | sort | tr '\n' ' ')
    [ "$dll_exports" = "$plain" ] || fail "$name: barsize.dll exports $dll_exports"
    symbols=$(llvm-nm "$pkg/barsize.lib" 2>/dev/null | awk '$2 == "T" || $2 == "D" || $2 == "I" {print $3}' | sort -u)
    for e in $exports; do
        [ $platform = win32 ] && symbol=$prefix$e || symbol=${e%@*}
        grep -qx "__imp_$symbol" <<< "$symbols" || fail "$name: barsize.lib lacks __imp_$symbol"
    done

    # Linked as MSVC would link it (no C runtime: the entry point returns the width) ...
    clang --target=$msvc -c -O1 -I"$pkg" "$here/qr.c" -o "$work/qr_$platform.obj"
    lld-link -nologo -entry:start -subsystem:console -nodefaultlib -machine:$machine \
        "$work/qr_$platform.obj" "$pkg/barsize.lib" -out:"$work/qr_msvc_$platform.exe"
    # ... and as MinGW would.
    $mingw-gcc-posix -O1 -I"$pkg" "$here/qr.c" -L"$pkg" -lbarsize -o "$work/qr_mingw_$platform.exe"
    for program in qr_msvc_$platform qr_mingw_$platform; do
        imports=$($mingw-objdump -p "$work/$program.exe" | sed -n '/DLL Name: barsize.dll/,/^$/p')
        grep -qw "getQRCodeWidth" <<< "$imports" || fail "$program.exe does not import getQRCodeWidth from barsize.dll"
        if grep -q "getQRCodeWidth@" <<< "$imports"; then fail "$program.exe imports a decorated name"; fi
        if [ $platform = win64 ] && [ -x /usr/lib/wine/wine64 ]; then
            cp "$pkg/barsize.dll" "$work/barsize.dll"
            status=0
            WINEPREFIX=$wineprefix WINEDEBUG=-all /usr/lib/wine/wine64 "$work/$program.exe" > "$work/wine.out" 2>&1 || status=$?
            [ "$status" = "$((expected % 256))" ] || fail "$program.exe under wine64 gave $status, the Linux library $expected"
        fi
    done
done
echo "windows zips: ok (version resource $version, nine exports, barsize.lib and libbarsize.dll.a link; QR $expected dots)"
