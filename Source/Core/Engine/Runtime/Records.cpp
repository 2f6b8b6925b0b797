/*
 * Turns tagged chunks into the runtime records of an effect: particles, units, unit timelines,
 * timelines, binders and models. Loading takes two walks over the same payload: a size pass
 * (CalculateNeedMemorySize) that makes the allocator requests without keeping the results, then
 * LoadBinary, which makes them again and fills the records. The two walks must therefore agree on
 * which chunks they count, skip or refuse. A unit owns its particles and unit timelines, and a
 * particle derives its render state, texture state and shader once its chunks are read. The
 * records sit in the allocator's block, so they are torn down by explicit destructor calls, never
 * by delete.
 */
#include "Core/Engine/Runtime/Records.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Graphics/ShaderCreationParameter.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Package.h"

namespace MIRNCore {
namespace Runtime {
namespace {

// A copy of a payload string in the block, terminated even when the payload
// is not. Null for an empty payload; false when the block is exhausted.
bool CopyString(const Chunk& c, char** out) {
    // CountString requests the same StringBytes value in the size pass, so a change to the formula
    // here has to be made there too.
    const uint32_t bytes = StringBytes(c.size, c.HasTerminator());
    char* text = static_cast<char*>(DataAllocator::Alloc(bytes));
    // A null result is a failure only if bytes were asked for. An empty string asks for none,
    // which is a success that leaves *out untouched.
    if (bytes != 0 && text == nullptr) return false;
    if (text != nullptr) {
        std::memcpy(text, c.payload, c.size);
        // The last byte is written after the copy, so the text ends here whether or not the
        // payload brought its own NUL.
        text[bytes - 1] = '\0';
        *out = text;
    }
    return true;
}

// Size-pass twin of CopyString: the result is dropped because only the request matters.
void CountString(const Chunk& c) { DataAllocator::Alloc(StringBytes(c.size, c.HasTerminator())); }

// Frame counts are stored as integers but kept as floats. Whole numbers are exact up to
// 16,777,216; beyond that the float rounds.
float IntegerFrames(const Chunk& c) { return float(c.Int()); }

// Runs the destructor and frees nothing, since the memory belongs to the allocator's block. Null
// is accepted, so callers can pass slots that were never filled.
template <typename T>
void DestroyRecord(T* p) {
    if (p != nullptr) p->~T();
}

// Counts whole units, dropping a remainder and capping at 65535 to fit the 16-bit counts of a
// model. With 16-byte units, 40 bytes give 2 and 1,048,592 bytes (65537 units) give 65535. Both
// model passes size their tables through it, so a capped table is also counted as capped.
uint16_t Count16(uint32_t size, uint32_t unit) {
    const uint32_t n = size / unit;
    return uint16_t(n > 0xFFFF ? 0xFFFF : n);
}

}  // namespace

// ---- Particle ----

namespace {

// Makes the kind record of a variety and reads the "DatP" payload into it;
// out null is the size pass. Varieties without a kind make nothing.
template <typename K>
bool ReadKindAs(ParticleKindRecord** out, const Chunk& c, IObjectListenner* listener, uint32_t dataVersion) {
    // Comes before the null test on purpose: the size pass must count the record itself as well as
    // what its payload needs.
    K* k = NewRecord<K>();
    if (out == nullptr) return K::CalculateNeedMemorySize(c.payload, c.size);
    if (k == nullptr) return false;
    *out = k;
    // *out is already set at this point, so a record whose read fails halfway is still owned by
    // the particle and gets destroyed with it.
    return k->LoadBinary(c.payload, c.size, listener, dataVersion);
}

// Chooses the record type for a variety, for both passes. An unknown variety is a success that
// makes nothing, so such a particle still loads, without a kind record.
bool ReadKind(uint32_t variety, ParticleKindRecord** out, const Chunk& c, IObjectListenner* listener,
              uint32_t dataVersion) {
    switch (variety) {
        case 1: return ReadKindAs<LineParticle>(out, c, listener, dataVersion);
        case 2: return ReadKindAs<SimpleParticle>(out, c, listener, dataVersion);
        case 3: return ReadKindAs<LaserParticle>(out, c, listener, dataVersion);
        case 4: return ReadKindAs<MassParticle>(out, c, listener, dataVersion);
        case 5: return ReadKindAs<ModelParticle>(out, c, listener, dataVersion);
        case 6: return ReadKindAs<PolylineParticle>(out, c, listener, dataVersion);
        case 7: return ReadKindAs<RingParticle>(out, c, listener, dataVersion);
        case 8: return ReadKindAs<PolygonParticle>(out, c, listener, dataVersion);
        case 9: return ReadKindAs<QuadParticle>(out, c, listener, dataVersion);
        case 10: return ReadKindAs<ProjectionParticle>(out, c, listener, dataVersion);
        case 11: return ReadKindAs<SpriteParticle>(out, c, listener, dataVersion);
        case 12: return ReadKindAs<TrailParticle>(out, c, listener, dataVersion);
        case 13: return ReadKindAs<BuiltInModelParticle>(out, c, listener, dataVersion);
        default: return true;
    }
}

// Must cover the same range as the cases of ReadKind. A variety added there but not here would
// have its "DatP" skipped by both passes.
bool HasKind(uint32_t variety) { return variety >= 1 && variety <= 13; }

// The one-bit flags: the flag byte (0 group A, 1 group B) and the bit.
struct ParticleFlag {
    uint32_t tag;
    uint8_t group, bit;
};
// Two positions are filled elsewhere: bit 0 of group A is set by Particle::Derive from the UV
// sets, and bits 6 and 7 of group B hold the "DFac" value. A new flag must not take them.
constexpr ParticleFlag kParticleFlags[] = {
    {Tag("bOAO"), 0, 1}, {Tag("bSfP"), 0, 2}, {Tag("bApL"), 0, 3}, {0x62464154u, 0, 4},  // "bFAT"
    {Tag("bPFC"), 0, 5}, {Tag("bPAo"), 0, 6}, {Tag("bPAt"), 0, 7}, {Tag("bPSA"), 1, 0},
    {Tag("bPDs"), 1, 1}, {Tag("bPDr"), 1, 2}, {Tag("bPDp"), 1, 3}, {Tag("bPDc"), 1, 4},
    {Tag("bDBT"), 1, 5},
};

// Replaces width bits of word starting at bit and cuts v to fit, so an oversized value cannot
// spill into the neighbouring field. With bit 5, width 5 and v 13 the mask is 0x3E0 and 0x1A0 is
// stored; v 45 stores the same, as its bit 5 is cut. The width must stay below 32 for the shift to
// be defined.
void SetField(uint32_t& word, uint32_t bit, uint32_t width, uint32_t v) {
    const uint32_t mask = ((1u << width) - 1u) << bit;
    word = (word & ~mask) | ((v << bit) & mask);
}

// The geometry kind of the batch a variety draws in.
uint32_t GeometryKindOf(uint32_t variety, const MassParticle* mass) {
    switch (variety) {
        case 1: return eGeometryKind_Line;
        case 2:
        case 11: return eGeometryKind_Simple;
        case 3:
        case 6:
        case 7:
        case 8:
        case 9:
        case 12: return eGeometryKind_Shape;
        case 5:
        case 13: return eGeometryKind_Model;
        case 10: return eGeometryKind_Projection;
        case 4: {
            // A mass particle that had no "DatP" has no kind record and counts as type 0, which
            // draws as lines. Types 0 and 1 give lines, 2 simple, 3 and 4 shapes, and anything
            // higher no geometry.
            const uint32_t type = mass != nullptr ? mass->GetGeometryType() : 0;
            return type <= 1 ? eGeometryKind_Line : type == 2 ? eGeometryKind_Simple
                                                    : type <= 4 ? eGeometryKind_Shape
                                                                : eGeometryKind_None;
        }
        default: return eGeometryKind_None;
    }
}

}  // namespace

Particle::Particle() = default;

// The kind record was built in the allocator's block, so only its destructor is called. The shader
// is reference counted and this particle's reference is given back here.
Particle::~Particle() {
    if (m_pKindRecord != nullptr) m_pKindRecord->~ParticleKindRecord();
    m_pKindRecord = nullptr;
    if (m_pShader != nullptr) m_pShader->Release();
    m_pShader = nullptr;
    // The owned parameters, sets and slots go in reverse order as members.
}

// Must follow LoadBinary case by case. Chunk order counts: "DatP" is measured only if a "PrV1"
// naming a known variety came before it, because LoadBinary also judges it by the variety read so
// far.
bool Particle::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    uint32_t variety = 0, uvSets = 0;
    bool kindMade = false;
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    // Testing ok first means the walk stops at the first part that fails, before another chunk is
    // fetched.
    while (ok && walk.Next(c)) {
        switch (c.tag) {
            // Five bits, the same width that LoadBinary gives the variety in m_Packed. A word of
            // 33 is variety 1 in both passes.
            case Tag("PrV1"): variety = c.Word() & 31u; break;
            case Tag("AOff"):
            case Tag("ATes"): ok = Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("DwCl"): ok = Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("DwPs"):
            case Tag("DwRt"):
            case Tag("DwSz"): ok = Parameter::Axis3FunctionCurve::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("TCo1"):
            case Tag("TCo2"):
            case Tag("TCo3"):
                ok = Parameter::TextureProperty_Color::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("TDs1"):
            case Tag("TDs2"):
                ok = Parameter::TextureProperty_Distortion::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("TNrm"): ok = Parameter::TextureProperty_Normal::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("TPlt"): ok = Parameter::TextureProperty_Palette::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("TRef"):
                ok = Parameter::TextureProperty_Reflection::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("TUvS"):
                if (uvSets++ >= kUvSetCount) break;  // the record holds six
                ok = Parameter::TextureUvSet::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("DatP"):
                // Only the first usable "DatP" is counted. One that comes before the variety, or
                // with variety 0 or 14 to 31, is passed over and does not use up the single place.
                if (kindMade || !HasKind(variety)) break;
                kindMade = true;
                // The null out selects the size pass, which uses neither listener nor version,
                // hence the null and the 0.
                ok = ReadKind(variety, nullptr, c, nullptr, 0);
                break;
            default: break;
        }
    }
    // The walk ends the same way for a finished payload and for a broken one, so the walker has to
    // be asked which it was.
    return ok && !walk.Malformed();
}

bool Particle::LoadBinary(unsigned char* payload, uint32_t size, uint32_t dataVersion, IObjectListenner* listener,
                          Package* package) {
    // With a reversed depth test nearer and farther swap sides, so the "DBis" value below is
    // negated to keep pushing the same way. This is read once per load, so changing the engine
    // setting later does not alter loaded particles.
    const bool reversedDepth = Engine::m_pWorkData != nullptr && Engine::m_pWorkData->parameter.ReverseDepthTest != 0;
    uint32_t uvSets = 0;
    bool anyScreenSet = false;
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        const uint32_t v = c.Word();
        switch (c.tag) {
            case Tag("AOff"): ok = m_AlphaOffset.LoadBinary(c.payload, c.size, listener); break;
            case Tag("ATes"): ok = m_AlphaTestThreshold.LoadBinary(c.payload, c.size, listener); break;
            // m_Packed is filled field by field: "DTst" in bits 0-1, "DMod" 2-4, "PrV1" 5-9,
            // "UvSC" 10-12, "ApLD" 13-19 and "ApLE" 20-26. "ApLD" takes only its first byte, and
            // the size test keeps an empty chunk from being read.
            case Tag("ApLD"): SetField(m_Packed, 13, 7, c.size != 0 ? c.payload[0] : 0u); break;
            case Tag("ApLE"): SetField(m_Packed, 20, 7, v); break;
            case Tag("DBDS"): m_DepthBiasDistanceScale = c.Float(); break;
            case Tag("DBis"): m_DepthBias = reversedDepth ? -c.Float() : c.Float(); break;
            // Shares its byte with the group B flags, so the low six bits are kept and only the
            // top two replaced.
            case Tag("DFac"): m_FlagsB = uint8_t((m_FlagsB & 0x3Fu) | ((v & 3u) << 6)); break;
            // The output table has six modes: 6 and 7 would blend past it.
            case Tag("DMod"): SetField(m_Packed, 2, 3, (v & 7u) < 6 ? v & 7u : 0u); break;
            // The low byte is taken as signed, so 0xFF is priority -1.
            case Tag("DPri"): m_DrawPriority = int8_t(uint8_t(v)); break;
            case Tag("DTst"): SetField(m_Packed, 0, 2, v); break;
            case Tag("DatP"):
                // One kind record: a second "DatP" would lose the first unreleased.
                if (m_pKindRecord != nullptr || !HasKind(GetParticleVarietyType())) break;
                // The variety comes from m_Packed as filled so far, so "PrV1" has to precede
                // "DatP" in the payload.
                ok = ReadKind(GetParticleVarietyType(), &m_pKindRecord, c, listener, dataVersion);
                break;
            case Tag("DwCl"): ok = m_DrawColor.LoadBinary(c.payload, c.size, listener); break;
            case Tag("DwPs"): ok = m_DrawPosition.LoadBinary(c.payload, c.size, listener); break;
            case Tag("DwRt"): ok = m_DrawRotate.LoadBinary(c.payload, c.size, listener); break;
            case Tag("DwSz"): ok = m_DrawSize.LoadBinary(c.payload, c.size, listener); break;
            // A later "PrV1" would change the variety without replacing a kind record that is
            // already made.
            case Tag("PrV1"): SetField(m_Packed, 5, 5, v); break;
            case Tag("TCo1"): ok = m_Color1.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TCo2"): ok = m_Color2.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TCo3"): ok = m_Color3.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TDs1"): ok = m_Distortion1.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TDs2"): ok = m_Distortion2.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TNrm"): ok = m_Normal.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TPlt"): ok = m_Palette.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TRef"): ok = m_Reflection.LoadBinary(c.payload, c.size, listener); break;
            case Tag("TUvS"): {
                // Sets past the sixth have no entry: ignored, as in the size pass.
                if (uvSets >= kUvSetCount) break;
                // Sets are filled in the order their chunks appear; the chunk itself carries no
                // index that is looked at here.
                Parameter::TextureUvSet& set = m_TextureUvSets[uvSets++];
                ok = set.LoadBinary(c.payload, c.size, listener);
                // Gathered over all sets that were read, and handed to Derive, which stores it as
                // a flag bit.
                if (set.GetUvCalculationType() == 1) anyScreenSet = true;
                break;
            }
            case Tag("UvSC"): SetField(m_Packed, 10, 3, v); break;
            default:
                for (const ParticleFlag& f : kParticleFlags) {
                    if (f.tag != c.tag) continue;
                    uint8_t& flags = f.group == 0 ? m_FlagsA : m_FlagsB;
                    // Clears the bit and then sets it from the lowest bit of the word, so a word
                    // of 2 turns the flag off. Unit flags differ: there any nonzero word turns the
                    // flag on.
                    flags = uint8_t((flags & ~(1u << f.bit)) | ((v & 1u) << f.bit));
                    break;
                }
                break;
        }
    }
    if (!ok || walk.Malformed()) return false;
    // Deriving waits for the end of the walk because it combines values from several chunks whose
    // order is not fixed, such as draw mode, depth test and soft particle. A payload that failed
    // gets no shader and no texture state.
    Derive(package, anyScreenSet);
    CheckStripLength();
    return true;
}

// A strip is drawn from one reservation in one geometry buffer of each kind;
// a longer one would be refused at every draw without a word, so the record
// is refused here, once, with a line that says why. Polylines on parent
// units or on a recorded path take their length from the running scene and
// are not judged here.
void Particle::CheckStripLength() {
    // Without a renderer there are no buffer sizes to compare with, so the check is skipped and
    // the particle stays usable.
    const Renderer::WorkData* renderer = Renderer::m_pWorkData;
    if (renderer == nullptr) return;
    const char* kind = nullptr;
    uint32_t points = 0, strips = 1;
    bool edge = false;
    if (const TrailParticle* trail = GetTrailParticle()) {
        kind = "trail";
        points = trail->GetPointCount();
        strips = trail->GetTrailDirectionType() >= 4 ? 2u : 1u;  // a cross trail draws two
        edge = trail->GetEdgeColorEnable() != 0;
    } else if (const PolylineParticle* line = GetPolylineParticle()) {
        kind = "polyline";
        const uint32_t creation = line->GetPolylineCreationType();
        // The other creation types leave points at 0 and drop out at the test below.
        if (creation == 0 || creation == 4) points = line->GetPointCount();
        else if (creation == 1) points = line->GetAnimationPointCount();
        edge = line->GetEdgeColorEnable() != 0;
    }
    // Fewer than two points make no segment, and the test also keeps points - 1 below from
    // wrapping around at 0. A UV set count above the record's limit is not measured either.
    if (kind == nullptr || points < 2 || GetTextureUvSetCount() > kUvSetCount) return;
    // Each point gives two vertices, or three with an edge colour, and each gap between points
    // gives 6 or 12 indices. A cross trail of 100 points with edges needs 2 * 3 * 100 = 600
    // vertices and 2 * 12 * 99 = 2376 indices. The 64-bit type keeps large point counts from
    // overflowing.
    const uint64_t vertices = uint64_t(strips) * (edge ? 3u : 2u) * points;
    const uint64_t indices = uint64_t(strips) * (edge ? 12u : 6u) * (points - 1u);
    const uint64_t vertexBytes = vertices * StripVertexBytes(GetTextureUvSetCount());
    // The buffer sizes are in bytes and an index takes two, so the 2376 indices above need 4752
    // bytes. An exact fit is accepted.
    if (indices * 2u <= renderer->m_IndexBufferSize && vertexBytes <= renderer->m_VertexBufferSize) return;
    // This flag is the whole effect on the record. LoadBinary still returns true, so one overlong
    // strip does not fail the rest of the package.
    m_StripTooLong = true;
    char line[320];
    std::snprintf(line, sizeof line,
                  "A %s of %u points needs %llu indices and %llu vertex bytes in one draw, more than a geometry "
                  "buffer holds (%u indices, %u bytes); the particle is refused and never drawn.\n",
                  kind, points, static_cast<unsigned long long>(indices), static_cast<unsigned long long>(vertexBytes),
                  renderer->m_IndexBufferSize / 2u, renderer->m_VertexBufferSize);
    GlobalWork::Message(line);
}

// Expects a record that holds no shader yet, since m_pShader is assigned without releasing an
// earlier one. LoadBinary calls it once, after a successful walk.
void Particle::Derive(Package* package, bool anyScreenSet) {
    // One bit per UV set whose SRT order type is 1: if that holds for sets 0 and 2, the value is
    // 5.
    m_UvReverseSRTFlag = 0;
    for (uint32_t i = 0; i < GetUsableUvSetCount(); ++i)
        if (m_TextureUvSets[i].GetUvSRTOrderType() == 1) m_UvReverseSRTFlag = uint8_t(m_UvReverseSRTFlag | (1u << i));

    // Type 0 means no bias at all, whatever the scales say. Otherwise 1 is bias alone, 2 adds the
    // transform scale, 3 the distance scale and 4 both. A distance scale of exactly 1 changes
    // nothing and picks the cheaper types; a bias of 0.5 with scale 2 and no transform scale gives
    // 3.
    if (m_DepthBias == 0.0f) m_DepthOffsetComputeType = 0;
    else if (!GetDepthBiasTransformScale()) m_DepthOffsetComputeType = m_DepthBiasDistanceScale == 1.0f ? 1 : 3;
    else m_DepthOffsetComputeType = m_DepthBiasDistanceScale == 1.0f ? 2 : 4;

    Engine::CreateTextureState(m_TextureStates.m_Entries, m_TextureUpdateMask, m_TextureEnableMask, this, package);

    // Bit 0 is the depth test, bit 1 the depth write, bits 2-3 the draw face, bits 4-6 the draw
    // mode, and the geometry kind starts at bit 7. The word is built up with OR, so it has to
    // start from 0.
    m_RenderState = 0;
    // Bit 0 of the flag byte has no chunk of its own; the other seven bits come from the payload
    // and are kept.
    m_FlagsA = uint8_t((m_FlagsA & ~1u) | (anyScreenSet ? 1u : 0u));
    const uint32_t variety = GetParticleVarietyType();
    m_RenderState |= GeometryKindOf(variety, GetMassParticle()) << 7;
    m_RenderState |= GetDrawModeType() << 4;
    if (variety == 10) {
        m_RenderState |= 1u;  // projections test depth and never write it
    } else {
        m_RenderState |= GetDrawFaceType() << 2;
        const uint32_t test = GetDepthTestType();
        // Type 1 tests only, 2 writes only, 3 does both and 0 neither. A soft particle never
        // writes depth, so type 3 then sets bit 0 alone.
        if (test == 1 || test == 3) m_RenderState |= 1u;
        if ((test == 2 || test == 3) && !GetSoftParticle()) m_RenderState |= 2u;
    }

    // Variety 0 draws nothing, so no shader is asked for.
    if (variety == 0) {
        m_pShader = nullptr;
        return;
    }
    // The key is built from the particle itself, so this has to stay behind the chunk reads and
    // the derived values above.
    ShaderCreationParameter key;
    Engine::CreateShaderCreationParameter(key, package, this);
    // Without a renderer the pointer stays null and the particle still loads; the destructor copes
    // with that.
    m_pShader = Renderer::m_pWorkData != nullptr ? Renderer::GetShader(key) : nullptr;
}

void Particle::GetRenderAndTextureStatus(RenderState& state, TextureStateBlock& block, uint8_t& updateMask,
                                         uint8_t& enableMask) const {
    // Hands out the values that Derive fixed at load. Nothing is worked out here, so a change to
    // the particle's fields after loading does not show.
    state = m_RenderState;
    block = m_TextureStates;
    updateMask = m_TextureUpdateMask;
    enableMask = m_TextureEnableMask;
}

// ---- Unit ----

namespace {

struct FlagTag {
    uint32_t tag;
    uint8_t byte;  // 0, 1 or 2: the unit's three flag bytes
    uint8_t bit;
};
// Bits 4 to 7 of byte 2 are missing here because LoadBinaryForAnimation sets them from inside the
// "Anim" chunk. Bit 3 of byte 1 ("bAME") is also set whenever an "Anim" chunk is met.
constexpr FlagTag kUnitFlags[] = {
    {Tag("bPCo"), 0, 0}, {Tag("bPSc"), 0, 1}, {Tag("bPRo"), 0, 2}, {Tag("bPPo"), 0, 3}, {Tag("bPGL"), 0, 4},
    {Tag("bPGG"), 0, 5}, {Tag("bPRe"), 0, 6}, {Tag("bPFc"), 0, 7}, {Tag("bPVr"), 1, 0}, {Tag("bPDf"), 1, 1},
    {Tag("bPAf"), 1, 2}, {Tag("bAME"), 1, 3}, {Tag("bIEE"), 1, 4}, {Tag("bECE"), 1, 5}, {Tag("bSPT"), 1, 6},
    {Tag("bPsN"), 1, 7}, {Tag("RUSc"), 2, 0}, {Tag("RURt"), 2, 1}, {Tag("RUPs"), 2, 2}, {Tag("RUCl"), 2, 3},
};
constexpr uint32_t kFitGroundOnTag = 0x62464772u;        // "bFGr"
constexpr uint32_t kFitGroundShowHideTag = 0x62465348u;  // "bFSH"
// The position in this table is the track number and indexes m_AnimationParameters, so the order
// has to match the AnimationCurve values.
constexpr uint32_t kAnimationTracks[AnimationCurve_Count] = {
    Tag("SclX"), Tag("SclY"), Tag("SclZ"), Tag("RotX"), Tag("RotY"), Tag("RotZ"), Tag("TraX"), Tag("TraY"), Tag("TraZ"),
};

void SetBit(uint8_t& flags, int bit, bool on) { flags = uint8_t(on ? flags | (1u << bit) : flags & ~(1u << bit)); }

// The result is the index of the track, or -1 for a tag that is no track, which callers use to
// tell tracks from settings.
int AnimationTrack(uint32_t tag) {
    for (int i = 0; i < int(AnimationCurve_Count); ++i)
        if (kAnimationTracks[i] == tag) return i;
    return -1;
}

}  // namespace

Unit::Unit() = default;

// Goes over all slots instead of the counts, so a load that stopped early is cleaned up too;
// unfilled slots must be null. The strings, fade records and collision data get no destructor
// call. The sound is not unloaded here: that is the job of OnDestroy.
Unit::~Unit() {
    for (Particle* p : m_pParticles) DestroyRecord(p);
    for (Emitter* e : m_pEmitters) DestroyRecord(e);
    DestroyRecord(m_pEffector);
    for (UnitTimeline* t : m_pUnitTimelines) DestroyRecord(t);
}

// Applies the same slot limits as LoadBinary. A chunk beyond its limit is ignored without being
// looked into, so a fault inside it does not fail the unit.
bool Unit::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    uint32_t particles = 0, emitters = 0, effectors = 0, timelines = 0;
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        switch (c.tag) {
            case Tag("Ptcl"):
                if (particles++ >= kParticleSlots) break;
                // NewRecord counts the particle itself and the second call what its payload needs
                // on top. The result of the first is dropped because this pass has no record to
                // fill.
                NewRecord<Particle>(), ok = Particle::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("Emit"):
                if (emitters++ >= kEmitterSlots) break;
                NewRecord<Emitter>(), ok = Emitter::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("Efct"):
                if (effectors++ >= kEffectorSlots) break;
                NewRecord<Effector>(), ok = Effector::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("UTl1"):
                if (timelines++ >= kUnitTimelineMaxCount) break;
                NewRecord<UnitTimeline>(), ok = UnitTimeline::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("Col"): ok = Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("Scl"):
            case Tag("Rot"):
            case Tag("Pos"):
            case Tag("GraL"):
            case Tag("GraG"):
            case Tag("Res"): ok = Parameter::Axis3FunctionCurve::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("VlRt"): ok = Parameter::Axis2FunctionCurve::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("FuCt"): ok = Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("Anim"): ok = CalculateNeedMemorySize_Animation(c.payload, c.size); break;
            case Tag("DsFd"): NewRecord<DistanceFadeParameter>(); break;
            case Tag("AgFd"): NewRecord<AngleFadeParameter>(); break;
            case Tag("SndF"):
            case Tag("VfxF"): CountString(c); break;
            case Tag("UIC1"):
                // A chunk of another size is skipped by LoadBinary as well, so nothing is counted
                // for it.
                if (c.size == sizeof(UnitInputCollisionData)) DataAllocator::Alloc(sizeof(UnitInputCollisionData));
                break;
            default: break;
        }
    }
    return ok && !walk.Malformed();
}

bool Unit::CalculateNeedMemorySize_Animation(const unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        // Track chunks only add to the total; the curve ratio can also fail the pass. Setting
        // chunks such as "Leng" take no extra memory.
        if (c.tag == Tag("AnCv")) ok = Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        else if (AnimationTrack(c.tag) >= 0) Parameter::AnimationParameter::CalculateNeedMemorySize(c.payload, c.size);
    }
    return ok && !walk.Malformed();
}

bool Unit::LoadBinary(unsigned char* payload, uint32_t size, uint32_t dataVersion, IObjectListenner* listener,
                      Package* package) {
    m_ParticleCount = m_EmitterCount = m_EffectorCount = 0;
    m_DataVersion = dataVersion;
    uint32_t verticalBillboard = 0;
    uint32_t emitters = 0, effectors = 0, timelines = 0, particles = 0;
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        const uint32_t w = c.Word();
        switch (c.tag) {
            case Tag("Ptcl"): {
                if (particles++ >= kParticleSlots) break;  // the slots are full: ignored, as in the size pass
                Particle* p = NewRecord<Particle>();
                ok = p != nullptr && p->LoadBinary(c.payload, c.size, dataVersion, listener, package);
                // Stored even when the read failed or p is null, so that the destructor reaches a
                // half-read particle. The loop then ends because ok is false.
                m_pParticles[m_ParticleCount++] = p;
                break;
            }
            case Tag("Emit"): {
                if (emitters++ >= kEmitterSlots) break;
                Emitter* e = NewRecord<Emitter>();
                ok = e != nullptr && e->LoadBinary(c.payload, c.size, listener);
                m_pEmitters[m_EmitterCount++] = e;
                break;
            }
            case Tag("Efct"): {
                if (effectors++ >= kEffectorSlots) break;
                m_pEffector = NewRecord<Effector>();
                ok = m_pEffector != nullptr && m_pEffector->LoadBinary(c.payload, c.size, listener);
                m_EffectorCount = 1;
                break;
            }
            case Tag("UTl1"): {
                // Tested before counting, unlike the slots above, because timelines is also the
                // next free index and becomes the unit's timeline count.
                if (timelines >= kUnitTimelineMaxCount) break;
                UnitTimeline* t = NewRecord<UnitTimeline>();
                ok = t != nullptr && t->LoadBinary(c.payload, c.size, listener);
                m_pUnitTimelines[timelines++] = t;
                break;
            }
            case Tag("Col"): ok = m_Color.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Scl"): ok = m_Scale.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Rot"): ok = m_Rotation.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Pos"): ok = m_Position.LoadBinary(c.payload, c.size, listener); break;
            case Tag("GraL"): ok = m_LocalGravity.LoadBinary(c.payload, c.size, listener); break;
            case Tag("GraG"): ok = m_GlobalGravity.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Res"): ok = m_Resistance.LoadBinary(c.payload, c.size, listener); break;
            case Tag("VlRt"): ok = m_VelocityRotate.LoadBinary(c.payload, c.size, listener); break;
            case Tag("FuCt"): ok = m_FollowUpControl.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Anim"):
                // The mere presence of the chunk switches this on. It is the same bit as "bAME",
                // so a later "bAME" of 0 turns it off again.
                SetBit(m_Flags2, 3, true);
                ok = LoadBinaryForAnimation(c.payload, c.size, listener);
                break;
            case Tag("DsFd"):
                if ((m_pDistanceFade = NewRecord<DistanceFadeParameter>()) == nullptr) return false;
                Package::LoadBinaryForDistanceFadeParameter(*m_pDistanceFade, c.payload, c.size);
                break;
            case Tag("AgFd"):
                if ((m_pAngleFade = NewRecord<AngleFadeParameter>()) == nullptr) return false;
                Package::LoadBinaryForAngleFadeParameter(*m_pAngleFade, c.payload, c.size);
                break;
            case Tag("SndF"): ok = CopyString(c, &m_pSoundFileName); break;
            case Tag("VfxF"): ok = CopyString(c, &m_pReferenceVfxFileName); break;
            case Tag("SndP"): m_SoundFileOption = w; break;
            case Tag("UIC1"):
                // The bytes are copied straight over the structure, so any other size is ignored
                // rather than read in part.
                if (c.size != sizeof(UnitInputCollisionData)) break;
                m_pUnitInputCollisionData = static_cast<UnitInputCollisionData*>(DataAllocator::Alloc(c.size));
                if (m_pUnitInputCollisionData == nullptr) return false;
                std::memcpy(m_pUnitInputCollisionData, c.payload, c.size);
                break;
            case Tag("Life"): m_Life = IntegerFrames(c); break;
            case Tag("LpSt"): m_LoopPointBegin = IntegerFrames(c); break;
            case Tag("LpEd"): m_LoopPointEnd = IntegerFrames(c); break;
            case Tag("CoRR"): m_CollisionReactionRate = c.Float(); break;
            // Signed low byte: 0xFF gives -1.
            case Tag("RUNo"): m_ReferenceUnitNo = int8_t(uint8_t(w)); break;
            case Tag("BAxs"): m_Types.baseAxis = w & 3; break;
            case Tag("BDir"): m_Types.baseDirection = w & 15; break;
            case Tag("RotO"): m_Types.rotationOrder = w & 7; break;
            case Tag("TrsO"): m_Types.transformOrder = w & 7; break;
            case Tag("ColR"): m_Types.collisionReaction = w & 3; break;
            case Tag("FGT"): m_Types.fitGround = w & 3; break;
            // Only a nonzero word acts, setting the mode to 2. It writes the same field as "FGT",
            // so of the two the chunk that comes last decides.
            case kFitGroundOnTag:
                if (w != 0) m_Types.fitGround = 2;
                break;
            case kFitGroundShowHideTag: m_Types.fitGroundShowHide = w != 0; break;
            // Only noted here, because "BDir" may still follow; it is applied after the walk.
            case Tag("bVRB"): verticalBillboard = w; break;
            default:
                for (const FlagTag& f : kUnitFlags) {
                    if (f.tag != c.tag) continue;
                    // Any nonzero word counts as on. The first match ends the search, and a tag
                    // that is not in the table is ignored.
                    SetBit(f.byte == 0 ? m_Flags1 : f.byte == 1 ? m_Flags2 : m_Flags3, f.bit, w != 0);
                    break;
                }
                break;
        }
    }
    m_UnitTimelineCount = uint8_t(timelines);
    if (!ok || walk.Malformed()) return false;
    // The sound is requested after the walk because its name and its option come in separate
    // chunks of no fixed order. Coming after the failure test, it also means that a unit which
    // failed never asks the listener for a sound.
    if (listener != nullptr && m_pSoundFileName != nullptr && m_pSoundFileName[0] != '\0') {
        m_pSoundLoadParameter = listener->OnLoadSound(m_pSoundFileName, int(m_SoundFileOption));
    }
    // A vertical billboard turns the two camera-facing directions into 7,
    // whichever chunk came first.
    if (verticalBillboard != 0 && (m_Types.baseDirection == 2 || m_Types.baseDirection == 3))
        m_Types.baseDirection = 7;
    return true;
}

bool Unit::LoadBinaryForAnimation(unsigned char* payload, uint32_t size, IObjectListenner* listener) {
    // These defaults apply to tracks that come before any "Leng" or "Loop" chunk.
    float length = 1.0f;
    bool loop = false;
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        const int track = AnimationTrack(c.tag);
        if (track >= 0) {
            // Takes loop and length as they stand now, so the same track chunk can load
            // differently depending on what came before it.
            ok = m_AnimationParameters[track].LoadBinary(c.payload, c.size, loop, length, false);
            continue;
        }
        switch (c.tag) {
            case Tag("Leng"): length = c.Float(); break;  // for the tracks that follow only
            // Like the length, it does not reach back to tracks already read.
            case Tag("Loop"): loop = c.Word() != 0; break;
            case Tag("AnCv"): ok = m_AnimationCurveRatio.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Scal"): SetBit(m_Flags3, 4, c.Word() != 0); break;
            case Tag("Rota"): SetBit(m_Flags3, 5, c.Word() != 0); break;
            case Tag("Tran"): SetBit(m_Flags3, 6, c.Word() != 0); break;
            case Tag("Curv"): SetBit(m_Flags3, 7, c.Word() != 0); break;
            default: break;
        }
    }
    return ok && !walk.Malformed();
}

// The destructor does not call this, so whoever tears the unit down has to, while the record still
// exists. The handle is not cleared, so a second call would report the same sound again.
void Unit::OnDestroy(IObjectListenner* listener) {
    // Every unit tells the listener, with its sound's handle or null, so a
    // host sees one unload per unit of the package.
    if (listener != nullptr) listener->OnUnloadSound(m_pSoundLoadParameter);
}

// ---- Unit timeline ----

bool UnitTimeline::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    bool counted = false;
    uint32_t capacity = 0, used = 0;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        switch (c.tag) {
            case Tag("Labl"): DataAllocator::Alloc(c.size); break;
            case Tag("UTIC"): {
                // The low 16 bits are read as signed, so 0xFFFF is -1 and is refused. A count of 0
                // is valid, but then any item chunk fails.
                const int16_t n = int16_t(uint16_t(c.Word()));
                if (counted || n < 0) return false;
                counted = true;
                capacity = uint32_t(n);
                DataAllocator::Alloc(uint32_t(sizeof(BIN_UnitTimelineItem)) * capacity);
                break;
            }
            case Tag("UTI1"):
                // Items are copied whole into the counted array.
                if (!counted || used >= capacity || c.size != sizeof(BIN_UnitTimelineItem)) return false;
                ++used;
                break;
            default: break;
        }
    }
    return !walk.Malformed();
}

// Refuses the same payloads as the size pass: a second or negative count, an item before the
// count, more items than counted, or an item of the wrong size. Fewer items than counted are
// accepted.
bool UnitTimeline::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner*) {
    uint32_t read = 0;
    bool counted = false;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        switch (c.tag) {
            case Tag("OTU"): m_OtherTargetUnit = int8_t(uint8_t(w)); break;
            case Tag("OTUT"): m_OtherTargetUnitTimeline = int8_t(uint8_t(w)); break;
            // Fifteen bits are kept, so 0x8005 is read as 5.
            case Tag("OTD"): m_OtherTargetDelay = uint16_t(w & 0x7FFF); break;
            case Tag("bOTU"): m_OtherTargetUnitEnable = w & 1; break;
            case Tag("Life"): m_Length = int16_t(uint16_t(w)); break;
            case Tag("UTIC"): {
                const int16_t n = int16_t(uint16_t(w));
                if (counted || n < 0) return false;
                counted = true;
                m_ItemCount = n;
                m_pItems = static_cast<BIN_UnitTimelineItem*>(
                    DataAllocator::Alloc(uint32_t(sizeof(BIN_UnitTimelineItem)) * uint32_t(n)));
                if (n != 0 && m_pItems == nullptr) return false;
                break;
            }
            case Tag("UTI1"):
                // This test is what keeps the copy below inside m_pItems, and it also rules out a
                // null array, since a count of 0 lets no item through.
                if (!counted || read >= uint32_t(m_ItemCount) || c.size != sizeof(BIN_UnitTimelineItem)) return false;
                std::memcpy(&m_pItems[read++], c.payload, sizeof(BIN_UnitTimelineItem));
                break;
            case Tag("Labl"):
                if (c.size == 0) break;
                m_pLabel = static_cast<char*>(DataAllocator::Alloc(c.size));
                if (m_pLabel == nullptr) return false;
                std::memcpy(m_pLabel, c.payload, c.size);
                m_pLabel[c.size - 1] = '\0';  // a label without its NUL ends inside its copy
                break;
            default: break;
        }
    }
    // One bit for each item actually read, not for each one counted: 3 items give 7. From 32 on,
    // all bits are set, because shifting a 32-bit value by 32 is undefined.
    m_EnabledMask = read >= 32 ? 0xFFFFFFFFu : (1u << read) - 1u;
    return !walk.Malformed();
}

// ---- Timeline ----

namespace {

// Shared by both passes: the count chunk first and once, items within it,
// clips whole, at most as many items as a playing timeline tracks.
struct TimelineCounter {
    // Kept apart from capacity so that a count of 0 still counts as given and a second count chunk
    // is refused.
    bool counted = false;
    uint32_t capacity = 0, used = 0;

    // Takes the low 16 bits as signed: 0xFFFF becomes -1 and fails. The bound also means that the
    // product of count and item size stays small.
    bool Count(uint32_t word) {
        const int16_t n = int16_t(uint16_t(word));
        if (counted || n < 0 || n > Timeline::kMaxItemCount) return false;
        counted = true;
        capacity = uint32_t(n);
        return true;
    }
    // Hands out indices 0, 1, 2 in chunk order. With a capacity of 2 the third call fails, and so
    // does any call before Count; *index is then left alone.
    bool Item(uint32_t* index) {
        if (!counted || used >= capacity) return false;
        *index = used++;
        return true;
    }
};

}  // namespace

bool Timeline::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    TimelineCounter counter;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        uint32_t index = 0;
        if (c.tag == Tag("TlIC")) {
            if (!counter.Count(c.Word())) return false;
            // Two arrays of the same length: one item record and one clip pointer per counted
            // item, as LoadBinary makes them.
            NewArray<TimelineItem>(counter.capacity);
            NewArray<ClipParameter*>(counter.capacity);
        } else if (c.tag == Tag("TmlI")) {
            if (!counter.Item(&index) || !CalculateNeedMemorySizeForTimelineItem(c.payload, c.size)) return false;
        }
    }
    return !walk.Malformed();
}

bool Timeline::CalculateNeedMemorySizeForTimelineItem(const unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag != Tag("Clip")) continue;
        // A longer clip is accepted, but only its first kSize bytes are counted and later copied.
        if (c.size < ClipParameter::kSize) return false;
        DataAllocator::Alloc(ClipParameter::kSize);
    }
    return !walk.Malformed();
}

bool Timeline::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner*) {
    TimelineCounter counter;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        uint32_t index = 0;
        switch (c.tag) {
            case Tag("Len"): m_LengthTime = IntegerFrames(c); break;
            case Tag("LpSt"): m_LoopPointBegin = IntegerFrames(c); break;
            case Tag("LpEd"): m_LoopPointEnd = IntegerFrames(c); break;
            case Tag("TlIC"):
                if (!counter.Count(c.Word())) return false;
                m_ItemCount = int16_t(counter.capacity);
                m_pItems = NewArray<TimelineItem>(counter.capacity);
                m_ppClips = NewArray<ClipParameter*>(counter.capacity);
                // One test covers both arrays, and it must come before the loop below writes to
                // them.
                if (DataAllocator::IsOverrun()) return false;
                // Counted items without their chunk place nothing and name no clip.
                for (uint32_t i = 0; i < counter.capacity; ++i) m_pItems[i] = {-1, -1, 0, 0, 0, 0, -1};
                break;
            case Tag("TmlI"):
                if (!counter.Item(&index)) return false;
                // The index goes along because the item's clip is stored at the same position in
                // m_ppClips.
                if (!LoadBinaryForTimelineItem(c.payload, c.size, m_pItems[index], int(index))) return false;
                break;
            default: break;
        }
    }
    return !walk.Malformed();
}

bool Timeline::LoadBinaryForTimelineItem(unsigned char* payload, uint32_t size, TimelineItem& item, int index) {
    // Sets the "none" values again before the chunks are read, so an item without a target, clip
    // or binder chunk keeps -1.
    item.m_TargetIndex = -1;
    item.m_ClipIndex = -1;
    item.m_BinderNo = -1;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        switch (c.tag) {
            case Tag("TgtI"): item.m_TargetIndex = int16_t(uint16_t(w)); break;
            // The flag byte holds "bEna" in bit 0, "bSLS" in bit 1, "Type" in bits 2-3 and "LCT"
            // in bits 4-7. Each case clears only its own bits, so their order does not matter.
            // With "bEna" 1, "Type" 1 and "LCT" 2 the byte is 0x25.
            case Tag("bEna"): item.m_Flags = uint8_t((item.m_Flags & ~0x01u) | (w & 1u)); break;
            case Tag("bSLS"): item.m_Flags = uint8_t((item.m_Flags & ~0x02u) | (w != 0 ? 0x02u : 0u)); break;
            case Tag("Type"): item.m_Flags = uint8_t((item.m_Flags & ~0x0Cu) | ((w & 3u) << 2)); break;
            case Tag("LCT"): item.m_Flags = uint8_t((item.m_Flags & 0x0Fu) | ((w & 15u) << 4)); break;
            case Tag("StFr"): item.m_StartFrame = int16_t(uint16_t(w)); break;
            case Tag("EdFr"): item.m_EndFrame = int16_t(uint16_t(w)); break;
            case Tag("BnNo"): item.m_BinderNo = int16_t(uint16_t(w)); break;
            case Tag("Clip"): {
                if (c.size < ClipParameter::kSize) return false;  // a short clip would be read past its chunk
                auto* clip = static_cast<ClipParameter*>(DataAllocator::Alloc(ClipParameter::kSize));
                if (clip == nullptr) return false;
                std::memcpy(clip, c.payload, ClipParameter::kSize);
                // Each item has one clip place. A second "Clip" in the same item takes over the
                // pointer, and the first copy stays in the block unused.
                m_ppClips[index] = clip;
                item.m_ClipIndex = int16_t(index);
                break;
            }
            default: break;
        }
    }
    return !walk.Malformed();
}

// Returns a pointer into the clip record, not a copy, so it lives as long as the timeline's
// memory. Null means that the index is out of range, the item is not of type 1, it has no clip, or
// the clip is of another kind.
const char* Timeline::GetItemReferenceVfxName(uint32_t index) const {
    if (index >= GetItemCount()) return nullptr;
    const TimelineItem& item = m_pItems[index];
    if (item.GetType() != 1 || item.m_ClipIndex < 0 || item.m_ClipIndex >= m_ItemCount) return nullptr;
    const ClipParameter* clip = m_ppClips[item.m_ClipIndex];
    if (clip == nullptr || clip->m_Kind != Tag("VFXC")) return nullptr;
    const char* name = reinterpret_cast<const char*>(clip) + ClipParameter::kNameOffset;
    // The clip is copied raw, so its name need not be terminated. The search stops at the end of
    // the record, and a name without a NUL inside it is reported as no name.
    return std::memchr(name, 0, ClipParameter::kSize - ClipParameter::kNameOffset) != nullptr ? name : nullptr;
}

// ---- Binder ----

Binder::~Binder() {
    // The counts follow from the variety, so m_VarietyType must still be the one MakeArrays used.
    // The pointer tests cover a binder whose arrays were never made.
    for (uint32_t i = 0; m_pPoints != nullptr && i < PointCount(m_VarietyType); ++i)
        m_pPoints[i].~BinderPointParameter();
    for (uint32_t i = 0; m_pControlPoints != nullptr && i < ControlPointCount(m_VarietyType); ++i)
        m_pControlPoints[i].~BinderControlPointParameter();
}

bool Binder::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    bool hasVariety = false;
    uint32_t variety = 0;
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        switch (c.tag) {
            case Tag("BnV1"):
                // LoadBinary ignores a second variety as well, so counting it would make the total
                // too large.
                if (hasVariety) break;  // the first variety sized the arrays
                hasVariety = true;
                variety = c.Word() & 3;
                NewArray<Parameter::BinderPointParameter>(PointCount(variety));
                NewArray<Parameter::BinderControlPointParameter>(ControlPointCount(variety));
                break;
            case Tag("Prm1"):
            case Tag("Prm2"):
                // The first point needs a variety with at least one point, the second one with at
                // least two. Points ahead of the variety chunk are skipped in both passes, as
                // their array does not exist yet.
                if (hasVariety && PointCount(variety) > (c.tag == Tag("Prm1") ? 0u : 1u))
                    ok = Parameter::BinderPointParameter::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("CtP1"):
            case Tag("CtP2"):
                if (hasVariety && ControlPointCount(variety) > 0)
                    ok = Parameter::BinderControlPointParameter::CalculateNeedMemorySize(c.payload, c.size);
                break;
            case Tag("TrFc"): ok = Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size); break;
            default: break;
        }
    }
    // Counts the default point that LoadBinary makes when no variety chunk turned up.
    if (!hasVariety) NewArray<Parameter::BinderPointParameter>(PointCount(0));
    return ok && !walk.Malformed();
}

bool Binder::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener) {
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        const uint32_t w = c.Word();
        switch (c.tag) {
            case Tag("BnV1"):
                if (m_HasVariety) break;
                // Set before the arrays are made, which also keeps the fallback after the loop
                // from making a second pair.
                m_HasVariety = 1;
                if (!MakeArrays(w & 3)) return false;
                break;
            case Tag("BRTT"): m_RotateTransformType = w & 15; break;
            case Tag("BSTT"): m_ScaleTransformType = uint8_t(w & 15); break;
            case Tag("Life"): m_Life = int16_t(uint16_t(w)); break;
            case Tag("Prm1"):
            case Tag("Prm2"): {
                // A point the variety does not have (or no variety yet) is skipped.
                const uint32_t i = c.tag == Tag("Prm1") ? 0 : 1;
                if (m_pPoints != nullptr && i < PointCount(m_VarietyType))
                    ok = m_pPoints[i].LoadBinary(c.payload, c.size, listener);
                break;
            }
            case Tag("CtP1"):
            case Tag("CtP2"): {
                const uint32_t i = c.tag == Tag("CtP1") ? 0 : 1;
                if (m_pControlPoints != nullptr && i < ControlPointCount(m_VarietyType))
                    ok = m_pControlPoints[i].LoadBinary(c.payload, c.size, listener);
                break;
            }
            case Tag("TrFc"): ok = m_TransportFactor.LoadBinary(c.payload, c.size, listener); break;
            default: break;
        }
    }
    // Without a variety chunk it is a one-point binder with a default point,
    // so that a binder of variety 0 always has its point; also after a part
    // failed, as the size pass counts that point whatever the parts read.
    if (!m_HasVariety && !MakeArrays(0)) return false;
    return ok && !walk.Malformed();
}

// Builds the point arrays for a variety. NewArray yields raw storage, so each element is
// constructed in place here. It must run once per binder, or the first arrays would be lost
// without their destructors.
bool Binder::MakeArrays(uint32_t variety) {
    m_VarietyType = variety;
    const uint32_t points = PointCount(variety), controls = ControlPointCount(variety);
    void* p = NewArray<Parameter::BinderPointParameter>(points);
    void* q = NewArray<Parameter::BinderControlPointParameter>(controls);
    // On an exhausted block the member pointers stay null, so the destructor touches nothing.
    if (DataAllocator::IsOverrun()) return false;
    if (p != nullptr) {
        m_pPoints = static_cast<Parameter::BinderPointParameter*>(p);
        for (uint32_t i = 0; i < points; ++i) ::new (&m_pPoints[i]) Parameter::BinderPointParameter();
    }
    if (q != nullptr) {
        m_pControlPoints = static_cast<Parameter::BinderControlPointParameter*>(q);
        for (uint32_t i = 0; i < controls; ++i) ::new (&m_pControlPoints[i]) Parameter::BinderControlPointParameter();
    }
    return true;
}

// ---- Model ----

Model::~Model() {
    // Only the GPU buffers are released. The emitter, index and area tables are plain data in the
    // allocator's block.
    for (Interface::RenderModel& m : m_RenderModels) {
        if (m.m_pVertexBuffer != nullptr) m.m_pVertexBuffer->Release();
        if (m.m_pIndexBuffer != nullptr) m.m_pIndexBuffer->Release();
        m = {};
    }
}

bool Model::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        switch (c.tag) {
            case Tag("VxE"):
            case Tag("VxER"):
            case Tag("VxEL"): DataAllocator::Alloc(uint32_t(Count16(c.size, 16)) * 16); break;
            case Tag("IxE"):
            case Tag("VNo"): DataAllocator::Alloc(uint32_t(Count16(c.size, 2)) * 2); break;
            case Tag("Area"):
                // Rounds down to whole 4-byte entries: 14 bytes count as 12, the same as entries *
                // 4 in LoadBinary.
                if (c.size >= 8) DataAllocator::Alloc(c.size & ~3u);
                break;
            default: break;
        }
    }
    return !walk.Malformed();
}

bool Model::LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner*) {
    // Index 0 holds the plain set and index 1 the set of the "VxM..." and "IxMD" chunks. These
    // point into the payload and are not copies, so the payload must stay in place until the
    // buffers are created at the end. If a set appears twice, the last chunk counts.
    const unsigned char* vertices[2] = {nullptr, nullptr};
    const unsigned char* indices[2] = {nullptr, nullptr};
    uint32_t vertexCount[2] = {0, 0}, indexCount[2] = {0, 0};
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        const int set = (c.tag == Tag("VxMR") || c.tag == Tag("VxM") || c.tag == Tag("VxML") || c.tag == Tag("IxMD"));
        switch (c.tag) {
            case Tag("VxL"):
            case Tag("VxML"):
                // Converts the vertices where they lie, so the payload must be writable. The case
                // then falls through and uses the converted data like any other vertex chunk.
                ConvertRenderVertices(c.payload, c.size / uint32_t(sizeof(ModelRenderVertex)));
                // Renamed in the image: the next load of it must not convert again.
                StoreLe32(c.payload - 8, set == 0 ? Tag("VxR") : Tag("VxMR"));
                // fall through
            case Tag("Vx"):
            case Tag("VxR"):
            case Tag("VxM"):
            case Tag("VxMR"):
                vertices[set] = c.payload;
                vertexCount[set] = c.size / uint32_t(sizeof(ModelRenderVertex));
                break;
            case Tag("IxD"):
            case Tag("IxMD"):
                indices[set] = c.payload;
                indexCount[set] = c.size / 2;
                break;
            case Tag("VxE"):
            case Tag("VxER"):
            case Tag("VxEL"): {
                const uint16_t n = Count16(c.size, 16);
                auto* v = static_cast<ModelEmitterVertex*>(DataAllocator::Alloc(uint32_t(n) * 16));
                if (n != 0 && v == nullptr) return false;
                if (v != nullptr) std::memcpy(v, c.payload, uint32_t(n) * 16);
                if (c.tag == Tag("VxEL"))
                    for (uint32_t i = 0; i < n; ++i) {
                        // The "VxEL" form is mirrored along X, so position and direction both
                        // change sign there. The copy in the block is changed and not the payload,
                        // so this chunk needs no renaming.
                        v[i].m_Position[0] = -v[i].m_Position[0];
                        v[i].m_Direction[0] = int8_t(uint8_t(-int(v[i].m_Direction[0])));
                    }
                m_pEmitterVertices = v;
                m_EmitterVertexCount = n;
                break;
            }
            case Tag("IxE"):
            case Tag("VNo"): {
                const uint16_t n = Count16(c.size, 2);
                auto* t = static_cast<uint16_t*>(DataAllocator::Alloc(uint32_t(n) * 2));
                if (n != 0 && t == nullptr) return false;
                if (t != nullptr) std::memcpy(t, c.payload, uint32_t(n) * 2);
                if (c.tag == Tag("IxE")) m_pEmitterIndices = t, m_EmitterIndexCount = n;
                else m_pVertexNumbers = t, m_VertexNumberCount = n;
                break;
            }
            case Tag("Area"): {
                // Fewer than two entries bound no polygon: no table.
                if (c.size < 8) break;
                // The table has one entry more than there are polygons: 12 bytes are 3 entries and
                // bound 2 polygons.
                const uint32_t entries = c.size / 4;
                auto* a = static_cast<float*>(DataAllocator::Alloc(entries * 4));
                if (a == nullptr) return false;
                std::memcpy(a, c.payload, entries * 4);
                m_pPolygonAreas = a;
                m_PolygonCount = uint16_t(entries - 1 > 0xFFFF ? 0xFFFF : entries - 1);
                // Slightly below the last entry, so that a random draw does not land on the very
                // end of the table. A "TAre" chunk writes the same field, and of the two the later
                // one wins.
                m_TotalArea = a[entries - 1] * 0.9995f;
                break;
            }
            case Tag("TAre"): m_TotalArea = c.Float(); break;
            default: break;
        }
    }
    // Tested before any buffer is created, so a broken payload leaves no GPU resources behind.
    if (walk.Malformed()) return false;
    for (int s = 0; s < 2; ++s) {
        // A set needs both vertices and indices. With only one of them its render model stays
        // empty.
        if (vertices[s] == nullptr || indices[s] == nullptr) continue;
        Interface::RenderModel& m = m_RenderModels[s];
        m.m_pVertexBuffer = Renderer::CreateVertexBuffer(vertexCount[s] * uint32_t(sizeof(ModelRenderVertex)), vertices[s]);
        m.m_pIndexBuffer = Renderer::CreateIndexBuffer(indexCount[s] * 2, indices[s]);
        m.m_VertexCount = vertexCount[s];
        m.m_IndexCount = indexCount[s];
    }
    return true;
}

// Finds the polygon whose stretch of the area table contains value, by binary search; the entries
// must not decrease. With entries 0, 2, 5 and two polygons, 1.5 gives polygon 0 and 3 gives
// polygon 1. A value equal to a bound belongs to the polygon before it, so 2 gives 0. Values past
// the end give the last polygon.
uint32_t Model::GetPolygonIndexForArea(float value) const {
    if (m_pPolygonAreas == nullptr || m_PolygonCount == 0) return 0;
    // hi starts at the polygon count, the index of the last entry, which is never read. The result
    // therefore cannot exceed m_PolygonCount - 1.
    uint32_t lo = 0, hi = m_PolygonCount;  // first entry not below value
    while (lo < hi) {
        const uint32_t mid = (lo + hi) / 2;
        if (m_pPolygonAreas[mid] < value) lo = mid + 1;
        else hi = mid;
    }
    // Position 0 (a draw of 0 at the table's start) is still polygon 0.
    return lo == 0 ? 0 : lo - 1;
}

uint32_t Model::GetRandomPolygonIndex(const RandomGenerator& random) const {
    const uint32_t w = random.Next();
    // Puts 23 random bits under the exponent of 1.0, which gives an evenly spread float from 1 up
    // to but not including 2. With only the top mantissa bit set, f is 1.5.
    const uint32_t bits = 0x3F800000u | (w & 0x007FFFFFu);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // Moves the range from [1, 2) down to zero up to the total area: with a total of 4 and f of
    // 1.5 this is 6 - 4 = 2. Larger polygons cover more of that range, so they are picked more
    // often.
    return GetPolygonIndexForArea(m_TotalArea * f - m_TotalArea);
}

}  // namespace Runtime
}  // namespace MIRNCore
