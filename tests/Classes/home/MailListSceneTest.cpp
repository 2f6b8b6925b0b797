// The present box and its detail dialog against the loopback game server:
// the list's layouts in an archive of the test's own (readable below), the
// buttons' frames on a solid texture (a GL context is made current), the
// texts the screens show. Rows drawn seven a frame, the empty box, the
// receipt order of receive-all and delete, the back rule, the refusal, the
// receipt with its marks' steps and the receive maps of a visit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "common/Coord.h"
#include "core/Touch.h"
#include "home/HomeScenes.h"
#include "home/MailDetailScene.h"
#include "home/MailListScene.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/UserMailInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MailNoticeRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/ScaleGameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The server files replies under these ids, and sentReceiptTypes picks the receipts out of
// everything received by the second one.
constexpr const char* kListId = "37xKewBa";
constexpr const char* kReceiptId = "YLGBH73e";

// x, y, width, height, font size, control name.
const std::vector<std::string> kListLayout = {
    "20,250,600,120,10,base_panel",          "20,250,600,130,10,panel_area",
    "36,262,96,96,10,present_thum",           "150,262,330,40,24,present_name",
    "150,320,440,30,20,present_note",         "150,312,440,4,10,frame_division_line",
    "500,262,100,40,10,receive_btn",          "0,240,640,700,10,clip_area",
    "0,240,640,700,10,scroll_area",           "620,240,10,700,10,scroll_bar",
};
// The growth test depends on two heights in this layout and the present layout: clip_area is 200
// high and obj_offset 100.
const std::vector<std::string> kDetailLayout = {
    "40,200,560,640,10,present_detail_frame", "60,210,520,50,26,present_title",
    "60,270,520,30,20,received_time",         "60,300,0,0,10,present_desc",
    "330,740,280,84,10,present_receive_btn",  "30,740,280,84,10,present_back_btn",
    "180,740,280,84,10,present_center_btn",   "60,700,520,24,18,time_limit_text",
    "60,480,520,200,10,clip_area",            "60,480,520,200,10,scroll_area",
    "590,480,10,200,10,scroll_bar",
};
const std::vector<std::string> kMessageLayout = {"0,10,520,140,20,message_offset"};
const std::vector<std::string> kPresentLayout = {
    "60,480,520,100,10,obj_offset", "60,480,520,100,10,receive_info_frame",
    "10,10,80,80,10,receive_info_thum", "110,20,400,60,22,receive_info_desc",
};
// SetUp gives each of these names the same 80 by 80 frame, so the scenes find their pictures by
// name and a button's centre lies 40 in from its corner.
const std::vector<std::string> kFrames = {
    "btn_square_sub1.png", "btn_square_sub2.png", "txt_mail_acceptance.png", "txt_mail_acceptance_delete.png",
    "btn_middle1.png",     "btn_middle2.png",     "btn_middle_label_receive.png", "btn_middle_label_return.png",
    "mail_received.png",   "mail_not_received.png", "list_plate_line.png",
};

// Each line gets its newline, the last one too; an empty list gives an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// One mail of a reply: id, target info, receive type.
struct MailRow {
    // The id goes out as a JSON string, although it is a number here.
    long long id;
    // Entries of type:id:count, joined by commas. "30:0:10" is 10 Zod, "10:100:9" is nine of unit
    // 100, and an empty string is a mail without contents.
    std::string contents;
    // 0 is a mail still to be received, 2 one already received.
    int receiveType;
};

// The contents go into the JSON text unescaped, so a row must not hold quotes or backslashes.
std::string mailJson(const MailRow& m) {
    return R"({"9eYq4mHD": ")" + std::to_string(m.id) + R"(", "yEi6I3nF": "Mail )" + std::to_string(m.id) +
           R"(", "ZC0msu2L": "A present for you", "97yTNbfr": 2, "zNFAmVsk": 0, "Zh9D4J7g": ")" + m.contents +
           R"(", "FwuzwYW6": "2026/12/31", "86HK8Xbq": )" + std::to_string(m.receiveType) + "}";
}

// Both the list request and the receipt are answered in this shape, so one builder serves both.
// With no mails the array is simply empty, which is how a test says that the box is empty
// afterwards.
gameserver::Reply mailsReply(const std::string& requestId, const std::vector<MailRow>& mails) {
    std::string rows;
    for (const MailRow& m : mails) rows += (rows.empty() ? "" : ",") + mailJson(m);
    return SceneServerFixture::replyOf(R"({"request": ")" + requestId +
                                       R"(", "header": {"e2LPRjc8": "t"}, "body": {"7gTEQZ95": [)" + rows + "]}}");
}

// Ids run from 1 to n and each mail holds a single Zod, so every one of them fits under the cap
// that SetUp leaves.
std::vector<MailRow> plainMails(int n) {
    std::vector<MailRow> mails;
    for (int i = 1; i <= n; ++i) mails.push_back({i, "30:0:1", 0});
    return mails;
}

// The RefPtr takes a reference of its own, so the one from construction is dropped at once and the
// returned pointer is the sole owner. Callers pass UI coordinates; the touch gets the point both
// as given and as converted by Coord::UItoCCS.
RefPtr<Touch> touchAt(const Vec2& p) {
    RefPtr<Touch> touch(new Touch());
    touch->release();
    touch->setTouchInfo(0, p, Coord::UItoCCS(p));
    return touch;
}

// Files a define under its own name, which is how SetUp sets the Zod cap.
void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

class MailBoxTest : public SceneServerFixture {
protected:
    void SetUp() override {
        // The base comes first because the server has to run before a scene can ask for anything.
        // The GL check may skip the test right after it, and then nothing below is built; TearDown
        // checks IsSkipped for that reason.
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The archive is packed under the layout names the two scenes use, and it must be written
        // before the bind below can find it.
        world.pack("mail.cpk", {{MailListScene::LAYOUT, joinLines(kListLayout), "", ""},
                                {MailDetailScene::LAYOUT, joinLines(kDetailLayout), "", ""},
                                {MailDetailScene::MESSAGE_LAYOUT, joinLines(kMessageLayout), "", ""},
                                {MailDetailScene::PRESENT_LAYOUT, joinLines(kPresentLayout), "", ""}});
        FileManager::shared()->bindCpkAndWait("mail.cpk");
        image = tv2test::RenderTestFixture::solidTexture(80, 80, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The fixture keeps a plain pointer to the texture, so it takes a reference here and gives
        // it back in TearDown.
        image->retain();
        std::vector<std::string> frames = kFrames;
        frames.push_back(SpriteButton::LARGE_NORMAL_FRAME);
        frames.push_back(SpriteButton::LARGE_PRESSED_FRAME);
        for (const std::string& name : frames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 80, 80)),
                                                            name);
        // Each line is a key, a comma and the text. The expected strings of the tests are put
        // together from these: "Rina", "x", 9 and "(unit)" become "Rinax9 (unit)".
        TextManager::shared()->addLines(
            {"MAIL_TOP_TITLE,Presents", "NO_MAIL,No presents", "MAIL_SEND_DATE,Sent ", "NO_RECVE_MAIL,Nothing to receive",
             "MAIL_READ_DELETE,Delete received?", "MAIL_RECV_ERROR_POSSESSION_OVER,Some presents stayed",
             "MAIL_RECV_ERROR_OVER_LIMIT,Over the limit", "MAIL_TIME_LIMIT,Kept 30 days", "COMMON_TYPE_UNIT,(unit)",
             "COMMON_TYPE_ZOD,Zod", "MULTIPLY,x"});
        registerHomeScenes();
        // A bare landing scene stands in for home, so a test of leaving the box only has to wait
        // for the home id to run.
        SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
        // 900 Zod of 1,000; room for five units.
        define("MAX_ZOD_CNT", "1000");
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        // With 900 held and a cap of 1,000, a content of 10 or 50 Zod fits and one of 200 does
        // not.
        zod->setValue(900);
        UserPointInfoList::shared()->addObject(zod);
        auto* row = new TeamLvMst();
        row->setLv(1);
        // The limit is set relative to the units already counted, so exactly five places are free
        // whatever the player's list holds. It takes effect through level 1, which the team is
        // given just below.
        row->setUnitCnt(UserUnitInfoList::shared()->getCountFromSummonerID(1, true) + 5);
        TeamLvMstList::shared()->addObject(1, row);
        UserTeamInfo::shared()->setLv(1);
        // Contents such as "10:100:2" refer to unit 100; without this row there would be no name
        // for the dialog or the refusal to show.
        auto* rina = new UnitMst();
        rina->setUnitID(100);
        rina->setUnitName("Rina");
        UnitMstList::shared()->addObject(rina);
        // The queue is shared by the whole process. Tests compare its count with exact numbers, so
        // receipts from before must be gone.
        ConnectRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // On a skipped test the texture is still null and the world was not opened, so only the
        // base is taken down.
        if (!IsSkipped()) {
            list.reset();
            ConnectRequestList::shared()->removeAllObjects();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    // The box entered over the mails, rows and buttons in place.
    void open(const std::vector<MailRow>& mails) {
        // The reply has to be filed before the scene is shown, as the box gets its mails from it
        // while it initializes.
        server.reply(kListId, mailsReply(kListId, mails));
        list = MailListScene::create();
        show(list.get());
        ASSERT_TRUE(pumpUntil([&] { return list->isInitialized() && runningId() == MailListScene::SCENE_ID; }, 10));
        // The button layer moves into place after the entry. A tap is aimed with the button's own
        // position, which matches the screen only once the layer stands at x = 0.
        ASSERT_TRUE(pumpUntil([] { return LayerManager::getInstance()->get(MailListScene::BUTTON_LAYER)->getPositionX() == 0; }, 10));
    }
    // Gives null while any other scene runs, so it also serves as the condition to wait on.
    MailDetailScene* detail() const { return dynamic_cast<MailDetailScene*>(director()->getRunningScene()); }
    // Opens row i's dialog and waits for it to be set up.
    MailDetailScene* openRow(int i) {
        // The helper returns a value, so it can only use EXPECT. On a timeout the test goes on and
        // may get null, which is why callers check the result before using it.
        list->openDetail(i);
        EXPECT_TRUE(pumpUntil([&] { return detail() && detail()->isInitialized(); }, 10));
        return detail();
    }
    void closeDetail() {
        // An ASSERT in a helper leaves only the helper, not the test that called it.
        ASSERT_NE(detail(), nullptr);
        detail()->touchBackPressed();
        // The wait covers both halves of closing: the list runs again, and it has noted that its
        // dialog is gone. Only then may the next row be opened.
        ASSERT_TRUE(pumpUntil([&] { return runningId() == MailListScene::SCENE_ID && !list->isDetailOpen(); }, 10));
    }
    // Looks in the list's button group, so it finds the buttons of the box and not those of the
    // dialog.
    SpriteButton* button(const char* name) const { return list->getCacheSpriteButton(MailListScene::BUTTON_GROUP, name); }
    // A tap at the centre of a button.
    void tap(SpriteButton* b) {
        ASSERT_NE(b, nullptr);
        // Half of the 80 by 80 frame on each axis.
        const Vec2 at(b->getPositionX() + 40, b->getPositionY() + 40);
        RefPtr<Touch> t = touchAt(at);
        // The touch goes to whatever scene is running, as a real one would, and only its end is
        // delivered.
        auto* scene = dynamic_cast<GameScene*>(director()->getRunningScene());
        ASSERT_NE(scene, nullptr);
        scene->onTouchEnded(t.get(), nullptr);
    }
    // The receipt types in order of arrival: 1 for presents received in the dialog, 2 for
    // receive-all and 3 for deleting the received ones. A receipt without the expected group is
    // listed as -1, so it spoils the comparison instead of vanishing.
    std::vector<int> sentReceiptTypes() const {
        std::vector<int> types;
        for (const auto& r : server.received()) {
            if (r.requestId != kReceiptId) continue;
            const auto group = r.group("U7vsv7QD");
            types.push_back(group.empty() ? -1 : std::stoi(group[0].at("mnZ5K4Ii").to_str()));
        }
        return types;
    }

    critest::CriWorld world;
    // Holds one reference from SetUp to TearDown; null when the test is skipped.
    Texture2D* image = nullptr;
    // Keeps the box alive while a dialog or another scene runs in its place, so tests can still
    // question it after it was left.
    RefPtr<MailListScene> list;
};

TEST_F(MailBoxTest, TwentyMailsAreDrawnSevenRowsAFrameAndOnlyThenTheBarTakesTouches) {
    // This test does the entry itself, because open() pumps on until the buttons are in place and
    // by then frames with rows would have gone by unseen.
    server.reply(kListId, mailsReply(kListId, plainMails(20)));
    list = MailListScene::create();
    show(list.get());
    ASSERT_TRUE(pumpUntil([&] { return list->isInitialized(); }, 10));
    ASSERT_EQ(list->getMails().size(), 20u);
    // Observed frame by frame from the entry.
    ScrollBar* bar = list->getLayer(MailListScene::ROW_LAYER)->getScrollBar();
    ASSERT_NE(bar, nullptr) << "twenty rows do not fit";
    // The first entry is taken before any step: seven rows are already drawn when the scene
    // reports itself initialized.
    std::vector<int> drawn{list->getNextRow()};
    std::vector<bool> barTakes{bar->isTouchEnabled()};
    for (int frame = 0; frame < 3; ++frame) {
        stepFrames(1);
        drawn.push_back(list->getNextRow());
        barTakes.push_back(bar->isTouchEnabled());
    }
    // 7 and 14 are full batches, the third is cut from 21 to the 20 mails there are, and the
    // fourth frame adds nothing.
    EXPECT_EQ(drawn, (std::vector<int>{7, 14, 20, 20}));
    // The bar opens in the very frame that draws the last row; until then a scroll could reach
    // rows that do not exist yet.
    EXPECT_EQ(barTakes, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(list->isAllRowsDrawn());
    // Newest (the highest id) first... as the landed mail order has it: by id.
    EXPECT_EQ(list->getMails().front()->getMailID(), 1u);
    // A frame is cached for each mail under the key made from its id, so a row can be found
    // without knowing its place in the list.
    for (const auto& mail : list->getMails()) {
        const std::string key = MailUtil::getMailCacheKey(mail->getMailID());
        ASSERT_NE(list->getRowFrame(key), nullptr) << key;
        EXPECT_TRUE(list->getRowFrame(key)->isVisible());
    }
}

TEST_F(MailBoxTest, AnEmptyBoxShowsNoMailAndItsDisabledButtonsTakeNoTap) {
    open({});
    StringLabel* none = list->getCacheStringLabel("maillist", "no_mail");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->getString(), "No presents");
    for (const char* name : {"package_btn", "remove_btn"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_FALSE(button(name)->getIsEnable()) << name;
        tap(button(name));
        // Gives a scene change two frames to show itself before the test says that none came.
        stepFrames(2);
        EXPECT_EQ(runningId(), MailListScene::SCENE_ID) << name << " opened something";
        EXPECT_EQ(list->getReceiptState(), MailListScene::RECEIPT_IDLE);
    }
}

// Deleting runs in three steps: the button only asks, yes starts the receipt, and the reply
// replaces the rows.
TEST_F(MailBoxTest, ABoxWithMailsHidesNoMailAndItsDeleteButtonAsksFirst) {
    open(plainMails(2));
    EXPECT_FALSE(list->getCacheStringLabel("maillist", "no_mail")->isVisible());
    ASSERT_TRUE(button("remove_btn")->getIsEnable());
    tap(button("remove_btn"));
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }, 5));
    auto* confirm = dynamic_cast<ConfirmScene*>(director()->getRunningScene());
    EXPECT_EQ(confirm->getDialogID(), MailListScene::CONFIRM_REMOVE);
    EXPECT_EQ(confirm->getMessage(), "Delete received?");
    EXPECT_EQ(list->getReceiptState(), MailListScene::RECEIPT_IDLE) << "nothing is sent before yes";

    // Filed before yes is answered, since the receipt goes out after that. The empty reply means
    // that no mail is left.
    server.reply(kReceiptId, mailsReply(kReceiptId, {}));
    confirm->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return list->getReceiptState() != MailListScene::RECEIPT_IDLE; }, 5));
    // The press is reported as handled although the box does not leave. The state and the running
    // scene, not the return value, show that it was ignored.
    EXPECT_TRUE(list->touchBackPressed());
    EXPECT_NE(list->getReceiptState(), MailListScene::RECEIPT_IDLE) << "back is ignored while the receipt runs";
    ASSERT_TRUE(pumpUntil([&] { return list->getReceiptState() == MailListScene::RECEIPT_IDLE; }, 10));
    // One request of type 3 and nothing else: the queue was empty, so no single receipt went ahead
    // of it.
    EXPECT_EQ(sentReceiptTypes(), (std::vector<int>{3}));
    EXPECT_EQ(runningId(), MailListScene::SCENE_ID);
    EXPECT_TRUE(list->getMails().empty()) << "the rows are reloaded from the reply";
    EXPECT_TRUE(list->getCacheStringLabel("maillist", "no_mail")->isVisible());
    EXPECT_FALSE(button("package_btn")->getIsEnable());
}

TEST_F(MailBoxTest, ReceiveAllSendsTheQueuedReceiptsFirstThenReloadsAndNamesWhatStayed) {
    // Zod goes from 900 to 930 at most, but nine units need more than the five free places, so
    // mail 2 is the one that can stay.
    open({{1, "30:0:10", 0}, {2, "10:100:9", 0}, {3, "30:0:20", 0}});
    // Two receipts are left waiting as if presents had been received in dialogs before. They are
    // built by hand to get two in the queue, since a second receipt from a dialog replaces the
    // waiting one.
    for (int i = 0; i < 2; ++i) {
        auto* queued = new MailReceiptRequest();
        queued->setReceiptType(1);
        queued->setTargetType(1);
        ConnectRequestList::shared()->addObject(queued, false);
    }
    // The server kept mail 2: its units do not fit.
    server.reply(kReceiptId, mailsReply(kReceiptId, {{2, "10:100:9", 0}}));
    tap(button("package_btn"));
    EXPECT_EQ(list->getReceiptType(), MailListScene::RECEIPT_ALL);
    EXPECT_TRUE(list->touchBackPressed());
    EXPECT_NE(list->getReceiptState(), MailListScene::RECEIPT_IDLE) << "back is ignored while the receipt runs";
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), MailListScene::NOTICE_POSSESSION_OVER);
    EXPECT_EQ(notice()->getMessage(), "Some presents stayed");
    // The server must know of the presents already received one by one before it handles the rest,
    // so both type 1 receipts arrive ahead of the type 2.
    EXPECT_EQ(sentReceiptTypes(), (std::vector<int>{1, 1, 2})) << "queued receipts first, in order";
    for (const auto& r : server.received()) {
        if (r.requestId == kReceiptId) EXPECT_EQ(r.group("U7vsv7QD")[0].at("1drK6wUW").to_str(), "1");
    }
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(list->getReceiptState(), MailListScene::RECEIPT_IDLE);
    ASSERT_EQ(list->getMails().size(), 1u);
    EXPECT_EQ(list->getMails()[0]->getMailID(), 2u);
    // Mail 2 stood in the second row; with mail 1 gone it moves up to index 0.
    EXPECT_EQ(list->shownRowOf(2), 0);
    // The rows of mails 1 and 3 are hidden, not left standing.
    EXPECT_FALSE(list->getRowFrame(MailUtil::getMailCacheKey(1))->isVisible());
    EXPECT_FALSE(list->getRowFrame(MailUtil::getMailCacheKey(3))->isVisible());
}

TEST_F(MailBoxTest, ReceiveAllWithEverythingTakenShowsNoNotice) {
    open({{1, "30:0:10", 0}});
    // The mail is still in the reply but with receive type 2. A received mail that stays listed
    // does not count as one left behind, so the notice must not appear.
    server.reply(kReceiptId, mailsReply(kReceiptId, {{1, "30:0:10", 2}}));
    list->startReceipt(MailListScene::RECEIPT_ALL);
    ASSERT_TRUE(pumpUntil([&] { return list->getReceiptState() == MailListScene::RECEIPT_IDLE; }, 10));
    // A few more frames after the receipt has ended, so a notice that comes late would be caught.
    stepFrames(3);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(sentReceiptTypes(), (std::vector<int>{2}));
}

TEST_F(MailBoxTest, BackFromTheBoxWithNoBackSceneGoesHome) {
    open(plainMails(1));
    EXPECT_EQ(list->getBackSceneID(), GameScene::SCENE_ID_NONE) << "opened from home nothing sets one";
    // With no back scene set, the target falls back to home.
    EXPECT_EQ(list->backTarget(), GameScene::HOME_SCENE_ID);
    list->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }, 10));
}

TEST_F(MailBoxTest, BackFromTheBoxWithABackSceneGoesThere) {
    SceneUtils::registerGameScene(7000, [](int) -> GameScene* { return new LandingScene(); });
    open(plainMails(1));
    // Set after the entry, which is early enough: the target is worked out when back is pressed.
    list->setBackSceneID(7000);
    list->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 7000; }, 10));
}

TEST_F(MailBoxTest, ATooLargeMailIsRefusedWithTheMisfitsNamedAndNothingReceived) {
    open({{5, "30:0:200,10:100:9,30:0:50", 0}});
    MailDetailScene* dialog = openRow(0);
    ASSERT_NE(dialog, nullptr);
    // Both bits are set at once: 900 + 200 passes the 1,000 cap, and nine units pass the five
    // places.
    EXPECT_EQ(dialog->getCheck().bits, MailPossessionCheck::BIT_BALANCE | MailPossessionCheck::BIT_UNITS);
    dialog->touchReceive();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 5));
    EXPECT_EQ(notice()->getDialogID(), 0);
    // Only the contents that do not fit are named. The 50 Zod would give 950 and is left out, yet
    // it is not received either, because a mail is taken whole or not at all.
    EXPECT_EQ(notice()->getMessage(), "Over the limit<br><br><br>200Zod <br>Rinax9 (unit)");
    // The refusal comes before any change: the mail stays unreceived, no receipt is queued and the
    // Zod is untouched.
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(5)->getReceiveType(), 0);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 900);
}

TEST_F(MailBoxTest, AReceiptMarksTheMailQueuesOneReceiptAndAppliesAContentEveryTenthOfASecond) {
    open({{5, "30:0:10,10:100:2,30:0:5", 0}, {6, "30:0:1", 0}});
    MailDetailScene* dialog = openRow(0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getContents().size(), 3u);
    EXPECT_EQ(dialog->getCheck().bits, 0);
    ASSERT_NE(dialog->getReceiveButton(), nullptr);
    EXPECT_TRUE(dialog->getReceiveButton()->getIsEnable());
    ASSERT_EQ(dialog->getMarks().size(), 3u);
    ASSERT_EQ(dialog->getNameLabels().size(), 3u);
    EXPECT_EQ(dialog->getNameLabels().at(0)->getString(), "10Zod");
    EXPECT_FALSE(dialog->getMarks().at(0)->isVisible());

    dialog->touchReceive();
    UserMailInfo* mail = UserMailInfoList::shared()->getObjectWithMailID(5);
    // The mail is marked and its receipt queued within the call, before the first content is
    // applied. The contents follow on a timer.
    EXPECT_EQ(mail->getReceiveType(), 2);
    EXPECT_FALSE(dialog->getReceiveButton()->getIsEnable());
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    auto* queued = dynamic_cast<MailReceiptRequest*>(ConnectRequestList::shared()->getObject(0));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getReceiptType(), 1);
    // All marks turn visible at once; it is their steps and the contents that come one after
    // another.
    for (const GameSprite* mark : dialog->getMarks()) EXPECT_TRUE(mark->isVisible());

    // Looked at halfway between the steps (six frames a tenth of a second):
    // content i comes in 0.1 s after content i - 1, the first after 0.1 s.
    std::vector<int> applied;
    std::vector<int> zod;
    // Three frames in, then every six, puts the looks at frames 3, 9, 15, 21 and 27. The contents
    // are due at 6, 12 and 18, so no look falls on a step.
    stepFrames(3);
    for (int step = 0; step < 5; ++step) {
        applied.push_back(dialog->getAppliedCount());
        zod.push_back(UserPointInfoList::shared()->getZod());
        stepFrames(6);
    }
    EXPECT_EQ(applied, (std::vector<int>{0, 1, 2, 3, 3}));
    // 10 Zod, then two units that leave the Zod alone, then 5 Zod. The last look shows that
    // nothing is applied twice.
    EXPECT_EQ(zod, (std::vector<int>{900, 910, 910, 915, 915}));
    // Units are counted in the map under key 1, not under the unit's id 100.
    EXPECT_EQ(dialog->getReceiveMaps().units, (std::map<int, int>{{1, 2}}));
    // The last mark has finished its step and rests at full size and opacity.
    EXPECT_EQ(dialog->getMarks().at(2)->getScale(), 1.0f);
    EXPECT_EQ(dialog->getMarks().at(2)->getOpacity(), 255);

    // A second receipt replaces the waiting one; its body lists both mails.
    closeDetail();
    MailDetailScene* second = openRow(1);
    ASSERT_NE(second, nullptr);
    second->touchReceive();
    // Still one entry: closing the dialog did not send the first receipt, so the second finds it
    // waiting and takes its place.
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    server.reply(kReceiptId, mailsReply(kReceiptId, {}));
    server.reply(kListId, mailsReply(kListId, {}));
    closeDetail();
    // Receive-all is what sends the queue, and the queued receipt goes ahead of it.
    list->startReceipt(MailListScene::RECEIPT_ALL);
    ASSERT_TRUE(pumpUntil([&] { return list->getReceiptState() == MailListScene::RECEIPT_IDLE; }, 10));
    std::vector<std::string> ids;
    for (const auto& r : server.received()) {
        if (r.requestId != kReceiptId) continue;
        const auto group = r.group("U7vsv7QD");
        // The receive-all is a receipt as well, so only type 1 is looked at for the ids.
        if (group[0].at("mnZ5K4Ii").to_str() == "1") ids.push_back(group[0].at("y74kCwTG").to_str());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"5,6"}));
}

TEST_F(MailBoxTest, ADialogClosedBeforeEveryMarkCameInStillAppliesTheRest) {
    open({{5, "30:0:10,10:100:2,30:0:5", 0}});
    MailDetailScene* dialog = openRow(0);
    ASSERT_NE(dialog, nullptr);
    dialog->touchReceive();
    // The first content is due only after 0.1 s, so all three are still open when the dialog
    // closes.
    EXPECT_EQ(dialog->getAppliedCount(), 0);
    closeDetail();
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 915) << "the mail is received: all of it reaches the device";
    // Back hands the maps to the list, with the two units that were applied only on closing.
    EXPECT_EQ(list->getReceiveMaps().units, (std::map<int, int>{{1, 2}}));
}

TEST_F(MailBoxTest, ADialogLeftByTheFooterAppliesEveryContentButHandsNoMapsBack) {
    std::string ten;
    // Eleven contents take 1.1 s to come in, so the dialog is sure to be left with most of them
    // outstanding.
    for (int i = 0; i < 10; ++i) ten += (ten.empty() ? "" : ",") + std::string("30:0:1");
    open({{5, ten + ",10:100:1", 0}});
    MailDetailScene* dialog = openRow(0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getContents().size(), 11u);
    dialog->touchReceive();
    stepFrames(9);  // two contents in, nine still marked on the way
    const int appliedBefore = dialog->getAppliedCount();
    EXPECT_LT(appliedBefore, 11);
    RefPtr<UserMailInfo> mail(dialog->getMail());
    EXPECT_EQ(mail->getReceiveType(), 2);
    server.reply(kReceiptId, mailsReply(kReceiptId, {}));  // the change sends the queued receipt
    dialog->touchFooterHome();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }, 10));
    // Ten contents of one Zod each on top of 900; the eleventh is a unit and does not show here.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 910) << "the mail is received: all of it reaches the device";
    EXPECT_EQ(sentReceiptTypes(), (std::vector<int>{1})) << "its receipt went out on the way";
    EXPECT_TRUE(list->getReceiveMaps().empty()) << "the maps go back to the list only on back and return";
}

// Nobody presses receive here. Opening the dialog alone marks the mail and queues its receipt, as
// there is no button that could do it.
TEST_F(MailBoxTest, AMailWithoutContentsIsReceivedWhenOpened) {
    open({{8, "", 0}});
    MailDetailScene* dialog = openRow(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCheck().bits, MailPossessionCheck::NOTHING_TO_RECEIVE);
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(8)->getReceiveType(), 2);
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_NE(dynamic_cast<MailReceiptRequest*>(ConnectRequestList::shared()->getObject(0)), nullptr);
    EXPECT_EQ(dialog->getReceiveButton(), nullptr) << "nothing to receive, no receive button";
    // The list shows the new mark when the dialog closes.
    closeDetail();
    // The list keeps a received mark for each row under the mail's key. It turns visible on the
    // way back, without the list being loaded again.
    GameSprite* mark = list->getCacheSprite(MailUtil::getMailCacheKey(8), "receiveBtnOff");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
}

TEST_F(MailBoxTest, ASecondDetailOfTheVisitCountsTheUnitsTheFirstReceived) {
    // Each mail fits by itself, as three units go into five places. Only both together do not.
    open({{1, "10:100:3", 0}, {2, "10:100:3", 0}});
    MailDetailScene* first = openRow(0);
    ASSERT_NE(first, nullptr);
    first->touchReceive();
    // Twelve frames are 0.2 s, enough for the one content that is due after 0.1 s.
    stepFrames(12);
    closeDetail();
    EXPECT_EQ(list->getReceiveMaps().units, (std::map<int, int>{{1, 3}}));
    MailDetailScene* second = openRow(1);
    ASSERT_NE(second, nullptr);
    // The dialog gets the list's maps when it opens, which is how it knows of units received
    // earlier in the visit.
    EXPECT_EQ(second->getReceiveMaps().units, (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(second->getCheck().bits, MailPossessionCheck::BIT_UNITS) << "3 + 3 over the five places";
    closeDetail();

    // A new visit starts with empty maps: the same mail fits again.
    server.reply(kListId, mailsReply(kListId, {{2, "10:100:3", 0}}));
    open({{2, "10:100:3", 0}});
    EXPECT_TRUE(list->getReceiveMaps().empty());
    MailDetailScene* again = openRow(0);
    ASSERT_NE(again, nullptr);
    // With empty maps the three units are measured against all five places again.
    EXPECT_EQ(again->getCheck().bits, 0);
}

TEST_F(MailBoxTest, EnteringAnewMakesANewBoxWithEmptyMaps) {
    open(plainMails(2));
    // The maps are filled by hand so that the new box would show it if they were carried over.
    MailReceiveMaps maps;
    maps.units[1] = 3;
    list->setReceiveMap(maps);
    list->reEnterScene();
    ASSERT_TRUE(pumpUntil([&] {
        auto* now = dynamic_cast<MailListScene*>(director()->getRunningScene());
        // The test still holds the old box, so the new one cannot have the same address and the
        // comparison is a reliable sign of the change.
        return now && now != list.get() && now->isInitialized();
    }, 10));
    auto* again = dynamic_cast<MailListScene*>(director()->getRunningScene());
    EXPECT_TRUE(again->getReceiveMaps().empty());
    EXPECT_EQ(again->getMails().size(), 2u);
}

TEST_F(MailBoxTest, TheDialogGrowsWithItsContentsUpToItsLimit) {
    open({{1, "30:0:1", 0}, {2, "30:0:1,30:0:1", 0}, {3, "30:0:1,30:0:1,30:0:1,30:0:1", 0}, {4, "", 2}});
    // Each content beyond the first adds 100, the height of one present: one gives 0, two give
    // 100. Four would give 300 but are held at 370 - 200 = 170. A mail with no contents shrinks
    // the dialog by 100.
    const std::vector<float> growth = {0, 100, 370 - 200, -100};
    for (int i = 0; i < 4; ++i) {
        MailDetailScene* dialog = openRow(i);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(dialog->getGrowth(), growth[static_cast<size_t>(i)]) << "mail " << i + 1;
        closeDetail();
    }
}

// The ways a receipt can get no usable reply.
enum class Failure { Refused, NotFound, Unreadable };

// Only used to name the failure in the trace, so a failed run tells which of the three ways it
// was.
const char* nameOf(Failure f) {
    return f == Failure::Refused ? "refused connection" : f == Failure::NotFound ? "HTTP 404" : "unreadable reply";
}

// The box of MailBoxTest with one failure per run. A test opens the box while the server still
// answers, then calls inject, so only the receipt is hit.
class MailBoxFailureTest : public MailBoxTest, public ::testing::WithParamInterface<Failure> {
protected:
    void SetUp() override {
        MailBoxTest::SetUp();
        // The text of the dialog that asks whether to send a failed receipt again.
        TextManager::shared()->addLines({"CONNECT_ERROR,No server"});
    }
    // From now on the receipt fails that way.
    void inject(Failure f) {
        switch (f) {
        case Failure::Refused: {
            // A second server is started just to get a free local address and stopped again, so
            // nothing listens there and a connection is refused. The client uses that address for
            // as long as the scoped setting lives.
            gameserver::GameServer gone;
            ASSERT_TRUE(gone.start());
            const std::string address = gone.baseUrl();
            gone.stop();
            dead = std::make_unique<engine::ScopedSetting>("game.server_url", address);
            break;
        }
        // This case and the next leave the address alone and spoil only the receipt's reply; the
        // server is reached and other requests are answered as before.
        case Failure::NotFound: server.reply(kReceiptId, gameserver::Reply::error(404)); break;
        // The JSON breaks off inside a string, so the request succeeds but its reply cannot be
        // parsed.
        case Failure::Unreadable: server.reply(kReceiptId, gameserver::Reply::text("{\"broken")); break;
        }
    }
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // Set only for the refused connection. Resetting it brings the real address back and does
    // nothing in the other two cases, so the tests reset it without asking which failure they run.
    std::unique_ptr<engine::ScopedSetting> dead;
};

TEST_P(MailBoxFailureTest, AReceivedPresentWhoseReceiptFailsGoesBackAndThePlayerCanLeave) {
    SCOPED_TRACE(nameOf(GetParam()));
    open({{5, "30:0:10", 0}, {6, "30:0:1", 0}});
    MailDetailScene* dialog = openRow(0);
    ASSERT_NE(dialog, nullptr);
    dialog->touchReceive();
    // Waits for the content to be applied, so that there is something to take back: 900 has become
    // 910.
    ASSERT_TRUE(pumpUntil([&] { return dialog->getAppliedCount() == 1; }, 10));
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 910);
    closeDetail();
    ASSERT_NO_FATAL_FAILURE(inject(GetParam()));
    // The receipt of mail 5 is still queued and goes out first, so it is the one that meets the
    // failure.
    list->startReceipt(MailListScene::RECEIPT_ALL);
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20)) << "the failure is told";
    EXPECT_EQ(confirm()->getDialogID(), MailListScene::CONFIRM_RECEIPT_RETRY);
    EXPECT_EQ(confirm()->getMessage(), "No server");
    // No gives the receipt up. What the device had already applied is undone with it: the Zod
    // returns to 900, the mail is open again and the queue is emptied.
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MailListScene::SCENE_ID; }, 10));
    EXPECT_EQ(list->getReceiptState(), MailListScene::RECEIPT_IDLE);
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 900) << "the server never stored the receipt";
    EXPECT_EQ(UserMailInfoList::shared()->getObjectWithMailID(5)->getReceiveType(), 0);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    // The real address is back before the box is left, so the scene change does not run into the
    // dead one.
    dead.reset();
    list->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == GameScene::HOME_SCENE_ID; }, 10)) << "back leaves the box";
}

TEST_P(MailBoxFailureTest, AFailedReceiveAllIsSentAgainOnOk) {
    SCOPED_TRACE(nameOf(GetParam()));
    // No present was received in a dialog, so the queue is empty and it is the receive-all itself
    // that fails.
    open({{1, "30:0:10", 0}});
    ASSERT_NO_FATAL_FAILURE(inject(GetParam()));
    list->startReceipt(MailListScene::RECEIPT_ALL);
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20));
    ASSERT_EQ(confirm()->getDialogID(), MailListScene::CONFIRM_RECEIPT_RETRY);
    // The failure is lifted and a good reply filed before yes is answered, since yes sends the
    // receipt again.
    dead.reset();
    server.reply(kReceiptId, mailsReply(kReceiptId, {}));
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return list->getReceiptState() == MailListScene::RECEIPT_IDLE; }, 20));
    EXPECT_EQ(runningId(), MailListScene::SCENE_ID);
    // Only the last one is compared: after a 404 or an unreadable reply the first try may be on
    // the server's record too, while a refused one never got there.
    EXPECT_EQ(sentReceiptTypes().back(), 2);
    EXPECT_EQ(list->getMails().size(), 0u) << "the reply of the retry was applied";
}

// Both tests above run once for each of the three failures, six runs in all.
INSTANTIATE_TEST_SUITE_P(EachFailure, MailBoxFailureTest,
                         ::testing::Values(Failure::Refused, Failure::NotFound, Failure::Unreadable));

}  // namespace
