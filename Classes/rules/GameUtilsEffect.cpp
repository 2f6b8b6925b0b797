#include "SpriteStudio/ResourceManager.h"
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
