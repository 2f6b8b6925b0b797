/*
 * Lets the player try arms on a summoner and confirm one. A tap sets _chosen, which the cursor,
 * the preview and the Equip button's state follow; confirming writes the id to the local summoner
 * entry and to _pending, then hands that map over for the server requests. The cursor is placed
 * anew whenever the list is redrawn, because its position comes from the icon's current rectangle.
 * Changing the tab or the summoner drops the choice, so it cannot be confirmed for somebody else.
 */
#include "summon/SummonerArmEquipScene.h"

#include "base/Log.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "master/PassiveSkillMst.h"
#include "constants/LayoutPaths.h"
#include "constants/ViewMessages.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "summon/SummonerArmListRules.h"
#include "summon/SummonerSelectView.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerArmEquip";
constexpr int kBobTag = 7;
}  // namespace

SummonerArmEquipScene::SummonerArmEquipScene() {
    setName("SummonerArmEquipScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SummonerArmEquipScene::~SummonerArmEquipScene() = default;

void SummonerArmEquipScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_EQUIP_TITLE"));
}

void SummonerArmEquipScene::initialize() {
    loadLayout(LAYOUT_SUMMONER_ARM_LIST);
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL);
    SummonerArmListBaseScene::initialize();
    _equipButton = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, EQUIP_X, EQUIP_Y, "btn_short1.png",
                                                           "btn_short_label_equipment.png", "btn_short2.png",
                                                           "btn_short_label_equipment.png",
                                                           [this] { touchEquipButton(); });
    if (_equipButton) _equipButton->fitWidth(EQUIP_WIDTH);
    // Disabled at first: the arms chosen below is the one already worn, and Equip needs a
    // different one.
    setEquipEnabled(false);
    _saleButton = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, SALE_X, SALE_Y, "btn_square_sub1.png",
                                                          "btn_square_sub_label_sale.png", "btn_square_sub2.png",
                                                          "btn_square_sub_label_sale.png",
                                                          [this] { touchSaleButton(); });
    _chosen = getEquipArmsInfo();
    _cursor = GameSprite::createWithSpriteFrameName("anchor_arrow_length.png");
    if (_cursor) {
        _cursor->setScale(CURSOR_SCALE);
        _cursor->setAnchorPoint(Vec2(0.5f, 1));
        // Hidden until updateCursor finds an icon to point at.
        _cursor->setVisible(false);
        LayerManager::getInstance()->addChild(LIST_LAYER, _cursor.get());
        _cursor->setLocalZOrder(CURSOR_Z);
    }
    updateCursor();
}

void SummonerArmEquipScene::onCustomEvent() {
    SummonerArmListBaseScene::onCustomEvent();
    addCustomEventListener(VIEW_MSG_SUMMONER_DOT, [this](EventCustom*) { playDotAnime(TOUCH_DOT_ANIME); });
}

void SummonerArmEquipScene::onSceneVisible() {
    // Read before the base call, so it tells whether the sort dialog was open on entry; the cursor
    // is then placed again once the base has finished.
    const bool dialog = isSortDialogOpen();
    SummonerArmListBaseScene::onSceneVisible();
    if (dialog) updateCursor();
}

void SummonerArmEquipScene::onSceneInvisible() {
    // Equip is the player's confirmation: a choice left unconfirmed is not
    // sent, since the local entry still wears the old arms. What Equip
    // recorded during the visit is already queued.
    SummonerArmListBaseScene::onSceneInvisible();
}

void SummonerArmEquipScene::setEquipEnabled(bool on) {
    _equipEnabled = on;
    if (_equipButton) _equipButton->setIsEnable(on);
}

// Resets the choice, the cursor and the button together, so Equip is never left enabled without a
// chosen arms. The preview is not touched: callers that need the worn arms shown again redraw it
// themselves.
void SummonerArmEquipScene::clearChoice() {
    _chosen.reset();
    if (_cursor) _cursor->setVisible(false);
    setEquipEnabled(false);
}

void SummonerArmEquipScene::updateCursor() {
    // The cursor is created late in initialize; a redraw hook that runs earlier ends here.
    if (!_cursor) return;
    // No choice, or a chosen arms whose icon has no width, gives an empty box and hides the
    // cursor. The choice itself is kept, so the cursor can return after a later redraw.
    const Rect box = _chosen ? getArmIconRect(_chosen.get()) : Rect();
    if (box.size.width <= 0) {
        _cursor->setVisible(false);
        return;
    }
    // Without this, repeated calls would run several bobs on one sprite, each moving it.
    _cursor->stopAllActions();
    const Vec2 at = SummonerArmListRules::getCursorPosition(box);
    _cursor->setPositionUI(at);
    ENGINE_LOGI(kTag, "cursor over %s at (%d, %d)", _chosen->getUserArmsId().c_str(), static_cast<int>(at.x),
                static_cast<int>(at.y));
    _cursor->setVisible(true);
    if (Action* bob = SummonerArmListRules::createCursorBob()) {
        bob->setTag(kBobTag);
        _cursor->runAction(bob);
    }
}

void SummonerArmEquipScene::touchSummonerArm(int index) {
    playOkSe();
    const auto& list = getArmList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    UserArmsInfo* arms = list.at(static_cast<size_t>(index));
    // A second tap on the same arms cancels the choice, and the preview goes back to what the
    // summoner wears.
    if (arms == _chosen.get()) {
        clearChoice();
        drawSummonerInfo(getActiveSummonerId());
        return;
    }
    _chosen = arms;
    updateCursor();
    UserSummonerInfo* summoner = getActiveSummonerInfo();
    if (!summoner) return;
    drawSummonerInfo(arms);
    // Compared by id with the worn arms: if "a" is worn, tapping "b" enables Equip, while tapping
    // "a" moves the cursor there and leaves the button disabled.
    setEquipEnabled(arms->getUserArmsId() != summoner->getUserArmsID());
    ENGINE_LOGI(kTag, "chosen %s (worn %s)", arms->getUserArmsId().c_str(), summoner->getUserArmsID().c_str());
}

void SummonerArmEquipScene::touchEquipButton() {
    playOkSe();
    onChangeArmEquip();
}

void SummonerArmEquipScene::onChangeArmEquip() {
    UserSummonerInfo* summoner = getActiveSummonerInfo();
    // Checked again here because the method is public and can be called without the button.
    if (!summoner || !_chosen || _chosen->getUserArmsId() == summoner->getUserArmsID()) return;
    const int summonerId = getActiveSummonerId();
    // One entry per summoner, the last choice winning: equipping "b" and then "c" on summoner 1
    // leaves {1: "c"}.
    _pending[summonerId] = _chosen->getUserArmsId();
    // The local entry must change before the redraws below, which would otherwise still show the
    // old arms as worn.
    summoner->setUserArmsID(_chosen->getUserArmsId());
    drawSummonerInfo(summonerId);
    drawArmList(false);
    SummonerArmListRules::queueArmsEquipRequests(_pending, UserState::shared()->getFunctionType());
    playDotAnime(EQUIP_DOT_ANIME);
    // Comes after the last use of _chosen; it also disables Equip, as the chosen arms is now the
    // worn one.
    clearChoice();
    updateSummonerSelectView();
    ENGINE_LOGI(kTag, "summoner %d now wears %s; %d pending", summonerId, summoner->getUserArmsID().c_str(),
                static_cast<int>(_pending.size()));
}

void SummonerArmEquipScene::touchSaleButton() {
    playOkSe();
    changeStepScene(SALE_SCENE_ID, false, SCENE_ID);
}
