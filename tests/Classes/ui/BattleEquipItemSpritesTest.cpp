// The pictures of a battle item slot: which parts a slot gets, on which layer
// and at which depth and place, the count label, and the parts leaving their
// layers with the slot's record.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ArchiveSceneFixture.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/Scene.h"
#include "lib/cri/FileManager.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "player/BattleEquipItemInfo.h"
#include "texture/SpriteFrameCache.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using namespace engine;
using tv2test::solidPNG;

namespace {

// Fills the shared item table and the shared list of battle item records, has the list build one
// slot's pictures, and checks what came out from two sides: the children of the layers and the
// part getters of the record. A slot number reaches its record through the display order, and the
// record reaches its name, kind and icon through the item id. Rows, records and layers must stand
// before createSprite() runs. The first fixture works without any pictures; the second packs an
// icon and registers named frames, so that the choice of picture can be checked too.
constexpr int kSlotLayer = 20;
constexpr int kIconLayer = LayerManager::LAYER_BATTLE_ITEMS;
// A touch area's tag is this base plus the slot number, so slot 3 gets 1023.
constexpr int kTagBase = 1020;
constexpr int kPotion = 1001;  // kind 3 (a boost), icon 7
constexpr int kNoRow = 1999;   // the item table lacks it
constexpr int kIcon = 7;
constexpr const char* kIconImage = "item_icon_7.png";
// The slot box: centre (140, 245).
constexpr float kX = 100, kY = 200, kW = 80, kH = 90;

// The row is filed under the same id it carries, because the slot's record finds it by that id
// alone.
ItemMst* addItem(int id, int kind, int icon, const std::string& name) {
    auto* item = new ItemMst();
    item->setItemID(id);
    item->setItemKind(kind);
    item->setIconID(icon);
    item->setName(name);
    ItemMstList::shared()->addObject(id, item);
    return item;
}

// The slot is stored as the display order, which need not match the record's place in the list.
BattleEquipItemInfo* addSlot(int item, int slot, int uses) {
    auto* record = new BattleEquipItemInfo();
    record->setItemID(item);
    record->setDispOrder(slot);
    record->setItemNum(uses);
    BattleEquipItemInfoList::shared()->addObject(record);
    return record;
}

GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
size_t childCount(int id) { return layer(id)->getChildren().size(); }
// Every layer is as tall as the screen.
Vec2 uiPointOf(const Node* node) {
    // Node positions count up from the bottom, the slot box down from the top. On a layer 1136
    // high a node at y 891 is at 1136 - 891 = 245. The slot layer's height serves for nodes of the
    // icon layer as well.
    return Vec2(node->getPosition().x, layer(kSlotLayer)->getContentSize().height - node->getPosition().y);
}

// --- without pictures: which parts a slot gets, and the count label --------------

class BattleEquipItemSprites : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        addItem(kPotion, 3, kIcon, "Potion");
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static BattleEquipItemInfoList* list() { return BattleEquipItemInfoList::shared(); }
    // Box and tag base stay the same for the tests of this fixture, so only the slot number and
    // the records make a difference.
    static void createSlot(int slot) { list()->createSprite(slot, kSlotLayer, kX, kY, kW, kH, kTagBase); }
};

// The only record sits in slot 0 while slot 2 is drawn, so a frame handed to the wrong record
// would show up in the last check. The centre is 100 + 80 / 2 = 140 and 200 + 90 / 2 = 245.
TEST_F(BattleEquipItemSprites, ASlotWithoutARecordShowsOnlyTheEmptyFrameAtDepthSix) {
    addSlot(kPotion, 0, 3);
    createSlot(2);
    ASSERT_EQ(childCount(kSlotLayer), 1u);
    EXPECT_EQ(childCount(kIconLayer), 0u);
    const Node* frame = layer(kSlotLayer)->getChildren().at(0);
    EXPECT_EQ(frame->getLocalZOrder(), 6);
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(uiPointOf(frame), Vec2(140, 245));
    EXPECT_EQ(list()->getObjectWithDispOrder(0)->getFrameSprite(), nullptr) << "the empty frame is no record's";
}

// A record with an unknown item differs from a slot with no record: not even the empty frame is
// made, and the record's getters stay null.
TEST_F(BattleEquipItemSprites, ARecordWhoseItemHasNoRowAddsNothing) {
    BattleEquipItemInfo* record = addSlot(kNoRow, 1, 3);
    createSlot(1);
    EXPECT_EQ(childCount(kSlotLayer), 0u);
    EXPECT_EQ(childCount(kIconLayer), 0u);
    EXPECT_EQ(record->getFrameSprite(), nullptr);
    EXPECT_EQ(record->getItemNumLabel(), nullptr);
}

TEST_F(BattleEquipItemSprites, ASlotWithAnItemGetsEveryPartAtItsDepth) {
    BattleEquipItemInfo* record = addSlot(kPotion, 3, 3);
    createSlot(3);
    // Touch area, frame, type frame, name and count on the slot's layer; no
    // icon record here, so the mask alone on the item panel, over the slot.
    const RefVector<Node>& parts = layer(kSlotLayer)->getChildren();
    ASSERT_EQ(parts.size(), 5u);
    const Node* touch = parts.at(0);
    EXPECT_EQ(touch->getTag(), kTagBase + 3);
    EXPECT_EQ(touch->getOpacity(), 0);
    EXPECT_EQ(touch->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(uiPointOf(touch), Vec2(kX, kY));
    // Only the product of content size and scale is fixed, so the part may reach the box size by
    // stretching a picture of another size.
    EXPECT_FLOAT_EQ(touch->getContentSize().width * touch->getScaleX(), kW);
    EXPECT_FLOAT_EQ(touch->getContentSize().height * touch->getScaleY(), kH);
    struct Part {
        const char* what;
        const Node* node;
        int depth;
    } const expected[] = {
        {"frame", record->getFrameSprite(), 6},
        {"type frame", record->getItemFrameSprite(), 7},
        {"name", record->getNameLabel(), 9},
        {"count", record->getItemNumLabel(), 11},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].what);
        // The touch area is child 0, so the record's parts start at 1 and must come in the order
        // of the table.
        EXPECT_EQ(parts.at(i + 1), expected[i].node);
        EXPECT_EQ(expected[i].node->getLocalZOrder(), expected[i].depth);
    }
    EXPECT_EQ(uiPointOf(record->getFrameSprite()), Vec2(140, 245));
    EXPECT_EQ(uiPointOf(record->getItemFrameSprite()), Vec2(140, 245));
    const auto* name = static_cast<const StringLabelList*>(record->getNameLabel());
    EXPECT_EQ(name->getString(), "Potion");
    EXPECT_EQ(name->getBaseColor(), Color3B(255, 255, 255));
    EXPECT_EQ(name->getBaseY(), kY + 30);
    BitmapLabelEx* count = record->getItemNumLabel();
    EXPECT_EQ(count->getString(), "X3");
    EXPECT_EQ(count->getAnchorPoint(), Vec2(0, 1));
    // With the anchor at the top left, the label's corner is at 100 + 80 - 20 = 160 and 200 - 10 =
    // 190, which puts it above the box's upper edge.
    EXPECT_EQ(count->getPositionUI(), Vec2(kX + kW - 20, kY - 10));
    EXPECT_EQ(count->getFontFile(), "font/common_num24_font.fnt");

    ASSERT_EQ(childCount(kIconLayer), 1u);
    const Node* mask = record->getThumMask();
    EXPECT_EQ(layer(kIconLayer)->getChildren().at(0), mask);
    EXPECT_EQ(mask->getLocalZOrder(), 10);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(mask->getOpacity(), 120);
    EXPECT_EQ(mask->getColor(), Color3B(0, 0, 0));
    // With no icon to measure, the mask takes the whole slot box, moved up by one unit: 200 - 1 =
    // 199.
    EXPECT_EQ(uiPointOf(mask), Vec2(kX, 199));
    EXPECT_FLOAT_EQ(mask->getContentSize().width * mask->getScaleX(), kW);
    EXPECT_FLOAT_EQ(mask->getContentSize().height * mask->getScaleY(), kH);
    // The mask is built hidden; showing it is a later call on the record, with no need to build
    // the slot again.
    record->setThumMaskVisible(true);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(record->getIconSprite(), nullptr);
}

TEST_F(BattleEquipItemSprites, TheCountLabelFollowsTheUsesLeft) {
    BattleEquipItemInfo* record = addSlot(kPotion, 0, 3);
    createSlot(0);
    BitmapLabelEx* count = record->getItemNumLabel();
    ASSERT_NE(count, nullptr);
    record->useItem();
    EXPECT_EQ(count->getString(), "X2");
    // Taking 5 from 2 leaves a stored count of -3, while getItemNum() and the label stop at 0.
    record->decItemNum(5);
    EXPECT_EQ(record->getItemNum(), 0);
    EXPECT_EQ(count->getString(), "X0");
    // Adding is the battle's own bookkeeping: the label waits for the next
    // write, which shows the count as it reads.
    record->incItemNum(4);
    EXPECT_EQ(count->getString(), "X0");
    // Handing the same label over again makes the record rewrite it. The text is X1 and not X4
    // because the 4 were added to the stored -3, not to the 0 that was shown.
    record->setItemNumLabel(count);
    EXPECT_EQ(count->getString(), "X1");
}

TEST_F(BattleEquipItemSprites, TheRecordsPartsLeaveTheLayersWithIt) {
    BattleEquipItemInfo* record = addSlot(kPotion, 0, 3);
    createSlot(1);
    ASSERT_EQ(childCount(kSlotLayer), 1u);
    // Taken while it is the layer's only child; once slot 0 is built, a place in the list would no
    // longer name it so plainly.
    const Node* emptyFrame = layer(kSlotLayer)->getChildren().at(0);
    createSlot(0);
    const Node* touch = layer(kSlotLayer)->getChildByTag(kTagBase);
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(record->getFrameSprite(), nullptr);
    AutoreleasePool::getInstance()->clear();  // the frame's end: the list holds the record's last reference
    BattleEquipItemInfoList::shared()->removeAllObjects();
    // What is no record's stays: the touch area and the other slot's frame.
    const RefVector<Node>& left = layer(kSlotLayer)->getChildren();
    // The slot layer held six children, the empty frame and the five parts of slot 0. Four of them
    // belong to the record and go with it, which leaves two.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left.contains(touch));
    EXPECT_TRUE(left.contains(emptyFrame));
    EXPECT_EQ(childCount(kIconLayer), 0u);
}

// --- with the pictures: the frames by name, the icon from the archives -----------

class BattleEquipItemPictures : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        // A skip in the base set-up only ends that function, so this one has to stop by itself
        // before it touches the archives.
        if (IsSkipped()) return;
        useGLView(640, 1136);
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The icon is 60 by 50 and the slot box 80 by 90, so a mask sized from the wrong one of
        // them is noticed.
        world.pack("icons.cpk", {{kIconImage, solidPNG(60, 50, tv2test::colors::kGreen), "", ""}});
        // The archive has to be bound before a slot is built, since the icon's picture is read
        // from it.
        FileManager::shared()->bindCpkAndWait("icons.cpk");
        tv2test::GameWorld::openLayersOnView(scene);
        for (const char* name : {"item_frame_set.png", "item_frame_1.png", "item_frame_10.png"}) {
            // The frames look alike, so the test tells them apart by their texture objects.
            auto* frame = SpriteFrame::createWithTexture(solidTexture(8, 8, tv2test::colors::kBlue), Rect(0, 0, 8, 8));
            SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        }
        auto* icon = new IconMst();
        icon->setIconId(kIcon);
        icon->setImageName(kIconImage);
        // This row closes the chain from the item's icon number 7 to the image name in the
        // archive.
        IconMstList::shared()->addObject(kIcon, icon);
    }
    static SpriteFrame* frameNamed(const char* name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

};

TEST_F(BattleEquipItemPictures, FramesByKindAndTheIconWithItsMaskOnTheItemPanel) {
    struct Case {
        int kind;
        const char* typeFrame;
    } const cases[] = {{3, "item_frame_10.png"}, {1, "item_frame_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        addItem(kPotion, c.kind, kIcon, "Potion");
        BattleEquipItemInfo* record = addSlot(kPotion, 4, 2);
        BattleEquipItemInfoList::shared()->createSprite(4, kSlotLayer, kX, kY, kW, kH, kTagBase);
        auto* frame = static_cast<Sprite*>(record->getFrameSprite());
        auto* typeFrame = static_cast<Sprite*>(record->getItemFrameSprite());
        EXPECT_EQ(frame->getSpriteFrame()->getTexture(), frameNamed("item_frame_set.png")->getTexture());
        EXPECT_EQ(typeFrame->getSpriteFrame()->getTexture(), frameNamed(c.typeFrame)->getTexture());
        // The icon centred one unit above the slot's centre, the mask over it.
        auto* icon = static_cast<GameSprite*>(record->getIconSprite());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getParent(), layer(kIconLayer));
        EXPECT_EQ(icon->getLocalZOrder(), 8);
        EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(uiPointOf(icon), Vec2(140, 244));
        EXPECT_EQ(icon->getContentSize(), Size(60, 50));
        auto* mask = static_cast<GameSprite*>(record->getThumMask());
        EXPECT_EQ(mask->getParent(), layer(kIconLayer));
        // The mask is placed by its top-left corner, the icon by its centre: 140 - 60 / 2 = 110
        // and 244 - 50 / 2 = 219.
        EXPECT_EQ(uiPointOf(mask), Vec2(110, 219));
        EXPECT_FLOAT_EQ(mask->getContentSize().width * mask->getScaleX(), 60);
        EXPECT_FLOAT_EQ(mask->getContentSize().height * mask->getScaleY(), 50);
        // The next round uses item 1001 and slot 4 again, so the records, what is left on the slot
        // layer and the item rows all have to go first.
        BattleEquipItemInfoList::shared()->removeAllObjects();
        LayerManager::getInstance()->clear(kSlotLayer, true);
        ItemMstList::shared()->removeAllObjects();
    }
}

}  // namespace
