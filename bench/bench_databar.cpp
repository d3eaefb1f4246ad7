// GS1 DataBar: the four linear types and the three stacked ones.
#include <string>

#include "barsize.h"
#include "bench_register.h"
#include "peers.h"

namespace barsize::bench {

namespace {

// libzint's symbology numbers and input mode.
enum {
    // libzint's symbology numbers for the six DataBar kinds in the order of our cases below;
    // kZintGs1Mode is not a symbology but the input_mode value zintJob sets.
    kZintOmni = 29,
    kZintLimited = 30,
    kZintExpanded = 31,
    kZintStacked = 79,
    kZintStackedOmni = 80,
    kZintExpandedStacked = 81,
    kZintGs1Mode = 2
};

// Thirteen digits, the same as the first thirteen digits of the (01) element in kExpanded, which
// carries a fourteenth digit, 3.
const char kItem[] = "0950110153000";
// (01)(3103)(15)(10): item, net weight, best before, batch.
const char kExpanded[] = "(01)09501101530003(3103)001750(15)970331(10)ABC123";
// The same element string in libzint's bracketed form; its leading '[' is what makes zintJob
// switch libzint to GS1 input mode.
const char kExpandedZint[] = "[01]09501101530003[3103]001750[15]970331[10]ABC123";
// The same with a serial number after the batch (FNC1 between them).
const char kExpandedLong[] = "(01)09501101530003(3103)001750(15)970331(10)ABC123{1(21)12345678";
// libzint's form carries no {1 marker: the bracket before 21 stands where ours has {1(21).
const char kExpandedLongZint[] = "[01]09501101530003[3103]001750[15]970331[10]ABC123[21]12345678";

// Pairs our symbology and data with libzint's symbology and data for the same symbol; the pointers
// refer to the constants above.
struct LinearCase {
    const char *name;
    int32_t symbology;
    const char *data;
    int zintSymbology;
    const char *zintData;
};

// Carries a subtype instead of a symbology, because all three stacked kinds go through
// getBarCodeWidth2D with BARSIZE_DATABAR_STACKED_2D.
struct StackedCase {
    const char *name;
    int32_t subtype;
    const char *data;
    int zintSymbology;
    const char *zintData;
};

// Data starting with '[' gets GS1 mode, so kExpandedZint and kExpandedLongZint do while kItem
// keeps ZintJob's default input mode.
ZintJob zintJob(int symbology, const char *data) {
    ZintJob job;
    job.symbology = symbology;
    job.data = data;
    if (data[0] == '[') job.inputMode = kZintGs1Mode;
    return job;
}

}  // namespace

void registerDataBarCases() {
    // Truncated differs from Omnidirectional only in height: libzint draws
    // the same modules.
    const LinearCase linear[] = {
        {"Omnidirectional", BARSIZE_DATABAR_OMNI, kItem, kZintOmni, kItem},
        {"Truncated", BARSIZE_DATABAR_TRUNCATED, kItem, kZintOmni, kItem},
        {"Limited", BARSIZE_DATABAR_LIMITED, kItem, kZintLimited, kItem},
        {"Expanded (01)(3103)(15)(10)", BARSIZE_DATABAR_EXPANDED, kExpanded, kZintExpanded,
         kExpandedZint},
    };
    // The name, data and symbology are copied into locals, and the lambda captures them by value,
    // because it runs at benchmark time, after this function and its array are gone.
    for (const LinearCase &c : linear) {
        const std::string name = std::string("DataBar/") + c.name;
        const std::string data = c.data;
        const int32_t symbology = c.symbology;
        addOurs(name, [data, symbology] {
            return getBarCodeWidth(data.data(), static_cast<int32_t>(data.size()), symbology, 2, 0,
                                   0, 1);
        });
        // Both registrations use the same name and differ only in the last part, so the report
        // puts our time and libzint's in one row.
        addZint(name, kZint, zintJob(c.zintSymbology, c.zintData));
    }

    const StackedCase stacked[] = {
        {"Stacked", BARSIZE_SUB_STACKED, kItem, kZintStacked, kItem},
        {"Stacked Omnidirectional", BARSIZE_SUB_STACKED_OMNI, kItem, kZintStackedOmni, kItem},
        {"Expanded Stacked (01)(3103)(15)(10)", BARSIZE_SUB_EXPANDED_STACKED, kExpanded,
         kZintExpandedStacked, kExpandedZint},
        {"Expanded Stacked (01)(3103)(15)(10)(21)", BARSIZE_SUB_EXPANDED_STACKED, kExpandedLong,
         kZintExpandedStacked, kExpandedLongZint},
    };
    for (const StackedCase &c : stacked) {
        const std::string name = std::string("DataBar/") + c.name;
        const std::string data = c.data;
        const int32_t subtype = c.subtype;
        // StackedParams is {module width, row width}, the same order runDatabar fills; 0 for row
        // width takes the library's default.
        addOurs(name, [data, subtype] {
            const StackedParams params = {2, 0};
            // The outputs are fresh on each call, so every timed call starts from zeroed width,
            // height, status and image.
            int16_t width = 0, height = 0, status = 0;
            SymbolImage image = {};
            return getBarCodeWidth2D(data.data(), static_cast<int32_t>(data.size()),
                                     BARSIZE_DATABAR_STACKED_2D, subtype, &params, &width, &height,
                                     &status, &image);
        });
        // Only Expanded Stacked sets option2; the other two stacked kinds leave it at ZintJob's
        // default.
        ZintJob job = zintJob(c.zintSymbology, c.zintData);
        if (c.zintSymbology == kZintExpandedStacked) job.option2 = 2;  // segments per row
        addZint(name, kZint, job);
    }
}

}  // namespace barsize::bench
