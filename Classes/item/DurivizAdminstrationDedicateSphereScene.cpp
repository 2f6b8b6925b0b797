/*
 * Lets the player pick spheres from the sphere grid and give them up for achievement points. The
 * choice is kept in order in _selection, and refreshSelection redraws figures, buttons, badges and
 * masks from it after a change. The delivery button fills _warnings with the questions to ask;
 * each yes runs the next one, and the last yes leads to updateDisplayBeforeConnect, which changes
 * the local stores and queues a request. The result notice follows from updateEvent once no scene
 * change is pending. Queued requests wait until the player leaves the scene.
 */
#include "item/DurivizAdminstrationDedicateSphereScene.h"

#include <algorithm>
#include <climits>

#include "base/Log.h"
#include "common/ParamList.h"
#include "lib/cri/SoundPlayer.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "scene/AchievePointReadout.h"
#include "scene/ListConfirmScreens.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DedicateSphere";
constexpr const char* kMaximumLabel = "btn_short_label_maximumchoice.png";
constexpr const char* kClearLabel = "btn_short_label_all_clear.png";
constexpr const char* kDeliveryLabel = "btn_middle_label_delivery.png";
constexpr float kPointPicture = 18;
constexpr float kPointPictureDrop = 4;
constexpr float kLimitCaptionScale = 0.73f;
constexpr float kLimitDrop = 5;

// The filter-release cell is an entry of the same list, marked by a reserved sphere id, so code
// that walks or selects entries has to skip it. Null gives false, and callers that can meet null
// test for it separately.
bool isReleaseCell(const UserSphereInfo* entry) {
    return entry && entry->getSphereId() == SphereListBaseScene::REMOVE_FILTER_ID;
}

// Clamps instead of wrapping: a sum of 3,000,000,000 becomes 2,147,483,647, not a negative number.
int held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// Scenes autorelease themselves when built.
DurivizAdminstrationDedicateSphereScene::DurivizAdminstrationDedicateSphereScene() {
    setName("DurivizAdminstrationDedicateSphereScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_ID);
}

DurivizAdminstrationDedicateSphereScene::~DurivizAdminstrationDedicateSphereScene() = default;

// ---------------------------------------------------------------- rules

int DurivizAdminstrationDedicateSphereScene::pointsOf(const UserSphereInfo* sphere) {
    // A sphere is worth 0 when it has no exchange row for this counter or when its row pays
    // another type of point. Such a sphere can still be selected.
    if (!sphere) return 0;
    const PointExchangeMst* row =
        PointExchangeMstList::shared()->getObjectWithCounterId(COUNTER_ID, TARGET_TYPE, sphere->getSphereId());
    return row && row->getPointType() == EXCHANGE_TYPE ? row->getValue() : 0;
}

int DurivizAdminstrationDedicateSphereScene::getSellPrice() const {
    // Added up in 64 bits and clamped once at the end, so the partial sums cannot overflow.
    long long sum = 0;
    for (const UserSphereInfo* sphere : _selection) sum += pointsOf(sphere);
    return held(sum);
}

// A missing counter record means a limit of 0, so a selection worth any points then ends in the
// limit notice of checkWarnCondition.
int DurivizAdminstrationDedicateSphereScene::getLimit() const {
    const CounterMst* counter = CounterMstList::shared()->getObject(COUNTER_ID);
    return counter ? counter->getMaxCount() : 0;
}

int DurivizAdminstrationDedicateSphereScene::getDedicated() const {
    return UserCounterInfoList::shared()->getCnt(COUNTER_ID);
}

bool DurivizAdminstrationDedicateSphereScene::isSelected(const UserSphereInfo* entry) const {
    return std::find(_selection.begin(), _selection.end(), entry) != _selection.end();
}

UserSphereInfo* DurivizAdminstrationDedicateSphereScene::entryAt(int index) const {
    const Entries& entries = getEntries();
    // Null for an index outside the current list, which filtering or a dedication can shorten.
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return entries.at(static_cast<size_t>(index));
}

// The badge shows the order of choice. With _badgeIndex holding 7 and 2, entry 7 has badge 1 and
// entry 2 has badge 2; an entry that is not chosen gives 0.
int DurivizAdminstrationDedicateSphereScene::getBadgeNumber(int index) const {
    for (size_t k = 0; k < _badgeIndex.size(); ++k)
        if (_badgeIndex[k] == index) return static_cast<int>(k) + 1;
    return 0;
}

// 0 is the number of chosen spheres, 1 their points and 2 the dedicated total with its limit. A
// label not drawn yet gives an empty string.
std::string DurivizAdminstrationDedicateSphereScene::getNumberText(int which) const {
    const BitmapLabelEx* labels[] = {_countLabel.get(), _pointLabel.get(), _limitLabel.get()};
    if (which < 0 || which > 2 || !labels[which]) return std::string();
    return labels[which]->getString();
}

// ---------------------------------------------------------------- the information frame

void DurivizAdminstrationDedicateSphereScene::drawSellFrame() {
    LayerManager* layers = LayerManager::getInstance();
    // Places one picture by its top left corner on a layout control. It returns null when the
    // control or the picture is missing, so each part of the frame is optional and the rest is
    // still drawn.
    const auto place = [this, layers](const char* frame, const char* control, float drop) -> GameSprite* {
        const LayoutCache* at = getCacheLayout(control);
        GameSprite* sprite = at ? GameSprite::createWithSpriteFrameName(frame) : nullptr;
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(FRAME_LAYER, sprite, at->rect.origin.x, at->rect.origin.y + drop, 0);
        return sprite;
    };
    if (GameSprite* plate = place("function_plate.png", "ope_info_frame", 0)) {
        // Touches on the frame stay off the grid under it.
        if (TouchComponent* touch = ccsutil::node::addTouchComponent(plate, [] {})) touch->setSwallowTouches(true);
    }
    place("c_label_orange17_delivery_number.png", "select_num_cap", 0);
    if (GameSprite* caption = place("c_label_orange17_acquisition_point.png", "dedicate_pt_cap", 0)) {
        // Not null here: place returns a caption only if this control exists.
        const LayoutCache* at = getCacheLayout("dedicate_pt_cap");
        if (GameSprite* picture = GameSprite::createWithSpriteFrameName("achievement_p_thum.png")) {
            const Size size = picture->getContentSize();
            // Each axis is scaled on its own to 18 units, so a picture of 36 x 24 gets 0.5 and
            // 0.75. The test keeps an empty picture from dividing by zero.
            if (size.width > 0 && size.height > 0)
                picture->setScale(kPointPicture / size.width, kPointPicture / size.height);
            picture->setAnchorPoint(Vec2(0, 1));
            // The caption's width puts the picture directly to its right.
            layers->addSprite(FRAME_LAYER, picture, at->rect.origin.x + caption->getContentSize().width,
                              at->rect.origin.y + kPointPictureDrop, 0);
        }
    }
    if (GameSprite* limit = place("c_label_orange24_delivery_limit.png", "dedicate_limit_cap", 0))
        limit->setScale(kLimitCaptionScale);
}

void DurivizAdminstrationDedicateSphereScene::updateSellInfo() {
    // Creates a label on the first call and only changes its text later. The anchor is the top
    // right corner at the control's right edge, so longer numbers grow to the left.
    const auto number = [this](RefPtr<BitmapLabelEx>& label, const char* control, const std::string& text,
                               float drop) {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        if (!label) {
            label = BitmapLabelEx::createV3(FRAME_LAYER, 1, at->rect.getMaxX(), at->rect.origin.y + drop, text, 1,
                                            NUM_FONT, NUM_FONT_IMAGE, Vec2(1, 1), true);
            return;
        }
        label->updateStringV3(text);
    };
    number(_countLabel, "select_num_value", std::to_string(_selection.size()), 0);
    number(_pointLabel, "dedicate_pt_value", std::to_string(getSellPrice()), 0);
    // Reads as dedicated total over limit, such as 120/1000. The current selection is not part of
    // it until it is dedicated.
    number(_limitLabel, "dedicate_limit_value", std::to_string(getDedicated()) + "/" + std::to_string(getLimit()),
           kLimitDrop);
}

void DurivizAdminstrationDedicateSphereScene::drawOperationBtn() {
    const LayoutCache* select = getCacheLayout("all_select_btn");
    const LayoutCache* delivery = getCacheLayout("sell_btn");
    // Each button is created once and then kept; later calls only bring its state up to date.
    if (select && !_selectButton)
        _selectButton = SpriteButton::createWithSpriteFrameName(
            FRAME_LAYER, select->rect.origin.x, select->rect.origin.y, "btn_short_red1.png", kMaximumLabel,
            "btn_short2.png", kMaximumLabel, 0, [this] { touchSelectButton(); });
    if (delivery && !_deliveryButton)
        _deliveryButton = SpriteButton::createWithSpriteFrameName(
            FRAME_LAYER, delivery->rect.origin.x, delivery->rect.origin.y, "btn_middle1.png", kDeliveryLabel,
            "btn_middle2.png", kDeliveryLabel, 0, [this] { touchDeliveryButton(); });
    updateOperationBtn();
}

// The select button has two roles, and its label follows the same empty test that
// touchSelectButton uses to choose its action. Change both together, or the label will promise the
// wrong thing.
void DurivizAdminstrationDedicateSphereScene::updateOperationBtn() {
    const bool none = _selection.empty();
    if (_deliveryButton) _deliveryButton->setIsEnable(!none);
    if (_selectButton) {
        const char* label = none ? kMaximumLabel : kClearLabel;
        _selectButton->changeLabelSprite(label, label);
    }
}

// ---------------------------------------------------------------- masks and badges

bool DurivizAdminstrationDedicateSphereScene::getMaskVisibleFlg(UserSphereInfo* entry) {
    // There are two reasons for a mask: the selection is full, or the sphere may not be given up.
    // Chosen spheres escape the first one, so they can still be touched and taken out when the
    // selection is full.
    if (!entry || isReleaseCell(entry)) return false;
    if (static_cast<int>(_selection.size()) >= SELECT_MAX && !isSelected(entry)) return true;
    return ItemUtils::checkPermitSphereSell(entry) != 0;
}

// All badges are cleared and drawn anew, because removing one sphere renumbers those chosen after
// it: with A, B and C chosen, taking out A makes B 1 and C 2.
void DurivizAdminstrationDedicateSphereScene::drawCountBadge() {
    GameUtils::clearCountBadge(this, SELECT_MAX);
    _badgeIndex.clear();
    const LayoutCache* thum = getCacheLayout("item_thum");
    const Rect cell = thum ? thum->rect : Rect();
    const Entries& entries = getEntries();
    for (size_t k = 0; k < _selection.size(); ++k) {
        const auto it = std::find(entries.begin(), entries.end(), _selection.at(k));
        const int index = it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
        // Stored before the skip below, so that _badgeIndex stays parallel to _selection. A chosen
        // sphere the filter hides is stored as -1: it keeps its number but gets no badge on the
        // grid.
        _badgeIndex.push_back(index);
        if (index < 0 || !thum) continue;
        const float x = cell.origin.x + static_cast<float>(index % COLUMNS) * cell.size.width + BADGE_DX;
        const float y = cell.origin.y + static_cast<float>(index / COLUMNS) * cell.size.height;
        GameUtils::drawCountBadge(this, LIST_LAYER, BADGE_Z, x, y, static_cast<int>(k) + 1);
    }
}

// Call this after changing _selection; the figures, the buttons, the badges and the masks are not
// updated by the change itself.
void DurivizAdminstrationDedicateSphereScene::refreshSelection() {
    updateSellInfo();
    updateOperationBtn();
    drawCountBadge();
    drawMask();
}

// ---------------------------------------------------------------- touches

void DurivizAdminstrationDedicateSphereScene::touchItemThum(int index) {
    // A touch toggles the sphere. One that may not be given up opens a notice with the reasons
    // instead, and the selection stays as it was.
    UserSphereInfo* entry = entryAt(index);
    if (!entry || isReleaseCell(entry)) return;
    if (getMaskVisibleFlg(entry)) {
        // Masked only because 99 are chosen: nothing at all.
        if (const int flags = ItemUtils::checkPermitSphereSell(entry)) {
            playOkSe();
            changeNoticeScene(NOTICE_REFUSED,
                              getText("SPHERE_NOT_PERMIT_DEDICATE_MESSAGE") +
                                  ItemUtils::getNotPermitAppendMessage(flags),
                              true, "");
        }
        return;
    }
    if (isSelected(entry)) {
        playCancelSe();
        _selection.eraseObject(entry);
    } else {
        if (static_cast<int>(_selection.size()) >= SELECT_MAX) return;
        playOkSe();
        _selection.pushBack(entry);
    }
    refreshSelection();
}

void DurivizAdminstrationDedicateSphereScene::touchLongItemThum(int index) {
    playOkSe();
    // Makes onSceneVisible refresh the selection when the player comes back from the detail scene.
    _pushedOver = true;
    showDetail(index);
}

void DurivizAdminstrationDedicateSphereScene::touchSelectButton() {
    // With anything chosen the button clears the selection, otherwise it fills it.
    if (!_selection.empty()) {
        playCancelSe();
        touchRemoveAllBtn();
        return;
    }
    playOkSe();
    allSelect();
}

void DurivizAdminstrationDedicateSphereScene::allSelect() {
    // Takes spheres in list order as long as balance and chosen points stay within the cap. With a
    // cap of 1000, a balance of 900 and spheres worth 60, 50 and 30, it takes 60, skips 50 because
    // that would make 1010, and still takes 30 for 990.
    const long long cap = DefineMstList::shared()->getMaxAchivementP();
    const long long balance = UserPointInfoList::shared()->getAchievePoint();
    // Counts only what this call adds, which is enough because touchSelectButton calls it with an
    // empty selection.
    long long chosen = 0;
    // getEntries is the list as currently filtered, so spheres hidden by the filter are not
    // picked.
    for (UserSphereInfo* entry : getEntries()) {
        if (static_cast<int>(_selection.size()) >= SELECT_MAX) break;
        if (isReleaseCell(entry) || isSelected(entry) || ItemUtils::checkPermitSphereSell(entry) != 0) continue;
        const int points = pointsOf(entry);
        if (cap >= points + balance + chosen) {
            _selection.pushBack(entry);
            chosen += points;
        } else if (_selection.empty()) {
            // Past the cap at once: the first allowed sphere alone.
            _selection.pushBack(entry);
            break;
        }
    }
    refreshSelection();
}

void DurivizAdminstrationDedicateSphereScene::touchRemoveAllBtn() {
    if (_selection.empty()) return;
    _selection.clear();
    refreshSelection();
}

// ---------------------------------------------------------------- the dedication

void DurivizAdminstrationDedicateSphereScene::touchDeliveryButton() {
    playOkSe();
    touchDeliveryBtn();
}

void DurivizAdminstrationDedicateSphereScene::touchDeliveryBtn() {
    // An empty selection gets a notice and no questions, so the steps below can count on at least
    // one sphere.
    if (_selection.empty()) {
        _pushedOver = true;
        changeNoticeScene(NOTICE_EMPTY, getText("SPHERE_DEDICATE_NOT_SELECT"), true, "");
        return;
    }
    checkWarnCondition();
    executeWarnConfilrm();
}

void DurivizAdminstrationDedicateSphereScene::checkWarnCondition() {
    // The steps form a stack taken from the back, so the question asked last is pushed first. For
    // a precious selection that also overflows the balance, the stack is confirmation, precious,
    // overflow: the player answers overflow, then precious, then the confirmation. Clearing it
    // first drops steps left over from a flow the player refused.
    _warnings.clear();
    const std::vector<UserSphereInfo*> chosen(_selection.begin(), _selection.end());
    const int points = getSellPrice();
    // The final confirmation is always present and, being at the bottom, comes after all warnings.
    // It reads _selection when it runs, not when it is pushed.
    _warnings.push_back([this] {
        UserMaterialInfoList* materials = UserMaterialInfoList::shared();
        // The shared material list is emptied first, so the dialog shows only the spheres chosen
        // now.
        materials->removeAllObjects();
        ListConfirmScreens::Params params;
        for (const UserSphereInfo* sphere : _selection)
            if (UserMaterialInfo* m = materials->addObj(COST_KIND, sphere->getSphereId(), sphere->getUserSphereId(), 1))
                params.materials.pushBack(m);
        params.opener = this;
        params.confirmId = CONFIRM_DELIVERY;
        params.text = getText("ITEM_DELIVERY_DIALOG");
        params.mask = false;
        params.actionType = 2;
        params.kind = 3;
        params.firstValue = static_cast<int>(_selection.size());
        params.secondValue = getSellPrice();
        GameScene* dialog = ListConfirmScreens::make(params);
        if (!dialog) {
            // Nothing to ask with: nothing is given.
            ENGINE_LOGW(kTag, "no list confirmation installed: the dedication stops");
            _warnings.clear();
            return;
        }
        _pushedOver = true;
        pushScene(dialog, false);
    });
    // The tests run now, before the first dialog, and only the dialogs themselves are put off.
    if (ItemUtils::checkPreciousSphere(chosen))
        _warnings.push_back([this] {
            setMask(MASK_NAME, MASK_LAYER, MASK_ALPHA);
            _pushedOver = true;
            changeConfirmScene(CONFIRM_WARN, "", getText("ITEM_DELIVERY_CAUTION_SELL_DIALOG"), true);
        });
    if (ItemUtils::checkAchievePtOverflow(points))
        _warnings.push_back([this] {
            _pushedOver = true;
            changeConfirmScene(CONFIRM_WARN, getText("DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_OVER"));
        });
    // Reaching the limit exactly is allowed: with a limit of 500 and 480 dedicated, 20 points pass
    // and 21 do not. The sum is made in 64 bits so that it cannot overflow. Pushed last, this step
    // runs before all other questions.
    if (static_cast<long long>(getLimit()) < static_cast<long long>(getDedicated()) + points)
        _warnings.push_back([this] {
            // The flow ends here: nothing asked after it.
            _warnings.clear();
            _pushedOver = true;
            changeNoticeScene(NOTICE_LIMIT, getText("DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_MAX"), true, "");
        });
}

void DurivizAdminstrationDedicateSphereScene::executeWarnConfilrm() {
    if (_warnings.empty()) return;
    // The step is moved out and popped before it runs, because some steps clear _warnings. Called
    // in place, such a step would destroy itself while still running.
    std::function<void()> step = std::move(_warnings.back());
    _warnings.pop_back();
    step();
}

void DurivizAdminstrationDedicateSphereScene::updateDisplayBeforeConnect() {
    SoundPlayer::shared()->playSe(CREATE_SOUND);
    ItemCreateCostInfoList* costs = ItemCreateCostInfoList::shared();
    // Held here: the store lets go of each sphere it removes.
    const Entries given = _selection;
    // Taken before the selection is cleared, since getSellPrice adds up _selection.
    const int points = getSellPrice();
    UserSphereInfoList* store = UserSphereInfoList::shared();
    for (UserSphereInfo* sphere : given) {
        // The cost is recorded by the player's own sphere id before the sphere leaves the store.
        costs->add(sphere->getUserSphereId(), COST_KIND, 1);
        store->removeObject(sphere);
    }
    // Past the cap the balance stops there; the counter takes all.
    UserPointInfoList::shared()->incAchievePoint(points);
    UserCounterInfoList* counters = UserCounterInfoList::shared();
    // The record has to exist before incCnt below is to count on it.
    if (!counters->getObject(COUNTER_ID)) {
        // The first dedication of a player the server sent no counter for.
        auto* record = new UserCounterInfo();
        record->setCounterID(COUNTER_ID);
        counters->addObject(COUNTER_ID, record);
    }
    counters->incCnt(COUNTER_ID, points);
    // Drawn after the balance has risen, so the sub-header shows the new points.
    drawReadout();
    updateItemNum();
    // A request is queued only if there are costs to send with it.
    if (!costs->getListByType(COST_KIND).empty()) {
        UserState::shared()->setSceneID(SCENE_ID);
        auto* request = new PointExchangeRequest(EXCHANGE_TYPE);
        request->setPoint(points);
        // The queue takes over the creator's reference; earlier dedications stay queued.
        ConnectRequestList::shared()->addObject(request, false);
    }
    ENGINE_LOGI(kTag, "dedicated %d spheres for %d points", static_cast<int>(given.size()), points);
    // Emptied before the redraw, so the figures return to 0, the delivery button is disabled and
    // no badge is placed for a sphere just given.
    _selection.clear();
    // Kept for the result notice, because the selection it was computed from is gone by then.
    _points = points;
    redrawItemList(0);
    refreshSelection();
    // The notice is not opened here; updateEvent does it once no scene change is pending.
    _dedicated = true;
}

void DurivizAdminstrationDedicateSphereScene::confirmAnswerYes(int id) {
    // Yes to a warning only leads to the next step on the stack. Only yes to the final
    // confirmation gives the spheres away.
    if (id == CONFIRM_WARN) {
        executeWarnConfilrm();
        return;
    }
    if (id == CONFIRM_DELIVERY) {
        _warnings.clear();
        removeMask(MASK_NAME);
        updateDisplayBeforeConnect();
    }
}

void DurivizAdminstrationDedicateSphereScene::confirmAnswerNo(int) {
    // The remaining steps stay on the stack without effect, since the next delivery touch clears
    // it before filling it again. The selection is kept, so the player can change it and try
    // again.
    SoundPlayer::shared()->playSe(CANCEL_SOUND);
    removeMask(MASK_NAME);
}

// ---------------------------------------------------------------- scene

void DurivizAdminstrationDedicateSphereScene::onInitialize() {
    loadSpriteFrame("achievement.plist", "achievement.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    // Both layouts are loaded before the drawing below, because the frame, the figures and the
    // buttons take their positions from cached controls and leave out what has none.
    loadLayout(SphereListScene::LAYOUT);
    loadLayout(LAYOUT_FRAME);
    setListSceneID(SCENE_ID);
    SphereListBaseScene::onInitialize();
    drawSellFrame();
    updateSellInfo();
    drawOperationBtn();
    drawMask();
}

void DurivizAdminstrationDedicateSphereScene::drawReadout() {
    // Runs again after each dedication, so the old nodes are taken off first; otherwise the new
    // balance would be drawn over the old one. The references are kept for this purpose only, and
    // a part may be null.
    for (RefPtr<Node>& node : _readout)
        if (node) node->removeFromParent();
    _readout.clear();
    // The balance ends a little left of the possession picture.
    float right = AchievePointReadout::RIGHT;
    // With a possession label at x 600 and a picture 40 wide, the readout ends at 560 less
    // READOUT_GAP. Without the label it ends at the default right edge.
    if (const StringLabel* count = getPossessionLabel()) {
        right = count->getX();
        if (GameSprite* icon = GameSprite::createWithSpriteFrameName("txt_possessionnumber_s.png"))
            right -= icon->getContentSize().width;
        right -= READOUT_GAP;
    }
    const AchievePointReadout parts = AchievePointReadout::draw(right);
    _readout.emplace_back(parts.balance);
    _readout.emplace_back(parts.picture);
    _readout.emplace_back(parts.label);
}

void DurivizAdminstrationDedicateSphereScene::initSubHeader() {
    setSubHeader(getText("DURIVIZ_ACHIEVEMENT_DEDICATE_SPHERE_SUB_HEADER"));
    drawReadout();
}

void DurivizAdminstrationDedicateSphereScene::dropFavourites() {
    bool changed = false;
    // Walks backwards, because erasing moves only the later elements, which have been checked
    // already: with three spheres it visits 2, 1 and 0.
    for (size_t k = _selection.size(); k-- > 0;) {
        if (_selection.at(k)->getFavorite() != 1) continue;
        _selection.erase(k);
        changed = true;
    }
    // Redrawing is skipped when nothing was dropped; badges of the remaining spheres need new
    // numbers otherwise.
    if (changed) refreshSelection();
}

void DurivizAdminstrationDedicateSphereScene::onSceneVisible() {
    SphereListBaseScene::onSceneVisible();
    // A sphere may have become a favourite while another scene was on top, so favourites leave the
    // selection whenever this scene is seen again.
    dropFavourites();
    if (_pushedOver) {
        // Cleared at once, so one pushed scene causes one refresh.
        _pushedOver = false;
        refreshSelection();
    }
}

void DurivizAdminstrationDedicateSphereScene::updateEvent() {
    SphereListBaseScene::updateEvent();
    // The confirmation may still be closing when the spheres are given, so the notice waits until
    // no scene change is pending.
    if (_dedicated && !isChangePending()) {
        ParamList::shared()->setValue("pt", _points);
        // Cleared before the notice opens, so it appears once for each dedication and not on each
        // frame.
        _dedicated = false;
        _pushedOver = true;
        changeNoticeScene(NOTICE_RESULT, getText("ITEM_DELIVERY_RESULT"), true, "");
    }
}

bool DurivizAdminstrationDedicateSphereScene::touchBackPressed() {
    // A change already under way takes the back press without effect, so a second one is not
    // started on top of it.
    if (isChangePending()) return true;
    playCancelSe();
    // The step scene sends the queued dedications.
    changeStepScene(BACK_ID, true, 0);
    return true;
}
