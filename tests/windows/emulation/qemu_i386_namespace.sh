#!/usr/bin/env bash
# Runs a command where 32-bit x86 programs run under qemu-i386 even though
# the kernel runs no 32-bit x86 code (ia32 emulation off), without touching
# the machine's own binfmt_misc:
#   - a user namespace and a mount namespace of their own
#     (`unshare --user --map-root-user --mount --fork`): since Linux 6.7 each
#     user namespace mounts a binfmt_misc of its own;
#   - in it, i386 ELF programs handed to /usr/bin/qemu-i386-static (package
#     qemu-user-static; flag F: the interpreter is opened once, here);
#   - mmap_noreplace.c built as SHIM_FOLDER/lib/i386-linux-gnu/mmap_noreplace.so,
#     with an empty x86_64 twin at SHIM_FOLDER/lib/x86_64-linux-gnu/, and
#     BARSIZE_I386_PRELOAD set to 'SHIM_FOLDER/$LIB/mmap_noreplace.so': with
#     LD_PRELOAD set to it, each program's loader picks the object of its own
#     architecture, so 32-bit Wine gets the fix and 64-bit programs the empty
#     twin (and no "cannot be preloaded" warning).
# A tiny static i386 program must then run, or this fails before COMMAND.
# BARSIZE_I386_EMULATION=qemu-user is set for COMMAND.
# Usage: qemu_i386_namespace.sh SHIM_FOLDER COMMAND [ARGS...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ "${BARSIZE_I386_NAMESPACE:-}" != inside ]; then
    BARSIZE_I386_NAMESPACE=inside exec unshare --user --map-root-user --mount --fork \
        "$here/$(basename "$0")" "$@"
fi
unset BARSIZE_I386_NAMESPACE

shims=$1
shift
mkdir -p "$shims/lib/i386-linux-gnu" "$shims/lib/x86_64-linux-gnu"
shims=$(cd "$shims" && pwd)

qemu=/usr/bin/qemu-i386-static
[ -x "$qemu" ] || { echo "$qemu is missing (package qemu-user-static)" >&2; exit 1; }
mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || {
    echo "no binfmt_misc of this namespace's own: that needs Linux 6.7 or later (this is $(uname -r))" >&2
    exit 1
}
# ELF, 32-bit, little-endian, executable or shared object, machine 3 (i386).
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
printf '%s' ":qemu-i386:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register

gcc -m32 -O2 -nostdlib -fPIC -shared -o "$shims/lib/i386-linux-gnu/mmap_noreplace.so" \
    "$here/mmap_noreplace.c"
gcc -O2 -nostdlib -fPIC -shared -o "$shims/lib/x86_64-linux-gnu/mmap_noreplace.so" -x c /dev/null

# The proof: an i386 program that exits 0, run through the registration.
printf '.globl _start\n_start:\n movl $1, %%eax\n xorl %%ebx, %%ebx\n int $0x80\n' |
    as --32 -o "$shims/probe32.o" - && ld -m elf_i386 -o "$shims/probe32" "$shims/probe32.o"
"$shims/probe32" || { echo "i386 programs do not run under $qemu here" >&2; exit 1; }

export BARSIZE_I386_EMULATION=qemu-user
export BARSIZE_I386_PRELOAD="$shims/\$LIB/mmap_noreplace.so"
exec "$@"
