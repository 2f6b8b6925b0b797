// The model and built-in model particles: the model list and morph pair,
// mesh choice, the constant block, falloff and specular, the random draw
// order, the model command and its execution.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/BuiltInModelParticleUnit.h"
#include "Core/Engine/Particle/ModelParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// Text for a curve of value 1 with a random part, lo under CoRS and hi under CoRG. The
// step-counting test uses it, because evaluating a random curve at construction advances the
// root's generator.
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + std::to_string(lo) + " CoRG f32 " + std::to_string(hi) +
           " CoRT u32 1 } }";
}
// Three constant curves, one for each component, under the tag the caller names.
std::string Axis(const char* tag, float x, float y, float z) {
    return std::string(tag) + " { Link u32 0 X " + Const(x) + " Y " + Const(y) + " Z " + Const(z) + " }";
}

// A plain cube-like quad (4 vertices, 6 indices) and a morph mesh of 3 and 3.
const char* kPlain = "VxR rvtx 0 0 0 0 0  1 0 0 0 0  1 1 0 0 0  0 1 0 0 0  IxD u16 0 1 2 0 2 3";
// Three indices here against six in the plain mesh, so the index count of a queued command tells
// which of the two was chosen.
const char* kMorph = "VxMR rvtx 0 0 0 0 0  1 0 0 0 0  0 1 0 0 0  IxMD u16 0 1 2";
// Three models: 0 plain and morph, 1 plain and morph, 2 plain only.
std::string Models() {
    // Model 2 is left without a morph mesh on purpose: a pair such as 0 and 2 then has a morph
    // mesh at one end and none at the other.
    return std::string(" MdlC u32 3 Mdl { ") + kPlain + " " + kMorph + " } Mdl { " + kPlain + " " + kMorph +
           " } Mdl { " + kPlain + " }";
}
// Writes each entry as one byte of two hex digits. The mask keeps the low byte, so 10 becomes 0a
// and -1 would become ff instead of eight digits that overflow the buffer.
std::string List(const std::vector<int>& entries) {
    std::string s = "List hex";
    char b[8];
    for (int e : entries) std::snprintf(b, sizeof b, " %02x", unsigned(e) & 0xFFu), s += b;
    return s;
}

// Builds a package around one particle and hands the live unit to the test. Model and BuiltIn go
// through Made, which fills root_, unit_ and before_; the test then runs ExecuteUpdate before
// ExecuteDraw, reads the queued draws with Commands, and calls DeleteRoot before making the next
// particle.
class ModelParticleTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // The first particle unit of a one-particle unit; extra goes after the
    // kind record in the particle.
    ParticleUnit* Made(uint32_t variety, const std::string& kind, int uvSets = 0, const std::string& extra = "") {
        // The number of TUvS blocks has to agree with the UvSC count written below, so both come
        // from uvSets.
        std::string sets;
        for (int i = 0; i < uvSets; ++i) sets += " TUvS { Rot " + Const(0.0f) + " }";
        const std::string particle = "PrV1 u32 " + std::to_string(variety) + " UvSC u32 " + std::to_string(uvSets) +
                                     sets + " DatP { " + kind + " } " + extra;
        // The model table is appended after the package text, at top level, where the particle's
        // List entries can name models 0 to 2.
        PackageInstance* root = Root(Package({}, {"BAxs u32 1 Ptcl { " + particle + " }"}, "") + Models());
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        // Copied after the root exists and before the unit is created, so that the difference
        // between this state and the root's later one is what the construction drew. Steps depends
        // on this place.
        before_ = root->m_Random;
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        unit_ = u;
        // The unit was written with one particle and nothing else, which is what the 1, 0, 0
        // arguments say. The cast is unchecked, so a second particle in the text above would need
        // other arguments here.
        ParticleUnit* p = static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
        // A unit that found no shader borrows the recording device's, so the draw tests do not
        // hang on what the package load supplied.
        if (p != nullptr && p->m_pShader == nullptr) p->m_pShader = &device_.Shader;
        return p;
    }
    // N serves twice, as the UV set count written into the package and as the type the result is
    // cast to. The cast is not checked, so the two must keep coming from the same argument.
    template <int N = 0>
    ModelParticleUnit<N>* Model(const std::string& kind, const std::string& extra = "") {
        return static_cast<ModelParticleUnit<N>*>(Made(5, kind, N, extra));
    }
    // Variety 13 is the kind that carries its own mesh in VtxR and Idx, in contrast to variety 5,
    // which picks from the model table. With an empty kind string the unit is still made but has
    // no mesh.
    template <int N = 0>
    BuiltInModelParticleUnit<N>* BuiltIn(const std::string& kind, const std::string& extra = "") {
        return static_cast<BuiltInModelParticleUnit<N>*>(Made(13, kind, N, extra));
    }
    // Generator steps the unit's construction took.
    int Steps() const {
        // Advances a copy of the saved generator until its W equals the root's and counts the
        // steps. Anything else that draws from the root's generator after construction would be
        // counted too, so call this first. If the state is never met the loop stops and 1000 comes
        // back.
        RandomGenerator replay = before_;
        int steps = 0;
        while (replay.W() != root_->m_Random.W() && steps < 1000) replay.Next(), ++steps;
        return steps;
    }
    // Points at a model's pair of meshes: element 0 is the plain mesh and element 1 the morph
    // mesh.
    const Interface::RenderModel* RenderModel(int i) const {
        return root_->m_pPackageData->GetModel(i)->GetRenderModel();
    }
    // Commands of the open header.
    std::vector<const Renderer::RenderCommand::PrimitiveModel*> Commands() const {
        // Follows the command list of the current header; without a header the result is empty.
        // Each command is cast to the model primitive unchecked, so this holds as long as the test
        // queues nothing but model draws in the layer.
        std::vector<const Renderer::RenderCommand::PrimitiveModel*> out;
        const RenderCommandHeader* h = Renderer::m_pWorkData->m_pCurrentHeader;
        for (const Renderer::RenderCommand::Base* c = h != nullptr ? h->m_pFirstCommand : nullptr; c != nullptr;
             c = c->m_pNext)
            out.push_back(static_cast<const Renderer::RenderCommand::PrimitiveModel*>(c));
        return out;
    }
    // Set by Made and overwritten by its next call. After DeleteRoot the pointer is stale until
    // then.
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
    RandomGenerator before_;
};

const TimeParameter kFrame{0.0f, 0.0f, 1.0f};

struct ReflectionTexture : ITexture {
    explicit ReflectionTexture(uint32_t n) : surfaces(n) {}
    int32_t Release() override { return 0; }
    int32_t AddReference() override { return 1; }
    uint32_t GetSurfaceCount() const override { return surfaces; }
    uint32_t surfaces;
};

}  // namespace

// The value is rounded down, wrapped into the list, and paired with the following entry; what is
// left over is the fraction. With three entries -0.25 rounds down to -1, which wraps to 2, the
// next is 0, and the fraction is 0.75. 3.5 wraps 3 to 0 and gives the pair 0, 1 at 0.5.
TEST_F(ModelParticleTest, TheMorphPairWrapsThroughTheList) {
    struct Case {
        float value;
        int first, second;
        float fraction;
    } cases[] = {{-0.25f, 2, 0, 0.75f}, {2.0f, 2, 0, 0.0f}, {3.5f, 0, 1, 0.5f}, {0.25f, 0, 1, 0.25f}};
    for (const Case& c : cases) {
        // Entries 10, 11, 12 name the list positions in the result.
        ModelParticleUnit<0>* p = Model(List({10, 11, 12}) + " MrBR " + Const(c.value));
        ASSERT_NE(p, nullptr);
        int first = -9, second = -9;
        const float f = p->m_pModelParticle->GetMorphModelNo(TimeParameter::ZERO, 0.0f, root_->m_Random, first, second);
        EXPECT_EQ(first, 10 + c.first) << c.value;
        EXPECT_EQ(second, 10 + c.second) << c.value;
        EXPECT_FLOAT_EQ(f, c.fraction) << c.value;
        DeleteRoot(root_);
    }
}

// Here the value is cut towards zero before it wraps, unlike the morph pair: -0.5 becomes 0 and
// picks entry 0, while -1 wraps to 2. For -4 the remainder by 3 is -1, which has to be lifted by 3
// to give 2; 4 gives 1.
TEST_F(ModelParticleTest, TheModelNumberNeverReadsBeforeTheList) {
    struct Case {
        float value;
        int entry;
    } cases[] = {{-1.0f, 2}, {-0.5f, 0}, {1.9f, 1}, {4.0f, 1}, {-4.0f, 2}};
    for (const Case& c : cases) {
        ModelParticleUnit<0>* p = Model(List({10, 11, 12}) + " MdAN " + Const(c.value));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_pModelParticle->GetModelNo(TimeParameter::ZERO, 0.0f, root_->m_Random), 10 + c.entry)
            << c.value;
        DeleteRoot(root_);
    }
    // With no list there is nothing to wrap into, and a remainder by zero must not be taken. The
    // answer is -1 for the number and for both ends of the pair, with a fraction of 0.
    ModelParticleUnit<0>* empty = Model("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_pModelParticle->GetModelNo(TimeParameter::ZERO, 0.0f, root_->m_Random), -1);
    int first = 0, second = 0;
    EXPECT_EQ(empty->m_pModelParticle->GetMorphModelNo(TimeParameter::ZERO, 0.0f, root_->m_Random, first, second), 0.0f);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    DeleteRoot(root_);
}

// Both paths are tried, since the plain and the morphing choice look up their models by different
// methods. Several frames are run so that an absent model is met again after the first update.
TEST_F(ModelParticleTest, AnEmptyListDrawsNothingEveryFrame) {
    for (const char* morph : {"bMrf u32 0", "bMrf u32 1"}) {
        ModelParticleUnit<0>* p = Model(morph);
        ASSERT_NE(p, nullptr);
        BeginLayer();
        for (int frame = 0; frame < 3; ++frame) {
            p->ExecuteUpdate(kFrame);
            p->ExecuteDraw();
        }
        EXPECT_TRUE(Commands().empty()) << morph;
        EXPECT_EQ(p->m_pDrawParameter->m_pRenderModel, nullptr);
        DeleteRoot(root_);
    }
}

// With a single entry the pair is 1 and 1, so the 0.7 of the rate has nothing to blend between.
// The fraction is stored as 0, in the y of the constants the vertex shader receives.
TEST_F(ModelParticleTest, OneEntryWithMorphingIsBothStreamsAtFractionZero) {
    ModelParticleUnit<0>* p = Model("bMrf u32 1 " + List({1}) + " MrBR " + Const(0.7f));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(p->m_pDrawParameter->m_pRenderModel, RenderModel(1));
    EXPECT_EQ(p->m_pDrawParameter->m_pRenderModelTarget, RenderModel(1));
    EXPECT_EQ(p->m_pDrawParameter->m_VsParameters.y, 0.0f);
    DeleteRoot(root_);
}

// Morph meshes are drawn when both ends of the pair have one; otherwise the first model's plain
// mesh goes out on a single stream. A model with a morph mesh uses it even with morphing off.
TEST_F(ModelParticleTest, TheMeshFollowsWhetherBothEndsHaveAMorphMesh) {
    struct Case {
        std::string kind;
        int model;          // stream 0's model
        bool morphMesh;     // drawn from the morph meshes
        bool secondStream;  // stream 1 bound
    } cases[] = {
        {"bMrf u32 1 " + List({0, 2}) + " MrBR " + Const(0.5f), 0, false, false},  // 2 has no morph mesh
        {"bMrf u32 1 " + List({0, 1}) + " MrBR " + Const(0.5f), 0, true, true},
        {"bMrf u32 0 " + List({1}), 1, true, true},  // both streams the same morph mesh
        {"bMrf u32 0 " + List({2}), 2, false, false},
    };
    for (const Case& c : cases) {
        ModelParticleUnit<0>* p = Model(c.kind);
        ASSERT_NE(p, nullptr);
        BeginLayer();
        p->ExecuteUpdate(kFrame);
        p->ExecuteDraw();
        const auto commands = Commands();
        ASSERT_EQ(commands.size(), 1u) << c.kind;
        const auto& m = *commands[0];
        // The expected mesh is element 1 of the model for a morph draw and element 0 for a plain
        // one.
        const Interface::RenderModel& want = RenderModel(c.model)[c.morphMesh ? 1 : 0];
        EXPECT_EQ(m.m_Type, 3u);
        EXPECT_EQ(m.m_pVertexBuffer0, want.m_pVertexBuffer) << c.kind;
        EXPECT_EQ(m.m_pIndexBuffer, want.m_pIndexBuffer) << c.kind;
        EXPECT_EQ(m.m_IndexCount, c.morphMesh ? 3u : 6u) << c.kind;
        // Model 1 as the first stream occurs in the case without morphing, where both streams
        // share one buffer. In the other two-stream case the pair is 0 and 1, so stream 1 must
        // hold model 1's morph vertices.
        if (c.secondStream && c.model == 1) EXPECT_EQ(m.m_pVertexBuffer1, m.m_pVertexBuffer0) << c.kind;
        else if (c.secondStream) EXPECT_EQ(m.m_pVertexBuffer1, RenderModel(1)[1].m_pVertexBuffer) << c.kind;
        else EXPECT_EQ(m.m_pVertexBuffer1, nullptr) << c.kind;
        DeleteRoot(root_);
    }
}

// The two kinds scale the same curve differently. A table model takes the value as a byte, so 255
// gives 1. The built-in model takes it from -1 to 1 and maps it to value * 127 + 127 before
// dividing by 255.
TEST_F(ModelParticleTest, AlphaOffsetAndThresholdAreBytesOverTwoFiftyFive) {
    const std::string alpha = "bPAo u32 1 AOff " + Const(255.0f);
    ModelParticleUnit<0>* p = Model(List({0}), alpha);
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    EXPECT_FLOAT_EQ(p->m_pDrawParameter->m_RenderParameter.AlphaOffset, 1.0f);
    DeleteRoot(root_);
    // The built-in mapping at its middle and both ends: 0 gives 127, 1 gives 254 and -1 gives 0,
    // each over 255. The top therefore stays just short of 1.
    struct Case {
        float value, offset;
    } cases[] = {{0.0f, 127.0f / 255.0f}, {1.0f, 254.0f / 255.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        BuiltInModelParticleUnit<0>* b = BuiltIn("", "bPAo u32 1 AOff " + Const(c.value));
        ASSERT_NE(b, nullptr);
        b->ExecuteUpdate(kFrame);
        EXPECT_FLOAT_EQ(b->m_pDrawParameter->m_RenderParameter.AlphaOffset, c.offset) << c.value;
        DeleteRoot(root_);
    }
}

// Row 3 of a world matrix is its translation, so the difference of the current and previous rows
// is the movement. The w component carries the stretch power from the NSP curve.
TEST_F(ModelParticleTest, TheStretchVectorIsTheLastFramesMovement) {
    ModelParticleUnit<0>* p = Model(List({0}) + " bStN u32 1 NSP " + Const(0.25f));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    const Vector3 want = unit_->GetWorldMatrix().Row(3) - unit_->GetWorldMatrixPrev().Row(3);
    const Vector4& s = p->m_pDrawParameter->m_StretchParameter;
    EXPECT_EQ(s.x, want.x);
    EXPECT_EQ(s.y, want.y);
    EXPECT_EQ(s.z, want.z);
    EXPECT_EQ(s.w, 0.25f);
    DeleteRoot(root_);
}

TEST(ModelFalloffAxis, AnglesTurnMinusZAndTheWorldMatrixScalesButDoesNotMove) {
    // A quarter turn in radians. About X it takes (0, 0, -1) to (0, 1, 0), and about Y to (-1, 0,
    // 0).
    const float h = 1.5707963f;
    struct Case {
        float a, b, c;
        Vector3 axis;
    } cases[] = {{0, 0, 0, {0, 0, -1}}, {h, 0, 0, {0, 1, 0}}, {0, h, 0, {-1, 0, 0}}};
    for (const Case& c : cases) {
        const float angle[3] = {c.a, c.b, c.c};
        // Filled with a value no axis component takes, so that an untouched w can be told from one
        // written as 0 or 1.
        Vector4 out = {7, 7, 7, 7};
        FalloffAxis(out, angle, Matrix3x4::IDENTITY);
        EXPECT_NEAR(out.x, c.axis.x, 1e-6f);
        EXPECT_NEAR(out.y, c.axis.y, 1e-6f);
        EXPECT_NEAR(out.z, c.axis.z, 1e-6f);
        EXPECT_EQ(out.w, 7.0f) << "w is not written";
        // The axis is a direction, so the translation in row 3 must have no effect. It is not
        // normalised either: a scale of 2 doubles its length.
        Matrix3x4 scaled = Matrix3x4::IDENTITY;
        for (int r = 0; r < 3; ++r) scaled.m[r][r] = 2.0f;
        scaled.m[3][0] = 5.0f, scaled.m[3][1] = -3.0f, scaled.m[3][2] = 9.0f;
        Vector4 twice = {};
        FalloffAxis(twice, angle, scaled);
        EXPECT_NEAR(twice.x, 2.0f * out.x, 1e-6f);
        EXPECT_NEAR(twice.y, 2.0f * out.y, 1e-6f);
        EXPECT_NEAR(twice.z, 2.0f * out.z, 1e-6f);
    }
}

// Types 1 to 4 switch falloff on, and of these 3 and 4 also write an axis. Type 0 and the unknown
// type 6 must still queue their draw, with a null falloff pointer.
TEST_F(ModelParticleTest, FalloffTypesChooseTheirProcedureAndUnknownOnesDrawWithout) {
    struct Case {
        uint32_t type;
        bool enabled, axis;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true},
                 {4, true, true},   {6, false, false}};
    // The angles are zero so that the axis comes out as (0, 0, -1), which the check on z below
    // looks for. The coefficient of 2 is the sign that a falloff procedure ran.
    const std::string curves = " FrC " + Const(2.0f) + " FrO " + Const(0.5f) + " " + Axis("FrD", 0, 0, 0);
    for (const Case& c : cases) {
        for (bool builtIn : {false, true}) {
            const std::string kind = "FreT u32 " + std::to_string(c.type) + curves;
            // The built-in kind needs a mesh of its own or it would queue nothing; one vertex used
            // three times is enough.
            ParticleUnit* p = builtIn ? static_cast<ParticleUnit*>(BuiltIn(kind + " VtxR rvtx 0 0 0 0 0 Idx u16 0 0 0"))
                                      : static_cast<ParticleUnit*>(Model(kind + " " + List({0})));
            ASSERT_NE(p, nullptr);
            PS_FalloffParameter* f;
            bool enabled;
            if (builtIn) {
                auto* b = static_cast<BuiltInModelParticleUnit<0>*>(p);
                f = &b->m_pDrawParameter->m_Falloff, enabled = b->m_FalloffEnable;
            } else {
                auto* m = static_cast<ModelParticleUnit<0>*>(p);
                f = &m->m_pDrawParameter->m_Falloff, enabled = m->m_FalloffEnable;
            }
            // Has to come before ExecuteUpdate. Each float becomes a huge finite number, equal to
            // neither 2 nor -1, so a field left alone cannot pass for one that was written.
            std::memset(static_cast<void*>(f), 0x7F, sizeof *f);  // a marker no procedure writes
            PS_FalloffParameter marker;
            std::memcpy(&marker, f, sizeof marker);
            BeginLayer();
            p->ExecuteUpdate(kFrame);
            p->ExecuteDraw();
            const auto commands = Commands();
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(enabled, c.enabled) << c.type;
            EXPECT_EQ(commands[0]->m_pFalloffParameter != nullptr, c.enabled) << c.type;
            EXPECT_EQ(f->m_Coefficient.x == 2.0f, c.enabled) << c.type;
            EXPECT_EQ(f->m_Axis.z == -1.0f, c.axis) << c.type << " axis written";
            if (!c.axis) EXPECT_EQ(std::memcmp(&f->m_Axis, &marker.m_Axis, sizeof f->m_Axis), 0) << c.type;
            DeleteRoot(root_);
        }
    }
}

// Roughness 0.5 goes out as 0.5 to the fourth, 0.0625, beside metalness and the third value. The
// last component is a mip level: roughness times the surface count less one, so six surfaces give
// 0.5 * 5 = 2.5, and no texture gives 0.
TEST_F(ModelParticleTest, SpecularIsRoughnessToTheFourthAndAMipLevelFromTheReflection) {
    ModelParticleUnit<0>* p = Model(List({0}) + " bLgt u32 1 bPBL u32 1 MtRh " + Const(0.5f) + " MtMl " +
                                    Const(0.25f) + " MtFo " + Const(0.04f));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    const Vector4& m = p->m_pDrawParameter->m_Material.m_Value;
    EXPECT_EQ(m.x, 0.0625f);
    EXPECT_EQ(m.y, 0.25f);
    EXPECT_FLOAT_EQ(m.z, 0.04f);
    EXPECT_EQ(m.w, 0.0f) << "no reflection texture";
    ReflectionTexture six(6);
    // Slot 7 is where the update looks for the reflection. The material is worked out anew on each
    // update, and m is a reference, so the next check sees the new level.
    p->m_TextureStateBlock.m_Entries[7].m_pTexture = &six;
    p->ExecuteUpdate(kFrame);
    EXPECT_EQ(m.w, 2.5f);
    // The texture is a local of this test, so the slot is cleared before the unit that points at
    // it is deleted.
    p->m_TextureStateBlock.m_Entries[7].m_pTexture = nullptr;
    DeleteRoot(root_);
}

// The built-in draw has one stream and no stretch block, but its specular pointer must be set even
// without lighting, as the test reads (1, 1, 1, 1) through it.
TEST_F(ModelParticleTest, EveryBuiltInDrawSendsTheConstantSpecular) {
    BuiltInModelParticleUnit<0>* b = BuiltIn("VtxR rvtx 0 0 0 0 0  1 0 0 0 0  0 1 0 0 0 Idx u16 0 1 2");
    ASSERT_NE(b, nullptr);
    BeginLayer();
    b->ExecuteUpdate(kFrame);
    b->ExecuteDraw();
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    const Vector4& s = *commands[0]->m_pSpecularParameter;
    EXPECT_EQ(s.x, 1.0f);
    EXPECT_EQ(s.y, 1.0f);
    EXPECT_EQ(s.z, 1.0f);
    EXPECT_EQ(s.w, 1.0f);
    EXPECT_EQ(commands[0]->m_pStretchParameter, nullptr);
    EXPECT_EQ(commands[0]->m_pVertexBuffer1, nullptr);
    EXPECT_EQ(commands[0]->m_VertexCount, 3u);
    EXPECT_EQ(commands[0]->m_IndexCount, 3u);
    DeleteRoot(root_);
    // No indices: nothing drawn.
    b = BuiltIn("VtxR rvtx 0 0 0 0 0");
    ASSERT_NE(b, nullptr);
    BeginLayer();
    b->ExecuteUpdate(kFrame);
    b->ExecuteDraw();
    EXPECT_TRUE(Commands().empty());
    DeleteRoot(root_);
}

// The curves are random in each case, so the flags alone decide which of them are evaluated and
// advance the generator. The order matters as much as the count: a value drawn earlier or later
// changes all that follow it for the same seed.
TEST_F(ModelParticleTest, RandomValuesAreDrawnByOptionInOrder) {
    const std::string material = " MtFo " + Random(0, 1) + " MtRh " + Random(0, 1) + " MtMl " + Random(0, 1);
    struct Case {
        std::string flags;
        int steps;  // beyond the base's
    } cases[] = {
        {"", 1},                                  // the model number
        {"bMrf u32 1", 1},                        // the blend rate in its place
        {"bLgt u32 1", 1 + 2},                    // falloff coefficient and offset
        {"bLgt u32 1 bPBL u32 1", 1 + 2 + 3},     // the material three
        {"bLgt u32 1 bPBL u32 1 bStN u32 1", 7},  // and the stretch power
    };
    // Steps the construction takes with none of the tested curves present. Subtracting it leaves
    // the draws the options add; with everything on that is 1 + 2 + 3 + 1 = 7.
    int base = 0;
    {
        ModelParticleUnit<0>* p = Model("FreT u32 0", "");
        ASSERT_NE(p, nullptr);
        base = Steps();
        DeleteRoot(root_);
    }
    float coefficientWithoutMaterial = 0.0f;
    for (const Case& c : cases) {
        std::string kind = material + " FrC " + Random(0, 1) + " FrO " + Random(0, 1) + " NSP " + Random(0, 1) +
                           " MdAN " + Random(0, 1) + " MrBR " + Random(0, 1) + " " + c.flags;
        // Falloff has to be on for its coefficient and offset to be drawn, so the lit cases get a
        // type that uses them.
        if (c.flags.find("bLgt") != std::string::npos) kind += " FreT u32 1";
        if (c.flags.find("bStN") == std::string::npos) kind += " bStN u32 0";
        ModelParticleUnit<0>* p = Model(kind);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Steps() - base, c.steps) << c.flags;
        // Kept from the case without material values, to compare with the next one. There the
        // three material draws come first, and the coefficient gets a later number of the
        // sequence.
        if (c.flags == "bLgt u32 1") coefficientWithoutMaterial = p->m_FalloffCoefficientRandom;
        if (c.flags == "bLgt u32 1 bPBL u32 1")
            EXPECT_NE(p->m_FalloffCoefficientRandom, coefficientWithoutMaterial) << "drawn three values later";
        DeleteRoot(root_);
    }
}

TEST_F(ModelParticleTest, UvRegistersAreTwicePerSet) {
    ModelParticleUnit<0>* none = Model<0>(List({0}));
    ASSERT_NE(none, nullptr);
    BeginLayer();
    none->ExecuteUpdate(kFrame);
    none->ExecuteDraw();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0]->m_UvTransformCount, 0u);
    DeleteRoot(root_);
    // Six sets take two registers each, twelve in all. UvP6 touches the last set alone, so index 5
    // gets the centre offset of 0.5 and index 0 keeps 0.
    ModelParticleUnit<6>* six = Model<6>(List({0}) + " UvP6 u32 1");
    ASSERT_NE(six, nullptr);
    BeginLayer();
    six->ExecuteUpdate(kFrame);
    six->ExecuteDraw();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0]->m_UvTransformCount, 12u);
    const auto& t = six->m_pDrawParameter->m_UvTransform.m_Parameters;
    EXPECT_EQ(t[5].m03, 0.5f) << "the sixth set evaluated about the centre";
    EXPECT_EQ(t[0].m03, 0.0f) << "the first set not";
    DeleteRoot(root_);
}

TEST_F(ModelParticleTest, OnceTheBufferRefusedEveryLaterDrawOfTheFrameIsRefused) {
    ModelParticleUnit<0>* p = Model(List({0}));
    ASSERT_NE(p, nullptr);
    BeginLayer();
    p->ExecuteUpdate(kFrame);
    Renderer::WorkData& w = *Renderer::m_pWorkData;
    const uint32_t size = w.m_CommandBufferSize;
    // Room for one model primitive and a half.
    const uint32_t one = uint32_t(sizeof(Renderer::RenderCommand::PrimitiveModel));
    // The limit is set from what the buffer already holds, so the first draw fits and the second
    // does not, whatever was queued before.
    w.m_CommandBufferSize = w.m_CommandBufferBottom + w.m_CommandBufferTop + one + one / 2;
    p->ExecuteDraw();
    p->ExecuteDraw();
    const uint32_t top = w.m_CommandBufferTop;
    p->ExecuteDraw();
    EXPECT_EQ(Commands().size(), 1u) << "the second and third refused";
    // The refused request has moved the top to two primitives against room for one and a half.
    // From then on even a small request cannot fit, so the frame does not lose one draw and keep a
    // later one.
    EXPECT_GT(w.m_CommandBufferTop, top) << "a refused request still counts";
    // The true size is put back before the tree is torn down, since the work data belongs to the
    // renderer and not to this test.
    w.m_CommandBufferSize = size;
    DeleteRoot(root_);
}

TEST_F(ModelParticleTest, TheRecordingDeviceSeesTwoStreamsTheConstantsAndTheState) {
    ModelParticleUnit<0>* p = Model("bMrf u32 1 " + List({0, 1}) + " MrBR " + Const(0.5f));
    ASSERT_NE(p, nullptr);
    // Chosen so that each state call is recognisable in the log: depth test on and write off
    // becomes 1 0, face type 2 and draw mode 1 appear as they are.
    p->m_RenderState = MakeRenderState(true, false, eDrawFaceType(2), eDrawModeType(1), eGeometryKind_Model);
    BeginLayer();
    p->ExecuteUpdate(kFrame);
    p->ExecuteDraw();
    ASSERT_EQ(Commands().size(), 1u);
    // Clears what creation and loading recorded, so the counts below belong to the flush alone.
    device_.Calls.clear();
    Renderer::FlushDrawByLayer();
    const auto streams = device_.Matching("SetVertexBuffer");
    ASSERT_EQ(streams.size(), 2u);
    for (const std::string& s : streams) {
        // Each stream is bound from offset 0 with the 48-byte vertex stride.
        EXPECT_EQ(s.substr(s.size() - 5), " 0 48") << s;
        EXPECT_EQ(s.find("null"), std::string::npos) << s;
    }
    EXPECT_EQ(device_.CountOf("VS 4 data 4 12"), 1u);
    EXPECT_EQ(device_.CountOf("VS 15 data 1 16"), 1u);
    EXPECT_EQ(device_.CountOf("PS 15 data 2 16"), 1u);
    EXPECT_EQ(device_.CountOf("PS 34 data 1 16"), 1u);
    EXPECT_EQ(device_.CountOf("PS 30"), 0u) << "no falloff";
    // Component y of this register is the same fraction the update stored in m_VsParameters,
    // halfway between models 0 and 1.
    EXPECT_EQ(device_.Values["VS 15"][1], 0.5f) << "the blend fraction";
    EXPECT_EQ(device_.CountOf("SetFaceCullState 2"), 1u);
    EXPECT_EQ(device_.CountOf("SetDrawState 1 0"), 1u);
    EXPECT_EQ(device_.CountOf("SetDepthState 1 0"), 1u);
    EXPECT_EQ(device_.CountOf("DrawIndexed"), 1u);
    DeleteRoot(root_);
}

TEST_F(ModelParticleTest, ABlockFromADirtyPoolSendsZerosInTheUnwrittenConstants) {
    // The whole pool is taken before anything is given back; freeing as it goes could return the
    // same block again and leave the others clean.
    std::vector<void*> held;
    while (void* b = InstanceAllocator::Allocate(16)) held.push_back(b);
    // Bytes of 0xFF read as NaN in a float, and NaN compares unequal to 0. Any constant the unit
    // fails to write then fails its check, which a fresh, zeroed pool would hide.
    for (void* b : held) std::memset(b, 0xFF, kInstanceBlockSize);
    for (void* b : held) InstanceAllocator::Deallocate(b);
    ModelParticleUnit<0>* p = Model(List({0}));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    // Morphing, stretch and lighting are off here, so no option writes these fields and the zeros
    // must come from construction or the plain update.
    const ModelDrawParameter<0>& d = *p->m_pDrawParameter;
    EXPECT_EQ(d.m_VsParameters.y, 0.0f);
    EXPECT_EQ(d.m_VsParameters.z, 0.0f);
    EXPECT_EQ(d.m_VsParameters.w, 0.0f);
    EXPECT_EQ(d.m_StretchParameter.w, 0.0f);
    EXPECT_EQ(d.m_Material.m_Value.x, 0.0f);
    DeleteRoot(root_);
}

// A device buffer that could not be made leaves a record with nothing to
// draw, and its particle queues no draw without a stream.
TEST_F(ModelParticleTest, ABuiltInModelWhoseBufferFailedDrawsNothing) {
    struct Case {
        const char* what;
        bool failVertices, failIndices;
    };
    const Case cases[] = {{"vertex buffer", true, false}, {"index buffer", false, true}};
    const std::string text = VfxbFromText("VtxR rvtx 0 0 0 0 0  1 0 0 0 0  0 1 0 0 0 Idx u16 0 1 2");
    for (const Case& c : cases) {
        // Creations fail from the given index onwards. Passing the number of buffers made so far
        // makes the next one fail, and -1 turns the failure off.
        device_.FailVertexCreationFrom = c.failVertices ? int(device_.VertexBuffers.size()) : -1;
        device_.FailIndexCreationFrom = c.failIndices ? int(device_.IndexBuffers.size()) : -1;
        std::vector<unsigned char> image(text.begin(), text.end());
        Runtime::BuiltInModelParticle record;
        ASSERT_TRUE(record.LoadBinary(image.data(), uint32_t(image.size()), nullptr)) << c.what;
        EXPECT_EQ(record.GetVertexBuffer() == nullptr, c.failVertices) << c.what;
        // Each count falls to 0 with its own buffer and leaves the other at 3. After a vertex
        // failure there are still three indices, so the index count alone cannot decide whether to
        // draw.
        EXPECT_EQ(record.GetVertexCount(), c.failVertices ? 0u : 3u) << c.what;
        EXPECT_EQ(record.GetIndexCount(), c.failIndices ? 0u : 3u) << c.what;

        // The same failure while a package loads: its particle draws nothing.
        BuiltInModelParticleUnit<0>* b = BuiltIn("VtxR rvtx 0 0 0 0 0  1 0 0 0 0  0 1 0 0 0 Idx u16 0 1 2");
        // The failure stays on through the package load above and ends here, ahead of the
        // assertion, so that a failed check cannot leave it set.
        device_.FailVertexCreationFrom = device_.FailIndexCreationFrom = -1;
        ASSERT_NE(b, nullptr) << c.what;
        BeginLayer();
        b->ExecuteUpdate(kFrame);
        b->ExecuteDraw();
        EXPECT_TRUE(Commands().empty()) << c.what;
        DeleteRoot(root_);
    }
}

// Both loads read the same image, so a loader that mirrors in place has to know that it has
// already done so; a second mirroring would bring x back to 2. Mirroring negates x and replaces a
// packed byte b by 255 - b: 10 becomes 245 and 200 becomes 55.
TEST_F(ModelParticleTest, LeftHandedBuiltInVerticesAreMirroredOnceInTwoLoads) {
    const std::string text = VfxbFromText("bLgt u32 1 FreT u32 3 VtxL rvtx 2 0 0 10 200  Idx u16 0 0 0");
    std::vector<unsigned char> image(text.begin(), text.end());
    ASSERT_FALSE(image.empty());
    float x = 0.0f;
    for (int load = 0; load < 2; ++load) {
        Runtime::BuiltInModelParticle record;
        ASSERT_TRUE(record.LoadBinary(image.data(), uint32_t(image.size()), nullptr));
        EXPECT_EQ(record.GetVertexCount(), 1u);
        EXPECT_EQ(record.GetIndexCount(), 3u);
        EXPECT_EQ(record.GetFalloffType(), 3u);
        ASSERT_NE(record.GetVertexBuffer(), nullptr);
        const auto* vb = static_cast<const RecordedVertexBuffer*>(record.GetVertexBuffer());
        ASSERT_EQ(vb->Bytes.size(), 48u);
        std::memcpy(&x, vb->Bytes.data(), 4);
        EXPECT_EQ(x, -2.0f) << "load " << load;
        EXPECT_EQ(vb->Bytes[12], 245u) << "load " << load;
        EXPECT_EQ(vb->Bytes[16], 55u) << "load " << load;
    }
}

}  // namespace effects_test

namespace effects_test {

TEST(VfxbMesh, ThePyramidIsTheCubeWithItsTopAtTheApex) {
    const uint8_t color[4] = {10, 20, 30, 40};
    const std::string cube = VfxbMeshVertices("cube", 1.0f, color);
    const std::string pyramid = VfxbMeshVertices("pyramid", 1.0f, color);
    // Six faces of four separate corners make 24 vertices, and two triangles for each face make 36
    // indices of two bytes. The pyramid reuses the layout and moves positions only, so the index
    // lists are identical.
    ASSERT_EQ(cube.size(), 24u * 48u);
    ASSERT_EQ(pyramid.size(), cube.size());
    EXPECT_EQ(VfxbMeshIndices("cube").size(), 36u * 2u);
    EXPECT_EQ(VfxbMeshIndices("pyramid"), VfxbMeshIndices("cube"));
    int apex = 0;
    for (int i = 0; i < 24; ++i) {
        float c[3], p[3];
        std::memcpy(c, cube.data() + i * 48, 12);
        std::memcpy(p, pyramid.data() + i * 48, 12);
        for (float v : c) EXPECT_EQ(std::fabs(v), 1.0f) << i;
        // Cube corners with positive y all collapse to (0, 1, 0); the lower ones must match byte
        // for byte. The count is 4 from the top face and 2 from each of four sides, 12 in all.
        if (c[1] > 0.0f) {
            ++apex;
            EXPECT_EQ(p[0], 0.0f) << i;
            EXPECT_EQ(p[1], 1.0f) << i;
            EXPECT_EQ(p[2], 0.0f) << i;
        } else {
            EXPECT_EQ(std::memcmp(c, p, 12), 0) << i;
        }
        EXPECT_EQ(std::memcmp(cube.data() + i * 48 + 20, color, 4), 0) << "colour at 20";
    }
    EXPECT_EQ(apex, 12) << "the top face and the top edge of four sides";
    // An unknown mesh name has to throw, not give an empty mesh that would load and draw nothing.
    EXPECT_THROW(VfxbMeshVertices("cone", 1.0f, color), std::runtime_error);
    EXPECT_THROW(VfxbMeshIndices("cone"), std::runtime_error);
}

// Every sphere vertex lies on the radius with its normal byte pointing out,
// and every triangle turns counter-clockwise seen from outside, so the
// falloff and the back-face cull see the outside as the front.
TEST(VfxbMesh, TheSphereLiesOnItsRadiusFacingOut) {
    const uint8_t color[4] = {10, 20, 30, 40};
    const std::string v = VfxbMeshVertices("sphere", 2.0f, color);
    const std::string ix = VfxbMeshIndices("sphere");
    // 325 vertices fit 13 rings of 25, the last of each ring repeating the first at the seam. The
    // 1728 indices are 12 bands of 24 quads with six indices each.
    ASSERT_EQ(v.size(), 325u * 48u);
    ASSERT_EQ(ix.size(), 1728u * 2u);
    std::vector<std::array<float, 3>> p(325);
    for (size_t i = 0; i < p.size(); ++i) {
        std::memcpy(p[i].data(), v.data() + i * 48, 12);
        const float r = std::sqrt(p[i][0] * p[i][0] + p[i][1] * p[i][1] + p[i][2] * p[i][2]);
        EXPECT_NEAR(r, 2.0f, 1e-5f) << i;
        for (int k = 0; k < 3; ++k) {
            // Unpacks a byte to the range -1 to 1: 0 gives -1 and 255 gives 1. One byte step is
            // about 0.008, so the tolerance of 0.01 leaves room for rounding and little more.
            const float n = (uint8_t(v[i * 48 + 16 + k]) - 127.5f) / 127.5f;
            EXPECT_NEAR(n, p[i][k] / 2.0f, 0.01f) << i << " axis " << k;
        }
        EXPECT_EQ(std::memcmp(v.data() + i * 48 + 20, color, 4), 0) << "colour at 20";
    }
    int facing = 0;
    for (size_t t = 0; t < ix.size() / 6; ++t) {
        uint16_t k[3];
        std::memcpy(k, ix.data() + t * 6, 6);
        // Checked before the indices are used to look up positions, as a bad one would read past
        // the array.
        for (uint16_t i : k) ASSERT_LT(i, 325u);
        const auto& a = p[k[0]];
        const auto& b = p[k[1]];
        const auto& c = p[k[2]];
        // Two edges from the first corner; their cross product below is the triangle's normal,
        // whose sign follows the winding.
        const float e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, f[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {e[1] * f[2] - e[2] * f[1], e[2] * f[0] - e[0] * f[2], e[0] * f[1] - e[1] * f[0]};
        // The dot product with the sum of the corners, which points away from the sphere's centre
        // at the origin. It is positive when the triangle turns counter-clockwise seen from
        // outside.
        const float out = n[0] * (a[0] + b[0] + c[0]) + n[1] * (a[1] + b[1] + c[1]) + n[2] * (a[2] + b[2] + c[2]);
        if (std::fabs(out) < 1e-6f) continue;  // a pole's degenerate triangle
        EXPECT_GT(out, 0.0f) << "triangle " << t;
        ++facing;
    }
    // Keeps the skip above from hiding other faults: 576 triangles less one degenerate half for
    // each of 24 quads at both poles leaves 528 that must have been tested.
    EXPECT_EQ(facing, 1728 / 3 - 2 * 24) << "all but the poles' degenerate halves";
}

}  // namespace effects_test
