#pragma once
// A fresh OpenGL ES device per test, in the ES 2.0 or ES 3.0 context the
// test is parameterised with, over counting host memory that must all come
// back when the device is released.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectsGL.h"
#include "Engine/Listenner/DeviceOpenGL/Device.h"
#include "TestMemory.h"

namespace effects_test {

class DeviceTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Version = the test's context version unless given.
    MIRNEngine::OpenGL::Device* MakeDevice(const char* extensions = nullptr, const char* renderer = nullptr,
                                           uint32_t version = 0, bool disableMipmap = false);
    int Version() const { return GetParam(); }

    // A strip-vertex (kind 1) program with one coordinate set, and a
    // triangle covering the whole framebuffer with white vertices.
    MIRNCore::IShader* StripShader(MIRNCore::ShaderCreationParameter key);
    MIRNCore::IVertexBuffer* ScreenTriangle();
    // Sets what a draw of the screen triangle needs (matrices, buffer, shader).
    void PrepareDraw(MIRNCore::IShader* shader, MIRNCore::IVertexBuffer* buffer);
    static void ClearFramebuffer(float r, float g, float b, float a);
    static std::vector<uint8_t> ReadCenter();

    MIRNEngine::OpenGL::Device* device_ = nullptr;
    std::unique_ptr<ScopedCallbackMemory> memory_;
};

MIRNCore::ShaderCreationParameter StripKey(bool color1);

}  // namespace effects_test
