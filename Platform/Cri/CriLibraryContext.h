#pragma once
#include <cstdint>

#include "Cri/CriAtom.h"
#include "Cri/CriFs.h"

// The engine integration's one object over both libraries: made with the
// whole configuration it initialises file system, sound, streaming and
// movies, and undoes them when destroyed. Background and foreground moves
// stop and restart the sound output.
namespace cri {

struct LibraryContextConfig {
    CriFsConfig fs;
    CriAtomExConfig atom;
    CriAtomDbasConfig dbas;
    bool movies = true;
    int32_t movieDecoders = 8;
    CriErrCbFunc errorCallback = nullptr;
};

class LibraryContext {
public:
    // Fills the integration's defaults.
    static LibraryContextConfig defaultConfig();
    // Null when a library is already initialised by another context.
    static LibraryContext* create(const LibraryContextConfig& config);
    ~LibraryContext();

    void onApplicationDidEnterBackground();
    void onApplicationWillEnterForeground();
    const LibraryContextConfig& config() const { return _config; }
    int32_t dbasId() const { return _dbas; }

private:
    explicit LibraryContext(const LibraryContextConfig& config) : _config(config) {}
    LibraryContextConfig _config;
    int32_t _dbas = -1;
};

}  // namespace cri
