/*
 * Builds shader keys field by field, has the factory turn them into GLSL text and checks that
 * text: its ending, the order of its pieces, how often a piece occurs. Nothing here compiles a
 * shader, so a failure means that the wording changed. Most cases go through the Vertex and Pixel
 * helpers, which run a whole generator, while the palette cases call that one block directly so
 * its text can be compared in full. A default key has no bit set, so a case names just the
 * settings it depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Engine/ShaderFactory/ShaderFactory.h"

using MIRNCore::ShaderCreationParameter;
using MIRNShaderFactory::FixedText;
using MIRNShaderFactory::ShaderFactory;

namespace {

// The returned string is a copy of the text up to its first zero character, made before the heap
// buffer is freed at return.
std::string Vertex(const ShaderCreationParameter& key, ShaderFactory::ePlatformType platform = ShaderFactory::ePlatformType_OpenGLES) {
    auto text = std::make_unique<FixedText>();
    ShaderFactory::GetVertexShaderCode(platform, key, *text);
    return text->Text;
}
std::string Pixel(const ShaderCreationParameter& key) {
    auto text = std::make_unique<FixedText>();
    ShaderFactory::GetPixelShaderCode(ShaderFactory::ePlatformType_OpenGLES, key, false, *text);
    return text->Text;
}
// The search resumes one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}
// The size test must come first: with a tail longer than the text the unsigned subtraction would
// wrap round and compare would throw std::out_of_range.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(FixedText, AnAppendThatDoesNotFitIsRefusedAndMarked) {
    auto text = std::make_unique<FixedText>();
    const std::string chunk(1000, 'x');
    // Sixteen chunks of 1000 make 16000 characters, which still fit with their terminator. The
    // seventeenth would need 17000 and is refused whole: Length stays at 16000 instead of taking
    // the part that had room.
    for (int i = 0; i < 16; ++i) text->Append(chunk.c_str());
    EXPECT_FALSE(text->Overflowed);
    EXPECT_EQ(text->Length, 16000u);
    text->Append(chunk.c_str());
    EXPECT_TRUE(text->Overflowed);
    EXPECT_EQ(text->Length, 16000u) << "nothing written past the buffer";
    // The terminator still stands right behind the last accepted character, so the text remains a
    // valid C string after the refusal.
    EXPECT_EQ(text->Text[16000], '\0');
    EXPECT_FALSE(text->IsComplete());
}

// The vertex kind is left at 0, the billboard. Comparing the end of the text proves that the depth
// line is the last statement, so nothing after it can change the depth again.
TEST(ShaderFactory, BillboardFarClipEndsTheBody) {
    ShaderCreationParameter key;
    key.SetPasteFarClip(1);
    EXPECT_TRUE(EndsWith(Vertex(key), "V2P_WorldP=WorldP;\ngl_Position.z=gl_Position.w;}\n"));
    // The first flag is still set here, so this also shows that the zero variant wins when both
    // are on. The other variant sets z to w, which the perspective division turns into 1, the far
    // plane.
    key.SetPasteFarClipZero(1);
    EXPECT_TRUE(EndsWith(Vertex(key), "V2P_WorldP=WorldP;\ngl_Position.z=0.0;}\n"));
}

TEST(ShaderFactory, ProjectionIgnoresFarClip) {
    ShaderCreationParameter key;
    key.SetVertexKind(3);
    key.SetPasteFarClip(1);
    // The search covers any write to the depth, so neither of the two far clip variants may appear
    // for kind 3.
    EXPECT_EQ(Vertex(key).find("gl_Position.z"), std::string::npos);
}

TEST(ShaderFactory, PlatformsSelectTheHeader) {
    ShaderCreationParameter key;
    EXPECT_EQ(Vertex(key, ShaderFactory::ePlatformType_OpenGLES), Vertex(key, ShaderFactory::ePlatformType_OpenGLES3));
    // rfind with start position 0 can match at the very beginning alone, which makes this a prefix
    // test.
    EXPECT_EQ(Vertex(key, ShaderFactory::ePlatformType_OpenGL120).rfind("#version 120\n", 0), 0u);
    // The value 7 is no platform the factory knows; the result is an empty text, not a fallback to
    // one of the known headers.
    EXPECT_EQ(Vertex(key, ShaderFactory::ePlatformType(7)), "");
}

TEST(ShaderFactory, MorphingModelAttributeOrder) {
    ShaderCreationParameter key;
    key.SetVertexKind(2);
    key.SetMorphingEnable(1);
    key.SetUvSetCount(3);
    key.SetVertexColorConvert(2);
    const std::string v = Vertex(key);
    // The semicolon is part of each name so that "IN_Position;" can't match inside
    // "IN_PositionTarget;". Two coordinate sets share one attribute, so a count of 3 needs the
    // pairs 1_2 and 3_4 but not 5_6.
    const char* order[] = {"IN_Position;", "IN_Tangent;", "IN_Normal;", "IN_Color;", "IN_UvSet_1_2;",
                           "IN_UvSet_3_4;", "IN_PositionTarget;", "IN_TangentTarget;", "IN_NormalTarget;",
                           "IN_ColorTarget;"};
    size_t at = 0;
    for (const char* name : order) {
        // Each search starts where the last name was found, which is what enforces the order. A
        // miss has to stop the test, since npos as the next start would make the following
        // searches fail too.
        const size_t found = v.find(name, at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
    EXPECT_EQ(v.find("IN_UvSet_5_6"), std::string::npos);
    // The order of the two lines matters: the colour is first blended with its morph target, and
    // the conversion then works on the blended value, moving red into alpha and making the rest
    // white.
    EXPECT_NE(v.find("vec4 LocalC=mix(IN_Color,IN_ColorTarget,g_VS_Parameters.y);\n"
                     "LocalC = vec4(1.0,1.0,1.0,LocalC.r);\n"),
              std::string::npos);
}

// There are six coordinate sets at most. A count of 7 is treated as no sets at all, not cut down
// to 6, and the vertex and pixel texts must agree on that.
TEST(ShaderFactory, UvCountSevenIsNone) {
    for (uint32_t kind : {1u, 2u}) {
        ShaderCreationParameter key;
        key.SetVertexKind(kind);
        key.SetUvSetCount(7);
        EXPECT_EQ(Vertex(key).find("UvSet"), std::string::npos) << kind;
        EXPECT_EQ(Pixel(key).find("UvSet"), std::string::npos) << kind;
    }
}

TEST(ShaderFactory, StripCoordinatesByCount) {
    ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(6);
    // A set whose flag is 0 reads the screen coordinate instead, so the flags are needed to see
    // the vertex halves. Sets are packed in pairs: index 4 is the xy half of V2P_UvSet_5_6, index
    // 5 its zw half.
    for (uint32_t set = 0; set < 6; ++set) key.SetUvSetNotScreen(set, 1);
    std::string p = Pixel(key);
    const char* halves[6] = {"V2P_UvSet_1_2.xy", "V2P_UvSet_1_2.zw", "V2P_UvSet_3_4.xy",
                             "V2P_UvSet_3_4.zw", "V2P_UvSet_5_6.xy", "V2P_UvSet_5_6.zw"};
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(p.find("Parameter.TexCoord[" + std::to_string(i) + "]=" + halves[i] + ";\n"), std::string::npos);
    key.SetUvSetCount(3);
    key.SetUvSetNotScreen(0, 0);
    p = Pixel(key);
    EXPECT_NE(p.find("Parameter.TexCoord[0]=Parameter.ScreenTexCoord;\n"), std::string::npos);
    // Coordinates past the count are still assigned. With three sets, indices 3 to 5 repeat the
    // second set's half, V2P_UvSet_1_2.zw, not the third set's.
    for (int i = 3; i < 6; ++i)
        EXPECT_NE(p.find("Parameter.TexCoord[" + std::to_string(i) + "]=V2P_UvSet_1_2.zw;\n"), std::string::npos);
}

TEST(ShaderFactory, SeparateAlphaSetAddsOneFetch) {
    ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(2);
    key.SetColor1Enable(1);
    EXPECT_EQ(Occurrences(Pixel(key), "texture2D(g_SamplerColor1"), 1u);
    // Colour stays on set 0 while alpha moves to set 1. One fetch serves both as long as they
    // share a set; once they differ, alpha needs a fetch of its own.
    key.SetColor1UvSetNoAlpha(1);
    EXPECT_EQ(Occurrences(Pixel(key), "texture2D(g_SamplerColor1"), 2u);
}

TEST(ShaderFactory, ScreenCopyHasNoGammaLine) {
    ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(1);
    key.SetColor1Enable(1);
    key.SetLinearWorkFlow(1);
    EXPECT_NE(Pixel(key).find("SrcColor.rgb=pow(SrcColor.rgb,vec3(2.2));"), std::string::npos);
    // LinearWorkFlow stays on, so the screen copy flag alone removes the conversion.
    key.SetColor1ScreenCopy(1);
    EXPECT_EQ(Pixel(key).find("SrcColor.rgb=pow(SrcColor.rgb,vec3(2.2));"), std::string::npos);
}

// For vertex kind 0 the smooth flag has no effect: the threshold is the constant 0.75, and an
// alpha of exactly 0.75 is discarded too.
TEST(ShaderFactory, BillboardAlphaTestIsFixed) {
    ShaderCreationParameter key;
    key.SetAlphaTest(1);
    key.SetSmoothAlphaTest(1);
    EXPECT_NE(Pixel(key).find("if(Color.a<=0.75)discard;\n"), std::string::npos);
    EXPECT_EQ(Pixel(key).find("aMax"), std::string::npos);
}

TEST(ShaderFactory, PaletteBlocks) {
    struct Case {
        uint32_t Pattern;
        bool L8, Linear, AOnly;
        const char* Expected;
    };
    // Each expected text is the whole block, so an extra line fails as well as a missing one. The
    // offset is declared even in the rows that never use it. Pattern 0 with only alpha enabled
    // touches nothing but alpha; pattern 5 looks the colour up by red, and the L8 line then
    // spreads red over green and blue; pattern 11 does no lookup, yet the gamma and L8 lines are
    // still written.
    const Case cases[] = {
        {0, false, false, true,
         "{\nfloat offset=V2P_Parameters.y;\nColor.a+=offset;\nColor.a=texture2D(g_SamplerPalette,Color.aa).a;\n}\n"},
        {5, true, false, false,
         "{\nfloat offset=V2P_Parameters.y;\nColor.rgb=texture2D(g_SamplerPalette,Color.rr).rgb;\nColor.gb=Color.rr;\n"
         "Color.a=1.0;\n}\n"},
        {11, true, true, false,
         "{\nfloat offset=V2P_Parameters.y;\nColor.rgb=pow(Color.rgb,vec3(1.0/2.2));\nColor.gb=Color.rr;\n}\n"},
    };
    for (const Case& c : cases) {
        ShaderCreationParameter key;
        key.SetVertexKind(1);
        key.SetPaletteEnable(1);
        key.SetPalettePattern(c.Pattern);
        key.SetPaletteL8(c.L8);
        key.SetLinearWorkFlow(c.Linear);
        if (c.AOnly) {
            key.SetPaletteAEnable(1);
            key.SetPaletteAOffset(1);
        }
        auto text = std::make_unique<FixedText>();
        MIRNShaderFactory::OpenGL::Pixel::Palette(key, *text);
        EXPECT_EQ(std::string(text->Text), c.Expected) << "pattern " << c.Pattern;
    }
}

// Two offsets are merged into one statement on the ra components. Alpha alone gives
// "Color.a+=offset;", as the first palette case shows.
TEST(ShaderFactory, RedAndAlphaOffsetsShareOneLine) {
    ShaderCreationParameter key;
    key.SetPaletteEnable(1);
    key.SetPaletteROffset(1);
    key.SetPaletteAOffset(1);
    auto text = std::make_unique<FixedText>();
    MIRNShaderFactory::OpenGL::Pixel::Palette(key, *text);
    EXPECT_NE(std::string(text->Text).find("Color.ra+=offset;\n"), std::string::npos);
}

TEST(ShaderFactory, LightingGetsOneTermPerLightAndRampWins) {
    ShaderCreationParameter key;
    key.SetVertexKind(2);
    key.SetLightingEnable(1);
    key.SetPhysicalBasedLight(1);
    key.SetUseDirectionalLightScene(1);
    key.SetUseDirectionalLightVFX(1);
    EXPECT_EQ(Occurrences(Pixel(key), "float Specular=D*F*G;"), 2u);
    // PhysicalBasedLight is still set, so the ramp must replace the physical term and not be added
    // to it. The count stays at two because each of the two lights gets its own ramp fetch.
    key.SetPaletteEnable(1);
    key.SetPaletteLight(1);
    const std::string p = Pixel(key);
    EXPECT_EQ(Occurrences(p, "float Specular=D*F*G;"), 0u);
    EXPECT_EQ(Occurrences(p, "texture2D(g_SamplerPalette,vec2(LN,LN)+offset)"), 2u);
}

// Values past a piece table take its "nothing" entry instead of reading on.
TEST(ShaderFactory, ValuesPastATableWriteNothing) {
    ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(1);
    key.SetColor1Enable(1);
    // Set cuts a value to the width of its field, so 7 and 31 stand for a field's highest value:
    // ChannelShifting has five bits and holds 31 in full.
    key.SetColor1ColorScale(7);
    key.SetColor1ChannelShifting(31);
    key.SetColor2Enable(1);
    key.SetColor2CalculateColor(7);
    key.SetColor2CalculateAlpha(7);
    key.SetOutputColorAlphaControl(3);
    const std::string p = Pixel(key);
    EXPECT_EQ(p.find("SrcColor.rgb*="), std::string::npos);
    EXPECT_EQ(p.find("Color.rgb*=SrcColor"), std::string::npos);
    EXPECT_EQ(p.find("Color.a*=SrcColor"), std::string::npos);
    // The empty line before FragColor is the place of the output control's piece, which is empty
    // for the value 3.
    EXPECT_TRUE(EndsWith(p, "Color.a=clamp(Color.a,0.0,1.0);\n\nFragColor=Color;\n}\n"));
}

}  // namespace
