/*
 * Registers a few master rows built in code, then draws one screen of gauges, frames, thumbnails
 * and icons from them. The rows go in first because the drawing calls look them up in the shared
 * lists. The thumbnails are drawn twice under the same keys and the layer's node count is logged
 * after each pass, so equal counts show that the second pass added no nodes. The gauge is created
 * with the screen but starts to fill some frames later, from the scene's update.
 */
#include "ThumbnailsDemo.h"

#include <string>

#include "base/Log.h"
#include "core/Director.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "script/ScriptWindows.h"
#include "ui/ScaleGameSprite.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "ui-thumbnails";
// Both sheet paths lack an extension; initializeResource adds .plist and .png.
constexpr const char* kSheet = "image/ui/common/thumbnails";
constexpr const char* kHomeSheet = "image/ui/home/mypage";
constexpr int kBackLayer = 1;
// Everything whose nodes are counted goes on this layer; captions stay on kTextLayer, out of the
// count.
constexpr int kLayer = 10;
constexpr int kTextLayer = 20;
const Color3B kBackground(24, 22, 40);

// The demo's own rows: the pictures they name are in the demo data.
constexpr int kUnit = 10011;
constexpr int kArms = 100102;
constexpr int kItem = 20001;
// The same number as kItem, but a key of a different list: one names an icon row, the other an
// item row.
constexpr int kIcon = 20001;
constexpr int kSecondIcon = 20002;
// Five icons are drawn from here on, 1 to 5.
constexpr int kFirstSphereIcon = 1;

// Owns no nodes itself: the pieces it builds go onto layers, and the gauge is the only one it
// keeps a pointer to.
class ThumbnailsDemoScene : public GameScene {
public:
    ThumbnailsDemoScene() { setName("ThumbnailsDemoScene"); }

    void initializeResource() override {
        GameScene::initializeResource();
        FileManager* files = FileManager::shared();
        for (const char* sheet : {kSheet, kHomeSheet}) {
            files->loadSpriteFrames(std::string(sheet) + ".plist", std::string(sheet) + ".png");
        }
    }

    void initialize() override {
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "UI thumbnails", 40, 30, 44);
        // Must come before the drawing steps, which fetch their unit, arms and items from the
        // shared lists.
        addRows();
        addFrames();
        drawThumbnails();
        // Counts all children of the layer, so the gauge and the two frames are included. They are
        // there for both counts and do not change the comparison.
        const size_t made = LayerManager::getInstance()->get(kLayer)->getChildrenCount();
        // The second pass also adds its captions again, but those go on layer 20 and leave the
        // count of layer 10 alone.
        drawThumbnails();
        const size_t again = LayerManager::getInstance()->get(kLayer)->getChildrenCount();
        ENGINE_LOGI(kTag, "thumbnails drawn twice: %zu nodes, then %zu", made, again);
        // Left until after both counts, since these icons go on the same layer and would change
        // the second number.
        addIcons();
    }

    // The counter rises before the comparison, so the fill starts on the fifth call and, as the
    // test is for equality, not again on later ones. Without a gauge nothing happens.
    void updateEvent() override {
        if (++_frames != ThumbnailsDemoApplication::FILL_FRAME || !_gauge) return;
        // The callback captures the scene and reads its gauge, so both have to be alive when it
        // runs.
        _gauge->Run(ThumbnailsDemoApplication::FILL_PERCENT,
                    [this] { ENGINE_LOGI(kTag, "gauge filled to %g", _gauge->GetPercent()); });
    }

private:
    // Each row gets its id before it is added. The unit list is given only the object, while the
    // arms, icon and item lists are also given the key, which must equal the id set on the row.
    static void addRows() {
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setElement(3);
        UnitMstList::shared()->addObject(unit);
        auto* arms = new ArmsMst();
        arms->setArmsID(kArms);
        arms->setElement(2);
        ArmsMstList::shared()->addObject(kArms, arms);
        for (int id : {kIcon, kSecondIcon}) {
            auto* icon = new IconMst();
            icon->setIconId(id);
            // Icon 20001 names the picture item_thum_20001.png.
            icon->setImageName("item_thum_" + std::to_string(id) + ".png");
            IconMstList::shared()->addObject(id, icon);
        }
        // Makes item 20001 with icon 20001 and item 20002 with icon 20002, so the two item
        // thumbnails show different pictures.
        for (int n = 0; n < 2; ++n) {
            auto* item = new ItemMst();
            item->setItemID(kItem + n);
            item->setItemKind(1);
            item->setIconID(n == 0 ? kIcon : kSecondIcon);
            ItemMstList::shared()->addObject(kItem + n, item);
        }
    }

    void addFrames() {
        addHostText(kTextLayer, "gauge", 40, 100, 26);
        // On failure _gauge stays null, which updateEvent checks before it starts the fill.
        _gauge = UiUtils::createProgressBar(400, 28, "");
        if (_gauge) {
            _gauge->SetPositionUI(Vec2(40, 136));
            LayerManager::getInstance()->addChild(kLayer, 0, _gauge);
        }
        addHostText(kTextLayer, "nine-slice frame and system window", 40, 184, 26);
        place(CScale9GameSprite::createCommonSquare(Size(270, 130)), 40, 220);
        place(CScale9GameSprite::createSystemWindow(Size(270, 130)), 330, 220);
    }

    // Positions a frame and puts it on the counted layer. A null node is skipped, leaving a gap on
    // the screen while the rest is still built.
    static void place(CScale9GameSprite* node, float x, float y) {
        if (!node) return;
        node->setPositionUI(x, y);
        LayerManager::getInstance()->addChild(kLayer, 0, node);
    }

    // Called twice by initialize, so the strings such as "unit" and "item2" must stay the same
    // from call to call and differ between the cells of one pass. The large cells are 100 wide and
    // start every 120, from 20 to 500, so the last ends at 600.
    void drawThumbnails() {
        addHostText(kTextLayer, "unit, arms, item, type, secret", 40, 372, 26);
        const float y = 410;
        GraphicUtils::drawUnitThumbnail(this, kLayer, 0, 20, y, 100, 100, 0, "unit",
                                        UnitMstList::shared()->getObject(kUnit), 0);
        GraphicUtils::drawArmsThumbnail(this, kLayer, 0, 140, y, 100, 100, 0, "arms",
                                        ArmsMstList::shared()->getObject(kArms));
        GraphicUtils::drawItemThumbnail(this, kLayer, 0, 260, y, 100, 100, 0, "item",
                                        ItemMstList::shared()->getObject(kItem));
        GraphicUtils::drawTypeThumbnail(this, kLayer, 0, 380, y, 100, 100, 0, "type", 30);
        GraphicUtils::drawSecretThumbnail(this, kLayer, 500, y, 100, 100, 0, "secret", 0);
        // A small cell takes the small frame; a second item of its own icon image.
        GraphicUtils::drawTypeThumbnail(this, kLayer, 0, 20, y + 120, 30, 30, 0, "small", 30);
        // Uses the second item under its own key; with the key "item" it would share the name of
        // the large cell above.
        GraphicUtils::drawItemThumbnail(this, kLayer, 0, 70, y + 120, 60, 60, 0, "item2",
                                        ItemMstList::shared()->getObject(kItem + 1));
        addHostText(kTextLayer, "five and eight stars", 160, y + 130, 26);
        GraphicUtils::setRareIcon(this, "stars5", kLayer, 3, 5, 20, y + 200, 100, 0, true);
        GraphicUtils::setRareIcon(this, "stars8", kLayer, 3, 8, 140, y + 200, 100, 0, true);
    }

    // Draws the marks over a unit cell of their own, then the plate, spheres, page icons and
    // balloon below the thumbnails.
    void addIcons() {
        const float y = 680;
        addHostText(kTextLayer, "favourite, equipped, list plate", 40, y, 26);
        GraphicUtils::drawUnitThumbnail(this, kLayer, 0, 20, y + 40, 100, 100, 0, "marked",
                                        UnitMstList::shared()->getObject(kUnit), 0);
        // The favourite and equipped marks take the same name and the same rectangle, (20, 720) at
        // 100 by 100, as the thumbnail they belong to.
        GraphicUtils::setFavoIcon(this, "marked", kLayer, 5, true, 20, y + 40, 100, 100);
        GraphicUtils::setEquipIcon(this, "marked", kLayer, 0, 20, y + 40, 100, 100);
        GraphicUtils::setListFrame(this, "plate", kLayer, 0, 140, y + 40);
        addHostText(kTextLayer, "sphere and page icons", 40, y + 200, 26);
        // The icons stand 44 apart, at x 40, 84, 128, 172 and 216, under the keys sphere0 to
        // sphere4.
        for (int i = 0; i < 5; ++i) {
            GraphicUtils::drawSphereIcon(this, kLayer, 40 + 44.0f * static_cast<float>(i), y + 240, "spheres",
                                         "sphere" + std::to_string(i), kFirstSphereIcon + i, 1);
        }
        // The page marks stand where a screen's layout would put them.
        getLayoutCacheList()->addLayout("page_marks", Rect(300, y + 250, 120, 16), 0);
        // The layout has to be registered under this name first, as it is looked up by name here.
        GraphicUtils::drawPageIcons(kLayer, getCacheLayout("page_marks"), 24, 5, 2);
        // The balloon stands 810 below its point: this one under the icon rows.
        const auto balloon = UiUtils::createBalloon(kLayer, "A speech balloon holding<br>its text in two runs", 0,
                                                    Vec2(0, y + 300 - 810));
        // With y at 680 the balloon's point is 680 + 300 - 810 = 170, which puts the balloon
        // itself at 980. The log needs both halves of the pair: the second for the number of runs,
        // the first for the size.
        if (balloon.first && balloon.second) {
            ENGINE_LOGI(kTag, "balloon of %d runs, %g by %g", balloon.second->getCountLines(),
                        balloon.first->getContentSize().width, balloon.first->getContentSize().height);
        }
    }

    int _frames = 0;
    CProgressBar* _gauge = nullptr;  // on the layer
};

}  // namespace

// Loads nothing: the scene adds its own rows when it initializes.
GameScene* ThumbnailsDemoApplication::makeScene() { return new ThumbnailsDemoScene(); }

}  // namespace host
