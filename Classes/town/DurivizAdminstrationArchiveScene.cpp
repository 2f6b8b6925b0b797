#include "town/DurivizAdminstrationArchiveScene.h"

#include <algorithm>
#include <string>

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "master/ArchiveMst.h"
#include "master/MstTable.h"
#include "player/UserArchiveInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"

using namespace engine;

namespace {

constexpr int kValueAlign = 3;
constexpr float kValueDy = 3;
constexpr float kLabelDy = 15;

// A picture named by master data: only a relative path inside the archives.
GameSprite* archivePicture(const std::string& name) {
    if (name.empty() || !CommonUtils::isSafePath(name) || !CommonUtils::existsFile(name)) return nullptr;
    Texture2D* texture = CommonUtils::getTextureForCpk(name);
    return texture ? GameSprite::createWithTexture(texture) : nullptr;
}

}  // namespace

// Scenes autorelease themselves when built.
DurivizAdminstrationArchiveScene::DurivizAdminstrationArchiveScene() {
    setName("DurivizAdminstrationArchiveScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

std::vector<int> DurivizAdminstrationArchiveScene::shownTypes() {
    std::vector<int> types;
    for (ArchiveTypeMst* type : mstRecordsByKey(*ArchiveTypeMstList::shared()))
        if (type->getArchiveTypeID() != HIDDEN_TYPE) types.push_back(type->getArchiveTypeID());
    std::sort(types.begin(), types.end());
    return types;
}

std::vector<ArchiveMst*> DurivizAdminstrationArchiveScene::recordsOf(int type) {
    std::vector<ArchiveMst*> records;
    for (ArchiveMst* record : mstRecordsByKey(*ArchiveMstList::shared()))
        if (record->getArchiveTypeID() == type) records.push_back(record);
    std::stable_sort(records.begin(), records.end(),
                     [](const ArchiveMst* a, const ArchiveMst* b) { return a->getDispOrder() < b->getDispOrder(); });
    return records;
}

std::string DurivizAdminstrationArchiveScene::valueText(const ArchiveMst* record) {
    if (!record || record->getCounterID() == -1) return std::string();
    const UserArchiveInfo* value = UserArchiveInfoList::shared()->getObject(record->getCounterID());
    // The stored value is 64 bits wide and shown whole.
    return value ? std::to_string(value->getArchiveValue()) : std::string("0");
}

void DurivizAdminstrationArchiveScene::initialize() {
    clearWorkLayer();
    GameUtils::groupBindCpk("book");
    GameUtils::groupBindWait();
    loadSpriteFrame("menu.plist", "menu.png");
    drawLayout();
}

void DurivizAdminstrationArchiveScene::initSubHeader() { setSubHeaderShort(getText("DURIVIZ_GAMECENTER_RECORD")); }

void DurivizAdminstrationArchiveScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void DurivizAdminstrationArchiveScene::drawLayout() {
    GraphicUtils::drawSystemWindow(WINDOW_LAYER, WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H, false);
    _rows = 0;
    _separators = 0;
    _titles = 0;
    _values.clear();
    const std::vector<int> types = shownTypes();
    LayerManager* layers = LayerManager::getInstance();
    for (size_t t = 0; t < types.size(); ++t) {
        const ArchiveTypeMst* type = ArchiveTypeMstList::shared()->getObject(types[t]);
        if (GameSprite* title = type ? archivePicture(type->getImg()) : nullptr) {
            title->setAnchorPoint(Vec2(0.5f, 0.5f));
            title->setPositionUI(TITLE_X, float(_rows * ROW_HEIGHT) + WINDOW_Y + TITLE_DY);
            layers->addChild(LIST_LAYER, title);
            ++_titles;
            _rows += 2;
        } else {
            _rows += 1;
        }
        for (ArchiveMst* record : recordsOf(types[t])) {
            drawArchiveRecord(_rows * ROW_HEIGHT + int(WINDOW_Y), record);
            ++_rows;
        }
        if (t + 1 >= types.size()) continue;
        const ArchiveTypeMst* next = ArchiveTypeMstList::shared()->getObject(types[t + 1]);
        if (!next || next->getImg().empty()) continue;
        if (Texture2D* texture = CommonUtils::getTextureForCpk(LINE_PICTURE)) {
            GameSprite* line = GameSprite::createWithTexture(texture);
            const Size size = line->getContentSize();
            if (size.width > 0 && size.height > 0) line->setScale(LINE_W / size.width, 1 / size.height);
            layers->addSprite(LIST_LAYER, line, LINE_X, float(_rows * ROW_HEIGHT) + WINDOW_Y + LINE_DY, LINE_Z);
        }
        ++_separators;
    }
    _contentHeight = _rows * ROW_HEIGHT + CONTENT_MARGIN;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(BAR_LAYER), Rect(30, 265, 580, 707),
                                          Rect(598, 265, 10, 707), Rect(30, 265, 580, 707), _contentHeight,
                                          LayerScrollCreater::Type());
}

void DurivizAdminstrationArchiveScene::drawArchiveRecord(int top, ArchiveMst* record) {
    if (!record) return;
    if (GameSprite* label = archivePicture(record->getImg())) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPositionUI(LABEL_X, float(top) + kLabelDy);
        LayerManager::getInstance()->addChild(LIST_LAYER, label);
    }
    const std::string value = valueText(record);
    _values.push_back(value);
    if (value.empty()) return;
    GraphicUtils::drawString(LIST_LAYER, value, VALUE_X, float(top) + kValueDy, COLOR_WHITE, kValueAlign,
                             VALUE_FONT_SIZE, 0, true);
}
