// A screenshot of a game frame through Image::encodePNG (the host's shots:
// a 1080x1920 RGBA read-back written as RGB), against one plain compression
// of the same pixels by libpng's writer into a buffer made ready beforehand.
// Both run in every iteration, one after the other, over real frames of the
// road in turn; the ratio is what encodePNG costs beyond one compression.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "image/Image.h"

namespace {

struct Frame {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // as the capture holds it: alpha 255
    std::vector<uint8_t> rgb;
};

std::vector<Frame> loadFrames() {
    std::vector<Frame> frames;
    for (const char* name : {"logo", "title", "download"}) {
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        const std::string path = std::string(TV2_BENCH_FRAMES_DIR) + "/" + name + ".png";
        if (!image->initWithImageFile(path) || image->getPixelFormat() != engine::PixelFormat::RGB888) return {};
        Frame f;
        f.name = name;
        f.width = image->getWidth();
        f.height = image->getHeight();
        f.rgb.assign(image->getData(), image->getData() + image->getDataLen());
        for (size_t i = 0; i < f.rgb.size(); i += 3) f.rgba.insert(f.rgba.end(), {f.rgb[i], f.rgb[i + 1], f.rgb[i + 2], 255});
        frames.push_back(std::move(f));
    }
    return frames;
}

// The plain reference: the frame's RGB rows compressed once.
size_t plainCompress(const Frame& f, std::vector<uint8_t>* buffer) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(f.width);
    image.height = static_cast<png_uint_32>(f.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = buffer->size();
    const bool ok = png_image_write_to_memory(&image, buffer->data(), &size, 0, f.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok ? size : 0;
}

void BM_PngEncodeFrame(benchmark::State& state) {
    const std::vector<Frame> frames = loadFrames();
    if (frames.empty()) {
        state.SkipWithError("the frames under tests/benchmarks/frames did not load");
        return;
    }
    std::vector<engine::RefPtr<engine::Image>> images;
    for (const Frame& f : frames) {
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        image->initWithRawData(f.rgba.data(), f.rgba.size(), f.width, f.height, engine::PixelFormat::RGBA8888, true);
        images.push_back(image);
    }
    std::vector<uint8_t> buffer(static_cast<size_t>(frames[0].width) * frames[0].height * 4 + (1 << 20));
    double encode = 0, plain = 0;
    std::vector<double> ratios;
    size_t bytes = 0, at = 0;
    for (auto _ : state) {
        const size_t i = at % frames.size();
        // Every other iteration the plain compression goes first, so neither
        // side always meets the caches the other left.
        const bool encodeFirst = at++ % 2 == 0;
        std::vector<uint8_t> png;
        size_t plainSize = 0;
        double e = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const auto a = benchtiming::Clock::now();
            if ((turn == 0) == encodeFirst) {
                png = images[i]->encodePNG(true, false);
                e = benchtiming::seconds(a, benchtiming::Clock::now());
            } else {
                plainSize = plainCompress(frames[i], &buffer);
                p = benchtiming::seconds(a, benchtiming::Clock::now());
            }
        }
        if (png.empty() || png.size() != plainSize) {
            state.SkipWithError("the two encodings of a frame differ in size");
            return;
        }
        benchmark::DoNotOptimize(png.data());
        encode += e;
        plain += p;
        ratios.push_back(e / p);
        bytes += png.size();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["encode_ms"] = encode * 1e3 / n;
    state.counters["plain_ms"] = plain * 1e3 / n;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["png_bytes"] = static_cast<double>(bytes) / n;
}

}  // namespace

BENCHMARK(BM_PngEncodeFrame)->Unit(benchmark::kMillisecond)->Iterations(60);
