/*
 * Builds the story menu once, hidden, and afterwards shows or hides it by visibility alone.
 * initMenu places a dim sheet and then a window panel on the layer, with the title, buttons and
 * caption as children of the panel, so Open has to switch only the panel and the sheet. The
 * buttons are also handed to the caller's CButtonMng, of which the menu keeps just a pointer. The
 * destructor takes the panel and the sheet out of their parents.
 */
#include "script/ScriptMainMenu.h"

#include "common/CommonUtils.h"
#include "core/Node.h"
#include "label/Label.h"
#include "player/UserFontSetting.h"
#include "script/ScriptResMng.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SystemWindow.h"
#include "ui/TextManager.h"

namespace {

// Centred on a width of 640: 20 + 600 + 20. Its width has to match kPanelWidth, which centres the
// labels.
const engine::Rect kPanel(20, 200, 600, 600);
constexpr float kPanelWidth = 600;
constexpr int kTitleSize = 48;
constexpr int kCaptionSize = 24;
constexpr float kTitleY = -10;
constexpr float kCaptionY = -450;
const char* const kPlate = "script_iconplate1.png";
const char* const kPlateOverlay = "script_iconplate2.png";

// The items in panel space; an empty base is the standard middle button.
struct ItemRow {
    CScriptMainMenu::Item item;
    float x, y;
    const char* base;
    const char* label;
    const char* overlay;
};
const ItemRow kItems[] = {
    {CScriptMainMenu::kBackLog, 200, -100, kPlate, "script_icon_log.png", kPlateOverlay},
    {CScriptMainMenu::kBeginning, 54, -300, kPlate, "script_icon_review.png", kPlateOverlay},
    {CScriptMainMenu::kSummary, 340, -300, kPlate, "script_icon_summary.png", kPlateOverlay},
    {CScriptMainMenu::kSkip, 54, -500, nullptr, "btn_middle_label_skip.png", nullptr},
    {CScriptMainMenu::kClose, 340, -500, nullptr, "btn_middle_label_return.png", nullptr},
};

// A label of the text's key centred across the panel at the height.
engine::Node* addCentredLabel(engine::Node* panel, int size, const char* key, float y) {
    engine::Label* label = CScriptResMng::GetLabel(size);
    if (!label) return nullptr;
    label->setString(TextManager::shared()->getText(key));
    label->setPosition(engine::Vec2((kPanelWidth - label->getContentSize().width) * 0.5f, y));
    panel->addChild(label);
    return label;
}

void leave(std::vector<engine::RefPtr<engine::Node>>& list) {
    // A node may have lost its parent already, so only attached ones are removed; clearing the
    // list then drops the references.
    for (auto& node : list)
        if (node && node->getParent()) node->removeFromParentAndCleanup(true);
    list.clear();
}

}  // namespace

// Returns null if the layer does not exist or the sprite cannot be made, so callers have to test
// the result.
GameSprite* addMenuDim(int layer, int z, int opacity) {
    LayerManager* layers = LayerManager::getInstance();
    if (!layers->get(layer)) return nullptr;
    const float w = static_cast<float>(CommonUtils::getScreenWidth());
    const float h = static_cast<float>(CommonUtils::getScreenHeight());
    // Negative when the screen is wider than the canvas: 640 against 768 gives -64, and the sheet
    // spans -64 to 704.
    const float x = (CommonUtils::getGameCanvasWidth() - w) * 0.5f;
    GameSprite* dim = GraphicUtils::getFillSprite(x, 0, w, h, engine::Color3B(0, 0, 0), opacity);
    if (!dim) return nullptr;
    layers->addChild(layer, z, dim);
    dim->setPositionUI(x, 0);
    return dim;
}

CScriptMainMenu::~CScriptMainMenu() {
    leave(_panel);
    leave(_dim);
    for (auto& item : _items) item.reset();
}

void CScriptMainMenu::initMenu(int layer, CButtonMng& buttons) {
    _buttons = &buttons;
    UserFontSetting::CSetting font(UserFontSetting::shared()->getFontName());
    LayerManager* layers = LayerManager::getInstance();
    // Without the layer the menu stays empty, and Open then changes nothing but _open.
    if (!layers->get(layer)) return;
    if (GameSprite* dim = addMenuDim(layer, 0, kDimOpacity)) {
        dim->setVisible(false);
        _dim.emplace_back(dim);
    }
    auto* panel = SystemWindow2::CGameNode::create(kPanel.origin.x, kPanel.origin.y, kPanel.size.width,
                                                   kPanel.size.height, true);
    if (!panel) return;
    layers->addChild(layer, panel);
    panel->setPositionUI(kPanel.origin.x, kPanel.origin.y);
    _panel.emplace_back(panel);
    // Comes after both lists are filled, because Open reaches the nodes through them; the children
    // added below stay hidden with the panel.
    Open(false);
    _title = addCentredLabel(panel, kTitleSize, "SCRIPT_MENU_TITLE", kTitleY);
    for (const ItemRow& row : kItems) {
        const engine::Vec2 at(row.x, row.y);
        CButtonMng::Button button =
            row.base ? CButtonMng::createSpriteMidButtonNode(panel, at, row.base, row.label, row.overlay, nullptr)
                     : CButtonMng::createSpriteMidButtonNode(panel, at, row.label, nullptr);
        // The slot is the item's enum value, so the rows of kItems can change order without moving
        // the handles.
        _items[row.item] = button;
        buttons.set(button);
    }
    _caption = addCentredLabel(panel, kCaptionSize, "SCRIPT_MENU_SKIP_STORY", kCaptionY);
}

void CScriptMainMenu::Open(bool open) {
    _open = open ? 1 : 0;
    // The nodes stay attached while hidden, so opening again needs no rebuilding.
    for (auto* list : {&_panel, &_dim})
        for (auto& node : *list) node->setVisible(open);
}
