/*
 * Draws a dialog about one unit the player lacks: a window that grows with its list, the unit's
 * row, and a question with Yes and No or a lone OK. SetupParam must come first, as it sets the
 * opener, the layers and the unit. initialize then loads the layouts, groups the units by type and
 * draws everything from the cached layout rects. The opener's scene ID picks the texts, and
 * together with the unit's type it picks the buttons. Yes goes on to the summon top, while No and
 * OK only close the dialog.
 */
#include "quest/InduceHowToGetUnitScene.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "constants/ColorPalette.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "quest/UIPartsUnitIcon.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr int kMaskAlpha = 180;
constexpr int kExplainFontSize = 24;
constexpr int kExplainZ = 12;
constexpr float kNameBoxWidth = 500;
// The question's width as a share of the explanation's.
constexpr float kQuestionShare = 0.8f;
const Color3B kDivisionLineColour(65, 69, 61);

struct OpenerTexts {
    int sceneId;
    const char* title;
    const char* explain;
};

// Texts by opener. A scene without a row gets the default title and no explanation, so a new
// opener needs a row only if it wants other texts.
const OpenerTexts kOpeners[] = {
    {2410, "INDUCE_DLG_TITLE_EVO_UNIT", "INDUCE_DLG_EXPLAIN_UNIT_EVO_DETAIL"},
    {21210, "INDUCE_DLG_TITLE_EVO_UNIT", "INDUCE_DLG_EXPLAIN_SUMMONER_ARM_EVO_DETAIL"},
    {4302, "INDUCE_DLG_TITLE_UNOWNED_UNIT", "INDUCE_HOW_TO_GET_UNIT_EXPLAIN_OF_XQB"},
    {30600, "INDUCE_DLG_TITLE_UNOWNED_UNIT", "INDUCE_HOW_TO_GET_UNIT_EXPLAIN_OF_XQB"},
    {16506, "INDUCE_DLG_TITLE_UNOWNED_UNIT", "INDUCE_HOW_TO_GET_UNIT_EXPLAIN_OF_STORY_QUEST"},
};
constexpr const char* kDefaultTitle = "INDUCE_DLG_TITLE_UNOWNED_UNIT";

const OpenerTexts* textsOf(int sceneId) {
    for (const OpenerTexts& row : kOpeners) {
        if (row.sceneId == sceneId) return &row;
    }
    return nullptr;
}

}  // namespace

InduceHowToGetUnitScene::InduceHowToGetUnitScene() {
    setName("InduceHowToGetUnitScene");
    setMySceneID(SCENE_ID);
}

bool InduceHowToGetUnitScene::SetupParam(GameScene* parent, int baseLayer, UnitMst* unit) {
    // Kept as a plain pointer, so the opener must outlive the dialog; its scene ID is read again
    // when Yes is touched.
    _parent = parent;
    _baseLayer = baseLayer;
    _listLayer = baseLayer + 1;
    _scrollLayer = baseLayer + 2;
    _units.clear();
    // This reference keeps the unit alive for the plain pointers in _unitsByType and in the rows'
    // tap handlers.
    _units.emplace_back(unit);
    return true;
}

std::string InduceHowToGetUnitScene::getTitleKey(int openerSceneId) {
    const OpenerTexts* row = textsOf(openerSceneId);
    return row ? row->title : kDefaultTitle;
}

std::string InduceHowToGetUnitScene::getExplainKey(int openerSceneId) {
    const OpenerTexts* row = textsOf(openerSceneId);
    // An empty key makes InitSprites leave the explanation out.
    return row ? row->explain : "";
}

// Without an opener the ID matches no row, so the default texts apply.
int InduceHowToGetUnitScene::parentSceneId() const { return _parent ? _parent->getMySceneID() : SCENE_ID_NONE; }

// ---------------------------------------------------------------- building

void InduceHowToGetUnitScene::initialize() {
    // The sprite frames and layouts must be loaded before anything is drawn, since every rect
    // below comes from the layout cache.
    loadSpriteFrame("unit.plist", "unit.png");
    loadLayout("layout/common/InduceHowToGetUnitWindow.csv", 0, 0);
    loadLayout("layout/summon/SummonsSelectDetailUnitBase.csv", 0, 0);
    loadLayout("layout/unit/UnitThum.csv", 0, 0);
    setSubHeaderMask();
    // The screen below takes no touch while the dialog is open.
    if (GameSprite* mask = setMask(_baseLayer, kMaskAlpha)) {
        mask->setLocalZOrder(0);
        auto* swallow = new TouchComponent();
        if (autoreleasedIf(swallow, swallow->init())) {
            swallow->setSwallowTouches(true);
            mask->addComponent(swallow);
        }
    }
    // Must run before InitSprites, whose list and buttons both read the grouped units.
    InitMstData();
    // InitSprites uses this rect unchecked, so without it the dialog closes at once.
    if (!getCacheLayout("window_area_min")) {
        popScene();
        return;
    }
    InitSprites();
}

void InduceHowToGetUnitScene::InitMstData() {
    _unitsByType.clear();
    for (const auto& unit : _units) {
        // Null units are dropped here, so the rows need no check. A type gets an entry only
        // together with a unit, so no group is empty, and the map lists the types in ascending
        // order.
        if (unit) _unitsByType[unit->getUnitType()].push_back(unit.get());
    }
}

Size InduceHowToGetUnitScene::GetWindowSize() const {
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* row = getCacheLayout("unit_base_area");
    if (!clip || !row) return Size(0, 0);
    // Only the height is used; the width stays 0. The rows count in full until they reach the clip
    // area: with rows of 120 and a clip of 400, one unit gives 120 and four give 400, not 480.
    return Size(0, std::min(clip->rect.size.height, static_cast<float>(_units.size()) * row->rect.size.height));
}

// Keeps a control's distance from the layout window's corner and applies it to the window as
// drawn. With the layout window at y 300 and the drawn one at 240, a control at 340 lands at 280.
// The size is unchanged, and _windowX and _windowY must be set before the first call.
Rect InduceHowToGetUnitScene::ConvertRelativeWindowRect(const LayoutCache* control) const {
    const LayoutCache* window = getCacheLayout("window_area_min");
    if (!control || !window) return Rect();
    return Rect(control->rect.origin.x - window->rect.origin.x + _windowX,
                control->rect.origin.y - window->rect.origin.y + _windowY, control->rect.size.width,
                control->rect.size.height);
}

void InduceHowToGetUnitScene::InitSprites() {
    const LayoutCache* window = getCacheLayout("window_area_min");
    const float listHeight = GetWindowSize().height;
    _windowWidth = window->rect.size.width;
    // The window grows by the list's height and moves up by half of it, so its centre stays put. A
    // layout window at y 300, 200 high, with a list of 120 becomes y 240, 320 high: the centre is
    // 400 both times.
    _windowHeight = window->rect.size.height + listHeight;
    _windowX = window->rect.origin.x;
    _windowY = window->rect.origin.y - listHeight / 2;
    GraphicUtils::drawSystemWindow(_baseLayer, _windowX, _windowY, _windowWidth, _windowHeight, true);

    if (const LayoutCache* title = getCacheLayout("window_title")) {
        // The text is placed by the middle of the title rect, not its left edge.
        const Rect r = ConvertRelativeWindowRect(title);
        _titleLabel = GraphicUtils::drawString(_baseLayer, getText(getTitleKey(parentSceneId())),
                                               r.origin.x + r.size.width / 2, r.origin.y, COLOR_WHITE, 2, title->id,
                                               0, true);
    }
    const std::string explainKey = getExplainKey(parentSceneId());
    if (const LayoutCache* explain = getCacheLayout("explain_text"); explain && !explainKey.empty()) {
        const Rect r = ConvertRelativeWindowRect(explain);
        GraphicUtils::drawString(_baseLayer, getText(explainKey), r.origin.x, r.origin.y, r.size.width, r.size.height,
                                 COLOR_WHITE, 2, kExplainFontSize, 0, true, true, kExplainZ);
    }
    // The list comes before the buttons, but the two depend only on the window position set above.
    CreateUnitList();
    CreateBtns();
}

void InduceHowToGetUnitScene::CreateUnitList() {
    const LayoutCache* rowArea = getCacheLayout("unit_base_area");
    const LayoutCache* background = getCacheLayout("background");
    const LayoutCache* icon = getCacheLayout("icon");
    const LayoutCache* name = getCacheLayout("text_title");
    const LayoutCache* line = getCacheLayout("frame_division_line");
    const LayoutCache* description = getCacheLayout("text_explanation");
    // Any of these missing leaves the list empty, without scrolling; a missing background only
    // costs the rows their touch areas.
    if (!rowArea || !icon || !name || !line || !description) return;
    const Rect origin = ConvertRelativeWindowRect(rowArea);
    const float x0 = origin.origin.x;
    float y = origin.origin.y;
    LayerManager* layers = LayerManager::getInstance();
    // Captures y by reference, so the same helper follows the current row as y moves down. The
    // layout rects of a row's parts are relative to the row's corner.
    const auto at = [&](const LayoutCache* c) { return Vec2(x0 + c->rect.origin.x, y + c->rect.origin.y); };
    for (const auto& [type, units] : _unitsByType) {
        for (UnitMst* unit : units) {
            if (background) {
                const Vec2 p = at(background);
                GameSprite* touch = GraphicUtils::fillRect(_listLayer, p.x, p.y, background->rect.size.width,
                                                           background->rect.size.height, COLOR_BLACK, 0, 0);
                auto* component = new TouchComponent();
                if (touch && autoreleasedIf(component, component->init())) {
                    // Unlike the mask's component this one lets touches through, so a row does not
                    // keep a drag from the list's scrolling.
                    component->setSwallowTouches(false);
                    // unit is captured by value, giving each row's handler its own unit.
                    component->onTap = [this, unit] { onTouchListItem(unit); };
                    touch->addComponent(component);
                }
            }
            if (UIPartsUnitIcon* part = UIPartsUnitIcon::CreateByUnitMst(this, unit, Size(0, 0), 0)) {
                part->BuildUI();
                UnitIconElemDispOrder rarity;
                rarity.SetupUnitRareParam(unit);
                // Rarity is the only element passed in the icon's display order.
                part->OrderDispElement({rarity});
                part->setPositionUI(at(icon));
                layers->addChild(_listLayer, part);
            }
            const Vec2 n = at(name);
            GraphicUtils::drawString(_listLayer, unit->getUnitName(), n.x, n.y, kNameBoxWidth, name->rect.size.height,
                                     COLOR_WHITE, 1, name->id, 0, false, true, 0);
            const Vec2 l = at(line);
            GraphicUtils::fillRect(_listLayer, l.x, l.y, line->rect.size.width, line->rect.size.height,
                                   kDivisionLineColour, 0, 255);
            const Vec2 d = at(description);
            const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(unit->getUnitID());
            // Created empty, because the font has to be set before the text goes in.
            StringLabelList* text =
                GraphicUtils::initString(_listLayer, "", d.x, d.y, description->rect.size.width,
                                         description->rect.size.height, COLOR_WHITE, 1, description->id, 0, true,
                                         true, 0);
            if (text) {
                // The description's font for this call only; the setting stays.
                text->setFontName(StringLabelList::SHIFTED_FONT_NAME);
                // A unit without an explanation entry gets an empty text, and its row keeps the
                // full height.
                text->changeString(explain ? explain->getExplainText4() : "");
            }
            y += rowArea->rect.size.height;
            ++_rowCount;
        }
    }
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    // Without these the rows stay as drawn, but no scrolling is set up.
    if (!scroll || !clip || !bar) return;
    const float total = _rowCount * rowArea->rect.size.height;
    Rect clipRect = ConvertRelativeWindowRect(clip);
    // Shrinks the clip to the rows, the same limit as in GetWindowSize, so the list fits the space
    // the window grew by. Rows of 120 in a clip of 400: one row clips at 120, while four make 480
    // and leave 80 to scroll.
    clipRect.size.height = std::min(clipRect.size.height, total);
    LayerScrollCreater::CreateLayerScroll(getLayer(_listLayer), getLayer(_scrollLayer),
                                          ConvertRelativeWindowRect(scroll), ConvertRelativeWindowRect(bar), clipRect,
                                          static_cast<int>(total), LayerScrollCreater::Type());
}

void InduceHowToGetUnitScene::CreateBtns() {
    const LayoutCache* window = getCacheLayout("window_area_min");
    const LayoutCache* yes = getCacheLayout("btn0");
    const LayoutCache* no = getCacheLayout("btn1");
    const LayoutCache* explain = getCacheLayout("explain_text");
    if (!window || !yes) return;
    // 0 stands for a unit got by summoning (type 2), 1 for the gacha (type 3); any other value,
    // such as the -1 kept for the catalogue or an empty list, leads to the OK button.
    int t = -1;
    if (parentSceneId() != XQB_CATALOG_SCENE_ID && !_unitsByType.empty())
        t = _unitsByType.begin()->second.front()->getUnitType() - GETTING_TYPE_SUMMON;
    // The buttons keep their distance from the window's bottom, as the window grew in between.
    // With the layout window ending at 500 and the button at 420 to 470, the margin is 30; a drawn
    // window ending at 560 puts the button at 560 - (30 + 50) = 480. ConvertRelativeWindowRect
    // measures from the top, so only its x is used here.
    const float bottomMargin = (window->rect.origin.y + window->rect.size.height) -
                               (yes->rect.origin.y + yes->rect.size.height);
    const float m = std::trunc(_windowY + _windowHeight - (bottomMargin + yes->rect.size.height));
    std::string question;
    if (t == 0 || t == 1) {
        _yesButton = SpriteButton::createWithSpriteFrameName(
            _baseLayer, ConvertRelativeWindowRect(yes).origin.x, m, "btn_middle1.png", "btn_middle_label_yes.png",
            "btn_middle2.png", "btn_middle_label_yes.png", [this] { onTouchYesBtn(); });
        const float noX = ConvertRelativeWindowRect(no ? no : yes).origin.x;
        _noButton = SpriteButton::createWithSpriteFrameName(_baseLayer, noX, m, "btn_middle1.png",
                                                            "btn_middle_label_no.png", "btn_middle2.png",
                                                            "btn_middle_label_no.png", [this] { onTouchNoBtn(); });
        question = getText(t == 0 ? "INDUCE_SUMMON_TO_GET_UNIT" : "INDUCE_GACHA_TO_GET_UNIT");
    } else {
        // Centres the single button: a window at x 20, 600 wide, with a button of 150 gives 20 +
        // 300 - 75 = 245. It shares No's handler, since both only close the dialog.
        const float x = std::trunc(_windowX + _windowWidth / 2 - yes->rect.size.width / 2);
        _okButton = SpriteButton::createWithSpriteFrameName(_baseLayer, x, m, "btn_middle1.png",
                                                            "btn_middle_label_ok.png", "btn_middle2.png",
                                                            "btn_middle_label_ok.png", [this] { onTouchNoBtn(); });
    }
    if (!explain) return;
    const float w = std::trunc(kQuestionShare * explain->rect.size.width);
    // Made in the OK case too, with an empty text, so the label exists whenever explain_text does.
    // It is centred in the window and ends up above the buttons by twice the font size plus 12:
    // with an id of 20 and buttons at 480, its y is 428.
    _questionLabel = GraphicUtils::drawString(
        _listLayer, question, window->rect.origin.x + (window->rect.size.width - w) / 2,
        m - 2 * static_cast<float>(explain->id) - 12, w, explain->rect.size.height, COLOR_WHITE, 2, explain->id, 0,
        true, true, 0);
}

// ---------------------------------------------------------------- answers

void InduceHowToGetUnitScene::onTouchYesBtn() {
    playOkSe();
    GameScene* summon = SceneUtils::getGameScene(SUMMON_TOP_SCENE_ID);
    // If the summon scene cannot be had, the dialog stays open.
    if (!summon) return;
    const int opener = parentSceneId();
    // Only the two evolution detail screens become the summon top's back scene; for other openers
    // its back scene is left alone.
    if (opener == UNIT_EVO_DETAIL_SCENE_ID || opener == ARMS_EVO_DETAIL_SCENE_ID) summon->setBackSceneID(opener);
    changeScene(summon);
}

void InduceHowToGetUnitScene::onTouchNoBtn() {
    playCancelSe();
    popScene();
}

void InduceHowToGetUnitScene::onSceneInvisible() {
    // Takes away what was drawn on the dialog's three layers, and then the sub header mask that
    // initialize set, so the screen below is usable again.
    for (int id : {_baseLayer, _listLayer, _scrollLayer}) clearLayer(id);
    removeSubHeaderMask();
}
