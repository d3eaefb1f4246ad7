/*
 * Registers libzint as a benchmark peer when BARSIZE_BENCH_ZINT is set. The setup creates one
 * zint_symbol with the job's symbology, options and input mode. Each timed call clears and
 * re-encodes it, and the teardown deletes it. Without the flag, the helpers return false or 0 and
 * addZint registers nothing, so the option bits ORed by callers add nothing.
 */
#include <string>

#include "bench_register.h"
#include "peers.h"

#if BARSIZE_BENCH_ZINT
#include <zint.h>
#endif

namespace barsize::bench {

#if BARSIZE_BENCH_ZINT

bool haveZint() { return true; }

// Gives the option3 bits that the QR bench ORs in for its "mask 000" variant.
int zintQrMask000() { return (0 + 1) << 8; }
int zintFullMultibyte() { return ZINT_FULL_MULTIBYTE; }

void addZint(const std::string &name, const char *peer, const ZintJob &job) {
    addPeer(
        name, peer,
        [job] {
            zint_symbol *symbol = ZBarcode_Create();
            symbol->symbology = job.symbology;
            symbol->option_1 = job.option1;
            symbol->option_2 = job.option2;
            symbol->option_3 = job.option3;
            symbol->input_mode = job.inputMode;
            return symbol;
        },
        [job](zint_symbol *symbol) {
            // The same symbol serves every iteration, so it is cleared first and each encode
            // starts from an empty symbol.
            ZBarcode_Clear(symbol);
            const int result =
                ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(job.data.data()),
                                static_cast<int>(job.data.size()));
            // Results below ZINT_ERROR, warnings included, count as accepted.
            return result < ZINT_ERROR;
        },
        [](zint_symbol *symbol) { ZBarcode_Delete(symbol); });
}

#else

bool haveZint() { return false; }
int zintQrMask000() { return 0; }
int zintFullMultibyte() { return 0; }
void addZint(const std::string &, const char *, const ZintJob &) {}

#endif

}  // namespace barsize::bench
