// Effectors: the directional light's direction, colour and ambient, the
// alpha light's radii, and which light a package draws with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Core/Engine/Effector/EffectorUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// The value is written with std::to_string, so it has six decimals. The whole-number radii used
// here come back exactly, which lets the radius test compare with EXPECT_EQ.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// FxV1 has to stand before DatF, because a DatF read before its variety makes no light record.
std::string Directional() { return "Efct { FxV1 u32 1 DatF { } }"; }
std::string Alpha(float in, float out) {
    return "Efct { FxV1 u32 2 DatF { RadI " + Const(in) + " RadO " + Const(out) + " } }";
}

class EffectorUnitTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
    }
    // No timeline and no schedule text go into this package, so the tests create and push its
    // units themselves.
    PackageInstance* RootOf(const std::vector<std::string>& units) { return Root(Package({}, units, "")); }
    static UnitInstance* Pushed(PackageInstance* root, int unit) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(unit),
                                     GenerateParameters::DEFAULT, -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO,
                                     Vector3::ZERO, Vector3::Z);
        // A failed creation is passed back as null and is not pushed.
        if (u != nullptr) root->Push(u);
        return u;
    }
    template <typename T>
    static T* EffectorOf(UnitInstance* u) {
        // The static_cast is unchecked: the unit must be non-null and built from a record with one
        // effector and nothing else. The dynamic_cast then gives null when that effector is of
        // another kind than T.
        return dynamic_cast<T*>(static_cast<UnitInstanceImplement<0, 0, 1>*>(u)->EffectorUnits[0]);
    }
    // One frame of length 1, in this order: the set-up clears the package's light pointers, and
    // the update lets the lights register again.
    static void Step(PackageInstance* root) {
        root->SetupUpdate(1.0f);
        root->Update();
        root->UpdatePost();
    }
};

// w is left out, so a stray w would not show here; the direction test checks it separately.
float Len(const Vector4& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

TEST_F(EffectorUnitTest, TheDirectionalLightPointsAlongTheOwnersMinusZAndRegistersOnItsPackage) {
    struct Case {
        Matrix3x4 world;
        Vector3 direction;
        float length;
        const char* what;
    };
    // With a zero Z row there is no length to divide by; the expected direction is zero rather
    // than NaN.
    Matrix3x4 flat = Matrix3x4::IDENTITY;
    flat.SetRow(2, Vector3::ZERO);
    Matrix3x4 scaled = Matrix3x4::IDENTITY;
    // Row 2 gets length 3, so the light has to divide the scale out again to come back near length
    // 1.
    for (int r = 0; r < 3; ++r) scaled.SetRow(r, scaled.Row(r) * 3.0f);
    // The normalisation uses an estimated inverse root y refined once by y * (1.5 - 0.5 * y * y).
    // For length 1 the estimate 0.96623 gives 0.96623 * 1.0332 = 0.99831, so the exact answer 1 is
    // not expected.
    const Case cases[] = {
        {Matrix3x4::IDENTITY, {0, 0, -0.99831f}, 0.99831f, "one Newton step from 0.96623"},
        {flat, {0, 0, 0}, 0.0f, "a zero Z row"},
        {scaled, {0, 0, -1}, 1.0f, "scaled by 3"},
    };
    for (const Case& c : cases) {
        PackageInstance* root = RootOf({Directional()});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Pushed(root, 0);
        auto* light = EffectorOf<DirectionalLightEffectorUnit>(u);
        ASSERT_NE(light, nullptr) << c.what;
        *u->m_pCurrentWorldMatrix = c.world;
        // The alpha is given a non-zero value so that the expected 0 in the light's w shows that
        // it was dropped.
        u->m_pWork->Color = {0.5f, 0.25f, 0.125f, 0.75f};
        // This is called directly, after the matrix and colour are set by hand, because it reads
        // both.
        light->ApplyParameter();
        const Vector4& d = light->m_Light.m_Direction;
        EXPECT_NEAR(d.x, c.direction.x, 1e-4f) << c.what;
        EXPECT_NEAR(d.y, c.direction.y, 1e-4f) << c.what;
        // The tight 1e-5 tells 0.99831 from 1. The scaled case gets 3e-3, because the estimate's
        // error changes with the length.
        EXPECT_NEAR(d.z, c.direction.z, c.length == 1.0f ? 3e-3f : 1e-5f) << c.what;
        EXPECT_NEAR(Len(d), c.length, c.length == 1.0f ? 3e-3f : 1e-5f) << c.what;
        EXPECT_EQ(d.w, 0.0f);
        const Vector4& colour = light->m_Light.m_Color;
        EXPECT_EQ((std::vector<float>{colour.x, colour.y, colour.z, colour.w}),
                  (std::vector<float>{0.5f, 0.25f, 0.125f, 0.0f}))
            << "the unit's colour without its alpha";
        // The package holds the address of the light inside the effector unit, not a copy, so the
        // pointer is good only while that unit lives.
        EXPECT_EQ(root->m_pDirectionalLightEffector, &light->m_Light);
        DeleteRoot(root);
    }
}

TEST_F(EffectorUnitTest, TheAlphaLightsInnerRadiusIsNeverNegativeAndItsRangeMayBe) {
    const struct {
        // Both radii are raised to 0 before the subtraction. For -2 and 5 the range is 5 - 0 = 5,
        // not 7; for 1 and -3 it is 0 - 1 = -1, not -4. An outer radius below the inner one gives
        // a negative range, as 1 - 4 = -3.
        float in, out, inner, range;
    } cases[] = {{-2, 5, 0, 5}, {4, 1, 4, -3}, {1, -3, 1, -1}, {1, 3, 1, 2}};
    for (const auto& c : cases) {
        PackageInstance* root = RootOf({Alpha(c.in, c.out)});
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Pushed(root, 0);
        auto* light = EffectorOf<AlphaLightEffectorUnit>(u);
        ASSERT_NE(light, nullptr);
        light->ApplyParameter();
        EXPECT_EQ(light->m_Radius.m_Values[0], c.inner) << c.in << " " << c.out;
        EXPECT_EQ(light->m_Radius.m_Values[1], c.range) << c.in << " " << c.out;
        EXPECT_EQ(root->m_pAlphaLightRadius, &light->m_Radius);
        // Comparing addresses works only if GetInverseWorldMatrix returns a reference to the same
        // stored matrix at each call.
        EXPECT_EQ(root->m_pAlphaLightMatrix, &u->GetInverseWorldMatrix());
        DeleteRoot(root);
    }
}

TEST_F(EffectorUnitTest, ThePackageDrawsWithItsLastUpdatedLightAndAnotherPackageKeepsItsOwn) {
    PackageInstance* root = RootOf({Directional(), Directional()});
    PackageInstance* other = RootOf({Directional()});
    ASSERT_TRUE(root != nullptr && other != nullptr);
    Pushed(root, 0);
    // This unit is pushed second and updated second, so its registration replaces that of unit 0.
    UnitInstance* later = Pushed(root, 1);
    UnitInstance* own = Pushed(other, 0);
    // The other package is stepped first; if the light pointer were shared, stepping root would
    // overwrite it.
    Step(other);
    Step(root);
    EXPECT_EQ(root->m_pDirectionalLightEffector, &EffectorOf<DirectionalLightEffectorUnit>(later)->m_Light);
    EXPECT_EQ(other->m_pDirectionalLightEffector, &EffectorOf<DirectionalLightEffectorUnit>(own)->m_Light);
    // A frame's set-up forgets the last frame's lights until they apply again.
    root->SetupUpdate(1.0f);
    EXPECT_EQ(root->m_pDirectionalLightEffector, nullptr);
    DeleteRoot(root);
    DeleteRoot(other);
}

}  // namespace effects_test

namespace effects_test {

TEST_F(EffectorUnitTest, ThePackagesDrawHandsItsLightsToTheDevice) {
    // Unit 0 carries the directional light, unit 1 the alpha light, unit 2 a
    // particle so the package is listed for drawing.
    const std::string pack = Package({Timeline("1000", {UnitItem(0, 0, 1000), UnitItem(1, 0, 1000),
                                                        UnitItem(2, 0, 1000)})},
                                     {"Life u32 1000 " + Directional(), "Life u32 1000 " + Alpha(1, 3),
                                      "Life u32 1000 Ptcl { PrV1 u32 2 DatP { } }"},
                                     "SchA { TlNo u32 0 }");
    const Instance h = Played(pack);
    Frame();
    Frame();
    PackageInstance* root = Entry(h).m_pPackageInstance;
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->m_pDirectionalLightEffector, nullptr) << "the light applied in the update";
    ASSERT_NE(root->m_pAlphaLightRadius, nullptr);
    EngineDrawParameter d{};
    d.m_ViewMask = 0xFFFFFFFFu;
    d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
    d.m_pViewMatrix = &view_;
    d.m_pProjectionMatrix = &projection_;
    SetupDrawByView(eDrawViewType(0), d);
    // Clearing after the view set-up means that the values found below were set by DrawLayer
    // itself.
    device_.Values.clear();
    DrawLayer(eDrawLayerType(0), false);
    // The key is counted before it is read, since operator[] on a missing key would insert an
    // empty vector.
    ASSERT_EQ(device_.Values.count("VS 20"), 1u) << "no directional light reached the device";
    const std::vector<float>& direction = device_.Values["VS 20"];
    ASSERT_GE(direction.size(), 3u);
    EXPECT_NEAR(direction[2], -0.99831f, 1e-4f) << "the unit's -Z";
    ASSERT_EQ(device_.Values.count("PS 12"), 1u) << "no alpha light reached the device";
    // Alpha(1, 3) gives an inner radius of 1 and a range of 3 - 1 = 2.
    EXPECT_EQ(device_.Values["PS 12"][0], 1.0f);
    EXPECT_EQ(device_.Values["PS 12"][1], 2.0f);
}

}  // namespace effects_test
