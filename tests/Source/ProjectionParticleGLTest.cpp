// The projection particle drawn by the real OpenGL ES device, in ES 2.0 and
// ES 3.0 contexts: a ring decal over a flat floor given by the depth
// texture lands on the floor as a ring, drawn with the depth test on and
// depth writes off, and nothing lands when the floor lies beyond its box.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "DeviceFixture.h"
#include "EffectsGL.h"
#include "Engine/Allocator.h"
#include "Engine/Listenner/DeviceOpenGL/Device.h"
#include "TestQuadKind.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Hands the package its one texture: 16 x 1 texels, opaque white but for a
// transparent first and last texel, so the clamped coordinates inside the
// ring's hole and beyond its outer edge leave the floor as it was.
class RingTextureListener : public IObjectListenner {
public:
    int32_t Release() override { return --references; }
    int32_t AddReference() override { return ++references; }
    void OnCreate(Object) override {}
    void OnDelete(Object) override {}
    ITexture* LoadTexture(int, const char*, int) override {
        DdsFields f;
        f.Width = 16, f.Height = 1, f.BitCount = 32;
        f.RedMask = 0x000000FF, f.GreenMask = 0x0000FF00, f.BlueMask = 0x00FF0000, f.AlphaMask = 0xFF000000;
        std::vector<uint8_t> texels;
        for (int i = 0; i < 16; ++i) {
            const uint8_t v = i == 0 || i == 15 ? 0 : 255;
            texels.insert(texels.end(), {v, v, v, v});
        }
        std::vector<uint8_t> file = WriteDds(f, texels);
        ++loads;
        return Renderer::CreateTexture(file.data(), uint32_t(file.size()));  // the package releases it
    }
    void* OnLoadSound(const char*, int) override { return nullptr; }
    void OnUnloadSound(const void*) override {}
    Object GetReferenceVfx(const char*) override { return {0, 0}; }

    int32_t references = 1;
    int loads = 0;
};

// A ring decal of radius 1.5 and width 0.4, its box turned so that its
// projection axis (local Y) runs along the view's Z: the box spans 1.7 across
// X and Y and 1 along Z, the ring's inner radius is 0.3 of the box.
const char kRingDecal[] = R"(
Guid tag MIRN
Ver  u32 0x01010101
Name str "ring_decal"
Pack {
  PvSx f32 1  PvSy f32 1  PvSz f32 1
  EMT u32 1
  TexC u32 1
  Tex { Name str "ring" }
  TimC u32 1
  Tmln { Len u32 120 TlIC u32 1 TmlI { TgtI u32 0 bEna u32 1 StFr u32 0 EdFr u32 120 LCT u32 0 } }
  UniC u32 1
  Unit {
    bPRo u32 1
    Rot { Link u32 0 X { PrVT u32 0 Cons { CoVl f32 1.5707963 } } Y { PrVT u32 0 Cons { CoVl f32 0 } }
          Z { PrVT u32 0 Cons { CoVl f32 0 } } }
    Ptcl { PrV1 u32 10  DMod u32 1  UvSC u32 1
           TUvS { UvCT u32 0  UvOT u32 0  Scl { X { PrVT u32 0 Cons { CoVl f32 1 } } Y { PrVT u32 0 Cons { CoVl f32 1 } } } }
           TCo1 { bEbl u32 1  TxNo { PrVT u32 0 Cons { CoVl f32 0 } }  List hex 00 }
           DatP { PrjT u32 2  RngR { PrVT u32 0 Cons { CoVl f32 1.5 } }  RngW { PrVT u32 0 Cons { CoVl f32 0.4 } } } }
  }
  SchA { TlNo u32 0 }
}
)";

class ProjectionParticleGLTest : public DeviceTest {
protected:
    void TearDown() override {
        if (floor_ != 0) glDeleteTextures(1, &floor_);
        MIRNCore::Uninitialize();
        if (device_ != nullptr) device_->DrainResourceReleaseQueue();
        glClearDepthf(1.0f);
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
        p.pLightListenner = &light_;
        p.pJobProcessor = &jobs_;
        p.ObjectMaxCount = 2;
        p.InstanceMaxCount = 2;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        return MIRNCore::Initialize(p);
    }
    // The depth texture of a flat floor facing the view at one depth: the
    // value the shaders read from its first channel.
    void MakeFloor(uint8_t depth) {
        std::vector<uint8_t> texels(32 * 32 * 4, depth);
        glGenTextures(1, &floor_);
        glBindTexture(GL_TEXTURE_2D, floor_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    std::vector<Vector4> unit_ = std::vector<Vector4>(262144 / 16), cache_ = std::vector<Vector4>(64),
                         command_ = std::vector<Vector4>(1024);
    std::string image_;
    ILightListenner light_;
    ImmediateJobs jobs_;
    RingTextureListener textures_;
    GLuint floor_ = 0;
};

TEST_P(ProjectionParticleGLTest, ARingDecalLandsOnTheFloorAsARingWithDepthTestOnAndWritesOff) {
    struct Case {
        uint8_t floor;  // the floor's depth, 0..255 over the depth range
        bool ring;      // the floor lies inside the box, between its depths 0.25 and 0.75
        const char* what;
    };
    for (const Case& c : {Case{128, true, "a floor through the box"}, Case{240, false, "a floor beyond the box"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartCore());
        MakeFloor(c.floor);
        textures_.loads = 0;
        image_ = VfxbFromText(kRingDecal);
        const Object o = CreateDataObject(&image_[0], uint32_t(image_.size()), &textures_);
        ASSERT_NE(o.m_Serial, 0u);
        const Instance h = CreateInstance(o, nullptr);
        Play(h, 1.0f, false);
        // An orthographic GL camera at +Z looking down -Z: depth grows away from it.
        const Matrix4x4 view = Matrix4x4::IDENTITY;
        Matrix4x4 projection = Matrix4x4::IDENTITY;
        projection.m[2][2] = -1.0f;
        EngineDrawParameter d{};
        d.m_pDepthTexture = device_->GetDepthTextureInterface(reinterpret_cast<void*>(uintptr_t(floor_)));
        d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
        d.m_pViewMatrix = &view;
        d.m_pProjectionMatrix = &projection;
        TraceLog trace;
        for (int frame = 1; frame <= 2; ++frame) {
            MIRNCore::Update(EngineUpdateParameter{1.0f, nullptr});
            MIRNCore::SetupDraw();
            MIRNCore::SetupDrawByView(eDrawViewType(0), d);
            glViewport(0, 0, 32, 32);
            // The floor in the depth buffer too: the decal's box is tested against it.
            glDepthMask(GL_TRUE);
            glClearDepthf(c.floor / 255.0f);
            glClear(GL_DEPTH_BUFFER_BIT);
            ClearFramebuffer(0.25f, 0.25f, 0.25f, 1.0f);
            trace.Clear();
            DrawSingle(h, true);
            ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << frame;
        }
        EXPECT_EQ(textures_.loads, 1);
        std::vector<uint8_t> px(32 * 32 * 4);
        glReadPixels(0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        auto lit = [&](int x, int y) { return px[(y * 32 + x) * 4] > 200; };
        auto bare = [&](int x, int y) { return px[(y * 32 + x) * 4] < 80 && px[(y * 32 + x) * 4] > 50; };
        // Screen centre 16, 16: the box reaches 13.6 pixels out, the hole 8.2.
        for (const auto& p : {std::pair<int, int>{27, 16}, {4, 16}, {16, 27}, {16, 4}, {24, 24}, {7, 7}})
            EXPECT_EQ(lit(p.first, p.second), c.ring) << "between the radii at " << p.first << ", " << p.second;
        for (const auto& p : {std::pair<int, int>{16, 16}, {15, 15}, {18, 13}, {13, 18}})
            EXPECT_TRUE(bare(p.first, p.second)) << "the hole at " << p.first << ", " << p.second;
        for (const auto& p : {std::pair<int, int>{28, 28}, {3, 3}, {28, 3}})
            EXPECT_TRUE(bare(p.first, p.second)) << "inside the box beyond the ring at " << p.first << ", " << p.second;
        for (const auto& p : {std::pair<int, int>{0, 0}, {31, 16}, {16, 31}, {0, 16}})
            EXPECT_TRUE(bare(p.first, p.second)) << "outside the box at " << p.first << ", " << p.second;
        // The box's one draw: 36 indices, depth tested the opposite way, not written.
        const std::vector<TraceEntry> draws = trace.Find("glDrawElements");
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].B, 36u);
        EXPECT_EQ(draws[0].DepthTest, 1);
        EXPECT_EQ(draws[0].DepthWrite, 0);
        EXPECT_EQ(draws[0].DepthFunc, GL_GEQUAL);
        DeleteInstance(h);
        DeleteDataObject(o);
        MIRNCore::Uninitialize();
        device_->DrainResourceReleaseQueue();
        glDeleteTextures(1, &floor_);
        floor_ = 0;
        device_->Release();
        device_ = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, ProjectionParticleGLTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

}  // namespace
}  // namespace effects_test
