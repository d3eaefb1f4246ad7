// Every limit the encoders and the tool share, named once. Standard library
// only, so the command-line tool and the page can include it too.
#pragma once

#include <cstdint>

namespace barsize {

// Module width in printer dots ("module dots"): the 2D families and the
// DataBar front ends take 1 to kMaxModuleDots and replace anything else by
// their default.
constexpr int32_t kMaxModuleDots = 8;

// The printer's page width in dots: the widest DataBar row and the widest
// PDF417 symbol that is placed.
constexpr int32_t kPageWidthDots = 640;

// HRI character cell widths in dots, by hriCharWidth 0, 1, 2; a larger
// hriCharWidth is the width in dots itself, kMinHriCellDots to
// kMaxHriCellDots.
constexpr int32_t kHriCellDots[3] = {12, 9, 8};
constexpr int32_t kMinHriCellDots = 6;
constexpr int32_t kMaxHriCellDots = 32;

// Module (narrow bar) width in dots of the linear codes but GS1 DataBar.
constexpr int32_t kMinLinearModuleDots = 2;
constexpr int32_t kMaxLinearModuleDots = 6;

// --- GS1 DataBar ---------------------------------------------------------

// Digits of a DataBar item number (the check digit is worked out).
constexpr int32_t kItemDigits = 13;
// Row heights in modules of the three stacked symbol types.
constexpr int32_t kStackedRowHeight = 16;
constexpr int32_t kStackedOmniRowHeight = 33;
constexpr int32_t kExpandedStackedRowHeight = 34;
// Segments per row an Expanded symbol asks for before the printable width
// sets it.
constexpr int32_t kExpandedSegmentsPerRow = 22;
// Elements of the pattern between the two rows of Stacked Omnidirectional.
constexpr int32_t kMiddlePatternElements = 43;

// --- PDF417 -------------------------------------------------------------

// Rows of a symbol, its data columns, and the highest error-correction
// level. The row height (in module widths) takes 1 to kMaxModuleDots.
constexpr int32_t kPdf417MinRows = 3;
constexpr int32_t kPdf417MaxRows = 90;
constexpr int32_t kPdf417MaxDataColumns = 30;
constexpr int32_t kPdf417MaxLevel = 8;

// --- QR Code -------------------------------------------------------------

// Module size in printer dots: 1 to kQrMaxModuleDots.
constexpr int32_t kQrMaxModuleDots = 16;

// --- PDF417 text compaction ----------------------------------------------

// A run of digits becomes numeric codewords when it is longer than this
// before more text, or longer than kNumericAfterTextDigits in text mode.
constexpr int32_t kNumericBeforeTextDigits = 13;
constexpr int32_t kNumericAfterTextDigits = 7;
// The fourteenth digit in a row ends a text run before those digits.
constexpr int32_t kTextRunDigitCut = 14;
// Five text bytes in a row end a byte run before them; a text run is kept
// from this many characters.
constexpr int32_t kTextRunBytes = 5;
// Dots the reported PDF417 width adds to the raster's.
constexpr int32_t kPdf417ExtraWidthDots = 5;

}  // namespace barsize
