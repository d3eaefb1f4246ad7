#!/usr/bin/env bash
# The Windows checks, start to end:
#   1. install what is missing (Debian packages): the MinGW-w64 cross
#      compilers, wine64 and 32-bit Wine (wine32:i386, after
#      `dpkg --add-architecture i386`), and on the emulated route (below)
#      qemu-user-static;
#   2. build the native library and the differential corpus program: its
#      output is the reference every DLL must reproduce;
#   3. cross-build barsize.dll for i686 (the product) with the C caller, the
#      boundary test, the README host and the corpus program, and check the
#      DLL statically; cross-build the same for x86_64;
#   4. run the i686 programs under 32-bit Wine in a win32 prefix (32-bit
#      Windows) and in a win64 prefix (WoW64: a 32-bit process on 64-bit
#      Windows, the usual host today), and the x86_64 programs in the win64
#      prefix; every corpus output must equal the native one line for line.
# How 32-bit Wine runs (the "i686 route", printed at the start):
#   native    where the kernel runs 32-bit x86 code;
#   emulated  where it does not (ia32 emulation off: `dmesg` says "32-bit
#             emulation disabled"): the whole run moves into a user namespace
#             whose own binfmt_misc hands i386 programs to qemu-i386-static,
#             with an mmap fix preloaded into 32-bit Wine
#             (tests/windows/emulation/). Both prefixes work there, but a
#             second thread crashes 32-bit Wine under qemu-user, so the
#             boundary test's thread mode does not run (the run says so, and
#             why).
#   BARSIZE_WIN32_ROUTE=emulated forces the emulated route on any machine,
#   =native insists on the native one (and fails where the kernel refuses).
# What each run proves:
#   - i686, win32 and WoW64: the product itself answers exactly as the native
#     library does on every call of the corpus, with every call made through
#     a thunk that checks the callee popped its own arguments (stdcall) and
#     kept EBX/EDI; the README's own declarations work for a host that
#     loads the DLL itself; the 24-byte SymbolImage, the global-memory block
#     and repeated LoadLibrary/FreeLibrary hold on 32-bit Windows, and (on
#     the native route) threads through the locked exports. WoW64 adds the
#     64-bit kernel32/ntdll a 32-bit DLL meets on 64-bit Windows.
#   - x86_64: the same source built for 64-bit Windows (LLP64, 32-byte
#     SymbolImage) answers as the native library does, threads included.
# Environment: BARSIZE_WIN32_ROUTE (auto), BARSIZE_CORPUS_SEED (default 1),
# BARSIZE_CORPUS_CALLS (20000), JOBS (parallel build jobs, default 2),
# BARSIZE_WINDOWS_RUNS ("i686 x86_64": which builds to run; `i686` alone runs
# the 32-bit checks alone).
# Idempotent; exits non-zero if anything fails.
# Usage: tests/windows/run_windows_checks.sh [build folder]   (default build-windows)
set -euo pipefail

# Seconds since the start, the emulated route's second pass included.
export BARSIZE_WINDOWS_STARTED=${BARSIZE_WINDOWS_STARTED:-$(date +%s)}
elapsed() { echo $(($(date +%s) - BARSIZE_WINDOWS_STARTED)); }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_root=${1:-$source_dir/build-windows}
mkdir -p "$build_root"
build_root=$(cd "$build_root" && pwd)
seed=${BARSIZE_CORPUS_SEED:-1}
calls=${BARSIZE_CORPUS_CALLS:-20000}
jobs=${JOBS:-2}
runs=${BARSIZE_WINDOWS_RUNS:-i686 x86_64}
wine32=/usr/lib/wine/wine   # Debian's 32-bit loader (package wine32:i386)
wine64=/usr/lib/wine/wine64

apt_install() {
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "$@"
}

# Does this kernel run 32-bit x86 code? A ten-byte i386 program that exits 0.
kernel_runs_32bit() {
    local probe=$build_root/probe32
    printf '.globl _start\n_start:\n movl $1, %%eax\n xorl %%ebx, %%ebx\n int $0x80\n' |
        as --32 -o "$probe.o" - && ld -m elf_i386 -o "$probe" "$probe.o" && "$probe" 2>/dev/null
}

# Inside the emulation namespace (the second pass, see below) everything is
# installed and the route is decided already.
route=none
if [ "${BARSIZE_I386_EMULATION:-}" = qemu-user ]; then
    route=emulated
else
    packages="cmake make g++ binutils g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
              binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 wine wine64"
    missing=""
    for package in $packages; do
        dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
    done
    if [ -n "$missing" ]; then
        echo "installing:$missing"
        apt_install $missing
    fi

    if [[ " $runs " == *" i686 "* ]]; then
        native32=0
        kernel_runs_32bit && native32=1
        case ${BARSIZE_WIN32_ROUTE:-auto} in
        auto) if [ "$native32" -eq 1 ]; then route=native; else route=emulated; fi ;;
        native | emulated) route=$BARSIZE_WIN32_ROUTE ;;
        *) echo "BARSIZE_WIN32_ROUTE=$BARSIZE_WIN32_ROUTE: expected auto, native or emulated" >&2; exit 2 ;;
        esac
        if [ "$route" = native ] && [ "$native32" -eq 0 ]; then
            echo "i686 route: native asked for (BARSIZE_WIN32_ROUTE=native), but this kernel runs no 32-bit x86 code" >&2
            exit 1
        fi
        if ! dpkg -s wine32:i386 >/dev/null 2>&1; then
            echo "installing: wine32:i386 (32-bit Wine, with the i386 architecture)"
            dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
            apt_install wine32:i386
        fi
        if [ "$route" = native ]; then
            echo "i686 route: native: this kernel runs 32-bit x86 code; 32-bit Wine runs directly"
        else
            if ! dpkg -s qemu-user-static >/dev/null 2>&1; then
                # --no-install-recommends: its Recommends (binfmt-support)
                # would register the formats for the whole machine.
                echo "installing: qemu-user-static"
                apt_install qemu-user-static
            fi
            if [ "$native32" -eq 1 ]; then
                echo "i686 route: emulated (forced by BARSIZE_WIN32_ROUTE=emulated; this kernel runs 32-bit x86 code too)"
            else
                echo "i686 route: emulated: this kernel runs no 32-bit x86 code (ia32 emulation off)"
            fi
            echo "  32-bit Wine under qemu-i386-static ($(dpkg-query -W -f '${Version}' qemu-user-static)), in a user namespace with a binfmt_misc of its own"
            # The second pass: this script again, inside that namespace.
            exec "$source_dir/tests/windows/emulation/qemu_i386_namespace.sh" "$build_root/emulation" \
                "$source_dir/tests/windows/run_windows_checks.sh" "$build_root"
        fi
    fi
fi
if [ "$route" = emulated ]; then
    echo "i686 route: emulated, in the namespace: i386 programs run by $(sed -n 's/^interpreter //p' /proc/sys/fs/binfmt_misc/qemu-i386)"
fi

status=0
failures=""
fail() {
    status=1
    failures="$failures\n  $*"
}

cross_build() { # arch, build folder, targets...
    local arch=$1 dir=$2
    shift 2
    cmake -S "$source_dir" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-mingw-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_CLI=OFF \
        -DBARSIZE_BUILD_BENCH=OFF -DBARSIZE_WERROR=ON >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j"$jobs" --target "$@"
}

echo "== native: libbarsize.so and the differential corpus (the reference answers)"
cmake -S "$source_dir" -B "$build_root/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_CLI=OFF -DBARSIZE_BUILD_BENCH=OFF \
    -DBARSIZE_DIFFERENTIAL_CORPUS=ON -DBARSIZE_WERROR=ON >"$build_root/native.configure.log" 2>&1 ||
    { cat "$build_root/native.configure.log"; exit 1; }
cmake --build "$build_root/native" -j"$jobs" --target differential_corpus
reference=$build_root/corpus-native.txt
"$build_root/native/tests/windows/differential_corpus" "$seed" "$calls" >"$reference" ||
    fail "native differential corpus: exit status $?"
echo "corpus: seed $seed, $calls calls; reference $(tail -n 1 "$reference")"

windows_programs="barsize c_caller_win boundary_test differential_corpus"
if [[ " $runs " == *" i686 "* ]]; then
    echo "== i686: barsize.dll, import library, the C caller linked through it, the test programs"
    cross_build i686 "$build_root/i686" $windows_programs readme_host
    "$source_dir/tests/windows/check_dll.sh" "$build_root/i686/bin/barsize.dll" i686-w64-mingw32-objdump ||
        fail "i686: static check of barsize.dll"
fi
if [[ " $runs " == *" x86_64 "* ]]; then
    echo "== x86_64: the same for 64-bit Windows"
    cross_build x86_64 "$build_root/x86_64" $windows_programs
fi

# Wine: each prefix of its own, its server started and stopped explicitly;
# programs read no terminal and write to files (Wine's background processes
# keep a pipe open, and the run would hang on it).
export WINEDEBUG=-all
# No debugger on a crash: the process ends at once (under qemu-user the
# debugger hangs on its own threads until the timeout).
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
unset WINEARCH WINELOADER DISPLAY
boot_seconds=300 run_seconds=120
if [ "$route" = emulated ]; then
    # 32-bit Wine gets the mmap fix, 64-bit programs its empty twin.
    export LD_PRELOAD=$BARSIZE_I386_PRELOAD
    boot_seconds=900 run_seconds=600
fi
prefixes=""
stop_servers() {
    for prefix in $prefixes; do
        WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
    done
}
trap stop_servers EXIT

prefix() { # name, WINEARCH, loader for wineboot
    local dir=$build_root/prefix-$1 began=$SECONDS
    mkdir -p "$dir"
    prefixes="$prefixes $dir"
    # The server decides a new prefix's architecture from WINEARCH too.
    WINEPREFIX=$dir WINEARCH=$2 wineserver -p </dev/null >/dev/null 2>&1
    if WINEPREFIX=$dir WINEARCH=$2 timeout "$boot_seconds" "$3" wineboot --init </dev/null \
        >"$dir.boot.log" 2>&1; then
        echo "prefix $1: booted in $((SECONDS - began)) s"
    else
        echo "prefix $1: wineboot failed (exit status $?) after $((SECONDS - began)) s"
        tail -n 20 "$dir.boot.log"
        return 1
    fi
}

# run LABEL PREFIX LOADER FOLDER PROGRAM [ARGS...]: output in $build_root/out/LABEL.txt, CR dropped
run() {
    local label=$1 dir=$build_root/prefix-$2 loader=$3 folder=$4 program=$5
    shift 5
    local out=$build_root/out/$label
    mkdir -p "$build_root/out"
    local code=0
    (cd "$folder" && WINEPREFIX=$dir timeout "$run_seconds" "$loader" "$program" "$@" </dev/null \
        >"$out.raw" 2>"$out.err") || code=$?
    tr -d '\r' <"$out.raw" >"$out.txt"
    # A crash is a failure whatever the exit status says (under qemu-user it
    # can be 0).
    if [ "$code" -eq 0 ] && grep -q "Unhandled" "$out.err"; then
        echo "$label: crashed: $(grep -m1 "Unhandled" "$out.err")"
        code=70
    fi
    return $code
}

# A program whose output ends with its own verdict ("N passed, N failed").
run_checks() { # label, prefix name, loader, folder, program [args...]
    local label=$1 name=$2 loader=$3 folder=$4 program=$5 code=0 began=$SECONDS
    shift 5
    local what=${program%.exe}${1:+ $1}
    run "$label-${what// /-}" "$name" "$loader" "$folder" "$program" "$@" || code=$?
    sed "s/^/$label: $what: /" "$build_root/out/$label-${what// /-}.txt"
    if [ "$code" -eq 0 ] && ! tail -n 1 "$build_root/out/$label-${what// /-}.txt" | grep -Eq '^[0-9]+ passed, 0 failed$'; then
        echo "$label: $what: ended without its verdict line"
        code=71
    fi
    if [ "$code" -ne 0 ]; then
        echo "$label: $what: FAILED (exit status $code)"
        head -n 20 "$build_root/out/$label-${what// /-}.err"
        fail "$label: $what"
    else
        echo "$label: $what: ok ($((SECONDS - began)) s)"
    fi
}

# The programs of one build in one prefix. THREADS: "run", or why not.
run_programs() { # arch, prefix name, loader, threads
    local arch=$1 name=$2 loader=$3 threads=$4 folder=$build_root/$1/bin label code began
    label="$arch-$name"
    began=$SECONDS
    if run "$label-c_caller" "$name" "$loader" "$folder" c_caller_win.exe; then
        echo "$label: c_caller, linked through the import library: ok ($((SECONDS - began)) s)"
    else
        echo "$label: c_caller: FAILED (exit status $?)"
        cat "$build_root/out/$label-c_caller.txt" "$build_root/out/$label-c_caller.err"
        fail "$label: c_caller"
    fi
    run_checks "$label" "$name" "$loader" "$folder" boundary_test.exe single
    if [ "$threads" = run ]; then
        run_checks "$label" "$name" "$loader" "$folder" boundary_test.exe threads
    else
        echo "$label: boundary_test threads: not run: $threads"
    fi
    [ "$arch" = i686 ] && run_checks "$label" "$name" "$loader" "$folder" readme_host.exe
    code=0
    began=$SECONDS
    run "$label-corpus" "$name" "$loader" "$folder" differential_corpus.exe "$seed" "$calls" || code=$?
    if [ "$code" -eq 0 ] && cmp -s "$reference" "$build_root/out/$label-corpus.txt"; then
        echo "$label: differential corpus: $(($(wc -l <"$reference") - 2)) calls, identical to the native library ($((SECONDS - began)) s)"
    else
        echo "$label: differential corpus: exit status $code, differs from the native library:"
        diff "$reference" "$build_root/out/$label-corpus.txt" | head -n 20 || true
        echo "  (differing lines: $(diff "$reference" "$build_root/out/$label-corpus.txt" | grep -c '^>' || true))"
        head -n 20 "$build_root/out/$label-corpus.err"
        fail "$label: differential corpus"
    fi
}

no_threads="a second thread crashes 32-bit Wine under qemu-user 7.2 (the process dies with SIGSEGV)"
if [[ " $runs " == *" i686 "* ]]; then
    threads32=run
    [ "$route" = emulated ] && threads32=$no_threads
    echo "== i686 under 32-bit Wine ($route): win32 prefix"
    if prefix win32 win32 "$wine32"; then
        run_programs i686 win32 "$wine32" "$threads32"
    else
        fail "i686: wineboot of the win32 prefix"
    fi
    echo "== i686 under 32-bit Wine ($route): win64 prefix (WoW64)"
    if prefix win64 win64 "$wine64"; then
        run_programs i686 win64 "$wine32" "$threads32"
    else
        fail "win64 prefix: wineboot"
    fi
fi
if [[ " $runs " == *" x86_64 "* ]]; then
    echo "== x86_64 under wine64: win64 prefix"
    if [[ " $prefixes " == *" $build_root/prefix-win64 "* ]] || prefix win64 win64 "$wine64"; then
        run_programs x86_64 win64 "$wine64" run
    else
        fail "win64 prefix: wineboot"
    fi
fi

stop_servers
prefixes=""
echo "Windows checks (i686 route: $route): $(elapsed) s"
if [ "$status" -ne 0 ]; then
    echo -e "Windows checks FAILED:$failures"
fi
exit $status
