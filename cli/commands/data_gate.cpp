/*
 * Decides whether data goes on to the library: admitData refuses data that would not be encoded
 * whole, then either refuses on any warning under --strict or carries the warnings in the outcome.
 * checkCode128Form and libraryData turn --text or --gs1 input into Code 128 data, dataWarnings
 * picks the checker for the data as typed, and setRefusal words a library status. The fit command
 * calls them in that order, taking warnings from the typed data and admitting the converted data.
 */
#include "commands/data_gate.h"

#include "barsize.h"
#include "text/code128_text.h"
#include "text/validation.h"
#include "text/whole_data.h"

namespace barsize::cli {

bool admitData(Outcome &outcome, bool strict, int symbology, int subtype, const std::string &data,
               const std::vector<std::string> &warnings) {
    const std::string partial = partialDataProblem(symbology, subtype, data);
    // Checked before --strict, so this refuses even without it.
    if (!partial.empty()) {
        setFailure(outcome, kExitRefused, partial);
        return false;
    }
    if (strict && !warnings.empty()) {
        // The message names only the first warning; problems lists them all.
        setFailure(outcome, kExitRefused, warnings.front() + " (refused under --strict)");
        outcome.json["problems"] = warnings;
        return false;
    }
    outcome.warnings.insert(outcome.warnings.end(), warnings.begin(), warnings.end());
    return true;
}

bool checkCode128Form(Outcome &outcome, int symbology, bool text, bool gs1) {
    if ((text || gs1) && symbology != BARSIZE_CODE128) {
        setFailure(outcome, kExitUsage, "--text and --gs1 are for Code 128");
        return false;
    }
    if (text && gs1) {
        setFailure(outcome, kExitUsage, "give --text or --gs1, not both");
        return false;
    }
    return true;
}

bool libraryData(Outcome &outcome, const std::string &data, bool text, bool gs1,
                 std::string &encoded, int &values) {
    encoded = data;
    values = 0;
    // Without either flag the data goes as it is and values stays 0.
    if (!text && !gs1) return true;
    const code128text::Encoded e = code128text::encodeText(data, gs1);
    if (!e.error.empty()) {
        setFailure(outcome, kExitRefused, e.error);
        return false;
    }
    encoded = e.data;
    values = e.values;
    return true;
}

std::vector<std::string> dataWarnings(int symbology, int subtype, const std::string &data,
                                      bool text, bool gs1) {
    // Element-string checks take precedence; raw Code 128 checks apply only when DATA is not plain
    // text, and every other case gets check-digit checks.
    if (symbology == BARSIZE_DATABAR_EXPANDED || subtype == BARSIZE_SUB_EXPANDED_STACKED || gs1)
        return elementStringWarnings(data);
    if (symbology == BARSIZE_CODE128 && !text) return code128RawWarnings(data);
    return checkDigitWarnings(symbology, data);
}

void setRefusal(Outcome &outcome, int status, const std::string &message) {
    setFailure(outcome, kExitRefused, message + " (status " + std::to_string(status) + ")");
    // The status is appended to the message and also kept as a JSON number.
    outcome.json["status"] = status;
}

}  // namespace barsize::cli
