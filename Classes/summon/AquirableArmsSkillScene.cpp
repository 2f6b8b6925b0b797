/*
 * Shows a scrolling list of the skills an arms can teach, as a window over the work screen.
 * setParam must come before initialize, which caches the layout and calls drawSkillList; that
 * turns the master's list text into ids, the ids into skills and the skills into rows. Showing the
 * scene switches other layers off and hiding it switches them on again, with the header's earlier
 * state kept in between. The OK button, a touch and the back key all end in close, which pops the
 * scene once.
 */
#include "summon/AquirableArmsSkillScene.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/ArmsMst.h"
#include "summon/ArmsSkillView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kLineColour(198, 198, 168);
constexpr int kMiddleCentre = 5;
constexpr float kBarWidth = 10;

// An absent layout entry yields an empty rectangle instead of a null access.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

AquirableArmsSkillScene::AquirableArmsSkillScene() : GameScene(TOP_WORK_LAYER) {
    setName("AquirableArmsSkillScene");
}

AquirableArmsSkillScene::~AquirableArmsSkillScene() {
    for (AquirableArmsSkillView* row : _rows) {
        if (row->getParent()) row->removeFromParent();
    }
}

void AquirableArmsSkillScene::setParam(UnitStatusInfo* status) {
    _status = status;
    // A null status clears both fields, and getSkillList then gives an empty list.
    _arms = status ? ArmsMstList::shared()->getObject(status->getUnitID()) : nullptr;
}

std::vector<int> AquirableArmsSkillScene::readSkillIdList(const std::string& text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        // "1:205:0,3:310,5:412:1" gives 205 and 412: the middle entry has two parts and is passed
        // over. A repeated id is kept.
        if (parts.size() < 3) continue;
        ids.push_back(text_numbers::readInt(parts[1]));
    }
    return ids;
}

RefVector<ArmsSkillMst> AquirableArmsSkillScene::getSkillList(const ArmsMst* arms) {
    RefVector<ArmsSkillMst> skills;
    if (!arms) return skills;
    // An id the skill master lacks has nothing to show: it takes no row.
    for (int id : readSkillIdList(arms->getArmsSkillInfo())) {
        if (ArmsSkillMst* skill = ArmsSkillMstList::shared()->getObject(id)) skills.pushBack(skill);
    }
    return skills;
}

void AquirableArmsSkillScene::initialize() {
    // Loading fills the layout cache through setLayoutControl; drawSkillList takes its window,
    // title, list and button places from there.
    loadLayout(LAYOUT);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    drawSkillList();
}

void AquirableArmsSkillScene::drawSkillList() {
    GraphicUtils::drawSystemWindow(WINDOW_LAYER, getCacheLayout("window_area"), Vec2(), false);
    _title = GraphicUtils::drawString(WINDOW_LAYER, getText("ARMS_SKILL_LEARNABLE"), getCacheLayout("title_text"),
                                      kWhite, kMiddleCentre, 0, false, true);
    const Rect area = rectOf(getCacheLayout("scroll_area"));
    GraphicUtils::fillRect(WINDOW_LAYER, area.origin.x, area.origin.y, area.size.width, 2, kLineColour, 0, 255);
    GraphicUtils::fillRect(WINDOW_LAYER, area.origin.x, area.origin.y + area.size.height, area.size.width, 2,
                           kLineColour, 0, 255);

    for (AquirableArmsSkillView* row : _rows) {
        if (row->getParent()) row->removeFromParent();
    }
    _rows.clear();
    _skills = getSkillList(_arms);
    float y = area.origin.y;
    for (ArmsSkillMst* skill : _skills) {
        if (AquirableArmsSkillView* row =
                AquirableArmsSkillView::create(LIST_LAYER, area.origin.x, y, _status.get(), _arms, skill)) {
            // The scene is the row's parent, so the destructor and each redraw detach the rows
            // themselves.
            addChild(row);
            _rows.pushBack(row);
        }
        // Advances even when no row was made, which keeps the positions in step with the content
        // height: three skills take 336.
        y += ROW_HEIGHT;
    }
    _contentHeight = static_cast<int>(ROW_HEIGHT) * static_cast<int>(_skills.size());
    // The bar takes the last 10 units of the area: x 20 and width 600 give a right edge of 620 and
    // a bar from 610.
    const Rect bar(area.getMaxX() - kBarWidth, area.origin.y, kBarWidth, area.size.height);
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::NO_SHADOW;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area, bar, area,
                                          _contentHeight, type);

    if (const LayoutCache* place = getCacheLayout("btn_ok")) {
        _ok = SpriteButton::createLargeBtnWithSpriteFrameName(
            WINDOW_LAYER, place->rect.origin.x, place->rect.origin.y, "btn_middle_label_ok.png",
            "btn_middle_label_ok.png", [this] { close(); }, 0);
    }
}

void AquirableArmsSkillScene::close() {
    // One tap on OK can arrive here twice, from the button and from onTouchEnded; a second
    // popScene would take away the scene underneath.
    if (_closed) return;
    _closed = true;
    playOkSe();
    popScene();
}

void AquirableArmsSkillScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST, false);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    setMask(HEADER_AND_FOOTER_MASK, MASK_LAYER, static_cast<float>(getScreenStartX()),
            static_cast<float>(getScreenStartY()), static_cast<float>(getScreenWidth()),
            static_cast<float>(getScreenHeight()), 0, Color3B(0, 0, 0), MASK_ALPHA);
    // Looked at before the header is switched off below, since afterwards it would count as
    // inactive.
    GameLayer* header = getLayer(LayerManager::LAYER_HEADER);
    // Read once: shown again over its own work, the header is ours to restore.
    if (!_opened && header && !header->isActive()) _headerWasInactive = true;
    _opened = true;
    setLayerActive(LayerManager::LAYER_HEADER, false);
    changeFooterLayerActive(false);
}

void AquirableArmsSkillScene::onSceneInvisible() {
    setLayerActive(LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST, true);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, true);
    clearLayer(WINDOW_LAYER);
    clearLayer(LIST_LAYER);
    removeMask(MASK_LAYER);
    // A header that was already off when the window first opened stays off.
    if (!_headerWasInactive) setLayerActive(LayerManager::LAYER_HEADER, true);
    setFooterLayerActivateWithCehckBeforState();
}

void AquirableArmsSkillScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // A touch that ends before initialize has run does not close the window.
    if (!touch || !isInitialized()) return;
    close();
}

bool AquirableArmsSkillScene::touchBackPressed() {
    close();
    return true;
}
