/*
 * Lists a book's challenges as scrolling rows and leads on to a detail window or a receive-all
 * request. setParam fills _challenges, drawRows draws them by index, and the same index gives the
 * plate tag that onTouchEnded looks for, so the order must hold while the rows are shown. Sprites
 * and labels are cached by challenge id, which lets drawRows run again after a receipt and refresh
 * them in place. _subOpen blocks input while a pushed scene is above and is cleared in
 * onSceneVisible. The connect scene at the end sends the receipt request and then pops itself.
 */
#include "home/BookAchievementListScene.h"

#include <cstdio>

#include "base/Log.h"
#include "core/Touch.h"
#include "home/BookAchievementDetailScene.h"
#include "home/BookScreenUtils.h"
#include "home/BookTopScene.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/RewardMst.h"
#include "player/LocalSaveData.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/BookUtils.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

constexpr const char* kTag = "BookAchievementList";
const Color3B kWhite(255, 255, 255);
const Color3B kBarLight(110, 107, 90);
const Color3B kBarDark(70, 70, 60);
constexpr const char* kBookFont = "TT_RodinNTLG-B.ttf";
constexpr const char* kNum32Table = "font/common_num32_font.fnt";
constexpr const char* kNum32 = "font/common_num32_font.png";
// Added both to the row offset in drawRow and to the content height in drawScroll; the two must
// agree, or the scroll range would not fit the rows.
constexpr float kRowGap = 6;

// A left-aligned label of the row's group in the area moved down by dy; made
// once, its text changed afterwards.
StringLabel* rowLabel(GameScene* scene, const std::string& key, const char* name, const std::string& text,
                      const LayoutCache* area, float dy, int layer) {
    if (!area) return nullptr;
    const float x = area->rect.origin.x;
    const float y = area->rect.getMidY() + dy;
    StringLabel* label = scene->getCacheStringLabel(key, name);
    if (!label) {
        label = StringLabel::set(layer, text, x, y, kWhite, 4, area->id, kBookFont);
        if (!label) return nullptr;
        scene->setCacheStringLabel(key, name, label);
    } else {
        // Only the text changes: a cached label stays where it was first put, so dy has no effect
        // on later calls.
        label->changeString(text);
    }
    return label;
}

}  // namespace

BookAchievementListScene::BookAchievementListScene() : GameScene(SUB_HEADER_LAYER) {
    setName("BookAchievementListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BookSelectScene::SCENE_ID);
}

// Leaving while the completion animation plays must still take it out of the shared SSAnimeList
// and lift its mask.
BookAchievementListScene::~BookAchievementListScene() { removeEffect(); }

// Call before the scene starts: the sub-header, the rows and the scroll height are all built from
// this. Without a book the list stays empty and initialize stops after loading the layout.
void BookAchievementListScene::setParam(BookMst* book) {
    _book = book;
    _challenges.clear();
    if (!book) return;
    for (BookChallengeMst* c : BookChallengeMstList::shared()->getListWithBookID(book->getBookID()))
        _challenges.emplace_back(c);
}

void BookAchievementListScene::loadFiles() {
    for (const char* group : {"book", "item", "unit", "weapon"}) GameUtils::groupBindCpk(group);
    loadSpriteFrame("image/ui/common/sample_label.plist", "image/ui/common/sample_label.png");
    for (const char* sheet : {"book", "unit", "colorlabel"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void BookAchievementListScene::initSubHeader() {
    GameScene::initSubHeader();
    const std::string name = BookScreenUtils::plainBookName(_book ? _book->getName() : std::string());
    _longSubHeader = BookScreenUtils::needsLongSubHeader(name);
    if (!_longSubHeader) {
        setSubHeaderShort(name);
        return;
    }
    setSubHeader(57, 175, 398, 68, std::string(), true, true);
    // A long name gets its own label over an empty sub-header. The width counts bytes, not
    // characters, at 18 each plus 10: a name of 30 bytes gets 550, even if it is 10 characters of
    // three bytes.
    StringLabel::set(SUB_HEADER_LAYER, name, 125, 175, static_cast<float>(name.size() * 18 + 10), 68, kWhite, 4, 18);
}

void BookAchievementListScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT);
    if (!_book) return;
    // Marked seen at once; the next step screen reports it with the others.
    const std::string& seen = _book->getOpenSwitchInfo();
    if (!UserSwitchInfoList::shared()->isSwitchValid(seen)) {
        // Listed once however often the book is entered before the report goes.
        if (!OpeUpdateSwitchInfo::shared()->findOpenSwitchID(seen)) OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(seen);
        ConnectRequestList::shared()->addObject(new UpdateSwitchInfoRequest());
    }
    // What this device has played, before the rows ask it.
    LocalSaveData::shared()->loadBookConfig();
    // The cache lookup keeps a second initialize from stacking another button on the first.
    if (!getCacheSpriteButton("book_list", "receive_all")) {
        if (SpriteButton* button = SpriteButton::createWithSpriteFrameName(
                BUTTON_LAYER, 548, 170, RECEIVE_ALL_TAG, "btn_square_sub1.png", "txt_mail_acceptance.png",
                "btn_square_sub2.png", "txt_mail_acceptance.png"))
            setCacheSpriteButton("book_list", "receive_all", button);
    }
    drawRows();
    drawScroll();
}

void BookAchievementListScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void BookAchievementListScene::drawRows() {
    // One fresh view per challenge, since drawRow writes to _rows by the same index.
    _rows.assign(_challenges.size(), RowView());
    for (int i = 0; i < static_cast<int>(_challenges.size()); ++i) drawRow(i);
}

// Works for the first drawing and for a redraw: the plate, number and bars are made once behind
// cache checks, while the texts and the state icon are brought up to date each time.
void BookAchievementListScene::drawRow(int i) {
    const BookChallengeMst* challenge = _challenges[static_cast<size_t>(i)].get();
    const LayoutCache* base = getCacheLayout("base_frame");
    // The base frame gives the row height, so without it nothing of the row can be placed.
    if (!base) return;
    const std::string key = "book_challenge_" + std::to_string(challenge->getChallengeID());
    // With a plate 100 high, row 2 starts 2 x (100 + 6) = 212 below the first.
    const float dy = static_cast<float>(i) * (base->rect.size.height + kRowGap);
    RowView& row = _rows[static_cast<size_t>(i)];
    LayerManager* layers = LayerManager::getInstance();
    const bool completion = challenge->getChallengeType() == BookScreenUtils::COMPLETION_CHALLENGE;

    if (!getCacheSprite(key, "frame")) {
        if (GameSprite* plate = GameSprite::createWithSpriteFrameName(completion ? "book_list_plate_complete.png"
                                                                                 : "book_list_plate.png")) {
            plate->setAnchorPoint(Vec2(0, 1));
            plate->setPositionUI(base->rect.origin.x, base->rect.origin.y + dy);
            // onTouchEnded turns the tag back into the row index.
            plate->setTag(PLATE_TAG_BASE + i);
            layers->addChild(ROW_LAYER, 0, plate);
            setCacheSprite(key, "frame", plate);
        }
        // Sits inside the block that first makes the plate, so a redraw never starts the
        // animation. It needs a completion challenge that is achieved, not yet received, and not
        // yet recorded as played for this book.
        if (completion && BookScreenUtils::isAchieved(_book.get(), challenge) &&
            !BookScreenUtils::isReceived(_book.get(), challenge) &&
            !BookConfigInfo::shared()->getBookCompleteEffect(_book->getBookID())) {
            LocalSaveData* save = LocalSaveData::shared();
            save->loadBookConfig();
            playEffect(_book->getBookTypeID());
            // Recorded as soon as the animation starts, not when it ends, so closing it early does
            // not bring it back on the next visit.
            BookConfigInfo::shared()->setBookCompleteEffect(_book->getBookID());
            save->saveBookConfig();
            // A failed backup only changes the log line; the config has been saved before it.
            const bool backedUp = save->saveAccountToKeyChain();
            ENGINE_LOGI(kTag, "book %d: completion animation %s played and recorded%s", _book->getBookID(),
                        _effectAnimation.c_str(), backedUp ? ", account backed up" : "");
        }
    }

    // The number label is not cached itself: it is made together with the mark, and the mark's
    // cache entry stands for both.
    if (const LayoutCache* no = getCacheLayout("no"); no && !getCacheSprite(key, "no")) {
        if (GameSprite* mark = GameSprite::createWithSpriteFrameName("txt_no.png")) {
            mark->setAnchorPoint(Vec2(0, 0.5f));
            mark->setScale(0.74f);
            mark->setPositionUI(no->rect.origin.x, no->rect.getMidY() + dy);
            layers->addChild(ROW_LAYER, 100, mark);
            setCacheSprite(key, "no", mark);
            char number[16];
            // At least two digits: 7 becomes "07" and 120 stays "120". The buffer has room for any
            // int.
            std::snprintf(number, sizeof number, "%02d", challenge->getDispOrder());
            // The number starts where the scaled mark ends: a mark 50 wide takes up 37.
            const float x = no->rect.origin.x + mark->getContentSize().width * 0.74f;
            BitmapLabelEx::createV3(ROW_LAYER, 10, x, no->rect.getMidY() + dy, number, 0.7f, kNum32Table, kNum32,
                                    Vec2(0, 0.5f), true);
        }
    }

    // The title has one line in the row, so line breaks in the name are dropped.
    rowLabel(this, key, "title", CommonUtils::strReplace(challenge->getName(), "<br>", ""), getCacheLayout("title"),
             dy, ROW_LAYER);

    if (const LayoutCache* area = getCacheLayout("description")) {
        // The row keeps the shortened text, the same one its label shows.
        row.description = BookScreenUtils::cutDescription(challenge->getDescription(), area->rect.size.width,
                                                          area->rect.size.height, area->id, getText("THREE_DOT"));
        rowLabel(this, key, "desc", row.description, area, dy, ROW_LAYER);
    }

    const RewardMst* reward = RewardMstList::shared()->getObject(challenge->getRewardID());
    // Only the first item gets a picture here; the detail window draws them all. A challenge
    // without a reward entry or with an empty one goes without.
    if (reward && !reward->getRewardInfoList().empty()) {
        const RewardMst::Info& first = reward->getRewardInfoList().front();
        if (const LayoutCache* thum = getCacheLayout("reward_thum")) {
            GraphicUtils::drawCommonThumbnail(this, ROW_LAYER, 1, thum->rect.origin.x, thum->rect.origin.y + dy,
                                              thum->rect.size.width, thum->rect.size.height, 0, key, first.type,
                                              first.id);
        }
    }
    row.rewardName = BookScreenUtils::rewardRowName(challenge->getRewardID());
    rowLabel(this, key, "reward_info", row.rewardName, getCacheLayout("reward_info"), dy, ROW_LAYER);

    // Two lines of one unit each, the dark one directly below the light one. The light one's cache
    // entry stands for the pair.
    if (const LayoutCache* bar = getCacheLayout("separate_bar"); bar && !getCacheSprite(key, "bar_light")) {
        const Rect& r = bar->rect;
        if (GameSprite* s = GraphicUtils::fillRect(ROW_LAYER, r.origin.x, r.origin.y + dy, r.size.width, 1, kBarLight,
                                                   1, 255))
            setCacheSprite(key, "bar_light", s);
        if (GameSprite* s = GraphicUtils::fillRect(ROW_LAYER, r.origin.x, r.origin.y + dy + 1, r.size.width, 1,
                                                   kBarDark, 1, 255))
            setCacheSprite(key, "bar_dark", s);
    }

    row.stateFrame = BookScreenUtils::stateIconFrame(_book.get(), challenge);
    const std::string iconName = "clear_icon" + std::to_string(challenge->getClearSwitchIndex());
    // An existing icon just swaps its frame, which is how a row shows its new state after a
    // receipt.
    if (GameSprite* icon = getCacheSprite(key, iconName)) {
        icon->setSpriteFrame(row.stateFrame);
    } else if (const LayoutCache* area = getCacheLayout("clear_icon")) {
        if (GameSprite* made = GameSprite::createWithSpriteFrameName(row.stateFrame)) {
            made->setAnchorPoint(Vec2(0.5f, 0.5f));
            made->setPositionUI(area->rect.getMidX(), area->rect.getMidY() + dy);
            layers->addChild(ROW_LAYER, 2, made);
            setCacheSprite(key, iconName, made);
        }
    }
}

void BookAchievementListScene::drawScroll() {
    GameLayer* rows = getLayer(ROW_LAYER);
    const LayoutCache* base = getCacheLayout("base_frame");
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!rows || !base || !scroll) return;
    const float content = (base->rect.size.height + kRowGap) * static_cast<float>(_challenges.size());
    // With plates 100 high, 8 challenges need 8 x 106 = 848 and scroll in an area of 700, while 6
    // need 636 and do not.
    if (content > scroll->rect.size.height && bar && clip) {
        LayerScrollCreater::CreateLayerScroll(rows, getLayer(BUTTON_LAYER), scroll->rect, bar->rect, clip->rect,
                                              static_cast<int>(content), LayerScrollCreater::Type());
        return;
    }
    // Also reached when the rows are too tall but the layout lacks the bar or clip area.
    rows->setScrollBarVisible(false);
}

void BookAchievementListScene::playEffect(int bookTypeId) {
    // Ends an earlier animation first, so there is at most one, and one mask to take away.
    removeEffect();
    setMask(EFFECT_MASK, EFFECT_LAYER, MASK_ALPHA);
    _effectAnimation = BookScreenUtils::completeAnimation(bookTypeId);
    // The package is registered before the animation is created from it.
    SSAnimeList::shared()->addResource(FilePath(BookScreenUtils::COMPLETE_PACKAGE));
    _effect = GameUtils::createEffectSpriteStudio(BookScreenUtils::COMPLETE_PACKAGE, _effectAnimation,
                                                  getGameCanvasWidth() / 2.0f, getGameCanvasHeight() / 2.0f,
                                                  EFFECT_LAYER, 1, 0);
    // Set whether or not an animation was made, because the mask is up either way and removeEffect
    // needs the flag to lift it.
    _effectShowing = true;
    _lastSe = COMPLETE_SE;
    playSe(COMPLETE_SE, true);
}

// Can be called at any time. The animation and the mask are tested separately, so a mask without
// an animation is still removed.
void BookAchievementListScene::removeEffect() {
    if (_effect) {
        // Taken out of the shared list and off its parent before this scene drops its own
        // reference.
        SSAnimeList::shared()->removeAnime(_effect.get());
        _effect->removeFromParent();
        _effect = nullptr;
    }
    if (_effectShowing) removeMask(EFFECT_MASK);
    _effectShowing = false;
}

void BookAchievementListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Whatever was pushed above has gone by now, so input is accepted again.
    _subOpen = false;
    if (_receiptPending) {
        setLayerActive(ROW_LAYER, BUTTON_LAYER, false);
        setLayerActive(SUB_HEADER_LAYER, false);
        bool notAll = false;
        for (const auto& c : _challenges) {
            // A single challenge with a reward still waiting is enough for the "not all" text.
            notAll = notAll || BookUtils::judgeRewardNotReceive(_book->getBookID(), c->getClearSwitchIndex());
        }
        changeNoticeScene(NOTICE_ID, getText(notAll ? "BOOK_REWARD_RECEIVED_NOT_ALL" : "BOOK_REWARD_RECEIVED"), true,
                          "");
        // Makes the block below redraw the rows in this same call, with their new states.
        _redraw = true;
        _receiptPending = false;
    }
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
    refreshHeader();
    // The detail window also gets here through setRedraw, after a receipt of its own.
    if (_redraw && isInitialized()) {
        setLayerActive(ROW_LAYER, BUTTON_LAYER, true);
        setLayerActive(SUB_HEADER_LAYER, true);
        drawRows();
    }
}

void BookAchievementListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    // While the completion animation shows, a tap only dismisses it and does not reach the row or
    // button beneath.
    if (_effectShowing) {
        removeEffect();
        return;
    }
    if (_subOpen || _leaving) return;
    if (isTouchTag(touch, BUTTON_LAYER, RECEIVE_ALL_TAG)) {
        touchReceiveAll();
        return;
    }
    const LayoutCache* area = getCacheLayout("scroll_area");
    // Plates scrolled out of view still exist with their tags, so the touch must lie in the scroll
    // area before they are tested. The receive-all button is tested earlier and is not bound to
    // that area.
    if (!area || !area->rect.containsPoint(touch->getLocationInView())) return;
    for (int i = 0; i < static_cast<int>(_challenges.size()); ++i) {
        if (isTouchTag(touch, ROW_LAYER, PLATE_TAG_BASE + i)) {
            openDetail(i);
            return;
        }
    }
}

void BookAchievementListScene::touchReceiveAll() {
    if (_subOpen || !_book) return;
    playOkSe();
    // With nothing to receive, a notice is shown and no request is sent.
    if (BookUtils::calcBadgeCount(_book.get()) <= 0) {
        changeNoticeScene(NOTICE_ID, getText("BOOK_NO_REWARD"), true, "");
        return;
    }
    auto* connect = new BookConnectScene();
    // The third value is the book's id; the detail window passes a challenge id there.
    connect->setParam(2, 2, _book->getBookID());
    pushScene(connect);
    _subOpen = true;
    // Together with _subOpen this is read and cleared by the next onSceneVisible, which then
    // reports the result.
    _receiptPending = true;
}

void BookAchievementListScene::openDetail(int i) {
    if (_subOpen || i < 0 || i >= static_cast<int>(_challenges.size())) return;
    playOkSe();
    // Set before the push, so a second tap cannot open another window.
    _subOpen = true;
    auto* detail = new BookAchievementDetailScene();
    // The list hands itself over so that the window can ask it for a redraw after a receipt.
    detail->setParam(this, DETAIL_LAYER, _challenges[static_cast<size_t>(i)].get());
    pushScene(detail);
}

bool BookAchievementListScene::touchBackPressed() {
    // Does nothing while a scene is open above or a change is under way, but still reports the key
    // as handled.
    if (_subOpen || _leaving || isChangePending()) return true;
    _leaving = true;
    playCancelSe();
    auto* select = new BookSelectScene();
    // Returns to the selection for this book's type, or type 0 when there is no book.
    select->setParam(_book ? _book->getBookTypeID() : 0);
    changeScene(select);
    return true;
}

// ---------------------------------------------------------------- connect

BookConnectScene::BookConnectScene() {
    setName("BookConnectScene");
    setMySceneID(SCENE_ID);
}

void BookConnectScene::initConnect() {
    setUseConnectScene(true);
    auto* request = new BookReceiptRequest();
    // The three values come from setParam, which must therefore be called before the scene is
    // pushed.
    request->setParams(_a, _b, _c);
    accessPhp(request);
}

void BookConnectScene::updateEvent() {
    GameScene::updateEvent();
    // Waits until the scene is initialized, and _popped limits it to one pop, since another would
    // take away the scene beneath.
    if (_popped || !isInitialized()) return;
    _popped = true;
    popScene();
}
