/*
 * Holds the field table of the shader key and the step that brings a key to its common form.
 * Canonicalize first clears fields by vertex kind, then lets the remaining enable bits decide
 * which dependent fields are reset. The later checks read bits that the earlier ones may have
 * cleared, so the order of the blocks matters.
 */
#include "Core/Engine/Graphics/ShaderCreationParameter.h"

namespace MIRNCore {

// Rows come from the same list as eField, so a field's enum value is its row index. A field added
// to the list reaches the enum, this table and the accessors together.
const ShaderCreationParameter::FieldInfo ShaderCreationParameter::m_FieldTable[eField_Count] = {
#define MIRN_SHADER_KEY_ROW(name, bit, width) {#name, bit, width},
    MIRN_SHADER_KEY_FIELDS(MIRN_SHADER_KEY_ROW)
#undef MIRN_SHADER_KEY_ROW
};

namespace {
// Indexed by draw mode: modes 0 to 3 give 0, mode 4 gives 2 and mode 5 gives 1. The values fit the
// two-bit OutputColorAlphaControl field.
const uint32_t kOutputColorAlphaControlTable[6] = {0, 0, 0, 0, 2, 1};
}  // namespace

uint32_t ShaderCreationParameter::OutputColorAlphaControlFromDrawMode(uint32_t drawMode) {
    return drawMode < 6 ? kOutputColorAlphaControlTable[drawMode] : kOutputColorAlphaControlTable[0];
}

void ShaderCreationParameter::Canonicalize() {
    // By vertex kind: what the kind's shaders never read.
    switch (GetVertexKind()) {
    // With the set count at 0, the loop after the switch marks all six sets as not screen. Colour
    // 1 is the one colour layer this kind can keep.
    case 0:
        SetProjectionMapType(0);
        SetMorphingEnable(0);
        SetNormalMapEnable(0);
        SetFalloffType(0);
        SetVertexColorConvert(0);
        SetUvSetCount(0);
        SetColor2Enable(0);
        SetColor3Enable(0);
        SetDistortion1Enable(0);
        SetDistortion2Enable(0);
        SetReflectionEnable(0);
        SetLightingEnable(0);
        SetStretchNormal(0);
        SetStretchSpeed(0);
        break;
    case 1:
        SetProjectionMapType(0);
        SetMorphingEnable(0);
        SetNormalMapEnable(0);
        SetFalloffType(0);
        SetVertexColorConvert(0);
        SetReflectionEnable(0);
        SetDistortion2Enable(0);
        SetLightingEnable(0);
        SetStretchNormal(0);
        SetStretchSpeed(0);
        break;
    // This kind keeps its normal map, lighting, reflection and stretch bits; they are cleared for
    // the other three.
    case 2:
        SetProjectionMapType(0);
        break;
    // The kind is two bits wide, so this is kind 3, the other one that keeps ProjectionMapType.
    default:
        SetMorphingEnable(0);
        SetNormalMapEnable(0);
        SetFalloffType(0);
        SetVertexColorConvert(0);
        SetSoftParticle(0);
        SetAlphaLight(0);
        SetReflectionEnable(0);
        SetDistortion2Enable(0);
        SetLightingEnable(0);
        SetStretchNormal(0);
        SetStretchSpeed(0);
        break;
    }

    // For every kind, in this order.
    for (uint32_t set = GetUvSetCount(); set < 6; ++set) SetUvSetNotScreen(set, 1);
    // Runs after the switch because that may have turned a colour layer off; its dependent bits
    // are then reset here too.
    if (!GetColor1Enable()) {
        SetColor1ScreenCopy(0);
        SetColor1PunchThrough(0);
        SetColor1UvSetNoRGB(0);
        SetColor1UvSetNoAlpha(0);
        SetColor1ChannelShifting(0);
        SetColor1ColorScale(0);
    }
    if (!GetColor2Enable()) {
        SetColor2ScreenCopy(0);
        SetColor2PunchThrough(0);
        SetColor2UvSetNoRGB(0);
        SetColor2UvSetNoAlpha(0);
        SetColor2ChannelShifting(0);
        SetColor2ColorScale(0);
    }
    if (!GetColor3Enable()) {
        SetColor3ScreenCopy(0);
        SetColor3PunchThrough(0);
        SetColor3UvSetNoRGB(0);
        SetColor3UvSetNoAlpha(0);
        SetColor3ChannelShifting(0);
        SetColor3ColorScale(0);
    }
    // Distortion needs a colour layer or a normal map to act on. This has to come before the two
    // distortion blocks, which clear the details once the enable bit is gone.
    if (!GetColor1Enable() && !GetColor2Enable() && !GetColor3Enable() && !GetNormalMapEnable()) {
        SetDistortion1Enable(0);
        SetDistortion2Enable(0);
    }
    if (!GetDistortion1Enable()) {
        SetDistortion1View(0);
        SetDistortion1UvSetNo(0);
        SetDistortion1MaskEnable(0);
        SetDistortion1MaskUvSetNo(0);
        for (uint32_t set = 0; set < 6; ++set) SetDistortionTarget(0, set, 0);
    }
    // Covers distortion that is on with its mask off, a case the block above leaves alone.
    if (!GetDistortion1MaskEnable()) SetDistortion1MaskUvSetNo(0);
    if (!GetDistortion2Enable()) {
        SetDistortion2View(0);
        SetDistortion2UvSetNo(0);
        SetDistortion2MaskEnable(0);
        SetDistortion2MaskUvSetNo(0);
        for (uint32_t set = 0; set < 6; ++set) SetDistortionTarget(1, set, 0);
    }
    if (!GetDistortion2MaskEnable()) SetDistortion2MaskUvSetNo(0);
    if (!GetReflectionEnable()) SetReflectionCalculateColor(0);
    if (!GetPaletteEnable()) {
        Bytes[16] = 0;  // bits 128-143: the palette's timing, pattern and channel flags
        Bytes[17] = 0;
    }
    if (!GetNormalMapEnable()) SetNormalMapUvSetNo(0);
    if (!GetLightingEnable()) {
        SetPhysicalBasedLight(0);
        SetUseDirectionalLightScene(0);
        SetUseDirectionalLightVFX(0);
        SetPaletteLight(0);
    }
}

}  // namespace MIRNCore
