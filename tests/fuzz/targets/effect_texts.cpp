// The texts of the effect tables as the effect player reads them: an
// effect group's effect list, sound text and shake text through
// GameUtils::playEffectWithGroupID, an effect row's sounds through
// effectMstPlaySound and a shake text through createShake, with the battle's
// shake list installed; the effect list once more as a background's
// effects through BgView. No sound of id -1 is queued, no shake of another
// kind is added, every effect placed stands at a finite point, and the
// background starts no more players than its list has entries, each on one
// of the layers and z orders its kinds allow.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Types.h"
#include "battle/view/BattleEffectList.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "rules/GameUtils.h"
#include "ui/BgView.h"
#include "ui/LayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kGroup = 7, kSoundRow = 9, kBackground = 11, kBgLayer = 12;
int g_starts = 0;

void addEffect(int id, int kind, const std::string& file, const std::string& sounds) {
    auto* row = new EffectMst();
    row->setEffectID(id);
    row->setEffectType(kind);
    row->setEffectFile(file);
    row->setSeInfo(sounds);
    row->setScale(100);
    EffectMstList::shared()->addObject(id, row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGame();
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        registerBattleEffects();
        // Frame sprites over files that are not there, and rows that only sound.
        for (int id : {0, 1, 1001}) addEffect(id, 1, "fx.png,fx_cgg.csv,fx_cgs.csv", "0:5");
        addEffect(2, 0, "", "3:6,-1:7");
        addEffect(3, 3, "fx.ssbp,fx/anime", "0:8");
        BgView::EffectHooks hooks;
        hooks.playSound = [](const EffectMst* effect) { GameUtils::effectMstPlaySound(effect, 0); };
        hooks.start = [](const std::string&, float x, float y, int layer, int z) -> ss::Player* {
            ++g_starts;
            tv2fuzz::require(std::isfinite(x) && std::isfinite(y));
            tv2fuzz::require((layer == kBgLayer || layer == kBgLayer + 5) && (z == 40 || z == 50));
            return nullptr;
        };
        BgView::setEffectHooks(hooks);
        return true;
    }();
    (void)ready;
    if (size > 4096) return 0;  // an entry per few bytes: keep runs fast
    const std::string text = tv2fuzz::text(data, size);
    size_t at = 0;
    const std::string effects = tv2fuzz::nextLine(text, &at), sounds = tv2fuzz::nextLine(text, &at), shake = tv2fuzz::nextLine(text, &at);

    auto* group = new EffectGroupMst();
    group->setEffectGroupID(kGroup);
    group->setEffectInfo(effects);
    group->setSeInfo(sounds);
    group->setShakeInfo(shake);
    EffectGroupMstList::shared()->addObject(kGroup, group);
    addEffect(kSoundRow, 0, "", sounds);

    const engine::Rect rect1(100, 200, 50, 60), rect2(40, 500, 300, 120);
    GameUtils::playEffectWithGroupID(3, kGroup, rect1, rect2, 30, 0, size % 2 == 1);
    GameUtils::effectMstPlaySound(EffectMstList::shared()->getObject(kSoundRow), 12);
    GameUtils::createShake(shake, 12);
    auto* background = new BattleBGMst();
    background->setBattleBGID(kBackground);
    background->setBgEffectInfo(effects);
    BattleBGMstList::shared()->addObject(kBackground, background);
    g_starts = 0;
    BgView::create(kBgLayer, kBackground);
    tv2fuzz::require(static_cast<size_t>(g_starts) <= CommonUtils::parseList(effects, ",").size());

    for (const auto& request : SoundRequestList::shared()->getFrameQueue()) tv2fuzz::require(request->getSoundID() != -1);
    BattleEffectList* shakes = BattleEffectList::shared();
    tv2fuzz::require(static_cast<size_t>(shakes->getCount()) <= 2 * CommonUtils::parseList(shake, ",").size());
    EdgeAnimeList* animes = EdgeAnimeList::shared();
    for (size_t i = 0; i < animes->getCount(); ++i) {
        const engine::Vec2 p = animes->getAnime(int(i))->getPositionUI();
        tv2fuzz::require(std::isfinite(p.x) && std::isfinite(p.y));
    }

    SoundRequestList::shared()->removeAllObjects();
    shakes->removeAllObjects();
    animes->removeAllAnime();
    SSAnimeList::shared()->removeAnime();
    MWNodeManager::shared()->removeAll();
    LayerManager::getInstance()->removeAllChildren();
    tv2fuzz::drainPool();  // the tables took their rows autoreleased
    return 0;
}
