/*
 * Draws and runs the unit detail page: a status area on one layer and, over it, a tabbed skill
 * window that can be tapped or dragged between a small and a large size. A caller hands in the
 * status record through initParam, initialize builds the page from layout files, and updateEvent
 * then drives the resize, the hiding of the status area and the closing. Sprites, labels and
 * buttons are kept in caches by key, so the draw methods can run again and update or skip what
 * already exists. Touch handlers find their target by layer and tag, which ties the tags set while
 * drawing to the loops in onTouchEnded. Subclasses change the page through virtual methods such as
 * drawEquipInfo and isDispXqbBtn.
 */
#include "unit/UnitDetailScene.h"

#include <cmath>

#include "scene/FooterFit.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/UnitMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/DrawSkillUtils.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/ArmsSlotPanel.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"
#include "unit/UnitEqpSphereSelectScene.h"
#include "unit/WindowController.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kOrange(255, 165, 0);
// Control names such as unit_name_label are looked up in the loaded layouts, so initialize loads
// these before it draws anything.
constexpr const char* kLayouts[] = {"layout/unit/UnitDetail.csv", "layout/unit/UnitDetailStatus.csv",
                                    "layout/unit/UnitDetailSkillWindow.csv", "layout/skill/DrawSkillHeadLine.csv",
                                    "layout/skill/DrawSkillEquipHeadLine.csv", "layout/skill/DrawSkillDescLine.csv"};
// Indexed by tab, in the same order as cacheKeyOfTab. The words become part of sprite frame names:
// the skill tab uses tab_three_label_skill2.png when lit and tab_three_label_skill1.png when not.
constexpr const char* kTabLabels[UnitDetailScene::TAB_COUNT] = {"attack", "skill", "equipment"};
// updateStatusLayer measures the window against this control, whether or not the page has such a
// button.
constexpr const char* kBonusButtonControl = "unit_bounus_btn";
constexpr const char* kSmallWindow = "unit_skill_small_window";
constexpr const char* kLargeWindow = "unit_skill_large_window";
// Where the sub header's base is to land. initSubHeader shifts its controls by the distance from
// the layout's own position to this one.
constexpr int kSubHeaderX = 57;
constexpr int kSubHeaderY = 175;

}  // namespace

// Scenes autorelease themselves when built.
UnitDetailScene::UnitDetailScene(int baseLayer) : GameScene(baseLayer + LAYER_COUNT) {
    setName("UnitDetailScene");
    // Gives the layer numbers and flags defined values until the caller passes the real ones. The
    // status stays null until then, which is why the draw methods test it.
    initParam(baseLayer, nullptr, 0, false);
    // updateEvent and the drag methods use the window without a null check, so one exists from the
    // start; initWindow later replaces it.
    _window = std::make_unique<WindowController>();
}

// Defined here, where WindowController is a complete type, as destroying the unique_ptr to it
// requires.
UnitDetailScene::~UnitDetailScene() = default;

void UnitDetailScene::initParam(int baseLayer, UnitStatusInfo* status, int hideFlags, bool footerOnClose,
                                int functionType) {
    // The page owns a run of consecutive layers: with a base of 50, _layers[3] is 53. Ranges such
    // as _layers[1] to _layers[10] rely on the numbers having no gaps.
    for (int i = 0; i < LAYER_COUNT; ++i) _layers[i] = baseLayer + i;
    _status = adoptRef(status);
    _hideFlags = hideFlags;
    _footerOnClose = footerOnClose;
    _functionType = functionType;
}

RefVector<UserUnitInfo> UnitDetailScene::getUnitList() const { return _unitList; }

// Maps a tab to the cache group that holds its sprites and panels. An index out of range falls
// back to the attack tab's group, so the result is never null.
const char* UnitDetailScene::cacheKeyOfTab(int tab) {
    static const char* const keys[TAB_COUNT] = {CACHE_KEY_QB_SKILL, CACHE_KEY_UNIT_SKILL, CACHE_KEY_SPHERE};
    return tab >= 0 && tab < TAB_COUNT ? keys[tab] : CACHE_KEY_QB_SKILL;
}

// A control that is missing from the layouts gives an empty rectangle, so callers draw at the
// origin with no size instead of failing.
Rect UnitDetailScene::rectOf(const std::string& control) const {
    const LayoutCache* entry = getCacheLayout(control);
    return entry ? entry->rect : Rect();
}

Rect UnitDetailScene::windowRectOf(const std::string& control) const {
    // The window ends at the footer's top: on the short design its lower
    // rows would lie under the footer, out of reach.
    return endAtFooter(rectOf(control));
}

// ---------------------------------------------------------------- stages

void UnitDetailScene::loadFiles() {
    // Both packs are requested before the single wait, so they can bind side by side and are ready
    // when the sprite sheets load.
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindCpkAsync("item", false);
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    loadSpriteFrame("library.plist", "library.png");
}

void UnitDetailScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

// The order matters: layouts come first because the rest reads its positions from them, and
// initWindow comes before drawTabMenu, which adds its sprites to the new window. The page's layers
// are cleared at the start so that nothing from an earlier page stays under the new drawing.
void UnitDetailScene::initialize() {
    // slideUnit may have left this set. Were it to stay on, onSceneInvisible would skip its
    // clean-up the next time the page is left.
    _leftByPaging = false;
    clearLayer(_layers[1], _layers[10]);
    for (const char* layout : kLayouts) loadLayout(layout);
    loadLayoutSetOffset("layout/unit/UnitExpBar1.csv", "unit_exp_bar");
    initWindow();
    drawUnitInfo();
    updateUnitStatus();
    drawTabMenu(_selectedTab);
    createXqbBtn();
    drawTabContent(_selectedTab);
    // A black sheet over the whole screen, on the lowest of the layers the page clears, dims what
    // lies behind the page without covering it fully.
    if (GameSprite* dim = setMask(_layers[1], Rect(getScreenStartX(), getScreenStartY(), getScreenWidth(),
                                                    getScreenHeight()),
                                  Color3B(0, 0, 0)))
        dim->setOpacity(100);
}

// Redraws the sub header from nothing with the element, name and rarity stars. If the master
// record is not found, element and rarity stay 0 and the name empty, so no stars are drawn.
void UnitDetailScene::initSubHeader() {
    clearSubHeaderLayer();
    setSubHeaderShort("");
    if (!_status) return;
    int element = 0;
    int rarity = 0;
    std::string name;
    // For a summoner the status record's unit id is an arms id, so it must be looked up in the
    // arms list. The same split recurs in the other draw methods.
    if (_status->isSummoner()) {
        if (const ArmsMst* arms = ArmsMstList::shared()->getObject(_status->getUnitID())) {
            element = arms->getElement();
            rarity = arms->getRare();
            name = arms->getName();
        }
    } else if (const UnitMst* unit = UnitMstList::shared()->getObject(_status->getUnitID())) {
        element = unit->getElement();
        rarity = unit->getRare();
        name = unit->getUnitName();
    }
    const Rect base = rectOf("subheader_base");
    // Moves the layout's sub header to its fixed place. If the base stood at (7, 100) in the
    // layout, the offset would be (50, 75), and a mark at (20, 110) would be drawn at (70, 185).
    const Vec2 offset(kSubHeaderX - base.origin.x, kSubHeaderY - base.origin.y);
    const int layer = GetSubHeaderLayerID();
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* mark = getCacheLayout("attribute_mark")) {
        if (GameSprite* icon = GameUtils::getElementIcon(element, mark->rect.size.width, mark->rect.size.height))
            layers->addSprite(layer, icon, mark->rect.origin.x + offset.x, mark->rect.origin.y + offset.y, 2);
    }
    if (const LayoutCache* label = getCacheLayout("unit_name_label")) {
        if (StringLabelList* text =
                GraphicUtils::drawString(layer, name, label, offset.x, offset.y, kWhite, 1, 0, true, true))
            text->setZOrder(2);
    }
    if (const LayoutCache* stars = getCacheLayout("unit_reality")) {
        for (int i = 0; i < rarity; ++i) {
            GameSprite* star = GameSprite::createWithSpriteFrameName("raritystar_middle.png");
            if (!star) break;
            // Neighbouring stars overlap by 4: with a width of 30 they start 26 apart, so the
            // third stands 52 to the right of the first. Truncating keeps them on whole
            // coordinates.
            const float x = std::trunc(stars->rect.origin.x + offset.x + i * (stars->rect.size.width - 4));
            layers->addSprite(layer, star, x, std::trunc(stars->rect.origin.y + offset.y), 2);
        }
    }
}

// ---------------------------------------------------------------- status area

void UnitDetailScene::drawStatusLabel(const std::string& control, const std::string& text, const Color3B& colour,
                                      int align) {
    // One label per control is kept in the status cache. Later calls change its colour and text in
    // place, so repeated redraws do not stack labels on top of each other.
    StringLabelList* label = getCacheStringLabelList(STATUS_CACHE_KEY, control);
    if (label) {
        // The level turns orange once it reaches the maximum.
        label->setBaseColor(colour);
        label->changeString(text);
        return;
    }
    label = GraphicUtils::drawString(_layers[3], text, getCacheLayout(control), colour, align, 3, true, true);
    if (label) setCacheStringLabelList(STATUS_CACHE_KEY, control, label);
}

// Draws the illustration, level, experience and progress bar, and can be called again after a
// change. The background, labels and bar are made once and then updated from the cache.
void UnitDetailScene::drawUnitInfo() {
    drawUnitIllust();
    const LayoutCache* base = getCacheLayout("unit_status_base");
    // The cache check keeps a redraw from adding a second background over the first.
    if (base && !getCacheSprite(STATUS_CACHE_KEY, "unit_status_bg")) {
        if (GameSprite* bg = GameSprite::createWithSpriteFrameName("unit_status_bg.png")) {
            LayerManager::getInstance()->addSprite(_layers[3], bg, base->rect.origin.x, base->rect.origin.y, 0);
            setCacheSprite(STATUS_CACHE_KEY, "unit_status_bg", bg);
        }
    }
    if (!_status) return;
    const int level = _status->getLv();
    int maxLevel = 0;
    int needed = 0;
    if (_status->isSummoner()) {
        if (const ArmsMst* arms = ArmsMstList::shared()->getObject(_status->getUnitID())) maxLevel = arms->getMaxLv();
        needed = SummonerUnitUtils::getLvUpNeedArmsExp(_status->getUnitID(), level);
    } else {
        if (const UnitMst* unit = UnitMstList::shared()->getObject(_status->getUnitID())) maxLevel = unit->getMaxLv();
        needed = UnitUtils::getLvUpNeedUnitExp(_status->getUnitID(), level);
    }
    // At the maximum level there is no next level to count towards, so the label shows dashes and
    // the bar is full. Below it, with 500 needed and 120 gained, the label shows 380 and the bar
    // the share of 120 in 500.
    const bool atMax = level == maxLevel;
    drawStatusLabel("unit_level_label", std::to_string(level), atMax ? kOrange : kWhite, 6);
    drawStatusLabel("unit_max_level_label", "/" + std::to_string(maxLevel), kWhite, 4);
    drawStatusLabel("next_exp_label", atMax ? "----" : std::to_string(needed - _status->getExp()), kWhite, 6);

    const LayoutCache* barAt = getCacheLayout("unit_exp_bar_base");
    if (!barAt) return;
    CProgressBar* bar = getCacheCProgressBar(STATUS_CACHE_KEY, "exp_bar");
    if (!bar) {
        bar = UiUtils::createProgressBar(barAt->rect.size.width, barAt->rect.size.height, "");
        if (!bar) return;
        LayerManager::getInstance()->addChild(_layers[3], 2, bar);
        bar->SetPositionUI(Vec2(barAt->rect.origin.x, barAt->rect.origin.y));
        setCacheCProgressBar(STATUS_CACHE_KEY, "exp_bar", bar);
    }
    bar->SetPercent(atMax ? 100.0f : CommonUtils::getPercent(float(needed), float(_status->getExp())));
}

// Writes the four values through drawStatusLabel, so calling it again after the record has changed
// only replaces the texts.
void UnitDetailScene::updateUnitStatus() {
    if (!_status) return;
    const std::pair<const char*, int> stats[] = {{"unit_hp_offset", _status->getMaxHp()},
                                                 {"unit_attack_offset", _status->getAtk()},
                                                 {"unit_defense_offset", _status->getDef()},
                                                 {"unit_magic_def_offset", _status->getMdef()}};
    for (const auto& stat : stats) drawStatusLabel(stat.first, std::to_string(stat.second), kWhite, 6);
}

// Refreshes the page in place, without clearing layers or making a new window. The equipment tab's
// content is left as it is; the other two tabs are drawn again.
void UnitDetailScene::drawUnitDetail() {
    drawUnitInfo();
    updateUnitStatus();
    drawTabMenu(_selectedTab);
    createXqbBtn();
    if (_selectedTab == TAB_ATTACK || _selectedTab == TAB_SKILL) drawTabContent(_selectedTab);
}

// ---------------------------------------------------------------- skill window

void UnitDetailScene::initWindow() {
    // A fresh controller starts with no sprites, so whatever the window should move has to be
    // added again afterwards, which drawTabMenu and drawUpDownBtn do when they create their
    // sprites.
    _window = std::make_unique<WindowController>();
    _window->createWindow(getCacheLayout("skill_window_base"), getCacheLayout("clip_area"),
                          getCacheLayout("scroll_area"));
    // The window starts at the small size, cut off at the footer. Both frame pieces below start at
    // the same corner.
    const Rect small = windowRectOf(kSmallWindow);
    _window->setPosition(small.origin);
    _window->setSize(small.size);
    _window->setScrollBar(_layers[7], _layers[8], getCacheLayout("scroll_bar"));
    _window->setScrollBarShown(false);
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* top = nullptr;
    GameSprite* middle = nullptr;
    if (Texture2D* texture = getTextureForCpk("image/ui/window/common_window_top.png")) {
        top = GameSprite::createWithTexture(texture);
        if (top) layers->addSprite(_layers[6], top, small.origin.x, small.origin.y, 0);
    }
    if (Texture2D* texture = getTextureForCpk("image/ui/window/common_window_center.png")) {
        middle = GameSprite::createWithTexture(texture);
        if (middle) layers->addSprite(_layers[6], middle, small.origin.x, small.origin.y, 0);
    }
    _window->setWindowSprite(top, middle, nullptr, false);
}

// Gives the window's rectangle for the current moment: one of the two end sizes at rest, or a
// point between them while a resize runs.
Rect UnitDetailScene::getTabWindowRect() const {
    const Rect small = windowRectOf(kSmallWindow);
    const Rect large = windowRectOf(kLargeWindow);
    // _enlarged already holds the target size once a resize has begun, so it describes the window
    // only when no animation is running.
    if (_animDirection == ANIM_NONE) return _enlarged ? large : small;
    // The share of the resize done so far, counted from small to large; a shrink runs it
    // backwards. With the top at 400 when small and 200 when large, a quarter of the way gives 350
    // while growing and 250 while shrinking.
    float p = CommonUtils::getPercent(float(RESIZE_FRAMES), float(_animFrame));
    if (_animDirection == ANIM_SHRINK) p = 100 - p;
    const auto between = [p](float a, float b) { return a + (b - a) * p / 100; };
    return Rect(between(small.origin.x, large.origin.x), between(small.origin.y, large.origin.y),
                between(small.size.width, large.size.width), between(small.size.height, large.size.height));
}

// Shows either the lit or the unlit pair of sprites. Pieces that are not in the cache are skipped,
// so this also works for a tab that was never drawn.
void UnitDetailScene::setTabShown(int tab, bool on) {
    const char* key = cacheKeyOfTab(tab);
    if (GameSprite* s = getCacheSprite(key, "tab_on")) s->setVisible(on);
    if (GameSprite* s = getCacheSprite(key, "tab_txt_on")) s->setVisible(on);
    if (GameSprite* s = getCacheSprite(key, "tab_off")) s->setVisible(!on);
    if (GameSprite* s = getCacheSprite(key, "tab_txt_off")) s->setVisible(!on);
}

// Creates missing tab sprites, then sets which tab is lit. It is called on each tab change and
// after each resize, so pieces already in the cache are kept and only their visibility changes.
void UnitDetailScene::drawTabMenu(int selected) {
    LayerManager* layers = LayerManager::getInstance();
    // The equipment tab is the last one, so a page without it simply stops one tab earlier and the
    // other indexes stay the same.
    const int tabs = isDispEquipTab() ? TAB_COUNT : TAB_COUNT - 1;
    for (int i = 0; i < tabs; ++i) {
        const LayoutCache* at = getCacheLayout("skill_tab_" + std::to_string(i + 1));
        if (!at) continue;
        const Rect& r = at->rect;
        const char* key = cacheKeyOfTab(i);
        const std::string label = std::string("tab_three_label_") + kTabLabels[i];
        struct Piece {
            const char* name;
            std::string frame;
            bool centred;
            int tag;
            int z;
        };
        // Only the lit background carries the touch tag. It shares its corner with the unlit one,
        // so one tag is enough for onTouchEnded to find the tab.
        const Piece pieces[] = {{"tab_on", "tab_three2.png", false, TAB_TAG_FIRST + i, -1},
                                {"tab_off", "tab_three1.png", false, -1, -1},
                                {"tab_txt_on", label + "2.png", true, -1, 1},
                                {"tab_txt_off", label + "1.png", true, -1, 1}};
        for (const Piece& piece : pieces) {
            if (getCacheSprite(key, piece.name)) continue;
            GameSprite* sprite = GameSprite::createWithSpriteFrameName(piece.frame);
            if (!sprite) continue;
            float x = r.origin.x;
            float y = r.origin.y;
            // Label pictures differ in size from the tab, so they are centred in it: a label 60
            // wide on a tab 100 wide is moved 20 to the right.
            if (piece.centred) {
                x += (r.size.width - sprite->getContentSize().width) / 2;
                y += (r.size.height - sprite->getContentSize().height) / 2;
            }
            layers->addSprite(_layers[6], sprite, x, y, piece.z);
            if (piece.tag >= 0) sprite->setTag(piece.tag);
            setCacheSprite(key, piece.name, sprite);
            // Registers the piece with the window, so that it belongs to the part of the page that
            // is resized and dragged.
            _window->addSprite(sprite);
        }
        setTabShown(i, i == selected);
    }
    drawUpDownBtn();
    _window->update();
}

// Keeps the arrow and its touch area in step with _enlarged. Whoever changes that flag must call
// this afterwards, or the arrow and the tag would still stand for the old size.
void UnitDetailScene::drawUpDownBtn() {
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* arrow = getCacheSprite(UP_DOWN_CACHE_KEY, "tab_up_down_btn");
    if (!arrow) {
        arrow = GameSprite::createWithSpriteFrameName("unit_move_top.png");
        if (arrow) {
            const Rect at = rectOf("skill_window_up_btn");
            const Size size = arrow->getContentSize();
            layers->addSprite(_layers[6], arrow, std::trunc(at.origin.x), std::trunc(at.origin.y), 10);
            // The arrow is turned by 180 degrees when the window is large. A centred anchor makes
            // it turn on the spot, and the half size added to the position makes up for the moved
            // anchor.
            arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
            arrow->setPositionUI(std::trunc(at.origin.x) + size.width / 2, std::trunc(at.origin.y) + size.height / 2);
            setCacheSprite(UP_DOWN_CACHE_KEY, "tab_up_down_btn", arrow);
            _window->addSprite(arrow);
        }
    }
    if (arrow) arrow->setRotation(_enlarged ? 180.0f : 0.0f);
    GameSprite* area = getCacheSprite(UP_DOWN_CACHE_KEY, "tab_up_down_area");
    if (!area) {
        const Rect at = rectOf("up_down_touch_area");
        area = GameSprite::createFill(at.size.width, at.size.height, Color3B(0, 0, 0));
        if (area) {
            // Drawn fully transparent: the sprite exists only to give touches an area larger than
            // the arrow.
            area->setOpacity(0);
            layers->addSprite(_layers[6], area, at.origin.x, at.origin.y, 0);
            setCacheSprite(UP_DOWN_CACHE_KEY, "tab_up_down_area", area);
            _window->addSprite(area);
        }
    }
    // The tag tells onTouchEnded which way to resize, so a single area serves both directions.
    if (area) area->setTag(_enlarged ? SHRINK_TAG : ENLARGE_TAG);
}

// An unknown tab shows the attack content, matching the fallback in cacheKeyOfTab.
void UnitDetailScene::drawTabContent(int tab) {
    switch (tab) {
        case TAB_SKILL: drawUnitSkillInfo(); break;
        case TAB_EQUIP: drawEquipInfo(); break;
        default: drawQBSkillInfo(); break;
    }
}

// Stacks the attack panels from top to bottom. Each draw call returns the height it used, and that
// sum places the next panel and finally sets the scroll length.
void UnitDetailScene::drawQBSkillInfo() {
    if (!_status) return;
    const Rect origin = rectOf("unit_skill_desc_line_offset");
    const int layer = _layers[7];
    const float x = origin.origin.x;
    float y = origin.origin.y;
    const std::string group = CACHE_KEY_QB_SKILL;
    WindowController* window = _window.get();
    // Both panels show the record's one skill experience.
    const auto drawSpecials = [&](int qb, int sqb) {
        const struct {
            int id;
            int level;
            int kind;
            const char* key;
        } panels[] = {{qb, _status->getQbSkillLv(), DrawSkillUtils::KIND_QB, "qb"},
                      {sqb, _status->getSqbSkillLv(), DrawSkillUtils::KIND_SQB, "sqb"}};
        for (const auto& p : panels) {
            const float rest = UnitUtils::getRestUnitSkillExpPer(p.id, p.level, _status->getQbExp());
            y += DrawSkillUtils::drawQbSqbSkill(this, layer, p.id, p.level, rest, p.kind, x, y, group, p.key, window);
        }
    };
    if (_status->isSummoner()) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(_status->getUnitID());
        if (arms) {
            y += DrawSkillUtils::drawNormalAttack(this, arms, layer, x, y, group, window);
            y += origin.size.height;
            drawSpecials(arms->getQbSkillID(), arms->getSqbSkillID());
        }
        // The index in the key gives each pet skill its own cache entries, so several can stand in
        // one group.
        const RefVector<PetSkillMst> pets = _status->getPetSkilList();
        for (size_t i = 0; i < pets.size(); ++i)
            y += DrawSkillUtils::drawPetAltSkill(this, layer, pets.at(i), x, y, group, "pet" + std::to_string(i),
                                                 window);
    } else if (const UnitMst* unit = UnitMstList::shared()->getObject(_status->getUnitID())) {
        y += DrawSkillUtils::drawNormalAttack(this, unit, layer, x, y, group, window);
        drawSpecials(unit->getQbSkillID(), unit->getSqbSkillID());
        // The status record decides whether the skill is shown, with -1 for none, while the id
        // that is drawn comes from the master record.
        if (_status->getAltSkillID() != -1)
            y += DrawSkillUtils::drawAltSkill(this, layer, unit->getAltSkillID(0), 0, 0, x, y, group, "alt", window);
    }
    // The scroll bar needs the height of the content, not its lower edge. Starting at 20, panels
    // of 120 and 90 end at 230 and give 210.
    _window->updateScrollBar(y - origin.origin.y);
}

void UnitDetailScene::drawUnitSkillInfo() {
    if (!_status) return;
    const Rect origin = rectOf("unit_skill_desc_line_offset");
    const float gap = origin.size.height;
    const int layer = _layers[7];
    const float x = origin.origin.x;
    float y = origin.origin.y;
    const std::string group = CACHE_KEY_UNIT_SKILL;
    WindowController* window = _window.get();
    // A panel that drew nothing takes no gap either.
    const auto advance = [&y, gap](int height) {
        if (height > 0) y += height + gap;
    };
    // The equipped ids feed the passive panel as well as the sphere panel, so a change of spheres
    // makes this tab's drawing stale. SphereSelectSceneMove therefore drops its cache group too.
    const std::vector<int> equipped = _status->getEquipItemIDArray();
    if (_status->isSummoner()) {
        if (const ArmsMst* arms = ArmsMstList::shared()->getObject(_status->getUnitID()))
            advance(DrawSkillUtils::drawLeaderSkill(this, layer, arms->getLeaderSkillID(0), x, y, group, "leader",
                                                    window));
        advance(DrawSkillUtils::drawArmsEquipSkill(this, layer, equipped, x, y, group, "sphere", window));
    } else {
        if (const UnitMst* unit = UnitMstList::shared()->getObject(_status->getUnitID())) {
            advance(DrawSkillUtils::drawLeaderSkill(this, layer, unit->getLeaderSkillID(0), x, y, group, "leader",
                                                    window));
            advance(DrawSkillUtils::drawPassiveSkill(this, layer, unit->getPassiveSkillGroupArray(),
                                                     {_status->getUnitID()}, equipped, x, y, group, "passive",
                                                     window));
        }
        advance(DrawSkillUtils::drawSphereSkill(this, layer, equipped, x, y, group, "sphere", window));
    }
    _window->updateScrollBar(y - origin.origin.y);
}

// Draws one row for each sphere slot the unit has. A tagBase of -1 is passed on unchanged for all
// rows; otherwise slot i gets tagBase + i, the tag from which onTouchEnded works out the slot.
void UnitDetailScene::drawSphereEquipInfo(int tagBase) {
    if (!_status) return;
    const Rect origin = rectOf("unit_skill_desc_line_offset");
    const std::vector<int> equipped = _status->getEquipItemIDArray();
    float y = origin.origin.y;
    for (int i = 0; i < _status->getSphereCnt(); ++i) {
        // The list of equipped ids may be shorter than the number of slots. Slots past its end are
        // drawn with a null sphere, as empty ones.
        const SphereItemMst* sphere =
            i < static_cast<int>(equipped.size()) ? SphereItemMstList::shared()->getObject(equipped[i]) : nullptr;
        const int tag = tagBase == -1 ? -1 : tagBase + i;
        // touchTab looks up the rows' buttons under names that begin with this key, so the two
        // must change together.
        y += DrawSkillUtils::drawEquipSphere(this, _layers[7], sphere, i, tag, origin.origin.x, y, CACHE_KEY_SPHERE,
                                             "sphere_" + std::to_string(i), _window.get());
    }
    _window->updateScrollBar(y - origin.origin.y);
}

// Creates the slot panels on the first call and updates them on later ones. With keepScroll the
// scroll length is left alone, which suits a refresh after a single slot has changed.
void UnitDetailScene::drawArmsSlotInfo(bool keepScroll) {
    if (!_status) return;
    const ArmsMst* arms = ArmsMstList::shared()->getObject(_status->getUnitID());
    const int slots = arms ? arms->getSkillSlotNum() : 0;
    const std::vector<int> equipped = _status->getEquipArmsSkillList();
    float y = 0;
    for (int i = 0; i < slots; ++i) {
        ArmsSkillMst* skill =
            i < static_cast<int>(equipped.size()) ? ArmsSkillMstList::shared()->getObject(equipped[i]) : nullptr;
        ArmsSlotPanel* view = i < static_cast<int>(_armsSlotViews.size()) ? _armsSlotViews.at(i) : nullptr;
        if (view) {
            view->updateView(skill);
        } else {
            view = ArmsSlotPanel::make(_layers[7], 0, y, i, _status.get(), skill, _window.get());
            // Stopping here, rather than going on to the next slot, keeps a panel's index in
            // _armsSlotViews equal to its slot number, on which the lookup above depends.
            if (!view) break;
            addChild(view);
            _armsSlotViews.pushBack(view);
        }
        y += view->getViewHeight();
    }
    if (!keepScroll) _window->updateScrollBar(y + 24);
}

// Hides the panels but keeps them in the list, so drawArmsSlotInfo can use them again.
void UnitDetailScene::setArmsSlotInfoVisible() {
    for (ArmsSlotPanel* view : _armsSlotViews) view->setCacheVisible(false);
}

// Switches tabs by hiding the other tabs' cache groups and drawing the chosen one. _selectedTab is
// set first because a later resize or refresh redraws whichever tab it names.
void UnitDetailScene::touchTab(int index) {
    _selectedTab = index;
    for (int t = 0; t < TAB_COUNT; ++t) setUICacheListVisible(cacheKeyOfTab(t), t == index);
    drawTabMenu(index);
    drawTabContent(index);
    if (_status) {
        // A slot has either a change or an equip button, so both names are tried. Buttons are
        // switched off outside the equipment tab so that hidden ones do not react to touches.
        for (int j = 0; j < _status->getSphereCnt(); ++j) {
            const std::string head = "sphere_" + std::to_string(j) + "_head_" + std::to_string(j);
            SpriteButton* button = getCacheSpriteButton(CACHE_KEY_SPHERE, head + "_change_btn");
            if (!button) button = getCacheSpriteButton(CACHE_KEY_SPHERE, head + "_equip_btn");
            if (button) button->setTouchEnable(index == TAB_EQUIP);
        }
    }
    _window->update();
}

// ---------------------------------------------------------------- resizing

void UnitDetailScene::touchEnlargementTabMenu(int request) {
    const bool asked = (request == ANIM_ENLARGE && !_enlarged) || (request == ANIM_SHRINK && _enlarged);
    if (!asked) return;
    _animDirection = request;
    // The flag names the target from here on, but the arrow and tag are redrawn only when
    // tabAnimSeaq sees the animation end. onTouchEnded ignores touches until then, so the old tag
    // cannot start a second resize.
    _enlarged = !_enlarged;
    const Rect target = windowRectOf(request == ANIM_ENLARGE ? kLargeWindow : kSmallWindow);
    _window->startAnimToFrame(target.origin.x, target.origin.y, target.size.width, target.size.height, RESIZE_FRAMES);
}

// Called once per update. It counts the frames that getTabWindowRect uses and, once the window has
// stopped, resets the state and redraws the tabs and content for the new size.
void UnitDetailScene::tabAnimSeaq() {
    if (_animDirection == ANIM_NONE) return;
    ++_animFrame;
    if (_window->isAnim()) return;
    _animFrame = 0;
    _animDirection = ANIM_NONE;
    drawTabMenu(_selectedTab);
    drawTabContent(_selectedTab);
}

bool UnitDetailScene::isOnTouchArea(const Vec2& at) {
    return isTouchTag(at, _layers[6], ENLARGE_TAG) || isTouchTag(at, _layers[6], SHRINK_TAG);
}

// Remembers where the window and the finger were. dragTo works from these fixed points rather than
// adding up small steps, so rounding does not build up over a long drag.
void UnitDetailScene::beginDrag(const Vec2& at) {
    _dragging = isOnTouchArea(at);
    if (!_dragging) return;
    _dragStartX = _window->getPosition().x;
    _dragStartY = _window->getPosition().y;
    _dragTouchStart = at;
}

void UnitDetailScene::dragTo(const Vec2& previous, const Vec2& at) {
    // The previous point must still lie on the touch area, so a finger that has slipped off it
    // stops moving the window. A running resize also blocks the drag, as both would set the
    // position.
    if (!_dragging || _animDirection != ANIM_NONE || !isOnTouchArea(previous)) return;
    const Rect small = windowRectOf(kSmallWindow);
    const Rect large = windowRectOf(kLargeWindow);
    // View y grows downwards: the top follows the finger.
    float top = _dragStartY + (at.y - _dragTouchStart.y);
    // The top is held between the two end positions. Reaching either end also sets _enlarged and
    // redraws the arrow; anywhere between them the flag keeps its last value.
    if (top < large.origin.y) {
        top = large.origin.y;
        _enlarged = true;
        drawUpDownBtn();
    } else if (top > small.origin.y) {
        top = small.origin.y;
        _enlarged = false;
        drawUpDownBtn();
    }
    _window->setPosition(_dragStartX, top);
    // The height grows by as much as the top rises, so the lower edge stays put. A small window at
    // 500 with height 300, dragged up to 440, becomes 360 high and still ends at 800.
    _window->setSize(small.size.width, small.size.height + (small.origin.y - top));
}

// Hides the status layers when the window's top comes near the bonus button's lower edge. With
// that edge at 560 and a margin of 10, they are hidden while the top is above 570.
void UnitDetailScene::updateStatusLayer() {
    const Rect button = rectOf(kBonusButtonControl);
    const bool hide = _window->getPosition().y - STATUS_HIDE_MARGIN < button.origin.y + button.size.height;
    // Runs on each update, so the layers are touched only when the answer changes. The button
    // handlers read _statusVisible to ignore presses while the area is hidden.
    if (hide == !_statusVisible) return;
    _statusVisible = !hide;
    setLayerVisible(_layers[3], _statusVisible);
    setLayerVisible(_layers[4], _statusVisible);
}

// ---------------------------------------------------------------- lifecycle

void UnitDetailScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // The favourite button's label is refreshed only once the matching notice has been confirmed.
    if (id == FAVORITE_NOTICE_ID) updateFavoriteBtn();
}

void UnitDetailScene::onSceneVisible() {
    // Read before the base class call, so it holds the state the page had on entry and tells a
    // return from another scene apart from the first showing.
    const bool returning = isInitialized();
    GameScene::onSceneVisible();
    showHeader(0, true);
    showFooter(0, true);
    // Switches off the work layers below the page, so that they neither show nor take touches.
    // onSceneInvisible switches the same range back on.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _layers[1], false);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, _layers[1], false);
    // Also undoes SphereSelectSceneMove, which hides these layers while the sphere choice is open.
    setLayerActive(_layers[1], _layers[10], true);
    setLayerVisible(_layers[1], _layers[10], true);
    setLayerVisible(LayerManager::LAYER_HEADER_MASK, false);
    if (returning) {
        // Only the player's own unit can have changed in the meantime, so records marked as not
        // owned keep the values they came with.
        if (_status && !(_status->getFlags() & UnitStatusInfo::kNotOwn)) {
            _status->updateStatus();
            updateUnitStatus();
        }
        if (_rebuildOnReturn) {
            _rebuildOnReturn = false;
            // The cache groups go together with the sprites on the layer. If they stayed,
            // drawTabMenu would find the old entries and create nothing for the new window.
            for (int t = 0; t < TAB_COUNT; ++t) removeAllCacheAndChildrenWithKey(cacheKeyOfTab(t));
            removeAllCacheAndChildrenWithKey(UP_DOWN_CACHE_KEY);
            clearLayer(_layers[6]);
            initWindow();
            drawTabMenu(_selectedTab);
            // The equipment content is drawn directly because the rebuild is requested only by the
            // sphere choice, which onTouchEnded opens from that tab.
            drawEquipInfo();
            slideInWorkLayer(_layers[7]);
            slideInWorkLayer(_layers[6]);
        }
    }
    setSubHeaderSlideFlg(true);
    if (getLayerSlideFlg()) setWorkLayerSlideFlg(true);
    setBackBtnOn();
}

void UnitDetailScene::onSceneInvisible() {
    // When paging to another unit, the layers are neither cleared nor handed back to the scene
    // below, as the next detail page takes them over.
    if (_leftByPaging) return;
    clearLayer(_layers[1], _layers[10]);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _layers[1], true);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, _layers[1], true);
}

void UnitDetailScene::updateEvent() {
    _window->update();
    tabAnimSeaq();
    updateStatusLayer();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // Closing is only requested by touchBackPressed and carried out here, after the frame's other
    // work, so the scene is not popped in the middle of a touch handler.
    if (!_backRequested) return;
    _backRequested = false;
    popScene(true);
    if (_footerOnClose) showFooter(-1, false);
}

// Returns false and does nothing while touches are disabled; true means that the request to close
// was accepted.
bool UnitDetailScene::touchBackPressed() {
    if (!checkTouchEnable()) return false;
    playCancelSe();
    _backRequested = true;
    if (getBackHiddenFooterFlg()) showFooter(-1, false);
    return true;
}

// ---------------------------------------------------------------- touches

bool UnitDetailScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    beginDrag(touch->getLocationInView());
    return true;
}

void UnitDetailScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    dragTo(touch->getPreviousLocationInView(), touch->getLocationInView());
}

// Tests the targets in a fixed order, and the first hit ends the search. Each branch has to
// return, because a touch that reaches the end counts as back.
void UnitDetailScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    _dragging = false;
    // While the window is moving, its sprites and tags do not yet match the new state, so the
    // touch is dropped.
    if (_animDirection != ANIM_NONE) return;
    if (isTouchTag(touch, _layers[6], ENLARGE_TAG)) {
        playOkSe();
        touchEnlargementTabMenu(ANIM_ENLARGE);
        return;
    }
    if (isTouchTag(touch, _layers[6], SHRINK_TAG)) {
        playOkSe();
        touchEnlargementTabMenu(ANIM_SHRINK);
        return;
    }
    for (int tag : {BEFORE_TAG, NEXT_TAG}) {
        if (!isTouchTag(touch, _layers[3], tag)) continue;
        playReelSe();
        slideUnit(tag == BEFORE_TAG ? -1 : 1);
        return;
    }
    if (_statusVisible && isTouchTag(touch, _layers[3], FAVORITE_TAG)) {
        playOkSe();
        touchFavoriteBtn();
        return;
    }
    for (int t = 0; t < TAB_COUNT; ++t) {
        if (!isTouchTag(touch, _layers[6], TAB_TAG_FIRST + t)) continue;
        playOkSe();
        touchTab(t);
        return;
    }
    // Slots react only on the equipment tab, and only if the caller has not hidden the sphere
    // choice through its flags.
    if (_selectedTab == TAB_EQUIP && !(_hideFlags & HIDE_SPHERE_CHOICE)) {
        for (int tag = SPHERE_SLOT_TAG_FIRST; tag <= SPHERE_SLOT_TAG_LAST; ++tag) {
            if (!isTouchTag(touch, _layers[7], tag)) continue;
            playOkSe();
            // Turns the tag into a slot number that starts at 1: the first tag gives slot 1, and
            // the first tag plus 2 gives slot 3.
            SphereSelectSceneMove(tag - SPHERE_SLOT_TAG_FIRST + 1);
            return;
        }
    }
    if (!isChangePending()) touchBackPressed();
}

// Handles the sideways swipe between units. It needs a step scene that allows sliding and a
// distance of at least SWIPE_DISTANCE, so that a tap with a slight movement does not turn the
// page.
void UnitDetailScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!_stepScene || !_stepScene->isSlideUnit()) return;
    const float startX = std::trunc(touch->getStartLocationInView().x);
    const float endX = touch->getLocationInView().x;
    if (std::fabs(startX - endX) < SWIPE_DISTANCE) return;
    playReelSe();
    // Moving the finger to the left brings the next unit, as when turning a page; moving it to the
    // right brings the previous one.
    slideUnit(endX < startX ? 1 : -1);
}

// ---------------------------------------------------------------- paging and pushes

void UnitDetailScene::slideUnit(int direction) {
    if (!_stepScene || _stepScene->getSlideList().empty()) return;
    if (direction < 0) {
        _stepScene->slideBeforeUnit();
    } else {
        _stepScene->slideNextUnit();
    }
    popScene();
    _leftByPaging = true;
}

void UnitDetailScene::pushXqbListScene(UnitMst* unit) {
    if (unit) pushXqbList(XQB_UNIT_LIST_SCENE_ID, unit->getUnitID());
}

void UnitDetailScene::pushXqbListScene(ArmsMst* arms) {
    if (arms) pushXqbList(XQB_ARMS_LIST_SCENE_ID, arms->getArmsID());
}

// Shared by the unit and arms versions, which differ only in the scene id and the record id. A
// press is ignored while the status area is hidden, before any sound is played.
void UnitDetailScene::pushXqbList(int sceneId, int recordId) {
    if (!_statusVisible) return;
    playOkSe();
    if (GameScene* list = SceneUtils::getGameScene(sceneId, {recordId, _layers[10]})) pushScene(list, true);
}

// Opens the choice of a sphere for one slot, counted from 1. The page's layers are hidden and
// switched off meanwhile, and onSceneVisible restores them.
void UnitDetailScene::SphereSelectSceneMove(int slot) {
    if (!_status) return;
    UnitEqpSphereSelectScene* choice = UnitEqpSphereSelectScene::create();
    choice->setParam(_status->getUserUnitID(), _layers[10], _functionType);
    choice->setSelectFrame(slot);
    pushScene(choice, true);
    setLayerActive(_layers[1], _layers[10], false);
    setLayerVisible(_layers[1], _layers[10], false);
    // The choice may change the equipment, so both tabs that depend on it lose their cached
    // drawings, and the flag makes onSceneVisible rebuild the window on return.
    removeAllCacheAndChildrenWithKey(CACHE_KEY_UNIT_SKILL);
    removeAllCacheAndChildrenWithKey(CACHE_KEY_SPHERE);
    _rebuildOnReturn = true;
}

// ---------------------------------------------------------------- buttons

std::function<void()> UnitDetailScene::whileStatusShown(void (UnitDetailScene::*handler)()) {
    return [this, handler] {
        if (_statusVisible) (this->*handler)();
    };
}

// Creates the button on the first call and only swaps its label later. The label names what a
// press will do, so a unit that is already a favourite shows the release text.
void UnitDetailScene::updateFavoriteBtn() {
    if (_hideFlags & HIDE_FAVORITE) return;
    const bool favourite = _status && _status->getFavorite() != 0;
    const std::string label = favourite ? "btn_square_sub_label_favoriterelease.png"
                                        : "btn_square_sub_label_favoriteregistration.png";
    if (SpriteButton* button = getCacheSpriteButton(BUTTON_CACHE_KEY, "favorite_on")) {
        button->changeLabelSprite(label, label);
        return;
    }
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(_layers[3], 548, 170, FAVORITE_TAG,
                                                                   "btn_square_sub1.png", label, "btn_square_sub2.png",
                                                                   label);
    if (button) setCacheSpriteButton(BUTTON_CACHE_KEY, "favorite_on", button);
}

void UnitDetailScene::createDictionaryBtn() {
    // One group with the favourite button, so the two show, hide and go together.
    if (getCacheSpriteButton(BUTTON_CACHE_KEY, "dictionary")) return;
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        _layers[3], 464, 170, "btn_square_sub1.png", "btn_large_label_library.png", "btn_square_sub2.png",
        "btn_large_label_library.png", whileStatusShown(&UnitDetailScene::touchDictionaryBtn));
    if (!button) return;
    // The label picture is made for a larger button, so it is scaled down in both the normal and
    // the pressed state; either sprite may be missing.
    for (GameSprite* label : {button->getLabelSprite(), button->getPressedLabelSprite()})
        if (label) label->setScale(0.6f);
    button->setSwallowTouches(false);
    setCacheSpriteButton(BUTTON_CACHE_KEY, "dictionary", button);
}

void UnitDetailScene::createXqbBtn() {
    // Each redraw asks again: one button is enough.
    if (!isDispXqbBtn() || getCacheSpriteButton(BUTTON_CACHE_KEY, "xqb")) return;
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        _layers[3], 548, 262, "library_btn_square.png", "library_btnicon_xqb.png", "btn_square_sub2.png", "",
        whileStatusShown(&UnitDetailScene::touchXqbBtn));
    if (!button) return;
    button->setSwallowTouches(false);
    setCacheSpriteButton(BUTTON_CACHE_KEY, "xqb", button);
}

void UnitDetailScene::createAltBtn() {
    if (!isDispAltBtn()) return;
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        _layers[3], 548, 354, "library_btn_square.png", "library_btnicon_alt.png", "btn_square_sub2.png", "",
        [this] { touchAltBtn(); });
    if (button) button->setSwallowTouches(false);
}

void UnitDetailScene::createLearnEnchantBtn() {
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        _layers[3], 24, 520, "btn_short1.png", "btn_short_label_possible_enchant.png", "btn_short2.png", "",
        [this] {
            // Asks the layer itself whether it is visible, instead of using _statusVisible, so the
            // button also stays quiet if something other than updateStatusLayer has hidden the
            // layer.
            GameLayer* status = getLayer(_layers[3]);
            if (status && status->isVisible()) touchLearnEnchantBtn();
        });
    if (button) button->setSwallowTouches(false);
}

void UnitDetailScene::createBonusPointBtn() {
    SpriteButton::createWithSpriteFrameName(_layers[3], 24, 520, "btn_short1.png", "btn_short_label_bonuspoint.png",
                                            "btn_short2.png", "", whileStatusShown(&UnitDetailScene::touchBonusPointBtn));
}
