/*
 * Turns the binary records of a package into objects that playing code queries through the
 * Interface types. A static size pass reads a const payload, then LoadBinary fills an object's
 * fields; the getters only report what that load stored, so they mean something only after it
 * returned true. Small settings sit in packed bits that inline getters unpack, curves and
 * parameters are embedded members handed out by address, and parts of varying size hang on
 * pointers that start null. Unit checks the index given to its getters, while the inline indexed
 * getters of the other classes use it as given, so their callers must stay below the matching
 * count.
 */
#pragma once
// The records a package holds below it: units, their particles, unit
// timelines, timelines, binders and models, read once at load and only read
// afterwards. Every
// record has a size pass (counts what its load pass takes from the data
// block) and a load pass; both return false for a malformed record, and the
// package is then rejected. Fixed arrays never take more items than they
// hold: extra chunks are skipped by both passes alike.
#include <cstdint>

#include "Core/Engine/Interface/IParticle.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Object.h"
#include "Core/Engine/Renderer/TextureState.h"
#include "Core/Engine/Runtime/Emitter.h"
#include "Core/Engine/Runtime/Parameter/AnimationParameter.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/BinderPointParameter.h"
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/TextureProperty.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {
namespace Runtime {

// Only pointers to Package appear in these declarations, so the forward declaration is enough and
// its full definition isn't needed here.
class Package;

// One particle of a unit: drawing order, depth and blending rules, alpha
// tests, the four draw curves, six coordinate sets, eight texture slots and
// the record of its kind. Loading ends by deriving what drawing needs once:
// the render state, the texture states, the depth-offset rule and the
// program. Holds one reference to its program.
// The bytes of one vertex of a strip whose particle has the coordinate sets
// given (0 to 6): position, colour and parameters, then a pair of sets in
// each 8 bytes (4 unread bytes without any).
constexpr uint32_t StripVertexBytes(uint32_t uvSets) { return uvSets == 0 ? 32u : 28u + 8u * ((uvSets + 1u) / 2u); }

class Particle final : public Interface::IParticle {
public:
    // Sizes m_TextureUvSets and caps GetUsableUvSetCount. It is also the largest count
    // StripVertexBytes is meant for: 6 sets give 28 + 8 * 3 = 52 bytes, and 5 sets give the same
    // because a half-filled pair still takes 8 bytes. Raising it means checking the strip vertex
    // layout too.
    static constexpr uint32_t kUvSetCount = 6;

    Particle();
    ~Particle() override;
    // A member-wise copy would duplicate m_pShader without taking a second reference, and two
    // destructors would then stand against one reference. Copying is therefore ruled out at
    // compile time.
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    // Static because the memory has to be counted before there is a particle to load. What it
    // counts must match what LoadBinary takes for the same payload, so a change to one pass needs
    // the same change in the other.
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    // package: its flags reach the texture states and the key (may be null:
    // no label textures, no package textures, no package switches).
    bool LoadBinary(unsigned char* payload, uint32_t size, uint32_t dataVersion, IObjectListenner* listener,
                    Package* package);
    // The flag getters return 0 or 1. The eight bits of m_FlagsA are all in use, in an order
    // unlike that of the getters, so a new flag finds no free bit there.
    uint32_t GetParameter_AlphaOffset() const override { return Bit(m_FlagsA, 6); }
    uint32_t GetParameter_AlphaTest() const override { return Bit(m_FlagsA, 7); }
    uint32_t GetParameter_SmoothAlphaTest() const override { return Bit(m_FlagsB, 0); }
    // m_FlagsB holds six single flags in bits 0 to 5 and the two-bit face type above them. For
    // example 0x82 has bit 1 set, so GetParameter_DrawSize gives 1, and its top two bits make
    // GetDrawFaceType give 2.
    uint32_t GetParameter_DrawSize() const override { return Bit(m_FlagsB, 1); }
    uint32_t GetParameter_DrawRotate() const override { return Bit(m_FlagsB, 2); }
    uint32_t GetParameter_DrawPosition() const override { return Bit(m_FlagsB, 3); }
    uint32_t GetParameter_DrawColor() const override { return Bit(m_FlagsB, 4); }
    uint32_t GetOutputAlphaOne() const override { return Bit(m_FlagsA, 1); }
    uint32_t GetSoftParticle() const override { return Bit(m_FlagsA, 2); }
    uint32_t GetAlphaLight() const override { return Bit(m_FlagsA, 3); }
    uint32_t GetFastAlphaTest() const override { return Bit(m_FlagsA, 4); }
    uint32_t GetPasteFarClip() const override { return Bit(m_FlagsA, 5); }
    uint32_t GetProjectionTexture() const override { return Bit(m_FlagsA, 0); }
    uint32_t GetUvReverseSRTFlag() const override { return m_UvReverseSRTFlag; }
    // Five bits, so 0 to 31. With m_Packed at 105 (1 + 2 * 4 + 3 * 32) the depth test is 1, the
    // draw mode 2 and the variety 3. This is the stored number only; the typed getters such as
    // GetLineParticle go by the kind record itself.
    uint32_t GetParticleVarietyType() const override { return (m_Packed >> 5) & 31u; }
    // The shift alone is enough: the flags are a uint8_t, so only bits 6 and 7 remain and the
    // result is 0 to 3.
    uint32_t GetDrawFaceType() const override { return uint32_t(m_FlagsB) >> 6; }
    uint32_t GetDepthTestType() const override { return m_Packed & 3u; }
    // 0..5: modes 6 and 7 are stored as 0.
    uint32_t GetDrawModeType() const override { return (m_Packed >> 2) & 7u; }
    int GetDrawPriority() const override { return m_DrawPriority; }
    float GetDepthBias() const override { return m_DepthBias; }
    float GetDepthBiasDistanceScale() const override { return m_DepthBiasDistanceScale; }
    uint32_t GetDepthBiasTransformScale() const override { return Bit(m_FlagsB, 5); }
    // A raw amount of 0 to 127 from seven bits, not a fraction. A caller that wants a factor has
    // to scale it.
    uint32_t GetApplyLightDirectional() const override { return (m_Packed >> 13) & 0x7Fu; }
    uint32_t GetApplyLightEnvironment() const override { return (m_Packed >> 20) & 0x7Fu; }
    void GetRenderAndTextureStatus(RenderState& state, TextureStateBlock& block, uint8_t& updateMask,
                                   uint8_t& enableMask) const override;
    uint32_t GetDepthOffsetComputeType() const override { return m_DepthOffsetComputeType; }
    // The typed getters down to GetProjectionParticle test the kind record and return null when it
    // is of another kind or when there is none. Callers can therefore use the returned pointer
    // itself as the test for the kind.
    const LineParticle* GetLineParticle() const override { return Kind<LineParticle>(); }
    const LaserParticle* GetLaserParticle() const override { return Kind<LaserParticle>(); }
    const SimpleParticle* GetSimpleParticle() const override { return Kind<SimpleParticle>(); }
    const SpriteParticle* GetSpriteParticle() const override { return Kind<SpriteParticle>(); }
    const MassParticle* GetMassParticle() const override { return Kind<MassParticle>(); }
    const QuadParticle* GetQuadParticle() const override { return Kind<QuadParticle>(); }
    const PolygonParticle* GetPolygonParticle() const override { return Kind<PolygonParticle>(); }
    const PolylineParticle* GetPolylineParticle() const override { return Kind<PolylineParticle>(); }
    const TrailParticle* GetTrailParticle() const override { return Kind<TrailParticle>(); }
    const RingParticle* GetRingParticle() const override { return Kind<RingParticle>(); }
    const ModelParticle* GetModelParticle() const override { return Kind<ModelParticle>(); }
    const BuiltInModelParticle* GetBuiltInModelParticle() const override { return Kind<BuiltInModelParticle>(); }
    const ProjectionParticle* GetProjectionParticle() const override { return Kind<ProjectionParticle>(); }
    // Points at an embedded member, so the result is not null and lives as long as the particle. A
    // non-null pointer says nothing about whether the payload held this parameter; the same goes
    // for the curve and texture property getters below.
    const Interface::Parameter::IValueParameter* GetAlphaOffset() const override { return &m_AlphaOffset; }
    const Interface::Parameter::IValueParameter* GetAlphaTestThreshold() const override {
        return &m_AlphaTestThreshold;
    }
    const Interface::Parameter::IAxis3FunctionCurve* GetDrawSize() const override { return &m_DrawSize; }
    const Interface::Parameter::IAxis3FunctionCurve* GetDrawRotate() const override { return &m_DrawRotate; }
    const Interface::Parameter::IAxis3FunctionCurve* GetDrawPosition() const override { return &m_DrawPosition; }
    const Interface::Parameter::IColorFunctionCurve* GetDrawColor() const override { return &m_DrawColor; }
    // The count as stored, 0 to 7, which can be one more than the array holds. Loops that index
    // GetTextureUvSet need GetUsableUvSetCount as their bound.
    uint32_t GetTextureUvSetCount() const override { return (m_Packed >> 10) & 7u; }
    // No range check: index must be 0 to 5. Sets at or past the stored count are still valid
    // objects, merely outside the count.
    const Interface::Parameter::ITextureUvSet* GetTextureUvSet(int index) const override {
        return &m_TextureUvSets[index];
    }
    const Interface::Parameter::ITextureProperty_Color* GetTextureProperty_Color1() const override { return &m_Color1; }
    const Interface::Parameter::ITextureProperty_Color* GetTextureProperty_Color2() const override { return &m_Color2; }
    const Interface::Parameter::ITextureProperty_Color* GetTextureProperty_Color3() const override { return &m_Color3; }
    const Interface::Parameter::ITextureProperty_Distortion* GetTextureProperty_Distortion1() const override {
        return &m_Distortion1;
    }
    const Interface::Parameter::ITextureProperty_Distortion* GetTextureProperty_Distortion2() const override {
        return &m_Distortion2;
    }
    const Interface::Parameter::ITextureProperty_Palette* GetTextureProperty_Palette() const override {
        return &m_Palette;
    }
    const Interface::Parameter::ITextureProperty_Normal* GetTextureProperty_Normal() const override {
        return &m_Normal;
    }
    const Interface::Parameter::ITextureProperty_Reflection* GetTextureProperty_Reflection() const override {
        return &m_Reflection;
    }
    // Lends the pointer without adding a reference. Code that keeps the program longer than the
    // particle must take its own.
    IShader* GetShader() const override { return m_pShader; }

    // The sets a loop over coordinate sets reaches: a count of 7 reaches six.
    uint32_t GetUsableUvSetCount() const {
        return GetTextureUvSetCount() < kUvSetCount ? GetTextureUvSetCount() : kUvSetCount;
    }
    // The untyped view of the record, for code that handles all kinds through the base type. Null
    // until a load has set it.
    const ParticleKindRecord* GetKindRecord() const { return m_pKindRecord; }
    // A trail or polyline whose strip is longer than one geometry buffer
    // holds: refused at load with a log line, and no unit is made for it.
    bool IsStripTooLong() const { return m_StripTooLong; }
    uint32_t GetTextureUpdateMask() const { return m_TextureUpdateMask; }
    uint32_t GetTextureEnableMask() const { return m_TextureEnableMask; }
    const TextureStateBlock& GetTextureStates() const { return m_TextureStates; }
    RenderState GetRenderState() const { return m_RenderState; }

private:
    // Gives exactly 0 or 1, not the masked value, so results can be compared with one another or
    // used as numbers. Bit(0x50, 6) is 1 and Bit(0x50, 5) is 0.
    static uint32_t Bit(uint8_t flags, int bit) { return (flags >> bit) & 1u; }
    // Compares the record's own variety with K::kVariety before the static_cast, which checks
    // nothing itself. The cast is valid only while each kind class reports its own kVariety, so
    // two kinds sharing a number would make one be read as the other.
    template <typename K>
    const K* Kind() const {
        return m_pKindRecord != nullptr && m_pKindRecord->GetKindVariety() == K::kVariety
                   ? static_cast<const K*>(m_pKindRecord)
                   : nullptr;
    }
    void Derive(Package* package, bool anyScreenSet);
    void CheckStripLength();

    IShader* m_pShader = nullptr;
    // Signed, so priorities run from -128 to 127 and the getter widens them to int with the sign
    // kept.
    int8_t m_DrawPriority = 0;
    uint8_t m_UvReverseSRTFlag = 0;
    uint8_t m_FlagsA = 0;
    uint8_t m_FlagsB = 0;
    // Bits 0-1 depth test, 2-4 draw mode, 5-9 variety, 10-12 coordinate set
    // count, 13-19 and 20-26 the directional and environment light amounts.
    uint32_t m_Packed = 0;
    float m_DepthBias = 0.0f;
    float m_DepthBiasDistanceScale = 0.0f;
    // Worked out once at load with the texture states and masks below. Since records aren't
    // changed afterwards, drawing can read these results without building them again; a field they
    // depend on must not be altered later on its own.
    RenderState m_RenderState = 0;
    TextureStateBlock m_TextureStates{};
    uint8_t m_TextureUpdateMask = 0;
    uint8_t m_TextureEnableMask = 0;
    uint8_t m_DepthOffsetComputeType = 0;
    // Null means no kind record, a case Kind checks first. The pointer is to the base type, so
    // reaching the fields of a particular kind goes through Kind.
    ParticleKindRecord* m_pKindRecord = nullptr;
    bool m_StripTooLong = false;
    Parameter::ValueParameter m_AlphaOffset;
    Parameter::ValueParameter m_AlphaTestThreshold;
    Parameter::Axis3FunctionCurve m_DrawSize;
    Parameter::Axis3FunctionCurve m_DrawRotate;
    Parameter::Axis3FunctionCurve m_DrawPosition;
    Parameter::ColorFunctionCurve m_DrawColor;
    // The six sets are part of the particle itself, so their own size is the same however many the
    // record uses.
    Parameter::TextureUvSet m_TextureUvSets[kUvSetCount];
    Parameter::TextureProperty_Color m_Color1, m_Color2, m_Color3;
    Parameter::TextureProperty_Distortion m_Distortion1, m_Distortion2;
    Parameter::TextureProperty_Palette m_Palette;
    Parameter::TextureProperty_Normal m_Normal;
    Parameter::TextureProperty_Reflection m_Reflection;
};

// One timeline of a unit: a label, a length, a row of items and an optional hand-over to another
// unit's timeline. Only the label and the items lie outside the object.
class UnitTimeline final : public Interface::IUnitTimeline {
public:
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener);

    // Tells whether the three other-target values below count. They default to 0, which is also a
    // usable number, so they can't show by themselves that no target was set.
    uint32_t GetOtherTargetUnitEnable() const override { return m_OtherTargetUnitEnable; }
    int GetOtherTargetUnit() const override { return m_OtherTargetUnit; }
    int GetOtherTargetUnitTimeline() const override { return m_OtherTargetUnitTimeline; }
    uint32_t GetOtherTargetDelay() const override { return m_OtherTargetDelay; }
    int GetLength() const override { return m_Length; }
    int GetItemCount() const override { return m_ItemCount; }
    const char* GetLabel() const override { return m_pLabel; }
    // Neither the index nor m_pItems is checked. Index must be from 0 to GetItemCount() - 1, so
    // with no items there is no valid call.
    const BIN_UnitTimelineItem* GetItem(int index) const override { return &m_pItems[index]; }
    uint32_t GetEnabledMask() const override { return m_EnabledMask; }

private:
    int8_t m_OtherTargetUnit = 0;
    int8_t m_OtherTargetUnitTimeline = 0;
    // Shares 16 bits with the enable flag, which leaves the delay a range of 0 to 32767. A larger
    // value would lose its top bit: 32768 would be stored as 0.
    uint16_t m_OtherTargetDelay : 15;
    uint16_t m_OtherTargetUnitEnable : 1;
    int16_t m_Length = 0;
    int16_t m_ItemCount = 0;
    uint32_t m_EnabledMask = 0;
    // GetLabel returns this as it is, so a caller must expect null when no label was set.
    char* m_pLabel = nullptr;
    BIN_UnitTimelineItem* m_pItems = nullptr;

public:
    // The two bit-fields have no initialisers at their declarations, unlike the other fields, so
    // they are zeroed here. Without this a timeline read before loading would report an arbitrary
    // delay and flag.
    UnitTimeline() : m_OtherTargetDelay(0), m_OtherTargetUnitEnable(0) {}
};

// A unit ties together its particles, emitters, effector and unit timelines and holds its own
// motion curves, fades, sound and reference settings. The sub-records hang on fixed rows of
// pointers that may have empty slots.
class Unit final : public Interface::IUnit {
public:
    // The slot counts size the pointer arrays and bound the getters that index them, so array and
    // check stay in step when a number changes.
    static constexpr uint32_t kParticleSlots = 3;
    static constexpr uint32_t kEmitterSlots = 2;
    static constexpr uint32_t kEffectorSlots = 1;
    // One slot per event number 0..31; the file fills at most 31 of them.
    static constexpr uint32_t kUnitTimelineSlots = 32;
    static constexpr uint32_t kUnitTimelineMaxCount = 31;

    Unit();
    // The unit keeps no listener, so its destructor has none through which to give the sound back.
    // OnDestroy must be called first, with the listener that loaded it.
    ~Unit() override;

    // False: the payload is malformed.
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    // The animation part has its own pair of passes. This one must count what
    // LoadBinaryForAnimation takes, just as the main size pass answers for LoadBinary.
    static bool CalculateNeedMemorySize_Animation(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, uint32_t dataVersion, IObjectListenner* listener,
                    Package* package);
    bool LoadBinaryForAnimation(unsigned char* payload, uint32_t size, IObjectListenner* listener);
    // Gives the sound back to the listener that loaded it.
    void OnDestroy(IObjectListenner* listener);
    // The package's revision and patch, as its particles were read with.
    uint32_t GetDataVersion() const { return m_DataVersion; }

    // Null means either an index of 3 or more or an empty slot. Since the index is unsigned, -1
    // arrives as a huge number and also gives null.
    const Particle* GetParticle(unsigned index) const override {
        return index < kParticleSlots ? m_pParticles[index] : nullptr;
    }
    // Reports the stored count as it is. GetParticle still checks its index, so a loop over this
    // count should allow for null results.
    uint32_t GetParticleCount() const override { return m_ParticleCount; }
    const Emitter* GetEmitter(unsigned index) const override {
        return index < kEmitterSlots ? m_pEmitters[index] : nullptr;
    }
    uint32_t GetEmitterCount() const override { return m_EmitterCount; }
    const Effector* GetEffector(unsigned index) const override { return index == 0 ? m_pEffector : nullptr; }
    uint32_t GetEffectorCount() const override { return m_EffectorCount; }
    // The index is an event number, not a position in a packed list, so empty slots may lie
    // between filled ones. A loop over all timelines must go through 0 to 31 and skip nulls rather
    // than stop at the first one.
    const UnitTimeline* GetUnitTimeline(unsigned index) const override {
        return index < kUnitTimelineSlots ? m_pUnitTimelines[index] : nullptr;
    }
    // All 24 bits of m_Flags1, m_Flags2 and m_Flags3 are taken by the getters of this class. For
    // example m_Flags2 = 0x0A turns on the distance fade (bit 1) and the animation (bit 3); one
    // more flag needs a new field.
    uint32_t GetParameter_Color() const override { return Bit(m_Flags1, 0); }
    uint32_t GetParameter_Scale() const override { return Bit(m_Flags1, 1); }
    uint32_t GetParameter_Rotation() const override { return Bit(m_Flags1, 2); }
    uint32_t GetParameter_Position() const override { return Bit(m_Flags1, 3); }
    uint32_t GetParameter_LocalGravity() const override { return Bit(m_Flags1, 4); }
    uint32_t GetParameter_GlobalGravity() const override { return Bit(m_Flags1, 5); }
    uint32_t GetParameter_Resistance() const override { return Bit(m_Flags1, 6); }
    uint32_t GetParameter_FollowUpControl() const override { return Bit(m_Flags1, 7); }
    uint32_t GetParameter_VelocityRotate() const override { return Bit(m_Flags2, 0); }
    uint32_t GetParameter_DistanceFade() const override { return Bit(m_Flags2, 1); }
    uint32_t GetParameter_AngleFade() const override { return Bit(m_Flags2, 2); }
    uint32_t GetAnimationEnable() const override { return Bit(m_Flags2, 3); }
    uint32_t GetInputEventEnable() const override { return Bit(m_Flags2, 4); }
    uint32_t GetEventControlEnable() const override { return Bit(m_Flags2, 5); }
    uint32_t GetSearchForPointLight() const override { return Bit(m_Flags2, 6); }
    uint32_t GetPositionNotification() const override { return Bit(m_Flags2, 7); }
    uint32_t GetBaseAxisType() const override { return m_Types.baseAxis; }
    uint32_t GetBaseDirectionType() const override { return m_Types.baseDirection; }
    uint32_t GetRotationOrderType() const override { return m_Types.rotationOrder; }
    uint32_t GetTransformOrderType() const override { return m_Types.transformOrder; }
    uint32_t GetCollisionReactionType() const override { return m_Types.collisionReaction; }
    float GetCollisionReactionRate() const override { return m_CollisionReactionRate; }
    uint32_t GetFitGroundType() const override { return m_Types.fitGround; }
    uint32_t GetFitGroundShowHide() const override { return m_Types.fitGroundShowHide; }
    float GetLife() const override { return m_Life; }
    float GetLoopPointBegin() const override { return m_LoopPointBegin; }
    float GetLoopPointEnd() const override { return m_LoopPointEnd; }
    // Starts null, as the angle fade does, and is returned unchecked. Test the pointer before use
    // rather than relying on the flag bit alone.
    const DistanceFadeParameter* GetDistanceFadeParameter() const override { return m_pDistanceFade; }
    const AngleFadeParameter* GetAngleFadeParameter() const override { return m_pAngleFade; }
    const char* GetSoundFileName() const override { return m_pSoundFileName; }
    uint32_t GetSoundFileOption() const override { return m_SoundFileOption; }
    const void* GetSoundLoadParameter() const override { return m_pSoundLoadParameter; }
    const char* GetReferenceVfxFileName() const override { return m_pReferenceVfxFileName; }
    int GetReferenceUnitNo() const override { return m_ReferenceUnitNo; }
    uint32_t GetReferenceUnit_Scaling() const override { return Bit(m_Flags3, 0); }
    uint32_t GetReferenceUnit_Rotation() const override { return Bit(m_Flags3, 1); }
    uint32_t GetReferenceUnit_Position() const override { return Bit(m_Flags3, 2); }
    uint32_t GetReferenceUnit_Color() const override { return Bit(m_Flags3, 3); }
    const UnitInputCollisionData* GetUnitInputCollisionData() const override { return m_pUnitInputCollisionData; }
    // The curve getters return addresses of embedded members, so they aren't null even if the unit
    // has no such curve. GetParameter_Color and its neighbours are what tells whether a curve is
    // in use.
    const Interface::Parameter::IColorFunctionCurve* GetColor() const override { return &m_Color; }
    const Interface::Parameter::IAxis3FunctionCurve* GetScale() const override { return &m_Scale; }
    const Interface::Parameter::IAxis3FunctionCurve* GetRotation() const override { return &m_Rotation; }
    const Interface::Parameter::IAxis3FunctionCurve* GetPosition() const override { return &m_Position; }
    const Interface::Parameter::IAxis3FunctionCurve* GetLocalGravity() const override { return &m_LocalGravity; }
    const Interface::Parameter::IAxis3FunctionCurve* GetGlobalGravity() const override { return &m_GlobalGravity; }
    const Interface::Parameter::IAxis3FunctionCurve* GetResistance() const override { return &m_Resistance; }
    const Interface::Parameter::IValueParameter* GetFollowUpControl() const override { return &m_FollowUpControl; }
    const Interface::Parameter::IValueParameter* GetAnimationCurveRatio() const override {
        return &m_AnimationCurveRatio;
    }
    const Interface::Parameter::IAxis2FunctionCurve* GetVelocityRotate() const override { return &m_VelocityRotate; }
    uint32_t GetAnimationScaleEnable() const override { return Bit(m_Flags3, 4); }
    uint32_t GetAnimationRotateEnable() const override { return Bit(m_Flags3, 5); }
    uint32_t GetAnimationTranslateEnable() const override { return Bit(m_Flags3, 6); }
    uint32_t GetAnimationCurveRatioEnable() const override { return Bit(m_Flags3, 7); }
    float GetAnimationLengthTime() const override { return m_AnimationLengthTime; }
    // The enum value is used directly as the array index, so the curve types must number from 0 up
    // to AnimationCurve_Count without gaps. The count itself gives null.
    const Interface::Parameter::IAnimationParameter* GetAnimationParameter(eAnimationCurveType type) const override {
        return type < AnimationCurve_Count ? &m_AnimationParameters[type] : nullptr;
    }

private:
    static uint32_t Bit(uint8_t flags, int bit) { return (flags >> bit) & 1u; }

    Particle* m_pParticles[kParticleSlots] = {};
    Emitter* m_pEmitters[kEmitterSlots] = {};
    Effector* m_pEffector = nullptr;
    UnitTimeline* m_pUnitTimelines[kUnitTimelineSlots] = {};
    uint8_t m_Flags1 = 0;
    uint8_t m_Flags2 = 0;
    // Seven small choices in 17 bits. Each width limits its value: baseAxis holds 0 to 3, so a 4
    // written to it would be kept as 0. A choice that gains values may need a wider field. The
    // empty braces zero them all.
    struct {
        uint32_t baseAxis : 2, baseDirection : 4, rotationOrder : 3, transformOrder : 3, collisionReaction : 2,
            fitGround : 2, fitGroundShowHide : 1;
    } m_Types{};
    uint8_t m_ParticleCount = 0;
    uint8_t m_EmitterCount = 0;
    uint8_t m_EffectorCount = 0;
    uint8_t m_UnitTimelineCount = 0;
    float m_CollisionReactionRate = 0.0f;
    float m_Life = 0.0f;
    float m_LoopPointBegin = 0.0f;
    float m_LoopPointEnd = 0.0f;
    uint32_t m_SoundFileOption = 0;
    char* m_pSoundFileName = nullptr;
    void* m_pSoundLoadParameter = nullptr;
    char* m_pReferenceVfxFileName = nullptr;
    DistanceFadeParameter* m_pDistanceFade = nullptr;
    AngleFadeParameter* m_pAngleFade = nullptr;
    UnitInputCollisionData* m_pUnitInputCollisionData = nullptr;
    // Starts at -1 because 0 is a valid unit number. Being an int8_t, it can name units up to 127
    // only.
    int8_t m_ReferenceUnitNo = -1;
    uint8_t m_Flags3 = 0;
    float m_AnimationLengthTime = 0.0f;
    uint32_t m_DataVersion = 0;
    Parameter::AnimationParameter m_AnimationParameters[AnimationCurve_Count];
    Parameter::ColorFunctionCurve m_Color;
    Parameter::Axis3FunctionCurve m_Scale, m_Rotation, m_Position, m_LocalGravity, m_GlobalGravity, m_Resistance;
    Parameter::ValueParameter m_FollowUpControl;
    Parameter::ValueParameter m_AnimationCurveRatio;
    Parameter::Axis2FunctionCurve m_VelocityRotate;
};

// A timeline is a row of items with a clip entry for each, under one length and one loop range.
// Unlike UnitTimeline, whose length is a whole number, it keeps its times as floats.
class Timeline final : public Interface::ITimeline {
public:
    // The started-items mask of a playing timeline has 64 bits.
    static constexpr int kMaxItemCount = 64;

    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    // Items have passes of their own beside those of the timeline. The bytes counted here must
    // agree with what LoadBinaryForTimelineItem takes for the same item.
    static bool CalculateNeedMemorySizeForTimelineItem(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener);
    bool LoadBinaryForTimelineItem(unsigned char* payload, uint32_t size, TimelineItem& item, int index);

    int GetTimelineItemCount() const override { return m_ItemCount; }
    const TimelineItem* GetTimelineItem(int index) const override { return &m_pItems[index]; }
    // Returns the item count on purpose: m_ppClips runs parallel to m_pItems, so entry i of one
    // belongs to entry i of the other. Both arrays must be kept at the same length.
    int GetClipParameterCount() const override { return m_ItemCount; }
    const ClipParameter* GetClipParameter(int index) const override { return m_ppClips[index]; }
    float GetLengthTime() const override { return m_LengthTime; }
    float GetLoopPointBegin() const override { return m_LoopPointBegin; }
    float GetLoopPointEnd() const override { return m_LoopPointEnd; }

    // The same count as GetTimelineItemCount, unsigned to suit the index of
    // GetItemReferenceVfxName.
    uint32_t GetItemCount() const { return uint32_t(m_ItemCount); }
    // The effect a "VFXC" clip item names; null for other items and for a
    // name without its terminator.
    const char* GetItemReferenceVfxName(uint32_t index) const;

private:
    float m_LengthTime = 0.0f;
    float m_LoopPointBegin = 0.0f;
    float m_LoopPointEnd = 0.0f;
    int16_t m_ItemCount = 0;
    TimelineItem* m_pItems = nullptr;
    ClipParameter** m_ppClips = nullptr;
};

// Holds how an effect is attached: a variety, which decides how many points and control points
// exist, the transform types, a life and a transport factor.
class Binder final : public Interface::IBinder {
public:
    ~Binder() override;
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener);

    uint32_t GetBinderVarietyType() const override { return m_VarietyType; }
    uint32_t GetBinderRotateTransformType() const override { return m_RotateTransformType; }
    uint32_t GetBinderScaleTransformType() const override { return m_ScaleTransformType; }
    int GetLife() const override { return m_Life; }
    // Not checked. The valid range comes from PointCount: index 0 for variety 0, 0 and 1 for
    // varieties 1 and 2, and none for variety 3.
    const Interface::Parameter::IBinderPointParameter* GetBinderPointParameter(int index) const override {
        return &m_pPoints[index];
    }
    // Only variety 2 has control points, at index 0 and 1. For the other varieties there is
    // nothing to point at, so check ControlPointCount before calling.
    const Interface::Parameter::IBinderControlPointParameter* GetBinderControlPointParameter(
        int index) const override {
        return &m_pControlPoints[index];
    }
    const Interface::Parameter::IValueParameter* GetTransportFactor() const override { return &m_TransportFactor; }

    // Points and control points a variety has (variety 3 has none).
    static uint32_t PointCount(uint32_t variety) { return variety == 0 ? 1 : variety <= 2 ? 2 : 0; }
    // Varieties 0 to 3 give 0, 0, 2, 0 here, against 1, 2, 2, 0 from PointCount. A change to
    // either table changes which indices the two point getters accept.
    static uint32_t ControlPointCount(uint32_t variety) { return variety == 2 ? 2 : 0; }

private:
    bool MakeArrays(uint32_t variety);

    // Two bits, so the variety is 0 to 3 and PointCount covers every value it can hold.
    uint8_t m_VarietyType : 2;
    uint8_t m_RotateTransformType : 4;
    // Variety 0 is a real variety with one point, so a zeroed m_VarietyType can't tell whether one
    // was given. This bit keeps the two cases apart.
    uint8_t m_HasVariety : 1;
    uint8_t m_ScaleTransformType = 0;
    int16_t m_Life = 0;
    Parameter::BinderPointParameter* m_pPoints = nullptr;
    Parameter::BinderControlPointParameter* m_pControlPoints = nullptr;
    Parameter::ValueParameter m_TransportFactor;

public:
    // Covers the three bit-fields, which have no initialisers of their own; the remaining fields
    // are set where they are declared.
    Binder() : m_VarietyType(0), m_RotateTransformType(0), m_HasVariety(0) {}
};

// Carries two separate sets of geometry: render models for drawing, and vertices, indices and
// polygon areas from which emission picks its places.
class Model final : public Interface::IModel {
public:
    ~Model() override;
    // Takes the payload as const, so the in-place conversion belongs to LoadBinary alone. When the
    // same image is loaded again, this pass meets chunks that already have their new names.
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    // Converts left-handed vertex chunks in place and renames them, so a
    // second load of the same image finds them converted.
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener);

    // Gives the first element of an array of two. The pointer isn't null even for a model with
    // nothing to draw, so a caller must look at the elements.
    const Interface::RenderModel* GetRenderModel() const override { return m_RenderModels; }
    uint32_t GetEmitterVertexCount() const override { return m_EmitterVertexCount; }
    const ModelEmitterVertex* GetEmitterVertex(int index) const override { return &m_pEmitterVertices[index]; }
    uint32_t GetEmitterIndexCount() const override { return m_EmitterIndexCount; }
    // Indices are stored in 16 bits and widened here, so they can reach vertices 0 to 65535. The
    // position passed in isn't checked against GetEmitterIndexCount.
    uint32_t GetEmitterIndex(int index) const override { return m_pEmitterIndices[index]; }
    // Without a number table the vertices count as numbered in their own order. A model of 100
    // vertices and no table gives 100 here, and GetVertexNumber(7) gives 7; with a table of 40
    // entries the count is 40 and entry 7 is looked up. Both getters test the same pointer, so
    // they agree.
    uint32_t GetVertexNumberCount() const override {
        return m_pVertexNumbers != nullptr ? m_VertexNumberCount : m_EmitterVertexCount;
    }
    uint32_t GetVertexNumber(int index) const override {
        return m_pVertexNumbers != nullptr ? m_pVertexNumbers[index] : uint32_t(index);
    }
    // Area-weighted; polygon 0 without a table or for a draw of 0.
    uint32_t GetRandomPolygonIndex(const RandomGenerator& random) const override;
    // The polygon a drawn area value in [0, total area) falls in.
    uint32_t GetPolygonIndexForArea(float value) const;

    uint32_t GetPolygonCount() const { return m_PolygonCount; }
    // The excluded upper end of the values that GetPolygonIndexForArea takes. It stays 0 when no
    // areas were loaded, and then that range is empty.
    float GetTotalArea() const { return m_TotalArea; }

private:
    Interface::RenderModel m_RenderModels[2] = {};
    ModelEmitterVertex* m_pEmitterVertices = nullptr;
    uint16_t* m_pEmitterIndices = nullptr;
    uint16_t* m_pVertexNumbers = nullptr;
    float* m_pPolygonAreas = nullptr;
    float m_TotalArea = 0.0f;
    // The four counts are 16 bits wide, so a larger number must be refused before it is stored:
    // 65536 would become 0.
    uint16_t m_EmitterVertexCount = 0;
    uint16_t m_EmitterIndexCount = 0;
    uint16_t m_VertexNumberCount = 0;
    uint16_t m_PolygonCount = 0;
};

}  // namespace Runtime
}  // namespace MIRNCore
