// Model and built-in model particles drawn by the real OpenGL ES device, in
// ES 2.0 and ES 3.0 contexts: the models package plays, its morphing model
// and its built-in mesh reach the framebuffer without a GL error, and eye
// falloff darkens a sphere towards its silhouette.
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

// A white built-in sphere of radius 0.8 under eye falloff from a dark begin
// colour to white, power 2, seen along Z by a camera at z = 5.
const char kFalloffSphere[] = R"(
Guid tag MIRN
Ver  u32 0x01010101
Name str "sphere"
Pack {
  PvSx f32 1  PvSy f32 1  PvSz f32 1
  EMT u32 1
  TimC u32 1
  Tmln { Len u32 120 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 120 LCT u32 0 } }
  UniC u32 1
  Unit {
    Ptcl {
      PrV1 u32 13
      DatP { FreT u32 1
             VtxR meshv sphere 0.8 255 255 255 255
             Idx meshi sphere
             FrCB { Rgba { Key ckey 0 0.1 0.1 0.1 1 BPos u32 1 } }
             FrCE { Rgba { Key ckey 0 1 1 1 1 BPos u32 1 } }
             FrC { PrVT u32 0 Cons { CoVl f32 2 } } }
    }
  }
  SchA { TlNo u32 0 }
}
)";

TEST_P(ModelParticleGLTest, EyeFalloffDarkensTheSphereTowardsItsRim) {
    ASSERT_TRUE(StartCore());
    image_ = VfxbFromText(kFalloffSphere);
    const Object o = CreateDataObject(&image_[0], uint32_t(image_.size()), nullptr);
    ASSERT_NE(o.m_Serial, 0u);
    const Instance h = CreateInstance(o, nullptr);
    Play(h, 1.0f, false);
    Matrix4x4 view = Matrix4x4::IDENTITY, projection = Matrix4x4::IDENTITY;
    view.m[3][2] = -5.0f;        // the eye at (0, 0, 5)
    projection.m[2][2] = 0.1f;   // keeps the sphere's depth inside the clip range
    EngineDrawParameter d{};
    d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
    d.m_pViewMatrix = &view;
    d.m_pProjectionMatrix = &projection;
    for (float& c : d.m_SceneLightColor) c = 1.0f;
    for (int frame = 1; frame <= 3; ++frame) {
        MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr});
        MIRNCore::SetupDraw();
        MIRNCore::SetupDrawByView(eDrawViewType(0), d);
        glViewport(0, 0, 32, 32);
        ClearFramebuffer(0.0f, 0.0f, 0.0f, 1.0f);
        DrawSingle(h, true);
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << frame;
    }
    std::vector<uint8_t> px(32 * 32 * 4);
    glReadPixels(0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    auto red = [&](int x, int y) { return int(px[(y * 32 + x) * 4]); };
    // The centre faces the eye; 11.5 pixels out (of 12.8) the normal is
    // turned by 64 degrees; beyond the silhouette the clear colour stays.
    const int centre = red(16, 16), rim = red(27, 16), rimUp = red(16, 27), outside = red(31, 16);
    EXPECT_GT(centre, 200) << "the centre gets the end colour";
    EXPECT_GT(rim, 0) << "the rim is drawn";
    EXPECT_LT(rim + 60, centre) << "the rim is darker than the centre";
    EXPECT_LT(rimUp + 60, centre) << "and so at the top";
    EXPECT_EQ(outside, 0) << "the outside stays clear";
    // Brightness falls from the centre outwards along the radius.
    for (int x = 17; x <= 27; ++x) EXPECT_LE(red(x, 16), red(x - 1, 16) + 2) << x;
    DeleteInstance(h);
    DeleteDataObject(o);
}

INSTANTIATE_TEST_SUITE_P(Contexts, ModelParticleGLTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

}  // namespace
}  // namespace effects_test
