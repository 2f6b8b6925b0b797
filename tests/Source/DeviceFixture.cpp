/*
 * Builds the device, shader and triangle that the device tests draw with, and takes them down
 * again. SetUp installs the counting memory before MakeDevice allocates the device with MIRN_NEW;
 * TearDown releases the device first and only then expects no block outstanding. StripShader,
 * ScreenTriangle and PrepareDraw use device_ unchecked, so a test calls MakeDevice before them.
 */
#include "DeviceFixture.h"

#include "gl/GLContext.h"

namespace effects_test {
namespace {
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}  // namespace

void DeviceTest::SetUp() {
    EFFECTS_REQUIRE_GL(GetParam());
    memory_ = std::make_unique<ScopedCallbackMemory>();
    // glGetError hands back one flag per call, so loop until errors from earlier work are gone and
    // can't fail this test.
    while (glGetError() != GL_NO_ERROR) {
    }
}

void DeviceTest::TearDown() {
    if (device_ != nullptr) {
        // Zero means the fixture held the last reference.
        EXPECT_EQ(device_->Release(), 0);
        device_ = nullptr;
    }
    MIRNEngine::OpenGL::ResetProcs();
    if (memory_) {
        EXPECT_EQ(memory_->Outstanding(), 0) << "the device left engine memory behind";
        memory_.reset();
    }
}

MIRNEngine::OpenGL::Device* DeviceTest::MakeDevice(const char* extensions, const char* renderer, uint32_t version,
                                                   bool disableMipmap) {
    const MIRN_DeviceParameter_OpenGL parameter{version != 0 ? version : uint32_t(GetParam())};
    device_ = MIRN_NEW(MIRNEngine::OpenGL::Device, "OpenGL::Device", &parameter, disableMipmap, nullptr);
    if (device_ == nullptr) return nullptr;
    if (extensions != nullptr) device_->SetExtensionsString(extensions);
    if (renderer != nullptr) device_->SetRendererString(renderer);
    device_->InitializeInternalResources();
    return device_;
}

MIRNCore::ShaderCreationParameter StripKey(bool color1) {
    MIRNCore::ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(1);
    key.SetColor1Enable(color1 ? 1 : 0);
    key.Canonicalize();
    return key;
}

MIRNCore::IShader* DeviceTest::StripShader(MIRNCore::ShaderCreationParameter key) {
    MIRNCore::IShader* shader = nullptr;
    // True does not promise a program: a key that fails to compile also gives true and leaves
    // shader null.
    EXPECT_TRUE(device_->CreateShader(key, shader, nullptr));
    return shader;
}

MIRNCore::IVertexBuffer* DeviceTest::ScreenTriangle() {
    struct Vertex {
        float Position[4];
        int16_t Color[4];
        uint8_t Parameters[4];
        int16_t Uv[4];
    };
    static_assert(sizeof(Vertex) == 36, "strip vertex with one coordinate pair");
    // The long side runs along x + y = 2 through (1, 1), so one triangle covers the whole clip
    // square.
    const Vertex v[3] = {
        {{-1, -1, 0, 0}, {1000, 1000, 1000, 1000}, {128, 128, 128, 0}, {500, 500, 0, 0}},
        {{3, -1, 0, 0}, {1000, 1000, 1000, 1000}, {128, 128, 128, 0}, {500, 500, 0, 0}},
        {{-1, 3, 0, 0}, {1000, 1000, 1000, 1000}, {128, 128, 128, 0}, {500, 500, 0, 0}},
    };
    return device_->CreateVertexBuffer(sizeof v, false, v);
}

void DeviceTest::PrepareDraw(MIRNCore::IShader* shader, MIRNCore::IVertexBuffer* buffer) {
    device_->SetVertexShaderConstantF(8, kIdentity, 4, 16);
    device_->SetShader(shader);
    // The stride is the size of ScreenTriangle's Vertex, 16 + 8 + 4 + 8 = 36 bytes; the two must
    // change together.
    device_->SetVertexBuffer(0, buffer, 0, 36);
    device_->SetFaceCullState(MIRNCore::eDrawFaceType_None);
    device_->SetDrawState(MIRNCore::eDrawModeType_Opaque, false);
    device_->SetDepthState(false, false, false);
}

void DeviceTest::ClearFramebuffer(float r, float g, float b, float a) {
    // Scissoring also clips glClear, so a rectangle left enabled would keep the rest of the
    // framebuffer uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<uint8_t> DeviceTest::ReadCenter() {
    std::vector<uint8_t> p(4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

}  // namespace effects_test
