// The .vfxb container, the package record and the data-object table, over
// packages written from readable descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Package.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::VfxbBuilder;
using effects_test::VfxbFixture;
using effects_test::VfxbFromText;
using effects_test::VfxbTag;

namespace {

// Rounds up to the next multiple of 8, as the data allocator does: 0 stays 0, 1 gives 8, 8 stays 8
// and 9 gives 16.
constexpr uint32_t Round8(size_t n) { return uint32_t((n + 7) & ~size_t(7)); }

// A listener that hands out textures by name and loads referenced effects
// from its own table of descriptions.
class TestListener : public IObjectListenner {
public:
    struct TextureLoad {
        int index;
        std::string name;
        int levels;
    };
    // Counts only and deletes nothing, so a test can read the listener after the last object has
    // let go. The count starts at 1 for the test's own hold.
    int32_t Release() override { return --references; }
    int32_t AddReference() override { return ++references; }
    void OnCreate(Object o) override { created.push_back(o); }
    void OnDelete(Object o) override { deleted.push_back(o); }
    // The listener owns the textures through pointers, so the address it returns stays valid while
    // the vector grows.
    ITexture* LoadTexture(int index, const char* name, int levels) override {
        loads.push_back({index, name, levels});
        textures.push_back(std::make_unique<effects_test::RecordedTexture>());
        return textures.back().get();
    }
    void* OnLoadSound(const char*, int) override { return nullptr; }
    void OnUnloadSound(const void*) override {}
    // Passes itself on as the listener, so a reference inside the loaded effect comes back here
    // while the outer load is still running. Chains and cycles of effects arise this way. An
    // unknown name gives the null handle.
    Object GetReferenceVfx(const char* name) override {
        referenceCalls.push_back(name);
        auto it = effects.find(name);
        if (it == effects.end()) return {0, 0};
        // The loader takes a writable image and may change it, so it gets a copy and the table's
        // text stays as it was.
        std::string image = it->second;  // the image lives only during the call
        return CreateDataObject(&image[0], uint32_t(image.size()), this);
    }

    int32_t references = 1;
    std::vector<Object> created, deleted;
    std::vector<TextureLoad> loads;
    std::vector<std::unique_ptr<effects_test::RecordedTexture>> textures;
    std::vector<std::string> referenceCalls;
    std::map<std::string, std::string> effects;
};

// The part that precedes Pack in a valid file. The name goes between quotes as it is, so it must
// not contain a quote itself.
std::string Header(const std::string& name) {
    return "Guid tag MIRN\nVer u32 0x01010101\nName str \"" + name + "\"\n";
}

class PackageLoad : public effects_test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ASSERT_TRUE(Start(Record()));
    }
    // The buffer is freed on return, so a loaded object has to hold copies of everything it needs
    // from the image. Taking the image by value lets callers append to it or cut it freely.
    Object Load(std::string image, IObjectListenner* listener = nullptr) {
        // An exact-size copy, so ASan sees any read past the image.
        std::unique_ptr<unsigned char[]> copy(new unsigned char[image.size() + 1]);
        std::memcpy(copy.get(), image.data(), image.size());
        return CreateDataObject(copy.get(), uint32_t(image.size()), listener);
    }
    Object LoadText(const std::string& description, IObjectListenner* listener = nullptr) {
        return Load(VfxbFromText(description), listener);
    }
    // Listeners outlive the core's shutdown, which tells them of objects left.
    TestListener& NewListener() {
        listeners_.emplace_back();
        return listeners_.back();
    }
    // A deque, because adding at its end leaves earlier elements where they are. Both the
    // references returned by NewListener and the pointers held by the core stay valid.
    std::deque<TestListener> listeners_;

    // Null when the handle is stale or was never valid, which lets tests pass on the result of a
    // failed load.
    static Runtime::Package* PackageOf(Object o) {
        ObjectHolder* e = Engine::GetObjectHolder(o);
        return e != nullptr ? e->m_pPackage : nullptr;
    }
};

}  // namespace

// A tag is a 32-bit number stored low byte first, so Pack appears as kcaP. Shorter names fill up
// with zeros at the high end: Ver is stored as reV and one zero. Each chunk here has no payload,
// so it is 4 bytes of tag and 4 of size, 40 bytes for five. The explicit length is needed because
// the literal contains zeros.
TEST(VfxbWriter, TagsAreStoredWithTheFirstCharacterMostSignificant) {
    const std::string bytes =
        VfxbBuilder().Raw("Pack", "").Raw("TexR", "").Raw("Ver", "").Raw("XB", "").Chunk(0x62465253u, "").Bytes();
    const std::string expected = std::string("kcaP\0\0\0\0RxeT\0\0\0\0reV\0\0\0\0\0BX\0\0\0\0\0\0SRFb\0\0\0\0", 40);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(uint8_t(bytes[0]), 0x6B);
    EXPECT_EQ(uint8_t(bytes[3]), 0x50);
}

TEST(VfxbWriter, PayloadsArePaddedAndNestedAndTheTextFormMatchesTheBuilder) {
    VfxbBuilder inner;
    inner.U32("DOT", 2).F32("BndR", 1.5f);
    VfxbBuilder b;
    // The last chunk states a size of 9 but carries no payload, which is how the tests build files
    // whose sizes are wrong.
    b.Str("Name", "abc").Raw("Lbl", "xyzzy").Nested("Pack", inner).Chunk(VfxbTag("Life"), "", 9);
    const std::string text =
        "Name str \"abc\"  Lbl raw \"xyzzy\"  Pack { DOT u32 2  BndR f32 1.5 }  Life size 9 raw \"\"";
    EXPECT_EQ(VfxbFromText(text), b.Bytes());
    const std::string& s = b.Bytes();
    // Counted by chunk: Name 8 + 4, Lbl 8 + 8 (five characters padded to eight), Pack 8 + 24 (two
    // nested chunks of 12) and the bare header of Life, 68 bytes in all. Lbl's payload thus begins
    // at 20 and the size field of Pack is at 32.
    ASSERT_EQ(s.size(), 8u + 4 + 8 + 8 + 8 + 24 + 8);
    EXPECT_EQ(s.substr(8, 4), std::string("abc\0", 4));
    EXPECT_EQ(s.substr(20, 8), std::string("xyzzy\0\0\0", 8));
    EXPECT_EQ(uint8_t(s[32]), 24);  // the nested stream's size
    EXPECT_EQ(uint8_t(s[s.size() - 4]), 9);
    // The repeat counter starts at 0 and replaces %d in each copy.
    EXPECT_EQ(VfxbFromText("repeat 3 SchA { TlNo str \"t%d\" }"),
              VfxbBuilder()
                  .Nested("SchA", VfxbBuilder().Str("TlNo", "t0"))
                  .Nested("SchA", VfxbBuilder().Str("TlNo", "t1"))
                  .Nested("SchA", VfxbBuilder().Str("TlNo", "t2"))
                  .Bytes());
    // An open brace and a tag of more than four characters throw, so a typing error in a
    // description cannot pass for a malformed package under test.
    EXPECT_THROW(VfxbFromText("Pack { DOT u32 2"), std::runtime_error);
    EXPECT_THROW(VfxbFromText("Toolong u32 1"), std::runtime_error);
}

TEST_F(PackageLoad, TheMinimalPackageLoadsWithItsTopLevelValuesAndExactDataBlock) {
    const Object o = Load(VfxbFixture("minimal"));
    ASSERT_NE(o.m_Serial, 0u);
    EXPECT_EQ(GetTotalLife(o), 120u);
    EXPECT_EQ(GetTriggerValid(o), 3u);
    EXPECT_EQ(GetBinderValid(o), 1u);
    // Trigger numbers run from 1 to 32. A trigger without a value and the numbers 0 and 33 outside
    // the range all answer 0.
    EXPECT_EQ(GetTriggerLife(o, 1), 40u);
    EXPECT_EQ(GetTriggerLife(o, 32), 77u);
    EXPECT_EQ(GetTriggerLife(o, 2), 0u);
    EXPECT_EQ(GetTriggerLife(o, 0), 0u);
    EXPECT_EQ(GetTriggerLife(o, 33), 0u);
    // The package, a one-pointer unit array and the unit, each rounded up to 8.
    const uint32_t expected = Round8(sizeof(Runtime::Package)) + Round8(sizeof(void*)) + Round8(sizeof(Runtime::Unit));
    // Loading takes two passes: the first counts the bytes and the second takes them from one
    // block of that size. Equal figures show that both passes make the same requests; a record
    // that asks for more in the second would run out of the block.
    EXPECT_EQ(GetUsingSystemMemory(o), int32_t(expected));
    EXPECT_EQ(Runtime::DataAllocator::GetMemoryDataUseOffset(), expected) << "the load pass used what was counted";
    EXPECT_STREQ(Engine::GetObjectHolder(o)->m_Name, "minimal");
    EXPECT_EQ(Engine::GetObjectHolder(o)->m_ReferenceCount, 1);
    ASSERT_NE(PackageOf(o), nullptr);
    EXPECT_EQ(PackageOf(o)->GetUnitCount(), 1u);
    // Gives back the only reference, which frees the object. After that the handle no longer
    // resolves, and the memory query answers -1 instead of a size.
    DeleteDataObject(o);
    EXPECT_EQ(Engine::GetObjectHolder(o), nullptr);
    EXPECT_EQ(GetUsingSystemMemory(o), -1);
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u);
}

// Guid and Ver may come in either order, but both have to be read and accepted before Pack. The
// third case holds all three chunks and still fails because of their order.
TEST_F(PackageLoad, IdentityAndVersionMustComeBeforeThePackage) {
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    const std::string pack = "Pack { UniC u32 1 Unit { } }\n";
    const Case cases[] = {
        {"Guid, Ver, Pack", "Guid tag MIRN Ver u32 0x01010101 " + pack, true},
        {"Ver, Guid, Pack", "Ver u32 0x01010101 Guid tag MIRN " + pack, true},
        {"Pack first", pack + "Guid tag MIRN Ver u32 0x01010101", false},
        {"version 0x01010102", "Guid tag MIRN Ver u32 0x01010102 " + pack, false},
        {"magic NRIM", "Guid tag NRIM Ver u32 0x01010101 " + pack, false},
        {"no Guid", "Ver u32 0x01010101 " + pack, false},
        {"no Pack", "Guid tag MIRN Ver u32 0x01010101", false},
        {"empty image", "", false},
    };
    for (const Case& c : cases) {
        const Object o = LoadText(c.text);
        EXPECT_EQ(o.m_Serial != 0, c.loads) << c.what;
        if (o.m_Serial != 0) DeleteDataObject(o);
    }
    // A refused load has to give its table entry back as well, or failed files would slowly fill
    // the table.
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u);
}

// The name is kept in 48 bytes with its terminator, so a longer one is cut and still ends in a
// zero.
TEST_F(PackageLoad, ASixtyCharacterNameKeepsFortySeven) {
    const std::string sixty(60, 'n');
    const Object o = LoadText(Header(sixty) + "Pack { }");
    ASSERT_NE(o.m_Serial, 0u);
    EXPECT_EQ(std::string(Engine::GetObjectHolder(o)->m_Name), sixty.substr(0, 47));
}

TEST_F(PackageLoad, TexturesGetRunningIndicesWithTheResourceTableAndMinusOneWithout) {
    const std::string image = VfxbFixture("textures");
    // With a null array the call only counts. The caller can size its array from that and call
    // again to have it filled.
    EXPECT_EQ(GetTextureResourceTable(image.data(), uint32_t(image.size()), nullptr), 3u);
    // The names point into the image, so it has to stay alive as long as they are used.
    const char* names[3] = {};
    ASSERT_EQ(GetTextureResourceTable(image.data(), uint32_t(image.size()), names), 3u);
    EXPECT_STREQ(names[0], "smoke");
    EXPECT_STREQ(names[2], "ring");

    TestListener& with = NewListener();
    const Object o = Load(image, &with);
    ASSERT_NE(o.m_Serial, 0u);
    ASSERT_EQ(with.loads.size(), 3u);
    // A texture without LvC asks for 1 level. The 4 belongs to the second texture and must not
    // carry over to the third.
    const int expectedLevels[] = {1, 4, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(with.loads[i].index, i);
        EXPECT_EQ(with.loads[i].name, names[i]);
        EXPECT_EQ(with.loads[i].levels, expectedLevels[i]) << "LvC reaches only the Name after it";
    }
    Runtime::Package* p = PackageOf(o);
    EXPECT_EQ(p->GetTextureCount(), 3u);
    // Indices from 0 up name the package's textures and -1 means none. Lower values count through
    // the application's textures, so -2 is its entry 0. An index past the count gives null.
    EXPECT_EQ(p->GetTexture(0), with.textures[0].get());
    EXPECT_EQ(p->GetTexture(-1), nullptr);
    EXPECT_EQ(p->GetTexture(3), nullptr) << "past the count";
    EXPECT_EQ(p->GetTexture(-2), Engine::m_pWorkData->applicationTextures[0]);
    EXPECT_TRUE(p->GetLabelTextureEnable());
    effects_test::RecordedTexture face;
    // Puts a texture of the host in place of the one with this label, here index 2, and takes a
    // reference on it, so its count goes from 1 to 2. Null removes the replacement and the loaded
    // texture shows through again.
    p->SetLabelTexture("player_face", &face);
    EXPECT_EQ(p->GetTexture(2), &face);
    EXPECT_EQ(face.References, 2);
    // Also needed because face is a local object that must not stay referenced by the package.
    p->SetLabelTexture("player_face", nullptr);
    EXPECT_EQ(face.References, 1);
    EXPECT_EQ(p->GetTexture(2), with.textures[2].get());
    EXPECT_EQ(with.references, 2) << "the object keeps one reference on its listener";
    // Order matters for the checks below: the object first returns its textures and its hold on
    // the listener, then the counts are read.
    DeleteDataObject(o);
    EXPECT_EQ(with.references, 1);
    ASSERT_EQ(with.deleted.size(), 1u);
    for (const auto& t : with.textures) EXPECT_EQ(t->References, 0) << "every loaded texture is released";

    TestListener& without = NewListener();
    // No TexR chunks here, so there is no table for an index to refer to, and the listener has to
    // go by name alone.
    std::string text = "Guid tag MIRN Ver u32 0x01010101 Pack { TexC u32 2 Tex { Name str \"a\" } Tex { Name str \"b\" } }";
    const Object o2 = LoadText(text, &without);
    ASSERT_NE(o2.m_Serial, 0u);
    ASSERT_EQ(without.loads.size(), 2u);
    EXPECT_EQ(without.loads[0].index, -1);
    EXPECT_EQ(without.loads[1].index, -1);
}

// The third chunk claims 400 bytes, more than the image has left. The walk stops there and never
// reaches d, since the position of the next chunk cannot be known.
TEST_F(PackageLoad, TextureResourceTableStopsAtAChunkRunningPastTheImage) {
    const std::string image = VfxbFromText("TexR str \"a\"  TexR str \"b\"  TexR size 400 str \"c\"  TexR str \"d\"");
    const char* names[4] = {};
    EXPECT_EQ(GetTextureResourceTable(image.data(), uint32_t(image.size()), names), 2u);
    EXPECT_EQ(GetTextureResourceTable(image.data(), 0, nullptr), 0u);
    // Four characters fill the payload exactly and leave no terminator. Handing out such a name
    // would let the caller read past it, so it is not counted.
    const std::string unterminated = VfxbFromText("TexR str \"a\"  TexR raw \"bbbb\"");
    EXPECT_EQ(GetTextureResourceTable(unterminated.data(), uint32_t(unterminated.size()), nullptr), 1u);
}

TEST_F(PackageLoad, PackageFieldsSchedulesFadesAndPivot) {
    TestListener& listener = NewListener();
    const Object o = Load(VfxbFixture("package_fields"), &listener);
    ASSERT_NE(o.m_Serial, 0u);
    const Runtime::Package& p = *PackageOf(o);
    EXPECT_EQ(p.GetDrawLayer(), 11u);
    EXPECT_EQ(p.GetDrawOrder(), 2u);
    EXPECT_EQ(p.GetRenderingCoordinateType(), 3u);
    EXPECT_TRUE(p.GetFixedRandomSeed());
    EXPECT_TRUE(p.GetCameraBillboard() && p.GetLinearWorkFlow() && p.GetApplyFog());
    EXPECT_TRUE(p.GetUseDirectionalLightScene() && p.GetUseDirectionalLightVFX() && p.GetTimelineZeroOrigin());
    EXPECT_FALSE(p.GetUseSceneAmbient());
    EXPECT_EQ(p.GetPointLightConnectionType1(), 5u);
    EXPECT_EQ(p.GetPointLightConnectionType4(), 1u);
    EXPECT_EQ(p.GetPointLightCalculationType2(), 2u);
    EXPECT_EQ(p.GetFrustumCullingType(), 1u);
    EXPECT_TRUE(p.GetDistanceFade() && p.GetAngleFade());
    EXPECT_EQ(p.GetExitModeType(), 1u);
    EXPECT_EQ(p.GetDirectionalLightType(), 1u);
    EXPECT_EQ(p.GetEnvironmentLightType(), 2u);
    EXPECT_TRUE(p.GetSkipUpdateAtHidden());
    EXPECT_FLOAT_EQ(p.GetSoftParticleFadeDistance(), 0.25f);
    EXPECT_FLOAT_EQ(p.GetBoundingRadius(), 4.5f);
    EXPECT_FLOAT_EQ(p.GetPivotColorA(), 0.5f);
    EXPECT_FLOAT_EQ(p.GetPivotColorR(), 1.0f);
    const SchedulerItem* a = p.GetAutoPlayItem(0);
    EXPECT_EQ(a->m_TimelineNo, 3);
    EXPECT_EQ(a->m_BinderNo, -1);
    // Schedule items that no chunk fills keep -1 as timeline and binder number, which sets them
    // apart from a real number 0. Item 1 below shows the same.
    EXPECT_EQ(a->m_Delay, 0x20);
    EXPECT_EQ(p.GetAutoPlayItem(1)->m_TimelineNo, -1);
    EXPECT_EQ(p.GetTriggerItem(0)->m_Delay, 12);
    EXPECT_EQ(p.GetTriggerItem(0)->m_BinderNo, -1);
    EXPECT_FLOAT_EQ(p.GetDistanceFadeParameter()->m_FarEnd, 40.0f);
    EXPECT_FLOAT_EQ(p.GetAngleFadeParameter()->m_YBegin, 0.3f);
    EXPECT_EQ(p.GetAngleFadeParameter()->m_Type, 1u);
    // The parts of the version are packed into one number, so 2 and 5 give 0x00020500 and versions
    // can be compared as integers.
    EXPECT_EQ(p.GetUnit(0)->GetDataVersion(), (2u << 16) | (5u << 8));
    // Rotation (0, 0, pi/2): the half-angles are negated.
    const Matrix3x4& m = *p.GetPivotMatrix();
    // A quarter turn about Z sends the X axis to Y and the Y axis to -X. The last row is the
    // pivot's translation.
    const float rows[4][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {7, 8, 9}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.m[r][c], rows[r][c], 1e-6f) << "row " << r << " col " << c;
    // Two units naming one effect give one reference; the empty name none.
    EXPECT_EQ(p.GetReferenceCount(), 1u);
    EXPECT_EQ(listener.referenceCalls, std::vector<std::string>{"spark_burst"});
    // The listener does not know this effect, so the reference exists and holds a null handle.
    // Callers have to check the serial and not just that an entry was found.
    EXPECT_EQ(p.GetVfxObjectData("spark_burst")->m_Serial, 0u);
    // An unknown name and a null name get the same answer.
    EXPECT_EQ(p.GetVfxObjectData("other"), p.GetVfxObjectData(nullptr));
}

// Some settings can be written by more than one chunk, and the later one decides: bPIT after EMT
// leaves exit mode 2, and the last chunk changes the culling type from 2 to 1. The description
// repeats SchA with timeline numbers 0 to 32, one more than the 32 items there are.
TEST_F(PackageLoad, DefaultsWithoutChunksAndTheThirtyThirdScheduleIgnored) {
    const Object o = LoadText(Header("defaults") +
                              "Pack { PvPx f32 1 PvPy f32 2 PvPz f32 3  repeat 33 SchA { TlNo u32 %d } "
                              "EMT u32 1 bPIT u32 1 FClT u32 2 0x6246436C u32 1 }");
    ASSERT_NE(o.m_Serial, 0u);
    const Runtime::Package& p = *PackageOf(o);
    EXPECT_TRUE(p.GetUseSceneAmbient());
    EXPECT_EQ(p.GetExitModeType(), 2u);
    EXPECT_EQ(p.GetFrustumCullingType(), 1u);
    EXPECT_FLOAT_EQ(p.GetPivotColorG(), 1.0f);
    EXPECT_EQ(p.GetModel(0), nullptr);
    EXPECT_EQ(p.GetModel(-1), nullptr);
    // A package without textures or models answers null for index 0 as well as for -1.
    EXPECT_EQ(p.GetTexture(0), nullptr);
    EXPECT_EQ(p.GetAutoPlayItem(32), nullptr);
    EXPECT_EQ(p.GetAutoPlayItem(31)->m_TimelineNo, 31) << "the 33rd chunk is ignored";
    const Matrix3x4& m = *p.GetPivotMatrix();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m.m[r][c], 0.0f) << "no scale chunks: zero basis rows";
    // The translation does not pass through the zero scale and stays as written.
    EXPECT_EQ(m.m[3][2], 3.0f);
}

// The core is restarted because the default culling is an initialization parameter. A package
// without a culling type gets type 1 and a sphere of radius 6 at the origin, and its own BndX of 4
// gives way to it. A package that names a type, even one other than 1, keeps its own radius.
TEST_F(PackageLoad, DefaultCullingGivesPackagesWithoutTypeASphere) {
    Uninitialize();
    EngineInitializeParameter r = Record();
    r.DefaultCullingEnable = 1;
    r.DefaultCullingRadius = 6.0f;
    ASSERT_TRUE(Start(r));
    const Object plain = LoadText(Header("a") + "Pack { BndX f32 4 }");
    const Object never = LoadText(Header("b") + "Pack { FClT u32 2  BndR f32 3 }");
    EXPECT_EQ(PackageOf(plain)->GetFrustumCullingType(), 1u);
    EXPECT_FLOAT_EQ(PackageOf(plain)->GetBoundingRadius(), 6.0f);
    EXPECT_FLOAT_EQ(PackageOf(plain)->GetBoundingCenterX(), 0.0f);
    EXPECT_EQ(PackageOf(never)->GetFrustumCullingType(), 2u);
    EXPECT_FLOAT_EQ(PackageOf(never)->GetBoundingRadius(), 3.0f);
}

TEST_F(PackageLoad, TheFirstPackageOfAProcessGetsTheGeneratorsFirstDraw) {
    // A fresh process: the child runs this binary again with only this test,
    // so no package was made before this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's exit code is the only thing that comes back to this process, so the comparison
    // is made inside the block and turned into 0 or 1.
    EXPECT_EXIT(
        {
            const Object first = LoadText(Header("first") + "Pack { }");
            std::exit(PackageOf(first)->GetRandomSeed() == 0xDCA345EAu ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The generator belongs to the process, not to the core, and goes on across tests. The test
// therefore copies its present state and steps the copy instead of expecting fixed numbers. Taking
// the copy does not advance the original.
TEST_F(PackageLoad, EachPackageTakesOneStepOfTheProcessGenerator) {
    const RandomGenerator before = Runtime::PackageSeedGenerator();
    const Object a = LoadText(Header("a") + "Pack { }");
    const Object b = LoadText(Header("b") + "Pack { }");
    RandomGenerator expected = before;
    EXPECT_EQ(PackageOf(a)->GetRandomSeed(), expected.Next());
    EXPECT_EQ(PackageOf(b)->GetRandomSeed(), expected.Next());
}

TEST_F(PackageLoad, TheObjectTableFillsThenGivesNullAndSerialsSkipZero) {
    std::vector<Object> objects;
    // Four objects fill the table in this configuration.
    for (int i = 0; i < 4; ++i) objects.push_back(LoadText(Header("o" + std::to_string(i)) + "Pack { }"));
    for (const Object& o : objects) EXPECT_NE(o.m_Serial, 0u);
    EXPECT_EQ(LoadText(Header("fifth") + "Pack { }").m_Serial, 0u);
    DeleteDataObject(objects[1]);
    // Puts the counter at its highest value. The next serial wraps to 0, which stands for the null
    // handle, and is therefore moved on to 1.
    Engine::m_pWorkData->objectSerial = 0xFFFFFFFFu;
    const Object again = LoadText(Header("again") + "Pack { }");
    EXPECT_EQ(again.m_Serial, 1u);
    // The freed slot is used again, so the slot number alone cannot tell the two objects apart.
    // The new serial is what makes the old handle stale.
    EXPECT_EQ(again.m_SlotIndex, objects[1].m_SlotIndex);
    EXPECT_EQ(Engine::GetObjectHolder(objects[1]), nullptr) << "the old handle is stale";
    // Raises the count from 1 to 2, so the delete that follows takes it back to 1 and the object
    // stays.
    AddReferenceCount(again);
    DeleteDataObject(again);
    EXPECT_NE(Engine::GetObjectHolder(again), nullptr) << "one reference is left";
}

TEST_F(PackageLoad, ADataBlockThatCannotBeAllocatedGivesTheEntryBack) {
    // Allocations() is the number made so far, so the very next one fails; -1 switches the
    // failures off again.
    memory_->FailFrom(memory_->Allocations());
    EXPECT_EQ(LoadText(Header("x") + "Pack { }").m_Serial, 0u);
    memory_->FailFrom(-1);
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u);
    // Four loads succeed only if the failed one has returned its entry, as the table holds no more
    // than four.
    for (int i = 0; i < 4; ++i) EXPECT_NE(LoadText(Header("o" + std::to_string(i)) + "Pack { }").m_Serial, 0u);
}

TEST_F(PackageLoad, ReferencesShareLoadedObjectsAndLoadTheRestThroughTheListener) {
    TestListener& listener = NewListener();
    const Object spark = LoadText(Header("spark") + "Pack { }", &listener);
    // RfVC is room for names, not an exact count: 2 are announced and 1 is used.
    const Object user = LoadText(Header("user") + "Pack { RfVC u32 2 UniC u32 1 Unit { VfxF str \"spark\" } }", &listener);
    ASSERT_NE(user.m_Serial, 0u);
    EXPECT_TRUE(listener.referenceCalls.empty()) << "a loaded object is found by name";
    // One reference belongs to the test and one to the package of the user object. The test's
    // delete therefore leaves spark alive, and it goes with the user object.
    EXPECT_EQ(Engine::GetObjectHolder(spark)->m_ReferenceCount, 2);
    EXPECT_EQ(*PackageOf(user)->GetVfxObjectData("spark"), spark);
    DeleteDataObject(spark);
    EXPECT_NE(Engine::GetObjectHolder(spark), nullptr) << "the referencing package keeps it";
    DeleteDataObject(user);
    EXPECT_EQ(Engine::GetObjectHolder(spark), nullptr) << "released with the package that referenced it";

    listener.effects["ring"] = VfxbFromText(Header("ring") + "Pack { }");
    const Object viaListener =
        LoadText(Header("burst") + "Pack { RfVC u32 1 UniC u32 1 Unit { VfxF str \"ring\" } }", &listener);
    // Nobody but the package holds ring. Deleting the burst object releases it too, which brings
    // the object count to 0 and the listener back to the test's own reference.
    const Object ring = *PackageOf(viaListener)->GetVfxObjectData("ring");
    EXPECT_NE(ring.m_Serial, 0u);
    EXPECT_EQ(listener.referenceCalls, std::vector<std::string>{"ring"});
    DeleteDataObject(viaListener);
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u);
    EXPECT_EQ(listener.references, 1);
}

TEST_F(PackageLoad, ReferenceCyclesAndSelfReferencesStayNull) {
    TestListener& listener = NewListener();
    // Loading a asks the listener for b, and b asks for a while a is not finished. That inner
    // reference is left null; a counted one would make the two hold each other and neither would
    // ever be freed.
    listener.effects["b"] = VfxbFromText(Header("b") + "Pack { RfVC u32 1 UniC u32 1 Unit { VfxF str \"a\" } }");
    listener.effects["a"] = VfxbFromText(Header("a") + "Pack { RfVC u32 1 UniC u32 1 Unit { VfxF str \"b\" } }");
    const Object a = Load(listener.effects["a"], &listener);
    ASSERT_NE(a.m_Serial, 0u);
    const Object b = *PackageOf(a)->GetVfxObjectData("b");
    ASSERT_NE(b.m_Serial, 0u);
    EXPECT_EQ(PackageOf(b)->GetVfxObjectData("a")->m_Serial, 0u) << "the cycle is cut";
    DeleteDataObject(a);
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u) << "nothing leaks";

    // The same rule for a package that names itself: with a reference to itself its count would be
    // 2, and one delete could not free it.
    const Object self = LoadText(Header("self") + "Pack { RfVC u32 1 UniC u32 1 Unit { VfxF str \"self\" } }", &listener);
    ASSERT_NE(self.m_Serial, 0u);
    EXPECT_EQ(PackageOf(self)->GetVfxObjectData("self")->m_Serial, 0u);
    EXPECT_EQ(Engine::GetObjectHolder(self)->m_ReferenceCount, 1);
    DeleteDataObject(self);
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u);

    // A chain deeper than the limit ends with null references, not a deep stack.
    for (int i = 0; i < 20; ++i)
        listener.effects["c" + std::to_string(i)] = VfxbFromText(
            Header("c" + std::to_string(i)) + "Pack { RfVC u32 1 UniC u32 1 Unit { VfxF str \"c" + std::to_string(i + 1) +
            "\" } }");
    // The restart with 32 entries makes sure that the table is larger than the chain can use, so
    // the depth limit and not a full table ends it.
    Uninitialize();
    EngineInitializeParameter r = Record();
    r.ObjectMaxCount = 32;
    ASSERT_TRUE(Start(r));
    const Object chain = Load(listener.effects["c0"], &listener);
    ASSERT_NE(chain.m_Serial, 0u);
    // The first object is depth 0 and each level below it adds one, hence the limit plus one. The
    // last object loaded holds a null reference.
    EXPECT_EQ(Engine::m_pWorkData->objectCount, Engine::kReferenceDepthLimit + 1);
    // A single delete releases the whole chain, each package letting go of the next.
    DeleteDataObject(chain);
    EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u);
}

TEST_F(PackageLoad, MalformedPackagesAreRejectedOrMendedWithoutReadingOutside) {
    struct Case {
        const char* what;
        std::string body;  // after the header
        bool loads;
    };
    // RfVC is cut to 6 bits, so 64 becomes 64 & 63 = 0. There is then room for no name at all, and
    // the first one makes the load fail.
    std::string manyUnits = "Pack { RfVC u32 64 UniC u32 64 repeat 64 Unit { VfxF str \"ref%d\" } }";
    // The rejected cases break a size, an order or a count that the loader uses for its memory.
    // The accepted ones can be mended: UniC 0x81 is cut to 0x81 & 0x7F = 1, which fits the one
    // unit, strings are ended within their field, and a scalar of one byte is read without
    // touching the bytes after it.
    const Case cases[] = {
        {"a chunk overrunning its parent", "Pack { DOT size 100 u32 1 }", false},
        {"the package overrunning the file", "Pack size 4000 { }", false},
        {"a unit before its count", "Pack { Unit { } UniC u32 1 }", false},
        {"more units than counted", "Pack { UniC u32 1 Unit { } Unit { } }", false},
        {"a texture before its count", "Pack { Tex { } }", false},
        {"a second count chunk", "Pack { UniC u32 1 UniC u32 1 Unit { } }", false},
        {"more names than RfVC", "Pack { RfVC u32 1 UniC u32 2 Unit { VfxF str \"x\" } Unit { VfxF str \"y\" } }", false},
        {"64 reference names (RfVC keeps 6 bits)", manyUnits, false},
        {"a name without RfVC", "Pack { UniC u32 1 Unit { VfxF str \"x\" } }", false},
        {"two packages", "Pack { } Pack { }", false},
        {"a truncated chunk header", "Pack { } Life size 0 hex", false},
        {"a count above 127 is masked", "Pack { UniC u32 0x81 Unit { } }", true},
        {"a reference name without NUL", "Pack { RfVC u32 1 UniC u32 1 Unit { VfxF raw \"abcd\" } }", true},
        {"a label over 31 characters", "Pack { TexC u32 1 Tex { Lbl str \"0123456789012345678901234567890123456789\" } }", true},
        {"a scalar shorter than a word", "Pack { DOT hex 02 }", true},
    };
    for (const Case& c : cases) {
        TestListener& listener = NewListener();
        std::string text = Header("m") + c.body;
        std::string image = VfxbFromText(text);
        // Four loose bytes, a tag with no size after it. The text form writes whole headers only,
        // so they are added by hand.
        if (std::string(c.what) == "a truncated chunk header") image += std::string("efiL", 4);
        const Object o = Load(image, &listener);
        EXPECT_EQ(o.m_Serial != 0, c.loads) << c.what;
        if (o.m_Serial == 0) {
            EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u) << c.what;
            continue;
        }
        Runtime::Package* p = PackageOf(o);
        // In this list a count of one reference occurs only for the name without a terminator. The
        // listener has to receive exactly the four characters, with nothing of the following bytes
        // attached.
        if (p->GetReferenceCount() == 1) {
            EXPECT_EQ(listener.referenceCalls, std::vector<std::string>{"abcd"}) << c.what;
        }
        if (p->GetTextureCount() == 1) {
            EXPECT_TRUE(p->GetLabelTextureEnable()) << c.what;
        }
        DeleteDataObject(o);
    }
}

// The file's label has 40 characters. The 31-character name matches it, and the texture's count
// rises from 1 to 2.
TEST_F(PackageLoad, LabelsAreCutAtThirtyOneCharacters) {
    const Object o = LoadText(Header("l") + "Pack { TexC u32 1 Tex { Lbl str \"0123456789012345678901234567890123456789\" } }");
    Runtime::Package* p = PackageOf(o);
    effects_test::RecordedTexture t;
    p->SetLabelTexture("0123456789012345678901234567890", &t);
    EXPECT_EQ(t.References, 2) << "the label is its first 31 characters";
    // Takes the local texture out again before it goes out of scope, since the object lives on
    // until the fixture shuts the core down.
    p->SetLabelTexture("0123456789012345678901234567890", nullptr);
}

// Cuts each file at every length from 0 to one byte short of the whole. The outcome of a single
// cut is left open, because a cut after the last needed chunk may still load. What counts is that
// no cut reads outside its buffer and that no entry remains.
TEST_F(PackageLoad, EveryTruncationOfAValidFileIsRefusedOrCompleteWithoutReadingPastIt) {
    for (const char* name : {"minimal", "textures", "package_fields"}) {
        const std::string image = VfxbFixture(name);
        for (size_t cut = 0; cut < image.size(); ++cut) {
            TestListener& listener = NewListener();
            const Object o = Load(image.substr(0, cut), &listener);
            if (o.m_Serial != 0) DeleteDataObject(o);
        }
        EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u) << name;
    }
}

TEST(DataAllocator, RequestsRoundToEightAndTheLoadPassFailsPastTheBlock) {
    // The allocator's state is static, so the lock is held over both passes.
    Runtime::DataAllocator::Lock();
    Runtime::DataAllocator::EnableCalculateNeedMemorySize();
    EXPECT_EQ(Runtime::DataAllocator::Alloc(0), nullptr);
    EXPECT_EQ(Runtime::DataAllocator::Alloc(1), nullptr) << "the size pass only counts";
    Runtime::DataAllocator::Alloc(9);
    // Alloc(0) adds nothing, Alloc(1) adds 8 and Alloc(9) adds 16, together 24. The size pass
    // returns null throughout, so a loader must not write through its results yet.
    EXPECT_EQ(Runtime::DataAllocator::GetMemoryDataUseOffset(), 24u);
    Runtime::DataAllocator::DisableCalculateNeedMemorySize();

    alignas(8) unsigned char block[24];
    std::memset(block, 0xEE, sizeof block);
    // The block has 24 bytes but just 16 are given to the allocator. The last 8 keep 0xEE and
    // would show a write past the end.
    Runtime::DataAllocator::Initialize(block, 16);
    EXPECT_EQ(block[15], 0) << "zero-filled";
    EXPECT_EQ(Runtime::DataAllocator::Alloc(3), block);
    EXPECT_EQ(Runtime::DataAllocator::Alloc(8), block + 8);
    EXPECT_FALSE(Runtime::DataAllocator::IsOverrun());
    // The first two requests, 3 rounded to 8 and 8, fill the 16 bytes, so even one more byte
    // fails. The overrun is remembered, so a load can test it once at the end instead of after
    // each request.
    EXPECT_EQ(Runtime::DataAllocator::Alloc(1), nullptr) << "past the counted block";
    EXPECT_TRUE(Runtime::DataAllocator::IsOverrun());
    EXPECT_EQ(block[16], 0xEE) << "nothing beyond the block is touched";
    // Detaches the static allocator from the local block before the lock is released and the block
    // goes out of scope.
    Runtime::DataAllocator::Initialize(nullptr, 0);
    Runtime::DataAllocator::Unlock();
}
