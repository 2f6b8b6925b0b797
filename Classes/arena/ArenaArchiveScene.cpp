/*
 * Lays out the arena's archive records as rows in a scrolling window. initialize() binds the
 * picture group, loads the sprite frames, clears the work layer and calls drawLayout(), which
 * selects and sorts the records, places the optional heading and draws one row per record. The row
 * count and heading then give the content height for the scroll area.
 */
#include "arena/ArenaArchiveScene.h"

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
#include "ui/SystemWindow.h"

using namespace engine;

namespace {

// The row's value: centre right of its box, one line.
constexpr int kValueAlign = 3;
constexpr float kValueDy = 3;
constexpr float kPictureDy = 15;

GameSprite* archivePicture(const std::string& name) {
    // The name is checked before it is used for any file lookup. A refused name, an absent file
    // and a failed texture all give null, and callers then leave the picture out.
    if (!ArenaArchiveScene::isArchivePicture(name) || !CommonUtils::existsFile(name)) return nullptr;
    Texture2D* texture = CommonUtils::getTextureForCpk(name);
    return texture ? GameSprite::createWithTexture(texture) : nullptr;
}

}  // namespace

ArenaArchiveScene::ArenaArchiveScene() : GameScene(SUB_HEADER_LAYER) {
    setName("ArenaArchiveScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

bool ArenaArchiveScene::isArchivePicture(const std::string& name) {
    // isSafePath refuses "..", NUL and, without allowAbsolute, a leading
    // "/", "\\" or drive letter: downloaded names stay inside the archives.
    return CommonUtils::isSafePath(name);
}

std::vector<ArchiveMst*> ArenaArchiveScene::arenaRecords() {
    // By id first, so that equal display orders keep one order.
    std::vector<ArchiveMst*> records;
    for (ArchiveMst* record : mstRecordsByKey(*ArchiveMstList::shared()))
        if (record->getArchiveTypeID() == ARENA_ARCHIVE_TYPE) records.push_back(record);
    // The stable sort keeps the id order among equals: ids 3 and 7 with the same display order
    // stay 3, then 7.
    std::stable_sort(records.begin(), records.end(),
                     [](const ArchiveMst* a, const ArchiveMst* b) { return a->getDispOrder() < b->getDispOrder(); });
    return records;
}

void ArenaArchiveScene::initialize() {
    GameUtils::groupBindCpkAsync(GROUP, false);
    // Waits for the group binding started above, because drawLayout() looks for its pictures right
    // away.
    GameUtils::groupBindWait();
    loadSpriteFrame("menu.plist", "menu.png");
    // Clearing first keeps a repeated initialize() from drawing over the earlier rows.
    clearWorkLayer();
    drawLayout();
}

void ArenaArchiveScene::initSubHeader() { setSubHeader(getText(TITLE)); }

void ArenaArchiveScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void ArenaArchiveScene::drawLayout() {
    _window = GraphicUtils::drawSystemWindow(LAYER_WINDOW, WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H, false);
    const std::vector<ArchiveMst*> records = arenaRecords();
    // Rows count from 1, and the heading takes that place when it is drawn. The first record then
    // moves from y 293 to 323, that is 263 + 30 * 2.
    _firstRow = 1;
    const ArchiveTypeMst* type = ArchiveTypeMstList::shared()->getObject(ARENA_ARCHIVE_TYPE);
    if (GameSprite* heading = type ? archivePicture(type->getImg()) : nullptr) {
        heading->setAnchorPoint(Vec2(0.5f, 0.5f));
        heading->setPositionUI(HEADING_X, HEADING_Y);
        LayerManager::getInstance()->addChild(LAYER_LIST, heading);
        _firstRow = 2;
    }
    _rows = int(records.size());
    for (int i = 0; i < _rows; ++i)
        drawArchiveRecord(int(WINDOW_Y) + ROW_HEIGHT * (_firstRow + i), records[size_t(i)]);
    // The heading's row and the one above it count too: with a heading and 10 records this is 30 *
    // 12 = 360.
    _contentHeight = ROW_HEIGHT * (_firstRow + _rows);
    LayerScrollCreater::CreateLayerScroll(getLayer(LAYER_LIST), getLayer(LAYER_BAR), Rect(30, 265, 580, 707),
                                          Rect(598, 265, 10, 707), Rect(30, 265, 580, 707), _contentHeight,
                                          LayerScrollCreater::Type());
}

void ArenaArchiveScene::drawArchiveRecord(int y, ArchiveMst* record) {
    if (!record) return;
    if (GameSprite* picture = archivePicture(record->getImg())) {
        picture->setAnchorPoint(Vec2(0, 0.5f));
        picture->setPositionUI(PICTURE_X, float(y) + kPictureDy);
        LayerManager::getInstance()->addChild(LAYER_LIST, picture);
    }
    // The player's value is found by the record's counter id. Without one, the row keeps its
    // picture and its place but shows no number, not even 0.
    const UserArchiveInfo* value = UserArchiveInfoList::shared()->getObject(record->getCounterID());
    if (!value) return;
    // The stored value is 64 bits wide and shown whole.
    GraphicUtils::drawString(LAYER_LIST, std::to_string(static_cast<unsigned long long>(value->getArchiveValue())),
                             VALUE_X, float(y) + kValueDy, COLOR_WHITE, kValueAlign, VALUE_FONT_SIZE, 0, true);
}
