/*
 * Sets up the state the item box tests run in: layouts go into an archive that is bound before a
 * scene starts, item rows and stacks go into shared lists, and the filter and sort settings start
 * blank. A test adds its rows and stacks first, then calls run for a scene that stands alone or
 * pushOver for a page above another screen, since the scenes read those lists. TearDown empties
 * the request list, the stacks and the sort settings again, because they are shared objects that
 * outlive a test.
 */
#pragma once
// The item box over its own layouts (readable below, packed into an archive
// of their own), every picture one solid frame, item records and the
// player's stacks written by small helpers. View space is UI space here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "item/ItemDetailScene.h"
#include "item/ItemListBaseScene.h"
#include "item/ItemScenes.h"
#include "item/ItemSortScene.h"
#include "item/SphereItemDetailScene.h"
#include "master/ItemMst.h"
#include "player/ItemSortInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"

namespace itemtest {

using unittest::joinLines;

// Cells of 100 x 100 from (20, 230) in a 600 x 480 clip: five columns.
inline std::vector<std::string> listLayout() {
    return {"20,230,100,100,0,item_thum", "20,220,600,480,0,clip_area", "20,220,600,480,0,scroll_area",
            "610,220,10,480,0,scroll_bar", "20,150,600,80,0,tab_area",  "20,160,200,60,0,tab_1",
            "220,160,200,60,0,tab_2",      "420,160,200,60,0,tab_3"};
}
inline std::vector<std::string> detailLayout() {
    return {"40,300,560,500,0,item_detail_frame", "60,320,100,100,0,item_thum",  "180,330,400,40,24,item_name",
            "180,330,400,40,24,item_name2",       "60,440,520,2,0,separate_bar1", "60,450,520,60,20,efficacy_desc",
            "60,520,520,2,0,separate_bar2",       "60,530,520,200,20,item_desc",  "0,0,640,0,0,back_rect",
            "460,740,100,40,0,favorite_off",      "180,380,30,30,0,item_icon"};
}
// The dialog tests tap these by position: sort_btn_2 starts at (200, 220) and is 64 x 32, so its
// centre is (232, 236). Moving a row means moving the tap in the test too.
inline std::vector<std::string> itemSortLayout() { return {"60,220,64,32,0,sort_btn_1", "200,220,64,32,0,sort_btn_2"}; }
inline std::vector<std::string> itemFilterLayout() { return {"40,200,560,90,0,rare_area"}; }

inline std::vector<std::string> itemFrameNames() {
    std::vector<std::string> names = unittest::listFrameNames();
    for (const std::string& n : unittest::dialogFrameNames()) names.push_back(n);
    for (const char* n :
         {"tab_three1.png", "tab_three2.png", "btn_square_sub_label_sale.png", "btn_square_sub_label_detail.png",
          "btn_square_sub_label_favoriteregistration.png", "btn_square_sub_label_favoriterelease.png",
          "filter_label_rarity.png", "sort_btn_large_label_type.png", "sort_btn_large_label_rare.png",
          "txt_possessionnumber_s.png", "star_favorite.png"})
        names.push_back(n);
    for (int tab = 0; tab < 3; ++tab) {
        names.push_back(ItemListBaseScene::getTabLabelTextureName(tab, true));
        names.push_back(ItemListBaseScene::getTabLabelTextureName(tab, false));
    }
    for (int i = 1; i <= 5; ++i) names.push_back("sort_star_" + std::to_string(i) + ".png");
    return names;
}

class ItemListFixture : public unittest::UnitListFixture {
protected:
    static constexpr const char* kPicture = "image/item/key_picture.png";

    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        registerItemScenes();
        resetItemSort();
        UserTeamInfo::shared()->setExtItemFrame(100);
        // Packing has to end before the bind below, which waits for the archive; a scene started
        // after SetUp can then find its layouts by these paths.
        world.pack("itemlists.cpk",
                   {{ItemListScene::LAYOUT, joinLines(listLayout()), "", ""},
                    {ItemDetailScene::LAYOUT, joinLines(detailLayout()), "", ""},
                    {"layout/sort/SortFilterBase.csv", joinLines(unittest::sortBaseLayout()), "", ""},
                    {"layout/sort/BaseFilterArea.csv", joinLines(unittest::sortAreaLayout()), "", ""},
                    {"layout/sort/ItemSort.csv", joinLines(itemSortLayout()), "", ""},
                    {"layout/sort/ItemFilter.csv", joinLines(itemFilterLayout()), "", ""},
                    {kPicture, tv2test::solidPNG(40, 40, engine::Color4B(200, 0, 0, 255)), "", ""}});
        FileManager::shared()->bindCpkAndWait("itemlists.cpk");
    }
    // Lets go of the screen and the shared entries, then drains the autorelease pool while the
    // base fixture is still up; the base's own TearDown comes last.
    void TearDown() override {
        under.reset();
        ConnectRequestList::shared()->removeAllObjects();
        UserItemInfoList::shared()->removeAllObjects();
        resetItemSort();
        engine::AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Changes the settings in memory and leaves the stored ones alone, so a test can call it and
    // then load to see what was stored. It ends on tab 0, and settings are kept per tab: a test
    // for another tab must set the number after this call.
    static void resetItemSort() {
        ItemSortInfo* sort = ItemSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
        sort->setTabNo(0);
    }
    void itemFrames() {
        useFrames();
        addFrames(itemFrameNames());
    }
    // An item record of the kind (1, 3, 4 or 5), rarity and frame size.
    static ItemMst* itemRow(int id, int kind, int rare, int frameLimit, int dispOrder = 1) {
        auto* row = new ItemMst();
        row->setItemID(id);
        row->setItemKind(kind);
        row->setRare(rare);
        row->setFrameLimit(frameLimit);
        row->setDispOrder(dispOrder);
        row->setName("Item " + std::to_string(id));
        row->setAbbrName("I" + std::to_string(id));
        ItemMstList::shared()->addObject(id, row);
        return row;
    }
    // The use case is a comma-separated list in which the place of the 1 counts: the tab test
    // finds "0,1" under tab 1 and "0,0,0,0,1" under tab 2.
    static ElementItemMst* elementRow(int id, const std::string& useCase, int rare = 1) {
        auto* row = new ElementItemMst();
        row->setItemID(id);
        row->setUseCase(useCase);
        row->setRare(rare);
        row->setFrameLimit(99);
        row->setDispOrder(id);
        row->setName("Element " + std::to_string(id));
        ElementItemMstList::shared()->addObject(id, row);
        return row;
    }
    static void explainRow(int id, const std::string& shortText, const std::string& longText) {
        auto* row = new ItemExplainMst();
        row->setItemID(id);
        row->setExplainShort(shortText);
        row->setExplainLong(longText);
        ItemExplainMstList::shared()->addObject(id, row);
    }
    // The kind here is not the one itemRow takes: stacks of kind 20 go with item rows and stacks
    // of kind 22 with element rows. The frame limit should equal the master row's, since it splits
    // the count: 25 at 10 gives frames of 10, 10 and 5.
    static UserItemInfo* stack(int kind, int id, int count, int frameLimit, int summoner = 1) {
        auto* s = new UserItemInfo();
        s->setItemKind(kind);
        s->setItemId(id);
        s->setSummonerId(summoner);
        s->setPossession(count, frameLimit);
        UserItemInfoList::shared()->addObject(s);
        return s;
    }
    // A plain screen under the page, then the page pushed over it.
    GameScene* pushOver(GameScene* page) {
        // Kept in the member so that a test can later wait for running() to be this screen again,
        // the sign that the page has closed.
        under = engine::RefPtr<GameScene>(new GameScene());
        runScene(under.get());
        EXPECT_TRUE(stepUntil([&] { return under->isInitialized(); }));
        under->pushScene(page);
        EXPECT_TRUE(stepUntil([&] { return running() == page && page->isInitialized(); }));
        return page;
    }
    // Waits for the scene switch to end as well as for initialisation, so that the caller does not
    // act in the middle of a switch.
    template <class Scene>
    Scene* run(Scene* scene) {
        runScene(scene);
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return scene;
    }

    engine::RefPtr<GameScene> under;
};

}  // namespace itemtest
