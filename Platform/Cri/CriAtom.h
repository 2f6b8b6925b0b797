#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Cri/CriFs.h"

// Sound calls of the middleware as the game makes them: the ACF, cue sheets
// (ACB), players by cue id or name, faders, volume tweens and voice pools.
// No audio device is opened here: playbacks keep their real state over time
// (playing, paused, fading, finished) as criAtomEx_ExecuteMain advances them
// by the time source, so screens and tests see what a listener would hear.

typedef struct CriAtomExAcbObj* CriAtomExAcbHn;
typedef struct CriAtomExPlayerObj* CriAtomExPlayerHn;
typedef struct CriAtomExTweenObj* CriAtomExTweenHn;
typedef struct CriAtomExVoicePoolObj* CriAtomExVoicePoolHn;
typedef uint32_t CriAtomExPlaybackId;
typedef int32_t CriAtomExCueId;
constexpr CriAtomExPlaybackId CRIATOMEX_INVALID_PLAYBACK_ID = 0xFFFFFFFFu;

enum CriAtomExPlayerStatus {
    CRIATOMEXPLAYER_STATUS_STOP = 0,
    CRIATOMEXPLAYER_STATUS_PREP = 1,
    CRIATOMEXPLAYER_STATUS_PLAYING = 2,
    CRIATOMEXPLAYER_STATUS_PLAYEND = 3,
    CRIATOMEXPLAYER_STATUS_ERROR = 4,
};

enum CriAtomExPlaybackStatus {
    CRIATOMEXPLAYBACK_STATUS_PREP = 1,
    CRIATOMEXPLAYBACK_STATUS_PLAYING = 2,
    CRIATOMEXPLAYBACK_STATUS_REMOVED = 3,
};

struct CriAtomExConfig {
    int32_t max_virtual_voices;
    int32_t output_channels;
    int32_t output_sampling_rate;
    int32_t hca_mx_voices;
    int32_t hca_mx_channels;
    int32_t hca_mx_sampling_rate;
};

struct CriAtomExHcaVoicePoolConfig {
    int32_t num_voices;
    int32_t max_channels;
    int32_t max_sampling_rate;
    bool streaming_flag;
    int32_t sound_renderer_type;
};

struct CriAtomExHcaMxVoicePoolConfig {
    int32_t num_voices;
    int32_t max_channels;
    int32_t max_sampling_rate;
};

struct CriAtomExCueInfo {
    CriAtomExCueId id;
    const char* name;
    int64_t length;  // ms; 0 with loop: until stopped
    bool loop;
};

struct CriAtomDbasConfig {
    int32_t max_streams;
    int32_t max_bps;
};

void criAtomEx_SetDefaultConfig(CriAtomExConfig* config);
bool criAtomEx_Initialize(const CriAtomExConfig* config);
void criAtomEx_Finalize();
bool criAtomEx_IsInitialized();
// Milliseconds of a monotonic clock; null restores the steady clock.
void criAtomEx_SetTimeSource(std::function<int64_t()> msClock);
void criAtomEx_ExecuteMain();
// The app went to the background / came back: the output stops and
// playbacks keep their position until it starts again.
void criAtomEx_StopSound_ANDROID();
void criAtomEx_StartSound_ANDROID();
bool criAtomEx_IsSoundStopped();
// The 4-bit ADX stream rate in bits per second.
int32_t criAtom_CalculateAdxBitrate(int32_t channels, int32_t samplingRate);
int32_t criAtomDbas_Create(const CriAtomDbasConfig* config);
void criAtomDbas_Destroy(int32_t dbasId);

bool criAtomEx_RegisterAcfFile(CriFsBinderHn binder, const char* path, void* work, int32_t workSize);
void criAtomEx_UnregisterAcf();
bool criAtomEx_IsAcfRegistered();

CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaVoicePool(const CriAtomExHcaVoicePoolConfig* config, void* work,
                                                             int32_t workSize);
CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaMxVoicePool(const CriAtomExHcaMxVoicePoolConfig* config,
                                                               void* work, int32_t workSize);
void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool);
int32_t criAtomExVoicePool_GetNumAllocated();

// Null (logged) when the file is missing or not a cue sheet.
CriAtomExAcbHn criAtomExAcb_LoadAcbFile(CriFsBinderHn acbBinder, const char* acbPath, CriFsBinderHn awbBinder,
                                        const char* awbPath, void* work, int32_t workSize);
void criAtomExAcb_Release(CriAtomExAcbHn acb);
bool criAtomExAcb_ExistsId(CriAtomExAcbHn acb, CriAtomExCueId id);
bool criAtomExAcb_ExistsName(CriAtomExAcbHn acb, const char* name);
bool criAtomExAcb_GetCueInfoById(CriAtomExAcbHn acb, CriAtomExCueId id, CriAtomExCueInfo* info);
int32_t criAtomExAcb_GetNumLoaded();

CriAtomExPlayerHn criAtomExPlayer_Create(const void* config, void* work, int32_t workSize);
void criAtomExPlayer_Destroy(CriAtomExPlayerHn player);
void criAtomExPlayer_SetCueId(CriAtomExPlayerHn player, CriAtomExAcbHn acb, CriAtomExCueId id);
void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const char* name);
CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player);
void criAtomExPlayer_Stop(CriAtomExPlayerHn player);
void criAtomExPlayer_Pause(CriAtomExPlayerHn player, bool sw);
bool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player);
void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, float volume);
// Applies parameters set since to the sounds already playing.
void criAtomExPlayer_UpdateAll(CriAtomExPlayerHn player);
void criAtomExPlayer_SetVoicePriority(CriAtomExPlayerHn player, int32_t priority);
void criAtomExPlayer_SetStartTime(CriAtomExPlayerHn player, int64_t ms);
// Ms since the latest playback started; -1 when none plays.
int64_t criAtomExPlayer_GetTime(CriAtomExPlayerHn player);
CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player);
// With a fader, a new start fades the older sounds out and the new one in,
// and a stop fades out; the end delay holds silence before the sound goes.
void criAtomExPlayer_AttachFader(CriAtomExPlayerHn player, const void* config, void* work, int32_t workSize);
void criAtomExPlayer_DetachFader(CriAtomExPlayerHn player);
void criAtomExPlayer_SetFadeInTime(CriAtomExPlayerHn player, int32_t ms);
void criAtomExPlayer_SetFadeOutTime(CriAtomExPlayerHn player, int32_t ms);
void criAtomExPlayer_SetFadeOutEndDelay(CriAtomExPlayerHn player, int32_t ms);
bool criAtomExPlayer_IsFading(CriAtomExPlayerHn player);
void criAtomExPlayer_AttachTween(CriAtomExPlayerHn player, CriAtomExTweenHn tween);
void criAtomExPlayer_DetachTween(CriAtomExPlayerHn player, CriAtomExTweenHn tween);

void criAtomExPlayback_Stop(CriAtomExPlaybackId id);
CriAtomExPlaybackStatus criAtomExPlayback_GetStatus(CriAtomExPlaybackId id);
int64_t criAtomExPlayback_GetTime(CriAtomExPlaybackId id);
// The level a listener hears: player volume x tweens x fader; 0 when removed.
float criAtomExPlayback_GetOutputVolume(CriAtomExPlaybackId id);
CriAtomExCueId criAtomExPlayback_GetCueId(CriAtomExPlaybackId id);

// A volume multiplier moved over time; starts at 1.
CriAtomExTweenHn criAtomExTween_Create(const void* config, void* work, int32_t workSize);
void criAtomExTween_Destroy(CriAtomExTweenHn tween);
void criAtomExTween_MoveTo(CriAtomExTweenHn tween, uint16_t ms, float value);
void criAtomExTween_Stop(CriAtomExTweenHn tween);
float criAtomExTween_GetValue(CriAtomExTweenHn tween);
bool criAtomExTween_IsActive(CriAtomExTweenHn tween);

namespace cri {
// The cue-sheet text (README.md). False with a reason when malformed.
bool parseCueSheet(const std::string& text, std::vector<CriAtomExCueInfo>& cues, std::vector<std::string>& names,
                   std::string* error = nullptr);
}  // namespace cri
