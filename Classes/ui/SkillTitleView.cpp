#include "ui/SkillTitleView.h"

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ProgressBar.h"

using namespace engine;

namespace {

const Vec2 kTopLeft(0, 1);
const Color3B kUnderline(219, 210, 179);
constexpr float kLeft = 9;
constexpr float kTitleGap = 8;
constexpr float kLevelDrop = 7;  // without a bar the level sits lower, centred
constexpr float kExpWidth = 67;
constexpr float kExpHeight = 11;

void put(Node* parent, Node* child, float x, float y, const Vec2& anchor = kTopLeft) {
    child->setAnchorPoint(anchor);
    child->setPosition(Vec2(x, y));
    parent->addChild(child);
}

}  // namespace

SkillTitleView* SkillTitleView::create(int layer, float x, float y, const SkillTitleData& data) {
    GameLayer* target = LayerManager::getInstance()->get(layer);
    if (!target) return nullptr;
    auto* view = new SkillTitleView(data);
    view->init();
    view->autorelease();
    view->setPosition(Coord::UItoCCS(Vec2(x, y)));
    target->addChild(view);
    view->build();
    return view;
}

void SkillTitleView::build() {
    if (!_data.backgroundFrame.empty()) {
        if ((_background = GameSprite::createWithSpriteFrameName(_data.backgroundFrame))) {
            put(this, _background, 0, 0);
            _background->setScaleWithSize(WIDTH, HEIGHT);
        }
    }
    _titleX = kLeft;
    if (!_data.iconFrame.empty()) {
        if ((_icon = GameSprite::createWithSpriteFrameName(_data.iconFrame))) {
            const Size size = _icon->getContentSize();
            put(this, _icon, kLeft, size.height / 2 - 22);
            _titleX = kLeft + size.width + kTitleGap;
        }
    }
    const bool withBar = _data.expPercent >= 0;
    if (_data.level >= 1) {
        const float drop = withBar ? 0 : kLevelDrop;
        if ((_levelPlate = GameSprite::createWithSpriteFrameName("unit_status_lv.png"))) {
            put(this, _levelPlate, 484, -6 - drop);
        }
        _levelLabel = BitmapLabelEx::createV3(this, 0, 0, std::to_string(_data.level), 1,
                                              "font/common_num16_font.fnt", "font/common_num16_font.png", kTopLeft,
                                              true);
        if (_levelLabel) _levelLabel->setPosition(Vec2(509, -7 - drop));
    }
    if (withBar) {
        GameSprite* frame = GameSprite::init(CommonUtils::getTextureForCpk("image/ui/window/unit_exp_line.png"));
        GameSprite* bar = GameSprite::init(CommonUtils::getTextureForCpk("image/ui/window/unit_exp_line_active.png"));
        if (frame && bar && frame->getContentSize().width > 0 && frame->getContentSize().height > 0) {
            const Size f = frame->getContentSize();
            const Size b = bar->getContentSize();
            CProgressBar* progress = CProgressBar::create();
            if (progress->SetBar(frame, bar, Vec2((f.width - b.width) / 2, (f.height - b.height) / 2))) {
                progress->setScaleX(kExpWidth / f.width);
                progress->setScaleY(kExpHeight / f.height);
                progress->SetPercent(_data.expPercent);
                progress->setPosition(Vec2(480, -27));
                addChild(progress);
                _expBar = progress;
            }
        }
    }
    if (_data.underline) {
        if ((_underline = GraphicUtils::getFillSprite(0, 0, WIDTH + 2, 1, kUnderline, 255))) {
            put(this, _underline, -1, -44);
        }
    }
}
