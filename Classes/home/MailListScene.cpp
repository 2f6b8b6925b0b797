/*
 * Shows the mail box as a scrolling list, opens a mail's dialog, and sends the receipts for
 * receiving all mails or deleting them. Rows are drawn in batches from updateEvent, with _nextRow
 * as the first row still undrawn and _allDrawn as the end mark. The same updateEvent drives the
 * receipt states: it sends the queued receipts one after another, then a receipt of its own, and
 * finally rebuilds the rows. Batches rest while a receipt runs, and touches and back are ignored
 * until the state is idle again. Row parts are cached under the mail's key, so redrawing moves and
 * updates them instead of making new ones.
 */
#include "home/MailListScene.h"

#include <algorithm>

#include "core/Touch.h"
#include "home/MailDetailScene.h"
#include "player/UserFontSetting.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/MailNoticeRequests.h"
#include "rules/GameUtils.h"
#include "rules/MailUtil.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScaleGameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr int kNoMailFontSize = 24;
constexpr float kNoMailHeight = 24;
constexpr const char* kNoMailGroup = "maillist";

// The receive-all and delete buttons.
struct BoxButton {
    // Also the key of the cached button within BUTTON_GROUP, so names in the table have to differ.
    const char* name;
    float x;
    float y;
    int tag;
    // Passed for both button images, so the text stays the same when the button is pressed.
    const char* label;
};
constexpr BoxButton kButtons[] = {
    {"package_btn", 464, 170, MailListScene::RECEIVE_ALL_TAG, "txt_mail_acceptance.png"},
    {"remove_btn", 548, 170, MailListScene::REMOVE_TAG, "txt_mail_acceptance_delete.png"},
};

// The point of a control's rectangle a label of the alignment code stands at.
Vec2 alignPoint(const Rect& r, int align) {
    // The rows use code 4, the left edge at mid-height, and code 6, the right edge at mid-height.
    const float x = align % 3 == 1 ? r.getMinX() : align % 3 == 2 ? r.getMidX() : r.getMaxX();
    const float y = align <= 3 ? r.getMinY() : align <= 6 ? r.getMidY() : r.getMaxY();
    return Vec2(x, y);
}

// A label of the row's group placed in the control, moved down by dy; made
// once, its text changed afterwards.
StringLabel* rowLabel(GameScene* scene, const std::string& key, const char* name, const std::string& text,
                      const LayoutCache* control, float dy, int align, const std::string& font) {
    if (!control) return nullptr;
    const Vec2 at = alignPoint(control->rect, align);
    StringLabel* label = scene->getCacheStringLabel(key, name);
    if (!label) {
        label = StringLabel::set(MailListScene::ROW_LAYER, text, at.x, at.y + dy, kWhite, align, control->id, font);
        // Nothing is cached on failure, so the next draw of the row tries again.
        if (!label) return nullptr;
        scene->setCacheStringLabel(key, name, label);
    } else {
        label->changeString(text);
        // The place is set again because a mail can move to another row when others are deleted.
        label->setUIPosition(MailListScene::ROW_LAYER, at.x, at.y + dy);
    }
    label->setVisible(true);
    return label;
}

// A frame sprite of the row's group stretched over the control, moved down
// by dy; made once.
GameSprite* rowSprite(GameScene* scene, const std::string& key, const char* name, const std::string& frame,
                      const LayoutCache* control, float dy, int z) {
    if (!control) return nullptr;
    GameSprite* sprite = scene->getCacheSprite(key, name);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        // Anchored at its top left corner, since the position below is the origin of the control's
        // rectangle.
        sprite->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addChild(MailListScene::ROW_LAYER, z, sprite);
        scene->setCacheSprite(key, name, sprite);
    }
    const Size size = sprite->getContentSize();
    // Stretches each direction on its own: a frame 120 wide in a control 240 wide gets scale 2. A
    // zero size is skipped, which avoids a division by zero.
    if (size.width > 0) sprite->setScaleX(control->rect.size.width / size.width);
    if (size.height > 0) sprite->setScaleY(control->rect.size.height / size.height);
    sprite->setPositionUI(control->rect.origin.x, control->rect.origin.y + dy);
    sprite->setVisible(true);
    return sprite;
}

}  // namespace

MailListScene::MailListScene() : GameScene(TOP_LAYER) {
    setName("MailListScene");
    setMySceneID(SCENE_ID);
}

MailListScene::~MailListScene() = default;

// ---------------------------------------------------------------- stages

void MailListScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void MailListScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new MailListRequest());
}

void MailListScene::loadFiles() {
    for (const char* group : {"unit", "item", "weapon", "book"}) GameUtils::groupBindCpk(group);
    loadSpriteFrame("image/ui/common/sample_label.plist", "image/ui/common/sample_label.png");
    loadSpriteFrame(std::string(SHEET) + ".plist", std::string(SHEET) + ".png");
}

void MailListScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderShort(getText("MAIL_TOP_TITLE"));
}

// Draws the first batch at once and leaves the rest to updateEvent. The layout is loaded before
// the rows, as drawRow gives up without its panel controls.
void MailListScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT);
    _mails.clear();
    for (UserMailInfo* mail : MailUtil::getMailList()) _mails.emplace_back(mail);
    drawButtons();
    _allDrawn = false;
    drawRows(0, ROWS_PER_FRAME);
    // Tells updateEvent to skip one pass, so the entry does not draw two batches in the same
    // frame.
    _firstBatchThisFrame = true;
    drawScrollBar();
    _nextRow = std::min(ROWS_PER_FRAME, static_cast<int>(_mails.size()));
    _allDrawn = _nextRow >= static_cast<int>(_mails.size());
    // drawScrollBar ran while _allDrawn was still false and left the bar locked. A list that fits
    // in the first batch gets no later one, so the bar is unlocked here.
    if (_allDrawn) {
        if (ScrollBar* bar = getLayer(ROW_LAYER)->getScrollBar()) bar->setTouchEnabled(true);
    }
}

void MailListScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void MailListScene::onSceneVisible() {
    // Kept in a local because _detailOpen is cleared further down, while the sub-header and the
    // early return both depend on how the scene became visible.
    const bool fromDetail = _detailOpen;
    setWorkLayerSlideFlg(true);
    // The sub-header stayed while the dialog was open.
    setSubHeaderSlideFlg(!fromDetail);
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    if (!fromDetail) return;
    _detailOpen = false;
    setLayerActive(ROW_LAYER, BUTTON_LAYER, true);
    // Puts the list back where openDetail saved it, so the reader returns to the mail just opened.
    if (GameLayer* rows = getLayer(ROW_LAYER)) rows->setScrollPosition(_savedScroll);
    // The marks of what the dialog received.
    drawAllRows();
}

// ---------------------------------------------------------------- drawing

void MailListScene::drawButtons() {
    const bool any = !_mails.empty();
    for (const BoxButton& b : kButtons) {
        SpriteButton* button = getCacheSpriteButton(BUTTON_GROUP, b.name);
        // Made once and only switched on or off afterwards; reloadRows calls this again, so
        // deleting the last mail disables both buttons.
        if (!button) {
            button = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, b.x, b.y, b.tag, "btn_square_sub1.png",
                                                             b.label, "btn_square_sub2.png", b.label);
            if (!button) continue;
            setCacheSpriteButton(BUTTON_GROUP, b.name, button);
        }
        button->setIsEnable(any);
    }
}

void MailListScene::drawRows(int first, int count) {
    // The empty box's text, centred across the canvas.
    StringLabel* none = getCacheStringLabel(kNoMailGroup, "no_mail");
    if (!none) {
        // The box starts half its height above the middle: on a canvas 960 high, 480 - 12 = 468.
        const float y = getGameCanvasHeight() / 2.0f;
        none = StringLabel::set(ROW_LAYER, getText("NO_MAIL"), 0, y - kNoMailHeight / 2,
                                static_cast<float>(getGameCanvasWidth()), kNoMailHeight, kWhite, 5, kNoMailFontSize);
        if (none) setCacheStringLabel(kNoMailGroup, "no_mail", none);
    }
    if (none) none->setVisible(_mails.empty());
    // The end is cut to the list's size, so a batch may reach past it: with 25 mails, rows 20 to
    // 29 become 20 to 24.
    const int last = std::min(first + count, static_cast<int>(_mails.size()));
    for (int i = std::max(first, 0); i < last; ++i) drawRow(i);
}

// Builds or refreshes one row and may be called again for the same mail. Parts found under the
// mail's key are reused and get the place of the current index.
void MailListScene::drawRow(int index) {
    const UserMailInfo* mail = _mails[static_cast<size_t>(index)].get();
    const LayoutCache* base = getCacheLayout("base_panel");
    const LayoutCache* area = getCacheLayout("panel_area");
    if (!mail || !base || !area) return;
    const std::string key = MailUtil::getMailCacheKey(mail->getMailID());
    // A mail drawn before is shown again, as reloadRows may have hidden it. A new key is noted in
    // _rowKeys, the list reloadRows hides rows by.
    if (existUICache(key)) {
        setUICacheListVisible(key, true);
    } else if (std::find(_rowKeys.begin(), _rowKeys.end(), key) == _rowKeys.end()) {
        _rowKeys.push_back(key);
    }
    // With panels 90 high, row 3 stands 270 below the layout's row; the same offset is added to
    // each part of the row.
    const float dy = static_cast<float>(index) * area->rect.size.height;
    const float x = base->rect.origin.x;
    const float y = base->rect.origin.y + dy;
    const Size size = base->rect.size;

    // The row's touch rectangle, found by its tag.
    GameSprite* touchBox = getCacheSprite(key, "frameS");
    if (!touchBox) {
        touchBox = GraphicUtils::fillRect(ROW_LAYER, x, y, size.width, size.height, kWhite, 0, 0);
        if (touchBox) setCacheSprite(key, "frameS", touchBox);
    }
    if (touchBox) {
        touchBox->setPositionUI(x, y);
        // Rewritten on each draw, because onTouchEnded turns the tag back into an index of _mails
        // and that index changes when the list is reloaded.
        touchBox->setTag(index + ROW_TAG_BASE);
        touchBox->setVisible(true);
    }

    // A reference into the map, so the assignment below stores the frame there. If creation fails
    // the entry stays empty and the next draw tries again. Frames are outside the UI cache and
    // must be shown and hidden separately.
    RefPtr<CScale9GameSprite>& frame = _frames[key];
    if (!frame) {
        frame = CScale9GameSprite::createSystemWindow(size);
        if (frame) LayerManager::getInstance()->addChild(ROW_LAYER, -1, frame.get());
    }
    if (frame) {
        frame->setPositionUI(x, y);
        frame->setVisible(true);
    }

    if (const LayoutCache* thum = getCacheLayout("present_thum")) {
        // A mail with an icon file of its own shows that icon; otherwise the thumbnail is drawn
        // from the mail's content.
        if (!MailUtil::getMailIconFileName(mail).empty()) {
            GameSprite* icon = getCacheSprite(key, "mail_icon");
            if (!icon) {
                icon = MailUtil::getMailIconGameSprite(mail);
                if (icon) {
                    icon->setAnchorPoint(Vec2(0, 1));
                    LayerManager::getInstance()->addChild(ROW_LAYER, 1, icon);
                    setCacheSprite(key, "mail_icon", icon);
                }
            }
            if (icon) {
                icon->setScaleWithWidth(thum->rect.size.width);
                icon->setPositionUI(thum->rect.origin.x, thum->rect.origin.y + dy);
                icon->setVisible(true);
            }
        } else {
            MailUtil::drawThumbnail(this, MailUtil::getMailInfoFromUserMail(mail), ROW_LAYER, thum->rect.origin.x,
                                    thum->rect.origin.y + dy, thum->rect.size.width, thum->rect.size.height, key);
        }
    }
    rowLabel(this, key, "presentName", mail->getTitle(), getCacheLayout("present_name"), dy, 4,
             StringLabel::getUsersDefaultFontName());
    {
        // Lives only to the end of this block, so the active font name is asked for and the date
        // label made while the setting exists; the title above is made without it.
        const UserFontSetting::CSetting font(DATE_FONT);
        rowLabel(this, key, "presentNote", getText("MAIL_SEND_DATE") + mail->getSendDate(),
                 getCacheLayout("present_note"), dy, 6, StringLabel::getUsersActiveFontName());
    }
    rowSprite(this, key, "division_line", "list_plate_line.png", getCacheLayout("frame_division_line"), dy, 1);

    const LayoutCache* mark = getCacheLayout("receive_btn");
    // Both types count as received. The dialog sets type 2, so the row changes its mark on the
    // redraw after closing.
    const bool received = mail->getReceiveType() == 1 || mail->getReceiveType() == 2;
    // The two marks are cached under separate names, because rowSprite does not change the image
    // of a sprite it finds in the cache.
    rowSprite(this, key, received ? "receiveBtnOff" : "receiveBtnOn",
              received ? "mail_received.png" : "mail_not_received.png", mark, dy, 2);
    // Shows everything under the key, including a mark left from an earlier state. The hiding of
    // the other mark therefore has to come after it, or both would be seen.
    setUICacheListVisible(key, true);
    if (GameSprite* hidden = getCacheSprite(key, received ? "receiveBtnOn" : "receiveBtnOff")) hidden->setVisible(false);
}

// Skips the batches and draws the whole list in one go, then moves _nextRow to the end so that
// updateEvent has nothing left to draw.
void MailListScene::drawAllRows() {
    drawRows(0, static_cast<int>(_mails.size()));
    _nextRow = static_cast<int>(_mails.size());
    _allDrawn = true;
    GameLayer* rows = getLayer(ROW_LAYER);
    if (ScrollBar* bar = rows ? rows->getScrollBar() : nullptr) bar->setTouchEnabled(true);
}

void MailListScene::drawScrollBar() {
    GameLayer* rows = getLayer(ROW_LAYER);
    const LayoutCache* base = getCacheLayout("base_panel");
    const LayoutCache* area = getCacheLayout("panel_area");
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!rows || !base || !area || !scroll || !bar || !clip) return;
    // Counts all mails, drawn or not, so the scroll range is right from the first batch on and
    // needs no change as rows follow.
    const float content = static_cast<float>(_mails.size()) * area->rect.size.height;
    // Compares the area's height with the first row's offset in it plus all rows. With an area 600
    // high, an offset of 10 and panels of 90, six mails need 550 and stand still; seven need 640
    // and scroll.
    if (scroll->rect.size.height < base->rect.origin.y - scroll->rect.origin.y + content) {
        rows->setClip(clip);
        rows->setScrollArea(scroll);
        LayerScrollCreater::CreateLayerScroll(rows, getLayer(BAR_LAYER), scroll->rect, bar->rect, clip->rect,
                                              static_cast<int>(content), LayerScrollCreater::Type());
        rows->setScrollBarVisible(true);
        // Locked until the last batch is drawn, since dragging the bar could reach places whose
        // rows do not exist yet.
        if (ScrollBar* b = rows->getScrollBar()) b->setTouchEnabled(_allDrawn);
        return;
    }
    // A list that became short after a deletion may still be scrolled down; without the reset its
    // rows could stay out of view.
    rows->setVerticalScroll(false);
    rows->setScrollPosition(Vec2(0, 0));
    rows->setScrollBarVisible(false);
}

// Hides the rows of every known key before reading the list anew; drawing then shows the mails
// that are still there. Cached parts are kept for reuse.
void MailListScene::reloadRows() {
    for (const std::string& key : _rowKeys) {
        setUICacheListVisible(key, false);
        if (CScale9GameSprite* frame = getRowFrame(key)) frame->setVisible(false);
    }
    _mails.clear();
    for (UserMailInfo* mail : MailUtil::getMailList()) _mails.emplace_back(mail);
    _allDrawn = false;
    drawRows(0, ROWS_PER_FRAME);
    _nextRow = std::min(ROWS_PER_FRAME, static_cast<int>(_mails.size()));
    // Set before drawScrollBar, which reads it to lock or unlock the bar. An empty list gives 0 >=
    // 0 and counts as fully drawn.
    _allDrawn = _nextRow >= static_cast<int>(_mails.size());
    drawScrollBar();
    drawButtons();
}

// ---------------------------------------------------------------- frame

void MailListScene::updateEvent() {
    if (_receiptState == RECEIPT_IDLE) {
        // The entry drew the first batch in this frame already.
        if (_firstBatchThisFrame) {
            _firstBatchThisFrame = false;
            return;
        }
        if (_allDrawn) return;
        drawRows(_nextRow, ROWS_PER_FRAME);
        _nextRow = std::min(_nextRow + ROWS_PER_FRAME, static_cast<int>(_mails.size()));
        if (_nextRow >= static_cast<int>(_mails.size())) {
            _allDrawn = true;
            GameLayer* rows = getLayer(ROW_LAYER);
            if (ScrollBar* bar = rows ? rows->getScrollBar() : nullptr) bar->setTouchEnabled(true);
        }
        return;
    }
    HttpConnector* connector = HttpConnector::shared();
    ConnectRequestList* queue = ConnectRequestList::shared();
    // Stays here until the retry question is answered; confirmAnswerYes and confirmAnswerNo lead
    // out of this state.
    if (_receiptState == RECEIPT_FAILED) return;
    // A reply that could not be read stored nothing that we know of.
    const bool unreadable = connector->isFinished() && connector->isError();
    if ((_receiptState == RECEIPT_QUEUE_WAIT || _receiptState == RECEIPT_WAIT) && unreadable) {
        onConnectError();
        return;
    }
    if (_receiptState == RECEIPT_QUEUE_WAIT) {
        if (!connector->isFinished()) return;
        // Moves on only after an answer without error. With two queued receipts the index goes 0,
        // 1, 2, and at 2 the queue counts as sent.
        ++_queueIndex;
        _receiptState = RECEIPT_QUEUE;
    }
    if (_receiptState == RECEIPT_QUEUE) {
        // Answered requests stay in the queue until all are through, so that confirmAnswerNo can
        // tell them from the rest by _queueIndex. An empty queue leads straight to the scene's own
        // receipt.
        if (_queueIndex < queue->getCount()) {
            accessPhp(queue->getObject(_queueIndex));
            _receiptState = RECEIPT_QUEUE_WAIT;
            return;
        }
        queue->removeAllObjects();
        // Built now: its body reads the stores as the queued receipts left them.
        auto* receipt = new MailReceiptRequest();
        receipt->setReceiptType(_receiptType);
        receipt->setTargetType(1);
        accessPhp(receipt);
        _receiptState = RECEIPT_WAIT;
        return;
    }
    if (_receiptState == RECEIPT_WAIT && connector->isFinished()) finishReceipt();
}

// Only sets the state; the sending starts with the next updateEvent. The guard keeps a second call
// from resetting the index of a running receipt. endReceipt takes back both connection settings
// made here.
void MailListScene::startReceipt(int receiptType) {
    if (_receiptState != RECEIPT_IDLE) return;
    _receiptType = receiptType;
    _queueIndex = 0;
    _receiptState = RECEIPT_QUEUE;
    setUseConnectScene(true);
    setConnectErrorHandling(true);
}

void MailListScene::onConnectError() {
    // Accepts an error only while a request is under way, so a second report of the same failure
    // does not open the question twice.
    if (_receiptState != RECEIPT_QUEUE_WAIT && _receiptState != RECEIPT_WAIT) return;
    dropFailedRequest();
    // Saved before the state is overwritten: confirmAnswerNo needs to know whether a queued
    // receipt or the scene's own one failed.
    _failedState = _receiptState;
    _receiptState = RECEIPT_FAILED;
    changeConnectErrorScene(CONFIRM_RECEIPT_RETRY);
}

void MailListScene::confirmAnswerNo(int id) {
    if (id != CONFIRM_RECEIPT_RETRY || _receiptState != RECEIPT_FAILED) return;
    ConnectRequestList* queue = ConnectRequestList::shared();
    // If the scene's own receipt failed, the queue was already emptied before it was sent, so
    // there is nothing in it to give up.
    if (_failedState == RECEIPT_QUEUE_WAIT) {
        // The ones answered are stored; the rest go back.
        for (int i = 0; i < _queueIndex && queue->getCount() > 0; ++i) queue->removeObject(queue->getObject(0));
        queue->giveUpAll();
    }
    endReceipt();
    refreshHeader();
    reloadRows();
}

void MailListScene::finishReceipt() {
    // Mails still unreceived after receiving all lead to the notice; a deletion skips this test.
    if (_receiptType == RECEIPT_ALL && UserMailInfoList::shared()->isUnReceivedMail())
        changeNoticeScene(NOTICE_POSSESSION_OVER, getText("MAIL_RECV_ERROR_POSSESSION_OVER"), true, "");
    endReceipt();
    refreshHeader();
    reloadRows();
}

void MailListScene::endReceipt() {
    _receiptState = RECEIPT_IDLE;
    setUseConnectScene(false);
    setConnectErrorHandling(false);
}

// ---------------------------------------------------------------- touches

void MailListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // While the dialog is open or a receipt runs, the list takes no touches, so its rows and state
    // stay as they were.
    if (_receiptState != RECEIPT_IDLE || _detailOpen || !touch) return;
    if (isTouchTag(touch, BUTTON_LAYER, RECEIVE_ALL_TAG)) {
        playOkSe();
        if (_mails.empty()) {
            changeNoticeScene(NOTICE_NO_MAIL, getText("NO_RECVE_MAIL"), true, "");
        } else {
            startReceipt(RECEIPT_ALL);
        }
        return;
    }
    if (isTouchTag(touch, BUTTON_LAYER, REMOVE_TAG)) {
        playOkSe();
        // Deleting asks first; the receipt is started by confirmAnswerYes.
        changeConfirmScene(CONFIRM_REMOVE, std::string(), getText("MAIL_READ_DELETE"), true);
        return;
    }
    const LayoutCache* area = getCacheLayout("scroll_area");
    // Rows scrolled out of the visible area keep their touch rectangles, so the point itself has
    // to lie inside the area.
    if (!area || !area->rect.containsPoint(touch->getLocationInView())) return;
    // Stops at the first undrawn row, because later ones have no touch rectangle yet.
    for (int i = 0; i < _nextRow; ++i) {
        if (isTouchTag(touch, ROW_LAYER, i + ROW_TAG_BASE)) {
            openDetail(i);
            return;
        }
    }
}

void MailListScene::openDetail(int row) {
    if (row < 0 || row >= static_cast<int>(_mails.size()) || _detailOpen) return;
    playOkSe();
    RefPtr<MailDetailScene> detail(new MailDetailScene());
    // Set before setParam, which checks the mail's contents against these maps right away.
    detail->setReceiveMap(_maps);
    detail->setParam(this, _mails[static_cast<size_t>(row)]->getMailID(), DETAIL_LAYER);
    _detailMailId = _mails[static_cast<size_t>(row)]->getMailID();
    pushScene(detail.get());
    _detailOpen = true;
    // Saved for onSceneVisible, which restores it when the dialog has closed.
    if (GameLayer* rows = getLayer(ROW_LAYER)) _savedScroll = rows->getRealPosition();
    setLayerActive(ROW_LAYER, BUTTON_LAYER, false);
}

int MailListScene::backTarget() const {
    // Opened from home or the web view nothing sets one: back goes home, not
    // to the title screen the factory builds for -1.
    return getBackSceneID() == SCENE_ID_NONE ? HOME_SCENE_ID : getBackSceneID();
}

bool MailListScene::touchBackPressed() {
    // The press counts as handled but does nothing: leaving now would drop a receipt half way, and
    // a failed one still waits for its answer.
    if (_receiptState != RECEIPT_IDLE) return true;
    playCancelSe();
    // Leaving for another scene lets the sub-header slide out, unlike opening the dialog, where it
    // stays.
    setSubHeaderSlideFlg(true);
    changeStepScene(backTarget(), true, 0);
    return true;
}

// A retry goes back to the sending state with _queueIndex unchanged. If request 1 of a queue
// failed, request 1 is sent again; if the scene's own receipt failed, the emptied queue leads
// directly to a new one.
void MailListScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_REMOVE) startReceipt(RECEIPT_REMOVE);
    // The same request again: a queued one at its place, else the receipt built anew.
    if (id == CONFIRM_RECEIPT_RETRY && _receiptState == RECEIPT_FAILED) _receiptState = RECEIPT_QUEUE;
}

void MailListScene::reEnterScene() {
    clearWorkLayer();
    // A new instance replaces this one, so cached rows, the batch position and the receive maps
    // are not carried over.
    changeScene(MailListScene::create());
}

// ---------------------------------------------------------------- for tests

int MailListScene::shownRowOf(uint64_t mailId) const {
    // Gives -1 both for a mail not in the list and for one whose row is still to be drawn: with
    // _nextRow at 10, the mail at index 12 is not shown yet.
    for (int i = 0; i < static_cast<int>(_mails.size()); ++i) {
        if (_mails[static_cast<size_t>(i)]->getMailID() != mailId) continue;
        return i < _nextRow ? i : -1;
    }
    return -1;
}

CScale9GameSprite* MailListScene::getRowFrame(const std::string& key) const {
    // Looks the key up with find, as the index operator would add an empty entry for an unknown
    // one.
    auto it = _frames.find(key);
    return it == _frames.end() ? nullptr : it->second.get();
}
