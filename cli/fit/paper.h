// Printable widths of receipt paper: the named presets and their dots.
#pragma once

namespace barsize::fit {

struct PaperPreset {
    const char *name;  // as typed: "58mm", "80mm"
    int dpi;
    int dots;  // printable width
};

// The printable width of 58 mm and 80 mm paper at the two usual resolutions.
constexpr PaperPreset kPapers[] = {
    {"58mm", 203, 384},
    {"58mm", 180, 360},
    {"80mm", 203, 576},
    {"80mm", 180, 512},
};

// Printable dots of a named paper ("58mm", "58", "80mm", "80") at 203 or
// 180 dpi; -1 if there is no such preset.
int paperDots(const char *name, int dpi);

}  // namespace barsize::fit
