/*
 * Draws two linked screens, the kinds of book and then the books of one kind. In each, initialize
 * takes the records into held vectors, works out what to show and draws by index; the buttons and
 * banner tags carry that index back to openKind or openBook. Areas are looked up by name in the
 * layout cache, so loadLayout has to run before any drawing. The chosen kind's id goes to the
 * second screen through setParam before the change, since its title and its list both depend on
 * it. Both screens set _leaving on the way out, which stops a second tap from starting another
 * change.
 */
#include "home/BookTopScene.h"

#include "core/Touch.h"
#include "home/BookAchievementListScene.h"
#include "home/BookScreenUtils.h"
#include "lib/cri/FileManager.h"
#include "rules/BookUtils.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr const char* kBookFont = "TT_RodinNTLG-B.ttf";
constexpr const char* kNum20Table = "font/common_num20_font.fnt";
constexpr const char* kNum20 = "font/common_num20_font.png";

// An empty path is ruled out first, so the archive is asked only about real names.
bool archiveHas(const std::string& path) { return !path.empty() && FileManager::shared()->existsInCpk(path); }

// A sprite of an archive picture on the layer, or null when the file is not there.
GameSprite* archiveSprite(const std::string& path, int layer, int z, const Vec2& anchor, float x, float y) {
    // A missing picture is an ordinary case: the caller gets null and the rest of the entry is
    // still drawn.
    if (!archiveHas(path)) return nullptr;
    GameSprite* sprite = GameSprite::init(GameScene::getTextureForCpk(path));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

// Takes a frame by its name instead of an archive path, so the sheet holding it must be loaded
// beforehand. Null when the frame gives no sprite, and nothing is added to the layer then.
GameSprite* frameSprite(const std::string& frame, int layer, int z, const Vec2& anchor, float x, float y) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

// A text of the book font centred in the area moved down by dy.
StringLabel* areaText(int layer, const std::string& text, const LayoutCache* area, float dy, int z) {
    // Accepting null lets callers pass the result of getCacheLayout straight in; a layout without
    // the area simply has no text.
    if (!area) return nullptr;
    // Alignment 5 places the label's centre on the area's centre.
    StringLabel* label = StringLabel::set(layer, text, area->rect.getMidX(), area->rect.getMidY() + dy, kWhite, 5,
                                          area->id, kBookFont);
    if (label) label->setLocalZOrder(z);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- top

BookTopScene::BookTopScene() {
    setName("BookTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(HOME_SCENE_ID);
}

void BookTopScene::loadFiles() {
    GameUtils::groupBindCpk("book");
    loadSpriteFrame("book.plist", "book.png");
}

void BookTopScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeaderShort(getText("BOOK"));
}

// _kinds and _badges run in parallel by index and are emptied first, so a second run does not
// append to the old entries and shift the indexes.
void BookTopScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT);
    const int homeType = BookScreenUtils::userHomeType();
    _kinds.clear();
    _badges.clear();
    for (BookTypeMst* kind : BookScreenUtils::listedKinds(homeType)) {
        _kinds.emplace_back(kind);
        _badges.push_back(BookUtils::calcBadgeCount(kind, homeType));
    }
    // Drawing waits until both vectors are complete, because drawKind reads the record and its
    // badge by the same index.
    for (int i = 0; i < static_cast<int>(_kinds.size()); ++i) drawKind(i);
}

void BookTopScene::drawKind(int i) {
    const BookTypeMst* kind = _kinds[static_cast<size_t>(i)].get();
    const BookScreenUtils::Slot slot = BookScreenUtils::kindSlot(i);
    // Slot indexes count from 0 and the layout's names from 1: index 0 uses "book_icon_1" and
    // "book_name_back_1". The offset moves the entry down from that area.
    const LayoutCache* area = getCacheLayout("book_icon_" + std::to_string(slot.index + 1));
    // A kind without an area is not drawn but keeps its place in _kinds, so the indexes of the
    // others still hold.
    if (!area) return;
    const Rect& r = area->rect;
    const float y = r.origin.y + slot.offset;
    // The callback keeps the index, not the record; openKind checks it against the vector again
    // when the button is pressed.
    SpriteButton::createWithSpriteFrameName(KIND_LAYER, r.origin.x, y, "book_flame.png", "book_flame.png", 0,
                                            [this, i] { openKind(i); });
    archiveSprite(kind->getImg(), KIND_LAYER, 1, Vec2(0.5f, 0.5f), r.getMidX(), r.getMidY() + slot.offset);
    // The badge is named after i and not after the slot, so names stay distinct even where slot
    // indexes repeat at different offsets.
    if (_badges[static_cast<size_t>(i)] > 0) {
        GameUtils::drawCountBadge(this, "book_badge_" + std::to_string(i), KIND_LAYER, 10, r.getMaxX() - 18, y + 10,
                                  _badges[static_cast<size_t>(i)]);
    }
    if (const LayoutCache* plate = getCacheLayout("book_name_back_" + std::to_string(slot.index + 1))) {
        const float px = plate->rect.origin.x;
        const float py = plate->rect.origin.y + slot.offset;
        if (GameSprite* back = frameSprite("book_txt_base_s.png", KIND_LAYER, 2, Vec2(0, 1), px, py)) {
            // The plate hangs from its top left corner and y grows downward, so half its size is
            // added to reach the centre: a plate 40 high at y 300 gets its text at 320. The size
            // comes from the sprite, hence no plate, no name.
            const Size size = back->getContentSize();
            StringLabel* name = StringLabel::set(KIND_LAYER, kind->getName(), px + size.width / 2,
                                                 py + size.height / 2, kWhite, 5, 24);
            if (name) name->setLocalZOrder(10);
        }
    }
}

void BookTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

// Stores the control so that drawKind can find it by name later.
void BookTopScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void BookTopScene::openKind(int i) {
    if (_leaving || isChangePending() || i < 0 || i >= static_cast<int>(_kinds.size())) return;
    playOkSe();
    // Set before the change begins, so a tap or back press arriving meanwhile is turned away.
    _leaving = true;
    auto* select = new BookSelectScene();
    // Must come before changeScene: the new screen reads the id for its title and its books.
    select->setParam(_kinds[static_cast<size_t>(i)]->getBookTypeID());
    changeScene(select);
}

bool BookTopScene::touchBackPressed() {
    // A press during a running change is still answered with true, but starts nothing.
    if (_leaving || isChangePending()) return true;
    _leaving = true;
    playCancelSe();
    changeScene(HOME_SCENE_ID);
    return true;
}

// ---------------------------------------------------------------- book list

BookSelectScene::BookSelectScene() {
    setName("BookSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BookTopScene::SCENE_ID);
}

void BookSelectScene::loadFiles() {
    GameUtils::groupBindCpk("book");
    loadSpriteFrame("book.plist", "book.png");
    loadSpriteFrame("quest.plist", "quest.png");
}

void BookSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    // Relies on setParam having been called; an id without a record gives an empty title.
    const BookTypeMst* kind = BookTypeMstList::shared()->getObject(_bookTypeId);
    setSubHeaderShort(kind ? kind->getName() : std::string());
}

void BookSelectScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    loadLayout(LAYOUT);
    // The three vectors share the index of _books and are refilled together.
    _books.clear();
    _views.clear();
    _restLabels.clear();
    for (BookMst* book : BookScreenUtils::visibleBooks(_bookTypeId, BookScreenUtils::userHomeType()))
        _books.emplace_back(book);
    for (int i = 0; i < static_cast<int>(_books.size()); ++i) drawBook(i);
    drawScroll();
}

// Adds exactly one entry to _views and one to _restLabels on either way out, even when the book
// has no area. updateEvent pairs the vectors by index and would change the wrong label if one
// entry were left out.
void BookSelectScene::drawBook(int i) {
    const BookMst* book = _books[static_cast<size_t>(i)].get();
    const BookScreenUtils::Slot slot = BookScreenUtils::bookSlot(i);
    const std::string n = std::to_string(slot.index);
    BookView view;
    view.bookId = book->getBookID();
    view.slot = slot.index;
    view.offset = slot.offset;
    // Here the slot index goes into the names as it is, without the 1 that drawKind adds.
    const LayoutCache* area = getCacheLayout("book_" + n);
    // Starts as null and is replaced below only when a remaining time is drawn.
    _restLabels.emplace_back();
    if (!area) {
        _views.push_back(view);
        return;
    }
    const Rect& r = area->rect;
    const float y = r.origin.y + slot.offset;
    // The first picture is the touch target. Its tag is the index plus one, so book 0 has tag 1,
    // and onTouchEnded searches by the same rule.
    if (GameSprite* banner = archiveSprite(book->getThumbImg1(), BOOK_LAYER, 0, Vec2(0, 1), r.origin.x, y))
        banner->setTag(i + 1);
    archiveSprite(book->getThumbImg2(), BOOK_LAYER, 1, Vec2(0, 1), r.origin.x, y);
    if (!book->getBookIcon().empty()) {
        frameSprite(book->getBookIcon(), BOOK_LAYER, 2, Vec2(0.45f, 0), r.origin.x + r.size.width / 2,
                    y + r.size.height * 0.9f);
    }
    view.badge = BookUtils::calcBadgeCount(book);
    if (view.badge > 0) {
        GameUtils::drawCountBadge(this, "book_badge_" + std::to_string(i), BOOK_LAYER, 10, r.getMaxX() - 24, y + 24,
                                  view.badge);
    }
    view.restTime = BookScreenUtils::restTimeText(book);
    if (const LayoutCache* rest = getCacheLayout("book_rest_time_" + n); rest && !view.restTime.empty()) {
        if (GameSprite* back = frameSprite("frame_grayout.png", BOOK_LAYER, 3, Vec2(0, 1), rest->rect.origin.x + 15,
                                           rest->rect.origin.y + slot.offset)) {
            // Stretches the frame to the area's height and to its width less 15 on each side: an
            // area 230 wide and a frame 100 wide give a scale of 2. The checks keep a zero size
            // out of the division.
            const Size size = back->getContentSize();
            if (size.width > 0) back->setScaleX((rest->rect.size.width - 30) / size.width);
            if (size.height > 0) back->setScaleY(rest->rect.size.height / size.height);
        }
        // Kept so that updateEvent can change the text; the view holds the string now shown for
        // comparison.
        _restLabels.back() = areaText(BOOK_LAYER, view.restTime, rest, slot.offset, 4);
    }
    areaText(BOOK_LAYER, book->getName(), getCacheLayout("book_name_" + n), slot.offset, 10);
    // Achieved challenges over all of them, so 3 of 10 reads "3/10".
    view.progress = std::to_string(BookScreenUtils::achievedCount(book)) + "/" +
                    std::to_string(BookScreenUtils::challengeCount(book));
    if (const LayoutCache* count = getCacheLayout("book_archive_cnt_" + n)) {
        BitmapLabelEx::createV3(BOOK_LAYER, 10, count->rect.origin.x + count->rect.size.width / 2,
                                count->rect.origin.y + slot.offset, view.progress, 1.0f, kNum20Table, kNum20,
                                Vec2(0.5f, 1), true);
    }
    // The view records the state even if the layout has no area for the icon; the same goes for
    // the complete mark below.
    view.newIcon = BookScreenUtils::isNew(book);
    if (const LayoutCache* icon = getCacheLayout("new_icon_" + n); icon && view.newIcon)
        frameSprite("txt_new.png", BOOK_LAYER, 11, Vec2(0, 1), icon->rect.origin.x, icon->rect.origin.y + slot.offset);
    view.completeIcon = BookScreenUtils::isComplete(book);
    if (const LayoutCache* icon = getCacheLayout("complete_icon_" + n); icon && view.completeIcon) {
        if (GameSprite* done = frameSprite("quest_complete.png", BOOK_LAYER, 11, Vec2(0, 1), icon->rect.origin.x,
                                           icon->rect.origin.y + slot.offset))
            done->setScale(0.8f);
    }
    _views.push_back(view);
}

void BookSelectScene::drawScroll() {
    // Set before the early return, so getContentHeight is right even when a layer or area is
    // missing.
    _contentHeight = BookScreenUtils::bookContentHeight(static_cast<int>(_books.size()));
    GameLayer* books = getLayer(BOOK_LAYER);
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!books || !scroll || !clip) return;
    // Content exactly as high as the area does not scroll: with an area of 900, a height of 900
    // stays fixed and 901 scrolls.
    _scrolling = static_cast<float>(_contentHeight) > scroll->rect.size.height;
    if (_scrolling && bar) {
        // The clip runs across the whole screen so the badges past the slots stay whole.
        const Rect wide(static_cast<float>(-getScreenStartX()), clip->rect.origin.y,
                        static_cast<float>(getScreenWidth()), clip->rect.size.height);
        LayerScrollCreater::CreateLayerScroll(books, getLayer(BAR_LAYER), scroll->rect, bar->rect, wide,
                                              _contentHeight, LayerScrollCreater::Type());
        return;
    }
    // Without scrolling, the list gets a fixed shadow at the clip's top edge and its scroll bar is
    // hidden.
    frameSprite("scrollarea_shadow_top.png", BOOK_LAYER, 20, Vec2(0.5f, 0.5f), getGameCanvasWidth() / 2.0f,
                clip->rect.origin.y);
    books->setScrollBarVisible(false);
}

// Works out each remaining time again but touches a label only when its text differs from the one
// last shown. Books drawn without a label are skipped and do not gain one later.
void BookSelectScene::updateEvent() {
    for (size_t i = 0; i < _views.size() && i < _restLabels.size() && i < _books.size(); ++i) {
        StringLabel* label = _restLabels[i].get();
        if (!label) continue;
        const std::string rest = BookScreenUtils::restTimeText(_books[i].get());
        if (rest == _views[i].restTime) continue;
        _views[i].restTime = rest;
        // A closed window leaves its backdrop empty rather than a stale time.
        if (rest.empty()) label->setVisible(false);
        else label->changeString(rest);
    }
}

void BookSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

void BookSelectScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void BookSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch || _leaving) return;
    // Turns the tag back into an index; the first banner hit ends the search, so one touch opens
    // one book at most.
    for (int i = 0; i < static_cast<int>(_books.size()); ++i) {
        if (isTouchTag(touch, BOOK_LAYER, i + 1)) {
            openBook(i);
            return;
        }
    }
}

void BookSelectScene::openBook(int i) {
    if (_leaving || isChangePending() || i < 0 || i >= static_cast<int>(_books.size())) return;
    playSe(OPEN_SE, true);
    _leaving = true;
    auto* list = new BookAchievementListScene();
    // The challenge list receives the book's record itself, where openKind passes only an id.
    list->setParam(_books[static_cast<size_t>(i)].get());
    changeScene(list);
}

bool BookSelectScene::touchBackPressed() {
    if (_leaving || isChangePending()) return true;
    _leaving = true;
    playCancelSe();
    changeScene(BookTopScene::SCENE_ID);
    return true;
}
