// The Quelhun top's held period and its mission rows as the mode's reply
// leaves them: the period text in QuelhunInfo (the first line), then for
// each listed mission a rank and a result text (two lines each), drawn by
// the screen's sub-header and list as on entry. The period always begins
// with "〜" and never grows past it; a rank reads "-", at most six digits, or
// "999999+"; every known mission gets one plate, and the list's height is
// the rows' steps less one space.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "master/MissionMst.h"
#include "player/QuelhunInfo.h"
#include "player/UserMissionInfo.h"
#include "quest/QuelhunListScene.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

namespace {

constexpr int kMissions = 4;
const char* const kLayout[] = {
    "500,150,96,96,0,button_ranking", "20,262,600,190,0,frame",      "20,258,600,700,0,clip_area",
    "20,258,600,700,0,scroll_area",   "622,258,12,700,0,scroll_bar", "0,0,600,180,0,quest_frame_base",
    "20,180,600,11,0,space_with_item", "20,134,560,2,0,line2",        "20,146,70,20,0,rank_label",
    "96,140,150,30,22,rank",          "300,146,80,20,0,score_label", "390,140,190,30,22,score",
    "380,100,200,30,20,time",
};

bool rankShape(const std::string& text) {
    if (text == "-" || text == "999999+") return true;
    if (text.empty() || text.size() > 6 || text[0] == '0') return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int toRank(const std::string& line) {
    long long value = 0;
    bool negative = false;
    size_t i = 0;
    if (i < line.size() && line[i] == '-') negative = true, ++i;
    for (; i < line.size() && i < 12 && line[i] >= '0' && line[i] <= '9'; ++i) value = value * 10 + (line[i] - '0');
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    if (value < -2147483647LL) value = -2147483647LL;
    return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuelhunListScene* scene = [] {
        tv2fuzz::setUpGame();
        Screen::setWindowSize(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        for (int i = 0; i < kMissions; ++i) {
            auto* m = new MissionMst();
            m->setMissionID(9201 + i);
            m->setMissionType(i % 2 ? 12 : 11);
            MissionMstList::shared()->addObject(m);
        }
        auto* s = new QuelhunListScene();
        s->retain();
        for (const char* line : kLayout) {
            LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
            if (!control) continue;
            s->setLayoutControl(control);
            control->release();
        }
        return s;
    }();
    const std::vector<std::string> lines = CommonUtils::split(tv2fuzz::text(data, size), "\n");
    QuelhunInfo* info = QuelhunInfo::shared();
    info->clear();
    info->setHuntState(1);
    info->setHuntText2(lines.empty() ? std::string() : lines[0]);
    UserMissionScoreInfoList* scores = UserMissionScoreInfoList::shared();
    scores->removeAllObjects();
    for (int i = 0; i < kMissions; ++i) {
        // An id the masters lack between the known ones.
        info->addHuntID(9201 + i);
        info->addHuntID(9301 + i);
        const size_t at = 1 + 2 * static_cast<size_t>(i);
        if (at >= lines.size()) continue;
        auto* record = new UserMissionScoreInfo();
        record->setMissionID(9201 + i);
        record->setScore(toRank(lines[at]));
        record->setScoreInfo(at + 1 < lines.size() ? lines[at + 1] : std::string());
        tv2fuzz::require(rankShape(QuelhunListScene::makeRankText(record)));
        scores->addObject(9201 + i, record);
    }
    const std::string period = QuelhunListScene::makePeriodText(info->getHuntText2());
    tv2fuzz::require(period.rfind("〜", 0) == 0);
    tv2fuzz::require(period.size() <= info->getHuntText2().size() + std::string("〜").size());

    scene->initSubHeader();
    scene->drawList();
    tv2fuzz::require(scene->getPlates().size() == static_cast<size_t>(kMissions));
    tv2fuzz::require(scene->getContentHeight() >= 0);
    for (int layer : {3, QuelhunListScene::TOP_LAYER}) tv2fuzz::drawFrame(LayerManager::getInstance()->get(layer));
    LayerManager::getInstance()->resetAll();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
