// Decoding speed of the GIF reader: the largest animated GIF of the picture catalogue, and a
// large generated one, per frame.
#include <benchmark/benchmark.h>

#include <random>

#include "tests/gif/gif_writer.h"
#include "uikit/gif_animation.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace {

// The catalogue's animated GIF with the most pixels over all its frames.
std::vector<uint8_t> LargestCatalogueGif(int& number) {
  int64_t best = -1;
  for (const uikit::PictureEntry& e : uikit::PictureCatalogue()) {
    if (e.format != uikit::PictureFormat::kGif || e.frames < 2) continue;
    const int64_t pixels = int64_t{e.width} * e.height * e.frames;
    if (pixels > best) {
      best = pixels;
      number = e.number;
    }
  }
  return best < 0 ? std::vector<uint8_t>{} : uikit::GetGifResBytes(number, "GIF");
}

// 20 frames of 640 x 480 in 256 colours, in runs as drawn pictures have them.
std::vector<uint8_t> GeneratedGif() {
  gif_test::Gif g;
  g.screenWidth = 640;
  g.screenHeight = 480;
  g.globalTable = gif_test::Ramp(256);
  std::mt19937 rng(1);
  for (int k = 0; k < 20; ++k) {
    gif_test::Bytes pixels(640 * 480);
    for (size_t i = 0; i < pixels.size();) {
      const uint8_t v = rng() % 256;
      for (size_t run = rng() % 12 + 1; run > 0 && i < pixels.size(); --run) pixels[i++] = v;
    }
    gif_test::Frame f = gif_test::MakeFrame(640, 480, std::move(pixels));
    f.control = true;
    f.delay = 10;
    g.frames.push_back(std::move(f));
  }
  return gif_test::Encode(g);
}

// Load and decode every frame; the time per iteration is divided by the frames for the
// per-frame figure.
void DecodeAll(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) {
    state.SkipWithError("no GIF");
    return;
  }
  int frames = 0;
  uint64_t pixels = 0;
  for (auto _ : state) {
    uikit::GifAnimation gif;
    frames = uikit::LoadGifFromBuffer(bytes, gif);
    uikit::DecodeRemainingFrames(gif);
    pixels = gif.strip.pixels.size();
    benchmark::DoNotOptimize(gif.strip.pixels.data());
  }
  state.counters["frames"] = frames;
  // Seconds per frame.
  state.counters["per_frame"] = benchmark::Counter(
      frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["strip_pixels"] = static_cast<double>(pixels);
}

void BM_LargestCatalogueGif(benchmark::State& state) {
  static int number = 0;
  static const std::vector<uint8_t> bytes = LargestCatalogueGif(number);
  state.SetLabel("picture " + std::to_string(number));
  DecodeAll(state, bytes);
}
BENCHMARK(BM_LargestCatalogueGif)->Unit(benchmark::kMillisecond);

void BM_Generated640x480(benchmark::State& state) {
  static const std::vector<uint8_t> bytes = GeneratedGif();
  DecodeAll(state, bytes);
}
BENCHMARK(BM_Generated640x480)->Unit(benchmark::kMillisecond);

}  // namespace
