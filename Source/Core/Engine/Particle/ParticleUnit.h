#pragma once
// The base of every particle kind: one instance-pool block owned by a unit
// instance, with a draw work block of its own that holds the constant
// transform parts and the per-feature procedures chosen at construction. A
// unit instance steps it each frame, appends it to its package's draw lists,
// and the package's draw-order procedure calls ExecuteDraw on each.
#include <array>
#include <cstdint>

#include "Core/Engine/Interface/Parameter/ITextureProperty.h"
#include "Core/Engine/Interface/IParticle.h"
#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Particle/TextureTransform.h"
#include "Core/Engine/Renderer/TextureState.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class IShader;
class RandomGenerator;
class UnitInstance;
namespace Interface {
class IUnit;
}  // namespace Interface

using RenderState = uint32_t;

// Four signed 16-bit channels, r g b a, each the colour times 1000.
struct VertexColor {
    int16_t r, g, b, a;
};
static_assert(sizeof(VertexColor) == 8, "four 16-bit channels");

// The 4 bytes a shape vertex carries: distortion power, palette offset,
// alpha offset, alpha-test threshold.
struct RenderParameterShape {
    uint8_t m_Bytes[4];
};
static_assert(sizeof(RenderParameterShape) == 4, "four bytes");

// g_PS_Parameters of a model-style draw, two registers: the texture stages'
// values, then the unit's alpha offset and alpha-test threshold (0 to 1).
struct RenderParameterModel {
    float Distortion1Power;
    float Distortion2Power;
    float m_Unused;  // the shader reads nothing here
    float ReflectionBlendRate;
    float NormalScale;
    float PaletteOffset;
    float AlphaOffset;
    float AlphaTestThreshold;
};
static_assert(sizeof(RenderParameterModel) == 32, "two registers");

// Colour x 1000, clamped to 0..10000 and truncated; NaN gives 0.
void ConvertColor(VertexColor& out, const Vector4& in);

class ParticleUnit;

// The per-unit draw work block.
struct ParticleDrawWork {
    using SRTProc = void (ParticleUnit::*)(Matrix3x4&, const Matrix3x4&, const TimeParameter&);
    using MatrixProc = void (ParticleUnit::*)(Matrix3x4&, const Matrix3x4&, const TimeParameter&);
    using VectorProc = void (ParticleUnit::*)(Vector3&, const TimeParameter&);
    using MultiplyProc = void (ParticleUnit::*)(Vector3&, const Matrix3x4&, const TimeParameter&);
    using ColorProc = void (ParticleUnit::*)(Vector4&, const Vector4&, const TimeParameter&);
    using FloatProc = float (ParticleUnit::*)(const TimeParameter&);
    using DepthProc = float (ParticleUnit::*)();
    using ShapeTextureProc = void (ParticleUnit::*)(const TimeParameter&, RenderParameterShape&);
    using ModelTextureProc = void (ParticleUnit::*)(const TimeParameter&, RenderParameterModel&);
    using TimeProc = void (ParticleUnit::*)(const TimeParameter&);

    Matrix3x4 m_SizeMatrix;
    Matrix3x4 m_RotateMatrix;
    Vector4 m_Color;
    Vector3 m_Size;
    Vector3 m_Rotate;
    Vector3 m_Position;
    float m_SizeRandom[3];
    float m_RotateRandom[3];
    float m_PositionRandom[3];
    float m_ColorRandom[5];
    SRTProc m_pApplyDrawSRTProc;
    MatrixProc m_pApplyDrawSizeMatrixProc;
    VectorProc m_pApplyDrawSizeProc;
    MatrixProc m_pApplyDrawRotateMatrixProc;
    VectorProc m_pApplyDrawRotateProc;
    MatrixProc m_pApplyDrawPositionMatrixProc;
    VectorProc m_pApplyDrawPositionProc;
    MultiplyProc m_pMultiplyDrawPositionProc;
    ColorProc m_pApplyDrawColorProc;
    FloatProc m_pGetAlphaOffsetProc;
    FloatProc m_pGetAlphaTestThresholdProc;
    DepthProc m_pGetDepthBiasProc;
    ShapeTextureProc m_pShapeTexturePropertyProc;
    ModelTextureProc m_pModelTexturePropertyProc;
    TimeProc m_pTextureNoUpdateProc;
    uint8_t m_SRTIndex;  // size x 9 + rotation x 3 + position, modes 0 off, 1 const, 2 animated
};

class ParticleUnit {
public:
    // A stand-alone unit (no owner): draws nothing and takes no block.
    ParticleUnit() = default;
    // Takes the draw work block; without it the unit stays in its slot, the
    // owner is disabled and nothing is drawn from the generator.
    ParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);
    // The owner destroys it with InstanceAllocator::Delete.
    virtual ~ParticleUnit();
    ParticleUnit(const ParticleUnit&) = delete;
    ParticleUnit& operator=(const ParticleUnit&) = delete;

    virtual void ExecuteSetupUpdate() {}
    virtual void ExecuteUpdate(const TimeParameter&) {}
    virtual void ExecuteUpdatePost(const TimeParameter&) {}
    virtual void ExecuteDraw() {}
    virtual void OnDebugDraw() {}
    virtual void KillMassParticleEmission() {}

    // Bytes 2 and 3: this frame's alpha offset and alpha-test threshold.
    void ApplyParameter(RenderParameterShape& shape, const TimeParameter& time);
    void UpdateTextureStatus(RenderParameterShape& shape, const TimeParameter& time);
    float GetDepthBias() { return (this->*m_pDrawWork->m_pGetDepthBiasProc)(); }
    void ApplyDrawColor(Vector4& out, const Vector4& base, const TimeParameter& time) {
        (this->*m_pDrawWork->m_pApplyDrawColorProc)(out, base, time);
    }

    void ApplyDrawColor_Disable_LightOff(Vector4& out, const Vector4& base, const TimeParameter& time);
    void ApplyDrawColor_Const_LightOff(Vector4& out, const Vector4& base, const TimeParameter& time);
    void ApplyDrawColor_Always_LightOff(Vector4& out, const Vector4& base, const TimeParameter& time);
    void ApplyDrawColor_Disable_LightOn(Vector4& out, const Vector4& base, const TimeParameter& time);
    void ApplyDrawColor_Const_LightOn(Vector4& out, const Vector4& base, const TimeParameter& time);
    void ApplyDrawColor_Always_LightOn(Vector4& out, const Vector4& base, const TimeParameter& time);
    float GetAlphaOffset_Disable(const TimeParameter&) { return 0.0f; }
    float GetAlphaOffset_Const(const TimeParameter&) { return m_AlphaOffset; }
    float GetAlphaOffset_AlwaysShape(const TimeParameter& time);
    float GetAlphaOffset_AlwaysModel(const TimeParameter& time);
    float GetAlphaTestThreshold_Disable(const TimeParameter&) { return 0.0f; }
    float GetAlphaTestThreshold_Const(const TimeParameter&) { return m_AlphaTestThreshold; }
    float GetAlphaTestThreshold_Always(const TimeParameter& time);
    float GetDepthBias_xxx();
    float GetDepthBias_oxx();
    float GetDepthBias_oox();
    float GetDepthBias_oxo();
    float GetDepthBias_ooo();
    static const ParticleDrawWork::DepthProc pGetDepthBiasTable[5];

    // ---- draw transforms (size, then rotation, then position)
    template <int S, int R, int P>
    void ApplyDrawSRT(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    static const std::array<ParticleDrawWork::SRTProc, 27> pApplyDrawSRTProcTbl;

    void ApplyDrawSize_Disable(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawSize_Const(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawSize_Always(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawRotate_Disable(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawRotate_Const(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawRotate_Always(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawPosition_Disable(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawPosition_Const(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawPosition_Always(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time);
    void ApplyDrawSize_Disable(Vector3& size, const TimeParameter& time);
    void ApplyDrawSize_Const(Vector3& size, const TimeParameter& time);
    void ApplyDrawSize_Always(Vector3& size, const TimeParameter& time);
    void ApplyDrawRotate_Disable(Vector3& rotate, const TimeParameter& time);
    void ApplyDrawRotate_Const(Vector3& rotate, const TimeParameter& time);
    void ApplyDrawRotate_Always(Vector3& rotate, const TimeParameter& time);
    void ApplyDrawPosition_Disable(Vector3& position, const TimeParameter& time);
    void ApplyDrawPosition_Const(Vector3& position, const TimeParameter& time);
    void ApplyDrawPosition_Always(Vector3& position, const TimeParameter& time);
    void MultiplyDrawPosition_Disable(Vector3& out, const Matrix3x4& m, const TimeParameter& time);
    void MultiplyDrawPosition_Const(Vector3& out, const Matrix3x4& m, const TimeParameter& time);
    void MultiplyDrawPosition_Always(Vector3& out, const Matrix3x4& m, const TimeParameter& time);
    // Rz(rz) Ry(ry) Rx(rx) from the half-angle quaternion; translation 0.
    static void BuildRotateMatrix(Matrix3x4& out, const Vector3& rotate);

    // ---- texture stages: Color1, Color2, Color3, Distortion1, Distortion2,
    // Palette, Normal, Reflection. One instance per flag combination so the
    // per-frame code tests no mask.
    template <bool C1, bool C2, bool C3, bool D1, bool D2, bool PL, bool NM, bool RF>
    void TextureNoUpdate(const TimeParameter& time);
    template <bool D1, bool D2, bool PL, bool NM, bool RF>
    void ModelTextureProperty(const TimeParameter& time, RenderParameterModel& out);
    template <bool D1, bool D2, bool PL>
    void ShapeTextureProperty(const TimeParameter& time, RenderParameterShape& out);
    static const std::array<ParticleDrawWork::TimeProc, 256> pTextureNoUpdateProcTbl;
    static const std::array<ParticleDrawWork::ModelTextureProc, 32> pModelTexturePropertyProcTbl;
    static const std::array<ParticleDrawWork::ShapeTextureProc, 8> pShapeTexturePropertyProcTbl;

    // ---- UV sets: one transform per set, reverse order where the mask's bit
    // is set (and about the centre where the pivot mask's is).
    template <int N>
    void UpdateTextureTransformUvSets(TextureTransformUvSet<N>& out, const TimeParameter& time, uint8_t reverseMask);
    template <int N>
    void UpdateTextureTransformUvSets(TextureTransformUvSet<N>& out, const TimeParameter& time, uint8_t pivotMask,
                                      uint8_t reverseMask);

    UnitInstance* m_pUnitInstance = nullptr;
    const Interface::IUnit* m_pUnit = nullptr;
    const Interface::IParticle* m_pParticle = nullptr;
    IShader* m_pShader = nullptr;
    ParticleDrawWork* m_pDrawWork = nullptr;
    const RandomGenerator* m_pRandom = nullptr;
    float m_AlphaOffset = 0.0f;
    float m_AlphaTestThreshold = 0.0f;
    float m_AlphaOffsetRandom = 0.0f;
    float m_AlphaTestThresholdRandom = 0.0f;
    float m_ColorTextureNoRandom[3] = {};
    float m_Distortion1TextureNoRandom = 0.0f, m_Distortion1PowerRandom = 0.0f;
    float m_Distortion2TextureNoRandom = 0.0f, m_Distortion2PowerRandom = 0.0f;
    float m_PaletteTextureNoRandom = 0.0f, m_PaletteOffsetRandom = 0.0f;
    float m_NormalTextureNoRandom = 0.0f, m_NormalScaleRandom = 0.0f;
    float m_ReflectionTextureNoRandom = 0.0f, m_ReflectionBlendRateRandom = 0.0f;
    RenderState m_RenderState = 0;
    uint8_t m_TextureStageMask = 0;
    uint8_t m_UvReverseSRT = 0;
    TextureStateBlock m_TextureStateBlock = {};
    TextureUvSetRandomData m_UvSetRandom[6] = {};
    // 0 running; a fade-out sets 1. Read by no kind yet.
    uint8_t m_KillState = 0;

private:
    void SelectTransformProcs(uint8_t size, uint8_t rotate, uint8_t position);
    template <int N, typename Proc, size_t K>
    void UpdateUvSets(TextureTransformUvSet<N>& out, const TimeParameter& time, const Proc (&table)[K],
                      uint8_t pivotMask, uint8_t reverseMask);
    void Light(Vector4& out) const;
    float DistanceFactor() const;
    float PackageBias() const;
};

template <int N, typename Proc, size_t K>
void ParticleUnit::UpdateUvSets(TextureTransformUvSet<N>& out, const TimeParameter& time, const Proc (&table)[K],
                                uint8_t pivotMask, uint8_t reverseMask) {
    TextureUvSetData data;
    data.m_GenerateType = 1;
    data.m_ScaleU = data.m_ScaleV = 1.0f;
    data.m_ScrollU = data.m_ScrollV = data.m_Rotation = 0.0f;
    for (int i = 0; i < N; ++i) {
        m_pParticle->GetTextureUvSet(i)->GetValue(time, m_UvSetRandom[i], *m_pRandom, data);
        const unsigned pick = K == 2 ? (reverseMask >> i) & 1u : ((pivotMask >> i) & 1u) + 2u * ((reverseMask >> i) & 1u);
        table[pick](data, out.m_Parameters[i]);
    }
}

template <int N>
void ParticleUnit::UpdateTextureTransformUvSets(TextureTransformUvSet<N>& out, const TimeParameter& time,
                                                uint8_t reverseMask) {
    static constexpr GenerateUVProc GenerateUVProcTbl[2] = {&GenerateUV<false, false>, &GenerateUV<false, true>};
    UpdateUvSets<N>(out, time, GenerateUVProcTbl, 0, reverseMask);
}

template <int N>
void ParticleUnit::UpdateTextureTransformUvSets(TextureTransformUvSet<N>& out, const TimeParameter& time,
                                                uint8_t pivotMask, uint8_t reverseMask) {
    static constexpr GenerateUVProc GenerateUVProcTbl[4] = {&GenerateUV<false, false>, &GenerateUV<true, false>,
                                                            &GenerateUV<false, true>, &GenerateUV<true, true>};
    UpdateUvSets<N>(out, time, GenerateUVProcTbl, pivotMask, reverseMask);
}

}  // namespace MIRNCore
