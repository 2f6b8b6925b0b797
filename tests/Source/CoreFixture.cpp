/*
 * Starts the effects core for a gtest case and shuts it down again, over a recording device and
 * memory the fixture owns. SetUp has to run first, because Record hands out pointers into the
 * areas it sizes. A test can adjust the returned record before passing it to Start, then call
 * BeginLayer and draw what Quad builds. TearDown stops the core and checks that work data, the
 * device reference and callback memory were given back.
 */
#include "CoreFixture.h"

namespace effects_test {

std::vector<std::string> CoreFixture::messages_;

void CoreFixture::SetUp() {
    // The list is static because Message is passed as a plain function pointer, so texts from an
    // earlier test would still be in it.
    messages_.clear();
    memory_ = std::make_unique<ScopedCallbackMemory>();
    // Counts are in 16-byte vectors: 262144 / 16 gives 16384 elements, which Record multiplies
    // back into bytes.
    unitArea_.assign(262144 / 16, MIRNCore::Vector4{});
    cacheArea_.assign(4096 / 16, MIRNCore::Vector4{});
    commandArea_.assign(16384 / 16, MIRNCore::Vector4{});
}

void CoreFixture::TearDown() {
    // The checks below only hold once the core is gone, and memory_ is reset last because
    // Outstanding is read from it.
    MIRNCore::Uninitialize();
    EXPECT_EQ(MIRNCore::Engine::m_pWorkData, nullptr);
    EXPECT_EQ(MIRNCore::Renderer::m_pWorkData, nullptr);
    EXPECT_EQ(device_.References, 1) << "the renderer's device reference came back";
    EXPECT_EQ(memory_->Outstanding(), 0) << "the core left memory behind";
    memory_.reset();
}

MIRNCore::EngineInitializeParameter CoreFixture::Record(uint32_t vertexBuffer, uint32_t vertexCache,
                                                        uint32_t indexBuffer, uint32_t indexCache) {
    MIRNCore::EngineInitializeParameter p{};
    p.UnitInstanceMemory = unitArea_.data();
    p.UnitInstanceMemorySize = uint32_t(unitArea_.size() * 16);
    p.CacheBufferMemory = cacheArea_.data();
    p.CacheBufferMemorySize = uint32_t(cacheArea_.size() * 16);
    p.RenderCommandBufferMemory = commandArea_.data();
    p.RenderCommandBufferMemorySize = uint32_t(commandArea_.size() * 16);
    p.pDevice = &device_;
    p.pLightListenner = &listener_;
    p.pJobProcessor = &jobs_;
    p.ObjectMaxCount = 4;
    p.InstanceMaxCount = 8;
    p.VertexBufferSize = vertexBuffer;
    p.VertexCacheSize = vertexCache;
    p.IndexBufferSize = indexBuffer;
    p.IndexCacheSize = indexCache;
    p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
    p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
    p.pErrorMessage = &CoreFixture::Message;
    return p;
}

bool CoreFixture::Start(const MIRNCore::EngineInitializeParameter& p) {
    // A refused record returns before any draw setup, so a test can check the refusal itself.
    if (!MIRNCore::Initialize(p)) return false;
    MIRNCore::SetupDraw();
    MIRNCore::EngineDrawParameter d{};
    d.m_ViewportWidth = d.m_ScreenWidth = 32;
    d.m_ViewportHeight = d.m_ScreenHeight = 32;
    d.m_pViewMatrix = &view_;
    d.m_pProjectionMatrix = &projection_;
    for (float& c : d.m_SceneLightColor) c = 1.0f;
    MIRNCore::Renderer::SetupDrawByView(MIRNCore::eDrawViewType(0), d);
    return true;
}

void CoreFixture::BeginLayer(bool withPackage) {
    MIRNCore::Renderer::SetupDrawByLayer(MIRNCore::eDrawLayerType(0));
    if (withPackage)
        MIRNCore::Renderer::DrawBeginByPackage(MIRNCore::Vector4{1, 1, 1, 1}, 0.0f,
                                               MIRNCore::eRenderingCoordinateType_World, false, nullptr, nullptr,
                                               nullptr, nullptr);
}

QuadDraw CoreFixture::Quad(MIRNCore::RenderState state, uint32_t flags, uint32_t stride) {
    // The quad points at device_ and textures_, so it must not outlive the fixture.
    QuadDraw q{&device_.Shader, state, &textures_, flags, {-1, -1, 1, 1}, stride};
    return q;
}

}  // namespace effects_test
