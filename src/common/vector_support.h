// Where the target has SSE2 (every x86-64 build), the encoders' hot loops use
// it; elsewhere (32-bit x86 built without it, WebAssembly) their plain loops
// give the same numbers. Defining BARSIZE_PLAIN_LOOPS asks for the plain
// loops on any target (how the plain paths are checked on x86-64). And ways
// to ask for a short fixed loop unrolled, or a longer one four steps a turn.
#pragma once

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(BARSIZE_PLAIN_LOOPS)
#include <emmintrin.h>
#define BARSIZE_SSE2 1
#endif

#if defined(__GNUC__)
#define BARSIZE_UNROLLED _Pragma("GCC unroll 16")
#define BARSIZE_UNROLLED_BY_4 _Pragma("GCC unroll 4")
#else
#define BARSIZE_UNROLLED
#define BARSIZE_UNROLLED_BY_4
#endif
