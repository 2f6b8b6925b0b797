// Fragment pieces of the palette, the model's normal, reflection, rim falloff
// and lighting.
#include "Core/Engine/ShaderFactory/ShaderFactory.h"

namespace MIRNShaderFactory {
namespace OpenGL {
namespace {

using Key = MIRNCore::ShaderCreationParameter;

// Indexed by vertex kind. A billboard carries the offset per vertex in V2P_TexCoord.z and a strip
// in V2P_Parameters.y, which the vertex part has already remapped as x*2-1. The other two kinds
// read one uniform for the whole draw.
const char* const kPaletteOffset[4] = {"float offset=V2P_TexCoord.z;\n", "float offset=V2P_Parameters.y;\n",
                                       "float offset=g_PS_Parameters[1].y;\n", "float offset=g_PS_Parameters[1].y;\n"};

// Pattern 0 only: each enabled channel is its own coordinate. Both texture coordinates get the
// same value, so the lookup runs along the palette's diagonal. A line reads and writes a single
// channel, so leaving one out does not disturb the rest.
const char* const kChannelLookup[4] = {
    "Color.r=texture2D(g_SamplerPalette,Color.rr).r;\n", "Color.g=texture2D(g_SamplerPalette,Color.gg).g;\n",
    "Color.b=texture2D(g_SamplerPalette,Color.bb).b;\n", "Color.a=texture2D(g_SamplerPalette,Color.aa).a;\n"};
const char* const kChannelGamma[4] = {"Color.r=pow(Color.r,2.2);\n", "Color.g=pow(Color.g,2.2);\n",
                                      "Color.b=pow(Color.b,2.2);\n", "Color.a=pow(Color.a,2.2);\n"};

// Patterns 0 to 15; 11 to 15 look nothing up.
const char* const kPatternLookup[16] = {
    nullptr,
    "Color.rgb=texture2D(g_SamplerPalette,Color.rr).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.gg).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.bb).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.aa).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.rr).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.gg).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.bb).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.aa).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.rr).rgb;\n",
    "Color.rgb=texture2D(g_SamplerPalette,Color.rr).rgb;\n",
    nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Types 1 and 2 compare the normal with the eye vector, 3 and 4 with the fixed direction in
// g_PS_FalloffParameter[2]. Types 2 and 4 fold the dot product into a triangle wave: with y at 0,
// dot 1 gives fract(1.0)=0 and a rate of 1, dot 0 gives 0, dot -1 gives 1 again. Color is scaled
// with its alpha; an empty entry leaves it unchanged.
const char* const kFalloff[8] = {
    "",
    "float Dot=abs(dot(Parameter.EyeVector,Parameter.Normal));\n"
    "float Rate=pow(Dot,g_PS_FalloffParameter[3].x)+g_PS_FalloffParameter[3].y;\nRate=clamp(Rate,0.0,1.0);\n"
    "Color*=mix(g_PS_FalloffParameter[0],g_PS_FalloffParameter[1],Rate);\n",
    "float Rate=dot(Parameter.EyeVector,Parameter.Normal);\nRate=(Rate*0.5)+0.5+g_PS_FalloffParameter[3].y;\n"
    "Rate=abs((fract(Rate))*2.0-1.0);\nRate=pow(Rate,g_PS_FalloffParameter[3].x);\n"
    "Color*=mix(g_PS_FalloffParameter[0],g_PS_FalloffParameter[1],Rate);\n",
    "float Dot=abs(dot(g_PS_FalloffParameter[2].xyz,Parameter.Normal));\n"
    "float Rate=pow(Dot,g_PS_FalloffParameter[3].x)+g_PS_FalloffParameter[3].y;\nRate=clamp(Rate,0.0,1.0);\n"
    "Color*=mix(g_PS_FalloffParameter[0],g_PS_FalloffParameter[1],Rate);\n",
    "float Rate=dot(g_PS_FalloffParameter[2].xyz,Parameter.Normal);\n"
    "Rate=(Rate*0.5)+0.5+g_PS_FalloffParameter[3].y;\nRate=abs((fract(Rate))*2.0-1.0);\n"
    "Rate=pow(Rate,g_PS_FalloffParameter[3].x);\n"
    "Color*=mix(g_PS_FalloffParameter[0],g_PS_FalloffParameter[1],Rate);\n",
    "",
    "",
    "",
};

// Blends the cube-map colour into Color. The "\n" entries leave Color equal to OriginalColor, so
// the strength mix that follows has no effect for them.
const char* const kReflectionCalculateColor[8] = {
    "Color.rgb*=SrcColor.rgb;\n",
    "Color.rgb+=SrcColor.rgb;\n",
    "Color.rgb-=SrcColor.rgb;\n",
    "Color.rgb=min(Color.rgb,SrcColor.rgb);\n",
    "Color.rgb=max(Color.rgb,SrcColor.rgb);\n",
    "\n",
    // Mix by the texel's alpha: a cube-map sample here has no alpha, so it
    // counts as opaque and replaces the colour (the strength mix follows).
    "Color.rgb=SrcColor.rgb;\n",
    "\n",
};

// The half-range dot product picks the palette texel: facing away gives 0, edge-on 0.5, facing the
// light 1, each moved by the palette offset. Like the other two terms it adds to LightResult
// inside its own braces, so the same text can be appended once per light without redeclaring N and
// L.
const char kRampLight[] =
    "{\nvec2 offset=g_PS_Parameters[1].yy;\nvec3 N=Normal;\nvec3 L=-LightDirection;\nfloat LN=dot(L,N)*0.5+0.5;\n"
    "LightResult+=LightColor*texture2D(g_SamplerPalette,vec2(LN,LN)+offset).rgb;\n}\n";
// Alpha2 arrives already squared in the uniform. G has the usual division by EN and LN cancelled
// into it, which is why Specular has no separate division. Metallic is scaled by the mask from the
// normal map's alpha, so a mask of 0 leaves pure Diffuse.
const char kPhysicalLight[] =
    "{\nfloat Alpha2=g_PS_SpecularParameter.x;\nfloat Metallic=g_PS_SpecularParameter.y*SpecularMask;\n"
    "float Fo=g_PS_SpecularParameter.z;\n\nvec3 N=Normal;\nvec3 L=-LightDirection;\nvec3 E=EyeVector;\n"
    "vec3 H=normalize(L+E);\nfloat EN=clamp(dot(E,N),0.0,1.0);\nfloat LN=clamp(dot(L,N),0.0,1.0);\n"
    "float EH=clamp(dot(E,H),0.0,1.0);\nfloat NH=dot(N,H);\n\nfloat DTemp=NH*NH*(Alpha2-1.0)+1.0;\n"
    "float GTemp=1.0-Alpha2;\nfloat EH2=EH*EH;\nfloat EH4=EH2*EH2;\nfloat F=Fo+(1.0-Fo)*EH4;\n"
    "float D=Alpha2/(DTemp*DTemp);\n"
    "float G=1.0/(EN+sqrt(Alpha2+GTemp*EN*EN))/(LN+sqrt(Alpha2+GTemp*LN*LN));\n\nfloat Specular=D*F*G;\n\n"
    "float Diffuse=(1.0-F)*LN;\n\nLightResult+=LightColor*mix(Diffuse,Specular,Metallic);\n}\n";
const char kLambertLight[] =
    "{\nvec3 N=Normal;\nvec3 L=-LightDirection;\nfloat LN=clamp(dot(L,N),0.0,1.0);\n\nLightResult+=LightColor*LN;\n}\n";

// The palette ramp wins over the physical term when the key asks for both. The returned text
// expects Normal, EyeVector, SpecularMask, LightDirection, LightColor and LightResult to be
// declared around it.
const char* LightTerm(const Key& key) {
    if (key.GetPaletteEnable() && key.GetPaletteLight()) return kRampLight;
    if (key.GetPhysicalBasedLight()) return kPhysicalLight;
    return kLambertLight;
}

}  // namespace

namespace Pixel {

// Appends a braced block that rewrites Color in place. The steps build on each other: brightness,
// gamma, offset, then lookup, because the final channel values serve as palette coordinates.
void Palette(const Key& key, FixedText& text) {
    if (!key.GetPaletteEnable()) return;
    const uint32_t pattern = key.GetPalettePattern();
    // In the linear workflow rgb goes back to gamma space to serve as a coordinate, and the
    // looked-up colour is then raised to 2.2 to be linear again.
    const bool linear = key.GetLinearWorkFlow() != 0;
    text.Append("{\n");
    text.Append(kPaletteOffset[key.GetVertexKind()]);
    // These patterns look up by brightness: rgb becomes grey first, so pure red turns into 0.3 in
    // each channel and the Color.rr coordinate carries it.
    if (pattern == 9 || pattern == 10) text.Append("float L=dot(Color.rgb,vec3(0.3,0.59,0.11));\nColor.rgb=vec3(L,L,L);\n");
    // pow takes a vector exponent for a vector base.
    if (linear) text.Append("Color.rgb=pow(Color.rgb,vec3(1.0/2.2));\n");

    const uint32_t offsets[4] = {key.GetPaletteROffset(), key.GetPaletteGOffset(), key.GetPaletteBOffset(),
                                 key.GetPaletteAOffset()};
    // Builds one swizzle from the flagged channels in rgba order: G and A flagged give
    // "Color.ga+=offset;". With no flag the statement is skipped, since an empty swizzle would not
    // compile.
    if (offsets[0] || offsets[1] || offsets[2] || offsets[3]) {
        text.Append("Color.");
        for (uint32_t c = 0; c < 4; ++c)
            if (offsets[c]) text.Append(&"rgba"[c], 1);
        text.Append("+=offset;\n");
    }
    if (pattern == 0) {
        const uint32_t enables[4] = {key.GetPaletteREnable(), key.GetPaletteGEnable(), key.GetPaletteBEnable(),
                                     key.GetPaletteAEnable()};
        for (uint32_t c = 0; c < 4; ++c)
            if (enables[c]) text.Append(kChannelLookup[c]);
        if (linear)
            for (uint32_t c = 0; c < 4; ++c)
                if (enables[c]) text.Append(kChannelGamma[c]);
    } else if (pattern <= 10) {
        // Patterns 5 to 8 repeat the rgb lookups of 1 to 4 and differ in looking up alpha as well,
        // further down.
        text.Append(kPatternLookup[pattern]);
        if (linear) text.Append("Color.rgb=pow(Color.rgb,vec3(2.2));\n");
    }
    const bool alphaLookup = (pattern >= 5 && pattern <= 8) || pattern == 10;
    // An L8 palette holds its value in red, so red is copied over green and blue, and alpha
    // becomes opaque where it would have been looked up.
    if (key.GetPaletteL8()) {
        text.Append("Color.gb=Color.rr;\n");
        if (alphaLookup) text.Append("Color.a=1.0;\n");
    } else if (alphaLookup) {
        // Must stay after the rgb lookup: pattern 8 uses Color.aa as the coordinate there, and an
        // earlier write would change it.
        text.Append("Color.a=texture2D(g_SamplerPalette,Color.aa).a;\n");
    }
    text.Append("}\n");
}

// Sets Parameter.Normal and Parameter.SpecularMask on both paths, so the text of
// ReflectionFalloffLighting, which reads them, must come later. The V2P_WorldN and V2P_WorldT
// inputs are written by the model's vertex part.
void Normal(const Key& key, FixedText& text) {
    if (key.GetNormalMapEnable()) {
        text.Append("vec4 TexNormal=texture2D(g_SamplerNormal,Parameter.TexCoord[");
        const uint32_t set = key.GetNormalMapUvSetNo();
        // One digit is written as the array index; a set number of 6 or more falls back to set 0.
        text.AppendDigit(set < 6 ? set : 0);
        // Subtracting 0.5 without doubling is enough because the result is normalized: a texel of
        // (0.5,0.5,1) gives (0,0,0.5) and ends as N. Scaling xy beforehand sets the bump strength,
        // 0 flattening it. The vertex part stores the tangent's w less 0.5, so 0 arrives as -0.5
        // and flips B, while 1 arrives as 0.5 and does not.
        text.Append(
            "]);\nvec3 NormalVector=TexNormal.xyz-0.5;\nNormalVector.xy*=g_PS_Parameters[1].x;\n"
            "vec3 T=V2P_WorldT.xyz;\nvec3 N=V2P_WorldN;\nvec3 B=cross(T,N)*(V2P_WorldT.w<0.0?-1.0:+1.0);\n"
            "mat3 LocalMatrix=mat3(T,B,N);\nParameter.Normal=LocalMatrix*NormalVector;\n"
            "Parameter.Normal=normalize(Parameter.Normal);\nParameter.SpecularMask=TexNormal.a;\n");
    } else {
        text.Append("Parameter.Normal=normalize(V2P_WorldN);\nParameter.SpecularMask=1.0;\n");
    }
}

// Order matters: reflection changes Color first, then falloff scales it, then lighting multiplies
// it, so the reflection is lit too. Separate braces are needed because reflection and falloff both
// declare Rate.
void ReflectionFalloffLighting(const Key& key, FixedText& text) {
    const bool physical = key.GetPhysicalBasedLight() != 0;
    if (key.GetReflectionEnable()) {
        text.Append("{\n");
        text.Append("vec3 OriginalColor=Color.rgb;\n");
        text.Append("vec3 uv=reflect(-Parameter.EyeVector,Parameter.Normal);\n");
        text.Append(physical ? "vec3 SrcColor=textureCube(g_SamplerReflection,uv,g_PS_SpecularParameter.w).rgb;\n"
                             : "vec3 SrcColor=textureCube(g_SamplerReflection,uv).rgb;\n");
        // The cube-map colour is made linear before the blend, so that both operands are in the
        // same space.
        if (key.GetLinearWorkFlow()) text.Append("SrcColor.rgb=pow(SrcColor.rgb,vec3(2.2));\n");
        text.Append(kReflectionCalculateColor[key.GetReflectionCalculateColor()]);
        text.Append(physical ? "float Rate=g_PS_Parameters[0].w*Parameter.SpecularMask;\n"
                             : "float Rate=g_PS_Parameters[0].w;\n");
        text.Append("Color.rgb=mix(OriginalColor,Color.rgb,Rate);\n");
        text.Append("}\n");
    }
    text.Append("{\n");
    text.Append(kFalloff[key.GetFalloffType()]);
    text.Append("}\n");
    if (key.GetLightingEnable()) {
        // LightResult starts at zero and collects the ambient colour and light term of each light
        // in use. With neither light in use it stays zero and rgb turns black.
        text.Append(
            "{\nvec3 Normal=Parameter.Normal;\nvec3 EyeVector=Parameter.EyeVector;\n"
            "float SpecularMask=Parameter.SpecularMask;\nvec3 LightDirection, LightColor;\n"
            "vec3 LightResult=vec3(0.0,0.0,0.0);\n");
        if (key.GetUseDirectionalLightScene()) {
            text.Append(
                "LightResult+=g_PS_SceneAmbientColor.rgb;\nLightDirection=g_PS_SceneLightDirection.xyz;\n"
                "LightColor=g_PS_SceneLightColor.rgb;\n");
            text.Append(LightTerm(key));
        }
        if (key.GetUseDirectionalLightVFX()) {
            text.Append(
                "LightResult+=g_PS_VFXLightAmbient.rgb;\nLightDirection=g_PS_VFXLightDirection.xyz;\n"
                "LightColor=g_PS_VFXLightColor.rgb;\n");
            text.Append(LightTerm(key));
        }
        text.Append("Color.rgb=Color.rgb*LightResult;\n}\n");
    }
}

}  // namespace Pixel
}  // namespace OpenGL
}  // namespace MIRNShaderFactory
