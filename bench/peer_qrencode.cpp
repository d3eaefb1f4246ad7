/*
 * Registers libqrencode as a benchmark peer when BARSIZE_BENCH_QRENCODE is set; otherwise
 * haveQrencode returns false and addQrencode registers nothing. The peer keeps no state between
 * calls, so the setup hands back a dummy int and the teardown does nothing. Each timed call
 * encodes one symbol and frees it, and counts the call as accepted when a symbol came back.
 */
#include <string>

#include "bench_register.h"
#include "peers.h"

#if BARSIZE_BENCH_QRENCODE
#include <qrencode.h>
#endif

namespace barsize::bench {

#if BARSIZE_BENCH_QRENCODE

bool haveQrencode() { return true; }

void addQrencode(const std::string &name, const QrencodeJob &job) {
    addPeer(
        name, kQrencode, [] { return 0; },
        [job](int) {
            // The job's level 0 to 3 is cast straight to QRecLevel, relying on the same L, M, Q, H
            // order.
            const QRecLevel level = static_cast<QRecLevel>(job.level);
            // Byte data goes through QRcode_encodeData with an explicit length, so embedded zero
            // bytes are kept; other data goes as a C string with a Kanji or 8-bit mode hint.
            // Version 0 lets the library choose the size.
            QRcode *code =
                job.bytes ? QRcode_encodeData(
                                static_cast<int>(job.data.size()),
                                reinterpret_cast<const unsigned char *>(job.data.data()), 0, level)
                          : QRcode_encodeString(job.data.c_str(), 0, level,
                                                job.kanji ? QR_MODE_KANJI : QR_MODE_8, 1);
            const bool ok = code != nullptr;
            QRcode_free(code);
            return ok;
        },
        [](int) {});
}

#else

bool haveQrencode() { return false; }
void addQrencode(const std::string &, const QrencodeJob &) {}

#endif

}  // namespace barsize::bench
