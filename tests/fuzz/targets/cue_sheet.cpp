// A cue sheet (.acb) as the sound layer loads and plays it: the text through
// the cue sheet reader, then the file loaded as a sheet, its cues started by
// id and by name on a player and the sound clock stepped. What the reader
// accepts must be whole (one name per cue, ids distinct, lengths usable),
// what it refuses leaves nothing behind and says why; a cue played once ends
// exactly when its length has passed, a looping one plays on, a name finds
// its first cue.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Cri/CriAtom.h"
#include "FuzzSupport.h"

namespace {

int64_t g_now = 0;

void play(const std::vector<CriAtomExCueInfo>& cues, const std::vector<std::string>& names, uint8_t style) {
    CriAtomExAcbHn acb = criAtomExAcb_LoadAcbFile(nullptr, "fuzz.acb", nullptr, nullptr, nullptr, 0);
    tv2fuzz::require(acb != nullptr);
    CriAtomExPlayerHn player = criAtomExPlayer_Create(nullptr, nullptr, 0);
    const bool fader = style & 1;
    if (fader) {
        criAtomExPlayer_AttachFader(player, nullptr, nullptr, 0);
        criAtomExPlayer_SetFadeInTime(player, style * 7);
        criAtomExPlayer_SetFadeOutTime(player, style * 5);
        criAtomExPlayer_SetFadeOutEndDelay(player, style & 0x30);
    }
    criAtomEx_ExecuteMain();
    std::map<std::string, CriAtomExCueId> firstByName;
    for (size_t i = 0; i < cues.size(); ++i) firstByName.emplace(names[i], cues[i].id);

    struct Started {
        CriAtomExPlaybackId id;
        CriAtomExCueInfo cue;
    };
    std::vector<Started> started;
    for (size_t i = 0; i < cues.size() && i < 16; ++i) {
        tv2fuzz::require(criAtomExAcb_ExistsId(acb, cues[i].id));
        criAtomExPlayer_SetCueId(player, acb, cues[i].id);
        const CriAtomExPlaybackId byId = criAtomExPlayer_Start(player);
        tv2fuzz::require(byId != CRIATOMEX_INVALID_PLAYBACK_ID && criAtomExPlayback_GetCueId(byId) == cues[i].id);
        started.push_back({byId, cues[i]});
        // Names go in as C strings: one holding a NUL is asked for up to it.
        const std::string asked = names[i].c_str();
        criAtomExPlayer_SetCueName(player, acb, asked.c_str());
        const CriAtomExPlaybackId byName = criAtomExPlayer_Start(player);
        const auto first = firstByName.find(asked);
        if (first == firstByName.end()) {
            tv2fuzz::require(byName == CRIATOMEX_INVALID_PLAYBACK_ID);
        } else {
            tv2fuzz::require(criAtomExPlayback_GetCueId(byName) == first->second);
        }
    }
    // A cue the sheet does not hold plays nothing.
    const char* absent = "\x01 no such cue";
    if (!firstByName.count(absent)) {
        criAtomExPlayer_SetCueName(player, acb, absent);
        tv2fuzz::require(criAtomExPlayer_Start(player) == CRIATOMEX_INVALID_PLAYBACK_ID);
        tv2fuzz::require(criAtomExPlayer_GetStatus(player) == CRIATOMEXPLAYER_STATUS_ERROR);
    }

    int64_t elapsed = 0;
    for (int step = 0; step < 24; ++step) {
        const int64_t dt = step == 12 ? 3600000 : 1 + (style * 31 + step * 97) % 700;
        if (step == 5) criAtomExPlayer_Pause(player, true);
        if (step == 7) criAtomExPlayer_Pause(player, false);
        g_now += dt;
        criAtomEx_ExecuteMain();
        if (step < 5 || step >= 7) elapsed += dt;
        if (fader) continue;  // fades end sounds early
        for (const Started& s : started) {
            const bool playing = criAtomExPlayback_GetStatus(s.id) == CRIATOMEXPLAYBACK_STATUS_PLAYING;
            tv2fuzz::require(playing == (s.cue.loop || elapsed < s.cue.length));
            if (playing) tv2fuzz::require(criAtomExPlayback_GetTime(s.id) == elapsed);
        }
    }
    criAtomExPlayer_Stop(player);
    criAtomExPlayer_Destroy(player);
    criAtomExAcb_Release(acb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        criFs_SetRootDirectory(tv2fuzz::writableDir().c_str());
        criAtomEx_SetTimeSource([] { return g_now; });
        return criAtomEx_Initialize(nullptr);
    }();
    (void)ready;
    std::vector<CriAtomExCueInfo> cues(1);
    std::vector<std::string> names(1, "left over");
    std::string error;
    const std::string text = tv2fuzz::text(data, size);
    if (!cri::parseCueSheet(text, cues, names, &error)) {
        tv2fuzz::require(cues.empty() && names.empty() && !error.empty());
        return 0;
    }
    tv2fuzz::require(cues.size() == names.size());
    std::set<CriAtomExCueId> ids;
    for (const CriAtomExCueInfo& cue : cues) {
        tv2fuzz::require(ids.insert(cue.id).second);
        tv2fuzz::require(cue.length > 0 || (cue.length == 0 && cue.loop));
    }
    tv2fuzz::writeFile("fuzz.acb", text);
    play(cues, names, size ? data[size / 2] : 0);
    return 0;
}
