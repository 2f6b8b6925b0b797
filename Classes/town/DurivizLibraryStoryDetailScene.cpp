/*
 * Shows one story as text on a parchment that moves into place. initConnect reports the story's
 * switch if it is not yet held, initialize builds the clipped parchment and its emblem, and
 * setupScroll measures the text to decide whether it must scroll. The first updateEvent then draws
 * the real text invisibly and calls openParchment, which plays the sound, moves the parchment and
 * fades the text in. _storyId drives the lookups, and _done and _opened keep the opening from
 * running twice.
 */
#include "town/DurivizLibraryStoryDetailScene.h"

#include "base/Log.h"
#include "common/Coord.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "master/LibraryMst.h"
#include "nodes/DrawNode.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/request/PlayerRequests.h"
#include "scene/GameSceneFactory.h"
#include "texture/SpriteFrameCache.h"
#include "town/DurivizLibraryStoryListScene.h"
#include "ui/GameClippingNode.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DurivizLibraryStoryDetail";
const Color3B kBlack(0, 0, 0);
// The clip's window in its own space, and where it stands in UI space.
const Rect kClipRect(0, -20, 640, 720);
// Seen from this point the window reaches 20 units below and 700 above, since the rectangle starts
// at y -20 and is 720 tall.
const Vec2 kClipPoint(0, 986);
// Between the page's lines: with none, one line's descenders touch the next
// line's capitals.
constexpr float kLineSpace = 6;

bool holds(const std::string& condition) { return UserSwitchInfoList::shared()->isSwitchValid(condition); }

}  // namespace

DurivizLibraryStoryDetailScene::DurivizLibraryStoryDetailScene(int storyId)
    : GameScene(TOP_LAYER), _storyId(storyId) {
    setName("DurivizLibraryStoryDetailScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizLibraryStoryDetailScene::~DurivizLibraryStoryDetailScene() = default;

const StoryMst* DurivizLibraryStoryDetailScene::getStory() const {
    return StoryMstList::shared()->getObject(_storyId);
}

// Chooses whether this scene needs a server call. An unknown story has no switch to report, and
// one whose switch already holds needs no second report, so both skip the connection.
void DurivizLibraryStoryDetailScene::initConnect() {
    const StoryMst* story = getStory();
    if (!story || holds(story->getOpenSwitchInfo())) {
        setUseConnectScene(false);
        return;
    }
    // Reported at once, so the list's marks are gone when the player goes back.
    setUseConnectScene(true);
    // The switch is added before the request is made, because the request is given no argument
    // that names it.
    OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(story->getOpenSwitchInfo());
    accessPhp(new UpdateSwitchInfoRequest());
    _reportSent = true;
}

void DurivizLibraryStoryDetailScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

// The end point of the parchment's move. Its x is the one initialize starts from, so the parchment
// travels straight up or down.
Vec2 DurivizLibraryStoryDetailScene::getOpenPosition() const {
    const LayoutCache* base = getCacheLayout("makimono_base");
    if (!base) return Vec2(0, OPEN_RISE);
    return Vec2(base->rect.origin.x, base->rect.origin.y + OPEN_RISE);
}

void DurivizLibraryStoryDetailScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT, 0, 0);
    loadSpriteFrame("library.plist", "library.png");
    // The same ID is used here as a category key and in getStory as a record key. The text and the
    // emblem come from the first record of this list, the title from getStory.
    _records = StoryMstList::shared()->getMstByCategoryId(_storyId);
    if (_records.empty()) ENGINE_LOGW(kTag, "story %d has no record", _storyId);

    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(kClipRect.origin, Vec2(kClipRect.getMaxX(), kClipRect.getMaxY()), Color4F(1, 1, 1, 1));
    _clip = GameClippingNode::create();
    if (_clip) {
        _clip->setStencil(stencil);
        // Not inverted, so the clip's children show inside the stencil's rectangle and are cut off
        // outside it.
        _clip->setInverted(false);
        _clip->setPosition(Coord::UItoCCS(kClipPoint));
        LayerManager::getInstance()->addChild(CLIP_LAYER, 0, _clip.get());
    }
    if (const LayoutCache* top = getCacheLayout("makimono_top")) {
        if (GameSprite* roll = GameSprite::createWithSpriteFrameName(ROLL_FRAME)) {
            roll->setAnchorPoint(Vec2(0, 1));
            roll->setPositionUI(top->rect.origin.x, top->rect.origin.y);
            LayerManager::getInstance()->addChild(ROLL_LAYER, 0, roll);
        }
    }
    const LayoutCache* base = getCacheLayout("makimono_base");
    if (_clip && base) {
        _base = GameSprite::createWithSpriteFrameName(BASE_FRAME);
        if (_base) {
            _base->setAnchorPoint(Vec2(0, 0));
            // The parchment waits at START_Y until openParchment moves it.
            _base->setPosition(Vec2(base->rect.origin.x, START_Y));
            _clip->addChild(_base.get());
            const StoryMst* story = _records.empty() ? nullptr : _records.front();
            // The first record may name its own emblem frame. An empty name, or one not in the
            // frame cache, falls back to EMBLEM_FRAME, and the second case is logged.
            const std::string named = story ? story->getExtraText1() : "";
            // A frame the sheet lacks would leave the page without an emblem.
            const bool own = !named.empty() && SpriteFrameCache::getInstance()->getSpriteFrameByName(named);
            if (!named.empty() && !own) ENGINE_LOGW(kTag, "story %d: no emblem '%s'", _storyId, named.c_str());
            _emblem = GameSprite::createWithSpriteFrameName(own ? named : EMBLEM_FRAME);
            if (_emblem) {
                _emblem->setAnchorPoint(Vec2(0.5f, 0.5f));
                _emblem->setPosition(Vec2(320, base->rect.size.height + EMBLEM_RISE));
                // As a child of the parchment the emblem moves along with it, and its position is
                // counted from the parchment's lower left corner.
                _base->addChild(_emblem.get());
            }
        }
    }
    // Comes last because it reads both the cached layout and _records.
    setupScroll();
}

// Sets _textHeight and _scrolling, then prepares the scroll bar if the text is too long for its
// window. With no text the height stays 0 and just the margin counts.
void DurivizLibraryStoryDetailScene::setupScroll() {
    const LayoutCache* text = getCacheLayout("text");
    const LayoutCache* clip = getCacheLayout("clip_area");
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const std::string body = _records.empty() ? "" : _records.front()->getExtraText2();
    _textHeight = 0;
    if (text && !body.empty()) {
        // Measured off the page; the frame loop draws it.
        StringLabelList* probe = GraphicUtils::initString(TEXT_LAYER, body, text->rect.origin.x, text->rect.origin.y,
                                                          text->rect.size.width, text->rect.size.height, kBlack, 1,
                                                          text->id, kLineSpace, true, false, 0);
        if (probe) {
            _textHeight = static_cast<float>(probe->getStringHeight());
            // The probe has served its purpose once its height is read. Left in place, it would
            // show under the copy that updateEvent draws with the same position, size and line
            // spacing.
            probe->removeFromParent();
        }
    }
    GameLayer* layer = getLayer(TEXT_LAYER);
    GameLayer* barLayer = getLayer(BAR_LAYER);
    const float content = _textHeight + TEXT_MARGIN;
    // The null checks come first, so clip is not read when missing. Content exactly as tall as the
    // window does not scroll.
    _scrolling = clip && scroll && bar && layer && barLayer && clip->rect.size.height < content;
    if (!_scrolling) {
        if (layer && layer->getScrollBar()) layer->getScrollBar()->setVisible(false);
        return;
    }
    layer->setClipArea(Rect(clip->rect.origin.x, clip->rect.origin.y, clip->rect.size.width, clip->rect.size.height));
    layer->setScrollArea(scroll->rect);
    // The bar's range is the part that does not fit: content 1000 in a scroll area 700 high gives
    // 300. Touch stays off until updateEvent has drawn the text.
    if (ScrollBar* scrollBar = ScrollBar::create(layer, barLayer, bar->rect.origin.x, bar->rect.origin.y,
                                                 bar->rect.size.width, bar->rect.size.height,
                                                 content - scroll->rect.size.height, true))
        scrollBar->setTouchEnabled(false);
}

void DurivizLibraryStoryDetailScene::openParchment() {
    if (_opened) return;
    _opened = true;
    playSe(OPEN_SE, true);
    _lastSe = OPEN_SE;
    // Without a parchment there is no move to wait for, so the text fades in at once.
    if (!_base) {
        if (_text) _text->runStringAction(FadeIn::create(TEXT_FADE_SECONDS));
        return;
    }
    // The callback holds its own counted reference, so the label lives until the move has ended,
    // and it does not need the scene itself.
    RefPtr<StringLabelList> text = _text;
    _base->runAction(Sequence::create(MoveTo::create(OPEN_SECONDS, getOpenPosition()), CallFunc::create([text] {
                                          if (text) text->runStringAction(FadeIn::create(TEXT_FADE_SECONDS));
                                      })));
}

// Does its work in a single pass. An empty body draws no text, yet the parchment still opens.
void DurivizLibraryStoryDetailScene::updateEvent() {
    if (_done) return;
    const LayoutCache* text = getCacheLayout("text");
    const std::string body = _records.empty() ? "" : _records.front()->getExtraText2();
    if (text && !body.empty()) {
        _text = GraphicUtils::drawString(TEXT_LAYER, body, text->rect.origin.x, text->rect.origin.y,
                                         text->rect.size.width, text->rect.size.height, kBlack, 1, text->id, kLineSpace,
                                         true, false, 0);
        // Hidden from the start, otherwise the text would be visible before the parchment is in
        // place.
        if (_text) _text->setOpacity(0);
    }
    _done = true;
    if (_scrolling)
        if (GameLayer* layer = getLayer(TEXT_LAYER))
            if (ScrollBar* bar = layer->getScrollBar()) bar->setTouchEnabled(true);
    openParchment();
}

// The plate is chosen by the story list's own rule, so a title gets the same long or short plate
// under either scene's test.
void DurivizLibraryStoryDetailScene::initSubHeader() {
    const StoryMst* story = getStory();
    _title = story ? story->getName() : getText("DURIVIZ_LIBRARY_STORY_TITLE");
    _longSubHeader = DurivizLibraryStoryListScene::usesLongPlate(_title);
    if (_longSubHeader) setSubHeaderLong(_title);
    else setSubHeaderShort(_title);
}

void DurivizLibraryStoryDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DurivizLibraryStoryDetailScene::touchBackPressed() {
    playCancelSe();
    const StoryMst* story = getStory();
    int sceneId = DurivizLibraryStoryListScene::SCENE_ID;
    // Returns to the list of the story's parent category; a story without a record falls back to
    // category 0.
    int parent = story ? story->getParentCategoryId() : 0;
    changeScene(GameSceneFactory<DurivizLibraryStoryListScene>::Create(sceneId, parent));
    return true;
}
