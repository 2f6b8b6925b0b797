/*
 * Hands out one shared instance, created on first use, notes once that it was initialized, and
 * passes sprite sheet requests to the engine's frame cache.
 */
#include "scene/FileManager.h"

#include "texture/SpriteFrameCache.h"

FileManager* FileManager::shared() {
    static FileManager* instance = new FileManager();
    return instance;
}

void FileManager::initialize() {
    if (_initialized) return;
    _initialized = true;
}

// ---------------------------------------------------------------- sprite sheets

bool FileManager::loadSpriteFrames(const std::string& plist) {
    return engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
}
