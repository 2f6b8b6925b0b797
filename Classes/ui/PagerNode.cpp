/*
 * Builds a row of page buttons once and afterwards only repaints it, as a window that slides over
 * the pages. Each tap works out a page and passes it to Update, which moves _first just far enough
 * to show that page, then rewrites every button's colour and text from its tag and calls the
 * callback. The button with tag t stands for page index _first + t - 1, and the tap handlers, the
 * colours and the texts all rely on that.
 */
#include "ui/PagerNode.h"

#include <algorithm>

#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/UICacheOwner.h"

namespace {
constexpr float kButtonGap = 15;
constexpr int kLabelSize = 20;
}  // namespace

CPagerNode* CPagerNode::create(UICacheOwner* scene, int itemCount, int perPage) {
    auto* pager = new CPagerNode();
    return engine::autoreleasedIf(pager, pager->Initialize(scene, itemCount, perPage));
}

// Layout y grows downwards, so it is negated for the node. Without a scene or an entry of that
// name the part stands at (0, 0).
engine::Vec2 CPagerNode::layoutPoint(const std::string& name) const {
    const LayoutCache* entry = _scene ? _scene->getCacheLayout(name) : nullptr;
    if (!entry) return engine::Vec2();
    return engine::Vec2(entry->rect.origin.x, -entry->rect.origin.y);
}

GameSprite* CPagerNode::addButton(const std::string& text, std::function<void()> tap) {
    GameSprite* button = _row->AddSpriteFrame("summon_indexnumber1.png", kButtonGap);
    StringLabel* label = StringLabel::init(text, engine::Color3B(255, 255, 255), kLabelSize);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    // Update and getButtonText find the label again by this name.
    label->setName(_labelName);
    button->addChild(label);
    ccsutil::node::addTouchComponent(button, std::move(tap));
    return button;
}

bool CPagerNode::Initialize(UICacheOwner* scene, int itemCount, int perPage) {
    // No page size, no pages: a division by it would be undefined.
    if (perPage <= 0 || itemCount < 0 || !GameNode::init()) return false;
    _scene = scene;
    _itemCount = itemCount;
    _perPage = perPage;
    // The remainder adds the part-filled page: 45 items at 20 give 2 + 1 = 3. Adding no page size
    // to itemCount first keeps large counts from overflowing.
    _pageCount = itemCount / perPage + (itemCount % perPage != 0 ? 1 : 0);

    _left = GameSprite::createWithSpriteFrameName("summon_arrow_l.png");
    _left->setPosition(layoutPoint("arrow_left"));
    addChild(_left);
    ccsutil::node::addTouchComponent(_left, [this] { Update(std::max(_current - 1, 0)); });
    _right = GameSprite::createWithSpriteFrameName("summon_arrow_r.png");
    _right->setPosition(layoutPoint("arrow_right"));
    addChild(_right);
    // Stops on the last page even when the items do not fill it.
    ccsutil::node::addTouchComponent(_right, [this] { Update(std::min(lastPage(), _current + 1)); });

    _row = CenterPlacementNode::create();
    _row->setPosition(layoutPoint("select_paging_button"));
    addChild(_row);
    GameNode* spacer = GameNode::create();
    spacer->setContentSize(engine::Size(kButtonGap, 0));
    _row->AddChild(spacer, 0);

    // This button is made even with no pages. Once the window has moved it is the way back to page
    // 0, unless its own page is the current one.
    addButton("1", [this] {
        if (_current != _first) Update(0);
    });
    const int numbered = std::min(_shown, _pageCount);
    for (int k = 2; k <= numbered; ++k) {
        // _first is read at the tap, not here, so the same button opens another page after the
        // window has moved.
        addButton(std::to_string(k), [this, k] { Update(_first + k - 1); });
    }
    if (_pageCount > _shown) {
        // Jumps to the last page, never past it.
        addButton("...", [this] {
            // This button has tag _shown + 1 and so stands for page _first + _shown; while that is
            // the current page a tap does nothing.
            if (_first + _shown != _current) Update(lastPage());
        });
    }
    // Paints the first state. Under create no callback can be set yet, so nobody is told of it.
    Update(_current);
    return true;
}

void CPagerNode::Update(int page) {
    // The window spans _shown + 1 pages, both ends included. With 20 pages and _first 0, page 12
    // moves _first to 3 and lands on the tenth button. The page is not clamped here, so callers
    // must pass one in range.
    if (_first + _shown < page) {
        _first = page - _shown;
    } else if (page < _first) {
        _first = page;
    }
    _current = page;
    for (engine::Node* child : _row->getChildren()) {
        const int t = child->getTag();
        // The spacer's tag 0 gives -1, which never matches, as _first is at most _current by now.
        const bool current = t - 1 == _current - _first;
        child->setColor(current ? GameSprite::DEFAULT_COLOR : GameSprite::MASKMODE_COLOR);
        auto* label = dynamic_cast<StringLabel*>(child->getChildByName(_labelName));
        if (!label) continue;
        std::string text = std::to_string(_first + t);
        // An end button shows "..." where the window does not reach the end of the list. With
        // _first 3 and page 12 current, the first button reads "...", the next eight 5 to 12, and
        // the tenth 13.
        if (!current && ((t == 1 && _first > 0) || (t == _shown + 1 && _first < _pageCount - _shown))) text = "...";
        label->setString(text);
    }
    // Called even when the page is unchanged, for example by the left arrow on page 0.
    if (_callback) _callback(_current);
}

std::string CPagerNode::getButtonText(int tag) const {
    const engine::Node* button = _row->getChildByTag(tag);
    const auto* label = button ? dynamic_cast<const StringLabel*>(button->getChildByName(_labelName)) : nullptr;
    return label ? label->getString() : "";
}
