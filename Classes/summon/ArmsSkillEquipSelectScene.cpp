/*
 * Runs the screen on which skills are set on or released from one arms. createSkillList gathers
 * the skills, drawSkillList makes a row for each, and updateList refreshes rows, badges and slot
 * panel; they run in that order because each uses what the one before left. A row's touch comes in
 * as a view message and ends in touchSkill, which changes the arms, queues a request and calls
 * updateList without rebuilding the rows. Drawing stays on the layers from _baseLayer + 2 to
 * _baseLayer + 5, so the screen can lie over another page.
 */
#include "summon/ArmsSkillEquipSelectScene.h"

#include "base/Log.h"
#include "common/TextNumbers.h"
#include "constants/ViewMessages.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "player/ArmsSortInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "scene/SortFilterButtons.h"
#include "summon/ArmsSkillEquipListScenes.h"
#include "summon/ArmsSkillView.h"
#include "summon/ArmsView.h"
#include "summon/SummonerArmSortScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerScrollCreater.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {
constexpr const char* kTag = "ArmsSkillEquipSelect";
// Screen places in the layout's units: the slot panel, the list's scroll area with its bar and
// clip, and the badge's shift from its row's position.
constexpr float kSlotX = 10, kSlotY = 262;
const Rect kScrollArea(0, 397, 640, 595);
const Rect kScrollBar(629, 398, 10, 599);
constexpr float kClipTop = 397, kClipHeight = 619;
constexpr float kBadgeDx = 576, kBadgeDy = 24;
}  // namespace

ArmsSkillEquipSelectScene::ArmsSkillEquipSelectScene() : GameScene(TOP_LAYER) {
    setName("ArmsSkillEquipSelectScene");
}

// The parents hold these views too, so letting go of the scene's references would not take them
// off the screen.
ArmsSkillEquipSelectScene::~ArmsSkillEquipSelectScene() {
    for (auto& row : _rows)
        if (row->getParent()) row->removeFromParent();
    if (_slotView && _slotView->getParent()) _slotView->removeFromParent();
}

void ArmsSkillEquipSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_SKILL_SET_TITLE"));
}

// With base 0 this clears layers 2 to 5, with base 10 layers 12 to 15; the layers of a page below
// keep their content.
void ArmsSkillEquipSelectScene::clearOwnLayers() { clearLayer(_baseLayer + 2, _baseLayer + 5); }

void ArmsSkillEquipSelectScene::initialize() {
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    GameUtils::groupBindCpk("weapon");
    clearOwnLayers();
    // The button shows the setting the list is filtered by.
    ArmsSkillSortInfo::shared()->getFlgWithSceneID(getMySceneID());
    updateSortFilterBtn();
    _slotView = SlotArmsView::create(this, _baseLayer + 4, kSlotX, kSlotY, _arms.get());
    // Attached here just if create has not already given the view a parent.
    if (_slotView && !_slotView->getParent()) addChild(_slotView.get());
    createSkillList();
    drawSkillList();
    // Registered here and not in the redraw after the dialog: a second listener would handle one
    // touch twice, setting a skill and releasing it again.
    onCustomEvent();
    updateList();
}

void ArmsSkillEquipSelectScene::updateSortFilterBtn() {
    SortFilterButtons::update(this, SORT_GROUP, _baseLayer + 4, SORT_X, SORT_Y, SORT_TAG_DEFAULT, SORT_TAG_USED,
                              ArmsSkillSortInfo::shared()->isFilterUse());
}

void ArmsSkillEquipSelectScene::createSkillList() {
    _skills.clear();
    // Without an arms the skill list stays empty, and no row is drawn.
    if (_arms) {
        const int summonerId = SummonerUnitUtils::getSummonerIDByArmsID(_arms->getArmsId());
        ArmsSkillSortInfo* sort = ArmsSkillSortInfo::shared();
        // The setting for this scene id is fetched before its sort state and order are read below,
        // so a change made in the dialog takes effect.
        sort->getFlgWithSceneID(getMySceneID());
        _skills = SummonerUnitUtils::sortArmsSkillList(
            SummonerUnitUtils::filterArmsSkillList(SummonerUnitUtils::getPossessionArmsSkillList(summonerId)),
            sort->getSortState(), sort->getOrderFlg());
    }
    _holders.clear();
    // Goes through all the player's arms, not just the one shown. The map is filled here alone, so
    // it reflects the moment the list was made, not a set or release since then.
    for (UserArmsInfo* owned : *UserArmsInfoList::shared()) {
        for (ArmsSkillMst* skill : SummonerUnitUtils::getEquipArmsSkillList(owned))
            _holders.emplace(skill->getArmsSkillID(), owned);  // the first holder stays
    }
    ENGINE_LOGI(kTag, "%d skills listed for %s", static_cast<int>(_skills.size()),
                _arms ? _arms->getUserArmsId().c_str() : "no arms");
}

void ArmsSkillEquipSelectScene::drawSkillList() {
    clearLayer(_baseLayer + 3);
    clearLayer(_baseLayer + 5);
    if (GameLayer* list = getLayer(_baseLayer + 3)) list->setScrollPosition(Vec2(0, 0));
    for (auto& row : _rows) {
        // Old rows are hidden and detached before _rows lets go of them, as other holders may keep
        // them alive.
        row->setVisible(false);
        if (row->getParent()) row->removeFromParent();
    }
    _rows.clear();
    float y = ROW_TOP;
    for (ArmsSkillMst* skill : _skills) {
        auto holder = _holders.find(skill->getArmsSkillID());
        // The row is given this arms just when it is the recorded holder; a skill first found on
        // another arms, or on none, passes null.
        UserArmsInfo* shown = holder != _holders.end() && holder->second.get() == _arms.get() ? _arms.get() : nullptr;
        EquipArmsSkillView* row =
            EquipArmsSkillView::create(this, _baseLayer + 3, ROW_X, y, _arms.get(), skill, shown);
        if (row) {
            if (!row->getParent()) addChild(row);
            _rows.emplace_back(row);
        }
        // Moves on even if no row was made, leaving a gap. Rows stand at 415, 541 and 667; three
        // skills give a content height of 378.
        y += ROW_STEP;
    }
    _contentHeight = static_cast<int>(y - ROW_TOP);
    // The clip spans the screen's width and ends at 1016, 24 units below the scroll area's end at
    // 992.
    const Rect clip(static_cast<float>(getScreenStartX()), kClipTop, static_cast<float>(getScreenWidth()),
                    kClipHeight);
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_SHADOW;
    LayerScrollCreater::CreateLayerScroll(getLayer(_baseLayer + 3), getLayer(_baseLayer + 5), kScrollArea,
                                          kScrollBar, clip, _contentHeight, type);
    ++_drawCount;
}

// Compares skill ids, not pointers. A set skill that the filter hides has no row and gives null,
// which callers must expect.
EquipArmsSkillView* ArmsSkillEquipSelectScene::getView(const ArmsSkillMst* skill) const {
    if (!skill) return nullptr;
    for (const auto& row : _rows) {
        const ArmsSkillMst* shown = row->getSkillMst();
        if (shown && shown->getArmsSkillID() == skill->getArmsSkillID()) return row.get();
    }
    return nullptr;
}

void ArmsSkillEquipSelectScene::updateList() {
    // Read again first, because drawCountBadge numbers the badges from this list.
    _setList = SummonerUnitUtils::getEquipArmsSkillList(_arms.get());
    for (auto& row : _rows) row->updateView();
    drawCountBadge();
    if (_slotView) _slotView->updateView();
}

void ArmsSkillEquipSelectScene::drawCountBadge() {
    // Old badges go before new ones are drawn; otherwise a released skill would keep its number.
    GameUtils::clearCountBadge(this, static_cast<int>(_rows.size()));
    getUICacheList()->removeAllCacheAndChildren(GameUtils::COUNT_BADGE);
    _badges.clear();
    // Numbers follow the set order: with skills 7, 9 and 4 set and 9 filtered out, 7 shows 1 and 4
    // shows 3.
    int n = 0;
    for (ArmsSkillMst* skill : _setList) {
        ++n;  // a set skill without a row still takes its number
        EquipArmsSkillView* row = getView(skill);
        if (!row) continue;
        GameUtils::drawCountBadge(this, _baseLayer + 3, BADGE_Z, row->getViewX() + kBadgeDx,
                                  row->getViewY() + kBadgeDy, n);
        _badges.emplace_back(skill->getArmsSkillID(), n);
    }
}

void ArmsSkillEquipSelectScene::onCustomEvent() {
    addCustomEventListener(VIEW_MSG_EQUIP_ARMS_SKILL, [this](EventCustom* event) {
        // The message must carry a pointer to a std::string with the skill id in digits, as the
        // cast checks nothing; "120" leads to touchSkill(120). A null payload is ignored.
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) touchSkill(text_numbers::readInt(*value));
    });
}

void ArmsSkillEquipSelectScene::touchSkill(int skillId) {
    playOkSe();
    ArmsSkillMst* skill = ArmsSkillMstList::shared()->getObject(skillId);
    if (!skill || !_arms) return;
    // The same touch works both ways: a skill already set is released without a rule check, any
    // other must pass one first.
    if (SummonerUnitUtils::isEquipedSkill(_arms.get(), skill)) {
        SummonerUnitUtils::releaseEquipSkill(_arms.get(), skill);
        ENGINE_LOGI(kTag, "skill %d released from %s", skillId, _arms->getUserArmsId().c_str());
    } else {
        // The row's button stays touchable; the slot and cost rule holds here.
        int reason = 0;
        // A refusal leaves the arms unchanged and queues no request; reason goes to the log.
        if (!SummonerUnitUtils::isPossibleEquipArmsSkill(_arms.get(), skill, reason)) {
            ENGINE_LOGI(kTag, "skill %d refused on %s (%d)", skillId, _arms->getUserArmsId().c_str(), reason);
            return;
        }
        SummonerUnitUtils::equipArmsSkill(_arms.get(), skill);
        ENGINE_LOGI(kTag, "skill %d set on %s", skillId, _arms->getUserArmsId().c_str());
    }
    // Created after the change, for a set and a release alike, so the request is built from the
    // arms' new state.
    ConnectRequestList::shared()->addObject(new ArmsSkillEquipRequest(FUNCTION_TYPE, _arms.get()));
    updateList();
}

void ArmsSkillEquipSelectScene::touchSortFilterBtn() {
    RefPtr<SummonerArmSkillSortScene> dialog(new SummonerArmSkillSortScene());
    dialog->setParam(_baseLayer + 2, _baseLayer + 5, getMySceneID());
    dialog->setSubheaderString(getText("ARMS_SKILL_SET_TITLE"));
    // Slides out this screen's own four layers; onSceneVisible slides the same range back in.
    for (int layer = _baseLayer + 2; layer <= _baseLayer + 5; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    // Tells onSceneVisible that the next showing is a return from the dialog.
    _dialogOpen = true;
}

void ArmsSkillEquipSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || !isInitialized()) return;
    if (isTouchTag(touch, _baseLayer + 4, SORT_TAG_DEFAULT) || isTouchTag(touch, _baseLayer + 4, SORT_TAG_USED)) {
        playOkSe();
        touchSortFilterBtn();
    }
}

void ArmsSkillEquipSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Pushed over the arms detail page, a slide of every work layer would
    // carry the page's own layers away too: only a changed-to choice slides.
    setWorkLayerSlideFlg(!_pushed);
    setSubHeaderSlideFlg(!_pushed);
    // Back from the dialog the list is made and drawn anew, since filter and order may differ, and
    // then the layers slide in. On a first showing old content is cleared instead: just this
    // screen's layers when pushed, or the work layers when changed to.
    if (_dialogOpen) {
        // Drawn again whether or not the dialog changed anything.
        _dialogOpen = false;
        updateSortFilterBtn();
        createSkillList();
        drawSkillList();
        updateList();
        for (int layer = _baseLayer + 2; layer <= _baseLayer + 5; ++layer) slideInWorkLayer(layer);
    } else if (!isInitialized()) {
        if (_pushed) clearOwnLayers();
        else clearWorkLayer();
    }
}

void ArmsSkillEquipSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The layers are left empty here, so a later showing has to draw its rows again.
    clearOwnLayers();
}

bool ArmsSkillEquipSelectScene::touchBackPressed() {
    playCancelSe();
    // A pushed choice uncovers the page below. Otherwise a new arms list is made, which takes its
    // scroll position from UserState, where the earlier list left it.
    if (_pushed) {
        popScene();
    } else {
        RefPtr<ArmsSkillEquipTopScene> top(ArmsSkillEquipTopScene::create());
        changeStepScene(top.get());
    }
    return true;
}
