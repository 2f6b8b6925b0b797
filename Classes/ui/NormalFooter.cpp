/*
 * Builds the footer strip from layout script lines and sends its taps to the footer on show.
 * setStatus makes a footer the current one and requests an action; onRebuild then empties the
 * layer, reads the controls and hands each to build, which picks the images by home colour. A tap
 * goes through pressCurrent to the current footer's press, which checks the mask before it runs
 * the callback. The current footer, the live count and the two badges are shared by all footers,
 * so making or destroying one footer affects the others.
 */
#include "ui/NormalFooter.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "constants/LayoutPaths.h"
#include "lib/cri/FileManager.h"
#include "master/GachaMst.h"
#include "player/HomeCustomizeInfo.h"
#include "player/TownNewCounts.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "ui/GameButton.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NodeBuilder.h"
#include "ui/NumberBadgeSprite.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kLayer = LayerManager::LAYER_FOOTER;
// In colour key order: key 1 is the first entry, so lookups use key - 1.
const char* const kSuffixes[] = {"_b", "_r", "_p", "_s", "_g"};
// The file-name stem of each button ("mypage_btn_<stem>1<suffix>.png").
const char* const kStems[NormalFooter::BUTTON_COUNT] = {"home", "unit", "duriviz", "diamond", "summon", "friend"};
// Indexed by Button, as the stems are, so the order must follow the enum; TOWN and SHOP share one
// cover.
const char* const kCovers[NormalFooter::BUTTON_COUNT] = {"mypage_btn_l1off.png",     "mypage_btn_l2off.png",
                                                         "mypage_btn_centeroff.png", "mypage_btn_centeroff.png",
                                                         "mypage_btn_r2off.png",     "mypage_btn_r1off.png"};
struct ButtonControl {
    const char* control;
    const char* name;
    NormalFooter::Button button;
};
// Ties a layout control's name to its button and to the node name it gets. The empty name of the
// last entry makes the builder skip setName.
const ButtonControl kButtonControls[] = {
    {"footer_btn1", "Footer::HomeButton", NormalFooter::HOME},
    {"footer_btn2", "Footer::UnitButton", NormalFooter::UNIT},
    {"footer_btn3", "Footer::TownButton", NormalFooter::TOWN},
    {"footer_btn4", "Footer::ShopButton", NormalFooter::SHOP},
    {"footer_btn5", "Footer::SummonButton", NormalFooter::SUMMON},
    {"footer_btn6", "", NormalFooter::FRIEND},
};

// Null from the making of a footer until some footer's setStatus, so taps in between do nothing.
NormalFooter* gCurrent = nullptr;
int gLiveFooters = 0;
RefPtr<UI::NumberBadgeSprite>& townBadge() {
    static RefPtr<UI::NumberBadgeSprite> badge;
    return badge;
}
RefPtr<UI::NumberBadgeSprite>& summonBadge() {
    static RefPtr<UI::NumberBadgeSprite> badge;
    return badge;
}
NormalFooter::FriendSummonIdSource& friendSummonIdSource() {
    static NormalFooter::FriendSummonIdSource source;
    return source;
}

// Makes the badge on first use, then moves the same one onto the layer at every later build. It
// must leave its old parent first, because apply adds it as a child again. It starts at number 0
// and so stays hidden until a number is set.
void placeBadge(RefPtr<UI::NumberBadgeSprite>& badge, GameLayer* layer, float x, float y) {
    if (!badge) badge = UI::NumberBadgeSprite::create(0);
    if (!badge) return;
    badge->removeFromParent();
    NodeBuilder<UI::NumberBadgeSprite> builder = CreateNode<UI::NumberBadgeSprite>(layer, x, y, 0);
    builder.z = NormalFooter::BADGE_Z;
    builder.apply(badge.get());
}

}  // namespace

void NormalFooter::setFriendSummonIdSource(FriendSummonIdSource source) {
    friendSummonIdSource() = std::move(source);
}

NormalFooter::NormalFooter(LayoutCacheList* layoutCacheList)
    : HFControll(LayerManager::getInstance()->get(kLayer), layoutCacheList, true) {
    // The source is asked once per footer: setting another one later changes only footers made
    // after it, and without a source the id stays 0.
    if (friendSummonIdSource()) _friendSummonId = friendSummonIdSource()();
    gCurrent = nullptr;
    ++gLiveFooters;
}

NormalFooter::~NormalFooter() {
    if (gCurrent == this) gCurrent = nullptr;
    // Badges on no layer are this footer's to let go; the last footer takes
    // them off the layer too, so none outlives the engine at exit.
    const bool last = --gLiveFooters == 0;
    for (auto* badge : {&townBadge(), &summonBadge()}) {
        if (!*badge) continue;
        if (last) (*badge)->removeFromParent();
        if (!(*badge)->getParent()) *badge = nullptr;
    }
}

NormalFooter* NormalFooter::current() { return gCurrent; }

void NormalFooter::pressCurrent(Button button) {
    if (gCurrent) gCurrent->press(button);
}

engine::Node* NormalFooter::getTownBadge() { return townBadge().get(); }
engine::Node* NormalFooter::getSummonBadge() { return summonBadge().get(); }
unsigned NormalFooter::getTownBadgeNumber() { return townBadge() ? townBadge()->getNumber() : 0; }
unsigned NormalFooter::getSummonBadgeNumber() { return summonBadge() ? summonBadge()->getNumber() : 0; }

void NormalFooter::setCallback(Button button, std::function<void()> callback) {
    if (button >= 0 && button < BUTTON_COUNT) _callbacks[button] = std::move(callback);
}

void NormalFooter::press(Button button) const {
    // The range check comes first because the button indexes the callback array.
    if (button < 0 || button >= BUTTON_COUNT || isButtonMask(button)) return;
    if (_callbacks[button]) _callbacks[button]();
}

void NormalFooter::setButtonMask(Button button, bool masked) {
    if (button >= 0 && button < BUTTON_COUNT) _buttonMasks[button] = masked;
}

bool NormalFooter::isButtonMask(Button button) const {
    auto it = _buttonMasks.find(button);
    return it != _buttonMasks.end() && it->second;
}

void NormalFooter::clear() {
    clearBind();
}

void NormalFooter::clearBind() {
    for (auto& callback : _callbacks) callback = nullptr;
    if (gCurrent == this) gCurrent = nullptr;
}

GameButton* NormalFooter::getButton(Button button) const {
    return button >= 0 && button < BUTTON_COUNT ? _buttons[button] : nullptr;
}

// ---------------------------------------------------------------- images

int NormalFooter::colourKey() {
    const UserState* state = UserState::shared();
    if (state->isHomeTypeHeroine()) return 2;
    if (state->isHomeTypeHeroMeetHeroine()) {
        // Frame colours 0 to 4 become keys 1 to 5, so colour 3 gives key 4, "_s"; a colour outside
        // that range falls through to key 1.
        const int type = HomeCustomizeInfo::shared()->getFrameColor();
        if (type >= 0 && type < 5) return type + 1;
    }
    return 1;
}

std::string NormalFooter::colourSuffix(int key) { return kSuffixes[key >= 1 && key <= 5 ? key - 1 : 0]; }

std::string NormalFooter::image(Button button, int key, bool pressed) const {
    if (key < 1 || key > 5) key = 1;
    const std::string suffix = kSuffixes[key - 1];
    const char* state = pressed ? "2" : "1";
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    // The home scene flag is read from the current footer, not from this one, so the special home
    // picture needs setStatus to have run before the images are chosen.
    if (button == HOME && !switches->isOpenHeroMeetHeroine() && switches->isOpenHeroine() && gCurrent &&
        gCurrent->isHomeScene()) {
        return std::string("mypage_btn_") + (key == 1 ? "heroine" : "hero") + state + suffix + ".png";
    }
    // This picture has no colour suffix: the result is "mypage_btn_bag1.png", or
    // "mypage_btn_bag2.png" when pressed.
    if (button == TOWN && key == 2 && !switches->isOpenHeroMeetHeroine())
        return std::string("mypage_btn_bag") + state + ".png";
    // HOME with key 1, not pressed, gives "mypage_btn_home1_b.png". The button is not range
    // checked here, so it must be a real one.
    return std::string("mypage_btn_") + kStems[button] + state + suffix + ".png";
}

std::string NormalFooter::normalImage(Button button, int key) const { return image(button, key, false); }
std::string NormalFooter::pressedImage(Button button, int key) const { return image(button, key, true); }

// ---------------------------------------------------------------- status and building

void NormalFooter::setStatus(int kind, bool immediate) {
    // Set before any update below, since presses and the home picture look at the current footer.
    // KEEP does just this and leaves the status as it was.
    gCurrent = this;
    if (kind != KEEP) {
        status() = kind;
        const int action = kind == NONE ? ACTION_SLIDE_OUT : ACTION_REBUILD_SLIDE_IN;
        // The immediate form of an action lies three above the normal one, so the order of the
        // action constants matters here.
        requestAction(immediate ? action + 3 : action);
    }
    if (status() == NONE) gCurrent = nullptr;
    // Runs the step now instead of waiting for the next regular update.
    if (immediate) update();
}

unsigned NormalFooter::townBadgeNumber() { return TownNewCounts::townBadge(); }

void NormalFooter::onRebuild() {
    FileManager::shared()->loadSpriteFrames("footer.plist", "footer.png");
    GameLayer* layer = getLayer();
    // These are plain pointers to the layer's children, so they are emptied before the children
    // go.
    _buttons.fill(nullptr);
    // The shared pointers keep the badges alive off the layer. A badge whose button is masked is
    // not placed again and stays off.
    if (townBadge()) townBadge()->removeFromParent();
    if (summonBadge()) summonBadge()->removeFromParent();
    if (layer) layer->removeAllChildren();
    const int key = colourKey();
    std::vector<RefPtr<LayoutControl>> controls;
    for (const std::string& line : CommonUtils::getCsvListForResource(LAYOUT_FOOTER)) {
        auto control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        if (!control) continue;
        // The recorded height only grows: with 120 on record, a control 90 high leaves 120.
        record().height = std::max(record().height, control->rect.size.height);
        controls.push_back(control);
    }
    for (const auto& control : controls) {
        build(*control, key);
        if (getLayoutCacheList()) getLayoutCacheList()->addLayout(control.get());
    }
    // The town number is refreshed only here, at a rebuild, while the summon number is set in
    // update.
    if (townBadge()) townBadge()->setNumber(townBadgeNumber());
}

void NormalFooter::build(const LayoutControl& control, int key) {
    const float x = control.rect.origin.x;
    const float y = control.rect.origin.y;
    const float w = control.rect.size.width;
    const float h = control.rect.size.height;
    // Puts the control's lower edge on the bottom of the view: at a view height of 960, a control
    // 100 high gets its top at 860.
    const float yb = Screen::UIViewHeight() - h;
    GameLayer* layer = getLayer();
    const std::string& name = control.name;

    if (name == "footer_base") {
        // The key indexes the suffixes unchecked; it comes from colourKey, which stays within 1 to
        // 5.
        GameSprite* bg = GameSprite::createWithSpriteFrameName(std::string("mypage_footer_bg") + kSuffixes[key - 1] + ".png");
        bg->setAnchorPoint(Vec2(0, 1));
        bg->setPositionUI(x, yb);
        LayerManager::getInstance()->addChild(kLayer, 0, bg);
        return;
    }
    if (name == "footer_btn3_badge") {
        // Half a width right and half a height up from the control's origin: 40 by 40 at (100,
        // 900) puts the badge's top left corner at (120, 880).
        if (!isButtonMask(TOWN)) placeBadge(townBadge(), layer, x + w / 2, y - h / 2);
        return;
    }
    if (name == "footer_btn5_badge") {
        if (!isButtonMask(SUMMON)) placeBadge(summonBadge(), layer, x + w / 2, y - h / 2);
        return;
    }
    for (const ButtonControl& entry : kButtonControls) {
        if (name != entry.control) continue;
        const Button button = entry.button;
        // The handler holds the button's number and no footer, so a tap reaches whichever footer
        // is current at that moment.
        GameButton* node = GameButton::create(normalImage(button, key), pressedImage(button, key),
                                              [button] { pressCurrent(button); });
        if (!node) return;
        NodeBuilder<GameButton> builder = CreateNode<GameButton>(layer, x, yb, 0);
        builder.name = entry.name;
        builder.z = 1;
        initializeButton(builder, node);
        _buttons[button] = node;
        if (isButtonMask(button)) {
            GameSprite* cover = GameSprite::createWithSpriteFrameName(kCovers[button]);
            cover->setPositionUI(x, y);
            // Drawn at z 2, over the button at 1 and the background at 0.
            LayerManager::getInstance()->addChild(kLayer, 2, cover);
        }
        return;
    }
}

void NormalFooter::update() {
    HFControllBase::update();
    if (empty() || !summonBadge()) return;
    const GachaMst* gacha = GachaMstList::shared()->getObject(_friendSummonId);
    const long long points = UserPointInfoList::shared()->getFriendPoint();
    // A negative count must become 0 before the cast, or it would turn into a huge unsigned
    // number. An id with no gacha also gives 0.
    summonBadge()->setNumber(gacha ? static_cast<unsigned>(std::max(0, gacha->getDrawCount(points))) : 0);
}
