// The linear dispatcher: argument checks in a fixed order, then the
// symbology's encoder.
#include "common/limits.h"
#include "linear/dispatch.h"
#include "linear/linear.h"

namespace barsize::linear {

namespace {

using Encoder = Status (*)(BarRow &, const uint8_t *, int32_t, int32_t, int32_t, int32_t,
                          int32_t &);

// The index is the symbology number: runLinear calls kEncoders[symbology] only after
// checkDataLength has refused any number at or past kLinearSymbologies.
constexpr Encoder kEncoders[kLinearSymbologies] = {measureUpcA,    measureUpcE,   measureEan13,
                                                   measureEan8,    measureCode39, measureItf,
                                                   measureCodabar, measureCode93, measureCode128};

}  // namespace

Status checkDataLength(uint32_t symbology, int32_t length) {
    // The checks run in order: symbology range, then odd ITF length (ITF draws its digits in
    // pairs), then the symbology's own length range and status.
    if (symbology >= kLinearSymbologies) return Status::Symbology;
    if (symbology == BARSIZE_ITF && (length & 1) != 0) return Status::LengthItf;
    const LinearLimit &limit = kLinearLimits[symbology];
    if (length < limit.minimum || length > limit.maximum) return limit.lengthStatus;
    return Status::Ok;
}

namespace {

// Both entries: the checks, then the encoder on a painting or counting row.
Status runLinear(const LinearParams &params, ByteSpan data, LinearWorkspace &ws, bool paint,
                 int32_t &width) {
    const int32_t symbology = params.symbology;
    const int32_t hriPosition = params.hriPosition;
    const int32_t measure = params.measure;
    const uint32_t w = static_cast<uint32_t>(params.moduleWidth);
    // A negative width casts to a huge unsigned value, so this one comparison refuses it too.
    if (w < kMinLinearModuleDots || w > kMaxLinearModuleDots) return Status::ModuleWidth;
    // Casting to unsigned turns negative positions into large values, so one test keeps the range
    // at 0 to 3.
    if (static_cast<uint32_t>(hriPosition) > 3) return Status::HriPosition;
    uint32_t charWidth = static_cast<uint32_t>(params.hriCharWidth);
    // Values 0 to 2 pick a preset cell width from kHriCellDots; any larger value is taken as a dot
    // width and must lie in range.
    if (charWidth <= 2) charWidth = static_cast<uint32_t>(kHriCellDots[charWidth]);
    else if (charWidth < kMinHriCellDots || charWidth > kMaxHriCellDots)
        return Status::HriCharWidth;
    if (static_cast<uint32_t>(measure) > 2) return Status::Measure;
    // This comes before the length check, so even data of a refused length answers Ok with width
    // 0.
    if (hriPosition == 0 && measure == 2) {
        width = 0;  // no text is printed, so it has no width
        return Status::Ok;
    }
    const Status lengthStatus = checkDataLength(static_cast<uint32_t>(symbology), data.length);
    if (lengthStatus != Status::Ok) return lengthStatus;
    // The row is reset before every encoder, so a painting row is cleared of the previous symbol.
    resetBarRow(ws.barRow, params.moduleWidth, paint);
    int32_t result = 0;
    const Status status = kEncoders[symbology](ws.barRow, data.bytes, data.length, hriPosition,
                                               static_cast<int32_t>(charWidth), measure, result);
    // This runs even when the encoder fails, so the next reset still clears whatever the failed
    // painting reached.
    finishBarRow(ws.barRow);
    if (status != Status::Ok) return status;
    width = result;
    // Only a painting call publishes its bits, so a counting call leaves the last drawn result in
    // place.
    if (paint) {
        ws.result.bars = ws.barRow.bits;
        ws.result.barDots = ws.barRow.position;
    }
    return Status::Ok;
}

}  // namespace

Status measureLinear(const LinearParams &params, ByteSpan data, LinearWorkspace &ws,
                     int32_t &width) {
    return runLinear(params, data, ws, false, width);
}

Status drawLinear(const LinearParams &params, ByteSpan data, LinearWorkspace &ws, int32_t &width) {
    return runLinear(params, data, ws, true, width);
}

}  // namespace barsize::linear
