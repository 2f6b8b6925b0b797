// Particles' programs on the real OpenGL ES device, in ES 2.0 and ES 3.0
// contexts: every variety links, keys that draw alike share one program,
// and the particles' references go with their package.
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Runtime/Package.h"
#include "DeviceFixture.h"
#include "Engine/Allocator.h"
#include "Engine/Listenner/DeviceOpenGL/DeviceObjects.h"
#include "TestQuadKind.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::VfxbBuilder;
using effects_test::VfxbParticle;
using effects_test::VfxbTextureSlot;
using effects_test::VfxbUvSet;

namespace effects_test {
namespace {

// The test parameter, 2 or 3, is the ES version of the context, so every test here runs once in
// each.
class ParticleGLTest : public DeviceTest {
protected:
    // The core goes first, while the device is still there to take back its resources. Draining
    // the queue then carries out the releases still waiting, before the base class tears down.
    // device_ is null if a test ended before StartCore made it.
    void TearDown() override {
        MIRNCore::Uninitialize();
        if (device_ != nullptr) device_->DrainResourceReleaseQueue();
        DeviceTest::TearDown();
    }
    bool StartCore() {
        MakeDevice();
        EngineInitializeParameter p{};
        p.UnitInstanceMemory = unit_.data();
        // Sizes are in bytes, and a Vector4 counts as 16. unit_ has 262144 / 16 elements, so this
        // gives 262144 again; cache_ comes to 1024 bytes and command_ to 16384.
        p.UnitInstanceMemorySize = uint32_t(unit_.size() * 16);
        p.CacheBufferMemory = cache_.data();
        p.CacheBufferMemorySize = uint32_t(cache_.size() * 16);
        p.RenderCommandBufferMemory = command_.data();
        p.RenderCommandBufferMemorySize = uint32_t(command_.size() * 16);
        p.pDevice = device_;
        p.pLightListenner = &listener_;
        p.pJobProcessor = &jobs_;
        p.ObjectMaxCount = 4;
        p.InstanceMaxCount = 2;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        return MIRNCore::Initialize(p);
    }
    // The image is kept in images_, so its bytes outlive this call. When the vector grows it moves
    // the strings, and a long string keeps its heap buffer, so earlier images stay where they
    // were.
    Object Load(const std::vector<VfxbParticle>& particles) {
        images_.push_back(VfxbParticlePackage(particles));
        return CreateDataObject(&images_.back()[0], uint32_t(images_.back().size()), nullptr);
    }
    static const Runtime::Particle* ParticleOf(Object o, unsigned i) {
        return Engine::GetObjectHolder(o)->m_pPackage->GetUnit(0)->GetParticle(i);
    }
    // A null shader counts as not linked, so a missing program fails the expectation and does not
    // crash. The query needs the context to be current.
    static bool Linked(IShader* shader) {
        if (shader == nullptr) return false;
        GLint linked = 0;
        glGetProgramiv(static_cast<MIRNEngine::OpenGL::Shader*>(shader)->Program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }
    // AddReference returns the count including the new reference, so one less is the count before
    // the call. With three holders it returns 4, Release undoes it and the result is 3.
    static int32_t References(IShader* shader) {
        const int32_t n = shader->AddReference();
        shader->Release();
        return n - 1;
    }

    // These buffers are lent to the core by pointer. As fixture members they live until after
    // TearDown, and so outlast Uninitialize.
    std::vector<Vector4> unit_ = std::vector<Vector4>(262144 / 16), cache_ = std::vector<Vector4>(64),
                         command_ = std::vector<Vector4>(1024);
    std::vector<std::string> images_;
    ILightListenner listener_;
    ImmediateJobs jobs_;
};

// Builds an enabled slot: bEbl 1 comes first, then the extra codes in the order given.
VfxbTextureSlot On(std::vector<std::pair<std::string, uint32_t>> codes = {}) {
    VfxbTextureSlot s;
    s.codes = {{"bEbl", 1}};
    s.codes.insert(s.codes.end(), codes.begin(), codes.end());
    return s;
}

TEST_P(ParticleGLTest, AParticleOfEveryVarietyGetsALinkedProgram) {
    ASSERT_TRUE(StartCore());
    for (int variety = 1; variety <= 13; ++variety) {
        SCOPED_TRACE(variety);
        VfxbParticle v;
        v.variety = variety;
        v.uvSetCount = 2;
        VfxbUvSet screen;
        screen.calculationType = 1;
        v.uvSets = {VfxbUvSet{}, screen};
        // DMod runs through 1 to 5 and 0 and then repeats, so variety 13 gets 1 again. bSfP is on
        // for the even varieties.
        v.words = {{"DMod", uint32_t(variety % 6)}, {"bPAt", 1}, {"bSfP", variety % 2 == 0 ? 1u : 0u}};
        v.slots = {{"TCo1", On({{"UvC", 1}, {"TCST", 4}})}, {"TCo2", On({{"TCCT", 1}})},
                   {"TDs1", On({{"Tgt1", 1}})},              {"TPlt", On({{"PPT", 5}})},
                   {"TNrm", On()},                           {"TRef", On({{"TCCT", 2}})}};
        // Varieties 4, 5 and 10 get extra settings of their own kind on top of the shared ones.
        if (variety == 4) v.kind.Nested("MPDt", VfxbBuilder().U32("DTyp", 3).U32("bLGT", 1));
        if (variety == 5) v.kind.U32("bLgt", 1).U32("FreT", 2);
        if (variety == 10) v.kind.U32("PrjT", 1);
        const Object o = Load({v});
        // A serial of 0 means the load failed, and the holder lookup below must not be tried.
        ASSERT_NE(o.m_Serial, 0u);
        IShader* shader = ParticleOf(o, 0)->GetShader();
        EXPECT_TRUE(Linked(shader));
        // Deleting in each round keeps one object alive at a time; thirteen together would exceed
        // the ObjectMaxCount of 4.
        DeleteDataObject(o);
    }
    // GL keeps an error flag until it is read, so one check after the loop covers every round.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(ParticleGLTest, QuadsThatDifferOnlyInADisabledPalettePatternShareOneProgramThatTheCacheKeeps) {
    ASSERT_TRUE(StartCore());
    VfxbParticle a;
    a.variety = 9;
    a.uvSetCount = 1;
    // The palette slot has no bEbl code, unlike one made by On. It must stay second, because the
    // lines below reach it as slots[1].
    a.slots = {{"TCo1", On()}, {"TPlt", VfxbTextureSlot{}}};
    a.slots[1].second.codes = {{"PPT", 2}};
    VfxbParticle b = a;
    b.slots[1].second.codes = {{"PPT", 9}, {"PATT", 1}};
    // Counted after the core has started, so programs already in the cache do not disturb the
    // difference.
    const uint32_t before = device_->GetShaderContainer().GetCount();
    const Object o = Load({a, b});
    ASSERT_NE(o.m_Serial, 0u);
    IShader* first = ParticleOf(o, 0)->GetShader();
    ASSERT_TRUE(Linked(first));
    EXPECT_EQ(ParticleOf(o, 1)->GetShader(), first);
    EXPECT_EQ(device_->GetShaderContainer().GetCount(), before + 1);
    EXPECT_EQ(References(first), 3) << "the cache's and one for each particle";

    DeleteDataObject(o);
    // Two of the three references went with the package. Reading first here is valid only because
    // the cache still holds the last one.
    EXPECT_EQ(References(first), 1) << "the particles gave theirs back; the cache keeps its own";
    EXPECT_TRUE(Linked(first));
    const Object again = Load({a});
    EXPECT_EQ(ParticleOf(again, 0)->GetShader(), first) << "found in the cache";
    DeleteDataObject(again);
}

// The generator names the runs ES2 and ES3 in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Contexts, ParticleGLTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "ES" + std::to_string(i.param); });

}  // namespace
}  // namespace effects_test
