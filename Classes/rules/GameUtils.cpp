#include "rules/GameUtils.h"

#include "lib/anime/EdgeAnime.h"
#include "scene/CommonUtils.h"

namespace {
constexpr int kFirstExtraId = 101;
}

int GameUtils::addEdgeAnimeCgs(EdgeAnime* anime, const std::string& names, int id, int afterMode) {
    if (!anime) return 0;
    int added = 0;
    bool first = true;
    for (const std::string& name : CommonUtils::split(names, ":")) {
        if (name.empty() || !CommonUtils::existsFile(name)) break;
        int useId = id;
        if (!first) {
            useId = kFirstExtraId;
            while (anime->existAnimeID(useId)) ++useId;
        }
        first = false;
        EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray(CommonUtils::getCsvListForLocal(name));
        anime->addCgs(useId, seq, afterMode);
        ++added;
    }
    return added;
}

std::string GameUtils::getUnitThumImage(int unitId, int kind) {
    std::string name = "unit_ills_thum_" + std::to_string(unitId);
    if (kind != 0) name += "_" + std::to_string(kind);
    return name + ".png";
}
