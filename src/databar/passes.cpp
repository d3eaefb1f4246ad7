#include "databar/passes.h"

#include <cstring>

#include "common/limits.h"

namespace barsize::databar {

bool storeData(DataBarJob &job, const char *bytes, int32_t n) {
    const int32_t capacity =
        job.dataCapacity < kJobStoreBytes - 1 ? job.dataCapacity : kJobStoreBytes - 1;
    const bool fits = n > 0 && n <= capacity;
    const int32_t kept = fits ? n : 0;
    // A negative length left behind reads as more than the store: all cleared.
    replaceStoredData(job.dataStore, kJobStoreBytes, bytes, static_cast<uint32_t>(kept),
                      static_cast<uint32_t>(job.dataLength));
    job.dataLength = kept;
    return fits;
}

namespace {

// The request of a job, for the given pass.
void requestFor(const DataBarJob &job, DataBarRequest &r, uint8_t *raster) {
    r = DataBarRequest{};
    r.symbolType = job.symbolType;
    r.moduleDots = job.moduleDots;
    r.separatorHeight = job.separatorHeight;
    r.segmentsPerRow = kExpandedSegmentsPerRow;
    r.dataLength = static_cast<uint32_t>(job.dataLength);
    r.data = job.dataStore;
    r.rowHeight = job.rowHeight;
    r.secondRowHeight = job.secondRowHeight;
    r.printableWidth = job.printableWidth;
    r.raster = raster;
}

bool rasterFits(const DataBarRequest &r) {
    return r.rasterSize >= 1 && r.rasterSize <= kRasterBytes;
}

}  // namespace

Status sizeDataBarJob(const DataBarJob &job, EngineState &engine, DataBarRequest &request) {
    requestFor(job, request, nullptr);
    const Status status = runDataBarEngine(engine, request);
    if (status != Status::Ok) return status;
    if (!rasterFits(request)) return Status::StackedRaster;
    return Status::Ok;
}

Status runDataBarPasses(const DataBarJob &job, EngineState &engine, DataBarRequest &request,
                         uint8_t (&raster)[kRasterBytes]) {
    // One drawing pass sizes the symbol and, when the raster holds it, draws
    // it: the lines from the start of the raster once each; any line it left
    // unwritten is then cleared. The bytes rasterSize reserves past the
    // lines, and the rest of the buffer, are no part of this symbol.
    DataBarRequest &r = request;
    requestFor(job, r, raster);
    r.rasterCapacity = kRasterBytes;
    const Status status = runDataBarEngine(engine, r);
    if (!rasterFits(r)) return status != Status::Ok ? status : Status::StackedRaster;
    const uint32_t lines =
        static_cast<uint32_t>(r.rasterLines) * static_cast<uint32_t>(r.bytesPerRow);
    const uint32_t written = engine.rasterOffset < lines ? engine.rasterOffset : lines;
    if (written < lines) std::memset(raster + written, 0, lines - written);
    return status;
}

}  // namespace barsize::databar
