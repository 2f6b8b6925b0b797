// One frame of Director::mainLoop at the host's size (1080x1920, the game's
// 640x1136 design) over 500 sprites of one sheet and 50 Japanese labels,
// drawn through a headless EGL context, against the same scene visited and
// rendered into the recording backend (no GL) in the same iteration. The
// ratio is GL frame time over recording frame time; the EGL current-context
// queries are counted where EGL is called, so every one of them shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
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
#include "BenchTiming.h"

namespace {

using benchtiming::seconds;

struct EngineReset : tv2test::EngineTestFixture {
    using tv2test::EngineTestFixture::resetEngine;
};

constexpr int kFrameWidth = 1080, kFrameHeight = 1920;
constexpr float kDesignWidth = 640, kDesignHeight = 1136;
constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kCell = 64, kSheet = 256;  // 16 icons of 64x64 on one sheet
const char kGameFont[] = "TT_RodinNTLG-B.ttf";
const char* const kTexts[] = {"所持ゴールド", "ランク", "スタミナ", "クエスト 北の森 3-2", "フレンド",
                              "ミッション達成！", "ガチャ", "お知らせ", "ユニット一覧", "装備を変更する"};

// The host keeps its context for the process; so does this benchmark, made
// on first use (a fresh one per run would time context creation). llvmpipe
// rasterizes on the calling thread: with its own pool of threads the frame's
// time is how soon a loaded machine runs them, and the figure cannot repeat.
engine::GLContext* hostContext() {
    static engine::GLContext* context = [] {
        setenv("LP_NUM_THREADS", "0", 1);
        return engine::GLContext::create(kFrameWidth, kFrameHeight).release();
    }();
    return context;
}

engine::Texture2D* makeSheet() {
    std::vector<uint8_t> rgba(kSheet * kSheet * 4);
    for (int y = 0; y < kSheet; ++y) {
        for (int x = 0; x < kSheet; ++x) {
            const int cell = (y / kCell) * (kSheet / kCell) + x / kCell;
            uint8_t* p = &rgba[(y * kSheet + x) * 4];
            p[0] = static_cast<uint8_t>(cell * 16);
            p[1] = static_cast<uint8_t>(255 - cell * 16);
            p[2] = static_cast<uint8_t>((cell * 37 + x) & 255);
            p[3] = (x % kCell < 2 || y % kCell < 2) ? 0 : 255;  // transparent borders, blended as icons are
        }
    }
    return tv2test::RenderTestFixture::makeTexture(kSheet, kSheet, rgba);
}

// Icons in rows down the screen, overlapping as in a list; labels in a column
// beside them, with numbers as the status texts have.
engine::Scene* makeScene(engine::Texture2D* sheet, int* labelsMade) {
    engine::Scene* scene = engine::Scene::create();
    const int perRow = 20;
    for (int i = 0; i < kSprites; ++i) {
        const int cell = i % 16;
        engine::Sprite* s = engine::Sprite::createWithTexture(
            sheet, engine::Rect(static_cast<float>(cell % 4 * kCell), static_cast<float>(cell / 4 * kCell),
                                static_cast<float>(kCell), static_cast<float>(kCell)));
        s->setPosition(16 + static_cast<float>(i % perRow) * 31.0f, 40 + static_cast<float>(i / perRow) * 42.0f);
        scene->addChild(s);
    }
    *labelsMade = 0;
    for (int i = 0; i < kLabels; ++i) {
        const std::string text = std::string(kTexts[i % 10]) + " " + std::to_string(1200 + i * 37) + "/9999";
        engine::Label* l = engine::Label::createWithSystemFont(text, kGameFont, 24);
        if (!l) continue;
        l->setAnchorPoint(engine::Vec2());
        l->setPosition(static_cast<float>(i % 2) * 320.0f + 8, 20 + static_cast<float>(i / 2) * 44.0f);
        scene->addChild(l);
        ++*labelsMade;
    }
    return scene;
}

void BM_FrameWithGL(benchmark::State& state) {
    EngineReset::resetEngine();
    engine::GLContext* context = hostContext();
    if (!context || !context->makeCurrent()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view =
        engine::GLView::createWithFrameSize("bench", engine::Size(kFrameWidth, kFrameHeight));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::SHOW_ALL);
    view->setGLContext(context, false);
    director->setOpenGLView(view);
    int labels = 0;
    engine::RefPtr<engine::Scene> scene(makeScene(makeSheet(), &labels));
    if (labels != kLabels) {
        state.SkipWithError("the game font cannot be opened");
        return;
    }
    director->runWithScene(scene.get());
    director->mainLoop(1.0f / 60);  // uploads the sheet and the glyph pages

    // The reference: the same frame's visit and render, into the recording
    // backend, in a frame scope as the director's frame has.
    engine::Renderer reference;
    auto referenceFrame = [&] {
        engine::GLContext::FrameScope frame;
        reference.setProjectionMatrix(director->getProjectionMatrix());
        scene->visit(&reference, engine::Mat4::identity(), 0);
        reference.render();
    };
    referenceFrame();

    double glTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    uint64_t queries = 0;
    for (auto _ : state) {
        const uint64_t before = engine::GLContext::currentContextQueryCount();
        const auto a = std::chrono::steady_clock::now();
        director->mainLoop(1.0f / 60);
        const auto b = std::chrono::steady_clock::now();
        queries += engine::GLContext::currentContextQueryCount() - before;
        referenceFrame();
        const auto c = std::chrono::steady_clock::now();
        glTime += seconds(a, b);
        referenceTime += seconds(b, c);
        ratios.push_back(seconds(a, b) / seconds(b, c));
        state.SetIterationTime(seconds(a, b));
    }
    // A frame that drew nothing would be a flattering one: the first icon
    // (design 16,40) must show over the black clear.
    const std::vector<uint8_t> icon = context->readPixels(27, 69, 1, 1);
    if (icon.size() != 4 || (icon[0] == 0 && icon[1] == 0 && icon[2] == 0)) state.SkipWithError("the GL frame drew nothing");
    const double frames = static_cast<double>(state.iterations());
    engine::GLRenderBackend* gl = engine::GLRenderBackend::from(director->getRenderer());
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["gl_us_per_frame"] = glTime * 1e6 / frames;
    state.counters["recording_us_per_frame"] = referenceTime * 1e6 / frames;
    state.counters["egl_queries_per_frame"] = static_cast<double>(queries) / frames;
    state.counters["draw_calls"] = gl ? static_cast<double>(gl->getFrameStats().drawCalls) : 0;
    state.counters["commands"] = static_cast<double>(reference.getRecordingBackend()->draws().size());
    scene.reset();
    EngineReset::resetEngine();
    engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

BENCHMARK(BM_FrameWithGL)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMicrosecond);
