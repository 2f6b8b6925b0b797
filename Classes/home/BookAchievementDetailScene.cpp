/*
 * Draws the window of one challenge, lets its reward be received and closes itself again. A tap on
 * receive pushes a connect scene and sets _receiptPending; the next onSceneVisible takes that flag
 * as the return from it, updates the button and opens a notice. OK on that notice sets _close,
 * which updateEvent turns into leave and popScene. onSceneInvisible uses _leaving to tell a real
 * departure from being covered by another scene, so leave has to run before popScene.
 */
#include "home/BookAchievementDetailScene.h"

#include "core/Touch.h"
#include "home/BookAchievementListScene.h"
#include "home/BookScreenUtils.h"
#include "master/RewardMst.h"
#include "rules/GameUtils.h"
#include "rules/MailUtil.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kBar(181, 140, 57);
constexpr const char* kBookFont = "TT_RodinNTLG-B.ttf";
constexpr const char* kNum20Table = "font/common_num20_font.fnt";
constexpr const char* kNum20 = "font/common_num20_font.png";
constexpr const char* kFrameBase = "image/ui/window/book_frame";

// Gives null when the frame is not loaded; the window then just lacks that piece. Otherwise the
// sprite is already on its layer, and callers may ignore the result.
GameSprite* frameAt(const std::string& frame, int layer, int z, const Vec2& anchor, float x, float y) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

}  // namespace

BookAchievementDetailScene::BookAchievementDetailScene() {
    setName("BookAchievementDetailScene");
    setMySceneID(SCENE_ID);
}

BookAchievementDetailScene::~BookAchievementDetailScene() = default;

// Has to be called before initialize. The book is looked up through the challenge, and if either
// is missing drawWindow draws nothing.
void BookAchievementDetailScene::setParam(BookAchievementListScene* list, int layerBase,
                                          BookChallengeMst* challenge) {
    _list = list;
    _layer = layerBase;
    _challenge = challenge;
    _book = challenge ? BookMstList::shared()->getObject(challenge->getBookID()) : nullptr;
}

void BookAchievementDetailScene::initialize() {
    // The window owns five layers: with the default base of 73 these are 73 to 77, the mask on 73
    // and the contents on 75. onSceneInvisible clears the same range.
    clearLayer(_layer, _layer + 4);
    setMask(_layer, MASK_ALPHA);
    for (const char* group : {"book", "item", "unit", "weapon"}) GameUtils::groupBindCpk(group);
    loadSpriteFrame("image/ui/common/sample_label.plist", "image/ui/common/sample_label.png");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(LAYOUT);
    // Comes last because it finds its areas in the layout and its sprites in the sheets loaded
    // above.
    drawWindow();
}

void BookAchievementDetailScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void BookAchievementDetailScene::drawWindow() {
    if (!_challenge || !_book) return;
    const int layer = _layer + 2;
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* area = getCacheLayout("window_area")) {
        const Rect& r = area->rect;
        if (CScale9GameSprite* window = CScale9GameSprite::createSystemWindow(r.size)) {
            window->setPositionUI(r.origin.x, r.origin.y);
            // The window at -2 lies behind the frame at -1, and both lie behind the bars, labels
            // and icons drawn at 1 and above.
            layers->addChild(layer, -2, window);
        }
        if (CScale3GameSprite* frame = CScale3GameSprite::create(kFrameBase, CScale3GameSprite::VERTICAL)) {
            frame->setSize(r.size);
            frame->setPositionUI(r.origin.x, r.origin.y);
            layers->addChild(layer, -1, frame);
        }
    }
    if (const LayoutCache* area = getCacheLayout("achieve_name")) {
        StringLabel::set(layer, _challenge->getName(), area->rect.origin.x, area->rect.getMidY(), kWhite, 4, area->id,
                         kBookFont);
    }
    for (const char* name : {"separate_bar_1", "separate_bar_2"}) {
        if (const LayoutCache* bar = getCacheLayout(name))
            GraphicUtils::fillRect(layer, bar->rect.origin.x, bar->rect.origin.y, bar->rect.size.width, 1, kBar, 1, 255);
    }
    if (const LayoutCache* area = getCacheLayout("description_title"))
        frameAt("c_label_orange24_achievement.png", layer, 1, Vec2(0, 1), area->rect.origin.x, area->rect.origin.y);
    if (const LayoutCache* area = getCacheLayout("description_text")) {
        StringLabel::set(layer, _challenge->getDescription(), area->rect.origin.x, area->rect.origin.y,
                         area->rect.size.width, area->rect.size.height, kWhite, 1, area->id, kBookFont);
    }
    if (const LayoutCache* area = getCacheLayout("clear_icon")) {
        frameAt(BookScreenUtils::stateIconFrame(_book.get(), _challenge.get()), layer, 2, Vec2(0.5f, 0.5f),
                area->rect.getMidX(), area->rect.getMidY());
    }
    drawProgress();
    if (const LayoutCache* area = getCacheLayout("reward_title"))
        frameAt("c_label_orange24_remuneration.png", layer, 1, Vec2(0, 1), area->rect.origin.x, area->rect.origin.y);

    _rewardNames.clear();
    const LayoutCache* icon = getCacheLayout("reward_icon");
    const LayoutCache* text = getCacheLayout("reward_text");
    if (const RewardMst* reward = RewardMstList::shared()->getObject(_challenge->getRewardID())) {
        int k = 0;
        for (const RewardMst::Info& item : reward->getRewardInfoList()) {
            // Item k moves down by k steps of the icon height plus 10: with icons 60 high the
            // third item (k = 2) sits 140 lower than the first.
            const float dy = static_cast<float>(k) * ((icon ? icon->rect.size.height : 0) + 10);
            if (icon) {
                // The index in the name ("icon0", "icon1") keeps the thumbnails of several items
                // apart.
                GraphicUtils::drawCommonThumbnail(this, layer, 1, icon->rect.origin.x, icon->rect.origin.y + dy,
                                                  icon->rect.size.width, icon->rect.size.height, 0,
                                                  "icon" + std::to_string(k), item.type, item.id);
            }
            // Recorded even when the layout has no text area, so the list still holds one name per
            // reward item.
            _rewardNames.push_back(MailUtil::createMailName(item.type, item.id, item.count));
            if (text) {
                StringLabel::set(layer, _rewardNames.back(), text->rect.origin.x, text->rect.getMidY() + dy, kWhite, 4,
                                 text->id, kBookFont);
            }
            ++k;
        }
    }
    if (const LayoutCache* at = getCacheLayout("get_btn")) {
        // This button is kept because its enabled state changes after a receipt; the back button
        // never changes and is not.
        _receiveButton = SpriteButton::createLargeBtnWithSpriteFrameName(
            layer, at->rect.origin.x, at->rect.origin.y, RECEIVE_TAG, "btn_middle_label_receive.png",
            "btn_middle_label_receive.png", 0);
        updateReceiveButton();
    }
    if (const LayoutCache* at = getCacheLayout("back_btn")) {
        SpriteButton::createLargeBtnWithSpriteFrameName(layer, at->rect.origin.x, at->rect.origin.y, BACK_TAG,
                                                        "btn_middle_label_return.png", "btn_middle_label_return.png",
                                                        0);
    }
}

// Lays the conditions out from right to left, since the width of a label is known only once it is
// made. With the area ending at 600 and a first label 80 wide, the next one ends at 600 - 80 - 20
// = 500.
void BookAchievementDetailScene::drawProgress() {
    _progress.clear();
    const LayoutCache* area = getCacheLayout("description_cnt");
    if (!area) return;
    float right = area->rect.getMaxX();
    for (const auto& [counter, target] : _challenge->getAchieveCond()) {
        const long long value = BookScreenUtils::progressValue(_book.get(), _challenge.get(), counter, target);
        ProgressView view{std::to_string(value) + "/" + std::to_string(target), right, 0};
        // If no label could be made the width stays 0, and the next one moves left by the gap
        // alone.
        if (BitmapLabelEx* label = BitmapLabelEx::createV3(_layer + 2, 2, right, area->rect.origin.y, view.text, 1.0f,
                                                           kNum20Table, kNum20, Vec2(1, 1), true))
            view.width = label->getWidth();
        _progress.push_back(view);
        right -= view.width + PROGRESS_GAP;
    }
}

// Run when the button is made and again after a receipt, so it is enabled only while the reward is
// earned and not yet taken.
void BookAchievementDetailScene::updateReceiveButton() {
    if (!_receiveButton) return;
    _receiveButton->setIsEnable(BookScreenUtils::isAchieved(_book.get(), _challenge.get()) &&
                                !BookScreenUtils::isReceived(_book.get(), _challenge.get()));
}

void BookAchievementDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Repeated on each show, also on the return from a notice. The range stops at b + 1, just
    // under the layer with the window's buttons, and is turned on again only when the scene
    // leaves.
    setLayerActive(2, _layer + 1, false);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    if (!_receiptPending) return;
    // Cleared first, so the return from the notice opened below does not count as another receipt.
    _receiptPending = false;
    updateReceiveButton();
    refreshHeader();
    // Still achieved but not received after the request means that something was not handed out,
    // and the notice says so.
    const bool notAll = BookScreenUtils::isAchieved(_book.get(), _challenge.get()) &&
                        !BookScreenUtils::isReceived(_book.get(), _challenge.get());
    changeNoticeScene(RESULT_NOTICE, getText(notAll ? "BOOK_REWARD_RECEIVED_NOT_ALL" : "BOOK_REWARD_RECEIVED"), true,
                      "");
    // The rows of the list underneath still show the state from before the receipt.
    if (_list) _list->setRedraw();
}

void BookAchievementDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The connect screen and the notices open over the window: only a leave takes it down.
    if (!_leaving) return;
    // Undoes the mask, the inactive layers and the drawing. The ranges must match those in
    // initialize and onSceneVisible, or the list would stay inactive or keep remains of the
    // window.
    removeMask(_layer);
    setLayerActive(2, _layer + 1, true);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, true);
    clearLayer(_layer, _layer + 4);
}

void BookAchievementDetailScene::updateEvent() {
    GameScene::updateEvent();
    // The notice's OK only sets a flag and the pop happens here; _leaving stops a second pop after
    // the back button was used.
    if (!_close || _leaving) return;
    leave();
    popScene();
}

void BookAchievementDetailScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // Refusal notices use id 0, so they leave the window open.
    if (id == RESULT_NOTICE) _close = true;
}

void BookAchievementDetailScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || _leaving || _receiptPending) return;
    if (isTouchTag(touch, _layer + 2, RECEIVE_TAG)) {
        touchReceive();
        return;
    }
    if (isTouchTag(touch, _layer + 2, BACK_TAG)) touchBackPressed();
}

void BookAchievementDetailScene::touchReceive() {
    if (_receiptPending || _leaving || !_challenge || !_book) return;
    playOkSe();
    // An empty key means the reward may be requested; otherwise it names the text that explains
    // the refusal, and no request is sent.
    _lastRefusal = BookScreenUtils::refusalKey(_book.get(), _challenge.get());
    if (!_lastRefusal.empty()) {
        changeNoticeScene(0, getText(_lastRefusal), true, "");
        return;
    }
    _lastSe = RECEIVE_SE;
    playSe(RECEIVE_SE, true);
    auto* connect = new BookConnectScene();
    // The third value is the challenge's id here, while the list's receive-all passes a book id in
    // its place.
    connect->setParam(1, 1, _challenge->getChallengeID());
    pushScene(connect);
    // From here taps and the back key are ignored until onSceneVisible clears the flag.
    _receiptPending = true;
}

void BookAchievementDetailScene::leave() {
    _leaving = true;
}

bool BookAchievementDetailScene::touchBackPressed() {
    if (_leaving || _receiptPending || isChangePending()) return true;
    playCancelSe();
    leave();
    popScene();
    return true;
}
