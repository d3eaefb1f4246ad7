// barsize qr: encode a QR Code (Model 1 or 2), report its geometry and
// segments, and draw it.
#include "barsize.h"
#include "commands/commands.h"
#include "commands/data_gate.h"
#include "commands/options.h"
#include "common/limits.h"
#include "io/image_file.h"
#include "io/input.h"
#include "render/encoder_internals.h"
#include "render/symbol_drawing.h"
#include "text/status_text.h"
#include "text/symbology_names.h"

namespace barsize::cli {

namespace {

const char *const kDescription =
    "Encodes a QR Code the way the printer prints it (smallest version, mask\n"
    "pattern 000, no quiet zone in the size) and reports its version, size in\n"
    "modules and dots, and the segments the data was cut into. Data of up to\n"
    "7,089 bytes; the picture's quiet zone defaults to 4 modules.";

}  // namespace

// Parses the options, reads and admits the data, and draws the symbol. It then reads the encoder's
// facts, optionally writes the picture, and fills both the JSON and the text lines. A refusal at
// any step returns early with `out` already set.
Outcome runQr(const Args &args) {
    CLI::App app(kDescription, "barsize qr");
    describe(app, kDescription, kDataHelp);
    CommonOptions common;
    int model = BARSIZE_DEFAULT_QR_MODEL, module = BARSIZE_DEFAULT_QR_MODULE;
    // The default level is stored as an index from 0 to 3; indexing "LMQH" turns it into the
    // one-letter text that the option parser fills in and the help shows.
    std::string levelText(1, "LMQH"[BARSIZE_DEFAULT_QR_LEVEL]);
    addCommonOptions(app, common);
    app.add_option("--model", model, "1 or 2 (default " + std::to_string(model) + ")")
        ->check(CLI::IsMember({1, 2}))
        ->option_text("N");
    addNumber(app, "--module", module,
              "dots per module, 1 to " + std::to_string(kQrMaxModuleDots) + " (default " +
                  std::to_string(module) + ")",
              1, kQrMaxModuleDots);
    app.add_option("--level", levelText,
                   "error correction: L, M, Q or H, or 0 to 3 (default " + levelText + ")")
        ->check(CLI::IsMember({"L", "M", "Q", "H", "l", "m", "q", "h", "0", "1", "2", "3"}))
        ->option_text("L");
    Outcome out;
    // When this returns false, `out` already holds the help text or the usage error.
    if (!parseArguments(app, "qr", args, common, out)) return out;
    out.pictureOnStdout = common.output == "-";
    const int level = qrLevelFromText(levelText);  // the option admits only L, M, Q, H and 0-3
    // Indexing "LMQH" by the parsed level means the report names the level by its letter,
    // whichever accepted form was typed.
    const char levelName = "LMQH"[level];
    std::string data;
    if (!readData(common, data, out)) return out;
    out.json["symbology"] = "QR Code";
    addDataFields(out.json, data);
    if (!admitData(out, common.strict, BARSIZE_QRCODE, 0, data, {})) return out;

    const QrParams params = {static_cast<uint16_t>(model), static_cast<uint16_t>(module),
                             static_cast<uint16_t>(level)};
    const DrawnSymbol drawn = drawQrSymbol(data, params);
    if (drawn.status != 0) {
        setRefusal(out, drawn.status, statusText(BARSIZE_QRCODE, drawn.status, data));
        return out;
    }
    // lastQrFacts reads the encoder state left by the draw just above, so it must stay after
    // drawQrSymbol, with no other QR encode in between.
    const QrFacts facts = lastQrFacts();
    const long dotsWide = drawn.width, dotsHigh = drawn.height;
    if (!common.output.empty()) {
        // A negative quiet zone means none was given, so 4 modules are used. writeImage counts the
        // quiet zone in modules and scales it by drawn.scale. For example, 21 modules at scale 3
        // become (21 + 2*4) * 3 = 87 dots wide.
        const int quiet = common.quietZone < 0 ? 4 : common.quietZone;
        std::string error;
        if (!writeImage(common.output, common.format, drawn.picture, drawn.scale, drawn.scale,
                        quiet, quiet, error)) {
            setFailure(out, kExitRefused, error);
            return out;
        }
    }
    // The reported size is the symbol as drawn, without the picture's quiet zone.
    addSizeFields(out.json, dotsWide, dotsHigh, common.dpi);
    std::string segmentsText;
    Json segments = Json::array();
    for (const QrSegmentFacts &s : facts.segments) {
        // Builds the text form, for example "numeric 10, byte 3", with no separator before the
        // first segment.
        segmentsText +=
            (segmentsText.empty() ? "" : ", ") + s.mode + " " + std::to_string(s.characters);
        segments.push_back({{"mode", s.mode}, {"characters", s.characters}, {"bytes", s.bytes}});
    }
    out.json["model"] = model;
    out.json["level"] = std::string(1, levelName);
    out.json["version"] = facts.version;
    out.json["modules"] = drawn.picture.width;
    out.json["moduleSize"] = drawn.scale;
    out.json["segments"] = segments;
    if (!common.output.empty()) out.json["file"] = common.output;

    const std::string title = "QR Code Model " + std::to_string(model) + ", level " + levelName;
    out.lines.push_back(summaryLine(title, data, dotsWide, dotsHigh, common.dpi));
    out.lines.push_back("version " + std::to_string(facts.version) + ", " +
                        std::to_string(drawn.picture.width) + " x " +
                        std::to_string(drawn.picture.height) + " modules of " +
                        std::to_string(drawn.scale) + " dots; the height counts " +
                        std::to_string(drawn.marginDots) + " dots of margin");
    out.lines.push_back("segments: " + segmentsText);
    // Output to stdout ("-") is not announced, because stdout carries the picture.
    if (!common.output.empty() && common.output != "-")
        out.lines.push_back("wrote " + common.output);
    return out;
}

}  // namespace barsize::cli
