/*
 * Draws a window of player counters and keeps its two recovery timers running. Loading the layout
 * calls setLayoutControl for each control, and two of the controls lay out the kLines table as a
 * column of names and a column of values. Values go from the player's data through an update
 * method to setValue, which touches a label only when its text changes. While the window is up the
 * layers below are switched off, and their earlier states are put back when it goes. The button, a
 * tap and the back keys all end in close.
 */
#include "scene/HeaderWindowScene.h"

#include <algorithm>

#include "constants/ColorPalette.h"
#include "constants/LayoutPaths.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArchiveInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/BookUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The item kind of the key items in the item store.
constexpr int kKeyItemKind = 20;
// Keeps the minutes to three digits, however long the wait.
constexpr int kMaxMinutes = 999;

// Ties a line to its label image and to the method that fills its value, so both columns can be
// built by looping over one table. A new line needs its enum entry, a row here and an update
// method that passes the same id to setValue.
struct LineRow {
    int line;
    const char* image;
    void (HeaderWindowScene::*update)();
};

// In id order: the order of the lines in the window.
const LineRow kLines[] = {
    {HeaderWindowScene::LINE_RANK, "filter_label_rank.png", &HeaderWindowScene::updateRankValue},
    {HeaderWindowScene::LINE_EXP, "filter_label_currentexp.png", &HeaderWindowScene::updateExpValue},
    {HeaderWindowScene::LINE_NEXT_LV_EXP, "filter_label_rank_up.png", &HeaderWindowScene::updateNextLvExpValue},
    {HeaderWindowScene::LINE_ARENA_ORB, "filter_label_arenaorbfull.png",
     &HeaderWindowScene::updateArenaRecoveryTimeValue},
    {HeaderWindowScene::LINE_QUELHUN_ORB, "filter_label_qhorbfull.png",
     &HeaderWindowScene::updateQuelmarhunterRecoveryTimeValue},
    {HeaderWindowScene::LINE_ACHIEVE_POINT, "filter_label_achievementpoint.png",
     &HeaderWindowScene::updateAchievePointValue},
    {HeaderWindowScene::LINE_FRIEND_POINT, "filter_label_bondspoint.png", &HeaderWindowScene::updateFriendPointValue},
    {HeaderWindowScene::LINE_METAL_KEY, "filter_label_metalkey.png", &HeaderWindowScene::updateMetalKeyValue},
    {HeaderWindowScene::LINE_JEWEL_KEY, "filter_label_jewelkey.png", &HeaderWindowScene::updateJewelKeyValue},
    {HeaderWindowScene::LINE_FAME, "filter_label_fame.png", &HeaderWindowScene::updateFameValue},
    {HeaderWindowScene::LINE_FOLLOWER, "filter_label_followers.png", &HeaderWindowScene::updateFollowerValue},
    {HeaderWindowScene::LINE_BOOK_COMPLETE, "filter_label_bookcom.png", &HeaderWindowScene::updateBookCompleteValue},
    {HeaderWindowScene::LINE_TITLE, "filter_label_titlenumber.png", &HeaderWindowScene::updateTitleValue},
};

// The layers below whose touch states the window keeps while it is open.
const std::pair<int, int> kSavedRanges[] = {
    {LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_DEFAULT_MASK},
    {LayerManager::LAYER_UPPER_WORK_FIRST, LayerManager::LAYER_UPPER_WORK_LAST},
    {LayerManager::LAYER_WINDOW_FIRST, LayerManager::LAYER_WINDOW_LAST},
};

}  // namespace

HeaderWindowScene::HeaderWindowScene() {
    setName("HeaderWindowScene");
    setMySceneID(SCENE_ID);
}

// Both columns ask this for each row and leave out the same lines, which keeps names and values
// level. The arena line depends on one switch; the quelhun line needs the area to exist and the
// lab to be open. Other ids are shown when they lie in the enum's range, so -1 or LINE_COUNT gives
// false.
bool HeaderWindowScene::isLineShown(int line) {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    switch (line) {
        case LINE_ARENA_ORB:
            return switches->isOpenArena();
        case LINE_QUELHUN_ORB:
            return AreaMstList::shared()->isExistQuelhun() && switches->isOpenLab();
        default:
            return line >= 0 && line < LINE_COUNT;
    }
}

std::string HeaderWindowScene::formatRecoveryTime(int seconds) {
    // 65 seconds give "1:05" and 59 give "0:59". Only the minutes are capped, so 60005 seconds,
    // which is 1000 minutes and 5 seconds, give "999:05".
    const int minutes = std::min(seconds / 60, kMaxMinutes);
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string HeaderWindowScene::getShownText(int line) const {
    auto it = _shownTexts.find(line);
    // Empty for a line that is not shown as well as for one whose value has not been set yet.
    return it == _shownTexts.end() ? std::string() : it->second;
}

// ---------------------------------------------------------------- building

void HeaderWindowScene::initialize() {
    // The sprite sheet comes first because loading the layout creates sprites by frame name
    // straight away.
    loadSpriteFrame("sort.plist", "sort.png");
    loadLayout(LAYOUT_HEADER_WINDOW, 0, 0);
}

void HeaderWindowScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Cached before anything is drawn, since the branches below pass the cached entry on to the
    // drawing calls.
    setCacheLayout(control);
    const LayoutCache* cached = getCacheLayout(control->name);
    const Rect& r = control->rect;
    if (control->name == "window_area") {
        GraphicUtils::drawSystemWindow(WINDOW_LAYER, cached, Vec2(0, 0), true);
    } else if (control->name == "title") {
        GraphicUtils::drawString(WINDOW_LAYER, getText("HEADER_WINDOW_TITLE"), cached, COLOR_WHITE, 5, 0, false,
                                 true);
    } else if (control->name == "btn_confirm") {
        // The callback holds a plain pointer to the scene, so the button must not outlive it;
        // onSceneInvisible clears the window layer.
        SpriteButton::createWithSpriteFrameName(WINDOW_LAYER, r.origin.x, r.origin.y, "btn_middle1.png",
                                                "btn_middle_label_confirmation.png", "btn_middle2.png",
                                                "btn_middle_label_confirmation.png", [this] {
                                                    playOkSe();
                                                    close();
                                                });
    } else if (control->name == "item_name") {
        drawItemNames(cached);
    } else if (control->name == "item_value") {
        drawItemValues(cached);
    }
}

void HeaderWindowScene::drawItemNames(const LayoutCache* control) {
    float y = control->rect.origin.y;
    for (const LineRow& row : kLines) {
        // A hidden line is skipped before y moves, so it leaves no gap. With the control at y 200
        // and a height of 40, the shown lines sit at 200, 240, 280 and so on.
        if (!isLineShown(row.line)) continue;
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(row.image);
        if (sprite) {
            sprite->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(WINDOW_LAYER, sprite, control->rect.origin.x, y, 0);
            _nameSprites.insert(row.line, sprite);
        }
        // Moves on even when the sprite could not be created, or the names below would slip up
        // against their values.
        y += control->rect.size.height;
    }
}

void HeaderWindowScene::drawItemValues(const LayoutCache* control) {
    const Rect& r = control->rect;
    // Here y is the middle of the line, not its top: a control at 200 with a height of 40 starts
    // at 220, and the label's box begins at 220 - 20 = 200, level with the name.
    float y = r.origin.y + r.size.height / 2;
    for (const LineRow& row : kLines) {
        if (!isLineShown(row.line)) continue;
        // Middle-right in a box whose right edge is the control's and whose
        // middle is the line's: the value ends at (x + width, y).
        StringLabelList* label = GraphicUtils::initString(WINDOW_LAYER, "", r.origin.x, y - r.size.height / 2,
                                                          r.size.width, r.size.height, COLOR_WHITE, 6,
                                                          VALUE_FONT_SIZE, 0, false, true, 0);
        if (label) {
            _valueLabels.insert(row.line, label);
            // The empty entry matches the label's first text and marks the line as present;
            // setValue ignores a line without one.
            _shownTexts[row.line] = std::string();
        }
        y += r.size.height;
    }
    // Runs once all labels exist. Hidden lines are updated too, and setValue drops their text
    // because they have no label.
    for (const LineRow& row : kLines) (this->*row.update)();
}

// ---------------------------------------------------------------- values

void HeaderWindowScene::setValue(int line, const Color3B& colour, const std::string& text) {
    StringLabelList* label = _valueLabels.at(line);
    auto shown = _shownTexts.find(line);
    // Only the text is compared, so a new colour with the same text is not applied. The timers are
    // fine with this, as their colour changes together with the text. The check also spares the
    // label a rebuild on frames where the shown second is still the same.
    if (!label || shown == _shownTexts.end() || shown->second == text) return;
    label->setBaseColor(colour);
    label->changeString(text);
    shown->second = text;
}

void HeaderWindowScene::updateRankValue() {
    setValue(LINE_RANK, COLOR_WHITE, std::to_string(UserTeamInfo::shared()->getLv()));
}

void HeaderWindowScene::updateExpValue() {
    setValue(LINE_EXP, COLOR_WHITE, std::to_string(UserTeamInfo::shared()->getExp()));
}

void HeaderWindowScene::updateNextLvExpValue() {
    const UserTeamInfo* team = UserTeamInfo::shared();
    const TeamLvMst* next = TeamLvMstList::shared()->getObject(team->getLv() + 1);
    // At the top level there is no next record and the rest is 0. Otherwise a next level at 5000
    // and 4200 points held give 800. The cast makes the subtraction run in 64 bits.
    const long long rest = next ? static_cast<long long>(next->getExp()) - team->getExp() : 0;
    setValue(LINE_NEXT_LV_EXP, COLOR_WHITE, std::to_string(rest));
}

void HeaderWindowScene::updateRecoveryTime(int line, int actionPointType, const char* fullTextKey) {
    UserActionPointInfoList* points = UserActionPointInfoList::shared();
    UserActionPointInfo* info = points->getObject(actionPointType);
    // Without a record the label keeps what it shows.
    if (!info) return;
    // The timer is moved on before it is read, so the label shows the new value. This happens for
    // a hidden line as well, since only setValue checks whether there is a label.
    points->decActionRestTimer(actionPointType);
    const int seconds = info->getRestTimer();
    // A timer at 0 or below counts as full and shows the text in green instead of "0:00".
    if (seconds > 0) {
        setValue(line, COLOR_WHITE, formatRecoveryTime(seconds));
    } else {
        setValue(line, COLOR_GREEN, getText(fullTextKey));
    }
}

void HeaderWindowScene::updateArenaRecoveryTimeValue() {
    updateRecoveryTime(LINE_ARENA_ORB, UserActionPointInfoList::ARENA_TICKET, "HEADER_WINDOW_ARENA_ORB_FULL");
}

void HeaderWindowScene::updateQuelmarhunterRecoveryTimeValue() {
    updateRecoveryTime(LINE_QUELHUN_ORB, UserActionPointInfoList::QUELHUN_ORB,
                       "HEADER_WINDOW_QUELMAR_HUNTER_ORB_FULL");
}

void HeaderWindowScene::updateAchievePointValue() {
    setValue(LINE_ACHIEVE_POINT, COLOR_WHITE, std::to_string(UserPointInfoList::shared()->getAchievePoint()));
}

void HeaderWindowScene::updateFriendPointValue() {
    setValue(LINE_FRIEND_POINT, COLOR_WHITE, std::to_string(UserPointInfoList::shared()->getFriendPoint()));
}

void HeaderWindowScene::updateMetalKeyValue() {
    // Both kinds of key are counted in the same item kind and differ only in the id, which comes
    // from the define master.
    const int id = DefineMstList::shared()->getItemIDMetalKey();
    setValue(LINE_METAL_KEY, COLOR_WHITE, std::to_string(UserItemInfoList::shared()->getPossessionCount(kKeyItemKind, id)));
}

void HeaderWindowScene::updateJewelKeyValue() {
    const int id = DefineMstList::shared()->getItemIDJewelKey();
    setValue(LINE_JEWEL_KEY, COLOR_WHITE, std::to_string(UserItemInfoList::shared()->getPossessionCount(kKeyItemKind, id)));
}

void HeaderWindowScene::updateFameValue() {
    setValue(LINE_FAME, COLOR_WHITE, std::to_string(UserArchiveInfoList::shared()->getFamePoint()));
}

void HeaderWindowScene::updateFollowerValue() {
    setValue(LINE_FOLLOWER, COLOR_WHITE, std::to_string(UserTeamInfo::shared()->getFollowerNum()));
}

void HeaderWindowScene::updateBookCompleteValue() {
    setValue(LINE_BOOK_COMPLETE, COLOR_WHITE, std::to_string(BookUtils::calcCompletedCount()));
}

void HeaderWindowScene::updateTitleValue() {
    setValue(LINE_TITLE, COLOR_WHITE, std::to_string(TitleMstList::shared()->getObjectListAtSwicth().size()));
}

// Only the timers are refreshed here; the other values stay as they were when the window was
// drawn.
void HeaderWindowScene::updateEvent() {
    updateArenaRecoveryTimeValue();
    updateQuelmarhunterRecoveryTimeValue();
}

// ---------------------------------------------------------------- showing and closing

void HeaderWindowScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The states are saved once. A second pass would record layers this window has already
    // switched off, and closing would then leave them off.
    if (isInitialized() || _layersSaved) return;
    _layersSaved = true;
    for (const auto& [first, last] : kSavedRanges) {
        for (int id = first; id <= last; ++id) {
            // A number without a layer gets no entry, so the restore passes over it.
            if (GameLayer* layer = getLayer(id)) _savedLayerStates[id] = layer->isActive();
        }
    }
    if (GameLayer* subHeader = GetSubHeaderLayer()) _savedSubHeaderState = subHeader->isActive();
    // Switching off has to follow the saving above. A range added here must also be in
    // kSavedRanges, or be saved separately like the sub-header, or it stays off after closing.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST, false);
    setLayerActive(LayerManager::LAYER_UPPER_WORK_FIRST, LayerManager::LAYER_UPPER_WORK_LAST, false);
    setLayerActive(LayerManager::LAYER_WINDOW_FIRST, LayerManager::LAYER_WINDOW_LAST, false);
    setLayerActive(GetSubHeaderLayerID(), false);
    changeFooterLayerActive(false);
    setHeaderAndFooterMask();
}

void HeaderWindowScene::onSceneInvisible() {
    for (const auto& [id, active] : _savedLayerStates) setLayerActive(id, active);
    // Without a save the stored sub-header state is just its default, false, and applying it would
    // switch the sub-header off.
    if (_layersSaved) setLayerActive(GetSubHeaderLayerID(), _savedSubHeaderState);
    setFooterLayerActivateWithCehckBeforState();
    clearLayer(WINDOW_LAYER);
    removeHeaderAndFooterMask();
}

void HeaderWindowScene::close() {
    // One tap can reach both the button's callback and onTouchEnded. The check keeps the second
    // call from asking for another pop.
    if (isPopPending()) return;
    popScene();
}

void HeaderWindowScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    close();
}

bool HeaderWindowScene::touchBackPressed() {
    close();
    // True tells the caller that the press has been dealt with here.
    return true;
}

void HeaderWindowScene::onTouchAndroidBackKey() {
    // The Android key is ignored while a connection is running; the other ways of closing do not
    // check for one.
    if (!isConnect()) close();
}
