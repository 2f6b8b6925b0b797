// Vertex text: header, the uniform block, then the part of the key's vertex kind.
#include "Core/Engine/ShaderFactory/ShaderFactory.h"

namespace MIRNShaderFactory {
namespace OpenGL {
namespace {

using Key = MIRNCore::ShaderCreationParameter;

// Indexed by eShaderType. The two macros let the same pieces serve the attribute/varying dialects
// and the in/out one. It goes first in the text because GLSL wants #version ahead of the other
// code.
const char* const kVertexHeader[3] = {
    "#version 120\n#define ATTRIBUTE attribute\n#define VARYING varying\n",
    "#version 140\n#define ATTRIBUTE in\n#define VARYING out\n",
    "precision highp float;\n#define ATTRIBUTE attribute\n#define VARYING varying\n",
};

const char kUniforms[] =
    "uniform mat4 g_VS_BillboardMatrix;\nuniform mat4 g_VS_WorldMatrix;\nuniform mat4 g_VS_ViewProjectionMatrix;\n"
    "uniform vec4 g_VS_BillboardParameter;\nuniform vec4 g_VS_RootColor;\nuniform vec4 g_VS_BaseColor;\n"
    "uniform vec4 g_VS_Parameters;\nuniform vec4 g_VS_SceneAmbientColor;\nuniform vec4 g_VS_SceneLightDirection;\n"
    "uniform vec4 g_VS_SceneLightColor;\nuniform vec4 g_VS_VFXLightAmbient;\nuniform vec4 g_VS_VFXLightDirection;\n"
    "uniform vec4 g_VS_VFXLightColor;\nuniform vec4 g_VS_StretchParameter;\n";

// Needs WorldViewProjectionPosition and PolygonOffset in scope, and must come before gl_Position
// is assigned. Multiplying by w makes the shift constant after the perspective divide: with w 10
// and an offset of 0.01, z drops by 0.1 and the depth by 0.01.
const char kDepthBias[] =
    "{\nfloat Bias=WorldViewProjectionPosition.w*PolygonOffset;\nWorldViewProjectionPosition.z-=Bias;\n}\n";

const char* const kUvAttributes[3] = {"ATTRIBUTE vec4 IN_UvSet_1_2;\n", "ATTRIBUTE vec4 IN_UvSet_3_4;\n",
                                      "ATTRIBUTE vec4 IN_UvSet_5_6;\n"};
const char* const kUvVaryings[3] = {"VARYING vec4 V2P_UvSet_1_2;\n", "VARYING vec4 V2P_UvSet_3_4;\n",
                                    "VARYING vec4 V2P_UvSet_5_6;\n"};
// UVs arrive scaled by a thousand, so 500 becomes 0.5. Each vec4 carries two sets.
const char* const kUvCopies[3] = {"V2P_UvSet_1_2=IN_UvSet_1_2*0.001;\n", "V2P_UvSet_3_4=IN_UvSet_3_4*0.001;\n",
                                  "V2P_UvSet_5_6=IN_UvSet_5_6*0.001;\n"};

// Model colours only. Entries 2 to 5 make the colour white and use one of its channels as alpha;
// entry 6 ignores the vertex colour altogether. The empty entries keep it as it is.
const char* const kVertexColorConvert[8] = {
    "",
    "LocalC.a = 1.0;\n",
    "LocalC = vec4(1.0,1.0,1.0,LocalC.r);\n",
    "LocalC = vec4(1.0,1.0,1.0,LocalC.g);\n",
    "LocalC = vec4(1.0,1.0,1.0,LocalC.b);\n",
    "LocalC = vec4(1.0,1.0,1.0,LocalC.a);\n",
    "LocalC = vec4(1.0,1.0,1.0,1.0);\n",
    "",
};

// Takes the first group pieces. The callers pass the same group for attributes, varyings and
// copies, so each copy has its declarations: a set count of 3 gives group 2, which covers sets 1
// to 4.
void AppendUv(const char* const* pieces, uint32_t group, FixedText& text) {
    for (uint32_t i = 0; i < group; ++i) text.Append(pieces[i]);
}

// Overwrites the depth, so it has to follow the gl_Position assignment and replaces the effect of
// the bias there. z=w divides to a depth of 1, z=0 to 0. V2P_WorldViewProjectionPosition keeps the
// unforced value.
void AppendFarClip(const Key& key, FixedText& text) {
    if (!key.GetPasteFarClip()) return;
    text.Append(key.GetPasteFarClipZero() ? "gl_Position.z=0.0;" : "gl_Position.z=gl_Position.w;");
}

// IN_Offset packs three things: xy is the corner's offset from the centre, z the polygon offset,
// and w the palette offset, which leaves through V2P_TexCoord.z.
void Billboard(const Key& key, FixedText& text) {
    text.Append(
        "ATTRIBUTE vec3 IN_Position;\nATTRIBUTE vec4 IN_Offset;\nATTRIBUTE vec3 IN_Rotation;\n"
        "ATTRIBUTE vec2 IN_TexCoord;\nATTRIBUTE vec4 IN_Color;\n");
    text.Append(
        "VARYING vec4 V2P_Color;\nVARYING vec3 V2P_TexCoord;\nVARYING vec3 V2P_WorldP;\n"
        "VARYING vec4 V2P_WorldViewProjectionPosition;\n");
    // mat3 takes columns, and the corner is turned about Z, then X, then Y; another order gives a
    // different pose. The 0.5 turns full sizes into half extents, so an offset of 2 lands 1 unit
    // from the centre. Colours are scaled by a thousand, so 1000 means 1.0.
    text.Append(
        "void main()\n{\nfloat CosX=cos(IN_Rotation.x);\nfloat SinX=sin(IN_Rotation.x);\n"
        "float CosY=cos(IN_Rotation.y);\nfloat SinY=sin(IN_Rotation.y);\nfloat CosZ=cos(IN_Rotation.z);\n"
        "float SinZ=sin(IN_Rotation.z);\n"
        "mat3 mRotA=mat3(vec3(CosZ,SinZ,  0.0),vec3(-SinZ,CosZ, 0.0),vec3( 0.0,  0.0, 1.0));\n"
        "mat3 mRotB=mat3(vec3(1.0,  0.0,  0.0),vec3(  0.0,CosX,SinX),vec3( 0.0,-SinX,CosX));\n"
        "mat3 mRotC=mat3(vec3(CosY, 0.0,-SinY),vec3(  0.0, 1.0, 0.0),vec3(SinY,  0.0,CosY));\n"
        "vec3 BasePosition=vec3(IN_Offset.xy,0.0);\nBasePosition=mRotC*(mRotB*(mRotA*BasePosition));\n"
        "BasePosition=mat3(g_VS_BillboardMatrix)*(BasePosition*0.5)+IN_Position;\nvec3 WorldP=BasePosition;\n"
        "vec4 WorldViewProjectionPosition=g_VS_ViewProjectionMatrix*vec4(WorldP,1.0);\n"
        "vec4 Color=IN_Color*0.001*g_VS_RootColor;\n");
    text.Append("float PolygonOffset=IN_Offset.z;\n");
    text.Append(kDepthBias);
    // The xy shift is added in clip space, before the divide by w, so its effect on screen shrinks
    // with distance under a perspective projection.
    text.Append(
        "WorldViewProjectionPosition.xy+=g_VS_BillboardParameter.xy;\ngl_Position=WorldViewProjectionPosition;\n"
        "V2P_WorldViewProjectionPosition=WorldViewProjectionPosition;\nV2P_Color=Color;\n"
        "V2P_TexCoord.xy=IN_TexCoord;\nV2P_TexCoord.z=IN_Offset.w;\nV2P_WorldP=WorldP;\n");
    AppendFarClip(key, text);
    text.Append("}\n");
}

// Positions are already in world space, so the world matrix is not applied; IN_Position.w carries
// the polygon offset of each vertex.
void Strip(const Key& key, FixedText& text) {
    const uint32_t group = UvGroup(key.GetUvSetCount());
    text.Append("ATTRIBUTE vec4 IN_Position;\nATTRIBUTE vec4 IN_Color;\nATTRIBUTE vec4 IN_Parameters;\n");
    AppendUv(kUvAttributes, group, text);
    text.Append(
        "VARYING vec4 V2P_Color;\nVARYING vec4 V2P_Parameters;\nVARYING vec3 V2P_WorldP;\n"
        "VARYING vec4 V2P_WorldViewProjectionPosition;\n");
    AppendUv(kUvVaryings, group, text);
    text.Append(
        "void main()\n{\nvec4 WorldP=vec4(IN_Position.xyz, 1.0);\n"
        "vec4 WorldViewProjectionPosition=(g_VS_ViewProjectionMatrix*WorldP);\n");
    text.Append("float PolygonOffset=IN_Position.w;\n");
    text.Append(kDepthBias);
    // The xyz parameters are remapped from 0..1 to -1..1, so a stored 0.5 means 0; y is the
    // palette offset the fragment text reads. w passes through unchanged.
    text.Append(
        "gl_Position=WorldViewProjectionPosition;\nV2P_WorldViewProjectionPosition=WorldViewProjectionPosition;\n"
        "V2P_Color=IN_Color*0.001*g_VS_RootColor;\nV2P_Parameters.xyz=(IN_Parameters.xyz*2.0)-1.0;\n"
        "V2P_Parameters.w=IN_Parameters.w;\nV2P_WorldP=WorldP.xyz;\n");
    AppendUv(kUvCopies, group, text);
    AppendFarClip(key, text);
    text.Append("}\n");
}

// Builds the text in dependency order: local values, colour conversion, normal and tangent, the
// optional stretches, then projection. The stretch by speed reads V2P_WorldN, so the normal must
// be written before it.
void Model(const Key& key, FixedText& text) {
    const uint32_t group = UvGroup(key.GetUvSetCount());
    text.Append(
        "ATTRIBUTE vec4 IN_Position;\nATTRIBUTE vec4 IN_Tangent;\nATTRIBUTE vec3 IN_Normal;\n"
        "ATTRIBUTE vec4 IN_Color;\n");
    AppendUv(kUvAttributes, group, text);
    if (key.GetMorphingEnable())
        text.Append(
            "ATTRIBUTE vec4 IN_PositionTarget;\nATTRIBUTE vec4 IN_TangentTarget;\nATTRIBUTE vec3 IN_NormalTarget;\n"
            "ATTRIBUTE vec4 IN_ColorTarget;\n");
    text.Append(
        "VARYING vec4 V2P_Color;\nVARYING vec3 V2P_WorldP;\nVARYING vec4 V2P_WorldT;\nVARYING vec3 V2P_WorldN;\n"
        "VARYING vec4 V2P_WorldViewProjectionPosition;\n");
    AppendUv(kUvVaryings, group, text);
    // Both branches open main and declare the same four Local names, so the pieces after them need
    // not know about morphing. A g_VS_Parameters.y of 0 gives the source shape, 1 the target.
    if (key.GetMorphingEnable())
        text.Append(
            "void main()\n{\nvec3 LocalP=mix(IN_Position.xyz,IN_PositionTarget.xyz,g_VS_Parameters.y);\n"
            "vec4 LocalT=mix(IN_Tangent,IN_TangentTarget,g_VS_Parameters.y);\n"
            "vec3 LocalN=mix(IN_Normal,IN_NormalTarget,g_VS_Parameters.y);\n"
            "vec4 LocalC=mix(IN_Color,IN_ColorTarget,g_VS_Parameters.y);\n");
    else
        text.Append(
            "void main()\n{\nvec3 LocalP=IN_Position.xyz;\nvec4 LocalT=IN_Tangent;\nvec3 LocalN=IN_Normal;\n"
            "vec4 LocalC=IN_Color;\n");
    text.Append(kVertexColorConvert[key.GetVertexColorConvert()]);
    // Stored directions are centred on 0.5; subtracting it restores their signs and normalize
    // restores their length. The tangent's w keeps the shifted value, since the normal-map text
    // tests just its sign.
    text.Append(
        "LocalT-=0.5;\nLocalN-=0.5;\nmat3 WorldMatrix3x3=mat3(g_VS_WorldMatrix);\n"
        "V2P_WorldN.xyz=normalize(WorldMatrix3x3*LocalN.xyz);\nV2P_WorldT.xyz=normalize(WorldMatrix3x3*LocalT.xyz);\n"
        "V2P_WorldT.w=LocalT.w;\n");
    // LocalN is centred but not normalized here. A unit normal packed into 0..1 has length 0.5 at
    // this point, so a w of 2 pushes the vertex out by 1 local unit.
    if (key.GetStretchNormal())
        text.Append(
            "LocalP += LocalN * g_VS_StretchParameter.w;\nvec4 WorldP=(g_VS_WorldMatrix*vec4(LocalP,1.0));\n");
    else
        text.Append("vec4 WorldP=(g_VS_WorldMatrix*vec4(LocalP,1.0));\n");
    // Vertices facing along the stretch vector stay and those facing against it trail behind. For
    // a vector of length 1, a normal along it gives Rate 1 and no move, one across it 0.5 and half
    // the vector, one against it 0 and the whole vector.
    if (key.GetStretchSpeed())
        text.Append(
            "vec3 WorldPPrev=WorldP.xyz - g_VS_StretchParameter.xyz;\n"
            "float Rate = (dot(g_VS_StretchParameter.xyz, normalize(V2P_WorldN))*0.5)+0.5;\n"
            "WorldP.xyz = mix(WorldPPrev, WorldP.xyz, Rate);\n"
            "vec4 WorldViewProjectionPosition=(g_VS_ViewProjectionMatrix*WorldP);\n");
    else
        text.Append("vec4 WorldViewProjectionPosition=(g_VS_ViewProjectionMatrix*WorldP);\n");
    // One offset from a uniform serves the whole model, unlike the per-vertex offsets of the other
    // two kinds that use the bias.
    text.Append("float PolygonOffset=g_VS_Parameters.x;\n");
    text.Append(kDepthBias);
    text.Append(
        "gl_Position=WorldViewProjectionPosition;\nV2P_WorldViewProjectionPosition=WorldViewProjectionPosition;\n"
        "V2P_WorldP=WorldP.xyz;\nV2P_Color=LocalC*g_VS_RootColor*g_VS_BaseColor;\n");
    AppendUv(kUvCopies, group, text);
    AppendFarClip(key, text);
    text.Append("}\n");
}

// Takes no key because nothing here varies: there is no depth bias, far-clip paste, UV set or
// vertex colour, and the colour comes from uniforms alone.
void Projection(FixedText& text) {
    text.Append("ATTRIBUTE vec4 IN_Position;\n");
    text.Append("VARYING vec4 V2P_Color;\nVARYING vec4 V2P_WorldViewProjectionPosition;\n");
    text.Append(
        "void main()\n{\nvec3 vInPosition=IN_Position.xyz;\n\nvec4 WorldP=(g_VS_WorldMatrix*vec4(vInPosition,1.0));\n"
        "vec4 WorldViewProjectionPosition=(g_VS_ViewProjectionMatrix*WorldP);\n\n"
        "gl_Position=WorldViewProjectionPosition;\nV2P_WorldViewProjectionPosition=WorldViewProjectionPosition;\n"
        "V2P_Color=g_VS_RootColor*g_VS_BaseColor;\n}\n");
}

}  // namespace

// Clears the text first, so a reused buffer does not keep an earlier shader. The result is false
// when the text is not complete, and it should not be compiled then.
bool Factory::GetVertexShaderCode(const Key& key, FixedText& text) const {
    text.Reset();
    // A type above the last table entry is given the GLSLES header, which keeps the index in
    // range.
    text.Append(kVertexHeader[m_Type <= eShaderType_GLSLES ? m_Type : eShaderType_GLSLES]);
    text.Append(kUniforms);
    switch (key.GetVertexKind()) {
    case 0: Billboard(key, text); break;
    case 1: Strip(key, text); break;
    case 2: Model(key, text); break;
    default: Projection(text); break;
    }
    return text.IsComplete();
}

}  // namespace OpenGL
}  // namespace MIRNShaderFactory
