/*
 * Runs the barsize tool through the shell with popen and collects everything it prints. It also
 * reads a binary PBM picture the tool wrote into a TestRaster for the decoder. runCli merges
 * stderr into the captured output, while runCliStdout discards it.
 */
#include "support/cli_runner.h"
#include "support/raster_reading.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace barsize::test {

namespace {

CliRun runCommand(const std::string &command) {
    CliRun run;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = pclose(pipe);
    // A child killed by a signal has no exit status, so it reports -1, as does a pipe that could
    // not be opened.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

CliRun runCli(const std::string &arguments) {
    return runCommand(std::string(BARSIZE_CLI) + " " + arguments + " 2>&1");
}

CliRun runCliStdout(const std::string &arguments) {
    return runCommand(std::string(BARSIZE_CLI) + " " + arguments + " 2>/dev/null");
}

TestRaster readPbm(const std::string &path, const std::string &format, int scale, int quietZone) {
    TestRaster r;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0;
    in >> magic >> width >> height;
    // This skips the single whitespace byte that ends the header, because the packed pixel bits
    // start right after it.
    in.get();
    if (magic != "P4" || width <= 0 || height <= 0) return r;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Rows are padded to whole bytes, so a width of 50 takes 7 bytes per row.
    const int rowBytes = (width + 7) / 8;
    // A file whose size disagrees with the header is refused as width 0 before any dot is read.
    if (bytes.size() != static_cast<size_t>(rowBytes) * height) return r;
    r.width = width;
    r.height = height;
    r.quietZone = quietZone;
    r.scale = scale;
    r.format = format;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            r.dark.push_back(
                test::dotAt(reinterpret_cast<const uint8_t *>(bytes.data()), rowBytes, x, y));
    return r;
}

}  // namespace barsize::test
