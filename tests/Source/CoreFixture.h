#pragma once
// The effects core started over a recording device and test memory: the
// three areas are owned here, allocations go through the counting callbacks
// (which can be told to fail from a given allocation on), and texts the core
// reports are collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "RecordingDevice.h"
#include "TestMemory.h"
#include "TestQuadKind.h"

namespace effects_test {

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A record that passes every check, sized by the given cache sizes.
    MIRNCore::EngineInitializeParameter Record(uint32_t vertexBuffer = 0, uint32_t vertexCache = 0,
                                               uint32_t indexBuffer = 0, uint32_t indexCache = 0);
    // Starts the core and frames a layer: ResetDrawStatus, a view with
    // identity matrices, SetupDrawByLayer and one package header.
    bool Start(const MIRNCore::EngineInitializeParameter& p);
    void BeginLayer(bool withPackage = true);
    // Quad draw with the fixture's shader and texture block.
    QuadDraw Quad(MIRNCore::RenderState state, uint32_t flags = 0, uint32_t stride = 36);
    bool DrawQuad(const QuadDraw& q) { return TestQuadKind::Draw(q, jobs_); }

    static std::vector<std::string> messages_;
    static void Message(const char* text) { messages_.push_back(text); }

    RecordingDevice device_;
    MIRNCore::ILightListenner listener_;
    ImmediateJobs jobs_;
    std::unique_ptr<ScopedCallbackMemory> memory_;
    std::vector<MIRNCore::Vector4> unitArea_, cacheArea_, commandArea_;
    MIRNCore::TextureStateBlock textures_{};
    MIRNCore::Matrix4x4 view_ = MIRNCore::Matrix4x4::IDENTITY, projection_ = MIRNCore::Matrix4x4::IDENTITY;
};

constexpr MIRNCore::RenderState kShapeState =
    MIRNCore::MakeRenderState(false, false, MIRNCore::eDrawFaceType_None, MIRNCore::eDrawModeType_AlphaBlend,
                              MIRNCore::eGeometryKind_Shape);

}  // namespace effects_test
