// A party combo cut-in's effect group as the downloaded effect group table
// carries it: the sound text, the shake text and the effects text, joined
// by "|". The group reader's pairs and entries are checked (no sound -1, no
// more of either than the text has pieces, finite places), then the group
// is played by the cut-in scene over effect rows of the three kinds and the
// scene's end polled until the queues are cleared.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"

#include <cmath>
#include <string>

namespace {

constexpr int kGroup = 1;

// Ids 0 to 9: kinds 0 to 3 in turn, files that name nothing on the fuzz disk
// or a name outside its directory.
void installEffects() {
    for (int id = 0; id < 10; ++id) {
        auto* e = new EffectMst();
        e->setEffectID(id);
        e->setEffectType(id % 4);
        e->setScale(100);
        e->setEffectFile(id == 7 ? "../x.ssbp,a/anime" : "fx/missing_" + std::to_string(id) + ".ssbp,a/anime");
        e->setSeInfo(id == 3 ? "2:110" : "");
        EffectMstList::shared()->addObject(id, e);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), installEffects(), true);
    (void)ready;
    const std::vector<std::string> parts = CommonUtils::split(tv2fuzz::text(data, size), "|");
    auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    const std::string sounds = part(0), shake = part(1), effects = part(2);

    const auto pairs = BattleXQBCutinScene::readGroupSounds(sounds);
    tv2fuzz::require(pairs.size() <= CommonUtils::split(sounds, ",").size());
    for (const auto& p : pairs) tv2fuzz::require(p.sound != -1);
    const auto entries = BattleXQBCutinScene::readEffectEntries(effects);
    tv2fuzz::require(entries.size() <= CommonUtils::split(effects, ",").size());
    for (const auto& e : entries) tv2fuzz::require(std::isfinite(e.x) && std::isfinite(e.y));

    auto* group = new EffectGroupMst();
    group->setEffectGroupID(kGroup);
    group->setSeInfo(sounds);
    group->setShakeInfo(shake);
    group->setEffectInfo(effects);
    EffectGroupMstList::shared()->addObject(kGroup, group);

    // Handed to the deferred release, as every scene is.
    auto* scene = new BattleXQBCutinScene();
    scene->playEffectWithGroupID(kGroup, BattleXQBCutinScene::FRONT_LAYER);
    for (int i = 0; i < 3 && !scene->isEnd(); ++i) SSAnimeList::shared()->update(1.0f / 30.0f);

    SoundRequestList::shared()->removeAllObjects();
    SSAnimeList::shared()->removeAllAnime();
    EdgeAnimeList::shared()->removeAllAnime();
    EffectGroupMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
