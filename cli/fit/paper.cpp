/*
 * Looks up a paper preset's printable dots. The name matches either in full ("80mm") or as its
 * leading digits alone ("80"), and only at the preset's exact dpi.
 */
#include "paper.h"

#include <cstring>

namespace barsize::fit {

int paperDots(const char *name, int dpi) {
    if (name == nullptr) return -1;
    for (const PaperPreset &p : kPapers) {
        // Dropping the last two characters relies on every preset name ending in "mm".
        const size_t digits = std::strlen(p.name) - 2;  // "58" of "58mm"
        const bool same = std::strcmp(name, p.name) == 0 ||
                          (std::strlen(name) == digits && std::strncmp(name, p.name, digits) == 0);
        if (same && dpi == p.dpi) return p.dots;
    }
    return -1;
}

}  // namespace barsize::fit
