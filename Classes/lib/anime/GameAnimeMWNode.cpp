/*
 * Connects scene nodes to the MIRNEngine effects engine. One process-wide engine is started on
 * first need and reached through a replaceable call table, while a node owns at most one instance
 * in it. StartFrame advances the engine for all instances; a node's update handles its play delay,
 * finish callback and queued triggers, and its draw queues a render command. Effect files reach
 * the engine through the onLoad callbacks, which check names before loading. An instance is used
 * only while the engine that made it is still running.
 */
#include "lib/anime/GameAnimeMWNode.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Engine/Listenner/DeviceOpenGL/DeviceParameter.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "gl/GLStateCache.h"
#include "lib/anime/MWEngineCalls.h"
#include "render/Renderer.h"
#include "common/CommonUtils.h"

namespace {

constexpr const char* kLabel = "initWithFilepath";
// Used for both the engine's viewport and binderPointMatrix; the two must agree or binder points
// drift away from their nodes. 250 pixels are 2.5 units.
constexpr float kPixelsPerUnit = 100.0f;
constexpr uint32_t kMaxData = 128;
constexpr uint32_t kMaxInstances = 1024;

MWEngineCalls defaultCalls() {
    MWEngineCalls c;
    c.initializeFor2D = &MIRNEngine_InitializeFor2D;
    c.uninitialize = &MIRNEngine_Uninitialize;
    c.update = &MIRNEngine_Update;
    c.setupDraw = &MIRNEngine_SetupDraw;
    c.setupDrawByView = &MIRNEngine_SetupDrawByView;
    c.createDataFromFile = &MIRNEngine_CreateData_FromFile;
    c.createInstance = &MIRNEngine_CreateInstance;
    c.deleteData = &MIRNEngine_DeleteData;
    c.deleteInstance = &MIRNEngine_DeleteInstance;
    c.setLowSpecMode = &MIRNEngine_SetLowSpecMode;
    c.play = &MIRNEngine_Play;
    c.stop = &MIRNEngine_Stop;
    c.pause = &MIRNEngine_Pause;
    c.isPlaying = &MIRNEngine_IsPlaying;
    c.kickTrigger = &MIRNEngine_KickTrigger;
    c.setTransform = &MIRNEngine_SetTransform;
    c.setModulateColor = &MIRNEngine_SetModulateColor;
    c.setModulateAlpha = &MIRNEngine_SetModulateAlpha;
    c.setSpeed = &MIRNEngine_SetSpeed;
    c.drawSingle = &MIRNEngine_DrawSingle;
    c.getTextureResourceTable = &MIRNEngine_GetTextureResourceTable;
    return c;
}

// The process-wide set-up: tried once; a failed start is remembered so no
// node calls into an engine that is not there.
struct EngineSetup {
    // The record stores a pointer to device, so both live in the same static object.
    MIRNEngine_InitializeParameters record{};
    MIRN_DeviceParameter_OpenGL device{};
    bool attempted = false;
    bool ready = false;
    // Counts successful starts: an instance made before a shut-down is gone
    // with that engine and must not be touched again.
    unsigned generation = 0;
};

EngineSetup& setup() {
    static EngineSetup s;
    return s;
}

// Running out of memory returns null instead of throwing through the engine. The array form must
// stay paired with the delete[] in releaseBytes.
void* allocateBytes(uint32_t size, MIRNEngine_MemoryAllocationType, const char*, uint32_t, const char*) {
    return new (std::nothrow) char[size];
}
void releaseBytes(void* p) { delete[] static_cast<char*>(p); }

// Hands the whole file back as a new array; a missing file gives a
// zero-length one (still an array, so the release call finds it).
bool giveFile(const FilePath& path, void** buffer, uint32_t* size) {
    // An empty path loads nothing. Refused names use this to answer with a zero-length file and
    // still report success.
    _drv::unique_array bytes = path.isEmpty() ? _drv::unique_array() : path.load();
    *size = bytes.size();
    // The empty case apart: the compiler cannot see that no byte is copied into it.
    if (*size == 0) {
        *buffer = new char[0];
        return true;
    }
    // The loaded bytes are freed when this function returns, so the engine gets its own array,
    // which giveBack later deletes.
    char* copy = new char[*size];
    std::memcpy(copy, bytes.data(), *size);
    *buffer = copy;
    return true;
}

// The second half of the load callbacks: a call whose *buffer is already set asks for that buffer
// to be released. Nulling it makes the next call a load again.
bool giveBack(void** buffer, uint32_t* size) {
    delete[] static_cast<char*>(*buffer);
    *buffer = nullptr;
    if (size) *size = 0;
    return true;
}

// Names inside downloaded packages: a relative name without "..", a
// leading slash or a scheme.
bool isPlainName(const std::string& name) {
    // The colon test keeps a name from bringing a scheme of its own into the path built around it.
    return name.find(':') == std::string::npos && CommonUtils::isSafePath(name);
}

// The part of a scheme path after its scheme must itself be a safe path.
bool isSafeSchemePath(const std::string& uri) {
    const size_t p = uri.find("://");
    if (p == std::string::npos) return false;
    const std::string rest = uri.substr(p + 3);
    return rest.find(':') == std::string::npos && CommonUtils::isSafePath(rest);
}

// "<folder>/<name><extension>" for a name from a package, or a refusal.
bool giveNamedFile(const char* name, const char* folder, const char* extension, const char* refusal, void** buffer,
                   uint32_t* size) {
    if (!buffer || !size) return false;
    // Releasing comes before any name check, so a buffer is freed whatever name accompanies the
    // call.
    if (*buffer) return giveBack(buffer, size);
    const std::string plain = name ? name : "";
    const std::string uri = std::string(folder ? folder : "") + "/" + plain + extension;
    if (!isPlainName(plain) || !isSafeSchemePath(uri)) {
        engine::Log::write(engine::LogLevel::Warning, "effects", refusal);
        return giveFile(FilePath(), buffer, size);
    }
    return giveFile(FilePath::createWithScheme(uri), buffer, size);
}

// Returns whether the engine is usable, starting it if no start has been tried since launch or
// since the last deleteInstance.
bool ensureEngine() {
    EngineSetup& s = setup();
    if (s.attempted) return s.ready;
    // Set before the outcome is known, so a failed start is not repeated for each new node.
    s.attempted = true;
    engine::Settings& settings = engine::Settings::shared();
    MIRNEngine_InitializeParameters& p = s.record;
    // Clears fields left by an earlier start; those not assigned below stay zero.
    std::memset(&p, 0, sizeof p);
    s.device = MIRN_DeviceParameter_OpenGL{2};
    // This setting counts blocks and is multiplied into bytes, unlike the settings below that are
    // already in bytes.
    p.UnitInstanceMemorySize =
        uint32_t(settings.getInt("game.effects.unit_instance_blocks")) * MIRNCore::kInstanceBlockSize;
    p.CacheBufferMemorySize = uint32_t(settings.getInt("game.effects.cache_buffer_bytes"));
    p.RenderCommandBufferMemorySize = uint32_t(settings.getInt("game.effects.render_command_bytes"));
    p.pDeviceParameter = &s.device;
    p.ObjectMaxCount = kMaxData;
    p.InstanceMaxCount = kMaxInstances;
    p.VertexCacheSize = uint32_t(settings.getInt("game.effects.vertex_cache_bytes"));
    p.IndexCacheSize = uint32_t(settings.getInt("game.effects.index_cache_bytes"));
    p.CatchUpFrameLimit = uint32_t(settings.getInt("game.effects.catch_up_frame_limit"));
    p.DisableLoaderThread = 1;
    p.pOnLoadBinary = &GameAnimeMWNode::onLoadBinary;
    p.pOnLoadTexture = &GameAnimeMWNode::onLoadTexture;
    p.pOnLoadReferenceVfx = &GameAnimeMWNode::onLoadReferenceVfx;
    p.MemoryMode = 1;
    p.pAllocateCallback = &allocateBytes;
    p.pReleaseCallback = &releaseBytes;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const MIRNEngine_Viewport2D viewport{0, 1, visible.width, visible.height, kPixelsPerUnit};
    s.ready = mwEngineCalls().initializeFor2D(&p, &viewport);
    // Instances carry the number current at their creation, so those from start 1 no longer match
    // after start 2.
    if (s.ready) ++s.generation;
    if (!s.ready)
        engine::Log::write(engine::LogLevel::Error, "effects",
                           "the effects engine did not start: effect nodes stay without instances");
    return s.ready;
}

}  // namespace

// Returns a reference, so an assignment through it redirects every later engine call made in this
// code.
MWEngineCalls& mwEngineCalls() {
    static MWEngineCalls calls = defaultCalls();
    return calls;
}

void resetMWEngineCalls() { mwEngineCalls() = defaultCalls(); }

GameAnimeMWNode::GameAnimeMWNode() = default;

GameAnimeMWNode::~GameAnimeMWNode() {
    // Goes through liveInstance because an instance from an engine already shut down must not be
    // deleted again.
    if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().deleteInstance(instance);
    releaseBinderPoints();
}

// Uniques: senders from 1, receivers from kReceiverUnique + 1; 0 is none.
namespace {
constexpr uint32_t kReceiverUnique = 0x10000u;
}

// One stateless table serves all nodes; the user pointer is the node given to createInstance.
// Counts are read at call time, so setBinderPoints takes effect without a new instance. The engine
// hands a point's unique back as the object pointer, which is narrowed to 32 bits again.
const MIRNEngine_InstanceCallbackParameters& GameAnimeMWNode::binderCallbacks() {
    static const MIRNEngine_InstanceCallbackParameters callbacks = {
        nullptr,
        [](void* user) { return int(static_cast<GameAnimeMWNode*>(user)->_binderSenders.size()); },
        [](void* user) { return int(static_cast<GameAnimeMWNode*>(user)->_binderReceivers.size()); },
        [](void*, int index) { return uint32_t(index + 1); },
        [](void*, int index) { return kReceiverUnique + uint32_t(index + 1); },
        [](void* user, void* object, int, const char*, float* out) {
            return static_cast<GameAnimeMWNode*>(user)->binderPointMatrix(uint32_t(uintptr_t(object)), out);
        },
    };
    return callbacks;
}

// A point's position in its list determines its unique, so a new order changes which node a unique
// refers to.
void GameAnimeMWNode::setBinderPoints(const std::vector<engine::Node*>& senders,
                                      const std::vector<engine::Node*>& receivers) {
    // Held until replaced or the node goes.
    _binderSenders.assign(senders.begin(), senders.end());
    _binderReceivers.assign(receivers.begin(), receivers.end());
}

void GameAnimeMWNode::releaseBinderPoints() {
    _binderSenders.clear();
    _binderReceivers.clear();
}

// Turns a unique back into a list index: 2 is the second sender and 0x10002 the second receiver.
// The ranges stay apart only while there are at most 0x10000 senders. Zero, an index past the end
// or an empty slot returns false and leaves out untouched.
bool GameAnimeMWNode::binderPointMatrix(uint32_t unique, float* out) const {
    const bool receiver = unique > kReceiverUnique;
    const std::vector<engine::RefPtr<engine::Node>>& points = receiver ? _binderReceivers : _binderSenders;
    const uint32_t index = (receiver ? unique - kReceiverUnique : unique) - 1u;
    if (unique == 0 || index >= points.size() || !points[index]) return false;
    const engine::Node* n = points[index].get();
    const engine::Size size = n->getContentSize();
    // The point is the middle of the node's content box, not its anchor.
    const engine::Vec2 at = n->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // The same place as an instance's transform in the 2D set-up: from the
    // view's centre, in units, y flipped.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    std::memset(out, 0, 16 * sizeof(float));
    // An identity matrix with the translation in elements 12 and 13. With a 1280 x 720 view, a
    // world point (840, 260) becomes (2, -1).
    out[0] = out[5] = out[10] = out[15] = 1.0f;
    out[12] = (at.x - visible.width * 0.5f) / kPixelsPerUnit;
    out[13] = (at.y - visible.height * 0.5f) / kPixelsPerUnit;
    return true;
}

// The node is returned even when initialisation fails; it then has no instance, and playback calls
// do nothing to the engine. Only lowSpec 1 turns the mode on, and it applies to the whole engine,
// not just this node.
GameAnimeMWNode* GameAnimeMWNode::create(const FilePath& path, int lowSpec) {
    auto* node = new GameAnimeMWNode();
    node->initWithFilepath(path);
    node->changeLowSpecMode(lowSpec == 1);
    return node;
}

bool GameAnimeMWNode::initWithFilepath(const FilePath& path) {
    if (!init()) return false;
    _waitFrames = 0;
    _paused = false;
    if (!ensureEngine()) return false;
    const std::string scheme = path.make_scheme_path();
    MWEngineCalls& calls = mwEngineCalls();
    MIRNEngine_Data* data = calls.createDataFromFile(scheme.c_str(), nullptr, __FILE__, __LINE__, kLabel);
    if (!data) return false;
    // The engine keeps this as the callbacks' user pointer, so the instance must not outlive the
    // node; the destructor deletes it.
    _instance = calls.createInstance(data, &binderCallbacks(), this, __FILE__, __LINE__, kLabel);
    _engineGeneration = setup().generation;
    // The data handle is needed only to create the instance and is given up whether or not that
    // succeeded.
    calls.deleteData(data);
    _filePath = scheme;
    return true;
}

// The gate for every use of _instance. It gives null when the engine is down or has been restarted
// since, even though the stored pointer is still set.
MIRNEngine_Instance* GameAnimeMWNode::liveInstance() const {
    const EngineSetup& s = setup();
    return s.ready && s.generation == _engineGeneration ? _instance : nullptr;
}

bool GameAnimeMWNode::IsPlaying() const {
    MIRNEngine_Instance* instance = liveInstance();
    return instance && mwEngineCalls().isPlaying(instance);
}

// Only records the request; update starts the effect. With a delay of 2, two updates count down
// and the third plays. A finished node can be played again this way.
void GameAnimeMWNode::Play(unsigned delayFrames) {
    _playDelay = delayFrames;
    _state = PlayRequested;
}

// The state is left as it is: a node in Playing reaches Finished, and its callback, in a later
// update that sees the engine no longer playing it.
void GameAnimeMWNode::Stop() {
    if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().stop(instance);
}

// The flag keeps engine calls strictly alternating; a second pause call would set the effect
// running again.
void GameAnimeMWNode::Pause() {
    if (_paused) return;
    _paused = true;
    if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().pause(instance);
}

void GameAnimeMWNode::resumeAnime() {
    if (!_paused) return;
    _paused = false;
    // The engine's pause call toggles.
    if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().pause(instance);
}

void GameAnimeMWNode::SetPlaySpeedRatio(float ratio) {
    if (ratio == _speedRatio) return;
    // Remembered even without a live instance, because update passes the ratio along when it
    // starts the effect.
    _speedRatio = ratio;
    if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().setSpeed(instance, ratio);
}

void GameAnimeMWNode::KickTrigger(int trigger) {
    if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().kickTrigger(instance, trigger);
}

void GameAnimeMWNode::changeLowSpecMode(bool lowSpec) {
    if (isEngineReady()) mwEngineCalls().setLowSpecMode(lowSpec);
}

// Converts 0..255 channels to 0..1, so 51 becomes 0.2. Opacity goes through a separate engine
// call.
void GameAnimeMWNode::updateColor() {
    MIRNEngine_Instance* instance = liveInstance();
    if (!instance) return;
    const engine::Color3B& c = getDisplayedColor();
    mwEngineCalls().setModulateColor(instance, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
    mwEngineCalls().setModulateAlpha(instance, getDisplayedOpacity() / 255.0f);
}

void GameAnimeMWNode::onEnter() {
    GameAnimeNode::onEnter();
    // Updates run only between onEnter and onExit, so delays, finish checks and triggers stand
    // still while the node is off stage.
    scheduleUpdate();
}

void GameAnimeMWNode::onExit() {
    unscheduleUpdate();
    GameAnimeNode::onExit();
}

void GameAnimeMWNode::update(float) {
    // Wait frames hold back everything below, including the play delay and triggers.
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    if (_state == PlayRequested) {
        if (_playDelay > 0) {
            --_playDelay;
        } else {
            if (MIRNEngine_Instance* instance = liveInstance()) mwEngineCalls().play(instance, _speedRatio, false);
            _state = Playing;
        }
    }
    // Also checked in the update that started the effect. Without a live instance IsPlaying is
    // false, so such a node finishes at once and its callback still runs.
    if (_state == Playing && !IsPlaying()) {
        _state = Finished;
        // The callback may take the node out of the manager and its layer.
        bool last = false;
        {
            // Keeps the node alive through the callback. A count of 1 afterwards means this holder
            // is the last one, so the node is destroyed at the closing brace and no member may be
            // touched after that; hence the local flag and the early return.
            engine::RefPtr<GameAnimeMWNode> self(this);
            if (_finishCallback) _finishCallback(this);
            last = getReferenceCount() == 1;
        }
        if (last) return;
    }
    // One trigger per update, in the order queued, whether or not the effect is playing.
    if (!_triggers.empty()) {
        const int trigger = _triggers.front();
        _triggers.pop_front();
        KickTrigger(trigger);
    }
}

void GameAnimeMWNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    MIRNEngine_Instance* instance = liveInstance();
    if (!isVisible() || !instance) return;
    mwEngineCalls().setTransform(instance, transform.m);
    _command.init(getGlobalZOrder(), transform, flags);
    // Runs later, when the renderer works through its commands, so liveness is checked again in
    // case the engine was shut down in between. The command is a member and must stay valid until
    // then.
    _command.func = [this]() {
        MIRNEngine_Instance* live = liveInstance();
        if (!live) return;
        engine::GLStateCache& cache = engine::GLStateCache::shared();
        cache.resetForForeignDraw();
        mwEngineCalls().drawSingle(live, true);
        // The engine changed GL behind the cache's back.
        cache.invalidate();
    };
    renderer->addCommand(&_command);
}

void GameAnimeMWNode::Setup() { ensureEngine(); }

bool GameAnimeMWNode::isEngineReady() { return setup().attempted && setup().ready; }

// Call once per frame, before the nodes' draw commands run: it advances all instances together, so
// a second call would speed up every effect.
void GameAnimeMWNode::StartFrame(float dt) {
    if (!isEngineReady()) return;
    MWEngineCalls& calls = mwEngineCalls();
    // Seconds become 1/60 s steps: a dt of 1/60 advances by 1, and 1/30 by 2.
    calls.update(dt * 60.0f, nullptr);
    calls.setupDraw();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Scales the direction (-1, -2, -3) to unit length, about (-0.27, -0.53, -0.80).
    const float length = std::sqrt(1.0f + 4.0f + 9.0f);
    const float light[3] = {-1.0f / length, -2.0f / length, -3.0f / length};
    const float directional[3] = {1, 1, 1};
    const float environment[3] = {0.3f, 0.3f, 0.3f};
    calls.setupDrawByView(0, 0xFFFFFFFFu, uint32_t(visible.width), uint32_t(visible.height), nullptr, nullptr,
                          nullptr, light, directional, environment, nullptr, nullptr);
}

// Shuts down the whole engine, not one node's instance. Clearing attempted lets the next
// ensureEngine start it again, but existing nodes stay without a live instance until they are
// initialised anew.
void GameAnimeMWNode::deleteInstance() {
    EngineSetup& s = setup();
    if (s.attempted && s.ready) mwEngineCalls().uninitialize();
    s.attempted = false;
    s.ready = false;
}

const MIRNEngine_InitializeParameters& GameAnimeMWNode::getInitializeRecord() { return setup().record; }

std::vector<std::string> GameAnimeMWNode::getTextureNames(const FilePath& path) {
    std::vector<std::string> names;
    if (!ensureEngine()) return names;
    _drv::unique_array bytes = path.load();
    if (bytes.empty()) return names;
    MWEngineCalls& calls = mwEngineCalls();
    // The first call, without a table, only asks for the count; the second fills a table of that
    // size.
    const uint32_t count = calls.getTextureResourceTable(bytes.data(), bytes.size(), nullptr);
    if (count == 0) return names;
    std::vector<const char*> table(count, nullptr);
    const uint32_t filled = calls.getTextureResourceTable(bytes.data(), bytes.size(), table.data());
    // Bounded by both counts, so neither unfilled slots nor entries past the table are read. Names
    // are copied into strings, so the result does not depend on the file bytes freed on return.
    for (uint32_t i = 0; i < count && i < filled; ++i)
        if (table[i]) names.emplace_back(table[i]);
    return names;
}

// Expects a complete scheme path, the form initWithFilepath hands to the engine. Like the other
// two loaders, it both loads and releases, depending on whether *buffer is set.
bool GameAnimeMWNode::onLoadBinary(const char* name, void** buffer, uint32_t* size) {
    if (!buffer || !size) return false;
    if (*buffer) return giveBack(buffer, size);
    const std::string uri = name ? name : "";
    if (!isSafeSchemePath(uri)) {
        engine::Log::write(engine::LogLevel::Warning, "effects", "refused effect file name");
        return giveFile(FilePath(), buffer, size);
    }
    return giveFile(FilePath::createWithScheme(uri), buffer, size);
}

// Texture names come without an extension; ".dds" is added here, so "spark" loads "spark.dds" from
// the folder.
bool GameAnimeMWNode::onLoadTexture(const char* name, const char* folder, void*, void** buffer, uint32_t* size) {
    return giveNamedFile(name, folder, ".dds", "refused effect texture name", buffer, size);
}

bool GameAnimeMWNode::onLoadReferenceVfx(const char* name, const char* folder, void*, void** buffer,
                                         uint32_t* size) {
    return giveNamedFile(name, folder, ".vfxb", "refused referenced effect name", buffer, size);
}
