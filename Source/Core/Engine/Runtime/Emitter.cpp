/*
 * Turns the emitter and effector records of a package into objects, walking each chunk stream
 * twice with the same code. With a null target the walk only counts memory in DataAllocator; with
 * a real one it builds the records in the allocator's block. WalkEmitter reads the outer chunks
 * and hands the kind payload through KindRecord to the Read function of one of nine kinds, which
 * routes chunks to parameters; WalkEffector does the like for two kinds of light. Both passes must
 * make the same requests, because the load pass can only take what the first one counted.
 */
#include "Core/Engine/Runtime/Emitter.h"

#include <cstring>

#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"

namespace MIRNCore {
namespace Runtime {
namespace {

// A null target is the size pass.
template <typename P>
bool Param(P* target, const Chunk& c, IObjectListenner* listener) {
    // The size pass has no object yet, so the parameter type counts through a static function. It
    // gets the same payload as the load, which keeps the two passes in step.
    return target != nullptr ? target->LoadBinary(c.payload, c.size, listener) : P::CalculateNeedMemorySize(c.payload, c.size);
}

// Copies the point array into the block as raw bytes. Alloc comes before the null test because the
// size pass has to count the request too. An empty chunk is accepted and leaves a null pointer
// with 0 points.
bool Points(EmitterShape* shape, const Chunk& c) {
    void* p = DataAllocator::Alloc(c.size);
    if (shape == nullptr) return true;
    if (c.size != 0 && p == nullptr) return false;
    if (p != nullptr) std::memcpy(p, c.payload, c.size);
    shape->m_pPoints = static_cast<EmitterPoint*>(p);
    // Only whole points count; leftover bytes at the end are copied but not counted. The stored
    // count is 16 bits wide, so 70000 points are recorded as 65535 instead of wrapping to 4464.
    const uint32_t n = c.size / uint32_t(sizeof(EmitterPoint));
    shape->m_PointCount = uint16_t(n > 0xFFFF ? 0xFFFF : n);
    return true;
}

// The create and point types; false when the chunk is not one of them.
bool ShapeTypes(EmitterShape* shape, const Chunk& c) {
    // False means the tag belongs to someone else, not that reading failed, so the kinds go on to
    // their own tags.
    if (c.tag != Tag("GnCT") && c.tag != Tag("GnPT")) return false;
    if (shape == nullptr) return true;
    const uint8_t v = uint8_t(c.Word() & 15);
    // Both types share one byte, the create type in the low four bits and the point type in the
    // high four, and each chunk keeps the other half: with 0x21 stored, a "GnPT" word of 5 gives
    // 0x51.
    shape->m_Types = c.tag == Tag("GnCT") ? uint8_t((shape->m_Types & 0xF0) | v) : uint8_t((shape->m_Types & 0x0F) | (v << 4));
    return true;
}

// The kinds test this last; a chunk that fails it too is skipped as unknown and still returns
// true.
bool IsSpeed(uint32_t tag) { return tag == Tag("IjSp") || tag == Tag("InSp"); }

// Feeds the chunks of a kind payload to K::Read, with a null self in the size pass. Unknown tags
// are skipped, so false comes only from a parameter or point array that failed, or from a
// malformed stream. Chunks before the bad one have already been applied by then.
template <typename K>
bool WalkKind(K* self, const unsigned char* payload, uint32_t size, IObjectListenner* listener) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c))
        if (!K::Read(self, c, listener)) return false;
    return !walk.Malformed();
}

// Makes a kind record and fills it or, with a null out, counts the record and then what its chunks
// take.
template <typename K>
bool MakeKind(void** out, unsigned char* payload, uint32_t size, IObjectListenner* listener) {
    K* k = NewRecord<K>();
    // Has to come before the test of k: in the size pass NewRecord returns null by design, and
    // that is no failure.
    if (out == nullptr) return K::CalculateNeedMemorySize(payload, size);
    if (k == nullptr) return false;
    *out = k;
    // The record is already stored in out, so one whose parameters fail to load still reaches the
    // emitter's destructor.
    return k->LoadBinary(payload, size, listener);
}

// Runs the destructor only; the storage is part of the allocator's block and is not given back
// record by record. K must be the type the record was built as, since the void pointer does not
// tell.
template <typename K>
void DestroyKind(void* p) {
    if (p != nullptr) static_cast<K*>(p)->~K();
}

}  // namespace

// The two passes of a kind share one Read and differ only in self, so a tag added there is both
// counted and loaded, as long as its memory is requested through Param or Points.
#define MIRN_DEFINE_KIND_PASSES(Kind)                                                               \
    bool Kind::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {               \
        return WalkKind<Kind>(nullptr, payload, size, nullptr);                                     \
    }                                                                                               \
    bool Kind::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener) {      \
        return WalkKind<Kind>(this, payload, size, listener);                                       \
    }
// Gives Param a null target in the size pass, since a member's address must not be formed from a
// null self.
#define MEMBER(m) (self != nullptr ? &self->m : nullptr)
#define SHAPE (self != nullptr ? &self->m_Shape : nullptr)

MIRN_DEFINE_KIND_PASSES(PointEmitter)
MIRN_DEFINE_KIND_PASSES(ConeEmitter)
MIRN_DEFINE_KIND_PASSES(DiskEmitter)
MIRN_DEFINE_KIND_PASSES(ConeModelEmitter)
MIRN_DEFINE_KIND_PASSES(SphereModelEmitter)
MIRN_DEFINE_KIND_PASSES(CylinderModelEmitter)
MIRN_DEFINE_KIND_PASSES(BoxModelEmitter)
MIRN_DEFINE_KIND_PASSES(PlaneModelEmitter)
MIRN_DEFINE_KIND_PASSES(ModelEmitter)

// Each tag pair names one parameter: either tag loads it, and the size pass
// counts what the load pass takes for either.
bool PointEmitter::Read(PointEmitter* self, const Chunk& c, IObjectListenner* l) {
    return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
}

bool ConeEmitter::Read(ConeEmitter* self, const Chunk& c, IObjectListenner* l) {
    // A repeated chunk goes through Param again in both passes, so the count still covers the
    // load.
    switch (c.tag) {
        case Tag("RadI"): return Param(MEMBER(m_RadiusIn), c, l);
        case Tag("RadO"): return Param(MEMBER(m_RadiusOut), c, l);
        case Tag("IjAI"):
        case Tag("InAI"): return Param(MEMBER(m_InjectionAngleIn), c, l);
        case Tag("IjAO"):
        case Tag("InAO"): return Param(MEMBER(m_InjectionAngleOut), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool DiskEmitter::Read(DiskEmitter* self, const Chunk& c, IObjectListenner* l) {
    switch (c.tag) {
        case Tag("RadI"): return Param(MEMBER(m_RadiusIn), c, l);
        case Tag("RadO"): return Param(MEMBER(m_RadiusOut), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool ConeModelEmitter::Read(ConeModelEmitter* self, const Chunk& c, IObjectListenner* l) {
    if (ShapeTypes(SHAPE, c)) return true;
    switch (c.tag) {
        case Tag("LtDv"):
            // A plain value needs nothing from the block, so the size pass passes over it. Only
            // the low byte is kept: a word of 300 is stored as 44.
            if (self != nullptr) self->m_LatitudeDivide = uint8_t(c.Word());
            return true;
        case Tag("LgDv"):
            if (self != nullptr) self->m_LongitudeDivide = uint8_t(c.Word());
            return true;
        case Tag("Rad"): return Param(MEMBER(m_Radius), c, l);
        case Tag("IjA"): return Param(MEMBER(m_InjectionAngle), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool SphereModelEmitter::Read(SphereModelEmitter* self, const Chunk& c, IObjectListenner* l) {
    if (ShapeTypes(SHAPE, c)) return true;
    switch (c.tag) {
        case Tag("LtDv"):
            if (self != nullptr) self->m_LatitudeDivide = uint8_t(c.Word());
            return true;
        case Tag("LgDv"):
            if (self != nullptr) self->m_LongitudeDivide = uint8_t(c.Word());
            return true;
        case Tag("Pnts"): return Points(SHAPE, c);
        case Tag("Rad"): return Param(MEMBER(m_Radius), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool CylinderModelEmitter::Read(CylinderModelEmitter* self, const Chunk& c, IObjectListenner* l) {
    if (ShapeTypes(SHAPE, c)) return true;
    switch (c.tag) {
        case Tag("LtDv"):
            if (self != nullptr) self->m_LatitudeDivide = uint8_t(c.Word());
            return true;
        case Tag("LgDv"):
            if (self != nullptr) self->m_LongitudeDivide = uint8_t(c.Word());
            return true;
        case Tag("Pnts"): return Points(SHAPE, c);
        case Tag("Len"): return Param(MEMBER(m_Length), c, l);
        case Tag("Rad"): return Param(MEMBER(m_Radius), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool BoxModelEmitter::Read(BoxModelEmitter* self, const Chunk& c, IObjectListenner* l) {
    if (ShapeTypes(SHAPE, c)) return true;
    static constexpr uint32_t kUse[6] = {Tag("bUMX"), Tag("bUMY"), Tag("bUMZ"), Tag("bUPX"), Tag("bUPY"), Tag("bUPZ")};
    for (uint32_t i = 0; i < 6; ++i) {
        if (c.tag != kUse[i]) continue;
        // The position in kUse is the bit number, so the order of that table fixes the layout of
        // m_UseMask. Only the word's lowest bit matters: "bUPX" with 1 sets bit 3 (0x08), with 2
        // clears it, and the other bits stay.
        if (self != nullptr) self->m_UseMask = (self->m_UseMask & ~(1u << i)) | ((c.Word() & 1u) << i);
        return true;
    }
    switch (c.tag) {
        case Tag("AxX"):
            // Six bits are kept, so a word of 70 gives 6.
            if (self != nullptr) self->m_DivideX = c.Word() & 63;
            return true;
        case Tag("AxY"):
            if (self != nullptr) self->m_DivideY = c.Word() & 63;
            return true;
        case Tag("AxZ"):
            if (self != nullptr) self->m_DivideZ = c.Word() & 63;
            return true;
        case Tag("Pnts"): return Points(SHAPE, c);
        case Tag("Size"): return Param(MEMBER(m_Size), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool PlaneModelEmitter::Read(PlaneModelEmitter* self, const Chunk& c, IObjectListenner* l) {
    if (ShapeTypes(SHAPE, c)) return true;
    switch (c.tag) {
        case Tag("AxX"):
            if (self != nullptr) self->m_DivideX = c.Word() & 63;
            return true;
        case Tag("AxY"):
            if (self != nullptr) self->m_DivideY = c.Word() & 63;
            return true;
        case Tag("Pnts"): return Points(SHAPE, c);
        case Tag("Size"): return Param(MEMBER(m_Size), c, l);
        default: return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
    }
}

bool ModelEmitter::Read(ModelEmitter* self, const Chunk& c, IObjectListenner* l) {
    if (ShapeTypes(SHAPE, c)) return true;
    if (c.tag == Tag("MdlN")) {
        if (self != nullptr) self->m_ModelNo = uint8_t(c.Word());
        return true;
    }
    return IsSpeed(c.tag) ? Param(MEMBER(m_InjectionSpeed), c, l) : true;
}

#undef MEMBER
#undef SHAPE
#undef MIRN_DEFINE_KIND_PASSES

// ---- Emitter ----

namespace {

// The kind record of a variety, made (out != null) or counted (out == null).
bool KindRecord(uint32_t variety, void** out, unsigned char* payload, uint32_t size, IObjectListenner* l) {
    // The type made for a variety here must be the one ~Emitter destroys it as, so the two
    // switches have to change together.
    switch (variety) {
        case Emitter::Variety_Model: return MakeKind<ModelEmitter>(out, payload, size, l);
        case Emitter::Variety_Point: return MakeKind<PointEmitter>(out, payload, size, l);
        case Emitter::Variety_Cone: return MakeKind<ConeEmitter>(out, payload, size, l);
        case Emitter::Variety_Disk: return MakeKind<DiskEmitter>(out, payload, size, l);
        case Emitter::Variety_SphereModel: return MakeKind<SphereModelEmitter>(out, payload, size, l);
        case Emitter::Variety_CylinderModel: return MakeKind<CylinderModelEmitter>(out, payload, size, l);
        case Emitter::Variety_ConeModel: return MakeKind<ConeModelEmitter>(out, payload, size, l);
        case Emitter::Variety_BoxModel: return MakeKind<BoxModelEmitter>(out, payload, size, l);
        case Emitter::Variety_PlaneModel: return MakeKind<PlaneModelEmitter>(out, payload, size, l);
        // A variety without a record type is no error: nothing is made or counted, and the walk
        // goes on.
        default: return true;
    }
}

// The count chunks of the two item arrays, shared by both passes: a count
// first and once, items within it.
struct ItemCounter {
    // Kept apart from capacity because a count of 0 is valid, and a second count chunk must be
    // refused after that too.
    bool counted = false;
    uint32_t capacity = 0, used = 0;
    bool Count(uint32_t word) {
        if (counted) return false;
        counted = true;
        // At most 127 items: a word of 0x85 gives 5. NewArray relies on this small range when it
        // multiplies in 32 bits.
        capacity = word & 0x7F;
        return true;
    }
    bool Item(uint32_t* index) {
        // Indexes are handed out as 0, 1, 2 in stream order. With a capacity of 2 the third item
        // fails, which keeps writes inside the array.
        if (!counted || used >= capacity) return false;
        *index = used++;
        return true;
    }
};

// The walk both passes share; self == null is the size pass.
bool WalkEmitter(Emitter* self, uint32_t* variety, void** kind, GenerateUnitItem** units, uint32_t* unitCount,
                 GenerateTimelineItem** timelines, uint32_t* timelineCount, int8_t* links,
                 Parameter::Axis3FunctionCurve* rotation, Parameter::Axis3FunctionCurve* axis, unsigned char* payload,
                 uint32_t size, IObjectListenner* l) {
    ItemCounter unitItems, timelineItems;
    bool kindMade = false;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        uint32_t index = 0;
        switch (c.tag) {
            case Tag("EmV1"):
                if (!kindMade) *variety = w & 15;  // the kind record keeps the variety it was made for
                break;
            case Tag("DatE"):
                // A payload that comes before its variety, or with one outside 1 to 9, is skipped
                // without setting kindMade, so a later one can still be used. Once a payload has
                // been taken, further ones are ignored.
                if (kindMade || *variety < 1 || *variety > 9) break;
                kindMade = true;
                if (!KindRecord(*variety, self != nullptr ? kind : nullptr, c.payload, c.size, l)) return false;
                break;
            case Tag("GeUC"):
                if (!unitItems.Count(w)) return false;
                *unitCount = unitItems.capacity;
                *units = NewArray<GenerateUnitItem>(unitItems.capacity);
                // The pointer cannot show a failure, because NewArray also returns null for a
                // count of 0 and throughout the size pass; the overrun mark can.
                if (DataAllocator::IsOverrun()) return false;
                break;
            case Tag("GeUI"):
                if (!unitItems.Item(&index)) return false;  // before its count or beyond it
                // Items sit in the array already counted and take no memory of their own, so the
                // size pass only checks their number and order. Entries without an item chunk keep
                // the zero bytes from DataAllocator::Initialize.
                if (self != nullptr) Emitter::LoadBinaryForGenerateUnitItem(c.payload, c.size, (*units)[index]);
                break;
            case Tag("GeTC"):
                if (!timelineItems.Count(w)) return false;
                *timelineCount = timelineItems.capacity;
                *timelines = NewArray<GenerateTimelineItem>(timelineItems.capacity);
                if (DataAllocator::IsOverrun()) return false;
                break;
            case Tag("GeTI"):
                if (!timelineItems.Item(&index)) return false;
                if (self != nullptr) Emitter::LoadBinaryForGenerateTimelineItem(c.payload, c.size, (*timelines)[index]);
                break;
            case Tag("LRot"):
                if (!Param(self != nullptr ? rotation : nullptr, c, l)) return false;
                break;
            case Tag("IAAg"):
                if (!Param(self != nullptr ? axis : nullptr, c, l)) return false;
                break;
            case Tag("PLU1"):
            case Tag("PLU2"):
            case Tag("PLU3"):
            // The tag's last character is its lowest byte, so the difference is 0 to 3. The word
            // is cut to a signed byte: 0xFFFFFFFF becomes -1, which means no link.
            case Tag("PLU4"): links[c.tag - Tag("PLU1")] = int8_t(uint8_t(w)); break;
            default: break;
        }
    }
    return !walk.Malformed();
}

}  // namespace

// Links start at -1, so a record without link chunks ends up with linking off in LoadBinary.
Emitter::Emitter()
    : m_VarietyType(0), m_GenerateUnitItemCount(0), m_GenerateTimelineItemCount(0), m_EnableParameterLink(0),
      m_ParameterLinkUnits{-1, -1, -1, -1} {}

// m_VarietyType alone tells what m_pKind points to. DestroyKind skips a null pointer, which covers
// a variety whose payload never came.
Emitter::~Emitter() {
    switch (m_VarietyType) {
        case Variety_Model: DestroyKind<ModelEmitter>(m_pKind); break;
        case Variety_Point: DestroyKind<PointEmitter>(m_pKind); break;
        case Variety_Cone: DestroyKind<ConeEmitter>(m_pKind); break;
        case Variety_Disk: DestroyKind<DiskEmitter>(m_pKind); break;
        case Variety_SphereModel: DestroyKind<SphereModelEmitter>(m_pKind); break;
        case Variety_CylinderModel: DestroyKind<CylinderModelEmitter>(m_pKind); break;
        case Variety_ConeModel: DestroyKind<ConeModelEmitter>(m_pKind); break;
        case Variety_BoxModel: DestroyKind<BoxModelEmitter>(m_pKind); break;
        case Variety_PlaneModel: DestroyKind<PlaneModelEmitter>(m_pKind); break;
        default: break;
    }
    m_pKind = nullptr;
}

// Everything the walk finds goes into locals and is dropped; the result that matters is the
// allocator's offset. Call it only while the allocator is calculating, or the requests would be
// taken from the block.
bool Emitter::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    uint32_t variety = 0, units = 0, timelines = 0;
    void* kind = nullptr;
    GenerateUnitItem* u = nullptr;
    GenerateTimelineItem* t = nullptr;
    int8_t links[4];
    return WalkEmitter(nullptr, &variety, &kind, &u, &units, &t, &timelines, links, nullptr, nullptr,
                       const_cast<unsigned char*>(payload), size, nullptr);
}

bool Emitter::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener) {
    uint32_t variety = 0, units = 0, timelines = 0;
    const bool ok = WalkEmitter(this, &variety, &m_pKind, &m_pGenerateUnitItems, &units, &m_pGenerateTimelineItems,
                                &timelines, m_ParameterLinkUnits, &m_LocalRotationAngle, &m_InjectionAxisAngle,
                                payload, size, listener);
    // Stored even when the walk failed, so that the destructor can pick the right type for a kind
    // made before the failure.
    m_VarietyType = variety;
    m_GenerateUnitItemCount = units;
    m_GenerateTimelineItemCount = timelines;
    m_EnableParameterLink = 0;
    // One link of 0 or more switches linking on. A byte of 0x80 or above reads as negative and
    // does not count.
    for (int8_t link : m_ParameterLinkUnits)
        if (link >= 0) m_EnableParameterLink = 1;
    return ok;
}

// Sets the defaults first and lays the chunks over them, so a missing chunk leaves its default.
// Where a tag is repeated, the last one wins.
void Emitter::LoadBinaryForGenerateUnitItem(unsigned char* payload, uint32_t size, GenerateUnitItem& item) {
    item = GenerateUnitItem{};
    item.m_BnNo = -1;
    item.m_Flags1 = 0x01;  // enabled
    item.m_Flags3 = 0x03;  // applies the parent and its alpha
    auto set = [](uint8_t& flags, int bit, bool on) {
        flags = uint8_t(on ? flags | (1u << bit) : flags & ~(1u << bit));
    };
    // Index i in this table is bit i of m_Flags2, so the order matters; bit 7 is set by "bACN" in
    // the switch.
    static constexpr uint32_t kByte2[7] = {Tag("ApbS"), Tag("ApbR"), Tag("ApbT"), Tag("PLSc"),
                                           Tag("PLRt"), Tag("PLPs"), Tag("PLCl")};
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        // The 16-bit fields take the low half of the word with its sign, so 0xFFFF gives -1.
        const int16_t s = int16_t(uint16_t(w));
        switch (c.tag) {
            // Bits 0 to 3 look only at the word's lowest bit, while bits 4 and 5 take any nonzero
            // word: a word of 2 clears bit 0 but sets bit 4.
            case Tag("bEbl"): set(item.m_Flags1, 0, (w & 1) != 0); break;
            case Tag("bLSF"): set(item.m_Flags1, 1, (w & 1) != 0); break;
            case Tag("bLfS"): set(item.m_Flags1, 2, (w & 1) != 0); break;
            case Tag("bCVN"): set(item.m_Flags1, 3, (w & 1) != 0); break;
            // Two tags share bit 4; the later one in the stream decides.
            case Tag("bAPV"):
            case Tag("bLiI"): set(item.m_Flags1, 4, w != 0); break;
            case Tag("bSLS"): set(item.m_Flags1, 5, w != 0); break;
            case Tag("TgUI"): item.m_TgUI = uint8_t(w); break;
            case Tag("UST"): item.m_UST = s; break;
            case Tag("GeIC"): item.m_GeIC = s; break;
            case Tag("GeIP"): item.m_GeIP = s; break;
            case Tag("GeSD"): item.m_GeSD = s; break;
            case Tag("OvLf"): item.m_OvLf = s; break;
            case Tag("Lif"): item.m_Lif = s; break;
            case Tag("LifR"): item.m_LifR = s; break;
            case Tag("VNOf"): item.m_VNOf = s; break;
            case Tag("BnNo"): item.m_BnNo = s; break;
            case Tag("REIX"): item.m_REI[0] = w; break;
            case Tag("REIY"): item.m_REI[1] = w; break;
            case Tag("REIZ"): item.m_REI[2] = w; break;
            case Tag("PLNo"): item.m_PLNo = uint8_t(w); break;
            case Tag("GeLA"): item.m_GeLA = uint8_t(w); break;
            case Tag("ApCl"): item.m_ApCl = uint8_t(w); break;
            case Tag("ApCd"): item.m_ApCd = uint8_t(w); break;
            // Provisional: the check after the loop clears this bit unless the generate timing is
            // 3 and m_ApCd is 1. It waits until then because the chunks it depends on may come
            // later.
            case Tag("bACN"): set(item.m_Flags2, 7, w != 0); break;
            case Tag("bAP"): set(item.m_Flags3, 0, w != 0); break;
            case Tag("bAPA"): set(item.m_Flags3, 1, w != 0); break;
            // A two-bit field in bits 2 and 3, next to the parent flags: over the default 0x03 a
            // word of 3 gives 0x0F, and 0 gives 0x03 again.
            case Tag("GeIT"): item.m_Flags3 = uint8_t((item.m_Flags3 & ~0x0Cu) | ((w & 3u) << 2)); break;
            default:
                for (int i = 0; i < 7; ++i)
                    if (c.tag == kByte2[i]) set(item.m_Flags2, i, (w & 1) != 0);
                break;
        }
    }
    // The collision normal applies only to collision spawns of that kind.
    if (!(item.GetGenerateTiming() == 3 && item.m_ApCd == 1)) set(item.m_Flags2, 7, false);
}

void Emitter::LoadBinaryForGenerateTimelineItem(unsigned char* payload, uint32_t size, GenerateTimelineItem& item) {
    item = GenerateTimelineItem{};
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        switch (c.tag) {
            case Tag("Enbl"): item.m_Enable = uint8_t(w); break;
            case Tag("bLpP"): item.m_LoopPlay = uint8_t(w); break;
            case Tag("TgtI"): item.m_TargetIndex = int16_t(uint16_t(w)); break;
            case Tag("GnCn"): item.m_GenerateCount = int16_t(uint16_t(w)); break;
            // Taken as a signed 16-bit number before the conversion, so 0xFFFF becomes -1.0.
            case Tag("GnIv"): item.m_GenerateInterval = float(int16_t(uint16_t(w))); break;
            // Frame numbers use all 32 bits; as floats they are exact up to 16777216 and may be
            // rounded beyond that.
            case Tag("StFr"): item.m_StartFrame = float(int32_t(w)); break;
            case Tag("EdFr"): item.m_EndFrame = float(int32_t(w)); break;
            case Tag("GnDI"): item.m_GnDI = w; break;
            case Tag("VlSc"): item.m_VlSc = w; break;
            default: break;
        }
    }
}

// ---- Effector ----

namespace {

// Both passes share this walk, and load tells them apart, since kind points to a real variable
// even when only counting.
bool WalkEffector(bool load, uint32_t* variety, void** kind, unsigned char* payload, uint32_t size,
                  IObjectListenner* l) {
    bool kindMade = false;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("FxV1")) {
            // Frozen once a light has been made, because ~Effector chooses the destructor by this
            // value.
            if (!kindMade) *variety = c.Word() & 15;
            continue;
        }
        if (c.tag != Tag("DatF") || kindMade) continue;
        // Before "FxV1", or for another variety, there is no light to read.
        if (*variety == Effector::Variety_DirectionalLight) {
            kindMade = true;
            // In the size pass this counts the record and returns null, so e may be used only when
            // load is true.
            DirectionalLightEffector* e = NewRecord<DirectionalLightEffector>();
            if (load && e == nullptr) return false;
            // Stored before the parameters are read, so that a light that fails below is still
            // destroyed by the effector.
            if (load) *kind = e;
            ChunkWalker inner(c.payload, c.size);
            Chunk d;
            while (inner.Next(d))
                if (d.tag == Tag("ACol") && !Param(load ? &e->m_AmbientColor : nullptr, d, l)) return false;
            if (inner.Malformed()) return false;
        } else if (*variety == Effector::Variety_AlphaLight) {
            kindMade = true;
            AlphaLightEffector* e = NewRecord<AlphaLightEffector>();
            if (load && e == nullptr) return false;
            if (load) *kind = e;
            ChunkWalker inner(c.payload, c.size);
            Chunk d;
            while (inner.Next(d)) {
                // Other tags match neither test and are skipped.
                if (d.tag == Tag("RadI") && !Param(load ? &e->m_RadiusIn : nullptr, d, l)) return false;
                if (d.tag == Tag("RadO") && !Param(load ? &e->m_RadiusOut : nullptr, d, l)) return false;
            }
            if (inner.Malformed()) return false;
        }
    }
    return !walk.Malformed();
}

}  // namespace

// The walk makes no record for other varieties, so there is nothing to destroy for them.
Effector::~Effector() {
    if (m_VarietyType == Variety_DirectionalLight) DestroyKind<DirectionalLightEffector>(m_pKind);
    else if (m_VarietyType == Variety_AlphaLight) DestroyKind<AlphaLightEffector>(m_pKind);
    m_pKind = nullptr;
}

// Counting only: variety and kind are scratch variables here, and the allocator has to be
// calculating, as for the emitter.
bool Effector::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    uint32_t variety = 0;
    void* kind = nullptr;
    return WalkEffector(false, &variety, &kind, const_cast<unsigned char*>(payload), size, nullptr);
}

bool Effector::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener) {
    // The walk writes variety and kind straight into the members, so they match even if it stops
    // early and need no copying afterwards, unlike the emitter's variety.
    return WalkEffector(true, &m_VarietyType, &m_pKind, payload, size, listener);
}

}  // namespace Runtime
}  // namespace MIRNCore
