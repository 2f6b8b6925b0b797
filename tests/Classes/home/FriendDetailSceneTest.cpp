// The friend detail's rules: the unfollow text by friend type, the helper a
// card thumbnail names, and another player's name reaching the dialog's
// text as written.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "common/ParamList.h"
#include "home/FriendDetailScene.h"
#include "player/FriendInfo.h"
#include "ui/StringLabel.h"
#include "ui/TagString.h"

namespace {

class FriendDetailTest : public dialogtest::DialogFixture {};

TEST_F(FriendDetailTest, UnfollowingAMutualFriendAndAFollowedOneAskWithTheirOwnTexts) {
    EXPECT_STREQ(FriendDetailScene::unfollowTextKey(1), "MUTUAL_FOLLOW_CANCEL_TEXT");
    EXPECT_STREQ(FriendDetailScene::unfollowTextKey(2), "FOLLOW_CANCEL_TEXT");
}

TEST_F(FriendDetailTest, TheCardThumbnailsNameTheSummonersAndTheUnitHelpers) {
    FriendDetailInfo info;
    info.setReinInfoAtMapData("10:55,10:56");
    const struct {
        int tag;
        std::string unit;
    } cases[] = {{1001, "-1"}, {1002, "-2"}, {1003, ""},  {1005, ""}, {1009, ""},
                 {1010, "55"}, {1011, "56"}, {1012, ""}, {999, ""}};
    for (const auto& c : cases) EXPECT_EQ(FriendDetailScene::helperUserUnitId(info, c.tag), c.unit) << c.tag;
}

TEST_F(FriendDetailTest, AHandleNameWithTagsAppearsLiterallyInTheConfirmation) {
    const std::string name = "<br><param=name>";
    ParamList::shared()->setValue("name", TagString::escapeText(name));
    TagString* text = TagString::create();
    text->setTagStr("Stop following <param=name>?");
    text->setWidth(5000);
    text->setHeight(100);
    text->setBaseFontSize(20);
    std::string shown;
    for (StringLabel* run : text->parse()) shown += run->getString();
    EXPECT_EQ(shown, "Stop following <br><param=name>?");
    EXPECT_EQ(text->getLineCount(), 1);
}

}  // namespace
