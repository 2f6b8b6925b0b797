/*
 * Runs the node tree of an effect: each node steps its own clock, loop, life and fade, then passes
 * the call on to its children. SetupUpdate comes first in a frame and is the pass that removes
 * dead nodes; Update, UpdatePost and Draw only walk the tree. What a node does in a pass is held
 * in member function pointers, so disabling a node swaps in empty functions while its children go
 * on being visited. Fade and loop-unlock requests are applied to the existing subtree at once and
 * are handed on to later children by Push. The matrix helpers build rotations and world matrices
 * for the order chosen at construction.
 */
#include "Core/Engine/Instance/BaseInstance.h"

#include <cmath>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"

namespace MIRNCore {
namespace {

// This node, then its subtree depth first, children in list order.
template <typename F>
void ForEachInSubtree(BaseInstance* node, F& f) {
    // f runs before the child list is read, so children it pushes onto this node are visited as
    // well. It must not delete nodes, because m_pNext is read after the call.
    f(node);
    for (BaseInstance* c = node->m_pFirstChild; c != nullptr; c = c->m_pNext) ForEachInSubtree(c, f);
}

// Counts depth down on the way: at 1 the children of node are the target. Nodes passed on the way
// are left as they are, and nothing is unlinked here; that waits for SetupUpdate.
void DisableAtDepth(BaseInstance* node, int depth) {
    for (BaseInstance* c = node->m_pFirstChild; c != nullptr; c = c->m_pNext) {
        if (depth == 1) {
            if (c->IsAlive()) c->SwitchToDisable();
        } else {
            DisableAtDepth(c, depth - 1);
        }
    }
}

// A bare 3x3 matrix, used where a translation row would be in the way.
struct Axes3 {
    float m[3][3];
};

// Row-vector rotations about one axis.
Axes3 Elementary(int axis, float angle) {
    // The angle is in radians. A quarter turn takes y to z for axis 0, z to x for axis 1 and x to
    // y for the default case.
    const float c = std::cos(angle), s = std::sin(angle);
    switch (axis) {
        case 0: return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
        case 1: return {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
        default: return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
    }
}

// With row vectors, a is applied before b. The result is a new value, so the inputs may be reused
// for the output.
Axes3 Multiply(const Axes3& a, const Axes3& b) {
    Axes3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

// Rows 0 to 2 are the linear part; row 3 holds the translation and is dropped.
Axes3 AxesOf(const Matrix3x4& m) {
    Axes3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m.m[i][j];
    return r;
}

// R_a R_b R_c: the rotation named first is applied first.
void ComposeRotation(Matrix3x4& out, const float (&angles)[3], int a, int b, int c) {
    // angles is indexed by axis, not by turn order: for YZX the call is (1, 2, 0), so ry is used
    // first, then rz, then rx.
    const Axes3 r = Multiply(Multiply(Elementary(a, angles[a]), Elementary(b, angles[b])), Elementary(c, angles[c]));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m[i][j] = r.m[i][j];
    // The translation row is cleared so the result can go straight into a full affine product.
    out.m[3][0] = out.m[3][1] = out.m[3][2] = 0.0f;
}

// Only the 3x3 parts of first and second, and the translation of t.
void LinearThenTranslation(Matrix3x4& out, const Matrix3x4& first, const Matrix3x4& second, const Matrix3x4& t) {
    // The product is finished before out is written, so out may be the same object as an input.
    const Axes3 r = Multiply(AxesOf(first), AxesOf(second));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m[i][j] = r.m[i][j];
    for (int j = 0; j < 3; ++j) out.m[3][j] = t.m[3][j];
}

// Full product a, b, c, translation included: whatever follows the translation in the order also
// moves it.
void Affine3(Matrix3x4& out, const Matrix3x4& a, const Matrix3x4& b, const Matrix3x4& c) {
    Matrix3x4 ab;
    Matrix3x4::Multiply(ab, a, b);
    Matrix3x4::Multiply(out, ab, c);
}

}  // namespace

// The constructor indexes this with the raw enum value, so the rows must stay in the order of
// eRotationOrderType.
const BaseInstance::RotationProc BaseInstance::ComputeRotationMatrixProcTbl[6] = {
    &BaseInstance::ComputeRotationMatrix_RotationOrderType_XYZ,
    &BaseInstance::ComputeRotationMatrix_RotationOrderType_XZY,
    &BaseInstance::ComputeRotationMatrix_RotationOrderType_YZX,
    &BaseInstance::ComputeRotationMatrix_RotationOrderType_YXZ,
    &BaseInstance::ComputeRotationMatrix_RotationOrderType_ZXY,
    &BaseInstance::ComputeRotationMatrix_RotationOrderType_ZYX,
};

// Same rule as for the rotation table, here for eTransformOrderType.
const BaseInstance::WorldProc BaseInstance::ComputeWorldMatrixProcTbl[6] = {
    &BaseInstance::ComputeWorldMatrix_TransformOrderType_SRT, &BaseInstance::ComputeWorldMatrix_TransformOrderType_STR,
    &BaseInstance::ComputeWorldMatrix_TransformOrderType_RTS, &BaseInstance::ComputeWorldMatrix_TransformOrderType_RST,
    &BaseInstance::ComputeWorldMatrix_TransformOrderType_TSR, &BaseInstance::ComputeWorldMatrix_TransformOrderType_TRS,
};

// Indexed by life control type. Taking the addresses here is what instantiates the template, so
// its definition has to stay visible in this source file.
const BaseInstance::SetupProc BaseInstance::SetupProcTbl[4] = {
    &BaseInstance::OnSetup_Enable<0, false>,
    &BaseInstance::OnSetup_Enable<1, false>,
    &BaseInstance::OnSetup_Enable<2, false>,
    &BaseInstance::OnSetup_Enable<3, false>,
};

// The same four life types with the loop step compiled in; the constructor chooses between the two
// tables.
const BaseInstance::SetupProc BaseInstance::LoopSetupProcTbl[4] = {
    &BaseInstance::OnSetup_Enable<0, true>,
    &BaseInstance::OnSetup_Enable<1, true>,
    &BaseInstance::OnSetup_Enable<2, true>,
    &BaseInstance::OnSetup_Enable<3, true>,
};

// Indexed by eFadeType, so that CopyFadeParameter can turn a copied type back into its step
// function.
const BaseInstance::StepProc BaseInstance::pFadeTypeProc[2] = {
    &BaseInstance::FadeControl_None,
    &BaseInstance::FadeControl_Out,
};

// Sets the state and picks the functions the node will run; it does not link the node to its
// parent's child list, which is Push's work. The life end is multiplied by Rate because the clock
// step is too: Length 60 at Rate 2 ends at clock 120, still 60 frames of step 1.
BaseInstance::BaseInstance(PackageInstance* package, const InstanceCreateParameter& p,
                           eRotationOrderType rotationOrder, eTransformOrderType transformOrder)
    : m_pPackage(package),
      m_pParent(p.Parent),
      m_pNext(nullptr),
      m_pFirstChild(nullptr),
      m_pLastChild(nullptr),
      m_Time(TimeParameter::ZERO),
      m_LoopBegin(p.LoopPointBegin),
      m_LoopEnd(p.LoopPointEnd),
      m_TimeScale(p.Rate),
      m_LifeEndFrame(p.Rate * p.Length),
      m_Life(p.Length),
      m_FadeType(eFadeType_None),
      m_FadeFactor(1.0f),
      m_FadeElapsed(0.0f),
      m_FadeLength(0.0f),
      m_Flags(eFlag_Alive),
      m_HoldCount(0),
      m_FadeControlProc(&BaseInstance::FadeControl_None),
      m_OnUpdateProc(&BaseInstance::OnUpdate),
      m_OnUpdatePostProc(&BaseInstance::OnUpdatePost),
      m_OnDrawProc(&BaseInstance::OnDraw) {
    // A loop end of 0 or less means no loop.
    const bool loop = p.LoopPointEnd > 0.0f;
    // Creators pass 0..3; anything else never ends by itself.
    const uint32_t type = uint32_t(p.LifeControlType) < 4 ? uint32_t(p.LifeControlType) : 1u;
    m_OnSetupProc = loop ? LoopSetupProcTbl[type] : SetupProcTbl[type];
    m_LoopControlProc = loop ? &BaseInstance::LoopControl_Enable : &BaseInstance::LoopControl_Disable;
    // An order outside the six falls back to entry 0: XYZ for rotation and SRT for the world
    // matrix.
    m_ComputeRotationMatrixProc = ComputeRotationMatrixProcTbl[uint32_t(rotationOrder) < 6 ? uint32_t(rotationOrder) : 0u];
    m_ComputeWorldMatrixProc = ComputeWorldMatrixProcTbl[uint32_t(transformOrder) < 6 ? uint32_t(transformOrder) : 0u];
}

// Deleting a node takes its whole subtree along, since each child's destructor does the same.
BaseInstance::~BaseInstance() { DeleteChildren(); }

// Makes a plain delete on a node return its block to InstanceAllocator and not to the global heap.
void BaseInstance::operator delete(void* block) { InstanceAllocator::Deallocate(block); }

// Hands out no OnDestroy calls; those come from SetupUpdate.
void BaseInstance::DeleteChildren() {
    for (BaseInstance* c = m_pFirstChild; c != nullptr;) {
        // Read before the delete, since the link lives inside the child.
        BaseInstance* next = c->m_pNext;
        delete c;
        c = next;
    }
    m_pFirstChild = m_pLastChild = nullptr;
}

// Matches no unit by default, so the ByUnit calls pass over a node whose class does not override
// this.
bool BaseInstance::IsEqual(const void*) const { return false; }
void BaseInstance::OnReferenceDelete(PackageInstance*) {}
void BaseInstance::OnFadeoutAndKill() {}
void BaseInstance::OnCreate() {}
void BaseInstance::OnDestroy() {}
void BaseInstance::OnSetupUpdate() {}
void BaseInstance::OnUpdate() {}
void BaseInstance::OnUpdatePost() {}
void BaseInstance::OnDraw() {}
void BaseInstance::OnDebugDraw() {}
void BaseInstance::OnUnlockLoopPoint() {}
void BaseInstance::OnKickTriggerEvent(int) {}
void BaseInstance::OnMoveToLoopPointBegin(float) {}
void BaseInstance::OnKillMassParticleEmission() {}

// The defaults return references to shared constants, so a node without a transform of its own
// acts as identity and the reference stays valid.
const Matrix3x4& BaseInstance::GetWorldMatrix() const { return Matrix3x4::IDENTITY; }
const Matrix3x4& BaseInstance::GetWorldMatrixPrev() const { return Matrix3x4::IDENTITY; }
const Matrix3x4& BaseInstance::GetInverseWorldMatrix() const { return Matrix3x4::IDENTITY; }
const Vector4& BaseInstance::GetColor() const { return Vector4::ONE; }
void* BaseInstance::GetPointLightConnection() {
    // Climbs until an ancestor overrides this, and ends with null at a node without a parent.
    return m_pParent != nullptr ? m_pParent->GetPointLightConnection() : nullptr;
}
void BaseInstance::GetGlobalScale(Vector3& out) { out = Vector3::ONE; }
void BaseInstance::GetGlobalRotation(Vector3& out) { out = Vector3::ZERO; }
void BaseInstance::GetGlobalRotationOnlyXY(Vector3& out) { out = Vector3::ZERO; }
void BaseInstance::GetGlobalRotationOnlyZ(Vector3& out) { out = Vector3::ZERO; }
void BaseInstance::GetBillboardRotation(Vector3& out) { out = Vector3::ZERO; }
void BaseInstance::GetBillboardRotationOnlyXY(Vector3& out) { out = Vector3::ZERO; }
void BaseInstance::GetBillboardRotationOnlyZ(Vector3& out) { out = Vector3::ZERO; }
void BaseInstance::GetParentPosition(Vector3& out, int) { out = Vector3::ZERO; }
const EmitterUnit* BaseInstance::GetEmitterUnit() const { return nullptr; }

// Appends at the tail and brings the child up to date with requests made before it existed. The
// parent pointer is not set here; it came with the creation parameters. OnCreate runs last, so it
// already sees the unlocked loop and the copied fade.
BaseInstance* BaseInstance::Push(BaseInstance* child) {
    if (child == nullptr) return nullptr;
    child->m_pNext = nullptr;
    if (m_pLastChild != nullptr) m_pLastChild->m_pNext = child;
    else m_pFirstChild = child;
    m_pLastChild = child;
    if (HasFlag(eFlag_LoopUnlocked)) child->UnlockLoopPoint();
    // The flag stays set once a fade has finished, so a child pushed after that copies an elapsed
    // time at or past the length and is disabled in its first setup step.
    if (HasFlag(eFlag_Fading) && m_FadeType != eFadeType_None) {
        child->CopyFadeParameter(m_FadeType, m_FadeElapsed, m_FadeLength);
        // Set here because CopyFadeParameter leaves the flag alone; with it, the child hands the
        // fade on to its own children.
        child->m_Flags |= eFlag_Fading;
        if (child->IsAlive()) child->OnFadeoutAndKill();
    }
    child->OnCreate();
    return child;
}

// The first pass of a frame: the node's own step, then the children, then the removal of dead
// ones. A child's subtree is cleaned inside its own call, so a dead branch can collapse from the
// leaves up in a single pass.
void BaseInstance::SetupUpdate(float dt) {
    // Handles a node that was disabled since its last setup. Clearing the flag first keeps
    // OnDestroy to one run per disable.
    if (HasFlag(eFlag_DestroyPending)) {
        m_Flags &= uint8_t(~eFlag_DestroyPending);
        OnDestroy();
    }
    (this->*m_OnSetupProc)(dt);
    // The same check again, for a node whose life or fade ended in the step just made, so it need
    // not wait a frame.
    if (HasFlag(eFlag_DestroyPending)) {
        m_Flags &= uint8_t(~eFlag_DestroyPending);
        OnDestroy();
    }
    BaseInstance* previous = nullptr;
    for (BaseInstance* c = m_pFirstChild; c != nullptr;) {
        c->SetupUpdate(dt);
        // Read after the child's pass, so children appended meanwhile run too.
        BaseInstance* next = c->m_pNext;
        // A dead node with children stays linked, because its children are still reached through
        // it; it goes once the last of them is gone.
        if (!c->IsAlive() && c->m_pFirstChild == nullptr) {
            if (previous != nullptr) previous->m_pNext = next;
            else m_pFirstChild = next;
            // Without this, the next Push would write through a pointer to the deleted tail. In a
            // list that has become empty, previous is null, which is what Push tests for.
            if (m_pLastChild == c) m_pLastChild = previous;
            delete c;
        } else {
            // Moves on only past nodes that stay, so it points at the last kept node when the next
            // one is unlinked.
            previous = c;
        }
        c = next;
    }
}

// A disabled node's function is empty, but the walk still reaches its children, which may be
// alive.
void BaseInstance::Update() {
    (this->*m_OnUpdateProc)();
    for (BaseInstance* c = m_pFirstChild; c != nullptr; c = c->m_pNext) c->Update();
}

void BaseInstance::UpdatePost() {
    (this->*m_OnUpdatePostProc)();
    for (BaseInstance* c = m_pFirstChild; c != nullptr; c = c->m_pNext) c->UpdatePost();
}

void BaseInstance::Draw() {
    (this->*m_OnDrawProc)();
    for (BaseInstance* c = m_pFirstChild; c != nullptr; c = c->m_pNext) c->Draw();
}

void BaseInstance::DebugDraw() {
    // There is no function pointer for this pass, so the alive test that the others get from
    // SwitchToDisable is made here.
    if (IsAlive()) OnDebugDraw();
    for (BaseInstance* c = m_pFirstChild; c != nullptr; c = c->m_pNext) c->DebugDraw();
}

// The package turns the scaled step into the new time; the node's rate comes in only here and in
// the life end.
void BaseInstance::StepClock(float dt) { m_pPackage->UpdateTimeParameter(m_Time, dt * m_TimeScale); }

template <int Type, bool Loop>
void BaseInstance::OnSetup_Enable(float dt) {
    // The clock moves first, so that the loop, life and fade steps below all see this frame's
    // time.
    StepClock(dt);
    // The wrap comes before the life check, so a loop that ends before the life does keeps the
    // node going until it is unlocked. The call goes through a pointer so that UnlockLoopPoint can
    // stop the loop without replacing the setup function.
    if (Loop) (this->*m_LoopControlProc)();
    if (Type == eLifeControlType_LifeEnd) {
        // While m_HoldCount is not 0 the node outlives its end frame; the test is repeated each
        // frame, so it ends once the hold is released.
        if (m_HoldCount == 0 && m_Time.frame >= m_LifeEndFrame && IsAlive()) SwitchToDisable();
    } else if (Type == eLifeControlType_LifeAndChildren) {
        // The expiry is latched and then waits for the children. Children that follow their parent
        // see the flag in the same frame's pass and disable themselves; if that empties the list,
        // this node is disabled in the next frame.
        if (!HasFlag(eFlag_LifeExpired) && m_HoldCount == 0 && m_Time.frame >= m_LifeEndFrame)
            m_Flags |= eFlag_LifeExpired;
        if (HasFlag(eFlag_LifeExpired) && m_pFirstChild == nullptr && IsAlive()) SwitchToDisable();
    } else if (Type == eLifeControlType_FollowParent) {
        if (m_pParent != nullptr && (m_pParent->HasFlag(eFlag_LifeExpired) || !m_pParent->IsAlive()) && IsAlive())
            SwitchToDisable();
    }
    // Both run in this call even when the life check just disabled the node.
    (this->*m_FadeControlProc)();
    OnSetupUpdate();
}

void BaseInstance::OnSetup_Disable(float) {}
void BaseInstance::OnUpdate_Disable() {}
void BaseInstance::OnUpdatePost_Disable() {}
void BaseInstance::OnDraw_Disable() {}
void BaseInstance::FadeControl_None() {}
void BaseInstance::LoopControl_Disable() {}

void BaseInstance::LoopControl_Enable() {
    if (m_Time.frame < m_LoopEnd) return;
    // Whole loops are taken off in one go, so a large step still lands inside. With a loop from 10
    // to 30 and the clock at 75, elapsed is 65, n is 3 and the clock becomes 15.
    const float length = m_LoopEnd - m_LoopBegin;
    // Both truncated as the phone does; a loop shorter than one whole frame
    // truncates to 0, where the phone's division gives 0 and x86-64 traps.
    const int64_t elapsed = FloatToInteger<int32_t>(m_Time.frame - m_LoopBegin);
    const int64_t whole = FloatToInteger<int32_t>(length);
    // The division is made in 64 bits because INT32_MIN / -1 has no 32-bit result.
    const int32_t n = whole != 0 ? int32_t(elapsed / whole) : 0;
    m_Time.frame -= float(n) * length;
    OnMoveToLoopPointBegin(m_LoopBegin);
}

void BaseInstance::FadeControl_Out() {
    m_FadeElapsed += m_Time.deltaFrame;
    // Also guards the division: a length of 0 fails the test and goes straight to the end below,
    // so a fade of 0 frames disables the node in its next setup step.
    if (m_FadeElapsed < m_FadeLength) {
        m_FadeFactor = 1.0f - m_FadeElapsed / m_FadeLength;
        return;
    }
    m_FadeFactor = 0.0f;
    // Stops the counting, while m_FadeType stays as it was, so a later FadeoutAndKill does not
    // start a new fade.
    m_FadeControlProc = &BaseInstance::FadeControl_None;
    if (IsAlive()) SwitchToDisable();
}

void BaseInstance::FadeoutAndKill(int frames) {
    const float f = float(frames);
    auto fade = [f](BaseInstance* n) {
        if (n->m_FadeType == eFadeType_Out) {
            // Shorten so the factor goes on from its value and reaches 0
            // after f more frames; a fade ending sooner stays.
            if (f < n->m_FadeLength - n->m_FadeElapsed) {
                // The test above means some fade is left, so the divisor is not 0. With length 60,
                // elapsed 30 and f 10, the factor is 0.5, the length becomes 20 and elapsed 10:
                // still 0.5, with 10 frames to go.
                const float length = f / (1.0f - n->m_FadeElapsed / n->m_FadeLength);
                n->m_FadeLength = length;
                n->m_FadeElapsed = length - f;
            }
        } else if (n->m_FadeType == eFadeType_None) {
            n->m_FadeType = eFadeType_Out;
            n->m_FadeElapsed = 0.0f;
            n->m_FadeLength = f;
            n->m_Flags |= eFlag_Fading;
            n->m_FadeControlProc = &BaseInstance::FadeControl_Out;
            // The hook belongs to the start of a fade; shortening a running one does not call it
            // again.
            if (n->IsAlive()) n->OnFadeoutAndKill();
        }
    };
    ForEachInSubtree(this, fade);
}

// Unlike FadeoutAndKill, this starts the fade afresh even if one is running, so progress made so
// far is dropped. Descendants of a matching node are touched only if they match as well.
void BaseInstance::FadeoutAndKillByUnit(const Interface::IUnit* unit, int frames) {
    const float f = float(frames);
    auto fade = [unit, f](BaseInstance* n) {
        if (!n->IsEqual(unit)) return;
        n->m_FadeType = eFadeType_Out;
        n->m_FadeElapsed = 0.0f;
        n->m_FadeLength = f;
        n->m_Flags |= eFlag_Fading;
        n->m_FadeControlProc = &BaseInstance::FadeControl_Out;
        if (n->IsAlive()) n->OnFadeoutAndKill();
    };
    ForEachInSubtree(this, fade);
}

// Only forwards to the hook of matching nodes; it does not test IsAlive, so a disabled node gets
// the call too.
void BaseInstance::KillMassParticleEmission(const Interface::IUnit* unit) {
    auto kill = [unit](BaseInstance* n) {
        if (n->IsEqual(unit)) n->OnKillMassParticleEmission();
    };
    ForEachInSubtree(this, kill);
}

// Swaps the loop step for the empty one, after which the clock can run past the loop end towards
// the end of life. The flag makes Push do the same for children added later.
void BaseInstance::UnlockLoopPoint() {
    auto unlock = [](BaseInstance* n) {
        n->m_LoopControlProc = &BaseInstance::LoopControl_Disable;
        n->m_Flags |= eFlag_LoopUnlocked;
        if (n->IsAlive()) n->OnUnlockLoopPoint();
    };
    ForEachInSubtree(this, unlock);
}

void BaseInstance::KickTriggerEvent(int trigger) {
    auto kick = [trigger](BaseInstance* n) {
        if (n->IsAlive()) n->OnKickTriggerEvent(trigger);
    };
    ForEachInSubtree(this, kick);
}

void BaseInstance::UnlockLoopPointByUnit(const Interface::IUnit* unit) {
    auto unlock = [unit](BaseInstance* n) {
        if (!n->IsEqual(unit)) return;
        n->m_LoopControlProc = &BaseInstance::LoopControl_Disable;
        n->m_Flags |= eFlag_LoopUnlocked;
        if (n->IsAlive()) n->OnUnlockLoopPoint();
    };
    ForEachInSubtree(this, unlock);
}

// Marks the node dead and empties its four passes; OnDestroy and removal are left to SetupUpdate.
// Callers test IsAlive first, since a second call would set the pending flag again and run
// OnDestroy twice.
void BaseInstance::SwitchToDisable() {
    m_Flags = uint8_t((m_Flags & ~eFlag_Alive) | eFlag_DestroyPending);
    m_OnSetupProc = &BaseInstance::OnSetup_Disable;
    m_OnUpdateProc = &BaseInstance::OnUpdate_Disable;
    m_OnUpdatePostProc = &BaseInstance::OnUpdatePost_Disable;
    m_OnDrawProc = &BaseInstance::OnDraw_Disable;
}

// Picks from the table without the loop step, so the loop points no longer act after this call.
void BaseInstance::SwitchLifeControl(eLifeControlType type) {
    m_OnSetupProc = SetupProcTbl[uint32_t(type) < 4 ? uint32_t(type) : 1u];
}

// Copies the progress but not the factor, which is computed in the next setup step.
void BaseInstance::CopyFadeParameter(eFadeType type, float elapsed, float length) {
    m_FadeType = type;
    m_FadeElapsed = elapsed;
    m_FadeLength = length;
    m_FadeControlProc = pFadeTypeProc[uint32_t(type) < 2 ? uint32_t(type) : 0u];
}

// Depth 1 means the children and 2 the grandchildren; 0 or less does nothing.
void BaseInstance::DisableDescendantsAtDepth(int depth) {
    if (depth >= 1) DisableAtDepth(this, depth);
}

void BaseInstance::ComputeRotationMatrix_RotationOrderType_XYZ(Matrix3x4& out, float rx, float ry, float rz) {
    ComposeRotation(out, {rx, ry, rz}, 0, 1, 2);
}
void BaseInstance::ComputeRotationMatrix_RotationOrderType_XZY(Matrix3x4& out, float rx, float ry, float rz) {
    ComposeRotation(out, {rx, ry, rz}, 0, 2, 1);
}
void BaseInstance::ComputeRotationMatrix_RotationOrderType_YZX(Matrix3x4& out, float rx, float ry, float rz) {
    ComposeRotation(out, {rx, ry, rz}, 1, 2, 0);
}
void BaseInstance::ComputeRotationMatrix_RotationOrderType_YXZ(Matrix3x4& out, float rx, float ry, float rz) {
    ComposeRotation(out, {rx, ry, rz}, 1, 0, 2);
}
void BaseInstance::ComputeRotationMatrix_RotationOrderType_ZXY(Matrix3x4& out, float rx, float ry, float rz) {
    ComposeRotation(out, {rx, ry, rz}, 2, 0, 1);
}
void BaseInstance::ComputeRotationMatrix_RotationOrderType_ZYX(Matrix3x4& out, float rx, float ry, float rz) {
    ComposeRotation(out, {rx, ry, rz}, 2, 1, 0);
}

void BaseInstance::ComputeWorldMatrix_TransformOrderType_SRT(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                             const Matrix3x4& t) {
    // Translation comes last, so it is copied unchanged and neither scaled nor rotated.
    LinearThenTranslation(out, s, r, t);
}
void BaseInstance::ComputeWorldMatrix_TransformOrderType_STR(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                             const Matrix3x4& t) {
    // The rotation follows the translation, so the offset itself is turned around the origin.
    Affine3(out, s, t, r);
}
void BaseInstance::ComputeWorldMatrix_TransformOrderType_RTS(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                             const Matrix3x4& t) {
    // The scale comes last and stretches the offset too: a translation of 1 along x under a scale
    // of 2 ends at 2, where RST leaves it at 1.
    Affine3(out, r, t, s);
}
void BaseInstance::ComputeWorldMatrix_TransformOrderType_RST(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                             const Matrix3x4& t) {
    LinearThenTranslation(out, r, s, t);
}
void BaseInstance::ComputeWorldMatrix_TransformOrderType_TSR(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                             const Matrix3x4& t) {
    // The offset is first scaled, then rotated.
    Affine3(out, t, s, r);
}
void BaseInstance::ComputeWorldMatrix_TransformOrderType_TRS(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                             const Matrix3x4& t) {
    Affine3(out, t, r, s);
}

}  // namespace MIRNCore
