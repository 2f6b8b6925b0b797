#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "master/ArmsMst.h"
#include "protocol/request/AccountRequests.h"

namespace {

// Replies whose arms placement group replaces the arms placement table.
class ArmsGroups : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        request = new GetUserInfoRequest();
        auto* old = new ArmsImgDispPosMst();
        old->setArmsImgID(777);
        ArmsImgDispPosMstList::shared()->addObject(old);
    }
    void TearDown() override {
        request->release();
        ProtocolFixture::TearDown();
    }
    bool parse(const std::string& name) {
        std::string text = gameserver::readFile(gameserver::fixturePath("protocol/" + name + ".reply"));
        EXPECT_FALSE(text.empty()) << name;
        return GameResponseParser::shared()->parse(text, request);
    }

    BaseRequest* request = nullptr;
};

TEST_F(ArmsGroups, APlacementGroupReplacesTheWholeTable) {
    EXPECT_TRUE(parse("arms_disp_pos_group"));
    ArmsImgDispPosMstList* list = ArmsImgDispPosMstList::shared();
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->getObject(777, 0), nullptr);
    const ArmsImgDispPosMst* p = list->getObject(7, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getDispPos().y, 2);
    EXPECT_FLOAT_EQ(p->getDispScale(), 3.0f);
    ASSERT_NE(list->getObject(8, 1), nullptr);
    EXPECT_FLOAT_EQ(list->getObject(8, 1)->getDispScale(), 1.0f);
}

TEST_F(ArmsGroups, AGroupWithoutPlacementsEmptiesTheTable) {
    EXPECT_TRUE(parse("arms_disp_pos_empty"));
    EXPECT_EQ(ArmsImgDispPosMstList::shared()->getCount(), 0);
}

}  // namespace
