/*
 * Runs one subcommand for each non-blank line of JSON Lines input. requestArguments turns a
 * request object into a subcommand name and the command-line arguments it would take, runRequest
 * dispatches it, and runBatch prints each result as one JSON line tagged with its input line
 * number. Failures are reported per line and do not stop the batch. The exit code is the highest
 * one seen.
 */
#include "io/batch.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "commands/commands.h"
#include "io/input.h"

namespace barsize::cli {

namespace {

// {"symbology": "code128", "data": "Hello", "options": {"module": 2, "text": true}}
// ("command": "fit" asks barsize fit SYMBOLOGY instead)
// as the arguments of one subcommand; false with error set if it is not one.
bool requestArguments(const Json &request, std::string &command, Args &args, std::string &error) {
    // Only "symbology" is checked here; "data" or "dataHex" is checked after the options have been
    // turned into arguments.
    if (!request.is_object() || !request.contains("symbology") ||
        !request["symbology"].is_string()) {
        error = "a request is an object with \"symbology\", \"data\" and \"options\"";
        return false;
    }
    const std::string symbology = request["symbology"].get<std::string>();
    // Missing options become an empty object, but options of any non-object type are rejected.
    const Json options = request.value("options", Json::object());
    if (!options.is_object()) {
        error = "\"options\" must be an object";
        return false;
    }
    // An explicit "command": "fit" overrides the choice made by symbology. "qr" and "pdf417" run
    // their own subcommands. A "databar-" prefix is stripped, so "databar-expanded" runs databar
    // with "expanded". Anything else renders when an output is given and only measures when it is
    // not.
    if (request.value("command", "") == "fit") {
        command = "fit";
        args.push_back(symbology);
    } else if (symbology == "qr" || symbology == "pdf417") {
        command = symbology;
    } else if (symbology.rfind("databar-", 0) == 0) {
        command = "databar";
        args.push_back(symbology.substr(8));
    } else {
        command = options.contains("output") ? "render" : "width";
        args.push_back(symbology);
    }
    // Stdout is reserved for the result lines, so a picture cannot be written there.
    if (options.value("output", "") == "-") {
        error = "a request cannot write its picture to stdout (that is where the results go)";
        return false;
    }
    for (const auto &item : options.items()) {
        const Json &v = item.value();
        const std::string name = "--" + item.key();
        // These keys are skipped because the batch adds --json itself and a help request makes no
        // sense per line.
        if (item.key() == "json" || item.key() == "file" || item.key() == "help") continue;
        if (v.is_boolean()) {
            // A false boolean is left out, which keeps that option at its default.
            if (v.get<bool>()) args.push_back(name);
        } else if (v.is_number_integer()) {
            args.push_back(name + "=" + std::to_string(v.get<long long>()));
        } else if (v.is_string()) {
            args.push_back(name + "=" + v.get<std::string>());
        } else {
            error = "option \"" + item.key() + "\" must be a number, string or true/false";
            return false;
        }
    }
    args.push_back("--json");
    std::string data;
    // dataHex takes precedence over data when a request has both.
    if (request.contains("dataHex")) {
        const std::string hex =
            request["dataHex"].is_string() ? request["dataHex"].get<std::string>() : "";
        if (hex.size() % 2 != 0 ||
            hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            error = "\"dataHex\" must be pairs of hex digits";
            return false;
        }
        // Each pair of hex digits becomes one byte, so "4142" gives "AB".
        for (size_t i = 0; i < hex.size(); i += 2)
            data.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    } else if (request.contains("data") && request["data"].is_string()) {
        data = request["data"].get<std::string>();
    } else {
        error = "a request needs \"data\" (a string) or \"dataHex\"";
        return false;
    }
    args.push_back("--");  // the data is never taken for an option
    args.push_back(data);
    return true;
}

Outcome runRequest(const std::string &line) {
    // Parsing with exceptions turned off marks bad JSON as discarded instead of throwing.
    const Json request = Json::parse(line, nullptr, false);
    std::string command, error;
    Args args;
    if (request.is_discarded()) return failure("", kExitUsage, "the line is not JSON");
    if (!requestArguments(request, command, args, error)) return failure("", kExitUsage, error);
    if (command == "fit") return runFit(args);
    if (command == "width") return runWidth(args);
    if (command == "render") return runRender(args);
    if (command == "qr") return runQr(args);
    if (command == "pdf417") return runPdf417(args);
    // Only the databar command is left after the checks above.
    return runDatabar(args);
}

}  // namespace

int runBatch(const std::string &path) {
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "barsize --batch: cannot read %s\n", path.c_str());
            return kExitUsage;
        }
    }
    std::istream &in = path == "-" ? std::cin : file;
    int worst = kExitOk;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        // Blank lines are skipped but still counted, so each result's line number matches the
        // input.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // An oversized line is refused without being parsed.
        Outcome outcome =
            line.size() > kMaxInputBytes
                ? failure("", kExitRefused, "the line is longer than any request needs")
                : runRequest(line);
        if (outcome.exitCode > worst) worst = outcome.exitCode;
        Json result = {{"line", number}};
        const Json body = outcomeJson(outcome);
        // The "line" key comes first, followed by every field of the outcome.
        for (const auto &item : body.items()) result[item.key()] = item.value();
        // Invalid UTF-8, which request data may contain, is replaced rather than letting the dump
        // throw.
        std::printf("%s\n", result.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
    }
    return worst;
}

}  // namespace barsize::cli
