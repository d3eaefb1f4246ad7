// barsize pdf417: encode a PDF417 symbol the way the printer prints it,
// report its rows, columns, error-correction level, codewords and size, and
// draw it.
#include <cstdio>
#include <string>

#include "barsize.h"
#include "cli_common.h"
#include "commands.h"
#include "interface/workspaces.h"
#include "symbol_drawing.h"

namespace barsize::cli {

namespace {

// Used as a printf format: the single %s takes the common options' help in the --help branch, so
// the text must hold no other percent sign.
const char *const kUsage =
    "usage: barsize pdf417 [DATA] [options]\n\n"
    "Encodes a PDF417 symbol the way the printer prints it and reports its rows,\n"
    "data columns, error-correction level, codewords and size in dots (the width\n"
    "counts the printer's 5 extra dots).\n\n"
    "Options:\n"
    "  --columns N        data columns, 1 to 30; 0 = automatic (default 0)\n"
    "  --rows N           rows, 3 to 90; 0 = automatic (default 0). With both\n"
    "                     --columns and --rows the layout is fixed\n"
    "  --module N         module width in dots, 1 to 8 (default 3)\n"
    "  --row-height N     row height in module widths, 1 to 8 (default 3)\n"
    "  --level N          error-correction level 0 to 8 (default 1)\n"
    "  --ratio PERCENT    error correction as a share of the data instead of a\n"
    "                     level: 10 to 400, in steps of 10\n"
    "  --truncated        truncated symbol (no right row indicator, one-bar stop)\n"
    "%s"
    "The picture's quiet zone defaults to 2 modules.\n";

// Turns a PDF417 status from the library into words for the refusal message; any status not listed
// here gets the generic last message.
std::string statusText(int status) {
    switch (status) {
        case BARSIZE_E_PDF417_NO_DATA: return "no data (or more than 65,532 bytes)";
        case BARSIZE_E_PDF417_NO_LAYOUT: return "no layout within the limits holds the symbol";
        case BARSIZE_E_PDF417_TOO_LONG: return "the data does not fit in the symbol";
        case BARSIZE_E_PDF417_NO_ROOM:
            return "the error correction leaves no room for data in these rows and columns";
        default: return "the library refused the data";
    }
}

// Reads an integer option and checks its range.

}  // namespace

// Reads the options, checks that they agree, encodes and draws the symbol, then writes the picture
// if one was asked for and prints either one JSON object or the text lines.
int runPdf417(const Args &args) {
    CommonOptions common;
    std::vector<std::string> positionals;
    // Zero for columns and rows means automatic, and a zero ratio means --ratio was not given; the
    // other values are the usage's defaults.
    long columns = 0, rows = 0, module = 3, rowHeight = 3, level = 1, ratio = 0;
    bool truncated = false, levelGiven = false;
    std::string error;
    // The loop stops at the first error. Each branch must move i past what it took, as --truncated
    // does by hand, or the loop would not end.
    for (size_t i = 0; i < args.size() && error.empty();) {
        const std::string &a = args[i];
        if (takeCommonOption(args, i, common, error)) continue;
        if (a == "--columns") {
            takeIntInRange(args, i, columns, 0, 30, "0 to 30", error);
        } else if (a == "--rows") {
            takeIntInRange(args, i, rows, 0, 90, "0 or 3 to 90", error);
            // The range check lets 0 to 90 through, so 1 and 2 are turned away here: --rows 2
            // passes 0 to 90 and then fails.
            if (error.empty() && rows > 0 && rows < 3) error = "--rows takes 0 or 3 to 90";
        } else if (a == "--module") {
            takeIntInRange(args, i, module, 1, 8, "1 to 8", error);
        } else if (a == "--row-height") {
            takeIntInRange(args, i, rowHeight, 1, 8, "1 to 8", error);
        } else if (a == "--level") {
            takeIntInRange(args, i, level, 0, 8, "0 to 8", error);
            // Tracked apart from the value because the default is already 1: --level 1 --ratio 50
            // must still be caught as giving both.
            levelGiven = true;
        } else if (a == "--ratio") {
            takeIntInRange(args, i, ratio, 10, 400, "10 to 400 (percent, in steps of 10)", error);
            // Any whole number from 10 to 400 passes the range check, so the steps are checked
            // here: 150 passes, 155 fails.
            if (error.empty() && ratio % 10 != 0) error = "--ratio takes 10 to 400 in steps of 10";
        } else if (a == "--truncated") {
            truncated = true;
            ++i;
        } else {
            // Anything that is not an option counts as DATA.
            takeOperand(args, i, positionals, error);
        }
    }
    // Help wins over the checks below, but only if --help was read before the loop stopped on an
    // error.
    if (common.help) {
        std::printf(kUsage, kCommonOptionsHelp);
        return kExitOk;
    }
    if (error.empty() && levelGiven && ratio != 0) error = "give --level or --ratio, not both";
    if (error.empty() && positionals.size() > 1) error = "too many arguments";
    std::string data;
    if (error.empty()) readData(common, positionals, 0, data, error);
    if (!error.empty()) {
        return usageError("pdf417", error);
    }

    const bool byRatio = ratio != 0;
    // The order must match the fields of Pdf417Params. With --ratio the fifth field is 1 and the
    // sixth is the ratio in tens (150 % gives 15); otherwise they are 0 and the level. The range
    // checks above keep every value inside uint16_t.
    const Pdf417Params params = {static_cast<uint16_t>(columns),
                                 static_cast<uint16_t>(rows),
                                 static_cast<uint16_t>(module),
                                 static_cast<uint16_t>(rowHeight),
                                 static_cast<uint16_t>(byRatio ? 1 : 0),
                                 static_cast<uint16_t>(byRatio ? ratio / 10 : level),
                                 static_cast<uint16_t>(truncated ? 1 : 0)};
    const DrawnSymbol drawn = drawPdf417Symbol(data, params);
    const int status = drawn.status;
    // Used only in the ratio note of the text output.
    const std::string ecText = byRatio ? std::to_string(ratio) + " %" : "level " + std::to_string(level);
    if (status != 0) return reportRefusal("pdf417", common, "PDF417", data, status, statusText(status));

    // Holds the rows, columns and codewords of the symbol just drawn, so it is read after the draw
    // and before anything else is encoded.
    const pdf417::Pdf417Summary &s = api::lastPdf417Result();
    const long dotsWide = drawn.width, dotsHigh = drawn.height;
    if (!common.output.empty()) {
        // The picture is in dots; the quiet zone is given in modules.
        const int quiet = (common.quietZone < 0 ? 2 : common.quietZone) * s.moduleWidth;
        // Scale 1 in both directions because the picture is already in dots.
        if (!writeImage(common.output, drawn.picture, 1, 1, quiet, quiet, error)) {
            std::fprintf(stderr, "barsize pdf417: %s\n", error.c_str());
            return kExitUsage;
        }
    }
    // Taken from the library's summary, not from the --truncated flag.
    const char *type = s.symbolType == 1 ? "truncated" : "standard";
    if (common.json) {
        // JSON output returns at the end of this branch, so the text lines below are printed only
        // in the plain form.
        JsonFields fields = commonJsonFields("PDF417", data, 0, dotsWide, dotsHigh, common.dpi);
        fields.insert(fields.end(), {{"type", jsonString(type)},
                                     {"rows", jsonNumber(s.rows)},
                                     {"columns", jsonNumber(s.dataColumns)},
                                     {"level", jsonNumber(s.level)},
                                     {"dataCodewords", jsonNumber(s.dataCodewords)},
                                     {"padCodewords", jsonNumber(s.padCodewords)},
                                     {"ecCodewords", jsonNumber(s.ecCodewords)},
                                     {"modulesWide", jsonNumber(s.widthModules)},
                                     {"moduleWidth", jsonNumber(s.moduleWidth)},
                                     {"rowHeight", jsonNumber(s.rowHeightDots)}});
        if (!common.output.empty()) fields.push_back({"file", jsonString(common.output)});
        std::printf("%s\n", jsonObject(fields).c_str());
        return kExitOk;
    }
    std::printf("%s\n",
                summaryLine(std::string("PDF417 ") + type, data, dotsWide, dotsHigh, common.dpi).c_str());
    std::printf("%d rows x %d data columns, error-correction level %d%s\n", s.rows, s.dataColumns,
                s.level, byRatio ? (" (ratio " + ecText + ")").c_str() : "");
    std::printf("codewords: %d data (length descriptor included), %d pad, %d error correction\n",
                s.dataCodewords, s.padCodewords, s.ecCodewords);
    std::printf("modules: %d wide, %d dots each; rows %d dots high\n", s.widthModules,
                s.moduleWidth, s.rowHeightDots);
    // The dots the width holds beyond the modules: with 69 modules of 3 dots and a 212-dot width
    // this prints 5.
    std::printf("the width counts %d dots beyond the modules\n",
                static_cast<int>(dotsWide - s.widthModules * s.moduleWidth));
    if (!common.output.empty()) std::printf("wrote %s\n", common.output.c_str());
    return kExitOk;
}

}  // namespace barsize::cli
