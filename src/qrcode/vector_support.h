// Where the target has SSE2 (every x86-64 build), the encoder's hot loops
// use it; elsewhere (32-bit x86 without it, WebAssembly) the plain loops
// give the same bits (BARSIZE_QR_PLAIN asks for them on any target). And a
// way to ask for a short fixed loop unrolled.
#pragma once

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(BARSIZE_QR_PLAIN)
#include <emmintrin.h>
#define BARSIZE_QR_SSE2 1
#endif

#if defined(__GNUC__)
#define BARSIZE_UNROLLED _Pragma("GCC unroll 16")
#else
#define BARSIZE_UNROLLED
#endif
