/*
 * Draws a scrolling list of XQBMst records with their unit and arms members, and turns taps on it
 * into new screens. createInfoList picks the records into _infoList, drawInfoList draws them, and
 * each drawn row leaves its tap rectangles in _rowAreas and _members. touchAt later reads those
 * two lists, so they must match what was drawn last. The screens it opens, and optionally the rows
 * themselves, come from callbacks shared by all instances. Two subclasses fill the same list with
 * the records that name one given unit or arms, and draw that record's header above it.
 */
#include "scene/XqbListScene.h"

#include <algorithm>
#include <utility>

#include "scene/FooterFit.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "constants/LayoutPaths.h"
#include "player/UnitSortInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/DictSortRecords.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "common/TextNumbers.h"

namespace {

// Each callback lives in a function-local static, built on first use, so a setter may run before
// any scene exists. A callback that was never set is an empty std::function, which is why callers
// test it before calling it.
XqbListScene::UnitPageMaker& unitPageMaker() {
    static XqbListScene::UnitPageMaker maker;
    return maker;
}
XqbListScene::ArmsPageMaker& armsPageMaker() {
    static XqbListScene::ArmsPageMaker maker;
    return maker;
}
XqbListScene::HowToGetMaker& howToGetMaker() {
    static XqbListScene::HowToGetMaker maker;
    return maker;
}
XqbListScene::PreviewMaker& previewMaker() {
    static XqbListScene::PreviewMaker maker;
    return maker;
}

// One drawer serves all lists. While it is empty, drawInfoList falls back to the plain rows.
XqbListScene::RowDrawer& rowDrawer() {
    static XqbListScene::RowDrawer drawer;
    return drawer;
}

// The text of a switch record, one flag per dictionary entry. A player without that record gets an
// empty text, not an error.
std::string switchText(long long id) {
    const UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(id);
    return info ? info->getValue() : std::string();
}

}  // namespace

void XqbListScene::setRowDrawer(RowDrawer drawer) { rowDrawer() = std::move(drawer); }
std::string XqbListScene::getUnitBits() { return switchText(UNIT_SWITCH); }
std::string XqbListScene::getArmsBits() { return switchText(ARMS_SWITCH); }

// Reads each condition entry as "kind:id": "1:205" gives the pair (1, 205), and an entry with no
// colon is skipped. The order of the entries is kept, since rows and touch slots are numbered from
// it. A null record gives an empty list, so callers may pass one.
std::vector<std::pair<int, int>> XqbListScene::conditionMembers(const XQBMst* combo) {
    std::vector<std::pair<int, int>> members;
    if (!combo) return members;
    for (const std::string& entry : combo->getActiveCondUnitID()) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        if (parts.size() < 2) continue;
        members.emplace_back(text_numbers::readInt(parts[0]), text_numbers::readInt(parts[1]));
    }
    return members;
}

void XqbListScene::setUnitPageMaker(UnitPageMaker maker) { unitPageMaker() = std::move(maker); }
void XqbListScene::setArmsPageMaker(ArmsPageMaker maker) { armsPageMaker() = std::move(maker); }
void XqbListScene::setHowToGetMaker(HowToGetMaker maker) { howToGetMaker() = std::move(maker); }
void XqbListScene::setPreviewMaker(PreviewMaker maker) { previewMaker() = std::move(maker); }

// Scenes autorelease themselves when built.
XqbListScene::XqbListScene(int sceneId) : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setMySceneID(sceneId);
    setBackSceneID(BACK_SCENE_ID);
    setUseLayer(2);
}

XqbListScene::~XqbListScene() = default;

void XqbListScene::setUseLayer(int layer) { _baseLayer = layer; }

// Lists the records shown in the dictionary of which the player has registered at least one
// member. The switch texts are read once before the loop, as they hold for all records.
void XqbListScene::createInfoList() {
    resetInfoList();
    const std::string unitBits = getUnitBits();
    const std::string armsBits = getArmsBits();
    for (XQBMst* combo : XQBMstList::shared()->getList()) {
        if (!combo || combo->getDictionaryFlag() == 0) continue;
        // One registered member is enough. The break after addInfo keeps a record with several
        // registered members from being listed more than once.
        for (const auto& [kind, id] : conditionMembers(combo)) {
            bool registered = false;
            if (kind == UNIT_KIND) {
                if (const UnitMst* unit = UnitMstList::shared()->getObject(id)) registered = isUnitThumEnable(unitBits, unit);
            } else if (kind == ARMS_KIND) {
                if (const ArmsMst* arms = ArmsMstList::shared()->getObject(id)) registered = isArmsThumEnable(armsBits, arms);
            }
            if (registered) {
                addInfo(combo);
                break;
            }
        }
    }
}

// The record holds the position of its own flag within bits. A null record counts as not
// registered, so lookups by id can be passed straight in.
bool XqbListScene::isUnitThumEnable(const std::string& bits, const UnitMst* unit) const {
    return unit && CommonUtils::getSwitchInfoBitFlag(bits, unit->getDictionaryBit());
}

bool XqbListScene::isArmsThumEnable(const std::string& bits, const ArmsMst* arms) const {
    return arms && CommonUtils::getSwitchInfoBitFlag(bits, arms->getDictionarySwitchID());
}

// Empties the records and the list layer together, so that no drawn row is left without its
// record. _rowAreas and _members stay until drawInfoList clears them, so a redraw has to follow
// before the next tap.
void XqbListScene::resetInfoList() {
    _infoList.clear();
    clearLayer(getListLayer());
}

// The list keeps a counted reference to the record, which lets drawing and taps use plain pointers
// to it.
void XqbListScene::addInfo(XQBMst* combo) {
    if (combo) _infoList.emplace_back(combo);
}

// The order matters: the layout must be loaded before drawInfoList, which looks up the scroll,
// clip and bar areas in it, and the records must be chosen before they can be drawn.
void XqbListScene::initialize() {
    clearWorkLayer();
    loadListSheets();
    setMask("xqb_list_mask", 1, 100);
    loadLayout(LAYOUT_XQB_DICT_LIST_BASE);
    createInfoList();
    drawInfoList(0, 6);
    // A list opened over other screens hides the layers beneath it and stops their input. With a
    // base layer of 5, layers 2 to 4 are switched off; with 2 there is nothing below to hide.
    if (_baseLayer > 2) {
        setLayerVisible(2, _baseLayer - 1, false);
        setLayerActive(2, _baseLayer - 1, false);
    }
}

void XqbListScene::loadListSheets() {
    GameUtils::groupBindCpk("unit");
    GameUtils::groupBindCpk("xqb");
    loadSpriteFrame("arena.plist", "arena.png");
    loadSpriteFrame("battle.plist", "battle.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("battle.plist", "battle_ui.png");
}

void XqbListScene::drawInfoList(int, int) {
    // Old tap rectangles go first, whichever way the rows are then drawn, or taps would hit rows
    // that no longer exist.
    _members.clear();
    _rowAreas.clear();
    if (!rowDrawer() || !isRowDrawerUsed()) {
        drawPlainRows();
        return;
    }
    // Plain pointers are enough for the call, as _infoList holds the references meanwhile.
    std::vector<XQBMst*> combos;
    for (const engine::RefPtr<XQBMst>& combo : _infoList) combos.push_back(combo.get());
    // Autoreleased: alive until the frame ends.
    XqbListExt* ext = getXqbListExt();
    // The drawer must return its rows in the order of combos and no more of them than it was
    // given: the row number is used as an index into _infoList, both here and when a row is
    // tapped.
    const std::vector<DrawnRow> rows = rowDrawer()(this, combos, getListLayer(), getControlLayer(), ext);
    int listHeight = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        _rowAreas.push_back(rows[i].area);
        recordMembers(static_cast<int>(i), rows[i].thums);
        listHeight += rows[i].height + 16;
    }
    // Each row added a gap of 16 after itself, and the last one has none. Rows of 200 and 150 add
    // up to 216 + 166 = 382, less 16 is 366. The max keeps an empty list at 0 instead of -16.
    listHeight = std::max(0, listHeight - 16);
    // The list opens at its first row.
    if (GameLayer* list = getLayer(getListLayer())) {
        list->setScrollPosition(engine::Vec2(0, 0));
        // Rows that fit in the frame need no scroll bar: a height of 366 in a frame of 700 hides
        // it, while a height equal to the frame leaves it shown.
        const LayoutCache* area = getCacheLayout("scroll_area");
        if (ScrollBar* bar = list->getScrollBar())
            if (area && static_cast<float>(listHeight) < aboveFooter(area->rect).size.height) bar->setVisible(false);
    }
}

// The members of a row in condition order, each with its thumbnail when the
// drawer made one; a member without a record is skipped.
void XqbListScene::recordMembers(int row, const std::map<std::string, GameSprite*>& thums) {
    const std::string unitBits = getUnitBits();
    const std::string armsBits = getArmsBits();
    const int listLayer = getListLayer();
    int index = 0;
    for (const auto& [kind, id] : conditionMembers(_infoList[static_cast<size_t>(row)].get())) {
        // The slot is taken before a member can be skipped, so it stays the position in the
        // condition. If the second of three members has no record, the third still has slot 2.
        const int slot = index++;
        bool enabled = false;
        if (kind == UNIT_KIND) {
            const UnitMst* unit = UnitMstList::shared()->getObject(id);
            if (!unit) continue;
            enabled = isUnitThumEnable(unitBits, unit);
        } else if (kind == ARMS_KIND) {
            const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
            if (!arms) continue;
            enabled = isArmsThumEnable(armsBits, arms);
        } else {
            continue;
        }
        // The drawer has to key its thumbnails the same way, kind and id joined with no separator:
        // kind 1 and id 205 are found under "1205".
        const auto found = thums.find(std::to_string(kind) + std::to_string(id));
        GameSprite* thum = found == thums.end() ? nullptr : found->second;
        // A member without a thumbnail is still recorded, with an empty area, because
        // isRowComplete has to count it.
        engine::Rect area;
        if (thum) {
            const engine::Size size(thum->getContentSize().width * thum->getScaleX(),
                                    thum->getContentSize().height * thum->getScaleY());
            const engine::Vec2 at = thum->getPositionUI();
            const engine::Vec2 anchor = thum->getAnchorPoint();
            // Turns the sprite's anchor position into a top-left corner. The anchor counts y
            // upwards and the UI position downwards, hence 1 - anchor.y. An 80 by 80 thumbnail
            // centred at (100, 200) gives the corner (60, 160).
            area = engine::Rect(at.x - anchor.x * size.width, at.y - (1 - anchor.y) * size.height, size.width,
                                size.height);
            const int tag = getUnitTouchTag(row, slot);
            thum->setTag(tag);
            if (!enabled)
                GraphicUtils::fillRect(listLayer, area.origin.x, area.origin.y, area.size.width, area.size.height,
                                       engine::Color3B(0, 0, 0), 15, 155);
        }
        _members.push_back({row, kind, id, enabled, getUnitTouchTag(row, slot), area});
    }
}

// Draws a name and a line of thumbnails for each record, without the callback. It fills _rowAreas
// and _members itself, in the list layer's unscrolled coordinates, which touchAt expects.
void XqbListScene::drawPlainRows() {
    const int listLayer = getListLayer();
    // An empty clip means that touchAt does not limit taps to a frame. It stays so if the scroll
    // cannot be set up below.
    _touchClip = engine::Rect();
    const std::string unitBits = getUnitBits();
    const std::string armsBits = getArmsBits();
    constexpr float kThumb = 100, kThumbGap = 10, kLeft = 40, kNameHeight = 44;
    // The rows start at the list's scroll area and scroll inside its clip,
    // so a list longer than the frame reaches its last row.
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const float top = area ? area->rect.origin.y + ROW_GAP : ROW_TOP;
    for (size_t i = 0; i < _infoList.size(); ++i) {
        const XQBMst* combo = _infoList[i].get();
        const float y = top + static_cast<float>(i) * ROW_PITCH;
        // The tap area is 6 shorter than the pitch, so a tap in the strip between two rows hits
        // neither.
        _rowAreas.emplace_back(kLeft, y, 560, ROW_PITCH - 6);
        GraphicUtils::drawString(listLayer, combo->getXqbName(), kLeft, y, 560, 40, engine::Color3B(255, 255, 255), 4,
                                 26, 0, false, true, 10);
        int slot = 0;
        for (const auto& [kind, id] : conditionMembers(combo)) {
            if (kind != UNIT_KIND && kind != ARMS_KIND) continue;
            const std::string key = "xqb_" + std::to_string(i) + "_member_" + std::to_string(slot);
            // Thumbnails stand 110 apart: slot 0 at x 40, slot 2 at 260. A fifth one ends at 580,
            // still inside the row, which ends at 600.
            const float x = kLeft + static_cast<float>(slot) * (kThumb + kThumbGap);
            GraphicUtils::SpriteList sprites;
            bool enabled = false;
            if (kind == UNIT_KIND) {
                const UnitMst* unit = UnitMstList::shared()->getObject(id);
                enabled = isUnitThumEnable(unitBits, unit);
                sprites = GraphicUtils::drawUnitThumbnail(this, listLayer, 10, x, y + kNameHeight, kThumb, kThumb, 0, key,
                                                          unit, 0);
            } else {
                const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
                enabled = isArmsThumEnable(armsBits, arms);
                sprites = GraphicUtils::drawArmsThumbnail(this, listLayer, 10, x, y + kNameHeight, kThumb, kThumb, 0, key,
                                                          arms);
            }
            // A member the player lacks shows dimmed.
            if (!enabled) {
                for (GameSprite* sprite : sprites)
                    if (sprite) sprite->setGrayScale();
                GraphicUtils::fillRect(listLayer, x, y + kNameHeight, kThumb, kThumb, engine::Color3B(0, 0, 0), 15, 155);
            }
            // All sprites of one thumbnail share the tag of their row and slot, the same tag that
            // is stored with the member.
            const int tag = getUnitTouchTag(static_cast<int>(i), slot);
            for (GameSprite* sprite : sprites)
                if (sprite) sprite->setTag(tag);
            _members.push_back({static_cast<int>(i), kind, id, enabled, tag,
                                engine::Rect(x, y + kNameHeight, kThumb, kThumb)});
            // Only units and arms take a slot here, so an entry of another kind leaves no gap in
            // the line.
            ++slot;
        }
    }
    LayerManager* layers = LayerManager::getInstance();
    // Without the layout areas or the two layers the rows stay drawn but do not scroll, and taps
    // are not clipped.
    if (!area || !clip || !bar || !layers->get(listLayer) || !layers->get(getControlLayer())) return;
    layers->get(listLayer)->setScrollPosition(engine::Vec2(0, 0));
    // The clip for taps is cut at the footer just like the one given to the scroll, so that what
    // can be tapped is what can be seen.
    _touchClip = aboveFooter(clip->rect);
    // The content height repeats the sum used to place the rows: the gap above the first one plus
    // one pitch per record. Change both together, or the last row may not scroll fully into sight.
    LayerScrollCreater::CreateScroll(layers->get(listLayer), layers->get(getControlLayer()), aboveFooter(area->rect),
                                     aboveFooter(bar->rect), aboveFooter(clip->rect),
                                     static_cast<int>(ROW_GAP + static_cast<float>(_infoList.size()) * ROW_PITCH));
}

// The frame ends at the footer's top, so that the last row scrolls into
// sight above it on the short design too.
engine::Rect XqbListScene::aboveFooter(engine::Rect rect) {
    return endAtFooter(rect);
}

// Looks at the members recorded by the last draw, not at the player's data again. A row with no
// recorded members counts as complete.
bool XqbListScene::isRowComplete(int row) const {
    for (const Member& member : _members)
        if (member.row == row && !member.enabled) return false;
    return true;
}

void XqbListScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (touch) touchAt(touch->getLocationInView());
}

// Finds what lies under a point of the view and acts on it. The result names the branch taken, not
// whether a screen opened: with no callback set, a tap on a registered unit still returns
// UnitPage.
XqbListScene::Touched XqbListScene::touchAt(const engine::Vec2& viewPoint) {
    // A pushed screen gets the layers above this list's own, so it does not draw into them.
    const int pushLayer = getTopLayer() + 1;
    // A row scrolled out of the frame takes no tap.
    if (_touchClip.size.height > 0 && !_touchClip.containsPoint(viewPoint)) return Touched::Nothing;
    // The rows scroll with the list layer.
    engine::Vec2 point = viewPoint;
    // Brings the tap into the coordinates the areas were stored in. The layer's y grows upwards
    // and the tap's downwards, hence the plus: with the layer moved up by 300, a tap at y 500
    // meets the row drawn at 800.
    if (GameLayer* list = LayerManager::getInstance()->get(getListLayer())) {
        point.x -= list->getRealPosition().x;
        point.y += list->getRealPosition().y;
    }
    // Members are tested before rows because the thumbnails lie inside the row areas; the other
    // way round, the row would take their taps.
    for (const Member& member : _members) {
        if (!member.area.containsPoint(point)) continue;
        // The per-unit and per-arms lists' members take no taps, nor do their rows then.
        if (!_thumbTouchable) return Touched::Nothing;
        if (member.kind == UNIT_KIND) {
            UnitMst* unit = UnitMstList::shared()->getObject(member.id);
            if (!unit) return Touched::Nothing;
            playOkSe();
            // A unit not yet registered opens the how-to-get dialog instead of its page. _slideIn
            // is not set here, so the list does not slide back in when the dialog closes.
            if (!member.enabled) {
                GameScene* dialog = howToGetMaker() ? howToGetMaker()(this, pushLayer, unit) : nullptr;
                if (dialog) pushScene(dialog);
                return Touched::HowToGet;
            }
            // The page receives the units of the tapped row, registered or not, in condition
            // order, along with the one that was tapped. Members of other rows and arms are left
            // out.
            engine::RefVector<UnitMst> units;
            for (const Member& other : _members)
                if (other.row == member.row && other.kind == UNIT_KIND)
                    if (UnitMst* record = UnitMstList::shared()->getObject(other.id)) units.pushBack(record);
            GameScene* page = unitPageMaker() ? unitPageMaker()(units, unit, pushLayer, isDescDispXqbBtn()) : nullptr;
            if (page) {
                pushScene(page);
                // Read in onSceneVisible when the list comes back, which then slides in once.
                _slideIn = true;
            }
                        return Touched::UnitPage;
        }
        // An arms the player has not registered does nothing.
        ArmsMst* arms = ArmsMstList::shared()->getObject(member.id);
        if (!arms || !member.enabled) return Touched::Nothing;
        playOkSe();
        engine::RefVector<ArmsMst> armsList;
        for (const Member& other : _members)
            if (other.row == member.row && other.kind == ARMS_KIND)
                if (ArmsMst* record = ArmsMstList::shared()->getObject(other.id)) armsList.pushBack(record);
        GameScene* page = armsPageMaker() ? armsPageMaker()(armsList, arms, pushLayer) : nullptr;
        if (page) {
            pushScene(page);
            _slideIn = true;
        }
        return Touched::ArmsPage;
    }
    // Reached when no thumbnail was hit, for example on the name or between thumbnails. A list
    // that has isXqbAnime off ignores such taps.
    if (!isXqbAnime()) return Touched::Nothing;
    for (size_t row = 0; row < _rowAreas.size(); ++row) {
        if (!_rowAreas[row].containsPoint(point)) continue;
        playOkSe();
        // The preview opens only when all recorded members of the row are registered; otherwise a
        // notice says that the row is not complete.
        if (!isRowComplete(static_cast<int>(row))) {
            changeNoticeScene(getText("LIBRARY_DICTIONARY_UNCOMPLETED_XQB"));
            return Touched::Uncompleted;
        }
        GameScene* preview = previewMaker() ? previewMaker()(_infoList[row].get(), pushLayer) : nullptr;
        if (preview) {
            pushScene(preview);
            _slideIn = true;
        }
        return Touched::Preview;
    }
    return Touched::Nothing;
}

// Counts the condition entries that are not empty, without parsing them or looking up their
// records.
int XqbListScene::memberCount(const XQBMst* combo) {
    if (!combo) return 0;
    int count = 0;
    for (const std::string& entry : combo->getActiveCondUnitID())
        if (!entry.empty()) ++count;
    return count;
}

// Each filter bit that is on removes one member count: bit member 0 stands for two members, up to
// bit member 4 for six. With bit member 1 on, records of three members go. A bit missing from the
// map removes nothing, and counts below 2 or above 6 are kept whatever the filter says. The input
// is not changed.
std::vector<engine::RefPtr<XQBMst>> XqbListScene::filterXQBList(const std::vector<engine::RefPtr<XQBMst>>& combos,
                                                                const std::map<int, bool>& filter) {
    std::vector<engine::RefPtr<XQBMst>> kept;
    for (const engine::RefPtr<XQBMst>& combo : combos) {
        const int members = memberCount(combo.get());
        bool dropped = false;
        for (int i = 0; i < 5 && !dropped; ++i) {
            const auto bit = filter.find(XqbDictSortInfo::getBitMember(i));
            dropped = bit != filter.end() && bit->second && members == i + 2;
        }
        if (!dropped) kept.push_back(combo);
    }
    return kept;
}

// Sorts in place by the dictionary value (key 0) or the member count (key 1), ascending for order
// 0 and descending for 1. Another order leaves the list untouched. The entries must not be null,
// as each one's id is read.
void XqbListScene::sortXQBList(std::vector<engine::RefPtr<XQBMst>>& combos, int key, int order) {
    if (order != 0 && order != 1) return;
    auto value = [key](const XQBMst* combo) {
        if (key == 0) return combo->getDictSortValue();
        if (key == 1) return memberCount(combo);
        // With another key all records get the same value, so what the comparator does with its
        // other fields decides, and the stable sort keeps the present order of equal ones.
        return 0;
    };
    std::vector<XQBDictSortStruct> records;
    records.reserve(combos.size());
    for (const engine::RefPtr<XQBMst>& combo : combos)
        records.push_back({value(combo.get()), 0, combo->getXqbID(), combo.get()});
    std::stable_sort(records.begin(), records.end(), order == 0 ? XQBDictSortStruct::asc : XQBDictSortStruct::desc);
    std::vector<engine::RefPtr<XQBMst>> sorted;
    sorted.reserve(records.size());
    // The sort records hold plain pointers, so combos must keep its references until the new list
    // has taken its own; the swap comes last for that reason.
    for (const XQBDictSortStruct& r : records) sorted.emplace_back(r.combo);
    combos.swap(sorted);
}

// The rows stay while a pushed screen is over the list, to be seen again
// on its return; a list that pops itself clears its layers on the way out.
void XqbListScene::onSceneInvisible() { GameScene::onSceneInvisible(); }

void XqbListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_slideIn) {
        slideInSubHeader();
        slideInWorkLayer();
    }
    // Cleared after use, so that a later return from a screen that does not ask for the slide
    // shows the list in place.
    _slideIn = false;
    // The screens below stay as they are, out of reach, under this list.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    // A screen pushed above may have switched layers off, so the list's own are turned on again at
    // each return.
    setLayerActive(_baseLayer, getTopLayer(), true);
    setLayerVisible(_baseLayer, getTopLayer(), true);
}

// The list clears its layers here because onSceneInvisible leaves them drawn. Returning true
// reports the back press as handled.
bool XqbListScene::touchBackPressed() {
    playCancelSe();
    clearLayer(_baseLayer, getTopLayer());
    popScene();
    return true;
}

XqbUnitListScene::XqbUnitListScene() : XqbListScene(SCENE_ID) {
    setName("XqbUnitListScene");
    setThumbTouchable(false);
}

XqbArmsListScene::XqbArmsListScene() : XqbListScene(SCENE_ID) {
    setName("XqbArmsListScene");
    setThumbTouchable(false);
}

namespace {

// True when the record's condition holds this very kind and id. The kind must be compared too,
// since a unit and an arms may share a number. A null record has no members and gives false.
bool names(const XQBMst* combo, int kind, int id) {
    for (const auto& member : XqbListScene::conditionMembers(combo))
        if (member.first == kind && member.second == id) return true;
    return false;
}

}  // namespace

// Takes each record that names the unit, without looking at the dictionary flag or the player's
// switches as the general list does. With no unit set the list stays empty.
void XqbUnitListScene::createInfoList() {
    resetInfoList();
    if (!_unit) return;
    for (XQBMst* combo : XQBMstList::shared()->getList())
        if (names(combo, UNIT_KIND, _unit->getUnitID())) addInfo(combo);
}

void XqbListScene::loadRecordHeaderFiles() {
    loadLayout(LAYOUT_UNIT_DICT_DESC);
    loadSpriteFrame("quest.plist", "quest.png");
}

// Draws the number, name, stars and element of one unit or arms into the sub-header layer. A part
// whose layout entry is missing is left out and the others are still drawn.
void XqbListScene::drawRecordSubHeader(int number, const std::string& name, int rarity, int element) {
    const int layer = LayerManager::LAYER_SUB_HEADER;
    // One label of the layout stands for all of it: if that entry is not cached, the header's
    // layout and sheet are loaded now.
    LayerManager* layers = LayerManager::getInstance();
    // The sub-header may come before the list's own initialisation.
    if (!getCacheLayout("unit_no_label")) loadRecordHeaderFiles();
    clearLayer(layer);
    if (!layers->get(layer)) return;
    // Draws nothing when the layout entry or the sprite frame is missing. dx shifts the sprite to
    // the right of the entry's origin.
    auto sprite = [&](const std::string& frame, const LayoutCache* at, float dx, int z) {
        GameSprite* shown = at ? GameSprite::createWithSpriteFrameName(frame) : nullptr;
        if (shown) layers->addSprite(layer, shown, at->rect.origin.x + dx, at->rect.origin.y, z);
    };
    sprite("header_title_base_s.png", getCacheLayout("sub_header_base"), 0, 0);
    if (const LayoutCache* at = getCacheLayout("unit_no_label"))
        GraphicUtils::drawString(layer, "No." + std::to_string(number), at, engine::Color3B::WHITE, 4, 0, false, true);
    if (const LayoutCache* at = getCacheLayout("unit_name_label"))
        GraphicUtils::drawString(layer, name, at, engine::Color3B::WHITE, 4, 0, false, true);
    // Stars overlap by 8: with an entry 30 wide the step is 22, so three stars stand at 0, 22 and
    // 44.
    if (const LayoutCache* stars = getCacheLayout("unit_reality"))
        for (int i = 0; i < rarity; ++i)
            sprite("raritystar_middle.png", stars, (stars->rect.size.width - 8) * static_cast<float>(i), 2);
    if (const LayoutCache* at = getCacheLayout("unit_elem_value"))
        if (GameSprite* icon = GameUtils::getElementIcon(element, at->rect.size.width, at->rect.size.height))
            layers->addSprite(layer, icon, at->rect.origin.x, at->rect.origin.y, 1);
    // Comes after the layer was cleared, which would otherwise take the button away again.
    setBackBtn();
}

void XqbUnitListScene::initialize() {
    loadRecordHeaderFiles();
    XqbListScene::initialize();
}

void XqbArmsListScene::initialize() {
    loadRecordHeaderFiles();
    XqbListScene::initialize();
}

// Without a unit there is nothing to describe, and the common sub-header is shown. The number
// shown is the unit's dictionary position, not its id.
void XqbUnitListScene::initSubHeader() {
    if (!_unit) {
        GameScene::initSubHeader();
        return;
    }
    drawRecordSubHeader(_unit->getDictionaryBit(), _unit->getUnitName(), _unit->getRare(), _unit->getElement());
}

// The arms counterpart of the unit list: the kind passed to names keeps out records that merely
// name a unit with the same number.
void XqbArmsListScene::createInfoList() {
    resetInfoList();
    if (!_arms) return;
    for (XQBMst* combo : XQBMstList::shared()->getList())
        if (names(combo, ARMS_KIND, _arms->getArmsID())) addInfo(combo);
}

void XqbArmsListScene::initSubHeader() {
    if (!_arms) {
        GameScene::initSubHeader();
        return;
    }
    // For arms the dictionary switch id serves as the number shown, the same value that finds the
    // arms' flag in the player's switch text.
    drawRecordSubHeader(_arms->getDictionarySwitchID(), _arms->getName(), _arms->getRare(), _arms->getElement());
}
