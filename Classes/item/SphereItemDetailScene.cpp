/*
 * Shows one sphere in a window above the scene that opened it and lets the player mark an owned
 * one as favourite. One of the setParam() overloads has to run first, because initialize() works
 * out its layers from _returnLayer and draws from _record, _explain and _sphere. Drawing goes
 * through drawItemDetail() to drawWindow(), and an owned sphere then gets its button. A tap on
 * that button flips the flag on the UserSphereInfo, makes sure a request is queued and refreshes
 * button and icon in place. onSceneInvisible() takes back the layer and mask changes made by
 * initialize().
 */
#include "item/SphereItemDetailScene.h"

#include "constants/ColorPalette.h"
#include "master/ItemMst.h"
#include "player/UserFontSetting.h"
#include "player/UserSphereInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "rules/ExplainView.h"
#include "rules/ItemUtils.h"
#include "rules/SkillUtils.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr int kHeaderLayer = 71;
constexpr int kAlignLeft = 4;
constexpr int kAlignTopLeft = 1;
constexpr int kDefaultFontSize = 20;
constexpr int kExplainFontSize = 20;
constexpr int kThumbZ = 10;
constexpr const char* kMaskName = "sphere_detail_mask";
constexpr const char* kFavoritePart = "favorite";
const Color3B kLineColour(120, 110, 90);

// The control's id serves as the font size: an id of 24 gives 24, while a missing control or an id
// of 0 or less gives 20.
int fontSizeOf(const LayoutCache* control) { return control && control->id > 0 ? control->id : kDefaultFontSize; }

}  // namespace

// Scenes autorelease themselves when built.
SphereItemDetailScene::SphereItemDetailScene() {
    setName("SphereItemDetailScene");
    setMySceneID(SCENE_ID);
}

SphereItemDetailScene::~SphereItemDetailScene() = default;

// Drops any owned sphere left from an earlier call, so no favourite icon or button is drawn. The
// record must be a sphere's, because drawWindow() casts it without a check.
void SphereItemDetailScene::setParam(const ItemBaseMst* record, int returnLayer) {
    _record = record;
    _sphere.reset();
    _returnLayer = returnLayer;
    _kind = TYPE_MASTER;
    _explain = record ? ItemUtils::item2ExpainMst(record) : nullptr;
}

// A null sphere leaves _record and _explain null while _kind still becomes TYPE_USER, which is why
// initialize() tests _sphere as well before it draws the button.
void SphereItemDetailScene::setParam(UserSphereInfo* sphere, int returnLayer) {
    _sphere = sphere;
    _record = sphere ? SphereItemMstList::shared()->getObject(sphere->getSphereId()) : nullptr;
    _returnLayer = returnLayer;
    _kind = TYPE_USER;
    _explain = _record ? ItemUtils::item2ExpainMst(_record) : nullptr;
}

std::string SphereItemDetailScene::getFavoriteKey() const {
    return "sphere_detail_key_" + (_sphere ? _sphere->getUserSphereId() : std::string());
}

void SphereItemDetailScene::initialize() {
    // With a return layer of 73 this clears 74 to 76, the mask goes on 75 and the window on 76.
    clearLayer(_returnLayer + 1, _returnLayer + 3);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _returnLayer + 1, false);
    setLayerActive(kHeaderLayer, false);
    setMask(kMaskName, _returnLayer + 2, MASK_OPACITY);
    loadLayout(LAYOUT);
    loadLayout(LAYOUT_SKILL_HEAD);
    loadLayout(LAYOUT_SKILL_DESC);
    drawItemDetail();
    // Has to come after drawItemDetail(), which clears the layer the button sits on and sets up
    // the icon that updateFavoBtn() looks for.
    if (_kind == TYPE_USER && _sphere) drawFavoBtn();
    setWorkLayerSlideFlg(false);
}

void SphereItemDetailScene::drawSeparator(const std::string& control) {
    const LayoutCache* at = getCacheLayout(control);
    if (!at) return;
    // Only the position and width come from the layout; the line is 1 high whatever height the
    // control has.
    GraphicUtils::fillRect(getWindowLayer(), at->rect.origin.x, at->rect.origin.y, at->rect.size.width, 1,
                           kLineColour, 0, 255);
}

void SphereItemDetailScene::drawItemDetail() {
    const int layer = getWindowLayer();
    clearLayer(layer);
    // Without its record the page stays an empty dim, still closed by a tap.
    if (_record) drawWindow(layer);
    if (const LayoutCache* back = getCacheLayout("back_rect")) {
        // Drawn with opacity 0, so it takes taps without being seen. The layout gives only x and
        // width: on a screen 1136 high the area is 1136 - 287 = 849 high and runs from 175 down to
        // 1024.
        GameSprite* rect = GraphicUtils::fillRect(layer, back->rect.origin.x, BACK_RECT_Y, back->rect.size.width,
                                                  static_cast<float>(getScreenHeight()) - BACK_RECT_MARGIN,
                                                  COLOR_BLACK, 0, 0);
        _backRect = rect;
        if (rect)
            if (TouchComponent* touch = ccsutil::node::addTouchComponent(rect, [this] { closePage(); }))
                touch->setSwallowTouches(false);
    }
}

// Needs a non-null _record, which drawItemDetail() checks before the call. Each part is skipped on
// its own when its layout control is missing, so the rest of the window still appears.
void SphereItemDetailScene::drawWindow(int layer) {
    const auto* sphere = static_cast<const SphereItemMst*>(_record);
    if (const LayoutCache* frame = getCacheLayout("item_detail_frame"))
        GraphicUtils::drawSystemWindow(layer, frame, Vec2(0, 0), false);
    if (const LayoutCache* thum = getCacheLayout("item_thum")) {
        const Rect& r = thum->rect;
        GraphicUtils::drawItemThumbnail(this, layer, kThumbZ, r.origin.x, r.origin.y, r.size.width, r.size.height, 0,
                                        "item_thum", _record);
        // A master record has no favourite flag. The key has to be the one updateFavoBtn() uses,
        // or the icon would no longer follow the button.
        if (_sphere)
            GraphicUtils::setFavoIcon(this, getFavoriteKey(), layer, FAVORITE_ICON_Z, _sphere->getFavorite() != 0,
                                      r.origin.x, r.origin.y, r.size.width, r.size.height);
    }
    if (const LayoutCache* icon = getCacheLayout("item_icon"))
        GraphicUtils::drawSphereIcon(this, layer, icon->rect.origin.x, icon->rect.origin.y, "item_icon", "sphere_icon",
                                     sphere->getSphereType(), SPHERE_ICON_Z);
    if (const LayoutCache* name = getCacheLayout("item_name2"))
        _nameLabel = GraphicUtils::drawString(layer, _record->getName(), name, COLOR_WHITE, kAlignLeft, 0, true, false);
    drawSeparator("separate_bar1");
    if (const LayoutCache* effect = getCacheLayout("efficacy_desc")) {
        // The setting goes back to the player's font when this scope ends.
        UserFontSetting::CSetting font(TEXT_FONT);
        ExplainView::create(layer, effect->rect, SkillUtils::getSphereSkillInfoList(sphere), kAlignLeft,
                            kExplainFontSize);
    }
    drawSeparator("separate_bar2");
    // A sphere without its explanation row still shows what it is and does.
    if (const LayoutCache* desc = _explain ? getCacheLayout("item_desc") : nullptr) {
        UserFontSetting::CSetting font(TEXT_FONT);
        const Rect& r = desc->rect;
        GraphicUtils::drawString(layer, _explain->getExplainLong(), r.origin.x, r.origin.y, r.size.width, r.size.height,
                                 COLOR_WHITE, kAlignTopLeft, fontSizeOf(desc), 0, true, false, 0);
    }
}

void SphereItemDetailScene::drawFavoBtn() {
    const LayoutCache* at = getCacheLayout("favorite_off");
    if (!at) return;
    // Built in its "not favourite" look; updateFavoBtn() below then sets the look that fits the
    // sphere's present flag.
    _favoriteButton = SpriteButton::createWithSpriteFrameName(
        getWindowLayer(), at->rect.origin.x, at->rect.origin.y, "btn_square_sub1.png",
        "btn_square_sub_label_favoriteregistration.png", "btn_square_sub2.png",
        "btn_square_sub_label_favoriteregistration.png", 0, [this] {
            playOkSe();
            touchFavoriteBtn();
        });
    updateFavoBtn();
}

// The label names what the next tap will do, while the icon shows the present state: a favourite
// sphere has the red "release" button and a visible icon. Button and icon are handled apart, so
// either may be missing.
void SphereItemDetailScene::updateFavoBtn() {
    if (!_sphere) return;
    const bool on = _sphere->getFavorite() != 0;
    if (_favoriteButton) {
        if (on) {
            _favoriteButton->changeBtnSprite("btn_square_sub_red1.png", "btn_square_sub_red1.png");
            _favoriteButton->changeLabelSprite("btn_square_sub_label_favoriterelease.png",
                                               "btn_square_sub_label_favoriterelease.png");
        } else {
            _favoriteButton->changeBtnSprite("btn_square_sub1.png", "btn_square_sub2.png");
            _favoriteButton->changeLabelSprite("btn_square_sub_label_favoriteregistration.png",
                                               "btn_square_sub_label_favoriteregistration.png");
        }
    }
    if (GameSprite* icon = getCacheSprite(getFavoriteKey(), kFavoritePart)) icon->setVisible(on);
}

void SphereItemDetailScene::touchFavoriteBtn() {
    if (!_sphere) return;
    // The exclusive or turns 0 into 1 and 1 into 0. The flag changes here at once, without waiting
    // for the request to be sent.
    _sphere->setFavorite(_sphere->getFavorite() ^ 1);
    // Every favourite change before the next step scene rides on one request.
    ConnectRequestList* queue = ConnectRequestList::shared();
    // The cast gives null both for an empty result and for a request of another type, and either
    // leads to a new one. Two taps in a row therefore leave one request in the queue, not two.
    auto* request =
        dynamic_cast<UpdateFavoriteRequest*>(queue->getObjectRequestID(UpdateFavoriteRequest::kRequestID));
    if (!request) {
        request = new UpdateFavoriteRequest();
        queue->addObject(request, false);
    }
    // Set on a reused request too, since it may have been queued without the sphere mark.
    request->setSphereFlg(true);
    updateFavoBtn();
}

void SphereItemDetailScene::closePage() { touchBackPressed(); }

bool SphereItemDetailScene::touchBackPressed() {
    // Without this guard a second tap before the scene is gone would call popScene() again and
    // could close the scene below. The flag is not reset, so one instance closes once.
    if (_closing) return true;
    _closing = true;
    playCancelSe();
    popScene();
    return true;
}

void SphereItemDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Repeated after the base handler, so that the header layer ends up inactive each time the
    // scene is shown.
    setLayerActive(kHeaderLayer, false);
}

void SphereItemDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    removeMask(kMaskName);
    // Layer _returnLayer + 1 is in both this range and the next one, so it is emptied before it
    // becomes active again.
    clearLayer(_returnLayer + 1, _returnLayer + 3);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _returnLayer + 1, true);
    setLayerActive(kHeaderLayer, true);
}
