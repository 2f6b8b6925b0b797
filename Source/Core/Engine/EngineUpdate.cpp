// The frame update: the instances' requests, the playing step of every
// playing tree with its update job, and the trees' update-post.
#include "Core/Engine/EngineUpdate.h"

#include <new>

#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Math/FloatToInteger.h"

namespace MIRNCore {

void JobQueue_Update::Execute() {
    PackageInstance* root = m_pInstance->m_pPackageInstance;
    root->Update();
    root->m_DrawnCount = 0;
}

namespace {

void* TakeFromCachePage(size_t bytes) { return CacheAllocator::Allocate(uint32_t((bytes + 15) & ~size_t(15))); }

// One frame of the tree as the warm-up and the catch-up run it.
void RunWholeFrame(PackageInstance* root) {
    root->SetupUpdate(1.0f);
    root->Update();
    root->m_DrawnCount = 0;
    root->UpdatePost();
}

}  // namespace

void Engine::Update(const EngineUpdateParameter& parameter) {
    // The state dispatch: first pass without a step, second pass with it.
    struct Exec {
        static void None(InstanceHolder*) {}
        static void None(InstanceHolder*, float) {}

        static void Playing(InstanceHolder* h, float frameDelta) {
            WorkData* w = m_pWorkData;
            PackageInstance* root = h->m_pPackageInstance;
            if (root == nullptr) return;
            for (uint32_t i = 0; i < h->m_TriggerQueueCount && i < kTriggerQueueSize; ++i)
                root->KickTrigger(h->m_TriggerQueue[i]);
            h->m_TriggerQueueCount = 0;

            // A skip runs its catch-up frames at most the limit per step,
            // the rest in the next steps, so one far target cannot stall the
            // frame for billions of frames.
            const int32_t target = root->m_SkipToFrame > h->m_SkipToFrame ? root->m_SkipToFrame : h->m_SkipToFrame;
            if (target > 0) {
                const int64_t missing = int64_t(target) - FloatToInteger<int32_t>(root->GetTime().totalFrame);
                const int64_t limit = w->parameter.CatchUpFrameLimit;
                for (int64_t n = 0; n < missing && n < limit; ++n) RunWholeFrame(root);
                if (missing <= limit) root->m_SkipToFrame = h->m_SkipToFrame = 0;
            }

            float dt = frameDelta * h->m_Speed;
            const bool hidden = (h->m_Flags2 & kInstanceFlag2_StopUpdateAtHide) != 0 && root->m_DrawnCount == 0;
            const bool zero = hidden || h->m_State == eInstanceState_Paused || FloatToInteger<int32_t>(dt * 1000.0f) == 0;
            if (zero) dt = 0.0f;
            root->m_StepIsZero = zero ? 1 : 0;
            root->SetupUpdate(dt);

            if (!root->IsAlive()) {
                static const eInstanceState NextStatus[2] = {eInstanceState_StopRequested, eInstanceState_PlayRequested};
                h->m_State = NextStatus[(h->m_Flags & eInstanceFlag_Loop) != 0 ? 1 : 0];
                return;
            }
            if ((h->m_Flags & eInstanceFlag_HasPolygonParticle) != 0 && h->m_DrawLayer < kDrawLayerCount) {
                LayerList& list = w->layerLists[h->m_DrawLayer];
                if (list.count < w->parameter.InstanceMaxCount) list.items[list.count++] = h;
            }
            if ((h->m_Flags & eInstanceFlag_HasProjectionParticle) != 0 &&
                w->projectionCount < w->parameter.InstanceMaxCount)
                w->projectionItems[w->projectionCount++] = h;
            root->m_DepthBiasOffset = h->m_DepthBiasOffset;
            root->m_DepthBiasScale = h->m_DepthBiasScale;
            // A full page skips this tree's update pass for the frame; its
            // lists then hold no storage, so this frame's draw cannot write
            // into last frame's arrays.
            void* job = TakeFromCachePage(sizeof(JobQueue_Update));
            if (job != nullptr) w->parameter.pJobProcessor->PushJob(::new (job) JobQueue_Update(h));
            else root->ReleaseDrawListStorage();
        }
    };
    using FirstProc = void (*)(InstanceHolder*);
    using SecondProc = void (*)(InstanceHolder*, float);
    static const FirstProc kFirstPass[6] = {&Exec::None, &Engine::Stop, &Exec::None,
                                            &Engine::ApplyParameters, &Engine::Play, &Engine::DeleteInstance};
    static const SecondProc kSecondPass[6] = {&Exec::None, &Exec::None, &Exec::Playing,
                                              &Exec::Playing, &Exec::None, &Exec::None};

    WorkData* w = m_pWorkData;
    if (w == nullptr) return;
    CacheAllocator::FlipPage();
    if (parameter.viewMatrix != nullptr) Renderer::SetMainCameraMatrix(*parameter.viewMatrix);

    pthread_mutex_lock(&w->instanceMutex);
    for (InstanceHolder* h = w->instanceUsedFirst; h != nullptr;) {
        InstanceHolder* next = h->m_pNext;  // a handler may release h
        if (h->m_State < 6) kFirstPass[h->m_State](h);
        h = next;
    }
    Engine::m_InputEventRegisterCount.store(0);
    w->projectionCount = 0;
    for (LayerList& list : w->layerLists) list.count = 0;
    for (InstanceHolder* h = w->instanceUsedFirst; h != nullptr; h = h->m_pNext)
        if (h->m_State < 6) kSecondPass[h->m_State](h, parameter.frames);
    if (IJobProcessor* jobs = w->parameter.pJobProcessor) {
        pthread_mutex_lock(&w->instanceMutex);
        jobs->ExecuteMultiThread();
        pthread_mutex_unlock(&w->instanceMutex);
    }
    pthread_mutex_unlock(&w->instanceMutex);

    for (InstanceHolder* h = w->instanceUsedFirst; h != nullptr; h = h->m_pNext)
        if (h->m_pPackageInstance != nullptr && h->m_pPackageInstance->IsAlive()) h->m_pPackageInstance->UpdatePost();
}

}  // namespace MIRNCore
