// The unit detail page over the demo's own data: its layouts, sheets and
// pictures from the demo's base archives, the unit's master rows from the
// demo master sources and the unit from the demo player's user info. A page
// set up as the player's unit page is makes every part of the page, and
// every control it looks up is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../../../host/ViewTap.h"
#include "DemoTables.h"
#include "UnitDetailFixture.h"
#include "master/SkillMst.h"
#include "master/UnitGrowthMst.h"
#include "rules/UnitIllustView.h"
#include "ui/GameLayer.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

using unittest::demoDir;
using unittest::DetailBelow;

constexpr int kBase = 60;
// The demo unit with unallocated bonus points, first of a slide list of three.
constexpr const char* kDemoUnit = "900001";
const char* const kSlideUnits[] = {kDemoUnit, "900002", "900003"};
// The flick of the unit detail's taps file (demo/taps/unit-detail.taps):
// 150 units to the left across the status area, here within one frame.
constexpr float kSwipeFromX = 480;
constexpr float kSwipeY = 400;
constexpr float kSwipeDistance = 150;
constexpr int kSwipeSteps = 10;

// The page as the player's unit page sets itself up: the unit's
// illustration, sphere slots and its three buttons. It notes every control
// the page looks up and each one it did not find.
class DemoDetailPage : public UnitDetailScene {
public:
    explicit DemoDetailPage(int base) : UnitDetailScene(base) {}
    void initialize() override {
        UnitDetailScene::initialize();
        createDictionaryBtn();
        updateFavoriteBtn();
        createBonusPointBtn();
    }
    void drawUnitIllust() override {
        const UnitMst* unit = UnitMstList::shared()->getObject(getStatusInfo()->getUnitID());
        // The view lets go of itself at the frame's end unless held.
        illust = UnitIllustView::create(getLayerNo(2), unit, Vec2(368, 360), nullptr);
    }
    bool isDispEquipTab() override { return true; }
    void drawEquipInfo() override { drawSphereEquipInfo(SPHERE_SLOT_TAG_FIRST); }
    LayoutCache* getCacheLayout(const std::string& name) const override {
        LayoutCache* found = UnitDetailScene::getCacheLayout(name);
        asked.insert(name);
        if (!found) missing.insert(name);
        return found;
    }
    RefPtr<UnitIllustView> illust;
    mutable std::set<std::string> asked;
    mutable std::set<std::string> missing;
};

class UnitDetailDemoPageTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        UnitListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TV2_REQUIRE_GL();
        for (const char* archive : {"common.cpk", "layout.cpk"}) {
            std::error_code ec;
            std::filesystem::copy_file(demoDir("base/") + archive, world.resource(archive),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            ASSERT_FALSE(ec) << archive << ": " << ec.message();
            FileManager::shared()->bindCpkAndWait(archive);
        }
        for (const auto& [list, source] : {std::pair<ParsableMstDataLoader*, const char*>{UnitMstList::shared(), "unit_mst"},
                                           {UnitExpMstList::shared(), "unit_exp_mst"},
                                           {SkillMstList::shared(), "skill_mst"},
                                           {SkillLevelMstList::shared(), "skill_level_mst"},
                                           {LeaderSkillMstList::shared(), "leader_skill_mst"}})
            ASSERT_NO_FATAL_FAILURE(unittest::loadDemoTable(list, source));
        ASSERT_NO_FATAL_FAILURE(unittest::loadDemoUserInfo());
    }
    void TearDown() override {
        page.reset();
        below.reset();
        step.reset();
        AutoreleasePool::getInstance()->clear();
        UnitListFixture::TearDown();
    }

    // The demo unit's page pushed over a plain screen (the one screen of the
    // case) and settled.
    DemoDetailPage* open() {
        UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(kDemoUnit);
        EXPECT_NE(unit, nullptr) << "the demo player's user info names unit " << kDemoUnit;
        if (!unit) return nullptr;
        if (!below) {
            below = RefPtr<DetailBelow>(new DetailBelow());
            runScene(below.get());
            EXPECT_TRUE(
                stepUntil([&] { return below->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        }
        page = RefPtr<DemoDetailPage>(new DemoDetailPage(kBase));
        page->initParam(kBase, new UnitStatusInfo(unit, 1), 0, false);
        if (step) page->setStepScene(step.get());
        below->pushScene(page.get(), true);
        EXPECT_TRUE(stepUntil([&] {
            return running() == page.get() && page->isInitialized() && !SceneManager::getInstance()->isSwitching();
        }));
        settle();
        return page.get();
    }
    // Whether a node of the layer shows a frame of that name.
    static bool showsFrame(GameLayer* layer, const std::string& frame) {
        SpriteFrame* wanted = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        if (!wanted) return false;
        for (Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getTexture() == wanted->getTexture() && sprite->getTextureRect().equals(wanted->getRect()))
                return true;
        }
        return false;
    }

    RefPtr<DetailBelow> below;
    RefPtr<DemoDetailPage> page;
    RefPtr<UnitDetailStepScene> step;
};

TEST_F(UnitDetailDemoPageTest, EveryControlThePageLooksUpIsInTheDemoLayouts) {
    DemoDetailPage* detail = open();
    ASSERT_NE(detail, nullptr);
    // Each tab draws its own panels; the missing set grows with any it lacks.
    for (int tab : {UnitDetailScene::TAB_SKILL, UnitDetailScene::TAB_EQUIP, UnitDetailScene::TAB_ATTACK})
        detail->touchTab(tab);
    EXPECT_GT(detail->asked.size(), 40u);
    EXPECT_TRUE(detail->missing.empty()) << "not in the demo layouts: " << *detail->missing.begin();
}

TEST_F(UnitDetailDemoPageTest, TheDemoUnitsPageMakesEveryPartOverTheDemoData) {
    DemoDetailPage* detail = open();
    ASSERT_NE(detail, nullptr);
    UnitStatusInfo* status = detail->getStatusInfo();
    ASSERT_EQ(status->getUnitID(), 10011);
    // The illustration, from the archives.
    ASSERT_NE(detail->illust, nullptr);
    ASSERT_NE(detail->illust->getSprite(), nullptr);
    EXPECT_EQ(detail->illust->getSprite()->getParent(), detail->getLayer(kBase + 2));
    // The sub-header: the element mark, the name and one star per rarity point.
    GameLayer* sub = detail->getLayer(detail->GetSubHeaderLayerID());
    const UnitMst* row = UnitMstList::shared()->getObject(10011);
    EXPECT_TRUE(showsFrame(sub, "attribute_mark_" + std::to_string(row->getElement()) + ".png"));
    int stars = 0;
    int names = 0;
    SpriteFrame* star = SpriteFrameCache::getInstance()->getSpriteFrameByName("raritystar_middle.png");
    ASSERT_NE(star, nullptr);
    for (Node* child : sub->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        stars += sprite && sprite->getTexture() == star->getTexture() && sprite->getTextureRect().equals(star->getRect());
        auto* label = dynamic_cast<StringLabelList*>(child);
        names += label && label->getString() == row->getUnitName();
    }
    EXPECT_EQ(stars, row->getRare());
    EXPECT_EQ(names, 1);
    // The status area: level of its maximum, the exp still needed, the bar and the four stats.
    const auto label = [&](const char* control) {
        StringLabelList* l = detail->getCacheStringLabelList(UnitDetailScene::STATUS_CACHE_KEY, control);
        return l ? l->getString() : std::string("(none)");
    };
    EXPECT_EQ(label("unit_level_label"), std::to_string(status->getLv()));
    EXPECT_EQ(label("unit_max_level_label"), "/" + std::to_string(row->getMaxLv()));
    EXPECT_NE(label("next_exp_label"), "(none)");
    EXPECT_NE(detail->getCacheCProgressBar(UnitDetailScene::STATUS_CACHE_KEY, "exp_bar"), nullptr);
    EXPECT_EQ(label("unit_hp_offset"), std::to_string(status->getMaxHp()));
    EXPECT_EQ(label("unit_attack_offset"), std::to_string(status->getAtk()));
    EXPECT_EQ(label("unit_defense_offset"), std::to_string(status->getDef()));
    EXPECT_EQ(label("unit_magic_def_offset"), std::to_string(status->getMdef()));
    EXPECT_TRUE(showsFrame(detail->getLayer(kBase + 3), "unit_status_bg.png"));
    // The favourite, dictionary and bonus buttons with their labels from the page's sheets.
    for (const char* name : {"favorite_on", "dictionary"})
        EXPECT_NE(detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, name), nullptr) << name;
    for (const char* frame : {"btn_square_sub_label_favoriteregistration.png", "btn_large_label_library.png",
                              "btn_short_label_bonuspoint.png"})
        EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;
    // Three tabs, the window frame and the attack tab's panels in the window.
    for (int t = 0; t < UnitDetailScene::TAB_COUNT; ++t) {
        const char* key = t == 0 ? UnitDetailScene::CACHE_KEY_QB_SKILL
                          : t == 1 ? UnitDetailScene::CACHE_KEY_UNIT_SKILL
                                   : UnitDetailScene::CACHE_KEY_SPHERE;
        EXPECT_NE(detail->getCacheSprite(key, "tab_on"), nullptr) << t;
        EXPECT_NE(detail->getCacheSprite(key, "tab_txt_on"), nullptr) << t;
    }
    EXPECT_GT(detail->getLayer(kBase + 6)->getChildrenCount(), 0u);
    EXPECT_GT(detail->getLayer(kBase + 7)->getChildrenCount(), 0u) << "the attack tab's panels";
    EXPECT_TRUE(detail->missing.empty()) << *detail->missing.begin();
}

// The host's swipe, played on the view as a finger would, pages at the
// frame sizes the host runs at: the page reads its full 150 units.
TEST_F(UnitDetailDemoPageTest, TheHostsSwipePagesOnTheUsualFrames) {
    const Size frames[] = {{180, 320}, {360, 640}, {1080, 1920}};
    for (const Size& frame : frames) {
        GLView* view = useView(frame.width, frame.height, 640, 1136);
        step = RefPtr<UnitDetailStepScene>(new UnitDetailStepScene());
        RefVector<UserUnitInfo> units;
        for (const char* id : kSlideUnits) units.pushBack(UserUnitInfoList::shared()->getObjectWithUserUnitID(id));
        step->setParams(nullptr, kBase, 0, false, 1, true);
        step->createSlideList(0, units);
        DemoDetailPage* detail = open();
        ASSERT_NE(detail, nullptr);
        const Vec2 from(kSwipeFromX, kSwipeY);
        host::swipeUiAt(view, from, from - Vec2(kSwipeDistance, 0), kSwipeSteps);
        EXPECT_TRUE(detail->isLeftByPaging()) << frame.width << " x " << frame.height;
        EXPECT_TRUE(stepUntil([&] { return running() == below.get() && !SceneManager::getInstance()->isSwitching(); }))
            << frame.width;
    }
}

}  // namespace
