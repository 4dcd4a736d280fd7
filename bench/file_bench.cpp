// Drawing files at scale: loading and saving a generated drawing of 100,000
// objects (groups, descriptions, texts, polygons and every other kind), and
// the list walks that run over a whole loaded drawing. The goal is under 50 ms
// for a load and for a save.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_drawing.h"
#include "model/object_list.h"
#include "persist/drawing_file.h"
#include "persist/object_records.h"

namespace {

constexpr int OBJECT_COUNT = 100000;

// The generated drawing with a description on every tenth top-level object,
// its file image, and that image loaded the way the editor loads it (so its
// top-level objects are chained by selNext too).
struct Fixture {
  DrawObject* generated = nullptr;
  std::vector<uint8_t> image;
  DrawObject* loaded = nullptr;
  std::string path;

  Fixture() {
    generated = makeBenchDrawing(OBJECT_COUNT);
    int i = 0;
    for (DrawObject* obj = generated->next; obj; obj = obj->next, ++i)
      if (i % 10 == 0)
        setDescription(obj, i % 20 ? "A note on this object" : "Two lines\r\nof description");
    image.resize(drawingImageSize(generated->next));
    ByteWriter out(image.data(), image.size());
    writeDrawingImage(DrawingSettings{}, generated->next, out);

    path = (std::filesystem::temp_directory_path() / "quillora_file_bench.qlr").string();
    writeDrawingFile(path.c_str(), DrawingSettings{}, generated->next);
    loaded = newObject(LIST_HEAD, 0);
    readDrawingFile(loaded, path.c_str());
  }
  ~Fixture() {
    freeObjects(generated, Links::NEXT);
    freeObjects(loaded, Links::NEXT);
    std::remove(path.c_str());
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture().image.size()));
  state.counters["objects"] = OBJECT_COUNT;
  state.counters["MB"] = static_cast<double>(fixture().image.size()) / 1e6;
}

// Parsing the bytes in memory: what every load does after reading the file.
void BM_ParseFromMemory(benchmark::State& state) {
  const std::vector<uint8_t>& image = fixture().image;
  for (auto _ : state) {
    DrawObject* head = newObject(LIST_HEAD, 0);
    ByteReader in(image.data(), image.size());
    DrawingPreamble preamble;
    readDrawingPreamble(in, preamble);
    benchmark::DoNotOptimize(readObjects(head, false, in, false).last);
    state.PauseTiming();
    freeObjects(head, Links::NEXT);
    state.ResumeTiming();
  }
  setBytes(state);
}

void BM_LoadDrawing(benchmark::State& state) {
  std::string name = fixture().path;
  for (auto _ : state) {
    Document doc;
    benchmark::DoNotOptimize(loadDrawing(doc, name.c_str()).last);
    state.PauseTiming();
    freeDocumentLists(doc);
    state.ResumeTiming();
  }
  setBytes(state);
}

// Writing the image in memory: what every save does before the file work.
void BM_WriteToMemory(benchmark::State& state) {
  std::vector<uint8_t> image(fixture().image.size());
  for (auto _ : state) {
    ByteWriter out(image.data(), image.size());
    writeDrawingImage(DrawingSettings{}, fixture().loaded->next, out);
    benchmark::DoNotOptimize(image.data());
  }
  setBytes(state);
}

// A whole save: image, temporary file, flush to the disk, rename.
void BM_SaveDrawing(benchmark::State& state) {
  std::string name =
      (std::filesystem::temp_directory_path() / "quillora_file_bench_save.qlr").string();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        writeDrawingFile(name.c_str(), DrawingSettings{}, fixture().loaded->next).status);
  std::remove(name.c_str());
  setBytes(state);
}

void BM_ChainBounds(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(chainBounds(fixture().loaded->next));
  state.counters["objects"] = OBJECT_COUNT;
}

void BM_CopySelectionChain(benchmark::State& state) {
  for (auto _ : state) {
    DrawObject* copy = copySelectionChain(fixture().loaded->next);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    freeObjects(copy, Links::NEXT);
    state.ResumeTiming();
  }
  state.counters["objects"] = OBJECT_COUNT;
}

BENCHMARK(BM_ParseFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainBounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopySelectionChain)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
