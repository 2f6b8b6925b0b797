// The unit record: its fields, the rules between chunks, the animation
// reader, the fixed slots and the sound it takes through the listener.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "ParameterLoader.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::LoadRecord;
using Runtime::Unit;

namespace effects_test {
// The specialization sits in effects_test and comes before the first LoadRecord<Unit>, because C++
// requires an explicit specialization to be declared before a use that would instantiate the
// general template.
template <>
struct RecordReader<Unit> {
    // The fixed version 0x20500 is the value DefaultsWithoutChunks reads back through
    // GetDataVersion, so the two must change together. The listener is passed on as it came; tests
    // that give none leave the unit without anyone to load its sound.
    static bool Load(Unit& unit, unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return unit.LoadBinary(data, size, 0x20500, listener, nullptr);
    }
};
}  // namespace effects_test

namespace {

// Records the sound calls a host's callbacks would see.
class SoundListener : public IObjectListenner {
public:
    // The name is held as a std::string, so the checks do not depend on how long the caller's
    // character pointer stays valid.
    struct Load {
        std::string name;
        int option;
    };
    // Counts down without deleting, because the tests keep their listeners on the stack and a
    // delete at zero would free memory that was never allocated.
    int32_t Release() override { return --references; }
    int32_t AddReference() override { return ++references; }
    void OnCreate(Object) override {}
    void OnDelete(Object) override {}
    ITexture* LoadTexture(int, const char*, int) override { return nullptr; }
    // Returns the address of a member, which is non-null and unique to this listener. Tests can
    // therefore tell a unit that got a sound from one that holds null. Two loads through one
    // listener would share the handle, so the load count has to be checked separately.
    void* OnLoadSound(const char* name, int option) override {
        loads.push_back({name, option});
        return &handle;
    }
    void OnUnloadSound(const void* sound) override { unloads.push_back(sound); }
    Object GetReferenceVfx(const char*) override { return {0, 0}; }

    int32_t references = 1;
    int handle = 0;
    std::vector<Load> loads;
    std::vector<const void*> unloads;
};

// With no chunks to read, the getters show the starting values. The reference unit number starts
// at -1 rather than 0, so unit 0 stays distinguishable from having no reference.
TEST(UnitRecord, DefaultsWithoutChunks) {
    auto u = LoadRecord<Unit>("");
    ASSERT_TRUE(u.loadPassOk && u.sizePassOk);
    EXPECT_EQ(u->GetReferenceUnitNo(), -1);
    EXPECT_EQ(u->GetParticleCount(), 0u);
    EXPECT_EQ(u->GetEmitterCount(), 0u);
    EXPECT_EQ(u->GetEffectorCount(), 0u);
    EXPECT_EQ(u->GetUnitTimeline(0), nullptr);
    EXPECT_EQ(u->GetUnitInputCollisionData(), nullptr);
    EXPECT_EQ(u->GetSoundFileName(), nullptr);
    EXPECT_EQ(u->GetAnimationEnable(), 0u);
    EXPECT_FLOAT_EQ(u->GetAnimationLengthTime(), 0.0f);
    EXPECT_EQ(u->GetDataVersion(), 0x20500u);
}

// Several values here are larger than their getter reports. The expected results match keeping the
// low bits: 0x102 reads as 2, 7 as 3, 13 (binary 1101) as 5, 6 (binary 110) as 2 and 5 as 1.
TEST(UnitRecord, ScalarsTypesAndFades) {
    auto u = LoadRecord<Unit>(
        "Life u32 120  LpSt u32 10  LpEd u32 -4  CoRR f32 0.75  RUNo u32 0x102  SndP u32 9"
        "  BAxs u32 7  RotO u32 13  TrsO u32 2  ColR u32 6  0x62465348 u32 5"
        "  DsFd { NeaB f32 1  FarE f32 40 }  AgFd { Type u32 2  YE f32 0.5 }"
        "  VfxF raw \"other\"  SndF str \"boom\"");
    ASSERT_TRUE(u.loadPassOk && u.sizePassOk);
    // Life and the loop points are written as integers but read as floats. The end point must be
    // converted as a signed number, or -4 would come out near 4294967292.
    EXPECT_FLOAT_EQ(u->GetLife(), 120.0f);
    EXPECT_FLOAT_EQ(u->GetLoopPointBegin(), 10.0f);
    EXPECT_FLOAT_EQ(u->GetLoopPointEnd(), -4.0f);
    EXPECT_FLOAT_EQ(u->GetCollisionReactionRate(), 0.75f);
    EXPECT_EQ(u->GetReferenceUnitNo(), 2);
    EXPECT_EQ(u->GetSoundFileOption(), 9u);
    EXPECT_EQ(u->GetBaseAxisType(), 3u);
    EXPECT_EQ(u->GetRotationOrderType(), 5u);
    EXPECT_EQ(u->GetTransformOrderType(), 2u);
    EXPECT_EQ(u->GetCollisionReactionType(), 2u);
    EXPECT_EQ(u->GetFitGroundShowHide(), 1u);
    ASSERT_NE(u->GetDistanceFadeParameter(), nullptr);
    EXPECT_FLOAT_EQ(u->GetDistanceFadeParameter()->m_FarEnd, 40.0f);
    ASSERT_NE(u->GetAngleFadeParameter(), nullptr);
    EXPECT_EQ(u->GetAngleFadeParameter()->m_Type, 2u);
    EXPECT_STREQ(u->GetReferenceVfxFileName(), "other");
    EXPECT_STREQ(u->GetSoundFileName(), "boom");
    EXPECT_EQ(u->GetSoundLoadParameter(), nullptr);  // no listener: nothing loaded
}

// Loads one flag at a time and reads back the whole table, so a tag wired to a neighbour's field
// fails twice: its own getter stays 0 and the other turns 1.
TEST(UnitRecord, EveryFlagTagSetsItsOwnGetterOnly) {
    struct Flag {
        const char* tag;
        uint32_t (Unit::*get)() const;
    };
    const Flag flags[] = {
        {"bPCo", &Unit::GetParameter_Color},          {"bPSc", &Unit::GetParameter_Scale},
        {"bPRo", &Unit::GetParameter_Rotation},       {"bPPo", &Unit::GetParameter_Position},
        {"bPGL", &Unit::GetParameter_LocalGravity},   {"bPGG", &Unit::GetParameter_GlobalGravity},
        {"bPRe", &Unit::GetParameter_Resistance},     {"bPFc", &Unit::GetParameter_FollowUpControl},
        {"bPVr", &Unit::GetParameter_VelocityRotate}, {"bPDf", &Unit::GetParameter_DistanceFade},
        {"bPAf", &Unit::GetParameter_AngleFade},      {"bAME", &Unit::GetAnimationEnable},
        {"bIEE", &Unit::GetInputEventEnable},         {"bECE", &Unit::GetEventControlEnable},
        {"bSPT", &Unit::GetSearchForPointLight},      {"bPsN", &Unit::GetPositionNotification},
        {"RUSc", &Unit::GetReferenceUnit_Scaling},    {"RURt", &Unit::GetReferenceUnit_Rotation},
        {"RUPs", &Unit::GetReferenceUnit_Position},   {"RUCl", &Unit::GetReferenceUnit_Color},
    };
    for (const Flag& f : flags) {
        // The value 4 has its lowest bit clear yet must read as 1, so a flag is a test for
        // non-zero and not a mask of bit 0.
        auto u = LoadRecord<Unit>(std::string(f.tag) + " u32 4");
        ASSERT_TRUE(u.loadPassOk) << f.tag;
        // Comparing addresses identifies the tag's own row, which works because both loops take
        // references into the same array. A copy in either loop would make the addresses differ.
        for (const Flag& g : flags) EXPECT_EQ(((*u).*g.get)(), &f == &g ? 1u : 0u) << f.tag << " read as " << g.tag;
        // The same tag appears twice, 1 and then 0. The later chunk wins, so loading has to store
        // the zero and not merely set the flag when it sees a non-zero value.
        auto cleared = LoadRecord<Unit>(std::string(f.tag) + " u32 1  " + f.tag + " u32 0");
        EXPECT_EQ(((*cleared).*f.get)(), 0u) << f.tag;
    }
}

// The size must match exactly: 12 bytes are too few and 20 are refused rather than cut down to 16.
TEST(UnitRecord, InputCollisionDataOnlyAtSixteenBytes) {
    auto twelve = LoadRecord<Unit>("UIC1 u32 1 2 3");
    EXPECT_EQ(twelve->GetUnitInputCollisionData(), nullptr);
    EXPECT_EQ(twelve.counted, twelve.taken);
    auto twenty = LoadRecord<Unit>("UIC1 u32 1 2 3 4 5");
    EXPECT_EQ(twenty->GetUnitInputCollisionData(), nullptr);
    auto sixteen = LoadRecord<Unit>("UIC1 u32 0x04030201 6 7 0x11223344");
    ASSERT_NE(sixteen->GetUnitInputCollisionData(), nullptr);
    // The words are kept as little-endian bytes. 0x04030201 puts 1 in byte 0, and the top byte of
    // 0x11223344, 0x11, lands in byte 15.
    EXPECT_EQ(sixteen->GetUnitInputCollisionData()->m_Bytes[0], 1);
    EXPECT_EQ(sixteen->GetUnitInputCollisionData()->m_Bytes[15], 0x11);
}

// Directions 2 and 3 become 7 while bVRB is non-zero, and direction 1 is left alone. Since either
// chunk may come first, the result cannot be settled by looking only at what was read before BDir.
// A bVRB of 0 after a 1 switches the change off again, so direction 3 stays 3.
TEST(UnitRecord, VerticalBillboardTurnsCameraDirectionsIntoSevenInEitherOrder) {
    struct Case {
        const char* chunks;
        uint32_t direction;
    };
    const Case cases[] = {
        {"bVRB u32 1  BDir u32 3", 7}, {"BDir u32 3  bVRB u32 1", 7}, {"BDir u32 2  bVRB u32 5", 7},
        {"bVRB u32 1  BDir u32 1", 1}, {"BDir u32 3", 3},             {"bVRB u32 1  bVRB u32 0  BDir u32 3", 3},
        {"BDir u32 0x13", 3},
    };
    for (const Case& c : cases) {
        auto u = LoadRecord<Unit>(c.chunks);
        EXPECT_EQ(u->GetBaseDirectionType(), c.direction) << c.chunks;
    }
}

// Order matters here, unlike for the billboard direction. A non-zero second tag overwrites an
// earlier FGT with 2, but an FGT that follows it replaces that 2. In the third case 5 is stored as
// 1, which matches its low two bits.
TEST(UnitRecord, FitGroundOnChunkSetsTypeTwoAndZeroLeavesIt) {
    struct Case {
        const char* chunks;
        uint32_t type;
    };
    const Case cases[] = {
        {"FGT u32 1  0x62464772 u32 1", 2}, {"FGT u32 1  0x62464772 u32 0", 1}, {"0x62464772 u32 1  FGT u32 5", 1},
        {"FGT u32 3", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadRecord<Unit>(c.chunks)->GetFitGroundType(), c.type) << c.chunks;
}

TEST(UnitRecord, AnimationLengthAndLoopApplyToTheTracksAfterThem) {
    auto u = LoadRecord<Unit>(
        "Anim { SclX akey 0 1 100 2  Leng f32 2.5  Loop u32 1  SclY akey 0 1 100 2"
        "  Scal u32 1  Curv u32 3  AnCv { } }");
    ASSERT_TRUE(u.loadPassOk && u.sizePassOk);
    EXPECT_EQ(u->GetAnimationEnable(), 1u);  // without "bAME"
    // ScaleX was read before Leng and keeps the length 1, while ScaleY comes after it and takes
    // 2.5. Applying the length to all tracks once the chunk has ended would break this.
    EXPECT_FLOAT_EQ(u->GetAnimationParameter(AnimationCurve_ScaleX)->GetLength(), 1.0f);
    EXPECT_FLOAT_EQ(u->GetAnimationParameter(AnimationCurve_ScaleY)->GetLength(), 2.5f);
    EXPECT_EQ(u->GetAnimationScaleEnable(), 1u);
    EXPECT_EQ(u->GetAnimationRotateEnable(), 0u);
    EXPECT_EQ(u->GetAnimationCurveRatioEnable(), 1u);
    // AnimationCurve_Count is one past the last track, so the getter must check the range before
    // indexing.
    EXPECT_EQ(u->GetAnimationParameter(AnimationCurve_Count), nullptr);
    // The 2.5 from Leng goes to the tracks, not to this value, which keeps the 0 it has in a unit
    // without chunks.
    EXPECT_FLOAT_EQ(u->GetAnimationLengthTime(), 0.0f);
    // A track the chunk did not hold reads 0 rather than a key it has not got.
    EXPECT_FLOAT_EQ(u->GetAnimationParameter(AnimationCurve_TranslateZ)->GetValue(5.0f), 0.0f);
}

// The getter's result is used without a null check, so each track must exist even when the unit
// has no Anim chunk, and a track without keys must evaluate to 0.
TEST(UnitRecord, AnimationTracksOfAUnitWithoutAnimationReadZero) {
    auto u = LoadRecord<Unit>("Life u32 10");
    for (uint32_t a = 0; a < AnimationCurve_Count; ++a)
        EXPECT_FLOAT_EQ(u->GetAnimationParameter(eAnimationCurveType(a))->GetValue(3.0f), 0.0f) << a;
}

TEST(UnitRecord, ThirtyThreeUnitTimelinesFillSlotsZeroToThirty) {
    auto u = LoadRecord<Unit>("repeat 33 UTl1 { Life u32 %d  Labl str \"t%d\" }");
    ASSERT_TRUE(u.loadPassOk && u.sizePassOk);
    EXPECT_EQ(u.counted, u.taken);  // the extra chunks are skipped by both passes
    // Each timeline's Life is its repeat number, so a length equal to the slot index shows that
    // the first 31 chunks were kept in file order. Chunks 31 and 32 have no slot and must not
    // replace earlier ones.
    for (unsigned i = 0; i < 31; ++i) {
        ASSERT_NE(u->GetUnitTimeline(i), nullptr) << i;
        EXPECT_EQ(u->GetUnitTimeline(i)->GetLength(), int(i));
    }
    EXPECT_EQ(u->GetUnitTimeline(31), nullptr);
    EXPECT_EQ(u->GetUnitTimeline(32), nullptr);
    EXPECT_EQ(u->GetUnitTimeline(40), nullptr);
}

// The limits are three particles, two emitters and one effector, and each kind here has one chunk
// too many. Equal counted and taken totals matter because a limit applied in one pass alone would
// make the two disagree.
TEST(UnitRecord, ExtraParticlesEmittersAndEffectorsAreIgnoredByBothPasses) {
    auto u = LoadRecord<Unit>("repeat 4 Ptcl { }  repeat 3 Emit { }  repeat 2 Efct { }");
    ASSERT_TRUE(u.loadPassOk && u.sizePassOk);
    EXPECT_EQ(u.counted, u.taken);
    EXPECT_EQ(u->GetParticleCount(), 3u);
    EXPECT_EQ(u->GetEmitterCount(), 2u);
    EXPECT_EQ(u->GetEffectorCount(), 1u);
    for (unsigned i = 0; i < 3; ++i) EXPECT_NE(u->GetParticle(i), nullptr);
    EXPECT_EQ(u->GetParticle(3), nullptr);
    EXPECT_NE(u->GetEmitter(1), nullptr);
    EXPECT_EQ(u->GetEmitter(2), nullptr);
    EXPECT_NE(u->GetEffector(0), nullptr);
}

TEST(UnitRecord, SoundLoadsOnceWithItsOptionAndEveryUnitUnloadsItsHandleOrNull) {
    SoundListener listener;
    auto u = LoadRecord<Unit>("SndF str \"hit.wav\"  SndP u32 3", &listener);
    ASSERT_EQ(listener.loads.size(), 1u);
    EXPECT_EQ(listener.loads[0].name, "hit.wav");
    // SndP follows SndF in the data, yet the single load already carries 3. The load therefore has
    // to wait until the option has been read instead of happening as soon as the name is found.
    EXPECT_EQ(listener.loads[0].option, 3);  // the option after the name still counts
    EXPECT_EQ(u->GetSoundLoadParameter(), &listener.handle);
    // The handle goes back through the listener given to OnDestroy, and it is the same pointer
    // that OnLoadSound returned.
    u.Mutable().OnDestroy(&listener);
    EXPECT_EQ(listener.unloads, std::vector<const void*>{&listener.handle});

    SoundListener none;
    auto silent = LoadRecord<Unit>("SndF str \"\"  Life u32 3", &none);
    silent.Mutable().OnDestroy(&none);
    silent.Mutable().OnDestroy(nullptr);  // no listener, nobody to tell
    EXPECT_TRUE(none.loads.empty());
    // The braces build a vector with one null element, not an empty one. The first OnDestroy
    // reports that null, and the second, with no listener, adds nothing.
    EXPECT_EQ(none.unloads, std::vector<const void*>{nullptr}) << "a unit without a sound tells with null";
}

class UnitSound : public effects_test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the package tests never
        // create objects after a failed start.
        ASSERT_TRUE(Start(Record()));
    }
};

TEST_F(UnitSound, APackagesSoundsGoWhenItsDataObjectGoes) {
    SoundListener listener;
    std::string image = effects_test::VfxbFixture("records");
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), &listener);
    ASSERT_NE(o.m_Serial, 0u);
    ASSERT_EQ(listener.loads.size(), 1u);
    EXPECT_EQ(listener.loads[0].name, "spark.wav");
    EXPECT_EQ(listener.loads[0].option, 2);
    // Nothing may be unloaded while the data object lives, otherwise its unit would hold a handle
    // the host had already been told to drop.
    EXPECT_TRUE(listener.unloads.empty());
    DeleteDataObject(o);
    // The package yields two reports: the first unit returns the handle of spark.wav, and the
    // second, which loaded no sound, reports null.
    EXPECT_EQ(listener.unloads, (std::vector<const void*>{&listener.handle, nullptr})) << "one per unit, in order";
}

TEST_F(UnitSound, ARejectedPackageGivesBackTheSoundsItsUnitsLoaded) {
    SoundListener listener;
    // The unit loads its sound; its effect name then finds no room ("RfVC").
    std::string image = effects_test::VfxbFromText(
        "Guid tag MIRN\nVer u32 0x01010101\nName str \"m\"\n"
        "Pack { UniC u32 1 Unit { SndF str \"a.wav\" VfxF str \"x\" } }");
    const Object o = CreateDataObject(&image[0], uint32_t(image.size()), &listener);
    // A serial of 0 marks the failed creation. The caller then has no object to delete, so the
    // loader itself must return the sound before it gives up, and exactly once.
    EXPECT_EQ(o.m_Serial, 0u);
    ASSERT_EQ(listener.loads.size(), 1u);
    EXPECT_EQ(listener.unloads, std::vector<const void*>{&listener.handle});
}

}  // namespace
