// Programs from shader keys on the device, in both contexts.
#include "DeviceFixture.h"

#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"

using namespace MIRNEngine::OpenGL;
using MIRNCore::ShaderCreationParameter;

namespace effects_test {
namespace {

// Keys across the generators' choices: every vertex kind and UV count, each
// texture, palette pattern, light and lighting model.
std::vector<ShaderCreationParameter> SweepKeys() {
    // Ends up with 84 keys: for each of the four kinds 7 by coordinate count and 12 by palette
    // pattern, then 8 for lighting. Keys may coincide once canonical, so the caller counts the
    // distinct ones itself.
    std::vector<ShaderCreationParameter> keys;
    // Takes the key by value and puts the copy in canonical form after the last setter has run.
    auto add = [&](ShaderCreationParameter k) {
        k.Canonicalize();
        keys.push_back(k);
    };
    for (uint32_t kind = 0; kind < 4; ++kind) {
        // Stops at 6 because a strip or model key with 7 sets gets an empty vertex layout, which
        // would fail the sweep's check that each layout has records.
        for (uint32_t uv = 0; uv <= 6; ++uv) {
            ShaderCreationParameter k;
            k.SetVertexKind(kind);
            k.SetUvSetCount(uv);
            k.SetColor1Enable(1);
            // Color comes from the last set and alpha from set 0, so 4 sets read 3 and 0; counts 0
            // and 1 both fall back to set 0.
            k.SetColor1UvSetNoRGB(uv > 1 ? uv - 1 : 0);
            k.SetColor1UvSetNoAlpha(0);
            k.SetUvSetNotScreen(0, uv % 2);
            for (uint32_t s = 1; s < 6; ++s) k.SetUvSetNotScreen(s, 1);
            add(k);
        }
        // One counter drives fields of different ranges, which mixes their values without building
        // every combination. Pattern 5, for example, gives color calculation 5, alpha calculation
        // 5, color scale 0 and apply timing 1.
        for (uint32_t pattern = 0; pattern <= 11; ++pattern) {
            ShaderCreationParameter k;
            k.SetVertexKind(kind);
            k.SetUvSetCount(3);
            k.SetColor1Enable(1);
            k.SetColor2Enable(1);
            k.SetColor2CalculateColor(pattern % 7);
            k.SetColor2CalculateAlpha(pattern % 6);
            k.SetColor3Enable(pattern % 2);
            k.SetColor3UvSetNoRGB(2);
            // Color 3 is on for odd patterns only, so its shifts in use are 11, 13 and so on up to
            // 21, while color 1 runs through 0 to 11.
            k.SetColor3ChannelShifting(pattern + 10);
            k.SetColor1ChannelShifting(pattern);
            k.SetColor1ColorScale(pattern % 5);
            k.SetColor1PunchThrough(pattern % 2);
            k.SetPaletteEnable(1);
            k.SetPalettePattern(pattern);
            k.SetPaletteApplyTiming(pattern % 4);
            k.SetPaletteREnable(1);
            k.SetPaletteAOffset(1);
            k.SetPaletteL8(pattern % 3 == 0);
            k.SetLinearWorkFlow(pattern % 2);
            k.SetDistortion1Enable(1);
            k.SetDistortion1MaskEnable(1);
            k.SetDistortion1MaskUvSetNo(pattern % 3);
            k.SetDistortion1Target2(1);
            k.SetDistortion2Enable(1);
            k.SetAlphaTest(1);
            // Remainder 1 picks the smooth test, 2 the fast one and 0 neither, so the two are
            // never set together.
            k.SetSmoothAlphaTest(pattern % 3 == 1);
            k.SetFastAlphaTest(pattern % 3 == 2);
            k.SetAlphaOffsetEnable(1);
            k.SetSoftParticle(pattern % 2);
            k.SetAlphaLight(pattern % 2);
            k.SetOutputColorAlphaControl(pattern % 3);
            k.SetOutputAlphaOne(pattern == 4);
            k.SetApplyFog(1);
            k.SetProjectionMapType(pattern % 3);
            k.SetPasteFarClip(1);
            k.SetPasteFarClipZero(pattern % 2);
            add(k);
        }
    }
    // All eight keys are kind 2. Odd variants turn on morphing, the normal map, physical lighting
    // and stretched normals together; variant 3 alone adds the palette and its light. The normal
    // map asks for set 1 even where the count is below 2, as in variants 1 and 7.
    for (uint32_t variant = 0; variant < 8; ++variant) {
        ShaderCreationParameter k;
        k.SetVertexKind(2);
        k.SetUvSetCount(variant % 7);
        k.SetColor1Enable(1);
        k.SetMorphingEnable(variant % 2);
        k.SetVertexColorConvert(variant);
        k.SetNormalMapEnable(variant % 2);
        k.SetNormalMapUvSetNo(1);
        k.SetReflectionEnable(1);
        k.SetReflectionCalculateColor(variant);  // 6 included: must still compile
        k.SetFalloffType(variant % 5);
        k.SetLightingEnable(1);
        k.SetPhysicalBasedLight(variant % 2);
        k.SetUseDirectionalLightScene(1);
        k.SetUseDirectionalLightVFX(variant % 3 != 0);
        k.SetPaletteEnable(variant == 3);
        k.SetPaletteLight(variant == 3);
        k.SetStretchNormal(variant % 2);
        k.SetStretchSpeed(variant % 3 == 1);
        add(k);
    }
    return keys;
}

TEST_P(DeviceTest, EveryCanonicalKeyCompilesAndLinks) {
    Device* d = MakeDevice();
    const std::vector<ShaderCreationParameter> keys = SweepKeys();
    uint32_t distinct = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        MIRNCore::IShader* cached = nullptr;
        // A hit means an earlier key had the same canonical form. GetShader hands out a reference,
        // which has to be released even though the shader isn't looked at.
        if (d->GetShader(keys[i], cached)) {
            cached->Release();
            continue;
        }
        MIRNCore::IShader* shader = nullptr;
        ASSERT_TRUE(d->CreateShader(keys[i], shader, nullptr));
        // An expectation rather than an assertion, so one bad key is reported and the sweep goes
        // on to the rest.
        EXPECT_NE(shader, nullptr) << "key " << i << " kind " << keys[i].GetVertexKind() << " uv "
                                   << keys[i].GetUvSetCount();
        if (shader == nullptr) continue;
        ++distinct;
        Shader* gl = static_cast<Shader*>(shader);
        EXPECT_GT(gl->VertexLayoutCount, 0u);
        // GL gives location -1 to an attribute the linked program doesn't use.
        EXPECT_NE(gl->VertexLayout[0].Location, -1) << "every layout starts with a position the program uses";
        shader->Release();
    }
    // The container keeps its own reference, so the programs are still there after each Release
    // above.
    EXPECT_EQ(d->GetShaderContainer().GetCount(), distinct);
    // Guards the sweep itself: if canonical form folded most of the 84 keys together, the loop
    // would pass while testing little.
    EXPECT_GT(distinct, 50u);
}

// Values valid data never holds still make a program: each table's "nothing"
// entry, coordinate sets 6 and 7 read set 0, a reflection mixed by alpha
// counts the cube map as opaque.
TEST_P(DeviceTest, FieldsPastTheirTablesStillCompile) {
    Device* d = MakeDevice();
    std::vector<ShaderCreationParameter> keys;
    // Values 5 to 7 with kinds 1 to 3 make nine keys. Offsets move the wider fields up too:
    // channel shifting gets 29 to 31 and the palette pattern 13 to 15.
    for (uint32_t value = 5; value < 8; ++value) {
        for (uint32_t kind = 1; kind < 4; ++kind) {
            ShaderCreationParameter k;
            k.SetVertexKind(kind);
            k.SetUvSetCount(2);
            k.SetColor1Enable(1);
            k.SetColor1ChannelShifting(value + 24);
            k.SetColor1ColorScale(value);
            k.SetColor1UvSetNoRGB(value);
            k.SetColor2Enable(1);
            k.SetColor2CalculateColor(value);
            k.SetColor2CalculateAlpha(value);
            k.SetColor2UvSetNoAlpha(value);
            k.SetDistortion1Enable(1);
            k.SetDistortion1UvSetNo(value);
            k.SetDistortion1MaskEnable(1);
            k.SetDistortion1MaskUvSetNo(value + 1);
            k.SetOutputColorAlphaControl(3);
            k.SetProjectionMapType(3);
            k.SetPaletteEnable(1);
            k.SetPalettePattern(value + 8);
            k.SetNormalMapEnable(1);
            k.SetNormalMapUvSetNo(value);
            k.SetReflectionEnable(1);
            // Values 5, 6 and 7 become 6, 7 and 6, so the reflection mode stays within 7 and both
            // high modes are tried.
            k.SetReflectionCalculateColor(value + 1 > 7 ? 6 : value + 1);
            k.SetFalloffType(value);
            k.SetVertexColorConvert(7);
            k.SetLightingEnable(1);
            k.SetUseDirectionalLightScene(1);
            k.Canonicalize();
            keys.push_back(k);
        }
    }
    for (const ShaderCreationParameter& key : keys) {
        MIRNCore::IShader* shader = nullptr;
        ASSERT_TRUE(d->CreateShader(key, shader, nullptr));
        EXPECT_NE(shader, nullptr) << "kind " << key.GetVertexKind() << " value " << key.GetColor1ColorScale();
        if (shader != nullptr) shader->Release();
    }
}

TEST_P(DeviceTest, SamplersGetDenseUnitsInSlotOrder) {
    Device* d = MakeDevice();
    ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(1);
    key.SetColor2Enable(1);
    key.SetPaletteEnable(1);
    key.SetPalettePattern(1);
    key.Canonicalize();
    MIRNCore::IShader* shader = nullptr;
    ASSERT_TRUE(d->CreateShader(key, shader, nullptr));
    ASSERT_NE(shader, nullptr);
    Shader* gl = static_cast<Shader*>(shader);
    // SamplerSlots goes from texture unit to slot. Color 1 is off, so slot 0 takes no unit: color
    // 2 in slot 1 gets unit 0 and the palette in slot 5 gets unit 1.
    ASSERT_EQ(gl->SamplerCount, 2u);
    EXPECT_EQ(gl->SamplerSlots[0], 1u);
    EXPECT_EQ(gl->SamplerSlots[1], 5u);
    GLint unit = -1;
    // Reads the value stored in the program, which need not be current. A failed query leaves unit
    // unchanged, at -1 here and at 0 for the palette, so neither check can pass by accident.
    glGetUniformiv(gl->Program, glGetUniformLocation(gl->Program, "g_SamplerColor2"), &unit);
    EXPECT_EQ(unit, 0);
    glGetUniformiv(gl->Program, glGetUniformLocation(gl->Program, "g_SamplerPalette"), &unit);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(gl->VertexUniformCount, 13u);
    EXPECT_EQ(gl->PixelUniformCount, 19u);
    EXPECT_NE(gl->VertexUniformLocations[1], -1) << "g_VS_ViewProjectionMatrix";
    // Position, color, parameters and one coordinate record: 16 + 8 + 4 bytes come before the
    // last, hence offset 28.
    EXPECT_EQ(gl->VertexLayoutCount, 4u);
    EXPECT_EQ(gl->VertexLayout[3].Offset, 28u);
    shader->Release();
}

TEST_P(DeviceTest, KeysEqualAfterCanonicalFormShareOneProgram) {
    Device* d = MakeDevice();
    ShaderCreationParameter a = StripKey(true), b = StripKey(true);
    // The palette isn't enabled, so canonical form has to drop these two fields. StripKey
    // canonicalized before they were set, which is why it is done again.
    b.SetPalettePattern(9);
    b.SetPaletteGOffset(1);
    b.Canonicalize();
    MIRNCore::IShader* first = nullptr;
    ASSERT_TRUE(d->CreateShader(a, first, nullptr));
    MIRNCore::IShader* second = nullptr;
    ASSERT_TRUE(d->GetShader(b, second));
    EXPECT_EQ(first, second);
    first->Release();
    second->Release();
    EXPECT_EQ(d->GetShaderContainer().GetCount(), 1u);
}

TEST_P(DeviceTest, AFailingKeyLeavesNoShaderAndCompilesOnce) {
    Device* d = MakeDevice();
    d->SetShadingLanguageFlavour(0);  // desktop GLSL 1.20: no ES compiler takes it
    const ShaderCreationParameter key = StripKey(true);
    TraceLog trace;
    GLint program = -1;
    // Start from a known current program, so that the check for 0 after the failed builds means
    // something.
    glUseProgram(0);
    // Each attempt gives true with a null shader, and the lookup misses. Only the first may reach
    // the compiler; the failed key is remembered apart from the container, whose count stays 0.
    for (int attempt = 0; attempt < 3; ++attempt) {
        MIRNCore::IShader* shader = nullptr;
        EXPECT_TRUE(d->CreateShader(key, shader, nullptr));
        EXPECT_EQ(shader, nullptr);
        EXPECT_FALSE(d->GetShader(key, shader));
    }
    EXPECT_EQ(trace.Count("glCompileShader"), 1u);
    EXPECT_EQ(d->GetShaderContainer().GetCount(), 0u);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0) << "the current program is put back";
    d->SetShadingLanguageFlavour(2);
    // Changing the flavour back isn't enough, since the key is still remembered as failed and
    // would give null again.
    d->DeleteAllResource();  // forgets failures too
    MIRNCore::IShader* shader = nullptr;
    EXPECT_TRUE(d->CreateShader(key, shader, nullptr));
    ASSERT_NE(shader, nullptr);
    shader->Release();
}

TEST_P(DeviceTest, PushOfAKnownKeyKeepsTheCachedProgram) {
    Device* d = MakeDevice();
    const ShaderCreationParameter key = StripKey(false);
    MIRNCore::IShader* shader = nullptr;
    ASSERT_TRUE(d->CreateShader(key, shader, nullptr));
    MIRNCore::IShader* other = nullptr;
    ShaderCreationParameter otherKey = StripKey(true);
    ASSERT_TRUE(d->CreateShader(otherKey, other, nullptr));
    // Push returns true for a key it already holds but doesn't replace the entry, so the lookup
    // below must still find the first shader.
    EXPECT_TRUE(d->GetShaderContainer().Push(key, other));
    MIRNCore::IShader* found = nullptr;
    ASSERT_TRUE(d->GetShader(key, found));
    EXPECT_EQ(found, shader);
    found->Release();
    shader->Release();
    other->Release();
}

}  // namespace
}  // namespace effects_test

namespace effects_test {
namespace {

TEST_P(DeviceTest, VertexLayoutFollowsKindUvCountAndMorphing) {
    // Records is the expected layout length; the last two fields describe its final record and go
    // unchecked when the length is 0.
    struct Case {
        uint32_t Kind, Uv;
        bool Morph;
        uint32_t Records;
        uint32_t LastOffset, LastStream;
    };
    // Strip vertices (kind 1) have 3 fixed records, then one 8-byte record for every two
    // coordinate sets. Three sets need 2 more, so 5 records with the last at 28 + 8 = 36; six sets
    // need 3, ending at 44. Seven sets give an empty layout, though the program is still made.
    // With morphing the last record reads from stream 1.
    const Case cases[] = {
        {0, 0, false, 5, 44, 0}, {1, 0, false, 3, 24, 0}, {1, 3, false, 5, 36, 0}, {1, 6, false, 6, 44, 0},
        {1, 7, false, 0, 0, 0},  {2, 1, false, 5, 24, 0}, {2, 5, true, 11, 20, 1}, {2, 7, true, 0, 0, 0},
        {3, 0, false, 1, 0, 0},
    };
    Device* d = MakeDevice();
    for (const Case& c : cases) {
        ShaderCreationParameter key;
        key.SetVertexKind(c.Kind);
        key.SetUvSetCount(c.Uv);
        key.SetMorphingEnable(c.Morph);
        key.Canonicalize();
        MIRNCore::IShader* shader = nullptr;
        ASSERT_TRUE(d->CreateShader(key, shader, nullptr));
        ASSERT_NE(shader, nullptr) << "kind " << c.Kind << " uv " << c.Uv;
        const Shader* gl = static_cast<const Shader*>(shader);
        EXPECT_EQ(gl->VertexLayoutCount, c.Records) << "kind " << c.Kind << " uv " << c.Uv;
        // With no records the unsigned index Records - 1 would wrap round to a huge value.
        if (c.Records != 0) {
            EXPECT_EQ(gl->VertexLayout[c.Records - 1].Offset, c.LastOffset) << "kind " << c.Kind << " uv " << c.Uv;
            EXPECT_EQ(gl->VertexLayout[c.Records - 1].Stream, c.LastStream) << "kind " << c.Kind << " uv " << c.Uv;
            EXPECT_EQ(gl->VertexLayout[c.Records - 1].Reserved, 0u);
        }
        // A layout that fills the whole array has no record after its last one to look at.
        if (c.Records < Shader::kMaxVertexLayout) {
            EXPECT_EQ(gl->VertexLayout[c.Records].Location, -1) << "records past the count are all ones";
        }
        shader->Release();
    }
}

}  // namespace
}  // namespace effects_test
