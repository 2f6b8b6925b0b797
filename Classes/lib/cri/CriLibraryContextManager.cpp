#include "lib/cri/CriLibraryContextManager.h"

#include "base/Log.h"
#include "scene/FileManager.h"

CriLibraryContextManager* CriLibraryContextManager::shared() {
    static CriLibraryContextManager* instance = new CriLibraryContextManager();
    return instance;
}

void CriLibraryContextManager::initLibraryContext() {
    restContext();
    _hasContext = true;
    _suspended = false;
    FileManager::shared()->initialize();
    ENGINE_LOGI("CriLibraryContextManager", "library context created, base archives requested");
}

void CriLibraryContextManager::restContext() {
    _hasContext = false;
    _suspended = false;
}

void CriLibraryContextManager::onApplicationDidEnterBackgroundProc() {
    CriLibraryContextManager* manager = shared();
    if (manager->_hasContext) manager->_suspended = true;
}

void CriLibraryContextManager::onApplicationWillEnterForegroundProc() {
    CriLibraryContextManager* manager = shared();
    if (manager->_hasContext) manager->_suspended = false;
}
