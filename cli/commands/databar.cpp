// barsize databar: size, rows and picture of a GS1 DataBar symbol.
#include <algorithm>

#include "barsize.h"
#include "commands/commands.h"
#include "commands/data_gate.h"
#include "commands/options.h"
#include "common/limits.h"
#include "io/image_file.h"
#include "io/input.h"
#include "render/symbol_drawing.h"
#include "text/status_text.h"
#include "text/symbology_names.h"

namespace barsize::cli {

namespace {

const char *const kDescription =
    "Width and height in printer dots of a GS1 DataBar symbol, its rows and\n"
    "separator rows, and its picture with -o (quiet zone 1 module by default).";

// Appended to the help after the options, ahead of the data help.
const char *const kFooter =
    "TYPE: omni, truncated, limited, expanded (linear; width as getBarCodeWidth\n"
    "      reports it), stacked, stacked-omni, expanded-stacked (2D)\n"
    "DATA: 13 digits (the item number without its check digit) for omni,\n"
    "      truncated, limited, stacked and stacked-omni; a GS1 element string such\n"
    "      as (01)09501101530003(10)AB{1(21)123 for the expanded types: {1 is FNC1\n"
    "      after a variable-length field, {( {) {* {{ the characters themselves,\n"
    "      and '*' after a 13-digit item number asks for its check digit. Element\n"
    "      strings are checked (check digits, fixed lengths, dates): findings are\n"
    "      warnings, refusals with --strict.\n\n";

// One TYPE the command takes, with what it passes to the library and the title it reports.
struct DataBarType {
    const char *name;
    int code;     // linear symbology, or 51 for the stacked ones
    int subtype;  // stacked sub-type, 0 for linear
    const char *title;
};

// The three stacked types share one code and differ only in subtype; a zero subtype marks a linear
// type and chooses the drawing path in runDatabar.
const DataBarType kTypes[] = {
    {"omni", BARSIZE_DATABAR_OMNI, 0, "GS1 DataBar Omnidirectional"},
    {"truncated", BARSIZE_DATABAR_TRUNCATED, 0, "GS1 DataBar Truncated"},
    {"limited", BARSIZE_DATABAR_LIMITED, 0, "GS1 DataBar Limited"},
    {"expanded", BARSIZE_DATABAR_EXPANDED, 0, "GS1 DataBar Expanded"},
    {"stacked", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED, "GS1 DataBar Stacked"},
    {"stacked-omni", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_STACKED_OMNI,
     "GS1 DataBar Stacked Omnidirectional"},
    {"expanded-stacked", BARSIZE_DATABAR_STACKED_2D, BARSIZE_SUB_EXPANDED_STACKED,
     "GS1 DataBar Expanded Stacked"},
};

// Symbol rows and separator rows, read from the picture: consecutive
// identical lines make one printed row. Symbol rows are at least 13 modules
// tall, separator rows one module each.
void countRows(const Bitmap &picture, int separatorLines, int &rows, int &separators) {
    // Each pass takes one run of identical pixel lines starting at y and classifies it by its
    // length; picture.dark holds width values per line, line after line.
    rows = separators = 0;
    int y = 0;
    const size_t w = static_cast<size_t>(picture.width);
    while (y < picture.height) {
        int run = 1;
        // Compares line y+run with line y, w values each.
        while (y + run < picture.height &&
               std::equal(picture.dark.begin() + static_cast<long>(w * (y + run)),
                          picture.dark.begin() + static_cast<long>(w * (y + run + 1)),
                          picture.dark.begin() + static_cast<long>(w * y)))
            ++run;
        // separatorLines is the lines per module, so a run below 13 modules is separator rows, one
        // per module and at least one: with module 2, runs of 1 and 2 lines give 1, a run of 6
        // gives 3, and a run of 26 is one symbol row.
        if (run < 13 * separatorLines)
            separators += run / separatorLines > 1 ? run / separatorLines : 1;
        else ++rows;
        y += run;
    }
}

}  // namespace

// Looks up TYPE, reads and checks the data, draws the symbol by the linear or the stacked path,
// counts its rows from the picture, writes the picture if asked and reports size and rows.
Outcome runDatabar(const Args &args) {
    CLI::App app(kDescription, "barsize databar");
    describe(app, kDescription, std::string(kFooter) + kDataHelp);
    CommonOptions common;
    std::string typeName;
    // A row width of 0 means 141, as the help says.
    int module = BARSIZE_DEFAULT_DATABAR_MODULE, rowWidth = 0;
    app.add_option("TYPE", typeName, "the DataBar type (see below)")->required();
    addCommonOptions(app, common);
    addNumber(app, "--module", module,
              "module width in dots, 1 to " + std::to_string(kMaxModuleDots) + " (default " +
                  std::to_string(module) + ")",
              1, kMaxModuleDots);
    addNumber(app, "--row-width", rowWidth,
              "expanded-stacked: widest row in dots (0 = 141,\n"
              "default; at most " +
                  std::to_string(kPageWidthDots) + ")",
              0, kPageWidthDots);
    Outcome out;
    if (!parseArguments(app, "databar", args, common, out)) return out;
    // Names must match exactly; no abbreviation is accepted.
    const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [&](const DataBarType &t) { return typeName == t.name; });
    if (type == std::end(kTypes)) {
        setFailure(out, kExitUsage, "unknown type '" + typeName + "'");
        return out;
    }
    out.pictureOnStdout = common.output == "-";
    std::string data;
    if (!readData(common, data, out)) return out;
    out.json["symbology"] = type->title;
    out.json["type"] = type->name;
    addDataFields(out.json, data);
    // Warnings are taken with --text and --gs1 off: the expanded types get the element-string
    // checks, the others the check-digit checks.
    if (!admitData(out, common.strict, type->code, type->subtype, data,
                   dataWarnings(type->code, type->subtype, data, false, false)))
        return out;

    // Linear types as getBarCodeWidth reports them, stacked ones through getBarCodeWidth2D.
    const DrawnSymbol drawn =
        type->subtype == 0
            ? drawLinearSymbol(type->code, data, module, 0)
            : drawStackedDataBar(data, type->subtype,
                                 {static_cast<uint16_t>(module), static_cast<uint16_t>(rowWidth)});
    // The message is worded for the type's code and the data.
    if (drawn.status != 0) {
        setRefusal(out, drawn.status, statusText(type->code, drawn.status, data));
        return out;
    }
    const long width = drawn.width, height = drawn.height;
    const Bitmap &picture = drawn.picture;
    int rows = 0, separators = 0;
    // The module width in dots is also the number of pixel lines per module.
    countRows(picture, module, rows, separators);
    if (!common.output.empty()) {
        // One module by default, converted to dots: module 2 gives 2 dots on each side; scale 1
        // because the picture is already in dots.
        const int quiet = (common.quietZone >= 0 ? common.quietZone : 1) * module;
        std::string error;
        if (!writeImage(common.output, common.format, picture, 1, 1, quiet, quiet, error)) {
            setFailure(out, kExitRefused, error);
            return out;
        }
    }
    addSizeFields(out.json, width, height, common.dpi);
    out.json["module"] = module;
    // The picture's own size, which can differ from the width and height the library reports.
    out.json["pictureWidth"] = picture.width;
    out.json["pictureHeight"] = picture.height;
    out.json["rows"] = rows;
    out.json["separators"] = separators;
    if (!common.output.empty()) out.json["file"] = common.output;
    out.lines.push_back(summaryLine(type->title, data, width, height, common.dpi));
    // Singular only for exactly one.
    out.lines.push_back(std::to_string(rows) + (rows == 1 ? " row, " : " rows, ") +
                        std::to_string(separators) +
                        (separators == 1 ? " separator row" : " separator rows"));
    if (!common.output.empty() && common.output != "-")
        out.lines.push_back("wrote " + common.output);
    return out;
}

}  // namespace barsize::cli
