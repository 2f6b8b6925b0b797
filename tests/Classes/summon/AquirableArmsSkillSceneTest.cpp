// The learnable-skills pop-up over a landing screen: its layout in an
// archive of the test's own (readable below), the rows' frames on a solid
// texture. The arms' skill list text read in text order, the rows and their
// scroll height, the empty list's window, and the header and footer states
// given back on closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "summon/AquirableArmsSkillScene.h"
#include "summon/ArmsSkillView.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

// x, y, width, height, font size, control name.
const std::vector<std::string> kLayout = {
    "20,200,600,700,10,window_area", "20,220,600,40,26,title_text",
    "30,280,580,500,10,scroll_area", "192,800,256,84,10,btn_ok",
};

// Opens the skill pop-up over a landing screen and checks which skills it lists, where the rows
// stand and what it leaves behind once closed. SetUp packs the layout, gives all the frame names
// one shared picture, stores the skills 501 to 503 and waits for the landing screen. open() then
// creates the user's arms, hands them to the pop-up and pushes it, and closeWithOk() taps its
// button and waits until the landing screen runs again. The reading of the skill text is tested by
// itself, without a scene.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Holds its own references to the landing screen, the pop-up and the pop-up's parameter, so a test
// can still question the pop-up after it has closed.
class AquirableArmsSkillTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // A skip leaves SetUp here, before the archive is opened and the picture made. TearDown
        // asks IsSkipped() for that reason and then undoes only the base fixture.
        TV2_REQUIRE_GL();
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("popup.cpk", {{AquirableArmsSkillScene::LAYOUT, joinLines(kLayout), "", ""}});
        FileManager::shared()->bindCpkAndWait("popup.cpk");
        image = tv2test::RenderTestFixture::solidTexture(80, 80, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The member is a plain pointer, so this reference keeps the picture for the whole test;
        // TearDown releases it.
        image->retain();
        for (const char* name : {AquirableArmsSkillView::LEARNED_FRAME, AquirableArmsSkillView::NOT_LEARNED_FRAME,
                                 AquirableArmsSkillView::RELEASE_LV_FRAME, SpriteButton::LARGE_NORMAL_FRAME,
                                 SpriteButton::LARGE_PRESSED_FRAME, "btn_middle_label_ok.png",
                                 "c_label_yellow18_cost.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 80, 40)),
                                                            name);
        TextManager::shared()->addLines({"ARMS_SKILL_LEARNABLE,Learnable skills"});
        for (int id : {501, 502, 503}) {
            auto* s = new ArmsSkillMst();
            s->setArmsSkillID(id);
            s->setArmsSkillName("Skill " + std::to_string(id));
            // All three skills share one sort value, so sorting by it could not explain the order
            // of the rows.
            s->setSortValue(1);
            ArmsSkillMstList::shared()->addObject(id, s);
        }
        base = RefPtr<LandingScene>(new LandingScene());
        show(base.get());
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == base.get() && base->isInitialized(); }));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The scenes go before the frames and the picture that their sprites draw with.
            popup.reset();
            base.reset();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    // The pop-up of arms 300 with this skill list text, pushed and drawn.
    AquirableArmsSkillScene* open(const std::string& skillText, bool withArmsRow = true) {
        if (withArmsRow) tv2test::addArmsRow({300, 1, 80})->setArmsSkillInfo(skillText);
        UserArmsInfo* arms = tv2test::addUserArms("u300", 300, 10);
        // Kept in a member because setParam() gets a bare pointer; the object lives at least until
        // the next open() whatever the pop-up does with it.
        status = adoptRef(new UnitStatusInfo(arms, 0));
        popup = RefPtr<AquirableArmsSkillScene>(new AquirableArmsSkillScene());
        popup->setParam(status.get());
        base->pushScene(popup.get());
        // Waits for this very pop-up to be both running and initialised, since its rows and button
        // are read straight after.
        EXPECT_TRUE(pumpUntil([&] { return director()->getRunningScene() == popup.get() && popup->isInitialized(); }));
        return popup.get();
    }
    // A failed ASSERT in here leaves only this helper, so the calling test goes on to its next
    // line.
    void closeWithOk() {
        ASSERT_NE(popup->getOkButton(), nullptr);
        ASSERT_NE(popup->getOkButton()->getTouchComponent(), nullptr);
        // Calls the tap handler itself, so neither the button's position nor the hit test plays a
        // part.
        popup->getOkButton()->getTouchComponent()->onTap();
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == base.get(); }));
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const ArmsSkillMst* s : popup->getShownSkills()) ids.push_back(s->getArmsSkillID());
        return ids;
    }
    static GameLayer* layer(int n) { return LayerManager::getInstance()->get(n); }

    critest::CriWorld world;
    Texture2D* image = nullptr;
    RefPtr<LandingScene> base;
    RefPtr<UnitStatusInfo> status;
    RefPtr<AquirableArmsSkillScene> popup;
};

TEST(AquirableArmsSkillListText, EveryEntryOfThreePartsGivesItsSecondPartInTextOrder) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // An entry needs at least three parts: 3:502 is dropped, while 1:502:0:9 still gives 502. The
    // first number does not sort the result, as 5:503:0 stays ahead of 1:501:0. The second part is
    // read leniently: empty or x7 gives 0, and the space before 44 is skipped.
    const Case cases[] = {
        {"10:501:0,3:502,20:503:1", {501, 503}},
        {"", {}},
        {"5:503:0,1:501:0", {503, 501}},
        {"1:502:0:9", {502}},
        {",,:,1::", {0}},
        {"1::0", {0}},
        {"1:x7:0,2: 44:0", {0, 44}},
    };
    for (const Case& c : cases) EXPECT_EQ(AquirableArmsSkillScene::readSkillIdList(c.text), c.ids) << c.text;
}

TEST_F(AquirableArmsSkillTest, TheRowsFollowTheTextAndIdsWithoutASkillRecordTakeNoRow) {
    // Of the four entries, 999 has no skill record and 3:502 has only two parts, which leaves 503
    // and 501.
    AquirableArmsSkillScene* scene = open("5:503:0,1:501:0,2:999:0,3:502");
    ASSERT_NE(scene->getArmsMst(), nullptr);
    EXPECT_EQ(shownIds(), (std::vector<int>{503, 501}));
    ASSERT_EQ(scene->getRows().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(scene->getRows().at(i)->getViewX(), 30);
        // The rows start at the corner of scroll_area, (30, 280), and are 112 apart, so they stand
        // at 280 and 392 and the content is 2 * 112 = 224 high.
        EXPECT_FLOAT_EQ(scene->getRows().at(i)->getViewY(), 280 + 112 * static_cast<float>(i));
        EXPECT_EQ(scene->getRows().at(i)->getSkillMst()->getArmsSkillID(), shownIds()[i]);
    }
    EXPECT_EQ(scene->getContentHeight(), 224);
    EXPECT_EQ(scene->getRows().at(0)->getAquireLabel()->getParent(), layer(AquirableArmsSkillScene::LIST_LAYER));
}

TEST_F(AquirableArmsSkillTest, AnEmptyTextShowsTheWindowTitleLinesAndOkOverAnEmptyList) {
    AquirableArmsSkillScene* scene = open("");
    EXPECT_TRUE(scene->getShownSkills().empty());
    EXPECT_EQ(scene->getContentHeight(), 0);
    ASSERT_NE(scene->getOkButton(), nullptr);
    EXPECT_EQ(scene->getOkButton()->getLayerId(), AquirableArmsSkillScene::WINDOW_LAYER);
    ASSERT_NE(scene->getTitleLabel(), nullptr);
    EXPECT_EQ(scene->getTitleLabel()->getString(), "Learnable skills");
    // The two rules have no names to ask for, so they are recognised by their colour and by their
    // size, 2 high and as wide as the 580 of scroll_area.
    int lines = 0;
    for (Node* child : layer(AquirableArmsSkillScene::WINDOW_LAYER)->getChildren()) {
        auto* sprite = dynamic_cast<GameSprite*>(child);
        if (sprite && sprite->getColor() == Color3B(198, 198, 168) &&
            sprite->getBoundingBox().size.width == 580 && sprite->getBoundingBox().size.height == 2)
            ++lines;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(layer(AquirableArmsSkillScene::LIST_LAYER)->getChildren().empty());
    closeWithOk();
}

TEST_F(AquirableArmsSkillTest, AnArmsWithoutAMasterRowGivesAnEmptyList) {
    // With false the text is not stored anywhere: the user owns arms 300, but the master list has
    // no row for it.
    AquirableArmsSkillScene* scene = open("1:501:0", false);
    EXPECT_EQ(scene->getArmsMst(), nullptr);
    EXPECT_TRUE(scene->getShownSkills().empty());
    EXPECT_NE(scene->getOkButton(), nullptr);
}

TEST_F(AquirableArmsSkillTest, ClosingGivesTheHeaderAndFooterBackTheStateTheyHad) {
    struct Case {
        bool headerBefore, footerBefore;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        // Prints the two flags as digits, so a failure under 01 means the header was inactive and
        // the footer active beforehand.
        SCOPED_TRACE(std::to_string(c.headerBefore) + std::to_string(c.footerBefore));
        layer(LayerManager::LAYER_HEADER)->setActive(c.headerBefore);
        layer(LayerManager::LAYER_FOOTER)->setActive(c.footerBefore);
        // open() adds the row of arms 300 on each pass, so the row of the pass before is cleared
        // first.
        ArmsMstList::shared()->removeAllObjects();
        open("1:501:0");
        EXPECT_FALSE(layer(LayerManager::LAYER_HEADER)->isActive());
        EXPECT_FALSE(layer(LayerManager::LAYER_FOOTER)->isActive());
        EXPECT_FALSE(layer(LayerManager::LAYER_WORK_FIRST)->isActive());
        // The pop-up has to remember the state it found, because by now the header is inactive in
        // all three cases.
        EXPECT_EQ(popup->wasHeaderInactive(), !c.headerBefore);
        closeWithOk();
        EXPECT_EQ(layer(LayerManager::LAYER_HEADER)->isActive(), c.headerBefore);
        EXPECT_EQ(layer(LayerManager::LAYER_FOOTER)->isActive(), c.footerBefore);
        EXPECT_TRUE(layer(LayerManager::LAYER_WORK_FIRST)->isActive());
        EXPECT_TRUE(layer(AquirableArmsSkillScene::LIST_LAYER)->getChildren().empty()) << "its rows went";
    }
}

}  // namespace
