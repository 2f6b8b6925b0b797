// The mission check's party strip of demo mission 9003 over the demo's own
// data, placed as the check places it: its
// layouts, sheets and pictures from the demo's base archives, the masters
// from the demo sources and the decks from the demo player's user info.
// Slot 1, fixed to Rina's series from rank four, opens the member choice
// (12112) over Warden Grove's map, listing only the series' units.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "UnitListFixture.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/MstText.h"
#include "master/PassiveSkillMst.h"
#include "platform/FileUtils.h"
#include "player/UserMissionInfo.h"
#include "protocol/GameResponseParser.h"
#include "protocol/request/AccountRequests.h"
#include "quest/MissionCheckSceneMstDataController.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "ui/GameLayer.h"
#include "ui/TouchComponent.h"
#include "unit/MissionCheckPartyEditSelectScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// Demo mission 9003 of dungeon 901, its strip where the check puts it: at
// (x of "party_area", y of "party_edit_btn") on layer 9.
struct MissionDecksDemo {
    static constexpr int MISSION = 9003;
    static constexpr int DUNGEON = 901;
    static constexpr float STRIP_X = 0;
    static constexpr float STRIP_Y = 180;
    static constexpr int STRIP_LAYER = 9;
    // The deck part's layout; the demo's holds the unit icon's controls too.
    static constexpr const char* DECK_LAYOUT = "layout/mission/UIPartsPartyDeck.csv";
    // The master tables the strip reads, by their demo source names.
    static constexpr const char* TABLES[] = {"unit_mst",           "area_mst",          "mission_mst",
                                             "mission_terms_mst",  "mission_deck_mst", "mission_deck_terms_mst",
                                             "leader_skill_mst"};
};

std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

ParsableMstDataLoader* tableOf(const std::string& name) {
    if (name == "unit_mst") return UnitMstList::shared();
    if (name == "area_mst") return AreaMstList::shared();
    if (name == "mission_mst") return MissionMstList::shared();
    if (name == "mission_terms_mst") return MissionTermsMstList::shared();
    if (name == "mission_deck_mst") return MissionDeckMstList::shared();
    if (name == "mission_deck_terms_mst") return MissionDeckTermsMstList::shared();
    if (name == "leader_skill_mst") return LeaderSkillMstList::shared();
    return nullptr;
}

// The host scene's screen: the strip where the mission check puts it.
class DecksScreen : public GameScene {
public:
    DecksScreen() { setMySceneID(12000); }
    void loadFiles() override {
        loadSpriteFrame("unit.plist", "unit.png");
        loadSpriteFrame("unit2.plist", "unit2.png");
        loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    }
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initialize() override {
        loadLayout(UIPartsMissionCheckPartyDecks::LAYOUT);
        loadLayout(MissionDecksDemo::DECK_LAYOUT);
        controller = MissionCheckSceneMstDataController::create();
        if (!controller->Init({MissionDecksDemo::MISSION, "", ""})) return;
        strip = controller->BuildUIPartsMissionCheckPartyDecks(this);
        if (!strip) return;
        strip->setPositionUI(MissionDecksDemo::STRIP_X, MissionDecksDemo::STRIP_Y);
        LayerManager::getInstance()->addChild(MissionDecksDemo::STRIP_LAYER, strip.get());
    }
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }

    RefPtr<MissionCheckSceneMstDataController> controller;
    RefPtr<UIPartsMissionCheckPartyDecks> strip;
};

class MissionCheckPartyStripTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        UnitListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TV2_REQUIRE_GL();
        for (const char* archive : {"common.cpk", "layout.cpk", "resources.cpk"}) {
            std::error_code ec;
            std::filesystem::copy_file(demoDir("base/") + archive, world.resource(archive),
                                       std::filesystem::copy_options::overwrite_existing, ec);
            ASSERT_FALSE(ec) << archive << ": " << ec.message();
            // Lasting, as the launch binds the base archives: the screens'
            // group binds leave them.
            FileManager::shared()->bindGroupCpkAndWait(archive);
        }
        for (const char* name : MissionDecksDemo::TABLES) ASSERT_NO_FATAL_FAILURE(loadDemoTable(name));
        const std::string reply = FileUtils::getInstance()->getStringFromFile(demoDir("replies/user_info.reply"));
        GetUserInfoRequest request;
        ASSERT_TRUE(GameResponseParser::shared()->parse(reply, request.getEncodeKey()));
        UserMissionInfo::shared()->AddPartyIndex(1);
        UserState::shared()->setLastMissionID(MissionDecksDemo::MISSION);
        UserState::shared()->setLastDungeonID(MissionDecksDemo::DUNGEON);
        registerUnitScenes();
    }
    void TearDown() override {
        screen.reset();
        AutoreleasePool::getInstance()->clear();
        UnitListFixture::TearDown();
    }
    static void loadDemoTable(const std::string& name) {
        ParsableMstDataLoader* list = tableOf(name);
        ASSERT_NE(list, nullptr) << name;
        mstfixture::Source source;
        std::string why;
        ASSERT_TRUE(mstfixture::readSource(demoDir("resource/mst/" + name + ".src.jsonl"), &source, &why)) << why;
        ASSERT_EQ(source.fileId, list->getMstFileName()) << name;
        RefPtr<BaseResponse> reader = adoptRef(list->createParser());
        const std::string key = list->getMstFileKey();
        ASSERT_TRUE(mst_text::feedRecords(*reader, mstfixture::encodeLines(source.lines, key), key)) << name;
    }

    RefPtr<DecksScreen> screen;
};

TEST_F(MissionCheckPartyStripTest, SlotOneOpensTheMemberChoiceOverTheDungeonWithOnlyTheSeriesUnits) {
    screen = new DecksScreen();
    runScene(screen.get());
    ASSERT_TRUE(stepUntil([&] { return screen->isInitialized(); }));
    ASSERT_NE(screen->strip.get(), nullptr) << "mission 9003 builds no strip over the demo data";
    UIPartsMissionCheckPartyDecks* strip = screen->strip.get();
    EXPECT_EQ(strip->getDeckParts().size(), 10u) << "the demo player's ten decks as temporary decks";
    UIPartsPartyDeck* deck = strip->GetUIPartsPartyDeckByIndex(strip->getMainIndex());
    ASSERT_NE(deck, nullptr);
    const UserPartyInfo* fixed = deck->GetUserPartyInfoByDispOrder(1);
    ASSERT_NE(fixed, nullptr);
    ASSERT_TRUE(fixed->IsConditionedTypeUnitSeries());
    const UserPartyInfo* guest = deck->GetUserPartyInfoByDispOrder(3);
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(guest->isGuest());

    TouchComponent* touch = ccsutil::node::getTouchComponent(deck->GetUIPartsUnitIconByDispOrder(1));
    ASSERT_TRUE(touch && touch->onTap) << "the series slot takes no tap";
    touch->onTap();
    MissionCheckPartyEditSelectScene* choice = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        choice = dynamic_cast<MissionCheckPartyEditSelectScene*>(running());
        return choice && choice->isInitialized() && !SceneManager::getInstance()->isSwitching();
    })) << "12112 did not open";
    EXPECT_EQ(choice->getMySceneID(), 12112);
    EXPECT_EQ(choice->getBackSceneID(), 12000);
    EXPECT_EQ(choice->getSlot(), 1);

    // Warden Grove's map stands on the base layer.
    GameLayer* base = tv2test::GameWorld::layer(LayerManager::LAYER_BACKGROUND);
    ASSERT_NE(base, nullptr);
    bool map = false;
    for (Node* child : base->getChildren()) {
        map = map || child->getContentSize() == Size(640, 1136);
    }
    EXPECT_TRUE(map) << "no dungeon map behind the member choice";

    // Only Rina+ and Rina++ (the series from rank four), never Rina or Sol.
    const auto& units = choice->getUnitListEntries();
    ASSERT_FALSE(units.empty());
    for (const UserUnitInfo* unit : units)
        EXPECT_TRUE(unit->getUnitID() == 10012 || unit->getUnitID() == 10013)
            << unit->getUserUnitID() << " of unit " << unit->getUnitID() << " is listed";
    for (const UserUnitInfo* unit : units) EXPECT_NE(unit->getUserUnitID(), fixed->getUserUnitID());
    EXPECT_TRUE(choice->getEmptyMessage().empty());
}

}  // namespace
