/*
 * Starts the file system library, then sound, then the streaming object on top of sound, and its
 * destructor takes them down in reverse, so each layer goes before the one it was started after.
 */
#include "Cri/CriLibraryContext.h"

#include "base/Log.h"

namespace cri {

LibraryContextConfig LibraryContext::defaultConfig() {
    LibraryContextConfig config;
    criFs_SetDefaultConfig(&config.fs);
    criAtomEx_SetDefaultConfig(&config.atom);
    config.dbas = {8, 8 * criAtom_CalculateAdxBitrate(2, 44100)};
    return config;
}

LibraryContext* LibraryContext::create(const LibraryContextConfig& config) {
    if (criFs_IsInitialized() || criAtomEx_IsInitialized()) {
        ENGINE_LOGE("CriLibraryContext", "a library context exists already: destroy it first");
        return nullptr;
    }
    auto* context = new LibraryContext(config);
    // Set before either library starts and cleared after both have ended, so errors raised during
    // start-up and shutdown reach it too.
    criErr_SetCallback(config.errorCallback);
    criFs_InitializeLibrary(&config.fs, nullptr, 0);
    criAtomEx_Initialize(&config.atom);
    context->_dbas = criAtomDbas_Create(&config.dbas);
    return context;
}

LibraryContext::~LibraryContext() {
    criAtomDbas_Destroy(_dbas);
    criAtomEx_Finalize();
    criFs_FinalizeLibrary();
    criErr_SetCallback(nullptr);
}

void LibraryContext::onApplicationDidEnterBackground() { criAtomEx_StopSound_ANDROID(); }

void LibraryContext::onApplicationWillEnterForeground() { criAtomEx_StartSound_ANDROID(); }

}  // namespace cri
