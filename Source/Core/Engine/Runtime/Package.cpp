/*
 * Turns a package's chunk stream into live objects and answers lookups on them.
 * CalculateNeedMemorySize first requests from DataAllocator what the load will need, then
 * LoadBinary walks the same bytes, creates the records and fills the fields. Both passes count
 * through a CountTracker, so they reject the same errors in order and number. After its walk,
 * LoadBinary derives the particle flags, the reference list and the pivot matrix, because these
 * need the finished package. Teardown runs the records' destructors and releases textures and
 * referenced objects, but doesn't free the records' memory.
 */
#include "Core/Engine/Runtime/Package.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"

namespace MIRNCore {
namespace Runtime {
namespace {

// The counted arrays: a count chunk sizes the array, item chunks fill it in
// order. An item before its count, past it, or a second count chunk is a
// malformed package (the arrays would be overrun or their entries lost).
enum Kind { kTexture, kModel, kBinder, kTimeline, kUnit, kKindCount };
// Pairs the tag that announces an array with the tag of its entries.
struct KindTags {
    uint32_t count, item;
};
// Indexed by Kind, so the rows must keep the order of the enum. If two rows were swapped, the
// chunks of one kind would be read as records of the other.
constexpr KindTags kKinds[kKindCount] = {
    {Tag("TexC"), Tag("Tex")}, {Tag("MdlC"), Tag("Mdl")},  {Tag("BndC"), Tag("Bind")},
    {Tag("TimC"), Tag("Tmln")}, {Tag("UniC"), Tag("Unit")},
};
constexpr uint32_t kReferenceCountTag = Tag("RfVC");
// The first character sits in the highest byte: 0x62 is 'b', 0x46 is 'F', and so on.
constexpr uint32_t kFixedRandomSeedTag = 0x62465253u;  // "bFRS"
constexpr uint32_t kFrustumCullingFlagTag = 0x6246436Cu;  // "bFCl"

// Remembers which count chunks have come and how many items have been used. Each pass starts with
// a fresh tracker, so both reach the same verdict on the same payload.
struct CountTracker {
    bool seen[kKindCount] = {};
    uint32_t count[kKindCount] = {};
    uint32_t used[kKindCount] = {};
    bool referencesSeen = false;

    // -1: not a count or item chunk; -2: malformed; else the kind.
    int Count(uint32_t tag, uint32_t value, uint32_t* out) {
        for (int k = 0; k < kKindCount; ++k) {
            if (tag != kKinds[k].count) continue;
            // A second count would replace an array that may already hold records, and the earlier
            // records would be lost to the destructor.
            if (seen[k]) return -2;
            seen[k] = true;
            // Keeps the low seven bits, so a count lies within 0 to 127: a word of 130 gives 2.
            // Items are checked against this masked count, not the raw word.
            count[k] = *out = value & 0x7F;
            return k;
        }
        return -1;
    }
    // The index the next item of this tag fills.
    int Item(uint32_t tag, uint32_t* index) {
        for (int k = 0; k < kKindCount; ++k) {
            if (tag != kKinds[k].item) continue;
            // With a count of 2, the first two items get index 0 and 1 and the third returns -2.
            // Without a count chunk, the first item already does.
            if (!seen[k] || used[k] >= count[k]) return -2;
            *index = used[k]++;
            return k;
        }
        return -1;
    }
};

// Copies a payload string into a fixed field: at most capacity - 1 bytes,
// stopped by the payload's end or its NUL, always terminated.
void CopyBounded(char* field, uint32_t capacity, const Chunk& c) {
    // The size test comes before the payload read, so a string without a NUL is not read past its
    // end. Capacity must be at least 1, as the terminator is always written.
    uint32_t n = 0;
    while (n + 1 < capacity && n < c.size && c.payload[n] != 0) ++n;
    std::memcpy(field, c.payload, n);
    field[n] = '\0';
}

// Shared result for a failed name lookup, so that GetVfxObjectData can return a pointer that is
// never null.
const Object kNullObject = {0, 0};

// Runs destructors and leaves the memory alone, since the records came from DataAllocator and not
// from new. Null arrays and null slots are skipped, which lets it clean up after a load that
// stopped halfway.
template <typename T>
void Destroy(T** items, uint32_t count) {
    if (items == nullptr) return;
    for (uint32_t i = 0; i < count; ++i)
        if (items[i] != nullptr) items[i]->~T();
}

}  // namespace

RandomGenerator& PackageSeedGenerator() {
    // Built on first use and then shared by later packages, so the seed a package gets depends on
    // how many were constructed before it.
    static RandomGenerator generator;  // default state: the first package gets 0xDCA345EA
    return generator;
}

uint32_t NextPackageSeed() { return PackageSeedGenerator().Next(); }

// Draws one seed per package and sets the values that must hold when their chunk is missing. Scene
// ambient stays on unless "bUSA" turns it off, and unused schedule slots keep -1 for timeline and
// binder, which can't be mistaken for index 0.
Package::Package() : m_RandomSeed(NextPackageSeed()) {
    m_Flags1.useSceneAmbient = 1;
    for (uint32_t i = 0; i < kScheduleCount; ++i) {
        m_AutoPlayItems[i] = {-1, -1, 0};
        m_TriggerItems[i] = {-1, -1, 0};
    }
}

// Also has to cope with a package whose load failed. The reference count is stored at the very end
// of DeriveReferences, so after an earlier failure this first loop uses the count from before the
// load.
Package::~Package() {
    for (uint32_t i = 0; i < m_Flags0.referenceCount; ++i) {
        const Object o = m_pReferences[i].m_Object;
        // Serial 0 marks an entry that was never given an object, and there is nothing to release
        // for it.
        if (o.m_Serial != 0) Engine::ReleaseObjectReference(o);
    }
    if (m_ppTextures != nullptr) {
        for (uint32_t i = 0; i < m_Flags0.textureCount; ++i) {
            // A slot may hold two separate references: the package's own texture and one bound
            // through SetLabelTexture. Both are released, and the pointers are cleared behind
            // them.
            if (m_ppTextures[i] != nullptr) m_ppTextures[i]->Release();
            m_ppTextures[i] = nullptr;
            if (m_pTextureLabels[i].m_pTexture != nullptr) m_pTextureLabels[i].m_pTexture->Release();
            m_pTextureLabels[i].m_pTexture = nullptr;
        }
    }
    Destroy(m_ppModels, m_Flags0.modelCount);
    Destroy(m_ppUnits, m_Flags1.unitCount);
    Destroy(m_ppTimelines, m_Flags1.timelineCount);
    Destroy(m_ppBinders, m_Flags0.binderCount);
}

// Makes the same requests as LoadBinary but drops the results, as just the total matters. An
// allocation added to the load has to be added here too, otherwise the load ends in an overrun and
// fails.
bool Package::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    CountTracker counts;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        uint32_t n = 0;
        const int counted = counts.Count(c.tag, c.Word(), &n);
        if (counted == -2) return false;
        // Textures need two parallel arrays, one for the pictures and one for the labels, both
        // indexed by the texture number.
        if (counted == kTexture) {
            NewArray<ITexture*>(n);
            NewArray<TextureLabel>(n);
            continue;
        }
        if (counted >= 0) {
            // The other kinds store plain object pointers, so void* stands in for their element
            // type.
            NewArray<void*>(n);
            continue;
        }
        const int item = counts.Item(c.tag, &n);
        if (item == -2) return false;
        bool ok = true;
        // Each record is requested before the memory of its contents, the order in which the load
        // creates a record and then reads it. Texture items fall to the default: their pictures
        // come from the renderer or the listener, and their label slots were counted with the
        // array.
        switch (item) {
            case kModel: DataAllocator::Alloc(sizeof(Model)), ok = Model::CalculateNeedMemorySize(c.payload, c.size); break;
            case kBinder: DataAllocator::Alloc(sizeof(Binder)), ok = Binder::CalculateNeedMemorySize(c.payload, c.size); break;
            case kTimeline:
                DataAllocator::Alloc(sizeof(Timeline)), ok = Timeline::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case kUnit: DataAllocator::Alloc(sizeof(Unit)), ok = Unit::CalculateNeedMemorySize(c.payload, c.size); break;
            default: break;
        }
        if (!ok) return false;
        if (c.tag == kReferenceCountTag) {
            if (counts.referencesSeen) return false;
            counts.referencesSeen = true;
            // The mask must match the one in LoadBinary. It limits the list to 63 entries.
            NewArray<Reference>(c.Word() & 0x3F);
        } else if (c.tag == Tag("DsFd")) {
            DataAllocator::Alloc(sizeof(DistanceFadeParameter));
        } else if (c.tag == Tag("AgFd")) {
            DataAllocator::Alloc(sizeof(AngleFadeParameter));
        }
    }
    // Next returns false both at the end and at a broken chunk; Malformed tells the two apart.
    return !walk.Malformed();
}

// Stops at the first error and returns false with the package partly filled; the destructor
// handles that state. Chunk order matters: counts precede their items, and "Rev." and "Pat." must
// precede the units, which receive the version known at that moment.
bool Package::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener, bool textureIndexFlag) {
    CountTracker counts;
    uint32_t revision = 0, patch = 0, dataVersion = 0;
    uint32_t autoPlay = 0, trigger = 0;
    int textureIndex = 0;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        uint32_t n = 0;
        const int counted = counts.Count(c.tag, w, &n);
        if (counted == -2) return false;
        if (counted >= 0) {
            switch (counted) {
                case kTexture:
                    m_Flags0.textureCount = n;
                    m_ppTextures = NewArray<ITexture*>(n);
                    m_pTextureLabels = NewArray<TextureLabel>(n);
                    break;
                case kModel: m_Flags0.modelCount = n, m_ppModels = NewArray<Model*>(n); break;
                case kBinder: m_Flags0.binderCount = n, m_ppBinders = NewArray<Binder*>(n); break;
                case kTimeline: m_Flags1.timelineCount = n, m_ppTimelines = NewArray<Timeline*>(n); break;
                default: m_Flags1.unitCount = n, m_ppUnits = NewArray<Unit*>(n); break;
            }
            // Tested before any item is stored, because the item cases write straight into these
            // arrays.
            if (DataAllocator::IsOverrun()) return false;
            continue;
        }
        const int item = counts.Item(c.tag, &n);
        if (item == -2) return false;
        if (item >= 0) {
            bool ok = true;
            switch (item) {
                // Leaves ok true, so a texture that could not be made leaves a null slot and does
                // not fail the package.
                case kTexture: LoadBinaryForTexture(n, c.payload, c.size, listener, textureIndexFlag, textureIndex); break;
                case kModel:
                    // The slot is filled before the record is read. If reading fails, the
                    // destructor still finds the record and can destroy it. Binders, timelines and
                    // units follow the same order.
                    ok = (m_ppModels[n] = NewRecord<Model>()) != nullptr && m_ppModels[n]->LoadBinary(c.payload, c.size, listener);
                    break;
                case kBinder:
                    ok = (m_ppBinders[n] = NewRecord<Binder>()) != nullptr && m_ppBinders[n]->LoadBinary(c.payload, c.size, listener);
                    break;
                case kTimeline:
                    ok = (m_ppTimelines[n] = NewRecord<Timeline>()) != nullptr &&
                         m_ppTimelines[n]->LoadBinary(c.payload, c.size, listener);
                    break;
                default:
                    ok = (m_ppUnits[n] = NewRecord<Unit>()) != nullptr &&
                         m_ppUnits[n]->LoadBinary(c.payload, c.size, dataVersion, listener, this);
                    break;
            }
            if (!ok) return false;
            continue;
        }
        switch (c.tag) {
            // Either chunk rebuilds the version, so the two may come in either order. Revision 2
            // with patch 5 gives 0x20500; after revision 2 alone it is 0x20000.
            case Tag("Rev."): revision = w, dataVersion = (revision << 16) | (patch << 8); break;
            case Tag("Pat."): patch = w, dataVersion = (revision << 16) | (patch << 8); break;
            case kReferenceCountTag:
                if (counts.referencesSeen) return false;
                counts.referencesSeen = true;
                m_ReferenceCapacity = w & 0x3F;
                m_pReferences = NewArray<Reference>(m_ReferenceCapacity);
                if (DataAllocator::IsOverrun()) return false;
                break;
            case Tag("DsFd"):
                if ((m_pDistanceFade = NewRecord<DistanceFadeParameter>()) == nullptr) return false;
                LoadBinaryForDistanceFadeParameter(*m_pDistanceFade, c.payload, c.size);
                break;
            case Tag("AgFd"):
                if ((m_pAngleFade = NewRecord<AngleFadeParameter>()) == nullptr) return false;
                LoadBinaryForAngleFadeParameter(*m_pAngleFade, c.payload, c.size);
                break;
            case Tag("SchA"):
                // Schedule chunks have no count chunk: they fill the fixed slots in order, and
                // those beyond kScheduleCount are ignored without failing the load.
                if (autoPlay < kScheduleCount) LoadBinaryForSchedulerItem(m_AutoPlayItems[autoPlay++], c.payload, c.size);
                break;
            case Tag("SchT"):
                if (trigger < kScheduleCount) LoadBinaryForSchedulerItem(m_TriggerItems[trigger++], c.payload, c.size);
                break;
            // From here on, numbers are masked to a few bits and not rejected, so a layer of 17 is
            // kept as 1. The yes or no chunks below treat any word other than 0 as set.
            case Tag("DTLT"): m_Flags1.drawLayer = w & 15; break;
            case Tag("DOT"): m_Flags1.drawOrder = w & 3; break;
            case Tag("CST"): m_Flags1.renderingCoordinateType = w & 3; break;
            case Tag("DLT"): m_Flags2.directionalLightType = w & 3; break;
            case Tag("ELT"): m_Flags2.environmentLightType = w & 3; break;
            case Tag("EMT"): m_Flags2.exitModeType = w & 3; break;
            case Tag("FClT"): m_Flags2.frustumCullingType = w & 3; break;
            case Tag("PCa1"): m_Flags2.pointLightCalculation1 = w & 3; break;
            case Tag("PCa2"): m_Flags2.pointLightCalculation2 = w & 3; break;
            case Tag("PCa3"): m_Flags2.pointLightCalculation3 = w & 3; break;
            case Tag("PCa4"): m_Flags2.pointLightCalculation4 = w & 3; break;
            case Tag("PCo1"): m_Flags2.pointLightConnection1 = w & 7; break;
            case Tag("PCo2"): m_Flags2.pointLightConnection2 = w & 7; break;
            case Tag("PCo3"): m_Flags2.pointLightConnection3 = w & 7; break;
            case Tag("PCo4"): m_Flags2.pointLightConnection4 = w & 7; break;
            case kFixedRandomSeedTag: m_Flags1.fixedRandomSeed = w != 0; break;
            case Tag("bACB"): m_Flags1.cameraBillboard = w != 0; break;
            case Tag("bLWF"): m_Flags1.linearWorkFlow = w != 0; break;
            case Tag("bAF"): m_Flags1.applyFog = w != 0; break;
            case Tag("bDLS"): m_Flags1.useDirectionalLightScene = w != 0; break;
            case Tag("bDLV"): m_Flags1.useDirectionalLightVFX = w != 0; break;
            case Tag("bUSA"): m_Flags1.useSceneAmbient = w != 0; break;
            case Tag("bTZO"): m_Flags1.timelineZeroOrigin = w != 0; break;
            case Tag("bDsF"): m_Flags2.distanceFade = w != 0; break;
            case Tag("bAgF"): m_Flags2.angleFade = w != 0; break;
            // Replaces bit 0 and keeps the other seven bits of the byte.
            case Tag("bSUH"): m_FlagByte = uint8_t((m_FlagByte & ~1u) | (w != 0 ? 1u : 0u)); break;
            // Writes the same field as "FClT", but with just 0 or 1. If a package has both chunks,
            // the later one decides.
            case kFrustumCullingFlagTag: m_Flags2.frustumCullingType = w != 0 ? 1 : 0; break;
            case Tag("bPIT"):
                // A zero here leaves the exit mode as it is, so it does not undo an earlier "EMT"
                // value. An "EMT" chunk that comes afterwards overwrites the 2.
                if (w != 0) m_Flags2.exitModeType = 2;
                break;
            case Tag("SftP"): m_SoftParticleFadeDistance = c.Float(); break;
            case Tag("BndX"): m_Bounding[0] = c.Float(); break;
            case Tag("BndY"): m_Bounding[1] = c.Float(); break;
            case Tag("BndZ"): m_Bounding[2] = c.Float(); break;
            case Tag("BndR"): m_Bounding[3] = c.Float(); break;
            case Tag("PvSx"): m_PivotScale[0] = c.Float(); break;
            case Tag("PvSy"): m_PivotScale[1] = c.Float(); break;
            case Tag("PvSz"): m_PivotScale[2] = c.Float(); break;
            case Tag("PvRx"): m_PivotRotation[0] = c.Float(); break;
            case Tag("PvRy"): m_PivotRotation[1] = c.Float(); break;
            case Tag("PvRz"): m_PivotRotation[2] = c.Float(); break;
            case Tag("PvPx"): m_PivotPosition[0] = c.Float(); break;
            case Tag("PvPy"): m_PivotPosition[1] = c.Float(); break;
            case Tag("PvPz"): m_PivotPosition[2] = c.Float(); break;
            case Tag("PvCr"): m_PivotColor[0] = c.Float(); break;
            case Tag("PvCg"): m_PivotColor[1] = c.Float(); break;
            case Tag("PvCb"): m_PivotColor[2] = c.Float(); break;
            case Tag("PvCa"): m_PivotColor[3] = c.Float(); break;
            default: break;
        }
    }
    if (walk.Malformed()) return false;

    // Runs after the walk, when the units are in place. A count larger than the number of item
    // chunks leaves null slots, which are skipped.
    for (uint32_t u = 0; u < m_Flags1.unitCount; ++u) {
        const Unit* unit = m_ppUnits[u];
        if (unit == nullptr) continue;
        for (uint32_t p = 0; p < unit->GetParticleCount(); ++p) {
            const Particle* particle = unit->GetParticle(p);
            // A missing particle counts as variety 0. That sets neither flag, and it also keeps
            // the mass branch below from touching a null particle.
            const uint32_t variety = particle != nullptr ? particle->GetParticleVarietyType() : 0;
            // Variety 10 sets the projection flag; 1 to 9 and 11 to 13 set the polygon flag. A
            // package with varieties 3 and 10 ends up with both. Variety 4 sets the polygon flag
            // and also prepares its mass particle data, which takes this package as input.
            if (variety == 10) m_Flags2.projectionParticle = 1;
            else if (variety >= 1 && variety <= 13) m_Flags2.polygonParticle = 1;
            if (variety == 4)
                if (const MassParticle* mass = particle->GetMassParticle()) mass->CreateMassParticleInitializeItem(this);
        }
    }
    if (!DeriveReferences()) return false;
    DerivePivotMatrix();
    // The last check catches an overrun inside a nested record that did not report it itself.
    return !DataAllocator::IsOverrun();
}

// Gathers the names of the effects that units and timeline items refer to, each name once, units
// first. With room for 2 and the names A, B, A, C, it stores A and B, finds the second A and fails
// at C, which makes LoadBinary fail.
bool Package::DeriveReferences() {
    uint32_t count = 0;
    auto add = [&](const char* name) {
        if (name == nullptr || name[0] == '\0') return true;
        for (uint32_t i = 0; i < count; ++i)
            if (std::strcmp(m_pReferences[i].m_pName, name) == 0) return true;
        if (count >= m_ReferenceCapacity) return false;  // more names than "RfVC" gave room for
        // Keeps the pointer and does not copy the text, so the name must live as long as the
        // entry. The object starts as {0, 0}, which the destructor reads as nothing to release.
        m_pReferences[count++] = {name, {0, 0}};
        return true;
    };
    for (uint32_t u = 0; u < m_Flags1.unitCount; ++u)
        if (m_ppUnits[u] != nullptr && !add(m_ppUnits[u]->GetReferenceVfxFileName())) return false;
    for (uint32_t t = 0; t < m_Flags1.timelineCount; ++t) {
        const Timeline* timeline = m_ppTimelines[t];
        if (timeline == nullptr) continue;
        for (uint32_t i = 0; i < timeline->GetItemCount(); ++i)
            if (!add(timeline->GetItemReferenceVfxName(i))) return false;
    }
    // Set last, so the count never covers a list that was given up halfway.
    m_Flags0.referenceCount = count;
    return true;
}

// Builds scale, then rotation, then translation for row vectors: scale multiplies the rows and the
// position fills row 3. Angles are in radians.
void Package::DerivePivotMatrix() {
    // Half angles feed a quaternion, and the minus signs turn the column-vector matrix below into
    // one for row vectors. A Z rotation of pi/2 gives w = 0.707 and z = -0.707, so row 0 becomes
    // (0, 1, 0) and +X turns to +Y. With several angles, Z acts first, then Y, then X.
    const float hx = -m_PivotRotation[0] * 0.5f, hy = -m_PivotRotation[1] * 0.5f, hz = -m_PivotRotation[2] * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy), cz = std::cos(hz),
                sz = std::sin(hz);
    const float w = cx * cy * cz + sx * sy * sz, x = sx * cy * cz - cx * sy * sz, y = cx * sy * cz + sx * cy * sz,
                z = cx * cy * sz - sx * sy * cz;
    const float r[3][3] = {
        {1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
        {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
        {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m_PivotMatrix.m[row][col] = r[row][col] * m_PivotScale[row];
    for (int col = 0; col < 3; ++col) m_PivotMatrix.m[3][col] = m_PivotPosition[col];
}

// Fills one texture slot from embedded data or through the listener, whichever succeeds first in
// chunk order.
void Package::LoadBinaryForTexture(uint32_t index, unsigned char* payload, uint32_t size,
                                   IObjectListenner* listener, bool textureIndexFlag, int& textureIndex) {
    ITexture*& slot = m_ppTextures[index];
    int levels = 1;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        switch (c.tag) {
            case Tag("DXTC"):
            case Tag("ETC"):
            case Tag("PVRT"):
            case Tag("Data"):
                // The first picture that can be created wins; later data chunks are skipped once
                // the slot is filled, so no texture is overwritten without a release.
                if (slot == nullptr && c.size > 0) slot = Renderer::CreateTexture(c.payload, c.size);
                break;
            case Tag("Lbl"): {
                TextureLabel& label = m_pTextureLabels[index];
                // A repeated label chunk changes the text, so a texture bound under the old label
                // is released first.
                if (label.m_pTexture != nullptr) label.m_pTexture->Release();
                label.m_pTexture = nullptr;
                CopyBounded(label.m_Text, sizeof label.m_Text, c);  // longer labels are cut at 31
                break;
            }
            // Has to come before "Name" to have an effect, because the listener is called as soon
            // as the name is read; otherwise it gets 1.
            case Tag("LvC"): levels = c.Int(); break;
            case Tag("Name"): {
                if (slot != nullptr || listener == nullptr) break;
                char name[256];
                CopyBounded(name, sizeof name, c);
                // The number advances just when the listener is asked. With the flag set and three
                // textures of which the second is embedded, the first and third are requested as 0
                // and 1. With the flag clear, -1 is passed.
                const int requested = textureIndexFlag ? textureIndex++ : -1;
                // The name lives in a local buffer, so a listener that needs it after the call has
                // to copy it.
                slot = listener->LoadTexture(requested, name, levels);
                break;
            }
            default: break;
        }
    }
}

void Package::LoadBinaryForSchedulerItem(SchedulerItem& item, unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        // The low byte is read as signed, so 0xFF becomes -1, the same value the constructor uses
        // for an empty slot. The delay is cut to 16 bits in the same way: 0xFFFE becomes -2.
        if (c.tag == Tag("TlNo")) item.m_TimelineNo = int8_t(uint8_t(c.Word()));
        else if (c.tag == Tag("BnNo")) item.m_BinderNo = int8_t(uint8_t(c.Word()));
        else if (c.tag == Tag("Dely")) item.m_Delay = int16_t(uint16_t(c.Word()));
    }
}

// Chunks may come in any order, and a value without a chunk keeps what the new record started
// with.
void Package::LoadBinaryForDistanceFadeParameter(DistanceFadeParameter& p, unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("NeaB")) p.m_NearBegin = c.Float();
        else if (c.tag == Tag("NeaE")) p.m_NearEnd = c.Float();
        else if (c.tag == Tag("FarB")) p.m_FarBegin = c.Float();
        else if (c.tag == Tag("FarE")) p.m_FarEnd = c.Float();
    }
}

void Package::LoadBinaryForAngleFadeParameter(AngleFadeParameter& p, unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("Type")) p.m_Type = c.Word();
        else if (c.tag == Tag("XB")) p.m_XBegin = c.Float();
        else if (c.tag == Tag("XE")) p.m_XEnd = c.Float();
        else if (c.tag == Tag("YB")) p.m_YBegin = c.Float();
        else if (c.tag == Tag("YE")) p.m_YEnd = c.Float();
    }
}

// Replaces the loaded bounds with a sphere around the origin and turns culling on. Call it after
// LoadBinary, whose "Bnd" and culling chunks would otherwise overwrite these values.
void Package::EnableFrustumCulling(float radius) {
    m_Bounding[0] = m_Bounding[1] = m_Bounding[2] = 0.0f;
    m_Bounding[3] = radius;
    m_Flags2.frustumCullingType = 1;
}

// Ends the object in place and frees no memory; that stays with the owner of the block. The
// package must not be used afterwards.
void Package::Delete() { this->~Package(); }

// Passes the event on to the units. It has to run before Delete, which destroys them.
void Package::OnDestroy(IObjectListenner* listener) {
    for (uint32_t u = 0; u < m_Flags1.unitCount; ++u)
        if (m_ppUnits != nullptr && m_ppUnits[u] != nullptr) m_ppUnits[u]->OnDestroy(listener);
}

// Returns a pointer into the live list, so later changes to the entry show through it. A null or
// unknown name gives the shared {0, 0} object, so callers test the serial and not the pointer.
const Object* Package::GetVfxObjectData(const char* name) const {
    if (name != nullptr)
        for (uint32_t i = 0; i < m_Flags0.referenceCount; ++i)
            if (std::strcmp(m_pReferences[i].m_pName, name) == 0) return &m_pReferences[i].m_Object;
    return &kNullObject;
}

// Negative indices -2 and -3 select application textures 0 and 1 (for -3: 3 - 2 = 1) and give null
// when the engine has no work data. Other negative values give null.
ITexture* Package::GetTexture(int index) const {
    if (index == -2 || index == -3) {
        Engine::WorkData* w = Engine::m_pWorkData;
        return w != nullptr ? w->applicationTextures[-index - 2] : nullptr;
    }
    // Past the count is null too: the index comes from a unit record.
    if (index < 0 || m_ppTextures == nullptr || uint32_t(index) >= m_Flags0.textureCount) return nullptr;
    const TextureLabel& label = m_pTextureLabels[index];
    // A texture bound to the label takes priority over the package's own, which is used again once
    // the label is unbound.
    if (label.m_Text[0] != '\0' && label.m_pTexture != nullptr) return label.m_pTexture;
    return m_ppTextures[index];
}

// Binds the texture to every slot with this label, since several textures may share one. Each slot
// takes its own reference, which is given back on rebinding or destruction. Passing a null texture
// unbinds the label.
void Package::SetLabelTexture(const char* label, ITexture* texture) {
    if (label == nullptr || m_pTextureLabels == nullptr) return;
    for (uint32_t i = 0; i < m_Flags0.textureCount; ++i) {
        TextureLabel& l = m_pTextureLabels[i];
        if (std::strcmp(l.m_Text, label) != 0) continue;
        if (l.m_pTexture != nullptr) l.m_pTexture->Release();
        l.m_pTexture = texture;
        if (texture != nullptr) texture->AddReference();
    }
}

// Reports whether a label exists to bind to, even if no texture has been bound yet.
bool Package::GetLabelTextureEnable() const {
    for (uint32_t i = 0; m_pTextureLabels != nullptr && i < m_Flags0.textureCount; ++i)
        if (m_pTextureLabels[i].m_Text[0] != '\0') return true;
    return false;
}

Model* Package::GetModel(int index) const { return Item(m_ppModels, m_Flags0.modelCount, index); }

const SchedulerItem* Package::GetAutoPlayItem(int index) const {
    // The sign is tested before the cast to unsigned. Null means out of range; an unused slot
    // within range still returns an item, with -1 as its timeline and binder.
    return index >= 0 && uint32_t(index) < kScheduleCount ? &m_AutoPlayItems[index] : nullptr;
}
const SchedulerItem* Package::GetTriggerItem(int index) const {
    return index >= 0 && uint32_t(index) < kScheduleCount ? &m_TriggerItems[index] : nullptr;
}

}  // namespace Runtime
}  // namespace MIRNCore
