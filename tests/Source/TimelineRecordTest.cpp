// Timelines, unit timelines and binders, alone and in packages, with the
// malformed forms that must reject the package.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "Core/Engine/TimeParameter.h"
#include "ParameterLoader.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::LoadRecord;
using effects_test::VfxbFromText;
using Runtime::Binder;
using Runtime::Timeline;
using Runtime::UnitTimeline;

namespace {

// The loop end is written as a u32 chunk but read as signed, so -2 comes back as -2.0 and not as a
// huge positive number. The item block is empty, so its fields show the defaults.
TEST(TimelineRecord, LengthLoopPointsAndItemDefaults) {
    auto t = LoadRecord<Timeline>("Len u32 90  LpSt u32 5  LpEd u32 -2  TlIC u32 1  TmlI { }");
    ASSERT_TRUE(t.sizePassOk && t.loadPassOk);
    EXPECT_FLOAT_EQ(t->GetLengthTime(), 90.0f);
    EXPECT_FLOAT_EQ(t->GetLoopPointBegin(), 5.0f);
    EXPECT_FLOAT_EQ(t->GetLoopPointEnd(), -2.0f);
    ASSERT_EQ(t->GetTimelineItemCount(), 1);
    const TimelineItem& item = *t->GetTimelineItem(0);
    EXPECT_EQ(item.m_TargetIndex, -1);
    EXPECT_EQ(item.m_ClipIndex, -1);
    EXPECT_EQ(item.m_BinderNo, -1);
    EXPECT_EQ(item.GetType(), 0u);
    EXPECT_EQ(t->GetClipParameter(0), nullptr);
}

// Three items are counted but one is described. The other two must hold -1 and not 0, because 0 is
// a valid index and would name the first unit, clip or binder.
TEST(TimelineRecord, CountedItemsWithoutTheirChunkNameNoUnitClipOrBinder) {
    auto t = LoadRecord<Timeline>("TlIC u32 3  TmlI { Type u32 1  Clip clip KILL \"\" }");
    ASSERT_TRUE(t.loadPassOk);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(t->GetTimelineItem(i)->m_TargetIndex, -1) << i;
        EXPECT_EQ(t->GetTimelineItem(i)->m_ClipIndex, -1) << i;
        EXPECT_EQ(t->GetTimelineItem(i)->m_BinderNo, -1) << i;
        EXPECT_EQ(t->GetTimelineItem(i)->GetEnable(), 0u) << i;
    }
}

TEST(TimelineRecord, ItemFieldsAreMaskedIntoTheirBits) {
    // The values overflow their fields on purpose: 0x10003 keeps 16 bits and gives 3, 0x13 gives
    // 3, and 0xFFFF read as signed 16 bits gives -1. "bSLS" 4 gives 1 although its lowest bit is
    // 0, so that flag tests for non-zero instead of masking.
    auto t = LoadRecord<Timeline>(
        "TlIC u32 1  TmlI { TgtI u32 0x10003  bEna u32 3  bSLS u32 4  Type u32 5  LCT u32 0x13"
        "  StFr u32 0xFFFF  EdFr u32 40  BnNo u32 2 }");
    const TimelineItem& item = *t->GetTimelineItem(0);
    EXPECT_EQ(item.m_TargetIndex, 3);
    EXPECT_EQ(item.GetEnable(), 1u);
    EXPECT_EQ(item.GetSkipLowSpec(), 1u);
    EXPECT_EQ(item.GetType(), 1u);
    EXPECT_EQ(item.GetLifeControlType(), 3u);
    EXPECT_EQ(item.m_StartFrame, -1);
    EXPECT_EQ(item.m_EndFrame, 40);
    EXPECT_EQ(item.m_BinderNo, 2);
}

TEST(TimelineRecord, OnlyTheItemWithAClipHasOne) {
    auto t = LoadRecord<Timeline>(
        "TlIC u32 3  TmlI { }  TmlI { Type u32 1  Clip clip KILL \"\" }  TmlI { Type u32 1 }");
    ASSERT_TRUE(t.sizePassOk && t.loadPassOk);
    // The size pass counts the memory and the load pass takes it; equal figures show that both
    // walked the chunks alike.
    EXPECT_EQ(t.counted, t.taken);
    // There is one clip slot per item, not per clip, so the clip index equals the item index and
    // items without a clip give null.
    EXPECT_EQ(t->GetClipParameterCount(), 3);
    EXPECT_EQ(t->GetClipParameter(0), nullptr);
    EXPECT_EQ(t->GetClipParameter(2), nullptr);
    ASSERT_NE(t->GetClipParameter(1), nullptr);
    EXPECT_EQ(t->GetClipParameter(1)->m_Kind, Runtime::Tag("KILL"));
    EXPECT_EQ(t->GetTimelineItem(1)->m_ClipIndex, 1);
    EXPECT_EQ(t->GetItemReferenceVfxName(1), nullptr);  // not a "VFXC" clip
}

TEST(TimelineRecord, AnEffectClipNamesItsEffectOnlyOnAClipItem) {
    auto t = LoadRecord<Timeline>(
        "TlIC u32 2  TmlI { Type u32 1  Clip clip VFXC \"smoke\" }  TmlI { Type u32 0  Clip clip VFXC \"fire\" }");
    // The first item has both type 1 and a "VFXC" clip. The second has the clip but type 0, and
    // index 2 is past the last item; both give null.
    EXPECT_STREQ(t->GetItemReferenceVfxName(0), "smoke");
    EXPECT_EQ(t->GetItemReferenceVfxName(1), nullptr);
    EXPECT_EQ(t->GetItemReferenceVfxName(2), nullptr);
    // A name filling bytes 36..99 has no terminator: no name.
    auto full = LoadRecord<Timeline>("TlIC u32 1  TmlI { Type u32 1  Clip clip VFXC \"" + std::string(63, 'n') +
                                     "\" }");
    // 63 characters plus the terminator fill the 64 bytes from 36 to 99, so this is the longest
    // name that can be returned.
    EXPECT_EQ(std::strlen(full->GetItemReferenceVfxName(0)), 63u);
}

TEST(UnitTimelineRecord, FieldsLabelAndEnabledMask) {
    // "OTU" 0x1FE keeps its low byte 0xFE, which is -2 as a signed value. "OTD" comes after "bOTU"
    // and has bits 15 and 16 set; both are dropped, leaving 5, and the enable bit stays as it was.
    // The repeat numbers the items from 0, so item 3 has frame 3.
    auto t = LoadRecord<UnitTimeline>(
        "OTU u32 0x1FE  OTUT u32 3  bOTU u32 1  OTD u32 0x18005  Life u32 0x10030  Labl str \"hit\""
        "  UTIC u32 5  repeat 5 UTI1 uti %d 18");
    ASSERT_TRUE(t.sizePassOk && t.loadPassOk);
    EXPECT_EQ(t.counted, t.taken);
    EXPECT_EQ(t->GetOtherTargetUnit(), -2);
    EXPECT_EQ(t->GetOtherTargetUnitTimeline(), 3);
    EXPECT_EQ(t->GetOtherTargetDelay(), 5u);
    EXPECT_EQ(t->GetOtherTargetUnitEnable(), 1u);  // "OTD" leaves it
    EXPECT_EQ(t->GetLength(), 0x30);
    EXPECT_STREQ(t->GetLabel(), "hit");
    EXPECT_EQ(t->GetItemCount(), 5);
    // One bit per item, from bit 0 up: five items give 0x1F.
    EXPECT_EQ(t->GetEnabledMask(), 0x1Fu);
    EXPECT_EQ(t->GetItem(3)->m_Frame, 3);
    EXPECT_EQ(t->GetItem(3)->m_EventType, 18);

    auto forty = LoadRecord<UnitTimeline>("UTIC u32 40  repeat 40 UTI1 uti %d 20");
    ASSERT_TRUE(forty.loadPassOk);
    // The mask has 32 bits, so 40 items fill it and the last eight have no bit of their own. Those
    // items are still stored, as the next check shows.
    EXPECT_EQ(forty->GetEnabledMask(), 0xFFFFFFFFu);
    EXPECT_EQ(forty->GetItem(39)->m_Frame, 39);
    // Four items are counted and none is given. The mask follows the items read, not the count, so
    // it stays 0.
    auto none = LoadRecord<UnitTimeline>("UTIC u32 4");
    EXPECT_EQ(none->GetEnabledMask(), 0u);
}

TEST(BinderRecord, VarietiesGetTheirPointsAndControlPoints) {
    // "BnV1" 6 keeps its low two bits and gives variety 2, which has two points and two control
    // points. "BRTT" 0x13 gives 3, and "Life" 0x1FFFF keeps 16 bits and reads as -1. The variety
    // comes first because it decides which of the later chunks have a place.
    auto b = LoadRecord<Binder>(
        "BnV1 u32 6  BRTT u32 0x13  BSTT u32 4  Life u32 0x1FFFF"
        "  Prm1 { }  Prm2 { }  CtP1 { }  CtP2 { }  TrFc { }");
    ASSERT_TRUE(b.sizePassOk && b.loadPassOk);
    EXPECT_EQ(b.counted, b.taken);
    EXPECT_EQ(b->GetBinderVarietyType(), 2u);
    EXPECT_EQ(b->GetBinderRotateTransformType(), 3u);
    EXPECT_EQ(b->GetBinderScaleTransformType(), 4u);
    EXPECT_EQ(b->GetLife(), -1);
    EXPECT_NE(b->GetBinderPointParameter(1), nullptr);
    EXPECT_NE(b->GetBinderControlPointParameter(1), nullptr);
    EXPECT_NE(b->GetTransportFactor(), nullptr);
}

TEST(BinderRecord, ChunksWithoutTheirElementAreIgnoredByBothPasses) {
    const char* cases[] = {
        "Prm1 { }  CtP1 { }  BnV1 u32 0",            // before the variety
        "BnV1 u32 0  Prm2 { }  CtP1 { }  CtP2 { }",  // one point: no second point, no control points
        "BnV1 u32 1  CtP1 { }  CtP2 { }",            // two points without a spline
        "BnV1 u32 3  Prm1 { }  Prm2 { }",            // no points at all
        "BnV1 u32 0  BnV1 u32 2  CtP1 { }  Prm2 { }",  // the first variety sized the arrays
    };
    // A skipped chunk is not an error, but both passes must skip the same ones. If they differed,
    // the load pass would take a different amount of memory than was counted.
    for (const char* c : cases) {
        auto b = LoadRecord<Binder>(c);
        EXPECT_TRUE(b.sizePassOk && b.loadPassOk) << c;
        EXPECT_EQ(b.counted, b.taken) << c;
    }
    // The second variety is ignored as well, so the stored type keeps matching the arrays made for
    // the first.
    auto first = LoadRecord<Binder>("BnV1 u32 0  BnV1 u32 2");
    EXPECT_EQ(first->GetBinderVarietyType(), 0u);
}

TEST(BinderRecord, WithoutAVarietyChunkItIsAOnePointBinderWithItsPoint) {
    // The empty text shows that the point does not depend on a chunk being present. The point made
    // has an offset to evaluate but no attach name, so callers must accept a null name.
    for (const char* chunks : {"", "Life u32 5  Prm1 { }  Prm2 { }"}) {
        auto b = LoadRecord<Binder>(chunks);
        ASSERT_TRUE(b.sizePassOk && b.loadPassOk) << chunks;
        EXPECT_EQ(b.counted, b.taken) << chunks;
        EXPECT_EQ(b->GetBinderVarietyType(), 0u);
        ASSERT_NE(b->GetBinderPointParameter(0), nullptr) << chunks;
        EXPECT_EQ(b->GetBinderPointParameter(0)->GetBinderAttachPointName(), nullptr) << chunks;
        EXPECT_NE(b->GetBinderPointParameter(0)->GetOffset(), nullptr) << chunks;
    }
}

// A part that fails to read ends both passes; the default point is still
// made, as the size pass counts it, so the failed record keeps its point.
TEST(BinderRecord, AFailedPartStillLeavesTheDefaultPointCounted) {
    // "TrFc" should hold a block, so the plain number makes it fail. Reading stops there: in the
    // first text the later "BnV1" 2 is not applied and the variety stays 0.
    for (const char* chunks : {"Life u32 5  TrFc u32 35  BnV1 u32 2  Prm2 { }", "TrFc u32 35"}) {
        auto b = LoadRecord<Binder>(chunks);
        EXPECT_FALSE(b.sizePassOk) << chunks;
        EXPECT_FALSE(b.loadPassOk) << chunks;
        EXPECT_EQ(b.counted, b.taken) << chunks;
        EXPECT_EQ(b->GetBinderVarietyType(), 0u) << chunks;
        ASSERT_NE(b->GetBinderPointParameter(0), nullptr) << chunks;
        EXPECT_NE(b->GetBinderPointParameter(0)->GetOffset(), nullptr) << chunks;
    }
}

// Runs whole packages through the engine's create and delete calls. One image buffer belongs to
// the fixture, and the tests delete an object before loading the next image.
class RecordPackage : public effects_test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The assertion is fatal, so the test body does not run when the engine fails to start.
        ASSERT_TRUE(Start(Record()));
    }
    // Gives null when the engine has no holder for the handle.
    static Runtime::Package* PackageOf(Object o) {
        ObjectHolder* e = Engine::GetObjectHolder(o);
        return e != nullptr ? e->m_pPackage : nullptr;
    }
    // An exact-size copy, so ASan sees any read past the image.
    Object Load(const std::string& image) {
        // Replacing the pointer frees the previous image, so an object made from it should be
        // deleted before the next call.
        image_.reset(new unsigned char[image.size()]);
        std::memcpy(image_.get(), image.data(), image.size());
        return CreateDataObject(image_.get(), uint32_t(image.size()), nullptr);
    }
    std::unique_ptr<unsigned char[]> image_;
};

TEST_F(RecordPackage, TheRecordsFixtureLoadsEveryRecord) {
    const Object o = Load(effects_test::VfxbFixture("records"));
    // A serial of 0 means that no object was made; the pointers below are used only after this
    // check.
    ASSERT_NE(o.m_Serial, 0u);
    Runtime::Package* p = PackageOf(o);
    // Two units and one effect clip name "spark": one reference record.
    EXPECT_EQ(p->GetReferenceCount(), 1u);
    EXPECT_STREQ(p->GetReference(0)->m_pName, "spark");
    const Timeline* t = p->GetTimeline(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetTimelineItemCount(), 3);
    EXPECT_EQ(t->GetTimelineItem(0)->GetLifeControlType(), 2u);
    EXPECT_EQ(t->GetTimelineItem(2)->m_BinderNo, 0);
    EXPECT_STREQ(t->GetItemReferenceVfxName(1), "spark");
    const Runtime::Unit* u = p->GetUnit(0);
    ASSERT_NE(u->GetUnitTimeline(0), nullptr);
    EXPECT_STREQ(u->GetUnitTimeline(0)->GetLabel(), "start");
    EXPECT_EQ(u->GetUnitTimeline(0)->GetItem(1)->m_EventType, 19);
    // The fixture's unit has no second timeline, and an empty slot gives null.
    EXPECT_EQ(u->GetUnitTimeline(1), nullptr);
    EXPECT_EQ(u->GetParticleCount(), 1u);
    ASSERT_EQ(u->GetEmitterCount(), 1u);
    const Runtime::Emitter& e = *u->GetEmitter(0);
    EXPECT_EQ(e.GetEmitterVarietyType(), 3u);
    EXPECT_EQ(e.GetGenerateUnitItem(0)->m_GeIC, 4);
    EXPECT_EQ(e.GetGenerateUnitItem(0)->GetGenerateTiming(), 1u);
    EXPECT_FLOAT_EQ(e.GetGenerateTimelineItem(0)->m_StartFrame, 5.0f);
    EXPECT_EQ(e.GetEnableParameterLink(), 1u);
    // The curve is evaluated through the nested cone emitter, which shows that parts several
    // levels down were loaded too.
    EXPECT_FLOAT_EQ(e.GetConeEmitter()->GetInjectionAngleOut()->GetValue(TimeParameter{0, 0, 1}), 0.5f);
    ASSERT_EQ(u->GetEffectorCount(), 1u);
    EXPECT_FLOAT_EQ(u->GetEffector(0)->GetAlphaLightEffector()->GetRadiusOut()->GetValue(TimeParameter{0, 0, 1}), 4.0f);
    EXPECT_EQ(p->GetBinder(0)->GetBinderVarietyType(), 2u);
    EXPECT_EQ(p->GetBinder(0)->GetLife(), 0x40);
    DeleteDataObject(o);
}

TEST_F(RecordPackage, MalformedRecordsRejectThePackageAndExtraSlotsAreIgnored) {
    struct Case {
        const char* what;
        std::string body;
        bool loads;
    };
    // The two prefixes leave their blocks open, so a row that uses one has to close them at its
    // end.
    const std::string timeline = "Pack { TimC u32 1 Tmln { ";
    const std::string unit = "Pack { UniC u32 1 Unit { ";
    // The rows pair limits with their neighbours: 64 timeline items load and 65 do not. A clip may
    // be longer than 100 bytes but not shorter, while a "UTI1" is refused at both 13 and 15 bytes.
    // Item counts that are repeated, late or exceeded reject the package, and 0xFFFF is a negative
    // count. Surplus particles, emitters, effectors and unit timelines load without error.
    const Case cases[] = {
        {"a 99-byte clip", timeline + "TlIC u32 1 TmlI { Type u32 1 Clip zero 99 } } }", false},
        {"a 100-byte clip", timeline + "TlIC u32 1 TmlI { Type u32 1 Clip zero 100 } } }", true},
        {"a longer clip keeps its first 100 bytes", timeline + "TlIC u32 1 TmlI { Clip zero 120 } } }", true},
        {"an item before its count", timeline + "TmlI { } TlIC u32 1 } }", false},
        {"more items than counted", timeline + "TlIC u32 1 TmlI { } TmlI { } } }", false},
        {"a second item count", timeline + "TlIC u32 1 TlIC u32 1 TmlI { } } }", false},
        {"65 timeline items", timeline + "TlIC u32 65 repeat 65 TmlI { } } }", false},
        {"64 timeline items", timeline + "TlIC u32 64 repeat 64 TmlI { } } }", true},
        {"a negative item count", timeline + "TlIC u32 0xFFFF } }", false},
        {"a 13-byte UTI1", unit + "UTl1 { UTIC u32 1 UTI1 zero 13 } } }", false},
        {"a 15-byte UTI1", unit + "UTl1 { UTIC u32 1 UTI1 zero 15 } } }", false},
        {"a UTI1 before UTIC", unit + "UTl1 { UTI1 uti 1 18 UTIC u32 1 } } }", false},
        {"more UTI1 than UTIC", unit + "UTl1 { UTIC u32 1 UTI1 uti 1 18 UTI1 uti 2 18 } } }", false},
        {"four particles", unit + "repeat 4 Ptcl { } } }", true},
        {"three emitters and two effectors", unit + "repeat 3 Emit { } repeat 2 Efct { } } }", true},
        {"33 unit timelines", unit + "repeat 33 UTl1 { UTIC u32 1 UTI1 uti 0 18 } } }", true},
        {"a control point on a one-point binder", "Pack { BndC u32 1 Bind { BnV1 u32 0 CtP1 { } Prm2 { } } }", true},
        {"binder chunks before the variety", "Pack { BndC u32 1 Bind { Prm1 { } CtP2 { } BnV1 u32 1 } }", true},
        {"a malformed particle", unit + "Ptcl { Life size 9 u32 1 } } }", false},
    };
    for (const Case& c : cases) {
        // The same three leading chunks go before each body, so the body alone decides whether a
        // row loads.
        const std::string text = "Guid tag MIRN\nVer u32 0x01010101\nName str \"m\"\n" + c.body;
        const Object o = Load(VfxbFromText(text));
        EXPECT_EQ(o.m_Serial != 0, c.loads) << c.what;
        if (o.m_Serial == 0) {
            // A rejected package must leave no object behind. The count can be compared with 0
            // because rows that load delete their object before the next one starts.
            EXPECT_EQ(Engine::m_pWorkData->objectCount, 0u) << c.what;
            continue;
        }
        DeleteDataObject(o);
    }
}

}  // namespace
