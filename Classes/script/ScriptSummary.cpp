/*
 * Builds a page over three layers: the dim and panel on the frame layer, the text on the scroll
 * layer and the bar on a third. initSummary has to run first, because it stores the layer ids that
 * the other methods use. setForm turns the stored text into a laid-out label and records its
 * height, which setUpScroll passes on as the content height. Open only switches visibility and
 * sets the scroll area up again, so a text given through setText appears after the next setForm.
 */
#include "script/ScriptSummary.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/Node.h"
#include "label/Label.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/FilePath.h"
#include "player/UserFontSetting.h"
#include "script/ScriptMainMenu.h"
#include "script/ScriptResMng.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/SystemWindow.h"
#include "ui/TextManager.h"

namespace {

const char* const kTag = "CScriptSummary";
const engine::Rect kPanel(20, 210, 600, 590);
const engine::Rect kView(23, 278, 594, CScriptSummary::kViewHeight);
constexpr float kPanelWidth = 600;
constexpr float kRuleWidth = 598;
constexpr float kRuleYs[] = {-68, -480};
constexpr float kTextWidth = 520;
constexpr int kTextSize = 26;
constexpr int kTitleSize = 48;
const engine::Vec2 kTextPosition(0, -30);
const engine::Vec2 kHolderPosition(60, 274);
constexpr int kHolderOrder = 100;
const engine::Vec2 kClosePosition(200, -500);
const char* const kRuleImage = "image/ui/window/common_window_line_middle.png";

void setLayerVisible(int layer, bool visible) {
    if (GameLayer* node = LayerManager::getInstance()->get(layer)) node->setVisible(visible);
}

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. from must not be empty: it would match at every position and the loop would
// never end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

CScriptSummary::~CScriptSummary() {
    for (auto* list : {&_panel, &_dim}) {
        // A node may already have left its parent by other means, hence the check. The list's
        // reference keeps it alive until the clear below.
        for (auto& node : *list)
            if (node->getParent()) node->removeFromParentAndCleanup(true);
        list->clear();
    }
    if (_holder && _holder->getParent()) _holder->removeFromParentAndCleanup(true);
    _close.reset();
}

void CScriptSummary::initSummary(int frameLayer, int scrollLayer, int barLayer, CButtonMng& buttons) {
    _buttons = &buttons;
    UserFontSetting::CSetting font(UserFontSetting::shared()->getFontName());
    LayerManager* layers = LayerManager::getInstance();
    _frameLayer = frameLayer;
    _scrollLayer = scrollLayer;
    _barLayer = barLayer;
    _frameNode = layers->get(frameLayer);
    _scrollNode = layers->get(scrollLayer);
    _barNode = layers->get(barLayer);
    if (GameSprite* dim = addMenuDim(frameLayer, 0, kDimOpacity)) {
        // The dim starts hidden and joins a list, through which Open shows it and the destructor
        // removes it. Without a dim the page still works.
        dim->setVisible(false);
        _dim.emplace_back(dim);
    }
    // Without a frame layer no panel and no close button are made, and isBuilt stays false.
    if (_frameNode) {
        if (auto* panel = SystemWindow2::CGameNode::create(kPanel.origin.x, kPanel.origin.y, kPanel.size.width,
                                                           kPanel.size.height, true)) {
            layers->addChild(frameLayer, panel);
            panel->setPositionUI(kPanel.origin.x, kPanel.origin.y);
            _panel.emplace_back(panel);
            if (engine::Label* title = CScriptResMng::GetLabel(kTitleSize)) {
                title->setString(TextManager::shared()->getText("SCRIPT_MENU_SUMMARY"));
                // Centres the title by its measured width, so the string must be set first: a
                // title 200 wide in the 600 panel starts at x 200.
                title->setPosition(engine::Vec2((kPanelWidth - title->getContentSize().width) * 0.5f, -10));
                panel->addChild(title);
            }
            for (float y : kRuleYs) {
                engine::Texture2D* texture = CommonUtils::getTextureForCpk(kRuleImage);
                GameSprite* rule = texture ? GameSprite::createWithTexture(texture) : nullptr;
                // A rule whose image cannot be loaded is left out and the rest of the panel is
                // still built.
                if (!rule) continue;
                rule->setAnchorPoint(engine::Vec2(0, 1));
                rule->setPosition(engine::Vec2(0, y));
                const float width = rule->getContentSize().width;
                // Stretches the line to 598 whatever the width of its image: one 299 wide gets
                // scale 2. The check keeps a zero width from being divided by.
                if (width > 0) rule->setScaleX(kRuleWidth / width);
                panel->addChild(rule);
            }
            _close = CButtonMng::createSpriteMidButtonNode(panel, kClosePosition, "btn_middle_label_return.png", nullptr);
            buttons.set(_close);
        }
    }
    // Closing comes after the panel and dim are in their lists, since Open reaches them only
    // through those.
    Open(false);
    setForm();
}

void CScriptSummary::Open(bool open) {
    _open = open ? 1 : 0;
    for (auto* list : {&_panel, &_dim})
        for (auto& node : *list) node->setVisible(open);
    setLayerVisible(_scrollLayer, open);
    setLayerVisible(_barLayer, open);
    if (open) setUpScroll();
}

std::string CScriptSummary::shownText(const std::string& text) {
    // The mark ".csv" counts anywhere in the text, not just at its end. A refused path or a file
    // that is not in the archives leaves the text itself to be shown.
    std::string shown = text;
    // The name comes from a downloaded script: only a path inside the archives is read.
    if (shown.find(".csv") != std::string::npos) {
        if (!CommonUtils::isSafePath(shown)) {
            ENGINE_LOGW(kTag, "summary file name refused, shown as text");
        } else if (FilePath(shown, FilePath::ArchiveCpk).exists()) {
            shown = FileManager::shared()->loadStringFromCpk(shown);
        }
    }
    // Runs on a loaded file as well as on a plain text. Only these two spellings are turned;
    // "<Br>" would stay as written.
    replaceAll(shown, "<br>", "\n");
    replaceAll(shown, "<BR>", "\n");
    return shown;
}

void CScriptSummary::setForm() {
    UserFontSetting::CSetting font(UserFontSetting::shared()->getFontName());
    const std::string text = shownText(_text);
    // The label is made once and kept, so a later call only changes its string and measures it
    // again.
    if (!_label) _label = CScriptResMng::GetLabel(kTextSize);
    if (_label) {
        // The width is fixed at 520 and the height left open, so the label grows with its wrapped
        // lines. The height is therefore read after the string is set.
        _label->setDimensions(kTextWidth, 0);
        _label->setString(text);
        _contentHeight = static_cast<int>(_label->getContentSize().height);
        _label->setPosition(kTextPosition);
    }
    GameLayer* scroll = LayerManager::getInstance()->get(_scrollLayer);
    // One holder for the text: a new text is laid into the same one.
    if (scroll && !_holder) {
        if (GameNode* holder = GameNode::create()) {
            holder->setPositionUI(kHolderPosition);
            _holder = holder;
        }
    }
    // Holder and label are attached only while they have no parent, which lets setForm run any
    // number of times. If the scroll layer was not there on one call, a later call attaches them.
    if (scroll && _holder && !_holder->getParent()) scroll->addChild(_holder.get(), kHolderOrder);
    if (_holder && _label && !_label->getParent()) _holder->addChild(_label.get());
    setUpScroll();
}

void CScriptSummary::setUpScroll() {
    CSetVScrollLayer area;
    area.drawBackground = false;
    area.area = kView;
    area.contentHeight = static_cast<float>(_contentHeight);
    area.layerId = _scrollLayer;
    area.scrollBarLayerId = _barLayer;
    area.setup();
}
