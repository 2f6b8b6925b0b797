/*
 * Checks how replies fill the four notice lists and the announcement text. Most tests parse a
 * prepared reply by name and then read the shared lists, while the last one drives the group
 * readers call by call. A group that is present empties its own list and refills it in reply
 * order; a list whose group is absent keeps its records. Because the lists are shared, a second
 * parse in one test works on what the first one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "master/NoticeMst.h"
#include "protocol/response/NoticeResponses.h"

namespace {

// Replies with the notice groups and the announcement through the parser.
class NoticeReaders : public ReplyFixtureTest {
protected:
    // A notice of that id handed to a list.
    static NoticeMst* addNotice(NoticeMstList* list, int id) {
        NoticeMst* notice = NoticeMst::create();
        notice->setNoticeId(id);
        list->addObject(notice);
        // The pointer lets a test check later that a list still holds this very object and not an
        // equal one.
        return notice;
    }
    // Keeps the order of the list, so a comparison of ids checks the order as well.
    static std::vector<int> ids(const NoticeMstList* list) {
        std::vector<int> out;
        for (const NoticeMst* n : *list) out.push_back(n->getNoticeId());
        return out;
    }
};

TEST_F(NoticeReaders, ANewGroupReplacesOnlyTheNewListInReplyOrder) {
    addNotice(NoticeMstNewList::shared(), 1);
    const NoticeMst* old = addNotice(NoticeMstOldList::shared(), 2);
    const NoticeMst* open = addNotice(NoticeMstOpenList::shared(), 3);
    const NoticeMst* yet = addNotice(NoticeMstOpenYetList::shared(), 4);
    ASSERT_TRUE(parse("notice_groups"));

    // Notice 1 is gone: the group replaced the list instead of adding to it.
    EXPECT_EQ(ids(NoticeMstNewList::shared()), (std::vector<int>{901, 902}));
    ASSERT_EQ(NoticeMstOldList::shared()->getCount(), 1);
    // Comparing pointers shows that the list was left alone, where a rebuilt list with equal ids
    // would pass a check of ids only.
    EXPECT_EQ(NoticeMstOldList::shared()->getObject(0), old);
    ASSERT_EQ(NoticeMstOpenList::shared()->getCount(), 1);
    EXPECT_EQ(NoticeMstOpenList::shared()->getObject(0), open);
    ASSERT_EQ(NoticeMstOpenYetList::shared()->getCount(), 1);
    EXPECT_EQ(NoticeMstOpenYetList::shared()->getObject(0), yet);
    EXPECT_EQ(AnnounceMst::shared()->getInfo(), "Welcome back to Korvan.");
}

TEST_F(NoticeReaders, EveryFieldOfANoticeIsReadIntoItsOwnProperty) {
    ASSERT_TRUE(parse("notice_groups"));
    // Asserted, not just expected, since both records are dereferenced below.
    ASSERT_EQ(NoticeMstNewList::shared()->getCount(), 2);
    const NoticeMst* n = NoticeMstNewList::shared()->getObject(0);
    EXPECT_EQ(n->getNoticeType(), 2);
    EXPECT_EQ(n->getPlatform(), "android");
    EXPECT_EQ(n->getCaption(), "Summer festival");
    EXPECT_EQ(n->getPriority(), 5);
    EXPECT_EQ(n->getDispDate(), "2026/08/01");
    EXPECT_EQ(n->getStartDate(), "2026-08-01 00:00:00");
    EXPECT_EQ(n->getEndDate(), "2026-08-31 23:59:59");
    EXPECT_EQ(n->getInitStartDate(), "2026-08-01 00:00:00");
    EXPECT_EQ(n->getInitEndDate(), "2026-08-07 23:59:59") << "its own value, not the end date";
    EXPECT_EQ(n->getNewStartDate(), "2026-08-01 00:00:00");
    EXPECT_EQ(n->getNewEndDate(), "2026-08-03 23:59:59");
    EXPECT_EQ(n->getOpenStartDate(), "2026-08-02 00:00:00");
    EXPECT_EQ(n->getOpenEndDate(), "2026-08-30 00:00:00");
    EXPECT_EQ(n->getOpenDescription(), "Open now");
    EXPECT_EQ(n->getPageType(), 3);
    EXPECT_EQ(n->getUrl(), "https://tv2-notice.invalid/901");
    EXPECT_EQ(n->getSwitchType(), 1);
    EXPECT_EQ(n->getSwitchTypeNew(), 2);
    EXPECT_EQ(n->getSwitchIndex(), 17);
    EXPECT_TRUE(n->getPopupFlg()) << "2 is a set flag";
    EXPECT_EQ(n->getPopupStartDate(), "2026-08-01 00:00:00");
    EXPECT_EQ(n->getPopupEndDate(), "2026-08-02 00:00:00");
    EXPECT_EQ(n->getBannerImg(), "banner_901.png");
    EXPECT_EQ(n->getNoticeImgId(), 10);
    EXPECT_EQ(n->getSceneID(), 3000);

    const NoticeMst* second = NoticeMstNewList::shared()->getObject(1);
    EXPECT_FALSE(second->getPopupFlg());
    EXPECT_EQ(second->getPlatform(), "") << "a member the record lacks keeps its empty start";
    EXPECT_EQ(second->getSceneID(), 0);
}

TEST_F(NoticeReaders, ANoticeOfIconIdZeroTakesTheIconOfItsType) {
    auto* icon = new NoticeImgMst();
    icon->setNoticeImgId(4);
    icon->setImageName("notice_icon_maint.png");
    // The table holds icon 4 only. The reply's second notice reaches it through its type, while
    // the first names icon 10 itself and gets an empty name.
    NoticeImgMstList::shared()->addObject(4, icon);
    ASSERT_TRUE(parse("notice_groups"));
    const NoticeMst* maintenance = NoticeMstNewList::shared()->getObject(1);
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(NoticeImgMstList::shared()->getNoticeIconName(maintenance), "notice_icon_maint.png");
    EXPECT_EQ(NoticeImgMstList::shared()->getNoticeIconName(NoticeMstNewList::shared()->getObject(0)), "")
        << "icon 10 is not in the table";
}

TEST_F(NoticeReaders, AnAnnouncementGroupWithoutInfoLeavesTheTextEmpty) {
    ASSERT_TRUE(parse("notice_groups"));
    // Makes sure a text is there first, so the empty one below is the work of the second reply.
    ASSERT_EQ(AnnounceMst::shared()->getInfo(), "Welcome back to Korvan.");
    ASSERT_TRUE(parse("notice_groups_old"));
    EXPECT_EQ(AnnounceMst::shared()->getInfo(), "");
    EXPECT_EQ(ids(NoticeMstOldList::shared()), std::vector<int>{801});
    EXPECT_EQ(ids(NoticeMstNewList::shared()), (std::vector<int>{901, 902})) << "a reply without the group keeps it";
}

// Each group fills its own list; the four readers share the field reading.
TEST_F(NoticeReaders, EachGroupReaderFillsItsOwnList) {
    struct Case {
        // A function that makes the reader, not a reader, so that each pass of the loop gets a
        // fresh one. The lambdas capture nothing and therefore convert to this plain pointer.
        BaseResponse* (*make)();
        NoticeMstList* list;
    };
    const Case cases[] = {
        {[]() -> BaseResponse* { return new NoticeMstNewResponse(); }, NoticeMstNewList::shared()},
        {[]() -> BaseResponse* { return new NoticeMstOldResponse(); }, NoticeMstOldList::shared()},
        {[]() -> BaseResponse* { return new NoticeMstOpenResponse(); }, NoticeMstOpenList::shared()},
        {[]() -> BaseResponse* { return new NoticeMstOpenYetResponse(); }, NoticeMstOpenYetList::shared()},
    };
    for (const Case& c : cases) {
        // A leftover record makes the emptying visible; on a list that was already empty the check
        // below would prove nothing.
        addNotice(c.list, 5);
        // adoptRef takes over the reference that came with new, so the reader is released at the
        // end of each pass.
        auto reader = engine::adoptRef(c.make());
        reader->onReadStarted();
        EXPECT_EQ(c.list->getCount(), 0) << "emptied when the group starts";
        // The calls follow the parser's order: start, the fields of each record, finish. Record 0
        // has two fields and record 1 has one, and the last argument is true on the final field of
        // each, which closes the record.
        reader->readParam(0, 0, "xJNom6i0", "61", false);
        reader->readParam(0, 1, "Hl7S4ldK", "3", true);
        reader->readParam(1, 0, "xJNom6i0", "62", true);
        reader->onReadFinished();
        EXPECT_EQ(ids(c.list), (std::vector<int>{61, 62}));
        // The type came with record 0's second field, so both fields must have landed in the same
        // notice.
        EXPECT_EQ(c.list->getObject(0)->getNoticeType(), 3);
    }
    EXPECT_EQ(NoticeMstNewList::shared()->getCount(), 2) << "the later readers left it alone";
}

}  // namespace
