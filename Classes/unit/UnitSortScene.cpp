/*
 * Lays out, hit-tests and stores the choices of a screen with a sort page and a filter page. One
 * static table describes the filter groups, and registering, placing, drawing and toggling the
 * buttons all read it through the same test for the current mode. setParam loads the stored state
 * into the base class, whose sort key, order and hidden filters the touch handlers then change.
 * Those changes reach UnitStatusSortInfo only in pushDecideButton, under the scene id that
 * setParam kept. The mode flag has to be settled before initialize, since it picks the filter
 * layout and the sort keys.
 */
#include "unit/UnitSortScene.h"

#include <deque>

#include "core/Touch.h"
#include "player/UnitSortInfo.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

// Vertical space between rows of one filter group; the sort buttons use SORT_ROW_GAP instead.
constexpr float kButtonRowGap = 8;
constexpr const char* kLarge2 = "sort_btn_large2.png";
constexpr const char* kLarge1 = "sort_btn_large1.png";

// Both ends are included, so range(1, 7) gives seven values; a last below first gives an empty
// list.
std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

// Label frames kept alive for the table's whole life.
std::vector<const char*> labels(const char* prefix, const std::vector<const char*>& names) {
    // A deque keeps its elements in place as it grows.
    static std::deque<std::string> store;
    // The returned pointers point into the strings in store, so an element that moved or was
    // erased would leave them dangling. Each call adds to store and nothing is removed, which
    // stays small because the callers run inside the one-time build of the group table.
    std::vector<const char*> out;
    for (const char* n : names) {
        store.push_back(std::string(prefix) + n + ".png");
        out.push_back(store.back().c_str());
    }
    return out;
}

// Order matters: the name at position i labels the button whose tag and number stand at position i
// in the groups using this list. The 14 names match 10284 to 10297 with 51 to 64, and 10317 to
// 10330 with 73 to 86, so a new name needs both ranges of both groups extended.
const std::vector<const char*>& effectNames() {
    static const std::vector<const char*> names = {
        "attackup", "defenseup", "mdefenseup",        "qbauxiliary", "critical", "spark",  "damageup",
        "grantelement", "hprecovery", "staterecovery", "damagealleviation", "dropup", "credit", "otherwise"};
    return names;
}

// The 16 names pair by position with tags 10337 to 10352 and numbers 87 to 102. The list resembles
// effectNames but differs in content and order, so the two can't be exchanged.
const std::vector<const char*>& leaderNames() {
    static const std::vector<const char*> names = {
        "attackup", "defenseup", "mdefenseup", "hpup",         "allup",             "qbauxiliary", "critical", "spark",
        "damageup", "hprecovery", "creditresist", "damagealleviation", "dropup", "expup", "credit", "otherwise"};
    return names;
}

// The controls of a row layout, and how many buttons one row holds.
std::vector<std::string> rowControls(const std::string& layout) {
    if (layout == "two_left" || layout == "two_right") return {layout + "_btn_1", layout + "_btn_2"};
    if (layout == "three") return {"three_btn_1", "three_btn_2", "three_btn_3"};
    if (layout == "five") return {"five_btn_1", "five_btn_2", "five_btn_3", "five_btn_4", "five_btn_5"};
    if (layout == "four") return {"four_btn_1", "four_btn_2", "four_btn_3", "four_btn_4"};
    // "square" and "six" end up here, which is why the groups with those layouts name their own
    // control in the table. A group with neither gets no button rectangle and is not drawn.
    return {};
}

}  // namespace

// Tags, numbers and labels of a group are parallel lists: tag 10200 goes with number 1 and
// attribute_mark_1, tag 10206 with number 7. They must keep equal lengths, because the loops run
// over tags and index the other two unchecked. Tags identify buttons on screen, while numbers are
// what the filter state is kept under.
const std::vector<UnitSortScene::FilterGroup>& UnitSortScene::filterGroups() {
    using G = FilterGroup;
    const char* const kLbl = "sort_btn_large_label_";
    const char* const kMed = "sort_btn_medium_label_";
    // Built on the first call and then shared, so pointers to groups, such as those groupOfTag
    // returns, stay valid.
    static const std::vector<FilterGroup> groups = [&] {
        std::vector<FilterGroup> g;
        const std::vector<const char*> qbRange = labels(kMed, {"simple", "row", "overall", "random", "nothing"});
        const std::vector<const char*> qbRatio = labels(kLbl, {"physics", "magic", "balance"});
        g.push_back(G{"element_area", "filter_label_attribute.png", range(10200, 10206), range(1, 7),
                      labels("attribute_mark_", {"1", "2", "3", "4", "5", "6", "7"}), "sort_btn_square2.png",
                      "sort_btn_square1.png", 0.68f, false, MODE_BOTH, "square", "square", {"element_btn"}, 7});
        g.push_back(G{"rare_area", "filter_label_rarity.png", range(10210, 10214), range(8, 12),
                      labels("sort_star_", {"1", "2", "3", "4", "5"}), "sort_btn_middle2.png", "sort_btn_middle1.png",
                      1.0f, false, MODE_BOTH, "five", "five", {}, 5});
        // The buttons have their own control names, but the row layout "four" is still needed,
        // because the header position comes from "four_cap".
        g.push_back(G{"type_area", "filter_label_unit_type.png", {10240, 10241, 10242, 10243}, {13, 14, 15, 16},
                      labels(kLbl, {"common", "evo", "powerup", "sale"}), kLarge2, kLarge1, 1.0f, false, MODE_BOTH,
                      "four", "four", {"general_btn", "evo_btn", "reinforce_btn", "sell_btn"}, 4});
        // Two image prefixes are mixed here, so the list is joined in pieces to keep the button
        // order: attack, defense, powerup, weakened, recovery, auxiliary for numbers 17 to 22.
        std::vector<const char*> series = labels(kLbl, {"attack", "defense", "powerup"});
        for (const char* s : labels("sort_btn_short_label_", {"weakened", "recovery"})) series.push_back(s);
        series.push_back(labels(kLbl, {"auxiliary"})[0]);
        g.push_back(G{"unit_series_area", "filter_label_unit_system.png", range(10230, 10235), range(17, 22), series,
                      "sort_btn_short2.png", "sort_btn_short1.png", 1.0f, false, MODE_BOTH, "six", "six",
                      {"series_btn"}, 6});
        g.push_back(G{"unit_lv_area", "filter_label_lv.png", {10244, 10245}, {23, 24},
                      labels(kLbl, {"lvmax", "othrelvmax"}), kLarge2, kLarge1, 1.0f, true, MODE_NORMAL, "two_left",
                      "two_left", {}, 2});
        // Numbers need not follow the table order; 103 and 104 stand between 24 and 25 here. What
        // counts is that no two groups shown together use the same number.
        g.push_back(G{"unit_bonus_area", "filter_label_bonus_assignment.png", {10246, 10247}, {103, 104},
                      labels(kLbl, {"unallocated_bonus", "unallocated_bonus_none"}), kLarge2, kLarge1, 1.0f, true,
                      MODE_NORMAL, "two_left", "two_left", {}, 2});
        g.push_back(G{"unit_bonus_max_area", "filter_label_bonus.png", {10248, 10249}, {25, 26},
                      labels(kLbl, {"bonusmax", "otherbonusmax"}), kLarge2, kLarge1, 1.0f, true, MODE_NORMAL,
                      "two_right", "two_right", {}, 2});
        g.push_back(G{"unit_xqb_area", "filter_label_xqb.png", {10262, 10263, 10264}, {27, 28, 29},
                      labels(kLbl, {"posxqb", "notxqb", "xqb_usable"}), kLarge2, kLarge1, 1.0f, false, MODE_NORMAL,
                      "three", "three", {}, 3});
        // Takes the place of the entry above in summon mode, with the same area and the tags 10262
        // and 10263. Without the third button the two become partners. The repeated tags are
        // unambiguous only while the modes of the two entries don't overlap.
        g.push_back(G{"unit_xqb_area", "filter_label_xqb.png", {10262, 10263}, {27, 28},
                      labels(kLbl, {"posxqb", "notxqb"}), kLarge2, kLarge1, 1.0f, true, MODE_SUMMON, "two_left",
                      "two_left", {}, 2});
        // This group and the next one swap sides in summon mode: left and right here become right
        // and left there.
        g.push_back(G{"unit_alt_area", "filter_label_alt.png", {10265, 10266}, {30, 31},
                      labels(kLbl, {"posalt", "notalt"}), kLarge2, kLarge1, 1.0f, true, MODE_BOTH, "two_left",
                      "two_right", {}, 2});
        g.push_back(G{"unit_exs_area", "filter_label_ex_skill.png", {10267, 10268}, {32, 33},
                      labels(kLbl, {"posexskill", "notexskill"}), kLarge2, kLarge1, 1.0f, true, MODE_BOTH,
                      "two_right", "two_left", {}, 2});
        g.push_back(G{"unit_sex_area", "filter_label_sex.png", {10220, 10221, 10222}, {34, 35, 36},
                      labels(kLbl, {"male", "female", "otherwise"}), kLarge2, kLarge1, 1.0f, false, MODE_BOTH,
                      "three", "three", {}, 3});
        g.push_back(G{"unit_party_area", "filter_label_party.png", {10260, 10261}, {37, 38},
                      labels(kLbl, {"party", "notparty"}), kLarge2, kLarge1, 1.0f, true, MODE_NORMAL, "two_left",
                      "two_left", {}, 2});
        g.push_back(G{"unit_party_area", "filter_label_obtainsituation.png", {10269, 10270}, {41, 42},
                      labels(kLbl, {"gotten", "notgotten"}), kLarge2, kLarge1, 1.0f, true, MODE_SUMMON, "two_left",
                      "two_left", {}, 2});
        g.push_back(G{"unit_favo_area", "filter_label_favorite.png", {10258, 10259}, {39, 40},
                      labels(kLbl, {"favorite", "notfavorite"}), kLarge2, kLarge1, 1.0f, true, MODE_NORMAL,
                      "two_right", "two_right", {}, 2});
        g.push_back(G{"unit_qb_range_area", "filter_label_qb_attack_range.png", range(10274, 10278), range(43, 47),
                      qbRange, "sort_btn_middle2.png", "sort_btn_middle1.png", 1.0f, false, MODE_BOTH, "five", "five",
                      {}, 5});
        g.push_back(G{"unit_attacktype_area", "filter_label_qb_proportion.png", {10271, 10272, 10273}, {48, 49, 50},
                      qbRatio, kLarge2, kLarge1, 1.0f, false, MODE_BOTH, "three", "three", {}, 3});
        g.push_back(G{"unit_qb_add_area", "filter_label_qb_additional_ef.png", range(10284, 10297), range(51, 64),
                      labels(kLbl, effectNames()), kLarge2, kLarge1, 1.0f, false, MODE_BOTH, "four", "four", {}, 4});
        g.push_back(G{"unit_sqb_range_area", "filter_label_sqb_attack_rang.png", range(10304, 10308), range(65, 69),
                      qbRange, "sort_btn_middle2.png", "sort_btn_middle1.png", 1.0f, false, MODE_BOTH, "five", "five",
                      {}, 5});
        g.push_back(G{"unit_sqb_ratio_area", "filter_label_sqb_proportion.png", {10314, 10315, 10316}, {70, 71, 72},
                      qbRatio, kLarge2, kLarge1, 1.0f, false, MODE_BOTH, "three", "three", {}, 3});
        g.push_back(G{"unit_sqb_add_area", "filter_label_sqb_additional_ef.png", range(10317, 10330), range(73, 86),
                      labels(kLbl, effectNames()), kLarge2, kLarge1, 1.0f, false, MODE_BOTH, "four", "four", {}, 4});
        g.push_back(G{"unit_ls_effect_area", "filter_label_ls.png", range(10337, 10352), range(87, 102),
                      labels(kLbl, leaderNames()), kLarge2, kLarge1, 1.0f, false, MODE_BOTH, "four", "four", {}, 4});
        return g;
    }();
    return groups;
}

// The result is the button order, so a position is not a key: in summon mode position 3 holds key
// 4. Summon mode leaves out keys 1, 3 and 8 (level, obtained, favorite) and puts the default order
// first.
std::vector<int> UnitSortScene::sortKeys(bool summonMode) {
    if (summonMode) return {SORT_STATE_DEFAULT, 0, 2, 4, 5, 6, 7};
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

// Every key that sortKeys returns needs a case here; an unknown key gives an empty image name.
std::string UnitSortScene::labelForKey(int sortState) {
    switch (sortState) {
    case SORT_STATE_DEFAULT: return "sort_btn_large_label_default.png";
    case 0: return "sort_btn_large_label_element.png";
    case 1: return "sort_btn_large_label_lv.png";
    case 2: return "sort_btn_large_label_rare.png";
    case 3: return "sort_btn_large_label_obtain.png";
    case 4: return "sort_btn_large_label_hp.png";
    case 5: return "sort_btn_large_label_attack.png";
    case 6: return "sort_btn_large_label_defense.png";
    case 7: return "sort_btn_large_label_mdefense.png";
    case 8: return "sort_btn_large_label_favorite.png";
    default: return {};
    }
}

// Scenes autorelease themselves when built.
UnitSortScene::UnitSortScene() {
    setName("UnitSortScene");
    setMySceneID(SCENE_ID);
}

// ---------------------------------------------------------------- opening

void UnitSortScene::setParam(int firstLayer, int endLayer, int parentSceneId) {
    _parentSceneId = parentSceneId;
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // The tab is set before the flags are read for the parent scene, and the getters below then
    // return what was read.
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(parentSceneId);
    setSortState(sort->getSortState());
    setDescending(sort->getOrderFlg() == 1);
    for (const auto& [number, on] : sort->getFilterState()) {
        // The call passes the number without the wanted value, so it is made only where the stored
        // state differs from the current one.
        if (on != checkFilterState(number)) setFilterState(number);
    }
    setHiddenLayers(firstLayer, endLayer);
}

void UnitSortScene::initialize() {
    loadLayout(LAYOUT_BASE);
    loadLayout(LAYOUT_AREA);
    loadLayout(LAYOUT_SORT);
    loadLayout(_summonMode ? LAYOUT_SUMMON_FILTER : LAYOUT_FILTER);
    // Layouts and keys are in place before the base initialize runs, so any drawing or registering
    // reached from there finds them.
    _sortKeys = sortKeys(_summonMode);
    if (_summonMode) setSubheaderString(getText("SUMMONS_SORT"));
    SortFilterBaseScene::initialize();
}

bool UnitSortScene::isGroupShown(const FilterGroup& group) const {
    // The mode is tested as bits, so one table entry can serve both modes.
    return (group.mode & (_summonMode ? MODE_SUMMON : MODE_NORMAL)) != 0;
}

const char* UnitSortScene::rowLayoutOf(const FilterGroup& group) const {
    return _summonMode ? group.summonRowLayout : group.rowLayout;
}

// Hidden groups must be skipped, since tag 10262 stands in two entries and the first match wins.
// Returns null for a tag that no shown group has.
const UnitSortScene::FilterGroup* UnitSortScene::groupOfTag(int tag) const {
    for (const FilterGroup& group : filterGroups()) {
        if (!isGroupShown(group)) continue;
        for (int t : group.tags) {
            if (t == tag) return &group;
        }
    }
    return nullptr;
}

void UnitSortScene::drawFilterUI() {
    for (const FilterGroup& group : filterGroups()) {
        if (!isGroupShown(group)) continue;
        const LayoutCache* area = getCacheLayout(group.area);
        // The cap control gives the header's x directly and its y as an offset from the group's
        // area. A group missing either layout goes without a header.
        const LayoutCache* cap = getCacheLayout(std::string(rowLayoutOf(group)) + "_cap");
        if (!area || !cap) continue;
        GameSprite* header = GameSprite::createWithSpriteFrameName(group.header);
        if (!header) continue;
        header->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(getFilterScrollLayer(), header, cap->rect.origin.x,
                                               area->rect.origin.y + cap->rect.origin.y, 0);
    }
}

void UnitSortScene::resistFilterBtn() {
    clearFilterButtons();
    std::map<int, int> partners;
    for (const FilterGroup& group : filterGroups()) {
        if (!isGroupShown(group)) continue;
        for (size_t i = 0; i < group.tags.size(); ++i) registerFilterButton(group.tags[i], group.numbers[i]);
        // Partners are entered in both directions, so either button of a pair finds the other.
        if (group.paired && group.tags.size() == 2) {
            partners[group.tags[0]] = group.tags[1];
            partners[group.tags[1]] = group.tags[0];
        }
    }
    setFilterPartners(partners);
}

// Used for drawing, so a change here moves the buttons. Returns false and leaves rect untouched
// when the tag isn't shown or a layout is missing.
bool UnitSortScene::getFilterButtonRect(int tag, Rect& rect) const {
    const FilterGroup* group = groupOfTag(tag);
    if (!group) return false;
    size_t index = 0;
    while (index < group->tags.size() && group->tags[index] != tag) ++index;
    const LayoutCache* area = getCacheLayout(group->area);
    if (!area) return false;
    std::vector<std::string> controls;
    for (const char* c : group->controls) controls.emplace_back(c);
    if (controls.empty()) controls = rowControls(rowLayoutOf(*group));
    if (controls.empty()) return false;
    const int perRow = group->perRow > 0 ? group->perRow : static_cast<int>(controls.size());
    // Tag 10289 is index 5 in a group of four per row, so it lands in column 1, row 1: four_btn_2,
    // moved down by one button height plus the gap. With several controls perRow must not exceed
    // their count, as the column indexes them.
    const int column = static_cast<int>(index) % perRow;
    const int row = static_cast<int>(index) / perRow;
    // One control per column, or one control stepped along the row.
    const bool stepped = controls.size() == 1;
    const LayoutCache* control = getCacheLayout(stepped ? controls[0] : controls[static_cast<size_t>(column)]);
    if (!control) return false;
    const Rect& c = control->rect;
    // Tag 10203 has index 3 and the single control element_btn, so its x is that control's x plus
    // three widths.
    const float x = c.origin.x + (stepped ? static_cast<float>(column) * c.size.width : 0);
    const float y = area->rect.origin.y + c.origin.y + static_cast<float>(row) * (c.size.height + kButtonRowGap);
    rect = Rect(x, y, c.size.width, c.size.height);
    return true;
}

void UnitSortScene::drawGroupButtons(const FilterGroup& group) {
    for (size_t i = 0; i < group.tags.size(); ++i) {
        Rect at;
        if (!getFilterButtonRect(group.tags[i], at)) continue;
        // The unlit image lies over the lit one while the number hides units.
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), group.tags[i],
                      checkFilterState(group.numbers[i]), group.onImage, group.offImage, group.labels[i],
                      group.labels[i], group.labelScale);
    }
}

void UnitSortScene::updateFilterBtn(int tag) {
    if (tag == 0) {
        for (const FilterGroup& group : filterGroups()) {
            if (isGroupShown(group)) drawGroupButtons(group);
        }
        return;
    }
    // The whole group is redrawn, not just the tagged button, so a partner whose state changed
    // along with it is refreshed too.
    if (const FilterGroup* group = groupOfTag(tag)) drawGroupButtons(*group);
}

void UnitSortScene::updateSortBtn() {
    const LayoutCache* base = getCacheLayout("sort_type_btn");
    if (base) {
        const Rect& c = base->rect;
        for (size_t i = 0; i < _sortKeys.size(); ++i) {
            // Four buttons per row: the nine normal keys fill rows of 4, 4 and 1, the seven summon
            // keys rows of 4 and 3. Tags follow the position, as onTouchBegan expects.
            const float x = c.origin.x + static_cast<float>(i % 4) * c.size.width;
            const float y = c.origin.y + static_cast<float>(i / 4) * (c.size.height + SORT_ROW_GAP);
            const std::string label = labelForKey(_sortKeys[i]);
            // The two images go in the opposite order to the filter buttons. There a true state
            // means the units are hidden, here it means the key is chosen.
            setChangeBtn2(x, y, getSortLayer(), SORT_TAG_BASE + static_cast<int>(i),
                          checkSortState(_sortKeys[i]), kLarge1, kLarge2, label, label, 1.0f);
        }
    }
    changeOrderBtn();
}

void UnitSortScene::chooseSortKey(int position) {
    if (position < 0 || position >= static_cast<int>(_sortKeys.size())) return;
    const int key = _sortKeys[static_cast<size_t>(position)];
    setSortState(key);
    // The direction is not carried over from the previous key but taken from orderForKey for the
    // new one.
    setDescending(orderForKey(key) == 1);
}

// ---------------------------------------------------------------- filters

void UnitSortScene::toggleFilterButton(int tag) {
    if (getButtonMap().count(tag) == 0) return;
    // Remembered so that a finger resting or moving within this button doesn't toggle it again on
    // each move event.
    _lastToggledTag = tag;
    pushFilterButton(tag);
}

// ---------------------------------------------------------------- touches

bool UnitSortScene::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    // Cleared for each new touch; otherwise a sweep could skip the button toggled last in the
    // previous touch.
    _lastToggledTag = 0;
    if (!touch) return true;
    if (!isFilterPage()) {
        for (size_t i = 0; i < _sortKeys.size(); ++i) {
            if (isTouchTag(touch, getSortLayer(), SORT_TAG_BASE + static_cast<int>(i))) {
                chooseSortKey(static_cast<int>(i));
                break;
            }
        }
        updateSortBtn();
        return true;
    }
    const int tag = filterButtonAt(touch->getLocationInView());
    if (tag != 0) {
        setTouchOnFilterButton(true);
        toggleFilterButton(tag);
    }
    return true;
}

void UnitSortScene::onTouchMoved(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchMoved(touch, event);
    if (!touch || !isFilterPage() || !LayerManager::getInstance()->getScrollLock()) return;
    // While the base holds the scroll, the finger sweeps across the buttons.
    const int tag = filterButtonAt(touch->getLocationInView());
    // Gaps give tag 0 and leave the remembered tag alone, so sliding off a button and back doesn't
    // toggle it twice. Going A, B, A does toggle A twice.
    if (tag != 0 && tag != _lastToggledTag) toggleFilterButton(tag);
}

// ---------------------------------------------------------------- closing

void UnitSortScene::pushDecideButton() {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setSelectTab(isFilterPage());
    sort->setSortState(getSortState());
    sort->setOrderFlg(isDescending() ? 1 : 0);
    sort->setFilterState(getFilterHidden());
    // The setters above come first, so that the values are in place when they are filed under the
    // parent scene's id, the one setParam reads with. The base handler runs last, after the
    // choices are stored.
    sort->setFlgWithSceneID(_parentSceneId);
    SortFilterBaseScene::pushDecideButton();
}
