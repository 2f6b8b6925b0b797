// The notices' reading state: the server's read and seen bits (most
// significant bit first), the visit's read and seen lists, the unread and
// new tests over a given clock, the reading step of a detail and the report
// queued when the notice list is left (merged into a waiting one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/Ref.h"
#include "common/CommonUtils.h"
#include "master/NoticeMst.h"
#include "player/InformationParameter.h"
#include "player/UserInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MailNoticeRequests.h"
#include "rules/InfoCommon.h"

using engine::RefPtr;

namespace {

// The two types keep the read bits and the seen bits in separate switch records, so a notice can
// be seen without being read.
constexpr int kReadType = 30;
constexpr int kSeenType = 31;

RefPtr<NoticeMst> makeNotice(int id, int switchIndex) {
    RefPtr<NoticeMst> notice(NoticeMst::create());
    // The RefPtr adds its own reference to the one from create, and the release drops that first
    // one. The returned pointer is then the only holder, and the notice goes with it.
    notice->release();
    notice->setNoticeId(id);
    notice->setSwitchType(kReadType);
    notice->setSwitchTypeNew(kSeenType);
    notice->setSwitchIndex(switchIndex);
    notice->setDispDate("2016-03-01 12:00:00");
    notice->setNewStartDate("2016-03-01 00:00:00");
    notice->setNewEndDate("2016-03-08 00:00:00");
    return notice;
}

// The record is stored under its type. Tests call this again for the same type to change the bits,
// and the later text is the one that counts.
void setSwitch(long long type, const std::string& bits) {
    auto* record = new UserSwitchInfo();
    record->setGroupID(type);
    record->setValue(bits);
    UserSwitchInfoList::shared()->addObject(type, record);
}

class InfoCommonTest : public tv2test::GameTestFixture {
protected:
    InformationParameter* state() { return InformationParameter::shared(); }
    static NoticeReadUpdateRequest* waiting() {
        // The lookup goes by request id and returns a general request, so the result is null when
        // nothing of this kind is waiting.
        return dynamic_cast<NoticeReadUpdateRequest*>(ConnectRequestList::shared()->getObjectRequestID("cuKwx5rF"));
    }
    // The request queue is shared by the whole process. It is emptied while the fixture's world
    // still stands, so that a queued report cannot be counted by the next test.
    void TearDown() override {
        ConnectRequestList::shared()->removeAllObjects();
        tv2test::GameTestFixture::TearDown();
    }
};

// ---------------------------------------------------------------- the bits

struct BitCase {
    const char* name;
    // 0 selects the notice's read type, 1 its seen type, and other values fall back to the record
    // of type 0.
    int kind;
    int index;
    bool readRecord;  // a record of the read type "0400"
    bool seenRecord;  // a record of the seen type "0400"
    bool expected;
};

class InfoCommonBitTest : public InfoCommonTest, public ::testing::WithParamInterface<BitCase> {};

// Each character is a hex digit holding four switches, highest bit first. Index 5 is digit 5 / 4 =
// 1 and bit 5 % 4 = 1 within it. In "0400" that digit is 4, or 0100, so the bit is set, while
// indexes 4 and 6 on either side are clear. Four digits end at index 15, so 16 is past the end and
// reads as not set.
TEST_P(InfoCommonBitTest, TheBitOfTheSwitchIndexInTheKindsSwitchRecord) {
    const BitCase& c = GetParam();
    // Both records carry the same bits, so only the choice of record can change the answer. With
    // neither flag set there is no record at all, which must read as not set.
    if (c.readRecord) setSwitch(kReadType, "0400");
    if (c.seenRecord) setSwitch(kSeenType, "0400");
    RefPtr<NoticeMst> notice = makeNotice(1, c.index);
    EXPECT_EQ(InfoCommon::isSwitchValidNotice(notice.get(), c.kind), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoCommonBitTest,
    ::testing::Values(BitCase{"Index5IsTheSecondDigitsFour", 0, 5, true, false, true},
                      BitCase{"Index4IsNotSet", 0, 4, true, false, false},
                      BitCase{"Index6IsNotSet", 0, 6, true, false, false},
                      BitCase{"Index16IsPastTheEnd", 0, 16, true, false, false},
                      BitCase{"NoRecordOfTheTypeIsNotSet", 0, 5, false, false, false},
                      BitCase{"Kind0ReadsTheReadType", 0, 5, true, false, true},
                      BitCase{"Kind0IgnoresTheSeenType", 0, 5, false, true, false},
                      BitCase{"Kind1ReadsTheSeenType", 1, 5, false, true, true},
                      BitCase{"Kind1IgnoresTheReadType", 1, 5, true, false, false},
                      BitCase{"OtherKindsReadType0", 2, 5, true, true, false}),
    [](const ::testing::TestParamInfo<BitCase>& info) { return std::string(info.param.name); });

// With a record of type 0 present, the unknown kind 7 finds its bit. The last table case gives the
// other half: without that record, the read and seen records do not help. A null notice is
// answered with false.
TEST_F(InfoCommonTest, OtherKindsReadTheRecordOfType0) {
    setSwitch(0, "0400");
    RefPtr<NoticeMst> notice = makeNotice(1, 5);
    EXPECT_TRUE(InfoCommon::isSwitchValidNotice(notice.get(), 7));
    EXPECT_FALSE(InfoCommon::isSwitchValidNotice(nullptr, 0));
}

// ---------------------------------------------------------------- unread and new

TEST_F(InfoCommonTest, ANoticeIsNewFromItsNewStartUpToNotIncludingItsEnd) {
    RefPtr<NoticeMst> notice = makeNotice(7, 5);
    // The limits come from the same conversion that turns date texts into times, so the comparison
    // does not depend on the time zone of the machine.
    const long long start = CommonUtils::convertToTime(notice->getNewStartDate());
    const long long end = CommonUtils::convertToTime(notice->getNewEndDate());
    ASSERT_LT(start, end);
    EXPECT_FALSE(InfoCommon::checkNewDisp(notice.get(), start - 1));
    EXPECT_TRUE(InfoCommon::checkNewDisp(notice.get(), start));
    EXPECT_TRUE(InfoCommon::checkNewDisp(notice.get(), end - 1));
    EXPECT_FALSE(InfoCommon::checkNewDisp(notice.get(), end));
    notice->setNewStartDate("");
    EXPECT_FALSE(InfoCommon::checkNewDisp(notice.get(), start)) << "no new period: never new";
}

TEST_F(InfoCommonTest, SeenInThisVisitOrWithItsSeenBitANoticeIsNotNew) {
    RefPtr<NoticeMst> notice = makeNotice(7, 5);
    // One minute into a period of a week, so the dates stay fulfilled and only the seen state can
    // change the answers below.
    const long long now = CommonUtils::convertToTime(notice->getNewStartDate()) + 60;
    ASSERT_TRUE(InfoCommon::checkNewDisp(notice.get(), now));
    state()->addUnNewNoticeIdList(7);
    EXPECT_FALSE(InfoCommon::checkNewDisp(notice.get(), now));
    // The visit's list is emptied first, so that the next false can come only from the server's
    // bit.
    state()->removeUnNewNoticeIdList();
    setSwitch(kSeenType, "04");
    EXPECT_FALSE(InfoCommon::checkNewDisp(notice.get(), now));
    setSwitch(kReadType, "04");
    setSwitch(kSeenType, "00");
    EXPECT_TRUE(InfoCommon::checkNewDisp(notice.get(), now)) << "the read bit says nothing of the new mark";
}

// Either source is enough to make a notice read: the visit's own list or the bit in the read
// record. The list is cleared between the two, so each is tested alone.
TEST_F(InfoCommonTest, ReadInThisVisitOrWithItsReadBitANoticeIsNotUnread) {
    RefPtr<NoticeMst> notice = makeNotice(7, 5);
    EXPECT_TRUE(InfoCommon::checkUnreadNotice(notice.get()));
    state()->addReadNoticeIdList(7);
    EXPECT_FALSE(InfoCommon::checkUnreadNotice(notice.get()));
    state()->removeReadNoticeIdList();
    setSwitch(kReadType, "04");
    EXPECT_FALSE(InfoCommon::checkUnreadNotice(notice.get()));
    // One digit holds indexes 0 to 3 only, so index 5 has no bit here.
    setSwitch(kReadType, "0");
    EXPECT_TRUE(InfoCommon::checkUnreadNotice(notice.get())) << "an index past the text counts as unread";
}

// ---------------------------------------------------------------- the lists

TEST_F(InfoCommonTest, EachListHoldsAnIdOnceInTheOrderAddedAndJoinsThemWithCommas) {
    // Repeats are dropped and the first place is kept: 3, 1, 3, 2, 1 becomes 3,1,2.
    for (int id : {3, 1, 3, 2, 1}) state()->addReadNoticeIdList(id);
    EXPECT_EQ(state()->countReadNoticeIdList(), 3);
    EXPECT_EQ(state()->createNoticeInfo(), "3,1,2");
    EXPECT_TRUE(state()->findNoticeIdFromList(2));
    EXPECT_FALSE(state()->findNoticeIdFromList(4));
    EXPECT_EQ(state()->createUnNewNoticeInfo(), "") << "the seen list is its own";
    state()->addUnNewNoticeIdList(9);
    state()->addUnNewNoticeIdList(9);
    EXPECT_EQ(state()->createUnNewNoticeInfo(), "9");
    EXPECT_TRUE(state()->findUnNewNoticeIdFromList(9));
    state()->removeReadNoticeIdList();
    EXPECT_EQ(state()->countReadNoticeIdList(), 0);
    EXPECT_EQ(state()->countUnNewNoticeIdList(), 1);
}

// ---------------------------------------------------------------- reading

TEST_F(InfoCommonTest, ReadingAddsTheIdUnlessTheYearRecordHasItsBit) {
    // The switch index is 5, which "0400" has set. The id 12 is what goes into the list, so the
    // two numbers cannot be mixed up unnoticed.
    RefPtr<NoticeMst> notice = makeNotice(12, 5);
    EXPECT_EQ(InfoCommon::getTargetYear(notice.get()), 2016);
    auto* year2015 = new UserNoticeInfo();
    year2015->setTargetYear(2015);
    year2015->setNoticeInfo("0400");
    UserNoticeInfoList::shared()->addObject(year2015);
    year2015->release();
    EXPECT_TRUE(InfoCommon::markRead(notice.get())) << "another year's bit does not count";
    EXPECT_TRUE(InfoCommon::markRead(notice.get()));
    EXPECT_EQ(state()->createNoticeInfo(), "12") << "read twice, listed once";

    // Emptied so that the count of 0 at the end shows that the refused reading added nothing.
    state()->removeReadNoticeIdList();
    auto* year2016 = new UserNoticeInfo();
    year2016->setTargetYear(2016);
    year2016->setNoticeInfo("0400");
    UserNoticeInfoList::shared()->addObject(year2016);
    year2016->release();
    EXPECT_FALSE(InfoCommon::markRead(notice.get()));
    EXPECT_EQ(state()->countReadNoticeIdList(), 0);
}

// ---------------------------------------------------------------- leaving

TEST_F(InfoCommonTest, LeavingWithNothingReadOrSeenQueuesNothing) {
    // A user id is set, so the refusal can only come from the empty lists.
    UserInfo::shared()->setUserID("100200300");
    EXPECT_FALSE(InfoCommon::queueReadState({}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

// The ids passed in join the seen list before the report is made. That list already holds 5, so 6
// and 5 turn it into 5,6, while the read list keeps its own order of 12,4.
TEST_F(InfoCommonTest, LeavingQueuesOneRequestWithBothListsAndEmptiesThem) {
    UserInfo::shared()->setUserID("100200300");
    state()->addReadNoticeIdList(12);
    state()->addReadNoticeIdList(4);
    state()->addUnNewNoticeIdList(5);
    EXPECT_TRUE(InfoCommon::queueReadState({6, 5}));
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    NoticeReadUpdateRequest* request = waiting();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->getReadNoticeInfo(), "12,4");
    EXPECT_EQ(request->getNewNoticeInfo(), "5,6");
    // The body exists only after create, so this call has to come before the text is read.
    request->create();
    const std::string body = request->getPlainBody();
    EXPECT_NE(body.find(R"("OnWEVMLa":[{"T134tP4K":"12,4","3Ho0TrhA":"5,6"}])"), std::string::npos) << body;
    // The ids now belong to the waiting request. Left in the lists, they would be reported again
    // on the next visit.
    EXPECT_EQ(state()->countReadNoticeIdList(), 0);
    EXPECT_EQ(state()->countUnNewNoticeIdList(), 0);
}

// The second call finds the first request still waiting and adds to it instead of queueing
// another. The read ids 1 and then 2, 1 merge to 1,2, and the seen ids to 10,11.
TEST_F(InfoCommonTest, ASecondVisitBeforeTheStepSceneSendsOneRequestWithBothVisitsIds) {
    UserInfo::shared()->setUserID("100200300");
    state()->addReadNoticeIdList(1);
    ASSERT_TRUE(InfoCommon::queueReadState({10}));
    state()->addReadNoticeIdList(2);
    // The first call emptied the visit's list, so 1 is accepted there again. It is the merge into
    // the waiting request that has to drop the repeat.
    state()->addReadNoticeIdList(1);
    ASSERT_TRUE(InfoCommon::queueReadState({11}));
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_EQ(waiting()->getReadNoticeInfo(), "1,2");
    EXPECT_EQ(waiting()->getNewNoticeInfo(), "10,11");
}

TEST_F(InfoCommonTest, WithoutAUserIdNothingIsQueuedAndTheListsAreKept) {
    UserInfo::shared()->setUserID("");
    state()->addReadNoticeIdList(3);
    EXPECT_FALSE(InfoCommon::queueReadState({8}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(state()->createNoticeInfo(), "3");
    // The id passed in is kept in the seen list although the call was refused, so a notice shown
    // now is not lost to a later report.
    EXPECT_EQ(state()->createUnNewNoticeInfo(), "8");
    UserInfo::shared()->setUserID("100200300");
    // An empty argument is enough here, because the lists still hold 3 and 8 from the refused
    // call.
    EXPECT_TRUE(InfoCommon::queueReadState({}));
    EXPECT_EQ(waiting()->getReadNoticeInfo(), "3");
    EXPECT_EQ(waiting()->getNewNoticeInfo(), "8");
}

}  // namespace
