/*
 * Shows a partner's passive skills as a scrolling column of panels, with a button that switches
 * the filter the rows are collected by. Positions come from the two layout tables read in
 * loadFiles, so that has to run before initialize; a piece whose layout entry is absent is left
 * out. The button flips one flag, after which the list and the button's label are built anew.
 */
#include "summon/SummonerTameSkillScene.h"

#include "constants/ColorPalette.h"
#include "master/PetMst.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/PetInfoPanel.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr int kWindowLayer = 2;
constexpr int kListLayer = 4;
constexpr int kTextLayer = 5;
constexpr int kScrollBarLayer = 6;
constexpr int kToggleLayer = 7;
constexpr int kToggleLabelLayer = 8;
constexpr float kPanelGap = 20;
const Color3B kLine(186, 0, 252);

// Gives null when the layout entry or the frame is missing, so callers may pass an entry
// unchecked.
GameSprite* frameAt(int layer, const char* frame, const LayoutCache* at) {
    if (!at) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(at->rect.origin.x, at->rect.origin.y);
    LayerManager::getInstance()->addChild(layer, sprite);
    return sprite;
}
}  // namespace

SummonerTameSkillScene::SummonerTameSkillScene(int petId, eBackScene backKind)
    : _petId(petId), _backKind(backKind) {
    setName("SummonerTameSkillScene");
}

SummonerTameSkillScene::~SummonerTameSkillScene() = default;

void SummonerTameSkillScene::loadFiles() {
    loadLayout("layout/summoner/SummonerSkillList.csv");
    loadLayout("layout/summoner/SummonerSkillWindow.csv");
    loadSpriteFrame("partner.plist", "partner.png");
}

void SummonerTameSkillScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONER_TAMA_SKILL_TITLE"));
}

void SummonerTameSkillScene::initialize() {
    if (const LayoutCache* window = getCacheLayout("skill_window_base")) {
        GraphicUtils::drawSystemWindow(kWindowLayer, window->rect.origin.x, window->rect.origin.y,
                                       window->rect.size.width, window->rect.size.height, false);
    }
    if ((_panel = CPetInfoPanel::create())) {
        _panel->Initialize(this, _petId);
        addChild(_panel.get());
    }
    if (const LayoutCache* at = getCacheLayout("skill_button")) {
        _toggle = SpriteButton::createWithSpriteFrameName(kToggleLayer, at->rect.origin.x, at->rect.origin.y,
                                                          "btn_square_sub1.png", "btn_square_sub2.png",
                                                          [this] { touchToggle(); });
    }
    _toggleLabel = frameAt(kToggleLabelLayer, getToggleLabel(), getCacheLayout("skill_text"));
    drawSkillList();
}

RefVector<PetSkillMst> SummonerTameSkillScene::getSkillRows() const {
    return PetSkillMstList::shared()->collectPassiveList(_petId, _learnedOnly);
}

// Clears and redraws the whole list, so it serves the first draw and each toggle alike. The
// window, the button and its label are on layers it does not touch.
void SummonerTameSkillScene::drawSkillList() {
    // The list's layer forgets its bar as it clears: the bar goes with it.
    clearLayer(kListLayer);
    clearLayer(kTextLayer);
    clearLayer(kScrollBarLayer);
    _panels = 0;
    const LayoutCache* area = getCacheLayout("skill_scroll");
    const LayoutCache* panel = getCacheLayout("offset_panel");
    const float ox = area ? area->rect.origin.x : 0, oy = area ? area->rect.origin.y : 0;
    const float ph = panel ? panel->rect.size.height : 0, pw = panel ? panel->rect.size.width : 0;
    float bottom = oy;
    for (PetSkillMst* row : getSkillRows()) {
        // With panels 100 high the rows start at oy, oy + 120 and oy + 240. bottom is the last
        // panel's lower edge without the gap after it, and stays at oy when there are no rows.
        const float y = oy + _panels * (kPanelGap + ph);
        ++_panels;
        bottom = y + ph;
        if (!panel) continue;
        GraphicUtils::drawSystemWindow(kListLayer, ox, y, pw, ph, false);
        // The layout describes the inside of the first panel, so each entry is copied and moved
        // down by y - oy: 0 for the first row, 120 for the second with panels 100 high. The cached
        // entry must stay unchanged, since later rows and redraws start from it. Each copy is a
        // new object that adoptRef takes over below, so it is released when the row is done.
        const auto at = [&](const char* name) -> LayoutCache* {
            LayoutCache* c = getCacheLayout(name);
            return c ? new LayoutCache(Rect(c->rect.origin.x, c->rect.origin.y + y - oy, c->rect.size.width,
                                            c->rect.size.height), c->id)
                     : nullptr;
        };
        RefPtr<LayoutCache> ship = adoptRef(at("friend_ship")), level = adoptRef(at("level_base")),
                            line = adoptRef(at("panel_line")), name = adoptRef(at("skill_level_text")),
                            desc = adoptRef(at("skill_desc_text")), need = adoptRef(at("partnaer_level_text"));
        frameAt(kListLayer, "partner_skill_txt1.png", ship.get());
        frameAt(kListLayer, "txt_lv.png", level.get());
        if (line) {
            if (GameSprite* fill = GraphicUtils::getFillSprite(line.get(), kLine, 150))
                LayerManager::getInstance()->addChild(kListLayer, fill);
        }
        if (name) GraphicUtils::drawString(kTextLayer, row->getName(), name.get(), COLOR_WHITE, 1, 0, false, true);
        if (desc) GraphicUtils::drawString(kTextLayer, row->getDescription(), desc.get(), COLOR_WHITE, 1, 0, true, true);
        if (need) {
            GraphicUtils::drawString(kTextLayer, std::to_string(row->getLv()), need.get(), COLOR_WHITE, 1, 0, false,
                                     true);
        }
    }
    GameLayer* list = getLayer(kListLayer);
    if (!list || !area) return;
    list->setClip(area);
    list->setScrollArea(area);
    // For an area from 400 to 900 and a last panel ending at 1040 the excess is 140 and a bar is
    // made. A list that fits gives zero or less, which is passed on as 0 and gets no bar.
    const float excess = bottom - (area->rect.origin.y + area->rect.size.height);
    list->setScrollHeight(0, excess > 0 ? excess : 0);
    const LayoutCache* bar = getCacheLayout("scrollbar");
    if (excess > 0 && bar) ScrollBar::create(list, getLayer(kScrollBarLayer), &bar->rect, excess, true);
}

// The flag flips first, because the rows are collected by it. The old label is taken off by hand:
// drawSkillList does not clear its layer, and the new label would lie over the old one.
void SummonerTameSkillScene::touchToggle() {
    playOkSe();
    _learnedOnly = !_learnedOnly;
    drawSkillList();
    if (_toggleLabel && _toggleLabel->getParent()) _toggleLabel->removeFromParent();
    _toggleLabel = frameAt(kToggleLabelLayer, getToggleLabel(), getCacheLayout("skill_text"));
}

// With a back kind other than BACK_PARTNER the press only plays its sound and the scene stays.
bool SummonerTameSkillScene::touchBackPressed() {
    playCancelSe();
    // Another back kind has no settled screen: the growth screen needs its pet.
    if (_backKind == BACK_PARTNER) changeScene(PARTNER_SCENE_ID);
    return true;
}
