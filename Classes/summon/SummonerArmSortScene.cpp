/*
 * Runs two sort and filter dialogs from constant tables that tie each filter button's tag to a
 * filter bit, a label image and a layout control. setParam reads the stored choice for the opening
 * scene into the working state, a touched sort button changes that working state, and
 * pushDecideButton writes it back under the same scene id. Drawing, rectangle lookup and
 * registration all walk the table from filterGroups(), so they stay in step. Crafting mode has to
 * be set before initialize(), which loads the layout that fits the chosen table.
 */
#include "summon/SummonerArmSortScene.h"

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "player/ArmsSortInfo.h"
#include "player/UnitSortInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

constexpr float kTitleX = 57;
constexpr float kTitleY = 175;
constexpr const char* kLarge1 = "sort_btn_large1.png";
constexpr const char* kLarge2 = "sort_btn_large2.png";
constexpr const char* kMiddle1 = "sort_btn_middle1.png";
constexpr const char* kMiddle2 = "sort_btn_middle2.png";
constexpr const char* kShort1 = "sort_btn_short1.png";
constexpr const char* kShort2 = "sort_btn_short2.png";

// Keeps the order of the stems, which matters: a label's index in its group becomes the offset of
// both its button tag and its filter bit.
std::vector<std::string> names(const std::string& prefix, const std::vector<std::string>& stems) {
    std::vector<std::string> out;
    for (const std::string& stem : stems) out.push_back(prefix + stem + ".png");
    return out;
}

std::vector<std::string> large(const std::vector<std::string>& stems) { return names("sort_btn_large_label_", stems); }

// Counts from 1, so numbered("sort_star_", 5) gives sort_star_1.png to sort_star_5.png and button
// offset 0 shows image 1.
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(prefix + std::to_string(i) + ".png");
    return out;
}

// Built on the first call and used by both range groups. A sixth entry would collide: the qb range
// group starts at bit 43 and the next group at 48, and Place::Five would look for a five_btn_6
// control.
const std::vector<std::string>& rangeLabels() {
    static const std::vector<std::string> l =
        names("sort_btn_medium_label_", {"simple", "row", "overall", "random", "nothing"});
    return l;
}

const std::vector<std::string>& ratioLabels() {
    static const std::vector<std::string> l = large({"physics", "magic", "balance"});
    return l;
}

// Fourteen entries fill bits 51 to 64 in the first group that uses them, right up to the next
// group's 65. Reordering them changes which label a stored filter bit belongs to.
const std::vector<std::string>& extraEffectLabels() {
    static const std::vector<std::string> l =
        large({"attackup", "defenseup", "mdefenseup", "qbauxiliary", "critical", "spark", "damageup",
               "grantelement", "hprecovery", "staterecovery", "damagealleviation", "dropup", "credit", "otherwise"});
    return l;
}

// Used by the last arms group (bits 87 to 102) and by the skill dialog's effect group (bits 1 to
// 16), so an edit here changes both dialogs.
const std::vector<std::string>& effectLabels() {
    static const std::vector<std::string> l =
        large({"attackup", "defenseup", "mdefenseup", "hpup", "allup", "qbauxiliary", "critical", "spark",
               "damageup", "hprecovery", "creditresist", "damagealleviation", "dropup", "expup", "credit",
               "otherwise"});
    return l;
}

using Group = ArmsSortDialogBase::FilterGroup;
using Place = ArmsSortDialogBase::Place;

// Builds one mode's table. Tags and bits are written out for each group rather than counted up, so
// leaving a group out in one mode does not renumber the others, and a bit belongs to the same
// label in both modes.
std::vector<Group> armsGroups(bool createMode) {
    // The six labels come from two image families, so the list is put together in button order:
    // attack, defense, powerup, weakened, recovery, auxiliary take tags 10220 to 10225 and bits 17
    // to 22.
    std::vector<std::string> series = large({"attack", "defense", "powerup"});
    for (const std::string& s : names("sort_btn_short_label_", {"weakened", "recovery"})) series.push_back(s);
    series.push_back(large({"auxiliary"})[0]);
    const std::string left = "two_left", right = "two_right";
    std::vector<Group> g;
    g.push_back({"element_area", "square", "filter_label_attribute.png", 10200, 1, Place::Stepped, {"element_btn"},
                 numbered("attribute_mark_", 7), "sort_btn_square2.png", "sort_btn_square1.png", 0.68f});
    g.push_back({"rare_area", "five", "filter_label_rarity.png", 10210, 8, Place::Stepped, {"rare_btn"},
                 numbered("sort_star_", 5), kMiddle2, kMiddle1, 1.0f});
    g.push_back({"series_area", "six", "filter_label_unit_system.png", 10220, 17, Place::Stepped, {"series_btn"},
                 series, kShort2, kShort1, 1.0f});
    // Crafting mode has no level pair, which leaves tags 10230 and 10231 and bits 23 and 24
    // without a button there.
    if (!createMode) {
        g.push_back({"lv_area", left, "filter_label_lv.png", 10230, 23, Place::Named, {"lv_max_btn", "lv_not_max_btn"},
                     large({"lvmax", "othrelvmax"}), kLarge2, kLarge1, 1.0f});
    }
    // With the level pair gone, this pair moves to the left half in crafting mode and the obtained
    // pair takes the right. The control names must follow the same side as the caption kind.
    const std::string xqbSide = createMode ? left : right;
    g.push_back({"xqb_area", createMode ? left : right, "filter_label_xqb.png", 10232, 27, Place::NamedInArea,
                 {xqbSide + "_btn_1", xqbSide + "_btn_2"}, large({"posxqb", "notxqb"}), kLarge2, kLarge1, 1.0f});
    if (!createMode) {
        g.push_back({"party_area", left, "filter_label_favorite.png", 10236, 39, Place::Named,
                     {"party_btn", "not_party_btn"}, large({"favorite", "notfavorite"}), kLarge2, kLarge1, 1.0f});
    } else {
        g.push_back({"obtain_area", right, "filter_label_obtainsituation.png", 10238, 41, Place::NamedInArea,
                     {"two_right_btn_1", "two_right_btn_2"}, large({"gotten", "notgotten"}), kLarge2, kLarge1, 1.0f});
    }
    // Shares the five_btn_ controls with the sqb range group below. Only the area's y keeps the
    // two rows apart, which is why Place::Five adds it.
    g.push_back({"qb_range_area", "five", "filter_label_qb_attack_range.png", 10240, 43, Place::Five, {},
                 rangeLabels(), kMiddle2, kMiddle1, 1.0f});
    g.push_back({"attacktype_area", "three", "filter_label_qb_proportion.png", 10250, 48, Place::Named,
                 {"attacktype_1_btn", "attacktype_2_btn", "attacktype_3_btn"}, ratioLabels(), kLarge2, kLarge1, 1.0f});
    g.push_back({"qb_add_area", "four", "filter_label_qb_additional_ef.png", 10253, 51, Place::Four, {},
                 extraEffectLabels(), kLarge2, kLarge1, 1.0f});
    g.push_back({"sqb_range_area", "five", "filter_label_sqb_attack_rang.png", 10273, 65, Place::Five, {},
                 rangeLabels(), kMiddle2, kMiddle1, 1.0f});
    g.push_back({"sqb_ratio_area", "three", "filter_label_sqb_proportion.png", 10283, 70, Place::NamedInArea,
                 {"three_btn_1", "three_btn_2", "three_btn_3"}, ratioLabels(), kLarge2, kLarge1, 1.0f});
    g.push_back({"sqb_add_area", "four", "filter_label_sqb_additional_ef.png", 10286, 73, Place::Four, {},
                 extraEffectLabels(), kLarge2, kLarge1, 1.0f});
    g.push_back({"ls_effect_area", "four", "filter_label_ls.png", 10306, 87, Place::Four, {}, effectLabels(),
                 kLarge2, kLarge1, 1.0f});
    return g;
}

// Enters the pair in both directions, so either button finds the other: pairUp(m, 10232) maps
// 10232 to 10233 and 10233 to 10232. The two tags must be consecutive.
void pairUp(std::map<int, int>& m, int first) {
    m[first] = first + 1;
    m[first + 1] = first;
}

}  // namespace

// ---------------------------------------------------------------- shared part

const ArmsSortDialogBase::FilterGroup* ArmsSortDialogBase::groupOfButton(int buttonId) const {
    for (const FilterGroup& group : filterGroups()) {
        // The end of the range is exclusive. In the arms tables the group starting at 10232 has
        // two labels, so it holds 10232 and 10233, while 10234 falls in no group and yields null.
        if (buttonId >= group.firstButton && buttonId < group.firstButton + group.count()) return &group;
    }
    return nullptr;
}

void ArmsSortDialogBase::setParam(int firstLayer, int lastLayer, int sceneId) {
    _editedSceneId = sceneId;
    SortInfoBase* sort = store();
    // Has to come before the getters below, which take no scene id and are read as this scene's
    // values.
    sort->getFlgWithSceneID(sceneId);
    // An order flag of 1 means descending; any other value is read as ascending.
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstLayer, lastLayer);
}

void ArmsSortDialogBase::initSubHeader() {
    SortFilterBaseScene::initSubHeader();
    setSubHeader(kTitleX, kTitleY, getSubheaderString(), true, false, false);
}

void ArmsSortDialogBase::drawCaption(int layer, const std::string& image, const std::string& kind, float areaY) {
    // A missing caption control or image just leaves the caption out. The control's y is relative
    // to its area, so groups of the same kind can share one caption control.
    const LayoutCache* cap = getCacheLayout(kind + "_cap");
    if (!cap) return;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(image);
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(layer, sprite, cap->rect.origin.x, cap->rect.origin.y + areaY, 0);
}

void ArmsSortDialogBase::drawFilterUI() {
    for (const FilterGroup& group : filterGroups()) {
        // A missing area costs a group its caption, but its stepped or named buttons can still be
        // drawn, as they do not use the area.
        if (const LayoutCache* area = getCacheLayout(group.area))
            drawCaption(getFilterScrollLayer(), group.caption, group.kind, area->rect.origin.y);
    }
}

// Picks the control by the group's placement, then shifts it. On false, rect is left as it was, so
// callers must test the result before using it.
bool ArmsSortDialogBase::getFilterButtonRect(int buttonId, Rect& rect) const {
    const FilterGroup* group = groupOfButton(buttonId);
    if (!group) return false;
    const LayoutCache* area = getCacheLayout(group->area);
    const int i = buttonId - group->firstButton;
    std::string name;
    switch (group->place) {
    case Place::Stepped: name = group->controls.front(); break;
    case Place::Named:
    // at() throws when a group has more labels than controls, so the named placements need one
    // control for each label.
    case Place::NamedInArea: name = group->controls.at(static_cast<size_t>(i)); break;
    case Place::Four: name = "four_btn_" + std::to_string(i % 4 + 1); break;
    case Place::Five: name = "five_btn_" + std::to_string(i + 1); break;
    case Place::Six: name = "six_btn_" + std::to_string(i + 1); break;
    }
    const LayoutCache* control = getCacheLayout(name);
    if (!control) return false;
    const Rect& c = control->rect;
    float x = c.origin.x;
    float y = c.origin.y;
    const bool inArea = group->place != Place::Stepped && group->place != Place::Named;
    if (inArea) {
        // The area is needed only by placements measured from it, so its absence is no failure for
        // stepped and named rows.
        if (!area) return false;
        y += area->rect.origin.y;
    }
    // Neighbours overlap by STEP_OVERLAP: with a control 64 wide, button 3 stands 3 x 60 = 180 to
    // the right of button 0.
    if (group->place == Place::Stepped) x += static_cast<float>(i) * (c.size.width - STEP_OVERLAP);
    // Four buttons to a row. Tag 10258 in the group starting at 10253 has i = 5, so it uses
    // four_btn_2 and drops by one control height.
    if (group->place == Place::Four) y += static_cast<float>(i / 4) * c.size.height;
    rect = Rect(x, y, c.size.width, c.size.height);
    return true;
}

void ArmsSortDialogBase::drawGroupButtons(const FilterGroup& group) {
    for (int i = 0; i < group.count(); ++i) {
        Rect at;
        // A button without a rectangle is skipped and the rest of the group is still drawn.
        if (!getFilterButtonRect(group.buttonAt(i), at)) continue;
        const std::string& label = group.labels.at(static_cast<size_t>(i));
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), group.buttonAt(i),
                      checkFilterState(group.bitAt(i)), group.offImage, group.onImage, label, label,
                      group.labelScale);
    }
}

void ArmsSortDialogBase::drawSortButton(int position, const Rect& at, bool selected, const std::string& label) {
    setChangeBtn2(at.origin.x, at.origin.y, getSortLayer(), SORT_TAG_BASE + position, selected, kLarge1, kLarge2,
                  label, label, 1.0f);
}

void ArmsSortDialogBase::updateFilterBtn(int buttonId) {
    // Tag 0 stands for a full redraw. Any other tag redraws its whole group, which also refreshes
    // the button's partner, since both halves of a pair sit in one group. A tag outside the table
    // does nothing.
    if (buttonId == 0) {
        for (const FilterGroup& group : filterGroups()) drawGroupButtons(group);
        return;
    }
    if (const FilterGroup* group = groupOfButton(buttonId)) drawGroupButtons(*group);
}

void ArmsSortDialogBase::resistFilterBtn() {
    // Cleared first so that registrations from an earlier call do not remain beside the new ones.
    clearFilterButtons();
    for (const FilterGroup& group : filterGroups()) {
        for (int i = 0; i < group.count(); ++i) registerFilterButton(group.buttonAt(i), group.bitAt(i));
    }
    setFilterPartners(partnerButtons());
}

bool ArmsSortDialogBase::onTouchBegan(Touch* touch, Event* event) {
    // The base's result is not used: this handler returns true in each case, even for a null
    // touch.
    SortFilterBaseScene::onTouchBegan(touch, event);
    if (!touch) return true;
    if (!isFilterPage()) {
        // Position i was drawn with tag SORT_TAG_BASE + i, so the tag leads straight back to the
        // position. The first hit ends the search.
        for (int i = 0; i < sortButtonCount(); ++i) {
            if (isTouchTag(touch, getSortLayer(), SORT_TAG_BASE + i)) {
                chooseSortPosition(i);
                break;
            }
        }
        updateSortBtn();
    }
    return true;
}

void ArmsSortDialogBase::pushDecideButton() {
    SortInfoBase* sort = store();
    sort->setSelectTab(isFilterPage());
    // Without a chosen key the order is stored as 0, whatever direction the dialog was showing.
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(NO_SORT_KEY);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    sort->setFilterState(getFilterHidden());
    // Comes after the setters, so the values just set are the ones filed under the scene id given
    // to setParam.
    sort->setFlgWithSceneID(_editedSceneId);
    // The choice is stored in either case; only the base's decide handling depends on the dialog.
    if (runsDecideCallback()) SortFilterBaseScene::pushDecideButton();
}

// ---------------------------------------------------------------- arms

SummonerArmSortScene::SummonerArmSortScene() : _sortKeys(sortKeys(false)) {
    setName("SummonerArmSortScene");
    setMySceneID(SCENE_ID);
}

// Swaps the keys at once, while groups and partners follow _createMode at each call. The filter
// layout is picked in initialize(), so a later switch would leave the table and the layout out of
// step.
void SummonerArmSortScene::setCreateMode(bool on) {
    _createMode = on;
    _sortKeys = sortKeys(on);
}

// Positions and keys differ: key 9 comes before key 8 in the normal list, and position 3 is key 3
// normally but key 5 in crafting mode.
const std::vector<int>& SummonerArmSortScene::sortKeys(bool createMode) {
    static const std::vector<int> normal = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};
    static const std::vector<int> create = {0, 2, 4, 5, 6, 7, 9};
    return createMode ? create : normal;
}

// Looks up with find, so an unknown key adds nothing to the map and gets a reference to a static
// empty string.
const std::string& SummonerArmSortScene::labelForKey(int sortKey) {
    static const std::map<int, std::string> labels = {
        {0, "sort_btn_large_label_element.png"}, {1, "sort_btn_large_label_lv.png"},
        {2, "sort_btn_large_label_rare.png"},    {3, "sort_btn_large_label_obtain.png"},
        {4, "sort_btn_large_label_hp.png"},      {5, "sort_btn_large_label_attack.png"},
        {6, "sort_btn_large_label_defense.png"}, {7, "sort_btn_large_label_mdefense.png"},
        {9, "sort_btn_large_label_costframe.png"}, {8, "sort_btn_large_label_favorite.png"}};
    static const std::string none;
    auto it = labels.find(sortKey);
    return it == labels.end() ? none : it->second;
}

// Both tables are built once and live on, so the pointers groupOfButton hands out stay valid
// across mode changes.
const std::vector<ArmsSortDialogBase::FilterGroup>& SummonerArmSortScene::groupsFor(bool createMode) {
    static const std::vector<FilterGroup> normal = armsGroups(false);
    static const std::vector<FilterGroup> create = armsGroups(true);
    return createMode ? create : normal;
}

// Must match armsGroups: a pair is listed only in the mode whose table contains its group.
std::map<int, int> SummonerArmSortScene::partnersFor(bool createMode) {
    std::map<int, int> m;
    pairUp(m, 10232);
    if (createMode) {
        pairUp(m, 10238);
    } else {
        pairUp(m, 10230);
        pairUp(m, 10236);
    }
    return m;
}

SortInfoBase* SummonerArmSortScene::store() const { return UnitStatusSortInfo::shared(); }

void SummonerArmSortScene::initialize() {
    // Loaded ahead of the base's set-up because captions and rectangles are looked up by control
    // name. Only the last of the four layouts depends on the mode.
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_ARMS_SORT,
                             _createMode ? LAYOUT_ARMS_CREATE_FILTER : LAYOUT_ARMS_FILTER})
        loadLayout(path);
    SortFilterBaseScene::initialize();
}

bool SummonerArmSortScene::getSortButtonRect(int position, Rect& rect) const {
    if (position < 0 || position >= sortButtonCount()) return false;
    const LayoutCache* control = getCacheLayout("sort_type_btn");
    if (!control) return false;
    const Rect& c = control->rect;
    // Lays the buttons out four to a row from a single control. Position 9 lands in column 1 of
    // row 2, so it moves right by one width and down by two heights plus two row gaps.
    rect = Rect(c.origin.x + static_cast<float>(position % 4) * c.size.width,
                c.origin.y + static_cast<float>(position / 4) * (c.size.height + SORT_ROW_GAP), c.size.width,
                c.size.height);
    return true;
}

void SummonerArmSortScene::chooseSortPosition(int position) {
    if (position < 0 || position >= sortButtonCount()) return;
    // Translates the position into its key, while the direction follows the position: in crafting
    // mode position 3 selects key 5, descending.
    setSortState(_sortKeys[static_cast<size_t>(position)]);
    setDescending(orderForPosition(position) == 1);
}

void SummonerArmSortScene::updateSortBtn() {
    for (int i = 0; i < sortButtonCount(); ++i) {
        Rect at;
        if (!getSortButtonRect(i, at)) continue;
        const int key = _sortKeys[static_cast<size_t>(i)];
        drawSortButton(i, at, checkSortState(key), labelForKey(key));
    }
    changeOrderBtn();
}

// ---------------------------------------------------------------- arms skills

SummonerArmSkillSortScene::SummonerArmSkillSortScene() {
    setName("SummonerArmSkillSortScene");
    setMySceneID(SCENE_ID);
}

// The two tag ranges, 10200 to 10215 and 10222 to 10227, do not meet, so listing the cost group
// first cannot change which group a tag finds.
const std::vector<ArmsSortDialogBase::FilterGroup>& SummonerArmSkillSortScene::groups() {
    static const std::vector<FilterGroup> g = {
        {"cost_area", "six", "filter_label_cost.png", 10222, 19, Place::Six, {},
         names("sort_btn_short_label_cost_", {"one", "two", "three", "four", "five", "sixover"}), kShort2, kShort1,
         1.0f},
        {"effect_aquire_area", "four", "filter_label_skilleffect.png", 10200, 1, Place::Four, {}, effectLabels(),
         kLarge2, kLarge1, 1.0f},
    };
    return g;
}

SortInfoBase* SummonerArmSkillSortScene::store() const { return ArmsSkillSortInfo::shared(); }

void SummonerArmSkillSortScene::initialize() {
    for (const char* path :
         {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_ARMS_SKILL_SORT, LAYOUT_ARMS_SKILL_FILTER})
        loadLayout(path);
    SortFilterBaseScene::initialize();
}

bool SummonerArmSkillSortScene::getSortButtonRect(int position, Rect& rect) const {
    if (position < 0 || position >= sortButtonCount()) return false;
    const LayoutCache* control = getCacheLayout("sort_type_btn");
    if (!control) return false;
    const Rect& c = control->rect;
    // A single row, so only x moves with the position.
    rect = Rect(c.origin.x + static_cast<float>(position) * c.size.width, c.origin.y, c.size.width, c.size.height);
    return true;
}

// Here the position itself is the stored sort key, so swapping the two buttons would change what
// saved values select.
void SummonerArmSkillSortScene::chooseSortPosition(int position) {
    if (position < 0 || position >= sortButtonCount()) return;
    setSortState(position);
    setDescending(orderForPosition(position) == 1);
}

void SummonerArmSkillSortScene::updateSortBtn() {
    // Indexed by position, so it needs as many entries as sortButtonCount() returns.
    static const std::string labels[] = {"sort_btn_large_label_costorder.png", "sort_btn_large_label_type.png"};
    for (int i = 0; i < sortButtonCount(); ++i) {
        Rect at;
        if (getSortButtonRect(i, at)) drawSortButton(i, at, checkSortState(i), labels[i]);
    }
    changeOrderBtn();
}
