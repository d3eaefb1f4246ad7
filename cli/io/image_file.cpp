/*
 * Writes a one-bit bitmap as PNG, SVG or PBM, scaled by whole factors and surrounded by a light
 * quiet zone. pictureFormat chooses the format from an explicit name or from the path's extension,
 * and Layout maps each output pixel back to a bitmap cell. writeImage opens the file (or uses
 * stdout) and calls one writer. It then reports the first I/O error through `error`.
 */
#include "io/image_file.h"

#include <png.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace barsize::cli {

std::string pictureFormat(const std::string &path, const std::string &format) {
    // An explicit format is returned as given, and stdout defaults to PNG. Extensions are compared
    // case-insensitively, so "code.PNG" gives "png", and an unknown or missing extension gives "".
    if (!format.empty()) return format;
    if (path == "-") return "png";
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return "";
    std::string ext = path.substr(dot + 1);
    for (char &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "png" || ext == "svg" || ext == "pbm" ? ext : "";
}

namespace {

// The quiet zones qx and qy are counted in bitmap cells on each side before scaling. A 21-cell
// bitmap with quiet zone 4 at scale 3 is (21 + 8) * 3 = 87 pixels wide.
struct Layout {
    const Bitmap &b;
    int sx, sy, qx, qy;
    int width() const { return (b.width + 2 * qx) * sx; }
    int height() const { return (b.height + 2 * qy) * sy; }
    bool darkAt(int x, int y) const {
        // For example, pixel x = 14 at scale 3 with quiet zone 4 maps to 14 / 3 - 4 = 0, the first
        // column. Pixels in the quiet zone map outside the bitmap and read as light.
        const int bx = x / sx - qx, by = y / sy - qy;
        if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) return false;
        return b.dark[static_cast<size_t>(by) * b.width + bx] != 0;
    }
};

void writePbm(FILE *out, const Layout &l) {
    // Binary PBM (P4) uses 1 for black, packs pixels most significant bit first, and pads each row
    // to whole bytes.
    std::fprintf(out, "P4\n%d %d\n", l.width(), l.height());
    std::vector<uint8_t> row(static_cast<size_t>((l.width() + 7) / 8));
    for (int y = 0; y < l.height(); ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < l.width(); ++x)
            if (l.darkAt(x, y)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        std::fwrite(row.data(), 1, row.size(), out);
    }
}

bool writePng(FILE *out, const Layout &l) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // libpng jumps back to this setjmp when an error occurs while writing, which lands here to
    // free its structures and return false.
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(l.width()),
                 static_cast<png_uint_32>(l.height()), 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>((l.width() + 7) / 8));
    for (int y = 0; y < l.height(); ++y) {
        // In a one-bit grayscale PNG 1 is white, so each row starts all white and dark pixels
        // clear their bits, the reverse of PBM.
        std::fill(row.begin(), row.end(), 0xFF);  // gray 1 = white
        for (int x = 0; x < l.width(); ++x)
            if (l.darkAt(x, y)) row[x / 8] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Unlike the raster writers, this works on bitmap cells rather than output pixels. It draws a
// white background and then one scaled rectangle per horizontal run of dark cells.
void writeSvg(FILE *out, const Layout &l) {
    std::fprintf(out,
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n"
                 "<rect width=\"100%%\" height=\"100%%\" fill=\"#fff\"/>\n<path fill=\"#000\" d=\"",
                 l.width(), l.height(), l.width(), l.height());
    // One horizontal run of dark pixels per path segment.
    const Bitmap &b = l.b;
    for (int y = 0; y < b.height; ++y) {
        int x = 0;
        while (x < b.width) {
            if (!b.dark[static_cast<size_t>(y) * b.width + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < b.width && b.dark[static_cast<size_t>(y) * b.width + end]) ++end;
            // A run of cells 2 to 4 (end = 5) with quiet zone 4 at scale 3 starts at x = 18 and is
            // 9 units wide and 3 units high.
            std::fprintf(out, "M%d %dh%dv%dh%dz", (x + l.qx) * l.sx, (y + l.qy) * l.sy,
                         (end - x) * l.sx, l.sy, -(end - x) * l.sx);
            x = end;
        }
    }
    std::fputs("\"/>\n</svg>\n", out);
}

}  // namespace

bool writeImage(const std::string &path, const std::string &format, const Bitmap &bitmap,
                int scaleX, int scaleY, int quietX, int quietY, std::string &error) {
    const std::string kind = pictureFormat(path, format);
    if (kind.empty()) {
        error = "unknown picture format '" + path + "' (use .png, .svg or .pbm, or --format)";
        return false;
    }
    // Scales below 1 and negative quiet zones are rejected before anything is opened.
    if (scaleX < 1 || scaleY < 1 || quietX < 0 || quietY < 0) {
        error = "bad picture scale";
        return false;
    }
    const bool toStdout = path == "-";
    FILE *out = toStdout ? stdout : std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const Layout layout{bitmap, scaleX, scaleY, quietX, quietY};
    // errno is cleared so that any value found after writing comes from the write itself.
    errno = 0;
    bool ok = true;
    if (kind == "png") ok = writePng(out, layout);
    else if (kind == "svg") writeSvg(out, layout);
    else writePbm(out, layout);
    ok = ok && std::fflush(out) == 0 && !std::ferror(out);
    // errno is saved before fclose, which can overwrite it.
    const int savedErrno = errno;
    // Stdout is flushed but not closed.
    if (!toStdout && std::fclose(out) != 0) ok = false;
    if (!ok) {
        // An error from the write is preferred over one from fclose. When neither set errno, the
        // message falls back to a generic "write failed".
        const int reason = savedErrno != 0 ? savedErrno : errno;
        error = "cannot write " + (toStdout ? std::string("stdout") : path) + ": " +
                (reason != 0 ? std::strerror(reason) : "write failed");
        return false;
    }
    return true;
}

}  // namespace barsize::cli
