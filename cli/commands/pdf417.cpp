// barsize pdf417: encode a PDF417 symbol the way the printer prints it,
// report its rows, columns, error-correction level, codewords and size, and
// draw it.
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
    "Encodes a PDF417 symbol the way the printer prints it and reports its rows,\n"
    "data columns, error-correction level, codewords and size in dots (the width\n"
    "counts the printer's 5 extra dots). The picture's quiet zone defaults to 2\n"
    "modules.";

}  // namespace

// Parses the PDF417 options and checks the limits CLI11 cannot express, then draws the symbol. It
// reports the encoder's facts for that symbol as text and JSON, and writes the picture when -o is
// given.
Outcome runPdf417(const Args &args) {
    CLI::App app(kDescription, "barsize pdf417");
    describe(app, kDescription, kDataHelp);
    CommonOptions common;
    // Zero for columns, rows or ratio means the option was not given: automatic layout, and level
    // mode.
    int columns = 0, rows = 0, module = BARSIZE_DEFAULT_PDF417_MODULE,
        rowHeight = BARSIZE_DEFAULT_PDF417_ROW_HEIGHT, level = BARSIZE_DEFAULT_PDF417_LEVEL,
        ratio = 0;
    bool truncated = false;
    addCommonOptions(app, common);
    addNumber(app, "--columns", columns,
              "data columns, 1 to " + std::to_string(kPdf417MaxDataColumns) +
                  "; 0 = automatic (default)",
              0, kPdf417MaxDataColumns);
    addNumber(app, "--rows", rows,
              "rows, " + std::to_string(kPdf417MinRows) + " to " + std::to_string(kPdf417MaxRows) +
                  "; 0 = automatic (default). With both\n"
                  "--columns and --rows the layout is fixed",
              0, kPdf417MaxRows);
    addNumber(app, "--module", module,
              "module width in dots, 1 to " + std::to_string(kMaxModuleDots) + " (default " +
                  std::to_string(module) + ")",
              1, kMaxModuleDots);
    addNumber(app, "--row-height", rowHeight,
              "row height in module widths, 1 to " + std::to_string(kMaxModuleDots) + " (default " +
                  std::to_string(rowHeight) + ")",
              1, kMaxModuleDots);
    // Kept so that --ratio can exclude it; giving both is a parse error.
    CLI::Option *levelOption =
        addNumber(app, "--level", level,
                  "error-correction level 0 to " + std::to_string(kPdf417MaxLevel) + " (default " +
                      std::to_string(level) + ")",
                  0, kPdf417MaxLevel);
    app.add_option("--ratio", ratio,
                   "error correction as a share of the data instead of a\n"
                   "level: 10 to 400 percent, in steps of 10")
        ->check(CLI::Range(10, 400))
        ->excludes(levelOption)
        ->option_text("PERCENT");
    app.add_flag("--truncated", truncated,
                 "truncated symbol (no right row indicator, one-bar stop)");
    Outcome out;
    if (!parseArguments(app, "pdf417", args, common, out)) return out;
    // CLI11 checks only 0 to the maximum, so values from 1 up to one below kPdf417MinRows are
    // refused here.
    if (rows > 0 && rows < kPdf417MinRows) {
        setFailure(out, kExitUsage,
                   "--rows takes 0 or " + std::to_string(kPdf417MinRows) + " to " +
                       std::to_string(kPdf417MaxRows));
        return out;
    }
    // The range check lets 25 through, so the step of 10 is checked here. An unset 0 also passes,
    // since 0 % 10 is 0.
    if (ratio % 10 != 0) {
        setFailure(out, kExitUsage, "--ratio takes 10 to 400 in steps of 10");
        return out;
    }
    out.pictureOnStdout = common.output == "-";
    std::string data;
    if (!readData(common, data, out)) return out;
    out.json["symbology"] = "PDF417";
    addDataFields(out.json, data);
    // Passes an empty warning list, so under --strict only what admitData finds by itself can
    // refuse the data.
    if (!admitData(out, common.strict, BARSIZE_PDF417, 0, data, {})) return out;

    const bool byRatio = ratio != 0;
    // Field order is columns, rows, module, row height, mode, level or ratio, truncated. In ratio
    // mode the sixth field holds tens of percent, so --ratio 150 passes 15; otherwise it holds the
    // level.
    const Pdf417Params params = {static_cast<uint16_t>(columns),
                                 static_cast<uint16_t>(rows),
                                 static_cast<uint16_t>(module),
                                 static_cast<uint16_t>(rowHeight),
                                 static_cast<uint16_t>(byRatio ? 1 : 0),
                                 static_cast<uint16_t>(byRatio ? ratio / 10 : level),
                                 static_cast<uint16_t>(truncated ? 1 : 0)};
    const DrawnSymbol drawn = drawPdf417Symbol(data, params);
    // A refusal reports the encoder's status in words, writes no file and adds no size fields.
    if (drawn.status != 0) {
        setRefusal(out, drawn.status, statusText(BARSIZE_PDF417, drawn.status, data));
        return out;
    }
    // Read right after the draw, with no other encoding in between, so the facts describe this
    // symbol. The rows, columns, level and codeword counts below come from them rather than from
    // the options, which may have been 0 for automatic.
    const Pdf417Facts s = lastPdf417Facts();
    if (!common.output.empty()) {
        // The picture is in dots; the quiet zone is given in modules.
        const int quiet = (common.quietZone < 0 ? 2 : common.quietZone) * s.moduleDots;
        std::string error;
        // The picture is written before the report is built, so a write failure returns without
        // any size fields.
        if (!writeImage(common.output, common.format, drawn.picture, 1, 1, quiet, quiet, error)) {
            setFailure(out, kExitRefused, error);
            return out;
        }
    }
    const char *type = s.symbolType == 1 ? "truncated" : "standard";
    addSizeFields(out.json, drawn.width, drawn.height, common.dpi);
    out.json["type"] = type;
    out.json["rows"] = s.rows;
    out.json["columns"] = s.dataColumns;
    out.json["level"] = s.level;
    out.json["dataCodewords"] = s.dataCodewords;
    out.json["padCodewords"] = s.padCodewords;
    out.json["ecCodewords"] = s.ecCodewords;
    out.json["modulesWide"] = s.widthModules;
    out.json["moduleWidth"] = s.moduleDots;
    out.json["rowHeight"] = s.rowHeightDots;
    if (!common.output.empty()) out.json["file"] = common.output;

    out.lines.push_back(
        summaryLine(std::string("PDF417 ") + type, data, drawn.width, drawn.height, common.dpi));
    out.lines.push_back(std::to_string(s.rows) + " rows x " + std::to_string(s.dataColumns) +
                        " data columns, error-correction level " + std::to_string(s.level) +
                        (byRatio ? " (ratio " + std::to_string(ratio) + " %)" : ""));
    out.lines.push_back("codewords: " + std::to_string(s.dataCodewords) +
                        " data (length descriptor included), " + std::to_string(s.padCodewords) +
                        " pad, " + std::to_string(s.ecCodewords) + " error correction");
    out.lines.push_back("modules: " + std::to_string(s.widthModules) + " wide, " +
                        std::to_string(s.moduleDots) + " dots each; rows " +
                        std::to_string(s.rowHeightDots) + " dots high");
    // With 100 modules of 2 dots and a drawn width of 205 dots, this reports 5 dots.
    out.lines.push_back("the width counts " +
                        std::to_string(drawn.width - s.widthModules * s.moduleDots) +
                        " dots beyond the modules");
    if (!common.output.empty() && common.output != "-")
        out.lines.push_back("wrote " + common.output);
    return out;
}

}  // namespace barsize::cli
