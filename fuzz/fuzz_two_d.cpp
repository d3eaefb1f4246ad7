// getBarCodeWidth2D, get2DBarCodeWidth and the five shortcuts with every
// symbology, sub-type and parameter record drawn from the input. Checks:
// a failure leaves every output but the status alone; a success describes a
// raster wholly inside the library's storage with sizes that follow from the
// record; the locked export answers exactly like the unlocked one and hands
// over a block holding that raster; every shortcut reports the same number;
// DataBar sizes what it draws.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "barsize.h"
#include "call_data.h"
#include "databar_passes_check.h"
#include "fuzz_checks.h"
#include "fuzz_input.h"
#include "raster_checks.h"

using namespace barsize::fuzz;

namespace {

// The low 16 bits pick the family: 48, 49 and 51 are PDF417, QR Code and stacked DataBar, and the
// +65536 entries give the same codes with a set high bit. 50 and 0 are not among the header's 2D
// codes, so they drive the unsupported path.
constexpr int32_t kSymbologies[7] = {48, 49, 51, 48 + 65536, 49 + 65536, 50, 0};
// 72, 73 and 76 are the stacked sub-types and 0 and 74 are not; the last two add high bits to 72
// and 76.
constexpr int32_t kSubtypes[7] = {72, 73, 76, 0, 74, 72 + 65536, 76 + 0x7FFF0000};

// Draws one byte: 0 to 6 (mod 8) picks a table entry, and 7 reads a whole 32-bit value from the
// input, so one value in eight is arbitrary.
int32_t pick(FuzzInput &in, const int32_t (&table)[7]) {
    const uint8_t i = takeByte(in) % 8;
    return i < 7 ? table[i] : takeInt(in);
}

// Any code but 48 or 49, including unsupported ones, gets the 4-byte StackedParams size.
size_t recordSize(uint16_t symbology) {
    if (symbology == 48) return sizeof(Pdf417Params);
    if (symbology == 49) return sizeof(QrParams);
    return sizeof(StackedParams);
}

// Filling with 0xA5 lets sameOutputs catch any write. pixels starts null because the locked export
// reads it on entry as a handle slot, and null asks for no copy.
Outputs2D sentinelOutputs() {
    Outputs2D o;
    std::memset(&o, 0xA5, sizeof o);
    o.image.pixels = nullptr;
    return o;
}

// Status is left out because a failure must set it; the memcmp of image includes the pixels
// pointer.
bool sameOutputs(const Outputs2D &a, const Outputs2D &b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(&a.image, &b.image, sizeof a.image) == 0;
}

// The shortcut arguments carry random high bits: only the low 16 count.
int32_t widen(uint16_t field, uint16_t high) {
    // high is a byte times 257, so 0x12 with field 3 gives 0x12120003.
    return static_cast<int32_t>(field | (static_cast<uint32_t>(high) << 16));
}

// On success a shortcut returns the 16-bit output read as unsigned, so a width of -3 (0xFFFD) is
// expected as 65533; on failure it returns the same negative result.
int32_t expectedShortcut(int32_t result, int16_t value) {
    return result == 0 ? static_cast<uint16_t>(value) : result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    FuzzInput in = {bytes, size, 0};
    const int32_t symbology = pick(in, kSymbologies);
    const int32_t subtype = pick(in, kSubtypes);
    // Fourteen bytes cover Pdf417Params, the largest record; the shorter records use their leading
    // bytes.
    uint8_t fields[14];
    for (uint8_t &b : fields) b = takeByte(in);
    const uint16_t high = static_cast<uint16_t>(takeByte(in) * 257u);
    const LengthMode mode = takeLengthMode(in);
    const uint32_t extra = takeByte(in) | (static_cast<uint32_t>(takeByte(in)) << 8);
    CallData call = makeCallData(in, mode, extra);
    const char *data = dataPointer(call);

    const uint16_t code = static_cast<uint16_t>(symbology);
    const size_t paramsSize = recordSize(code);
    // The block holds exactly the record, so any read past it falls outside the allocation.
    void *params = std::malloc(paramsSize);
    std::memcpy(params, fields, paramsSize);

    Outputs2D a = sentinelOutputs();
    const Outputs2D before = a;
    const int32_t result = getBarCodeWidth2D(data, call.length, symbology, subtype, params,
                                             &a.width, &a.height, &a.status, &a.image);
    uint64_t digest = 0;
    if (result == 0) {
        checkSuccessfulImage(code, a);
        digest = rasterDigest(a.image);
        // Only the stacked DataBar family (low bits 51) gets the extra check.
        if (code == 51) checkDataBarPassesAgree();
    } else {
        // PDF417 and QR fail with -1 and their status, while stacked DataBar returns its status
        // itself, so result is either -1 or the status.
        FUZZ_CHECK(result < 0 && a.status < 0);
        FUZZ_CHECK(result == -1 || result == a.status);
        FUZZ_CHECK(sameOutputs(a, before));
    }

    // The locked export with a handle slot: the same answer and a copy.
    Outputs2D b = sentinelOutputs();
    // A marker that is neither null nor a real block, so the failure branch can see that the slot
    // was never written.
    void *const untouched = reinterpret_cast<void *>(0x1234);
    void *handle = untouched;
    // Pointing pixels at the handle variable asks the locked export for a caller-owned copy.
    b.image.pixels = &handle;
    const int32_t locked = get2DBarCodeWidth(data, call.length, symbology, subtype, params,
                                             &b.width, &b.height, &b.status, &b.image);
    FUZZ_CHECK(locked == result && b.status == a.status);
    if (result == 0) {
        // Because image is compared bytewise, b.image.pixels must now be the same library raster
        // address as a's.
        FUZZ_CHECK(sameOutputs(a, b));
        FUZZ_CHECK(rasterDigest(b.image) == digest);
        // Casting before the multiply keeps 65535 * 65535 from overflowing int.
        const size_t blockSize = static_cast<size_t>(b.image.bytesPerRow) * b.image.rowCount;
        FUZZ_CHECK(handle != nullptr && handle != untouched);
        FUZZ_CHECK(barsizeBlockSize(handle) == blockSize);
        FUZZ_CHECK(std::memcmp(barsizeBlockBytes(handle), b.image.pixels, blockSize) == 0);
        // The block is caller-owned, so the harness frees it.
        barsizeBlockFree(handle);
    } else {
        FUZZ_CHECK(handle == untouched);
    }

    if (code == 48) {
        Pdf417Params p;
        std::memcpy(&p, fields, sizeof p);
        const int32_t w =
            getPDF417Width(data, call.length, widen(p.columns, high), widen(p.rows, high),
                           widen(p.moduleWidth, high), widen(p.rowHeight, high),
                           widen(p.ecMode, high), widen(p.ecValue, high), widen(p.options, high));
        // Height and the GS1 height below take the fields zero-extended, so each shortcut pair
        // covers both plain and high-bit arguments.
        const int32_t h = getPDF417Height(data, call.length, p.columns, p.rows, p.moduleWidth,
                                          p.rowHeight, p.ecMode, p.ecValue, p.options);
        FUZZ_CHECK(w == expectedShortcut(result, a.width));
        FUZZ_CHECK(h == expectedShortcut(result, a.height));
    } else if (code == 49) {
        QrParams p;
        std::memcpy(&p, fields, sizeof p);
        FUZZ_CHECK(getQRCodeWidth(data, call.length, widen(p.model, high),
                                  widen(p.moduleSize, high),
                                  widen(p.ecLevel, high)) == expectedShortcut(result, a.width));
    } else if (code == 51) {
        StackedParams p;
        std::memcpy(&p, fields, sizeof p);
        // subtype goes through with all 32 bits as drawn, high bits included.
        FUZZ_CHECK(getGS1Width(data, call.length, subtype, widen(p.moduleWidth, high),
                               widen(p.rowWidthLimit, high)) == expectedShortcut(result, a.width));
        FUZZ_CHECK(getGS1Height(data, call.length, subtype, p.moduleWidth, p.rowWidthLimit) ==
                   expectedShortcut(result, a.height));
    }

    std::free(params);
    freeCallData(call);
    // Failures are reported through FUZZ_CHECK, so the harness returns 0 for every input.
    return 0;
}
