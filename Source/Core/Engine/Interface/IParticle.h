/*
 * An abstract view of one particle record that serves both the simulation and the drawing side.
 * Fixed choices come back as flags and type numbers, values that vary over time as curve objects,
 * and the data special to one kind of particle through its own kind getter. A playing object draws
 * random values from each curve once, keeps them itself and passes them back at every evaluation,
 * so the record stays const and can be shared by many particles. Texture data is split between UV
 * sets, read by index, and named texture properties.
 */
#pragma once
// What the instance tree, the texture states and the shader key read of a
// particle record. Flag getters return 0 or 1; a kind getter returns the
// kind record only when it is of that kind (null otherwise).
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"
#include "Core/Engine/Interface/Parameter/ITextureProperty.h"

namespace MIRNCore {

class IShader;
struct TextureState;
struct TextureStateBlock;
using RenderState = uint32_t;

namespace Runtime {
class LineParticle;
class LaserParticle;
class SimpleParticle;
class SpriteParticle;
class MassParticle;
class QuadParticle;
class PolygonParticle;
class PolylineParticle;
class TrailParticle;
class RingParticle;
class ModelParticle;
class BuiltInModelParticle;
class ProjectionParticle;
}  // namespace Runtime

namespace Interface {

class IParticle {
public:
    virtual ~IParticle() = default;
    // The GetParameter_ getters return flags, not values. The values come from the curve getters
    // further down: GetParameter_DrawSize goes with GetDrawSize, and GetParameter_AlphaTest with
    // GetAlphaTestThreshold.
    virtual uint32_t GetParameter_AlphaOffset() const = 0;
    virtual uint32_t GetParameter_AlphaTest() const = 0;
    virtual uint32_t GetParameter_SmoothAlphaTest() const = 0;
    virtual uint32_t GetParameter_DrawSize() const = 0;
    virtual uint32_t GetParameter_DrawRotate() const = 0;
    virtual uint32_t GetParameter_DrawPosition() const = 0;
    virtual uint32_t GetParameter_DrawColor() const = 0;
    virtual uint32_t GetOutputAlphaOne() const = 0;
    virtual uint32_t GetSoftParticle() const = 0;
    virtual uint32_t GetAlphaLight() const = 0;
    virtual uint32_t GetFastAlphaTest() const = 0;
    virtual uint32_t GetPasteFarClip() const = 0;
    virtual uint32_t GetProjectionTexture() const = 0;
    virtual uint32_t GetUvReverseSRTFlag() const = 0;
    virtual uint32_t GetParticleVarietyType() const = 0;
    virtual uint32_t GetDrawFaceType() const = 0;
    virtual uint32_t GetDepthTestType() const = 0;
    virtual uint32_t GetDrawModeType() const = 0;
    // Signed, unlike the type getters around it. Keep it in an int when sorting, since -1 compared
    // as unsigned becomes 4294967295 and changes the order.
    virtual int GetDrawPriority() const = 0;
    virtual float GetDepthBias() const = 0;
    virtual float GetDepthBiasDistanceScale() const = 0;
    virtual uint32_t GetDepthBiasTransformScale() const = 0;
    virtual uint32_t GetApplyLightDirectional() const = 0;
    virtual uint32_t GetApplyLightEnvironment() const = 0;
    // Results come back through the four reference arguments, so the caller must supply real
    // storage for all of them and needs the full definition of TextureStateBlock. Each mask has
    // room for eight bits.
    virtual void GetRenderAndTextureStatus(RenderState& state, TextureStateBlock& block, uint8_t& updateMask,
                                           uint8_t& enableMask) const = 0;
    virtual uint32_t GetDepthOffsetComputeType() const = 0;
    // At most one of the thirteen kind getters gives a record for a given particle, so check for
    // null before use. This differs from IEmitter, whose kind getters all return the same record
    // and must be picked by variety. A new kind needs a forward declaration above and a getter
    // here.
    virtual const Runtime::LineParticle* GetLineParticle() const = 0;
    virtual const Runtime::LaserParticle* GetLaserParticle() const = 0;
    virtual const Runtime::SimpleParticle* GetSimpleParticle() const = 0;
    virtual const Runtime::SpriteParticle* GetSpriteParticle() const = 0;
    virtual const Runtime::MassParticle* GetMassParticle() const = 0;
    virtual const Runtime::QuadParticle* GetQuadParticle() const = 0;
    virtual const Runtime::PolygonParticle* GetPolygonParticle() const = 0;
    virtual const Runtime::PolylineParticle* GetPolylineParticle() const = 0;
    virtual const Runtime::TrailParticle* GetTrailParticle() const = 0;
    virtual const Runtime::RingParticle* GetRingParticle() const = 0;
    virtual const Runtime::ModelParticle* GetModelParticle() const = 0;
    virtual const Runtime::BuiltInModelParticle* GetBuiltInModelParticle() const = 0;
    virtual const Runtime::ProjectionParticle* GetProjectionParticle() const = 0;
    // Single-value curves take one stored random each, and the three-axis curves below take an
    // array of three.
    virtual const Parameter::IValueParameter* GetAlphaOffset() const = 0;
    virtual const Parameter::IValueParameter* GetAlphaTestThreshold() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetDrawSize() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetDrawRotate() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetDrawPosition() const = 0;
    // Needs five stored randoms, the fifth for brightness, but writes four floats. An object that
    // keeps randoms for all six curves here holds 1 + 1 + 3 + 3 + 3 + 5 = 16 floats.
    virtual const Parameter::IColorFunctionCurve* GetDrawColor() const = 0;
    // 0..7: a count of 7 reaches six sets.
    virtual uint32_t GetTextureUvSetCount() const = 0;
    // No range test: indexes below min(GetTextureUvSetCount(), 6).
    virtual const Parameter::ITextureUvSet* GetTextureUvSet(int index) const = 0;
    // The three colour slots share one interface, as do the two distortion slots, so one routine
    // can handle each group.
    virtual const Parameter::ITextureProperty_Color* GetTextureProperty_Color1() const = 0;
    virtual const Parameter::ITextureProperty_Color* GetTextureProperty_Color2() const = 0;
    virtual const Parameter::ITextureProperty_Color* GetTextureProperty_Color3() const = 0;
    virtual const Parameter::ITextureProperty_Distortion* GetTextureProperty_Distortion1() const = 0;
    virtual const Parameter::ITextureProperty_Distortion* GetTextureProperty_Distortion2() const = 0;
    virtual const Parameter::ITextureProperty_Palette* GetTextureProperty_Palette() const = 0;
    virtual const Parameter::ITextureProperty_Normal* GetTextureProperty_Normal() const = 0;
    virtual const Parameter::ITextureProperty_Reflection* GetTextureProperty_Reflection() const = 0;
    // The shader pointer is non-const even though the record is const, so changes made through it
    // are not held back by the record's constness.
    virtual IShader* GetShader() const = 0;
};

}  // namespace Interface
}  // namespace MIRNCore
