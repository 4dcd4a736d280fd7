// A recovery copy of the generated 10,000-object drawing, written as the
// editor's autosave writes it: the file image built in memory and compared with
// the last copy's, then the copy and its info record each written to a
// temporary file, flushed to the disk and renamed into the recovery folder.
// Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_drawing.h"
#include "model/object_list.h"
#include "persist/drawing_image.h"
#include "persist/recovery_files.h"

namespace {

constexpr int OBJECT_COUNT = 10000;

void BM_RecoveryWrite(benchmark::State& state) {
  DrawObject* head = makeBenchDrawing(OBJECT_COUNT);
  char pattern[] = "/tmp/quillora-recovery-bench-XXXXXX";
  const std::string folder = std::string(::mkdtemp(pattern)) + "/quillora/recovery";
  RecoveryInfo info;
  info.owner = thisRecoveryOwner();
  info.fileName = "plan.qlr";
  info.filePath = "/home/someone/plan.qlr";
  std::vector<uint8_t> last;
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> image(drawingImageSize(head->next));
    ByteWriter out(image.data(), image.size());
    writeDrawingImage(DrawingSettings{}, head->next, out);
    benchmark::DoNotOptimize(image == last);
    if (!writeRecoveryCopy(folder, info, image.data(), out.written()).ok())
      state.SkipWithError("the copy was not written");
    bytes = out.written();
    last = std::move(image);
    head->next->bounds.left ^= 1; // a change, as between two real writes
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["objects"] = OBJECT_COUNT;
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  freeObjects(head, Links::NEXT);
  std::filesystem::remove_all(std::filesystem::path(pattern));
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
