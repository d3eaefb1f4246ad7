/*
 * Turns the caller's parameters into settings. Columns are capped and rows clamped. If either is
 * missing, the mode is automatic: the limits are set to the maxima, the requested values are kept
 * as hints, and the width limit comes from the page width over the module size. Otherwise rows and
 * columns fix the shape. Error correction is either a fixed level or a ratio of tens of percent,
 * and only the ratio mode may raise the level to use up pads.
 */
#include "pdf417/parameters.h"

#include "pdf417/error_correction.h"
#include "pdf417/raster_page.h"

namespace barsize::pdf417 {

namespace {

constexpr uint16_t kDefaultModule = 3;  // module width and row height when out of range

uint16_t moduleOrDefault(uint16_t value) {
    return value == 0 || value > kMaxModuleDots ? kDefaultModule : value;
}

}  // namespace

void settingsFromParams(const Pdf417Params &params, Pdf417Settings &settings) {
    const uint16_t columns = params.columns > kPdf417MaxDataColumns ? kPdf417MaxDataColumns : params.columns;
    uint16_t rows = params.rows;
    // Rows below the minimum count as not given, which selects automatic mode.
    if (rows < kPdf417MinRows) rows = 0;
    if (rows > kPdf417MaxRows) rows = kPdf417MaxRows;
    const uint16_t moduleDots = moduleOrDefault(params.moduleWidth);

    settings = Pdf417Settings{};
    settings.automatic = columns == 0 || rows == 0;
    if (settings.automatic) {
        settings.rowLimit = kPdf417MaxRows;
        settings.columnLimit = kPdf417MaxDataColumns;
        settings.requestedRows = rows;
        settings.requestedColumns = columns;
        // For example, with module 3 a page of W dots allows W / 3 modules.
        settings.widthLimitModules = static_cast<uint16_t>(pageWidthDots() / moduleDots);
    } else {
        settings.rowLimit = rows;
        settings.columnLimit = columns;
    }
    settings.rowHeight = moduleOrDefault(params.rowHeight);
    settings.moduleDots = moduleDots;

    // Low four bits of the mode 0: by level (the digits '0'..'8' work too);
    // otherwise by ratio in tens of percent.
    if ((params.ecMode & 0x0F) == 0) {
        const uint16_t level = params.ecValue & 0x0F;
        settings.ecByLevel = true;
        settings.raiseLevelToFill = false;
        // Levels above the maximum are clamped to it.
        settings.ecLevel = level > kPdf417MaxLevel ? kPdf417MaxLevel : level;
        settings.ecRatioPercent = 10;
    } else {
        uint16_t tens = params.ecValue;
        // The ratio is kept within 1 to 40 tens, that is 10 % to 400 %.
        if (tens == 0) tens = 1;
        if (tens > 40) tens = 40;
        settings.ecByLevel = false;
        settings.raiseLevelToFill = true;
        settings.ecRatioPercent = static_cast<uint16_t>(tens * 10);
    }
    // Only option 1 selects truncated; any other value gives standard.
    settings.symbolType = params.options == 1 ? Truncated : Standard;
}

}  // namespace barsize::pdf417
