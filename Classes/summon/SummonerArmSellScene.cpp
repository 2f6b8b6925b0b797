/*
 * Lets the player pick arms from the list and sells them for Zod. Taps, the select-all button and
 * the clear button change _selected, and the info window and count badges are redrawn from it. A
 * sell press moves _checkState off CHECK_IDLE; from then on updateEvent drives sellCheck, which
 * passes one state at a time and stops at a question until confirmAnswerYes or confirmAnswerNo
 * clears _waitAnswer. The final yes runs sellUnitProcess, which changes the local stores and
 * queues the request together. The result notice follows once no scene change is pending.
 */
#include "summon/SummonerArmSellScene.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "common/ParamList.h"
#include "constants/LayoutPaths.h"
#include "constants/ViewMessages.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "scene/ListConfirmScreens.h"
#include "scene/UnitDetailStepScene.h"
#include "summon/ArmsSellWindowView.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerArmSell";
constexpr const char* kShortSuffix = "_short";

// The sale layout's buttons: tag, layout control, label.
struct SellButton {
    int tag;
    const char* control;
    const char* label;
};
// Both the creation of the buttons and the hit test in onTouchEnded run over this table, but a new
// tag also needs its case in touchSellLayoutButton or its press does nothing.
constexpr SellButton kSellButtons[] = {
    {SummonerArmSellScene::TAG_SELL, "sell_btn", "btn_middle_label_sale.png"},
    {SummonerArmSellScene::TAG_CLEAR, "clear_btn", "unit_txt_clear.png"},
    {SummonerArmSellScene::TAG_ALL_SELECT, "all_select_btn", "btn_short_label_maximumchoice.png"},
};

const ArmsMst* armsMst(const UserArmsInfo* arms) {
    return arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
}

// The pointers are borrowed: they hold no reference and are good only while the list keeps its
// arms.
std::vector<UserArmsInfo*> plain(const RefVector<UserArmsInfo>& list) {
    return std::vector<UserArmsInfo*>(list.begin(), list.end());
}
}  // namespace

SummonerArmSellScene::SummonerArmSellScene() {
    setName("SummonerArmSellScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SummonerArmSellScene::~SummonerArmSellScene() = default;

// ---------------------------------------------------------------- stages

void SummonerArmSellScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("ARMS_SELL_TITLE"));
}

void SummonerArmSellScene::setLayoutControl(LayoutControl* control) {
    SummonerArmListBaseScene::setLayoutControl(control);
    // Without the summoner's picture and status the list takes the short
    // areas of the sale layout in place of the equipment list's.
    if (!control) return;
    const std::string& name = control->name;
    const std::string suffix = kShortSuffix;
    // The name must be longer than the suffix, or the alias would have an empty name. For example
    // abc_short has 9 characters and the suffix 6, so the cut falls at 3 and the area is also
    // filed as abc.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return;
    const size_t cut = name.size() - suffix.size();
    // The control is filed under its full name by the base call above, and this copy with the same
    // area and id adds the shortened name.
    RefPtr<LayoutControl> alias = adoptRef(new LayoutControl());
    alias->name = name.substr(0, cut);
    alias->rect = control->rect;
    alias->id = control->id;
    setCacheLayout(alias.get());
}

void SummonerArmSellScene::initialize() {
    loadLayout(LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL);
    // Loaded after the equipment list's layout, whose areas the short ones are to replace;
    // setLayoutControl makes the aliases for them.
    loadLayout(LAYOUT_SUMMONER_ARM_SELL_LIST_CLIP_SCROLL);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    SummonerArmListBaseScene::initialize();
    const LayoutCache* at = getCacheLayout("sell_info");
    const Vec2 windowAt = at ? at->rect.origin : Vec2(0, 0);
    _window = ArmsSellWindowView::create(WINDOW_LAYER, windowAt.x, windowAt.y);
    // The window is added only if create has not already given it a parent. updateSellInfo further
    // down needs the window, as it leaves early without one.
    if (_window && !_window->getParent()) addChild(_window.get());
    createEquipButton();
    createSellLayoutButtons();
    updateSellInfo();
}

void SummonerArmSellScene::createEquipButton() {
    _equipButton = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, EQUIP_X, EQUIP_Y, "btn_square_sub1.png",
                                                           "tab_three_label_equipment2.png", "btn_square_sub1.png",
                                                           "tab_three_label_equipment2.png",
                                                           [this] { touchEquipButton(); });
    if (!_equipButton) return;
    // The normal and the pressed label are scaled alike, so the text keeps its size while the
    // button is held.
    for (GameSprite* label : {_equipButton->getLabelSprite(), _equipButton->getPressedLabelSprite()})
        if (label) label->setScale(EQUIP_LABEL_SCALE);
}

// These buttons get no callback; onTouchEnded finds them by layer and tag. A control missing from
// the layout just leaves its button out.
void SummonerArmSellScene::createSellLayoutButtons() {
    for (const SellButton& b : kSellButtons) {
        const LayoutCache* at = getCacheLayout(b.control);
        if (!at) continue;
        SpriteButton::createWithSpriteFrameName(SELL_BUTTON_LAYER, at->rect.origin.x, at->rect.origin.y, b.tag,
                                                "btn_short1.png", b.label, "btn_short2.png", b.label);
    }
}

void SummonerArmSellScene::onCustomEvent() {
    SummonerArmListBaseScene::onCustomEvent();
    addCustomEventListener(VIEW_MSG_ARM_SELL, [this](EventCustom*) {
        playOkSe();
        changeNextState();
    });
}

void SummonerArmSellScene::onSceneVisible() {
    // Back from the detail, the sort dialog or the confirmation: an arms
    // made a favourite there leaves the pick.
    if (isInitialized() && _window) updateSellInfo();
    SummonerArmListBaseScene::onSceneVisible();
    if (isInitialized()) drawCountBatch();
}

void SummonerArmSellScene::touchEquipButton() {
    playOkSe();
    changeStepScene(EQUIP_SCENE_ID, false, SCENE_ID);
}

void SummonerArmSellScene::touchSortFilterBtn() { pushSortFilterScene(SORT_FIRST_LAYER, SORT_LAST_LAYER); }

// ---------------------------------------------------------------- the pick

bool SummonerArmSellScene::isSelected(const UserArmsInfo* arms) const {
    return _selected.contains(arms);
}

// Keeps the two rules of the pick: no arms twice, and no more than MAX_SELECT. A call that would
// break either is ignored, as is null.
void SummonerArmSellScene::addSelect(UserArmsInfo* arms) {
    if (!arms || isSelected(arms) || static_cast<int>(_selected.size()) >= MAX_SELECT) return;
    _selected.pushBack(arms);
}

void SummonerArmSellScene::removeSelect(UserArmsInfo* arms) { _selected.eraseObject(arms); }

// True means the arms is covered and cannot be added. While there is room, that depends on whether
// it may be sold; once the pick is full, everything outside it is covered and the picked arms stay
// open so they can be taken out again.
bool SummonerArmSellScene::getMaskVisibleFlg(UserArmsInfo* arms) {
    if (static_cast<int>(_selected.size()) < MAX_SELECT) return SummonerUnitUtils::checkPermitUnitSell(arms) != 0;
    return !isSelected(arms);
}

// Badges show the order of picking, counted from 1. They are cleared and redrawn as a whole
// because a removal shifts the later ones: taking out the second of three turns the third into
// number 2.
void SummonerArmSellScene::drawCountBatch() {
    GameUtils::clearCountBadge(this, MAX_SELECT);
    int n = 0;
    for (UserArmsInfo* arms : _selected) dispCountBadge(arms, ++n);
}

void SummonerArmSellScene::refreshSelection() {
    drawCountBatch();
    updateSellInfo();
    drawArmList(false);
}

// A tap on a picked arms takes it out. Otherwise it passes three gates in turn: arms that may not
// be sold bring up a notice with the reasons, a full pick ignores the tap, and arms marked
// CAUTION_ASK wait for a confirmation.
void SummonerArmSellScene::touchSummonerArm(int index) {
    const auto& list = getArmList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    UserArmsInfo* arms = list.at(static_cast<size_t>(index));
    if (isSelected(arms)) {
        playCancelSe();
        removeSelect(arms);
    } else {
        playOkSe();
        if (const int reasons = SummonerUnitUtils::checkPermitUnitSell(arms)) {
            changeNoticeScene(getText("UNIT_NOT_PERMIT_SELL_MESSAGE") +
                              SummonerUnitUtils::getNotPermitAppendMessage(reasons));
            return;
        }
        // Arms that may not be sold have left above, so at this point the mask can only mean that
        // the pick is full.
        if (getMaskVisibleFlg(arms)) return;
        const ArmsMst* mst = armsMst(arms);
        if (mst && mst->getCautionType() == CAUTION_ASK) {
            // The arms is not in the pick yet. confirmAnswerYes adds it, confirmAnswerNo forgets
            // it, and _pending keeps it alive in between.
            _pending = arms;
            changeConfirmScene(CONFIRM_CAUTION, getText("ARMS_SELL_CAUTION_DIALOG_TITLE"),
                               getText("ARMS_SELL_CAUTION_DIALOG"), true);
            return;
        }
        addSelect(arms);
    }
    refreshSelection();
}

void SummonerArmSellScene::touchLongSummonerArm(int index) {
    const auto& list = getArmList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    UserArmsInfo* arms = list.at(static_cast<size_t>(index));
    // The detail receives the list along with the index, so it can slide to the neighbours of the
    // arms that was held.
    if (UnitDetailStepScene* detail = pushUnitDetailScene(12, arms, UserState::shared()->getFunctionType()))
        detail->createSlideList(index, list);
}

// Brings the pick and the window into line: favourites are dropped first, so the amount and count
// shown cover just what would be sold.
void SummonerArmSellScene::updateSellInfo() {
    std::vector<UserArmsInfo*> favourites;
    for (UserArmsInfo* arms : _selected)
        if (arms->getFavorite() != 0) favourites.push_back(arms);
    // Done in a second loop, since removing from _selected while the first one walks over it would
    // upset the iteration.
    for (UserArmsInfo* arms : favourites) removeSelect(arms);
    if (!_window) return;
    _window->updateGetZod(SummonerUnitUtils::getAmountSell(plain(_selected)));
    _window->updateSellNum(static_cast<int>(_selected.size()));
    // The event listener in onCustomEvent starts the checks without looking at the pick, so the
    // window's button has to be off while nothing is picked.
    _window->setSellButtonEnable(!_selected.empty());
}

// Fills the free places in list order, keeping what was already picked and passing over arms that
// may not be sold.
void SummonerArmSellScene::allSelect() {
    for (UserArmsInfo* arms : getArmList()) {
        if (static_cast<int>(_selected.size()) >= MAX_SELECT) break;
        if (!isSelected(arms) && SummonerUnitUtils::checkPermitUnitSell(arms) == 0) _selected.pushBack(arms);
    }
    refreshSelection();
    ENGINE_LOGI(kTag, "all selected: %d arms", static_cast<int>(_selected.size()));
    // Arms marked CAUTION_ASK go in without a question of their own; one question then covers the
    // whole pick. Answering no empties all of it, including arms picked by hand before.
    if (sellUnitNaviCheck())
        changeConfirmScene(CONFIRM_ALL_SELECT, getText("NAVI_UNIT_SELL_CONFIRM_TITLE"),
                           getText("NAVI_UNIT_SELL_CONFIRM"), true);
}

void SummonerArmSellScene::clearList() {
    _selected.clear();
    refreshSelection();
}

// ---------------------------------------------------------------- buttons

void SummonerArmSellScene::touchSellLayoutButton(int tag) {
    switch (tag) {
    case TAG_SELL:
        playOkSe();
        if (_selected.empty()) {
            changeNoticeScene(NOTICE_NOT_SELECT, getText("UNIT_SELL_NOT_SELECT"), true, std::string());
        } else {
            changeNextState();
        }
        break;
    case TAG_CLEAR:
        playCancelSe();
        clearList();
        break;
    case TAG_ALL_SELECT:
        playOkSe();
        allSelect();
        break;
    default:
        break;
    }
}

void SummonerArmSellScene::onTouchEnded(Touch* touch, Event* event) {
    if (touch && isInitialized()) {
        for (const SellButton& b : kSellButtons) {
            if (!isTouchTag(touch, SELL_BUTTON_LAYER, b.tag)) continue;
            // Calls GameScene directly and so passes over the list's own handling, which could
            // otherwise take the same touch as a tap on the arms beneath the button.
            GameScene::onTouchEnded(touch, event);
            touchSellLayoutButton(b.tag);
            return;
        }
    }
    SummonerArmListBaseScene::onTouchEnded(touch, event);
}

// ---------------------------------------------------------------- the checks

bool SummonerArmSellScene::sellUnitNaviCheck() const {
    return std::any_of(_selected.begin(), _selected.end(), [](const UserArmsInfo* arms) {
        const ArmsMst* mst = armsMst(arms);
        return mst && mst->getCautionType() == CAUTION_ASK;
    });
}

// Asks about rarity strictly above RARE_CONFIRM_ABOVE, except in the exempt series. Arms without a
// record never raise the question.
bool SummonerArmSellScene::sellUnitRareCheck() const {
    return std::any_of(_selected.begin(), _selected.end(), [](const UserArmsInfo* arms) {
        const ArmsMst* mst = armsMst(arms);
        return mst && mst->getRare() > RARE_CONFIRM_ABOVE && mst->getSeriesID() != RARE_EXEMPT_SERIES;
    });
}

bool SummonerArmSellScene::isZodOver() const {
    // Widened before adding, because balance and price together could exceed an int. Landing
    // exactly on the maximum does not count as over.
    const long long after = static_cast<long long>(UserPointInfoList::shared()->getZod()) +
                            SummonerUnitUtils::getAmountSell(plain(_selected));
    return after > static_cast<long long>(DefineMstList::shared()->getMaxZod());
}

// Starting a sale and passing a check are the same step, so the sell button, the window's event,
// sellCheck and the yes answers share this method.
void SummonerArmSellScene::changeNextState() {
    _checkState = (_checkState + 1) % (CHECK_SOLD + 1);
    ENGINE_LOGI(kTag, "sale check state %d", _checkState);
}

void SummonerArmSellScene::sellCheck() {
    // updateEvent keeps calling while a dialog is open; without this test the same question would
    // be opened again and again.
    if (_waitAnswer) return;
    switch (_checkState) {
    case CHECK_ZOD:
        if (isZodOver()) {
            _waitAnswer = true;
            changeConfirmScene(CONFIRM_ZOD_OVER, getText("UNIT_SELL_ZOD_OVER"));
        } else {
            changeNextState();
        }
        break;
    case CHECK_RARE:
        if (sellUnitRareCheck()) {
            _waitAnswer = true;
            // The text names the lowest rarity that triggers the question, which is one above the
            // limit. The value is set before getText so it is in place when the message is built.
            ParamList::shared()->setValue("rare", RARE_CONFIRM_ABOVE + 1);
            changeConfirmScene(CONFIRM_RARE, getText("ARMS_SELL_CONFIRM_RARE"));
        } else {
            changeNextState();
        }
        break;
    case CHECK_NONE:
        changeNextState();
        break;
    case CHECK_CONFIRM:
        openSellConfirm();
        break;
    default:
        break;
    }
}

void SummonerArmSellScene::openSellConfirm() {
    UserMaterialInfoList* materials = UserMaterialInfoList::shared();
    // The shared material list is used to carry the arms into the dialog; entries left from
    // earlier use would otherwise appear among those to be sold.
    materials->removeAllObjects();
    for (UserArmsInfo* arms : _selected) materials->setObj(arms);
    ListConfirmScreens::Params params;
    params.opener = this;
    params.confirmId = CONFIRM_SELL;
    params.text = getText("UNIT_SELL_CONFIRM");
    for (UserMaterialInfo* m : *materials) params.materials.pushBack(m);
    params.mask = true;
    params.actionType = 0;
    params.kind = 1;
    // The dialog shows the number of arms and the Zod they bring, worked out from the same pick
    // that sellUnitProcess sells.
    params.firstValue = static_cast<int>(_selected.size());
    params.secondValue = SummonerUnitUtils::getAmountSell(plain(_selected));
    GameScene* dialog = ListConfirmScreens::make(params);
    if (!dialog) {
        // No confirmation to ask with: nothing is sold.
        ENGINE_LOGW(kTag, "no list confirmation installed: the sale stops");
        // Without this reset updateEvent would come back here at every call and try to build the
        // dialog again.
        _checkState = CHECK_IDLE;
        return;
    }
    _waitAnswer = true;
    pushScene(dialog);
}

void SummonerArmSellScene::confirmAnswerYes(int id) {
    switch (id) {
    case CONFIRM_CAUTION:
        // Tested again at the moment of the answer, so a pick that has filled up or arms that may
        // no longer be sold are not added.
        if (_pending && !getMaskVisibleFlg(_pending.get())) addSelect(_pending.get());
        _pending.reset();
        refreshSelection();
        break;
    // The arms were already added by allSelect, so agreeing leaves the pick as it is.
    case CONFIRM_ALL_SELECT:
        break;
    case CONFIRM_SELL:
        _waitAnswer = false;
        sellUnitProcess();
        // Leaves CHECK_CONFIRM; staying there with _waitAnswer cleared would open the confirmation
        // a second time at the next update.
        changeNextState();
        break;
    default:
        // Yes to a warning within this id range only releases the wait and moves on to the next
        // check; nothing is sold yet.
        if (id >= CONFIRM_ZOD_OVER && id <= CONFIRM_LAST_CHECK) {
            _waitAnswer = false;
            changeNextState();
        }
        break;
    }
}

// Any no returns the checks to idle, so a later sale asks its questions afresh. The pick survives,
// except after the select-all question.
void SummonerArmSellScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_CAUTION) _pending.reset();
    if (id == CONFIRM_ALL_SELECT) clearList();
    _waitAnswer = false;
    _checkState = CHECK_IDLE;
}

// ---------------------------------------------------------------- the sale

void SummonerArmSellScene::sellUnitProcess() {
    _soldZod = 0;
    _sold.clear();
    UserArmsInfoList* store = UserArmsInfoList::shared();
    for (UserArmsInfo* arms : _selected) {
        _soldZod += SummonerUnitUtils::getAmountSell(arms);
        // Kept in _sold before the store lets go of the arms, so the objects are still there when
        // the request reads them.
        _sold.pushBack(arms);
        store->removeObject(arms);
    }
    // Queued at once: the stores have changed, so the server must hear of
    // it even when the game ends before the result is closed.
    createConnectRequestList();
    _selected.clear();
    redrawArmList();
    UserPointInfoList::shared()->incZod(_soldZod);
    refreshHeader();
    updateSellInfo();
    drawCountBatch();
    _soldFlg = true;
    // The notice is not opened here, as the confirmation may still be closing; updateEvent shows
    // it when no scene change is pending.
    _resultPending = true;
    ENGINE_LOGI(kTag, "sold %d arms for %d Zod", static_cast<int>(_sold.size()), _soldZod);
}

// A sale request still waiting in the queue is reused and takes the new arms too, so two sales in
// a row can share one request. It reads _sold, which must be filled by then; an empty one queues
// nothing.
void SummonerArmSellScene::createConnectRequestList() {
    if (_sold.empty()) return;
    ConnectRequestList* queue = ConnectRequestList::shared();
    auto* request = dynamic_cast<ArmsSellRequest*>(queue->getObjectRequestID(SELL_REQUEST_ID));
    if (!request) {
        request = new ArmsSellRequest();
        queue->addObject(request, false);
    }
    request->addSellList(plain(_sold));
}

void SummonerArmSellScene::updateEvent() {
    SummonerArmListBaseScene::updateEvent();
    // The flag is dropped before the notice opens, so one sale shows one result. The return leaves
    // the sale checks for a later call.
    if (_resultPending && !isChangePending()) {
        _resultPending = false;
        ParamList::shared()->setValue("price", _soldZod);
        changeNoticeScene(NOTICE_SELL_RESULT, getText("ARMS_SELL_RESULT"), true, std::string());
        return;
    }
    if (_checkState != CHECK_IDLE) sellCheck();
}

// The result notice is dealt with here by letting go of the sold arms; other notices go on to the
// base class.
void SummonerArmSellScene::noticeOK(int id) {
    if (id == NOTICE_SELL_RESULT) {
        // The request took the sold arms at the sale itself.
        _selected.clear();
        _sold.clear();
        return;
    }
    SummonerArmListBaseScene::noticeOK(id);
}
