/*
 * Simulates cue playback as timed state, without producing sound. A cue sheet is parsed from text
 * into an ACB object, a player is pointed at one of its cues, and starting the player adds a
 * Playback record to the shared AtomState under a new id. criAtomEx_ExecuteMain then measures the
 * time passed, moves tweens and playbacks on by it and erases the playbacks that have ended;
 * status, time and volume queries only read what is there. Handles are raw pointers owned by the
 * caller, and playbacks point back to their player and sheet, so destroying either erases its
 * playbacks first.
 */
#include "Cri/CriAtom.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "base/Log.h"

namespace {

const char* kTag = "CriAtom";

enum class Fade { None, In, Out };

// One started sound. It holds a copy of the cue, but cue.name still points into the sheet's
// strings, so a playback must not outlive its acb. The player pointer is followed for volume,
// tweens and fade times, so it must not outlive its player either.
struct Playback {
    CriAtomExPlayerHn player = nullptr;
    CriAtomExAcbHn acb = nullptr;
    CriAtomExCueInfo cue{};
    int64_t time = 0;
    bool paused = false;
    Fade fade = Fade::None;
    int64_t fadeElapsed = 0;
    int64_t fadeDuration = 0;
    // Milliseconds the playback is kept, at gain 0, after its fade-out has finished.
    int64_t endDelay = 0;
    float fadeFrom = 1.0f;  // gain when the current fade began
};

// Everything the calls share. Playbacks live here by id rather than inside their player, so an id
// that has gone is simply not found. The map is ordered, and erasing one entry leaves iterators to
// the others valid.
struct AtomState {
    bool initialized = false;
    bool acfRegistered = false;
    bool soundStopped = false;
    std::function<int64_t()> clock;
    // False until a first clock reading exists; the next criAtomEx_ExecuteMain then only records
    // the time and advances nothing.
    bool haveLast = false;
    int64_t last = 0;
    CriAtomExPlaybackId nextPlayback = 1;
    std::map<CriAtomExPlaybackId, Playback> playbacks;
    // Tweens are listed here so that criAtomEx_ExecuteMain can move them whether or not a player
    // uses them.
    std::vector<CriAtomExTweenHn> tweens;
    int32_t voicePools = 0;
    int32_t acbs = 0;
    int32_t nextDbas = 1;
};

// Never destroyed: the process-wide library context may finalise the
// library from a static destructor at exit.
AtomState& state() {
    static AtomState* s = new AtomState();
    return *s;
}

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// All time is read through here, so an installed clock replaces the steady clock completely.
int64_t now() { return state().clock ? state().clock() : steadyMs(); }

}  // namespace

struct CriAtomExAcbObj {
    std::vector<CriAtomExCueInfo> cues;
    std::vector<std::string> names;
    // Filled once the sheet is read; a name listed twice finds its first cue.
    std::unordered_map<CriAtomExCueId, size_t> byId;
    std::unordered_map<std::string, size_t> byName;
    void index() {
        for (size_t i = 0; i < cues.size(); ++i) {
            // The parser leaves name null, because the strings reach their final place only once
            // the whole sheet has been read.
            cues[i].name = names[i].c_str();
            byId.emplace(cues[i].id, i);
            byName.emplace(names[i], i);
        }
    }
    const CriAtomExCueInfo* find(CriAtomExCueId id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : &cues[it->second];
    }
    const CriAtomExCueInfo* find(const char* name) const {
        // The map is keyed by std::string, which cannot be built from a null pointer.
        if (!name) return nullptr;
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : &cues[it->second];
    }
};

// A multiplier moving in a straight line from from to target. value is the current result and
// keeps its last setting when the tween is not active.
struct CriAtomExTweenObj {
    float value = 1.0f;
    float from = 1.0f;
    float target = 1.0f;
    int64_t elapsed = 0;
    int64_t duration = 0;
    bool active = false;
};

// Settings for the next start plus the state shared by this player's sounds. cue points into the
// sheet's cue vector, so after a sheet is released a cue must be set again before the next start.
struct CriAtomExPlayerObj {
    CriAtomExAcbHn acb = nullptr;
    const CriAtomExCueInfo* cue = nullptr;
    float volume = 1.0f;
    float appliedVolume = 1.0f;  // what playing sounds use until UpdateAll
    bool paused = false;
    bool fader = false;
    int32_t fadeIn = 0, fadeOut = 0, endDelay = 0;
    int64_t startTime = 0;
    int32_t priority = 0;
    // error is set by a start without a cue and cleared by the next good start. started separates
    // a player whose sounds ran out from one that was stopped or never used.
    bool started = false, error = false;
    std::vector<CriAtomExTweenHn> tweens;
    CriAtomExPlaybackId latest = CRIATOMEX_INVALID_PLAYBACK_ID;
};

struct CriAtomExVoicePoolObj {
    int32_t voices = 0;
};

namespace {

// Gives the fader's gain from the elapsed part of the fade. A fade-in from 0 over 200 ms stands at
// 0.25 after 50 ms; a fade-out that begins there and lasts 100 ms stands at 0.125 after 50 ms. A
// duration of 0 counts as finished, which also avoids dividing by zero.
float fadeGain(const Playback& p) {
    if (p.fade == Fade::None) return 1.0f;
    const float t = p.fadeDuration <= 0 ? 1.0f : std::min(1.0f, float(p.fadeElapsed) / float(p.fadeDuration));
    return p.fade == Fade::In ? p.fadeFrom + (1.0f - p.fadeFrom) * t : p.fadeFrom * (1.0f - t);
}

void startFadeOut(Playback& p, const CriAtomExPlayerObj& player) {
    // The gain must be taken before the fade fields are overwritten. Starting from it lets a sound
    // caught halfway through its fade-in go down from that level instead of jumping to full volume
    // first.
    const float gain = fadeGain(p);
    p.fade = Fade::Out;
    p.fadeFrom = gain;
    p.fadeElapsed = 0;
    p.fadeDuration = player.fadeOut;
    p.endDelay = player.endDelay;
}

// Visits the playbacks of one player in id order. A visitor returns false to have its playback
// erased, and must not erase entries itself, as the loop holds an iterator to the current one.
void forEachOf(CriAtomExPlayerHn player, const std::function<bool(CriAtomExPlaybackId, Playback&)>& visit) {
    auto& all = state().playbacks;
    for (auto it = all.begin(); it != all.end();) {
        if (it->second.player == player && !visit(it->first, it->second)) {
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

// False when the playback has ended.
bool advance(Playback& p, int64_t dt) {
    // A paused playback keeps both its position and its fade, so a fade-out on a paused sound does
    // not finish until the sound is resumed.
    if (p.paused) return true;
    p.time += dt;
    if (p.fade != Fade::None) {
        p.fadeElapsed += dt;
        // With a fade of 300 ms and an end delay of 100 ms the playback goes once 400 ms have
        // passed; from 300 ms on it is silent but still counts as playing.
        if (p.fade == Fade::Out && p.fadeElapsed >= p.fadeDuration + p.endDelay) return false;
        if (p.fade == Fade::In && p.fadeElapsed >= p.fadeDuration) p.fade = Fade::None;
    }
    // A looping cue runs until it is stopped or faded out, and its time keeps growing past the cue
    // length. Other cues end at their length, even in the middle of a fade.
    return p.cue.loop || p.time < p.cue.length;
}

void advanceTween(CriAtomExTweenObj& t, int64_t dt) {
    if (!t.active) return;
    t.elapsed += dt;
    // Landing exactly on the target avoids rounding leftovers. It also means the division below is
    // reached only with a duration greater than 0.
    if (t.elapsed >= t.duration) {
        t.value = t.target;
        t.active = false;
        return;
    }
    t.value = t.from + (t.target - t.from) * (float(t.elapsed) / float(t.duration));
}

}  // namespace

// ---------------------------------------------------------------- library

void criAtomEx_SetDefaultConfig(CriAtomExConfig* config) {
    if (config) *config = {65, 2, 44100, 33, 2, 44100};
}

// The configuration is not read. A second call without a finalize in between returns false and
// changes nothing. Clearing haveLast keeps the time before this call from being played.
bool criAtomEx_Initialize(const CriAtomExConfig*) {
    AtomState& s = state();
    if (s.initialized) return false;
    s.initialized = true;
    s.soundStopped = false;
    s.haveLast = false;
    return true;
}

// Drops the playbacks and the ACF flag only. Players, sheets, tweens, pools and the time source
// stay as they are, and their owners still have to free what they created.
void criAtomEx_Finalize() {
    AtomState& s = state();
    if (!s.playbacks.empty()) s.playbacks.clear();
    s.initialized = false;
    s.acfRegistered = false;
}

bool criAtomEx_IsInitialized() { return state().initialized; }

void criAtomEx_SetTimeSource(std::function<int64_t()> msClock) {
    state().clock = std::move(msClock);
    // Two clocks need not share a starting point, so the old reading is dropped; otherwise the
    // difference between them would be played as elapsed time.
    state().haveLast = false;
}

void criAtomEx_ExecuteMain() {
    AtomState& s = state();
    const int64_t t = now();
    // A clock that steps backwards counts as no time passed, so positions and fades never run in
    // reverse.
    const int64_t dt = s.haveLast ? std::max<int64_t>(0, t - s.last) : 0;
    // The reading is stored even while sound is stopped, so the stopped time is not caught up
    // later.
    s.last = t;
    s.haveLast = true;
    if (s.soundStopped || dt == 0) return;
    for (CriAtomExTweenHn tween : s.tweens) advanceTween(*tween, dt);
    // The iterator must come from erase when a playback ends, since the erased one can no longer
    // be advanced.
    for (auto it = s.playbacks.begin(); it != s.playbacks.end();) {
        it = advance(it->second, dt) ? std::next(it) : s.playbacks.erase(it);
    }
}

void criAtomEx_StopSound_ANDROID() { state().soundStopped = true; }

// The time away is not played.
void criAtomEx_StartSound_ANDROID() {
    AtomState& s = state();
    s.soundStopped = false;
    // Needed when criAtomEx_ExecuteMain was not called while sound was stopped: last would still
    // be the time before the stop, and the whole gap would be played at once.
    s.last = now();
    s.haveLast = true;
}

bool criAtomEx_IsSoundStopped() { return state().soundStopped; }

// Four bits per sample for each channel: 2 channels at 44100 Hz give 352800 bits per second.
int32_t criAtom_CalculateAdxBitrate(int32_t channels, int32_t samplingRate) { return channels * samplingRate * 4; }

// Only hands out a number, counting up from 1; -1 marks a missing or non-positive configuration.
int32_t criAtomDbas_Create(const CriAtomDbasConfig* config) {
    if (!config || config->max_streams <= 0 || config->max_bps <= 0) return -1;
    return state().nextDbas++;
}

void criAtomDbas_Destroy(int32_t) {}

bool criAtomEx_RegisterAcfFile(CriFsBinderHn binder, const char* path, void*, int32_t) {
    std::string text;
    if (!path || !cri::readWholeFile(binder, path, text)) {
        ENGINE_LOGW(kTag, "no sound configuration at \"%s\"", path ? path : "");
        return false;
    }
    // Only the first eight characters are compared, so what follows them is not checked. A shorter
    // text compares as different and is refused.
    if (text.compare(0, 8, "TV2ACF 1") != 0) {
        ENGINE_LOGW(kTag, "\"%s\" is not a sound configuration", path);
        return false;
    }
    state().acfRegistered = true;
    return true;
}

void criAtomEx_UnregisterAcf() { state().acfRegistered = false; }

bool criAtomEx_IsAcfRegistered() { return state().acfRegistered; }

// ---------------------------------------------------------------- voice pools

CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaVoicePool(const CriAtomExHcaVoicePoolConfig* config, void*,
                                                             int32_t) {
    // A pool without voices is refused before it is counted, so the counter matches the pools
    // handed out and criAtomExVoicePool_Free can lower it by one for each.
    if (!config || config->num_voices <= 0) return nullptr;
    ++state().voicePools;
    return new CriAtomExVoicePoolObj{config->num_voices};
}

CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaMxVoicePool(const CriAtomExHcaMxVoicePoolConfig* config, void*,
                                                               int32_t) {
    if (!config || config->num_voices <= 0) return nullptr;
    ++state().voicePools;
    return new CriAtomExVoicePoolObj{config->num_voices};
}

void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool) {
    if (!pool) return;
    --state().voicePools;
    delete pool;
}

int32_t criAtomExVoicePool_GetNumAllocated() { return state().voicePools; }

// ---------------------------------------------------------------- cue sheets

bool cri::parseCueSheet(const std::string& text, std::vector<CriAtomExCueInfo>& cues, std::vector<std::string>& names,
                        std::string* error) {
    cues.clear();
    names.clear();
    // A failure at any line empties both outputs, so a caller never sees half a sheet.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        cues.clear();
        names.clear();
        return false;
    };
    std::istringstream in(text);
    std::string line;
    bool header = false;
    int lineNo = 0;
    std::vector<std::pair<CriAtomExCueInfo, std::string>> rows;
    std::unordered_set<long long> ids;  // a scan of the rows per line made a long sheet quadratic
    while (std::getline(in, line)) {
        ++lineNo;
        // Sheets saved with CRLF line ends leave a carriage return after getline, which would
        // otherwise spoil the header or the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            // The first line that is neither blank nor a comment must be exactly this header.
            if (line != "TV2ACB 1") return fail("not a cue sheet");
            header = true;
            continue;
        }
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string piece;
        while (std::getline(fields, piece, ',')) f.push_back(piece);
        // A line such as "12,theme,9000,loop" gives id 12, the name theme, 9000 ms and looping. A
        // fourth field is accepted only when it is the word loop.
        if (f.size() < 3 || f.size() > 4 || (f.size() == 4 && f[3] != "loop"))
            return fail("line " + std::to_string(lineNo) + ": want id,name,length[,loop]");
        char* end = nullptr;
        errno = 0;
        const long long id = std::strtoll(f[0].c_str(), &end, 10);
        // An empty field also leaves *end at zero, so it needs its own test. errno catches numbers
        // too large for long long, and the range test those too large for a cue id. Because errno
        // must be 0 to get past this line, the length below can use it without another reset.
        if (f[0].empty() || *end || errno || id < INT32_MIN || id > INT32_MAX)
            return fail("line " + std::to_string(lineNo) + ": bad cue id");
        const long long length = std::strtoll(f[2].c_str(), &end, 10);
        if (f[2].empty() || *end || errno || length < 0) return fail("line " + std::to_string(lineNo) + ": bad length");
        const bool loop = f.size() == 4;
        // A cue of length 0 that does not loop would end at its first advance.
        if (length == 0 && !loop) return fail("line " + std::to_string(lineNo) + ": a cue of length 0 must loop");
        if (!ids.insert(id).second) return fail("line " + std::to_string(lineNo) + ": cue id listed twice");
        rows.push_back({CriAtomExCueInfo{static_cast<CriAtomExCueId>(id), nullptr, length, loop}, f[1]});
    }
    if (!header) return fail("not a cue sheet");
    for (auto& row : rows) {
        cues.push_back(row.first);
        names.push_back(row.second);
    }
    return true;
}

CriAtomExAcbHn criAtomExAcb_LoadAcbFile(CriFsBinderHn acbBinder, const char* acbPath, CriFsBinderHn, const char*,
                                        void*, int32_t) {
    std::string text, why;
    if (!acbPath || !cri::readWholeFile(acbBinder, acbPath, text)) {
        ENGINE_LOGW(kTag, "no cue sheet at \"%s\"", acbPath ? acbPath : "");
        return nullptr;
    }
    // The unique_ptr frees the sheet when parsing fails; it is released to the caller only after
    // indexing and counting.
    auto acb = std::make_unique<CriAtomExAcbObj>();
    if (!cri::parseCueSheet(text, acb->cues, acb->names, &why)) {
        ENGINE_LOGW(kTag, "cue sheet \"%s\": %s", acbPath, why.c_str());
        return nullptr;
    }
    acb->index();
    ++state().acbs;
    return acb.release();
}

void criAtomExAcb_Release(CriAtomExAcbHn acb) {
    if (!acb) return;
    auto& all = state().playbacks;
    // These playbacks go first because their cue names point into the sheet about to be deleted.
    for (auto it = all.begin(); it != all.end();) it = it->second.acb == acb ? all.erase(it) : std::next(it);
    --state().acbs;
    delete acb;
}

bool criAtomExAcb_ExistsId(CriAtomExAcbHn acb, CriAtomExCueId id) { return acb && acb->find(id); }

bool criAtomExAcb_ExistsName(CriAtomExAcbHn acb, const char* name) { return acb && acb->find(name); }

bool criAtomExAcb_GetCueInfoById(CriAtomExAcbHn acb, CriAtomExCueId id, CriAtomExCueInfo* info) {
    const CriAtomExCueInfo* cue = acb ? acb->find(id) : nullptr;
    if (!cue || !info) return false;
    *info = *cue;
    return true;
}

int32_t criAtomExAcb_GetNumLoaded() { return state().acbs; }

// ---------------------------------------------------------------- players

CriAtomExPlayerHn criAtomExPlayer_Create(const void*, void*, int32_t) { return new CriAtomExPlayerObj(); }

void criAtomExPlayer_Destroy(CriAtomExPlayerHn player) {
    if (!player) return;
    // Playbacks follow their player pointer for volume and fade times, so none may remain once the
    // player is deleted. The sounds end at once, even with a fader attached.
    forEachOf(player, [](CriAtomExPlaybackId, Playback&) { return false; });
    delete player;
}

void criAtomExPlayer_SetCueId(CriAtomExPlayerHn player, CriAtomExAcbHn acb, CriAtomExCueId id) {
    if (!player) return;
    player->acb = acb;
    // An unknown id or a null sheet leaves no cue. Nothing is reported here; the next start fails
    // and puts the player in the error state.
    player->cue = acb ? acb->find(id) : nullptr;
}

void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const char* name) {
    if (!player) return;
    player->acb = acb;
    player->cue = acb ? acb->find(name) : nullptr;
}

CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player) {
    if (!player) return CRIATOMEX_INVALID_PLAYBACK_ID;
    if (!player->cue) {
        player->error = true;
        return CRIATOMEX_INVALID_PLAYBACK_ID;
    }
    player->error = false;
    player->started = true;
    Playback p;
    p.player = player;
    p.acb = player->acb;
    p.cue = *player->cue;
    p.time = player->startTime;
    p.paused = player->paused;
    if (player->fader) {
        // The new playback is not in the table yet, so only older sounds are faded. Those already
        // fading out are left alone, as restarting their fade would keep them alive longer.
        forEachOf(player, [&](CriAtomExPlaybackId, Playback& old) {
            if (old.fade != Fade::Out) startFadeOut(old, *player);
            return true;
        });
        if (player->fadeIn > 0) {
            p.fade = Fade::In;
            p.fadeFrom = 0.0f;
            p.fadeDuration = player->fadeIn;
        }
    }
    AtomState& s = state();
    const CriAtomExPlaybackId id = s.nextPlayback++;
    // Skips the reserved invalid id when the counter reaches it and goes on from 1, so 0 is not
    // handed out.
    if (s.nextPlayback == CRIATOMEX_INVALID_PLAYBACK_ID) s.nextPlayback = 1;
    s.playbacks[id] = p;
    player->latest = id;
    // The applied volume belongs to the player, so a start also brings its older sounds to the
    // newest volume.
    player->appliedVolume = player->volume;
    return id;
}

void criAtomExPlayer_Stop(CriAtomExPlayerHn player) {
    if (!player) return;
    forEachOf(player, [&](CriAtomExPlaybackId, Playback& p) {
        // Without a fader the sounds are erased now. With one they remain, and the player reports
        // playing, until criAtomEx_ExecuteMain has run the fade and the end delay.
        if (!player->fader) return false;
        if (p.fade != Fade::Out) startFadeOut(p, *player);
        return true;
    });
    player->started = false;
}

void criAtomExPlayer_Pause(CriAtomExPlayerHn player, bool sw) {
    if (!player) return;
    // Kept on the player as well, so a sound started while it is paused begins paused.
    player->paused = sw;
    forEachOf(player, [&](CriAtomExPlaybackId, Playback& p) {
        p.paused = sw;
        return true;
    });
}

bool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player) { return player && player->paused; }

void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, float volume) {
    if (player) player->volume = volume;
}

void criAtomExPlayer_UpdateAll(CriAtomExPlayerHn player) {
    if (player) player->appliedVolume = player->volume;
}

void criAtomExPlayer_SetVoicePriority(CriAtomExPlayerHn player, int32_t priority) {
    if (player) player->priority = priority;
}

void criAtomExPlayer_SetStartTime(CriAtomExPlayerHn player, int64_t ms) {
    if (player) player->startTime = std::max<int64_t>(0, ms);
}

int64_t criAtomExPlayer_GetTime(CriAtomExPlayerHn player) {
    if (!player) return -1;
    // Follows the latest start only; older sounds that are still fading out do not count. The time
    // includes the start offset and leaves out pauses.
    auto it = state().playbacks.find(player->latest);
    return it == state().playbacks.end() ? -1 : it->second.time;
}

CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player) {
    if (!player) return CRIATOMEXPLAYER_STATUS_ERROR;
    // The error is tested first, so after a failed start the player reports an error even while
    // earlier sounds go on playing.
    if (player->error) return CRIATOMEXPLAYER_STATUS_ERROR;
    bool live = false;
    forEachOf(player, [&](CriAtomExPlaybackId, Playback&) {
        live = true;
        return true;
    });
    if (live) return CRIATOMEXPLAYER_STATUS_PLAYING;
    // Nothing is live here. A player that was started and not stopped has played to its end; one
    // that was stopped, or never started, reports stop.
    return player->started ? CRIATOMEXPLAYER_STATUS_PLAYEND : CRIATOMEXPLAYER_STATUS_STOP;
}

void criAtomExPlayer_AttachFader(CriAtomExPlayerHn player, const void*, void*, int32_t) {
    if (player) player->fader = true;
}

void criAtomExPlayer_DetachFader(CriAtomExPlayerHn player) {
    if (!player) return;
    player->fader = false;
    forEachOf(player, [](CriAtomExPlaybackId, Playback& p) {
        p.fade = Fade::None;
        return true;
    });
}

void criAtomExPlayer_SetFadeInTime(CriAtomExPlayerHn player, int32_t ms) {
    if (player) player->fadeIn = std::max(0, ms);
}

void criAtomExPlayer_SetFadeOutTime(CriAtomExPlayerHn player, int32_t ms) {
    if (player) player->fadeOut = std::max(0, ms);
}

void criAtomExPlayer_SetFadeOutEndDelay(CriAtomExPlayerHn player, int32_t ms) {
    if (player) player->endDelay = std::max(0, ms);
}

bool criAtomExPlayer_IsFading(CriAtomExPlayerHn player) {
    bool fading = false;
    forEachOf(player, [&](CriAtomExPlaybackId, Playback& p) {
        fading = fading || p.fade != Fade::None;
        return true;
    });
    return fading;
}

void criAtomExPlayer_AttachTween(CriAtomExPlayerHn player, CriAtomExTweenHn tween) {
    if (!player || !tween) return;
    // A tween attached twice would be multiplied into the volume twice.
    if (std::find(player->tweens.begin(), player->tweens.end(), tween) == player->tweens.end())
        player->tweens.push_back(tween);
}

void criAtomExPlayer_DetachTween(CriAtomExPlayerHn player, CriAtomExTweenHn tween) {
    if (!player) return;
    // A player holds tweens by plain pointer, so a tween has to be detached from its players
    // before it is destroyed.
    player->tweens.erase(std::remove(player->tweens.begin(), player->tweens.end(), tween), player->tweens.end());
}

// ---------------------------------------------------------------- playbacks

void criAtomExPlayback_Stop(CriAtomExPlaybackId id) {
    auto& all = state().playbacks;
    auto it = all.find(id);
    if (it == all.end()) return;
    // The player pointer is valid here because destroying a player erases its playbacks.
    if (it->second.player->fader) {
        if (it->second.fade != Fade::Out) startFadeOut(it->second, *it->second.player);
    } else {
        all.erase(it);
    }
}

CriAtomExPlaybackStatus criAtomExPlayback_GetStatus(CriAtomExPlaybackId id) {
    // Paused and fading playbacks count as playing; an id that was never given out reads as
    // removed.
    return state().playbacks.count(id) ? CRIATOMEXPLAYBACK_STATUS_PLAYING : CRIATOMEXPLAYBACK_STATUS_REMOVED;
}

int64_t criAtomExPlayback_GetTime(CriAtomExPlaybackId id) {
    auto it = state().playbacks.find(id);
    return it == state().playbacks.end() ? -1 : it->second.time;
}

float criAtomExPlayback_GetOutputVolume(CriAtomExPlaybackId id) {
    auto it = state().playbacks.find(id);
    if (it == state().playbacks.end() || state().soundStopped) return 0.0f;
    const Playback& p = it->second;
    // A player volume of 0.8, a fade gain of 0.5 and one tween at 0.5 give 0.2.
    float v = p.player->appliedVolume * fadeGain(p);
    for (CriAtomExTweenHn tween : p.player->tweens) v *= tween->value;
    return v;
}

CriAtomExCueId criAtomExPlayback_GetCueId(CriAtomExPlaybackId id) {
    auto it = state().playbacks.find(id);
    return it == state().playbacks.end() ? -1 : it->second.cue.id;
}

// ---------------------------------------------------------------- tweens

CriAtomExTweenHn criAtomExTween_Create(const void*, void*, int32_t) {
    auto* tween = new CriAtomExTweenObj();
    state().tweens.push_back(tween);
    return tween;
}

void criAtomExTween_Destroy(CriAtomExTweenHn tween) {
    if (!tween) return;
    auto& list = state().tweens;
    list.erase(std::remove(list.begin(), list.end(), tween), list.end());
    delete tween;
}

void criAtomExTween_MoveTo(CriAtomExTweenHn tween, uint16_t ms, float value) {
    if (!tween) return;
    // Starting from the current value lets a move that interrupts another go on without a jump. A
    // move from 1 to 0 over 200 ms stands at 0.75 after 50 ms.
    tween->from = tween->value;
    tween->target = value;
    tween->elapsed = 0;
    tween->duration = ms;
    // A move of 0 ms sets the value at once and never becomes active, so it needs no
    // criAtomEx_ExecuteMain call.
    tween->active = ms > 0;
    if (ms == 0) tween->value = value;
}

void criAtomExTween_Stop(CriAtomExTweenHn tween) {
    // The value stays where the move had got to.
    if (tween) tween->active = false;
}

float criAtomExTween_GetValue(CriAtomExTweenHn tween) { return tween ? tween->value : 0.0f; }

bool criAtomExTween_IsActive(CriAtomExTweenHn tween) { return tween && tween->active; }
