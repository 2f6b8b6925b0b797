// UI caches: one retained element per kind and name, groups created by
// stores and never by fetches, visibility by kind with batch nodes left
// alone, and the difference between emptying and dropping a group.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameWorld.h"
#include "battle/view/UnitBarBase.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"
#include "ui/WindowUtils.h"

using namespace engine;

namespace {

// Stores UI elements in a UICacheList under a group and a name, then checks what fetches return,
// what hiding reaches and when references are given back. The tests work on the list directly, on
// one of its groups, or through an owner that forwards to its own list. Reference counts are the
// main evidence, and they depend on the frame's pool: a new object keeps its creation reference
// until a frame is stepped, so a test either compares with a count taken earlier or steps a frame
// first.
constexpr int kLayer = 10;

// On GL ES, for the batch nodes' texture.
class UICacheTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // When the base fixture skips the test, the list stays null and no layers are opened;
        // TearDown allows for both.
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayersOnView();
        list = RefPtr<UICacheList>(new UICacheList());
        list->release();  // the RefPtr holds the only reference
    }
    void TearDown() override {
        // The list goes first, so the elements it holds are released while the layers and the
        // render scene still exist. Resetting a list that was never made does nothing.
        list.reset();
        if (!IsSkipped()) tv2test::GameWorld::closeLayers();
        tv2test::GameRenderSceneFixture::TearDown();
    }
    static GameSprite* fill() { return GameSprite::createFill(8, 8, Color3B(255, 255, 255)); }
    // Builds a batch node with one child. The child must use the batch's own texture, and the
    // later tests rely on the starting count of 1 to see the batch emptied.
    static SpriteBatchNode* batchNode() {
        Texture2D* texture = makeTexture(2, 2, tv2test::rgbaOf({tv2test::colors::kRed, tv2test::colors::kRed,
                                                                 tv2test::colors::kRed, tv2test::colors::kRed}));
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
        batch->addChild(Sprite::createWithTexture(texture));
        return batch;
    }

    RefPtr<UICacheList> list;
};

TEST_F(UICacheTest, ASecondSpriteUnderOneNameReleasesTheFirstAndIsTheOneFetched) {
    RefPtr<GameSprite> first = fill();
    RefPtr<GameSprite> second = fill();
    // The count includes our reference and the pool's. No frame is stepped in this test, so the
    // later differences come from the cache alone: before, before + 1, then before again.
    const int before = first->getReferenceCount();
    list->setSprite("g", "icon", first.get());
    EXPECT_EQ(first->getReferenceCount(), before + 1) << "the cache holds a reference";
    list->setSprite("g", "icon", second.get());
    EXPECT_EQ(first->getReferenceCount(), before) << "replacing released the first";
    EXPECT_EQ(list->getSprite("g", "icon"), second.get());
    EXPECT_EQ(first->getParent(), nullptr) << "storing never parents";
    list->removeSprite("g", "icon");
    EXPECT_EQ(list->getSprite("g", "icon"), nullptr);
}

TEST_F(UICacheTest, FetchesNeverCreateAGroupAndStoresDo) {
    EXPECT_EQ(list->getSprite("never", "x"), nullptr);
    EXPECT_EQ(list->getString("never", "x"), "");
    EXPECT_EQ(list->getBatchNode("never"), nullptr);
    // Setting visibility counts as a fetch here: on an absent group it does nothing and leaves the
    // count at 0.
    list->setIsVisible("never", false);
    EXPECT_FALSE(list->exist("never"));
    EXPECT_EQ(list->getCount(), 0u);

    list->setSprite("never", "x", fill());
    EXPECT_TRUE(list->exist("never"));
    EXPECT_EQ(list->getCount(), 1u);
    // getCache can create a group, as other tests use it, but here the group exists, so both calls
    // must give the same pointer.
    EXPECT_EQ(list->getObjects("never"), list->getCache("never"));
}

TEST_F(UICacheTest, PlainTextsLiveInTheStringLabelMap) {
    list->setString("g", "title", "Hello");
    EXPECT_EQ(list->getString("g", "title"), "Hello");
    // setString made a label behind the text, so the same name answers as a string and as a label,
    // and deleting the string removes both.
    StringLabel* label = list->getStringLabel("g", "title");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    list->delString("g", "title");
    EXPECT_EQ(list->getString("g", "title"), "");
    EXPECT_EQ(list->getStringLabel("g", "title"), nullptr);
}

TEST_F(UICacheTest, HidingAGroupHidesEveryKindButItsBatchNodes) {
    // getCache creates the group, so the elements below can be stored on it directly and then
    // switched through the list by the group's name.
    UICache* cache = list->getCache("g");
    struct Case {
        const char* kind;
        std::function<bool()> visible;
    };
    GameSprite* sprite = fill();
    cache->setSprite("s", sprite);
    StringLabel* label = StringLabel::init("text", Color3B(0, 0, 0), 10);
    cache->setStringLabel("l", label);
    SystemWindow2* window = SystemWindow2::init(kLayer, 0, 0, 100, 100, false);
    cache->setSystemWindow("w", window);
    SpriteButton* button = SpriteButton::create(kLayer, 10, 10, 7, fill(), fill());
    cache->setSpriteButton("b", button);
    EdgeAnime* anime = EdgeAnime::create();
    cache->setAnime("a", anime);
    UnitBarBase* bar = UnitBarBase::create();
    cache->setUnitBar("u", bar);
    ProgressBar* progress = ProgressBar::create();
    cache->setProgressBar("p", progress);
    CProgressBar* cprogress = CProgressBar::create();
    cache->setCProgressBar("c", cprogress);
    StringLabelList* rich = StringLabelList::create();
    cache->setStringLabelList("r", rich);
    BitmapLabelEx* bitmap = BitmapLabelEx::createV3(kLayer, "1", "none.fnt", "none.png");
    cache->setBitmapLabelEx("x", bitmap);
    SSAnime* player = SSAnime::createSSAnime();
    cache->setSSAnime("ss", player);
    SpriteBatchNode* batch = batchNode();
    list->setBatchNode("g", batch);
    // The list's batch calls take no element name: the batch sits in the group under one fixed
    // name, which is how the group itself finds it.
    EXPECT_EQ(cache->getBatchNode(UICacheList::BATCH_NODE_NAME), batch);

    // The kinds report visibility in different ways, a window through its first piece and a button
    // through its normal sprite, so each entry wraps its own question. The closures are asked
    // again after each switch, which lets one table serve both passes.
    const Case cases[] = {
        {"sprite", [&] { return sprite->isVisible(); }},
        {"string label", [&] { return label->isVisible(); }},
        {"system window", [&] { return window->getPieces().at(0)->isVisible(); }},
        {"sprite button", [&] { return button->getNormalSprite()->isVisible(); }},
        {"frame-sprite animation", [&] { return anime->getIsVisible(); }},
        {"unit bar", [&] { return bar->isVisible(); }},
        {"progress bar", [&] { return progress->isVisible(); }},
        {"second progress bar", [&] { return cprogress->isVisible(); }},
        {"rich-text label", [&] { return rich->getIsVisible(); }},
        {"extended bitmap label", [&] { return bitmap->isVisible(); }},
        {"sprite-studio animation", [&] { return player->isVisible(); }},
    };
    list->setIsVisible("g", false);
    for (const Case& c : cases) EXPECT_FALSE(c.visible()) << c.kind;
    EXPECT_TRUE(batch->isVisible()) << "batch nodes are left as they are";
    list->setIsVisible("g", true);
    for (const Case& c : cases) EXPECT_TRUE(c.visible()) << c.kind;
}

TEST_F(UICacheTest, EmptyingAGroupKeepsItAndDroppingItLeavesNone) {
    RefPtr<GameSprite> sprite = fill();
    const int before = sprite->getReferenceCount();
    list->setSprite("g", "s", sprite.get());
    list->remove("g");
    EXPECT_TRUE(list->exist("g"));
    EXPECT_EQ(list->getSprite("g", "s"), nullptr);
    // The group is still there, so the count falling back shows that remove let go of the element
    // itself.
    EXPECT_EQ(sprite->getReferenceCount(), before);

    list->removeObject("g");
    EXPECT_FALSE(list->exist("g"));
    list->remove("fresh");
    EXPECT_TRUE(list->exist("fresh")) << "remove creates the group it empties";
    // Unlike remove, removeObject on an absent name leaves no group behind.
    list->removeObject("absent");
    EXPECT_FALSE(list->exist("absent"));

    UICache* shared = list->getCache("a");
    list->getCache("b");
    // This form finds the group by its pointer instead of its name; the neighbour "b" must survive
    // it.
    list->removeObject(shared);
    EXPECT_FALSE(list->exist("a"));
    EXPECT_TRUE(list->exist("b"));
    list->removeAllObjects();
    EXPECT_EQ(list->getCount(), 0u);
}

TEST_F(UICacheTest, ClearingBatchNodesEmptiesThemAndForgetsThem) {
    // Our own reference keeps the batch alive once the cache lets go, so its child count can still
    // be read afterwards.
    RefPtr<SpriteBatchNode> batch = batchNode();
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    list->setBatchNode("g", batch.get());
    list->setSprite("g", "s", fill());
    list->clearBatchNode();
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(list->getBatchNode("g"), nullptr);
    EXPECT_NE(list->getSprite("g", "s"), nullptr) << "other kinds stay";
}

TEST_F(UICacheTest, DestroyingAGroupEmptiesItsBatchNodes) {
    RefPtr<SpriteBatchNode> batch = batchNode();
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    list->setBatchNode("g", batch.get());
    // The list gives up the group here, but the pool still holds it. The batch is emptied when the
    // group is destroyed, which needs the frame step that follows.
    list->removeObject("g");
    stepFrames(1);  // the group's creation reference leaves with the frame's pool
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

// A holder of a cache that is no screen: the toolkit reaches its list as it
// reaches a screen's, and its end empties the list and lets go of it.
class PlainOwner : public UICacheOwner {};

TEST_F(UICacheTest, AnOwnerKeepsOneListAndEmptiesAndReleasesItAtItsEnd) {
    auto owner = std::make_unique<PlainOwner>();
    // Keeping a reference lets the test look into the list after its owner is gone.
    RefPtr<UICacheList> kept(owner->getUICacheList());
    EXPECT_EQ(kept->getReferenceCount(), 2u) << "the owner's reference and ours";
    RefPtr<GameSprite> sprite = fill();
    owner->setCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row", sprite.get());
    EXPECT_EQ(kept->getSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row"), sprite.get()) << "one list";
    EXPECT_EQ(owner->getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row"), sprite.get());
    owner->removeCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row");
    EXPECT_EQ(owner->getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row"), nullptr);
    // The sprite was just removed, so it is stored again to give the toolkit a filled group to
    // drop.
    owner->setCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "row", sprite.get());
    WindowUtils::windowRemoveCache(owner.get());
    EXPECT_FALSE(kept->exist(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH)) << "the toolkit dropped the group";

    stepFrames(1);  // creation references (the sprite's, the groups') leave with the frame's pool
    EXPECT_EQ(sprite->getReferenceCount(), 1u) << "only ours";
    owner->setCacheSprite("g", "s", sprite.get());
    // Stepping a frame takes away the new group's creation reference. The owner's end can then
    // free the group and its sprite at once, and the counts below hold without another frame.
    stepFrames(1);
    EXPECT_EQ(sprite->getReferenceCount(), 2u) << "ours and the cache's";
    owner.reset();
    EXPECT_EQ(kept->getCount(), 0u) << "emptied";
    EXPECT_EQ(sprite->getReferenceCount(), 1u) << "its elements let go";
    EXPECT_EQ(kept->getReferenceCount(), 1u) << "only ours is left";
}

TEST_F(UICacheTest, TheSharedListIsOneList) {
    EXPECT_EQ(UICacheList::shared(), UICacheList::shared());
}

}  // namespace
