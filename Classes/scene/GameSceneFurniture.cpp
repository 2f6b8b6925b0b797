// GameScene: header and footer with their masks, the sub-header (title
// plate, back button, possession counter), the numbered layers, masks over
// layers and the background on the background layer.
#include "base/Log.h"
#include "master/AreaMst.h"
#include "core/ActionInterval.h"
#include "nodes/Sprite.h"
#include "player/HomeCustomizeInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "lib/cri/FileManager.h"
#include "scene/GameScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Draws what surrounds a screen's content: header, footer, titled sub-header, dimming masks and
// background, placed on numbered layers through the shared LayerManager. Screens usually enter
// through the short overloads, which fill in default positions and sizes and end in one fuller
// overload. A sub-header is built in a fixed order: its layer is cleared, then plate, back button
// and title are added, so a counter has to come after them. The clearing also drops the kept back
// button when that button lived on the same layer. Masks over the header, footer and sub-header
// both draw a dark strip and switch the layer beneath to inactive, so each set call needs its
// matching remove call.
constexpr int kMaskAlpha = 180;
constexpr int kLocalMaskZ = -2;
constexpr int kDungeonMaskZ = 1;
constexpr float kPlateHeight = 68;
constexpr float kShortPlateWidth = 398;
constexpr float kLongPlateWidth = 471;
constexpr float kSubHeaderX = 57;
constexpr float kSubHeaderY = 175;
// Width given up to the back button when there is one: the short plate of 398 then leaves 294 for
// the title, the long one of 471 leaves 367.
constexpr float kBackButtonInset = 104;
const Color3B kBlack(0, 0, 0);
const Color3B kWhite(255, 255, 255);
const Color3B kGreen(0, 255, 0);
const Color3B kOrange(255, 165, 0);

LayerManager* layers() { return LayerManager::getInstance(); }

// The picture is stretched separately in each direction to the requested size, and a side of zero
// length is left unscaled to avoid a division by zero. If the frame can't be found, only the plate
// is missing; the callers go on to add the button and title.
void addSubHeaderPlate(int layer, float x, float y, float width, float height, bool isLong) {
    GameSprite* plate =
        GameSprite::createWithSpriteFrameName(isLong ? "header_title_base_l.png" : "header_title_base_s.png");
    if (!plate) return;
    plate->setAnchorPoint(Vec2(0, 1));
    const Size size = plate->getContentSize();
    if (size.width > 0) plate->setScaleX(width / size.width);
    if (size.height > 0) plate->setScaleY(height / size.height);
    layers()->addSprite(layer, plate, x, y, 0);
}

// The size below which the loop in drawTitleLine starts no further try.
constexpr int kSmallestTitleFont = 18;
constexpr int kTitleFontStep = 2;
constexpr const char* kTitleName = "subheader_title";

// Middle-left in the plate, one line; the font steps down from its size
// until the line's width fits the room.
StringLabelList* drawTitleLine(int layer, const std::string& text, float left, float y, float available, float height,
                               int fontSize, float room) {
    // A label must exist before its width can be measured, so each size is drawn for real and
    // taken away again if it is too wide. Starting at 36, the tries are 36, 34 and so on down to
    // 18.
    for (int size = fontSize;; size -= kTitleFontStep) {
        StringLabelList* label =
            GraphicUtils::drawString(layer, text, left, y, available, height, kWhite, 4, size, 0, false, true, 0);
        if (!label) return nullptr;
        label->setName(kTitleName);
        // The size test comes first, so a title that is still too wide at 18 is returned as it is:
        // 18 - 2 = 16 lies below the limit. This is also what guarantees that the loop ends.
        if (size - kTitleFontStep < kSmallestTitleFont || static_cast<float>(label->getStringWidth()) <= room)
            return label;
        // Without this the rejected, larger line would stay on the layer beneath the next try.
        label->removeFromParent();
    }
}

// Works out the box for the title and hands the same width on as the room it may fill. The text
// starts 68 to the right of the plate's edge to clear a back button, otherwise 18.
void drawSubHeaderTitle(int layer, float x, float y, float width, float height, const std::string& text,
                        bool withBack, bool up) {
    const float left = x + (withBack ? 68 : 18);
    float available = withBack ? width - kBackButtonInset : width;
    const int fontSize = GameScene::getSubHeaderFontSize(text.size(), up);
    // An estimate from bytes, not characters, so multi-byte text counts for more than it shows.
    // Ten bytes at size 36 need 360; with a back button the short plate offers 294, so the box
    // grows to 370.
    const float needed = static_cast<float>(text.size()) * static_cast<float>(fontSize);
    if (available < needed) available = needed + 10;
    drawTitleLine(layer, text, left, y, available, height, fontSize, available);
}

// The fill itself is opaque; the dimming strength goes separately to the manager's setMask.
GameSprite* blackFill(float x, float y, float w, float h) { return GraphicUtils::getFillSprite(x, y, w, h, kBlack, 255); }

}  // namespace

// ---------------------------------------------------------------- header and footer

void GameScene::initializeHeaderFooter() {
    const InitializeParams& p = _initParams;
    // The header is animated only when this scene was already initialized or has its push flag
    // set; a first plain entry shows it at once. The footer below is never animated here.
    const bool animated = isInitialized() || getPushFlg();
    // Mode 0 selects NONE, mode 2 selects KEEP, and any other value takes the type from the
    // scene's parameters. The footer follows the same scheme with its own mode and type.
    if (p.headerMode == 0) {
        showHeader(HFControllBase::NONE, false);
    } else if (p.headerMode == 2) {
        showHeader(HFControllBase::KEEP, false);
    } else {
        showHeader(p.headerType, animated);
    }
    // The callback holds a bare pointer to this scene, as do the footer's below, so none of them
    // may run after the scene is destroyed.
    _header->setTapCallback([this] { touchHeader(); });
    if (p.footerMode == 0) {
        showFooter(HFControllBase::NONE, false);
    } else if (p.footerMode == 2) {
        showFooter(HFControllBase::KEEP, false);
    } else {
        showFooter(p.footerType, false);
    }
    _footer->setCallback(NormalFooter::HOME, [this] { touchFooterHome(); });
    _footer->setCallback(NormalFooter::UNIT, [this] { touchFooterUnit(); });
    _footer->setCallback(NormalFooter::TOWN, [this] { touchFooterTown(); });
    _footer->setCallback(NormalFooter::SHOP, [this] { touchFooterShop(); });
    _footer->setCallback(NormalFooter::SUMMON, [this] { touchFooterSummon(); });
    _footer->setCallback(NormalFooter::FRIEND, [this] { touchFooterFriend(); });
}

void GameScene::showHeader(int type, bool animated) { _header->setStatus(type, animated); }
void GameScene::refreshHeader() { _header->refresh(); }
void GameScene::setHeaderActionPointType(int type) { _header->setActionPointType(type); }
int GameScene::getHeaderActionPointType() const { return _header->getActionPointType(); }

// Recomputes the button masks on every call, then sets the status. The conditions form one chain,
// so the first that holds decides alone: the general footer mask beats the tutorial, and the
// tutorial beats the home type.
void GameScene::showFooter(int type, bool animated) {
    // Masks from an earlier call would otherwise survive, since the branches below only ever add
    // masks.
    _footer->clearButtonMasks();
    const UserState* state = UserState::shared();
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    if (state->getIsFooterMask()) {
        for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b) _footer->setButtonMask(NormalFooter::Button(b), true);
    } else if (switches->isHomeTutorial()) {
        // Home stays usable.
        for (int b = NormalFooter::UNIT; b < NormalFooter::BUTTON_COUNT; ++b)
            _footer->setButtonMask(NormalFooter::Button(b), true);
    } else if (state->isHomeTypeHero() && !switches->isOpenDuriviz()) {
        // With the hero home, the town button stays masked until the Duriviz switch is open.
        _footer->setButtonMask(NormalFooter::TOWN, true);
    } else if (state->isHomeTypeHeroine()) {
        _footer->setButtonMask(NormalFooter::SUMMON, true);
    }
    _footer->setStatus(type, animated);
}

// The strip covers the top 136 units over the full width of 640. It lies on a layer of its own, so
// making the header layer inactive doesn't touch the mask.
void GameScene::setHeaderMask() {
    layers()->setMask(HEADER_MASK, LayerManager::LAYER_HEADER_MASK, blackFill(0, 0, 640, 136), 0, kMaskAlpha);
    setLayerActive(LayerManager::LAYER_HEADER, false);
}

// Same height as the header's strip, from y 1000 down to 1136. The footer is switched through
// changeFooterLayerActive instead of setLayerActive.
void GameScene::setFooterMask() {
    layers()->setMask(FOOTER_MASK, LayerManager::LAYER_FOOTER_MASK, blackFill(0, 1000, 640, 136), 0, kMaskAlpha);
    changeFooterLayerActive(false);
}

// Uses one fill over the entire screen area, not two strips, so whatever lies between header and
// footer on lower layers is dimmed as well.
void GameScene::setHeaderAndFooterMask() {
    layers()->setMask(HEADER_AND_FOOTER_MASK, LayerManager::LAYER_HEADER_AND_FOOTER_MASK,
                      blackFill(static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()),
                                static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight())),
                      0, kMaskAlpha);
    setLayerActive(LayerManager::LAYER_HEADER, false);
    changeFooterLayerActive(false);
}

void GameScene::setSubHeaderMask() {
    // Its own name: under the footer mask's name the two could never stand together.
    layers()->setMask(SUB_HEADER_MASK, LayerManager::LAYER_SUB_HEADER_MASK, blackFill(0, 130, 640, 120), 0, kMaskAlpha);
    // The sub-header's layer is a member and can differ between scenes, while the mask's layer and
    // its strip from y 130 to 250 are fixed.
    setLayerActive(_subHeaderLayer, false);
}

// The header layer becomes active again at once, without a look at whether the combined header and
// footer mask is still up. Take masks off with the counterpart of the call that set them.
void GameScene::removeHeaderMask() {
    layers()->removeMask(LayerManager::LAYER_HEADER_MASK);
    setLayerActive(LayerManager::LAYER_HEADER, true);
}

void GameScene::removeFooterMask() {
    layers()->removeMask(LayerManager::LAYER_FOOTER_MASK);
    changeFooterLayerActive(true);
}

void GameScene::removeHeaderAndFooterMask() {
    layers()->removeMask(LayerManager::LAYER_HEADER_AND_FOOTER_MASK);
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
}

void GameScene::removeSubHeaderMask() {
    layers()->removeMask(LayerManager::LAYER_SUB_HEADER_MASK);
    setLayerActive(_subHeaderLayer, true);
}

// ---------------------------------------------------------------- sub-header

void GameScene::setSubHeader(float x, float y, float width, float height, const std::string&, bool withBack,
                             bool isLong) {
    // Everything on the layer goes first, including an earlier title and counter, so those have to
    // be drawn after this call. The text argument is not used here; the title is added by
    // setSubHeaderString or setSubHeaderDrawSpriteFrame.
    clearSubHeaderLayer();
    addSubHeaderPlate(_subHeaderLayer, x, y, width, height, isLong);
    if (withBack) setBackBtn(_subHeaderLayer, x - 52, y - 9, BACK_BUTTON_TAG);
}

// Chooses the starting size by byte length: below 24 gives 36, 24 to 31 gives 32, and from 32 on
// 26. Eight characters of three bytes each make 24 bytes and so get 32. The raised style has the
// fixed size 30 whatever the length.
int GameScene::getSubHeaderFontSize(size_t bytes, bool up) {
    if (up) return 30;
    if (bytes >= 32) return 26;
    if (bytes < 24) return 36;
    return 32;
}

// Only adds to the layer and clears nothing, so a second call without a fresh sub-header draws a
// second title over the first.
void GameScene::setSubHeaderString(float x, float y, float width, float height, const std::string& text,
                                   bool withBack, bool up) {
    drawSubHeaderTitle(_subHeaderLayer, x, y, width, height, text, withBack, up);
}

// Narrows a title already drawn so that it ends before the given x, for instance where a counter
// begins. The label is found by its name, so nothing happens when no text title is on the
// sub-header layer. A title starting at 125 with a limit of 400 has 275 to fill.
void GameScene::fitSubHeaderTitle(float right) {
    GameLayer* layer = GetSubHeaderLayer();
    auto* title = layer ? layer->getChildByName<StringLabelList>(kTitleName) : nullptr;
    if (!title) return;
    const float room = right - title->getBaseX();
    if (static_cast<float>(title->getStringWidth()) <= room) return;
    // Removal from the layer may drop the last other reference, and the text, position and size
    // are still read from the label afterwards.
    const RefPtr<StringLabelList> keep(title);
    title->removeFromParent();
    // Starts one step smaller because the current size was just measured as too wide.
    drawTitleLine(_subHeaderLayer, keep->getString(), keep->getBaseX(), keep->getBaseY(), keep->getWidth(),
                  keep->getHeight(), keep->getBaseFontSize() - kTitleFontStep, room);
}

// Builds the same kind of header on any layer, always with the short plate. A back button made
// here replaces the one kept in _backButton, but a later clearSubHeaderLayer keeps it if its layer
// is a different one.
void GameScene::setSubHeaderOnLayer(int layer, float x, float y, const std::string& text, bool withBack) {
    layers()->clear(layer, true);
    addSubHeaderPlate(layer, x, y, kShortPlateWidth, kPlateHeight, false);
    if (withBack) setBackBtn(layer, x - 52, y - 9, BACK_BUTTON_TAG);
    drawSubHeaderTitle(layer, x, y, kShortPlateWidth, kPlateHeight, text, withBack, false);
}

// Plate and title are placed separately: in the raised style only the title moves up by 10, and
// the plate stays at y.
void GameScene::setSubHeader(float x, float y, const std::string& text, bool withBack, bool isLong, bool up) {
    const float width = isLong ? kLongPlateWidth : kShortPlateWidth;
    setSubHeader(x, y, width, kPlateHeight, text, withBack, isLong);
    setSubHeaderString(x, up ? y - 10 : y, width, kPlateHeight, text, withBack, up);
}

void GameScene::setSubHeader(const std::string& text) { setSubHeader(kSubHeaderX, kSubHeaderY, text, true, false, false); }
void GameScene::setSubHeaderShort(const std::string& text) { setSubHeader(text); }
void GameScene::setSubHeaderLong(const std::string& text) {
    setSubHeader(kSubHeaderX, kSubHeaderY, text, true, true, false);
}
void GameScene::setSubHeaderUp(const std::string& text) { setSubHeader(kSubHeaderX, kSubHeaderY, text, true, false, true); }
void GameScene::setSubHeaderLongUp(const std::string& text) {
    setSubHeader(kSubHeaderX, kSubHeaderY, text, true, true, true);
}

// Variant with a picture as title. The empty string is harmless because the called overload
// ignores its text.
void GameScene::setSubHeaderSpriteFrame(float x, float y, const std::string& frame, bool withBack, bool isLong) {
    const float width = isLong ? kLongPlateWidth : kShortPlateWidth;
    setSubHeader(x, y, width, kPlateHeight, std::string(), withBack, isLong);
    setSubHeaderDrawSpriteFrame(x, y, width, kPlateHeight, frame, withBack);
}

void GameScene::setSubHeaderDrawSpriteFrame(float x, float y, float width, float height, const std::string& frame,
                                            bool withBack) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return;
    // A picture starts 20 further right than text does beside a back button.
    const float left = x + (withBack ? 88 : 18);
    const float available = withBack ? width - kBackButtonInset : width;
    const Size size = sprite->getContentSize();
    // Pictures are only ever shrunk, and evenly in both directions. On the long plate with a back
    // button the limit is 471 - 104 = 367, so a picture 734 wide is drawn at half size.
    if (size.width > available && size.width > 0) sprite->setScale(available / size.width);
    sprite->setAnchorPoint(Vec2(0, 0.5f));
    layers()->addSprite(_subHeaderLayer, sprite, left, y + height / 2, 0);
}

// Without further arguments the picture title gets the long plate; the short one has its own
// method below.
void GameScene::setSubHeaderSpriteFrame(const std::string& frame) {
    setSubHeaderSpriteFrame(kSubHeaderX, kSubHeaderY, frame, true, true);
}

void GameScene::setSubHeadershortSpriteFrame(const std::string& frame) {
    setSubHeaderSpriteFrame(kSubHeaderX, kSubHeaderY, frame, true, false);
}

// Keeps only the newest button, so setBackBtnOn and setBackBtnOff act on the one created last,
// whichever layer it is on.
void GameScene::setBackBtn(int layer, float x, float y, int tag) {
    // Tag-driven: the release reaches onTouchBackPressed, which calls touchBackPressed.
    _backButton = SpriteButton::createWithSpriteFrameName(layer, x, y, tag, "btn_back1.png", "btn_back_label.png",
                                                          "btn_back2.png", "btn_back_label.png");
}

// The same place a standard sub-header gives its button: 57 - 52 = 5 and 175 - 9 = 166.
void GameScene::setBackBtn() { setBackBtn(LayerManager::LAYER_SUB_HEADER, 5, 166, BACK_BUTTON_TAG); }

// Creates the button at its default place if there is none, so it can be called before any
// sub-header was set. An existing button keeps its place and layer.
void GameScene::setBackBtnOn() {
    if (!_backButton) {
        setBackBtn();
        return;
    }
    _backButton->setIsEnable(true);
    _backButton->setTouchEnable(true);
    _backButton->setIsVisible(true);
}

// Hides the button and stops its touches but keeps the object, which lets setBackBtnOn bring it
// back unchanged.
void GameScene::setBackBtnOff() {
    if (!_backButton) return;
    _backButton->setIsEnable(false);
    _backButton->setTouchEnable(false);
    _backButton->setIsVisible(false);
}

// With a maximum of 5, a count of 5 is green, 6 is orange and 4 is white.
Color3B GameScene::getPossessionColor(int count, int max) {
    if (count == max) return kGreen;
    if (count > max) return kOrange;
    return kWhite;
}

// Lays the counter out from right to left, because each part's position depends on the width of
// the one to its right. With right at 600, a "/50" 30 wide moves the edge to 570, a count 20 wide
// starts at 550, and the icon ends there. The maximum is written only in mode 2, but it decides
// the count's colour in every mode. The returned count label may be null.
StringLabel* GameScene::setSubHeaderPossession(const std::string& iconFrame, int count, int max, int mode,
                                               float right) {
    float edge = right;
    if (mode == 2) {
        // Right-aligned at the edge, in its own width: a 117-wide box stood
        // wholly left of the count, with its text at the box's left.
        StringLabel* slash = StringLabel::set(_subHeaderLayer, "/" + std::to_string(max), right, 220, kWhite, 3, 16);
        if (slash) {
            slash->setLocalZOrder(1);
            edge -= slash->getContentSize().width;
        }
    }
    // Created at x 0 for the moment, since its width is known only once it exists; the position is
    // set right after.
    StringLabel* number =
        StringLabel::set(_subHeaderLayer, std::to_string(count), 0, 221, getPossessionColor(count, max), 1, 18);
    float numberWidth = 0;
    if (number) {
        numberWidth = number->getContentSize().width;
        number->setUIPosition(_subHeaderLayer, edge - numberWidth, 221);
        // Text lies at 1, above the plate and icon, which are added at 0.
        number->setLocalZOrder(1);
    }
    if (!iconFrame.empty()) {
        if (GameSprite* icon = GameSprite::createWithSpriteFrameName(iconFrame)) {
            icon->setAnchorPoint(Vec2(1, 0.5f));
            layers()->addSprite(_subHeaderLayer, icon, edge - numberWidth, 228, 0);
        }
    }
    return number;
}

// The mirror image of setSubHeaderPossession: icon, count and maximum are set from left to right,
// each moving the position on by its width. From 100, an icon 40 wide puts the count at 140, and a
// count 20 wide puts the maximum at 160. A part that can't be created takes no room.
void GameScene::setSubHeaderPossessionLeftJustified(const std::string& iconFrame, int count, int max, int mode,
                                                    float left) {
    float at = left;
    if (!iconFrame.empty()) {
        if (GameSprite* icon = GameSprite::createWithSpriteFrameName(iconFrame)) {
            icon->setAnchorPoint(Vec2(0, 0.5f));
            layers()->addSprite(_subHeaderLayer, icon, at, 228, 0);
            // The content size ignores scaling, so the scale is multiplied in to get the width
            // actually shown.
            at += icon->getContentSize().width * icon->getScaleX();
        }
    }
    StringLabel* number =
        StringLabel::set(_subHeaderLayer, std::to_string(count), at, 221, getPossessionColor(count, max), 1, 18);
    if (number) {
        number->setLocalZOrder(1);
        at += number->getContentSize().width;
    }
    if (mode == 2) {
        StringLabel* slash = StringLabel::set(_subHeaderLayer, "/" + std::to_string(max), at, 220, kWhite, 1, 16);
        if (slash) slash->setLocalZOrder(1);
    }
}

// ---------------------------------------------------------------- layers

GameLayer* GameScene::getLayer(int n) const { return layers()->get(n); }

// A number without a layer is skipped silently, which lets the range version below run over gaps.
void GameScene::setLayerVisible(int n, bool visible) {
    if (GameLayer* layer = getLayer(n)) layer->setVisible(visible);
}

// Both ends are included; if first is greater than last, nothing happens.
void GameScene::setLayerVisible(int first, int last, bool visible) {
    for (int n = first; n <= last; ++n) setLayerVisible(n, visible);
}

void GameScene::setLayerActive(int n, bool active) {
    if (GameLayer* layer = getLayer(n)) layer->setActive(active);
}

void GameScene::setLayerActive(int first, int last, bool active) {
    for (int n = first; n <= last; ++n) setLayerActive(n, active);
}

void GameScene::clearAllLayer() { layers()->removeAllChildren(); }
void GameScene::clearLayer(int n) { layers()->clear(n, true); }
void GameScene::clearLayer(int first, int last) { layers()->removeAllChildren(first, last); }

// Empties the work range and the range from the first window layer to the last window work layer,
// both ends included. Layers outside these ranges keep their content.
void GameScene::clearWorkLayer() {
    for (int n = LayerManager::LAYER_WORK_FIRST; n <= LayerManager::LAYER_WORK_LAST; ++n) clearLayer(n);
    for (int n = LayerManager::LAYER_WINDOW_FIRST; n <= LayerManager::LAYER_WINDOW_WORK_LAST; ++n) clearLayer(n);
}

void GameScene::initSubHeader() { clearSubHeaderLayer(); }

// The kept button must be let go together with its layer's content. Otherwise setBackBtnOn would
// find it, enable a detached button and never create a new one. A button on another layer is left
// alone.
void GameScene::clearSubHeaderLayer() {
    layers()->clear(_subHeaderLayer, true);
    // The button went with the layer's children.
    if (_backButton && _backButton->getLayerId() == _subHeaderLayer) _backButton.reset();
}

void GameScene::removeSceneLayers() { layers()->removeSceneLayers(this); }

// ---------------------------------------------------------------- masks over layers

GameSprite* GameScene::setMask(const std::string& name, int layer, GameSprite* sprite) {
    return layers()->setMask(name, layer, sprite);
}

// An empty name becomes "0", so all masks set without a name share that one. Note that the manager
// takes alpha before colour, the reverse of the order here.
GameSprite* GameScene::setMask(const std::string& name, int layer, float x, float y, float width, float height,
                               int zOrder, const Color3B& colour, int alpha) {
    return layers()->setMask(name.empty() ? "0" : name, layer, x, y, width, height, zOrder, alpha, colour);
}

GameSprite* GameScene::setMask(const std::string& name, int layer, int alpha) {
    GameLayer* target = getLayer(layer);
    // A layer standing at 0 gets its mask from 0, a shifted layer from the screen's start. Each
    // axis is decided by itself, and a missing layer counts as standing at 0.
    const float x = (!target || target->getPositionX() == 0) ? 0 : static_cast<float>(getScreenStartX());
    const float y = (!target || target->getPositionY() == 0) ? 0 : static_cast<float>(getScreenStartY());
    return setMask(name, layer, x, y, static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()),
                   kLocalMaskZ, kBlack, alpha);
}

// Takes its name from the manager's next mask tag, so the caller has to remove it by layer, not by
// a name of its own.
GameSprite* GameScene::setMask(int layer, const Rect& rect, const Color3B& colour) {
    return setMask(layers()->getNextMaskTag(), layer, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                   kLocalMaskZ, colour, kMaskAlpha);
}

GameSprite* GameScene::setMask(int layer, const Rect& rect) { return setMask(layer, rect, kBlack); }

GameSprite* GameScene::setMask(int layer, float x, float y, float width, float height) {
    return setMask(layer, Rect(x, y, width, height));
}

GameSprite* GameScene::setMask(int layer, int alpha) { return setMask(layers()->getNextMaskTag(), layer, alpha); }

// The plainest form: the whole screen, black, at alpha 180 on the default mask layer.
GameSprite* GameScene::setMask() { return setMask(LayerManager::LAYER_DEFAULT_MASK, kMaskAlpha); }

void GameScene::removeMask() { layers()->removeMask(); }
void GameScene::removeMask(int layer) { layers()->removeMask(layer); }
void GameScene::removeMask(const std::string& name) { layers()->removeMask(name); }

// ---------------------------------------------------------------- background

void GameScene::setBaseLayer(Sprite* sprite) {
    // A picture that failed to load arrives here as null. Returning before the layer is cleared
    // keeps the old background instead of leaving an empty one.
    if (!sprite) return;
    clearLayer(LayerManager::LAYER_BACKGROUND);
    // Centred on the canvas, so a picture larger or smaller than the canvas overlaps or falls
    // short evenly on both sides.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(CommonUtils::convertPosition(LayerManager::LAYER_BACKGROUND, getGameCanvasWidth() / 2.0f,
                                                     getGameCanvasHeight() / 2.0f));
    layers()->addChild(LayerManager::LAYER_BACKGROUND, sprite);
}

void GameScene::setBaseLayer() { setBaseLayer(FileManager::shared()->createSpriteFromCpk(getBaseLayerFilename())); }

// Once the hero-meets-heroine switch is open, the chosen frame colour decides: 1 to 4 have their
// own picture, any other value gives blue. Before that the user's function type decides, with 2
// giving red and the rest blue.
std::string GameScene::getBaseLayerFilename() const {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) {
        switch (HomeCustomizeInfo::shared()->getFrameColor()) {
        case 1: return "image/ui/common/background_red.jpg";
        case 2: return "image/ui/common/background_platinum.jpg";
        case 3: return "image/ui/common/background_silver.jpg";
        case 4: return "image/ui/common/background_gold.jpg";
        default: return "image/ui/common/background_blue.jpg";
        }
    }
    return UserState::shared()->getFunctionType() == 2 ? "image/ui/common/background_red.jpg"
                                                        : "image/ui/common/background_blue.jpg";
}

void GameScene::setBaseLayerHome() { setBaseLayer(FileManager::shared()->createSpriteFromCpk("home_bg.jpg")); }

// This and the next method leave the work to HomeBgView and don't pass through setBaseLayer.
void GameScene::setBaseLayerArena() { HomeBgView::SetupBGToLayer(100000, LayerManager::LAYER_BACKGROUND); }
void GameScene::setBaseLayerDimentionTop() { HomeBgView::SetupBGToLayer(100100, LayerManager::LAYER_BACKGROUND); }

void GameScene::setBaseLayerDungeonMap(int areaId) {
    const AreaMst* area = AreaMstList::shared()->GetDungeonAreaMst(areaId);
    if (!area) return;
    // The first name is read only after the list is known to be non-empty; front() on an empty
    // list is undefined.
    const bool named = !area->getImages().empty() && !area->getImages().front().empty();
    // The area's first picture, as the mission screens' dungeon background.
    Texture2D* texture = named ? getTextureForCpk(area->getImages().front()) : nullptr;
    setBaseLayer(texture ? GameSprite::createWithTexture(texture) : nullptr);
    // Dimmed under the screen's own parts, above the map.
    if (named) {
        // setMask places the dimming at -2, which would put it behind the map, so it is lifted to
        // 1 afterwards.
        if (GameSprite* mask = setMask(LayerManager::LAYER_BACKGROUND, kMaskAlpha)) mask->setLocalZOrder(kDungeonMaskZ);
    }
}

// Reveals the screen by laying an opaque cover over it and fading that cover out, so the duration
// is the time until the screen is fully visible.
void GameScene::fadeIn(int layer, float duration, const Color3B& colour) {
    // A second call during a running fade would otherwise stack two covers.
    if (_fadeCover) _fadeCover->removeFromParent();
    GameSprite* cover =
        GraphicUtils::getFillSprite(static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()),
                                    static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()),
                                    colour, 255);
    layers()->addSprite(layer, cover, static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()), 0);
    cover->runAction(FadeOut::create(duration));
    // Remembered so that the next call can find and remove it.
    setFadeCover(cover);
}
