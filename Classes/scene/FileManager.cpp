#include "scene/FileManager.h"

FileManager* FileManager::shared() {
    static FileManager* instance = new FileManager();
    return instance;
}

void FileManager::initialize() {
    if (_initialized) return;
    _initialized = true;
}
