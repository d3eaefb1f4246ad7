#include "commands/data_gate.h"

#include "text/whole_data.h"

namespace barsize::cli {

bool admitData(Outcome &outcome, bool strict, int symbology, int subtype, const std::string &data,
               const std::vector<std::string> &warnings) {
    const std::string partial = partialDataProblem(symbology, subtype, data);
    if (!partial.empty()) {
        setFailure(outcome, kExitRefused, partial);
        return false;
    }
    if (strict && !warnings.empty()) {
        setFailure(outcome, kExitRefused, warnings.front() + " (refused under --strict)");
        outcome.json["problems"] = warnings;
        return false;
    }
    outcome.warnings.insert(outcome.warnings.end(), warnings.begin(), warnings.end());
    return true;
}

void setRefusal(Outcome &outcome, int status, const std::string &message) {
    setFailure(outcome, kExitRefused, message + " (status " + std::to_string(status) + ")");
    outcome.json["status"] = status;
}

}  // namespace barsize::cli
