// barsize gallery: one picture of every symbology and variant, with an
// index.html giving each one's data and reported size.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "barsize.h"
#include "commands/commands.h"
#include "commands/options.h"
#include "io/image_file.h"
#include "render/symbol_drawing.h"
#include "text/symbology_names.h"

namespace barsize::cli {

namespace {

// Selects which drawing call draw() makes for an entry, and so how that entry's code field is
// read.
enum class Kind { Linear, Qr, Pdf417, Stacked };

// One gallery picture. Its PNG, and its PBM with --pbm, are named after file, and title labels its
// row in index.html and in the listing. Its data goes to the drawer unchanged, so Code 128 data
// must already be in the raw form that begins with a start set, as {B does here.
struct GalleryEntry {
    const char *file;  // picture name without extension
    const char *title;
    Kind kind;
    int code;  // linear symbology, QR model, PDF417 options or DataBar sub-type
    const char *data;
};

// The gallery, also read by the test that decodes every picture.
constexpr GalleryEntry kGallery[] = {
    {"upc-a", "UPC-A", Kind::Linear, BARSIZE_UPC_A, "01234567890"},
    {"upc-e", "UPC-E", Kind::Linear, BARSIZE_UPC_E, "01234500005"},
    {"ean-13", "EAN-13", Kind::Linear, BARSIZE_EAN13, "590123412345"},
    {"ean-8", "EAN-8", Kind::Linear, BARSIZE_EAN8, "9638507"},
    {"code-39", "Code 39", Kind::Linear, BARSIZE_CODE39, "BARSIZE-39"},
    {"itf", "ITF", Kind::Linear, BARSIZE_ITF, "12345678"},
    {"codabar", "Codabar", Kind::Linear, BARSIZE_CODABAR, "A40156B"},
    {"code-93", "Code 93", Kind::Linear, BARSIZE_CODE93, "Barsize 93"},
    {"code-128", "Code 128", Kind::Linear, BARSIZE_CODE128, "{BBarsize 128"},
    {"databar-omni", "GS1 DataBar Omnidirectional", Kind::Linear, BARSIZE_DATABAR_OMNI,
     "0950110153000"},
    {"databar-truncated", "GS1 DataBar Truncated", Kind::Linear, BARSIZE_DATABAR_TRUNCATED,
     "0950110153000"},
    {"databar-limited", "GS1 DataBar Limited", Kind::Linear, BARSIZE_DATABAR_LIMITED,
     "0950110153000"},
    {"databar-expanded", "GS1 DataBar Expanded", Kind::Linear, BARSIZE_DATABAR_EXPANDED,
     "(01)09501101530003(3103)001750"},
    {"pdf417", "PDF417", Kind::Pdf417, 0, "Receipt 12345: 2 coffees, 1 bagel. Total 9.40"},
    {"pdf417-truncated", "PDF417 truncated", Kind::Pdf417, 1,
     "Receipt 12345: 2 coffees, 1 bagel. Total 9.40"},
    {"qr-model-1", "QR Code Model 1", Kind::Qr, 1, "BARSIZE MODEL 1"},
    {"qr-model-2", "QR Code Model 2", Kind::Qr, 2, "https://example.com/receipt/12345"},
    {"databar-stacked", "GS1 DataBar Stacked", Kind::Stacked, BARSIZE_SUB_STACKED, "0950110153000"},
    {"databar-stacked-omni", "GS1 DataBar Stacked Omnidirectional", Kind::Stacked,
     BARSIZE_SUB_STACKED_OMNI, "0950110153000"},
    {"databar-expanded-stacked", "GS1 DataBar Expanded Stacked", Kind::Stacked,
     BARSIZE_SUB_EXPANDED_STACKED, "(01)09501101530003(15)251231(10)ABC123"},
};

// Maps an entry to its drawing call, using fixed sizes for every picture of a kind. A non-zero
// status in the result is reported for that entry by runGallery, which then goes on to the next
// entry.
DrawnSymbol draw(const GalleryEntry &e) {
    switch (e.kind) {
        // Arguments are in the order runLinear uses: module 2 dots, bars 60 dots high, HRI
        // position 2, and 12-dot character cells.
        case Kind::Linear: return drawPrintedLinear(e.code, e.data, 2, 60, 2, 12);  // text below
        case Kind::Qr: {
            // Only the first field depends on the entry: qr-model-1 (code 1) gives 49 and
            // qr-model-2 gives 50. The other two fields are the same for both.
            const QrParams params = {static_cast<uint16_t>(e.code == 1 ? 49 : 50), 4, 49};
            return drawQrSymbol(e.data, params);
        }
        case Kind::Pdf417: {
            // Fields are in the order runPdf417 fills them: 3 data columns, automatic rows, 2-dot
            // modules, rows 3 module widths high, and level mode rather than ratio mode. The last
            // field is the entry's code used as the truncated flag, so pdf417-truncated passes 1.
            const Pdf417Params params = {3, 0, 2, 3, 0, 50, static_cast<uint16_t>(e.code)};
            return drawPdf417Symbol(e.data, params);
        }
        case Kind::Stacked: {
            const StackedParams params = {2, 300};
            return drawStackedDataBar(e.data, e.code, params);
        }
    }
    // Reached only for a Kind value outside the four enumerators, in which case the caller reads
    // the status of a default-built DrawnSymbol.
    return {};
}

// Escapes only <, > and &, which is enough for text placed between tags. Quotes and every other
// byte are copied unchanged.
std::string htmlEscape(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out.push_back(c);
    }
    return out;
}

}  // namespace

// Draws each gallery entry into DIR, producing per entry a picture file, a console line and a JSON
// record, and collecting table rows for index.html, which is written after the loop. A refused
// entry is skipped with a warning, while a file that cannot be written ends the run at once.
Outcome runGallery(const Args &args) {
    const char *description =
        "Writes one PNG picture of every symbology and variant into DIR, and\n"
        "DIR/index.html showing each with its data and its size in dots and mm.";
    CLI::App app(description, "barsize gallery");
    describe(app, description, "");
    std::string dir;
    bool pbm = false, json = false;
    int dpi = 203;
    app.add_option("DIR", dir, "the folder to write (created if missing)")->required();
    app.add_flag("--pbm", pbm, "also write each picture as PBM");
    app.add_flag("--json", json, "print one JSON object listing the pictures");
    addNumber(app, "--dpi", dpi, "printer resolution for millimetres (default 203)", 1, 10000);
    // parseArguments needs a CommonOptions, but no common option is registered here, so its json
    // stays false. The wantsJson that parseArguments sets from it is therefore overwritten from
    // the gallery's own --json flag just after.
    CommonOptions unused;
    Outcome out;
    if (!parseArguments(app, "gallery", args, unused, out)) return out;
    out.wantsJson = json;
    // An existing DIR (EEXIST) is accepted and its files are overwritten. mkdir creates only one
    // level, so DIR's parent must already exist.
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
        setFailure(out, kExitRefused, "cannot create " + dir + ": " + std::strerror(errno));
        return out;
    }

    std::string rows, error;
    Json pictures = Json::array();
    for (const GalleryEntry &e : kGallery) {
        const DrawnSymbol drawn = draw(e);
        // A refusal does not stop the loop. The exit code becomes kExitRefused, the loop goes on,
        // and index.html is still written, without a row for that entry.
        if (drawn.status != 0) {
            out.warnings.push_back(std::string(e.title) + " refused its data (status " +
                                   std::to_string(drawn.status) + ")");
            out.exitCode = kExitRefused;
            continue;
        }
        // The quiet margin is 4 modules, expressed in dots, on each axis; a 2-dot module gives 8
        // dots.
        const int quiet = 4 * drawn.moduleDots;
        const std::string base = dir + "/" + e.file;
        // The PNG is written first and the PBM only with --pbm. error carries writeImage's
        // message. Returning here leaves index.html unwritten, while pictures from earlier entries
        // stay in DIR.
        if (!writeImage(base + ".png", "", drawn.picture, drawn.scale, drawn.scale, quiet, quiet,
                        error) ||
            (pbm && !writeImage(base + ".pbm", "", drawn.picture, drawn.scale, drawn.scale, quiet,
                                quiet, error))) {
            setFailure(out, kExitRefused, error);
            return out;
        }
        // Millimetres are computed from the dot counts at --dpi. The data is escaped after
        // printable(), but file and title are inserted exactly as written in the table.
        rows += "<tr><td><img src=\"" + std::string(e.file) + ".png\" alt=\"" + e.title +
                "\"></td><td><b>" + e.title + "</b><br><code>" + htmlEscape(printable(e.data)) +
                "</code></td><td>" + std::to_string(drawn.width) + " &times; " +
                std::to_string(drawn.height) + " dots<br>" + millimetreText(drawn.width, dpi) +
                " &times; " + millimetreText(drawn.height, dpi) + " mm at " + std::to_string(dpi) +
                " dpi</td></tr>\n";
        // The title is padded to 38 columns, and the longest title has 35 characters, so the
        // columns line up. snprintf cuts anything past 159 characters.
        char line[160];
        std::snprintf(line, sizeof line, "%-38s %5ld x %-5ld dots  %s.png", e.title, drawn.width,
                      drawn.height, e.file);
        out.lines.push_back(line);
        pictures.push_back({{"file", std::string(e.file) + ".png"},
                            {"title", e.title},
                            {"width", drawn.width},
                            {"height", drawn.height}});
    }
    // Written only after every entry has been drawn or refused. Closing before the check makes a
    // failed open or a failed flush show in the stream state.
    std::ofstream html(dir + "/index.html");
    html << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>barsize gallery</title>\n"
            "<style>body{font-family:sans-serif}td{padding:8px 16px;vertical-align:middle;"
            "border-bottom:1px solid #ddd}img{image-rendering:pixelated}</style></head>\n"
            "<body><h1>barsize gallery</h1>\n<p>Each symbol as the printer prints it, one "
            "picture pixel per printer dot, with its reported size (linear symbols: bar width; "
            "heights of linear pictures are the drawn bar height).</p>\n<table>\n"
         << rows << "</table></body></html>\n";
    html.close();
    if (!html) {
        setFailure(out, kExitRefused, "cannot write " + dir + "/index.html");
        return out;
    }
    out.lines.push_back("gallery written to " + dir + "/index.html");
    out.json["directory"] = dir;
    out.json["pictures"] = pictures;
    // When some entries were refused, the listing and JSON are still returned, with a summary
    // error beside the per-entry warnings.
    if (out.exitCode != kExitOk) out.error = "some symbols were refused";
    return out;
}

}  // namespace barsize::cli
