// Fragment text: frame, coordinates, distortion, the colour textures and the
// alpha and output stage. Field values past a piece table take the table's
// "nothing" entry, so no key can read outside a table.
#include "Core/Engine/ShaderFactory/ShaderFactory.h"

namespace MIRNShaderFactory {
namespace OpenGL {
namespace {

using Key = MIRNCore::ShaderCreationParameter;

// Dialect differences are folded into macros here, so the later text can use VARYING, FragColor
// and texture2D throughout. The header has to be appended first because #version must precede
// other statements, and GLSL ES gives fragment floats no default precision.
const char* const kPixelHeader[3] = {
    "#version 120\n\n#define VARYING varying\n\n#define FragColor gl_FragColor\n\n",
    ("#version 140\n\n#define VARYING in\n\n#define texture2D texture\n#define textureCube texture\n\nout vec4 "
     "FragColor;\n\n"),
    "precision highp float;\n\n#define VARYING varying\n\n#define FragColor gl_FragColor\n\n",
};

const char kDeclarations[] =
    "uniform sampler2D g_SamplerColor1;\nuniform sampler2D g_SamplerColor2;\nuniform sampler2D g_SamplerColor3;\n"
    "uniform sampler2D g_SamplerDistortion1;\nuniform sampler2D g_SamplerDistortion2;\n"
    "uniform sampler2D g_SamplerPalette;\nuniform sampler2D g_SamplerNormal;\nuniform samplerCube g_SamplerReflection;\n"
    "uniform sampler2D g_SamplerDepth;\n\n"
    "uniform mat4 g_PS_InverseViewProjectionMatrix;\nuniform mat4 g_PS_WorldInverseMatrix;\n"
    "uniform mat4 g_PS_AlphaLightMatrix;\nuniform vec4 g_PS_AlphaLightParameter;\nuniform vec4 g_PS_EyePosition;\n"
    "uniform vec4 g_PS_ScreenParameter;\nuniform vec4 g_PS_Parameters[2];\nuniform vec4 g_PS_ScreenPosition;\n"
    "uniform vec4 g_PS_UvTransform[12];\nuniform vec4 g_PS_FalloffParameter[4];\nuniform vec4 g_PS_SpecularParameter;\n"
    "uniform vec4 g_PS_SceneAmbientColor;\nuniform vec4 g_PS_SceneLightDirection;\nuniform vec4 g_PS_SceneLightColor;\n"
    "uniform vec4 g_PS_VFXLightAmbient;\nuniform vec4 g_PS_VFXLightDirection;\nuniform vec4 g_PS_VFXLightColor;\n"
    "uniform vec4 g_PS_FogParameter;\nuniform vec4 g_PS_ScreenTextureCoordRect;\n"
    "struct PixelShaderParameter\n{\nvec2 ViewportPosition;\nvec2 ScreenTexCoord;\nvec2 TexCoord[6];\nvec3 Normal;\n"
    "vec3 EyeVector;\nfloat SpecularMask;\n};\n";

// Indexed by vertex kind; names and types have to match what the paired vertex shader writes. The
// differences limit what later steps may read: only kind 1 has V2P_Parameters, only kind 2 has
// V2P_WorldT and V2P_WorldN, and kind 3 lacks V2P_WorldP.
const char* const kVaryings[4] = {
    "VARYING vec4 V2P_Color;\nVARYING vec3 V2P_TexCoord;\nVARYING vec3 V2P_WorldP;\n"
    "VARYING vec4 V2P_WorldViewProjectionPosition;\n",
    "VARYING vec4 V2P_Color;\nVARYING vec4 V2P_Parameters;\nVARYING vec3 V2P_WorldP;\n"
    "VARYING vec4 V2P_WorldViewProjectionPosition;\n",
    "VARYING vec4 V2P_Color;\nVARYING vec3 V2P_WorldP;\nVARYING vec4 V2P_WorldT;\nVARYING vec3 V2P_WorldN;\n"
    "VARYING vec4 V2P_WorldViewProjectionPosition;\n",
    "VARYING vec4 V2P_Color;\nVARYING vec4 V2P_WorldViewProjectionPosition;\n",
};
const char* const kUvVaryings[3] = {"VARYING vec4 V2P_UvSet_1_2;\n", "VARYING vec4 V2P_UvSet_3_4;\n",
                                    "VARYING vec4 V2P_UvSet_5_6;\n"};

// Set i (0-based) as its half of the shared varyings.
const char* const kUvHalf[6] = {"V2P_UvSet_1_2.xy", "V2P_UvSet_1_2.zw", "V2P_UvSet_3_4.xy",
                                "V2P_UvSet_3_4.zw", "V2P_UvSet_5_6.xy", "V2P_UvSet_5_6.zw"};

// The text runs inside a colour block's braces, so the L some entries declare stays local to one
// texture. L is a weighted luminance: pure red gives 0.3.
const char* const kChannelShifting[22] = {
    "\n",
    "SrcColor=vec4(SrcColor.rrr,1.0);\n",
    "SrcColor=vec4(SrcColor.ggg,1.0);\n",
    "SrcColor=vec4(SrcColor.bbb,1.0);\n",
    "SrcColor=vec4(SrcColor.aaa,1.0);\n",
    "SrcColor=vec4(1.0,1.0,1.0,SrcColor.r);\n",
    "SrcColor=vec4(1.0,1.0,1.0,SrcColor.g);\n",
    "SrcColor=vec4(1.0,1.0,1.0,SrcColor.b);\n",
    "SrcColor=vec4(1.0,1.0,1.0,SrcColor.a);\n",
    "SrcColor.a=1.0;\n",
    "SrcColor.a=dot(SrcColor.rgb,vec3(0.3,0.59,0.11));\n",
    "SrcColor=SrcColor.rrrr;\n",
    "SrcColor=SrcColor.gggg;\n",
    "SrcColor=SrcColor.bbbb;\n",
    "SrcColor=SrcColor.aaaa;\n",
    "float L=dot(SrcColor.rgb,vec3(0.30,0.59,0.11));\nSrcColor.rgb=vec3(L,L,L);\n",
    "float L=dot(SrcColor.rgb,vec3(0.30,0.59,0.11));\nSrcColor.rgb=vec3(L,L,L);\nSrcColor.a=1.0;\n",
    "float L=dot(SrcColor.rgb,vec3(0.30,0.59,0.11));\nSrcColor=vec4(L,L,L,SrcColor.r);\n",
    "float L=dot(SrcColor.rgb,vec3(0.30,0.59,0.11));\nSrcColor=vec4(L,L,L,SrcColor.g);\n",
    "float L=dot(SrcColor.rgb,vec3(0.30,0.59,0.11));\nSrcColor=vec4(L,L,L,SrcColor.b);\n",
    "float L=dot(SrcColor.rgb,vec3(0.30,0.59,0.11));\nSrcColor=vec4(L,L,L,L);\n",
    "SrcColor=vec4(1.0,1.0,1.0,1.0);\n",
};
const char* const kColorScale[5] = {"\n", "SrcColor.rgb*=2.0;\n", "SrcColor.rgb*=4.0;\n", "SrcColor.rgb*=0.5;\n",
                                    "SrcColor.a*=2.0;\n"};
const char* const kCalculateColor[7] = {
    "Color.rgb*=SrcColor.rgb;\n",
    "Color.rgb+=SrcColor.rgb;\n",
    "Color.rgb-=SrcColor.rgb;\n",
    "Color.rgb=min(Color.rgb,SrcColor.rgb);\n",
    "Color.rgb=max(Color.rgb,SrcColor.rgb);\n",
    "\n",
    "Color.rgb=mix(Color.rgb,SrcColor.rgb,SrcColor.a);\n",
};
// The empty entry isn't first in this table, so lookups must pass its index: with Piece's default
// of 0, an out-of-range value such as 7 would multiply the colours.
const uint32_t kCalculateColorNothing = 5;
const char* const kCalculateAlpha[6] = {
    "Color.a*=SrcColor.a;\n", "Color.a=min(Color.a,SrcColor.a);\n", "Color.a=max(Color.a,SrcColor.a);\n",
    "\n",                     "Color.a+=SrcColor.a;\n",            "Color.a-=SrcColor.a;\n",
};
const uint32_t kCalculateAlphaNothing = 3;
// Entry 1 premultiplies by alpha. Entry 2 fades to white as alpha falls, which is neutral for a
// multiplying blend: at alpha 0.25 a red of 0.2 becomes 0.75 + 0.05 = 0.8.
const char* const kOutputControl[3] = {"\n", "Color.rgb*=Color.aaa;\n",
                                       "Color.rgb=mix(vec3(1.0,1.0,1.0),Color.rgb,Color.aaa);\n"};
const char* const kZeroCoordinates =
    "Parameter.TexCoord[0]=vec2(0.0,0.0);\nParameter.TexCoord[1]=vec2(0.0,0.0);\n"
    "Parameter.TexCoord[2]=vec2(0.0,0.0);\nParameter.TexCoord[3]=vec2(0.0,0.0);\n"
    "Parameter.TexCoord[4]=vec2(0.0,0.0);\nParameter.TexCoord[5]=vec2(0.0,0.0);\n";

template <uint32_t N>
const char* Piece(const char* const (&table)[N], uint32_t value, uint32_t nothing = 0) {
    return table[value < N ? value : nothing];
}

// Coordinate set numbers index a six-entry array; 6 and 7 read set 0.
uint32_t SetIndex(uint32_t set) { return set < 6 ? set : 0; }

void AppendNumber(uint32_t n, FixedText& text) {
    if (n >= 10) text.AppendDigit(n / 10);
    text.AppendDigit(n % 10);
}

// Leaves the bracket open, because callers close it differently: a plain read ends the statement,
// while a texture call still needs its parenthesis and swizzle.
void AppendTexCoord(uint32_t set, FixedText& text) {
    text.Append("Parameter.TexCoord[");
    text.AppendDigit(SetIndex(set));
}

// Kind 1 reads its strength from its varying, the others from uniforms, x for the first distortion
// and y for the second. One value is enough for kind 1 because GetPixelShaderCode emits the second
// distortion for kind 2 alone.
const char* DistortionStrength(const Key& key, uint32_t which) {
    if (key.GetVertexKind() == 1) return "V2P_Parameters.x";
    return which == 0 ? "g_PS_Parameters[0].x" : "g_PS_Parameters[0].y";
}
const char* AlphaOffsetSource(const Key& key) {
    return key.GetVertexKind() == 1 ? "V2P_Parameters.z" : "g_PS_Parameters[1].z";
}
const char* AlphaThresholdSource(const Key& key) {
    return key.GetVertexKind() == 1 ? "V2P_Parameters.w" : "g_PS_Parameters[1].w";
}

struct ColorFields {
    const char* Sampler;
    uint32_t ScreenCopy, PunchThrough, SetRGB, SetAlpha, ChannelShifting, ColorScale, CalculateColor, CalculateAlpha;
};

// Emits one texture's sample, adjustments and combine step inside its own braces, so the next
// block can declare the same locals again. With first set the result replaces Color and the two
// Calculate fields go unread; otherwise it combines with the Color left by earlier blocks, so call
// order matters.
void ColorBlock(const Key& key, const ColorFields& f, bool first, FixedText& text) {
    text.Append("{\n");
    text.Append("vec2 TexCoord=");
    AppendTexCoord(f.SetRGB, text);
    text.Append("];\n");
    if (f.ScreenCopy) text.Append("TexCoord.y=1.0-TexCoord.y;\n");
    text.Append("vec4 SrcColor=texture2D(");
    text.Append(f.Sampler);
    text.Append(",TexCoord);\n");
    // A second fetch is needed when alpha names another set. It replaces alpha before the channel
    // shift, so the shift sees colour and alpha already merged.
    if (f.SetAlpha != f.SetRGB) {
        text.Append("vec2 TexCoordA=");
        AppendTexCoord(f.SetAlpha, text);
        text.Append("];\n");
        if (f.ScreenCopy) text.Append("TexCoordA.y=1.0-TexCoordA.y;\n");
        text.Append("SrcColor.a=texture2D(");
        text.Append(f.Sampler);
        text.Append(",TexCoordA).a;\n");
    }
    text.Append(Piece(kChannelShifting, f.ChannelShifting));
    // Follows the channel shift, so an alpha taken from a colour channel keeps its stored value,
    // and precedes the scale, so the scale acts on linear colour. A stored 0.5 becomes about
    // 0.218.
    if (key.GetLinearWorkFlow() && !f.ScreenCopy) text.Append("SrcColor.rgb=pow(SrcColor.rgb,vec3(2.2));\n");
    text.Append(Piece(kColorScale, f.ColorScale));
    // Keeps full alpha and drops anything lower: 1.0 gives 1 + 0 = 1, and 0.9 gives 1 - 1 = 0. It
    // follows the scale, so with alpha doubled a sampled 0.5 already counts as full.
    if (f.PunchThrough) text.Append("SrcColor.a=1.0+sign(SrcColor.a-1.0);\n");
    if (first) {
        text.Append("Color=SrcColor;\n");
    } else {
        text.Append(Piece(kCalculateColor, f.CalculateColor, kCalculateColorNothing));
        text.Append(Piece(kCalculateAlpha, f.CalculateAlpha, kCalculateAlphaNothing));
    }
    text.Append("}\n");
}

struct DistortionFields {
    const char* Sampler;
    uint32_t Set, Mask, MaskSet, L8;
};

// Subtracts one distortion texture's offset from the targeted UV sets. The texture is sampled
// before any set is changed, so a distortion may target the set it reads; the second distortion
// samples with whatever shift the first has left.
void DistortionBlock(const Key& key, uint32_t which, const DistortionFields& f, FixedText& text) {
    text.Append("{\n");
    text.Append("vec3 TexDistortion=texture2D(");
    text.Append(f.Sampler);
    text.Append(",");
    AppendTexCoord(f.Set, text);
    text.Append("]).rgb;\n");
    if (f.L8) text.Append("TexDistortion.gb=TexDistortion.rr;\n");
    // 127/255 is the rest value: a byte of 127 moves nothing, and 255 gives about 0.502 times the
    // strength.
    text.Append("vec2 Value=(TexDistortion.rg-127.0/255.0)*");
    text.Append(DistortionStrength(key, which));
    text.Append(";\n");
    if (f.Mask) {
        // When the mask shares the offset's set, the first fetch already holds it in blue.
        // Comparing through SetIndex treats 0, 6 and 7 as one set, as the emitted text does.
        if (SetIndex(f.MaskSet) != SetIndex(f.Set)) {
            text.Append("TexDistortion.b=texture2D(");
            text.Append(f.Sampler);
            text.Append(",");
            AppendTexCoord(f.MaskSet, text);
            text.Append(f.L8 ? "]).r;\n" : "]).b;\n");
        }
        text.Append("Value*=TexDistortion.b;\n");
    }
    for (uint32_t k = 0; k < 6; ++k) {
        if (!key.GetDistortionTarget(which, k)) continue;
        text.Append("Parameter.TexCoord[");
        text.AppendDigit(k);
        text.Append("]-=Value;\n");
    }
    text.Append("}\n");
}

// Decides whether the frame computes ViewportPosition and ScreenTexCoord. Kind 3 and soft
// particles rebuild a world position from them, and screen-mapped UV sets read ScreenTexCoord. All
// six flags are checked whatever the set count.
bool NeedsScreenPosition(const Key& key) {
    if (key.GetVertexKind() == 3 || key.GetSoftParticle()) return true;
    for (uint32_t set = 0; set < 6; ++set)
        if (!key.GetUvSetNotScreen(set)) return true;
    return false;
}

// Declares the TexCoord1 to TexCoord6 names that CreationModelUV reads, so it has to run first.
// Numbers past the set count repeat the last counted set: with a count of 2, TexCoord3 to
// TexCoord6 take V2P_UvSet_1_2.zw.
void ModelLocals(const Key& key, FixedText& text) {
    const uint32_t count = key.GetUvSetCount();
    if (count == 7) return;
    for (uint32_t n = 1; n <= 6; ++n) {
        text.Append("vec2 TexCoord");
        text.AppendDigit(n);
        if (count == 0) {
            text.Append("=vec2(0.0, 0.0);\n");
            continue;
        }
        text.Append("=");
        text.Append(kUvHalf[(n < count ? n : count) - 1]);
        text.Append(";\n");
    }
}

// Rebuilds the scene point behind the pixel from depth, moves it into local space and makes UVs
// from its x and z. LocalPosition and Radius are emitted outside any braces because
// GetPixelShaderCode reads them again to clip the shape.
void ProjectionCoordinates(const Key& key, FixedText& text) {
    // Depth is stretched from 0..1 to OpenGL's -1..1 clip range, and dividing by w after the
    // inverse matrix undoes the perspective. UV.y is flipped because ScreenTexCoord was built with
    // y pointing down.
    text.Append(
        "vec2 UV=Parameter.ScreenTexCoord;\nUV.y=1.0-UV.y;\nfloat Depth=texture2D(g_SamplerDepth,UV).x*2.0-1.0;\n"
        "vec4 WorldP=g_PS_InverseViewProjectionMatrix*vec4(Parameter.ViewportPosition.xy,Depth,1.0);\n"
        "WorldP=WorldP.xyzw/WorldP.wwww;\nvec4 LocalPosition=g_PS_WorldInverseMatrix*WorldP;\n"
        "vec2 LocalTexCoord=LocalPosition.xz;\n");
    // Maps 1 and 2 are polar. In map 1 a point at x 0.25, z 0 has radius 0.25 and angle pi/2,
    // giving (0.5, 0.75). Map 2 starts U at the inner radius: with that at 0.25, a radius of 0.375
    // gives 0.125 / 0.25 = 0.5.
    const uint32_t map = key.GetProjectionMapType();
    if (map == 1)
        text.Append(
            "float Radius=length(LocalTexCoord);\nfloat Radian=atan(LocalTexCoord.x, LocalTexCoord.y);\n"
            "LocalTexCoord.x=Radius*2.0;\nLocalTexCoord.y=(Radian/3.1415926535897932384626433832795)*0.5+0.5;\n");
    else if (map == 2)
        text.Append(
            "float Radius=length(LocalTexCoord);\nfloat Radian=atan(LocalTexCoord.x, LocalTexCoord.y);\n"
            "LocalTexCoord.x=(Radius-g_PS_Parameters[0].z)/(0.5-g_PS_Parameters[0].z);\n"
            "LocalTexCoord.y=(Radian/3.1415926535897932384626433832795)*0.5+0.5;\n");
    // Map type 3 has no shape of its own: its coordinates are still made, unshifted
    // and unclipped, so the colour blocks read defined values.
    text.Append(
        "vec2 TexCoord1=LocalTexCoord;\nvec2 TexCoord2=LocalTexCoord;\nvec2 TexCoord3=LocalTexCoord;\n"
        "vec2 TexCoord4=LocalTexCoord;\nvec2 TexCoord5=LocalTexCoord;\nvec2 TexCoord6=LocalTexCoord;\n");
    Pixel::CreationModelUV(key, text);
    // The shift by 0.5 comes after the UV transforms, so for map 0 they act around the centre of
    // the square, not its corner.
    if (map == 0)
        text.Append(
            "Parameter.TexCoord[0]+=vec2(0.5,0.5);\nParameter.TexCoord[1]+=vec2(0.5,0.5);\n"
            "Parameter.TexCoord[2]+=vec2(0.5,0.5);\nParameter.TexCoord[3]+=vec2(0.5,0.5);\n"
            "Parameter.TexCoord[4]+=vec2(0.5,0.5);\nParameter.TexCoord[5]+=vec2(0.5,0.5);\n");
}

// Expects alpha already clamped to 0..1. Smooth wins over fast when both are set, and neither
// discards; the plain test does, as does kind 0 with its fixed threshold.
void AlphaTest(const Key& key, FixedText& text) {
    if (!key.GetAlphaTest()) return;
    if (key.GetVertexKind() == 0) {
        text.Append("if(Color.a<=0.75)discard;\n");
        return;
    }
    const char* threshold = AlphaThresholdSource(key);
    if (key.GetSmoothAlphaTest()) {
        text.Append("if(Color.a<");
        text.Append(threshold);
        text.Append("){\n");
        text.Append("float aMax=");
        text.Append(threshold);
        text.Append(";\n");
        // Alpha ramps down over 0.05 below the threshold instead of cutting off: with a threshold
        // of 0.5, alpha 0.475 becomes 0.5 * 0.025 / 0.05 = 0.25, and the ramp meets the unchanged
        // values at 0.5.
        text.Append("float aMin=aMax-0.05;\n");
        text.Append("Color.a=aMax*(Color.a-aMin)/(aMax-aMin);\n");
        text.Append("}\n");
    } else if (key.GetFastAlphaTest()) {
        text.Append("Color.a=float(Color.a>");
        text.Append(threshold);
        text.Append(");\n");
    } else {
        text.Append("if(Color.a<=");
        text.Append(threshold);
        text.Append(")discard;\n");
    }
}

}  // namespace

namespace Pixel {

// Kind 1 takes its coordinates straight from the varyings, with no transform. For counts 1 to 6
// the first loop writes the counted sets and the second fills the rest, so a block naming a set
// past the count still reads a written value.
void CreationUV(const Key& key, FixedText& text) {
    const uint32_t count = key.GetUvSetCount();
    if (count == 7) return;
    if (count == 0) {
        text.Append(kZeroCoordinates);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        text.Append("Parameter.TexCoord[");
        text.AppendDigit(i);
        text.Append("]=");
        text.Append(key.GetUvSetNotScreen(i) ? kUvHalf[i] : "Parameter.ScreenTexCoord");
        text.Append(";\n");
    }
    for (uint32_t i = count; i < 6; ++i) {
        text.Append("Parameter.TexCoord[");
        text.AppendDigit(i);
        text.Append(count == 1 ? "]=V2P_UvSet_1_2.xy;\n" : "]=V2P_UvSet_1_2.zw;\n");
    }
}

// Applies a two-row transform to each counted set. The TexCoord1 to TexCoord6 locals must already
// be declared, by ModelLocals or ProjectionCoordinates. Sets past the count copy the last counted
// TexCoord untransformed.
void CreationModelUV(const Key& key, FixedText& text) {
    const uint32_t count = key.GetUvSetCount();
    text.Append("vec4 Source;\n");
    if (count == 7) return;
    if (count == 0) {
        text.Append(kZeroCoordinates);
        return;
    }
    for (uint32_t i = 1; i <= count; ++i) {
        const uint32_t j = i - 1;
        if (key.GetUvSetNotScreen(j)) {
            text.Append("Source=vec4(TexCoord");
            text.AppendDigit(i);
            text.Append(",0.0,1.0);\n");
        } else {
            // Subtracting g_PS_ScreenPosition here and adding it back after the dot products makes
            // the transform pivot on that point.
            text.Append("Source=vec4(Parameter.ScreenTexCoord,0.0,1.0);\nSource.xy-=g_PS_ScreenPosition.xy;\n");
        }
        for (uint32_t axis = 0; axis < 2; ++axis) {
            text.Append("Parameter.TexCoord[");
            text.AppendDigit(j);
            text.Append(axis == 0 ? "].x=dot(Source,g_PS_UvTransform[" : "].y=dot(Source,g_PS_UvTransform[");
            // Set j owns rows 2j and 2j + 1: j = 2 reads row 4 for x and row 5 for y. The last set
            // uses 10 and 11, which AppendDigit alone would cut to one digit.
            AppendNumber(2 * j + axis, text);
            text.Append("]);\n");
        }
        if (!key.GetUvSetNotScreen(j)) {
            text.Append("Parameter.TexCoord[");
            text.AppendDigit(j);
            text.Append("]+=g_PS_ScreenPosition.xy;\n");
        }
    }
    for (uint32_t k = count; k < 6; ++k) {
        text.Append("Parameter.TexCoord[");
        text.AppendDigit(k);
        text.Append("]=TexCoord");
        text.AppendDigit(count);
        text.Append(";\n");
    }
}

void Color2(const Key& key, FixedText& text) {
    const ColorFields f = {"g_SamplerColor2",
                           key.GetColor2ScreenCopy(),
                           key.GetColor2PunchThrough(),
                           key.GetColor2UvSetNoRGB(),
                           key.GetColor2UvSetNoAlpha(),
                           key.GetColor2ChannelShifting(),
                           key.GetColor2ColorScale(),
                           key.GetColor2CalculateColor(),
                           key.GetColor2CalculateAlpha()};
    ColorBlock(key, f, false, text);
}

void Color3(const Key& key, FixedText& text) {
    const ColorFields f = {"g_SamplerColor3",
                           key.GetColor3ScreenCopy(),
                           key.GetColor3PunchThrough(),
                           key.GetColor3UvSetNoRGB(),
                           key.GetColor3UvSetNoAlpha(),
                           key.GetColor3ChannelShifting(),
                           key.GetColor3ColorScale(),
                           key.GetColor3CalculateColor(),
                           key.GetColor3CalculateAlpha()};
    ColorBlock(key, f, false, text);
}

void Distortion1(const Key& key, FixedText& text) {
    const DistortionFields f = {"g_SamplerDistortion1", key.GetDistortion1UvSetNo(), key.GetDistortion1MaskEnable(),
                                key.GetDistortion1MaskUvSetNo(), key.GetDistortion1L8()};
    DistortionBlock(key, 0, f, text);
}

void Distortion2(const Key& key, FixedText& text) {
    const DistortionFields f = {"g_SamplerDistortion2", key.GetDistortion2UvSetNo(), key.GetDistortion2MaskEnable(),
                                key.GetDistortion2MaskUvSetNo(), key.GetDistortion2L8()};
    DistortionBlock(key, 1, f, text);
}

}  // namespace Pixel

// Builds the whole fragment program: header, declarations, varyings, then main. Inside main,
// coordinates are made first, distortion shifts them, colour blocks sample through them, and the
// fades, alpha test and output steps finish. The vertex kind gates the steps, since each may read
// only varyings that kind declares. The caller's text is cleared first, so one buffer can serve
// many keys.
bool Factory::GetPixelShaderCode(const Key& key, FixedText& text) const {
    const uint32_t kind = key.GetVertexKind();
    text.Reset();
    text.Append(kPixelHeader[m_Type <= eShaderType_GLSLES ? m_Type : eShaderType_GLSLES]);
    text.Append(kDeclarations);
    text.Append(kVaryings[kind]);
    if (kind == 1 || kind == 2)
        for (uint32_t i = 0; i < UvGroup(key.GetUvSetCount()); ++i) text.Append(kUvVaryings[i]);

    text.Append("void main()\n{\n");
    // ViewportPosition keeps the -1..1 position with y up for the inverse matrix, while
    // ScreenTexCoord comes from a flipped 0..1 one: y = 1, the top edge, becomes -0.5 + 0.5 = 0.
    // Both branches declare Parameter because later steps need it either way.
    if (NeedsScreenPosition(key))
        text.Append(
            "PixelShaderParameter Parameter;\n"
            "vec2 PixelPosition=V2P_WorldViewProjectionPosition.xy/V2P_WorldViewProjectionPosition.ww;\n"
            "Parameter.ViewportPosition=PixelPosition;\n"
            "PixelPosition=((PixelPosition*vec2(+0.5,-0.5))+0.5)/g_PS_ScreenParameter.xy;\n"
            "PixelPosition=PixelPosition*g_PS_ScreenParameter.xy;\n"
            "Parameter.ScreenTexCoord=PixelPosition*g_PS_ScreenTextureCoordRect.xy+g_PS_ScreenTextureCoordRect.zw;\n");
    else
        text.Append("PixelShaderParameter Parameter;\n");

    switch (kind) {
    case 0: text.Append("Parameter.TexCoord[0]=V2P_TexCoord.xy;\n"); break;
    case 1: Pixel::CreationUV(key, text); break;
    case 2:
        text.Append("Parameter.EyeVector=normalize(g_PS_EyePosition.xyz-V2P_WorldP);\n");
        ModelLocals(key, text);
        Pixel::CreationModelUV(key, text);
        break;
    default: ProjectionCoordinates(key, text); break;
    }

    // Distortion has to sit between making the coordinates and the first colour block, or the
    // shift would miss the samples. Kind 0 writes TexCoord[0] alone and skips it.
    if (kind != 0 && key.GetDistortion1Enable()) Pixel::Distortion1(key, text);
    if (kind == 2 && key.GetDistortion2Enable()) Pixel::Distortion2(key, text);
    if (kind == 2) Pixel::Normal(key, text);

    text.Append("vec4 Color;\n");
    if (key.GetColor1Enable()) {
        const ColorFields f = {"g_SamplerColor1",
                               key.GetColor1ScreenCopy(),
                               key.GetColor1PunchThrough(),
                               key.GetColor1UvSetNoRGB(),
                               key.GetColor1UvSetNoAlpha(),
                               key.GetColor1ChannelShifting(),
                               key.GetColor1ColorScale(),
                               0,
                               0};
        ColorBlock(key, f, true, text);
    } else {
        text.Append("Color=vec4(1.0,1.0,1.0,1.0);\n");
    }
    const bool palette = key.GetPaletteEnable() != 0;
    const uint32_t timing = key.GetPaletteApplyTiming();
    // Timing places the palette among the colour blocks: 0 before the second texture, 1 after it,
    // 2 after the third, even when those textures are off. Kind 0 samples only the first texture,
    // so it ignores timing.
    if (kind == 0) {
        if (palette) Pixel::Palette(key, text);
    } else {
        if (palette && timing == 0) Pixel::Palette(key, text);
        if (key.GetColor2Enable()) Pixel::Color2(key, text);
        if (palette && timing == 1) Pixel::Palette(key, text);
        if (key.GetColor3Enable()) Pixel::Color3(key, text);
        if (palette && timing == 2) Pixel::Palette(key, text);
    }
    if (kind == 2) Pixel::ReflectionFalloffLighting(key, text);

    text.Append("Color*=V2P_Color;\n");
    // Fades by the distance between the scene point behind the pixel and V2P_WorldP, which kind 3
    // lacks. With g_PS_ScreenParameter.z at 2 and w at 0, a gap of 0.5 multiplies alpha by 0.25.
    if (kind <= 2 && key.GetSoftParticle())
        text.Append(
            "{\nvec2 UV=Parameter.ScreenTexCoord;\nUV.y=1.0-UV.y;\n"
            "float Depth=texture2D(g_SamplerDepth,UV).x*2.0-1.0;\n"
            "vec4 Position=g_PS_InverseViewProjectionMatrix*vec4(Parameter.ViewportPosition.xy,Depth,1.0);\n"
            "vec3 FinalPosition=Position.xyz/Position.www;\nfloat Distance=length(FinalPosition.xyz-V2P_WorldP);\n"
            "float Rate=clamp(Distance/g_PS_ScreenParameter.z,-1.0,+1.0)+g_PS_ScreenParameter.w;\n"
            "Color.a*=Rate;\n}\n");
    // Kind 3 has no world position varying: its key never carries an alpha light.
    if (kind != 3 && key.GetAlphaLight())
        text.Append(
            "{\nvec4 Position=(g_PS_AlphaLightMatrix*vec4(V2P_WorldP,1.0));\n"
            "float Rate=min(1.0,(length(Position.xyz)-g_PS_AlphaLightParameter.x)/g_PS_AlphaLightParameter.y);\n"
            "Color.a*=Rate;\n}\n");
    if (kind != 0 && key.GetAlphaOffsetEnable()) {
        text.Append("Color.a+=");
        text.Append(AlphaOffsetSource(key));
        text.Append(";\n");
    }
    // The fades and the offset can push alpha out of range, as 0.9 plus an offset of 0.3 does. The
    // clamp comes before the alpha test and output control so that both work on 0..1.
    text.Append("Color.a=clamp(Color.a,0.0,1.0);\n");
    if (kind == 3) {
        const uint32_t map = key.GetProjectionMapType();
        if (map == 0)
            text.Append("Color.a*=step(abs(LocalPosition.x),0.5)*step(abs(LocalPosition.z),0.5);\n");
        else if (map == 1)
            text.Append("Color.a*=step(Radius,0.5);\n");
        else if (map == 2)
            text.Append("Color.a*=step(g_PS_Parameters[0].z,Radius)*step(Radius,0.5);\n");
        // Softens the shape near its local y limits: alpha is untouched up to |y| = 0.4, and at
        // 0.45 it is scaled by 0.05 * 10 = 0.5.
        text.Append("Color.a*=min(0.1,0.5-abs(LocalPosition.y))*10.0;\n");
    }
    AlphaTest(key, text);
    // The output control reads the real alpha, so it has to run before OutputAlphaOne overwrites
    // that with 1.
    text.Append(Piece(kOutputControl, key.GetOutputColorAlphaControl()));
    if (key.GetOutputAlphaOne()) text.Append("Color.a=1.0;\n");
    if (key.GetApplyFog()) text.Append("Color.rgb=mix(Color.rgb,g_PS_FogParameter.rgb,g_PS_FogParameter.a);\n");
    text.Append("FragColor=Color;\n}\n");
    // Overflow is sticky until Reset, so this one check covers all the appends above.
    return text.IsComplete();
}

}  // namespace OpenGL
}  // namespace MIRNShaderFactory
