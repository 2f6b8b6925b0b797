/*
 * Constant data tying each uniform to a kind, a count and a first register, and each texture slot
 * to a sampler name. The header's extern declarations give these const arrays external linkage,
 * which const at namespace scope otherwise lacks.
 */
#include "Engine/Listenner/DeviceOpenGL/RegisterTable.h"

namespace MIRNEngine {
namespace OpenGL {

// Rows need not follow register order: the view-projection matrix at 8 comes before the world
// matrix at 4. A new row needs kVertexRowCount raised; removing one without lowering it leaves a
// zeroed entry with a null Name.
const RegisterRow kVertexRegisterTable[kVertexRowCount] = {
    {"g_VS_BillboardMatrix", eRegisterKind_Rows, 1, 0},
    {"g_VS_ViewProjectionMatrix", eRegisterKind_Matrix, 1, 8},
    {"g_VS_WorldMatrix", eRegisterKind_Rows, 1, 4},
    {"g_VS_RootColor", eRegisterKind_Vectors, 1, 13},
    {"g_VS_BaseColor", eRegisterKind_Vectors, 1, 14},
    {"g_VS_Parameters", eRegisterKind_Vectors, 1, 15},
    {"g_VS_SceneAmbientColor", eRegisterKind_Vectors, 1, 16},
    {"g_VS_SceneLightDirection", eRegisterKind_Vectors, 1, 17},
    {"g_VS_SceneLightColor", eRegisterKind_Vectors, 1, 18},
    {"g_VS_VFXLightAmbient", eRegisterKind_Vectors, 1, 19},
    {"g_VS_VFXLightDirection", eRegisterKind_Vectors, 1, 20},
    {"g_VS_VFXLightColor", eRegisterKind_Vectors, 1, 21},
    {"g_VS_StretchParameter", eRegisterKind_Vectors, 1, 22},
};

// Ranges of vector rows must not overlap: g_PS_UvTransform has 12 vectors from 18, so it ends at
// 29 and g_PS_FalloffParameter starts at 30.
const RegisterRow kPixelRegisterTable[kPixelRowCount] = {
    {"g_PS_WorldInverseMatrix", eRegisterKind_Rows, 1, 4},
    {"g_PS_InverseViewProjectionMatrix", eRegisterKind_Matrix, 1, 0},
    {"g_PS_AlphaLightMatrix", eRegisterKind_Rows, 1, 8},
    {"g_PS_AlphaLightParameter", eRegisterKind_Vectors, 1, 12},
    {"g_PS_EyePosition", eRegisterKind_Vectors, 1, 13},
    {"g_PS_ScreenParameter", eRegisterKind_Vectors, 1, 14},
    {"g_PS_Parameters", eRegisterKind_Vectors, 2, 15},
    {"g_PS_ScreenPosition", eRegisterKind_Vectors, 1, 17},
    {"g_PS_UvTransform", eRegisterKind_Vectors, 12, 18},
    {"g_PS_FalloffParameter", eRegisterKind_Vectors, 4, 30},
    {"g_PS_SpecularParameter", eRegisterKind_Vectors, 1, 34},
    {"g_PS_SceneAmbientColor", eRegisterKind_Vectors, 1, 35},
    {"g_PS_SceneLightDirection", eRegisterKind_Vectors, 1, 36},
    {"g_PS_SceneLightColor", eRegisterKind_Vectors, 1, 37},
    {"g_PS_VFXLightAmbient", eRegisterKind_Vectors, 1, 38},
    {"g_PS_VFXLightDirection", eRegisterKind_Vectors, 1, 39},
    {"g_PS_VFXLightColor", eRegisterKind_Vectors, 1, 40},
    {"g_PS_FogParameter", eRegisterKind_Vectors, 1, 41},
    {"g_PS_ScreenTextureCoordRect", eRegisterKind_Vectors, 1, 42},
};

// Holds as many names as GLHelper::kMaxTextureUnits has units.
const char* const kSamplerNames[9] = {
    "g_SamplerColor1",  "g_SamplerColor2", "g_SamplerColor3",     "g_SamplerDistortion1", "g_SamplerDistortion2",
    "g_SamplerPalette", "g_SamplerNormal", "g_SamplerReflection", "g_SamplerDepth",
};

}  // namespace OpenGL
}  // namespace MIRNEngine
