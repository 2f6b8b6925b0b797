// One frame of Director::mainLoop over a scene of 500 sprites from one sheet
// and 50 labels: with GL (the headless EGL context, drawn for real) and
// without (the recording backend). Time per frame and draw calls per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "label/Label.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace {

struct EngineReset : tv2test::EngineTestFixture {
    using tv2test::EngineTestFixture::resetEngine;
};

constexpr int kSprites = 500;
constexpr int kLabels = 50;
const char kFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 64x64 sheet of 16 cells of 16x16, a colour each.
engine::Texture2D* makeSheet() {
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int cell = (y / 16) * 4 + x / 16;
            uint8_t* p = &rgba[(y * 64 + x) * 4];
            p[0] = static_cast<uint8_t>(cell * 16);
            p[1] = static_cast<uint8_t>(255 - cell * 16);
            p[2] = static_cast<uint8_t>((cell * 37) & 255);
            p[3] = 255;
        }
    }
    return tv2test::RenderTestFixture::makeTexture(64, 64, rgba);
}

engine::Scene* makeScene(engine::Texture2D* sheet) {
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        const int cell = i % 16;
        engine::Sprite* s = engine::Sprite::createWithTexture(
            sheet, engine::Rect(static_cast<float>(cell % 4 * 16), static_cast<float>(cell / 4 * 16), 16, 16));
        s->setPosition(static_cast<float>(i % 25) * 2.5f, static_cast<float>(i / 25) * 3.0f);
        scene->addChild(s);
    }
    for (int i = 0; i < kLabels; ++i) {
        engine::Label* l = engine::Label::createWithTTF("Label " + std::to_string(i), kFont, 8);
        if (!l) continue;
        l->setPosition(static_cast<float>(i % 5) * 12.0f, static_cast<float>(i / 5) * 6.0f);
        scene->addChild(l);
    }
    return scene;
}

size_t drawCalls(engine::Director* director) {
    engine::Renderer* renderer = director->getRenderer();
    if (engine::GLRenderBackend* gl = engine::GLRenderBackend::from(renderer)) return gl->getFrameStats().drawCalls;
    return 0;
}

size_t commands(engine::Director* director) {
    engine::Renderer* renderer = director->getRenderer();
    if (engine::GLRenderBackend* gl = engine::GLRenderBackend::from(renderer)) return gl->getFrameStats().triangleCommands;
    if (engine::RecordingBackend* rec = renderer->getRecordingBackend()) return rec->draws().size();
    return 0;
}

void runFrames(benchmark::State& state, bool withGL) {
    EngineReset::resetEngine();
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithFrameSize("bench", engine::Size(64, 64));
    if (withGL) {
        engine::GLContext* context = tv2test::GLTestContext::acquire();
        if (!context) {
            state.SkipWithError("no EGL context here");
            return;
        }
        view->setGLContext(context, false);
    }
    director->setOpenGLView(view);
    engine::Texture2D* sheet = makeSheet();
    director->runWithScene(makeScene(sheet));
    director->mainLoop(1.0f / 60);
    const uint64_t queriesBefore = engine::GLContext::hasCurrentQueryCount();
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.counters["draw_calls"] = static_cast<double>(drawCalls(director));
    state.counters["commands"] = static_cast<double>(commands(director));
    state.counters["gl_queries_per_frame"] =
        static_cast<double>(engine::GLContext::hasCurrentQueryCount() - queriesBefore) / state.iterations();
    EngineReset::resetEngine();
    engine::TextureCache::getInstance()->removeAllTextures();
}

void BM_FrameWithGL(benchmark::State& state) { runFrames(state, true); }
void BM_FrameWithoutGL(benchmark::State& state) { runFrames(state, false); }

}  // namespace

BENCHMARK(BM_FrameWithGL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutGL)->Unit(benchmark::kMicrosecond);
