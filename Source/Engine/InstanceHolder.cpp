/*
 * Buffers what the host asks of an effect instance and hands it to the core from Update. Most
 * setters store a value and raise a dirty flag, while Play, Stop and Pause leave one pending
 * request; OnUpdate creates the core instance once the package is ready, then carries out the
 * request and sends the flagged values. Holders stand in a live set from Create to their
 * destructor. The last Release puts a holder into a release set as well, and Update or
 * Uninitialize destroys it later.
 */
#include "Engine/InstanceHolder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "Core/Engine/EngineInstance.h"
#include "Engine/Allocator.h"
#include "Engine/DataHolder.h"
#include "Engine/InstanceListenner.h"
#include "Engine/Graphics/GraphicsDeviceBase.h"

namespace MIRNEngine {

// The mutexes are recursive because Uninitialize holds both while Release and the destructor lock
// them again on the same thread.
struct InstanceHolder::WorkData {
    std::set<InstanceHolder*> releaseSet;
    std::set<InstanceHolder*> liveSet;
    std::recursive_mutex releaseMutex;
    std::recursive_mutex liveMutex;
};
InstanceHolder::WorkData* InstanceHolder::m_pWorkData = nullptr;

namespace {
// Matrix elements the host can change. The skipped ones, 3, 7, 11 and 15, keep the 0, 0, 0, 1 the
// constructor gave them.
const int kSignificant[12] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14};
using Lock = std::lock_guard<std::recursive_mutex>;

MIRNCore::Matrix4x4 ToMatrix(const float* m) {
    MIRNCore::Matrix4x4 out;
    std::memcpy(out.m, m, sizeof out.m);
    return out;
}

// Adds to the string already in the buffer, which must be terminated. Text that does not fit is
// cut: with size 16 and 10 characters used, at most 5 more and the terminator are written.
void Append(char* buffer, uint32_t size, const char* format, ...) {
    const size_t used = std::strlen(buffer);
    if (used + 1 >= size) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer + used, size - used, format, args);
    va_end(args);
}

// Sums over all counted instances that share one package name.
struct Statistics {
    uint32_t count = 0, drawing = 0;
    float times[4] = {0, 0, 0, 0};
};

}  // namespace

bool InstanceHolder::Initialize() {
    if (m_pWorkData != nullptr) return true;
    m_pWorkData = MIRN_NEW(WorkData, "InstanceHolder.WorkData");
    return m_pWorkData != nullptr;
}

void InstanceHolder::Uninitialize() {
    WorkData* w = m_pWorkData;
    if (w == nullptr) return;
    {
        Lock live(w->liveMutex);
        Lock release(w->releaseMutex);
        for (InstanceHolder* h : std::set<InstanceHolder*>(w->liveSet))
            if (h->IsAutoDelete()) h->Release();
        // Each destructor erases its holder from liveSet, so the loop below meets just the holders
        // that were not released. The same erasing is what ends that loop.
        for (InstanceHolder* h : std::set<InstanceHolder*>(w->releaseSet)) Delete(h);
        w->releaseSet.clear();
        // Holders the host still holds go too: their memory would otherwise
        // outlive the allocator.
        while (!w->liveSet.empty()) Delete(*w->liveSet.begin());
    }
    // Done after both guards have unlocked, as the mutexes live inside this memory.
    Delete(w);
    m_pWorkData = nullptr;
}

// The order of the passes matters. Delete requests are served first, and the auto-delete pass
// raises new ones after that, so an instance found idle in one Update loses its reference at the
// start of the next. If that was the last reference, the same call destroys it before the final
// pass updates the rest.
void InstanceHolder::Update() {
    WorkData* w = m_pWorkData;
    if (w == nullptr) return;
    {
        Lock live(w->liveMutex);
        for (InstanceHolder* h : std::set<InstanceHolder*>(w->liveSet)) {
            // A count of zero means the holder already waits in the release set.
            if (!h->IsDeleteRequested() || h->m_ReferenceCount.load() <= 0) continue;
            // Cleared before Release so that one request gives back one reference, even when the
            // host still holds others.
            h->m_DeleteFlags &= uint8_t(~1u);
            h->Release();
        }
    }
    {
        // IsPlaying counts a pending play request, so a holder just told to play is not mistaken
        // for a finished one.
        Lock live(w->liveMutex);
        for (InstanceHolder* h : w->liveSet)
            if (h->IsAutoDelete() && h->m_ReferenceCount.load() > 0 && !h->IsPlaying()) h->DeleteRequest();
    }
    {
        Lock release(w->releaseMutex);
        for (InstanceHolder* h : w->releaseSet) Delete(h);
        w->releaseSet.clear();
    }
    Lock live(w->liveMutex);
    for (InstanceHolder* h : w->liveSet) h->OnUpdate();
}

uint32_t InstanceHolder::GetCount() {
    if (m_pWorkData == nullptr) return 0;
    Lock live(m_pWorkData->liveMutex);
    return uint32_t(m_pWorkData->liveSet.size());
}

bool InstanceHolder::IsLiveAndReferenced(const InstanceHolder* h) {
    if (m_pWorkData == nullptr || h == nullptr) return false;
    Lock live(m_pWorkData->liveMutex);
    // Looked up by address: a destroyed holder is never read.
    return m_pWorkData->liveSet.count(const_cast<InstanceHolder*>(h)) != 0 && h->m_ReferenceCount.load() > 0;
}

// The returned reference belongs to the caller.
InstanceHolder* InstanceHolder::Create(DataHolder* data, const MIRNEngine_InstanceCallbackParameters* callbacks,
                                       void* user, const char* sourceFile, int line, const char* function) {
    if (data == nullptr || m_pWorkData == nullptr) return nullptr;
    InstanceHolder* h = New<InstanceHolder>(function != nullptr ? function : "InstanceHolder",
                                            sourceFile != nullptr ? sourceFile : __FILE__, uint32_t(line), data,
                                            callbacks, user);
    if (h == nullptr) return nullptr;
    {
        Lock live(m_pWorkData->liveMutex);
        m_pWorkData->liveSet.insert(h);
    }
    // With the package already loaded the core instance is made here; otherwise the first OnUpdate
    // after the load ends makes it.
    if (data->IsReady()) h->CreateCoreInstance();
    return h;
}

// The callback set is copied, so the caller's structure need not outlive the call; null gives an
// empty set.
InstanceHolder::InstanceHolder(DataHolder* data, const MIRNEngine_InstanceCallbackParameters* callbacks, void* user)
    : m_PublicPart(nullptr),
      m_ReferenceCount(1),
      m_CallbackParameters(callbacks != nullptr ? *callbacks : MIRNEngine_InstanceCallbackParameters{}),
      m_pUser(user),
      m_pData(data),
      m_pHostUserData(nullptr),
      m_CoreInstance{0, 0},
      m_Labels("InstanceHolder.Labels"),
      m_RequestedDrawLayer(kNoDrawLayer),
      m_Request(kRequestNone),
      m_State(kStateNotCreated),
      m_Transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
      m_Color{1, 1, 1, 1},
      m_Speed(1.0f),
      m_StartFrame(0),
      m_SoftParticleOffset(0.0f),
      m_DepthBiasOffset(0.0f),
      m_DepthBiasScale(1.0f),
      m_FogInfluence(1.0f),
      m_CallbackData{0, -1},
      m_DrawableFlag(0xFFFFFFFFu),
      m_ShowMask(0),
      m_DrawPriority(0),
      m_TriggerCount(0),
      m_Triggers{},
      m_DirtyFlags(0),
      m_DeleteFlags(0),
      m_DrawableView{1, 1, 1, 1, 1, 1, 1, 1} {
    // Keeps the package alive as long as the instance; the destructor gives it back.
    data->AddReference();
}

InstanceHolder::~InstanceHolder() {
    // The instance goes before the package reference, because that reference may be the last one
    // keeping the package's object.
    MIRNCore::DeleteInstance(m_CoreInstance);
    if (m_pData != nullptr) m_pData->Release();
    if (m_pWorkData != nullptr) {
        Lock live(m_pWorkData->liveMutex);
        m_pWorkData->liveSet.erase(this);
    }
    // Queued textures that never reached the core would otherwise keep
    // their device objects forever.
    ReleaseLabels();
    m_Labels.Free();
}

// Returns the references SetLabelTexture took. An entry with a null texture holds none.
void InstanceHolder::ReleaseLabels() {
    for (uint32_t i = 0; i < m_Labels.Size(); ++i)
        if (m_Labels[i].texture != nullptr) m_Labels[i].texture->Release();
    m_Labels.Clear();
}

// A missing listener and a refusal by the core end alike, with serial 0 and kStateError. That
// state is final: OnUpdate creates from kStateNotCreated alone, and Play, Stop and Pause do
// nothing afterwards.
void InstanceHolder::CreateCoreInstance() {
    InstanceListenner* listener = InstanceListenner::Create(&m_CallbackParameters, m_pUser, "NoName");
    m_CoreInstance = listener != nullptr ? MIRNCore::CreateInstance(m_pData->GetObject(), listener)
                                         : MIRNCore::Instance{0, 0};
    if (listener != nullptr) listener->Release();
    if (m_CoreInstance.m_Serial == 0) {
        m_Request = kRequestNone;
        m_State = kStateError;
    } else {
        m_State = kStateCreated;
    }
}

void InstanceHolder::OnUpdate() {
    if (m_State == kStateNotCreated && m_pData->IsReady()) {
        CreateCoreInstance();
        if (m_State == kStateError) return;
    }
    // Until the core instance exists, the request and the dirty flags simply stay pending, so a
    // Play made during the load takes effect on the first update after it.
    if (m_CoreInstance.m_Serial == 0) return;
    // There is one request slot: Play followed by Stop before the next update reaches the core as
    // Stop alone.
    switch (m_Request) {
        case kRequestNone: UpdateParameters(); break;
        case kRequestPlay:
            // The stored values and the start frame go in before Play, so playback begins with
            // them. UpdateParameters follows with what is left: labels, speed, visibility and
            // triggers.
            SetupParameters();
            MIRNCore::SetStartFrame(m_CoreInstance, m_StartFrame);
            MIRNCore::Play(m_CoreInstance, m_Speed, (m_DirtyFlags & kDirtyPlayFlag) != 0);
            UpdateParameters();
            m_Request = kRequestNone;
            break;
        // Stop and Pause send no parameters; values flagged by then wait for a later update.
        case kRequestStop:
            MIRNCore::Stop(m_CoreInstance);
            m_Request = kRequestNone;
            break;
        case kRequestPause:
            MIRNCore::Pause(m_CoreInstance);
            m_Request = kRequestNone;
            break;
        default: m_Request = kRequestNone; break;
    }
}

// Sends the stored values whether flagged or not, then clears the three matching flags so that the
// UpdateParameters call after Play does not send them twice.
void InstanceHolder::SetupParameters() {
    const MIRNCore::Instance i = m_CoreInstance;
    // kNoDrawLayer means that no layer was chosen since the last Play, and the core's layer is
    // left alone.
    if (m_RequestedDrawLayer != kNoDrawLayer) {
        MIRNCore::SetDrawLayer(i, MIRNCore::eDrawLayerType(m_RequestedDrawLayer));
        m_RequestedDrawLayer = kNoDrawLayer;
    }
    MIRNCore::SetTransform(i, ToMatrix(m_Transform));
    MIRNCore::SetModulateColor(i, m_Color[0], m_Color[1], m_Color[2], m_Color[3]);
    MIRNCore::SetSoftParticleOffset(i, m_SoftParticleOffset);
    MIRNCore::SetDepthBiasOffset(i, m_DepthBiasOffset);
    MIRNCore::SetDepthBiasScale(i, m_DepthBiasScale);
    MIRNCore::SetFogInfluence(i, m_FogInfluence);
    MIRNCore::SetDrawPriority(i, m_DrawPriority);
    MIRNCore::SetCallbackData(i, m_CallbackData[0], m_CallbackData[1]);
    m_DirtyFlags &= uint8_t(~(kDirtyTransform | kDirtyColor | kDirtyDepthValues));
}

void InstanceHolder::UpdateParameters() {
    const MIRNCore::Instance i = m_CoreInstance;
    // Labels reach the core in the order they were set, null textures included. The holder's
    // reference is dropped after the hand-over, and the list is emptied so that no label is
    // released twice.
    if ((m_DirtyFlags & kDirtyLabelTexture) != 0) {
        for (uint32_t n = 0; n < m_Labels.Size(); ++n) {
            MIRNCore::SetLabelTexture(i, m_Labels[n].name, m_Labels[n].texture);
            if (m_Labels[n].texture != nullptr) m_Labels[n].texture->Release();
        }
        m_Labels.Clear();
        m_DirtyFlags &= uint8_t(~kDirtyLabelTexture);
    }
    if ((m_DirtyFlags & kDirtyTransform) != 0) {
        MIRNCore::SetTransform(i, ToMatrix(m_Transform));
        m_DirtyFlags &= uint8_t(~kDirtyTransform);
    }
    if ((m_DirtyFlags & kDirtyColor) != 0) {
        MIRNCore::SetModulateColor(i, m_Color[0], m_Color[1], m_Color[2], m_Color[3]);
        m_DirtyFlags &= uint8_t(~kDirtyColor);
    }
    if ((m_DirtyFlags & kDirtySpeed) != 0) {
        MIRNCore::SetSpeed(i, m_Speed);
        m_DirtyFlags &= uint8_t(~kDirtySpeed);
    }
    if ((m_DirtyFlags & kDirtyDepthValues) != 0) {
        MIRNCore::SetSoftParticleOffset(i, m_SoftParticleOffset);
        MIRNCore::SetDepthBiasOffset(i, m_DepthBiasOffset);
        MIRNCore::SetDepthBiasScale(i, m_DepthBiasScale);
        MIRNCore::SetFogInfluence(i, m_FogInfluence);
        m_DirtyFlags &= uint8_t(~kDirtyDepthValues);
    }
    if ((m_DirtyFlags & kDirtyVisibility) != 0) {
        // One flag covers the eight views, the drawable mask and the show mask, so changing one of
        // them sends them all.
        for (uint32_t view = 0; view < 8; ++view)
            MIRNCore::SetDrawableView(i, MIRNCore::eDrawViewType(view), m_DrawableView[view] != 0);
        MIRNCore::SetDrawableFlag(i, m_DrawableFlag);
        MIRNCore::SetVisibility(i, m_ShowMask);
        m_DirtyFlags &= uint8_t(~kDirtyVisibility);
    }
    // Triggers go last, after the values set in the same frame.
    for (uint32_t n = 0; n < m_TriggerCount; ++n) MIRNCore::KickTrigger(i, int(m_Triggers[n]));
    m_TriggerCount = 0;
}

void InstanceHolder::Play(float speed, bool flag) {
    if (m_State == kStateError) return;
    m_Speed = speed;
    m_Request = kRequestPlay;
    // Triggers queued before Play are dropped; to go with the new playback they must be kicked
    // after this call.
    m_TriggerCount = 0;
    // This bit is not a dirty mark. No update clears it, so it holds until the next Play sets or
    // removes it.
    m_DirtyFlags = uint8_t(flag ? m_DirtyFlags | kDirtyPlayFlag : m_DirtyFlags & ~kDirtyPlayFlag);
}

void InstanceHolder::Stop() {
    if (m_State == kStateError) return;
    m_Request = kRequestStop;
    m_TriggerCount = 0;
}

// Unlike Stop, this keeps the queued triggers.
void InstanceHolder::Pause() {
    if (m_State != kStateError) m_Request = kRequestPause;
}

// Triggers beyond kTriggerQueueSize are dropped silently until an update empties the queue. Each
// is stored in one byte, so numbers must lie between 0 and 255.
void InstanceHolder::KickTrigger(int trigger) {
    if (m_TriggerCount < kTriggerQueueSize) m_Triggers[m_TriggerCount++] = uint8_t(trigger);
}

// An unchanged matrix raises no flag, which spares the core a call when the host sets the same
// transform each frame. Elements outside kSignificant are ignored.
void InstanceHolder::SetTransform(const float* m) {
    bool same = true;
    for (int i : kSignificant) same = same && m_Transform[i] == m[i];
    if (same) return;
    for (int i : kSignificant) m_Transform[i] = m[i];
    m_DirtyFlags |= kDirtyTransform;
}

// Leaves m[3], m[7], m[11] and m[15] untouched; a caller that needs the full matrix fills them
// itself.
void InstanceHolder::GetTransform(float* m) const {
    for (int i : kSignificant) m[i] = m_Transform[i];
}

void InstanceHolder::SetModulateColor(float r, float g, float b) {
    m_Color[0] = r, m_Color[1] = g, m_Color[2] = b;
    m_DirtyFlags |= kDirtyColor;
}
// Shares its flag with the colour, so the next update sends all four components.
void InstanceHolder::SetModulateAlpha(float a) {
    m_Color[3] = a;
    m_DirtyFlags |= kDirtyColor;
}
// Play writes m_Speed as well, so the later of the two calls decides the speed.
void InstanceHolder::SetSpeed(float speed) {
    m_Speed = speed;
    m_DirtyFlags |= kDirtySpeed;
}
// This and the three setters below share one flag; changing one value sends all four.
void InstanceHolder::SetSoftParticleOffset(float v) {
    m_SoftParticleOffset = v;
    m_DirtyFlags |= kDirtyDepthValues;
}
void InstanceHolder::SetDepthBiasOffset(float v) {
    m_DepthBiasOffset = v;
    m_DirtyFlags |= kDirtyDepthValues;
}
void InstanceHolder::SetDepthBiasScale(float v) {
    m_DepthBiasScale = v;
    m_DirtyFlags |= kDirtyDepthValues;
}
void InstanceHolder::SetFogInfluence(float v) {
    m_FogInfluence = v;
    m_DirtyFlags |= kDirtyDepthValues;
}

// Reaches an existing core instance at once and is also remembered, so that SetupParameters
// applies it on the next Play. Before the instance exists, remembering is all that happens.
void InstanceHolder::SetDrawLayer(uint32_t layer) {
    m_RequestedDrawLayer = layer;
    if (m_CoreInstance.m_Serial != 0) MIRNCore::SetDrawLayer(m_CoreInstance, MIRNCore::eDrawLayerType(layer));
}

// Takes effect at once when the core instance exists, and SetupParameters sends it again on each
// Play.
void InstanceHolder::SetDrawPriority(uint8_t priority) {
    m_DrawPriority = priority;
    if (m_CoreInstance.m_Serial != 0) MIRNCore::SetDrawPriority(m_CoreInstance, priority);
}

void InstanceHolder::SetDrawableView(uint32_t view, bool flag) {
    if (view >= 8) return;
    m_DrawableView[view] = flag ? 1 : 0;
    m_DirtyFlags |= kDirtyVisibility;
}

void InstanceHolder::SetDrawableFlag(uint32_t mask) {
    m_DrawableFlag = mask;
    m_DirtyFlags |= kDirtyVisibility;
}

// A set bit means hidden: SetShow(2, false) turns a mask of 0 into 4, and SetShow(2, true) turns
// it back. Bits from 16 up leave the mask as it is.
void InstanceHolder::SetShow(uint32_t bit, bool show) {
    if (bit < 16) {
        const uint16_t b = uint16_t(1u << bit);
        m_ShowMask = uint16_t(show ? m_ShowMask & ~b : m_ShowMask | b);
    }
    m_DirtyFlags |= kDirtyVisibility;
}

// Passed straight on and not stored in the holder, so a call made before the core instance exists
// is not repeated later.
void InstanceHolder::SetUpdateStopAtHide(bool flag) { MIRNCore::SetUpdateStopAtHide(m_CoreInstance, flag); }

void InstanceHolder::GetViewCullingBoundingSphere(bool& enabled, float (&center)[3], float& radius) const {
    MIRNCore::GetViewCullingBoundingSphere(m_CoreInstance, enabled, center, radius);
}

void InstanceHolder::SetViewCullingBoundingSphere(bool enable, float radius) {
    MIRNCore::SetViewCullingBoundingSphere(m_CoreInstance, enable, radius);
}

// Just stored here; SetupParameters is what sends it, so a change reaches the core with the next
// Play.
void InstanceHolder::SetCallbackData(int a, int b) {
    m_CallbackData[0] = a;
    m_CallbackData[1] = b;
}

// The setting shares a byte with the dirty flags, but neither parameter pass clears it.
void InstanceHolder::SetAutoDelete(bool flag) {
    m_DirtyFlags = uint8_t(flag ? m_DirtyFlags | kDirtyAutoDelete : m_DirtyFlags & ~kDirtyAutoDelete);
}

void InstanceHolder::SetLabelTexture(const char* name, MIRNCore::ITexture* texture) {
    LabelEntry e{};
    if (name != nullptr) std::strncpy(e.name, name, kLabelLength);  // the last byte stays zero
    e.texture = texture;
    if (!m_Labels.PushBack(e)) return;  // no memory: the request is dropped, no reference taken
    // Keeps the texture alive while it is queued; UpdateParameters returns the reference after the
    // hand-over, or ReleaseLabels does on destruction.
    m_DirtyFlags |= kDirtyLabelTexture;
    if (texture != nullptr) texture->AddReference();
}

int32_t InstanceHolder::AddReference() { return ++m_ReferenceCount; }
int32_t InstanceHolder::GetReferenceCount() const { return m_ReferenceCount.load(); }

// Does not destroy the holder itself, so a caller inside a walk over liveSet keeps a valid set. A
// count that falls below zero does not queue the holder again.
void InstanceHolder::Release() {
    if (--m_ReferenceCount != 0) return;
    if (m_pWorkData == nullptr) return;
    Lock release(m_pWorkData->releaseMutex);
    m_pWorkData->releaseSet.insert(this);
}

// Speaks of the package alone, and is true after a failed load too; IsError tells the two apart.
bool InstanceHolder::IsReady() const { return m_pData->IsReady(); }
bool InstanceHolder::IsError() const { return m_pData->IsLoadError() || m_State == kStateError; }

// A pending request outranks the core: true right after Play although nothing has started, false
// right after Stop although the core still runs. A pending pause leaves the answer to the core.
bool InstanceHolder::IsPlaying() const {
    if (m_State == kStateError || m_Request == kRequestStop) return false;
    if (m_Request == kRequestPlay) return true;
    return m_CoreInstance.m_Serial != 0 && MIRNCore::IsPlaying(m_CoreInstance);
}

bool InstanceHolder::IsDrawing() const { return MIRNCore::IsDrawing(m_CoreInstance); }
int InstanceHolder::GetUsingSystemMemory() const { return MIRNCore::GetUsingSystemMemory(m_CoreInstance); }
int InstanceHolder::GetUsingVideoMemory() const { return MIRNCore::GetUsingVideoMemory(m_CoreInstance); }

namespace {

// The caller holds the live mutex. Instances of one package are added into one entry, and the map
// returns the entries sorted by name, which keeps the order of the debug lines steady.
std::map<std::string, Statistics> CollectStatistics(const std::set<InstanceHolder*>& live, bool playingOnly) {
    std::map<std::string, Statistics> byName;
    for (const InstanceHolder* h : live) {
        if (playingOnly && !h->IsPlaying()) continue;
        uint32_t t[4] = {0, 0, 0, 0};
        MIRNCore::GetProcessingTime(h->GetCoreInstance(), t[0], t[1], t[2], t[3]);
        Statistics& s = byName[h->GetData() != nullptr ? h->GetData()->GetName() : ""];
        ++s.count;
        if (h->IsDrawing()) ++s.drawing;
        // Scaled for the ms shown in the output: 1500 becomes 1.5.
        for (int i = 0; i < 4; ++i) s.times[i] += float(t[i]) * 0.001f;
    }
    return byName;
}

}  // namespace

// Adds one line per package with a playing instance after the text already in the buffer, which
// therefore has to be terminated on entry.
void InstanceHolder::DrawDebugInfoString(char* buffer, uint32_t size) {
    if (buffer == nullptr || size == 0 || m_pWorkData == nullptr) return;
    Lock live(m_pWorkData->liveMutex);
    for (const auto& entry : CollectStatistics(m_pWorkData->liveSet, true)) {
        const Statistics& s = entry.second;
        const float all = s.times[0] + s.times[1] + s.times[2] + s.times[3];
        Append(buffer, size, "%24s CNT[%3u] SU[%7.3lf] UP[%7.3lf] DP[%7.3lf] DL[%7.3lf] ALL[%7.3lf] ms\r\n",
               entry.first.c_str(), s.count, double(s.times[0]), double(s.times[1]), double(s.times[2]),
               double(s.times[3]), double(all));
    }
}

void InstanceHolder::DrawDebugInfo(bool playingOnly) {
    GraphicsDeviceBase* device = MIRNEngine_GetGraphicsDevice();
    if (device == nullptr || m_pWorkData == nullptr) return;
    Lock live(m_pWorkData->liveMutex);
    const std::map<std::string, Statistics> byName = CollectStatistics(m_pWorkData->liveSet, playingOnly);
    // The background grows by 15 per row: three packages give a height of 80, with rows at 30, 45
    // and 60.
    device->DrawQuad(0, 0, 1200, int(15 * byName.size() + 35), 0xAA000000u, 0xAA000000u);
    device->DrawAscii(5, 5, 0xFFFFFFFFu,
                      playingOnly ? "---- Playing Data Processing Time ----" : "---- All Data Processing Time ----");
    // The device's text is fixed-width, eight pixels a character.
    size_t widest = 0;
    for (const auto& entry : byName) widest = entry.first.size() > widest ? entry.first.size() : widest;
    int y = 30;
    for (const auto& entry : byName) {
        const Statistics& s = entry.second;
        const float all = s.times[0] + s.times[1] + s.times[2] + s.times[3];
        char line[160];
        std::snprintf(line, sizeof line, "CNT[%3u/%3u] SU[%7.3lf] UP[%7.3lf] DP[%7.3lf] DL[%7.3lf] ALL[%7.3lf] ms",
                      s.drawing, s.count, double(s.times[0]), double(s.times[1]), double(s.times[2]),
                      double(s.times[3]), double(all));
        device->DrawAscii(10, y, 0xFFFFFFFFu, entry.first.c_str());
        // The figures start in one column behind the longest name: 20 characters put them at 16 +
        // 160 = 176.
        device->DrawAscii(int(16 + 8 * widest), y, 0xFFFFFFFFu, line);
        y += 15;
    }
}

}  // namespace MIRNEngine
