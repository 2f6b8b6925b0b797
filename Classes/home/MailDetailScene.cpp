/*
 * Draws the dialog of one mail and receives its contents. setParam picks the mail, works out its
 * contents and checks them against the receive maps; initialize then draws from the cached
 * layouts, and touchReceive starts the receiving. The mail is marked and its receipt queued before
 * the first content is applied, and the contents follow one by one through the counter
 * _nextContent. applyRest ends that run early when the dialog goes away. The maps have to be set
 * before setParam, and setParam has to run before initialize, since both read what the step before
 * stored.
 */
#include "home/MailDetailScene.h"

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "home/MailListScene.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MailNoticeRequests.h"
#include "rules/MailUtil.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);

// Turns an alignment code from 1 to 9 into a point of the rectangle: the remainder by 3 picks
// left, middle or right, the group of three picks the smallest, middle or largest y. Code 6 has
// remainder 0 and lies in the second group, so it gives the right edge at mid-height.
Vec2 alignPoint(const Rect& r, int align) {
    const float x = align % 3 == 1 ? r.getMinX() : align % 3 == 2 ? r.getMidX() : r.getMaxX();
    const float y = align <= 3 ? r.getMinY() : align <= 6 ? r.getMidY() : r.getMaxY();
    return Vec2(x, y);
}

// A control the layout lacks counts as height 0, so the size sums in drawDialog still work without
// it.
float heightOf(const LayoutCache* control) { return control ? control->rect.size.height : 0; }

}  // namespace

MailDetailScene::MailDetailScene() : GameScene(TOP_LAYER) {
    setName("MailDetailScene");
    setMySceneID(SCENE_ID);
}

MailDetailScene::~MailDetailScene() = default;

void MailDetailScene::setParam(MailListScene* list, uint64_t mailId, int firstLayer) {
    _list = list;
    _layer = firstLayer;
    _mail = UserMailInfoList::shared()->getObjectWithMailID(mailId);
    _contents = MailUtil::getItemParamFromTargetInfo(_mail.get());
    // The check reads _maps, so maps set after this call would not change its result. touchReceive
    // relies on this stored result and does not check again.
    _check = MailPossessionCheck::check(_mail.get(), _contents, _maps);
    // Type 0 is required here because markReceived sets the type to 2: opening the same mail again
    // then queues no second receipt.
    if (_mail && _mail->getReceiveType() == 0 && _contents.empty()) markReceived();
}

// ---------------------------------------------------------------- drawing

void MailDetailScene::initialize() {
    // The dialog owns four layers from _layer on: the mask, the frame with its texts and buttons,
    // the contents, and the layer handed to the scroll creator last.
    clearLayer(_layer, _layer + 3);
    setLayerActive(MailListScene::ROW_LAYER, false);
    setMask(_layer, MASK_ALPHA);
    loadLayout(LAYOUT);
    loadLayout(MESSAGE_LAYOUT);
    loadLayout(PRESENT_LAYOUT);
    drawDialog();
}

void MailDetailScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void MailDetailScene::drawDialog() {
    if (!_mail) return;
    const int frameLayer = _layer + 1;
    const int contentLayer = _layer + 2;
    const float frameHeight = heightOf(getCacheLayout("receive_info_frame"));
    // Growth against the layout, which has room for one content. With frames 80 high, three
    // contents give 2 * 80 = 160; without contents the value is negative and the dialog shrinks by
    // the contents' place.
    const float d = _contents.empty() ? -heightOf(getCacheLayout("obj_offset"))
                                      : static_cast<float>(_contents.size() - 1) * frameHeight;
    const float c = heightOf(getCacheLayout("clip_area"));
    // The clip area and the growth together stay within MAX_GROWTH. With c = 100, a wanted growth
    // of 400 is cut to 270, while 160 is kept as it is.
    _growth = d + c > MAX_GROWTH ? MAX_GROWTH - c : d;
    // The frame's height takes the whole growth and its y moves by half of it, so the window
    // spreads evenly to both sides. Everything placed below subtracts the same value to stay in
    // line with it.
    const float up = _growth / 2;
    const auto label = [&](int layer, const std::string& text, const char* control, int align) {
        const LayoutCache* rect = getCacheLayout(control);
        if (!rect) return;
        const Vec2 at = alignPoint(rect->rect, align);
        StringLabel::set(layer, text, at.x, at.y - up, kWhite, align, rect->id);
    };

    if (const LayoutCache* frame = getCacheLayout("present_detail_frame")) {
        if (CScale9GameSprite* window = CScale9GameSprite::createSystemTitleWindow(
                Size(frame->rect.size.width, frame->rect.size.height + _growth))) {
            window->setPositionUI(frame->rect.origin.x, frame->rect.origin.y - up);
            LayerManager::getInstance()->addChild(frameLayer, -1, window);
        }
    }
    label(frameLayer, _mail->getTitle(), "present_title", 5);
    label(frameLayer, getText("MAIL_SEND_DATE") + _mail->getSendDate(), "received_time", 6);
    const LayoutCache* message = getCacheLayout("message_offset");
    const LayoutCache* desc = getCacheLayout("present_desc");
    // The message's place is the sum of two controls' origins, so both must exist; its width and
    // height come from message_offset alone.
    if (!_mail->getMessage().empty() && message && desc) {
        StringLabel::set(frameLayer, _mail->getMessage(), message->rect.origin.x + desc->rect.origin.x,
                         message->rect.origin.y + desc->rect.origin.y - up, message->rect.size.width,
                         message->rect.size.height, kWhite, 1, message->id);
    }

    // Each content one frame below the one before, from the first content's
    // place; the content's controls stand inside its frame.
    const LayoutCache* start = getCacheLayout("obj_offset");
    const LayoutCache* thum = getCacheLayout("receive_info_thum");
    const LayoutCache* name = getCacheLayout("receive_info_desc");
    const std::string key = MailUtil::getMailCacheKey(_mail->getMailID());
    const float dx = start ? start->rect.origin.x : 0;
    _marks.clear();
    for (size_t i = 0; i < _contents.size(); ++i) {
        const GetMailInfo_t& content = _contents[i];
        const float dy = (start ? start->rect.origin.y : 0) + static_cast<float>(i) * frameHeight - up;
        if (thum) {
            MailUtil::drawThumbnail(this, content, contentLayer, thum->rect.origin.x + dx, thum->rect.origin.y + dy,
                                    thum->rect.size.width, thum->rect.size.height, std::to_string(i) + key);
            // touchReceive pairs marks with contents by position, so _marks has to be filled in
            // the order of _contents.
            if (GameSprite* mark = GameSprite::createWithSpriteFrameName("mail_received.png")) {
                LayerManager::getInstance()->addChild(contentLayer, MARK_Z, mark);
                mark->setAnchorPoint(Vec2(0.5f, 0.5f));
                // The mark's centre stands at seven eighths of the thumbnail's height: 70 below
                // the top for a height of 80.
                mark->setPositionUI(thum->rect.getMidX() + dx, thum->rect.origin.y + thum->rect.size.height * 7 / 8 + dy);
                mark->setVisible(_mail->getIsReceipt());
                _marks.pushBack(mark);
            }
        }
        if (name) {
            const Vec2 at = alignPoint(name->rect, 4);
            if (StringLabel* label = StringLabel::set(contentLayer, MailUtil::getMailName(content), at.x + dx, at.y + dy,
                                                      kWhite, 4, name->id))
                _nameLabels.pushBack(label);
        }
    }

    // A mail without contents gets no receive button, so _receiveButton can be null and is tested
    // before use.
    if (!_contents.empty()) {
        if (const LayoutCache* at = getCacheLayout("present_receive_btn")) {
            _receiveButton = SpriteButton::createWithSpriteFrameName(
                frameLayer, at->rect.origin.x, at->rect.origin.y - up, RECEIVE_TAG, "btn_middle1.png",
                "btn_middle_label_receive.png", "btn_middle2.png", "btn_middle_label_receive.png");
            if (_receiveButton) _receiveButton->setIsEnable(!_mail->getIsReceipt());
        }
    }
    if (const LayoutCache* at = getCacheLayout(_contents.empty() ? "present_center_btn" : "present_back_btn")) {
        SpriteButton::createLargeBtnWithSpriteFrameName(frameLayer, at->rect.origin.x, at->rect.origin.y - up,
                                                        RETURN_TAG, "btn_middle_label_return.png",
                                                        "btn_middle_label_return.png", 0);
    }
    label(frameLayer, getText("MAIL_TIME_LIMIT"), "time_limit_text", 2);

    if (_contents.empty()) return;
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!area || !bar || !clip) return;
    const auto grown = [this, up](const Rect& r) {
        return Rect(r.origin.x, r.origin.y - up, r.size.width, r.size.height + _growth);
    };
    // The content height uses the uncut d, the rectangles the cut _growth. With c = 100 and d =
    // 400 the clip area becomes 370 high and the contents 500, which leaves 130 to scroll.
    LayerScrollCreater::CreateDialogLayerScroll(getLayer(contentLayer), getLayer(_layer + 3), grown(area->rect),
                                                grown(bar->rect), grown(clip->rect), static_cast<int>(c + d));
}

void MailDetailScene::onSceneVisible() {
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(false);
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

void MailDetailScene::onSceneInvisible() {
    // Every way out, the footer's buttons too: the mail is marked received.
    applyRest();
    GameScene::onSceneInvisible();
    clearLayer(_layer, _layer + 3);
    setLayerActive(MailListScene::ROW_LAYER, true);
}

// ---------------------------------------------------------------- receiving

std::string MailDetailScene::refusalText() const {
    std::string text = getText("MAIL_RECV_ERROR_OVER_LIMIT") + "<br><br>";
    for (const GetMailInfo_t& misfit : _check.misfits) {
        text += "<br>" + MailUtil::getMailName(misfit) + " ";
        if (const char* label = MailPossessionCheck::kindLabelKey(misfit.type)) text += getText(label);
    }
    return text;
}

// Marks the mail first and lets the contents come in afterwards on timers. Since the receipt flag
// is tested at the top, a second tap during the animation does not start another run.
void MailDetailScene::touchReceive() {
    playOkSe();
    if (!_mail || _mail->getIsReceipt()) return;
    // Results up to NOTHING_TO_RECEIVE pass; a higher one ends in the refusal notice, with the
    // mail, the queue and the contents untouched.
    if (!_contents.empty() && _check.bits > MailPossessionCheck::NOTHING_TO_RECEIVE) {
        changeNoticeScene(0, refusalText(), true, "");
        return;
    }
    // Has to come before the first applyNextContent, because it takes the undo of each content
    // while that content is still unapplied.
    markReceived();
    if (_receiveButton) _receiveButton->setIsEnable(false);
    _nextContent = 0;
    _receiving = true;
    for (size_t i = 0; i < _contents.size(); ++i) {
        // Content i starts its mark after i steps and is applied one step later, when the mark has
        // settled. With three contents and a step of 0.1 s they are applied at 0.1, 0.2 and 0.3 s.
        const float delay = static_cast<float>(i) * MARK_STEP;
        if (i < _marks.size()) {
            GameSprite* mark = _marks.at(i);
            // Starts at double size and fully transparent; the spawned actions shrink it to normal
            // size while it fades in.
            mark->setScale(2.0f);
            mark->setOpacity(0);
            mark->setVisible(true);
            mark->runAction(Sequence::create(DelayTime::create(delay),
                                             Spawn::create(ScaleTo::create(MARK_STEP, 1.0f), FadeIn::create(MARK_STEP))));
        }
        // Applied on the scene's own clock, so a content without a mark still comes in.
        runAction(Sequence::create(DelayTime::create(delay + MARK_STEP),
                                   CallFunc::create([this] { applyNextContent(); })));
    }
}

// Needs a mail, as _mail is used without a test; both callers make sure of it.
void MailDetailScene::markReceived() {
    auto* receipt = new MailReceiptRequest();
    // Until the server has stored the receipt, the mail and its contents
    // can go back as they were.
    engine::RefPtr<UserMailInfo> mail = _mail;
    // Read before the type is changed below, as the undo needs the old value. The undo holds its
    // own reference to the mail, so it does not depend on this scene still existing.
    const int receiveType = _mail->getReceiveType();
    receipt->addUndo([mail, receiveType] { mail->setReceiveType(receiveType); });
    for (const GetMailInfo_t& content : _contents) receipt->addUndo(MailPossessionCheck::undoOf(content));
    _mail->setReceiveType(2);
    receipt->setReceiptType(1);
    receipt->setTargetType(1);
    // Replaces a receipt already waiting: the body lists every changed mail.
    ConnectRequestList::shared()->addObject(receipt);
}

// Takes the next content by the counter, not by an index from the timer, so timers and applyRest
// can share it without applying a content twice. Calls past the end do nothing.
void MailDetailScene::applyNextContent() {
    if (_nextContent >= static_cast<int>(_contents.size())) return;
    const GetMailInfo_t& content = _contents[static_cast<size_t>(_nextContent++)];
    if (MailPossessionCheck::apply(content, _maps)) refreshHeader();
}

// ---------------------------------------------------------------- touches

void MailDetailScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    if (isTouchTag(touch, _layer + 1, RECEIVE_TAG)) {
        touchReceive();
        return;
    }
    if (isTouchTag(touch, _layer + 1, RETURN_TAG)) touchBackPressed();
}

void MailDetailScene::applyRest() {
    // Closed before every mark came in: the rest is received all the same.
    if (!_receiving) return;
    _receiving = false;
    // The timers are stopped before the loop takes over their work. Clearing _receiving first
    // makes a later call, such as the one from onSceneInvisible after handBack, return at once.
    stopAllActions();
    while (_nextContent < static_cast<int>(_contents.size())) applyNextContent();
}

void MailDetailScene::handBack() {
    if (_handedBack || !_list) return;
    _handedBack = true;
    // The remaining contents are applied before the maps are passed on, so the list gets them as
    // they stand after the last content.
    applyRest();
    _list->setReceiveMap(_maps);
}

bool MailDetailScene::touchBackPressed() {
    // While a scene change is pending the press is swallowed, so it neither hands the maps back
    // nor starts a second close.
    if (isChangePending()) return true;
    // Closing by back or return hands the maps over; leaving by the footer's
    // home button does not come here.
    handBack();
    return GameScene::touchBackPressed();
}
