// A movie file as a script's movie command plays it: the header through the
// movie reader, then the bytes handed to a player with a deleter, started and
// stepped on the movie clock. What the reader accepts must play through
// preparation to play end exactly when its frames have passed, what it
// refuses ends in the error status and says why; either way the deleter runs
// once, when the player goes.
#include <string>

#include "Cri/CriMana.h"
#include "FuzzSupport.h"

namespace {

int64_t g_now = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        criMana_SetTimeSource([] { return g_now; });
        return true;
    }();
    (void)ready;
    CriManaMovieInfo info{};
    std::string error;
    const bool accepted = cri::parseMovieHeader(data, size, info, &error);
    if (accepted) {
        tv2fuzz::require(info.version == 1 && info.frames > 0 && info.framerate > 0 && info.width > 0 && info.height > 0);
    } else {
        tv2fuzz::require(!error.empty());
    }

    // The player reads its own copy, as the game's buffer from the archive.
    auto* copy = new std::string(reinterpret_cast<const char*>(data), size);
    int deletes = 0;
    CriManaPlayerHn player = criManaPlayer_Create();
    criManaPlayer_SetData(player, copy->data(), copy->size(), [copy, &deletes] {
        ++deletes;
        delete copy;
    });
    criManaPlayer_SetVolume(player, 1.0f);
    criManaPlayer_Start(player);
    criManaPlayer_ExecuteMain(player);
    if (!accepted) {
        tv2fuzz::require(criManaPlayer_GetStatus(player) == CRIMANAPLAYER_STATUS_ERROR);
        tv2fuzz::require(!criManaPlayer_GetMovieInfo(player, nullptr));
    } else {
        CriManaMovieInfo read{};
        tv2fuzz::require(criManaPlayer_GetMovieInfo(player, &read) && read.frames == info.frames);
        criManaPlayer_ExecuteMain(player);
        tv2fuzz::require(criManaPlayer_GetStatus(player) == CRIMANAPLAYER_STATUS_PLAYING);
        // The first whole millisecond at which every frame has shown.
        const int64_t length = (static_cast<int64_t>(info.frames) * 1000 + info.framerate - 1) / info.framerate;
        g_now += length - 1;
        criManaPlayer_ExecuteMain(player);
        tv2fuzz::require(criManaPlayer_GetStatus(player) == CRIMANAPLAYER_STATUS_PLAYING);
        tv2fuzz::require(criManaPlayer_GetFrameNo(player) < info.frames);
        g_now += 1;
        criManaPlayer_ExecuteMain(player);
        tv2fuzz::require(criManaPlayer_GetStatus(player) == CRIMANAPLAYER_STATUS_PLAYEND);
        tv2fuzz::require(criManaPlayer_GetFrameNo(player) == info.frames);
    }
    tv2fuzz::require(deletes == 0);
    criManaPlayer_Destroy(player);
    tv2fuzz::require(deletes == 1);
    return 0;
}
