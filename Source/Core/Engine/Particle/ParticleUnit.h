#pragma once
// The base of every particle kind: one instance-pool block owned by a unit
// instance, with a draw work block of its own that holds the constant
// transform parts and the per-feature procedures chosen at construction. A
// unit instance steps it each frame, appends it to its package's draw lists,
// and the package's draw-order procedure calls ExecuteDraw on each.
// Not yet: the size, rotation, position and combined transform procedures
// (their slots are chosen, their bodies do nothing), the texture number and
// texture property procedures, and the draw submission.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/ITextureProperty.h"
#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Renderer/TextureState.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class IShader;
class RandomGenerator;
class UnitInstance;
namespace Interface {
class IParticle;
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
    TimeProc m_pModelTexturePropertyProc;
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

    // The slots 24.107 and the texture procedures fill; they do nothing yet.
    void ApplyDrawMatrix_None(Matrix3x4&, const Matrix3x4&, const TimeParameter&) {}
    void ApplyDrawVector_None(Vector3&, const TimeParameter&) {}
    void MultiplyDrawPosition_None(Vector3&, const Matrix3x4&, const TimeParameter&) {}
    void ShapeTextureProperty_None(const TimeParameter&, RenderParameterShape&) {}
    void TextureProc_None(const TimeParameter&) {}
    template <int S, int R, int P>
    void ApplyDrawSRT(Matrix3x4&, const Matrix3x4&, const TimeParameter&) {}
    static const ParticleDrawWork::SRTProc pApplyDrawSRTProcTbl[27];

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
    void Light(Vector4& out) const;
    float DistanceFactor() const;
    float PackageBias() const;
};

}  // namespace MIRNCore
