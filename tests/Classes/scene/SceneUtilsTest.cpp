// The scene factory: the table of ids, creators registered by id or class,
// the home alias, the title fallback, the ids without a scene and the
// refusals logged once per id.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "base/Log.h"
#include "scene/AppExitScene.h"
#include "scene/FrameworkScenes.h"
#include "scene/SceneUtils.h"

namespace {

// Remembers the row it was built from.
class TableScene : public GameScene {
public:
    // A row may have a null class name, and a std::string must not be built from null, so that
    // case becomes an empty string.
    explicit TableScene(const SceneEntry& e) : className(e.className ? e.className : ""), entry(e) {}
    std::string className;
    // Held by value so that a test can compare the arguments the creator was given after the
    // creator has returned.
    SceneEntry entry;
};

// Collects the factory's log lines, so a test can check how often something was refused as well as
// the null or false it returned.
class SceneUtilsTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        // setSink hands back the sink it replaces, which is kept for TearDown. Lines with another
        // tag are swallowed, so the counts in the tests concern SceneUtils alone.
        _oldSink = engine::Log::setSink([this](engine::LogLevel, const std::string& tag, const std::string& text) {
            if (tag == "SceneUtils") lines.push_back(text);
        });
    }
    void TearDown() override {
        // The installed sink captures this fixture, so it has to be taken out before the fixture
        // is destroyed.
        engine::Log::setSink(_oldSink);
        KernelFixture::TearDown();
    }
    // Registers by class, so every id whose row names this class is built as a TableScene. Casting
    // the result to TableScene then shows that this creator made it.
    static void registerTableCreator(const std::string& className) {
        SceneUtils::registerGameSceneClass(className, [](const SceneEntry& e) { return new TableScene(e); });
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink _oldSink;
};

// -1 is an alias: it is resolved to the home row before building, so the scene carries id 1000 and
// not the -1 that was asked for. isRegistered follows the same alias.
TEST_F(SceneUtilsTest, MinusOneBuildsTheHomeStampedThousand) {
    registerTableCreator("HomeScene");
    auto* home = dynamic_cast<TableScene*>(SceneUtils::getGameScene(-1));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->className, "HomeScene");
    EXPECT_EQ(home->getMySceneID(), 1000);
    EXPECT_TRUE(SceneUtils::isRegistered(-1));
    EXPECT_TRUE(lines.empty());
}

// The fallback changes only which creator is used. The scene keeps the id 12345, although the
// table has no row for it.
TEST_F(SceneUtilsTest, AnUnlistedIdIsTheTitleScreenStampedWithTheAskedId) {
    registerTableCreator("TitleScene");
    auto* scene = dynamic_cast<TableScene*>(SceneUtils::getGameScene(12345));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className, "TitleScene");
    EXPECT_EQ(scene->getMySceneID(), 12345);
    EXPECT_EQ(SceneUtils::findEntry(12345), nullptr);

    // Without a title creator the unlisted id is refused once, naming the class.
    SceneUtils::clearRegistry();
    // With the creators gone the fallback has nothing to build with. Asking twice gives null twice
    // but a single line, since a refusal is logged once per id.
    EXPECT_EQ(SceneUtils::getGameScene(12345), nullptr);
    EXPECT_EQ(SceneUtils::getGameScene(12345), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("12345"), std::string::npos);
    EXPECT_NE(lines[0].find("TitleScene"), std::string::npos);
}

TEST_F(SceneUtilsTest, TheIdsWithoutASceneGiveNoneAndAreLoggedOnce) {
    // Even with a title creator, these never fall back to it.
    registerTableCreator("TitleScene");
    // These ids do have rows, but rows with a null class name. That sets them apart from unlisted
    // ids, for which findEntry returns null and the title takes over.
    for (int id : {4010, 4200, 4230, 7410}) {
        SCOPED_TRACE(id);
        const SceneEntry* entry = SceneUtils::findEntry(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->className, nullptr);
        EXPECT_EQ(SceneUtils::getGameScene(id), nullptr);
        EXPECT_EQ(SceneUtils::getGameScene(id), nullptr);
        // Registering a creator of their own is refused too, so these ids cannot be given a scene
        // from outside.
        EXPECT_FALSE(SceneUtils::registerGameScene(id, [](int) { return new GameScene(); }));
    }
    ASSERT_EQ(lines.size(), 4u + 4u);  // one refusal each, one refused registration each
    // The lookup of the first id comes before its registration attempt, so the first line is the
    // lookup refusal for 4010.
    EXPECT_NE(lines[0].find("4010"), std::string::npos);
}

// The title creator is registered on purpose: a listed id that lacks its creator must be refused,
// not quietly shown as the title screen.
TEST_F(SceneUtilsTest, AListedIdWithoutCreatorGivesNoneAndOneLineNamingIdAndClass) {
    registerTableCreator("TitleScene");
    EXPECT_EQ(SceneUtils::getGameScene(2000), nullptr);
    EXPECT_EQ(SceneUtils::getGameScene(2000), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2000"), std::string::npos);
    EXPECT_NE(lines[0].find("UnitTopScene"), std::string::npos);

    // Registering it afterwards builds it and a later refusal logs again.
    registerTableCreator("UnitTopScene");
    EXPECT_NE(SceneUtils::getGameScene(2000), nullptr);
    // A null creator removes the registration of the class, which puts 2000 back to being listed
    // without a creator.
    SceneUtils::registerGameSceneClass("UnitTopScene", nullptr);
    EXPECT_EQ(SceneUtils::getGameScene(2000), nullptr);
    // One line from before the registration and one from after its removal: the note that 2000 was
    // already logged does not outlast a registration.
    EXPECT_EQ(lines.size(), 2u);
}

// A creator that returns null has been found and asked, so this is no refusal: the result is null,
// there is nothing to stamp, and no line is logged.
TEST_F(SceneUtilsTest, ADecliningCreatorBuildsAndStampsNothing) {
    EXPECT_TRUE(SceneUtils::registerGameScene(7, [](int) -> GameScene* { return nullptr; }));
    EXPECT_EQ(SceneUtils::getGameScene(7), nullptr);
    EXPECT_TRUE(lines.empty());
}

// Remembers the values it was asked with.
class ParamScene : public GameScene {
public:
    // Takes the vector by value and moves it into the member, so the scene owns its copy and does
    // not depend on the caller's.
    explicit ParamScene(std::vector<int> v) : params(std::move(v)) {}
    std::vector<int> params;
};

TEST_F(SceneUtilsTest, AParamCreatorGetsTheAskingScreensValuesAndNoneWhenAskedWithout) {
    // Covers no value, one value and several, including a negative one, for the listed id; the
    // unlisted id shows that no table row is needed.
    const struct {
        int id;  // listed (7) and unlisted (17)
        std::vector<int> asked;
    } cases[] = {{7, {1}}, {7, {}}, {7, {4, -2, 9}}, {17, {3}}, {17, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Registered anew in each round: a second registration for the same id is accepted and
        // takes the place of the first.
        EXPECT_TRUE(SceneUtils::registerGameSceneWithParams(
            c.id, [](int, const std::vector<int>& params) -> GameScene* { return new ParamScene(params); }));
        // An empty list goes through the overload without values, which must still call the
        // creator, handing it an empty vector.
        auto* scene = dynamic_cast<ParamScene*>(c.asked.empty() ? SceneUtils::getGameScene(c.id)
                                                                 : SceneUtils::getGameScene(c.id, c.asked));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->params, c.asked);
        EXPECT_EQ(scene->getMySceneID(), c.id);
    }
    // Checked before the refused registration that follows, so it speaks only for the five
    // accepted cases.
    EXPECT_TRUE(lines.empty());
    // Refused as registerGameScene refuses, and removed by a null creator.
    EXPECT_FALSE(SceneUtils::registerGameSceneWithParams(4010, [](int, const std::vector<int>&) -> GameScene* {
        return new GameScene();
    }));
    // Removing counts as success, hence true, and the id is no longer registered afterwards.
    EXPECT_TRUE(SceneUtils::registerGameSceneWithParams(7, nullptr));
    EXPECT_FALSE(SceneUtils::isRegistered(7));
}

// Id 7 has a creator of its own that takes no values, while 30 has none here and is built by the
// title creator. Both must still give a scene when values are passed.
TEST_F(SceneUtilsTest, ValuesForACreatorThatTakesNoneAreDroppedWithOneLinePerId) {
    SceneUtils::registerGameScene(7, [](int) -> GameScene* { return new GameScene(); });
    registerTableCreator("TitleScene");
    for (int id : {7, 30}) {
        SCOPED_TRACE(id);
        for (int i = 0; i < 3; ++i) {
            GameScene* scene = SceneUtils::getGameScene(id, {1});
            ASSERT_NE(scene, nullptr) << "still built";
            EXPECT_EQ(scene->getMySceneID(), id);
        }
    }
    // Six calls, three for each id, leave two lines, in the order in which the ids were first
    // asked.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("scene id 7"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("registerGameSceneWithParams"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("scene id 30"), std::string::npos) << lines[1];
    // Asked without values, nothing is dropped.
    SceneUtils::getGameScene(7);
    EXPECT_EQ(lines.size(), 2u);
}

// One expected table row: the id and what findEntry must give for it.
struct RowCase {
    int id;
    const char* className;
    bool staticCreate;
    // Only the arguments in use, in order; an empty list stands for a row with an argCount of 0.
    std::vector<int> args;
};

class SceneTableRows : public SceneUtilsTest, public ::testing::WithParamInterface<RowCase> {};

// Checks each row twice: as findEntry returns it, and as it reaches a creator registered for its
// class.
TEST_P(SceneTableRows, GiveTheClassAndArgumentsToTheCreator) {
    const RowCase& c = GetParam();
    const SceneEntry* entry = SceneUtils::findEntry(c.id);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->className, nullptr);
    EXPECT_STREQ(entry->className, c.className);
    EXPECT_EQ(entry->staticCreate, c.staticCreate);
    // Copies just the first argCount values, so slots beyond them play no part. For 15000 that
    // gives -1 and 0.
    EXPECT_EQ(std::vector<int>(entry->args, entry->args + entry->argCount), c.args);

    registerTableCreator(c.className);
    auto* scene = dynamic_cast<TableScene*>(SceneUtils::getGameScene(c.id));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className, c.className);
    // Ids that share a class share its creator and differ only here: 3400 brings 90 and 3410
    // brings 30 to the same ShopItemListScene creator.
    EXPECT_EQ(std::vector<int>(scene->entry.args, scene->entry.args + scene->entry.argCount), c.args);
    EXPECT_EQ(scene->getMySceneID(), c.id);
}

// The sample mixes rows with none, one, two and three arguments, both values of staticCreate, and
// ids that share a class. The id serves as the test name, so an id may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneTableRows,
    ::testing::Values(RowCase{3400, "ShopItemListScene", false, {90}}, RowCase{3410, "ShopItemListScene", false, {30}},
                      RowCase{11001, "MissionResultStartScene", false, {11001}},
                      RowCase{50221, "ArenaBattleEndConnectScene", false, {2}},
                      RowCase{50220, "ArenaBattleEndConnectScene", false, {1}}, RowCase{20, "LoginScene", false, {20}},
                      RowCase{15000, "WorldSelectScene", true, {-1, 0}},
                      RowCase{13010, "ReinforcementMyUnitSelectScene", true, {0, 0, 1}},
                      RowCase{21210, "SummonerArmEvoDetailScene", true, {}},
                      RowCase{52, "TutorialUnitSummonScene", false, {}},
                      RowCase{53, "TutorialUnitSummonScene", false, {}}, RowCase{22, "AppExitScene", false, {}},
                      RowCase{4302, "CatalogXqbListScene", false, {}},
                      RowCase{8410, "ItemCreateDetailScene", false, {}},
                      RowCase{21110, "ArmsCreateDetailScene", false, {}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return "id" + std::to_string(info.param.id); });

// The return value is the number of ids the class creator now covers, two for ShopItemListScene,
// and getRegisteredIds lists the same two in ascending order.
TEST_F(SceneUtilsTest, AClassCreatorCoversEveryIdOfItsClassOnly) {
    EXPECT_EQ(SceneUtils::registerGameSceneClass("ShopItemListScene",
                                                 [](const SceneEntry& e) { return new TableScene(e); }),
              2);
    EXPECT_EQ(SceneUtils::getRegisteredIds(), (std::vector<int>{3400, 3410}));
    // The two-way ids belong to their first class; the second class does not take them.
    EXPECT_EQ(SceneUtils::registerGameSceneClass("UnitEvoScene", [](const SceneEntry& e) { return new TableScene(e); }),
              1);
    // The row of 2410 names UnitEvoScene only as its other class, so registering that class leaves
    // the id without a creator.
    EXPECT_FALSE(SceneUtils::isRegistered(2410));
    EXPECT_STREQ(SceneUtils::findEntry(2410)->otherClassName, "UnitEvoScene");
    EXPECT_STREQ(SceneUtils::findEntry(21210)->otherClassName, "SummonerArmEvoScene");
    // A class no row names registers nothing, and says so.
    EXPECT_EQ(SceneUtils::registerGameSceneClass("NoSuchScene", [](const SceneEntry& e) { return new TableScene(e); }),
              0);
    EXPECT_EQ(lines.size(), 1u);
}

// The id's own creator is looked for before the title fallback. Both are available here, and the
// plain GameScene that comes back shows which one was used.
TEST_F(SceneUtilsTest, AnUnlistedIdWithItsOwnCreatorIsBuiltByIt) {
    registerTableCreator("TitleScene");
    EXPECT_TRUE(SceneUtils::registerGameScene(17, [](int) -> GameScene* { return new GameScene(); }));
    GameScene* own = SceneUtils::getGameScene(17);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(dynamic_cast<TableScene*>(own), nullptr) << "not the title fallback";
    EXPECT_EQ(own->getMySceneID(), 17);
    // The home alias cannot be given a creator by id. The attempt returns false and accounts for
    // the single line logged.
    EXPECT_FALSE(SceneUtils::registerGameScene(-1, [](int) { return new GameScene(); }));
    EXPECT_EQ(lines.size(), 1u);
}

// Strictly ascending ids also rule out duplicates. Of the 217 rows 213 name a class, and the other
// four are the ids without a scene: 4010, 4200, 4230 and 7410.
TEST_F(SceneUtilsTest, TheTableListsTwoHundredThirteenScreensAscendingOnce) {
    const auto& table = SceneUtils::getSceneTable();
    int withClass = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(table[i - 1].id, table[i].id) << "row " << i;
        }
        // The comparison adds 1 for a row with a class and 0 for one without.
        withClass += table[i].className != nullptr;
        // Three is the largest number of arguments a row may carry; 13010 uses all three.
        EXPECT_LE(table[i].argCount, 3);
    }
    EXPECT_EQ(withClass, 213);
    EXPECT_EQ(table.size(), 217u);
    // The framework's own directly built screens are not in it, except 22.
    for (int id : {3, 4, 5, 6, 40, 45}) {
        EXPECT_EQ(SceneUtils::findEntry(id), nullptr) << id;
    }
}

// The exact list shows that the framework registers 22 and nothing else. It holds only if no
// creators are left over from another test.
TEST_F(SceneUtilsTest, TheFrameworkRegistersTheExitScreen) {
    registerFrameworkScenes();
    EXPECT_EQ(SceneUtils::getRegisteredIds(), (std::vector<int>{22}));
    auto* exit = dynamic_cast<AppExitScene*>(SceneUtils::getGameScene(22));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getMySceneID(), 22);
}

}  // namespace
