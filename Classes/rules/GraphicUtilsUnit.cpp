// The GraphicUtils forms that name a unit's images: the names are the game
// rules', so these sit with them.
#include "ui/GraphicUtils.h"

#include "common/CommonUtils.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"

using namespace engine;

std::string GraphicUtils::getUnitThumbnailFilePath(int unitId, int kind) {
    return GameUtils::getUnitThumImage(unitId, kind);
}

GameSprite* GraphicUtils::getUnitThumbnail(int unitId, int kind) {
    Texture2D* texture = CommonUtils::getTextureForLocalCpk(getUnitThumbnailFilePath(unitId, kind));
    return texture ? GameSprite::init(texture) : nullptr;
}
