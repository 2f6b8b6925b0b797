/*
 * Builds and tears down the one process-wide library context and keeps what depends on it in step.
 * initLibraryContext clears out any earlier context, creates a new one and then starts its users,
 * the archive loader and the sound player; restContext lets those users go before the context
 * itself. The application procs are static, reach the flags through shared(), and pass a move on
 * to the context only while one is held. The context sits in a file-level holder, while the flags
 * sit in the manager object.
 */
#include "lib/cri/CriLibraryContextManager.h"

#include <cstdlib>
#include <memory>

#include "Cri/CriLibraryContext.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/CriFileSystem.h"
#include "player/LocalSaveData.h"
#include "lib/cri/FileManager.h"

namespace {

const char* kTag = "CriLibraryContextManager";

// The process-wide context: empty until launch, destroyed at process exit
// when restContext never ran.
std::unique_ptr<cri::LibraryContext>& heldContext() {
    static std::unique_ptr<cri::LibraryContext> context;
    return context;
}

}  // namespace

CriLibraryContextManager* CriLibraryContextManager::shared() {
    // Never deleted, so the pointer stays valid even for code that runs during static destruction.
    static CriLibraryContextManager* instance = new CriLibraryContextManager();
    return instance;
}

cri::LibraryContextConfig CriLibraryContextManager::makeConfig() {
    cri::LibraryContextConfig config = cri::LibraryContext::defaultConfig();
    config.fs = {0, 16, 16, 2, 16, 10, 200, 16, 256};
    // The bitrate budget is worth eight 2-channel ADX streams at 44100 Hz.
    config.dbas = {8, 8 * criAtom_CalculateAdxBitrate(2, 44100)};
    config.atom.output_channels = 2;
    config.atom.output_sampling_rate = 44100;
    config.atom.max_virtual_voices = 65;
    config.atom.hca_mx_voices = 33;
    config.atom.hca_mx_channels = 2;
    config.atom.hca_mx_sampling_rate = 44100;
    config.movies = true;
    config.movieDecoders = 8;
    config.errorCallback = &CriLibraryContextManager::criErrorCallback;
    return config;
}

bool CriLibraryContextManager::hasContext() const { return heldContext() != nullptr; }

void CriLibraryContextManager::initLibraryContext() {
    criErr_SetErrorNotificationLevel(0);
    criFs_ControlFileIoMode(2);
    const cri::LibraryContextConfig config = makeConfig();
    // Needed on a repeated call: it clears FileManager's initialized mark, without which
    // initialize() below would return early and bind nothing to the new context. It also empties
    // the holder first; the argument of reset() is evaluated before the old object is deleted, so
    // two contexts would otherwise exist for a moment.
    restContext();
    heldContext().reset(cri::LibraryContext::create(config));
    // Set ahead of the archive binding below, so that relative paths used from there on start at
    // the resource directory.
    criFs_SetRootDirectory(engine::Settings::shared().get("game.resource_dir").c_str());
    _suspended = false;
    FileManager::shared()->initialize();
    AdxSoundPlayer::shared()->createPlayer();
    ENGINE_LOGI(kTag, "library context created, base archives bound, sound player ready");
}

void CriLibraryContextManager::restContext() {
    // Users go before what they use: the player and the loader are let go while the context still
    // exists.
    AdxSoundPlayer::shared()->finalize();
    FileManager::shared()->releaseLoader();
    heldContext().reset();
    _suspended = false;
}

void CriLibraryContextManager::onApplicationDidEnterBackgroundProc() {
    CriLibraryContextManager* manager = shared();
    if (heldContext()) {
        heldContext()->onApplicationDidEnterBackground();
        manager->_suspended = true;
    }
    // Independent of the context check above. With the arena flag and the connect error both on,
    // the mark is left as it was.
    if (manager->_arenaStart && !manager->_connectError) LocalSaveData::shared()->setArenaRetire(true);
}

void CriLibraryContextManager::onApplicationWillEnterForegroundProc() {
    CriLibraryContextManager* manager = shared();
    if (heldContext()) {
        heldContext()->onApplicationWillEnterForeground();
        manager->_suspended = false;
    }
    if (manager->_arenaStart) LocalSaveData::shared()->setArenaRetire(false);
}

void CriLibraryContextManager::setArenaStartFlg(bool on) {
    _arenaStart = on;
    LocalSaveData::shared()->setArenaRetire(false);
}

void CriLibraryContextManager::criErrorCallback(const char* errid, uint32_t p1, uint32_t p2, uint32_t*) {
    // Converted only: the context reports, nothing here acts on it.
    (void)criErr_ConvertIdToMessage(errid, p1, p2);
}
