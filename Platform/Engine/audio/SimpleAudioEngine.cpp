/*
 * Tracks which music and effects would be sounding, by time alone, and logs the calls that ask for
 * them. Lengths are worked out from the file's own bytes and cached by file name; a sound's
 * progress is the time since its start less the time it spent paused. Nothing fires when a sound
 * ends: queries compare its progress with its length, and ended effects are removed when a later
 * call purges them. Music has a single slot, while effects are kept by id.
 */
#include "audio/SimpleAudioEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/FileUtils.h"

namespace engine::audio {

namespace {

// Made on the first getInstance and deleted by end, which makes earlier pointers invalid; the next
// getInstance starts with a new engine and an empty state.
SimpleAudioEngine* g_engine = nullptr;

SimpleAudioEngine::Call named(const char* name, const std::string& file = std::string()) {
    SimpleAudioEngine::Call call;
    call.name = name;
    call.file = file;
    return call;
}

float clampVolume(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

// The top byte is widened before the shift, since a value of 0x80 or more shifted by 24 would not
// fit a signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Walks the RIFF chunks and divides the data size by the byte rate: 88200 bytes at 176400 a second
// last 0.5 seconds. Returns -1 when the file is not WAV, has no data chunk, or has no usable "fmt
// " chunk before it.
double wavDuration(const uint8_t* d, size_t n) {
    if (n < 12 || std::string(reinterpret_cast<const char*>(d), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(d + 8), 4) != "WAVE") {
        return -1;
    }
    uint32_t byteRate = 0;
    size_t p = 12;
    while (p + 8 <= n) {
        std::string id(reinterpret_cast<const char*>(d + p), 4);
        uint32_t size = le32(d + p + 4);
        size_t body = p + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= n) byteRate = le32(d + body + 8);
        if (id == "data") {
            // A truncated file plays what it has.
            size_t have = std::min<size_t>(size, n - body);
            return byteRate ? double(have) / byteRate : -1;
        }
        // Chunks are padded to an even length that their size field leaves out: a body of 5 bytes
        // moves on by 6.
        p = body + size + (size & 1);
    }
    return -1;
}

// Sums the frames of an MPEG audio stream (layers I-III, MPEG 1, 2 and 2.5).
double mp3Duration(const uint8_t* d, size_t n) {
    // Indexed by MPEG 1 or later, then layer, then the header's bitrate index. Indexes 0 and 15
    // are turned away before the lookup, so 15 columns are enough.
    static const int kbps[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int rates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    size_t p = 0;
    if (n >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3') {
        // The ID3 tag size holds seven bits in each byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so
        // the audio is looked for from byte 267. A footer, marked by flag 0x10, adds ten more.
        size_t tag = (size_t(d[6] & 0x7f) << 21) | (size_t(d[7] & 0x7f) << 14) | (size_t(d[8] & 0x7f) << 7) |
                     size_t(d[9] & 0x7f);
        p = 10 + tag + ((d[5] & 0x10) ? 10 : 0);
    }
    double seconds = 0;
    int frames = 0;
    while (p + 4 <= n) {
        uint32_t h = (uint32_t(d[p]) << 24) | (d[p + 1] << 16) | (d[p + 2] << 8) | d[p + 3];
        int version = (h >> 19) & 3;  // 0: 2.5, 2: 2, 3: 1
        int layer = (h >> 17) & 3;    // 1: III, 2: II, 3: I
        int bitrateIndex = (h >> 12) & 15;
        int rateIndex = (h >> 10) & 3;
        // A header needs its eleven sync bits and no reserved field value. Anything else moves on
        // by one byte, so the scan finds its way back to the frames after junk.
        if ((h & 0xFFE00000u) != 0xFFE00000u || version == 1 || layer == 0 || bitrateIndex == 0 ||
            bitrateIndex == 15 || rateIndex == 3) {
            ++p;
            continue;
        }
        bool v1 = version == 3;
        int layerRow = 3 - layer;  // 0: I, 1: II, 2: III
        int bitrate = kbps[v1 ? 0 : 1][layerRow][bitrateIndex] * 1000;
        int rate = rates[v1 ? 0 : (version == 2 ? 1 : 2)][rateIndex];
        int padding = (h >> 9) & 1;
        size_t length;
        int samples;
        if (layerRow == 0) {
            length = size_t((12 * bitrate / rate + padding) * 4);
            samples = 384;
        } else if (layerRow == 1 || v1) {
            // An MPEG 1 layer III frame at 128 kbps and 44100 Hz takes 144 * 128000 / 44100 = 417
            // bytes, or 418 with padding, and lasts 1152 / 44100, about 0.026 seconds.
            length = size_t(144 * bitrate / rate + padding);
            samples = 1152;
        } else {
            // Layer III of MPEG 2 and 2.5 carries half the samples in a frame, hence half the
            // factor.
            length = size_t(72 * bitrate / rate + padding);
            samples = 576;
        }
        if (length < 4) {
            ++p;
            continue;
        }
        // Each frame adds its own time, so files with a variable bitrate come out right. A last
        // frame that is cut short counts in full.
        seconds += double(samples) / rate;
        ++frames;
        p += length;
    }
    return frames ? seconds : -1;
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    if (!g_engine) g_engine = new SimpleAudioEngine();
    return g_engine;
}

void SimpleAudioEngine::end() {
    delete g_engine;
    g_engine = nullptr;
}

SimpleAudioEngine::SimpleAudioEngine() = default;

std::string SimpleAudioEngine::Call::toString() const {
    char buf[128];
    // The file name is joined as a string and only the numbers go through buf, so a long path is
    // not cut. An effect reads like "playEffect(a.wav, loop=0, pitch=1.00, pan=0.00, gain=1.00) ->
    // 3".
    std::string s = name + "(";
    if (!file.empty()) s += file;
    if (name == "playEffect") {
        std::snprintf(buf, sizeof buf, ", loop=%d, pitch=%.2f, pan=%.2f, gain=%.2f) -> %u", loop ? 1 : 0, pitch, pan,
                      gain, id);
        return s + buf;
    }
    if (name == "playBackgroundMusic") return s + (loop ? ", loop=1)" : ", loop=0)");
    if (name.find("Volume") != std::string::npos) {
        std::snprintf(buf, sizeof buf, "%.2f)", volume);
        return s + buf;
    }
    if (id) s += std::to_string(id);
    return s + ")";
}

std::vector<std::string> SimpleAudioEngine::getCallNames() const {
    std::vector<std::string> names;
    names.reserve(_calls.size());
    for (const auto& c : _calls) names.push_back(c.name);
    return names;
}

// After a cut the newest kKeptCalls entries remain, so recent history survives while the log stays
// bounded.
void SimpleAudioEngine::record(Call call) {
    // Half the log goes at a time, so a call costs nothing extra on average.
    if (_calls.size() >= 2 * kKeptCalls) _calls.erase(_calls.begin(), _calls.begin() + kKeptCalls);
    _calls.push_back(std::move(call));
}

double SimpleAudioEngine::now() const {
    if (_timeSource) return _timeSource();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SimpleAudioEngine::setTimeSource(std::function<double()> source) {
    // Sounds under way keep their progress across the switch.
    double before = now();
    _timeSource = std::move(source);
    // If the old clock reads 100 and the new one 5, the shift is -95: a sound started at 98 now
    // started at 3 and is still 2 seconds in. pausedTotal is a span, not a point in time, so it
    // needs no shift.
    double shift = now() - before;
    for (auto& [id, sound] : _effects) {
        sound.started += shift;
        if (sound.pausedAt >= 0) sound.pausedAt += shift;
    }
    _music.started += shift;
    if (_music.pausedAt >= 0) _music.pausedAt += shift;
}

void SimpleAudioEngine::setDurationForTests(const std::string& file, double seconds) {
    _durations[file] = seconds;
    // Marks the length as set by hand, so that unloadEffect does not discard it.
    _overridden.insert(file);
}

double SimpleAudioEngine::readDuration(const std::string& file) {
    Data data = FileUtils::getInstance()->getDataFromFile(file);
    if (data.isNull() || data.getSize() == 0) return -1;
    double wav = wavDuration(data.getBytes(), data.getSize());
    // The WAV reader checks for its signature, so it goes first; the MPEG scan would search any
    // bytes for frames.
    return wav >= 0 ? wav : mp3Duration(data.getBytes(), data.getSize());
}

double SimpleAudioEngine::getDuration(const std::string& file) {
    auto it = _durations.find(file);
    if (it != _durations.end()) return it->second;
    double seconds = readDuration(file);
    // A failed read is cached as -1 too, so a missing file is not tried again at each play.
    _durations[file] = seconds;
    return seconds;
}

bool SimpleAudioEngine::hasEnded(const Sound& sound) const {
    // Looping sounds and those of unknown length run until they are stopped.
    if (sound.loop || sound.length < 0) return false;
    // Progress stands still at the moment of the pause. A 3 second sound started at 10 and paused
    // from 11 to 15 has a pausedTotal of 4 and ends at 17.
    double at = sound.pausedAt >= 0 ? sound.pausedAt : now();
    return at - sound.started - sound.pausedTotal >= sound.length;
}

void SimpleAudioEngine::pauseSound(Sound& sound) {
    // A second pause keeps the first moment; overwriting it would count the time between the two
    // as played.
    if (sound.pausedAt < 0) sound.pausedAt = now();
}

void SimpleAudioEngine::resumeSound(Sound& sound) {
    if (sound.pausedAt >= 0) {
        sound.pausedTotal += now() - sound.pausedAt;
        sound.pausedAt = -1;
    }
}

void SimpleAudioEngine::purgeEnded() const {
    for (auto it = _effects.begin(); it != _effects.end();) {
        it = hasEnded(it->second) ? _effects.erase(it) : std::next(it);
    }
}

// --- background music

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
    record(named("preloadBackgroundMusic", file));
    // Called to fill the cache; the result is not needed.
    getDuration(file);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    Call call = named("playBackgroundMusic", file);
    call.loop = loop;
    record(call);
    // An empty name is logged but leaves the current music running.
    if (file.empty()) return;
    _music = Sound();
    _music.file = file;
    _music.loop = loop;
    _music.length = getDuration(file);
    // Taken after the length is read, so time spent loading the file does not count as playing.
    _music.started = now();
    _musicActive = true;
}

void SimpleAudioEngine::stopBackgroundMusic(bool /*releaseData: nothing is held*/) {
    record(named("stopBackgroundMusic"));
    _musicActive = false;
    _music = Sound();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    record(named("pauseBackgroundMusic"));
    // A track that has run out is not paused, or isBackgroundMusicPaused would report it as
    // paused.
    if (_musicActive && !hasEnded(_music)) pauseSound(_music);
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    record(named("resumeBackgroundMusic"));
    if (_musicActive) resumeSound(_music);
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    record(named("rewindBackgroundMusic"));
    if (!_musicActive) return;
    // A paused track stays paused, now at its beginning. A track that ran out plays again, since
    // only stopping clears _musicActive.
    bool paused = _music.pausedAt >= 0;
    _music.started = now();
    _music.pausedTotal = 0;
    _music.pausedAt = paused ? _music.started : -1;
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return _musicActive && _music.pausedAt < 0 && !hasEnded(_music);
}

bool SimpleAudioEngine::isBackgroundMusicPaused() const { return _musicActive && _music.pausedAt >= 0; }

std::string SimpleAudioEngine::getBackgroundMusicFile() const { return _musicActive ? _music.file : std::string(); }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    Call call = named("setBackgroundMusicVolume");
    // The log keeps the volume as asked for, while the engine stores it clamped: 3 is logged as
    // 3.00 and kept as 1.
    call.volume = volume;
    record(call);
    _musicVolume = clampVolume(volume);
}

// --- effects

void SimpleAudioEngine::setEffectsVolume(float volume) {
    Call call = named("setEffectsVolume");
    call.volume = volume;
    record(call);
    _effectsVolume = clampVolume(volume);
}

unsigned int SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Call call = named("playEffect", file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    if (file.empty()) {
        record(call);
        return 0;
    }
    purgeEnded();
    unsigned int id = _nextId++;
    // 0 is the answer for "nothing played", so the counter skips it when it wraps.
    if (_nextId == 0) _nextId = 1;
    Sound sound;
    sound.file = file;
    sound.loop = loop;
    double length = getDuration(file);
    // A higher pitch plays faster: 3 seconds at pitch 2 last 1.5. An unknown length stays
    // negative, and a pitch of zero or less leaves the length alone.
    sound.length = length >= 0 && pitch > 0 ? length / pitch : length;
    sound.started = now();
    _effects[id] = sound;
    _preloaded.insert(file);  // playing loads the sample, as preload does
    call.id = id;
    record(call);
    return id;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
    Call call = named("pauseEffect");
    call.id = soundId;
    record(call);
    // Effects that ran out are dropped first, so their ids are ignored just like unknown ones.
    purgeEnded();
    auto it = _effects.find(soundId);
    if (it != _effects.end()) pauseSound(it->second);
}

void SimpleAudioEngine::pauseAllEffects() {
    record(named("pauseAllEffects"));
    purgeEnded();
    for (auto& [id, sound] : _effects) pauseSound(sound);
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
    Call call = named("resumeEffect");
    call.id = soundId;
    record(call);
    auto it = _effects.find(soundId);
    if (it != _effects.end()) resumeSound(it->second);
}

void SimpleAudioEngine::resumeAllEffects() {
    record(named("resumeAllEffects"));
    for (auto& [id, sound] : _effects) resumeSound(sound);
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
    Call call = named("stopEffect");
    call.id = soundId;
    record(call);
    _effects.erase(soundId);
}

void SimpleAudioEngine::stopAllEffects() {
    record(named("stopAllEffects"));
    _effects.clear();
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
    record(named("preloadEffect", file));
    if (file.empty()) return;
    getDuration(file);
    _preloaded.insert(file);
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
    record(named("unloadEffect", file));
    _preloaded.erase(file);
    // The next use reads the file again, unless the length was set by hand. Music under way is not
    // disturbed, as it holds its own copy of the length.
    if (!_overridden.count(file)) _durations.erase(file);
    for (auto it = _effects.begin(); it != _effects.end();) {
        it = it->second.file == file ? _effects.erase(it) : std::next(it);
    }
}

SimpleAudioEngine::State SimpleAudioEngine::getEffectState(unsigned int soundId) const {
    auto it = _effects.find(soundId);
    // Unknown, stopped and ended ids all read as Stopped, so callers need not know whether an
    // ended effect was purged yet.
    if (it == _effects.end() || hasEnded(it->second)) return State::Stopped;
    return it->second.pausedAt >= 0 ? State::Paused : State::Playing;
}

size_t SimpleAudioEngine::getActiveEffectCount() const {
    // Without the purge, effects that ran out since the last call would still be counted.
    purgeEnded();
    return _effects.size();
}

bool SimpleAudioEngine::isEffectPreloaded(const std::string& file) const { return _preloaded.count(file) > 0; }

std::vector<std::string> SimpleAudioEngine::getPreloadedEffects() const {
    return std::vector<std::string>(_preloaded.begin(), _preloaded.end());
}

}  // namespace engine::audio
