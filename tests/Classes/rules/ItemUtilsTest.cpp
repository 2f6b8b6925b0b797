/*
 * Checks the rules for what a player holds: how stacks fill box frames, whether a gain still fits,
 * how many pieces can be carried, and how things are counted, named and priced by common type.
 * SetUp defines the maxima and one item and one material record; the cases then add stacks,
 * balances or units to the shared lists that ItemUtils reads. Those lists keep their content
 * within a test, so table-driven cases that add records empty the list at the start of each round.
 */
#include <climits>

#include "RulesFixture.h"
#include "rules/ItemUtils.h"

namespace {

constexpr int kItem = 500;       // 10 pieces per frame, carry limit 5
constexpr int kNoRecord = 501;   // held, but no master record
constexpr int kMaterial = 600;   // 10 pieces per frame

// Items hold at most 99 per stack; the box has 10 frames.
class ItemUtilsTest : public RulesFixture {
protected:
    // The base set-up comes first, since the constants, the team level and the records build on
    // it. The 10 and 30 given to teamLevel come back as the frame maxima for items and spheres.
    void SetUp() override {
        RulesFixture::SetUp();
        defineConstant("MAX_ITEM_CNT", "99");
        defineConstant("MAX_MATERIAL_ITEM_CNT", "999");
        defineConstant("MAX_SPHERE_CNT", "50");
        defineConstant("MAX_IMPORTANT_ITEM_CNT", "9999");
        teamLevel(100, 10, 30);
        auto* item = new ItemMst();
        item->setItemID(kItem);
        item->setName("Potion");
        item->setAbbrName("Pot");
        item->setFrameLimit(10);
        // Carry limit text of two parts, from which the cases expect a limit of 5 carried pieces.
        item->setCarryFrameLimit("0:5");
        ItemMstList::shared()->addObject(kItem, item);
        auto* material = new ElementItemMst();
        material->setItemID(kMaterial);
        material->setFrameLimit(10);
        ElementItemMstList::shared()->addObject(kMaterial, material);
    }
    // A stack of the summoner with its frame fields as the reader sets them.
    static UserItemInfo* stack(int kind, int id, int count, int summoner = 1, int frameLimit = 10) {
        // The default frame limit of 10 matches both master records. A stack without a record has
        // to pass 0, or its frame fields would disagree with the master data.
        auto* s = new UserItemInfo();
        s->setItemKind(kind);
        s->setItemId(id);
        s->setSummonerId(summoner);
        s->setPossession(count, frameLimit);
        UserItemInfoList::shared()->addObject(s);
        return s;
    }
};

// Pieces are divided by the frame limit of 10 and rounded up, so 10 fill one frame, 11 need two
// and 25 need three, while 0 take none.
TEST_F(ItemUtilsTest, PiecesTakeWholeFrames) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {25, 3}};
    for (auto [pieces, frames] : cases) {
        EXPECT_EQ(ItemUtils::getFrameNumFromPossession(20, kItem, pieces), frames) << pieces;
    }
    // Types 20 and 22 have the same maximum of 10, spheres (21) have 30, and type 23 is in effect
    // unlimited. Type 30 takes no frames and gives 0.
    EXPECT_EQ(ItemUtils::getFrameMax(20), 10);
    EXPECT_EQ(ItemUtils::getFrameMax(22), 10);
    EXPECT_EQ(ItemUtils::getFrameMax(21), 30);
    EXPECT_EQ(ItemUtils::getFrameMax(23), 2147483647);
    EXPECT_EQ(ItemUtils::getFrameMax(30), 0);
    // The stack maximum goes by type alone: id 12345 has no record here and still gets 999.
    EXPECT_EQ(ItemUtils::getItemMax(22, 12345), 999);
    EXPECT_EQ(ItemUtils::getItemMax(30, 1), 0);
}

// 25 pieces split into frames of 10, 10 and 5, numbered from 1 within each stack. Exactly 20
// pieces give two full frames and no empty third one.
TEST_F(ItemUtilsTest, AStackBecomesOneEntryPerFrame) {
    UserItemInfo* s25 = stack(20, kItem, 25);
    UserItemInfo* s20 = stack(22, kMaterial, 20);
    const engine::RefVector<UserItemInfoByFrame> frames = ItemUtils::convertUserItem2FrameList({s25, s20});
    ASSERT_EQ(frames.size(), 5u);
    const int expected[][3] = {{kItem, 1, 10}, {kItem, 2, 10}, {kItem, 3, 5}, {kMaterial, 1, 10}, {kMaterial, 2, 10}};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames.at(i)->getItemId(), expected[i][0]);
        EXPECT_EQ(frames.at(i)->getFrameNo(), expected[i][1]);
        EXPECT_EQ(frames.at(i)->getCount(), expected[i][2]);
    }
    // The edit form keeps one entry per stack with the whole count, and its frame number is 1.
    const engine::RefVector<UserItemInfoByFrame> edit = ItemUtils::convertUserItem2EditList({s25, s20});
    ASSERT_EQ(edit.size(), 2u);
    EXPECT_EQ(edit.at(0)->getCount(), 25);
    EXPECT_EQ(edit.at(1)->getFrameNo(), 1);
    // The third frame leads back to the very stack it was cut from, compared by pointer, not to a
    // copy.
    EXPECT_EQ(ItemUtils::convertFrame2UserItem(frames.at(2)), s25);
}

struct IncCase {
    const char* what;
    int held;     // the summoner's stack, -1 for none
    int other;    // frames used by another stack of the summoner
    int add;
    bool fits;
    // 0 means the gain fits, 1 that it would exceed the stack maximum, and 2 that there are not
    // enough frames.
    int reason;
};

// Items and materials fill the same 10 frames. With 3 pieces held and 9 frames used elsewhere,
// adding 7 fills the open frame to 10 and fits, while adding 8 makes 11 pieces, needs a second
// frame and fails. In the first case both limits are broken and reason 1 is reported, because the
// maximum is checked first.
TEST_F(ItemUtilsTest, RoomForAGainChecksTheStackMaximumThenTheFrames) {
    const IncCase cases[] = {
        {"existing 95 + 5 over 99, frames never looked at", 95, 20, 5, false, 1},
        {"no stack, 150 over 99", -1, 0, 150, false, 1},
        {"no stack, 99 in 10 free frames", -1, 0, 99, true, 0},
        {"no stack, 11 needs 2 frames, 1 free", -1, 9, 11, false, 2},
        {"full box, the last frame still has room", 3, 9, 7, true, 0},
        {"full box, a new frame needed", 3, 9, 8, false, 2},
    };
    for (const IncCase& c : cases) {
        SCOPED_TRACE(c.what);
        UserItemInfoList::shared()->removeAllObjects();
        if (c.held >= 0) stack(20, kItem, c.held);
        // Ten pieces fill one material frame, so this uses up exactly the wanted number of frames.
        if (c.other > 0) stack(22, kMaterial, c.other * 10);
        // Starting at -1 shows that the function writes the reason on success too, where it has to
        // be 0.
        int reason = -1;
        EXPECT_EQ(ItemUtils::isIncUserItem(20, kItem, c.add, 1, &reason), c.fits);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(ItemUtils::isIncUserItem(20, kItem, c.add, 1), c.fits);  // no place for the reason
    }
}

// The frame limit is 0 without a record, so the frame count must come out as 0 instead of dividing
// by it. A gain is still refused, with reason 2: 7 + 1 = 8 is well below the stack maximum of 99.
// None of the 7 held pieces can be carried.
TEST_F(ItemUtilsTest, AnItemWithoutARecordTakesNoFramesAndNeverFits) {
    stack(20, kNoRecord, 7, 1, 0);
    EXPECT_EQ(ItemUtils::getItemFrameLimit(20, kNoRecord), 0);
    EXPECT_EQ(ItemUtils::getFrameNumFromPossession(20, kNoRecord, 7), 0);
    int reason = -1;
    EXPECT_FALSE(ItemUtils::isIncUserItem(20, kNoRecord, 1, 1, &reason));
    EXPECT_EQ(reason, 2);
    EXPECT_EQ(ItemUtils::getCarryCnt(kNoRecord, 1), 0);
}

// The result is the smaller of the held count and the limit: 7 held gives 5, 3 held gives 3. Only
// the given summoner's pieces count.
TEST_F(ItemUtilsTest, CarriedPiecesAreCappedByTheCarryLimit) {
    stack(20, kItem, 7);
    EXPECT_EQ(ItemUtils::getItemHaveCountWithFunctionType(20, kItem, 1), 7);
    EXPECT_EQ(ItemUtils::getCarryCnt(kItem, 1), 5);
    EXPECT_EQ(ItemUtils::getCarryCnt(kItem, 2), 0);  // summoner 2 holds none
    UserItemInfoList::shared()->removeAllObjects();
    stack(20, kItem, 3);
    EXPECT_EQ(ItemUtils::getCarryCnt(kItem, 1), 3);
}

struct OverflowCase {
    const char* what;
    // Kept as text because constants are defined as text, and because one case needs a maximum
    // that doesn't fit in an int.
    const char* max;
    int held;
    int add;
    bool over;
};

// Reaching the maximum exactly is not an overflow: 900 + 100 = 1000 passes and 900 + 101 does not.
// 4294967396 is 2^32 + 100, so cutting it to 32 bits would leave 100 and wrongly report 200 as
// over. 2147483600 + 100 would turn negative in 32 bits and wrongly pass.
TEST_F(ItemUtilsTest, OverflowTestsCompareWholeMaximaAndSumsIn64Bits) {
    const OverflowCase cases[] = {
        {"below", "1000", 900, 100, false},
        {"above", "1000", 900, 101, true},
        {"a gain of 0 only when already above", "1000", 1000, 0, false},
        {"already above", "1000", 1001, 0, true},
        {"a maximum past 32 bits is not cut to its low bits", "4294967396", 200, 0, false},
        {"the sum does not wrap", "2147483647", 2147483600, 100, true},
    };
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The balances of types 30 and 33 are added anew in each round, so the old records have to
        // go first.
        UserPointInfoList::shared()->removeAllObjects();
        defineConstant("MAX_ZOD_CNT", c.max);
        defineConstant("MAX_ACHIEVEMENT_P_CNT", c.max);
        balance(30, 0, c.held);
        balance(33, 0, c.held);
        EXPECT_EQ(ItemUtils::checkZodOverflow(c.add), c.over);
        EXPECT_EQ(ItemUtils::checkAchievePtOverflow(c.add), c.over);
    }
}

TEST_F(ItemUtilsTest, RecordsNamesAndSellPricesByCommonType) {
    EXPECT_EQ(ItemUtils::getItemName(20, kItem), "Potion");
    EXPECT_EQ(ItemUtils::getItemAbbrName(20, kItem), "Pot");
    EXPECT_EQ(ItemUtils::getItemName(20, kNoRecord), "");
    EXPECT_EQ(ItemUtils::getItemMst(30, kItem), nullptr);
    EXPECT_EQ(ItemUtils::getItemMst(22, kMaterial), ElementItemMstList::shared()->getObject(kMaterial));

    // Both price rows apply to type 20. The row that names the item's id decides, giving 500,
    // although the row worth 100 was added before it.
    auto* byRarity = new PointExchangeMst();
    byRarity->setTargetType(20);
    byRarity->setConditionType(1);
    byRarity->setConditionValue(0);
    byRarity->setPointType(30);
    byRarity->setValue(100);
    PointExchangeMstList::shared()->addObject(byRarity);
    auto* byId = new PointExchangeMst();
    byId->setTargetType(20);
    byId->setConditionType(2);
    byId->setConditionValue(kItem);
    byId->setPointType(30);
    byId->setValue(500);
    PointExchangeMstList::shared()->addObject(byId);
    EXPECT_EQ(ItemUtils::getSellZod(ItemUtils::getItemMst(20, kItem)), 500);
    EXPECT_EQ(ItemUtils::getSellZod(ItemUtils::getItemMst(22, kMaterial)), 0);  // no rows of type 22
    EXPECT_EQ(ItemUtils::getSellZod(nullptr), 0);
    EXPECT_TRUE(ItemUtils::isRemoveEditData(-1));
    EXPECT_TRUE(ItemUtils::isRemoveFilterData(-2));
}

TEST_F(ItemUtilsTest, OwnedCountsByCommonTypeAndSummoner) {
    addUserUnit("1", 10, 1);
    addUserUnit("2", 10, 2);
    addUserUnit("3", 11, 1);
    // The owned arms below get only an arms id, so the summoner has to come from these master
    // records. The first pair fixes the element type for the braces after it.
    for (auto [armsId, summoner] : {std::pair{3001, 1}, {3002, 2}}) {
        auto* mst = new ArmsMst();
        mst->setArmsID(armsId);
        mst->setSummonerID(summoner);
        ArmsMstList::shared()->addObject(armsId, mst);
    }
    for (int armsId : {3001, 3001, 3002}) {
        auto* a = new UserArmsInfo();
        a->setArmsId(armsId);
        UserArmsInfoList::shared()->addObject(a);
    }
    // Every owned sphere is an entry of its own with its own summoner, so three entries of sphere
    // 700 count as 3 in all, 2 for summoner 1 and 1 for summoner 2.
    for (auto [id, summoner] : {std::pair{"71", 1}, {"72", 1}, {"73", 2}}) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->setSphereId(700);
        s->setSummonerId(summoner);
        UserSphereInfoList::shared()->addObject(id, s);
    }
    stack(20, kItem, 7, 1);
    stack(20, kItem, 4, 2);
    const struct {
        int type, id;
        int all, forType1, forType2;
    } cases[] = {
        {10, 10, 2, 1, 1},
        {11, 3001, 2, 2, 0},
        {11, 3002, 1, 1, 1},
        {21, 700, 3, 2, 1},
        {20, kItem, 7, 7, 4},  // the first stack for the plain count
        {30, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Joins type and id into one number for the failure message, for example 200500 for type
        // 20 and id 500.
        SCOPED_TRACE(c.type * 10000 + c.id);
        EXPECT_EQ(ItemUtils::getItemHaveCount(c.type, c.id), c.all);
        EXPECT_EQ(ItemUtils::getItemHaveCountWithFunctionType(c.type, c.id, 1), c.forType1);
        EXPECT_EQ(ItemUtils::getItemHaveCountWithFunctionType(c.type, c.id, 2), c.forType2);
    }
    // The stacks of both summoners use the same box: 7 pieces take one frame and 4 pieces another.
    EXPECT_EQ(ItemUtils::getFrameNum(20), 2);
}

}  // namespace
