// The nine exported entry points: pointer checks, the one cast of each
// parameter record, the family's typed entry on its workspace, then the one
// fill of the caller's records and the one mapping of statuses.
#include <cstdint>

#include "barsize.h"
#include "interface/caller_block.h"
#include "interface/library_lock.h"
#include "interface/record_layout.h"
#include "interface/status_codes.h"
#include "interface/workspaces.h"

namespace barsize::api {

namespace {

// Stands in for null data of length 0, so encoders never see a null pointer.
const uint8_t kNoData[1] = {0};

// The data pointer an encoder may read, or null when the caller passed null
// data with a non-zero length.
const uint8_t *checkedData(const char *data, int32_t length) {
    // A non-null pointer is passed through whatever the length, so only null data is judged by its
    // length.
    if (data != nullptr) return reinterpret_cast<const uint8_t *>(data);
    // Null with length 0 becomes the one-byte kNoData buffer, so encoders always get a readable
    // pointer. Null with any other length, negative included, gives null, which every caller
    // reports as NullPointer.
    return length == 0 ? kNoData : nullptr;
}

// Relies on the linear DataBar codes forming one contiguous range from BARSIZE_DATABAR_OMNI to
// BARSIZE_DATABAR_EXPANDED. Any code inside that range goes to the DataBar engine.
bool isLinearDataBar(int32_t symbology) {
    return symbology >= BARSIZE_DATABAR_OMNI && symbology <= BARSIZE_DATABAR_EXPANDED;
}

// The three subtypes BARSIZE_DATABAR_STACKED_2D accepts. Both dispatch2D and gs1Shortcut turn away
// any other subtype before an encoder runs.
bool isStackedSubtype(uint16_t subtype) {
    return subtype == BARSIZE_SUB_STACKED || subtype == BARSIZE_SUB_STACKED_OMNI ||
           subtype == BARSIZE_SUB_EXPANDED_STACKED;
}

// Shared by getBarCodeWidth (draw false) and drawBarCodeWidth (draw true). The data check comes
// first, so null data is refused before any parameter is looked at.
int32_t measure1D(const char *data, int32_t length, int32_t symbology, int32_t moduleWidth,
                  int32_t hriPosition, int32_t hriCharWidth, int32_t measure, bool draw) {
    const uint8_t *bytes = checkedData(data, length);
    if (bytes == nullptr) return publicCode(Status::NullPointer);
    const LinearParams params = {symbology, moduleWidth, hriPosition, hriCharWidth, measure};
    const ByteSpan span = {bytes, length};
    int32_t width = 0;
    Status status;
    // Linear DataBar codes use the DataBar engine and its workspace. Every other symbology code,
    // known or not, goes to the linear encoder, which is left to judge it.
    if (isLinearDataBar(symbology))
        status = draw ? databar::drawLinearDataBar(params, span, dataBarWorkspace(), width)
                      : databar::measureLinearDataBar(params, span, dataBarWorkspace(), width);
    else
        status = draw ? linear::drawLinear(params, span, linearWorkspace(), width)
                      : linear::measureLinear(params, span, linearWorkspace(), width);
    // The width starts at 0 and counts only on Ok. On failure the public code of the status is
    // returned in its place.
    return status == Status::Ok ? width : publicCode(status);
}

// Copies the encoder's result into the caller's record. The single scale fills both scaleX and
// scaleY, and reserved is always written as 0.
void fillImage(const SymbolResult &r, SymbolImage &image) {
    image.width = r.rasterWidth;
    image.height = r.rasterHeight;
    image.bytesPerRow = r.bytesPerRow;
    image.rowCount = r.rowCount;
    image.scaleX = r.scale;
    image.scaleY = r.scale;
    // The record's field is not const, so the encoder's read-only raster pointer is cast to fit
    // it. get2DBarCodeWidth reads the raster back from this field to copy it out.
    image.pixels = const_cast<uint8_t *>(r.pixels);
    image.extraTopRows = r.extraTopRows;
    image.extraBottomRows = r.extraBottomRows;
    image.extraWidth = r.extraWidth;
    image.reserved = 0;
}

// What a refused 2D call returns: -1, except that stacked DataBar returns
// its status itself unless its front end rejected the data.
constexpr int32_t kRefused = -1;

// A stacked DataBar status is cut to int16_t before widening, so the return matches what
// *outStatus holds. StackedRejected and every PDF417 or QR failure give -1.
int32_t refusalResult(uint16_t symbology, Status status) {
    if (symbology == BARSIZE_DATABAR_STACKED_2D && status != Status::StackedRejected)
        return static_cast<int16_t>(publicCode(status));
    return kRefused;
}

// outStatus is checked and cleared first because every later outcome is written through it. The
// symbology comes next, so an unknown code reports Unsupported2D even when data, params or the
// other pointers are null.
int32_t dispatch2D(const char *data, int32_t length, int32_t symbology, int32_t subtype,
                   const void *params, int16_t *outWidth, int16_t *outHeight, int16_t *outStatus,
                   SymbolImage *image) {
    if (outStatus == nullptr) return publicCode(Status::NullPointer);
    *outStatus = 0;
    // Only the low 16 bits of symbology and subtype are compared. For example, BARSIZE_PDF417 plus
    // 0x10000 is treated as PDF417.
    const uint16_t code = static_cast<uint16_t>(symbology);
    const uint16_t sub = static_cast<uint16_t>(subtype);
    const bool known = code == BARSIZE_PDF417 || code == BARSIZE_QRCODE ||
                       (code == BARSIZE_DATABAR_STACKED_2D && isStackedSubtype(sub));
    if (!known) {
        *outStatus = static_cast<int16_t>(publicCode(Status::Unsupported2D));
        return publicCode(Status::Unsupported2D);
    }
    const uint8_t *bytes = checkedData(data, length);
    if (bytes == nullptr || params == nullptr || outWidth == nullptr || outHeight == nullptr ||
        image == nullptr) {
        *outStatus = static_cast<int16_t>(publicCode(Status::NullPointer));
        return publicCode(Status::NullPointer);
    }
    const ByteSpan span = {bytes, length};
    SymbolResult result = {};
    Status status;
    // params is read as the record of the chosen family, whose layout record_layout.h pins field
    // by field.
    if (code == BARSIZE_PDF417)
        status = pdf417::encodePdf417(*static_cast<const Pdf417Params *>(params), span,
                                      pdf417Workspace(), result);
    else if (code == BARSIZE_QRCODE)
        status = qrcode::encodeQrCode(*static_cast<const QrParams *>(params), span, qrWorkspace(),
                                      result);
    else
        status = databar::encodeStackedDataBar(*static_cast<const StackedParams *>(params), sub,
                                               span, dataBarWorkspace(), result);
    // On failure, outWidth, outHeight and image are left untouched; only *outStatus receives the
    // public code.
    if (status != Status::Ok) {
        *outStatus = static_cast<int16_t>(publicCode(status));
        return refusalResult(code, status);
    }
    fillImage(result, *image);
    *outWidth = result.widthDots;
    *outHeight = result.heightDots;
    *outStatus = 0;
    return 0;
}

// Runs a 2D encoder for a shortcut: a local image without a handle slot,
// the encoder's negative result unchanged, or the chosen output unsigned.
enum class Pick { Width, Height };

// The local image starts with null pixels, so no handle slot is involved. A negative result is
// returned unchanged. Otherwise the chosen int16_t dimension is read as unsigned, so -1 would come
// back as 65535. A refusal with a non-negative result returns the untouched 0.
int32_t shortcut(const char *data, int32_t length, int32_t symbology, int32_t subtype,
                 const void *params, Pick pick) {
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image = {};
    const int32_t result =
        dispatch2D(data, length, symbology, subtype, params, &width, &height, &status, &image);
    if (result < 0) return result;
    return static_cast<uint16_t>(pick == Pick::Width ? width : height);
}

int32_t pdf417Shortcut(const char *data, int32_t length, int32_t columns, int32_t rows,
                       int32_t moduleWidth, int32_t rowHeight, int32_t ecMode, int32_t ecValue,
                       int32_t options, Pick pick) {
    // Each argument is cut to 16 bits, so -1 reaches the encoder as 65535.
    const Pdf417Params params = {
        static_cast<uint16_t>(columns),     static_cast<uint16_t>(rows),
        static_cast<uint16_t>(moduleWidth), static_cast<uint16_t>(rowHeight),
        static_cast<uint16_t>(ecMode),      static_cast<uint16_t>(ecValue),
        static_cast<uint16_t>(options)};
    // Subtype 0 has no effect here, since dispatch2D consults the subtype only for stacked
    // DataBar.
    return shortcut(data, length, BARSIZE_PDF417, 0, &params, pick);
}

int32_t gs1Shortcut(const char *data, int32_t length, int32_t subtype, int32_t moduleWidth,
                    int32_t rowWidthLimit, Pick pick) {
    // Gives the same Unsupported2D result dispatch2D would, but returns before the parameter
    // record is built.
    if (!isStackedSubtype(static_cast<uint16_t>(subtype))) return publicCode(Status::Unsupported2D);
    const StackedParams params = {static_cast<uint16_t>(moduleWidth),
                                  static_cast<uint16_t>(rowWidthLimit)};
    return shortcut(data, length, BARSIZE_DATABAR_STACKED_2D, subtype, &params, pick);
}

}  // namespace

// Not exported: the drawing counterpart of getBarCodeWidth, also run without the library lock.
int32_t drawBarCodeWidth(const char *data, int32_t length, int32_t symbology, int32_t moduleWidth,
                         int32_t hriPosition, int32_t hriCharWidth, int32_t measure) {
    return measure1D(data, length, symbology, moduleWidth, hriPosition, hriCharWidth, measure,
                     true);
}

}  // namespace barsize::api

using namespace barsize::api;
using barsize::Status;

extern "C" {

// Takes no lock, so calls from different threads can reach the shared workspaces at the same time.
BARSIZE_API int32_t BARSIZE_CALL getBarCodeWidth(const char *data, int32_t length,
                                                 int32_t symbology, int32_t moduleWidth,
                                                 int32_t hriPosition, int32_t hriCharWidth,
                                                 int32_t measure) {
    return measure1D(data, length, symbology, moduleWidth, hriPosition, hriCharWidth, measure,
                     false);
}

BARSIZE_API int32_t BARSIZE_CALL get1DBarCodeWidth(const char *data, int32_t length,
                                                   int32_t symbology, int32_t moduleWidth,
                                                   int32_t hriPosition, int32_t hriCharWidth,
                                                   int32_t measure) {
    // Held until return, so this call is serialized with get2DBarCodeWidth.
    LibraryLockScope lock;
    return getBarCodeWidth(data, length, symbology, moduleWidth, hriPosition, hriCharWidth,
                           measure);
}

// Unlocked, and makes no copy: on success image->pixels is left pointing at the encoder's raster.
BARSIZE_API int32_t BARSIZE_CALL getBarCodeWidth2D(const char *data, int32_t length,
                                                   int32_t symbology, int32_t subtype,
                                                   const void *params, int16_t *outWidth,
                                                   int16_t *outHeight, int16_t *outStatus,
                                                   SymbolImage *image) {
    return dispatch2D(data, length, symbology, subtype, params, outWidth, outHeight, outStatus,
                      image);
}

// On entry image->pixels is not a raster but the caller's slot for the handle of the block it will
// own.
BARSIZE_API int32_t BARSIZE_CALL get2DBarCodeWidth(const char *data, int32_t length,
                                                   int32_t symbology, int32_t subtype,
                                                   const void *params, int16_t *outWidth,
                                                   int16_t *outHeight, int16_t *outStatus,
                                                   SymbolImage *image) {
    // Checked before the slot is read and before the lock is taken.
    if (image == nullptr) {
        if (outStatus != nullptr)
            *outStatus = static_cast<int16_t>(publicCode(Status::NullPointer));
        return publicCode(Status::NullPointer);
    }
    // Must be read before dispatch2D overwrites pixels with the encoder's raster pointer.
    void *const imageSlot = image->pixels;
    LibraryLockScope lock;
    const int32_t result =
        dispatch2D(data, length, symbology, subtype, params, outWidth, outHeight, outStatus, image);
    // On any non-zero result, or with no slot given, no block is allocated. A null slot leaves the
    // encoder's pointer in the record, as getBarCodeWidth2D does.
    if (result != 0 || imageSlot == nullptr) return result;
    // Row bytes times row count, widened to 32 bits: for example, 50 bytes by 200 rows gives
    // 10,000. With no raster the size is 0, and handOverRaster still allocates an empty block.
    const uint32_t size =
        image->pixels == nullptr ? 0 : static_cast<uint32_t>(image->bytesPerRow) * image->rowCount;
    // Returns 0, or the positive system error with the slot set to null.
    return handOverRaster(imageSlot, static_cast<const uint8_t *>(image->pixels), size);
}

// Runs the full PDF417 encode and keeps only the width.
BARSIZE_API int32_t BARSIZE_CALL getPDF417Width(const char *data, int32_t length, int32_t columns,
                                                int32_t rows, int32_t moduleWidth,
                                                int32_t rowHeight, int32_t ecMode, int32_t ecValue,
                                                int32_t options) {
    return pdf417Shortcut(data, length, columns, rows, moduleWidth, rowHeight, ecMode, ecValue,
                          options, Pick::Width);
}

// Runs the same encode as getPDF417Width and keeps the height instead.
BARSIZE_API int32_t BARSIZE_CALL getPDF417Height(const char *data, int32_t length, int32_t columns,
                                                 int32_t rows, int32_t moduleWidth,
                                                 int32_t rowHeight, int32_t ecMode, int32_t ecValue,
                                                 int32_t options) {
    return pdf417Shortcut(data, length, columns, rows, moduleWidth, rowHeight, ecMode, ecValue,
                          options, Pick::Height);
}

// Model, module size and level are each cut to 16 bits, and the subtype is 0.
BARSIZE_API int32_t BARSIZE_CALL getQRCodeWidth(const char *data, int32_t length, int32_t model,
                                                int32_t moduleSize, int32_t ecLevel) {
    const QrParams params = {static_cast<uint16_t>(model), static_cast<uint16_t>(moduleSize),
                             static_cast<uint16_t>(ecLevel)};
    return shortcut(data, length, BARSIZE_QRCODE, 0, &params, Pick::Width);
}

// The subtype is checked before the encode, and the same width rule applies as in getPDF417Width.
BARSIZE_API int32_t BARSIZE_CALL getGS1Width(const char *data, int32_t length, int32_t subtype,
                                             int32_t moduleWidth, int32_t rowWidthLimit) {
    return gs1Shortcut(data, length, subtype, moduleWidth, rowWidthLimit, Pick::Width);
}

// Runs the same encode as getGS1Width and keeps the height.
BARSIZE_API int32_t BARSIZE_CALL getGS1Height(const char *data, int32_t length, int32_t subtype,
                                              int32_t moduleWidth, int32_t rowWidthLimit) {
    return gs1Shortcut(data, length, subtype, moduleWidth, rowWidthLimit, Pick::Height);
}

}  // extern "C"
