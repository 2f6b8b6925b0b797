#include "mission/MissionBattleSkillLogScene.h"

#include <algorithm>

#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "player/MissionLogInfo.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kFilterGroup = "battle_log_filter_btn";
constexpr const char* kFilterFrame = "btn_square_sub1.png";
constexpr float kFilterX = 548;
constexpr float kFilterY = 40;
constexpr float kSeparatorGap = 20;

struct FilterButton {
    int tag;
    const char* cacheName;
    const char* label;
};
const FilterButton kFilterButtons[] = {
    {MissionBattleSkillLogScene::TAG_FILTER_ALL, "all", "btn_square_sub_label_all.png"},
    {MissionBattleSkillLogScene::TAG_FILTER_SERIF, "serif_only", "btn_square_sub_label_serifu.png"},
    {MissionBattleSkillLogScene::TAG_FILTER_SKILL, "skill_only", "btn_square_sub_label_skill.png"},
};

constexpr int kOverlayLayers[] = {53, 54, 55};
constexpr int kFirstWorkLayer = 2;
constexpr int kClearedOnFirstShow = 41;

}  // namespace

MissionBattleSkillLogScene::MissionBattleSkillLogScene() {
    setName("MissionBattleSkillLogScene");
    setMySceneID(SCENE_ID);
}

void MissionBattleSkillLogScene::setParam(int baseLayer, float x, float y, bool embedded) {
    _baseLayer = baseLayer;
    _position = Vec2(x, y);
    _embedded = embedded;
}

std::string MissionBattleSkillLogScene::nameWithIndex(const std::string& name, int monsterIndex) {
    // Past 25 the letter would run beyond "Z".
    if (monsterIndex < 0 || monsterIndex > 25) return name;
    return name + static_cast<char>('A' + monsterIndex);
}

std::string MissionBattleSkillLogScene::elementFrameName(int element) {
    const int frame = element >= 1 && element <= 6 ? element : 7;
    return "chara_frame_" + std::to_string(frame) + ".png";
}

bool MissionBattleSkillLogScene::isHidden(int filter, int kind) {
    // Speech only hides both skill kinds: a skill shown with the special
    // window is still a skill.
    if (filter == FILTER_SERIF) return kind == KIND_SKILL || kind == KIND_SKILL_SPECIAL;
    if (filter == FILTER_SKILL) return kind == KIND_SERIF;
    return false;
}

bool MissionBattleSkillLogScene::isSafeThumPath(const std::string& path) {
    if (path.empty() || path == "none" || path.front() == '/') return false;
    return path.find("..") == std::string::npos;
}

MissionBattleSkillLogScene::DispList MissionBattleSkillLogScene::buildDispList() {
    DispList list;
    const MissionSkillLogInfoList* skills = MissionSkillLogInfoList::shared();
    const int lastWave = skills->getLastWaveNum();
    const int lastTurn = skills->getLastTurnNum();
    for (int wave = 1; wave <= lastWave; ++wave)
        for (int turn = 1; turn <= lastTurn; ++turn)
            for (const RefPtr<MissionSkillLogInfo>& s : skills->getListWithWaveAndTurn(wave, turn)) {
                RefPtr<BattleDispLog> e = adoptRef(new BattleDispLog());
                e->entryNo = s->getLogEntryNo();
                e->wave = s->getDispWave();
                e->turn = s->getDispTurn();
                const MonsterMst* monster = MonsterMstList::shared()->getObject(s->getMonsterID());
                const SkillMst* skill = SkillMstList::shared()->getObject(s->getSkillID());
                if (monster && skill) e->name = nameWithIndex(monster->getMonsterDispName(), s->getMonsterIndex());
                if (skill) e->message = skill->getSkillName();
                if (monster) {
                    e->thumPath = monster->getImgThum();
                    if (e->thumPath.empty()) e->thumPath = GameUtils::getUnitThumImage(monster->getUnitID());
                    e->element = s->getMonsterElement();
                }
                e->kind = skill && skill->getLogDispType() != 0 ? KIND_SKILL_SPECIAL : KIND_SKILL;
                list.push_back(e);
            }
    for (MissionSerifLogInfo* s : *MissionSerifLogInfoList::shared()) {
        RefPtr<BattleDispLog> e = adoptRef(new BattleDispLog());
        e->entryNo = s->getLogEntryNo();
        e->wave = s->getDispWave();
        e->turn = s->getDispTurn();
        e->name = s->getName();
        e->message = s->getMessage();
        e->thumPath = s->getThumPath();
        e->kind = KIND_SERIF;
        list.push_back(e);
    }
    // Stable: entries of one number keep wave and turn order.
    std::stable_sort(list.begin(), list.end(), [](const RefPtr<BattleDispLog>& a, const RefPtr<BattleDispLog>& b) {
        return BattleDispLog::comparePredicate(a.get(), b.get());
    });
    return list;
}

MissionBattleSkillLogScene::Plan MissionBattleSkillLogScene::planRows(const DispList& list, int filter,
                                                                      float separatorHeight, float turnHeight) {
    Plan plan;
    int lastWave = 0, lastTurn = 0;
    for (const RefPtr<BattleDispLog>& e : list) {
        lastWave = std::max(lastWave, e->wave);
        lastTurn = std::max(lastTurn, e->turn);
    }
    float offset = 0;
    for (int wave = 1; wave <= lastWave; ++wave) {
        if (wave > 1) {
            plan.rows.push_back({PlanRow::SEPARATOR, wave, 0, offset, nullptr});
            offset += separatorHeight + kSeparatorGap;
        }
        for (int turn = 1; turn <= lastTurn; ++turn) {
            const bool any = std::any_of(list.begin(), list.end(), [&](const RefPtr<BattleDispLog>& e) {
                return e->wave == wave && e->turn == turn;
            });
            if (!any) continue;
            plan.rows.push_back({PlanRow::TURN_HEADER, wave, turn, offset, nullptr});
            offset += turnHeight;
            for (const RefPtr<BattleDispLog>& e : list) {
                if (e->wave != wave || e->turn != turn || isHidden(filter, e->kind)) continue;
                plan.rows.push_back({PlanRow::ENTRY, wave, turn, offset, e.get()});
                offset += e->kind == KIND_SERIF ? SERIF_ROW_ADVANCE : SKILL_ROW_ADVANCE;
            }
        }
    }
    plan.contentHeight = offset + CONTENT_TAIL;
    return plan;
}

void MissionBattleSkillLogScene::initialize() {
    _list = buildDispList();
    _filterButtonShown = MissionSkillLogInfoList::shared()->count() > 0;
    if (_filterButtonShown) {
        for (const FilterButton& b : kFilterButtons) {
            SpriteButton* button = getCacheSpriteButton(kFilterGroup, b.cacheName);
            if (!button) {
                button = SpriteButton::createWithSpriteFrameName(getLabelLayer(), kFilterX, kFilterY, b.tag,
                                                                 kFilterFrame, b.label, kFilterFrame, b.label);
                if (button) setCacheSpriteButton(kFilterGroup, b.cacheName, button);
            }
        }
    }
    drawLogInfo();
}

void MissionBattleSkillLogScene::drawLogInfo() {
    const int shown = kFilterButtons[_filter].tag;
    for (const FilterButton& b : kFilterButtons)
        if (SpriteButton* button = getCacheSpriteButton(kFilterGroup, b.cacheName)) {
            button->setVisible(b.tag == shown);
            button->setIsEnable(b.tag == shown);
        }
    const LayoutCache* line = getLayoutCacheList() ? getCacheLayout("wave_line") : nullptr;
    const float separatorHeight = line ? line->rect.size.height + 2 : 2;
    const LayoutCache* turn = getLayoutCacheList() ? getCacheLayout("turn_num_text") : nullptr;
    _plan = planRows(_list, _filter, separatorHeight, turn ? turn->rect.size.height : 0);
}

void MissionBattleSkillLogScene::stepFilter() {
    playOkSe();
    clearLayer(getListLayer());
    clearLayer(getScrollBarLayer());
    _filter = nextFilter(_filter);
    drawLogInfo();
}

void MissionBattleSkillLogScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActions();
    setMask(getMaskLayer(), 255 / 2);
    for (int layer : kOverlayLayers) setLayerVisible(layer, false);
    if (_shownOnce) return;
    _shownOnce = true;
    clearLayer(kClearedOnFirstShow);
    if (!_embedded && _baseLayer > kFirstWorkLayer) setLayerVisible(kFirstWorkLayer, _baseLayer - 1, false);
}

void MissionBattleSkillLogScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Only what this screen hid: an embedded log leaves the opener's layers as they are.
    if (!_embedded && _baseLayer > kFirstWorkLayer) setLayerVisible(kFirstWorkLayer, _baseLayer - 1, true);
    clearLayer(getMaskLayer(), getLabelLayer());
}

void MissionBattleSkillLogScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_filterButtonShown)
        for (const FilterButton& b : kFilterButtons)
            if (isTouchTag(touch, getLabelLayer(), b.tag)) {
                stepFilter();
                break;
            }
    setLayerActive(getListLayer(), true);
}

bool MissionBattleSkillLogScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}
