#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Movie calls of the middleware as the game makes them: a player is given
// the whole file in memory with a deleter, started, and read for its status.
// No picture is decoded here: a player keeps the real timing of its movie
// (header read, prepared, playing, ended after its frames) as
// criManaPlayer_ExecuteMain advances it by the time source, so scripts and
// tests see when a viewer would see the end. The file format is README.md's.

typedef struct CriManaPlayerObj* CriManaPlayerHn;

enum CriManaPlayerStatus {
    CRIMANAPLAYER_STATUS_STOP = 0,
    CRIMANAPLAYER_STATUS_DECHDR = 1,
    CRIMANAPLAYER_STATUS_WAIT_PREP = 2,
    CRIMANAPLAYER_STATUS_PREP = 3,
    CRIMANAPLAYER_STATUS_READY = 4,
    CRIMANAPLAYER_STATUS_PLAYING = 5,
    CRIMANAPLAYER_STATUS_PLAYEND = 6,
    CRIMANAPLAYER_STATUS_ERROR = 7,
};

struct CriManaMovieInfo {
    int32_t version;
    int32_t frames;
    int32_t framerate;  // frames a second
    int32_t width;
    int32_t height;
};

// Milliseconds of a monotonic clock; null restores the steady clock.
void criMana_SetTimeSource(std::function<int64_t()> msClock);
int32_t criMana_GetNumPlayers();
// How many deleters the players have called since the process started.
int64_t criMana_GetNumDataReleased();

CriManaPlayerHn criManaPlayer_Create();
// Stops the player and hands its data back through the deleter.
void criManaPlayer_Destroy(CriManaPlayerHn player);
// The player reads the bytes in place until it is destroyed or given other
// data; then it calls the deleter, exactly once. Null data with a size
// makes a player that ends in the error status.
void criManaPlayer_SetData(CriManaPlayerHn player, const void* data, size_t size, std::function<void()> deleter);
void criManaPlayer_SetVolume(CriManaPlayerHn player, float volume);
float criManaPlayer_GetVolume(CriManaPlayerHn player);
// From stop, play end or error: the header is read on the next step.
void criManaPlayer_Start(CriManaPlayerHn player);
void criManaPlayer_Stop(CriManaPlayerHn player);
// One step: header, preparation, then frames by the time source.
void criManaPlayer_ExecuteMain(CriManaPlayerHn player);
CriManaPlayerStatus criManaPlayer_GetStatus(CriManaPlayerHn player);
// False before the header was read.
bool criManaPlayer_GetMovieInfo(CriManaPlayerHn player, CriManaMovieInfo* info);
// Frames shown so far (0 before playing).
int32_t criManaPlayer_GetFrameNo(CriManaPlayerHn player);

namespace cri {
// The movie header (README.md). False with a reason when malformed.
bool parseMovieHeader(const uint8_t* data, size_t size, CriManaMovieInfo& info, std::string* error = nullptr);
}  // namespace cri
