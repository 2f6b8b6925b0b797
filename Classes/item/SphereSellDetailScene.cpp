/*
 * Runs the sale of one sphere as a small state machine driven from updateEvent. setParam has to
 * come before initialize, which lays the mask and draws the sphere from the cached layouts. A tap
 * on the sell button moves _checkState from 0 to 1; updateEvent then calls sellCheck, which stops
 * where an answer is needed, and the confirmation callbacks advance or reset the state. The final
 * yes sends the request, checkConnectResult turns a good reply into _sold, and later passes of
 * updateEvent show the result and pop the scene.
 */
#include "item/SphereSellDetailScene.h"

#include <vector>

#include "base/Log.h"
#include "common/ParamList.h"
#include "constants/ColorPalette.h"
#include "master/ItemMst.h"
#include "player/UserFontSetting.h"
#include "player/UserSphereInfo.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/ItemRequests.h"
#include "rules/ExplainView.h"
#include "rules/ItemUtils.h"
#include "rules/SkillUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kTag = "SphereSellDetailScene";
constexpr int kAlignLeft = 4;
constexpr int kAlignValue = 7;
constexpr int kExplainFontSize = 20;
constexpr int kDefaultFontSize = 20;
constexpr int kThumbZ = 10;
const Color3B kLineColour(120, 110, 90);

// The control's id serves as its font size: an id of 24 gives 24, while a missing control or an id
// of 0 or less gives 20.
int fontSizeOf(const LayoutCache* control) { return control && control->id > 0 ? control->id : kDefaultFontSize; }

}  // namespace

// Scenes autorelease themselves when built.
SphereSellDetailScene::SphereSellDetailScene() {
    setName("SphereSellDetailScene");
    setMySceneID(SCENE_ID);
}

SphereSellDetailScene::~SphereSellDetailScene() = default;

// The layers follow from baseLayer: with 73, layers 74 to 76 are cleared, the mask lies on 75 and
// the content on 76. The price is fixed here and reused by the overflow check and the result
// notice. A null sphere leaves _master null, and initialize then draws no content.
void SphereSellDetailScene::setParam(UserSphereInfo* sphere, int baseLayer) {
    _sphere = sphere;
    _baseLayer = baseLayer;
    _master = sphere ? SphereItemMstList::shared()->getObject(sphere->getSphereId()) : nullptr;
    _sellValue = ItemUtils::getSellZod(_master);
}

// ---------------------------------------------------------------- drawing

void SphereSellDetailScene::initialize() {
    clearLayer(_baseLayer + 1, _baseLayer + 3);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer + 1, false);
    setLayerActive(HEADER_LAYER, false);
    setMask(MASK_NAME, _baseLayer + 2, MASK_ALPHA);
    loadLayout(LAYOUT);
    loadLayout(LAYOUT_PARTS);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    // Without a sphere or its master the pop-up is just the mask, with no buttons; the back key
    // can still close it.
    if (_sphere && _master) setItemInfo();
    setWorkLayerSlideFlg(false);
}

// A control missing from the layout drops its own part and leaves the rest, so _skillView and both
// buttons may stay null.
void SphereSellDetailScene::setItemInfo() {
    const int layer = _baseLayer + 3;
    const LayoutCache* area = getCacheLayout("item_frame_area");
    // This shift goes to the thumbnail alone: a thumbnail at y 40 in an area at y 100 is drawn at
    // 140, while the other parts use their own coordinates.
    const float dy = area ? area->rect.origin.y : 0;
    const auto picture = [&](const char* frame, const char* control) {
        const LayoutCache* at = getCacheLayout(control);
        GameSprite* sprite = at ? GameSprite::createWithSpriteFrameName(frame) : nullptr;
        if (!sprite) return;
        sprite->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(layer, sprite, at->rect.origin.x, at->rect.origin.y, 0);
    };
    if (const LayoutCache* window = getCacheLayout("sell_detail_window"))
        GraphicUtils::drawSystemWindow(layer, window, Vec2(0, 0), false);
    if (const LayoutCache* thum = getCacheLayout("item_thum")) {
        const Rect& r = thum->rect;
        GraphicUtils::drawItemThumbnail(this, layer, kThumbZ, r.origin.x, r.origin.y + dy, r.size.width,
                                        r.size.height, 0, "sell_thum", _master);
    }
    if (const LayoutCache* name = getCacheLayout("item_name"))
        GraphicUtils::drawString(layer, _master->getName(), name, COLOR_WHITE, kAlignLeft, 0, true, false);
    if (const LayoutCache* desc = getCacheLayout("item_desc")) {
        // The player's font comes back when this scope ends.
        UserFontSetting::CSetting font(TEXT_FONT);
        _skillView = ExplainView::create(layer, desc->rect, SkillUtils::getSphereSkillInfoList(_master), kAlignLeft,
                                         kExplainFontSize);
    }
    if (const LayoutCache* line = getCacheLayout("frame_division_line"))
        GraphicUtils::fillRect(layer, line->rect.origin.x, line->rect.origin.y, line->rect.size.width, 1, kLineColour,
                               0, 255);
    picture("c_label_orange26_acquisitionzod.png", "sell_label");
    picture("zod_icon_small.png", "sell_icon");
    if (const LayoutCache* at = getCacheLayout("sell_value"))
        GraphicUtils::drawString(layer, std::to_string(_sellValue), at->rect.origin.x, at->rect.origin.y + 2,
                                 at->rect.size.width, at->rect.size.height, COLOR_WHITE, kAlignValue, fontSizeOf(at),
                                 0, false, false, 0);
    if (const LayoutCache* at = getCacheLayout("sell_btn"))
        _sellButton = SpriteButton::createWithSpriteFrameName(
            layer, at->rect.origin.x, at->rect.origin.y, "btn_middle1.png", "btn_middle_label_sale.png",
            "btn_middle2.png", "btn_middle_label_sale.png", 0, [this] {
                // Taps are dropped while a check, the reply, the result or the closing is under
                // way. Otherwise a second tap would advance _checkState past a question that has
                // no answer yet.
                if (_checkState != 0 || _awaiting || _sold || _closing) return;
                playOkSe();
                changeNextState();
            });
    if (const LayoutCache* at = getCacheLayout("cancel_btn"))
        _returnButton = SpriteButton::createWithSpriteFrameName(
            layer, at->rect.origin.x, at->rect.origin.y, "btn_middle1.png", "btn_middle_label_return.png",
            "btn_middle2.png", "btn_middle_label_return.png", 0, [this] { touchBackPressed(); });
}

// ---------------------------------------------------------------- the checks and the sale

void SphereSellDetailScene::changeNextState() {
    // Has to be cleared with the step: left set, it would make sellCheck return at once and the
    // next check would not run.
    _asking = false;
    // Runs 0, 1, 2, 3, 4 and back to 0, where 0 means that no sale is being checked.
    _checkState = _checkState >= 4 ? 0 : _checkState + 1;
}

void SphereSellDetailScene::sellCheck() {
    // updateEvent comes here on each pass while a check is open, so _asking stops the same
    // confirmation from being raised twice.
    if (_asking || isChangePending()) return;
    const std::vector<UserSphereInfo*> one = {_sphere.get()};
    // Checks with nothing to ask are passed within one call. For a sphere that is neither over the
    // cap nor precious but highly rare, the state runs 1, 2, 3 and stops at the rare question; the
    // yes makes it 4.
    while (_checkState != 0) {
        switch (_checkState) {
        case 1:
            if (ItemUtils::checkZodOverflow(_sellValue)) {
                _asking = true;
                changeConfirmScene(CONFIRM_ZOD_OVER, getText("UNIT_SELL_ZOD_OVER"));
                return;
            }
            break;
        case 2:
            if (ItemUtils::checkPreciousSphere(one)) {
                _asking = true;
                changeConfirmScene(CONFIRM_PRECIOUS, getText("UNIT_SELL_CAUTION_DIALOG_TITLE"),
                                   getText("SPHERE_SELL_CAUTION_SELL_DIALOG"), true);
                return;
            }
            break;
        case 3:
            if (ItemUtils::checkHighRareSphere(one)) {
                // The text reads the value as the multiple sale sets it.
                ParamList::shared()->setValue("rare", 3);
                _asking = true;
                changeConfirmScene(CONFIRM_RARE, getText("SPHERE_SELL_CAUTION_RARE_DIALOG"));
                return;
            }
            break;
        // State 4 has no condition: the sale itself is confirmed even when the three checks before
        // it had nothing to ask.
        default:
            _asking = true;
            changeConfirmScene(CONFIRM_SELL, getText("ITEM_SELL_DIALOG"));
            return;
        }
        changeNextState();
    }
}

void SphereSellDetailScene::beforeSellConect() {
    if (!_sphere) return;
    auto* request = new ItemSphereSellRequest();
    request->addRequestList(_sphere.get());
    // Marks the next connection result as the reply to this sale, and holds back the sell button
    // and the back key until it arrives.
    _awaiting = true;
    ENGINE_LOGI(kTag, "selling sphere %s for %d Zod", _sphere->getUserSphereId().c_str(), _sellValue);
    // The connector takes over the creator's reference.
    accessPhp(request);
}

void SphereSellDetailScene::afterSellConect() { _sold = true; }

// With no sale outstanding the result passes through unchanged. _awaiting drops for a good and a
// bad reply alike, so after a failure the player can try again or go back.
bool SphereSellDetailScene::checkConnectResult() {
    const bool good = GameScene::checkConnectResult() && !HttpConnector::shared()->isError();
    if (!_awaiting) return good;
    _awaiting = false;
    // A refusal leaves the sphere and the pop-up as they were.
    if (good) afterSellConect();
    return good;
}

void SphereSellDetailScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_SELL) {
        // The state returns to idle before the request goes out, so updateEvent does not start
        // sellCheck again while the reply is awaited.
        _asking = false;
        _checkState = 0;
        beforeSellConect();
        return;
    }
    // The ids 1 to 3 equal the check states that raise them, so a yes moves on to the check after
    // the one answered. Other ids change nothing.
    if (id >= CONFIRM_ZOD_OVER && id <= CONFIRM_RARE) changeNextState();
}

// A no to any question drops the whole run: the next tap on the sell button starts again at check
// 1, and the pop-up stays open.
void SphereSellDetailScene::confirmAnswerNo(int) {
    _asking = false;
    _checkState = 0;
    if (_onCancel) _onCancel();
}

void SphereSellDetailScene::updateEvent() {
    if (_leaving || isChangePending()) return;
    // Tested ahead of _sold because the pass that raises the notice sets _closing; the pop comes
    // on a later pass with no scene change pending.
    if (_closing) {
        // Set before popScene, since onSceneInvisible restores the layers only when it finds
        // _leaving set. It also keeps later passes from popping again.
        _leaving = true;
        if (_afterSale) _afterSale();
        popScene();
        return;
    }
    if (_sold) {
        _sold = false;
        // Stored before getText is called for the result, in the same order as "rare" before its
        // question.
        ParamList::shared()->setValue("sell", _sellValue);
        changeNoticeScene(NOTICE_RESULT, getText("SPHERE_SELL_RESULT"), true, "");
        _closing = true;
        return;
    }
    if (_checkState != 0) sellCheck();
}

// ---------------------------------------------------------------- back and visibility

void SphereSellDetailScene::onTouchAndroidBackKey() {
    if (_awaiting || isConnect()) return;
    touchBackPressed();
}

bool SphereSellDetailScene::touchBackPressed() {
    // Reports the key as handled even when it does nothing. _sold and _closing are included so
    // that back cannot skip the result notice and the _afterSale callback.
    if (_awaiting || isConnect() || _leaving || _sold || _closing) return true;
    _leaving = true;
    playCancelSe();
    popScene();
    return true;
}

void SphereSellDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Repeated after the base call, because this runs again when a confirmation closes and the
    // header has to stay hidden under the pop-up.
    setLayerActive(HEADER_LAYER, false);
}

// Undoes initialize: the mask and the drawn layers go, then the work layers up to _baseLayer + 1
// and the header become active again.
void SphereSellDetailScene::close() {
    removeMask(MASK_NAME);
    clearLayer(_baseLayer + 1, _baseLayer + 3);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer + 1, true);
    setLayerActive(HEADER_LAYER, true);
}

void SphereSellDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // A confirmation or notice pushed over the pop-up leaves it drawn.
    if (_leaving) close();
}
