/*
 * Shows one explanation record as pictures, a story or a URL page. setDescID comes first: it looks
 * up the record and prepares its form, and a story already leaves for its own scene there. For the
 * other two forms initialize then builds the carousel or opens the address. While pictures are
 * shown, updateEvent moves the list and refreshes marks and arrows from the active page. The OK
 * button and the end of a URL page both close through sendOpenSwitchInfoRequest, which acts only
 * once.
 */
#include "scene/FirstDescScene.h"

#include <cmath>

#include "base/Log.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "master/SystemMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "scene/SceneManager.h"
#include "scene/ScreenFader.h"
#include "ui/CarouselPages.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kTag = "FirstDescScene";
constexpr float kPageTop = 100;
// Added to the top of a picture that is the only page: 100 + 50 puts it at 150.
constexpr float kSinglePageDrop = 50;
constexpr float kMarkStripTop = 950;
constexpr float kOkButtonY = 1020;
constexpr int kDimOpacity = 235;

FirstDescScene::StoryMaker& storyMaker() {
    // A static inside the function is built on the first call, so a maker can be installed at any
    // point of the start-up. It stays empty until setStoryMaker runs, which setupFileTypeScript
    // checks for.
    static FirstDescScene::StoryMaker maker;
    return maker;
}

float screenWidth() { return static_cast<float>(GameScene::getScreenWidth()); }

}  // namespace

// ---------------------------------------------------------------- a page

FirstDescScrlObject* FirstDescScrlObject::create(GameScene* scene, const std::string& picture, int index,
                                                 bool singlePage) {
    auto* page = new FirstDescScrlObject();
    page->init();
    page->_scene = scene;
    page->_picture = picture;
    page->_pageIndex = index;
    page->_singlePage = singlePage;
    return page;
}

GameSprite* FirstDescScrlObject::getPicture() const {
    // Null until addObject has placed the picture, since the part list is empty before that.
    return _parts.empty() ? nullptr : dynamic_cast<GameSprite*>(_parts.front().node.get());
}

void FirstDescScrlObject::addObject(int layer, float x, float y) {
    // A fully transparent rectangle of the page's size. It shows nothing and only follows the
    // page's top left corner in updatePosition.
    _anchor = GraphicUtils::fillRect(layer, x, y, getWidth(), getHeight(), COLOR_BLACK, 10, 0);
    Texture2D* texture = GameScene::getTextureForCpk(_picture);
    // When the texture cannot be had, an empty sprite stands in, so the page still has a part to
    // move.
    GameSprite* picture = texture ? GameSprite::init(texture) : GameSprite::create();
    if (!picture) return;
    picture->setAnchorPoint(Vec2(0, 1));
    // Centres the picture within its page. On a screen 640 wide a picture 600 wide gets an offset
    // of 20, and page index 2 starts it at 20 + 2 * 640 = 1300.
    const float offsetX = (screenWidth() - picture->getContentSize().width) / 2;
    LayerManager::getInstance()->addSprite(layer, picture, offsetX + screenWidth() * _pageIndex, kPageTop, 0);
    // The offset is kept relative to the page, without the page index, because updatePosition adds
    // the page's current left edge itself.
    _parts.push_back({picture, offsetX, kPageTop});
}

void FirstDescScrlObject::updatePosition(float x, float y) {
    // x and y are the page's centre. With a page width of 640, x = 320 gives left = 0, and a
    // picture with offset 20 stands at 20; dragging the page to x = 220 moves it to -80.
    const float left = std::trunc(x - getWidth() / 2);
    const float top = std::trunc(y - getHeight() / 2);
    if (_anchor) _anchor->setPositionUI(left, top);
    for (Part& part : _parts) {
        auto* sprite = dynamic_cast<GameSprite*>(part.node.get());
        if (!sprite) continue;
        const float drop = _singlePage ? kSinglePageDrop : 0;
        // Vertically the picture ignores the page's y and keeps its stored top. The drop is added
        // to that stored value on each call and never written back, so it does not pile up.
        sprite->setPositionUI(std::trunc(left + part.offsetX), std::trunc(part.y) + drop);
    }
}

// ---------------------------------------------------------------- the scene

void FirstDescScene::setStoryMaker(StoryMaker maker) { storyMaker() = std::move(maker); }

FirstDescScene::FirstDescScene() {
    setName("FirstDescScene");
    setMySceneID(SCENE_ID);
}

FirstDescScene::~FirstDescScene() = default;

bool FirstDescScene::setDescID(const std::string& id) {
    // An unknown id leaves the scene without a record; initialize, updateEvent and the closing
    // method test for that.
    FirstDescMst* record = FirstDescMstList::shared()->getObjectByKey(id);
    if (!record) return false;
    _record = record;
    switch (record->getFileType()) {
        case FILE_TYPE_IMAGE:
            return setupFileTypeImage();
        case FILE_TYPE_SCRIPT:
            return setupFileTypeScript();
        case FILE_TYPE_WEBVIEW:
            return setupFileTypeWebview();
        default:
            return false;
    }
}

bool FirstDescScene::setupFileTypeImage() {
    _pages = _record->getFileNames();
    // Bound here, ahead of buildPictures, which is where the pages ask for their textures.
    GameUtils::lastingGroupBindCpk("desc");
    return true;
}

bool FirstDescScene::setupFileTypeScript() {
    const std::vector<std::string>& names = _record->getFileNames();
    if (names.empty()) return false;
    const ScenarioMst* scenario =
        ScenarioMstList::shared()->getMstFromScenarioID(text_numbers::readInt(names.front()));
    if (!scenario) return false;
    if (!storyMaker()) {
        ENGINE_LOGW(kTag, "no story scene maker installed: the story explanation is not shown");
        return false;
    }
    // The story goes on to the back scene id, so the opener has to set that id before it calls
    // setDescID.
    GameScene* story = storyMaker()(*scenario, getBackSceneID());
    if (!story) return false;
    SceneManager* manager = SceneManager::getInstance();
    ScreenFader* fader = ScreenFader::getInstance();
    if (manager->isSwitching() || fader->isDrawing()) {
        // A switch under way would swallow the change: end it and go at once.
        manager->finish();
        fader->remove();
        manager->replaceScene(story, LayerManager::getInstance()->get(LayerManager::LAYER_SCENE_TRANSITION), false,
                              true);
    } else {
        changeSceneWithFadeBlack(story);
    }
    return true;
}

bool FirstDescScene::setupFileTypeWebview() {
    const std::vector<std::string>& names = _record->getFileNames();
    if (names.empty()) return false;
    // For this form the first file name is a key of the URL table. The record found is kept, as
    // initialize opens it later.
    UrlMst* url = UrlMstList::shared()->getMstByUrlKey(names.front());
    if (!url) return false;
    _urlRecord = url;
    return true;
}

void FirstDescScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    if (!_record) return;
    switch (_record->getFileType()) {
        case FILE_TYPE_IMAGE:
            buildPictures();
            break;
        case FILE_TYPE_WEBVIEW:
            // An address in the web view comes back through onSceneVisible;
            // one opened in the browser is done with at once.
            openUrlMst(_urlRecord.get());
            if (_urlRecord->getOpenType() != "1") sendOpenSwitchInfoRequest();
            break;
        default:
            break;
    }
}

// Builds the picture form from the back to the front: the dimmed ground, the carousel, the OK
// button and the arrows. The pages sit on their own layer, so that layer can be faded without
// touching the dimming or the arrows.
void FirstDescScene::buildPictures() {
    const float w = screenWidth();
    const float h = static_cast<float>(getScreenHeight());
    LayerManager* layers = LayerManager::getInstance();
    _dim = GraphicUtils::fillRect(DIM_LAYER, 0, 0, w, h, COLOR_BLACK, 0, kDimOpacity);
    if (_dim) _dim->setTag(DIM_TAG);

    _scrollRect = Rect(0, kPageTop, w, h);
    _list = adoptRef(ScrlObjectList::create(PAGE_LAYER, 0, kPageTop, w, h, w, h, 0));
    // Without looping the first and last page are real ends, which updateArrows relies on when it
    // hides an arrow there.
    _list->setLoop(false);
    _list->setScrl(0, 0);
    const bool single = _pages.size() == 1;
    for (size_t i = 0; i < _pages.size(); ++i)
        _list->addObject(FirstDescScrlObject::create(this, _pages[i], static_cast<int>(i), single));
    _markRect = carousel_pages::markStrip(static_cast<int>(_pages.size()), w / 2, kMarkStripTop);

    _okButton = SpriteButton::createWithSpriteFrameName(DIM_LAYER, 0, kOkButtonY, "btn_middle1.png",
                                                        "btn_middle_label_ok.png", "btn_middle2.png",
                                                        "btn_middle_label_ok.png", [this] {
                                                            playOkSe();
                                                            sendOpenSwitchInfoRequest();
                                                        });
    if (_okButton) {
        // The button is made at x = 0 because its width is known only afterwards. A button 200
        // wide on a screen 640 wide then moves to (640 - 200) / 2 = 220.
        const float buttonWidth = _okButton->getNormalSprite()
                                      ? _okButton->getNormalSprite()->getContentSize().width
                                      : 0;
        _okButton->updatePosition((w - buttonWidth) / 2, kOkButtonY);
        // Hidden and disabled together until the fade's callback turns both back on.
        _okButton->setIsVisible(false);
        _okButton->setIsEnable(false);
    }

    const auto arrow = [&](const char* frame, float x, int tag) -> Node* {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        // The tag is what onTouchEnded looks for on the layer to tell the two arrows apart.
        sprite->setTag(tag);
        // Arrows start hidden; updateArrows shows them once the active page is known. A missing
        // frame gives null, which each user of the arrows checks for.
        sprite->setVisible(false);
        layers->addSprite(DIM_LAYER, sprite, x, 500, 0);
        return sprite;
    };
    _leftArrow = arrow("arrow_l.png", 15, LEFT_ARROW_TAG);
    _rightArrow = arrow("arrow_r.png", w - 40, RIGHT_ARROW_TAG);

    // The pages fade in; OK takes touches only once they have.
    GameLayer* pages = getLayer(PAGE_LAYER);
    if (!pages) return;
    // The fade runs on the layer itself. Its opacity reaches the pages only with cascading on;
    // onSceneInvisible turns that off again.
    layers->setCascadeOpacityEnabled(pages, true);
    pages->setOpacity(0);
    // The callback captures this scene. onSceneInvisible stops the layer's actions, so leaving
    // during the fade also drops the callback.
    pages->runAction(Sequence::create({FadeIn::create(FADE_SECONDS), CallFunc::create([this] {
                                           if (!_okButton) return;
                                           _okButton->setIsVisible(true);
                                           _okButton->setIsEnable(true);
                                       })}));
}

int FirstDescScene::getActivePage() const { return carousel_pages::activePage(_list.get()); }

void FirstDescScene::updatePageMarks() {
    carousel_pages::updateMarks(this, DIM_LAYER, _markRect, static_cast<int>(_pages.size()), getActivePage());
}

void FirstDescScene::updateArrows() {
    const int n = static_cast<int>(_pages.size());
    const int active = getActivePage();
    // With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left
    // one. A single page shows neither.
    if (_leftArrow) _leftArrow->setVisible(n >= 2 && active != 0);
    if (_rightArrow) _rightArrow->setVisible(n >= 2 && active != n - 1);
}

void FirstDescScene::updateEvent() {
    if (!_record || _record->getFileType() != FILE_TYPE_IMAGE || !_list) return;
    // The list moves first, so the marks and arrows below follow the page that is active after
    // this frame's step.
    _list->update();
    updatePageMarks();
    updateArrows();
}

// ---------------------------------------------------------------- touches

void FirstDescScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (!_list || !touch) return;
    const Vec2 at = touch->getLocationInView();
    // Only drags inside the page area reach the list. ARROW_SPEED is passed here too, so drags and
    // arrow taps share one value.
    if (_scrollRect.containsPoint(at)) _list->defaultTouchMoved(touch, ARROW_SPEED, touch->getPreviousLocationInView());
}

void FirstDescScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!_list) return;
    // A hidden arrow remains on the layer with its tag, so its visibility is tested before the
    // touch is matched. The left arrow pushes the list with a negative value, the right one with a
    // positive value.
    if (_leftArrow && _leftArrow->isVisible() && isTouchTag(touch, DIM_LAYER, LEFT_ARROW_TAG)) {
        _list->setAccel(-ARROW_SPEED);
    } else if (_rightArrow && _rightArrow->isVisible() && isTouchTag(touch, DIM_LAYER, RIGHT_ARROW_TAG)) {
        _list->setAccel(ARROW_SPEED);
    }
}

void FirstDescScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    // The list is told of the release wherever the finger is, since a drag may begin in the page
    // area and end outside it.
    if (_list) _list->touchEnded();
}

// ---------------------------------------------------------------- showing and closing

void FirstDescScene::onSceneVisible() {
    // Read before the base method runs, so nothing it changes can make the first showing look like
    // a return from the web page.
    const bool back = isInitialized();
    GameScene::onSceneVisible();
    removeMask();
    // The work layers, header, sub header and footer stop being active while the explanation is
    // up. onSceneInvisible switches them on again, so the two methods must stay in step.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST, false);
    setLayerActive(LayerManager::LAYER_HEADER, false);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    changeFooterLayerActive(false);
    // The page of the web form was over this scene and is gone.
    if (back && _record && _record->getFileType() == FILE_TYPE_WEBVIEW) sendOpenSwitchInfoRequest();
}

void FirstDescScene::onSceneInvisible() {
    setLayerActive(LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST, true);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, true);
    setLayerActive(LayerManager::LAYER_HEADER, true);
    setFooterLayerActivateWithCehckBeforState();
    // These layers belong to the layer manager, not to this scene. Children, opacity and cascading
    // are all put back, or the next screen to draw there would inherit them.
    for (int id : {DIM_LAYER, PAGE_LAYER}) {
        GameLayer* layer = getLayer(id);
        if (!layer) continue;
        // Actions are stopped before the opacity is reset, since a running fade would go on
        // changing it.
        layer->stopAllActions();
        layer->removeAllChildren();
        layer->setOpacity(255);
        LayerManager::getInstance()->setCascadeOpacityEnabled(layer, false);
    }
    _dim.reset();
}

void FirstDescScene::sendOpenSwitchInfoRequest() {
    if (_closed) return;
    // Set before the scene is popped, so a second OK tap or a late return from the web page cannot
    // report or pop again.
    _closed = true;
    if (_needUpdateSwitch && _record && !_record->getOpenSwitchInfo().empty()) {
        // The switch info is stored before its request is queued, and both happen before the scene
        // goes. Nothing is sent unless the opener asked and the record names a switch.
        OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo(_record->getOpenSwitchInfo());
        ConnectRequestList::shared()->addObject(new UpdateSwitchInfoRequest());
    }
    popScene();
}
