/*
 * Builds the choice dialog from the top down and turns a tap into a stored answer index. SetInfo
 * has to run before AddItem: it adds the question's height to _height, and each button then hangs
 * at that depth and pushes _height further. _height stays positive while the children sit at
 * negative y. Each button gets a touch node whose flash ends by writing _selected, the value
 * cmdChoice polls.
 */
#include "script/ScriptDlg.h"

#include <memory>

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "label/Label.h"
#include "nodes/Sprite.h"
#include "player/UserFontSetting.h"
#include "script/ButtonMng.h"
#include "script/MesRect.h"
#include "script/ScriptResMng.h"
#include "script/ScriptWindows.h"
#include "ui/TextManager.h"

namespace {

const char* const kTag = "CScriptDlg";
// Above kItemOrder, so the question is drawn over the title and the buttons, its siblings.
constexpr int kTextOrder = 100;
constexpr int kItemOrder = 20;
constexpr float kQuestionTop = 120;
constexpr int kQuestionSize = 26;
constexpr int kTitleSize = 48;
constexpr float kItemGap = 20;
constexpr float kQuestionGap = 170;

// Labels of the dialog are in the default UI face.
struct DefaultFace {
    UserFontSetting::CSetting font{UserFontSetting::shared()->getDefaultFontName()};
};

}  // namespace

void CScriptDlg::setup() {
    WNode::setup();
    setContentSize(engine::Size(kWidth, kContentHeight));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _text = createFukiDashi("text");
    if (!_text) {
        ENGINE_LOGE(kTag, "error create CScriptDlg");
        return;
    }
    _text->setPosition(engine::Vec2(0, 0));
    addChild(_text.get(), kTextOrder);
    // The question never gives way to a tap.
    _mng.setHold(true);
}

void CScriptDlg::SetInfo(const std::string& question) {
    DefaultFace face;
    if (engine::Label* title = CScriptResMng::GetLabel(kTitleSize)) {
        title->setString(TextManager::shared()->getText("SCRIPT_CHOICE"));
        title->setPosition(engine::Vec2((kWidth - title->getContentSize().width) * 0.5f, -10));
        addChild(title, kItemOrder);
    }
    _mng.init();
    if (!_rectGiven) {
        auto rect = std::make_shared<CMesRect>(0, static_cast<int>(kQuestionTop), static_cast<int>(kWidth),
                                               static_cast<int>(kContentHeight), 0);
        rect->SetTextNode(_text.get());
        _mng.setMesRect(rect);
        _rectGiven = true;
    }
    _mng.setParams(kQuestionSize, CMTag::kDefaultSpeed, 2);
    _mng.style().options |= CMTag::kNoWrap;
    _mng.style().flags |= CMTag::kAnchorCenter;
    _mng.add(question);
    // A question 60 high makes _height 60 + 170 = 230, so the top of the first button lies at y =
    // -230.
    _height += _mng.getStyle().height + static_cast<int32_t>(kQuestionGap);
    _mng.disp(1);
}

void CScriptDlg::AddItem(int index, const std::string& text) {
    DefaultFace face;
    engine::Sprite* frame = Extern_CScript::MakeSpriteFromCache("script_choiceframe1.png");
    // An empty sprite stands in for a missing picture, because the label, the highlight and the
    // touch node need a parent.
    if (!frame) frame = engine::Sprite::create();
    const engine::Size size = frame->getContentSize();
    // The anchor is the top left corner, so the y below is the button's upper edge. A frame 500
    // wide gets x = (580 - 500) / 2 = 40.
    frame->setAnchorPoint(engine::Vec2(0, 1));
    frame->setPosition(engine::Vec2((kWidth - size.width) * 0.5f, static_cast<float>(-_height)));
    frame->setCascadeColorEnabled(true);
    frame->setCascadeOpacityEnabled(true);
    addChild(frame, kItemOrder);
    if (engine::Label* label = CScriptResMng::GetLabel(kQuestionSize)) {
        label->setString(text);
        label->setColor(engine::Color3B(0, 0, 0));
        label->setAnchorPoint(engine::Vec2(0, 0));
        const engine::Size own = label->getContentSize();
        label->setPosition(engine::Vec2((size.width - own.width) * 0.5f, (size.height - own.height) * 0.5f));
        frame->addChild(label);
    }
    engine::Sprite* highlight = Extern_CScript::MakeSpriteFromCache("script_choiceframe2.png");
    if (!highlight) highlight = engine::Sprite::create();
    highlight->setAnchorPoint(engine::Vec2(0, 0));
    highlight->setPosition(engine::Vec2(0, 0));
    highlight->setVisible(false);
    frame->addChild(highlight);
    // Moves the start of the next button: from 230, a frame 80 high plus the gap of 20 leads to
    // 330. Fractions are cut off.
    _height += static_cast<int32_t>(size.height + kItemGap);
    // Both lists grow together, so one position names a frame and its highlight. That position is
    // not the answer index: answers 0 and 2 sit at positions 0 and 1.
    _frames.emplace_back(frame);
    _highlights.emplace_back(highlight);
    SetCallBack(index, frame, highlight);
}

void CScriptDlg::SetCallBack(int index, engine::Sprite* frame, engine::Sprite* highlight) {
    ScrTouchNode2* touch = TAutoRelease<ScrTouchNode2, WNode>::create();
    touch->setAnchorPoint(engine::Vec2(0, 0));
    // The node has no area of its own; the handler tests the touch against the frame instead.
    touch->setContentSize(engine::Size(0, 0));
    frame->addChild(touch);
    // The flash runs where the dialog's own actions run (the script clock).
    highlight->setActionManager(getActionManager());
    touch->setTouchBegan(
        [this, index, frame, highlight](engine::Touch* t, engine::Event*) {
            // Worked out at each touch, so the area follows the dialog wherever it has been
            // placed.
            const engine::Rect area(frame->convertToWorldSpace(engine::Vec2(0, 0)), frame->getContentSize());
            if (!t || !area.containsPoint(t->getLocation())) return false;
            ScriptSeOk();
            highlight->setVisible(true);
            highlight->setOpacity(0);
            // A second tap on the same button drops the pending callback and starts the flash
            // again, so the index is recorded 0.25 seconds after the latest tap.
            highlight->stopAllActions();
            highlight->runAction(engine::Sequence::create(engine::FadeIn::create(kFlashTime),
                                                          engine::CallFunc::create([this, index, highlight] {
                                                              highlight->setOpacity(0);
                                                              // Comes last because a value of 0 or more lets the
                                                              // next poll in cmdChoice remove the dialog.
                                                              _selected = index;
                                                          })));
            return false;
        },
        false);
}
