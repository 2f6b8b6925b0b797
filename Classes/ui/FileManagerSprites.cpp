// FileManager's sprite maker: sprites are the toolkit's nodes, so it is
// defined here, with them; every caller sits on the toolkit's floor or above.
#include "lib/cri/FileManager.h"

#include "ui/GameSprite.h"

GameSprite* FileManager::createSpriteFromCpk(const std::string& path) {
    return GameSprite::init(getTextureFromCpk(path));
}
