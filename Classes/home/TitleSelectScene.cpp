/*
 * Lets the player build a title from words, pick its color, and sort or filter the word list
 * through a dialog that is pushed on top. An edit is written to UserTeamInfo and UserState at once
 * and then passes through afterChange, which compares it with the values held on entry; the update
 * request waits until the scene goes out of sight. Layers 3 to 5 carry the word list, 6 to 8 the
 * color list, and layer 2 the tabs. The dialog works on its own copy of the settings and stores
 * them in the shared TitleSortInfo on decide, after which onSceneVisible rebuilds both lists.
 */
#include "home/TitleSelectScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kWordFont = "HiraKakuProN-W6";
constexpr const char* kNumTable = "font/common_num32_font.fnt";
constexpr const char* kNumImage = "font/common_num32_font.png";
constexpr int kWordColumns = 3;
constexpr int kColorColumns = 5;
constexpr float kGapX = 24;
constexpr float kGapY = 12;
const Color3B kWhite(255, 255, 255);

// Places a sprite by its top left corner, so layout origins can be passed in unchanged. A negative
// tag leaves the sprite untagged, which keeps it out of the tag tests for touches. Gives null when
// the sprite cannot be created.
GameSprite* spriteAt(int layer, const std::string& frame, float x, float y, int tag = -1) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(x, y);
    if (tag >= 0) sprite->setTag(tag);
    LayerManager::getInstance()->addChild(layer, sprite);
    return sprite;
}

// The plate stretched over the control's rectangle.
GameSprite* plateOver(int layer, const std::string& frame, const LayoutCache* at, int tag = -1) {
    if (!at) return nullptr;
    GameSprite* plate = spriteAt(layer, frame, at->rect.origin.x, at->rect.origin.y, tag);
    // The size test keeps the divisions below from dividing by zero. Width and height scale
    // separately: a 100 by 50 plate over a 250 by 50 control gets scales 2.5 and 1.
    if (plate && plate->getContentSize().width > 0 && plate->getContentSize().height > 0) {
        plate->setScaleX(at->rect.size.width / plate->getContentSize().width);
        plate->setScaleY(at->rect.size.height / plate->getContentSize().height);
    }
    return plate;
}

// Lengths 1 to 5 have a flag each and everything from 6 up shares the last one: length 3 tests
// index 2, length 8 tests index 5. A length of 0 counts as 1, so the index never drops below 0.
// The flags must already be loaded for the right scene, which filterTitleList does.
bool wordShown(const TitleSortInfo* sort, const TitleMst* word) {
    const int length = std::max(1, word->getLength());
    const int bit = length >= 6 ? TitleSortInfo::getBitCharNum(5) : TitleSortInfo::getBitCharNum(length - 1);
    // A set flag hides the words of that length.
    return !sort->getFilterState(bit);
}

}  // namespace

// ---------------------------------------------------------------- sort entries

bool titleSortStruct::asc(const titleSortStruct& a, const titleSortStruct& b) {
    // Value decides first, then reading, then id, so entries with different ids never compare
    // equal and the order does not depend on the input.
    if (a.value != b.value) return a.value < b.value;
    if (a.reading != b.reading) return a.reading < b.reading;
    return a.id < b.id;
}

// Only value and reading are reversed. The id still runs upwards, so words that tie on both keep
// the same relative order in either direction.
bool titleSortStruct::desc(const titleSortStruct& a, const titleSortStruct& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.reading != b.reading) return a.reading > b.reading;
    return a.id < b.id;
}

// ---------------------------------------------------------------- rules

std::vector<TitleMst*> TitleSelectScene::filterTitleList(const std::vector<TitleMst*>& list) {
    TitleSortInfo* sort = TitleSortInfo::shared();
    // Called for its effect on the shared object: it brings in the settings kept for this scene.
    // The dialog uses the same object, and setNoun reads the sort key and order from it right
    // after this function, so the call has to come before both.
    sort->getFlgWithSceneID(SCENE_ID);
    std::vector<TitleMst*> shown;
    for (TitleMst* word : list)
        if (word && wordShown(sort, word)) shown.push_back(word);
    return shown;
}

// Key 0 gives the same value for every word, which leaves the decision to the reading in the
// comparators.
int TitleSelectScene::getSortTitleValue(int sortKey, const TitleMst* word) {
    return sortKey == 1 && word ? word->getLength() : 0;
}

// An order other than 0 or 1 returns the list as it came. Entries must not be null, because their
// id is read without a test; filterTitleList has dropped nulls before setNoun calls this. With key
// 1 and order 1, ids 7, 3 and 5 of lengths 2, 4 and 2 come out as 3, 5, 7: the longest first, then
// the tie by rising id.
std::vector<TitleMst*> TitleSelectScene::sortTitleList(const std::vector<TitleMst*>& list, int sortKey, int order) {
    if (order != 0 && order != 1) return list;
    std::vector<titleSortStruct> entries;
    for (TitleMst* word : list) {
        titleSortStruct entry;
        entry.value = getSortTitleValue(sortKey, word);
        // Key 0 orders by reading; key 1 by length alone.
        if (sortKey == 0) entry.reading = word->getDescription();
        entry.id = word->getId();
        entry.word = word;
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), order == 0 ? titleSortStruct::asc : titleSortStruct::desc);
    std::vector<TitleMst*> sorted;
    for (const titleSortStruct& entry : entries) sorted.push_back(entry.word);
    return sorted;
}

// ---------------------------------------------------------------- scene

TitleSelectScene::TitleSelectScene() {
    setName("TitleSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    // The title and color on entry serve twice: afterChange compares against them to see whether
    // anything differs, and onSceneInvisible puts the title back if it was left empty. They have
    // to be taken before the first edit.
    _entryTitle = UserTeamInfo::shared()->getTitleInfo();
    _entryColor = UserTeamInfo::shared()->getTitleColorID();
}

void TitleSelectScene::initialize() {
    for (const char* sheet : {"menu", "unit2", "player", "tablabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    for (const char* group : {"unit", "weapon"}) GameUtils::groupBindCpk(group);
    clearWorkLayer();
    setBaseLayer();
    // Both layouts come before the drawing calls below, since these look up their positions in the
    // layout cache and skip whatever control they do not find.
    loadLayout(LAYOUT_TITLE_SELECT);
    loadLayout(LAYOUT_TITLE_COLOR_SELECT);
    changeTitleLabel();
    updateRemainLabel();
    // Runs ahead of updateSortFilterBtn because it loads this scene's filter settings, which that
    // button's look depends on.
    setNoun();
    setColor();
    updateSortFilterBtn();
    updateTabBtn();
    updateBeneathBtn();
    updateLayerState();
}

void TitleSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(57, 175, getText("PLAYER_INFO_TITLE_NAME"), true, false, false);
}

void TitleSelectScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Must come first: plateOver below gets its rectangle back from the cache by the control's
    // name, and draws nothing when the lookup gives null.
    setCacheLayout(control);
    if (control->name == "title_select_frame") {
        plateOver(BOX_LAYER, "list_plate1.png", getCacheLayout(control->name), TITLE_BOX_TAG);
    } else if (control->name == "remain_char_icon") {
        spriteAt(BOX_LAYER, "txt_remain_countword.png", control->rect.origin.x, control->rect.origin.y);
    }
}

// Measures the title that is currently stored, not a candidate. A new word therefore has to be
// stored before its effect on the length can be known, which is how addWord uses it.
int TitleSelectScene::getTitleLength() const {
    return CommonUtils::getStringLength(GameUtils::createTitleString(UserTeamInfo::shared()->getTitleInfo()));
}

// Draws the label anew each time, since both text and color may have changed. The old label is
// taken off its parent and released first, or the new text would lie over the old one.
void TitleSelectScene::changeTitleLabel() {
    if (_titleLabel && _titleLabel->getParent()) _titleLabel->removeFromParent();
    _titleLabel.reset();
    const LayoutCache* at = getCacheLayout("title_text_label");
    if (!at) return;
    const UserTeamInfo* team = UserTeamInfo::shared();
    // Named so that it lives until the function returns; an unnamed temporary would be destroyed
    // before drawString runs.
    UserFontSetting::CSetting font(kWordFont);
    _titleLabel = GraphicUtils::drawString(BOX_LAYER, GameUtils::createTitleString(team->getTitleInfo()), at->rect.origin.x,
                                           at->rect.origin.y, at->rect.size.width, at->rect.size.height,
                                           GameUtils::getTitleColor3B(team->getTitleColorID()), 4, 30, 0, false, true, 1);
}

// The label is created on the first call and later calls replace its text alone, so it can be
// called after any edit without stacking labels.
void TitleSelectScene::updateRemainLabel() {
    const LayoutCache* at = getCacheLayout("remain_char_num");
    if (!at) return;
    const std::string text = std::to_string(getRemaining());
    if (_remainLabel) {
        _remainLabel->setString(text);
        return;
    }
    _remainLabel = BitmapLabelEx::createV3(BOX_LAYER, 1, at->rect.origin.x, at->rect.origin.y, text, 0.6f, kNumTable,
                                          kNumImage, true);
}

// Rebuilds the word list and its plates together. The two must stay in step, because a plate's tag
// is WORD_TAG_BASE plus the word's index in _words, and onTouchEnded turns a touched tag back into
// a word through that index.
void TitleSelectScene::setNoun() {
    clearLayer(3);
    _words = filterTitleList(TitleMstList::shared()->getObjectListAtSwicth());
    const TitleSortInfo* sort = TitleSortInfo::shared();
    // The sort key and order are read after filterTitleList has loaded them for this scene; read
    // earlier, they could belong to another scene's settings.
    _words = sortTitleList(_words, sort->getSortState(), sort->getOrderFlg());
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* base = getCacheLayout("title_tab_base");
    if (area)
        GraphicUtils::drawSystemWindow(2, area->rect.origin.x, area->rect.origin.y, area->rect.size.width,
                                       area->rect.size.height * 1.5f, false);
    if (!base) return;
    const float w = base->rect.size.width, h = base->rect.size.height;
    UserFontSetting::CSetting font(kWordFont);
    for (size_t i = 0; i < _words.size(); ++i) {
        // Cells fill row by row, three to a row. Index 7 falls in column 1 and row 2, so it stands
        // one step of w + 24 to the right and two steps of h + 12 down.
        const float x = base->rect.origin.x + static_cast<float>(i % kWordColumns) * (w + kGapX);
        const float y = base->rect.origin.y + static_cast<float>(i / kWordColumns) * (h + kGapY);
        GameSprite* plate = spriteAt(3, "player_title_txt_frame.png", x, y, WORD_TAG_BASE + static_cast<int>(i));
        if (plate && plate->getContentSize().width > 0) plate->setScale(w / plate->getContentSize().width);
        GraphicUtils::drawString(3, _words[i]->getName(), x, y, w, h, kWhite, 5, 30, 0, false, true, 1);
    }
    GameLayer* layer = getLayer(3);
    if (!layer || !area) return;
    // Rounds up so that a partly filled row counts: 7 words give (7 + 2) / 3 = 3 rows, and an
    // empty list gives 0.
    const int rows = (static_cast<int>(_words.size()) + kWordColumns - 1) / kWordColumns;
    const float height = 20 + (h + kGapY) * static_cast<float>(rows);
    // The same layer is reused when the filter changes, so a clip set for a longer list is removed
    // before deciding whether this one needs any.
    layer->clearClip();
    if (height > area->rect.size.height) {
        layer->setClip(getCacheLayout("clip_area") ? getCacheLayout("clip_area") : area);
        layer->setScrollArea(area);
        if (const LayoutCache* bar = getCacheLayout("scroll_bar"))
            ScrollBar::create(layer, getLayer(4), &bar->rect, height - area->rect.size.height, true);
    } else {
        // A list that fits must also undo what a longer one left behind, or the layer could keep
        // its bar and scroll range after a filter has shortened the list.
        layer->setScrollBarVisible(false);
        layer->setScrollHeight(0, 0);
    }
}

// Colors are neither filtered nor sorted. Tags follow the index in _colors, as with the words, and
// only the topmost of a cell's three pictures carries one, so a cell answers to a single tag.
void TitleSelectScene::setColor() {
    clearLayer(6);
    _colors = ColorMstList::shared()->getObjectListAtSwicth();
    const LayoutCache* area = getCacheLayout("scroll_area_c");
    const LayoutCache* base = getCacheLayout("color_tab_base");
    if (area)
        GraphicUtils::drawSystemWindow(6, area->rect.origin.x, area->rect.origin.y, area->rect.size.width,
                                       area->rect.size.height * 1.5f, false);
    if (!base) return;
    const float w = base->rect.size.width, h = base->rect.size.height;
    for (size_t i = 0; i < _colors.size(); ++i) {
        const float x = base->rect.origin.x + static_cast<float>(i % kColorColumns) * (w + kGapX);
        const float y = base->rect.origin.y + static_cast<float>(i / kColorColumns) * (h + kGapY);
        if (GameSprite* bg = spriteAt(6, "player_title_color_bg.png", x, y))
            bg->setColor(GameUtils::getTitleColor3B(_colors[i]->getColorID()));
        spriteAt(6, "player_title_color_frame.png", x, y);
        spriteAt(6, "player_title_color_gradation.png", x, y, COLOR_TAG_BASE + static_cast<int>(i));
    }
    const int rows = (static_cast<int>(_colors.size()) + kColorColumns - 1) / kColorColumns;
    GameLayer* layer = getLayer(6);
    // Up to four rows, that is 20 colors, the list stays without clip and scrolling. The 21st
    // color makes (21 + 4) / 5 = 5 rows and goes on to the height test.
    if (!layer || !area || rows <= 4) return;
    const float height = 20 + (h + kGapY) * static_cast<float>(rows);
    if (height > area->rect.size.height) {
        layer->setClip(getCacheLayout("clip_area_c") ? getCacheLayout("clip_area_c") : area);
        layer->setScrollArea(area);
        if (const LayoutCache* bar = getCacheLayout("scroll_bar_c"))
            ScrollBar::create(layer, getLayer(7), &bar->rect, height - area->rect.size.height, true);
    } else {
        layer->setScrollBarVisible(false);
    }
}

// The pictures are chosen when the button is created, so it has to be created again after anything
// that may change the filter: the remove-filter button and the return from the dialog both do so.
void TitleSelectScene::updateSortFilterBtn() {
    const bool filtered = TitleSortInfo::shared()->isFilterUse();
    SpriteButton::createWithSpriteFrameName(BOX_LAYER, 548, 170, SORT_TAG,
                                            filtered ? "btn_square_sub_red1.png" : "btn_square_sub1.png",
                                            filtered ? "btn_square_sub_label_filteruse.png"
                                                     : "btn_square_sub_label_sortfilter.png",
                                            filtered ? "btn_square_sub_red1.png" : "btn_square_sub1.png",
                                            filtered ? "btn_square_sub_label_filteruse.png"
                                                     : "btn_square_sub_label_sortfilter.png",
                                            2);
}

void TitleSelectScene::updateTabBtn() {
    struct Tab {
        const char* control;
        const char* selectedLabel;
        const char* normalLabel;
        int tag;
    };
    // The position in this table is the value of _tab: 0 for words, 1 for colors. Reordering the
    // rows would mark the wrong tab as selected.
    static const Tab kTabs[] = {{"tab_1", "tab_two_label_title2.png", "tab_two_label_title1.png", WORD_TAB_TAG},
                                {"tab_2", "tab_two_label_color2.png", "tab_two_label_color1.png", COLOR_TAB_TAG}};
    for (int i = 0; i < 2; ++i) {
        const LayoutCache* at = getCacheLayout(kTabs[i].control);
        if (!at) continue;
        const bool selected = _tab == i;
        spriteAt(2, selected ? "tab_two2.png" : "tab_two1.png", at->rect.origin.x, at->rect.origin.y, kTabs[i].tag);
        spriteAt(2, selected ? kTabs[i].selectedLabel : kTabs[i].normalLabel, at->rect.origin.x, at->rect.origin.y);
    }
}

// Each list has its own button bar, on layer 5 for words and 8 for colors, so that
// updateLayerState can swap the bar along with the list. Nothing is cleared here; a caller that
// redraws has to empty both layers first, as onSceneVisible does.
void TitleSelectScene::updateBeneathBtn() {
    plateOver(5, "function_plate.png", getCacheLayout("btn_frame"));
    if (const LayoutCache* at = getCacheLayout("back_btn"))
        SpriteButton::createLargeBtnWithSpriteFrameName(5, at->rect.origin.x, at->rect.origin.y, ONE_DELETE_TAG,
                                                        "btn_middle_label_onedelete.png",
                                                        "btn_middle_label_onedelete.png", 1);
    if (const LayoutCache* at = getCacheLayout("reset_btn"))
        SpriteButton::createLargeBtnWithSpriteFrameName(5, at->rect.origin.x, at->rect.origin.y, RESET_TAG,
                                                        "btn_middle_label_reset.png", "btn_middle_label_reset.png", 1);
    plateOver(8, "function_plate.png", getCacheLayout("btn_frame"));
    if (const LayoutCache* at = getCacheLayout("reset_btn_c"))
        SpriteButton::createLargeBtnWithSpriteFrameName(8, at->rect.origin.x, at->rect.origin.y, COLOR_RESET_TAG,
                                                        "btn_middle_label_reset.png", "btn_middle_label_reset.png", 1);
}

// Visibility and activity are switched together so that the hidden list does not stay active under
// the shown one. Layer 2 belongs to neither group, since the tabs must work with both lists.
void TitleSelectScene::updateLayerState() {
    const bool words = _tab == 0;
    for (int layer : {3, 4, 5}) {
        setLayerVisible(layer, words);
        setLayerActive(layer, words);
    }
    for (int layer : {6, 7, 8}) {
        setLayerVisible(layer, !words);
        setLayerActive(layer, !words);
    }
}

// Any value other than 1 selects the words, so _tab stays 0 or 1 as the tests elsewhere expect.
void TitleSelectScene::selectTab(int tab) {
    _tab = tab == 1 ? 1 : 0;
    clearLayer(2);
    // The windows behind the lists stand on layer 2 with the tabs.
    if (const LayoutCache* area = getCacheLayout(_tab == 0 ? "scroll_area" : "scroll_area_c"))
        GraphicUtils::drawSystemWindow(2, area->rect.origin.x, area->rect.origin.y, area->rect.size.width,
                                       area->rect.size.height * 1.5f, false);
    // updateTabBtn adds pictures without removing the earlier ones, so it depends on the clear
    // above. It follows the window so that the tabs are added after it.
    updateTabBtn();
    updateLayerState();
}

// ---------------------------------------------------------------- changes

void TitleSelectScene::storeTitle(const std::vector<int>& ids) {
    // The title is held in two places and both are written here with the same converted text. An
    // edit that reached just one of them would leave the two disagreeing.
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setTitleInfo(UserTeamInfo::convertTitleInfoCSV(ids));
    UserState::shared()->setPlayerTitleInfo(team->getTitleInfo());
}

// The edits end here once the new value is stored, because both labels and the comparison read the
// stored title.
void TitleSelectScene::afterChange() {
    changeTitleLabel();
    updateRemainLabel();
    const UserTeamInfo* team = UserTeamInfo::shared();
    // Once set the flag stays: adding a word and taking it off still sends.
    if (team->getTitleInfo() != _entryTitle || team->getTitleColorID() != _entryColor) _changed = true;
}

// Stores the longer title first, measures it, and takes the word off again if it is too long. The
// same word may be added more than once, as nothing here looks for duplicates.
bool TitleSelectScene::addWord(int wordId) {
    std::vector<int> ids = UserTeamInfo::shared()->getTitleInfoAtVectorData();
    ids.push_back(wordId);
    storeTitle(ids);
    // A title of exactly MAX_TITLE_LENGTH is still accepted; the first character beyond it
    // triggers the rollback.
    if (getTitleLength() > MAX_TITLE_LENGTH) {
        ids.pop_back();
        storeTitle(ids);
        changeNoticeScene(NOTICE_TITLE, getText("OVER_TITLE_SETTING"), true, std::string());
        afterChange();
        return false;
    }
    afterChange();
    return true;
}

void TitleSelectScene::removeLastWord() {
    std::vector<int> ids = UserTeamInfo::shared()->getTitleInfoAtVectorData();
    if (ids.empty()) return;
    // Words are kept in the order they were added, so the last id is the most recent one.
    ids.pop_back();
    storeTitle(ids);
    afterChange();
}

// An empty title is allowed while the scene is open, but touchBackPressed will not leave with it.
void TitleSelectScene::resetTitle() {
    storeTitle({});
    afterChange();
}

void TitleSelectScene::selectColor(int colorId) {
    UserTeamInfo::shared()->setTitleColorID(colorId);
    UserState::shared()->setPlayerTitleColorID(colorId);
    afterChange();
}

// Goes through selectColor so that both stored copies, the label and the changed flag follow as
// for a tapped color.
void TitleSelectScene::resetColor() { selectColor(ColorMstList::getDefaultColorID()); }

void TitleSelectScene::touchRemoveFilterBtn() {
    playCancelSe();
    // The scene id is passed because setNoun below loads this scene's settings again before it
    // filters.
    TitleSortInfo::shared()->selectAllFilter(SCENE_ID);
    setNoun();
    updateSortFilterBtn();
    // The layer outlives its cells, so its old offset is reset by hand; the rebuilt list then
    // starts at its first row.
    if (GameLayer* layer = getLayer(3)) layer->setScrollPosition(Vec2());
}

void TitleSelectScene::pushSortFilterScene(int firstLayer, int lastLayer) {
    RefPtr<TitleSortScene> sort(new TitleSortScene());
    sort->setParam(firstLayer, lastLayer, SCENE_ID);
    sort->setSubheaderString(getText("PLAYER_INFO_TITLE_NAME"));
    // Set before the push, because the flag tells the other methods that the scene is merely
    // covered: touches are ignored, onSceneInvisible sends nothing, and onSceneVisible knows that
    // it has to rebuild.
    _sortOpen = true;
    // The dialog's mask covers the lists; sliding or fading every work layer
    // would take the dialog's own layers with them.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setFadeOutLayerFlg(false);
    pushScene(sort.get());
}

// ---------------------------------------------------------------- touches and leaving

bool TitleSelectScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The sort button reacts when the touch begins. Once the dialog is open the flag blocks a
    // second push, and the end of the same touch is dropped in onTouchEnded.
    if (!touch || _sortOpen) return true;
    if (isTouchTag(touch, BOX_LAYER, SORT_TAG) || isTouchTag(touch, BOX_LAYER, SORT_TAG2)) {
        playOkSe();
        pushSortFilterScene(2, BOX_LAYER);
    }
    return true;
}

void TitleSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || _sortOpen) return;
    if (isTouchTag(touch, BOX_LAYER, TITLE_BOX_TAG)) {
        playOkSe();
        return;
    }
    if (isTouchTag(touch, BOX_LAYER, REMOVE_FILTER_TAG)) {
        touchRemoveFilterBtn();
        return;
    }
    if (isTouchTag(touch, 2, WORD_TAB_TAG) || isTouchTag(touch, 2, COLOR_TAB_TAG)) {
        playOkSe();
        selectTab(isTouchTag(touch, 2, COLOR_TAB_TAG) ? 1 : 0);
        return;
    }
    // The tab is tested along with the tag so that a button of the hidden list cannot act,
    // whatever the tag test reports for a hidden layer.
    if (_tab == 0 && isTouchTag(touch, 5, ONE_DELETE_TAG)) {
        playCancelSe();
        removeLastWord();
        return;
    }
    if (_tab == 0 && isTouchTag(touch, 5, RESET_TAG)) {
        playCancelSe();
        resetTitle();
        return;
    }
    if (_tab == 1 && isTouchTag(touch, 8, COLOR_RESET_TAG)) {
        playCancelSe();
        resetColor();
        return;
    }
    const Vec2 at = touch->getLocationInView();
    auto inside = [&](const char* name) {
        const LayoutCache* area = getCacheLayout(name);
        return area && area->rect.containsPoint(at);
    };
    // Cells scrolled out of the frame still exist on the layer, so the finger must be inside the
    // scroll area before any tag is tried. Otherwise a tap on the buttons or tabs could pick a
    // clipped word behind them.
    if (_tab == 0 && inside("scroll_area")) {
        for (size_t i = 0; i < _words.size(); ++i) {
            if (!isTouchTag(touch, 3, WORD_TAG_BASE + static_cast<int>(i))) continue;
            playOkSe();
            addWord(_words[i]->getId());
            return;
        }
    }
    if (_tab == 1 && inside("scroll_area_c")) {
        for (size_t i = 0; i < _colors.size(); ++i) {
            if (!isTouchTag(touch, 6, COLOR_TAG_BASE + static_cast<int>(i))) continue;
            playOkSe();
            selectColor(_colors[i]->getColorID());
            return;
        }
    }
}

bool TitleSelectScene::touchBackPressed() {
    playCancelSe();
    // With no words chosen the player gets a notice and the scene stays. Both paths return true.
    if (UserTeamInfo::shared()->getTitleInfoCount() == 0) {
        changeNoticeScene(NOTICE_TITLE, getText("NONE_TITLE_SETTING"), true, std::string());
        return true;
    }
    changeScene(getBackSceneID());
    slideOutWorkLayer();
    slideOutSubHeader();
    return true;
}

void TitleSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isInitialized()) {
        showHeader(0, false);
        showFooter(0, false);
    }
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
    if (!_sortOpen) return;
    // Back from the sort dialog: both lists and the buttons again, from the top.
    _sortOpen = false;
    // setNoun and setColor empty layers 3 and 6 themselves, but the tab layer and the two button
    // bars have to be emptied here or they would be drawn twice.
    clearLayer(2);
    clearLayer(5);
    clearLayer(8);
    setNoun();
    setColor();
    updateSortFilterBtn();
    // Passing the current tab keeps the player on the same list. The call also clears layer 2
    // again, replacing the window that setNoun has just drawn with the one for that tab, and sets
    // the layers' visibility anew.
    selectTab(_tab);
    updateBeneathBtn();
    if (GameLayer* layer = getLayer(3)) layer->setScrollPosition(Vec2());
}

void TitleSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Being covered by the dialog also brings the scene here, so that case is left out. However
    // many edits were made, they lead to one request, queued when the scene is really left.
    if (_sortOpen || !_changed) return;
    UserTeamInfo* team = UserTeamInfo::shared();
    if (team->getTitleInfoCount() > 0) {
        ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
        return;
    }
    // An emptied title is not left behind: the entry title comes back.
    team->setTitleInfo(_entryTitle);
    UserState::shared()->setPlayerTitleInfo(_entryTitle);
}

// ---------------------------------------------------------------- the sort dialog

namespace {
constexpr const char* kPlateOn = "sort_btn_large2.png";
constexpr const char* kPlateOff = "sort_btn_large1.png";
// Indexed by sort key: 0 for reading, 1 for word length.
const char* const kSortLabels[] = {"sort_btn_large_label_syllabary.png", "sort_btn_large_label_wordcount.png"};
// Indexed like the length flags, from one character at 0 to six and more at 5, so the order must
// match the indexes given to getBitCharNum.
const char* const kFilterLabels[] = {"sort_btn_short_label_one.png",  "sort_btn_short_label_two.png",
                                     "sort_btn_short_label_three.png", "sort_btn_short_label_four.png",
                                     "sort_btn_short_label_five.png", "sort_btn_short_label_sixall.png"};
}  // namespace

TitleSortScene::TitleSortScene() {
    setName("TitleSortScene");
    setMySceneID(SCENE_ID);
}

void TitleSortScene::setParam(int firstLayer, int lastLayer, int sceneId) {
    // The scene whose settings are edited, kept apart from the dialog's own SCENE_ID because
    // pushDecideButton stores under it.
    _editedSceneId = sceneId;
    TitleSortInfo* sort = TitleSortInfo::shared();
    sort->getFlgWithSceneID(sceneId);
    // The dialog edits this working copy. The shared settings take the player's choices in
    // pushDecideButton.
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstLayer, lastLayer);
}

void TitleSortScene::initialize() {
    // The drawing methods below find their controls in the layout cache, so the four layouts are
    // loaded before the base class takes over.
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, "layout/sort/BaseFilterArea.csv", LAYOUT_TITLE_INFO_SORT,
                             LAYOUT_TITLE_INFO_FILTER})
        loadLayout(path);
    SortFilterBaseScene::initialize();
}

void TitleSortScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(57, 175, getText("PLAYER_INFO_TITLE_NAME"), true, false, false);
}

void TitleSortScene::updateSortBtn() {
    for (int key = 0; key < 2; ++key) {
        // Control names count from 1 while keys count from 0, so key 1 stands on "sort_btn_2".
        const LayoutCache* at = getCacheLayout("sort_btn_" + std::to_string(key + 1));
        if (!at) continue;
        setChangeBtn2(at->rect.origin.x, at->rect.origin.y, getSortLayer(), SORT_TAG_BASE + key, checkSortState(key),
                      kPlateOn, kPlateOff, kSortLabels[key], kSortLabels[key], 1.0f);
    }
    changeOrderBtn();
}

// Choosing a key also sets its direction: readings run upwards and lengths start with the longest.
// Tapping the current key again therefore undoes a direction chosen by hand.
void TitleSortScene::chooseSortKey(int key) {
    if (key != 0 && key != 1) return;
    setSortState(key);
    setDescending(key == 1);
}

void TitleSortScene::drawFilterUI() {
    const LayoutCache* area = getCacheLayout("char_num_area");
    // The controls' heights are relative to "char_num_area": with the area at 200, a control at 30
    // is drawn at 230. updateFilterBtn adds the same offset, so caption and buttons move together.
    const float dy = area ? area->rect.origin.y : 0;
    if (const LayoutCache* cap = getCacheLayout("six_cap"))
        spriteAt(getFilterScrollLayer(), "filter_label_wordcount.png", cap->rect.origin.x, cap->rect.origin.y + dy);
}

void TitleSortScene::updateFilterBtn(int) {
    const LayoutCache* area = getCacheLayout("char_num_area");
    const float dy = area ? area->rect.origin.y : 0;
    for (int i = 0; i < 6; ++i) {
        const LayoutCache* at = getCacheLayout("six_btn_" + std::to_string(i + 1));
        if (!at) continue;
        // The tag, FILTER_TAG_BASE + 1 + i, and the flag index i must be the same pair that
        // resistFilterBtn registers, or a tap would switch a different length from the one shown.
        setChangeBtn2(at->rect.origin.x, at->rect.origin.y + dy, getFilterScrollLayer(), FILTER_TAG_BASE + 1 + i,
                      checkFilterState(TitleSortInfo::getBitCharNum(i)), "sort_btn_short2.png", "sort_btn_short1.png",
                      kFilterLabels[i], kFilterLabels[i], 1.0f);
    }
}

void TitleSortScene::resistFilterBtn() {
    // Clearing first lets the method run again without registering a button twice.
    clearFilterButtons();
    for (int i = 0; i < 6; ++i) registerFilterButton(FILTER_TAG_BASE + 1 + i, TitleSortInfo::getBitCharNum(i));
    setFilterSweep(true);
}

bool TitleSortScene::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    // On the filter page the sort keys are not tested, so a touch there is left to the base class.
    if (!touch || isFilterPage()) return true;
    for (int key = 0; key < 2; ++key) {
        if (!isTouchTag(touch, getSortLayer(), SORT_TAG_BASE + key)) continue;
        chooseSortKey(key);
        updateSortBtn();
        break;
    }
    return true;
}

void TitleSortScene::pushDecideButton() {
    TitleSortInfo* sort = TitleSortInfo::shared();
    sort->setSelectTab(isFilterPage());
    // A key outside 0 and 1 is stored as reading in ascending order, so sortTitleList gets a pair
    // it can handle.
    if (getSortState() != 0 && getSortState() != 1) {
        sort->setSortState(0);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    // The stored bits mark lengths to hide, the same sense in which wordShown reads them.
    sort->setFilterState(getFilterHidden());
    // Comes after the setters so that the complete set is kept under the edited scene's id, from
    // which setNoun loads it on return, and before the base class finishes the decision.
    sort->setFlgWithSceneID(_editedSceneId);
    SortFilterBaseScene::pushDecideButton();
}
