// Emitter and effector records: the nine kinds, generate items with their
// defaults and the collision-normal rule, parameter link units, and the
// malformed forms that reject a package.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Emitter.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/TimeParameter.h"
#include "ParameterLoader.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::LoadRecord;
using effects_test::VfxbFromText;
using Runtime::Effector;
using Runtime::Emitter;

namespace {

// Each caller here passes a constant parameter, so the default time of 0 gives the same value as
// any other time.
float At(const Interface::Parameter::IValueParameter* p, float t = 0.0f) {
    return p->GetValue(TimeParameter{t, t, 1.0f});
}

// A constant value parameter.
std::string Constant(float v) { return "{ PrVT u32 0  Cons { CoVl f32 " + std::to_string(v) + " } }"; }

TEST(EmitterRecord, ChunklessGenerateUnitItemHasItsDefaults) {
    auto e = LoadRecord<Emitter>("GeUC u32 1  GeUI { }");
    ASSERT_TRUE(e.sizePassOk && e.loadPassOk);
    // The size pass counts the memory that the load pass later takes. Each record test compares
    // the two, since a chunk handled differently by the passes would make them drift apart.
    EXPECT_EQ(e.counted, e.taken);
    ASSERT_EQ(e->GetGenerateUnitItemCount(), 1u);
    const GenerateUnitItem& item = *e->GetGenerateUnitItem(0);
    EXPECT_EQ(item.GetEnable(), 1u);
    EXPECT_EQ(item.GetApplyParent(), 1u);
    EXPECT_EQ(item.GetApplyParentAlpha(), 1u);
    // Binder numbers start at 0, so the default has to be -1 to mean none.
    EXPECT_EQ(item.m_BnNo, -1);
    EXPECT_EQ(item.GetGenerateTiming(), 0u);
    EXPECT_EQ(item.m_Flags2, 0u);
}

TEST(EmitterRecord, CollisionNormalStaysOnlyForCollisionSpawnsOfKindOne) {
    struct Case {
        const char* chunks;
        uint32_t kept;
    };
    // The flag survives only with GeIT 3 or 7 together with ApCd 1; another ApCd, another GeIT or
    // a missing GeIT drops it. The second case puts bACN last, so the rule cannot depend on the
    // order of the chunks. Its value 5 is odd and reads as 1.
    const Case cases[] = {
        {"bACN u32 1  GeIT u32 3  ApCd u32 1", 1}, {"ApCd u32 1  GeIT u32 7  bACN u32 5", 1},
        {"bACN u32 1  GeIT u32 3  ApCd u32 2", 0}, {"bACN u32 1  GeIT u32 2  ApCd u32 1", 0},
        {"bACN u32 1  ApCd u32 1", 0},
    };
    for (const Case& c : cases) {
        auto e = LoadRecord<Emitter>(std::string("GeUC u32 1  GeUI { ") + c.chunks + " }");
        EXPECT_EQ(e->GetGenerateUnitItem(0)->GetApplyCollisionNormal(), c.kept) << c.chunks;
    }
}

TEST(EmitterRecord, GenerateUnitItemFields) {
    // Several values are wider than their fields, to show what is cut: GeUC 0x81 becomes 1, TgUI
    // 0x107 becomes 7 and GeIC 0x10005 becomes 5. GeSD 0xFFFF is read as a signed 16-bit number,
    // so it becomes -1. Flag chunks look at the lowest bit, so 2 and 4 count as off and 3 as on.
    auto e = LoadRecord<Emitter>(
        "GeUC u32 0x81  GeUI { bEbl u32 2  bLSF u32 3  bLiI u32 4  TgUI u32 0x107  GeIC u32 0x10005  GeIP u32 50"
        "  GeSD u32 0xFFFF  BnNo u32 3  REIY u32 0xDEADBEEF  ApCl u32 9  ApbR u32 1  PLCl u32 3  bAP u32 0 }");
    ASSERT_EQ(e->GetGenerateUnitItemCount(), 1u);  // the count keeps 7 bits
    const GenerateUnitItem& i = *e->GetGenerateUnitItem(0);
    EXPECT_EQ(i.m_Flags1, 0x02u | 0x10u);  // "bEbl" 2 clears the enable bit
    EXPECT_EQ(i.m_TgUI, 7u);
    EXPECT_EQ(i.m_GeIC, 5);
    EXPECT_EQ(i.m_GeIP, 50);
    EXPECT_EQ(i.m_GeSD, -1);
    EXPECT_EQ(i.m_BnNo, 3);
    // The bits are kept as written, with no conversion of the number; Y is index 1.
    EXPECT_EQ(i.m_REI[1], 0xDEADBEEFu);
    EXPECT_EQ(i.m_ApCl, 9u);
    EXPECT_EQ(i.m_Flags2, 0x02u | 0x40u);
    // bAP 0 clears only this flag; the parent alpha keeps its default of 1.
    EXPECT_EQ(i.GetApplyParent(), 0u);
    EXPECT_EQ(i.GetApplyParentAlpha(), 1u);
}

TEST(EmitterRecord, GenerateTimelineItemsAndLinkUnits) {
    auto e = LoadRecord<Emitter>(
        "GeTC u32 2  GeTI { Enbl u32 1  TgtI u32 4  StFr u32 30  EdFr u32 -6  GnIv u32 0x00010005  GnCn u32 3 }"
        "  GeTI { }  PLU3 u32 2");
    ASSERT_TRUE(e.sizePassOk && e.loadPassOk);
    ASSERT_EQ(e->GetGenerateTimelineItemCount(), 2u);
    const GenerateTimelineItem& t = *e->GetGenerateTimelineItem(0);
    EXPECT_EQ(t.m_Enable, 1u);
    EXPECT_EQ(t.m_TargetIndex, 4);
    EXPECT_FLOAT_EQ(t.m_StartFrame, 30.0f);
    // EdFr keeps its sign, since negative end frames have a meaning to the timeline.
    EXPECT_FLOAT_EQ(t.m_EndFrame, -6.0f);
    // GnIv 0x00010005 gives 5, so its upper half is not part of the interval.
    EXPECT_FLOAT_EQ(t.m_GenerateInterval, 5.0f);
    EXPECT_EQ(t.m_GenerateCount, 3);
    EXPECT_FLOAT_EQ(e->GetGenerateTimelineItem(1)->m_StartFrame, 0.0f);
    EXPECT_EQ(e->GetEnableParameterLink(), 1u);
    const int8_t* links = e->GetParameterLinkUnits();
    // PLU3 writes slot 2, one below its number; slots that no chunk names hold -1.
    EXPECT_EQ(links[0], -1);
    EXPECT_EQ(links[2], 2);
    // 0xFF becomes -1 in a signed byte, which is the same as no link, so this chunk alone does not
    // enable linking.
    EXPECT_EQ(LoadRecord<Emitter>("PLU1 u32 0xFF")->GetEnableParameterLink(), 0u);
}

TEST(EmitterRecord, ConeTagPairsLoadTheSameParametersAndTakeTheSameMemory) {
    // Both spellings share this start and differ only in the tags of the two angles and the speed.
    // The radii are 1 and 2 so that a swapped inner and outer would show.
    const std::string common = "EmV1 u32 3  DatE { RadI " + Constant(1) + "  RadO " + Constant(2);
    auto ij = LoadRecord<Emitter>(common + "  IjAI " + Constant(0.25f) + "  IjAO " + Constant(0.75f) + "  IjSp " +
                                  Constant(9) + " }");
    auto in = LoadRecord<Emitter>(common + "  InAI " + Constant(0.25f) + "  InAO " + Constant(0.75f) + "  InSp " +
                                  Constant(9) + " }");
    for (auto* e : {&ij, &in}) {
        ASSERT_TRUE(e->sizePassOk && e->loadPassOk);
        EXPECT_EQ(e->counted, e->taken);
        const Interface::IConeEmitter& cone = *(*e)->GetConeEmitter();
        EXPECT_FLOAT_EQ(At(cone.GetRadiusIn()), 1.0f);
        EXPECT_FLOAT_EQ(At(cone.GetRadiusOut()), 2.0f);
        EXPECT_FLOAT_EQ(At(cone.GetInjectionAngleIn()), 0.25f);
        EXPECT_FLOAT_EQ(At(cone.GetInjectionAngleOut()), 0.75f);
        EXPECT_FLOAT_EQ(At(cone.GetInjectionSpeed()), 9.0f);
    }
    // Equal counts show that the second spelling fills the same record and does not add one of its
    // own.
    EXPECT_EQ(ij.counted, in.counted);
}

TEST(EmitterRecord, EveryKindLoadsItsOwnRecordWithSizePassEqualToLoadPass) {
    struct Case {
        uint32_t variety;
        std::string data;
    };
    const std::string speed = "  InSp " + Constant(4);
    // The checks after the loop pick these by position, for example cases[3] for variety 5 and
    // cases[6] for variety 8, so a new case belongs at the end. Variety 3 is loaded by the cone
    // tag test above.
    const Case cases[] = {
        {1, "GnCT u32 0x12  GnPT u32 3  MdlN u32 0x105" + speed},
        {2, "IjSp " + Constant(4)},
        {4, "RadI " + Constant(1) + "  RadO " + Constant(2) + speed},
        {5, "LtDv u32 6  LgDv u32 8  Pnts f32 1 2 3 0 4 5 6 0  Rad " + Constant(3) + speed},
        {6, "LtDv u32 2  Pnts f32 1 2 3 0  Len " + Constant(5) + "  Rad " + Constant(3) + speed},
        {7, "LtDv u32 2  LgDv u32 3  Rad " + Constant(3) + "  IjA " + Constant(0.5f) + speed},
        {8, "AxX u32 65  AxY u32 2  AxZ u32 3  bUPZ u32 3  bUMX u32 2  Pnts f32 1 2 3 0 4 5 6 0 7 8 9 0  Size { }" + speed},
        {9, "AxX u32 4  AxY u32 5  Pnts f32 1 2 3 0  Size { }" + speed},
    };
    for (const Case& c : cases) {
        auto e = LoadRecord<Emitter>("EmV1 u32 " + std::to_string(c.variety) + "  DatE { " + c.data + " }");
        ASSERT_TRUE(e.sizePassOk && e.loadPassOk) << c.variety;
        EXPECT_EQ(e.counted, e.taken) << c.variety;
        EXPECT_EQ(e->GetEmitterVarietyType(), c.variety);
        ASSERT_TRUE(e->HasKindRecord()) << c.variety;
    }
    auto model = LoadRecord<Emitter>("EmV1 u32 1  DatE { " + cases[0].data + " }");
    // GnCT 0x12 reads as 2, and MdlN 0x105 below as 5: the bits above each field are cut off.
    EXPECT_EQ(model->GetModelEmitter()->GetGenerateCreateType(), 2u);
    EXPECT_EQ(model->GetModelEmitter()->GetGeneratePointType(), 3u);
    EXPECT_EQ(model->GetModelEmitter()->GetModelNo(), 5u);
    EXPECT_FLOAT_EQ(At(model->GetModelEmitter()->GetInjectionSpeed()), 4.0f);
    auto sphere = LoadRecord<Emitter>("EmV1 u32 5  DatE { " + cases[3].data + " }");
    // Each point takes four floats, so eight floats make two points, and the third float of the
    // second one is 6.
    EXPECT_EQ(sphere->GetSphereModelEmitter()->GetPointCount(), 2u);
    EXPECT_FLOAT_EQ(sphere->GetSphereModelEmitter()->GetPoint(1)->m_Position[2], 6.0f);
    EXPECT_EQ(sphere->GetSphereModelEmitter()->GetLongitudeDivide(), 8u);
    auto cylinder = LoadRecord<Emitter>("EmV1 u32 6  DatE { " + cases[4].data + " }");
    EXPECT_FLOAT_EQ(At(cylinder->GetCylinderModelEmitter()->GetLength()), 5.0f);
    auto box = LoadRecord<Emitter>("EmV1 u32 8  DatE { " + cases[6].data + " }");
    const Interface::IBoxModelEmitter& b = *box->GetBoxModelEmitter();
    EXPECT_EQ(b.GetPointCount(), 3u);
    // AxX 65 reads back as 1, so the 64 is lost; divisions have to stay below that.
    EXPECT_EQ(b.GetDivideAxisX(), 1u);
    EXPECT_EQ(b.GetUsePlusZ(), 1u);
    EXPECT_EQ(b.GetUseMinusX(), 0u);
    // A repeated flag chunk replaces the earlier one: the even 2 clears what the 1 had set.
    auto cleared = LoadRecord<Emitter>("EmV1 u32 8  DatE { bUPZ u32 1  bUPZ u32 2 }");
    EXPECT_EQ(cleared->GetBoxModelEmitter()->GetUsePlusZ(), 0u);
    auto plane = LoadRecord<Emitter>("EmV1 u32 9  DatE { " + cases[7].data + " }");
    EXPECT_EQ(plane->GetPlaneModelEmitter()->GetDivideAxisY(), 5u);
    auto cone = LoadRecord<Emitter>("EmV1 u32 7  DatE { " + cases[5].data + " }");
    EXPECT_FLOAT_EQ(At(cone->GetConeModelEmitter()->GetInjectionAngle()), 0.5f);
}

TEST(EmitterRecord, TheKindRecordKeepsTheVarietyItWasMadeFor) {
    struct Case {
        const char* chunks;
        uint32_t variety;
        bool kind;
    };
    // The variety decides how the kind record is read, so it is frozen once DatE has made one: the
    // later EmV1 8 is ignored and the variety stays 2. A second DatE must not upset the memory
    // count either. Without a kind record the variety is stored as given, even 10.
    const Case cases[] = {
        {"DatE { }  EmV1 u32 2", 2, false},          // before its variety
        {"EmV1 u32 10  DatE { }", 10, false},        // a variety without a kind
        {"EmV1 u32 2  DatE { }  EmV1 u32 8", 2, true},  // cannot be read as a box afterwards
        {"EmV1 u32 2  DatE { }  DatE { IjSp { } }", 2, true},
    };
    for (const Case& c : cases) {
        auto e = LoadRecord<Emitter>(c.chunks);
        ASSERT_TRUE(e.sizePassOk && e.loadPassOk) << c.chunks;
        EXPECT_EQ(e.counted, e.taken) << c.chunks;
        EXPECT_EQ(e->GetEmitterVarietyType(), c.variety) << c.chunks;
        EXPECT_EQ(e->HasKindRecord(), c.kind) << c.chunks;
    }
}

TEST(EffectorRecord, TwoLightKindsAndNoneBeforeTheVariety) {
    auto alpha = LoadRecord<Effector>("FxV1 u32 0x12  DatF { RadI " + Constant(1) + "  RadO " + Constant(3) + " }");
    ASSERT_TRUE(alpha.sizePassOk && alpha.loadPassOk);
    EXPECT_EQ(alpha.counted, alpha.taken);
    // FxV1 0x12 keeps only its low bits and reads as 2.
    EXPECT_EQ(alpha->GetEffectorVarietyType(), 2u);
    EXPECT_FLOAT_EQ(At(alpha->GetAlphaLightEffector()->GetRadiusOut()), 3.0f);
    auto directional = LoadRecord<Effector>("FxV1 u32 1  DatF { ACol { } }");
    ASSERT_TRUE(directional.loadPassOk);
    EXPECT_EQ(directional.counted, directional.taken);
    EXPECT_TRUE(directional->HasLightRecord());
    // An empty ACol still gives a non-null ambient colour.
    EXPECT_NE(directional->GetDirectionalLightEffector()->GetAmbientColor(), nullptr);
    for (const char* chunks : {"DatF { ACol { } }  FxV1 u32 1", "FxV1 u32 3  DatF { }", "FxV1 u32 1  DatF { }  FxV1 u32 2"}) {
        auto e = LoadRecord<Effector>(chunks);
        EXPECT_EQ(e.counted, e.taken) << chunks;
        // rfind with position 0 is a starts-with test. It picks out the third text, where the
        // light was made as variety 1 and the later FxV1 2 is ignored; the other two make no
        // light.
        if (std::string(chunks).rfind("FxV1 u32 1  DatF", 0) == 0) {
            EXPECT_TRUE(e->HasLightRecord()) << chunks;
            EXPECT_EQ(e->GetEffectorVarietyType(), 1u) << chunks;
        } else {
            EXPECT_FALSE(e->HasLightRecord()) << chunks;
        }
    }
}

class EmitterPackage : public effects_test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no package is created on
        // an engine that did not start.
        ASSERT_TRUE(Start(Record()));
    }
};

TEST_F(EmitterPackage, ItemsBeforeOrBeyondTheirCountRejectThePackage) {
    struct Case {
        const char* what;
        const char* emitter;
        bool loads;
    };
    // The count chunk has to come first and may come only once, even with the same number. Fewer
    // items than counted are accepted, as the last case has two counted and one given; one more
    // than counted is not.
    const Case cases[] = {
        {"GeUI before GeUC", "GeUI { } GeUC u32 1", false},
        {"GeUI beyond GeUC", "GeUC u32 1 GeUI { } GeUI { }", false},
        {"GeTI before GeTC", "GeTI { } GeTC u32 1", false},
        {"GeTI beyond GeTC", "GeTC u32 0 GeTI { }", false},
        {"a second GeUC", "GeUC u32 1 GeUC u32 1 GeUI { }", false},
        {"counted items", "GeUC u32 2 GeUI { } GeTC u32 1 GeTI { }", true},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("Guid tag MIRN\nVer u32 0x01010101\nName str \"m\"\n") +
                                 "Pack { UniC u32 1 Unit { Emit { " + c.emitter + " } } }";
        std::string image = VfxbFromText(text);
        // The heap block has exactly the image's size and is freed at the end of the loop body,
        // after the object has been deleted.
        std::unique_ptr<unsigned char[]> copy(new unsigned char[image.size()]);
        std::memcpy(copy.get(), image.data(), image.size());
        const Object o = CreateDataObject(copy.get(), uint32_t(image.size()), nullptr);
        // A serial of 0 marks a refused package, and there is then nothing to delete.
        EXPECT_EQ(o.m_Serial != 0, c.loads) << c.what;
        if (o.m_Serial != 0) DeleteDataObject(o);
    }
}

}  // namespace
