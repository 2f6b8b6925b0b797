#include "item/ArmsCreateDetailScene.h"

#include "constants/ColorPalette.h"
#include "master/ArmsMst.h"
#include "master/RecipeMst.h"
#include "player/UserState.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/GameUtils.h"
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
constexpr int kAlignRight = 6;
constexpr int kDefaultFontSize = 20;
constexpr int kThumbTag = 10;
constexpr int kRareZ = 3;
constexpr int kFinishSe = 16;
constexpr float kValueBox = 60;

int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

}  // namespace

ArmsCreateDetailScene::ArmsCreateDetailScene() {
    setName("ArmsCreateDetailScene");
    setMySceneID(SCENE_ID);
}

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
    if (label) setCacheStringLabelList(getRecipeKey(), "cnt_cap", label);
}

// The four stats at level one, two to a line.
void ArmsCreateDetailScene::drawRecipeDescription(const LayoutCache* at, float dy) {
    const ArmsMst* arms = ArmsMstList::shared()->getObject(productId());
    if (!arms) return;
    const int layer = getBaseLayer() + 1;
    const int size = fontOf(at);
    const struct {
        const char* title;
        int value;
    } stats[] = {{"HP2", ArmsGrowMstList::getBaseHp(arms, 1)},
                 {"ATK", ArmsGrowMstList::getBaseAtk(arms, 1)},
                 {"DEF", ArmsGrowMstList::getBaseDef(arms, 1)},
                 {"MDEF", ArmsGrowMstList::getBaseMdef(arms, 1)}};
    const float half = at->rect.size.width / 2;
    for (int i = 0; i < 4; ++i) {
        const float x = at->rect.origin.x + half * static_cast<float>(i % 2);
        const float y = at->rect.origin.y + dy + static_cast<float>(i / 2) * static_cast<float>(size + 2);
        GraphicUtils::drawString(layer, getText(stats[i].title), x, y, COLOR_WHITE, kAlignLeft, size, 0, true);
        GraphicUtils::drawString(layer, std::to_string(stats[i].value), x + half - kValueBox - 10, y, kValueBox,
                                 static_cast<float>(size + 2), COLOR_WHITE, kAlignRight, size, 0, false, true, 0);
    }
}

SpriteButton* ArmsCreateDetailScene::drawCreateButton(const LayoutCache* at, float dy) {
    SpriteButton* button = SpriteButton::createLargeBtnWithSpriteFrameName(
        getBaseLayer() + 1, at->rect.origin.x, at->rect.origin.y + dy, CREATE_TAG, "btn_middle_label_form.png",
        "btn_middle_label_form.png", 0);
    if (button) button->setIsEnable(canCreateItemConectStart());
    return button;
}

bool ArmsCreateDetailScene::canCreateItemConectStart() {
    const RecipeMst* recipe = getRecipe();
    if (!recipe) return false;
    ItemCreateResultInfoList* results = ItemCreateResultInfoList::shared();
    const int recorded =
        results->containsKey(recipe->getRecipeID()) ? results->getObject(recipe->getRecipeID())->getItemNum() : 0;
    return ItemUtils::canCreateItemMultipleMaterialWithFunctionType(recipe, recorded + 1,
                                                                    UserState::shared()->getFunctionType());
}

void ArmsCreateDetailScene::startCreateItem() {
    playOkSe();
    askConfirm(0, "ARMS_CREATE_CONFIRM_DIALOG");
}

void ArmsCreateDetailScene::confirmAnswerYes(int) {
    RecipeMst* recipe = getRecipe();
    if (!recipe || isReplyAwaited()) return;
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    auto* request = new ArmsCreateRequest();
    _craftedCount = 1;
    createMaterialInfo(recipe->getRecipeID());
    setConnectWaiting(true);
    accessPhp(request);
}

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

bool ArmsCreateDetailScene::checkConnectResult() {
    if (checkResponseMessage()) {
        // Refused: the craft must not ride on a later crafting request.
        if (isReplyAwaited()) withdrawCraft();
        setConnectWaiting(false);
        return false;
    }
    if (isReplyAwaited()) {
        setConnectWaiting(false);
        ItemCreateResultInfoList::shared()->removeAllObjects();
        updateCreateItem();
        showNoticeText(ItemUtils::getItemName(ARMS_KIND, productId()) + getText("ARMS_CREATE_FINISH"));
    }
    return true;
}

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
