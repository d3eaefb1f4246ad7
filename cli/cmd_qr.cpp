// barsize qr: encode a QR Code (Model 1 or 2), report its geometry and
// segments, and draw it.
#include <cctype>

#include "barsize.h"
#include "commands.h"
#include "data_gate.h"
#include "encoder_internals.h"
#include "input.h"
#include "options.h"
#include "picture.h"
#include "symbology_names.h"

namespace barsize::cli {

namespace {

// Shown as the --help description and passed again to describe.
const char *const kDescription =
    "Encodes a QR Code the way the printer prints it (smallest version, mask\n"
    "pattern 000, no quiet zone in the size) and reports its version, size in\n"
    "modules and dots, and the segments the data was cut into. Data of up to\n"
    "7,089 bytes; the picture's quiet zone defaults to 4 modules.";

// Turns a QR Code status from the library into words; any status not listed gets the generic last
// message.
std::string statusText(int status) {
    switch (status) {
        case BARSIZE_E_QR_NO_DATA: return "no data";
        case BARSIZE_E_QR_TOO_LONG: return "more than 7,089 bytes of data";
        case BARSIZE_E_QR_TOO_MANY_SEGMENTS:
            return "the data changes mode too often (over 200 segments)";
        case BARSIZE_E_QR_TOO_BIG: return "no version of this model holds the data at this level";
        default: return "the library refused the data";
    }
}

}  // namespace

// Declares the CLI11 options, turns the level into 0 to 3, checks the data, asks the library for
// size and raster in one call, writes the picture when asked and fills both the JSON and the text
// lines of the outcome.
Outcome runQr(const Args &args) {
    CLI::App app(kDescription, "barsize qr");
    describe(app, kDescription, kDataHelp);
    CommonOptions common;
    int model = 2, module = defaultModuleWidth(BARSIZE_QRCODE);
    std::string levelText = "L";
    addCommonOptions(app, common);
    app.add_option("--model", model, "1 or 2 (default 2)")
        ->check(CLI::IsMember({1, 2}))
        ->option_text("N");
    addNumber(app, "--module", module, "dots per module, 1 to 16 (default 4)", 1, 16);
    // Letters in either case or digits; the check limits the text to exactly these twelve values.
    app.add_option("--level", levelText, "error correction: L, M, Q or H, or 0 to 3 (default L)")
        ->check(CLI::IsMember({"L", "M", "Q", "H", "l", "m", "q", "h", "0", "1", "2", "3"}))
        ->option_text("L");
    Outcome out;
    if (!parseArguments(app, "qr", args, common, out)) return out;
    out.pictureOnStdout = common.output == "-";
    // Cast to unsigned char first, since toupper is undefined for negative char values.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(levelText[0])));
    // A digit is the level itself; a letter is its place in "LMQH", so "q" becomes 'Q' and then 2.
    // Only the twelve checked values reach here, so find always succeeds and level is 0 to 3.
    const int level = letter >= '0' && letter <= '3'
                          ? letter - '0'
                          : static_cast<int>(std::string("LMQH").find(letter));
    // Back to the letter for output: a level given as "2" is reported as Q.
    const char levelName = "LMQH"[level];
    std::string data;
    if (!readData(common, data, out)) return out;
    out.json["symbology"] = "QR Code";
    addDataFields(out.json, data);
    // No warnings are passed, so --strict can refuse here only on what the partial-data check
    // finds.
    if (!admitData(out, common.strict, BARSIZE_QRCODE, 0, data, {})) return out;

    const QrParams params = {static_cast<uint16_t>(model), static_cast<uint16_t>(module),
                             static_cast<uint16_t>(level)};
    // The library reports the size as signed 16-bit values.
    int16_t width = 0, height = 0, status = 0;
    SymbolImage image{};
    // A nonzero return is a refusal whose reason is in status.
    if (getBarCodeWidth2D(data.data(), static_cast<int32_t>(data.size()), BARSIZE_QRCODE, 0,
                          &params, &width, &height, &status, &image) != 0) {
        setRefusal(out, status, statusText(status));
        return out;
    }
    // The version and segments of the encoding just made, read before anything else is encoded.
    const QrFacts facts = lastQrFacts();
    // Read back as unsigned, so a width stored as -25536 counts as 40,000 dots.
    const long dotsWide = static_cast<uint16_t>(width), dotsHigh = static_cast<uint16_t>(height);
    if (!common.output.empty()) {
        // Given in modules, since the raster has one pixel per module and writeImage scales it by
        // scaleX and scaleY.
        const int quiet = common.quietZone < 0 ? 4 : common.quietZone;
        const Bitmap bitmap = bitmapFromRaster(static_cast<const uint8_t *>(image.pixels),
                                               image.width, image.rowCount, image.bytesPerRow);
        std::string error;
        if (!writeImage(common.output, common.format, bitmap, image.scaleX, image.scaleY, quiet,
                        quiet, error)) {
            setFailure(out, kExitRefused, error);
            return out;
        }
    }
    addSizeFields(out.json, dotsWide, dotsHigh, common.dpi);
    std::string segmentsText;
    Json segments = Json::array();
    // Each segment goes both into the text line, joined with commas as its mode and character
    // count, and into the JSON array with its byte count as well.
    for (const QrSegmentFacts &s : facts.segments) {
        segmentsText +=
            (segmentsText.empty() ? "" : ", ") + s.mode + " " + std::to_string(s.characters);
        segments.push_back({{"mode", s.mode}, {"characters", s.characters}, {"bytes", s.bytes}});
    }
    out.json["model"] = model;
    out.json["level"] = std::string(1, levelName);
    out.json["version"] = facts.version;
    out.json["modules"] = image.width;
    out.json["moduleSize"] = image.scaleX;
    out.json["segments"] = segments;
    if (!common.output.empty()) out.json["file"] = common.output;

    const std::string title = "QR Code Model " + std::to_string(model) + ", level " + levelName;
    out.lines.push_back(summaryLine(title, data, dotsWide, dotsHigh, common.dpi));
    out.lines.push_back(
        "version " + std::to_string(facts.version) + ", " + std::to_string(image.width) + " x " +
        std::to_string(image.height) + " modules of " + std::to_string(image.scaleX) +
        " dots; the height counts " + std::to_string(image.extraTopRows + image.extraBottomRows) +
        " dots of margin");
    out.lines.push_back("segments: " + segmentsText);
    // "-" sends the picture to standard output, so there is no file to name.
    if (!common.output.empty() && common.output != "-")
        out.lines.push_back("wrote " + common.output);
    return out;
}

}  // namespace barsize::cli
