#include "lib/anime/AnimeSetup.h"

#include "SpriteStudio/ResourceManager.h"
#include "lib/cri/FileManager.h"

void registerAnimePlayers() {
    // Cell-map images live in the archives beside their project files.
    ss::ResourceManager::setImageLoader(
        [](const std::string& path) { return FileManager::shared()->getTextureFromCpk(path); });
}
