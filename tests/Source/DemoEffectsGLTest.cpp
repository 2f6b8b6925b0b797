// The demo's effect packages (demo/base/src/effect, written and checked by
// the demo suite) played through the host layer's per-frame calls in a
// headless context, as the game's effect nodes play them: each lights its
// path, leaves the far corners to the background and gives the host its GL
// state back.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineInstance.h"
#include "DeviceFixture.h"
#include "EffectsGL.h"
#include "Engine/DataHolder.h"
#include "Engine/InstanceHolder.h"
#include "Engine/MIRNEngine.h"
#include "TestMemory.h"
#include "base/Settings.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

constexpr int kWidth = 320, kHeight = 480;  // the target: half the 640 x 960 view
constexpr uint8_t kBackground[3] = {16, 20, 36};

std::string DemoEffectDir() {
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    const std::string tests = env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    const std::string tests = env != nullptr ? env : "tests";
#endif
    return tests + "/../demo/base/src/effect/";
}

// The files the engine asks for, from the demo's effect directory; textures
// come from the directory the archive calls "texture/".
struct DemoFiles {
    static int open;
    static std::vector<std::string> textures;
    static bool Give(const std::string& path, void** buffer, uint32_t* size) {
        if (*buffer != nullptr) {
            ::operator delete[](*buffer);
            --open;
            return true;
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        if (bytes.empty()) return false;
        *buffer = ::operator new[](bytes.size());
        std::memcpy(*buffer, bytes.data(), bytes.size());
        *size = uint32_t(bytes.size());
        ++open;
        return true;
    }
    static bool Binary(const char* path, void** buffer, uint32_t* size) {
        return Give(DemoEffectDir() + path, buffer, size);
    }
    static bool Texture(const char* name, const char* folder, void*, void** buffer, uint32_t* size) {
        if (*buffer == nullptr) textures.push_back(std::string(folder) + "/" + name);
        return Give(DemoEffectDir() + name + ".dds", buffer, size);
    }
};
int DemoFiles::open = 0;
std::vector<std::string> DemoFiles::textures;

// A package, the texture it loads ("" none), and a window of the target
// (pixels, origin bottom left) on its path that must hold lit pixels.
struct Demo {
    const char* package;
    const char* texture;
    int x, y, w, h;
    int atLeast;
    // A second region that must be lit too (none when atLeast2 is 0).
    int x2 = 0, y2 = 0, w2 = 0, h2 = 0, atLeast2 = 0;
};

class DemoEffectsGLTest : public ::testing::TestWithParam<Demo> {
protected:
    void SetUp() override {
        EFFECTS_REQUIRE_GL(2);
        DemoFiles::open = 0;
        DemoFiles::textures.clear();
        glGenTextures(1, &target_);
        glBindTexture(GL_TEXTURE_2D, target_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    }
    void TearDown() override {
        MIRNEngine_Uninitialize();
        MIRNEngine::OpenGL::ResetProcs();
        ResetFrontEnd();
        if (fbo_ != 0) {
            glViewport(0, 0, kSurfaceSize, kSurfaceSize);  // the test set the target's
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &fbo_);
            glDeleteTextures(1, &target_);
        }
    }
    // The game's record (the effect node's), sized from the built-in settings.
    MIRNEngine_InitializeParameters GameRecord() {
        engine::Settings& s = engine::Settings::shared();
        MIRNEngine_InitializeParameters p{};
        p.UnitInstanceMemorySize = uint32_t(s.getInt("game.effects.unit_instance_blocks")) * kInstanceBlockSize;
        p.CacheBufferMemorySize = uint32_t(s.getInt("game.effects.cache_buffer_bytes"));
        p.RenderCommandBufferMemorySize = uint32_t(s.getInt("game.effects.render_command_bytes"));
        p.pDeviceParameter = &device_;
        p.ObjectMaxCount = 16;
        p.InstanceMaxCount = 16;
        p.VertexCacheSize = uint32_t(s.getInt("game.effects.vertex_cache_bytes"));
        p.IndexCacheSize = uint32_t(s.getInt("game.effects.index_cache_bytes"));
        p.DisableLoaderThread = 1;
        p.pOnLoadBinary = &DemoFiles::Binary;
        p.pOnLoadTexture = &DemoFiles::Texture;
        p.MemoryMode = 1;
        p.pAllocateCallback = [](uint32_t size, MIRNEngine_MemoryAllocationType, const char*, uint32_t,
                                 const char*) -> void* { return ::operator new[](size); };
        p.pReleaseCallback = [](void* block) { ::operator delete[](block); };
        return p;
    }
    // Pixels of the window whose colour is off the background by 48 or more
    // in some channel.
    static int LitPixels(int x, int y, int w, int h) {
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        int lit = 0;
        for (size_t i = 0; i < px.size(); i += 4) {
            int off = 0;
            for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(int(px[i + c]) - int(kBackground[c])));
            lit += off >= 48 ? 1 : 0;
        }
        return lit;
    }

    MIRN_DeviceParameter_OpenGL device_{2};
    GLuint target_ = 0, fbo_ = 0;
};

TEST_P(DemoEffectsGLTest, ThirtyHostFramesLightThePathAndKeepTheCornersAndTheHostState) {
    const Demo& d = GetParam();
    MIRNEngine_InitializeParameters p = GameRecord();
    const MIRNEngine_Viewport2D v{0, 1, 640.0f, 960.0f, 100.0f};
    ASSERT_TRUE(MIRNEngine_InitializeFor2D(&p, &v));
    const std::string file = std::string(d.package) + ".vfxb";
    MIRNEngine_Data* data = MIRNEngine_CreateData_FromFile(file.c_str(), nullptr, __FILE__, __LINE__, "t");
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(MIRNEngine_IsLoadError(data)) << file;
    EXPECT_EQ(DemoFiles::open, 0) << "every file given back";
    if (*d.texture != 0) {
        ASSERT_FALSE(DemoFiles::textures.empty());
        EXPECT_EQ(DemoFiles::textures[0], std::string("texture/") + d.texture) << "the archive's texture directory";
    } else {
        EXPECT_TRUE(DemoFiles::textures.empty());
    }
    MIRNEngine_Instance* i = MIRNEngine_CreateInstance(data, nullptr, nullptr, __FILE__, __LINE__, "t");
    ASSERT_NE(i, nullptr);
    const float centre[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 320, 480, 0, 1};
    MIRNEngine_SetTransform(i, centre);
    MIRNEngine_Play(i, 1.0f, false);

    const float direction[3] = {-0.267261f, -0.534522f, -0.801784f}, color[3] = {1, 1, 1},
                ambient[3] = {0.3f, 0.3f, 0.3f};
    glViewport(0, 0, kWidth, kHeight);
    TraceLog trace;
    for (int frame = 1; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        glClearColor(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        MIRNEngine_Update(1.0f, nullptr);
        MIRNEngine_SetupDraw();
        MIRNEngine_SetupDrawByView(0, 0xFFFFFFFFu, 640, 960, nullptr, nullptr, nullptr, direction, color, ambient,
                                   nullptr, nullptr);
        glUseProgram(0);
        glActiveTexture(GL_TEXTURE0);
        const std::vector<GLint> before = CaptureHostState();
        trace.Clear();
        MIRNEngine_DrawSingle(i, true);
        ASSERT_EQ(CaptureHostState(), before) << "the host's GL state is as it was";
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        ASSERT_TRUE(MIRNEngine_IsPlaying(i));
    }
    EXPECT_GE(trace.Count("glDrawElements") + trace.Count("glDrawArrays"), 1u) << "the last frame drew";
    EXPECT_GE(LitPixels(d.x, d.y, d.w, d.h), d.atLeast) << "the path is lit";
    if (d.atLeast2 > 0) EXPECT_GE(LitPixels(d.x2, d.y2, d.w2, d.h2), d.atLeast2) << "the second region is lit";
    EXPECT_EQ(LitPixels(0, 0, 24, 24), 0) << "the bottom left corner keeps the background";
    EXPECT_EQ(LitPixels(kWidth - 24, 0, 24, 24), 0) << "the bottom right corner keeps the background";
    EXPECT_EQ(LitPixels(0, kHeight - 24, 24, 24), 0) << "the top left corner keeps the background";
    MIRNEngine_DeleteInstance(i);
    MIRNEngine_DeleteData(data);
    MIRNEngine_Update(1.0f, nullptr);
    EXPECT_EQ(MIRNEngine::InstanceHolder::GetCount(), 0u);
}

// The fountain and the sprites rise from the centre (160, 240); the fan
// spreads around it; the laser stands on it, 2 units (100 pixels) each way;
// the flip-book quad covers it; the trail's band runs from it up and out to
// its head 3 units (150 pixels) to the right; the two rings stand left and
// right of it, their outer sides 70 pixels out, both lit whatever their
// revision's winding; the axis trail's arc runs a quarter circle of radius
// 3 units (150 pixels) from right of the centre up to above it; the crossed
// ribbon's spiral has its head lower left of the centre and its middle
// above it.
INSTANTIATE_TEST_SUITE_P(Packages, DemoEffectsGLTest,
                         ::testing::Values(Demo{"fx_simple", "fx_dot", 140, 250, 40, 80, 300},
                                           Demo{"fx_sprite", "fx_frames", 130, 245, 60, 60, 200},
                                           Demo{"fx_line", "", 110, 190, 100, 100, 150},
                                           Demo{"fx_laser", "fx_beam", 150, 150, 20, 180, 3600},
                                           Demo{"fx_quad", "fx_flip", 150, 230, 20, 20, 400},
                                           Demo{"fx_trail", "fx_beam", 180, 195, 40, 105, 60},
                                           Demo{"fx_ring", "fx_beam", 76, 216, 40, 48, 40, 204, 216, 40, 48, 40},
                                           Demo{"fx_axis_trail", "fx_beam", 228, 341, 40, 40, 200, 288, 240, 30, 30, 0},
                                           Demo{"fx_cross_trail", "fx_beam", 60, 177, 40, 40, 100, 121, 273, 30, 30, 40}),
                         [](const ::testing::TestParamInfo<Demo>& i) { return std::string(i.param.package); });

}  // namespace
}  // namespace effects_test
