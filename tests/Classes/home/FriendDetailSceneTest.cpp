// The friend detail's rules: the unfollow text by friend type, the helper a
// card thumbnail names, and another player's name reaching the dialog's
// text as written.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "common/ParamList.h"
#include "home/FriendDetailScene.h"
#include "player/FriendInfo.h"
#include "GLTestContext.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TagString.h"

using namespace engine;

namespace {

class FriendDetailTest : public dialogtest::DialogFixture {};

TEST_F(FriendDetailTest, UnfollowingAMutualFriendAndAFollowedOneAskWithTheirOwnTexts) {
    EXPECT_STREQ(FriendDetailScene::unfollowTextKey(1), "MUTUAL_FOLLOW_CANCEL_TEXT");
    EXPECT_STREQ(FriendDetailScene::unfollowTextKey(2), "FOLLOW_CANCEL_TEXT");
}

// A tag picks a helper in one of two ways: 1001 and 1002 give the fixed ids -1 and -2, while tags
// from 1010 on pick an entry of the map data. Any other tag, such as 1003 or 999, gives an empty
// string.
TEST_F(FriendDetailTest, TheCardThumbnailsNameTheSummonersAndTheUnitHelpers) {
    FriendDetailInfo info;
    // Both pairs begin with 10, so only their place in the list can tell them apart: 1010 takes 55
    // from the first pair, 1011 takes 56 from the second, and 1012 is past the end.
    info.setReinInfoAtMapData("10:55,10:56");
    const struct {
        int tag;
        std::string unit;
    } cases[] = {{1001, "-1"}, {1002, "-2"}, {1003, ""},  {1005, ""}, {1009, ""},
                 {1010, "55"}, {1011, "56"}, {1012, ""}, {999, ""}};
    for (const auto& c : cases) EXPECT_EQ(FriendDetailScene::helperUserUnitId(info, c.tag), c.unit) << c.tag;
}

TEST_F(FriendDetailTest, AFavouritesUnfollowButtonIsDisabledAndAMissingPlayerGetsNoButtons) {
    TV2_REQUIRE_GL();
    const struct {
        bool found;
        int favourite;
        bool unfollowEnabled;
    } cases[] = {{true, 1, false}, {true, 0, true}, {false, 0, false}};
    for (const auto& c : cases) {
        FriendDetailInfo info;
        info.setFavorite(c.favourite);
        RefPtr<FriendDetailScene> scene(new FriendDetailScene());
        // A null detail stands for a player who was not found. It has to be set before the
        // controls are handed over, because that is when the buttons are made or left out.
        scene->setDetail(c.found ? &info : nullptr);
        for (const char* line : {"40,800,250,80,0,btn7", "340,800,250,80,0,btn8"}) {
            auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            scene->setLayoutControl(control.get());
        }
        if (!c.found) {
            EXPECT_EQ(scene->getUnfollowButton(), nullptr);
            EXPECT_EQ(scene->getFavoriteButton(), nullptr);
            continue;
        }
        ASSERT_NE(scene->getUnfollowButton(), nullptr);
        ASSERT_NE(scene->getFavoriteButton(), nullptr);
        EXPECT_EQ(scene->getUnfollowButton()->getIsEnable(), c.unfollowEnabled) << c.favourite;
        EXPECT_TRUE(scene->getFavoriteButton()->getIsEnable());
        scene->setDetail(nullptr);
    }
}

TEST_F(FriendDetailTest, AHandleNameWithTagsAppearsLiterallyInTheConfirmation) {
    const std::string name = "<br><param=name>";
    // The name is escaped before it becomes a parameter value. Otherwise its <br> would break the
    // line and its <param=name> would be read as a tag once more.
    ParamList::shared()->setValue("name", TagString::escapeText(name));
    TagString* text = TagString::create();
    text->setTagStr("Stop following <param=name>?");
    // The width is far more than the text needs, so a second line could only come from the <br>
    // being obeyed.
    text->setWidth(5000);
    text->setHeight(100);
    text->setBaseFontSize(20);
    std::string shown;
    // The parser may split the text into several labels, so they are joined before the comparison.
    for (StringLabel* run : text->parse()) shown += run->getString();
    EXPECT_EQ(shown, "Stop following <br><param=name>?");
    EXPECT_EQ(text->getLineCount(), 1);
}

}  // namespace
