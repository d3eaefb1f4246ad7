// QR Code Model 2 (versions 1, about 10, about 25, 40 in numeric, byte and
// Kanji data) and Model 1.
#include <string>

#include "barsize.h"
#include "bench_data.h"
#include "bench_register.h"
#include "peers.h"

namespace barsize::bench {

namespace {

enum { kZintQrCode = 58 };

// Selects which generator makeData uses and, for the peers, which mode libzint and libqrencode are
// told to use.
enum class Content { Numeric, Bytes, Kanji };

struct QrCase {
    const char *name;
    uint16_t model;  // 50 Model 2, 49 Model 1 (no peer makes Model 1)
    uint16_t level;  // 0 L, 1 M, 2 Q, 3 H
    Content content;
    size_t count;  // digits, bytes or Kanji characters
};

// The count is passed through unchanged, so for Kanji it is a number of characters, as the case
// names give it, not of bytes.
std::string makeData(Content content, size_t count) {
    switch (content) {
        case Content::Numeric: return digits(count);
        case Content::Bytes: return lowerText(count);
        case Content::Kanji: return shiftJisKanji(count);
    }
    // Reached only for a value outside the three enumerators; returns empty data.
    return std::string();
}

// Registers libzint twice under the same case name, once plain and once with the mask option, so
// the report shows two libzint columns. Level 0 to 3 becomes option1 1 to 4: M (1) is sent as 2.
// The mask bits are ORed in, so a Kanji case keeps its full-multibyte flag.
void addZintQr(const std::string &name, const QrCase &c, const std::string &data) {
    ZintJob job;
    job.symbology = kZintQrCode;
    job.option1 = c.level + 1;
    job.option3 = c.content == Content::Kanji ? zintFullMultibyte() : 0;
    job.data = data;
    addZint(name, kZint, job);
    job.option3 |= zintQrMask000();
    addZint(name, kZintMask000, job);
}

}  // namespace

void registerQrCodeCases() {
    const QrCase cases[] = {
        {"M2 v1 numeric 41", 50, 0, Content::Numeric, 41},
        {"M2 v10 numeric 652", 50, 0, Content::Numeric, 652},
        {"M2 v25 numeric 3000", 50, 0, Content::Numeric, 3000},
        {"M2 v40 numeric 7089", 50, 0, Content::Numeric, 7089},
        {"M2 v1 byte 17", 50, 0, Content::Bytes, 17},
        {"M2 v10-M byte 200", 50, 1, Content::Bytes, 200},
        {"M2 v25 byte 1273", 50, 0, Content::Bytes, 1273},
        {"M2 v40 byte 2953", 50, 0, Content::Bytes, 2953},
        {"M2 v1 Kanji 10", 50, 0, Content::Kanji, 10},
        {"M2 v10 Kanji 167", 50, 0, Content::Kanji, 167},
        {"M2 v25 Kanji 784", 50, 0, Content::Kanji, 784},
        {"M2 v40 Kanji 1817", 50, 0, Content::Kanji, 1817},
        {"M1 v1 numeric 41", 49, 0, Content::Numeric, 41},
        {"M1 v14 numeric 1100", 49, 0, Content::Numeric, 1100},
        {"M1 v14 byte 450", 49, 0, Content::Bytes, 450},
        {"M1 v14 Kanji 280", 49, 0, Content::Kanji, 280},
    };
    for (const QrCase &c : cases) {
        const std::string name = std::string("QR/") + c.name;
        const std::string data = makeData(c.content, c.count);
        // The level is passed as 48 plus level: L gives 48, M (1) gives 49, H gives 51.
        const QrParams params = {c.model, 1, static_cast<uint16_t>(48 + c.level)};
        addOurs(name, [data, params] {
            int16_t width = 0, height = 0, status = 0;
            SymbolImage image = {};
            return getBarCodeWidth2D(data.data(), static_cast<int32_t>(data.size()), BARSIZE_QRCODE,
                                     0, &params, &width, &height, &status, &image);
        });
        // Model 1 cases register ours alone; the reporter then leaves their peer columns empty.
        if (c.model != 50) continue;
        addZintQr(name, c, data);
        // libqrencode gets the same level number unchanged; the bytes flag picks its raw-data
        // call, otherwise its string call with a Kanji or 8-bit mode hint.
        QrencodeJob job;
        job.level = c.level;
        job.kanji = c.content == Content::Kanji;
        job.bytes = c.content == Content::Bytes;
        job.data = data;
        addQrencode(name, job);
    }
}

}  // namespace barsize::bench
