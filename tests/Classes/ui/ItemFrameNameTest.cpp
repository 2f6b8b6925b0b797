/*
 * Checks that GraphicUtils::getItemFrameName gives frame 10 for kinds 3 and 4, frame 11 for kind 5
 * and frame 1 for the other kinds tried, zero and a negative one included, while a null item gets
 * an empty name instead of a default frame.
 */
#include <gtest/gtest.h>

#include "base/Ref.h"
#include "master/ItemMst.h"
#include "ui/GraphicUtils.h"

namespace {

// The frame picture of an item comes from its kind alone.
TEST(ItemFrameName, TheItemsKindPicksItsFrame) {
    struct Case {
        int kind;
        const char* frame;
    };
    for (const Case& c : {Case{1, "item_frame_1.png"}, Case{2, "item_frame_1.png"}, Case{3, "item_frame_10.png"},
                          Case{4, "item_frame_10.png"}, Case{5, "item_frame_11.png"}, Case{6, "item_frame_1.png"},
                          Case{0, "item_frame_1.png"}, Case{-4, "item_frame_1.png"}}) {
        engine::RefPtr<ItemMst> item = engine::adoptRef(new ItemMst());
        item->setItemKind(c.kind);
        EXPECT_EQ(GraphicUtils::getItemFrameName(item.get()), c.frame) << c.kind;
    }
    EXPECT_EQ(GraphicUtils::getItemFrameName(nullptr), "");
}

}  // namespace
