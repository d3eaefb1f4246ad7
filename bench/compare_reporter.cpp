/*
 * Collects Google Benchmark runs into a comparison table and prints it as Markdown after the usual
 * console report. ReportRuns splits each run name at its last slash into case and implementation,
 * keeps the order in which each was first seen, and stores for each pair a time in microseconds,
 * the stack counter, or the error message. Finalize prints the console's own closing output, then
 * one row per case: ours with its stack bytes, then each peer's time and the peer-to-ours ratio.
 * "ours" is kept out of implOrder_ because it always takes the fixed leading columns.
 */
#include "compare_reporter.h"

#include <algorithm>
#include <cstdio>

#include "bench_register.h"

namespace barsize::bench {

namespace {

// Converts to microseconds: 2500 ns gives 2.5, 3 ms gives 3000; an unlisted unit passes the value
// through unchanged.
double toMicros(double time, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond: return time / 1e3;
        case benchmark::kMicrosecond: return time;
        case benchmark::kMillisecond: return time * 1e3;
        case benchmark::kSecond: return time * 1e6;
    }
    return time;
}

// Fewer decimals as times grow: 3.14159 prints "3.142", 123.45 prints "123.5", 4567.8 prints
// "4568".
std::string formatMicros(double micros) {
    char text[32];
    if (micros < 10) std::snprintf(text, sizeof text, "%.3f", micros);
    else if (micros < 1000) std::snprintf(text, sizeof text, "%.1f", micros);
    else std::snprintf(text, sizeof text, "%.0f", micros);
    return text;
}

}  // namespace

void CompareReporter::ReportRuns(const std::vector<Run> &reports) {
    for (const Run &run : reports) {
        const std::string full = run.run_name.str();
        // The last slash separates the implementation: "QR/M2 v1 numeric 41/libzint mask 000"
        // gives case "QR/M2 v1 numeric 41" and implementation "libzint mask 000". A name without a
        // slash is left out of the table.
        const size_t slash = full.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string caseName = full.substr(0, slash);
        const std::string impl = full.substr(slash + 1);
        if (std::find(caseOrder_.begin(), caseOrder_.end(), caseName) == caseOrder_.end())
            caseOrder_.push_back(caseName);
        if (impl != kOurs &&
            std::find(implOrder_.begin(), implOrder_.end(), impl) == implOrder_.end())
            implOrder_.push_back(impl);
        // operator[] creates the entry, so a case whose run failed still gets a row and its error
        // text.
        Result &result = results_[caseName][impl];
        if (run.error_occurred) {
            result.error = run.error_message;
            continue;
        }
        // A median aggregate always overwrites; a plain iteration run is taken only while micros
        // is still negative (nothing stored), so it fills the slot when no median is reported and
        // never replaces one.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && result.micros < 0;
        if (!median && !single) continue;
        result.micros = toMicros(run.GetAdjustedCPUTime(), run.time_unit);
        const auto stack = run.counters.find("stack_bytes");
        if (stack != run.counters.end()) result.stackBytes = stack->second.value;
    }
    // Passing the runs on keeps Google Benchmark's normal console lines ahead of the table.
    ConsoleReporter::ReportRuns(reports);
}

void CompareReporter::Finalize() {
    // The base finalize runs first so the table comes after the console report.
    ConsoleReporter::Finalize();
    std::string header = "| case | ours µs | stack bytes |";
    std::string rule = "|---|---:|---:|";
    for (const std::string &impl : implOrder_) {
        // Each peer adds two columns, its time and its ratio to ours.
        header += " " + impl + " µs | × |";
        rule += "---:|---:|";
    }
    std::printf("\nMedians; × = the peer's time over ours.\n\n%s\n%s\n", header.c_str(),
                rule.c_str());
    for (const std::string &caseName : caseOrder_) {
        const auto &row = results_[caseName];
        const auto oursIt = row.find(kOurs);
        // A case without a recorded "ours" run uses a default Result, so its cells fall to the
        // error or no-time branches below.
        const Result ours = oursIt == row.end() ? Result() : oursIt->second;
        std::string line = "| " + caseName + " | ";
        if (!ours.error.empty()) line += ours.error + " | |";
        else if (ours.micros < 0) line += "— | |";
        else
            line += formatMicros(ours.micros) + " | " +
                    (ours.stackBytes < 0 ? std::string("")
                                         : std::to_string(static_cast<long>(ours.stackBytes))) +
                    " |";
        for (const std::string &impl : implOrder_) {
            const auto it = row.find(impl);
            if (it == row.end()) {
                line += " | |";
            } else if (!it->second.error.empty()) {
                line += " refused | |";
            } else if (it->second.micros < 0) {
                line += " — | |";
            } else {
                line += " " + formatMicros(it->second.micros) + " |";
                // The ratio needs a positive time of ours: peer 12.0 µs over ours 4.0 µs prints
                // 3.0; otherwise the ratio cell stays empty.
                if (ours.micros > 0 && ours.error.empty()) {
                    char ratio[32];
                    std::snprintf(ratio, sizeof ratio, " %.1f |", it->second.micros / ours.micros);
                    line += ratio;
                } else {
                    line += " |";
                }
            }
        }
        std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
}

}  // namespace barsize::bench
