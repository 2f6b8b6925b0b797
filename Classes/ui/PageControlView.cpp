/*
 * Builds the pager's parts from a table and sends every page change through update. A tap on an
 * arrow's area goes to pressArrow and the end of editing in the number box to takeBoxPage; both
 * hand over a target that may lie out of range, and update clamps it, repaints and calls the
 * callback. init sets the page size and count before createView, so the total label is made with
 * its right text, and calls update last, when the arrows and the box exist to be painted.
 */
#include "ui/PageControlView.h"

#include <string>

#include "base/CreateHelpers.h"
#include "common/Coord.h"
#include "ui/DrvString.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/TouchComponent.h"

using engine::Color3B;
using engine::Vec2;

namespace {
struct ArrowPart {
    const char* frame;
    float x, y;
    float areaX;
};
// Indexed by Arrow, so the rows must keep the enum's order. x and y give the centre of the arrow
// picture, areaX the left edge of its touch area. The areas span 0-100, 115-215, 426-526 and
// 540-640, which leaves the middle free for the box at 270-370 and the total at 380.
constexpr ArrowPart kArrows[PageControlView::ARROW_COUNT] = {
    {"page_arrow_twin_l.png", 38, 29, 0},
    {"page_arrow_single_l.png", 164, 29, 115},
    {"page_arrow_single_r.png", 482, 29, 426},
    {"page_arrow_twin_r.png", 609, 29, 540},
};
constexpr float kAreaW = 100, kAreaH = 60;
constexpr float kTotalX = 380, kTotalY = 30;
constexpr float kBoxX = 270, kBoxY = 7, kBoxW = 100, kBoxH = 45;
constexpr int kBoxFontSize = 24;
constexpr int kNumberInput = 2;

// A UI point inside the view as the engine's position under it.
Vec2 local(float x, float y) { return Vec2(x, -y); }
}  // namespace

const Color3B PageControlView::ARROW_OFF(70, 70, 70);
const Color3B PageControlView::ARROW_ON(255, 255, 255);

PageControlView* PageControlView::create(const Setting& setting) {
    auto* view = new PageControlView();
    return engine::autoreleasedIf(view, view->init(setting));
}

// The box was set up with a pointer to this view, so it goes first, while the other members and
// the base class still exist.
PageControlView::~PageControlView() { _box.reset(); }

bool PageControlView::init(const Setting& setting) {
    if (!BaseView::init()) return false;
    setPosition(Vec2(static_cast<float>(setting.x), static_cast<float>(-setting.y)));
    _countPerPage = setting.countPerPage;
    _onPageChanged = setting.onPageChanged;
    changeTotalContentCount(setting.totalCount);
    createView();
    // _currentPage is still 0 here, so a start page of 0 makes no callback; a start page that
    // clamps to another value calls it before create has returned the view.
    update(setting.page);
    return true;
}

void PageControlView::createView() {
    for (int i = 0; i < ARROW_COUNT; ++i) {
        const ArrowPart& part = kArrows[i];
        if ((_arrows[i] = GameSprite::createWithSpriteFrameName(part.frame))) {
            _arrows[i]->setAnchorPoint(Vec2(0.5f, 0.5f));
            _arrows[i]->setPosition(local(part.x, part.y));
            addChild(_arrows[i]);
        }
        if ((_areas[i] = GraphicUtils::getFillSprite(0, 0, kAreaW, kAreaH, Color3B(255, 255, 255), 0))) {
            _areas[i]->setAnchorPoint(Vec2(0, 1));
            _areas[i]->setPosition(local(part.areaX, 0));
            addChild(_areas[i]);
            const Arrow arrow = static_cast<Arrow>(i);
            ccsutil::node::addTouchComponent(_areas[i], [this, arrow] { pressArrow(arrow); });
        }
    }
    _total = BitmapLabelEx::createV3(this, 0, 0, "/" + std::to_string(_totalPages), 1.0f,
                                     "font/common_num16_font.fnt", "font/common_num16_font.png", Vec2(0, 1), true);
    if (_total) _total->setPosition(local(kTotalX, kTotalY));
    _box = std::make_unique<CEditBox>();
    _box->init(kBoxFontSize, 0, engine::Size(kBoxW, kBoxH), Vec2(kBoxX, kBoxY), this, std::string(), false,
               "HiraKakuProN-W6", kNumberInput, Color3B(0, 0, 0));
    // The box places itself against a layer's height; the view has none, so
    // it stands with the other parts, below the view's corner.
    if (GameNode* holder = _box->getHolder()) holder->setPosition(local(kBoxX, kBoxY));
    _box->setAlignment(1);
    _box->onEditingEnded = [this](engine::ui::EditBox*) { takeBoxPage(); };
}

void PageControlView::changeTotalContentCount(int count) {
    if (_countPerPage > 0) {
        // Rounds up: 41 items at 20 per page give 60 / 20 = 3 pages, 40 items give 59 / 20 = 2.
        // With a page size of 0 or less the division is skipped and the old page count stays.
        _totalPages = count <= 0 ? 0 : (count + _countPerPage - 1) / _countPerPage;
        if (_totalPages == 0) _totalPages = 1;
    }
    if (_total) _total->updateStringV3("/" + std::to_string(_totalPages));
}

void PageControlView::update(int page) {
    const int last = _totalPages - 1;
    // With 5 pages last is 4, so -1 becomes 0 and 8 becomes 4.
    const int next = page < 0 ? 0 : (page < last ? page : last);
    for (GameSprite* arrow : _arrows) {
        if (arrow) arrow->setColor(ARROW_OFF);
    }
    if (next > 0) {
        for (Arrow a : {FIRST, PREVIOUS}) {
            if (_arrows[a]) _arrows[a]->setColor(ARROW_ON);
        }
    }
    if (next < last) {
        for (Arrow a : {NEXT, LAST}) {
            if (_arrows[a]) _arrows[a]->setColor(ARROW_ON);
        }
    }
    // Written even when the page stays the same, so a number typed out of range is replaced by the
    // page really shown.
    if (_box) _box->setText(std::to_string(next + 1));
    const bool changed = next != _currentPage;
    // Stored before the callback runs, so a callback that asks for the current page gets the new
    // one.
    _currentPage = next;
    if (changed && _onPageChanged) _onPageChanged(next);
}

void PageControlView::pressArrow(Arrow arrow) {
    int target = _currentPage;
    switch (arrow) {
        case FIRST: target = 0; break;
        case PREVIOUS: target = _currentPage - 1; break;
        case NEXT: target = _currentPage + 1; break;
        case LAST: target = _totalPages - 1; break;
        default: break;
    }
    // PREVIOUS on page 0 asks for -1 and is clamped back to 0; comparing after update keeps such a
    // tap silent.
    const int before = _currentPage;
    update(target);
    if (_currentPage != before) AdxSoundPlayer::shared()->playOk();
}

void PageControlView::takeBoxPage() {
    if (!_box) return;
    // The box counts from 1 and update from 0: with 5 pages, "9" becomes 8, is clamped to 4, and
    // the box then reads "5".
    update(_drv::stoi(_box->getText()) - 1);
}
