// Writing one-bit pictures as PNG, SVG or PBM, to a file or stdout.
#pragma once

#include <string>

#include "render/bitmap.h"

namespace barsize::cli {

// The format for a path: `format` if given, else the file's extension, else
// png for stdout ("-"); empty if none fits.
std::string pictureFormat(const std::string &path, const std::string &format);

// Writes the picture, each pixel scaleX x scaleY output pixels, with a light
// margin of quietX / quietY pixels (before scaling). Path "-" is stdout.
// False with error set (naming the system's reason) on failure.
bool writeImage(const std::string &path, const std::string &format, const Bitmap &bitmap,
                int scaleX, int scaleY, int quietX, int quietY, std::string &error);

}  // namespace barsize::cli
