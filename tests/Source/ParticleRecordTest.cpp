// The particle record: its chunks, the kind record made for its variety, and
// what loading derives once (reverse flags, depth-offset rule, texture
// states, render state word, program key), alone and inside packages.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Core/Engine/Graphics/ShaderCreationParameter.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "ParameterLoader.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::LoadedRecord;
using effects_test::VfxbBuilder;
using effects_test::VfxbParticle;
using effects_test::VfxbTextureSlot;
using effects_test::VfxbUvSet;
using Runtime::Particle;

namespace effects_test {
// Particle::LoadBinary takes the owning package as its last argument, but the signature of Load
// here has no room for one. The specialisation gets it from a static member instead, so whoever
// sets that member decides which package the record loads against.
template <>
struct RecordReader<Particle> {
    // Null in each of these tests: SetUp resets it and no test assigns another value. As a static
    // it would otherwise carry over from one test to the next.
    static Runtime::Package* package;
    static bool Load(Particle& p, unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return p.LoadBinary(data, size, 0, listener, package);
    }
};
Runtime::Package* RecordReader<Particle>::package = nullptr;
}  // namespace effects_test

namespace {

// Stands in for the application side of package loading. It must outlive the loaded package,
// because the texture states point at textures it owns; TearDown deletes the object before the
// fixture's members are destroyed.
class Listener : public IObjectListenner {
public:
    // Only the count changes. The listener is a member of the fixture, so reaching zero must not
    // delete it.
    int32_t Release() override { return --references; }
    int32_t AddReference() override { return ++references; }
    void OnCreate(Object) override {}
    void OnDelete(Object) override {}
    // Each call makes a new texture, whatever index or name is asked for, so comparing pointers
    // tells one texture from another. The vector holds unique_ptr, so the raw pointers handed out
    // stay valid when it grows.
    ITexture* LoadTexture(int, const char*, int) override {
        textures.push_back(std::make_unique<effects_test::RecordedTexture>());
        return textures.back().get();
    }
    void* OnLoadSound(const char*, int) override { return nullptr; }
    void OnUnloadSound(const void*) override {}
    Object GetReferenceVfx(const char*) override { return {0, 0}; }
    int32_t references = 1;
    std::vector<std::unique_ptr<effects_test::RecordedTexture>> textures;
};

// "bEbl" goes in first and the caller's codes follow it. With no argument the slot is merely
// switched on; a slot built without this helper stays disabled unless a test adds the code itself.
VfxbTextureSlot Enabled(std::vector<std::pair<std::string, uint32_t>> codes = {}) {
    VfxbTextureSlot s;
    s.codes = {{"bEbl", 1}};
    s.codes.insert(s.codes.end(), codes.begin(), codes.end());
    return s;
}

// Offers two ways to load: Load for a record on its own and LoadPackage for a record inside a
// package. A test must call StartCore before either. At most one package is tracked, in object_,
// so a test that loads a second one deletes the first itself.
class ParticleRecord : public effects_test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        effects_test::RecordReader<Particle>::package = nullptr;
    }
    void TearDown() override {
        // A zero serial means nothing is loaded. Tests that delete the object early and load
        // nothing afterwards reset the handle to {0, 0}, so it is not deleted twice. This has to
        // run before the base class takes the engine down.
        if (object_.m_Serial != 0) DeleteDataObject(object_);
        CoreFixture::TearDown();
    }
    // The fog callback does nothing; the tests depend only on whether one is present. Both
    // settings must be chosen here, before anything is loaded, since loading and key creation use
    // the engine's state.
    bool StartCore(bool fog = false, bool reverseDepth = false) {
        EngineInitializeParameter p = Record();
        if (fog) p.pFogParameterCallback = [](FogParameter&, const Vector3&, const Vector3&, const Matrix4x4&) {};
        p.ReverseDepthTest = reverseDepth ? 1 : 0;
        return Start(p);
    }
    // One particle alone, with no package.
    std::unique_ptr<LoadedRecord<Particle>> Load(const VfxbParticle& p) {
        // The caller must keep the returned holder while it uses the record. Tests that write
        // **Load(v) inside one expression rely on the temporary living until the end of that
        // expression.
        return std::make_unique<LoadedRecord<Particle>>(p.Chunks().Bytes());
    }
    // A package of one unit with these particles; its particle i.
    const Particle* LoadPackage(const std::vector<VfxbParticle>& particles, uint32_t textures = 0,
                                const std::string& label = "") {
        // The bytes are held in a member so they stay in place after this function returns.
        // Loading again overwrites both image_ and object_, so an earlier package has to be
        // deleted first.
        image_ = effects_test::VfxbParticlePackage(particles, textures, label);
        object_ = CreateDataObject(&image_[0], uint32_t(image_.size()), &listener_);
        // The result is the first particle of the first unit, however many were passed in. It is
        // null when the load was refused, so callers assert on it before use.
        return object_.m_Serial != 0 ? Package()->GetUnit(0)->GetParticle(0) : nullptr;
    }
    // Valid only while object_ names a loaded object; the holder is dereferenced without a check.
    Runtime::Package* Package() const { return Engine::GetObjectHolder(object_)->m_pPackage; }
    // With no package loaded the key is built from a null package, which leaves out what a package
    // contributes, such as fog. The key is returned by value, so it may be kept after the particle
    // is gone.
    ShaderCreationParameter KeyOf(const Particle& p) {
        ShaderCreationParameter k;
        Engine::CreateShaderCreationParameter(k, object_.m_Serial != 0 ? Package() : nullptr, &p);
        return k;
    }

    Listener listener_;
    std::string image_;
    Object object_{0, 0};
};

// With neither a variety nor a "DatP" chunk the record stays at variety 0. Both passes must still
// succeed: an empty payload is valid input, and it must not cause a program to be created.
TEST_F(ParticleRecord, AnEmptyPayloadGivesAnEmptyRecordWithoutKindOrProgram) {
    ASSERT_TRUE(StartCore());
    VfxbParticle v;
    v.hasKind = false;
    auto p = Load(v);
    ASSERT_TRUE(p->sizePassOk && p->loadPassOk);
    const Particle& r = **p;
    EXPECT_EQ(r.GetParticleVarietyType(), 0u);
    EXPECT_EQ(r.GetKindRecord(), nullptr);
    EXPECT_EQ(r.GetShader(), nullptr);
    EXPECT_EQ(r.GetDepthOffsetComputeType(), 0u);
    EXPECT_EQ(r.GetRenderState(), 0u);
    EXPECT_EQ(r.GetTextureEnableMask(), 0u);
    EXPECT_EQ(device_.CountOf("CreateShader"), 0u);
}

// A zero bias gives type 0 whatever the other two values are. Otherwise the type is 1, plus 1 for
// the transform flag, plus 2 when the scale is not 1. For example bias 0.5, scale 2 and flag 1
// give 1 + 1 + 2 = 4.
TEST_F(ParticleRecord, DepthOffsetComputeTypeFollowsBiasScaleAndTransformFlag) {
    ASSERT_TRUE(StartCore());
    struct Case {
        float bias, scale;
        uint32_t transform, type;
    };
    // The last case covers two edges at once: a negative bias counts as a bias, and a scale of 0
    // counts as different from 1, giving 1 + 2 = 3.
    for (const Case& c : {Case{0.0f, 1.0f, 0, 0}, Case{0.0f, 2.0f, 1, 0}, Case{0.0f, 0.0f, 1, 0},
                          Case{0.5f, 1.0f, 0, 1}, Case{0.5f, 2.0f, 0, 3}, Case{0.5f, 1.0f, 1, 2},
                          Case{0.5f, 2.0f, 1, 4}, Case{-0.5f, 0.0f, 0, 3}}) {
        VfxbParticle v;
        v.variety = 9;
        v.floats = {{"DBis", c.bias}, {"DBDS", c.scale}};
        v.words = {{"bDBT", c.transform}};
        auto p = Load(v);
        EXPECT_EQ((*p)->GetDepthOffsetComputeType(), c.type) << c.bias << " " << c.scale << " " << c.transform;
    }
}

// The inputs are wider than their fields. 0xFF read as a signed byte is -1; 0x85 and 0x1FF cut to
// seven bits are 5 and 0x7F; a face type of 7 cut to two bits is 3; a set count of 0xF cut to
// three bits is 7. The bias changes sign because the engine was started with the reversed depth
// test.
TEST_F(ParticleRecord, PriorityIsSignedLightAmountsKeepSevenBitsAndReversedDepthNegatesTheBias) {
    ASSERT_TRUE(StartCore(false, true));
    VfxbParticle v;
    v.variety = 9;
    v.words = {{"DPri", 0xFF}, {"ApLD", 0x85}, {"ApLE", 0x1FF}, {"DFac", 7}, {"UvSC", 0xF}};
    v.floats = {{"DBis", 0.25f}};
    auto p = Load(v);
    const Particle& r = **p;
    EXPECT_EQ(r.GetDrawPriority(), -1);
    EXPECT_EQ(r.GetApplyLightDirectional(), 5u);
    EXPECT_EQ(r.GetApplyLightEnvironment(), 0x7Fu);
    EXPECT_EQ(r.GetDrawFaceType(), 3u);
    EXPECT_EQ(r.GetTextureUvSetCount(), 7u);
    EXPECT_FLOAT_EQ(r.GetDepthBias(), -0.25f);
}

// Writes one flag chunk at a time and reads back every flag in the table. A chunk that set the
// wrong bit, or spilled into a neighbour, would show up in another getter's result.
TEST_F(ParticleRecord, FlagChunksSetTheirOwnBitsOnly) {
    ASSERT_TRUE(StartCore());
    struct Case {
        const char* tag;
        uint32_t (Particle::*get)() const;
    };
    const Case cases[] = {
        {"bOAO", &Particle::GetOutputAlphaOne},         {"bSfP", &Particle::GetSoftParticle},
        {"bApL", &Particle::GetAlphaLight},             {"bFAT", &Particle::GetFastAlphaTest},
        {"bPFC", &Particle::GetPasteFarClip},           {"bPAo", &Particle::GetParameter_AlphaOffset},
        {"bPAt", &Particle::GetParameter_AlphaTest},    {"bPSA", &Particle::GetParameter_SmoothAlphaTest},
        {"bPDs", &Particle::GetParameter_DrawSize},     {"bPDr", &Particle::GetParameter_DrawRotate},
        {"bPDp", &Particle::GetParameter_DrawPosition}, {"bPDc", &Particle::GetParameter_DrawColor},
        {"bDBT", &Particle::GetDepthBiasTransformScale},
    };
    for (const Case& c : cases) {
        VfxbParticle v;
        v.variety = 9;
        v.words = {{c.tag, 3}};  // only the low bit counts
        auto p = Load(v);
        // Comparing the tag pointers is enough, since both loops walk the same array and the tags
        // are all different strings. Exactly one getter per round is expected to return 1.
        for (const Case& o : cases) EXPECT_EQ(((**p).*o.get)(), o.tag == c.tag ? 1u : 0u) << c.tag << " / " << o.tag;
        // These two fields have no entry in the table, so they are checked separately: the value 3
        // must not leak its second bit into them.
        EXPECT_EQ((*p)->GetDrawFaceType(), 0u);
        EXPECT_EQ((*p)->GetProjectionTexture(), 0u);
    }
}

// The word holds depth test in bit 0, depth write in bit 1, face type from bit 2, draw mode from
// bit 4 and geometry kind from bit 7. For the quad, 3 | 0 << 2 | 2 << 4 | 3 << 7 is 0x1A3. Turning
// on the soft particle clears bit 1 and leaves 0x1A1.
TEST_F(ParticleRecord, TheRenderStateOfAQuadAndOfAProjection) {
    ASSERT_TRUE(StartCore());
    VfxbParticle quad;
    quad.variety = 9;
    quad.words = {{"DTst", 3}, {"DFac", 0}, {"DMod", 2}};
    EXPECT_EQ((*Load(quad))->GetRenderState(), 0x1A3u);
    quad.words.push_back({"bSfP", 1});
    EXPECT_EQ((*Load(quad))->GetRenderState(), 0x1A1u) << "a soft particle writes no depth";
    // A projection ignores its own depth and face codes. Whatever "DTst" says, the word is 1 | 0
    // << 2 | 1 << 4 | 5 << 7 = 0x291: depth test on, depth write off, and face type 0 even though
    // "DFac" is 3.
    for (uint32_t test : {0u, 1u, 2u, 3u}) {
        VfxbParticle projection;
        projection.variety = 10;
        projection.words = {{"DTst", test}, {"DMod", 1}, {"DFac", 3}};
        EXPECT_EQ((*Load(projection))->GetRenderState(), 0x291u) << test;
    }
    struct Depth {
        uint32_t test, soft, bits;
    };
    // The soft flag removes only the write bit, so 3 becomes 1 and 2 becomes 0. The constant 0x8
    // in the check is face type 2 shifted by two; the mask 0xF keeps mode and geometry kind out of
    // the comparison.
    for (const Depth& d : {Depth{0, 0, 0}, Depth{1, 0, 1}, Depth{2, 0, 2}, Depth{2, 1, 0}, Depth{3, 1, 1}}) {
        VfxbParticle v;
        v.variety = 2;
        v.words = {{"DTst", d.test}, {"bSfP", d.soft}, {"DFac", 2}};
        EXPECT_EQ((*Load(v))->GetRenderState() & 0xFu, d.bits | 0x8u) << d.test << " " << d.soft;
    }
}

// Reads the four bits from bit 7 of the render state word. Varieties that share a kind here can
// still differ in texture layers and program key, which other tests cover.
TEST_F(ParticleRecord, TheGeometryKindByVariety) {
    ASSERT_TRUE(StartCore());
    struct Case {
        int variety;
        int massType;  // -1: no "MPDt"
        uint32_t kind;
    };
    // Variety 4 has no fixed kind; the "DTyp" inside its "MPDt" block decides. Types 0 and 1 give
    // 1, type 2 gives 2, types 3 and 4 give 3, and type 5 falls to 0. Without the block the result
    // is 1, as for type 0. Varieties 14 and 31 have no kind and give 0 rather than failing to
    // load.
    const Case cases[] = {
        {0, -1, 0},  {1, -1, 1},  {2, -1, 2}, {11, -1, 2}, {3, -1, 3}, {6, -1, 3}, {7, -1, 3}, {8, -1, 3},
        {9, -1, 3},  {12, -1, 3}, {5, -1, 4}, {13, -1, 4}, {10, -1, 5}, {4, 0, 1}, {4, 1, 1},  {4, 2, 2},
        {4, 3, 3},   {4, 4, 3},   {4, 5, 0},  {4, -1, 1},  {14, -1, 0}, {31, -1, 0},
    };
    for (const Case& c : cases) {
        VfxbParticle v;
        v.variety = c.variety;
        if (c.massType >= 0) v.kind.Nested("MPDt", VfxbBuilder().U32("DTyp", uint32_t(c.massType)));
        auto p = Load(v);
        ASSERT_TRUE((*p).loadPassOk);
        EXPECT_EQ(((*p)->GetRenderState() >> 7) & 15u, c.kind) << c.variety << " type " << c.massType;
    }
}

// The mode is first cut to three bits and then range checked, so 15 becomes 7 and then 0, while 5
// is kept. The getter and the render state word must agree, as both are tested against the same
// stored value.
TEST_F(ParticleRecord, DrawModesSixAndSevenAreStoredAsOpaque) {
    ASSERT_TRUE(StartCore());
    for (uint32_t mode : {5u, 6u, 7u, 15u}) {
        VfxbParticle v;
        v.variety = 9;
        v.words = {{"DMod", mode}};
        auto p = Load(v);
        const uint32_t stored = (mode & 7u) < 6 ? mode & 7u : 0u;
        EXPECT_EQ((*p)->GetDrawModeType(), stored) << mode;
        EXPECT_EQ(((*p)->GetRenderState() >> 4) & 7u, stored) << mode;
        // Of the modes tried, only 5 switches this key field on. Modes 6, 7 and 15 must not,
        // because the key has to see the stored mode 0.
        EXPECT_EQ(KeyOf(**p).GetOutputColorAlphaControl(), mode == 5 ? 1u : 0u) << mode;
    }
}

// The kind record is created when "DatP" is read, from the variety known at that moment. Chunk
// order therefore matters, and the cases below write their chunks by hand to control it.
TEST_F(ParticleRecord, AKindRecordIsMadeForTheVarietyReadBeforeItAndKeepsIt) {
    ASSERT_TRUE(StartCore());
    VfxbParticle before;
    before.variety = -1;
    before.words = {{"PrV1", 2}};
    auto a = Load(before);
    ASSERT_NE((*a)->GetSimpleParticle(), nullptr);
    EXPECT_EQ((*a)->GetQuadParticle(), nullptr) << "a getter of another kind gives null";

    // "DatP" before "PrV1" makes nothing.
    VfxbBuilder late;
    late.Nested("DatP", VfxbBuilder()).U32("PrV1", 9);
    // Built straight from bytes rather than through Load, which takes a VfxbParticle and leaves
    // the chunk order to it.
    LoadedRecord<Particle> b(late.Bytes());
    ASSERT_TRUE(b.loadPassOk);
    EXPECT_EQ(b->GetParticleVarietyType(), 9u);
    EXPECT_EQ(b->GetKindRecord(), nullptr);
    EXPECT_EQ(b->GetQuadParticle(), nullptr);

    // A variety changed after "DatP" cannot make the record read as the new kind.
    VfxbBuilder changed;
    // The second "DatP" neither replaces nor clears the first record. The particle now says
    // variety 4, but the record is still the one made for 2, so the typed getters must go by the
    // record's own kind. Going by the particle's variety would cast it to the wrong type. The
    // lighting flag of 1 shows the first block's data survived.
    changed.U32("PrV1", 2).Nested("DatP", VfxbBuilder().U32("bLtE", 1)).U32("PrV1", 4).Nested("DatP", VfxbBuilder());
    LoadedRecord<Particle> c(changed.Bytes());
    ASSERT_TRUE(c.loadPassOk);
    EXPECT_EQ(c->GetParticleVarietyType(), 4u);
    EXPECT_EQ(c->GetMassParticle(), nullptr);
    ASSERT_NE(c->GetSimpleParticle(), nullptr);
    EXPECT_EQ(c->GetSimpleParticle()->GetLightingEnable(), 1u);
}

TEST_F(ParticleRecord, EveryVarietyMakesItsKindWithItsDefaults) {
    ASSERT_TRUE(StartCore());
    // Varieties 1 to 13 are the ones with a kind record. Each record must report the exact variety
    // it was made for, even where several varieties share a geometry kind, and each must end up
    // with a program.
    for (int variety = 1; variety <= 13; ++variety) {
        VfxbParticle v;
        v.variety = variety;
        auto p = Load(v);
        ASSERT_TRUE((*p).loadPassOk);
        ASSERT_NE((*p)->GetKindRecord(), nullptr) << variety;
        EXPECT_EQ((*p)->GetKindRecord()->GetKindVariety(), uint32_t(variety));
        EXPECT_NE((*p)->GetShader(), nullptr) << variety;
    }
    VfxbParticle simple;
    simple.variety = 2;
    auto s = Load(simple);
    // The test sets none of these values, so they come from the record's defaults. The defaults
    // belong to the kind: a size is 1 for variety 2 but 0.5 for variety 9.
    EXPECT_FLOAT_EQ((*s)->GetSimpleParticle()->GetSizeX(), 1.0f);
    EXPECT_EQ((*s)->GetSimpleParticle()->GetApplyRotateZ(), 1u);
    VfxbParticle quad;
    quad.variety = 9;
    EXPECT_FLOAT_EQ((*Load(quad))->GetQuadParticle()->GetSizeY(), 0.5f);
    VfxbParticle trail;
    trail.variety = 12;
    auto t = Load(trail);
    EXPECT_EQ((*t)->GetTrailParticle()->GetPointCount(), 2u);
    EXPECT_EQ((*t)->GetTrailParticle()->GetPointInterval(), 1u);
    EXPECT_FLOAT_EQ((*t)->GetTrailParticle()->GetMaxLength(), 100000.0f);
    EXPECT_EQ((*t)->GetTrailParticle()->GetTexcoordReverseUV(), 1u);
}

// The count field can say 7 while only six sets are stored. The seventh set here is given the
// values that would be visible if it were stored: a calculation type of 1 and an order of 1.
TEST_F(ParticleRecord, SevenCoordinateSetsReachSixAndASeventhChunkIsIgnored) {
    ASSERT_TRUE(StartCore());
    VfxbParticle v;
    v.variety = 9;
    v.uvSetCount = 7;
    for (int i = 0; i < 7; ++i) {
        VfxbUvSet u;
        u.calculationType = i == 6 ? 1 : 0;  // only the seventh would make a projection texture
        u.orderType = i == 2 || i == 5 || i == 6 ? 1 : 0;
        v.uvSets.push_back(u);
    }
    auto p = Load(v);
    ASSERT_TRUE((*p).sizePassOk && (*p).loadPassOk);
    EXPECT_EQ((*p)->GetTextureUvSetCount(), 7u);
    // Sets 2 and 5 give 0x24. If the seventh set were taken in, bit 6 would be set as well and the
    // projection texture flag below would be 1.
    EXPECT_EQ((*p)->GetUvReverseSRTFlag(), (1u << 2) | (1u << 5));
    EXPECT_EQ((*p)->GetProjectionTexture(), 0u);
    const ShaderCreationParameter key = KeyOf(**p);
    EXPECT_EQ(key.GetUvSetCount(), 7u);
    // The loop stops at 6 although the key reports a count of 7, since there is no seventh set to
    // ask about.
    for (uint32_t s = 0; s < 6; ++s) EXPECT_EQ(key.GetUvSetNotScreen(s), 1u) << s;

    // The count and the chunks are independent: three sets read, count 2.
    VfxbParticle w;
    w.variety = 9;
    w.uvSetCount = 2;
    for (int i = 0; i < 3; ++i) {
        VfxbUvSet u;
        u.calculationType = i == 1 ? 1 : 0;
        w.uvSets.push_back(u);
    }
    auto q = Load(w);
    // All three sets have order 1, yet the flag is 0x3 and not 0x7: only sets below the count of 2
    // contribute a bit. The third set is still stored and reaches the key.
    EXPECT_EQ((*q)->GetUvReverseSRTFlag(), 0x3u) << "sets without an order chunk have order 1";
    EXPECT_EQ((*q)->GetProjectionTexture(), 1u);
    const ShaderCreationParameter k = KeyOf(**q);
    EXPECT_EQ(k.GetUvSetNotScreen(0), 1u);
    EXPECT_EQ(k.GetUvSetNotScreen(1), 0u) << "the screen set";
    EXPECT_EQ(k.GetUvSetNotScreen(2), 1u);
}

// "TCo2" is layer 1, so its enable bit is 0x02. Texture number 0 selects the first list entry,
// which is 2, so the package's third texture is expected. That choice is made once at load, but
// only if nothing can change it later.
TEST_F(ParticleRecord, AQuadsOnlyColourLayerTwoGetsItsTextureUnlessLabelsMakeItDynamic) {
    ASSERT_TRUE(StartCore());
    VfxbParticle v;
    v.variety = 9;
    VfxbTextureSlot slot = Enabled({{"TFT", 1}, {"TBUT", 2}, {"TBVT", 1}, {"bMip", 1}});
    slot.hasTextureNo = true;
    slot.textureNo = 0.0f;
    slot.hasList = true;
    slot.list = {2};
    v.slots = {{"TCo2", slot}};
    const Particle* p = LoadPackage({v}, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetTextureEnableMask(), 0x02u);
    EXPECT_EQ(p->GetTextureUpdateMask(), 0x00u);
    EXPECT_EQ(p->GetTextureStates().m_Entries[1].m_pTexture, Package()->GetTexture(2));
    // The equality above would also hold if both sides were null, so this check is needed to prove
    // that a texture was found.
    EXPECT_NE(p->GetTextureStates().m_Entries[1].m_pTexture, nullptr);
    // Filter sits in bits 0 and 1, border U in bits 2 and 3, border V in bits 4 and 5, and the
    // mipmap flag in bit 6. Here that makes 1 + 8 + 16 + 64 = 0x59.
    EXPECT_EQ(p->GetTextureStates().m_Entries[1].m_Sampler, 1u | 2u << 2 | 1u << 4 | 0x40u);
    for (uint32_t i : {0u, 2u, 3u, 4u, 5u, 6u, 7u}) EXPECT_EQ(p->GetTextureStates().m_Entries[i].m_Sampler, 0u) << i;
    // The next LoadPackage overwrites object_, after which this package could no longer be
    // deleted.
    DeleteDataObject(object_);

    const Particle* labelled = LoadPackage({v}, 3, "face");
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(labelled->GetTextureEnableMask(), 0x02u);
    EXPECT_EQ(labelled->GetTextureUpdateMask(), 0x02u);
    // A dynamic layer stays enabled but has no fixed texture in the loaded states; the update mask
    // marks it instead.
    EXPECT_EQ(labelled->GetTextureStates().m_Entries[1].m_pTexture, nullptr);
}

// Layer numbers run colour 1 to 3 as 0 to 2, distortion 3 and 4, palette 5, normal 6, reflection
// 7. Under a label, layers 0 and 2 become dynamic. Layer 5 does so because its number moves.
// Layers 3 and 7 have a fixed number, so they keep texture 1 from load.
TEST_F(ParticleRecord, LabelsMakeOnlyTheColourLayersDynamicAndAMovingNumberAnyLayer) {
    ASSERT_TRUE(StartCore());
    VfxbParticle v;
    v.variety = 5;
    VfxbTextureSlot fixed = Enabled();
    fixed.hasTextureNo = true;
    fixed.hasList = true;
    fixed.list = {1};
    VfxbTextureSlot moving = fixed;
    moving.textureNoMoves = true;
    v.slots = {{"TCo1", fixed}, {"TCo3", fixed}, {"TDs1", fixed}, {"TPlt", moving}, {"TRef", fixed}};
    const Particle* p = LoadPackage({v}, 2, "face");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetTextureEnableMask(), 0x01u | 0x04u | 0x08u | 0x20u | 0x80u);
    EXPECT_EQ(p->GetTextureUpdateMask(), 0x01u | 0x04u | 0x20u);
    EXPECT_EQ(p->GetTextureStates().m_Entries[3].m_pTexture, Package()->GetTexture(1));
    EXPECT_EQ(p->GetTextureStates().m_Entries[7].m_pTexture, Package()->GetTexture(1));
    EXPECT_EQ(p->GetTextureStates().m_Entries[5].m_pTexture, nullptr);
}

TEST_F(ParticleRecord, EachLayerFillsItsSamplerByItsOwnRule) {
    ASSERT_TRUE(StartCore());
    // Filter 1, border U 2, border V 3 wherever the layer has them; colour
    // mipmap off.
    const std::vector<std::pair<std::string, uint32_t>> codes = {{"TFT", 1}, {"TBUT", 2}, {"TBVT", 3}, {"TBT", 2}};
    VfxbParticle v;
    v.variety = 5;
    for (const char* tag : {"TCo1", "TCo2", "TCo3", "TDs1", "TDs2", "TPlt", "TNrm", "TRef"})
        v.slots.push_back({tag, Enabled(codes)});
    auto p = Load(v);
    // With these codes a colour layer is 1 | 2 << 2 | 3 << 4 = 0x39, and forcing the mipmap adds
    // 0x40 to make 0x79. The palette uses the "TBT" value 2 in both border fields: 1 | 2 << 2 | 2
    // << 4 = 0x29. Reflection keeps only the filter and the mipmap bit, 0x41.
    const uint32_t expected[8] = {
        0x39, 0x39, 0x39,  // colour: filter | U << 2 | V << 4, its own mipmap (off)
        0x79, 0x79,        // distortion: the mipmap forced on
        0x29,              // palette: one border for both, mipmap 0
        0x79,              // normal: mipmap forced on
        0x41,              // reflection: borders 0, mipmap 1
    };
    EXPECT_EQ((*p)->GetTextureEnableMask(), 0xFFu);
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ((*p)->GetTextureStates().m_Entries[i].m_Sampler, expected[i]) << i;

    // A projection never keeps a mipmap bit; it considers 0, 1, 2, 3 and 5.
    v.variety = 10;
    auto q = Load(v);
    EXPECT_EQ((*q)->GetTextureEnableMask(), 0x2Fu);
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ((*q)->GetTextureStates().m_Entries[i].m_Sampler & 0x40u, 0u) << i;
    // The same distortion layer gave 0x79 for variety 5. The projection rule must therefore be
    // applied after the layer's own rule, or in place of its forced mipmap.
    EXPECT_EQ((*q)->GetTextureStates().m_Entries[3].m_Sampler, 0x39u);
}

// All eight layers are enabled in the data, so the mask shows which ones the variety considers.
// 0x21 is colour 1 and palette, 0x2F is layers 0 to 3 and 5, and 0xFF is all of them. The mask
// does not follow the geometry kind: varieties 5 and 13 share kind 4 but give 0xFF and 0x2F.
TEST_F(ParticleRecord, LayerMasksByVariety) {
    ASSERT_TRUE(StartCore());
    struct Case {
        int variety, massType;
        uint32_t mask;
    };
    const Case cases[] = {{1, -1, 0x00}, {2, -1, 0x21}, {3, -1, 0x21}, {4, 0, 0x00}, {4, 1, 0x00}, {4, 2, 0x21},
                          {4, 4, 0x21},  {4, 5, 0x00},  {5, -1, 0xFF}, {6, -1, 0x2F}, {9, -1, 0x2F}, {11, -1, 0x2F},
                          {13, -1, 0x2F}, {14, -1, 0x00}};
    for (const Case& c : cases) {
        VfxbParticle v;
        v.variety = c.variety;
        if (c.massType >= 0) v.kind.Nested("MPDt", VfxbBuilder().U32("DTyp", uint32_t(c.massType)));
        for (const char* tag : {"TCo1", "TCo2", "TCo3", "TDs1", "TDs2", "TPlt", "TNrm", "TRef"})
            v.slots.push_back({tag, Enabled()});
        EXPECT_EQ((*Load(v))->GetTextureEnableMask(), c.mask) << c.variety << " " << c.massType;
    }
}

// When a slot has "bL8" set, its channel shift is replaced: 4 becomes 21, 6 becomes 5, 12 and 18
// become 11, and 9 becomes 1, while 21 stays. Without the flag the shift passes through unchanged.
// Both colour layers follow the same rule.
TEST_F(ParticleRecord, TheKeyRemapsSingleChannelShiftsAndDropsFogWithoutACallback) {
    ASSERT_TRUE(StartCore());
    struct Case {
        uint32_t shift, l8, key;
    };
    for (const Case& c : {Case{4, 1, 21}, Case{6, 1, 5}, Case{12, 1, 11}, Case{18, 1, 11}, Case{9, 1, 1},
                          Case{21, 1, 21}, Case{4, 0, 4}, Case{12, 0, 12}}) {
        VfxbParticle v;
        v.variety = 9;
        v.slots = {{"TCo1", Enabled({{"TCST", c.shift}, {"bL8", c.l8}})},
                   {"TCo2", Enabled({{"TCST", c.shift}, {"bL8", c.l8}})}};
        auto p = Load(v);
        EXPECT_EQ(KeyOf(**p).GetColor1ChannelShifting(), c.key) << c.shift << " l8 " << c.l8;
        EXPECT_EQ(KeyOf(**p).GetColor2ChannelShifting(), c.key) << c.shift << " l8 " << c.l8;
    }
    VfxbParticle v;
    v.variety = 9;
    const Particle* p = LoadPackage({v});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(KeyOf(*p).GetApplyFog(), 0u) << "no package fog";
    DeleteDataObject(object_);
    // Clears the handle of the deleted package, so that neither TearDown nor KeyOf can use it by
    // mistake.
    object_ = {0, 0};
    // The same package with "bAF" set.
    const std::string withFog = VfxbBuilder()
                                    .U32("Guid", effects_test::VfxbTag("MIRN"))
                                    .U32("Ver", 0x01010101u)
                                    .Str("Name", "fog")
                                    .Nested("Pack", VfxbBuilder().U32("bAF", 1).U32("UniC", 1).Nested(
                                                        "Unit", VfxbBuilder().Nested("Ptcl", v.Chunks())))
                                    .Bytes();
    image_ = withFog;
    object_ = CreateDataObject(&image_[0], uint32_t(image_.size()), &listener_);
    ASSERT_NE(object_.m_Serial, 0u);
    // Confirms the flag was really read from the file. Otherwise the zero in the next check could
    // mean just that the chunk was missed.
    EXPECT_TRUE(Package()->GetApplyFog());
    EXPECT_EQ(KeyOf(*Package()->GetUnit(0)->GetParticle(0)).GetApplyFog(), 0u) << "the engine has no fog callback";
}

// The counterpart of the test above: the same kind of package, but with a callback registered.
// Together they show that fog in the key needs both the package flag and the engine callback.
TEST_F(ParticleRecord, WithAFogCallbackThePackagesFogReachesTheKey) {
    ASSERT_TRUE(StartCore(true));
    VfxbParticle v;
    v.variety = 9;
    image_ = VfxbBuilder()
                 .U32("Guid", effects_test::VfxbTag("MIRN"))
                 .U32("Ver", 0x01010101u)
                 .Str("Name", "fog")
                 .Nested("Pack", VfxbBuilder().U32("bAF", 1).U32("UniC", 1).Nested(
                                     "Unit", VfxbBuilder().Nested("Ptcl", v.Chunks())))
                 .Bytes();
    object_ = CreateDataObject(&image_[0], uint32_t(image_.size()), &listener_);
    ASSERT_NE(object_.m_Serial, 0u);
    EXPECT_EQ(KeyOf(*Package()->GetUnit(0)->GetParticle(0)).GetApplyFog(), 1u);
}

// Each particle asks for three coordinate sets and two colour textures, and the key keeps only
// what its shape can use. Where the vertex kind is 0, no set and no second colour remain.
// Varieties 5, 9, 10 and 13 keep all three sets. Dropping unused settings lets particles that draw
// alike have equal keys.
TEST_F(ParticleRecord, TheKeyByVariety) {
    ASSERT_TRUE(StartCore());
    struct Case {
        int variety, massType;
        uint32_t vertexKind, uvSets, color1, color2;
    };
    // Three coordinate sets, both colour textures on.
    const Case cases[] = {
        {1, -1, 1, 0, 0, 0},  {2, -1, 0, 0, 1, 0}, {3, -1, 1, 1, 1, 0}, {4, 2, 0, 0, 1, 0}, {4, 3, 1, 1, 1, 1},
        {4, 0, 1, 0, 0, 0},   {5, -1, 2, 3, 1, 1}, {9, -1, 1, 3, 1, 1}, {10, -1, 3, 3, 1, 1},
        {11, -1, 0, 0, 1, 0}, {13, -1, 2, 3, 1, 1},
    };
    for (const Case& c : cases) {
        VfxbParticle v;
        v.variety = c.variety;
        v.uvSetCount = 3;
        if (c.massType >= 0) v.kind.Nested("MPDt", VfxbBuilder().U32("DTyp", uint32_t(c.massType)));
        v.slots = {{"TCo1", Enabled()}, {"TCo2", Enabled()}};
        const ShaderCreationParameter k = KeyOf(**Load(v));
        EXPECT_EQ(k.GetVertexKind(), c.vertexKind) << c.variety << " " << c.massType;
        EXPECT_EQ(k.GetUvSetCount(), c.uvSets) << c.variety << " " << c.massType;
        EXPECT_EQ(k.GetColor1Enable(), c.color1) << c.variety << " " << c.massType;
        EXPECT_EQ(k.GetColor2Enable(), c.color2) << c.variety << " " << c.massType;
    }
}

// Values in the kind block take their own path to the key, and the shape may override them. The
// three parts check plain copying, the mass block's precedence, and settings that are dropped.
TEST_F(ParticleRecord, KindCodesReachTheKey) {
    ASSERT_TRUE(StartCore());
    VfxbParticle model;
    model.variety = 5;
    model.kind.U32("bMrf", 1).U32("bLgt", 1).U32("bSpc", 1).U32("bStN", 1).U32("bStS", 1).U32("FreT", 3).U32("VCCT", 6);
    const ShaderCreationParameter m = KeyOf(**Load(model));
    EXPECT_EQ(m.GetMorphingEnable(), 1u);
    EXPECT_EQ(m.GetLightingEnable(), 1u);
    EXPECT_EQ(m.GetPhysicalBasedLight(), 1u);
    EXPECT_EQ(m.GetStretchNormal(), 1u);
    EXPECT_EQ(m.GetStretchSpeed(), 1u);
    EXPECT_EQ(m.GetFalloffType(), 3u);
    EXPECT_EQ(m.GetVertexColorConvert(), 6u);

    VfxbParticle projection;
    projection.variety = 10;
    projection.kind.U32("PrjT", 6);
    // The stored 6 must arrive as 2, so the code is not copied over as it stands.
    EXPECT_EQ(KeyOf(**Load(projection)).GetProjectionMapType(), 2u);

    VfxbParticle mass;
    mass.variety = 4;
    // The particle's own codes are set against the mass block on purpose: alpha test off here but
    // on in the block, and alpha offset on here. The key follows the block for the first and
    // leaves out the second.
    mass.words = {{"bPAt", 0}, {"bPAo", 1}};
    mass.kind.Nested("MPDt", VfxbBuilder().U32("DTyp", 3).U32("bLGT", 5).U32("bAts", 1));
    const ShaderCreationParameter k = KeyOf(**Load(mass));
    EXPECT_EQ(k.GetAlphaTest(), 1u) << "the mass block's alpha test";
    EXPECT_EQ(k.GetAlphaOffsetEnable(), 0u);
    EXPECT_EQ(k.GetLightingEnable(), 0u) << "vertex kind 1 draws unlit";

    VfxbParticle sprite;
    sprite.variety = 11;
    // Variety 11 keeps the colour texture but drops its punch-through and channel shift. Variety
    // 2, which has the same vertex kind, does keep punch-through, as the next test shows.
    sprite.slots = {{"TCo1", Enabled({{"bPT", 1}, {"TCST", 3}})}};
    const ShaderCreationParameter s = KeyOf(**Load(sprite));
    EXPECT_EQ(s.GetColor1Enable(), 1u);
    EXPECT_EQ(s.GetColor1PunchThrough(), 0u);
    EXPECT_EQ(s.GetColor1ChannelShifting(), 0u);
}

TEST_F(ParticleRecord, TheFirstColourOfABillboardSamplesNoCoordinateSetOrScreenCopy) {
    ASSERT_TRUE(StartCore());
    for (int variety : {2, 9}) {
        VfxbParticle v;
        v.variety = variety;
        v.uvSetCount = 2;
        v.slots = {{"TCo1", Enabled({{"bScC", 1}, {"UvC", 1}, {"UvA", 1}, {"bPT", 1}, {"CScl", 2}})}};
        const ShaderCreationParameter k = KeyOf(**Load(v));
        // This is the value expected in the key: 1 where the codes are kept (variety 9) and 0
        // where they are dropped (variety 2). Punch-through and colour scale are kept for both.
        const uint32_t strip = variety == 9 ? 1u : 0u;
        EXPECT_EQ(k.GetColor1ScreenCopy(), strip) << variety;
        EXPECT_EQ(k.GetColor1UvSetNoRGB(), strip) << variety;
        EXPECT_EQ(k.GetColor1UvSetNoAlpha(), strip) << variety;
        EXPECT_EQ(k.GetColor1PunchThrough(), 1u) << variety;
        EXPECT_EQ(k.GetColor1ColorScale(), 2u) << variety;
    }
}

// Codes of a disabled layer must not reach the key; if they did, particles that draw alike would
// have different keys.
TEST_F(ParticleRecord, QuadsThatDifferOnlyInADisabledPalettesPatternHaveOneKey) {
    ASSERT_TRUE(StartCore());
    VfxbParticle a;
    a.variety = 9;
    a.slots = {{"TCo1", Enabled()}, {"TPlt", VfxbTextureSlot{}}};
    // The index 1 is the position in this slot list, not the layer number, which is 5 for the
    // palette. This slot has no "bEbl" code, so it stays disabled.
    a.slots[1].second.codes = {{"PPT", 3}};
    VfxbParticle b = a;
    b.slots[1].second.codes = {{"PPT", 7}, {"PATT", 1}};
    EXPECT_TRUE(KeyOf(**Load(a)) == KeyOf(**Load(b)));
    // Enabling the palette must change the key. Without this check, a comparison that always
    // answered true would pass.
    b.slots[1].second.codes.push_back({"bEbl", 1});
    EXPECT_FALSE(KeyOf(**Load(a)) == KeyOf(**Load(b)));
}

// Variety 10 sets the projection flag, and 9 and 4 set the polygon flag; one package can have
// both. Varieties 0 and 14 set neither, so an undrawable particle does not count as a polygon.
TEST_F(ParticleRecord, APackageKnowsItsProjectionAndPolygonParticles) {
    ASSERT_TRUE(StartCore());
    struct Case {
        std::vector<int> varieties;
        bool projection, polygon;
    };
    for (const Case& c : {Case{{10}, true, false}, Case{{9}, false, true}, Case{{4}, false, true},
                          Case{{10, 9}, true, true}, Case{{0}, false, false}, Case{{14}, false, false}}) {
        std::vector<VfxbParticle> particles;
        for (int v : c.varieties) {
            VfxbParticle p;
            p.variety = v;
            particles.push_back(p);
        }
        ASSERT_NE(LoadPackage(particles), nullptr);
        EXPECT_EQ(Package()->GetProjectionParticle(), c.projection) << c.varieties[0];
        EXPECT_EQ(Package()->GetPolygonParticle(), c.polygon) << c.varieties[0];
        // Each round loads a new package into the same handle, and TearDown would delete only the
        // last one.
        DeleteDataObject(object_);
        object_ = {0, 0};
    }
}

TEST_F(ParticleRecord, DeletingThePackageReleasesEachParticlesProgram) {
    ASSERT_TRUE(StartCore());
    VfxbParticle v;
    v.variety = 9;
    ASSERT_NE(LoadPackage({v, v, v}), nullptr);
    // One reference is there without any particle, and each of the three adds its own, even though
    // the quads are identical. After deletion the count must be back at exactly 1: higher means a
    // particle kept its reference, lower means one was released twice.
    EXPECT_EQ(device_.Shader.References, 1 + 3);
    DeleteDataObject(object_);
    object_ = {0, 0};
    EXPECT_EQ(device_.Shader.References, 1);
}

// Each body has one chunk whose declared size is larger than the data it holds, placed at a
// different depth: in the kind block, in a texture slot, in a coordinate set and in the mass
// block. An error that deep must still refuse the whole package, not just the one particle.
TEST_F(ParticleRecord, AMalformedParticleRejectsItsPackage) {
    ASSERT_TRUE(StartCore());
    for (const char* body : {"PrV1 u32 9  DatP { bLtE size 40 u32 1 }", "TCo1 { List size 99 raw \"a\" }",
                             "TUvS { Scl size 77 u32 1 }", "PrV1 u32 4  DatP { MPDt { DTyp size 9 u32 1 } }"}) {
        const std::string image = effects_test::VfxbFromText(
            std::string("Guid tag MIRN Ver u32 0x01010101 Name str \"bad\" Pack { UniC u32 1 Unit { Ptcl { ") + body +
            " } } }");
        // CreateDataObject needs a writable buffer, and image is const. The result is not kept in
        // object_, because a refused load has serial 0 and leaves nothing to delete.
        std::string copy = image;
        EXPECT_EQ(CreateDataObject(&copy[0], uint32_t(copy.size()), &listener_).m_Serial, 0u) << body;
    }
}

}  // namespace

namespace {

// Checks a complete stored package, where the rules tested one by one above act together. The
// first unit holds a quad, a projection and a model; the second holds a mass particle.
TEST_F(ParticleRecord, TheParticlesFixtureLoadsWithItsDerivedValues) {
    ASSERT_TRUE(StartCore());
    image_ = effects_test::VfxbFixture("particles");
    object_ = CreateDataObject(&image_[0], uint32_t(image_.size()), &listener_);
    ASSERT_NE(object_.m_Serial, 0u);
    Runtime::Package& pack = *Package();
    EXPECT_TRUE(pack.GetProjectionParticle());
    EXPECT_TRUE(pack.GetPolygonParticle());
    ASSERT_EQ(pack.GetUnit(0)->GetParticleCount(), 3u);

    const Particle& quad = *pack.GetUnit(0)->GetParticle(0);
    // Worked out: 3 | 2 << 2 | 2 << 4 | 3 << 7 = 0x1AB.
    EXPECT_EQ(quad.GetRenderState(), 0x1ABu);  // shape, additive, no culling, test and write
    EXPECT_EQ(quad.GetDrawPriority(), -1);
    // Type 4 means a non-zero bias with a scale other than 1 and the transform flag set.
    EXPECT_EQ(quad.GetDepthOffsetComputeType(), 4u);
    EXPECT_EQ(quad.GetUvReverseSRTFlag(), 0x3u);
    EXPECT_EQ(quad.GetProjectionTexture(), 1u);
    EXPECT_EQ(quad.GetTextureEnableMask(), 0x23u);
    EXPECT_EQ(quad.GetTextureUpdateMask(), 0x03u) << "a label makes the colour layers dynamic";
    EXPECT_EQ(quad.GetTextureStates().m_Entries[5].m_pTexture, pack.GetTexture(1));
    // Filter 0, border 1 in both directions and no mipmap: 1 << 2 | 1 << 4 = 0x14. The palette is
    // not a colour layer, so the label leaves its texture fixed.
    EXPECT_EQ(quad.GetTextureStates().m_Entries[5].m_Sampler, 0x14u);
    const ShaderCreationParameter qk = KeyOf(quad);
    EXPECT_EQ(qk.GetColor1ChannelShifting(), 21u);
    EXPECT_EQ(qk.GetColor1UvSetNoRGB(), 1u);
    EXPECT_EQ(qk.GetUvSetNotScreen(1), 0u);
    EXPECT_EQ(qk.GetPalettePattern(), 5u);
    EXPECT_EQ(qk.GetPaletteAEnable(), 1u);
    EXPECT_EQ(qk.GetFastAlphaTest(), 1u);
    const RandomGenerator g(1);
    // Cutting -1.6 to -1 and wrapping it over three entries gives index 2. Rounding down to -2
    // would give index 1 instead. The 0 returned is the entry stored there, not the index.
    EXPECT_EQ(quad.GetTextureProperty_Color2()->GetTextureNo(TimeParameter::ZERO, 0.0f, g), 0)
        << "-1.6 picks the last of three";

    const Particle& projection = *pack.GetUnit(0)->GetParticle(1);
    EXPECT_EQ(projection.GetRenderState(), 0x291u);
    EXPECT_EQ(projection.GetTextureStates().m_Entries[0].m_Sampler & 0x40u, 0u);
    EXPECT_EQ(KeyOf(projection).GetProjectionMapType(), 1u);
    EXPECT_EQ(projection.GetTextureProperty_Color1()->GetTextureNo(TimeParameter::ZERO, 0.0f, g), 0);

    const Particle& model = *pack.GetUnit(0)->GetParticle(2);
    EXPECT_EQ(model.GetDrawModeType(), 0u);
    EXPECT_EQ((model.GetRenderState() >> 4) & 7u, 0u);
    // 0xC9 is colour 1, distortion 1, normal and reflection: 0x01 | 0x08 | 0x40 | 0x80. Only the
    // colour layer appears in the update mask below.
    EXPECT_EQ(model.GetTextureEnableMask(), 0xC9u);
    EXPECT_EQ(model.GetTextureUpdateMask(), 0x01u);
    const ShaderCreationParameter mk = KeyOf(model);
    EXPECT_EQ(mk.GetUvSetCount(), 7u);
    EXPECT_EQ(mk.GetVertexKind(), 2u);
    EXPECT_EQ(mk.GetColor1ScreenCopy(), 1u);
    EXPECT_EQ(mk.GetDistortion1Target2(), 1u);
    EXPECT_EQ(mk.GetNormalMapUvSetNo(), 2u);
    EXPECT_EQ(mk.GetReflectionCalculateColor(), 2u);
    EXPECT_EQ(mk.GetPhysicalBasedLight(), 1u);
    EXPECT_EQ(mk.GetFalloffType(), 3u);
    // A texture number may be negative and is returned as it is, so callers cannot assume a valid
    // index.
    EXPECT_EQ(model.GetTextureProperty_Reflection()->GetTextureNo(TimeParameter::ZERO, 0.0f, g), -3);

    const Particle& mass = *pack.GetUnit(1)->GetParticle(0);
    ASSERT_NE(mass.GetMassParticle(), nullptr);
    EXPECT_EQ((mass.GetRenderState() >> 7) & 15u, 3u);
    EXPECT_EQ(mass.GetTextureEnableMask(), 0x01u);
    const ShaderCreationParameter k = KeyOf(mass);
    EXPECT_EQ(k.GetVertexKind(), 1u);
    EXPECT_EQ(k.GetUvSetCount(), 1u);
    EXPECT_EQ(k.GetAlphaTest(), 1u);
}

}  // namespace

namespace {

// Variety 5 considers all eight layers, so the distortion is not missing because of the layer
// mask. It is dropped since nothing is left for it to distort, and its target and mask settings go
// with it.
TEST_F(ParticleRecord, WithoutAColourTextureOrNormalMapNoDistortionReachesTheKey) {
    ASSERT_TRUE(StartCore());
    VfxbParticle v;
    v.variety = 5;
    v.uvSetCount = 2;
    v.slots = {{"TDs1", Enabled({{"UvSt", 1}, {"Tgt1", 1}})}, {"TDs2", Enabled({{"bMsk", 1}, {"UvSM", 1}})}};
    const ShaderCreationParameter bare = KeyOf(**Load(v));
    EXPECT_EQ(bare.GetDistortion1Enable(), 0u);
    EXPECT_EQ(bare.GetDistortion1Target1(), 0u);
    EXPECT_EQ(bare.GetDistortion2MaskUvSetNo(), 0u);
    // The normal map is the only change between the two keys, so it alone brings the distortion
    // and its settings back. No colour texture is enabled in either case.
    v.slots.push_back({"TNrm", Enabled()});
    const ShaderCreationParameter normal = KeyOf(**Load(v));
    EXPECT_EQ(normal.GetDistortion1Enable(), 1u);
    EXPECT_EQ(normal.GetDistortion1UvSetNo(), 1u);
    EXPECT_EQ(normal.GetDistortion1Target1(), 1u);
    EXPECT_EQ(normal.GetDistortion2MaskUvSetNo(), 1u);
}

}  // namespace
