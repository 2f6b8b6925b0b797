// How often a frame asks EGL which context is current: every draw wants to
// know, and each query is a call into the driver, so a frame asks once and
// keeps the answer, kept right by our own makeCurrent and releaseCurrent.
#include <gtest/gtest.h>

#define EGL_NO_X11 1
#define MESA_EGL_NO_X11_HEADERS 1
#include <EGL/egl.h>

#include <memory>
#include <string>

#include "RenderTestFixture.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "label/Label.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "texture/Texture2D.h"

using engine::GLContext;
using tv2test::GLTestContext;
using tv2test::rgbNear;

namespace {

constexpr int kMaxQueriesPerFrame = 2;
const char kGameFont[] = "TT_RodinNTLG-B.ttf";  // mapped to an installed CJK font by the settings
const char* const kTexts[] = {"所持ゴールド 12,345", "ランク 57", "スタミナ 120/150", "クエスト 3-2 北の森",
                              "フレンド 18/50", "お知らせ", "ガチャ", "ミッション達成！"};

struct FrameCase {
    const char* name;
    int sprites;
    int labels;
    bool releasedBefore;  // no context current when the frame starts
};

class GLFrameQueryTest : public tv2test::RenderTestFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    void addSprites(engine::Scene* scene, int count) {
        engine::Texture2D* red = solidTexture(4, 4, tv2test::colors::kRed);
        engine::Texture2D* green = solidTexture(4, 4, tv2test::colors::kGreen);
        for (int i = 0; i < count; ++i)
            place(engine::Sprite::createWithTexture(i % 2 ? green : red), float(i % 16) * 4, float(i / 16 % 8) * 4,
                  scene);
    }
    void addLabels(engine::Scene* scene, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Label* label = engine::Label::createWithSystemFont(kTexts[i % 8], kGameFont, 10);
            ASSERT_NE(label, nullptr) << kTexts[i % 8];
            place(label, float(i % 2) * 30, 34 + float(i / 2) * 7, scene);
        }
    }
    // EGL queries of one director frame.
    uint64_t queriesOfAFrame(bool releasedBefore) {
        if (releasedBefore) GLTestContext::acquire()->releaseCurrent();
        const uint64_t before = GLContext::currentContextQueryCount();
        renderFrame();
        return GLContext::currentContextQueryCount() - before;
    }
};

TEST_P(GLFrameQueryTest, AFrameAsksEGLAtMostTwiceAndALabelNeverAsksAgain) {
    const FrameCase& c = GetParam();
    engine::Scene* scene = engine::Scene::create();
    addSprites(scene, c.sprites);
    runScene(scene);  // the first frame uploads textures; later frames only draw
    renderFrame();
    const uint64_t withoutLabels = queriesOfAFrame(c.releasedBefore);
    EXPECT_LE(withoutLabels, uint64_t(kMaxQueriesPerFrame));

    addLabels(scene, c.labels);
    renderFrame();  // the labels' atlas pages are uploaded here
    const uint64_t withLabels = queriesOfAFrame(c.releasedBefore);
    EXPECT_LE(withLabels, uint64_t(kMaxQueriesPerFrame));
    EXPECT_EQ(withLabels, withoutLabels) << "a label draw asked EGL again";

    // The frame was drawn for real, sprites and labels both.
    ASSERT_NE(backend(), nullptr);
    EXPECT_GE(backend()->getFrameStats().drawCalls, size_t(c.sprites > 0 ? c.sprites : 1));
    EXPECT_TRUE(GLTestContext::acquire()->isCurrent());
    if (c.sprites > 0) {
        EXPECT_TRUE(rgbNear(pixel(1, 1), tv2test::colors::kRed));
    }
    if (c.labels > 0) {
        int ink = 0;
        for (int y = 34; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) ink += pixel(x, y).r > 128 ? 1 : 0;
        EXPECT_GT(ink, 20) << "the labels drew nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, GLFrameQueryTest,
                         ::testing::Values(FrameCase{"SpritesAndLabels", 200, 8, false},
                                           FrameCase{"LabelsOnly", 0, 8, false},
                                           FrameCase{"OneLabel", 200, 1, false},
                                           FrameCase{"ContextReleasedBeforeTheFrame", 200, 8, true}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

class GLFrameScopeTest : public ::testing::Test {
protected:
    void SetUp() override { TV2_REQUIRE_GL(); }
    void TearDown() override { GLTestContext::acquire(); }
};

// Our own switches inside a frame are seen at once, without asking EGL.
TEST_F(GLFrameScopeTest, SwitchesInsideAFrameAreSeenWithoutAskingEGL) {
    GLContext* shared = GLTestContext::acquire();
    std::unique_ptr<GLContext> other = GLContext::create(4, 4);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(shared->makeCurrent());
    GLContext::FrameScope frame;
    const uint64_t before = GLContext::currentContextQueryCount();
    EXPECT_EQ(GLContext::current(), shared);
    EXPECT_EQ(GLContext::currentSerial(), shared->getSerial());

    shared->releaseCurrent();
    EXPECT_EQ(GLContext::current(), nullptr);
    EXPECT_EQ(GLContext::currentSerial(), 0u);
    EXPECT_FALSE(shared->isCurrent());
    EXPECT_FALSE(GLContext::hasCurrent());

    ASSERT_TRUE(other->makeCurrent());
    EXPECT_EQ(GLContext::current(), other.get());
    EXPECT_TRUE(GLContext::isCurrentSerial(other->getSerial()));
    EXPECT_FALSE(shared->isCurrent());
    EXPECT_TRUE(GLContext::hasCurrent());

    ASSERT_TRUE(shared->makeCurrent());
    EXPECT_EQ(GLContext::current(), shared);
    EXPECT_FALSE(other->isCurrent());
    EXPECT_EQ(GLContext::currentContextQueryCount() - before, 1u) << "only the first question of the frame asks";
    // What the frame says agrees with EGL itself.
    EXPECT_EQ(eglGetCurrentContext() != EGL_NO_CONTEXT, GLContext::hasCurrent());
}

// Outside a frame each question asks EGL, so a switch made behind our back is seen.
TEST_F(GLFrameScopeTest, OutsideAFrameEveryQuestionAsksEGL) {
    GLContext* shared = GLTestContext::acquire();
    const uint64_t before = GLContext::currentContextQueryCount();
    EXPECT_EQ(GLContext::current(), shared);
    EXPECT_TRUE(shared->isCurrent());
    EXPECT_EQ(GLContext::currentSerial(), shared->getSerial());
    EXPECT_TRUE(GLContext::hasCurrent());
    EXPECT_EQ(GLContext::currentContextQueryCount() - before, 4u);

    ASSERT_TRUE(eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT));
    EXPECT_EQ(GLContext::current(), nullptr);
    EXPECT_FALSE(shared->isCurrent());
    // A frame begun after the raw release sees it too.
    {
        GLContext::FrameScope frame;
        EXPECT_FALSE(GLContext::hasCurrent());
        EXPECT_EQ(GLContext::current(), nullptr);
    }
}

}  // namespace
