// A cone emitter making 100 and 1,000 children in one emission (units with one
// particle each), against a plain loop that takes the same number of pool
// blocks and clears them, timed in the same iterations, the order swapped
// every iteration. Reported as ns per created unit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Core/Engine/Emitter/ConeEmitterUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "Engine/Allocator.h"
#include "RecordingDevice.h"
#include "SchedulePackage.h"
#include "TestMemory.h"
#include "TestQuadKind.h"
#include "VfxbWriter.h"

namespace {

using namespace MIRNCore;
using benchtiming::Clock;
using benchtiming::seconds;
using effects_test::Package;

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }

// The core over areas as large as the game gives effects, one package with
// a cone unit (unit 0) emitting simple-particle units (unit 1).
struct EmitterWorld {
    // The areas are counted in 16-byte Vector4 elements: 64 MiB >> 4 is 4,194,304 of them. The
    // byte sizes below multiply by 16 again.
    EmitterWorld() : unitArea(64u << 20 >> 4), cacheArea(4096 / 16), commandArea(16384 / 16) {
        EngineInitializeParameter p{};
        p.UnitInstanceMemory = unitArea.data();
        p.UnitInstanceMemorySize = uint32_t(unitArea.size() * 16);
        p.CacheBufferMemory = cacheArea.data();
        p.CacheBufferMemorySize = uint32_t(cacheArea.size() * 16);
        p.RenderCommandBufferMemory = commandArea.data();
        p.RenderCommandBufferMemorySize = uint32_t(commandArea.size() * 16);
        p.pDevice = &device;
        p.pLightListenner = &lights;
        p.pJobProcessor = &jobs;
        p.ObjectMaxCount = 4;
        p.InstanceMaxCount = 8;
        p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        ok = Initialize(p);
        // A failed start returns early with ok false and root, owner and emitter still null, so a
        // user of this struct has to check ok before touching them.
        if (!ok) return;
        const std::string cone = "Emit { EmV1 u32 3 DatE { RadI " + Const(0) + " RadO " + Const(1) + " IjAI " +
                                 Const(0) + " IjAO " + Const(1) + " IjSp " + Const(2) +
                                 " } GeUC u32 1 GeUI { TgUI u32 1 bAP u32 0 ApCd u32 0 } }";
        // Held in a member, so the bytes handed to CreateDataObject stay in place as long as the
        // object exists.
        image = effects_test::VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 " +
                                           Package({}, {cone, "Ptcl { PrV1 u32 2 }"}, "") + " }");
        object = CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
        const ObjectHolder* holder = Engine::GetObjectHolder(object);
        const Interface::IPackage* package = holder != nullptr ? holder->m_pPackage : nullptr;
        ok = package != nullptr;
        if (!ok) return;
        const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        root = InstanceAllocator::New<PackageInstance>(package, parameter, nullptr, 1u);
        const InstanceCreateParameter under = {root, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        owner = root->CreateUnitInstance(nullptr, under, package->GetUnit(0), GenerateParameters::DEFAULT, -1,
                                         Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        root->Push(owner);
        // The cast isn't checked at run time: the type has to fit what unit 0's text makes, so a
        // change to the cone text may need one here.
        emitter = static_cast<UnitInstanceImplement<0, 1, 0>*>(owner)->EmitterUnits[0];
        emitter->OnUpdateLocalParameters(owner->GetTime());
        ok = emitter != nullptr;
    }
    // Taken down in reverse of the setup: the instances, then the data object, then the core. The
    // serial stays 0 when no object was made.
    ~EmitterWorld() {
        InstanceAllocator::Delete(root);
        if (object.m_Serial != 0) DeleteDataObject(object);
        Uninitialize();
    }
    // The owner's children, deleted.
    void Clear() {
        // The next child is read and made the head before the child is deleted, because its link
        // goes with it. The tail is reset at the end, since it would otherwise still point to a
        // deleted child.
        while (BaseInstance* c = owner->GetFirstChild()) {
            owner->m_pFirstChild = c->GetNext();
            InstanceAllocator::Delete(c);
        }
        owner->m_pLastChild = nullptr;
    }
    // Members are built in this sequence and destroyed in reverse after the destructor's body, so
    // the callback memory, the device and the areas exist before Initialize and last until after
    // Uninitialize.
    effects_test::ScopedCallbackMemory memory;
    effects_test::RecordingDevice device;
    ILightListenner lights;
    effects_test::ImmediateJobs jobs;
    std::vector<Vector4> unitArea, cacheArea, commandArea;
    std::string image;
    Object object{0, 0};
    PackageInstance* root = nullptr;
    UnitInstance* owner = nullptr;
    EmitterUnit* emitter = nullptr;
    bool ok = false;
};

void BM_ConeEmissionAgainstPlainBlocks(benchmark::State& state) {
    EmitterWorld world;
    if (!world.ok) {
        state.SkipWithError("the core or the package did not start");
        return;
    }
    const int n = int(state.range(0));
    // Blocks one child takes, measured once.
    const uint32_t before = InstanceAllocator::GetUseBlockCount();
    world.emitter->OnInjection(world.owner->GetTime(), 0, n, 0, 1.0f);
    // Takes all children to need the same number of blocks. A remainder would be cut off here, and
    // the check in the loop would then fail.
    const uint32_t perChild = (InstanceAllocator::GetUseBlockCount() - before) / uint32_t(n);
    world.Clear();
    std::vector<void*> blocks(size_t(n) * perChild);
    std::vector<double> ratios;
    double measured = 0, plain = 0;
    bool made = true, measuredFirst = true;
    for (auto _ : state) {
        double m = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // True in turn 0 when the measured side goes first and in turn 1 when it goes second,
            // so each iteration runs both sides once.
            const bool isMeasured = (turn == 0) == measuredFirst;
            const Clock::time_point a = Clock::now();
            if (isMeasured) {
                world.emitter->OnInjection(world.owner->GetTime(), 0, n, 0, 1.0f);
            } else {
                for (void*& block : blocks) {
                    block = InstanceAllocator::Allocate(kInstanceBlockSize);
                    if (block != nullptr) std::memset(block, 0, kInstanceBlockSize);
                }
            }
            const Clock::time_point b = Clock::now();
            (isMeasured ? m : p) = seconds(a, b);
            // Both sides give their blocks back outside the clock.
            if (isMeasured) {
                // Once false, made stays false, so a wrong block count in any one iteration is
                // still reported after the loop.
                made = made && InstanceAllocator::GetUseBlockCount() == before + uint32_t(n) * perChild;
                world.Clear();
            } else {
                for (void* block : blocks) InstanceAllocator::Deallocate(block);
            }
        }
        measuredFirst = !measuredFirst;
        // Only the emission's time is handed over; with UseManualTime the library reports that
        // instead of the whole iteration, which also holds the plain side and the clearing.
        state.SetIterationTime(m);
        measured += m;
        plain += p;
        ratios.push_back(m / p);
    }
    if (!made) state.SkipWithError("an emission made fewer children than asked");
    const double count = double(state.iterations()) * n;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["ns_per_unit"] = measured * 1e9 / count;
    state.counters["plain_ns_per_unit"] = plain * 1e9 / count;
    state.counters["blocks_per_unit"] = double(perChild);
}

}  // namespace

BENCHMARK(BM_ConeEmissionAgainstPlainBlocks)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
