// barsize fit: the largest symbol that fits the paper (or a target width),
// with the settings that make it. The search is fit/fit.h's.
#include "barsize.h"
#include "commands/commands.h"
#include "commands/data_gate.h"
#include "commands/options.h"
#include "common/limits.h"
#include "fit.h"
#include "io/input.h"
#include "paper.h"
#include "text/status_text.h"
#include "text/symbology_names.h"

namespace barsize::cli {

namespace {

// The help text also states the search order that fit::fit follows.
const char *const kDescription =
    "The largest symbol that fits the printable width: its module width (QR Code:\n"
    "module size), PDF417 data columns and Expanded Stacked row width, its size\n"
    "in dots and millimetres and the dots to spare. A symbol fits when its width\n"
    "as the library reports it (with the HRI text where printed) is at most the\n"
    "printable width, or --target. Tried in this order, the first that fits wins:\n"
    "  linear codes: module width 6 down to 2; GS1 DataBar: 8 down to 1\n"
    "  QR Code: module size 16 down to 1\n"
    "  PDF417: module width 8 down to 1, at each automatic columns, then 30\n"
    "          down to 1 (fewer columns, more rows)\n"
    "  stacked DataBar: module width 8 down to 1; Expanded Stacked rows as wide\n"
    "          as the limit allows (a larger module wraps into more rows)\n"
    "When nothing fits (exit 1) it says the smallest width any setting reaches.";

// Appended to the help after the options, ahead of the data help.
const char *const kFooter =
    "SYMBOLOGY: a linear code (see barsize width --help), qr, pdf417,\n"
    "databar-stacked, databar-stacked-omni or databar-expanded-stacked.\n"
    "Paper: 58mm is 384 dots at 203 dpi and 360 at 180 dpi; 80mm is 576 at 203\n"
    "and 512 at 180. Example: barsize fit qr https://example.com --paper 58mm\n\n";

// A stacked DataBar name that fit takes in place of a symbology name.
struct Stacked {
    const char *name;
    int subtype;
    const char *title;
};

constexpr Stacked kStacked[] = {
    {"databar-stacked", BARSIZE_SUB_STACKED, "GS1 DataBar Stacked"},
    {"databar-stacked-omni", BARSIZE_SUB_STACKED_OMNI, "GS1 DataBar Stacked Omnidirectional"},
    {"databar-expanded-stacked", BARSIZE_SUB_EXPANDED_STACKED, "GS1 DataBar Expanded Stacked"},
};

// The symbology and sub-type for a name; false if fit does not take it.
bool symbologyFor(const std::string &name, int &symbology, int &subtype, std::string &title) {
    // Zero for every name but the stacked ones.
    subtype = 0;
    // Stacked names are matched first.
    for (const Stacked &s : kStacked)
        if (name == s.name) {
            symbology = BARSIZE_DATABAR_STACKED_2D;
            subtype = s.subtype;
            title = s.title;
            return true;
        }
    // Any other name goes through symbologyFromName, and the title is set even when fit then turns
    // the name down.
    symbology = symbologyFromName(name);
    title = symbologyName(symbology);
    // fit takes a symbology only when it has a module range for it.
    return fit::moduleRange(symbology, 0).high != 0;
}

// Words for a setting, such as "module width 2, 1 data column" for PDF417, with the row width
// limit added for Expanded Stacked; 0 columns reads as automatic columns.
std::string settingText(const fit::Request &r, const fit::Answer &a) {
    std::string text = (r.symbology == BARSIZE_QRCODE ? "module size " : "module width ") +
                       std::to_string(a.moduleWidth);
    if (r.symbology == BARSIZE_PDF417)
        text += a.columns == 0 ? ", automatic columns"
                               : ", " + std::to_string(a.columns) +
                                     (a.columns == 1 ? " data column" : " data columns");
    if (r.subtype == BARSIZE_SUB_EXPANDED_STACKED)
        text += ", rows at most " + std::to_string(a.rowWidthLimit) + " dots wide";
    return text;
}

// A negative height marks a width-only answer, such as "384 dots wide" plus millimetres; otherwise
// width x height.
std::string sizeText(const fit::Answer &a, int dpi) {
    if (a.height < 0)
        return std::to_string(a.width) + " dots wide (" + millimetreText(a.width, dpi) + " mm)";
    return std::to_string(a.width) + " x " + std::to_string(a.height) + " dots (" +
           millimetreText(a.width, dpi) + " x " + millimetreText(a.height, dpi) + " mm)";
}

}  // namespace

// Declares the options, resolves the symbology and the settings that depend on it, turns paper or
// dots into a printable width, converts and admits the data, runs the search, and reports either
// the winning setting or the smallest size it reached.
Outcome runFit(const Args &args) {
    CLI::App app(kDescription, "barsize fit");
    describe(app, kDescription, std::string(kFooter) + kDataHelp);
    CommonOptions common;
    std::string symbologyText, paper, levelText;
    int dots = 0, target = 0, ratio = 0;
    bool text = false, gs1 = false, truncated = false;
    fit::Fixed fixed;
    app.add_option("SYMBOLOGY", symbologyText, "the symbology (see below)")->required();
    addCommonOptions(app, common, false);
    app.add_option("--paper", paper, "58mm or 80mm (printable width at --dpi 203 or 180)")
        ->check(CLI::IsMember({"58mm", "80mm", "58", "80"}))
        ->option_text("P");
    // Kept so that --paper can exclude it after all options are declared.
    CLI::Option *dotsOption =
        addNumber(app, "--dots", dots, "printable width in dots instead of --paper", 1, 65535);
    addNumber(app, "--target", target,
              "as close to N dots as possible without exceeding it\n(nor the paper)", 1, 65535);
    addNumber(app, "--hri", fixed.hriPosition,
              "linear codes 0-8: HRI text 0 none (default), 1 above,\n2 below, 3 both", 0, 3);
    app.add_option("--hri-char", fixed.hriCharWidth,
                   "HRI character width: 0 (12 dots, default), 1 (9),\n2 (8), or " +
                       std::to_string(kMinHriCellDots) + " to " +
                       std::to_string(kMaxHriCellDots) + " dots")
        ->option_text("N");
    app.add_flag("--text", text, "Code 128: DATA is plain text (as barsize width --text)");
    app.add_flag("--gs1", gs1, "Code 128: DATA is a GS1 element string (FNC1 added)");
    app.add_option("--model", fixed.qrModel,
                   "QR Code model 1 or 2 (default " + std::to_string(fixed.qrModel) + ")")
        ->check(CLI::IsMember({1, 2}))
        ->option_text("N");
    // Kept as text because its meaning depends on the symbology, known only after parsing.
    app.add_option("--level", levelText,
                   std::string("QR Code: L, M, Q or H (default ") + "LMQH"[fixed.qrLevel] +
                       "); PDF417: 0 to " + std::to_string(kPdf417MaxLevel) + "\n(default " +
                       std::to_string(fixed.pdfEcValue) + ")")
        ->option_text("L");
    addNumber(app, "--row-height", fixed.pdfRowHeight,
              "PDF417 row height in module widths, 1 to " + std::to_string(kMaxModuleDots) +
                  " (default " + std::to_string(fixed.pdfRowHeight) + ")",
              1, kMaxModuleDots);
    // The range allows any number from 10 to 400; the steps of 10 are checked after parsing.
    app.add_option("--ratio", ratio, "PDF417 error correction as 10 to 400 percent of the data")
        ->check(CLI::Range(10, 400))
        ->option_text("PERCENT");
    app.add_flag("--truncated", truncated, "PDF417 truncated symbol");
    // CLI11 then refuses a command line with both --paper and --dots.
    app.get_option("--paper")->excludes(dotsOption);
    Outcome out;
    if (!parseArguments(app, "fit", args, common, out)) return out;

    fit::Request request;
    std::string title;
    if (!symbologyFor(symbologyText, request.symbology, request.subtype, title)) {
        setFailure(out, kExitUsage, "fit does not take the symbology '" + symbologyText + "'");
        return out;
    }
    const int symbology = request.symbology;
    // A level is also an error for a symbology that takes none.
    if (!levelText.empty()) {
        const int qrLevel = qrLevelFromText(levelText);
        const char c = levelText[0];
        if (symbology == BARSIZE_QRCODE && qrLevel >= 0) {
            fixed.qrLevel = qrLevel;
        } else if (symbology == BARSIZE_PDF417 && levelText.size() == 1 && c >= '0' &&
                   c <= '0' + kPdf417MaxLevel) {
            fixed.pdfEcValue = c - '0';
        } else {
            setFailure(out, kExitUsage, "--level takes L, M, Q or H for qr and 0 to 8 for pdf417");
            return out;
        }
    }
    if (ratio != 0) {
        // --ratio 150 gives mode 1 and value 15; 155, a ratio for another symbology or one given
        // with --level fails.
        if (symbology != BARSIZE_PDF417 || ratio % 10 != 0 || !levelText.empty()) {
            setFailure(out, kExitUsage,
                       "--ratio is for pdf417, 10 to 400 in steps of 10, instead of --level");
            return out;
        }
        fixed.pdfEcMode = 1;
        fixed.pdfEcValue = ratio / 10;
    }
    // Set whatever the symbology.
    fixed.pdfTruncated = truncated ? 1 : 0;
    if (!checkCode128Form(out, symbology, text, gs1)) return out;
    int printableDots = dots;
    if (!paper.empty()) {
        // The raw text goes to paperDots, which gives a negative width for a dpi it has no figure
        // for; as the footer says, 58mm at 203 dpi gives 384.
        printableDots = fit::paperDots(paper.c_str(), common.dpi);
        if (printableDots < 0) {
            setFailure(out, kExitUsage, "--paper takes --dpi 203 or 180 (or give --dots N)");
            return out;
        }
        // "58" becomes "58mm" so that the text output can always cut the last two characters.
        if (paper.size() == 2) paper += "mm";
    } else if (dots == 0) {
        setFailure(out, kExitUsage, "give --paper 58mm|80mm or --dots N");
        return out;
    }

    std::string data;
    if (!readData(common, data, out)) return out;
    out.json["command"] = "fit";
    out.json["symbology"] = title;
    out.json["code"] = symbology;
    if (request.subtype != 0) out.json["subtype"] = request.subtype;
    addDataFields(out.json, data);
    std::string encoded;
    int values = 0;
    // With --text or --gs1, encoded holds the Code 128 data; otherwise it is DATA itself.
    if (!libraryData(out, data, text, gs1, encoded, values)) return out;
    if (text || gs1) addDataFields(out.json["code128"] = Json::object(), encoded);
    // Warnings come from DATA as typed, while the partial-data check sees what the library will
    // get.
    if (!admitData(out, common.strict, symbology, request.subtype, encoded,
                   dataWarnings(symbology, request.subtype, data, text, gs1)))
        return out;

    // request.data points into encoded, which lives until this function returns.
    request.data = encoded.data();
    request.length = static_cast<int32_t>(encoded.size());
    request.printable = printableDots;
    request.target = target;
    request.fixed = fixed;
    const fit::Answer a = fit::fit(request);
    const int dpi = common.dpi;
    Json &j = out.json;
    j["paper"] = paper.empty() ? Json(nullptr) : Json(paper);
    j["dpi"] = dpi;
    j["printable"] = printableDots;
    if (target != 0) j["target"] = target;
    // A refusal ends the command with the library status before any size fields are set.
    if (a.verdict == fit::Verdict::Refused) {
        setRefusal(out, a.status, statusText(symbology, a.status, encoded));
        return out;
    }
    // When nothing fits, the answer still holds the smallest size and its setting, which the
    // failure message uses.
    const bool fits = a.verdict == fit::Verdict::Fits;
    j["fits"] = fits;
    j["moduleWidth"] = a.moduleWidth;
    if (symbology == BARSIZE_PDF417) j["columns"] = a.columns;
    if (request.subtype == BARSIZE_SUB_EXPANDED_STACKED) j["rowWidthLimit"] = a.rowWidthLimit;
    j["width"] = a.width;
    if (a.height >= 0) j["height"] = a.height;
    j["widthMm"] = millimetres(a.width, dpi);
    if (a.height >= 0) j["heightMm"] = millimetres(a.height, dpi);
    j["spare"] = a.spare;
    // How far below the target the width lands: target 300 and width 288 give 12.
    if (target != 0) j["belowTarget"] = target - a.width;
    j["wraps"] = a.wraps;
    if (symbology <= 8) {
        j["hri"] = fixed.hriPosition;
        j["hriChar"] = fixed.hriCharWidth;
    } else if (symbology == BARSIZE_QRCODE) {
        j["model"] = fixed.qrModel;
        j["level"] = std::string(1, "LMQH"[fixed.qrLevel]);
    } else if (symbology == BARSIZE_PDF417) {
        j["rowHeight"] = fixed.pdfRowHeight;
        j[fixed.pdfEcMode == 1 ? "ratio" : "level"] =
            fixed.pdfEcMode == 1 ? fixed.pdfEcValue * 10 : fixed.pdfEcValue;
        j["truncated"] = truncated;
    }

    // For example "58 mm paper, 384 dots at 203 dpi"; the target note appears only when the target
    // is below the printable width, since otherwise the paper is the tighter limit.
    const std::string paperText =
        (paper.empty() ? "" : paper.substr(0, paper.size() - 2) + " mm paper, ") +
        std::to_string(printableDots) + " dots at " + std::to_string(dpi) + " dpi" +
        (target != 0 && target < printableDots ? " (target " + std::to_string(target) + " dots)"
                                               : "");
    std::string shown = printable(data);
    // At most 60 characters shown: 57 plus three dots.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    if (!fits) {
        // A limit below the printable width means the target was the limit; width 400 against
        // limit 384 reads "16 dots too wide".
        setFailure(out, kExitRefused,
                   title + " \"" + shown + "\" does not fit " + paperText +
                       " at any setting: the smallest is " + sizeText(a, dpi) + " at " +
                       settingText(request, a) + ", " + std::to_string(a.width - a.limit) +
                       (a.limit < printableDots ? " dots over the target" : " dots too wide"));
        return out;
    }
    out.lines.push_back(title + " \"" + shown + "\" on " + paperText + ":");
    out.lines.push_back(
        "  " + settingText(request, a) + ": " + sizeText(a, dpi) + ", " + std::to_string(a.spare) +
        " dots to spare" +
        (target != 0 ? ", " + std::to_string(target - a.width) + " below the target" : ""));
    // Set by the search; the note tells that the chosen module width costs extra rows.
    if (a.wraps)
        out.lines.push_back(
            "  at this module width the symbol wraps into more rows than at "
            "module width 1");
    return out;
}

}  // namespace barsize::cli
