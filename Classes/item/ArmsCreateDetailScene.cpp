/*
 * Draws one recipe's crafting window and carries a single craft from the touch to the server's
 * answer. startCreateItem asks for confirmation, confirmAnswerYes notes the craft and sends the
 * request, and checkConnectResult or onConnectError ends the wait. The awaited-reply flag ties
 * these steps together: it blocks a second request and tells the handlers whether there is a craft
 * to settle. A craft that went through clears ItemCreateResultInfoList and refreshes the window;
 * one that did not is taken back by withdrawCraft, which relies on _craftedCount.
 */
#include "item/ArmsCreateDetailScene.h"

#include "constants/ColorPalette.h"
#include "master/ArmsMst.h"
#include "master/RecipeMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kAlignCentre = 5;
constexpr int kAlignLeft = 4;
constexpr int kAlignTopLeft = 1;
constexpr int kAlignRightTop = 3;
constexpr float kPictureDx = 382;
constexpr float kPictureDy = 2;
constexpr int kDefaultFontSize = 20;
constexpr int kThumbTag = 10;
constexpr int kRareZ = 3;
constexpr int kFinishSe = 16;
constexpr float kValueBox = 60;

// The layout's id doubles as the font size: an id of 24 gives 24, while a null layout or an id of
// 0 or less falls back to 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

}  // namespace

ArmsCreateDetailScene::ArmsCreateDetailScene() {
    setName("ArmsCreateDetailScene");
    setMySceneID(SCENE_ID);
}

// The weapon group and the battle sheet are asked for before the base class initializes, so that
// step can already count on them.
void ArmsCreateDetailScene::initialize() {
    GameUtils::groupBindCpk("weapon");
    loadSpriteFrame("battle.plist", "battle.png");
    ItemCreateDetailBaseScene::initialize();
}

void ArmsCreateDetailScene::drawWindowTitle(const LayoutCache* at, float dy) {
    const Rect& r = at->rect;
    GraphicUtils::drawString(getBaseLayer(), getText("ARMS_CREATE_DETAIL_TITLE"), r.origin.x, r.origin.y + dy,
                             r.size.width, r.size.height, COLOR_WHITE, kAlignCentre, fontOf(at), 0, false, true, 0);
}

// Picture and rarity icon take the product id as their key, not the recipe key that
// drawRecipeHaveCount uses. A product without an arms row leaves the place empty.
void ArmsCreateDetailScene::drawThumbnail(const LayoutCache* at, float dy, int productId) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(productId);
    if (!arms) return;
    const Rect& r = at->rect;
    const std::string key = std::to_string(productId);
    GraphicUtils::drawArmsThumbnail(this, getBaseLayer() + 1, 0, r.origin.x, r.origin.y + dy, r.size.width,
                                    r.size.height, kThumbTag, key, arms);
    GraphicUtils::setRareIcon(this, key, getBaseLayer() + 1, kRareZ, arms->getRare(), r.origin.x, r.origin.y + dy,
                              r.size.width, r.size.height, true);
}

void ArmsCreateDetailScene::drawRecipeHaveCount(const LayoutCache* at, float dy) {
    if (!at) return;
    StringLabelList* label = GraphicUtils::drawString(getBaseLayer() + 1, countText(getPossession()),
                                                      at->rect.origin.x, at->rect.origin.y + dy, COLOR_WHITE,
                                                      kAlignLeft, fontOf(at), 0, true);
    // Stored under the recipe key because updateCreateItem passes that same key to
    // updateRecipeHaveCount after a craft.
    if (label) setCacheStringLabelList(getRecipeKey(), "cnt_cap", label);
}

// The four stats at level one, two to a line, as the arms recipe list
// shows them, and the picture of the summoner wearing arms of its kind.
void ArmsCreateDetailScene::drawRecipeDescription(const LayoutCache* at, float dy) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(productId());
    if (!arms) return;
    const int layer = getBaseLayer() + 1;
    const int size = fontOf(at);
    const float x0 = at->rect.origin.x;
    const float line1 = at->rect.origin.y + dy;
    // The second line starts one font size plus 2 lower: 22 at the default size of 20.
    const float line2 = line1 + static_cast<float>(size + 2);
    // x is the distance from the layout's left edge. A value box is 60 wide and right-aligned, so
    // HP runs from 40 to 100 and ATK from 180 to 240, clear of the title at 140.
    const struct {
        std::string text;
        float x;
        bool second;
        bool value;
    } cells[] = {{getText("HP2"), 0, false, false},
                 {getText("ATK"), 140, false, false},
                 {getText("DEF"), 0, true, false},
                 {getText("MDEF"), 140, true, false},
                 {std::to_string(ArmsGrowMstList::getBaseHp(arms, 1)), 40, false, true},
                 {std::to_string(ArmsGrowMstList::getBaseAtk(arms, 1)), 180, false, true},
                 {std::to_string(ArmsGrowMstList::getBaseDef(arms, 1)), 40, true, true},
                 {std::to_string(ArmsGrowMstList::getBaseMdef(arms, 1)), 180, true, true}};
    for (const auto& c : cells)
        GraphicUtils::drawString(layer, c.text, x0 + c.x, c.second ? line2 : line1,
                                 c.value ? kValueBox : at->rect.size.width, static_cast<float>(size + 2), COLOR_WHITE,
                                 c.value ? kAlignRightTop : kAlignTopLeft, size, 0, false, true, 0);
    // The stats are already drawn here, so an arms whose summoner is not found for the current
    // function type merely goes without a picture.
    const UserSummonerInfo* summoner =
        UserSummonerInfoList::shared()->getObject(arms->getSummonerID(), UserState::shared()->getFunctionType());
    if (!summoner) return;
    if (GameSprite* picture = GameUtils::createSummonerListThumWithFrame(
            SummonerUnitUtils::getArmsImageMst(summoner, static_cast<const UserArmsInfo*>(nullptr)))) {
        picture->setPositionUI(x0 + kPictureDx, line1 + kPictureDy);
        if (GameLayer* target = getLayer(layer)) target->addChild(picture);
        // The RefPtr member keeps its own reference, so getSummonerPicture stays usable even when
        // the layer was missing and the picture has no parent.
        _summonerPicture = picture;
    }
}

SpriteButton* ArmsCreateDetailScene::drawCreateButton(const LayoutCache* at, float dy) {
    SpriteButton* button = SpriteButton::createLargeBtnWithSpriteFrameName(
        getBaseLayer() + 1, at->rect.origin.x, at->rect.origin.y + dy, CREATE_TAG, "btn_middle_label_form.png",
        "btn_middle_label_form.png", 0);
    if (button) button->setIsEnable(canCreateItemConectStart());
    return button;
}

// Crafts still on record count against the materials too, so the test is for one more than the
// recorded number: with nothing recorded it asks for 1 craft, with 2 recorded it asks for 3.
// Without a recipe the answer is no.
bool ArmsCreateDetailScene::canCreateItemConectStart() {
    const RecipeMst* recipe = getRecipe();
    if (!recipe) return false;
    ItemCreateResultInfoList* results = ItemCreateResultInfoList::shared();
    const int recorded =
        results->containsKey(recipe->getRecipeID()) ? results->getObject(recipe->getRecipeID())->getItemNum() : 0;
    return ItemUtils::canCreateItemMultipleMaterialWithFunctionType(recipe, recorded + 1,
                                                                    UserState::shared()->getFunctionType());
}

// Nothing is recorded or sent until confirmAnswerYes runs, so declining leaves no craft to undo.
void ArmsCreateDetailScene::startCreateItem() {
    playOkSe();
    askConfirm(0, "ARMS_CREATE_CONFIRM_DIALOG");
}

// A second yes while a reply is awaited is dropped; otherwise one confirmation window could record
// and send two crafts.
void ArmsCreateDetailScene::confirmAnswerYes(int) {
    RecipeMst* recipe = getRecipe();
    if (!recipe || isReplyAwaited()) return;
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    auto* request = new ArmsCreateRequest();
    // The amount withdrawCraft subtracts if the request fails, so it has to match what is recorded
    // for this request.
    _craftedCount = 1;
    createMaterialInfo(recipe->getRecipeID());
    // Raised before sending, because checkConnectResult and onConnectError settle the craft on the
    // strength of this flag.
    setConnectWaiting(true);
    accessPhp(request);
}

// Takes back the last craft alone and keeps earlier ones of the same recipe. With 3 recorded and
// _craftedCount 1, 2 are left and -1 is added; with 1 recorded nothing is left and the entry is
// removed, so no zero or negative count stays behind.
void ArmsCreateDetailScene::withdrawCraft() {
    const RecipeMst* recipe = getRecipe();
    if (!recipe) return;
    ItemCreateResultInfoList* results = ItemCreateResultInfoList::shared();
    const int id = recipe->getRecipeID();
    if (!results->containsKey(id)) return;
    const int left = results->getObject(id)->getItemNum() - _craftedCount;
    if (left > 0) {
        results->add(id, -_craftedCount);
    } else {
        results->removeObject(id);
    }
}

// Returns false when checkResponseMessage reports something, and true otherwise, even for a reply
// no craft was waiting for.
bool ArmsCreateDetailScene::checkConnectResult() {
    if (checkResponseMessage()) {
        // Refused: the craft must not ride on a later crafting request.
        if (isReplyAwaited()) withdrawCraft();
        // Lowered after the withdrawal, which depends on the flag.
        setConnectWaiting(false);
        return false;
    }
    if (isReplyAwaited()) {
        setConnectWaiting(false);
        // Emptied before the refresh: canCreateItemConectStart adds recorded crafts to the next
        // one, so a leftover 1 would demand materials for 2.
        ItemCreateResultInfoList::shared()->removeAllObjects();
        updateCreateItem();
        showNoticeText(ItemUtils::getItemName(ARMS_KIND, productId()) + getText("ARMS_CREATE_FINISH"));
    }
    return true;
}

// Withdraws while the flag is still up, then lowers it. An error with no craft pending leaves the
// records alone.
void ArmsCreateDetailScene::onConnectError() {
    if (isReplyAwaited()) withdrawCraft();
    setConnectWaiting(false);
}

void ArmsCreateDetailScene::updateCreateItem() {
    updateRecipeHaveCount(getRecipeKey());
    updateMaterials(getRecipeKey());
    drawHaveZod(0);
    refreshHeader();
    playSe(kFinishSe, true);
}
