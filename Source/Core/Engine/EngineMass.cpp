// The start values of a mass particle's items, drawn once at load.
#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {
namespace {

// Fills an array of start items in blocks of BPCt particles. The first item of a block draws its
// life, scale, rotation, position, direction, goal and random bits from one generator; the rest of
// the block copies it and turns it by a fixed step. Position comes from a shape or a creation
// model, and direction either from its own setting or from that same shape. The items must be
// filled in ascending order, and since the draws share one sequence, adding or moving one changes
// the values that follow it.
float Uniform(const RandomGenerator& r, float a, float b) { return a + (b - a) * r.NextUnit(); }

// The angle limits arrive as raw 32-bit patterns; memcpy reads them as floats without breaking the
// aliasing rules.
float BitsAsFloat(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

Vector3 VertexPosition(const Runtime::Model& model, uint32_t vertex) {
    const ModelEmitterVertex* v = model.GetEmitterVertex(int(vertex));
    return {v->m_Position[0], v->m_Position[1], v->m_Position[2]};
}

Vector3 VertexNormal(const Runtime::Model& model, uint32_t vertex) {
    const ModelEmitterVertex* v = model.GetEmitterVertex(int(vertex));
    // Scales the stored direction so that 127 becomes 1.0. The result is not brought to unit
    // length.
    const float k = 1.0f / 127.0f;
    return {v->m_Direction[0] * k, v->m_Direction[1] * k, v->m_Direction[2] * k};
}

// A point on a random triangle, with the weights of its three corners.
bool SurfacePoint(const Runtime::Model& model, const RandomGenerator& r, Vector3& point, uint32_t (&corner)[3],
                  float (&weight)[3]) {
    // On failure nothing is written, so callers keep the values they set beforehand.
    if (model.GetEmitterIndexCount() < 3 || model.GetEmitterVertexCount() == 0) return false;
    const uint32_t polygon = model.GetRandomPolygonIndex(r);
    const float v = r.NextUnit();
    // The three weights add up to 1, which keeps the point inside the triangle: draws of 0.5 and
    // 0.5 give 0.5, 0.25 and 0.25.
    const float t1 = (1.0f - v) * r.NextUnit();
    weight[0] = v;
    weight[1] = t1;
    weight[2] = 1.0f - v - t1;
    point = Vector3::ZERO;
    for (int k = 0; k < 3; ++k) {
        // Both remainders keep the lookups inside the tables even if the model's indices run past
        // them.
        const uint32_t at = (3u * polygon + uint32_t(k)) % model.GetEmitterIndexCount();
        corner[k] = model.GetEmitterIndex(int(at)) % model.GetEmitterVertexCount();
        point = point + VertexPosition(model, corner[k]) * weight[k];
    }
    return true;
}

bool VertexAt(const Runtime::Model& model, uint32_t block, uint32_t& vertex) {
    const uint32_t n = model.GetVertexNumberCount();
    if (n == 0 || model.GetEmitterVertexCount() == 0) return false;
    // Successive blocks step through the vertex list and start over at its end: with 4 entries,
    // block 5 takes entry 1.
    vertex = model.GetVertexNumber(int(block % n)) % model.GetEmitterVertexCount();
    return true;
}

Vector3 Normalized(const Vector3& v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector has no direction, so it yields the Z axis instead of dividing by zero.
    return l > 0.0f ? v * (1.0f / l) : Vector3::Z;
}

void Store(float (&out)[3], const Vector3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace

void Engine::InitializeMassParameter(MassParticleInitializeItem* items, int count, const Interface::IPackage* package,
                                     const MassParticleParameter& p) {
    // BPCt is a divisor below, so zero or less has to end here.
    if (items == nullptr || count <= 0 || p.BPCt <= 0) return;
    static RandomGenerator standalone;
    // Without engine work data a static generator serves, whose sequence runs on from call to
    // call.
    const RandomGenerator& r = m_pWorkData != nullptr ? m_pWorkData->random : standalone;
    const Runtime::Model* creationModel = package != nullptr ? package->GetModel(p.CrMd) : nullptr;
    const Runtime::Model* goalModel = package != nullptr ? package->GetModel(p.GoMd) : nullptr;
    const float rMin = p.CrA1, rRange = p.CrA2 - p.CrA1, rMax = p.CrA1 > p.CrA2 ? p.CrA1 : p.CrA2;
    // Zero means no goal model, which is why GoIT is stored one higher.
    const uint32_t goalMode = goalModel != nullptr ? uint32_t(p.GoIT) + 1u : 0u;
    const float angle1 = BitsAsFloat(p.IjA1), angle2 = BitsAsFloat(p.IjA2);
    // A zero grid count would divide by zero: the grid has one cell then.
    const uint32_t rows = p.TCDV != 0 ? p.TCDV : 1u;
    const uint32_t cells = p.TCDU * p.TCDV != 0 ? uint32_t(p.TCDU) * p.TCDV : 1u;
    Vector3 offset = Vector3::ZERO;
    for (int i = 0; i < count; ++i) {
        const int block = i / p.BPCt, m = i % p.BPCt;
        MassParticleInitializeItem& it = items[i];
        if (m != 0) {
            // Copies the block's first item, which the loop has already filled: with BPCt 3, item
            // 7 is number 1 of block 2 and copies item 6. The mask keeps the 17 bits assembled at
            // the end of the loop.
            it = items[i - m];
            it.RandomBits &= 0x1FFFFu;
            it.Rotation[0] += float(m) * p.BAAX;
            it.Rotation[1] += float(m) * p.BAAY;
            it.Rotation[2] += float(m) * p.BAAZ;
            continue;
        }
        std::memset(&it, 0, sizeof it);
        // The range includes both ends: Life 30 with LifR 10 gives 30 to 40. The added 1 also
        // prevents a remainder by zero when LifR is 0.
        it.Life = float(uint32_t(p.Life) + r.Next() % (uint32_t(p.LifR) + 1u));
        // A particle that lives 40 frames where Life is 30 gets 0.75, so its colour time runs
        // slower to match.
        it.ColorTimeScale = float(p.Life) / it.Life;
        it.Scale[0] = Uniform(r, p.SIX1, p.SIX2);
        it.Scale[1] = Uniform(r, p.SIY1, p.SIY2);
        it.Scale[2] = Uniform(r, p.SIZ1, p.SIZ2);
        it.ScaleVelocity[0] = Uniform(r, p.SSX1, p.SSX2);
        it.ScaleVelocity[1] = Uniform(r, p.SSY1, p.SSY2);
        it.ScaleVelocity[2] = Uniform(r, p.SSZ1, p.SSZ2);
        it.Rotation[0] = Uniform(r, p.RIX1, p.RIX2) + offset.x;
        it.Rotation[1] = Uniform(r, p.RIY1, p.RIY2) + offset.y;
        it.Rotation[2] = Uniform(r, p.RIZ1, p.RIZ2) + offset.z;
        it.RotationVelocity[0] = Uniform(r, p.RSX1, p.RSX2);
        it.RotationVelocity[1] = Uniform(r, p.RSY1, p.RSY2);
        it.RotationVelocity[2] = Uniform(r, p.RSZ1, p.RSZ2);

        const uint32_t angleDraw = r.Next();
        // The low 23 bits become the mantissa of a float from 1 up to 2; taking 1 away and scaling
        // gives an angle from -pi up to pi. Bit 0 of the same draw also picks the sign below.
        const float a = 2.0f * 3.1415927f * (BitsAsFloat((angleDraw & 0x7FFFFFu) | 0x3F800000u) - 1.0f) - 3.1415927f;
        const float sigma = (angleDraw & 1u) != 0 ? 1.0f : -1.0f;
        const float ur = r.NextUnit();
        // Two radii from one draw: r1 is linear, for squares and the box, while r2 takes the root
        // so that a disc from radius 0 fills evenly instead of crowding at its centre.
        const float r1 = rMin + rRange * ur, r2 = rMin + rRange * ApproxSqrt(ur);
        const uint32_t s = r.Next();

        Vector3 q = Vector3::ZERO, d = Vector3::Z;
        uint32_t vertex = 0, corner[3] = {0, 0, 0};
        float weight[3] = {0, 0, 0};
        bool haveVertex = false, haveSurface = false;
        // Places a point in a flat square frame. One axis, picked by bit 0 of s, lies rMin to rMax
        // out on either side, and the other runs freely across the full width. With 1 and 2 the
        // hole in the middle reaches from -1 to 1.
        auto square = [&](int fixedAxis, int freeA, int freeB, const Vector3& axis) {
            float c[3] = {0, 0, 0};
            const bool first = (s & 1u) != 0;
            c[first ? freeA : freeB] = sigma * r1;
            c[first ? freeB : freeA] = r.GetFloat(-rMax, rMax);
            c[fixedAxis] = 0.0f;
            q = {c[0], c[1], c[2]};
            d = axis;
        };
        switch (p.CrPT) {
            case 0: {
                Vector3 v;
                GetRandomUnitVector(v, r);
                // The cube root spreads the points evenly through a ball when rMin is 0.
                q = v * (rMin + rRange * std::cbrt(r.NextUnit()));
                d = Normalized(v);
                break;
            }
            case 1:
                if (creationModel != nullptr && VertexAt(*creationModel, uint32_t(block), vertex)) {
                    q = VertexPosition(*creationModel, vertex);
                    haveVertex = true;
                }
                break;
            case 2:
                if (creationModel != nullptr) haveSurface = SurfacePoint(*creationModel, r, q, corner, weight);
                break;
            case 3: square(2, 0, 1, Vector3::Z); break;
            case 4: square(0, 1, 2, Vector3::X); break;
            case 5: square(1, 0, 2, Vector3::Y); break;
            case 6: {
                // Picks an axis, and sigma picks the side; the other two coordinates range over
                // the whole face. The direction is that face's axis with the same sign.
                const uint32_t face = s % 3u;
                float c[3];
                c[face] = sigma * r1;
                c[(face + 1) % 3] = r.GetFloat(-rMax, rMax);
                c[(face + 2) % 3] = r.GetFloat(-rMax, rMax);
                q = {c[0], c[1], c[2]};
                const Vector3 axes[3] = {Vector3::X, Vector3::Y, Vector3::Z};
                d = axes[face] * sigma;
                break;
            }
            case 7: d = {std::cos(a), std::sin(a), 0.0f}; q = d * r2; break;
            case 8: d = {0.0f, std::sin(a), std::cos(a)}; q = d * r2; break;
            case 9: d = {std::cos(a), 0.0f, std::sin(a)}; q = d * r2; break;
            case 10:
            case 11:
            case 12: {
                if (p.CrPT == 10) GetRandomUnitVectorX(d, angle1, angle2, r);
                else if (p.CrPT == 11) GetRandomUnitVectorY(d, angle1, angle2, r);
                else GetRandomUnitVectorZ(d, angle1, angle2, r);
                q = d * (rMin + rRange * ApproxSqrt(r.NextUnit()));
                break;
            }
            default: break;
        }

        Vector3 direction = Vector3::Z;
        switch (p.CrDT) {
            case 0: GetRandomUnitVectorX(direction, angle1, angle2, r); break;
            case 1: GetRandomUnitVectorY(direction, angle1, angle2, r); break;
            case 2: GetRandomUnitVectorZ(direction, angle1, angle2, r); break;
            case 3: direction = Vector3::X; break;
            case 4: direction = Vector3::Y; break;
            case 5: direction = Vector3::Z; break;
            default:
                // Other settings take the direction from the shape. Model shapes need their vertex
                // or surface point to have been found, otherwise Z is used; for a surface, CrDT 6
                // points away from the model's origin and the rest blend the corner normals by
                // weight.
                if (p.CrPT == 1) direction = haveVertex ? VertexNormal(*creationModel, vertex) : Vector3::Z;
                else if (p.CrPT == 2 && !haveSurface) direction = Vector3::Z;
                else if (p.CrPT == 2 && p.CrDT == 6) direction = Normalized(q);
                else if (p.CrPT == 2) {
                    Vector3 n = Vector3::ZERO;
                    for (int k = 0; k < 3; ++k) n = n + VertexNormal(*creationModel, corner[k]) * weight[k];
                    direction = Normalized(n);
                } else direction = d;
                break;
        }

        Vector3 goal = Vector3::ZERO;
        if (goalModel != nullptr && p.GoTT != 0) {
            uint32_t c3[3];
            float w3[3];
            // The result can be ignored because goal stays at zero when the model has no surface.
            SurfacePoint(*goalModel, r, goal, c3, w3);
        } else if (goalModel != nullptr) {
            uint32_t gv;
            if (VertexAt(*goalModel, uint32_t(block), gv)) goal = VertexPosition(*goalModel, gv);
        }
        Store(it.GoalPoint, goal);
        Store(it.LocalStartPosition, {q.x * p.GSSX * p.GGSX, q.y * p.GSSY * p.GGSY, q.z * p.GSSZ * p.GGSZ});
        Store(it.LocalVelocity, direction * Uniform(r, p.MSP1, p.MSP2));
        // Later blocks start further below zero, which staggers them: an interval of 2 puts block
        // 3 at -6.
        it.Time = it.RunTime = -(p.CreationInterval * float(block));

        uint32_t bits = 0;
        const uint32_t drawU = r.Next(), drawV = r.Next();  // both drawn whatever the flags say
        if (p.bTRU() && (drawU & 1u) != 0) bits |= 1u;
        if (p.bTRV() && (drawV & 1u) != 0) bits |= 2u;
        bits |= (goalMode & 7u) << 2;
        // Bits 0 and 1 hold the flips, 2 to 4 the goal mode, 5 to 8 the row and 9 to 16 the cell.
        // The row is drawn in any case, the cell only when its flag is set.
        bits |= ((r.Next() % rows) & 15u) << 5;
        if (p.bTAR()) bits |= ((r.Next() % cells) & 0xFFu) << 9;
        it.RandomBits = bits;
        // Reached once per block, since the copies continue earlier, so block 3 starts with three
        // steps added to its rotation.
        offset = offset + Vector3{p.OGAX, p.OGAY, p.OGAZ};
    }
}

}  // namespace MIRNCore
