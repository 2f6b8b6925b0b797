/*
 * Draws and edits the sort key, order and filters of one helper list in a dialog with two tabs.
 * setParam copies the edited scene's settings from the shared UnitStatusSortInfo into the base
 * class's working state, touches change that state, and pushDecideButton writes it back under the
 * same scene id. One static table, filterGroups, drives the filter tab: captions, button places,
 * drawing and registration all walk it. Sort buttons are known by their position in sortKeys,
 * which also gives their touch tag. A button whose layout control is not loaded is left out.
 */
#include "quest/ReinforcementSortScene.h"

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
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

// Keeps the order of the stems, because a label is later picked by its button's index in the
// group. The stem "evo" with the large label prefix gives "sort_btn_large_label_evo.png".
std::vector<std::string> names(const std::string& prefix, const std::vector<std::string>& stems,
                               const std::string& suffix = ".png") {
    std::vector<std::string> out;
    for (const std::string& stem : stems) out.push_back(prefix + stem + suffix);
    return out;
}

std::vector<std::string> large(const std::vector<std::string>& stems) {
    return names("sort_btn_large_label_", stems);
}

// Numbers run from 1 while button indexes run from 0, so index 0 of "sort_star_" takes
// sort_star_1.png.
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(prefix + std::to_string(i) + ".png");
    return out;
}

}  // namespace

// The table is built on the first call and not altered afterwards, so references to it and the
// pointers from groupOfButton stay valid. A button id is the group's first id plus its index:
// rare_area owns 10210 to 10214. A new group needs a range that overlaps no other, as many labels
// as its count and, with Place::Named, as many controls, since both lists are read with at(),
// which throws past the end.
const std::vector<ReinforcementSortScene::FilterGroup>& ReinforcementSortScene::filterGroups() {
    using G = FilterGroup;
    using S = UnitStatusSortInfo;
    static const std::vector<FilterGroup> groups = [] {
        const std::vector<std::string> range = names("sort_btn_medium_label_", {"simple", "row", "overall", "random",
                                                                                "nothing"});
        const std::vector<std::string> ratio = large({"physics", "magic", "balance"});
        const std::vector<std::string> effects =
            large({"attackup", "defenseup", "mdefenseup", "qbauxiliary", "critical", "spark", "damageup",
                   "grantelement", "hprecovery", "staterecovery", "damagealleviation", "dropup", "credit",
                   "otherwise"});
        // The labels mix two prefixes, so they are joined piece by piece in button order: 10230 to
        // 10232 large, 10233 and 10234 short, 10235 large again.
        std::vector<std::string> series = large({"attack", "defense", "powerup"});
        for (const std::string& s : names("sort_btn_short_label_", {"weakened", "recovery"})) series.push_back(s);
        series.push_back(large({"auxiliary"})[0]);
        // Covers the groups that are a pair of opposites: two named controls, consecutive filter
        // numbers and no getter. Each first id used here must also stand in partnerButtons for the
        // two to be linked.
        const auto twoButtons = [](const char* area, const char* kind, const char* caption, int button, int filter,
                                   std::vector<std::string> controls, std::vector<std::string> labels) {
            return G{area, kind, caption, button, 2, filter, nullptr, Place::Named, std::move(controls),
                     std::move(labels), kLarge2, kLarge1, 1.0f};
        };
        std::vector<FilterGroup> g;
        // A group has either a getter with filter number 0, as here, or nullptr with a first
        // filter number, as type_area with 13. A stepped group names a single control, from which
        // the places of its other buttons are worked out.
        g.push_back(G{"element_area", "square", "filter_label_attribute.png", 10200, 7, 0, &S::getBitElem,
                      Place::Stepped, {"element_btn"}, numbered("attribute_mark_", 7), "sort_btn_square2.png",
                      "sort_btn_square1.png", 0.68f});
        g.push_back(G{"rare_area", "five", "filter_label_rarity.png", 10210, 5, 0, &S::getBitRare, Place::Stepped,
                      {"rare_btn"}, numbered("sort_star_", 5), "sort_btn_middle2.png", "sort_btn_middle1.png", 1.0f});
        g.push_back(G{"type_area", "four", "filter_label_unit_type.png", 10240, 4, 13, nullptr, Place::Named,
                      {"general_btn", "evo_btn", "reinforce_btn", "sell_btn"},
                      large({"common", "evo", "powerup", "sale"}), kLarge2, kLarge1, 1.0f});
        g.push_back(G{"series_area", "six", "filter_label_unit_system.png", 10230, 6, 0, &S::getBitRole,
                      Place::Stepped, {"series_btn"}, series, "sort_btn_short2.png", "sort_btn_short1.png", 1.0f});
        g.push_back(twoButtons("lv_area", "two_left", "filter_label_lv.png", 10244, 23,
                               {"lv_max_btn", "lv_not_max_btn"}, large({"lvmax", "othrelvmax"})));
        g.push_back(twoButtons("bonus_area", "two_left", "filter_label_bonus_assignment.png", 10246, 103,
                               {"two_left_btn_1", "two_left_btn_2"},
                               large({"unallocated_bonus", "unallocated_bonus_none"})));
        g.push_back(twoButtons("bonus_max_area", "two_right", "filter_label_bonus.png", 10248, 25,
                               {"bonus_max_btn", "bonus_not_max_btn"}, large({"bonusmax", "otherbonusmax"})));
        g.push_back(twoButtons("xqb_area", "two_left", "filter_label_xqb.png", 10253, 27,
                               {"xqb_have_btn", "xqb_not_have_btn"}, large({"posxqb", "notxqb"})));
        g.push_back(twoButtons("alt_area", "two_right", "filter_label_ex_skill.png", 10255, 30,
                               {"two_left_btn_1", "two_left_btn_2"}, large({"posalt", "notalt"})));
        g.push_back(twoButtons("exs_area", "two_left", "filter_label_alt.png", 10257, 32,
                               {"two_right_btn_1", "two_right_btn_2"}, large({"posexskill", "notexskill"})));
        // Controls and labels are both listed in the order 2, 0, 1, so 10220 stands on sex_2_btn
        // with the "otherwise" label. Reordering one list alone would put labels on the wrong
        // buttons.
        g.push_back(G{"sex_area", "three", "filter_label_sex.png", 10220, 3, 0, &S::getBitSex, Place::Named,
                      {"sex_2_btn", "sex_0_btn", "sex_1_btn"}, large({"otherwise", "male", "female"}), kLarge2,
                      kLarge1, 1.0f});
        g.push_back(G{"qb_range_area", "five", "filter_label_qb_attack_range.png", 10262, 5, 0, &S::getBitQBRange,
                      Place::Five, {}, range, "sort_btn_middle2.png", "sort_btn_middle1.png", 1.0f});
        g.push_back(G{"attacktype_area", "three", "filter_label_qb_proportion.png", 10259, 3, 48, nullptr,
                      Place::Named, {"attacktype_1_btn", "attacktype_2_btn", "attacktype_3_btn"}, ratio, kLarge2,
                      kLarge1, 1.0f});
        // Fourteen buttons in rows of four leave two in the last row, 10284 and 10285.
        g.push_back(G{"qb_add_area", "four", "filter_label_qb_additional_ef.png", 10272, 14, 0, &S::getBitQBAdd,
                      Place::Four, {}, effects, kLarge2, kLarge1, 1.0f});
        g.push_back(G{"sqb_range_area", "five", "filter_label_sqb_attack_rang.png", 10292, 5, 0, &S::getBitSQBRange,
                      Place::Five, {}, range, "sort_btn_middle2.png", "sort_btn_middle1.png", 1.0f});
        g.push_back(G{"sqb_ratio_area", "three", "filter_label_sqb_proportion.png", 10302, 3, 70, nullptr,
                      Place::Named, {"three_btn_1", "three_btn_2", "three_btn_3"}, ratio, kLarge2, kLarge1, 1.0f});
        g.push_back(G{"sqb_add_area", "four", "filter_label_sqb_additional_ef.png", 10305, 14, 0, &S::getBitSQBAdd,
                      Place::Four, {}, effects, kLarge2, kLarge1, 1.0f});
        g.push_back(G{"ls_effect_area", "four", "filter_label_ls.png", 10325, 16, 0, &S::getBitLSEffect,
                      Place::Four, {},
                      large({"attackup", "defenseup", "mdefenseup", "hpup", "allup", "qbauxiliary", "critical",
                             "spark", "damageup", "hprecovery", "creditresist", "damagealleviation", "dropup",
                             "expup", "credit", "otherwise"}),
                      kLarge2, kLarge1, 1.0f});
        return g;
    }();
    return groups;
}

// Each pair is entered in both directions, so either button finds the other: 10244 gives 10245 and
// 10245 gives 10244. Groups of three or more buttons have no partners.
const std::map<int, int>& ReinforcementSortScene::partnerButtons() {
    static const std::map<int, int> partners = [] {
        std::map<int, int> m;
        for (int first : {10244, 10246, 10248, 10253, 10255, 10257}) {
            m[first] = first + 1;
            m[first + 1] = first;
        }
        return m;
    }();
    return partners;
}

// The index here is the button's position on screen and its tag offset, while the value is the
// stored sort key: position 2 is key 1. Key 3 is not offered. Position 0 has a layout control of
// its own, so another key put first would take over that separate place.
const std::vector<int>& ReinforcementSortScene::sortKeys() {
    static const std::vector<int> keys = {11, 0, 1, 2, 4, 5, 6, 7};
    return keys;
}

// An unknown key gives a static empty string, because the reference returned must outlive the
// call.
const std::string& ReinforcementSortScene::labelForKey(int sortKey) {
    static const std::map<int, std::string> labels = {
        {11, "sort_btn_large_label_friendstate.png"}, {0, "sort_btn_large_label_element.png"},
        {1, "sort_btn_large_label_lv.png"},           {2, "sort_btn_large_label_rare.png"},
        {4, "sort_btn_large_label_hp.png"},           {5, "sort_btn_large_label_attack.png"},
        {6, "sort_btn_large_label_defense.png"},      {7, "sort_btn_large_label_mdefense.png"}};
    static const std::string none;
    auto it = labels.find(sortKey);
    return it == labels.end() ? none : it->second;
}

// Scenes autorelease themselves when built.
ReinforcementSortScene::ReinforcementSortScene() {
    setName("ReinforcementSortScene");
    setMySceneID(SCENE_ID);
    setFilterSweep(true);
}

// ---------------------------------------------------------------- opening

void ReinforcementSortScene::setParam(int listLayer, int layerBase, int sceneId) {
    // Kept so that pushDecideButton saves to the list that opened the dialog and not to this
    // scene's own id.
    _editedSceneId = sceneId;
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // Must come before the getters below: they take no scene id and read whatever the shared
    // object holds at that moment. Order flag 1 means descending.
    sort->getFlgWithSceneID(sceneId);
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    _listLayer = listLayer;
    setHiddenLayers(listLayer, layerBase);
}

void ReinforcementSortScene::initialize() {
    // Later files name the controls the earlier ones leave to each list.
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_REINFORCE_SORT,
                             LAYOUT_REINFORCE_FILTER})
        loadLayout(path);
    // The layouts are loaded first because button and caption places are looked up among the
    // cached controls.
    SortFilterBaseScene::initialize();
    // These two captions belong to no filter area, so their vertical offset is 0.
    drawCaption(getSortLayer(), "filter_label_playeritem.png", "player", 0);
    drawCaption(getSortLayer(), "filter_label_unititem.png", "unit", 0);
}

void ReinforcementSortScene::initSubHeader() {
    SortFilterBaseScene::initSubHeader();
    setSubHeader(kTitleX, kTitleY, getText(TITLE_KEY), true, false, false);
}

// ---------------------------------------------------------------- sort tab

bool ReinforcementSortScene::getSortButtonRect(int position, Rect& rect) const {
    // A position outside the key list has no button; the caller gets false and rect stays as it
    // was.
    if (position < 0 || position >= static_cast<int>(sortKeys().size())) return false;
    // The friend state stands alone; the other seven fill rows of four.
    const LayoutCache* control = getCacheLayout(position == 0 ? "sort_type_btn" : "sort_type_btn2");
    if (!control) return false;
    // Positions from 1 on are counted from 0 again for the grid. Position 6 becomes 5, which is
    // column 1 of the second row: one width to the right and one height plus SORT_ROW_GAP further
    // along y.
    const int i = position == 0 ? 0 : position - 1;
    const Rect& c = control->rect;
    rect = Rect(c.origin.x + static_cast<float>(i % 4) * c.size.width,
                c.origin.y + static_cast<float>(i / 4) * (c.size.height + SORT_ROW_GAP), c.size.width, c.size.height);
    return true;
}

// Redraws every sort button, so the one chosen before loses its mark as the new one gains it. The
// tags given here are those onTouchBegan tests, so both must keep the same base and index.
void ReinforcementSortScene::updateSortBtn() {
    const std::vector<int>& keys = sortKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        Rect at;
        if (!getSortButtonRect(static_cast<int>(i), at)) continue;
        const std::string& label = labelForKey(keys[i]);
        setChangeBtn2(at.origin.x, at.origin.y, getSortLayer(), SORT_TAG_BASE + static_cast<int>(i),
                      checkSortState(keys[i]), kLarge1, kLarge2, label, label, 1.0f);
    }
    changeOrderBtn();
}

// Changes the working state only; nothing reaches the shared settings until pushDecideButton. The
// order is set together with the key, from what orderForKey gives for it.
void ReinforcementSortScene::chooseSortKey(int position) {
    if (position < 0 || position >= static_cast<int>(sortKeys().size())) return;
    const int key = sortKeys()[static_cast<size_t>(position)];
    setSortState(key);
    setDescending(orderForKey(key) == 1);
}

// ---------------------------------------------------------------- filter tab

void ReinforcementSortScene::drawCaption(int layer, const std::string& image, const std::string& kind, float areaY) {
    // The control is named after the kind, as in "two_left_cap". Several areas share one kind, so
    // areaY is what sets their captions apart. A missing control or image just leaves the caption
    // out.
    const LayoutCache* cap = getCacheLayout(kind + "_cap");
    if (!cap) return;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(image);
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(layer, sprite, cap->rect.origin.x, cap->rect.origin.y + areaY, 0);
}

void ReinforcementSortScene::drawFilterUI() {
    for (const FilterGroup& group : filterGroups()) {
        // An area absent from the loaded layouts gets no caption, and getFilterButtonRect refuses
        // its buttons for the same reason.
        if (const LayoutCache* area = getCacheLayout(group.area))
            drawCaption(getFilterScrollLayer(), group.caption, group.kind, area->rect.origin.y);
    }
}

// The range is half open: type_area starts at 10240 with four buttons, so 10243 is its last and
// 10244 already belongs to lv_area. An id in a gap, such as 10250, gives nullptr.
const ReinforcementSortScene::FilterGroup* ReinforcementSortScene::groupOfButton(int buttonId) {
    for (const FilterGroup& group : filterGroups()) {
        if (buttonId >= group.firstButton && buttonId < group.firstButton + group.count) return &group;
    }
    return nullptr;
}

// Turns a button id into its place on the filter layer, and returns false without touching rect
// when the group, its area or its control is missing.
bool ReinforcementSortScene::getFilterButtonRect(int buttonId, Rect& rect) const {
    const FilterGroup* group = groupOfButton(buttonId);
    if (!group) return false;
    const LayoutCache* area = getCacheLayout(group->area);
    if (!area) return false;
    const int i = buttonId - group->firstButton;
    std::string name;
    // For Place::Four only the column picks the control: 10277 is index 5 of qb_add_area, so it
    // uses four_btn_2 and is moved down a row below. Place::Five has a control for each of its
    // five columns and no second row.
    switch (group->place) {
    case Place::Stepped: name = group->controls.front(); break;
    case Place::Named: name = group->controls.at(static_cast<size_t>(i)); break;
    case Place::Four: name = "four_btn_" + std::to_string(i % 4 + 1); break;
    case Place::Five: name = "five_btn_" + std::to_string(i + 1); break;
    }
    const LayoutCache* control = getCacheLayout(name);
    if (!control) return false;
    const Rect& c = control->rect;
    float x = c.origin.x;
    // Control positions are relative to their area. bonus_area and alt_area both use
    // two_left_btn_1, and only this offset keeps their buttons apart.
    float y = c.origin.y + area->rect.origin.y;
    // Neighbours stand STEP_OVERLAP closer than their full width: index 2 lies two such steps to
    // the right of the control.
    if (group->place == Place::Stepped) x += static_cast<float>(i) * (c.size.width - STEP_OVERLAP);
    if (group->place == Place::Four) y += static_cast<float>(i / 4) * c.size.height;
    rect = Rect(x, y, c.size.width, c.size.height);
    return true;
}

// The button id doubles as the tag on the layer, and the picture follows the working filter state
// at the time of the call, so a changed filter shows only after another draw.
void ReinforcementSortScene::drawGroupButtons(const FilterGroup& group) {
    for (int i = 0; i < group.count; ++i) {
        Rect at;
        if (!getFilterButtonRect(group.buttonAt(i), at)) continue;
        const std::string& label = group.labels.at(static_cast<size_t>(i));
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), group.buttonAt(i),
                      checkFilterState(group.filterAt(i)), group.offImage, group.onImage, label, label,
                      group.labelScale);
    }
}

// Id 0 redraws all groups. Any other id redraws its whole group, which also covers a partner,
// since both buttons of a pair lie in the same group; an unknown id draws nothing.
void ReinforcementSortScene::updateFilterBtn(int buttonId) {
    if (buttonId == 0) {
        for (const FilterGroup& group : filterGroups()) drawGroupButtons(group);
        return;
    }
    if (const FilterGroup* group = groupOfButton(buttonId)) drawGroupButtons(*group);
}

// Clears the earlier registrations before adding the table's buttons, so a repeated call starts
// afresh. Each button id is tied to its filter here, and the partner map follows.
void ReinforcementSortScene::resistFilterBtn() {
    clearFilterButtons();
    for (const FilterGroup& group : filterGroups()) {
        for (int i = 0; i < group.count; ++i) registerFilterButton(group.buttonAt(i), group.filterAt(i));
    }
    setFilterPartners(partnerButtons());
}

// ---------------------------------------------------------------- touches

bool ReinforcementSortScene::onTouchBegan(Touch* touch, Event* event) {
    // The base class gets the touch first, even a null one, which is turned away only afterwards.
    // The tab is then checked, so sort buttons react only while the sort tab is open.
    SortFilterBaseScene::onTouchBegan(touch, event);
    if (!touch) return true;
    if (!isFilterPage()) {
        for (size_t i = 0; i < sortKeys().size(); ++i) {
            if (isTouchTag(touch, getSortLayer(), SORT_TAG_BASE + static_cast<int>(i))) {
                chooseSortKey(static_cast<int>(i));
                break;
            }
        }
        // Runs even when no button was hit, so the sort tab is redrawn on each touch.
        updateSortBtn();
    }
    return true;
}

// ---------------------------------------------------------------- closing

void ReinforcementSortScene::pushDecideButton() {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // Stores the open tab too, which setParam reads back the next time.
    sort->setSelectTab(isFilterPage());
    // With no key chosen, key 1 with order flag 0 is saved, so the marker NO_SORT_KEY is not
    // written to the settings.
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(1);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    sort->setFilterState(getFilterHidden());
    // Has to follow the setters above: it is given only the scene id, so the values must already
    // be in the shared object. The base class's own decide step comes last, once the settings are
    // stored.
    sort->setFlgWithSceneID(_editedSceneId);
    SortFilterBaseScene::pushDecideButton();
}
