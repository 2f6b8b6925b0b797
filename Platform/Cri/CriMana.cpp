/*
 * Steps movie players through their states by polling: Start only marks a player as ready to read
 * its header, and each ExecuteMain call then makes at most one transition. After Start, the first
 * step parses the header, the second starts the clock, and later ones turn elapsed time into a
 * frame number until the movie ends. The clock, the set of live players and the release count are
 * shared by the whole process, with no locking around them.
 */
#include "Cri/CriMana.h"

#include <chrono>
#include <set>
#include <vector>

#include "base/Log.h"

namespace {

const char* kTag = "CriMana";
constexpr int32_t kMostFrames = 1000000;
constexpr int32_t kMostRate = 240;
constexpr int32_t kMostSide = 8192;
constexpr size_t kHeaderLines = 4;

struct ManaState {
    // Empty means that now() falls back to the steady clock.
    std::function<int64_t()> clock;
    std::set<CriManaPlayerHn> players;
    int64_t released = 0;
};

ManaState& state() {
    // Allocated on first use and never deleted, so it still exists for calls made while other
    // static objects are being destroyed.
    static ManaState* s = new ManaState();
    return *s;
}

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t now() { return state().clock ? state().clock() : steadyMs(); }

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A plain decimal of at most nine digits, within [low, high].
bool readNumber(const std::string& text, int32_t low, int32_t high, int32_t& out) {
    // Nine digits keep the value under 1000000000, so it fits int32_t whatever the limits. Signs,
    // spaces and empty text are refused, leading zeros pass ("030" reads as 30), and out is
    // written only on success.
    if (text.empty() || text.size() > 9) return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return false;
    out = static_cast<int32_t>(value);
    return true;
}

// The words of a line, split at single spaces; a trailing CR is dropped.
std::vector<std::string> words(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> out;
    size_t start = 0;
    // Each space ends a word, even next to another space: "rate  30" gives "rate", "" and "30", so
    // the callers' word counts refuse doubled or trailing spaces. An empty line gives one empty
    // word.
    while (start <= line.size()) {
        const size_t space = line.find(' ', start);
        out.push_back(line.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return out;
}

}  // namespace

// The bytes are borrowed: the player reads them through data and gives them up by calling deleter.
// info has meaning only while haveInfo is set.
struct CriManaPlayerObj {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::function<void()> deleter;
    float volume = 1.0f;
    CriManaPlayerStatus status = CRIMANAPLAYER_STATUS_STOP;
    bool haveInfo = false;
    CriManaMovieInfo info{};
    int64_t startMs = 0;
    int32_t frameNo = 0;

    void releaseData() {
        // The deleter is moved out and the fields are cleared before it runs, so a deleter that
        // calls back into the player finds no data and cannot be run twice. Data given without a
        // deleter is dropped without raising the count.
        std::function<void()> done = std::move(deleter);
        deleter = nullptr;
        data = nullptr;
        size = 0;
        if (!done) return;
        ++state().released;
        done();
    }
};

namespace cri {

// Reads the four text lines at the front of the file. "TV2USM 1", "frames 90", "rate 30" and "size
// 640 480" give version 1 and 90 frames at 30 a second, 640 by 480. Bytes after the fourth newline
// are not looked at.
bool parseMovieHeader(const uint8_t* data, size_t size, CriManaMovieInfo& info, std::string* error) {
    if (!data) return fail(error, "no data");
    std::vector<std::string> lines;
    size_t start = 0;
    while (lines.size() < kHeaderLines) {
        size_t end = start;
        while (end < size && data[end] != '\n') ++end;
        // The fourth line needs its newline too; a file that stops right after the size is
        // refused.
        if (end >= size) return fail(error, "the header ends before its four lines");
        lines.emplace_back(reinterpret_cast<const char*>(data) + start, end - start);
        start = end + 1;
    }
    // Filled apart from info, so a refused header leaves the caller's copy as it was.
    CriManaMovieInfo read{};
    const std::vector<std::string> magic = words(lines[0]);
    if (magic.size() != 2 || magic[0] != "TV2USM") return fail(error, "not a movie file");
    if (!readNumber(magic[1], 1, 1, read.version)) return fail(error, "unknown format version");
    const std::vector<std::string> frames = words(lines[1]);
    if (frames.size() != 2 || frames[0] != "frames" || !readNumber(frames[1], 1, kMostFrames, read.frames))
        return fail(error, "bad frame count line");
    const std::vector<std::string> rate = words(lines[2]);
    if (rate.size() != 2 || rate[0] != "rate" || !readNumber(rate[1], 1, kMostRate, read.framerate))
        return fail(error, "bad frame rate line");
    const std::vector<std::string> dims = words(lines[3]);
    if (dims.size() != 3 || dims[0] != "size" || !readNumber(dims[1], 1, kMostSide, read.width) ||
        !readNumber(dims[2], 1, kMostSide, read.height))
        return fail(error, "bad size line");
    info = read;
    return true;
}

}  // namespace cri

void criMana_SetTimeSource(std::function<int64_t()> msClock) { state().clock = std::move(msClock); }

int32_t criMana_GetNumPlayers() { return static_cast<int32_t>(state().players.size()); }

int64_t criMana_GetNumDataReleased() { return state().released; }

CriManaPlayerHn criManaPlayer_Create() {
    auto* player = new CriManaPlayerObj();
    state().players.insert(player);
    return player;
}

void criManaPlayer_Destroy(CriManaPlayerHn player) {
    // The handle is looked up by its pointer value before it is used, so null or an unregistered
    // handle does nothing. It leaves the set before the deleter runs, so a nested destroy of the
    // same player is ignored.
    if (!player || !state().players.erase(player)) return;
    player->releaseData();
    delete player;
}

void criManaPlayer_SetData(CriManaPlayerHn player, const void* data, size_t size, std::function<void()> deleter) {
    if (!player) return;
    player->releaseData();
    player->data = static_cast<const uint8_t*>(data);
    // With null data the size is dropped, and the next header read fails with "no data". The
    // deleter is kept and called all the same.
    player->size = data ? size : 0;
    player->deleter = std::move(deleter);
    player->haveInfo = false;
}

void criManaPlayer_SetVolume(CriManaPlayerHn player, float volume) {
    if (!player) return;
    player->volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

float criManaPlayer_GetVolume(CriManaPlayerHn player) { return player ? player->volume : 0.0f; }

void criManaPlayer_Start(CriManaPlayerHn player) {
    if (!player) return;
    if (player->status != CRIMANAPLAYER_STATUS_STOP && player->status != CRIMANAPLAYER_STATUS_PLAYEND &&
        player->status != CRIMANAPLAYER_STATUS_ERROR) {
        ENGINE_LOGW(kTag, "start while the player runs: stop it first");
        return;
    }
    // The data stays with the player, so a movie that ended can be started again without SetData;
    // its header is simply parsed anew.
    player->status = CRIMANAPLAYER_STATUS_DECHDR;
    player->frameNo = 0;
}

void criManaPlayer_Stop(CriManaPlayerHn player) {
    // Data, movie info and the last frame number are kept; the next Start resets the frame number.
    if (player) player->status = CRIMANAPLAYER_STATUS_STOP;
}

void criManaPlayer_ExecuteMain(CriManaPlayerHn player) {
    if (!player) return;
    switch (player->status) {
    case CRIMANAPLAYER_STATUS_DECHDR: {
        std::string why;
        if (!cri::parseMovieHeader(player->data, player->size, player->info, &why)) {
            ENGINE_LOGW(kTag, "movie refused: %s", why.c_str());
            player->status = CRIMANAPLAYER_STATUS_ERROR;
            return;
        }
        player->haveInfo = true;
        player->status = CRIMANAPLAYER_STATUS_PREP;
        return;
    }
    case CRIMANAPLAYER_STATUS_WAIT_PREP: case CRIMANAPLAYER_STATUS_PREP: case CRIMANAPLAYER_STATUS_READY:
        // Playback time counts from the step that shows the first frame.
        player->status = CRIMANAPLAYER_STATUS_PLAYING;
        player->startMs = now();
        return;
    case CRIMANAPLAYER_STATUS_PLAYING: {
        const int64_t elapsed = now() - player->startMs;
        // At 30 frames a second, 1500 ms gives 1500 * 30 / 1000 = 45, and 33 ms still gives 0
        // because the division rounds down. A clock that reads earlier than the start counts as
        // frame 0.
        const int64_t shown = elapsed <= 0 ? 0 : elapsed * player->info.framerate / 1000;
        if (shown >= player->info.frames) {
            // A late step may compute a number past the end, so the frame count itself is
            // reported.
            player->frameNo = player->info.frames;
            player->status = CRIMANAPLAYER_STATUS_PLAYEND;
        } else {
            player->frameNo = static_cast<int32_t>(shown);
        }
        return;
    }
    // Stopped, ended and failed players stay as they are until Start is called.
    default:
        return;
    }
}

CriManaPlayerStatus criManaPlayer_GetStatus(CriManaPlayerHn player) {
    return player ? player->status : CRIMANAPLAYER_STATUS_ERROR;
}

bool criManaPlayer_GetMovieInfo(CriManaPlayerHn player, CriManaMovieInfo* info) {
    // Info outlives Stop and the end of playback; SetData withdraws it until the new header has
    // been read.
    if (!player || !player->haveInfo) return false;
    if (info) *info = player->info;
    return true;
}

int32_t criManaPlayer_GetFrameNo(CriManaPlayerHn player) { return player ? player->frameNo : 0; }
