#include <gtest/gtest.h>

#include <climits>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "player/UserActionPointInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"

namespace {

UserPointInfo* point(int type, int target, int value) {
    auto* p = new UserPointInfo();
    p->setCommonType(type);
    p->setTargetID(target);
    p->setValue(value);
    return p;
}

class BalanceStores : public tv2test::GameTestFixture {};
class MailStore : public tv2test::GameTestFixture {};
class TeamStore : public tv2test::GameTestFixture {};

TEST_F(BalanceStores, PointRecordsAreFoundByTypeAndTarget) {
    UserPointInfoList* list = UserPointInfoList::shared();
    list->removeAllObjects();
    list->addObject(point(30, 0, 500));
    list->addObject(point(32, 7, 50));
    list->addObject(point(32, 8, 60));
    EXPECT_EQ(list->getZod(), 500);
    EXPECT_EQ(list->getFriendPoint(), 0);  // no record
    EXPECT_EQ(list->getObjectWithCommonType(32, 0)->getTargetID(), 7);  // first SP of either summoner
    EXPECT_EQ(list->getObjectWithCommonType(32, -1)->getTargetID(), 7);
    EXPECT_EQ(list->getValue(32, 8), 60);
    EXPECT_EQ(list->getObjectWithCommonType(32, 9), nullptr);
}

TEST_F(BalanceStores, GemSumsSplitFreeAndPaidAndTheDisplayMovesFreely) {
    UserDiamondInfoList* gems = UserDiamondInfoList::shared();
    gems->removeAllObjects();
    auto* free = new UserDiamondInfo();
    free->setCount(100);
    auto* paid = new UserDiamondInfo();
    paid->setPaidFlg(2);
    paid->setCount(50);
    gems->addObject(free);
    gems->addObject(paid);
    EXPECT_EQ(gems->getDiaCnt(), 150);
    EXPECT_EQ(gems->getFreeDiaCnt(), 100);
    EXPECT_EQ(gems->getOnerousDiaCnt(), 50);
    gems->setDispDia(10);
    gems->decDispDia(30);
    EXPECT_EQ(gems->getDispDia(), -20);  // no bound: screens animate it
    gems->incDispDia(25);
    EXPECT_EQ(gems->getDispDia(), 5);
    gems->removeAllObjects();
    gems->setDispDia(0);
}

UserDiamondInfo* gemLot(int paidFlg, int count) {
    auto* lot = new UserDiamondInfo();
    lot->setPaidFlg(paidFlg);
    lot->setCount(count);
    return lot;
}

TEST_F(BalanceStores, GemSumsAndTheDisplayStopAtIntsLimits) {
    UserDiamondInfoList* gems = UserDiamondInfoList::shared();
    struct Case {
        const char* what;
        int free[2];
        int paid[2];
        int all, freeSum, paidSum;
    };
    const Case cases[] = {
        {"free lots beyond int", {INT_MAX, 1}, {0, 0}, INT_MAX, INT_MAX, 0},
        {"paid lots beyond int", {0, 0}, {INT_MAX, INT_MAX}, INT_MAX, 0, INT_MAX},
        {"negative lots below int", {INT_MIN, -1}, {INT_MIN, 0}, INT_MIN, INT_MIN, 0},
        {"paid at the top, free at the bottom", {INT_MIN, 0}, {INT_MAX, INT_MAX}, INT_MAX - 1, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gems->removeAllObjects();
        for (int n : c.free) gems->addObject(gemLot(0, n));
        for (int n : c.paid) gems->addObject(gemLot(1, n));
        EXPECT_EQ(gems->getDiaCnt(), c.all);
        EXPECT_EQ(gems->getFreeDiaCnt(), c.freeSum);
        EXPECT_EQ(gems->getOnerousDiaCnt(), c.paidSum);
    }
    gems->setDispDia(INT_MAX - 1);
    gems->incDispDia(5);
    EXPECT_EQ(gems->getDispDia(), INT_MAX);
    gems->setDispDia(INT_MIN + 1);
    gems->decDispDia(5);
    EXPECT_EQ(gems->getDispDia(), INT_MIN);
    gems->setDispDia(0);
    gems->decDispDia(INT_MIN);
    EXPECT_EQ(gems->getDispDia(), INT_MAX);
    gems->removeAllObjects();
    gems->setDispDia(0);
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(BalanceStores, AbsentTypesAndKindsReadZero) {
    UserActionPointInfoList::shared()->removeAllObjects();
    UserActualInfoList::shared()->removeAllObjects();
    EXPECT_EQ(UserActionPointInfoList::shared()->getActionPoint(), 0);
    EXPECT_EQ(UserActionPointInfoList::shared()->getPointRecoverTimer(41), 0);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 0);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveItemDeckNum(1), 0);
}

TEST_F(MailStore, AReceiptChangedOnTheDeviceIsRemembered) {
    auto* mail = new UserMailInfo();
    EXPECT_EQ(mail->getReceiveType(), -1);
    mail->setReceiveType(0);
    EXPECT_EQ(mail->getPrevReceiveType(), -1);
    EXPECT_FALSE(mail->isChangeReceiveType());
    mail->setReceiveType(2);
    EXPECT_EQ(mail->getPrevReceiveType(), 0);
    EXPECT_TRUE(mail->isChangeReceiveType());
    EXPECT_TRUE(mail->getIsReceipt());

    auto* received = new UserMailInfo();  // received before it was loaded
    received->setMailID(18446744073709551615ULL);
    received->setReceiveType(2);
    EXPECT_FALSE(received->isChangeReceiveType());
    UserMailInfoList::shared()->addObject(received);
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(18446744073709551615ULL), received);
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(1), nullptr);
    UserMailInfoList::shared()->removeAllObjects();
    mail->release();
}

TEST_F(TeamStore, TheTitleColourStartsAndResetsAtTheColourTablesDefault) {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->reset();
    EXPECT_EQ(team->getTitleColorID(), 1);
    team->setTitleColorID(9);
    team->setExtUnitCnt(4);
    team->setTeamParam3(7);
    team->setMessage("m");
    team->setReinInfo("1:2");
    team->reset();
    EXPECT_EQ(team->getTitleColorID(), 1);
    EXPECT_EQ(team->getExtUnitCnt(), 0);
    EXPECT_EQ(team->getTeamParam3(), 0);
    EXPECT_EQ(team->getMessage(), "");
    EXPECT_EQ(team->getReinInfo(), "");
}

}  // namespace
