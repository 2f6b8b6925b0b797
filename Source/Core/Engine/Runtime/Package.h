/*
 * Serves one load in two passes over the same payload, CalculateNeedMemorySize first and
 * LoadBinary second, and then answers queries from what the second pass stored. Small numbers and
 * switches sit in three packed bit-field structs, so the inline getters are plain member reads.
 * Binder, timeline and unit lookups share the Item helper, which turns a bad index into nullptr,
 * and GetReference has the same bound for names. The static readers fill nested records handed to
 * them, while texture reading also works on the package itself. Before a load the counts are zero
 * and the tables null, so lookups find nothing.
 */
#pragma once
// The root record of a loaded effect package: its textures, models, binders,
// timelines and units, the package-wide switches, culling sphere, pivot,
// schedules, fades and the effects it references by name. Read from the
// "Pack" chunk, then only read (texture labels and reference handles aside).
#include <cstdint>

#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {
namespace Runtime {

class Package : public Interface::IPackage {
public:
    // Sizes both schedule arrays, which are stored inside the object rather than allocated, so
    // raising it by one enlarges each Package by two SchedulerItem records.
    static constexpr uint32_t kScheduleCount = 32;
    // Characters a label can hold without its terminator; TextureLabel adds one byte for that,
    // which makes 32 bytes of text.
    static constexpr uint32_t kLabelLength = 31;

    struct TextureLabel {
        char m_Text[kLabelLength + 1];
        ITexture* m_pTexture;
    };
    struct Reference {
        const char* m_pName;
        Object m_Object;
    };

    Package();
    ~Package() override;

    // Both passes check the stream: false means the package is malformed (a
    // chunk past its parent, an item before its count chunk or beyond it, a
    // repeated count, more referenced names than "RfVC" holds).
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    // Takes the payload as writable bytes, where the size pass takes it as const, so a const
    // buffer cannot be passed here without a cast.
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener, bool textureIndexFlag);
    void EnableFrustumCulling(float radius);

    uint32_t GetReferenceCount() const { return m_Flags0.referenceCount; }
    // Bounded by the names in use, not by m_ReferenceCapacity: with room for 8 names and 5 in use,
    // index 5 already gives nullptr. The result points into the table itself, so a caller can
    // change the handle in place.
    Reference* GetReference(uint32_t i) { return i < m_Flags0.referenceCount ? &m_pReferences[i] : nullptr; }

    void Delete() override;
    void OnDestroy(IObjectListenner* listener) override;
    const Object* GetVfxObjectData(const char* name) const override;
    uint32_t GetTextureCount() const override { return m_Flags0.textureCount; }
    ITexture* GetTexture(int index) const override;
    void SetLabelTexture(const char* label, ITexture* texture) override;
    bool GetLabelTextureEnable() const override;
    uint32_t GetModelCount() const override { return m_Flags0.modelCount; }
    Model* GetModel(int index) const override;
    uint32_t GetBinderCount() const override { return m_Flags0.binderCount; }
    Binder* GetBinder(int index) const override { return Item(m_ppBinders, m_Flags0.binderCount, index); }
    uint32_t GetTimelineCount() const override { return m_Flags1.timelineCount; }
    Timeline* GetTimeline(int index) const override { return Item(m_ppTimelines, m_Flags1.timelineCount, index); }
    uint32_t GetUnitCount() const override { return m_Flags1.unitCount; }
    Unit* GetUnit(int index) const override { return Item(m_ppUnits, m_Flags1.unitCount, index); }
    uint32_t GetDrawLayer() const override { return m_Flags1.drawLayer; }
    uint32_t GetDrawOrder() const override { return m_Flags1.drawOrder; }
    uint32_t GetRenderingCoordinateType() const override { return m_Flags1.renderingCoordinateType; }
    float GetSoftParticleFadeDistance() const override { return m_SoftParticleFadeDistance; }
    bool GetProjectionParticle() const override { return m_Flags2.projectionParticle; }
    bool GetPolygonParticle() const override { return m_Flags2.polygonParticle; }
    uint32_t GetRandomSeed() const override { return m_RandomSeed; }
    bool GetFixedRandomSeed() const override { return m_Flags1.fixedRandomSeed; }
    bool GetCameraBillboard() const override { return m_Flags1.cameraBillboard; }
    bool GetLinearWorkFlow() const override { return m_Flags1.linearWorkFlow; }
    bool GetApplyFog() const override { return m_Flags1.applyFog; }
    bool GetUseDirectionalLightScene() const override { return m_Flags1.useDirectionalLightScene; }
    bool GetUseDirectionalLightVFX() const override { return m_Flags1.useDirectionalLightVFX; }
    bool GetUseSceneAmbient() const override { return m_Flags1.useSceneAmbient; }
    bool GetTimelineZeroOrigin() const override { return m_Flags1.timelineZeroOrigin; }
    uint32_t GetPointLightConnectionType1() const override { return m_Flags2.pointLightConnection1; }
    uint32_t GetPointLightConnectionType2() const override { return m_Flags2.pointLightConnection2; }
    uint32_t GetPointLightConnectionType3() const override { return m_Flags2.pointLightConnection3; }
    uint32_t GetPointLightConnectionType4() const override { return m_Flags2.pointLightConnection4; }
    uint32_t GetPointLightCalculationType1() const override { return m_Flags2.pointLightCalculation1; }
    uint32_t GetPointLightCalculationType2() const override { return m_Flags2.pointLightCalculation2; }
    uint32_t GetPointLightCalculationType3() const override { return m_Flags2.pointLightCalculation3; }
    uint32_t GetPointLightCalculationType4() const override { return m_Flags2.pointLightCalculation4; }
    uint32_t GetDirectionalLightType() const override { return m_Flags2.directionalLightType; }
    uint32_t GetEnvironmentLightType() const override { return m_Flags2.environmentLightType; }
    bool GetDistanceFade() const override { return m_Flags2.distanceFade; }
    // Null until a fade record has been stored. The switch returned by GetDistanceFade is a
    // separate bit, so test this pointer before reading through it; the angle fade pair is split
    // the same way.
    const DistanceFadeParameter* GetDistanceFadeParameter() const override { return m_pDistanceFade; }
    bool GetAngleFade() const override { return m_Flags2.angleFade; }
    const AngleFadeParameter* GetAngleFadeParameter() const override { return m_pAngleFade; }
    uint32_t GetFrustumCullingType() const override { return m_Flags2.frustumCullingType; }
    float GetBoundingCenterX() const override { return m_Bounding[0]; }
    float GetBoundingCenterY() const override { return m_Bounding[1]; }
    float GetBoundingCenterZ() const override { return m_Bounding[2]; }
    float GetBoundingRadius() const override { return m_Bounding[3]; }
    float GetPivotScaleX() const override { return m_PivotScale[0]; }
    float GetPivotScaleY() const override { return m_PivotScale[1]; }
    float GetPivotScaleZ() const override { return m_PivotScale[2]; }
    float GetPivotRotationX() const override { return m_PivotRotation[0]; }
    float GetPivotRotationY() const override { return m_PivotRotation[1]; }
    float GetPivotRotationZ() const override { return m_PivotRotation[2]; }
    float GetPivotPositionX() const override { return m_PivotPosition[0]; }
    float GetPivotPositionY() const override { return m_PivotPosition[1]; }
    float GetPivotPositionZ() const override { return m_PivotPosition[2]; }
    float GetPivotColorR() const override { return m_PivotColor[0]; }
    float GetPivotColorG() const override { return m_PivotColor[1]; }
    float GetPivotColorB() const override { return m_PivotColor[2]; }
    float GetPivotColorA() const override { return m_PivotColor[3]; }
    uint32_t GetExitModeType() const override { return m_Flags2.exitModeType; }
    const SchedulerItem* GetAutoPlayItem(int index) const override;
    const SchedulerItem* GetTriggerItem(int index) const override;
    // Never null, because it is the address of a member; the pointer is good only as long as the
    // package lives.
    const Matrix3x4* GetPivotMatrix() const override { return &m_PivotMatrix; }
    // Only bit 0 of the byte is looked at, so other bits may be set without changing the answer.
    bool GetSkipUpdateAtHidden() const override { return (m_FlagByte & 1) != 0; }

    // Members of the reader, one per nested record.
    void LoadBinaryForTexture(uint32_t index, unsigned char* payload, uint32_t size, IObjectListenner* listener,
                              bool textureIndexFlag, int& textureIndex);
    // Static, as are the two fade readers below: the result goes only into the record passed in,
    // and no package member can be reached without an object.
    static void LoadBinaryForSchedulerItem(SchedulerItem& item, unsigned char* payload, uint32_t size);
    static void LoadBinaryForDistanceFadeParameter(DistanceFadeParameter& p, unsigned char* payload, uint32_t size);
    static void LoadBinaryForAngleFadeParameter(AngleFadeParameter& p, unsigned char* payload, uint32_t size);

private:
    template <typename T>
    static T* Item(T* const* items, uint32_t count, int index) {
        // The sign test has to come before the cast, since -1 would otherwise become 4294967295
        // and the rule would rest on the count alone. With a count of 5, index 4 reads the last
        // slot and index 5 gives nullptr. A null table also gives nullptr, even when the count is
        // not zero.
        return index >= 0 && uint32_t(index) < count && items != nullptr ? items[index] : nullptr;
    }
    bool DeriveReferences();
    void DerivePivotMatrix();

    ITexture** m_ppTextures = nullptr;
    Model** m_ppModels = nullptr;
    Binder** m_ppBinders = nullptr;
    Timeline** m_ppTimelines = nullptr;
    Unit** m_ppUnits = nullptr;
    TextureLabel* m_pTextureLabels = nullptr;
    Reference* m_pReferences = nullptr;
    // The widths cap the counts: at most 63 references, and at most 127 textures, models or
    // binders. A larger number assigned here keeps only its low bits, so 64 references or 128
    // textures would both be stored as 0.
    struct {
        uint32_t referenceCount : 6, textureCount : 7, modelCount : 7, binderCount : 7;
    } m_Flags0{};
    // Timelines and units share the limit of 127. The draw layer runs from 0 to 15, while the draw
    // order and the coordinate type run from 0 to 3, so a new value beyond those needs a wider
    // field.
    struct {
        uint32_t timelineCount : 7, unitCount : 7, drawLayer : 4, drawOrder : 2, renderingCoordinateType : 2,
            fixedRandomSeed : 1, cameraBillboard : 1, linearWorkFlow : 1, applyFog : 1, useDirectionalLightScene : 1,
            useDirectionalLightVFX : 1, useSceneAmbient : 1, timelineZeroOrigin : 1;
    } m_Flags1{};
    // The widths add up to exactly 32 bits (12 for the connections, 8 for the calculations, 12 for
    // the rest), so one more field or a wider one makes the struct grow.
    struct {
        uint32_t pointLightConnection1 : 3, pointLightConnection2 : 3, pointLightConnection3 : 3,
            pointLightConnection4 : 3, pointLightCalculation1 : 2, pointLightCalculation2 : 2,
            pointLightCalculation3 : 2, pointLightCalculation4 : 2, frustumCullingType : 2, distanceFade : 1,
            angleFade : 1, exitModeType : 2, directionalLightType : 2, environmentLightType : 2,
            projectionParticle : 1, polygonParticle : 1;
    } m_Flags2{};
    uint8_t m_FlagByte = 0;
    // Has no default value here, unlike the plain members around it, so the constructor must set
    // it before GetRandomSeed is called.
    uint32_t m_RandomSeed;
    // Kept apart from referenceCount because the table may have more room than names, and because
    // this one is a full 32-bit number while the other stops at 63.
    uint32_t m_ReferenceCapacity = 0;  // the "RfVC" count: the size of m_pReferences
    float m_SoftParticleFadeDistance = 0.0f;
    // Centre X, Y and Z in the first three slots and the radius in the fourth, as the bounding
    // getters read them.
    float m_Bounding[4] = {0, 0, 0, 0};
    // Starts at zero rather than one, so a pivot whose scale is never set has no extent; do not
    // take the default for an identity scale.
    float m_PivotScale[3] = {0, 0, 0};
    float m_PivotRotation[3] = {0, 0, 0};
    float m_PivotPosition[3] = {0, 0, 0};
    // Red, green, blue and alpha; unlike the other pivot values the default is one in each
    // channel.
    float m_PivotColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SchedulerItem m_AutoPlayItems[kScheduleCount];
    SchedulerItem m_TriggerItems[kScheduleCount];
    DistanceFadeParameter* m_pDistanceFade = nullptr;
    AngleFadeParameter* m_pAngleFade = nullptr;
    // A stored copy that GetPivotMatrix hands out as it is. Changing the scale, rotation or
    // position arrays does not update it by itself, so it has to be derived again after such a
    // change.
    Matrix3x4 m_PivotMatrix{};
};

// The process-wide generator that seeds each package (one step per package;
// not locked: packages are constructed under the data allocator's mutex).
RandomGenerator& PackageSeedGenerator();
// Steps shared state, so the seed a package gets depends on how many were drawn before it. A new
// caller has to hold the same mutex, or two threads could step the generator at once.
uint32_t NextPackageSeed();

}  // namespace Runtime
}  // namespace MIRNCore
