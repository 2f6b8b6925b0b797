/*
 * Builds the header strip from a layout script, keeps its figures up to date and tells the slide
 * controller when to bring it in or out. setStatus() stores the kind and requests an action; the
 * update() that follows starts the slide, and a rebuild turns layout rows into nodes through
 * build(), after which refresh() fills in the texts. Rows absent from a layout leave their member
 * null, so the texts are written through null checks. The kind and height live in the process-wide
 * status record, and one pointer names the header that receives touches.
 */
#include "ui/HomeHeader.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "constants/LayoutPaths.h"
#include "lib/cri/FileManager.h"
#include "player/UserActionPointInfo.h"
#include "player/UserArchiveInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCheck.h"
#include "ui/NormalFooter.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HeaderRankGauge.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using engine::Color3B;
using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kLayer = LayerManager::LAYER_HEADER;
constexpr char kNum20Table[] = "font/common_num20_font.fnt";
constexpr char kNum20[] = "font/common_num20_font.png";
constexpr char kNum20Orange[] = "font/common_num20_font_orange.png";
constexpr char kNum20Green[] = "font/common_num20_font_green.png";
constexpr char kNum14Table[] = "font/common_num14_font.fnt";
constexpr char kNum14[] = "font/common_num14_font.png";
constexpr char kNum32Table[] = "font/common_num32_font.fnt";
constexpr char kNum32[] = "font/common_num32_font.png";
constexpr char kNameFont[] = "HiraKakuProN-W6";
constexpr int kTextAlign = 4;
const Color3B kWhite(255, 255, 255);

// Set by setStatus() and dropped by the constructor, clear(), the destructor and a status of none.
// The touch area goes through this pointer, so a tap after the header has gone does not reach it.
HomeHeader* gCurrent = nullptr;
HomeHeader::TitleSource& titleSource() {
    static HomeHeader::TitleSource source;
    return source;
}
HomeHeader::EffectStarter& effectStarter() {
    static HomeHeader::EffectStarter starter;
    return starter;
}

// The home style's letter, as the footer's colour key has it: "_r" for
// heroine home, the customisation's for hero meets heroine, else "_b".
std::string homeStyleSuffix() { return NormalFooter::colourSuffix(NormalFooter::colourKey()); }

BitmapLabelEx* number(int z, float x, float y, const std::string& table, const std::string& texture,
                      const Vec2& anchor) {
    return BitmapLabelEx::createV3(kLayer, z, x, y, "", 1.0f, table, texture, anchor, true);
}

GameSprite* sprite(const std::string& frame, float x, float y, int z) {
    GameSprite* s = GameSprite::createWithSpriteFrameName(frame);
    s->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(kLayer, z, s);
    return s;
}

void setText(BitmapLabelEx* label, const std::string& text) {
    // update() comes here repeatedly with the countdown, so an unchanged text skips
    // updateStringV3().
    if (label && label->getString() != text) label->updateStringV3(text);
}

}  // namespace

void HomeHeader::setTitleSource(TitleSource source) { titleSource() = std::move(source); }
void HomeHeader::setEffectStarter(EffectStarter starter) { effectStarter() = std::move(starter); }

HomeHeader::HomeHeader(LayoutCacheList* layoutCacheList)
    : HFControll(LayerManager::getInstance()->get(kLayer), layoutCacheList, false) {
    gCurrent = nullptr;
}

HomeHeader::~HomeHeader() {
    // A newer header may already be registered, and its entry must survive the end of this one.
    if (gCurrent == this) gCurrent = nullptr;
    stopRankUpAnime();
}

HomeHeader* HomeHeader::current() { return gCurrent; }

void HomeHeader::touchCurrent() {
    HomeHeader* header = gCurrent;
    if (!header || status() == NONE || !header->_tapCallback) return;
    header->_tapCallback();
}

void HomeHeader::enableHelpButtonWithCallback(std::function<void()> callback) {
    // Read while the help_button row is built, so this takes effect at the next rebuild.
    _helpEnabled = true;
    _helpCallback = std::move(callback);
}

void HomeHeader::clear() {
    if (gCurrent == this) gCurrent = nullptr;
    _tapCallback = nullptr;
}

// Unlike clear(), this leaves the header registered for touches; it has no tap callback to run,
// and the next rebuild leaves out the help button.
void HomeHeader::clearBind() {
    _tapCallback = nullptr;
    _helpCallback = nullptr;
    _helpEnabled = false;
}

void HomeHeader::setActionPointType(int type) {
    _actionPointType = type;
    refresh();
}

// ---------------------------------------------------------------- texts

std::string HomeHeader::cappedText(long long value, long long cap) {
    // The plus appears only above the cap: with a cap of 9999, 9999 prints as it is and 10000
    // prints 9999+.
    return value > cap ? std::to_string(cap) + "+" : std::to_string(value);
}

std::string HomeHeader::recoveryText(int seconds) {
    // Only the hours are capped: 400000 seconds are 111 hours, 6 minutes and 40 seconds, and show
    // 99 hours with the same 6 and 40.
    const int hours = std::min(seconds / 3600, 99);
    return CommonUtils::stringFormat(hours, 2) + ":" + CommonUtils::stringFormat((seconds % 3600) / 60, 2) + ":" +
           CommonUtils::stringFormat(seconds % 60, 2);
}

// The scale falls as digits are added: one digit gives 0.9, two digits 0.7, and 100 or above 0.6.
float HomeHeader::levelScale(int level) {
    if (level > 99) return 0.6f;
    if (level < 10) return 0.9f;
    return 0.7f;
}

std::string HomeHeader::backgroundFrame(int kind) {
    if (kind == KIND_HOME) return "mypage_header_home_bg" + homeStyleSuffix() + ".png";
    if (kind == KIND_NORMAL) return "mypage_header_bg" + homeStyleSuffix() + ".png";
    return "mypage_header_bg_b.png";
}

// ---------------------------------------------------------------- status and slides

void HomeHeader::setStatus(int kind, bool immediate) {
    // Registers even when the kind is kept, so a new controller for a strip already shown can take
    // touches.
    gCurrent = this;
    if (kind != KEEP) {
        const int old = status();
        // Stored before the action runs, because onRebuild() and build() pick the layout and the
        // background by it.
        status() = kind;
        // Home and normal use different layouts, so the old strip slides out whole before the new
        // one is built. Going from normal to home thus takes two slides; the immediate form
        // rebuilds in place.
        const bool swapsKind = (old == KIND_NORMAL && kind == KIND_HOME) || (old == KIND_HOME && kind == KIND_NORMAL);
        if (!immediate && swapsKind) {
            requestAction(ACTION_SLIDE_OUT_REBUILD);
            return;
        }
        if (kind == NONE) {
            requestAction(immediate ? ACTION_SLIDE_OUT_NOW : ACTION_SLIDE_OUT);
            gCurrent = nullptr;
        } else {
            requestAction(immediate ? ACTION_REBUILD_SHOW_NOW : ACTION_REBUILD_SLIDE_IN);
        }
    }
    // Without this the action would wait for the next update(). With the kind kept, an action
    // still pending is run here too.
    if (immediate) update();
}

void HomeHeader::update() {
    // The slide step goes first, since it may rebuild the strip and replace the nodes used below.
    HFControllBase::update();
    if (_rankGauge) _rankGauge->update();
    UserActionPointInfoList* points = UserActionPointInfoList::shared();
    const UserActionPointInfo* info = points->getObject(_actionPointType);
    if (!info) return;
    const int value = info->getPoint();
    // The count-down runs even while no strip is shown. The value was read before it, so a change
    // it makes reaches the labels at the next update().
    points->decActionRestTimer(_actionPointType);
    if (value != _lastValue) {
        _lastValue = value;
        refresh();
    }
    if (empty() || !_fullSign || !_restSign || !_timeLabel) return;
    // The count-down may have removed the record.
    info = points->getObject(_actionPointType);
    const int rest = info ? info->getRestTimer() : 0;
    if (rest > 0) {
        _fullSign->setVisible(false);
        _restSign->setVisible(true);
        _timeLabel->setVisible(true);
        setText(_timeLabel.get(), recoveryText(rest));
    } else {
        _fullSign->setVisible(true);
        _restSign->setVisible(false);
        _timeLabel->setVisible(false);
    }
}

// ---------------------------------------------------------------- building

void HomeHeader::releaseNodes() {
    stopRankUpAnime();
    _pointLabel = nullptr;
    _fullLabel = nullptr;
    _overLabel = nullptr;
    _fullSign = nullptr;
    _restSign = nullptr;
    _timeLabel = nullptr;
    _nameLabel = nullptr;
    _titleLabel = nullptr;
    _gemLabel = nullptr;
    _zodLabel = nullptr;
    _levelLabel = nullptr;
    _rankGauge = nullptr;
    _fameLabel = nullptr;
}

void HomeHeader::onRebuild() {
    GameLayer* layer = getLayer();
    if (layer) {
        layer->setVisible(true);
        layer->removeAllChildren();
    }
    releaseNodes();
    FileManager::shared()->loadSpriteFrames("header.plist", "header.png");
    const char* path = status() == KIND_HOME ? LAYOUT_HOME_HEADER : LAYOUT_HEADER;
    for (const std::string& line : CommonUtils::getCsvListForResource(path)) {
        auto control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        if (!control) continue;
        build(*control);
        if (getLayoutCacheList()) getLayoutCacheList()->addLayout(control.get());
    }
    // On the first build alone, a change from the other kind since construction, such as home to
    // normal, puts the layer one height up, so the slide in has a distance to cover. This follows
    // the rows because header_base sets the height.
    if (!_builtOnce) {
        const int start = getStatusAtStart();
        // A header that was not on show slides in from above.
        if ((start == KIND_NORMAL || start == KIND_HOME) && start != status() && layer)
            layer->setPositionUI(Vec2(0, -onGetHeight()));
        _builtOnce = true;
    }
}

// Acts on one row, chosen by its name; a name not listed here draws nothing. The row's id serves
// as the font size of the name and title labels.
void HomeHeader::build(const LayoutControl& control) {
    const float x = control.rect.origin.x;
    const float y = control.rect.origin.y;
    const float w = control.rect.size.width;
    const float h = control.rect.size.height;
    const int fontSize = control.id;
    const std::string& name = control.name;
    const bool home = status() == KIND_HOME;
    LayerManager* layers = LayerManager::getInstance();

    if (name == "header_exp_gauge") {
        sprite("mypage_exp_bar.png", x, y, 0);
    } else if (name == "header_base") {
        // The record outlasts this header, so the height can grow but not shrink here: 80 stays 80
        // after a row that ends at 70.
        record().height = std::max(record().height, y + h);
        GameSprite* bg = GameSprite::createWithSpriteFrameName(backgroundFrame(status()));
        bg->setAnchorPoint(Vec2(0.5f, 1));
        bg->setPositionUI(Screen::UIViewWidth() / 2, y);
        layers->addChild(kLayer, 0, bg);
    } else if (name == "header_touch_area") {
        // Both sprites are invisible and are there for their w by h area. The callback captures
        // nothing and looks up the current header when tapped.
        GameSprite* area = GraphicUtils::getFillSprite(0, 0, w, h, kWhite, 0);
        area->setVisible(false);
        GameSprite* pressed = GraphicUtils::getFillSprite(0, 0, w, h, kWhite, 0);
        pressed->setVisible(false);
        SpriteButton::create(kLayer, x, y, area, pressed, [] { touchCurrent(); });
    } else if (name == "header_handle_name") {
        _nameLabel = StringLabel::init(kLayer, UserInfo::shared()->getHandleName(), x, y, w, h, kWhite, kTextAlign,
                                       kNameFont, fontSize);
        if (_nameLabel) layers->addChild(kLayer, 2, _nameLabel.get());
        UserFontSetting::shared()->resetFont();
    } else if (name == "header_rank_txt") {
        sprite("mypage_header_text_rank.png", x, y, 101);
    } else if (name == "header_summoner_rank") {
        const int level = UserTeamInfo::shared()->getLv();
        // Anchored at its middle, so a change of scale in refresh() leaves the number centred.
        _levelLabel = number(100, x + 1 + w / 2, y + h / 2, kNum32Table, kNum32, Vec2(0.5f, 0.5f));
        _levelLabel->setScale(levelScale(level));
        setText(_levelLabel.get(), std::to_string(level));
    } else if (name == "header_summoner_title") {
        const auto title = titleSource() ? titleSource()() : std::make_pair(std::string(), kWhite);
        _titleLabel =
            StringLabel::init(kLayer, title.first, x, y, w, h, title.second, kTextAlign, "", fontSize);
        if (_titleLabel) layers->addChild(kLayer, 2, _titleLabel.get());
    } else if (name == "header_dia_num" || name == "header_zod_num" || name == "header_popularity_num") {
        // Home figures start at the left edge x and grow rightwards; the normal strip's figures
        // end at the right edge x + w and grow leftwards.
        BitmapLabelEx* label = home ? number(2, x, y, kNum20Table, kNum20, Vec2(0, 1))
                                    : number(2, x + w, y, kNum20Table, kNum20, Vec2(1, 1));
        if (name == "header_dia_num") _gemLabel = label;
        else if (name == "header_zod_num") _zodLabel = label;
        else _fameLabel = label;
    } else if (name == "header_heart_icon") {
        const char* frame = _actionPointType == TYPE_ARENA_TICKET ? "header_orb_arena.png"
                            : _actionPointType == TYPE_QUELHUN_ORB ? "header_orb.png"
                                                                   : "header_heart.png";
        GameSprite* icon = sprite(frame, x, y, 0);
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        icon->setPositionUI(x, y);
    } else if (name == "header_heart_num") {
        // Three labels share one spot: the plain current/maximum text at z 2 and the coloured ones
        // above it. refresh() gives text to at most one coloured label.
        _pointLabel = number(2, x, y, kNum20Table, kNum20, Vec2(0, 1));
        _overLabel = number(3, x, y, kNum20Table, kNum20Orange, Vec2(0, 1));
        _fullLabel = number(3, x, y, kNum20Table, kNum20Green, Vec2(0, 1));
        // Over the plain figure's own first digits, in the colour of a full or
        // overflowing stock: the same characters printed again.
        for (BitmapLabelEx* coloured : {_overLabel.get(), _fullLabel.get()})
            if (coloured) coloured->addLayoutMarks(layout_marks::ON_PURPOSE);
    } else if (name == "header_recover_full") {
        const bool orb = _actionPointType == TYPE_ARENA_TICKET || _actionPointType == TYPE_QUELHUN_ORB;
        _fullSign = sprite(orb ? "mypage_header_home_label_full_orb.png" : "mypage_header_home_label_full_recovery.png",
                           x, y, 1);
    } else if (name == "header_recover_rest") {
        _restSign = sprite("mypage_header_home_label_recovery.png", x, y, 1);
    } else if (name == "header_recover_time") {
        _timeLabel = number(2, x, y, kNum14Table, kNum14, Vec2(0, 1));
    } else if (name == "header_rank_icon") {
        _rankGauge = HeaderRankGauge::create(x, y, getLayer(), 10);
        _rankGauge->setExp(UserTeamInfo::shared()->getExp());
    } else if (name == "help_button") {
        // The row is passed over unless enableHelpButtonWithCallback() ran before this build.
        if (!_helpEnabled) return;
        SpriteButton* help = SpriteButton::createWithSpriteFrameName(kLayer, x, y, "btn_help1.png", "btn_help2.png",
                                                                      [this] { tapHelp(); });
        if (help) help->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
}

// ---------------------------------------------------------------- refresh

void HomeHeader::stopRankUpAnime() {
    if (!_rankUpAnime) return;
    _rankUpAnime->stopAllActions();
    _rankUpAnime->removeFromParent();
    _rankUpAnime = nullptr;
}

void HomeHeader::refresh() {
    GameLayer* layer = getLayer();
    // An empty layer means that no strip has been built yet, or that a finished slide out has
    // removed it.
    if (empty() || !layer || layer->getChildrenCount() == 0) return;

    if (_nameLabel) _nameLabel->setString(UserInfo::shared()->getHandleName());
    if (_titleLabel && titleSource()) {
        const auto title = titleSource()();
        _titleLabel->setString(title.first);
        _titleLabel->setColor(title.second);
    }
    setText(_gemLabel.get(), cappedText(UserDiamondInfoList::shared()->getDispDia(), 9999));
    setText(_zodLabel.get(), cappedText(UserPointInfoList::shared()->getZod(), 999999999));

    const UserActionPointInfoList* points = UserActionPointInfoList::shared();
    int current = 0;
    int maximum = 0;
    if (_actionPointType == TYPE_ARENA_TICKET) {
        current = points->getArenaTicket();
        maximum = points->getMaxArenaTicket();
    } else if (_actionPointType == TYPE_QUELHUN_ORB) {
        current = points->getQuelhunOrbNum();
        maximum = points->getMaxQuelhunOrbNum();
    } else {
        current = points->getActionPoint();
        maximum = points->getMaxActionPoint();
    }
    std::string currentText = std::to_string(current);
    // From 100 up the text reads 99+, and the coloured figure is cut to 99 to match its first two
    // digits.
    if (current >= 100) {
        currentText = "99+";
        current = 99;
    }
    setText(_pointLabel.get(), currentText + "/" + std::to_string(maximum));
    // With a maximum of 50, a stock of 30 leaves both coloured labels empty, 50 prints a green 50,
    // and 120 prints 99+/50 with an orange 99 on top.
    setText(_overLabel.get(), maximum < current ? std::to_string(current) : "");
    setText(_fullLabel.get(), current == maximum ? std::to_string(current) : "");

    setText(_fameLabel.get(), cappedText(UserArchiveInfoList::shared()->getFamePoint(), 999999));

    UserTeamInfo* team = UserTeamInfo::shared();
    if (_levelLabel) {
        _levelLabel->setScale(levelScale(team->getLv()));
        setText(_levelLabel.get(), std::to_string(team->getLv()));
    }
    if (team->getRankupFlg()) {
        // Cleared before the effect starts, so one rank-up plays at most once; the flag is used up
        // even with no starter set. The early return above leaves it raised until a strip is
        // shown.
        team->setRankupFlg(false);
        stopRankUpAnime();
        if (effectStarter() && _levelLabel) {
            const Vec2 at = _levelLabel->getPositionUI();
            _rankUpAnime = effectStarter()("spritestudio/battle_text/battle_text.ssbp",
                                           "battleresult_rankup_header/anime", at.x, at.y - 6, kLayer, 10);
        }
    }
    // Passed on at each refresh that gets this far, since the share also depends on the team
    // level.
    if (_rankGauge) _rankGauge->setExp(team->getExp());
}
