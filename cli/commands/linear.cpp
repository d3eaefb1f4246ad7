// barsize width and barsize render: the width in dots of a linear barcode,
// and its picture as the printer prints it (one pixel per dot).
#include "barsize.h"
#include "commands/commands.h"
#include "commands/data_gate.h"
#include "commands/options.h"
#include "common/limits.h"
#include "io/image_file.h"
#include "io/input.h"
#include "render/hri_font.h"
#include "render/symbol_drawing.h"
#include "text/status_text.h"
#include "text/symbology_names.h"

namespace barsize::cli {

namespace {

const char *const kWidthText = "Width in printer dots of a linear barcode, without quiet zones.";
const char *const kRenderText =
    "Draws a linear barcode, one picture pixel per printer dot, to FILE (.png,\n"
    ".svg or .pbm; '-' for stdout) and prints the width of its bars in dots.\n"
    "With --hri the picture holds the text in the printer's character cells and\n"
    "UPC/EAN guard bars reach below the others, as printed. The picture's quiet\n"
    "zone defaults to 10 modules.";

// Help footer shared by width and render. It gives the linear symbology names, the raw, --text and
// --gs1 forms of Code 128 data, and the check-digit warnings, followed by the common data help.
std::string footer() {
    return std::string("SYMBOLOGY: ") + kLinearSymbologyNames +
           "\n\n"
           "Code 128 data is raw by default: it starts with {A, {B or {C (the start\n"
           "set); in sets A and B each byte is a character, in set C each byte is one\n"
           "code value 0 to 99 (the byte '1' is the value 49). Escapes: {1 {2 {3 {4\n"
           "FNC1 to FNC4, {S shift (next character from the other of sets A and B),\n"
           "{A {B {C change set, {{ the character '{' (set B). With --text the data is\n"
           "plain ASCII text and the tool writes the shortest Code 128 data for it;\n"
           "--gs1 takes a GS1 element string such as (01)09501101530003(10)AB12 and\n"
           "adds FNC1 first and after each variable-length field.\n\n"
           "UPC-A, UPC-E, EAN-13 and EAN-8 check digits and the element strings of\n"
           "--gs1 and databar-expanded are checked: a finding is a warning, a refusal\n"
           "with --strict.\n\n" +
           kDataHelp;
}

// Backs both width and render. render changes the description, adds the picture options, and
// offers --height in place of --measure; for render, drawing the picture is the last step, after
// the width has been computed.
Outcome runLinear(const Args &args, bool render) {
    const std::string command = render ? "render" : "width";
    CLI::App app(render ? kRenderText : kWidthText, "barsize " + command);
    describe(app, render ? kRenderText : kWidthText, footer());
    CommonOptions common;
    // render registers no --measure option, so its measure always stays bars (1); width defaults
    // to max.
    std::string symbologyText, measureText = render ? "bars" : "max";
    // module -1 means the option was not given. Its default depends on whether the symbology is
    // DataBar, which is known only after parsing.
    int module = -1, hri = 0, hriChar = 0, height = 80;
    bool text = false, gs1 = false;
    app.add_option("SYMBOLOGY", symbologyText, "the symbology (see below)")->required();
    // With render false, no -o option is registered, so common.output stays empty and the picture
    // block at the end never runs for width.
    addCommonOptions(app, common, render);
    app.add_option("--module", module,
                   "module (narrow bar) width in dots: " + std::to_string(kMinLinearModuleDots) +
                       " to " + std::to_string(kMaxLinearModuleDots) + " (default " +
                       std::to_string(BARSIZE_DEFAULT_LINEAR_MODULE) + ");\nGS1 DataBar 1 to " +
                       std::to_string(kMaxModuleDots) + " (default " +
                       std::to_string(BARSIZE_DEFAULT_DATABAR_MODULE) + ")")
        ->option_text("N");
    app.add_option("--hri", hri, "HRI text position: 0 none (default), 1 above, 2 below,\n3 both")
        ->option_text("N");
    app.add_option("--hri-char", hriChar,
                   "HRI character width: 0 (12 dots, default), 1 (9),\n"
                   "2 (8), or " + std::to_string(kMinHriCellDots) + " to " +
                       std::to_string(kMaxHriCellDots) + " dots")
        ->option_text("N");
    if (!render) {
        app.add_option("--measure", measureText,
                       "max (0, default): larger of bars and text;\n"
                       "bars (1); text (2)")
            ->check(CLI::IsMember({"max", "bars", "text", "0", "1", "2"}))
            ->option_text("M");
    } else {
        addNumber(app, "--height", height, "bar height of the picture in dots (default 80)", 1,
                  4000);
    }
    app.add_flag("--text", text,
                 "Code 128: DATA is plain text; the tool writes the shortest\nsymbol");
    app.add_flag("--gs1", gs1, "Code 128: DATA is a GS1 element string (FNC1 added)");
    Outcome out;
    if (!parseArguments(app, command, args, common, out)) return out;
    // IsMember limits the accepted text, so only text or 2 reach the last branch. max or 0 gives
    // 0, and bars or 1 gives 1.
    const long measure = measureText == "max" || measureText == "0"    ? 0
                         : measureText == "bars" || measureText == "1" ? 1
                                                                       : 2;

    const int symbology = symbologyFromName(symbologyText);
    if (symbology < 0) {
        setFailure(out, kExitUsage, "unknown symbology '" + symbologyText + "'");
        return out;
    }
    // Codes 75 to 78 are flagged dataBar. Together with 0 to 8, these are the only codes this
    // command accepts; any other known code is a usage error.
    const bool dataBar = symbology >= 75 && symbology <= 78;
    if (!(symbology <= 8 || dataBar)) {
        setFailure(out, kExitUsage,
                   symbologyName(symbology) +
                       " is not a linear symbology (see barsize qr, pdf417, databar)");
        return out;
    }
    if (!checkCode128Form(out, symbology, text, gs1)) return out;
    if (module < 0)
        module = dataBar ? BARSIZE_DEFAULT_DATABAR_MODULE : BARSIZE_DEFAULT_LINEAR_MODULE;
    // Only DataBar module widths are range-checked here. For the other symbologies, the width goes
    // to getBarCodeWidth without being checked.
    if (dataBar && (module < 1 || module > kMaxModuleDots)) {
        setFailure(
            out, kExitUsage,
            "GS1 DataBar module width must be 1 to " + std::to_string(kMaxModuleDots) + " dots");
        return out;
    }
    if (dataBar && hri != 0) {
        setFailure(out, kExitUsage, "GS1 DataBar symbols are measured without HRI text");
        return out;
    }
    // Checked before readData, so a run without -o never reads the data from stdin.
    if (render && common.output.empty()) {
        setFailure(out, kExitUsage, "missing -o FILE");
        return out;
    }
    out.pictureOnStdout = common.output == "-";
    std::string data;
    if (!readData(common, data, out)) return out;
    const std::string name = symbologyName(symbology);
    out.json["symbology"] = name;
    out.json["code"] = symbology;
    addDataFields(out.json, data);

    std::string encoded;
    int values = 0;
    // From here on, encoded is what gets measured and drawn. values is reported only for --text or
    // --gs1.
    if (!libraryData(out, data, text, gs1, encoded, values)) return out;
    // Warnings are found from the original data and flags. With --strict, admitData refuses the
    // data on any of them.
    if (!admitData(out, common.strict, symbology, 0, encoded,
                   dataWarnings(symbology, 0, data, text, gs1)))
        return out;

    // measure chooses what the width counts: 0 the larger of bars and HRI text, 1 the bars, 2 the
    // text.
    const int32_t result =
        getBarCodeWidth(encoded.data(), static_cast<int32_t>(encoded.size()), symbology, module,
                        hri, hriChar, static_cast<int32_t>(measure));
    if (result < 0) {
        setRefusal(out, result, statusText(symbology, result, encoded));
        // Parameter statuses are the caller's mistake, not the data's.
        if (symbology <= 8 && result >= -6 && result <= -3) out.exitCode = kExitUsage;
        return out;
    }
    // A height of -1 leaves the height out, so only the width in dots is reported, with its
    // millimetres at --dpi.
    addSizeFields(out.json, result, -1, common.dpi);
    out.json["module"] = module;
    out.json["measure"] = measure == 0 ? "max" : measure == 1 ? "bars" : "text";
    if (text || gs1) {
        // The generated Code 128 data is reported as a nested object, next to the original data
        // fields.
        addDataFields(out.json["code128"] = Json::object(), encoded);
        out.json["code128"]["values"] = values;
    }
    std::string title = name;
    out.lines.push_back(summaryLine(name, data, result, -1, common.dpi));
    if (text || gs1)
        out.lines.push_back("Code 128 data: \"" + printable(encoded) + "\" (" +
                            std::to_string(values) + " code values with start and check)");

    if (!common.output.empty()) {
        // hriChar 0, 1 and 2 pick the preset cell widths from the --hri-char help (12, 9 and 8
        // dots); other values are a width in dots.
        const int charDots = hri::charDotsFor(hriChar);
        // Drawn from encoded rather than data, so with --text or --gs1 the picture shows the
        // converted Code 128 symbol.
        const DrawnSymbol drawn =
            drawPrintedLinear(symbology, encoded, module, height, hri, charDots);
        // Converts the quiet zone from modules to dots. The default 10 with a 3-dot module gives
        // 30 dots on each side, and an explicit 0 gives no margin.
        const int quiet = (common.quietZone < 0 ? 10 : common.quietZone) * drawn.moduleDots;
        std::string error;
        // A drawing failure leaves error empty, hence the generic message; writeImage fills error
        // when it fails itself.
        if (drawn.status != 0 ||
            !writeImage(common.output, common.format, drawn.picture, 1, 1, quiet, quiet, error)) {
            setFailure(out, kExitRefused, error.empty() ? "the symbol could not be drawn" : error);
            return out;
        }
        out.json["pictureHeight"] = drawn.picture.height;
        out.json["file"] = common.output;
        if (common.output != "-") out.lines.push_back("wrote " + common.output);
    }
    return out;
}

}  // namespace

// width and render differ only in the render flag passed to runLinear.
Outcome runWidth(const Args &args) { return runLinear(args, false); }

Outcome runRender(const Args &args) { return runLinear(args, true); }

}  // namespace barsize::cli
