#include <string>
#include <vector>

#include "SpriteStudio/ResourceManager.h"
#include "common/TextNumbers.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "player/UserConfigInfo.h"
#include "ui/LayerManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"

SSAnime* GameUtils::createEffectSpriteStudio(const std::string& file, const std::string& animation, float x, float y,
                                             int layer, int z, int loop, int delay, float scale,
                                             const std::string& key) {
    const FilePath path(file);
    if (!path.exists()) return nullptr;
    SSAnimeList* list = SSAnimeList::shared();
    const std::string name = key.empty() ? CommonUtils::getFileNameWithoutExt(file) : key;
    if (!ss::ResourceManager::getInstance()->isDataKeyExists(name)) {
        list->addResourceWithKey(name, path, CommonUtils::getParentPath(file));
    }
    if (list->exist(animation, x, y, delay, scale, name)) return nullptr;
    SSAnime* player = list->addPlayer(name, animation, layer, int(x), int(y), z, loop, delay, 0);
    if (player) player->setScale(scale);
    return player;
}

GameAnimeMWNode* GameUtils::createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale, bool flipX, bool flipY, const engine::Vec3& rotation,
                                                 int z) {
    const std::vector<std::string> parts = CommonUtils::split(fileText, ",");
    if (parts.empty()) return nullptr;
    const FilePath path(parts[0], FilePath::ArchiveCpk);
    if (!path.exists()) return nullptr;
    GameAnimeMWNode* node = GameAnimeMWNode::create(path, UserConfigInfo::shared()->getMirnWispLowMode());
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setScale(scale);
    if (flipX) node->setScaleX(-scale);
    if (flipY) node->setScaleY(-scale);
    node->setRotation3D(rotation);
    node->setPosition(CommonUtils::convertPosition(layer, x, y));
    node->setWaitFrames(delay);
    LayerManager::getInstance()->addChild(layer, z, node);
    node->setFinishCallback([](GameAnimeNode* finished) {
        MWNodeManager::shared()->remove(finished);
        finished->removeFromParent();
    });
    MWNodeManager::shared()->addAnime(node);
    node->release();  // the layer and the list hold it now
    if (parts.size() > 1) node->addTrigger(text_numbers::readInt(parts[1]));
    node->Play(0);
    return node;
}
