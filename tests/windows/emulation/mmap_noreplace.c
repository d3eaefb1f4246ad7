/* Preloaded (LD_PRELOAD) into 32-bit Wine when it runs under qemu-i386.
 *
 * qemu-user 7.2 does not honour MAP_FIXED_NOREPLACE: it treats the address
 * as a hint and maps somewhere else. Wine reserves its address space with
 * that flag, finds every answer at the wrong address, frees it and tries the
 * next one: some 30,000 mmap/munmap calls and about a minute of CPU time per
 * process, and `wineboot` never finishes. This object replaces mmap and
 * mmap64: with the flag, it maps at the address as a hint and, when the
 * mapping lands elsewhere, unmaps it and fails with EEXIST, as the kernel
 * does.
 *
 * No C library at build time (gcc -m32 -nostdlib -fPIC -shared): the mapping
 * is made by the mmap2 system call directly; only errno comes from the C
 * library the process has loaded. */

#define MAP_FIXED 0x10
#define MAP_FIXED_NOREPLACE 0x100000
#define PAGE_MASK 4095u
#define E_INVAL 22
#define E_EXIST 17
#define SYS_MUNMAP 91
#define SYS_MMAP2 192

typedef unsigned int size_t32;

extern int *__errno_location(void);

/* long raw_syscall6(number, a, b, c, d, e, f): int $0x80 with the six
 * arguments in ebx, ecx, edx, esi, edi, ebp; returns eax (-4095..-1: -errno). */
long raw_syscall6(long, long, long, long, long, long, long) __attribute__((visibility("hidden")));
__asm__(".text\n"
        ".globl raw_syscall6\n"
        ".type raw_syscall6, @function\n"
        "raw_syscall6:\n"
        "  push %ebp\n"
        "  push %ebx\n"
        "  push %esi\n"
        "  push %edi\n"
        "  mov 20(%esp), %eax\n"
        "  mov 24(%esp), %ebx\n"
        "  mov 28(%esp), %ecx\n"
        "  mov 32(%esp), %edx\n"
        "  mov 36(%esp), %esi\n"
        "  mov 40(%esp), %edi\n"
        "  mov 44(%esp), %ebp\n"
        "  int $0x80\n"
        "  pop %edi\n"
        "  pop %esi\n"
        "  pop %ebx\n"
        "  pop %ebp\n"
        "  ret\n"
        ".size raw_syscall6, .-raw_syscall6\n");

static void *failed(int code) {
    *__errno_location() = code;
    return (void *)-1;
}

static void *map(void *address, size_t32 length, int protection, int flags, int fd,
                 unsigned long long offset) {
    const int noReplace = (flags & MAP_FIXED_NOREPLACE) && !(flags & MAP_FIXED);
    long result;
    if (offset & PAGE_MASK) return failed(E_INVAL);
    if (noReplace) flags &= ~MAP_FIXED_NOREPLACE;
    result = raw_syscall6(SYS_MMAP2, (long)address, (long)length, protection, flags, fd,
                          (long)(offset >> 12));
    if ((unsigned long)result > -4096ul) return failed((int)-result);
    if (noReplace && (void *)result != address) {
        raw_syscall6(SYS_MUNMAP, result, (long)length, 0, 0, 0, 0);
        return failed(E_EXIST);
    }
    return (void *)result;
}

void *mmap(void *address, size_t32 length, int protection, int flags, int fd, long offset) {
    if (offset < 0) return failed(E_INVAL);
    return map(address, length, protection, flags, fd, (unsigned long long)(unsigned long)offset);
}

void *mmap64(void *address, size_t32 length, int protection, int flags, int fd,
             long long offset) {
    if (offset < 0) return failed(E_INVAL);
    return map(address, length, protection, flags, fd, (unsigned long long)offset);
}
