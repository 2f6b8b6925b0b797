// Effect packages (.vfxb) as downloaded: the texture resource table and the
// core's loader over a recording device, then the object's release. A load
// must leave nothing behind once the object is deleted.
//
// Then every nested chunk list of the image is loaded as each parameter
// record the unit, particle and binder records hold (value parameters, curves,
// axis and colour curves, binder points, animation tracks) and as each
// timeline, unit timeline, binder, model, emitter, effector and particle record
// and as each texture slot and coordinate set, through both passes, and
// evaluated at a spread of times as playing objects do. The
// load pass must take exactly what the size pass counted. A loaded package's
// units, particles, emitters, effectors, timelines, binders and models are
// walked as the instance tree reads them, and every sound it loads is
// unloaded once.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Graphics/ShaderCreationParameter.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Particle/MassParticleUnit.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Parameter/AnimationParameter.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/BinderPointParameter.h"
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/FCurveValueParameter.h"
#include "Core/Engine/Runtime/Parameter/RgbaFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/TextureProperty.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "Core/Engine/Runtime/TextureUvSetData.h"
#include "RecordingDevice.h"

namespace {

// The engine's allocation hook. Each request becomes a heap block of its own from malloc and the
// other four arguments are ignored, so a memory checker can see the bounds of each block. Blocks
// made here must go back through Free below.
void* Allocate(uint32_t size, MIRNCore::eMemoryAllocationType, const char*, uint32_t, const char*) {
    return std::malloc(size);
}
void Free(void* p) { std::free(p); }

// Runs each job inside PushJob, on the pushing thread. The work is done when PushJob returns, so
// the two Execute calls have nothing left to run, and the same input gives the same order of work
// each time.
class Jobs : public MIRNCore::IJobProcessor {
public:
    void PushJob(MIRNCore::IJobQueue* job) override { job->Execute(); }
    void ExecuteSingleThread() override {}
    void ExecuteMultiThread() override {}
};

// Hands out one shared texture and supplies no referenced effect.
class Listener : public MIRNCore::IObjectListenner {
public:
    // Only counts: the listener lives on the entry point's stack, so reaching zero must not delete
    // it. The count starts at 1 and the entry point expects 1 again after the object is gone.
    int32_t Release() override { return --references; }
    int32_t AddReference() override { return ++references; }
    void OnCreate(MIRNCore::Object) override {}
    void OnDelete(MIRNCore::Object) override {}
    MIRNCore::ITexture* LoadTexture(int, const char* name, int) override {
        if (std::strlen(name) > 255) __builtin_trap();  // names reach the host terminated and bounded
        // Each load hands out one more reference to the same texture. The loader has to release as
        // many as it took, or the entry point's check for a count of 1 traps.
        texture.AddReference();
        return &texture;
    }
    // The address of the counter serves as the sound handle: it is never null, and it lets
    // OnUnloadSound tell its own handle from a stray pointer.
    void* OnLoadSound(const char* name, int) override {
        (void)std::strlen(name);
        ++sounds;
        return &sounds;
    }
    // Every unit is told when its package goes: null for one without a sound.
    void OnUnloadSound(const void* sound) override {
        if (!sound) return;
        if (sound != &sounds) __builtin_trap();
        --sounds;
    }
    int sounds = 0;
    // No referenced effect is ever found. The entry point likewise reads a zero serial as no
    // object.
    MIRNCore::Object GetReferenceVfx(const char*) override { return {0, 0}; }
    int32_t references = 1;
    effects_test::RecordedTexture texture;
};

// Built on first use and kept for the whole process, so recorded calls and reference counts carry
// over from one input to the next. That is why the entry point clears Calls and checks the
// shader's count on every run.
effects_test::RecordingDevice& Device() {
    static effects_test::RecordingDevice device;
    return device;
}

// Sets the engine up once per process. The parameter block carries raw pointers to the buffers,
// device, light listener and job processor, so all of them are static and stay valid for each
// later input.
bool Start() {
    effects_test::RecordingDevice& device = Device();
    static MIRNCore::ILightListenner light;
    static Jobs jobs;
    static std::vector<uint8_t> unit(262144), cache(4096), commands(16384);
    MIRNCore::EngineInitializeParameter p{};
    p.UnitInstanceMemory = unit.data();
    p.UnitInstanceMemorySize = uint32_t(unit.size());
    p.CacheBufferMemory = cache.data();
    p.CacheBufferMemorySize = uint32_t(cache.size());
    p.RenderCommandBufferMemory = commands.data();
    p.RenderCommandBufferMemorySize = uint32_t(commands.size());
    p.pDevice = &device;
    p.pLightListenner = &light;
    p.pJobProcessor = &jobs;
    // Room for four objects and four instances is enough, since the entry point has one object at
    // a time and PlayPackage deletes its one instance before it returns.
    p.ObjectMaxCount = 4;
    p.InstanceMaxCount = 4;
    p.pAllocator_Alloc = &Allocate;
    p.pAllocator_Free = &Free;
    return MIRNCore::Initialize(p);
}

// --- parameter records ----------------------------------------------------------

using namespace MIRNCore::Runtime::Parameter;
using MIRNCore::RandomGenerator;
using MIRNCore::TimeParameter;
using MIRNCore::Runtime::DataAllocator;

// Times within, before and far beyond ordinary play, then the two non-finite cases. NaN compares
// false with everything, so a range test written as two plain comparisons can let it through to an
// index or a conversion.
const float kTimes[] = {0.0f, 0.5f, 1.0f, 7.25f, 30.0f, 59.99f, 100.0f, -3.0f, -1000.0f, 1e9f, -1e9f,
                        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};

// Both passes of one record into an exact-size block, then T's evaluation.
template <typename T>
struct PlainLoad {
    // The default way to load a record. A type whose LoadBinary takes other arguments, as
    // Particle's does, passes its own callable instead.
    bool operator()(T& record, unsigned char* data, uint32_t size) const { return record.LoadBinary(data, size, nullptr); }
};
// Reads one payload as a T. The allocator is shared state, so it stays locked from the counting
// pass to the end of the load pass. The first pass adds up the bytes T needs; the second loads
// into a block of just that size. If 96 bytes were counted and the load took 80, the run traps.
template <typename T, typename Evaluate, typename Load = PlainLoad<T>>
void LoadAndEvaluate(const unsigned char* payload, uint32_t size, Evaluate evaluate, Load load = Load()) {
    // A new copy for each record type also keeps a loader that changes its input from altering
    // what the next type reads.
    std::vector<unsigned char> chunks(payload, payload + size);  // the loaders take a writable list
    DataAllocator::Lock();
    DataAllocator::EnableCalculateNeedMemorySize();
    // The record itself is part of the count, so it is requested here just as the load pass
    // requests it, and the result is dropped. Leaving this out would make the counted size smaller
    // than the size taken.
    MIRNCore::Runtime::NewRecord<T>();
    T::CalculateNeedMemorySize(chunks.data(), size);
    const uint32_t counted = DataAllocator::GetMemoryDataUseOffset();
    const bool overrun = DataAllocator::IsOverrun();
    DataAllocator::DisableCalculateNeedMemorySize();
    // A payload whose count overran, or asks for more than 64 MiB (67108864 bytes), is given up
    // without a trap. The lock is not released by a destructor, so this early return has to unlock
    // by hand.
    if (overrun || counted > (64u << 20)) {
        DataAllocator::Unlock();
        return;
    }
    // The bytes start uninitialised, so a record cannot count on finding zeros in fields its
    // loader did not set.
    std::unique_ptr<unsigned char[]> block(new unsigned char[counted]);
    DataAllocator::Initialize(block.get(), counted);
    T* record = MIRNCore::Runtime::NewRecord<T>();
    if (record == nullptr) __builtin_trap();
    // The loader's result is ignored on purpose of coverage: a rejected record still has to take
    // the counted bytes, answer its getters and be destroyed. The walkers below therefore must
    // hold for records that were only partly loaded.
    load(*record, chunks.data(), size);
    const uint32_t taken = DataAllocator::GetMemoryDataUseOffset();
    // Detaches the allocator from the block before unlocking, so that no later allocation can land
    // in memory this function is about to free.
    DataAllocator::Initialize(nullptr, 0);
    DataAllocator::Unlock();
    if (taken != counted) __builtin_trap();  // the size pass must count what the load pass takes
    evaluate(*record);
    // The record is destroyed by hand and never deleted: its storage belongs to the block, which
    // is freed after this when the unique_ptr goes out of scope.
    record->~T();
}

// Draws the curve's random values once, then evaluates it at each time with them. Axes must match
// the number of values the curve writes, because both arrays have exactly that length. A
// three-axis caller that cares about Z has to check it itself.
template <typename Curve, int Axes>
void EvaluateAxes(const Curve& c) {
    const RandomGenerator g(7);
    float randoms[Axes] = {}, out[Axes];
    c.InitRandom(g, randoms);
    // The first two time fields get different values, 7.25 and 14.5 for instance, so that code
    // using the one for the other takes a different path.
    for (float t : kTimes) c.GetValue(TimeParameter{t, t * 2.0f, 1.0f}, randoms, g, out);
    c.IsFixedValueZero();
    if (c.GetX() == nullptr || c.GetY() == nullptr) __builtin_trap();
}

// Reads the same bytes as each parameter type in turn, whatever they were written as. The reads
// are independent: each one loads from its own copy and into its own block.
void EvaluateParameters(const unsigned char* payload, uint32_t size) {
    LoadAndEvaluate<ValueParameter>(payload, size, [](const ValueParameter& p) {
        const RandomGenerator g(3);
        const float r = p.InitRandom(g);
        for (float t : kTimes) {
            p.GetValue(TimeParameter{t, t, 1.0f}, r, g);
            // The overload without a random value is a separate path. It gets the negated time, so
            // the two leading time fields disagree in sign.
            p.GetValue(TimeParameter{-t, t, 1.0f});
        }
    });
    LoadAndEvaluate<FCurveValueParameter>(payload, size, [](const FCurveValueParameter& c) {
        const RandomGenerator g(5);
        const float r = c.InitRandom(g);
        for (float t : kTimes) {
            const TimeParameter time{t, -t, 1.0f};
            // The curve is passed to itself as the last argument, so it plays both parts in this
            // call.
            c.GetValue(time, r, g, c);
            float v = 1.0f;
            c.ApplyRandom(v, time, r, g);
        }
    });
    LoadAndEvaluate<RgbaFunctionCurve>(payload, size, [](const RgbaFunctionCurve& c) {
        float out[4];
        for (float t : kTimes) c.GetValue(TimeParameter{t, t, 1.0f}, out);
    });
    LoadAndEvaluate<Axis2FunctionCurve>(payload, size, EvaluateAxes<Axis2FunctionCurve, 2>);
    LoadAndEvaluate<Axis3FunctionCurve>(payload, size, [](const Axis3FunctionCurve& c) {
        EvaluateAxes<Axis3FunctionCurve, 3>(c);
        if (c.GetZ() == nullptr) __builtin_trap();
    });
    LoadAndEvaluate<ColorFunctionCurve>(payload, size, [](const ColorFunctionCurve& c) {
        const RandomGenerator g(11);
        // Neither array is initialised: InitRandom has to fill every random value that GetValue
        // goes on to read.
        float randoms[5], out[4];
        c.InitRandom(g, randoms);
        for (float t : kTimes) c.GetValue(TimeParameter{t, t, 1.0f}, randoms, g, out);
    });
    LoadAndEvaluate<BinderPointParameter>(payload, size, [](const BinderPointParameter& b) {
        // A point may have no name, in which case the getter gives null.
        if (const char* name = b.GetBinderAttachPointName()) (void)std::strlen(name);
        EvaluateAxes<MIRNCore::Interface::Parameter::IAxis3FunctionCurve, 3>(*b.GetOffset());
    });
    LoadAndEvaluate<BinderControlPointParameter>(payload, size, [](const BinderControlPointParameter& b) {
        EvaluateAxes<MIRNCore::Interface::Parameter::IAxis2FunctionCurve, 2>(*b.GetOffset());
    });
    // The payload as one animation track: 8-byte keys, looping at a length
    // taken from its first word.
    float length = 0.0f;
    // Copied with memcpy because the payload need not be aligned for a float. Payloads shorter
    // than 4 bytes keep a length of 0; longer ones can give any bit pattern, negative or NaN
    // included.
    if (size >= 4) std::memcpy(&length, payload, 4);
    // The same two passes as LoadAndEvaluate, written out because a track's LoadBinary takes extra
    // arguments. The track object itself is a local, so the count covers only what the keys take
    // from the allocator.
    DataAllocator::Lock();
    DataAllocator::EnableCalculateNeedMemorySize();
    AnimationParameter::CalculateNeedMemorySize(payload, size);
    const uint32_t counted = DataAllocator::GetMemoryDataUseOffset();
    DataAllocator::DisableCalculateNeedMemorySize();
    std::unique_ptr<unsigned char[]> block(new unsigned char[counted]);
    DataAllocator::Initialize(block.get(), counted);
    // Declared after the block, so it is destroyed first, while the memory it loaded into still
    // exists.
    AnimationParameter track;
    // The two low bits of the size choose the flags, so that inputs of different length reach each
    // combination: size 5 sets only the first, 6 only the second, 7 both and 8 neither.
    track.LoadBinary(payload, size, (size & 1) != 0, length, (size & 2) != 0);
    const uint32_t taken = DataAllocator::GetMemoryDataUseOffset();
    DataAllocator::Initialize(nullptr, 0);
    DataAllocator::Unlock();
    if (taken != counted) __builtin_trap();
    for (float t : kTimes) track.GetValue(t);
}

// --- the package's records, as the instance tree reads them ----------------------

using MIRNCore::Runtime::Binder;
using MIRNCore::Runtime::Model;
using MIRNCore::Runtime::Timeline;
using MIRNCore::Runtime::Unit;
using MIRNCore::Runtime::UnitTimeline;

// Reads a string through to its terminator, so that one running past its block is noticed. Null
// counts as no string.
void Touch(const char* text) {
    if (text != nullptr) (void)std::strlen(text);
}

void WalkUnitTimeline(const UnitTimeline& t) {
    Touch(t.GetLabel());
    for (int i = 0; i < t.GetItemCount(); ++i) (void)t.GetItem(i)->m_EventType;
    // Bits at or above the item count must be clear: with 3 items only bits 0 to 2 may be set, so
    // a mask of 8 traps. From 32 items on there is no bit left to test, and a shift by 32 would be
    // undefined.
    const uint32_t mask = t.GetEnabledMask();
    if (t.GetItemCount() < 32 && (mask >> t.GetItemCount()) != 0) __builtin_trap();  // items never read count
}

void WalkTimeline(const Timeline& t) {
    // The count is checked before the loop relies on it as its bound.
    if (t.GetTimelineItemCount() < 0 || t.GetTimelineItemCount() > Timeline::kMaxItemCount) __builtin_trap();
    for (int i = 0; i < t.GetTimelineItemCount(); ++i) {
        const MIRNCore::TimelineItem& item = *t.GetTimelineItem(i);
        // Here the clip is asked for by item number, so null is a fair answer when there are fewer
        // clips than items. Reading argument 95 makes sure that a clip that does exist is long
        // enough.
        if (const MIRNCore::ClipParameter* clip = t.GetClipParameter(i)) (void)clip->m_Arguments[95];
        // A negative clip index means the item has no clip. Any other index must lead to one.
        if (item.m_ClipIndex >= 0 && t.GetClipParameter(item.m_ClipIndex) == nullptr) __builtin_trap();
        Touch(t.GetItemReferenceVfxName(uint32_t(i)));
    }
}

// The variety decides how many points and control points there are, and the getters' results are
// used without a null test. PointCount and ControlPointCount must therefore agree with what the
// record holds for each variety, even after a failed load.
void WalkBinder(const Binder& b) {
    for (uint32_t i = 0; i < Binder::PointCount(b.GetBinderVarietyType()); ++i) {
        Touch(b.GetBinderPointParameter(int(i))->GetBinderAttachPointName());
        EvaluateAxes<MIRNCore::Interface::Parameter::IAxis3FunctionCurve, 3>(*b.GetBinderPointParameter(int(i))->GetOffset());
    }
    for (uint32_t i = 0; i < Binder::ControlPointCount(b.GetBinderVarietyType()); ++i)
        EvaluateAxes<MIRNCore::Interface::Parameter::IAxis2FunctionCurve, 2>(
            *b.GetBinderControlPointParameter(int(i))->GetOffset());
    b.GetTransportFactor()->GetValue(TimeParameter{1.0f, 1.0f, 1.0f});
}

void WalkModel(const Model& m) {
    // Reads one late field of each vertex, then each index and vertex number, so that a count
    // larger than its stored table shows up as a read out of bounds.
    for (uint32_t i = 0; i < m.GetEmitterVertexCount(); ++i) (void)m.GetEmitterVertex(int(i))->m_Direction[3];
    for (uint32_t i = 0; i < m.GetEmitterIndexCount(); ++i) (void)m.GetEmitterIndex(int(i));
    for (uint32_t i = 0; i < m.GetVertexNumberCount(); ++i) (void)m.GetVertexNumber(int(i));
    const RandomGenerator g(13);
    // A random polygon must be a valid index: with 12 polygons, 0 to 11. A model without polygons
    // has to answer 0. Eight draws are made, as a single one could miss a bad upper bound.
    for (int i = 0; i < 8; ++i)
        if (m.GetPolygonCount() != 0 ? m.GetRandomPolygonIndex(g) >= m.GetPolygonCount() : m.GetRandomPolygonIndex(g) != 0)
            __builtin_trap();
}

// Evaluates any value parameter at one time. The walkers use it for radii and angles as well as
// speeds, and the pointer must not be null.
void Speed(const MIRNCore::Interface::IValueParameter* p) { p->GetValue(TimeParameter{2.0f, 2.0f, 1.0f}); }

// For the emitter shapes that carry a point table: reads each point up to the count, then the
// speed.
template <typename Shape>
void Points(const Shape& s) {
    for (uint32_t i = 0; i < s.GetPointCount(); ++i) (void)s.GetPoint(i)->m_Normal[0];
    Speed(s.GetInjectionSpeed());
}

void WalkEmitter(const MIRNCore::Runtime::Emitter& e) {
    for (uint32_t i = 0; i < e.GetGenerateUnitItemCount(); ++i) (void)e.GetGenerateUnitItem(int(i))->m_Flags3;
    for (uint32_t i = 0; i < e.GetGenerateTimelineItemCount(); ++i) (void)e.GetGenerateTimelineItem(int(i))->m_VlSc;
    (void)e.GetParameterLinkUnits()[3];
    // The lists, links and rotation belong to every emitter, so they are read before the test for
    // a kind record.
    EvaluateAxes<MIRNCore::Interface::Parameter::IAxis3FunctionCurve, 3>(*e.GetLocalRotationAngle());
    if (!e.HasKindRecord()) return;
    // An emitter that has a kind record must have a variety from 1 to 9; the default case traps on
    // anything else.
    switch (e.GetEmitterVarietyType()) {  // the kind record is read as its own variety only
        case 1: Speed(e.GetModelEmitter()->GetInjectionSpeed()); break;
        case 2: Speed(e.GetPointEmitter()->GetInjectionSpeed()); break;
        case 3: Speed(e.GetConeEmitter()->GetInjectionAngleOut()); break;
        case 4: Speed(e.GetDiskEmitter()->GetRadiusOut()); break;
        case 5: Points(*e.GetSphereModelEmitter()); break;
        case 6: Points(*e.GetCylinderModelEmitter()); break;
        case 7: Speed(e.GetConeModelEmitter()->GetInjectionAngle()); break;
        case 8: Points(*e.GetBoxModelEmitter()); break;
        case 9: Points(*e.GetPlaneModelEmitter()); break;
        default: __builtin_trap();
    }
}

// An effector without a light record has nothing more to read. With one, the variety must be 1 or
// 2, and it decides which of the two light types the record is read as.
void WalkEffector(const MIRNCore::Runtime::Effector& e) {
    if (!e.HasLightRecord()) return;
    if (e.GetEffectorVarietyType() == 2) Speed(e.GetAlphaLightEffector()->GetRadiusOut());
    else if (e.GetEffectorVarietyType() == 1) (void)e.GetDirectionalLightEffector()->GetAmbientColor()->IsFixedValue();
    else __builtin_trap();
}

// Draws the slot's random value once and picks a texture number at each time. With an empty list
// an answer of 0 traps, since there is no entry 0; only -3 to -1 are accepted then.
template <typename Slot>
void PickTextures(const Slot& slot, int listSize) {
    const RandomGenerator g(17);
    const float r = slot.GetTextureNo()->InitRandom(g);
    for (float t : kTimes) {
        const int n = slot.GetTextureNo(TimeParameter{t, t, 1.0f}, r, g);
        // An entry of the list (a signed byte), or without a list one of the markers.
        if (n < -128 || n > 127 || (listSize == 0 && (n < -3 || n > -1))) __builtin_trap();
    }
}

// The random data is drawn once, while the set's data is recomputed in place for each time.
// GenerateUV then writes its eight outputs from that data, so it must follow GetValue.
void WalkUvSet(const MIRNCore::Interface::Parameter::ITextureUvSet& set) {
    const RandomGenerator g(19);
    MIRNCore::TextureUvSetRandomData random{};
    set.InitRandom(g, random);
    MIRNCore::TextureUvSetData data{};
    for (float t : kTimes) {
        set.GetValue(TimeParameter{t, t, 1.0f}, random, g, data);
        float u[8];
        MIRNCore::GenerateUV(data, u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7]);
    }
}

// The polyline's points are read whole (16 bytes each) and its curves at a spread of times.
void WalkPolyline(const MIRNCore::Runtime::PolylineParticle& line) {
    // The limits 7, 63 and 3 are the largest values that fit in 3, 6 and 2 bits.
    if (line.GetPolylineCreationType() > 7 || line.GetParentUnitCount() > 63 || line.GetPolylineSpecialType() > 3)
        __builtin_trap();
    // The point pointer must be null exactly when the count is 0. The loop below relies on this
    // and has no null test of its own.
    if ((line.GetAnimationPoint() == nullptr) != (line.GetAnimationPointCount() == 0)) __builtin_trap();
    unsigned sum = 0;
    // Adding the bytes up makes each of them really read: 3 points give 48 reads.
    for (uint32_t i = 0; i < line.GetAnimationPointCount() * 16u; ++i) sum += line.GetAnimationPoint()[i];
    (void)sum;
    const RandomGenerator g(23);
    // Each value draws its own random number and keeps it for all the times, as the colours below
    // do with their five.
    for (const auto* v : {line.GetWidth(), line.GetWidthHead(), line.GetWidthCenter(), line.GetWidthTail(),
                          line.GetLength(), line.GetSoftness(), line.GetDistortion(), line.GetStiffnessForce(),
                          line.GetDragForce()}) {
        const float r = v->InitRandom(g);
        for (float t : kTimes) (void)v->GetValue(TimeParameter{t, t, 1.0f}, r, g);
    }
    for (const auto* c : {line.GetColorHead(), line.GetColorCenter(), line.GetColorTail(), line.GetColorEdgeHead(),
                          line.GetColorEdgeCenter(), line.GetColorEdgeTail()}) {
        float r[5], out[4];
        c->InitRandom(g, r);
        for (float t : kTimes) c->GetValue(TimeParameter{t, t, 1.0f}, r, g, out);
    }
}

// A mass block's items drawn and stepped as every revision steps them, with
// a kill half way; at most 64 items.
template <int Revision>
void StepMassRevision(MIRNCore::MassStepContext c, int count) {
    using namespace MIRNCore;
    // One buffer holds the items as they were and the other receives the next step. The swap after
    // each step makes the result the next source, so a holds the latest items when the loop ends.
    std::vector<MassParticleItem> a(static_cast<size_t>(count)), b(static_cast<size_t>(count));
    // A null source has the items made from the initialisation data instead of from an earlier
    // step.
    BasicMassParticleUnit<Revision>::StepItems(c, nullptr, a.data(), count);
    for (int f = 0; f < 12; ++f) {
        // Emission runs for steps 0 to 7 and is killed for 8 to 11. The context is a by-value
        // copy, so this change does not reach the next revision's run.
        c.KillEmission = f >= 8;
        // Steps 0, 3, 6 and 9 advance by half a frame and the other eight by one and a half, 14
        // frames in all, so items do not only meet whole frame numbers.
        c.FrameStep = f % 3 == 0 ? 0.5f : 1.5f;
        BasicMassParticleUnit<Revision>::StepItems(c, a.data(), b.data(), count);
        a.swap(b);
    }
    const MassParticleParameter& p = *c.Parameter;
    // The lengths of the three stretches between the four CoF values: 0, 10, 30, 60 would give 10,
    // 20, 30.
    const float span[3] = {float(p.CoF[1] - p.CoF[0]), float(p.CoF[2] - p.CoF[1]), float(p.CoF[3] - p.CoF[2])};
    for (const MassParticleItem& it : a) {
        if (it.State > kMassRun) __builtin_trap();
        Vector4 colour;
        // The product goes through FloatToInteger because casting a float that is out of int's
        // range, or NaN, is undefined in C++.
        BasicMassParticleUnit<Revision>::GetSourceColor(colour, FloatToInteger<int>(it.RunTime * it.ColorTimeScale), p, span,
                                                        Vector4::ONE);
        Vector3 tail;
        // The template keyword is required: the class depends on Revision, so without it the <
        // would be parsed as less-than.
        BasicMassParticleUnit<Revision>::template LengthCompute<true>(tail, it, p.LMin, p.LMax);
        UVResult uv;
        BasicMassItemControl<Revision>::UVConvert(p.UVTp, 0, 0, 100, 100, uv);
        BasicMassParticleUnit<Revision>::CellCorners(uv, it, p);
        BasicMassParticleUnit<Revision>::StripCellCorners(uv, it, p);
        if (BasicMassParticleUnit<Revision>::PaletteByte(it.PaletteOffset) != 0 && it.PaletteOffset < -1.0f)
            __builtin_trap();  // below -1 the byte is 0
    }
}

void StepMassItems(const MIRNCore::MassParticleParameter& p) {
    using namespace MIRNCore;
    // Works on at most 64 items, whatever count the record claims, to bound the time and memory of
    // one input. A count of zero or less leaves before any buffer is sized.
    const int count = p.ItemCount() < 64 ? p.ItemCount() : 64;
    if (count <= 0) return;
    MassParticleParameter bounded = p;
    // Rounds up, so that the blocks cover every item: 64 items with a BPCt of 10 give (64 + 9) /
    // 10 = 7, and 70 initialisation entries. The change is made on a copy, as p belongs to the
    // loaded particle.
    bounded.CrCt = (count + p.BPCt - 1) / p.BPCt;
    std::vector<MassParticleInitializeItem> init(size_t(bounded.CrCt) * size_t(p.BPCt));
    Engine::InitializeMassParameter(init.data(), int(init.size()), nullptr, bounded);
    static const PerlinNoise noise;
    MassStepContext c{};
    c.Parameter = &bounded;
    c.Initialize = init.data();
    c.UnitMatrix = Matrix3x4::IDENTITY;
    c.EmitterMatrix = Matrix3x4::IDENTITY;
    // Three different scales, so that an axis mix-up changes the result.
    c.PackageScale = {1.0f, 2.0f, 0.5f};
    c.Start.PivotScale = c.PackageScale;
    c.Start.GlobalScale = Vector3::ONE;
    c.Start.DrawSize = Vector3::ONE;
    c.Noise = &noise;
    // All three revisions start from the same context and initialisation data, since each call
    // works on its own copy of the context.
    StepMassRevision<kMassRevisionCurrent>(c, count);
    StepMassRevision<kMassRevision3903>(c, count);
    StepMassRevision<kMassRevision4305>(c, count);
}

// False while walking a particle whose load was rejected: its derived values
// were never made.
bool g_particleLoaded = true;

// Checks the ranges that drawing code indexes by, then reads the parts common to all particles,
// and last the part for its own kind. It runs on particles inside a package and on ones loaded
// alone, rejected loads included.
void WalkParticle(const MIRNCore::Runtime::Particle& p) {
    using namespace MIRNCore::Runtime::Parameter;
    if (p.GetDrawModeType() > 5 || ((p.GetRenderState() >> 4) & 7u) > 5) __builtin_trap();  // the output table has six
    // Bits 7 to 10 of the render state can hold 0 to 15, but only 0 to 5 are valid: 0x280 carries
    // 5 and passes, 0x300 carries 6 and traps.
    if (((p.GetRenderState() >> 7) & 15u) > 5 || p.GetDepthOffsetComputeType() > 4) __builtin_trap();
    if ((p.GetUvReverseSRTFlag() >> MIRNCore::Runtime::Particle::kUvSetCount) != 0) __builtin_trap();
    // A texture can be updated only if it is enabled. An update mask of 6 with an enable mask of 2
    // leaves 4 and traps.
    if ((p.GetTextureUpdateMask() & ~p.GetTextureEnableMask()) != 0) __builtin_trap();
    for (uint32_t i = 0; i < p.GetUsableUvSetCount(); ++i) WalkUvSet(*p.GetTextureUvSet(int(i)));
    // The list size is asked of the concrete type. A static_cast checks nothing at run time, so
    // each of these five slots really has to hold the type named here.
    const auto& c1 = static_cast<const TextureProperty_Color&>(*p.GetTextureProperty_Color1());
    PickTextures(c1, int(c1.GetTextureListSize()));
    const auto& d1 = static_cast<const TextureProperty_Distortion&>(*p.GetTextureProperty_Distortion1());
    PickTextures(d1, int(d1.GetTextureListSize()));
    const auto& pl = static_cast<const TextureProperty_Palette&>(*p.GetTextureProperty_Palette());
    PickTextures(pl, int(pl.GetTextureListSize()));
    const auto& n = static_cast<const TextureProperty_Normal&>(*p.GetTextureProperty_Normal());
    PickTextures(n, int(n.GetTextureListSize()));
    const auto& r = static_cast<const TextureProperty_Reflection&>(*p.GetTextureProperty_Reflection());
    PickTextures(r, int(r.GetTextureListSize()));
    EvaluateAxes<MIRNCore::Interface::Parameter::IAxis3FunctionCurve, 3>(*p.GetDrawSize());
    p.GetAlphaTestThreshold()->GetValue(TimeParameter{2.0f, 2.0f, 1.0f});
    MIRNCore::RenderState state;
    MIRNCore::TextureStateBlock block;
    uint8_t update, enable;
    p.GetRenderAndTextureStatus(state, block, update, enable);
    // The state handed to the renderer and the one the getter gives must be the same value.
    if (state != p.GetRenderState()) __builtin_trap();
    // A kind getter answers only for the kind the record was made as.
    const MIRNCore::Runtime::ParticleKindRecord* kind = p.GetKindRecord();
    // A particle may have no kind record; one that exists must be of variety 1 to 13.
    if (kind != nullptr && (kind->GetKindVariety() < 1 || kind->GetKindVariety() > 13)) __builtin_trap();
    if (p.GetMassParticle() != nullptr) (void)p.GetMassParticle()->GetGeometryType();
    if (p.GetMassParticle() != nullptr) StepMassItems(*p.GetMassParticle()->GetMassParticleParameter());
    if (const MIRNCore::Runtime::ModelParticle* m = p.GetModelParticle()) {
        // The chosen models are list entries or -1, the fraction in [0, 1).
        (void)m->GetFalloffType();
        const MIRNCore::RandomGenerator random(1);
        for (float t : {0.0f, 1.0f, 7.5f, 60.0f, 1000.0f}) {
            const TimeParameter time{t, t, 1.0f};
            const int n = m->GetModelNo(time, 0.0f, random);
            int first = 0, second = 0;
            const float f = m->GetMorphModelNo(time, 0.0f, random, first, second);
            // With an empty model list, the plain choice and both morph choices must all be -1,
            // never an index.
            if (m->GetModelListSize() == 0 && (n != -1 || first != -1 || second != -1)) __builtin_trap();
            // Written as a negated range so that NaN traps too: it fails both comparisons, whereas
            // testing f < 0 or f >= 1 would let it pass.
            if (!(f >= 0.0f && f < 1.0f)) __builtin_trap();
        }
    }
    if (const MIRNCore::Runtime::BuiltInModelParticle* b = p.GetBuiltInModelParticle()) {
        // A failed buffer keeps its count: the unit draws from the buffer pointer it got.
        (void)b->GetVertexBuffer(), (void)b->GetIndexCount();
        (void)b->GetFalloffDirection()->IsFixedValue();
    }
    if (const MIRNCore::Runtime::PolylineParticle* line = p.GetPolylineParticle()) WalkPolyline(*line);
    if (const MIRNCore::Runtime::TrailParticle* t = p.GetTrailParticle()) {
        if (t->GetPointInterval() == 0 || t->GetTrailDirectionType() > 7) __builtin_trap();  // 0 reads as 1
        const TimeParameter at{2.0f, 2.0f, 1.0f};
        for (const auto* v : {t->GetWidth(), t->GetWidthHead(), t->GetWidthCenter(), t->GetWidthTail(), t->GetDistortion()})
            v->GetValue(at);
        // InitRandom is not called for trail colours here: the random values stay 0 and the
        // generator is a default one.
        float randoms[5] = {}, out[4];
        for (const auto* c : {t->GetColorHead(), t->GetColorCenter(), t->GetColorTail(), t->GetColorEdgeHead(),
                              t->GetColorEdgeCenter(), t->GetColorEdgeTail()})
            c->GetValue(at, randoms, MIRNCore::RandomGenerator(), out);
    }
    if (const MIRNCore::Runtime::RingParticle* ring = p.GetRingParticle()) {
        // 0xFFF is the largest 12-bit value, 4095 points.
        if (ring->GetPointCount() > 0xFFFu || ring->GetEdgeEnable() > 1 || ring->GetTexcoordReverseUV() > 1)
            __builtin_trap();
        const TimeParameter t{2.0f, 2.0f, 1.0f};
        const MIRNCore::RandomGenerator g;
        for (const auto* v : {ring->GetWidth(), ring->GetWidthIn(), ring->GetWidthOut(), ring->GetHeight(),
                              ring->GetHeightIn(), ring->GetHeightOut(), ring->GetRadius()})
            (void)v->GetValue(t, v->InitRandom(g), g);
        for (const auto* c : {ring->GetColorCenter(), ring->GetColorIn(), ring->GetColorOut()}) {
            float randoms[5], rgba[4];
            c->InitRandom(g, randoms);
            c->GetValue(t, randoms, g, rgba);
        }
    }
    // The recording device makes every program asked for.
    if (g_particleLoaded && (p.GetShader() == nullptr) != (p.GetParticleVarietyType() == 0)) __builtin_trap();
    // The key is built even for a particle whose load was rejected, so its making must cope with
    // values that were never derived.
    MIRNCore::ShaderCreationParameter key;
    MIRNCore::Engine::CreateShaderCreationParameter(key, nullptr, &p);
    if (key.GetUvSetCount() > 7) __builtin_trap();
}

// Units are reached only through a loaded package; EvaluateRecords does not load them alone.
void WalkUnit(const Unit& u) {
    // The counts bound the loops below, so they are checked against the fixed slots first.
    if (u.GetParticleCount() > Unit::kParticleSlots || u.GetEmitterCount() > Unit::kEmitterSlots ||
        u.GetEffectorCount() > Unit::kEffectorSlots)
        __builtin_trap();
    // Asks for indices up to 39 so that out-of-range ones are tried as well: an answer at or past
    // kUnitTimelineMaxCount traps, and null is accepted anywhere.
    for (unsigned i = 0; i < 40; ++i)
        if (const UnitTimeline* t = u.GetUnitTimeline(i)) {
            if (i >= Unit::kUnitTimelineMaxCount) __builtin_trap();
            WalkUnitTimeline(*t);
        }
    for (unsigned i = 0; i < u.GetParticleCount(); ++i) WalkParticle(*u.GetParticle(i));
    for (unsigned i = 0; i < u.GetEmitterCount(); ++i) WalkEmitter(*u.GetEmitter(i));
    if (u.GetEffectorCount() != 0) WalkEffector(*u.GetEffector(0));
    Touch(u.GetSoundFileName());
    Touch(u.GetReferenceVfxFileName());
    // The collision, distance fade and angle fade blocks are optional, and null means the unit has
    // none.
    if (const MIRNCore::UnitInputCollisionData* d = u.GetUnitInputCollisionData()) (void)d->m_Bytes[15];
    if (const MIRNCore::DistanceFadeParameter* f = u.GetDistanceFadeParameter()) (void)f->m_FarEnd;
    if (const MIRNCore::AngleFadeParameter* f = u.GetAngleFadeParameter()) (void)f->m_YEnd;
    const TimeParameter time{3.0f, 3.0f, 1.0f};
    u.GetFollowUpControl()->GetValue(time);
    u.GetAnimationCurveRatio()->GetValue(time);
    EvaluateAxes<MIRNCore::Interface::Parameter::IAxis3FunctionCurve, 3>(*u.GetScale());
    EvaluateAxes<MIRNCore::Interface::Parameter::IAxis2FunctionCurve, 2>(*u.GetVelocityRotate());
    // Each curve type must give a track that can be evaluated, as the result is used without a
    // null test.
    for (uint32_t a = 0; a < MIRNCore::AnimationCurve_Count; ++a)
        for (float t : kTimes) u.GetAnimationParameter(MIRNCore::eAnimationCurveType(a))->GetValue(t);
}

// Takes an object that has just been created, so a missing holder or package traps. Single entries
// may be null and are skipped.
void WalkPackage(MIRNCore::Object o) {
    MIRNCore::ObjectHolder* e = MIRNCore::Engine::GetObjectHolder(o);
    if (e == nullptr || e->m_pPackage == nullptr) __builtin_trap();
    const MIRNCore::Runtime::Package& p = *e->m_pPackage;
    for (uint32_t i = 0; i < p.GetUnitCount(); ++i)
        if (const Unit* u = p.GetUnit(int(i))) WalkUnit(*u);
    for (uint32_t i = 0; i < p.GetTimelineCount(); ++i)
        if (const Timeline* t = p.GetTimeline(int(i))) WalkTimeline(*t);
    for (uint32_t i = 0; i < p.GetBinderCount(); ++i)
        if (const Binder* b = p.GetBinder(int(i))) WalkBinder(*b);
    for (uint32_t i = 0; i < p.GetModelCount(); ++i)
        if (const Model* m = p.GetModel(int(i))) WalkModel(*m);
}

// Reads a payload as each record type, with the same walkers that WalkPackage uses. What the
// walkers trap on must therefore hold for records built from arbitrary bytes too, not only for
// those a package accepted.
void EvaluateRecords(const unsigned char* payload, uint32_t size) {
    LoadAndEvaluate<Timeline>(payload, size, WalkTimeline);
    LoadAndEvaluate<UnitTimeline>(payload, size, WalkUnitTimeline);
    LoadAndEvaluate<Binder>(payload, size, WalkBinder);
    LoadAndEvaluate<Model>(payload, size, WalkModel);  // may convert the copy in place
    LoadAndEvaluate<MIRNCore::Runtime::Emitter>(payload, size, WalkEmitter);
    LoadAndEvaluate<MIRNCore::Runtime::Effector>(payload, size, WalkEffector);
    using namespace MIRNCore::Runtime::Parameter;
    LoadAndEvaluate<TextureProperty_Color>(payload, size, [](const TextureProperty_Color& t) {
        PickTextures(t, int(t.GetTextureListSize()));
    });
    LoadAndEvaluate<TextureProperty_Distortion>(payload, size, [](const TextureProperty_Distortion& t) {
        PickTextures(t, int(t.GetTextureListSize()));
    });
    LoadAndEvaluate<TextureProperty_Palette>(payload, size, [](const TextureProperty_Palette& t) {
        PickTextures(t, int(t.GetTextureListSize()));
    });
    LoadAndEvaluate<TextureProperty_Normal>(payload, size, [](const TextureProperty_Normal& t) {
        PickTextures(t, int(t.GetTextureListSize()));
    });
    LoadAndEvaluate<TextureProperty_Reflection>(payload, size, [](const TextureProperty_Reflection& t) {
        PickTextures(t, int(t.GetTextureListSize()));
    });
    LoadAndEvaluate<TextureUvSet>(payload, size, [](const TextureUvSet& t) { WalkUvSet(t); });
    // A particle alone, without its package.
    LoadAndEvaluate<MIRNCore::Runtime::Particle>(
        payload, size, WalkParticle, [](MIRNCore::Runtime::Particle& p, unsigned char* data, uint32_t n) {
            // Stores the result as well as returning it: LoadAndEvaluate drops it, and
            // WalkParticle needs it to know whether a shader can be expected.
            return g_particleLoaded = p.LoadBinary(data, n, 0, nullptr, nullptr);
        });
    // Set back so that the next package walk applies the shader check again.
    g_particleLoaded = true;
}

// Every chunk list nested in the image (depth-first, a bounded number), each
// as every parameter record.
void EvaluateNested(const unsigned char* data, uint32_t size, int depth, int& budget) {
    MIRNCore::Runtime::ChunkWalker walk(data, size);
    MIRNCore::Runtime::Chunk c;
    // The budget is shared by reference through the whole recursion, so it limits the chunks of
    // the entire input and not of one level.
    while (budget > 0 && walk.Next(c)) {
        // Payloads under 8 bytes are passed over without using up any budget.
        if (c.size < 8) continue;
        --budget;
        EvaluateParameters(c.payload, c.size);
        EvaluateRecords(c.payload, c.size);
        // Chunks at depth 6 are still evaluated but no longer opened, so the recursion is at most
        // seven calls deep.
        if (depth < 6) EvaluateNested(c.payload, c.size, depth + 1, budget);
    }
}

}  // namespace

// One frame's drawing as the hosts do it: the game's 2D view, then the
// layers, the projection particles and the single draw, culled or not.
void DrawFrame(MIRNCore::Instance h, int frame) {
    MIRNCore::Matrix4x4 view = MIRNCore::Matrix4x4::IDENTITY, projection = MIRNCore::Matrix4x4::IDENTITY;
    // Together with the projection this puts a point at z 0 at depth 0.5: -2500 * -0.001 - 2.
    view.m[3][2] = -2500.0f;
    // One unit spans 100 pixels: 2 / 640 * 100 is 0.3125 of a clip range that is 2 wide, so the
    // right edge lies at 3.2 units. The height uses 960 in the same way.
    projection.m[0][0] = 2.0f / 640 * 100;
    projection.m[1][1] = 2.0f / 960 * 100;
    projection.m[2][2] = -0.001f;
    projection.m[3][2] = -2.0f;
    MIRNCore::EngineDrawParameter d{};
    // The last frame draws with only view bit 0 set, so items masked out of a view are met as
    // well.
    d.m_ViewMask = frame == 3 ? 1u : 0xFFFFFFFFu;
    d.m_ViewportWidth = d.m_ScreenWidth = 640;
    d.m_ViewportHeight = d.m_ScreenHeight = 960;
    d.m_pViewMatrix = &view;
    d.m_pProjectionMatrix = &projection;
    MIRNCore::SetupDraw();
    // Frames 0 and 2 set up view 0, frames 1 and 3 view 1. The two Try calls below name view 0
    // each time.
    MIRNCore::SetupDrawByView(MIRNCore::eDrawViewType(frame & 1), d);
    (void)MIRNCore::TryDrawLayerMultiple(MIRNCore::eDrawViewType(0), 0xFFFFu, 0xFFFFFFFFu);
    (void)MIRNCore::TryDrawProjection(MIRNCore::eDrawViewType(0), 0xFFFFFFFFu);
    MIRNCore::DrawLayerMultiple(0xFFFFu, true);
    // The frame number doubles as the layer, so four frames draw layers 0 to 3 one at a time.
    MIRNCore::DrawLayer(MIRNCore::eDrawLayerType(frame), true);
    MIRNCore::DrawProjection();
    MIRNCore::DrawSingle(h, true);
}

// The package's values through its tree as the game plays it: host
// transform and colour, a trigger kick, a skip ahead, a few frames.
void PlayPackage(MIRNCore::Object o) {
    // The object is loaded and no other instance is alive, so failing to create one is an error
    // and not a full table.
    const MIRNCore::Instance h = MIRNCore::CreateInstance(o, nullptr);
    if (h.m_Serial == 0) __builtin_trap();
    MIRNCore::Matrix4x4 m = MIRNCore::Matrix4x4::IDENTITY;
    m.m[0][0] = 2.0f;
    m.m[3][2] = 30.0f;
    MIRNCore::SetTransform(h, m);
    MIRNCore::SetModulateColor(h, 1.0f, 0.5f, 0.5f, 0.75f);
    MIRNCore::Play(h, 1.0f, true);
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 1) MIRNCore::KickTrigger(h, 1);
        // Looked up anew in each frame, as the instance may have ended during an earlier update.
        // The trigger and the skip come before Update so that this same frame's step sees them.
        MIRNCore::InstanceHolder* e = MIRNCore::Engine::GetInstanceHolder(h);
        if (frame == 2 && e != nullptr && e->m_pPackageInstance != nullptr) e->m_pPackageInstance->m_SkipToFrame = 40;
        MIRNCore::Update(MIRNCore::EngineUpdateParameter{1.0f, nullptr});
        DrawFrame(h, frame);
    }
    MIRNCore::DeleteInstance(h);
    // One more update runs after the delete and before the block count is read, so that the engine
    // has had a step in which to finish the removal.
    MIRNCore::Update(MIRNCore::EngineUpdateParameter{1.0f, nullptr});
    if (MIRNCore::InstanceAllocator::GetUseBlockCount() != 0) __builtin_trap();  // every tree block came back
}

// Each input is first treated as a downloaded package: names listed, object created, walked,
// played and deleted, with all counts back where they began. The same bytes are then read as loose
// records. Engine and device outlive the run, so anything left behind would show up in later
// inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = Start();
    if (!started) __builtin_trap();
    // Inputs over 1 MiB (1048576 bytes) are skipped, which also keeps every later cast of the size
    // to uint32_t exact.
    if (size > 1 << 20) return 0;
    std::vector<uint8_t> image(data, data + size);  // exact size: ASan sees reads past it

    // A null output only asks for the number of names. The second call fills the table and must
    // report the same number, or the table would have the wrong length.
    const uint32_t n = MIRNCore::GetTextureResourceTable(image.data(), uint32_t(size), nullptr);
    std::vector<const char*> names(n);
    if (MIRNCore::GetTextureResourceTable(image.data(), uint32_t(size), names.data()) != n) __builtin_trap();
    // Each name must lie inside the image along with its terminator. In a 100-byte image, a name
    // at offset 90 may have 9 characters, with its terminator at 99; a tenth would trap.
    for (const char* name : names)
        if (name < reinterpret_cast<const char*>(image.data()) ||
            name + std::strlen(name) >= reinterpret_cast<const char*>(image.data()) + size)
            __builtin_trap();

    // Declared outside the branch below, so it outlives the object and its counts can be read
    // after the delete.
    Listener listener;
    const MIRNCore::Object o = MIRNCore::CreateDataObject(image.data(), uint32_t(size), &listener);
    // A zero serial means the loader refused the image. The walk and the play are skipped then,
    // but the checks after this block still apply, so a refused load must also give everything
    // back.
    if (o.m_Serial != 0) {
        if (MIRNCore::GetUsingSystemMemory(o) <= 0) __builtin_trap();
        WalkPackage(o);
        PlayPackage(o);
        MIRNCore::DeleteDataObject(o);
    }
    if (listener.sounds != 0) __builtin_trap();  // every sound loaded is unloaded once
    if (MIRNCore::Engine::m_pWorkData->objectCount != 0 || listener.references != 1 ||
        listener.texture.References != 1)
        __builtin_trap();

    if (Device().Shader.References != 1) __builtin_trap();  // every particle gave its program back
    Device().Calls.clear();

    // At most 48 nested chunks are evaluated per input. The pass over the whole input in the next
    // line is not counted.
    int budget = 48;
    EvaluateParameters(data, uint32_t(size));  // the input as it came: the loader may have changed the copy
    EvaluateNested(data, uint32_t(size), 0, budget);
    // Checked a second time for the particles that were loaded alone, outside a package.
    if (Device().Shader.References != 1) __builtin_trap();
    // The device lives on, so its record is emptied here; otherwise it would grow with every
    // input.
    Device().Calls.clear();
    return 0;
}
