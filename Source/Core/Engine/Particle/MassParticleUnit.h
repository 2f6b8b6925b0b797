#pragma once
// The mass particle kinds: many small items of one unit stepped from their
// start values, the current data revision and the two older ones (3903 and
// 4305) the composition picks by the record's revision bits, each drawn as
// quads, lines, laser bands or polyline segments.
#include <cstdint>

#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Particle/GeometryJobQueue.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Runtime/ParticleKinds.h"

namespace MIRNCore {

class BaseInstance;
class PerlinNoise;

enum eMassItemState : uint32_t { kMassSleep = 0, kMassStandby = 1, kMassRun = 2 };
enum eMassRevision : int { kMassRevisionCurrent = 0, kMassRevision4305 = 4305, kMassRevision3903 = 3903 };

struct MassParticleItem {
    uint32_t State : 2;
    uint32_t ReverseU : 1;
    uint32_t ReverseV : 1;
    uint32_t GoalMode : 3;
    uint32_t CellRow : 4;
    uint32_t CellOffset : 8;
    float Time;
    float RunTime;
    float ColorTimeScale;
    float Travel;
    float StepLength;
    float PaletteOffset;
    Vector3 Position;
    Vector3 PrevPosition;
    Vector3 BasePosition;
    Vector3 StartPosition;
    Vector3 Velocity;
    Vector3 Scale;
    Vector3 ScaleVelocity;
    Vector3 Rotation;
    Vector3 RotationVelocity;
    Vector3 GoalPoint;
    Vector3 Direction;
};

// Four corners of a texture cell, (U, V) each.
struct UVResult {
    int16_t uv[4][2];
};

// What an item start takes from the unit besides the matrices: the values
// the rotation inheritance and the start scale read, fetched once a frame.
struct MassStartInputs {
    Vector3 BillboardRotation;  // B
    Vector3 PackageRotation;    // P
    Vector3 DrawRotation;       // U
    Vector3 PivotScale;         // the package instance's scale vector
    Vector3 GlobalScale;
    Vector3 DrawSize;
    bool IgnorePivotScale;
};

// One frame's item step: the item records, the parameter and the values the
// unit gathered from its instances.
struct MassStepContext {
    const MassParticleParameter* Parameter;
    const MassParticleInitializeItem* Initialize;
    Matrix3x4 UnitMatrix;
    Matrix3x4 EmitterMatrix;
    Vector3 PackageScale;
    MassStartInputs Start;
    const PerlinNoise* Noise;
    float FrameStep;
    bool KillEmission;
    bool Paused;
};

// The static procedures that move one item through its life.
template <int Revision>
struct BasicMassItemControl {
    using UVConvertProc = void (*)(int16_t, int16_t, int16_t, int16_t, UVResult&);
    static const UVConvertProc UVConvertTbl[6];
    // A turn outside the table leaves the cell unturned.
    static void UVConvert(uint32_t turn, int16_t u1, int16_t v1, int16_t u2, int16_t v2, UVResult& out);

    // State procedure of the item's state, then the motion step of the
    // state it is in afterwards.
    static void Step(const MassStepContext& c, const MassParticleInitializeItem& init, MassParticleItem& item);
    static void Start(const MassStepContext& c, const MassParticleInitializeItem& init, MassParticleItem& item,
                      bool restart);
    static void Update_Run(const MassStepContext& c, const MassParticleInitializeItem& init, MassParticleItem& item);
    static void UpdateDelta_Run(const MassStepContext& c, MassParticleItem& item);
    static void Update_VectorField(const MassStepContext& c, MassParticleItem& item);
    static void GotoPositionGoal(Vector3& position, const MassParticleItem& item, const MassParticleParameter& p,
                                 const Matrix3x4& unitMatrix);
    static void Update_PaletteOffset(MassParticleItem& item, const MassParticleParameter& p);
    static void OnInitializeItem(const MassStepContext& c, MassParticleItem& item);
};

using MassItemControl = BasicMassItemControl<kMassRevisionCurrent>;
using MassItemControl3903 = BasicMassItemControl<kMassRevision3903>;
using MassItemControl4305 = BasicMassItemControl<kMassRevision4305>;

// The unit of one revision; the three revisions are one design with the
// differences in the item control above.
template <int Revision>
class BasicMassParticleUnit : public ParticleUnit {
public:
    struct VertexData {
        void* QuadVertices;
        void* LineVertices;
        void* StripVertices;
    };
    // One group of items a draw hands to a geometry job.
    struct DrawJobParameter {
        uint8_t* VertexDestination;
        const uint8_t* SourceVertices;
        uint16_t* IndexDestination;
        uint16_t FirstVertex;
        int32_t Count;
    };
    using Job = JobQueue_CreateGeometry<DrawJobParameter, BasicMassParticleUnit>;
    using GeometryProc = void (BasicMassParticleUnit::*)(const DrawJobParameter&);
    using UpdateProc = void (BasicMassParticleUnit::*)(const TimeParameter&);
    using DrawProc = void (BasicMassParticleUnit::*)();
    static constexpr int kMaxGroupItems = 100;

    BasicMassParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle);

    void ExecuteUpdate(const TimeParameter& time) override;
    void ExecuteDraw() override {
        if (m_pDrawProc != nullptr) (this->*m_pDrawProc)();
    }
    void OnDebugDraw() override {}
    void KillMassParticleEmission() override { m_KillEmission = true; }

    // One frame of items from prev (null: the first update) into next.
    static void StepItems(const MassStepContext& c, const MassParticleItem* prev, MassParticleItem* next, int count);
    static void GetSourceColor(Vector4& out, int frame, const MassParticleParameter& p, const float (&span)[3],
                               const Vector4& modulate);
    template <bool ByTravel>
    static void LengthCompute(Vector3& out, const MassParticleItem& item, float minLength, float maxLength);
    // Vertex bytes per item of a shape kind; 0 for a kind without a shape.
    static uint32_t VertexBytesPerItem(uint32_t shape);
    // The four texture corners of an item's cell.
    static void CellCorners(UVResult& out, const MassParticleItem& item, const MassParticleParameter& p);
    // The strip shapes' cell: animated on RunTime, bounds in 1000 units.
    static void StripCellCorners(UVResult& out, const MassParticleItem& item, const MassParticleParameter& p);
    // Bits 8 to 15 of a strip vertex's parameter word.
    static uint8_t PaletteByte(float paletteOffset);

    // Vertex writers run by the update, template flags fixed at construction.
    template <bool AUS, bool OBD, bool ScL, bool OPT>
    void ExecuteUpdate_Quad(const TimeParameter& time);
    template <bool AUS, bool OPT, bool Fade>
    void ExecuteUpdate_Line(const TimeParameter& time);
    template <bool AUS, bool ScL, bool OPT>
    void ExecuteUpdate_Polyline(const TimeParameter& time);
    template <bool AUS, bool ScL, bool OPT>
    void ExecuteUpdate_Laser(const TimeParameter& time);

    void ExecuteDraw_Quad();
    void ExecuteDraw_Line();
    void ExecuteDraw_Laser();
    void ExecuteDraw_Polyline();

    void CreateGeometry_Quad(const DrawJobParameter& at);
    void CreateGeometry_Line(const DrawJobParameter& at);
    void CreateGeometry_Laser(const DrawJobParameter& at);
    void CreateGeometry_Polyline(const DrawJobParameter& at);

    const MassParticleItem* GetItems() const { return m_pItems; }
    int GetItemCount() const { return m_ItemCount; }
    bool GetKillEmission() const { return m_KillEmission; }

    const Runtime::MassParticle* m_pMassParticle = nullptr;
    const MassParticleParameter* m_pParameter = nullptr;
    VertexData m_Vertices = {nullptr, nullptr, nullptr};
    MassParticleItem* m_pItems = nullptr;
    Vector3 m_GlobalScale = Vector3::ONE;
    int32_t m_ItemCount = 0;
    float m_ColorSpan[3] = {0, 0, 0};
    Matrix3x4 m_UnitMatrix = {};
    BaseInstance* m_pEmitterInstance = nullptr;
    bool m_KillEmission = false;
    UpdateProc m_pUpdateProc = nullptr;
    DrawProc m_pDrawProc = nullptr;

private:
    void Fail();
    // The groups of an indexed shape; false when the draw stopped short.
    bool DrawGroups(const uint8_t* source, uint32_t verticesPerItem, uint32_t stride, uint32_t indicesPerItem,
                    GeometryProc proc);
    void CopyVertices(const DrawJobParameter& at, uint32_t verticesPerItem, uint32_t stride, uint32_t biasOffset);
    // The package instance's scale vector and angles.
    Vector3 PackageScaleVector() const;
    Vector3 PackageAngles() const;
};

class MassParticleUnit final : public BasicMassParticleUnit<kMassRevisionCurrent> {
public:
    using BasicMassParticleUnit::BasicMassParticleUnit;
};
class MassParticleUnit3903 final : public BasicMassParticleUnit<kMassRevision3903> {
public:
    using BasicMassParticleUnit::BasicMassParticleUnit;
};
class MassParticleUnit4305 final : public BasicMassParticleUnit<kMassRevision4305> {
public:
    using BasicMassParticleUnit::BasicMassParticleUnit;
};

}  // namespace MIRNCore
