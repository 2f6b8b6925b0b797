/*
 * Assembles a skill's title bar from child nodes and redraws it in place. Both create and
 * updateView end in build, which makes a part only if its pointer is still null and otherwise
 * adjusts the one it has, so a part that could not be made is tried again on the next build. The
 * icon is handled before the title because its width decides where the text starts. The level and
 * the exp bar are drawn by their own helpers, which share the choice of whether a bar is present.
 */
#include "ui/SkillTitleView.h"

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"
#include "ui/SkillPerIconView.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Vec2 kTopLeft(0, 1);
const Color3B kUnderline(219, 210, 179);
const Color3B kWhite(255, 255, 255);
constexpr float kLeft = 9;
constexpr float kTitleGap = 8;
constexpr float kTitleY = -12;
constexpr float kLevelDrop = 7;  // without a bar the level sits lower, centred
constexpr float kExpWidth = 67;
constexpr float kExpHeight = 11;
constexpr float kPerIconX = 560, kPerIconY = -4;

// The child must be non-null and have no parent yet. With the default top-left anchor, the
// position is the child's upper-left corner.
void put(Node* parent, Node* child, float x, float y, const Vec2& anchor = kTopLeft) {
    child->setAnchorPoint(anchor);
    child->setPosition(Vec2(x, y));
    parent->addChild(child);
}

}  // namespace

SkillTitleView* SkillTitleView::create(int layer, float x, float y, const SkillTitleData& data) {
    GameLayer* target = LayerManager::getInstance()->get(layer);
    // Checked before anything is allocated. Once added, the view is kept alive by the layer.
    if (!target) return nullptr;
    auto* view = new SkillTitleView(data);
    view->init();
    view->autorelease();
    view->setPosition(Coord::UItoCCS(Vec2(x, y)));
    target->addChild(view);
    view->build();
    return view;
}

void SkillTitleView::updateView(const SkillTitleData& data) {
    _data = data;
    build();
}

void SkillTitleView::build() {
    if (!_data.backgroundFrame.empty()) {
        if (_background) {
            _background->changeSpriteFrame(_data.backgroundFrame);
            // The scale is worked out again after a frame change, as the new frame may have
            // another size.
            _background->setScaleWithSize(WIDTH, HEIGHT);
        } else if ((_background = GameSprite::createWithSpriteFrameName(_data.backgroundFrame))) {
            put(this, _background, 0, 0);
            _background->setScaleWithSize(WIDTH, HEIGHT);
        }
    }
    if (_background) _background->setVisible(!_data.backgroundFrame.empty());
    // Reset on every build, so the title moves back to the left edge when the new data has no
    // icon.
    _titleX = kLeft;
    if (!_data.iconFrame.empty()) {
        if (_icon) {
            _icon->changeSpriteFrame(_data.iconFrame);
        } else if ((_icon = GameSprite::createWithSpriteFrameName(_data.iconFrame))) {
            put(this, _icon, kLeft, 0);
        }
        if (_icon) {
            const Size size = _icon->getContentSize();
            // The anchor is the top edge, so this puts the icon's centre at -22, about the middle
            // of the bar: a 30 high icon spans -7 to -37.
            _icon->setPosition(Vec2(kLeft, size.height / 2 - 22));
            // A 60 wide icon gives 9 + 60 + 8 = 77.
            _titleX = kLeft + size.width + kTitleGap;
        }
    }
    if (_icon) _icon->setVisible(!_data.iconFrame.empty());
    if (!_title) {
        _title = StringLabelList::create();
        _title->setBaseColor(kWhite);
        _title->setBaseAlign(1);
        _title->setBaseFontSize(TITLE_FONT_SIZE);
        _title->setShadowFlg(true);
        addChild(_title);
    }
    // Set on every build, since the icon may have changed the starting x.
    _title->setBasePosition(_titleX, kTitleY);
    _title->changeString(_data.title);

    // A percentage of 0 still counts as having a bar and shows it empty.
    const bool withBar = _data.expPercent >= 0;
    drawLevel(withBar);
    drawExpBar(withBar);
    // Made by the first build that has attack values. They are copied because the child view takes
    // a vector of int.
    if (!_perIcons && !_data.attackValues.empty()) {
        std::vector<int> values(_data.attackValues.begin(), _data.attackValues.end());
        // On no layer, so the icons are the child view's own and move with the bar.
        if ((_perIcons = SkillPerIconView::create(SkillPerIconView::NO_LAYER, 0, 0, values))) {
            // The child draws from its own origin, so its first icon is at x 560 and a second one
            // at 594.
            _perIcons->setPosition(Vec2(kPerIconX, kPerIconY));
            addChild(_perIcons);
        }
    }
    if (_data.underline && !_underline) {
        if ((_underline = GraphicUtils::getFillSprite(0, 0, WIDTH + 2, 1, kUnderline, 255))) {
            // Two units wider than the bar and shifted by -1, so it sticks out one unit on each
            // side; from -44 to -45 it covers the bar's last row.
            put(this, _underline, -1, -44);
        }
    }
}

// A level below 1 hides the plate and number made earlier and creates nothing. Without an exp bar
// both sit 7 lower, the plate at -13 instead of -6 and the number at -14 instead of -7.
void SkillTitleView::drawLevel(bool withBar) {
    const bool shown = _data.level >= 1;
    if (_levelPlate) _levelPlate->setVisible(shown);
    if (_levelLabel) _levelLabel->setVisible(shown);
    if (!shown) return;
    const float drop = withBar ? 0 : kLevelDrop;
    if (!_levelPlate && (_levelPlate = GameSprite::createWithSpriteFrameName("unit_status_lv.png"))) {
        put(this, _levelPlate, 484, -6);
    }
    // Applied to new and existing plates alike, since a redraw can gain or lose the exp bar.
    if (_levelPlate) _levelPlate->setPosition(Vec2(484, -6 - drop));
    if (!_levelLabel) {
        _levelLabel = BitmapLabelEx::createV3(this, 0, 0, std::to_string(_data.level), 1,
                                              "font/common_num16_font.fnt", "font/common_num16_font.png", kTopLeft,
                                              true);
    } else {
        _levelLabel->updateStringV3(std::to_string(_data.level));
    }
    if (_levelLabel) _levelLabel->setPosition(Vec2(509, -7 - drop));
}

void SkillTitleView::drawExpBar(bool withBar) {
    // The bar needs a level of at least 1 as well as a percentage.
    const bool shown = withBar && _data.level >= 1;
    if (_expBar) _expBar->setVisible(shown);
    if (!shown) return;
    if (_expBar) {
        _expBar->SetPercent(_data.expPercent);
        return;
    }
    GameSprite* frame = GameSprite::init(CommonUtils::getTextureForCpk("image/ui/window/unit_exp_line.png"));
    GameSprite* bar = GameSprite::init(CommonUtils::getTextureForCpk("image/ui/window/unit_exp_line_active.png"));
    // The size check also protects the scale divisions below from a zero width or height.
    if (frame && bar && frame->getContentSize().width > 0 && frame->getContentSize().height > 0) {
        const Size f = frame->getContentSize();
        const Size b = bar->getContentSize();
        CProgressBar* progress = CProgressBar::create();
        // The offset centres the fill in the frame: a 70 wide frame and a 66 wide fill give 2 on
        // each side.
        if (progress->SetBar(frame, bar, Vec2((f.width - b.width) / 2, (f.height - b.height) / 2))) {
            // Scales the whole bar to 67 by 11 whatever the image size; a 134 wide frame gets 0.5.
            progress->setScaleX(kExpWidth / f.width);
            progress->setScaleY(kExpHeight / f.height);
            progress->SetPercent(_data.expPercent);
            progress->setPosition(Vec2(480, -27));
            addChild(progress);
            // Stored only after SetBar succeeds, so later builds either find a working bar or try
            // again.
            _expBar = progress;
        }
    }
}
