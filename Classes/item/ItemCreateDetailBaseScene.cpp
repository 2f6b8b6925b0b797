/*
 * Draws and runs the crafting window for one recipe on layers from _baseLayer up, over a list
 * whose layers it hides meanwhile. drawRecipeDetail rebuilds the window from the layout cache and
 * keeps labels, gray frames and the create button, so that later updates can refresh them in
 * place. Touching a material swaps _recipe for the one that makes it and stores the old one in
 * _history, which the back touch unwinds before closing. A create touch passes the limit, shortage
 * and equipped-sphere checks before startCreateItem runs. setParam has to come before initialize.
 */
#include "item/ItemCreateDetailBaseScene.h"

#include <algorithm>

#include "constants/ColorPalette.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/ItemMst.h"
#include "master/RecipeMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "rules/GameUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCheck.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kHeaderLayer = 71;
constexpr int kListFirstLayer = 2;
constexpr int kListSecondLayer = 3;
constexpr int kAlignLeft = 4;
constexpr int kDefaultFontSize = 20;
constexpr const char* kMaskName = "recipe_detail_mask";
const Color3B kLineColour(120, 110, 90);
const Color3B kHighlightColour(255, 255, 255);

// The layout row's id doubles as its font size; a missing row or an id of 0 or less gives 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

Rect rectOf(const LayoutCache* at, float dy) {
    if (!at) return Rect();
    Rect r = at->rect;
    r.origin.y += dy;
    return r;
}

// A sprite frame on a layer with its top-left corner at the UI point.
GameSprite* frameAt(int layer, const std::string& frame, float x, float y, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(x, y);
    if (GameLayer* at = LayerManager::getInstance()->get(layer)) at->addChild(sprite, z);
    return sprite;
}

// Unlike countText, a need above the cap shows the bare cap without a plus sign, so the label can
// read lower than the true need.
std::string neededText(int count) { return std::to_string(std::min(count, ItemCreateDetailBaseScene::COUNT_CAP)); }

}  // namespace

ItemCreateDetailBaseScene::ItemCreateDetailBaseScene() {
    setName("ItemCreateDetailBaseScene");
    // Recipe id 0 is a starting value. setParam must name the real recipe before initialize, which
    // draws from it at once.
    setParam(0, 73, 0);
}

ItemCreateDetailBaseScene::~ItemCreateDetailBaseScene() {
    // The player is registered in the shared list, so dropping _effect alone would not take it out
    // of there.
    if (_effect) SSAnimeList::shared()->removeAnime(_effect.get());
}

void ItemCreateDetailBaseScene::setParam(int recipeId, int baseLayer, int backSceneId) {
    // The lookup may give null: productKind, productId and getRecipeKey then fall back to 0, and
    // drawRecipeDetail stops after clearing.
    _recipe = RecipeMstList::shared()->getObject(recipeId);
    _baseLayer = baseLayer;
    _backSceneId = backSceneId;
}

// The plus sign starts one above the cap: with a cap of 999, 999 reads "999" and 1000 reads
// "999+".
std::string ItemCreateDetailBaseScene::countText(int count) {
    return count > COUNT_CAP ? std::to_string(COUNT_CAP) + "+" : std::to_string(count);
}

int ItemCreateDetailBaseScene::productKind() const { return _recipe ? _recipe->getTargetType() : 0; }
int ItemCreateDetailBaseScene::productId() const { return _recipe ? _recipe->getTargetID() : 0; }
int ItemCreateDetailBaseScene::functionType() { return UserState::shared()->getFunctionType(); }

// Cache group of the labels drawn for the current recipe. It changes with _recipe, so a lookup
// after following a material finds the new recipe's labels.
std::string ItemCreateDetailBaseScene::getRecipeKey() const {
    return std::to_string(_recipe ? _recipe->getRecipeID() : 0);
}

int ItemCreateDetailBaseScene::getNeedZod() const { return ItemUtils::getRecipeZod(_recipe.get()); }

// Rows count from 0 but the cached names from 1: row 0 is elem1_h_cnt.
BitmapLabelEx* ItemCreateDetailBaseScene::getNeededLabel(int row) const {
    return getCacheBitmapLabelEx(getRecipeKey(), "elem" + std::to_string(row + 1) + "_h_cnt");
}

BitmapLabelEx* ItemCreateDetailBaseScene::getOwnedLabel(int materialId) const {
    return getCacheBitmapLabelEx(getRecipeKey(), "mate_possession_num_" + std::to_string(materialId));
}

BitmapLabelEx* ItemCreateDetailBaseScene::getPossessionLabel() const {
    return getCacheBitmapLabelEx(getRecipeKey(), "item_possesion_cnt");
}

// Gray frames are kept under the material's id and not under the recipe key, matching where
// drawMaterialThumbnail puts them.
GameSprite* ItemCreateDetailBaseScene::getGrayout(int materialId) const {
    return getCacheSprite(std::to_string(materialId), "grayout_frame");
}

// ---------------------------------------------------------------- scene

void ItemCreateDetailBaseScene::loadFiles() { setLoadingFilesFlg(false); }

void ItemCreateDetailBaseScene::initialize() {
    GameUtils::groupBindCpk("unit");
    GameUtils::groupBindCpk("item");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("library.plist", "library.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    // The layouts have to be in the cache before drawRecipeDetail runs, since it takes its
    // positions from them and leaves out parts whose row is absent.
    loadLayout(LAYOUT_DETAIL);
    loadLayout(LAYOUT_PARTS);
    loadLayout(LAYOUT_MATE_FRAME);
    setMask(kMaskName, _baseLayer, MASK_OPACITY);
    drawRecipeDetail();
}

void ItemCreateDetailBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Back in front, the window is no longer covered by its own notice or question, so the next
    // leaving counts as a real one unless _overlay is raised again.
    _overlay = false;
    // Its own header, so the Zod and counts a craft changes are refreshed in it.
    showHeader(0, false);
    // The window stands over the list and its title: they rest unseen under
    // it and its mask, so nothing of them shows through or beside it.
    for (int layer : {kListFirstLayer, kListSecondLayer, kHeaderLayer}) {
        setLayerActive(layer, false);
        setLayerVisible(layer, false);
    }
}

void ItemCreateDetailBaseScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // A notice, confirmation or dialog of our own over the window is not a leaving.
    if (_overlay) return;
    // The list below comes back first, then createItemConnectList runs for a craft that asked for
    // it. The flag is lowered afterwards, so a later leaving does not repeat the call.
    restoreBelow();
    if (_queueOnLeave) ItemUtils::createItemConnectList();
    _queueOnLeave = false;
}

// Undoes onSceneVisible. The layers named here must stay the same as there, or one of them would
// remain hidden and inactive after the window closes.
void ItemCreateDetailBaseScene::restoreBelow() {
    removeMask(kMaskName);
    clearLayer(_baseLayer, _baseLayer + 5);
    for (int layer : {kListFirstLayer, kListSecondLayer, kHeaderLayer}) {
        setLayerActive(layer, true);
        setLayerVisible(layer, true);
    }
}

void ItemCreateDetailBaseScene::showNoticeText(const std::string& text) {
    // Raised before the scene change because onSceneInvisible reads it; raised too late, the
    // window would be cleared and the list restored while the notice is still up.
    _overlay = true;
    changeNoticeScene(text);
}

void ItemCreateDetailBaseScene::askConfirm(int id, const std::string& key) {
    // Same order as in showNoticeText; the flag falls in onSceneVisible once the question is gone.
    _overlay = true;
    changeConfirmScene(id, getText(key));
}

void ItemCreateDetailBaseScene::noticeOK(int id) { GameScene::noticeOK(id); }
void ItemCreateDetailBaseScene::confirmAnswerNo(int) {}

bool ItemCreateDetailBaseScene::checkConnectResult() {
    if (!GameScene::checkConnectResult()) return false;
    // The first good result after _replyAwaited is raised closes the window. A failed result has
    // already returned above, so the flag stays up for a later good one.
    if (_replyAwaited) {
        _replyAwaited = false;
        closeWindow();
    }
    return true;
}

// ---------------------------------------------------------------- the window

void ItemCreateDetailBaseScene::drawRecipeDetail() {
    const int b = _baseLayer;
    // Everything is rebuilt because a followed recipe can differ in product, rows and costs. The
    // references go together with the cleared layers: a kept _haveZodLabel would make drawHaveZod
    // move the old sprite instead of creating a new one.
    clearLayer(b + 1, b + 5);
    clearLayer(b);
    _highlights.clear();
    _haveZodLabel.reset();
    _haveZodIcon.reset();
    _haveZodText.reset();
    _needZodText.reset();
    _createButton.reset();
    removeUICacheList(CREATE_KEY);
    // This is the group of the recipe about to be drawn: on going back from B to A it drops the
    // labels A cached at its earlier drawing, whose layers were just cleared.
    removeUICacheList(getRecipeKey());
    _materials = ItemUtils::getRecipeMaterialList(_recipe.get());
    _costs = _recipe && !_recipe->getCosts().empty() ? ItemUtils::getRecipeCostList(_recipe.get())
                                                     : RefVector<ItemCreateCostInfo>();
    _possession = ItemUtils::getItemHaveCountWithFunctionType(productKind(), productId(), functionType());
    if (!_recipe) return;

    // Without a slider its area is cut out and the window shrinks evenly towards its middle. For
    // an area 100 high, _topShift is 50 and _bottomShift is -50, so a window from 200 to 800 is
    // drawn from 250 to 750. With a slider both shifts are 0.
    const float s = isSlider() ? 0 : [this] {
        const LayoutCache* area = getCacheLayout("slider_area");
        return area ? area->rect.size.height : 0.0f;
    }();
    _topShift = s / 2;
    _bottomShift = s / 2 - s;

    if (const LayoutCache* window = getCacheLayout("recipe_detail_window")) {
        const Rect& r = window->rect;
        GraphicUtils::drawSystemWindow(b, r.origin.x, r.origin.y + _topShift, r.size.width, r.size.height - s, false);
    }
    // Made before the material rows and the owned Zod, since both switch this button off when
    // something is short; made after them, it would miss that.
    if (const LayoutCache* at = getCacheLayout("create_btn")) {
        _createButton = drawCreateButton(at, _bottomShift);
        if (_createButton) setCacheSpriteButton(CREATE_KEY, CREATE_KEY, _createButton.get());
    }
    if (const LayoutCache* at = getCacheLayout("cancel_btn"))
        SpriteButton::createLargeBtnWithSpriteFrameName(b + 1, at->rect.origin.x, at->rect.origin.y + _bottomShift,
                                                        RETURN_TAG, "btn_middle_label_return.png",
                                                        "btn_middle_label_return.png", 0);
    if (const LayoutCache* at = getCacheLayout("title_area")) drawWindowTitle(at, _topShift);

    const LayoutCache* frame = getCacheLayout("item_frame_area");
    // Positions inside the item frame are relative to it vertically, so its y is added; x values
    // are used as they stand.
    const float dy = _topShift + (frame ? frame->rect.origin.y : 0);
    if (const LayoutCache* at = getCacheLayout("item_thum")) {
        drawThumbnail(at, dy, productId());
        // Drawn anew on every redraw: a followed recipe may show the same product.
        removeUICacheList(std::to_string(productId()));
    }
    if (const LayoutCache* at = getCacheLayout("item_name")) drawRecipeName(at, dy);
    if (const LayoutCache* at = getCacheLayout("item_possession"))
        frameAt(b + 1, "txt_possessionnumber_l.png", at->rect.origin.x, at->rect.origin.y + dy, 0);
    if (const LayoutCache* at = getCacheLayout("item_possesion_cnt")) {
        const Rect& r = at->rect;
        // Anchored at its lower right corner, so a longer number grows to the left and stays flush
        // with the right edge.
        BitmapLabelEx* label = BitmapLabelEx::createV3(b + 1, 0, r.getMaxX(), r.getMaxY() + dy, countText(_possession),
                                                       1.0f, NUM20_FONT, NUM20_TEXTURE, Vec2(1, 0), true);
        if (label) setCacheBitmapLabelEx(getRecipeKey(), "item_possesion_cnt", label);
    }
    if (const LayoutCache* at = getCacheLayout("item_desc")) drawRecipeDescription(at, dy);
    if (const LayoutCache* at = getCacheLayout("frame_division_line"))
        GraphicUtils::fillRect(b, at->rect.origin.x, at->rect.origin.y + dy, at->rect.size.width,
                               std::max(1.0f, at->rect.size.height), kLineColour, 0, 255);

    if (const LayoutCache* at = getCacheLayout("material_caption"))
        frameAt(b, "txt_compoundingmaterial.png", at->rect.origin.x, at->rect.origin.y + _topShift, 0);
    if (const LayoutCache* at = getCacheLayout("mate_window")) {
        const Rect r = rectOf(at, _topShift);
        for (float y : {r.origin.y - 2, r.getMaxY() + 2}) {
            if (Texture2D* line = getTextureForCpk("image/ui/common/list_line.png")) {
                GameSprite* s = GraphicUtils::drawGameSprite(b, line, r.origin.x + 3, y, r.size.width - 5, -1, 0);
                (void)s;
            }
        }
    }
    for (size_t i = 0; i < _materials.size(); ++i) drawMaterialRow(static_cast<int>(i), _materials.at(i), _topShift);
    if (isSlider()) {
        drawSliderArea(0, _costs);
    } else {
        if (const LayoutCache* at = getCacheLayout("label_need_zod")) {
            const Rect r = rectOf(at, _bottomShift);
            GameSprite* label = GameSprite::createWithSpriteFrameName("c_label_yellow22_necessary_zod.png");
            GameSprite* icon = GameSprite::createWithSpriteFrameName("zod_icon_small.png");
            const LayoutCache* textAt = getCacheLayout("text_need_zod");
            // Drawn at x 0 first because its width is needed to centre the row. With a label of
            // 100, an icon of 20 and a text of 58, the row is 180 wide including the gap of 2;
            // around a middle of 320 the label starts at 230, the icon at 330 and the text at 352.
            _needZodText = GraphicUtils::drawString(b + 1, std::to_string(getNeedZod()), 0, r.origin.y, COLOR_WHITE,
                                                    kAlignLeft, fontOf(textAt), 0, true);
            const float lw = label ? label->getContentSize().width : 0;
            const float iw = icon ? icon->getContentSize().width : 0;
            const float tw = _needZodText ? static_cast<float>(_needZodText->getStringWidth()) : 0;
            float x = r.getMidX() - (lw + iw + 2 + tw) / 2;
            GameLayer* layer = getLayer(b + 1);
            for (GameSprite* part : {label, icon}) {
                if (!part) continue;
                part->setAnchorPoint(Vec2(0, 1));
                part->setPositionUI(x, r.origin.y);
                if (layer) layer->addChild(part);
                x += part->getContentSize().width + (part == icon ? 2 : 0);
            }
            if (_needZodText) _needZodText->setPosition(x, r.origin.y);
        }
        drawHaveZod(_bottomShift);
    }
    drawMaterialScroll(_topShift);
}

void ItemCreateDetailBaseScene::drawMaterialRow(int i, const ItemUtils::RecipeMaterial* m, float shift) {
    const int layer = _baseLayer + 2;
    const LayoutCache* frame = getCacheLayout("recipe_mate_frame");
    // Rows share one layout and differ by dy alone: with a frame 90 high and a gap of 10, row 2
    // sits 200 lower than row 0.
    const float dy = shift + (frame ? frame->rect.size.height + ROW_GAP : 0) * static_cast<float>(i);
    const LayoutCache* thum = getCacheLayout("mate_thum");
    float nameWidth = 0;
    if (const LayoutCache* at = getCacheLayout("mate_name")) {
        StringLabelList* name = GraphicUtils::drawString(layer, ItemUtils::getItemName(m->getType(), m->getId()),
                                                         at->rect.origin.x, at->rect.origin.y + dy, COLOR_WHITE,
                                                         kAlignLeft, fontOf(at), 0, true);
        nameWidth = name ? static_cast<float>(name->getStringWidth()) : 0;
        // As wide as the drawn name, not the layout's area, and hidden until onTouchMoved finds a
        // finger on the row.
        GameSprite* highlight = GraphicUtils::fillRect(layer, at->rect.origin.x, at->rect.origin.y + dy, nameWidth,
                                                       at->rect.size.height, kHighlightColour, 1, HIGHLIGHT_OPACITY);
        if (highlight) highlight->setVisible(false);
        _highlights.emplace_back(highlight);
    } else {
        // An empty entry keeps _highlights in step with _materials, since onTouchMoved uses one
        // index for both.
        _highlights.emplace_back(nullptr);
    }
    if (thum) {
        const Rect r = rectOf(thum, dy);
        // An unseen area over the thumbnail and the name. isTouchTag finds it by its tag,
        // MATERIAL_TAG_BASE plus the row, which the touch handlers compute the same way.
        GameSprite* touch = GraphicUtils::fillRect(layer, r.origin.x, r.origin.y - 2, nameWidth + r.size.width + 6,
                                                   r.size.height + 2, COLOR_BLACK, 0, 0);
        if (touch) {
            touch->setTag(MATERIAL_TAG_BASE + i);
            touch->setVisible(false);
        }
    }
    if (const LayoutCache* at = getCacheLayout("mate_need_cap"))
        frameAt(layer, "txt_mastnumber.png", at->rect.origin.x, at->rect.origin.y + dy, 0);
    if (const LayoutCache* at = getCacheLayout("mate_possession_cap"))
        frameAt(layer, "txt_possessionnumber_s.png", at->rect.origin.x, at->rect.origin.y + dy, 0);
    if (const LayoutCache* at = getCacheLayout("mate_need_num")) {
        BitmapLabelEx* label = BitmapLabelEx::createV3(layer, 0, at->rect.getMaxX(), at->rect.origin.y + dy,
                                                       neededText(m->getCount()), 1.0f, NUM16_FONT, NUM16_TEXTURE,
                                                       Vec2(1, 1), true);
        if (label) setCacheBitmapLabelEx(getRecipeKey(), "elem" + std::to_string(i + 1) + "_h_cnt", label);
    }
    const int owned = ItemUtils::getItemHaveCountWithFunctionType(m->getType(), m->getId(), functionType());
    if (const LayoutCache* at = getCacheLayout("mate_possession_num")) {
        BitmapLabelEx* label = BitmapLabelEx::createV3(layer, 0, at->rect.getMaxX(), at->rect.origin.y + dy,
                                                       countText(owned), 1.0f, NUM16_FONT, NUM16_TEXTURE, Vec2(1, 1),
                                                       true);
        // Cached by material id, not by row, because updateMaterials and getOwnedLabel look it up
        // by id.
        if (label) setCacheBitmapLabelEx(getRecipeKey(), "mate_possession_num_" + std::to_string(m->getId()), label);
    }
    // The real count decides, not the one the label shows: a need above the
    // label's cap would otherwise pass here and fail at the craft.
    const bool shortOf = owned < m->getCount();
    if (thum) {
        const Rect r = rectOf(thum, dy);
        drawMaterialThumbnail(r.origin.x, r.origin.y, r.size.width, r.size.height,
                              ItemUtils::getItemMst(m->getType(), m->getId()), shortOf);
    }
    // The line goes between rows: with three materials, rows 0 and 1 get one and the last row
    // none.
    if (i + 1 < static_cast<int>(_materials.size()))
        if (const LayoutCache* at = getCacheLayout("mate_frame_line"))
            GraphicUtils::fillRect(layer, at->rect.origin.x, at->rect.origin.y + dy, at->rect.size.width,
                                   std::max(1.0f, at->rect.size.height), kLineColour, 0, 255);
    // One short material is enough to block the craft, and no later row turns the button on again.
    if (shortOf && _createButton) _createButton->setIsEnable(false);
}

void ItemCreateDetailBaseScene::drawMaterialScroll(float shift) {
    GameLayer* rows = getLayer(_baseLayer + 2);
    if (!rows) return;
    if (static_cast<int>(_materials.size()) < SCROLL_FROM) {
        _scrollContent = 0;
        // A followed recipe with fewer rows must not keep the last one's scrolling.
        rows->setScrollPosition(Vec2(0, 0));
        rows->setVerticalScroll(false);
        rows->setScrollBarVisible(false);
        return;
    }
    const LayoutCache* frame = getCacheLayout("recipe_mate_frame");
    // The row height with its gap is cut to a whole number before multiplying: 100.5 with 6 rows
    // gives 600, not 603.
    _scrollContent =
        static_cast<int>((frame ? frame->rect.size.height : 0) + ROW_GAP) * static_cast<int>(_materials.size());
    LayerScrollCreater::Type type;
    LayerScrollCreater::CreateLayerScroll(rows, getLayer(_baseLayer), rectOf(getCacheLayout("scroll_area"), shift),
                                          rectOf(getCacheLayout("scroll_bar"), shift),
                                          rectOf(getCacheLayout("clip_area"), shift), _scrollContent, type);
}

void ItemCreateDetailBaseScene::drawRecipeName(const LayoutCache* at, float dy) {
    if (!at) return;
    float x = at->rect.origin.x;
    // For a sphere product the type icon comes first and the name moves right by its width. If the
    // master or the icon is missing, the name starts at the layout's own x.
    if (productKind() == SPHERE_KIND) {
        if (const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(productId())) {
            if (GameSprite* icon = GraphicUtils::drawSphereIcon(this, _baseLayer + 1, x, at->rect.origin.y + dy,
                                                                getRecipeKey(), "sphere_icon", sphere->getSphereType(),
                                                                10))
                x += icon->getContentSize().width;
        }
    }
    GraphicUtils::drawString(_baseLayer + 1, ItemUtils::getItemName(productKind(), productId()), x,
                             at->rect.origin.y + dy, COLOR_WHITE, kAlignLeft, fontOf(at), 0, true);
}

void ItemCreateDetailBaseScene::drawMaterialThumbnail(float x, float y, float w, float h, const ItemBaseMst* master,
                                                      bool shortOf) {
    const int layer = _baseLayer + 2;
    const std::string key = std::to_string(master ? master->getItemID() : 0);
    if (master)
        GraphicUtils::drawItemThumbnail(this, layer, 1, x, y, w, h, -1, key, master->getIconID(),
                                        GraphicUtils::getItemFrameName(master));
    // The gray frame and the shortage label are made even when enough is owned, just hidden, so
    // updateMaterials can show them after a craft without redrawing the row.
    GameSprite* frame = frameAt(layer, "frame_grayout.png", x, y, 5);
    if (frame) {
        // The frame is stretched to the thumbnail: art 60 wide over a thumbnail 90 wide gets a
        // scale of 1.5. The size test keeps 0 from becoming a divisor.
        if (w >= 0 && h >= 0 && frame->getContentSize().width > 0 && frame->getContentSize().height > 0) {
            frame->setScaleX(w / frame->getContentSize().width);
            frame->setScaleY(h / frame->getContentSize().height);
        }
        frame->setVisible(shortOf);
        setCacheSprite(key, "grayout_frame", frame);
    }
    if (GameSprite* label = frameAt(layer, "unit_shortagematerial_label.png", x + 3, y + 20, 6)) {
        label->setScale(0.6f);
        label->setVisible(shortOf);
        setCacheSprite(key, "grayout_label", label);
    }
}

void ItemCreateDetailBaseScene::drawHaveZod(float dy) {
    const int layer = _baseLayer + 1;
    const LayoutCache* cancel = getCacheLayout("cancel_btn");
    const LayoutCache* at = getCacheLayout("label_have_zod");
    const std::string zod = std::to_string(UserPointInfoList::shared()->getZod());
    // dy changes its meaning here: on the first call after a redraw it offsets the layout
    // position, on later calls it moves the label on from where it stands. A plain refresh
    // therefore passes 0.
    if (!_haveZodLabel) {
        _haveZodLabel = GameSprite::createWithSpriteFrameName("c_label_orange22_possession_zod.png");
        _haveZodIcon = GameSprite::createWithSpriteFrameName("zod_icon_small.png");
        _haveZodText = GraphicUtils::drawString(layer, zod, 0, 0, COLOR_WHITE, kAlignLeft,
                                                fontOf(getCacheLayout("text_have_zod")), 0, true);
        GameLayer* target = getLayer(layer);
        for (GameSprite* part : {_haveZodLabel.get(), _haveZodIcon.get()}) {
            if (!part) continue;
            part->setAnchorPoint(Vec2(0, 1));
            if (target) target->addChild(part);
        }
        if (_haveZodLabel) {
            const float h = _haveZodLabel->getContentSize().height;
            _haveZodLabel->setPositionUI(0, (at ? at->rect.origin.y : 0) - h / 2 + dy);
        }
    } else {
        if (_haveZodText) _haveZodText->changeString(zod);
        if (_haveZodLabel) {
            const Vec2 p = _haveZodLabel->getPosition();
            // Engine y grows upwards and UI y downwards, hence the minus for a move down by dy.
            _haveZodLabel->setPosition(Vec2(p.x, p.y - dy));
        }
    }
    // One centred row on the return button's middle.
    const float lw = _haveZodLabel ? _haveZodLabel->getContentSize().width : 0;
    const float iw = _haveZodIcon ? _haveZodIcon->getContentSize().width * _haveZodIcon->getScaleX() : 0;
    const float tw = _haveZodText ? static_cast<float>(_haveZodText->getStringWidth()) : 0;
    const float mid = cancel ? cancel->rect.getMidX() : static_cast<float>(getGameCanvasWidth()) / 2;
    // Worked out on each call, because a total falling from 10000 to 9900 loses a digit and would
    // leave the row off centre.
    const float x = mid - (lw + iw + 2 + tw) / 2;
    float y = 0;
    if (_haveZodLabel) {
        // The label's height is read back and shared, so a move by dy carries the icon and the
        // text along.
        y = Coord::CCStoUI(_haveZodLabel->getPosition()).y;
        _haveZodLabel->setPositionUI(x, y);
    }
    if (_haveZodIcon) _haveZodIcon->setPositionUI(x + lw, y + 1);
    if (_haveZodText) _haveZodText->setPosition(x + lw + iw + 2, y + 4);
    // Too little Zod disables the button, but enough Zod does not enable it, as a material may
    // still be short.
    if (UserPointInfoList::shared()->getZod() < getNeedZod() && _createButton) _createButton->setIsEnable(false);
}

void ItemCreateDetailBaseScene::drawRecipeHaveCount(const LayoutCache*, float) {}
void ItemCreateDetailBaseScene::drawMaterialCaption(const LayoutCache*, float) {}
// Called by drawRecipeDetail in place of the Zod labels when isSlider() holds; a window with a
// slider has to override it to show its costs.
void ItemCreateDetailBaseScene::drawSliderArea(float, const RefVector<ItemCreateCostInfo>&) {}

// ---------------------------------------------------------------- crafting

std::string ItemCreateDetailBaseScene::createRecipeHaveCountSring() {
    // Adds to the kept count instead of reading the store, so it may run once per craft: with 5
    // owned and 3 crafted, the first call gives 8 and a second would give 11.
    _possession += _craftedCount;
    return countText(_possession);
}

// The kept count moves on even if no label is cached under the key, since the text is built first.
void ItemCreateDetailBaseScene::updateRecipeHaveCount(const std::string& key) {
    const std::string text = createRecipeHaveCountSring();
    if (BitmapLabelEx* label = getCacheBitmapLabelEx(key, "item_possesion_cnt")) label->updateStringV3(text);
}

void ItemCreateDetailBaseScene::updateMaterials(const std::string& key) {
    const bool arms = productKind() == 11;
    for (const ItemUtils::RecipeMaterial* m : _materials) {
        int owned = ItemUtils::getItemHaveCountWithFunctionType(m->getType(), m->getId(), functionType());
        // Takes materials from the local store unless they are spheres or the product is of kind
        // 11; those are just counted again. A need of 3 with 2 crafted takes 6, so 20 owned become
        // 14. A second call for the same craft would take them twice.
        if (!arms && m->getType() != SPHERE_KIND) {
            const int used = m->getCount() * _craftedCount;
            // Through the store's own taking, so a stack that reaches 0 goes.
            if (used > 0) UserItemInfoList::shared()->subItem(m->getType(), m->getId(), used);
            owned = ItemUtils::getItemHaveCountWithFunctionType(m->getType(), m->getId(), functionType());
        }
        if (BitmapLabelEx* label = getCacheBitmapLabelEx(key, "mate_possession_num_" + std::to_string(m->getId())))
            label->updateStringV3(countText(owned));
        // Measured against the need of a single craft, so the gray frame tells whether one more
        // can be made.
        const bool shortOf = owned < m->getCount();
        const std::string group = std::to_string(m->getId());
        if (GameSprite* frame = getCacheSprite(group, "grayout_frame")) frame->setVisible(shortOf);
        if (GameSprite* label = getCacheSprite(group, "grayout_label")) label->setVisible(shortOf);
        if (shortOf && _createButton) _createButton->setIsEnable(false);
    }
}

void ItemCreateDetailBaseScene::createMaterialInfo(int recipeId) {
    // _craftedCount must already hold this craft's number, as it is stored with the recipe here.
    ItemCreateResultInfoList::shared()->add(recipeId, _craftedCount);
}

bool ItemCreateDetailBaseScene::checkEquipSphere() {
    for (const ItemUtils::RecipeMaterial* m : _materials) {
        if (m->getType() != SPHERE_KIND) continue;
        // The spheres tested are those the store picks for consumption, so an equipped sphere
        // outside that pick raises no question. The first equipped one settles the answer.
        for (const UserSphereInfo* sphere : UserSphereInfoList::shared()->getConsumeUserSphere(m->getId(), m->getCount()))
            if (sphere && ItemUtils::checkEquipSphere(sphere->getUserSphereId())) return true;
    }
    return false;
}

void ItemCreateDetailBaseScene::createNow(bool queueOnLeave) {
    startCreateItem();
    // Passing false does not lower a raised flag; touchCreateButton, onTouchEnded and a real
    // leaving do that.
    if (queueOnLeave) _queueOnLeave = true;
}

void ItemCreateDetailBaseScene::touchCreateButton() {
    _queueOnLeave = false;
    // Pairs a scene id with the possession limit tested for it: 8631, for example, tests the
    // sphere limit. An id not in the table leaves bits at 0 and skips the check.
    static constexpr int kBits[][2] = {{8410, PossessionLimitUtils::BIT_ITEM},
                                       {8631, PossessionLimitUtils::BIT_SPHERE},
                                       {21110, PossessionLimitUtils::BIT_ARMS}};
    int bits = 0;
    for (const auto& row : kBits)
        if (row[0] == getMySceneID()) bits = row[1];
    if (bits) {
        // Raised beforehand because the check may bring up its own message, which must not count
        // as a leaving. A result of 0 lowers it again; otherwise it stays up until onSceneVisible.
        _overlay = true;
        if (PossessionLimitUtils::checkLimitAndDisplayMessage(this, bits, _backSceneId) != 0) {
            ItemUtils::createItemConnectList();
            return;
        }
        _overlay = false;
    }
    // Comes before the equipped-sphere question, so the player is not asked about a craft that
    // cannot start.
    if (!canCreateItemConectStart()) {
        showNotice("ITEM_CREATE_SHORTAGE_ELEM");
        return;
    }
    if (checkEquipSphere()) {
        askConfirm(EQUIP_CONFIRM_ID, "SPHERE_CREATE_ELEM_EQUIP");
        return;
    }
    createNow(true);
}

void ItemCreateDetailBaseScene::touchMaterialRow(int row) {
    if (row < 0 || row >= static_cast<int>(_materials.size())) return;
    changeOtherRecipe(_materials.at(row));
}

void ItemCreateDetailBaseScene::changeOtherRecipe(const ItemUtils::RecipeMaterial* material) {
    if (!material) return;
    RecipeMst* found = ItemUtils::material2Recipe(material);
    if (!found) {
        // An element without a recipe gives no notice, in keeping with onTouchMoved, which does
        // not highlight element rows.
        if (material->getType() != ELEMENT_KIND) showNotice("ITEM_CREATE_RECIPE_NOT_EXIST");
        return;
    }
    if (!UserSwitchInfoList::shared()->isSwitchValid(found->getReleaseSwitchText())) {
        showNotice("ITEM_CREATE_RECIPE_NOT_RELEASE");
        return;
    }
    // Saved before the switch: following A to B to C leaves A and B in _history, and back shows B,
    // then A. The refusals above return earlier and leave the history alone.
    _history.emplace_back(_recipe);
    _recipe = found;
    // Replaces _materials, which may be what keeps material alive, so that pointer must not be
    // used after this call.
    drawRecipeDetail();
}

void ItemCreateDetailBaseScene::updateEvent() {
    GameScene::updateEvent();
    // The craft's burst plays over the product's thumbnail and past it; its
    // parts are made when it starts playing.
    if (_effect)
        for (Node* part : _effect->getChildren()) part->addLayoutMarks(layout_marks::ON_PURPOSE);
}

void ItemCreateDetailBaseScene::playCraftAnime(const std::string& name, float extraDy, int se) {
    const LayoutCache* thum = getCacheLayout("item_thum");
    const LayoutCache* frame = getCacheLayout("item_frame_area");
    if (thum) {
        const float x = thum->rect.getMidX();
        // The thumbnail's y is relative to the item frame, so the frame's y is added. _topShift is
        // not, so extraDy has to carry any shift of the window.
        const float y = thum->rect.getMidY() + (frame ? frame->rect.origin.y : 0) + extraDy;
        SSAnimeList* list = SSAnimeList::shared();
        // Registered once under its key "common"; a second add keeps the first.
        list->addResource(FilePath(ANIME_PACKAGE));
        // The previous player leaves the list before _effect is overwritten; otherwise it would
        // stay registered with nothing here left to remove it.
        if (_effect) list->removeAnime(_effect.get());
        _effect = list->addPlayer("common", name, _baseLayer + 1, static_cast<int>(x), static_cast<int>(y), 100, 1, 0,
                                  0);
    }
    // The sound plays even when there is no thumbnail layout to place the effect on.
    playSe(se, true);
}

// ---------------------------------------------------------------- touches and back

void ItemCreateDetailBaseScene::closeWindow() {
    // A reply and a back touch can both ask to close. The flag lets popScene run once, as a second
    // pop could take away the scene below.
    if (_closing) return;
    _closing = true;
    popScene();
}

bool ItemCreateDetailBaseScene::touchBackPressed() {
    if (_closing) return true;
    playCancelSe();
    if (_history.empty()) {
        closeWindow();
        return true;
    }
    // Copied out before pop_back, which destroys the stored reference.
    _recipe = _history.back();
    _history.pop_back();
    drawRecipeDetail();
    return true;
}

void ItemCreateDetailBaseScene::onTouchAndroidBackKey() {
    if (isNeedConnect()) return;
    touchBackPressed();
}

bool ItemCreateDetailBaseScene::onTouchBegan(Touch* touch, Event* event) { return GameScene::onTouchBegan(touch, event); }

void ItemCreateDetailBaseScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    // Goes through the rows on each move, so sliding from one row to the next hides the first
    // highlight as it shows the second.
    for (size_t i = 0; i < _materials.size() && i < _highlights.size(); ++i) {
        if (!_highlights[i] || _materials.at(i)->getType() == ELEMENT_KIND) continue;
        _highlights[i]->setVisible(isTouchTag(touch, _baseLayer + 2, MATERIAL_TAG_BASE + static_cast<int>(i)));
    }
}

void ItemCreateDetailBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Lowered before the create branch, where createNow may raise it again; lowered afterwards, it
    // would undo that.
    _queueOnLeave = false;
    if (isTouchTag(touch, _baseLayer + 1, CREATE_TAG)) {
        // A disabled create button still ends the touch here, so the touch does not go on to
        // touchElsewhere.
        if (_createButton && _createButton->getIsEnable()) touchCreateButton();
        return;
    }
    if (isTouchTag(touch, _baseLayer + 1, RETURN_TAG)) {
        touchBackPressed();
        return;
    }
    touchElsewhere();
}

void ItemCreateDetailBaseScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // The highlights go out first, because touchMaterialRow may redraw the window and refill
    // _highlights.
    for (auto& highlight : _highlights)
        if (highlight) highlight->setVisible(false);
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (isTouchTag(touch, _baseLayer + 2, MATERIAL_TAG_BASE + static_cast<int>(i))) {
            touchMaterialRow(static_cast<int>(i));
            // Following a material replaces _materials, so going on would test the same touch
            // against the new recipe's rows.
            return;
        }
    }
}
