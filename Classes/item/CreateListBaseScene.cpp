/*
 * Runs a scrolling list of crafting recipes whose kind, order and row details come from the
 * derived scene. On entry initConnect notes unseen recipes, and initialize has createRecipeList
 * fill _recipes and sizes the scroll bar; updateEvent then draws a few rows per call until the
 * list is covered. Row parts are cached under the recipe id, so a return from a detail refreshes
 * masks and counts over existing rows, whereas redraw drops layers and cache and starts afresh.
 * _covered, set in onTouchEnded, separates opening a window over the list from really leaving it.
 */
#include "item/CreateListBaseScene.h"

#include <cmath>

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/ItemMst.h"
#include "master/LibraryMst.h"
#include "master/RecipeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kBaseLayer = 1;
constexpr int kAlignTopLeft = 1;
constexpr int kDefaultFontSize = 20;
constexpr int kMaskZ = 4;
constexpr int kShortageZ = 5;
constexpr int kNewZ = 100;
constexpr int kScrollKind = 1;
constexpr const char* kMaskName = "recipe_list_mask";
const Color3B kLineColour(120, 110, 90);

// The layout's id serves as the font size when above 0; otherwise, or without a layout, the size
// is 20.
int fontOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kDefaultFontSize; }

// The callers test the result for null before they add to the layer or read its scroll bar.
GameLayer* layerOf(int n) { return LayerManager::getInstance()->get(n); }

}  // namespace

CreateListBaseScene::CreateListBaseScene() { setName("CreateListBaseScene"); }

CreateListBaseScene::~CreateListBaseScene() = default;

// Keeps the text within four characters for large counts: 999 stays "999", 1000 becomes "999+".
std::string CreateListBaseScene::countText(int count) {
    return count > 999 ? std::string("999+") : std::to_string(count);
}

int CreateListBaseScene::functionType() { return UserState::shared()->getFunctionType(); }

// --- connect stage: the unseen recipes reported as seen, nothing sent now

// No request is asked for here (requestHttp), so nothing is sent on entry.
void CreateListBaseScene::initConnect() {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    int unseen = 0;
    std::string ids;
    const RefVector<RecipeMst> offered = RecipeMstList::shared()->getValidListByTargetType(getProductKind());
    for (const RecipeMst* recipe : offered) {
        // The joined ids serve the log line below and nothing else.
        ids += (ids.empty() ? "" : " ") + std::to_string(recipe->getRecipeID());
        const std::string& seen = recipe->getOpenSwitchText();
        // A recipe with no switch text, or whose switch is already on, is not unseen. drawNewIcon
        // makes the same test, so the recipes reported here are those that can get the new mark.
        if (seen.empty() || switches->isSwitchValid(seen)) continue;
        OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(seen);
        ++unseen;
    }
    // Replacing: the new request carries every id gathered since the last reply.
    if (unseen > 0) ConnectRequestList::shared()->addObject(new UpdateSwitchInfoRequest(), true);
    ENGINE_LOGI("CreateList", "scene %d: %zu recipe(s) offered (%s), %d of them unseen", getMySceneID(), offered.size(),
                ids.c_str(), unseen);
}

// The order matters from the layouts on: setScrollBar multiplies the row height from the layout by
// the number of recipes, so both the layouts and createRecipeList have to come first. No rows are
// drawn here; that is left to updateEvent.
void CreateListBaseScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"unit", "item", "area", "effectSS"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("library.plist", "library.png");
    loadLayout(LAYOUT_LIST);
    loadLayout(LAYOUT_PARTS);
    updateSortFilterBtn();
    createRecipeList();
    setScrollBar();
    setMask(kMaskName, kBaseLayer, MASK_OPACITY);
    // The background is looked up for the scene that the back button leads to, with parameter "2"
    // for the heroine's home type and "1" otherwise.
    const bool heroine = UserState::shared()->isHomeTypeHeroine();
    HomeBgView::SetupBGToLayerWithNaviCharaMst(
        kBaseLayer, NaviCharaMstList::shared()->getMstBySceneAndParam(BACK_SCENE_ID, heroine ? "2" : "1"));
}

void CreateListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Lowered before the early return below, so it is reset on each showing and a later departure
    // counts as leaving again.
    _covered = false;
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // Before initialize has run there are no layouts or rows to refresh, and initialize builds the
    // list itself.
    if (!isInitialized()) return;
    // Back from a detail or the sort dialog: fresh masks and counts over the cached rows.
    createRecipeList();
    restartDrawing();
    updateSortFilterBtn();
    setScrollBar();
}

// _covered is raised by onTouchEnded before it opens the sort dialog or a detail, which is how
// those cases are told from a real departure.
void CreateListBaseScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // A detail, dialog or notice over the list is not a leaving.
    if (_covered) return;
    ItemUtils::createItemConnectList();
}

// Resets the drawing position alone. The caller decides what the next pass does: with the cache
// kept, as in onSceneVisible, it refreshes rows; with the cache dropped, as in redraw, it builds
// them anew.
void CreateListBaseScene::restartDrawing() {
    _up = 0;
    _down = 0;
    _drawn = false;
}

// Layers and cache have to go together. If the cache survived, the row methods would find their
// parts there and draw nothing on the emptied layer. The sort button is remade for the same
// reason.
void CreateListBaseScene::redraw() {
    clearLayer(LIST_LAYER, BAR_LAYER);
    removeUICacheList();
    createRecipeList();
    restartDrawing();
    updateSortFilterBtn();
    setScrollBar();
}

void CreateListBaseScene::setScrollBar() {
    const LayoutCache* row = getCacheLayout("item_frame_area");
    // Row height times number of rows, cut to a whole number: 3 rows of 112.5 give 337. An empty
    // list or a missing row layout gives 0.
    _contentHeight = static_cast<int>((row ? row->rect.size.height : 0) * static_cast<float>(_recipes.size()));
    GameLayer* list = layerOf(LIST_LAYER);
    if (!list) return;
    // A layout that is not loaded yields an empty rectangle instead of a null access.
    auto rectOf = [this](const char* name) {
        const LayoutCache* at = getCacheLayout(name);
        return at ? at->rect : Rect();
    };
    LayerScrollCreater::Type type;
    type.kind = kScrollKind;
    LayerScrollCreater::CreateLayerScroll(list, layerOf(BAR_LAYER), rectOf("scroll_area"), rectOf("scroll_bar"),
                                          rectOf("clip_area"), _contentHeight, type);
}

// Spreads the drawing over several calls, two rows from _up and two from _down at a time, and does
// nothing once the end has been reached.
void CreateListBaseScene::updateEvent() {
    if (_drawn) return;
    // Judged before the positions move on, so the last rows are still drawn in this call. With 5
    // recipes _down goes 0, 2, 4, and at 4 the test 5 < 6 ends the work after row 4. An empty list
    // ends on the second call, when _up is -2.
    const bool done = _up < 0 && static_cast<int>(_recipes.size()) < _down + 2;
    drawRecipeList(_up, 2);
    drawRecipeList(_down, 2);
    _up -= 2;
    _down += 2;
    if (!done) return;
    _drawn = true;
    // The bar is opened to touch here, once the whole range of rows has been gone through.
    if (GameLayer* list = layerOf(LIST_LAYER))
        if (ScrollBar* bar = list->getScrollBar()) bar->setTouchEnabled(true);
}

// --- rows

void CreateListBaseScene::drawRecipeList(int start, int count) {
    const LayoutCache* area = getCacheLayout("item_frame_area");
    if (!area) return;
    GameLayer* list = layerOf(LIST_LAYER);
    const bool bar = list && list->getScrollBar() && list->getScrollBar()->isVisible();
    // Rows move 6 to the left when a scroll bar is showing, to leave it room.
    const float dx = bar ? -6.0f : 0.0f;
    for (int i = start; i < start + count; ++i) {
        // The ranges may reach past either end of the list: _up turns negative after the first
        // call, and _down + 1 can lie beyond the last row.
        if (i < 0 || i >= static_cast<int>(_recipes.size())) continue;
        const RecipeMst* recipe = _recipes.at(i);
        const std::string key = std::to_string(recipe->getRecipeID());
        // The rounding is applied to the row's absolute top, then the origin is taken off again
        // because the parts add their own. With origin 10.5 and height 100.25, row 1 would start
        // at 110.75; it is floored to 110, giving an offset of 99.5.
        const float y = std::floor(area->rect.origin.y + static_cast<float>(i) * area->rect.size.height) -
                        area->rect.origin.y;
        const Vec2 offset(dx, y);
        if (const LayoutCache* frame = getCacheLayout("item_frame"); frame && !getCacheSprite(key, "item_frame")) {
            const Rect& r = frame->rect;
            // This fill is the row's touch target. Its tag carries the row index that onTouchEnded
            // searches for, and the window frame is drawn separately.
            GameSprite* touch = GraphicUtils::fillRect(LIST_LAYER, r.origin.x + dx, r.origin.y + y, r.size.width,
                                                       r.size.height, COLOR_BLACK, 0, 0);
            if (touch) {
                touch->setTag(ROW_TAG_BASE + i);
                setCacheSprite(key, "item_frame", touch);
            }
            GraphicUtils::drawSystemWindow(LIST_LAYER, r.origin.x + dx, r.origin.y + y, r.size.width, r.size.height,
                                           false);
        } else if (GameSprite* touch = getCacheSprite(key, "item_frame")) {
            // The list may have been rebuilt in another order.
            touch->setTag(ROW_TAG_BASE + i);
        }
        const LayoutCache* thum = getCacheLayout("item_thum");
        if (thum) {
            drawThumbnail(thum, offset, recipe);
            // Called on each pass, cached row or not, because whether the materials suffice can
            // change while a detail window is open.
            drawItemMask(thum, recipe, key, Vec2(thum->rect.origin.x + dx, thum->rect.origin.y + y));
        }
        drawRecipeName(getCacheLayout("item_name"), offset, recipe);
        if (const LayoutCache* desc = getCacheLayout("item_desc")) {
            // The font setting object lives just for this block, around the derived scene's
            // description.
            UserFontSetting::CSetting font(TEXT_FONT);
            drawRecipeDescription(desc, offset, recipe);
        }
        drawHaveCap(getCacheLayout("cnt_cap"), offset);
        drawHaveCount(getCacheLayout("item_cnt"), offset, recipe);
        if (const LayoutCache* line = getCacheLayout("frame_division_line");
            line && !getCacheSprite(key, "division_line")) {
            // At least 1 high, so a layout with a height of 0 or 0.4 still gives a visible line.
            GameSprite* fill = GraphicUtils::fillRect(LIST_LAYER, line->rect.origin.x + dx, line->rect.origin.y + y,
                                                      line->rect.size.width, std::max(1.0f, line->rect.size.height),
                                                      kLineColour, 0, 255);
            if (fill) setCacheSprite(key, "division_line", fill);
        }
        drawNewIcon(recipe, i);
    }
}

void CreateListBaseScene::drawFrameImage(const LayoutCache* at, const std::string& key, float y, const RecipeMst*,
                                         int kind) {
    if (at) GraphicUtils::setListFrame(this, key, LIST_LAYER, kind, at->rect.origin.x, at->rect.origin.y + y);
}

// Shade and label are created the first time a recipe is found short of materials for one craft;
// from then on they are merely shown or hidden. A recipe that has not been short gets neither.
void CreateListBaseScene::drawItemMask(const LayoutCache* at, const RecipeMst* recipe, const std::string& key,
                                       const Vec2& position) {
    const bool can = ItemUtils::canCreateItemMultipleMaterialWithFunctionType(recipe, 1, functionType());
    GameSprite* mask = getCacheSprite(key, "thumMask");
    GameSprite* label = getCacheSprite(key, "shortageSprite");
    if (!can && !mask) {
        if (Texture2D* texture = getTextureForCpk(MASK_IMAGE)) {
            mask = GraphicUtils::drawGameSprite(LIST_LAYER, texture, position.x, position.y, at->rect.size.width,
                                                at->rect.size.height, kMaskZ);
            if (mask) {
                mask->setOpacity(SHORT_MASK_OPACITY);
                setCacheSprite(key, "thumMask", mask);
            }
        }
    }
    if (!can && !label) {
        label = GameSprite::createWithSpriteFrameName("unit_shortagematerial_label.png");
        if (label) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            // With the anchor in the middle, half the thumbnail's size centres the label: a
            // thumbnail at 20 and 100 wide puts it at 70.
            label->setPositionUI(position.x + at->rect.size.width / 2, position.y + at->rect.size.height / 2);
            if (GameLayer* list = layerOf(LIST_LAYER)) list->addChild(label, kShortageZ);
            setCacheSprite(key, "shortageSprite", label);
        }
    }
    if (mask) mask->setVisible(!can);
    if (label) label->setVisible(!can);
}

// Drawn once per recipe: a cached name ends the method before the icon, so neither is doubled on a
// later pass.
void CreateListBaseScene::drawRecipeName(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    const std::string key = std::to_string(recipe->getRecipeID());
    if (!at || getCacheStringLabelList(key, "recipe_name")) return;
    float x = at->rect.origin.x + offset.x;
    const float y = at->rect.origin.y + offset.y;
    // Products of this type get an icon in front, and the name starts where it ends: at x 100 a
    // 24-wide icon moves the text to 124. Without a sphere row or an icon the name keeps its
    // place.
    if (recipe->getTargetType() == 21) {
        if (const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(recipe->getTargetID()))
            if (GameSprite* icon = GraphicUtils::drawSphereIcon(this, LIST_LAYER, x, y, key, "sphere_icon",
                                                                sphere->getSphereType(), 10))
                x += icon->getContentSize().width;
    }
    StringLabelList* name =
        GraphicUtils::drawString(LIST_LAYER, ItemUtils::getItemName(recipe->getTargetType(), recipe->getTargetID()), x,
                                 y, at->rect.size.width, at->rect.size.height, COLOR_WHITE, kAlignTopLeft, fontOf(at),
                                 0, false, true, 0);
    if (name) setCacheStringLabelList(key, "recipe_name", name);
}

void CreateListBaseScene::drawHaveCap(const LayoutCache* at, const Vec2& offset) {
    if (!at) return;
    if (GameSprite* cap = GameSprite::createWithSpriteFrameName("txt_possessionnumber_l.png")) {
        cap->setAnchorPoint(Vec2(0, 1));
        cap->setPositionUI(at->rect.origin.x, at->rect.origin.y + offset.y);
        if (GameLayer* list = layerOf(LIST_LAYER)) list->addChild(cap);
    }
}

void CreateListBaseScene::drawHaveCount(const LayoutCache* at, const Vec2& offset, const RecipeMst* recipe) {
    if (!at) return;
    const std::string key = std::to_string(recipe->getRecipeID());
    const std::string text = countText(
        ItemUtils::getItemHaveCountWithFunctionType(recipe->getTargetType(), recipe->getTargetID(), functionType()));
    // A label that already exists just gets the new text, which is how the number follows a craft
    // made in the detail window.
    if (BitmapLabelEx* label = getCacheBitmapLabelEx(key, "have_count")) {
        label->updateStringV3(text);
        return;
    }
    // Placed by the layout's right and bottom edges with anchor (1, 0), so longer numbers grow to
    // the left and the right edge stays aligned.
    BitmapLabelEx* label = BitmapLabelEx::createV3(LIST_LAYER, 0, at->rect.getMaxX() + offset.x,
                                                   at->rect.getMaxY() + offset.y, text, 1.0f, NUM_FONT, NUM_TEXTURE,
                                                   Vec2(1, 0), true);
    if (label) setCacheBitmapLabelEx(key, "have_count", label);
}

// Sits one full list below its layout position: 5 rows of 100.5 move it down by 502, and an empty
// list leaves it where the layout puts it.
void CreateListBaseScene::drawFilterRemoveBtn(const LayoutCache* at) {
    if (!at) return;
    const LayoutCache* area = getCacheLayout("item_frame_area");
    const float rowHeight = area ? area->rect.size.height : 0;
    const float y = at->rect.origin.y + std::floor(rowHeight * static_cast<float>(_recipes.size()));
    GameSprite* button = GraphicUtils::drawFilterRemoveBtn(this, LIST_LAYER, REMOVE_FILTER_TAG, at->rect.origin.x, y,
                                                           REMOVE_FILTER_KEY, REMOVE_FILTER_NAME);
    if (!button) return;
    // A hidden button takes no touch: the touch test goes by tag alone.
    const bool use = getFilterFlg();
    button->setVisible(use);
    button->setTag(use ? REMOVE_FILTER_TAG : -1);
}

void CreateListBaseScene::drawNewIcon(const RecipeMst* recipe, int index) {
    const std::string& seen = recipe->getOpenSwitchText();
    if (seen.empty() || UserSwitchInfoList::shared()->isSwitchValid(seen)) return;
    const std::string key = std::to_string(recipe->getRecipeID());
    // One animation per recipe; without this test another player would be added whenever the row
    // is passed again.
    if (getCacheSSAnime(key, "new_icon")) return;
    const LayoutCache* area = getCacheLayout("item_frame_area");
    if (!area) return;
    SSAnimeList* animes = SSAnimeList::shared();
    animes->addResource(FilePath("spritestudio/common/common.ssbp"));
    Size size;
    // The still picture is made just to learn its size, since the animation below is placed by its
    // centre. If it cannot be made, the size stays zero and the mark sits half its size off.
    if (GameSprite* sample = GameSprite::createWithSpriteFrameName("txt_new.png")) size = sample->getContentSize();
    const float top = area->rect.origin.y + static_cast<float>(index) * area->rect.size.height;
    // Half the measured size turns the wanted corner into a centre: with the area at x 10 and a
    // 40-wide picture the result is 10 + 5 + 20 = 35. Vertically the corner lies 5 above the row's
    // top.
    SSAnime* anime = animes->addPlayer("common", "new/anime", LIST_LAYER,
                                       static_cast<int>(area->rect.origin.x + 5 + size.width / 2),
                                       static_cast<int>(top - 5 + size.height / 2), kNewZ, 0, 0, 0);
    if (anime) setCacheSSAnime(key, "new_icon", anime);
}

// --- touches and back

void CreateListBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Tags 1 and 2 are the two faces of the sort button, so the same dialog opens whether or not a
    // filter is in use.
    if (isTouchTag(touch, BAR_LAYER, 1) || isTouchTag(touch, BAR_LAYER, 2)) {
        playOkSe();
        // Raised before the dialog is opened, because onSceneInvisible reads it to tell a covering
        // window from a departure.
        _covered = true;
        touchSortFilterBtn();
        return;
    }
    const LayoutCache* area = getCacheLayout("scroll_area");
    if (!area || !touch) return;
    // Rows scroll beneath the clipped area, so a touch outside it must not reach one that is
    // scrolled out of view.
    if (!area->rect.containsPoint(touch->getLocationInView())) return;
    for (int i = 0; i < static_cast<int>(_recipes.size()); ++i) {
        // The tag gives the position in the current _recipes. drawRecipeList renews the tags after
        // a rebuild, so i and the touched row belong together.
        if (isTouchTag(touch, LIST_LAYER, ROW_TAG_BASE + i)) {
            playOkSe();
            _covered = true;
            touchRecipe(i);
            return;
        }
    }
    if (isTouchTag(touch, LIST_LAYER, REMOVE_FILTER_TAG)) {
        playOkSe();
        touchRemoveFilterBtn();
    }
}

// _covered is not raised here, so the change of scene goes through onSceneInvisible as a real
// leaving.
bool CreateListBaseScene::touchBackPressed() {
    playCancelSe();
    removeMask(kMaskName);
    changeStepScene(BACK_SCENE_ID, true, 0);
    return true;
}
