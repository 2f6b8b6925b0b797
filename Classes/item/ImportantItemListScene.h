#pragma once

#include "item/ItemListBaseScene.h"

// The important items (8700): one cell per stack with its whole count, in
// the store's order, with no tabs, no sort button and no possession counter.
class ImportantItemListScene : public ItemListBaseScene {
public:
    static constexpr int SCENE_ID = 8700;
    static constexpr int CONTENT_MARGIN_IMPORTANT = 50;
    static constexpr const char* LAYOUT = "layout/item/SphereList.csv";

    ImportantItemListScene();
    ~ImportantItemListScene() override;

    void initialize() override;
    void initSubHeader() override;
    void createItemList() override;
    void drawSortFilterBtn() override {}
    void updateItemNum() override {}
    int contentMargin() const override { return CONTENT_MARGIN_IMPORTANT; }
};
