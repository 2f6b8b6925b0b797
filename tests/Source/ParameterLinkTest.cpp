// Parameter links: the light unit nodes an emitter keeps for the curves of
// other units, their channels (own, referenced, off), their clock, and the
// children that multiply their own curves by them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// PrVT 0 goes with a Cons chunk holding one value, so the curve gives v at any time.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// PrVT 1 goes with an Easi chunk. EaTL makes the curve 10 frames long, so Ramp(2, 4) begins at 2
// and reaches 4 at frame 10.
std::string Ramp(float from, float to) {
    return "{ PrVT u32 1 Easi { EasC u32 0 EaTL f32 10 EaVS f32 " + std::to_string(from) + " EaVE f32 " +
           std::to_string(to) + " } }";
}
// The same curve text serves all three axes, so a test may check one axis and expect the others to
// match.
std::string Scale(const std::string& v) { return "bPSc u32 1 Scl { Link u32 0 X " + v + " Y " + v + " Z " + v + " }"; }
// The single key sits at time 0 with red 1, green 0.5 and blue 0.25. Green differs from the white
// an uncoloured link reports, which lets a test tell the two apart.
const char* kColour =
    "Col { Rgba { Key ckey 0 1 0.5 0.25 1 BPos u32 1 } Brig { PrVT u32 0 Cons { CoVl f32 1 } } }";

// A point emitter linking the given units (link k = units[k], -1 off).
std::string Emitter(const std::vector<int>& links, const std::string& item = "TgUI u32 1") {
    std::string s = "Emit { EmV1 u32 2 GeUC u32 1 GeUI { bAP u32 0 ApCd u32 0 " + item + " }";
    // Codes count from one while links count from zero, and 255 is written for a link that is off.
    // {-1, 2} becomes "PLU1 u32 255 PLU2 u32 2".
    for (size_t k = 0; k < links.size(); ++k)
        s += " PLU" + std::to_string(k + 1) + " u32 " + std::to_string(links[k] < 0 ? 255 : links[k]);
    return s + " }";
}

class ParameterLinkTest : public TreeFixture {
protected:
    // The baseline is read after StartCore, so blocks the core takes while starting are not
    // counted as leaks.
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    PackageInstance* RootOf(const std::vector<std::string>& units) { return Root(Package({}, units, "")); }
    // Creates the unit with no parent unit and an endless life, so it cannot expire while a test
    // steps frames. The caller gets null if creation fails.
    static UnitInstance* Pushed(PackageInstance* root, int unit) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(unit),
                                     GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO,
                                     Vector3::ZERO, Vector3::Z);
        if (u != nullptr) root->Push(u);
        return u;
    }
    // The cast is unchecked: u must be non-null and really be a UnitInstanceImplement<0, 1, 0>.
    // The tests pass only unit 0, whose text is one Emit chunk.
    static EmitterUnit* EmitterOf(UnitInstance* u) {
        return static_cast<UnitInstanceImplement<0, 1, 0>*>(u)->EmitterUnits[0];
    }
    // Advances the root by exactly one frame, in the order setup, update, post-update.
    static void Step(PackageInstance* root) {
        root->SetupUpdate(1.0f);
        root->Update();
        root->UpdatePost();
    }
    // Must come last in a test, since root and all instances under it are gone afterwards.
    void ExpectReleased(PackageInstance* root) {
        DeleteRoot(root);
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_) << "the links go with their emitter";
    }
    uint32_t baseline_ = 0;
};

}  // namespace

TEST_F(ParameterLinkTest, AnEmitterBuildsItsLinksAndTheyStartAtTimeZeroAndRunOnItsFrameStep) {
    // Unit 2 scales 2 -> 4 over 10 frames and has no colour; unit 3 takes its
    // colour from unit 4, whose own colour flag is off.
    PackageInstance* root = RootOf({Emitter({2, -1, 3, 9}), "", Scale(Ramp(2, 4)),
                                    "RUNo u32 4 RUCl u32 1 bPCo u32 0", std::string("bPCo u32 0 ") + kColour});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Pushed(root, 0);
    EmitterUnit* e = EmitterOf(u);
    ASSERT_NE(e, nullptr);
    UnitInstanceForParameterLink* scaled = e->GetParameterLink(0);
    UnitInstanceForParameterLink* coloured = e->GetParameterLink(2);
    ASSERT_TRUE(scaled != nullptr && coloured != nullptr);
    EXPECT_EQ(e->GetParameterLink(1), nullptr) << "link off";
    EXPECT_EQ(e->GetParameterLink(3), nullptr) << "a unit the package lacks";
    EXPECT_EQ(scaled->GetParent(), nullptr);
    EXPECT_EQ(scaled->GetType(), 4);

    // No Step has run yet, so this is the ramp's start value, already evaluated when the link was
    // built.
    EXPECT_FLOAT_EQ(scaled->m_Scale.x, 2.0f) << "time zero before the first frame";
    EXPECT_EQ(scaled->m_pColorCurve, nullptr);
    EXPECT_EQ(scaled->GetColor().x, 1.0f);
    EXPECT_EQ(scaled->GetColor().w, 1.0f);
    // Comparing pointers shows that the link uses unit 4's own curve. Unit 4's colour flag being 0
    // does not stop the reference.
    EXPECT_EQ(coloured->m_pColorCurve, root->m_pPackageData->GetUnit(4)->GetColor());
    EXPECT_FLOAT_EQ(coloured->GetColor().y, 0.5f);
    for (int f = 0; f < 5; ++f) Step(root);
    EXPECT_FLOAT_EQ(scaled->GetTime().frame, 5.0f);
    // Five steps reach the middle of the 10-frame ramp, where a straight line would give 3. The
    // bounds leave half a unit on either side for the shape of the easing.
    EXPECT_GT(scaled->m_Scale.x, 2.5f);
    EXPECT_LT(scaled->m_Scale.x, 3.5f);
    for (float v : {coloured->m_Scale.x, coloured->m_Scale.y, coloured->m_Scale.z})
        EXPECT_EQ(v, 1.0f) << "no scale curve, no reference: 1 for ever";
    ExpectReleased(root);
}

TEST_F(ParameterLinkTest, AChildMultipliesItsScaleByItsLink) {
    // PLNo 1 picks the second link, which is unit 2, and PLSc 1 turns on scaling by it. Link 0
    // stays off, so a child bound to the wrong index would have no link.
    PackageInstance* root =
        RootOf({Emitter({-1, 2}, "TgUI u32 1 PLNo u32 1 PLSc u32 1"), Scale(Const(2)), Scale(Const(3))});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Pushed(root, 0);
    EmitterUnit* e = EmitterOf(u);
    ASSERT_NE(e->GetParameterLink(1), nullptr);
    // The child is injected by hand so that it can be inspected before the first frame. The
    // emitter's local parameters are updated first, at the same unit time.
    e->OnUpdateLocalParameters(u->GetTime());
    e->OnInjection(u->GetTime(), 0.0f, 1, 0, 1.0f);
    UnitInstance* child = static_cast<UnitInstance*>(u->GetFirstChild());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_pWork->ParameterLink, e->GetParameterLink(1));
    Step(root);
    // The child's own constant 2 times the link's constant 3 gives 6.
    EXPECT_FLOAT_EQ(child->m_Scale.x, 6.0f);
    EXPECT_FLOAT_EQ(child->m_Scale.z, 6.0f);
    ExpectReleased(root);
}

}  // namespace effects_test
