// The clear bonus of a mission as the bonus result step reads it: the input's
// first byte marks which reward sets carry a switch value, then "|" parts:
// the mission's clear bonus list of reward set ids, and the entries
// ("kind:id:amount[:extra]", "," between) of the reward sets 1 to 8. The
// step builds its list (setBonus, the sets the list names in its order, each
// entry once per naming, sorted by category) and draws its rows on the
// layers, stopping after a switch reward's row; each drawn row keeps its
// plate, name and amount under its group. The layers and tables are reset
// afterwards, as leaving the step and the next master load do.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "master/MissionMst.h"
#include "master/MstTable.h"
#include "master/RewardMst.h"
#include "mission/MissionResultBonusScene.h"
#include "player/MissionRewardInfo.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

namespace {

constexpr int kMission = 9005;
constexpr int kSets = 8;

std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() < kSets) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) break;
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGame();
        Screen::setWindowSize(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const uint8_t switches = data[0];
    const std::vector<std::string> parts = partsOf(tv2fuzz::text(data + 1, size - 1));

    RewardMstList* sets = RewardMstList::shared();
    sets->removeAllObjects();
    std::vector<size_t> entries(kSets + 1, 0);
    for (int id = 1; id < static_cast<int>(parts.size()) && id <= kSets; ++id) {
        auto* set = new RewardMst();
        set->setRewardID(id);
        set->setName("Set " + std::to_string(id));
        set->setRewardInfo(parts[static_cast<size_t>(id)]);
        set->setIconID((switches >> (id - 1)) & 1 ? id : 0);
        entries[static_cast<size_t>(id)] = set->getRewardInfoList().size();
        sets->addObject(id, set);
    }
    MissionMstList::shared()->removeAllObjects();
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setClearBonus(parts[0]);
    MissionMstList::shared()->addObject(mission);
    MissionRewardInfo::shared()->setClearMissionID(kMission);

    size_t expected = 0;
    for (int id : mst_convert::idList(parts[0]))
        if (id >= 1 && id <= kSets) expected += entries[static_cast<size_t>(id)];
    const MissionResultBonusScene::BonusList list = MissionResultBonusScene::makeBonusList(parts[0]);
    tv2fuzz::require(list.size() == expected);
    tv2fuzz::require(std::is_sorted(list.begin(), list.end(), [](const auto* a, const auto* b) {
        return a->category < b->category;
    }));

    if (!list.empty()) {
        engine::RefPtr<MissionResultBonusScene> step(new MissionResultBonusScene());
        LayoutCacheList* layouts = step->getLayoutCacheList();
        layouts->addLayout("bonus_base", engine::Rect(20, 350, 600, 100), 0);
        layouts->addLayout("bonus_thum", engine::Rect(30, 355, 90, 90), 0);
        layouts->addLayout("bonus_get_info", engine::Rect(140, 360, 300, 30), 24);
        layouts->addLayout("bonus_info_num", engine::Rect(440, 400, 160, 30), 24);
        layouts->addLayout("scroll_area_b", engine::Rect(20, 350, 600, 600), 0);
        layouts->addLayout("scroll_bar_b", engine::Rect(622, 350, 8, 600), 0);
        layouts->addLayout("clip_area_b", engine::Rect(20, 350, 600, 600), 0);
        tv2fuzz::require(step->setBonus());
        tv2fuzz::require(step->getBonusList().size() == expected);
        step->drawBonus(MissionResultBonusScene::LIST_LAYER, MissionResultBonusScene::SCROLL_LAYER);
        const int rows = step->getRowCount();
        tv2fuzz::require(rows >= 0 && rows <= static_cast<int>(list.size()));
        // Nothing after the first switch reward is drawn.
        for (int n = 0; n < static_cast<int>(list.size()); ++n)
            if (list.at(n)->switchValue > 0) {
                tv2fuzz::require(rows <= n + 1);
                break;
            }
        for (int n = 0; n < static_cast<int>(list.size()); ++n) {
            const std::string key = std::string(MissionResultBonusScene::ROW_KEY) + std::to_string(n);
            if (!step->existUICache(key)) continue;
            tv2fuzz::require(step->getCacheBitmapLabelEx(key, "bonus_info_num_" + std::to_string(n)) != nullptr);
        }
        tv2fuzz::drawFrame(LayerManager::getInstance()->get(MissionResultBonusScene::LIST_LAYER));
        step->removeUICacheList();
        LayerManager::getInstance()->resetAll();
    }
    sets->removeAllObjects();
    MissionMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
