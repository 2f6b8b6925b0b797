// The present box rules: the mail order by the whole 64-bit id, the
// unreceived count, reward entries (parts a short entry lacks read 0), their
// display names, the list icons, and the reward thumbnails with the framed
// icon cached on the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "master/ArmsMst.h"
#include "master/BookMst.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SummonerMst.h"
#include "master/SwitchMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/UserMailInfo.h"
#include "player/UserState.h"
#include "rules/MailUtil.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/TextManager.h"
#include "ui/UICacheOwner.h"

using namespace engine;

// Found by argument lookup from the matchers: beside the entry's own scope.
static bool operator==(const GetMailInfo_t& a, const GetMailInfo_t& b) {
    return a.type == b.type && a.id == b.id && a.count == b.count && a.summonerId == b.summonerId;
}

static std::ostream& operator<<(std::ostream& out, const GetMailInfo_t& e) {
    return out << "(" << e.type << ", " << e.id << ", " << e.count << ", " << e.summonerId << ")";
}

namespace {

constexpr int kFame = 3;
constexpr int kQuelhun = 4;
constexpr int kBookSwitch = 44;
constexpr int kIconSwitch = 45;

RefPtr<UserMailInfo> mailOf(const std::string& rewards, int summoner = 0, int kind = 1) {
    RefPtr<UserMailInfo> mail = adoptRef(new UserMailInfo());
    mail->setPresentInfo(rewards);
    mail->setPresentCount(summoner);
    mail->setMailType(kind);
    return mail;
}

void defineValue(const std::string& name, int value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, d);
}

void addSwitch(int id, long long type, int icon, const std::string& name) {
    auto* s = new SwitchMst();
    s->setSwitchID(id);
    s->setSwitchType(type);
    s->setIconID(icon);
    s->setDescription(name);
    SwitchMstList::shared()->addObject(id, s);
}

class MailUtilTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        TextManager::shared()->addLines({"MULTIPLY, x", "COMMON_TYPE_ZOD,Zod", "COMMON_TYPE_FRIENDPOINT,FP",
                                         "COMMON_TYPE_SP,SP", "ACHIEVE_POINT,AP", "COMMON_TYPE_EXP,EXP",
                                         "COMMON_TYPE_DIAMOND,Dia", "COMMON_TYPE_ARCHIVE_POINT,Fame",
                                         "COMMON_TYPE_QUELHAN_P,QP", "COMMON_TYPE_DUNGEON_KEY,Keys"});
        defineValue("ARCHIVE_COUNTER_ID_FAME", kFame);
        defineValue("ARCHIVE_COUNTER_ID_QUELHUN_P", kQuelhun);
        auto* potion = new ItemMst();
        potion->setItemID(1001);
        potion->setName("Potion");
        ItemMstList::shared()->addObject(1001, potion);
        auto* sphere = new SphereItemMst();
        sphere->setItemID(1002);
        sphere->setName("Orb");
        SphereItemMstList::shared()->addObject(1002, sphere);
        auto* unit = new UnitMst();
        unit->setUnitID(10);
        unit->setUnitName("Ark");
        UnitMstList::shared()->addObject(unit);
        auto* arms = new ArmsMst();
        arms->setArmsID(11);
        arms->setName("Blade");
        ArmsMstList::shared()->addObject(11, arms);
        for (auto [id, name] : {std::pair{1, "Hero"}, {2, "Lia"}}) {
            auto* s = new SummonerMst();
            s->setSummonerID(id);
            s->setSummonerName(name);
            SummonerMstList::shared()->addObject(id, s);
        }
        addSwitch(kBookSwitch, 43, 0, "Book of storms");
    }
    void TearDown() override {
        AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    static UserMailInfo* store(uint64_t id, int state, const std::string& title = "") {
        auto* mail = new UserMailInfo();
        mail->setMailID(id);
        mail->setTitle(title);
        if (state >= 0) mail->setReceiveType(state);
        UserMailInfoList::shared()->addObject(mail);
        return mail;
    }
};

TEST_F(MailUtilTest, AnEntryTakesThePartsItsTypeReadsAndAMissingPartReadsZero) {
    const struct {
        const char* text;
        int summoner;
        GetMailInfo_t entry;
    } cases[] = {
        {"20:1001:3", 0, {20, 1001, 3, 1}},
        {"10:5:1", 2, {10, 5, 1, 2}},
        {"30:0:500", 0, {30, 0, 500, 1}},
        {"30:9:500", 0, {30, 0, 500, 1}},
        {"90:1:25", 0, {90, 0, 25, 1}},
        {"70:5:9", 0, {70, 0, 0, 1}},
        {"12:1:1", 0, {12, 0, 0, 1}},
        {"98:3:7", 0, {98, 3, 7, 1}},
        {"20:1001", 0, {20, 1001, 0, 1}},
        {"30", 0, {30, 0, 0, 1}},
        {"99", 0, {99, 0, 0, 1}},
        {"", 0, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        RefPtr<UserMailInfo> mail = mailOf(c.text, c.summoner);
        EXPECT_EQ(MailUtil::getOneTargetInfo(mail.get(), c.text), c.entry) << '"' << c.text << '"';
        EXPECT_EQ(MailUtil::getMailInfoFromUserMail(mail.get()), c.entry) << '"' << c.text << '"';
    }
}

TEST_F(MailUtilTest, AllRewardsComeInTextOrderUnlessTheFirstEntryIsEmpty) {
    EXPECT_TRUE(MailUtil::getItemParamFromTargetInfo(mailOf("").get()).empty());
    EXPECT_TRUE(MailUtil::getItemParamFromTargetInfo(mailOf(",20:1:1").get()).empty());
    const std::vector<GetMailInfo_t> entries = MailUtil::getItemParamFromTargetInfo(mailOf("20:1:1,30:0:5", 2).get());
    EXPECT_EQ(entries, (std::vector<GetMailInfo_t>{{20, 1, 1, 2}, {30, 0, 5, 2}}));
    EXPECT_EQ(MailUtil::getMailInfoFromUserMail(mailOf("20:1:1,30:0:5").get()), (GetMailInfo_t{20, 1, 1, 1}));
}

TEST_F(MailUtilTest, EachTypeNamesItsRewardFromItsRowOrItsText) {
    UserState::shared()->setFunctionType(2);
    const struct {
        int type, id, count;
        std::string name;
    } cases[] = {
        {20, 1001, 3, "Potion x3"},
        {20, 1001, 1, "Potion"},
        {20, 999, 3, ""},
        {21, 1002, 2, "Orb x2"},
        {10, 10, 1, "Ark"},
        {11, 11, 4, "Blade x4"},
        {30, 0, 500, "500Zod"},
        {31, 0, 20, "20FP"},
        {33, 0, 8, "8AP"},
        {50, 0, 2, "2Keys"},
        {70, 0, 0, "EXP x0"},
        {90, 0, 5, "Dia x5"},
        {32, 0, 12, "LiaSP 12"},
        {32, 1, 3, "HeroSP 3"},
        {98, kFame, 7, "Fame x7"},
        {98, kQuelhun, 2, "QP x2"},
        {98, 9, 1, ""},
        {99, kBookSwitch, 1, "Book of storms"},
        {99, kBookSwitch, 2, "Book of storms x2"},
        {12, 1, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailUtil::createMailName(c.type, c.id, c.count), c.name) << c.type << ":" << c.id << ":" << c.count;
    }
    RefPtr<UserMailInfo> mail = mailOf("70:1:9");
    EXPECT_EQ(MailUtil::getMailName(MailUtil::getMailInfoFromUserMail(mail.get())), "EXP x0");
}

TEST_F(MailUtilTest, IconRewardsTakeTheirTypesIconAndArchivePointsTheirIds) {
    const struct {
        int type, id;
        const char* icon;
    } cases[] = {{98, kFame, "item_thum_400030.png"}, {98, kQuelhun, "item_thum_400110.png"},
                 {98, 9, "secret.png"},              {30, 0, "zod_icon.png"},
                 {70, 0, "item_thum_400040.png"},    {12, 0, "secret.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MailUtil::getRewardIconFileName({c.type, c.id, 1, 1}), c.icon) << c.type << ":" << c.id;
    }
}

TEST_F(MailUtilTest, MailsComeOutByTheirWholeUnsignedIdKeepingStoreOrderForEqualIds) {
    store(2147483653ULL, 0, "a");
    store(7, 2, "b");
    store(4294967297ULL, -1, "c");
    store(7, 0, "d");
    store(18446744073709551615ULL, 0, "e");
    std::vector<std::string> order;
    for (const UserMailInfo* mail : MailUtil::getMailList()) order.push_back(mail->getTitle());
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c", "e"}));
    EXPECT_EQ(MailUtil::getUnreadCnt(), 3) << "state 0 only";
}

TEST_F(MailUtilTest, TheListIconNamesAPresentOfSeveralRewardsOrAPlainMail) {
    const struct {
        const char* rewards;
        int kind;
        const char* icon;
    } cases[] = {{"20:1:1", 1, ""},
                 {"20:1:1,30:0:5", 1, "treasurebox_large.png"},
                 {"20:1:1,30:0:5", 2, "treasurebox_large.png"},
                 {"", 1, "mail_large.png"},
                 {"", 2, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(MailUtil::getMailIconFileName(mailOf(c.rewards, 0, c.kind).get()), c.icon)
            << '"' << c.rewards << "\" kind " << c.kind;
    }
    EXPECT_EQ(MailUtil::getMailCacheKey(42), "present42");
    EXPECT_EQ(MailUtil::getMailCacheKey(4294967297ULL), "present4294967297");
}

// ---------------------------------------------------------------- drawing

constexpr int kLayer = 16;
constexpr int kIconId = 8;
const std::string kIconImage = "item_thum_8.png";

class Owner : public UICacheOwner {};

class MailThumbnailTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames({{GraphicUtils::THUMBNAIL_BACKGROUND, 100, 100},
                   {"common_frame.png", 100, 100},
                   {"zod_icon.png", 40, 40},
                   {"treasurebox_large.png", 60, 50},
                   {"item_frame_12.png", 100, 100}});
        ASSERT_NO_FATAL_FAILURE(packFiles({{kIconImage, 80, 70}, {"book_thum.png", 64, 80}}));
        auto* icon = new IconMst();
        icon->setIconId(kIconId);
        icon->setImageName(kIconImage);
        IconMstList::shared()->addObject(kIconId, icon);
        addSwitch(kBookSwitch, 43, kIconId, "Book");
        addSwitch(kIconSwitch, 710, kIconId, "Gate");
        for (int n : {1, 2}) {
            auto* book = new BookMst();
            book->setBookID(n);
            book->setNeedSwitchInfo(n == 1 ? "5" : "3," + std::to_string(kBookSwitch));
            if (n == 2) book->setThumbImg1("book_thum.png");
            BookMstList::shared()->addObject(n, book);
        }
    }
    size_t children() const { return layer(kLayer)->getChildrenCount(); }
    GameSprite* icon(const std::string& key) const { return scene.getCacheSprite(key, MailUtil::ICON_CACHE_NAME); }
    Owner scene;
};

TEST_F(MailThumbnailTest, OneRewardHasNoFramedIconAndSeveralTheTreasureBoxInItsFrame) {
    EXPECT_EQ(MailUtil::getMailIconGameSprite(mailOf("20:1:1").get()), nullptr);
    RefPtr<GameSprite> framed(MailUtil::getMailIconGameSprite(mailOf("20:1:1,30:0:5").get()));
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->getContentSize(), Size(100, 100)) << "the frame filter carries the rest";
    ASSERT_EQ(framed->getChildrenCount(), 2u);
    const Node* box = framed->getChildren().at(0);
    EXPECT_EQ(box->getContentSize(), Size(60, 50));
    EXPECT_EQ(box->getPosition(), Vec2(50, 50));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(framed->getChildren().at(1)->getPosition(), Vec2(50, 50));
}

TEST_F(MailThumbnailTest, TheSameRewardDrawnTwiceUnderOneKeyIsOnlyMoved) {
    const GetMailInfo_t zod{30, 0, 500, 1};
    MailUtil::drawThumbnail(&scene, zod, kLayer, 10, 20, "present1");
    ASSERT_EQ(children(), 1u);
    GameSprite* first = icon("present1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPositionUI(), Vec2(10, 20));
    EXPECT_EQ(first->getLocalZOrder(), 1);
    MailUtil::drawThumbnail(&scene, zod, kLayer, 300, 400, "present1");
    EXPECT_EQ(children(), 1u) << "nothing new is made";
    EXPECT_EQ(icon("present1"), first);
    EXPECT_EQ(first->getPositionUI(), Vec2(300, 400));
    MailUtil::drawThumbnail(&scene, zod, kLayer, 0, 0, "present2");
    EXPECT_EQ(children(), 2u) << "another key, another icon";
}

TEST_F(MailThumbnailTest, AnIconIsScaledOnlyForSizesOfZeroOrMore) {
    const struct {
        float w, h;
        Size shown;
    } cases[] = {{-1, -1, {100, 100}}, {50, -1, {50, 100}}, {-1, 25, {100, 25}}, {40, 60, {40, 60}},
                 {0, -1, {0, 100}}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "k" + std::to_string(n++);
        MailUtil::drawThumbnail(&scene, {70, 0, 0, 1}, kLayer, 0, 0, c.w, c.h, key);
        GameSprite* s = icon(key);
        ASSERT_NE(s, nullptr) << key;
        EXPECT_NEAR(s->getScaledWidth(), c.shown.width, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(s->getScaledHeight(), c.shown.height, 1e-3) << c.w << "x" << c.h;
    }
}

TEST_F(MailThumbnailTest, ASwitchRewardDrawsItsBookOrTheImageOfItsIconRow) {
    MailUtil::drawThumbnail(&scene, {99, kBookSwitch, 1, 1}, kLayer, 0, 0, 100, 100, "book");
    EXPECT_EQ(icon("book"), nullptr) << "a book switch draws the book thumbnail";
    EXPECT_NE(scene.getCacheSprite("book", "thum_img_book"), nullptr) << "the book that needs the switch";

    MailUtil::drawThumbnail(&scene, {99, kIconSwitch, 1, 1}, kLayer, 5, 6, "gate");
    GameSprite* framed = icon("gate");
    ASSERT_NE(framed, nullptr);
    ASSERT_EQ(framed->getChildrenCount(), 2u);
    EXPECT_EQ(framed->getChildren().at(0)->getContentSize(), Size(80, 70)) << "the icon row's packed image";

    const size_t before = children();
    MailUtil::drawThumbnail(&scene, {99, 999, 1, 1}, kLayer, 0, 0, "none");
    EXPECT_EQ(children(), before) << "a switch without a row draws nothing";
    EXPECT_EQ(icon("none"), nullptr);
}

}  // namespace
