// Model and built-in model particles drawn by the real OpenGL ES device, in
// ES 2.0 and ES 3.0 contexts: the models package plays, its morphing model
// and its built-in mesh reach the framebuffer without a GL error.
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "DeviceFixture.h"
#include "EffectsGL.h"
#include "Engine/Allocator.h"
#include "TestQuadKind.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

class ModelParticleGLTest : public DeviceTest {
protected:
    void TearDown() override {
        MIRNCore::Uninitialize();
        if (device_ != nullptr) device_->DrainResourceReleaseQueue();
        DeviceTest::TearDown();
    }
    bool StartCore() {
        MakeDevice();
        EngineInitializeParameter p{};
        p.UnitInstanceMemory = unit_.data();
        p.UnitInstanceMemorySize = uint32_t(unit_.size() * 16);
        p.CacheBufferMemory = cache_.data();
        p.CacheBufferMemorySize = uint32_t(cache_.size() * 16);
        p.RenderCommandBufferMemory = command_.data();
        p.RenderCommandBufferMemorySize = uint32_t(command_.size() * 16);
        p.pDevice = device_;
        p.pLightListenner = &listener_;
        p.pJobProcessor = &jobs_;
        p.ObjectMaxCount = 2;
        p.InstanceMaxCount = 2;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        return MIRNCore::Initialize(p);
    }
    // Pixels of the 32 x 32 framebuffer that differ from the grey cleared.
    static int Drawn() {
        std::vector<uint8_t> px(32 * 32 * 4);
        glReadPixels(0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        int n = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            if (px[i] < 120 || px[i] > 136 || px[i + 1] < 120 || px[i + 1] > 136) ++n;
        return n;
    }

    std::vector<Vector4> unit_ = std::vector<Vector4>(262144 / 16), cache_ = std::vector<Vector4>(64),
                         command_ = std::vector<Vector4>(1024);
    std::string image_;
    ILightListenner listener_;
    ImmediateJobs jobs_;
};

TEST_P(ModelParticleGLTest, TheModelsPackageDrawsItsMeshesFrameAfterFrame) {
    ASSERT_TRUE(StartCore());
    image_ = VfxbFixture("models");
    const Object o = CreateDataObject(&image_[0], uint32_t(image_.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Instance h = CreateInstance(o, nullptr);
    Play(h, 1.0f, false);
    const Matrix4x4 identity = Matrix4x4::IDENTITY;
    EngineDrawParameter d{};
    d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
    d.m_pViewMatrix = d.m_pProjectionMatrix = &identity;
    for (float& c : d.m_SceneLightColor) c = 1.0f;
    std::vector<int> drawn, draws;
    for (int frame = 1; frame <= 40; ++frame) {
        MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr});
        MIRNCore::SetupDraw();
        MIRNCore::SetupDrawByView(eDrawViewType(0), d);
        glViewport(0, 0, 32, 32);
        ClearFramebuffer(0.5f, 0.5f, 0.5f, 1.0f);
        TraceLog trace;
        DrawSingle(h, true);
        if (frame % 10 == 0) draws.push_back(int(trace.Count("glDrawElements")));
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << frame;
        if (frame % 10 == 0) drawn.push_back(Drawn());
    }
    // The morphing model and the built-in mesh every frame; the third unit's
    // model number names no model in some frames.
    for (int n : draws) EXPECT_GE(n, 2);
    for (int n : draws) EXPECT_LE(n, 3);
    for (int n : drawn) EXPECT_GT(n, 32) << "the meshes cover some of the framebuffer";
    DeleteInstance(h);
    DeleteDataObject(o);
}

INSTANTIATE_TEST_SUITE_P(Contexts, ModelParticleGLTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

}  // namespace
}  // namespace effects_test
