// What the tool reads from the encoders beyond the exports' answers: the
// last symbol's details, one function per family. These are the only places
// the tool reaches into the library's internals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace barsize::cli {

// getBarCodeWidth's answer for a linear code (0 to 8, 75 to 78), with the
// symbol drawn for the two readers below (getBarCodeWidth only measures).
int32_t drawLinearCode(const std::string &data, int32_t symbology, int32_t moduleDots,
                       int32_t hriPosition, int32_t hriCharWidth, int32_t measure);

// Linear codes 0 to 8: the data lengths the encoder takes, and the
// characters Code 39 and Codabar encode.
struct LengthRange {
    int minimum = 0, maximum = 0;
};
LengthRange linearLengths(int32_t symbology);
const char *code39Characters();
const char *codabarCharacters();

// Raw Code 128 data the encoder refuses: its status, the byte it stopped at
// (-1 if none), the set in effect there (0 = A, 1 = B, 2 = C) and whether
// that byte follows an escape '{'.
struct Code128Failure {
    int32_t status = 0;
    int at = -1;
    int set = 0;
    bool inEscape = false;
};
Code128Failure code128Failure(const std::string &data);

// Linear codes 0 to 8: the bar row just drawn, one bit per dot.
const uint8_t *lastBarRowBits();

// GS1 DataBar linear codes 75 to 78: the symbol just drawn.
struct DataBarLinearPicture {
    const uint8_t *bits = nullptr;
    int width = 0, lines = 0, bytesPerRow = 0, height = 0;
};
DataBarLinearPicture lastDataBarLinearPicture();

// QR Code: the version and segments of the symbol just encoded.
struct QrSegmentFacts {
    std::string mode;  // numeric, alphanumeric, byte, kanji
    int characters = 0;
    int bytes = 0;
};
struct QrFacts {
    int version = 0;
    std::vector<QrSegmentFacts> segments;
};
QrFacts lastQrFacts();

// PDF417: the layout and codeword counts of the symbol just encoded.
struct Pdf417Facts {
    int rows, dataColumns, level, symbolType, dataCodewords, padCodewords, ecCodewords,
        widthModules, moduleDots, rowHeightDots;
};
Pdf417Facts lastPdf417Facts();

}  // namespace barsize::cli
