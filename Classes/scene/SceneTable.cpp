// Every screen reachable by id alone, with its class and, where it has
// them, its constructor or static Create arguments. Adding a screen is one
// row here and one registration in the directory that builds its class.
#include "scene/SceneTable.h"

#include <initializer_list>

namespace {

// The base of every row: the other builders start here and add to it, so whatever they leave alone
// keeps the defaults of SceneEntry. A row made by this alone, such as plain(30, "TitleScene"),
// carries just an id and a class name. The creator registered for the id receives the row and
// decides how to build the scene; nothing in this table constructs one.
SceneEntry plain(int id, const char* name) {
    SceneEntry e;
    e.id = id;
    // Only the pointer is stored, so the name must outlive the table, as string literals do. A
    // null pointer is meaningful: SceneUtils takes it as an id that gives no scene, refuses to
    // register a creator for it and returns null when it is asked for.
    e.className = name;
    return e;
}

// Shared by ctor and create, which differ only in the flag they pass. For example, ctor(20,
// "LoginScene", {20}) gives staticCreate false, argCount 1 and args[0] 20, while create(15000,
// "WorldSelectScene", {-1, 0}) gives staticCreate true, argCount 2 and args -1 and 0. These are
// fixed values of the row, apart from the params a caller hands to getGameScene.
SceneEntry withArgs(int id, const char* name, bool staticCreate, std::initializer_list<int> args) {
    SceneEntry e = plain(id, name);
    e.staticCreate = staticCreate;
    // Copies the values in the order written and counts them, relying on argCount starting at
    // zero. An empty list leaves it there. The args array must have room for the longest list in
    // the table, which is the three values of row 13010: 0, 0, 1 go to args[0] to args[2] and
    // argCount ends at 3. A row with more values needs the array in SceneEntry checked first.
    for (int a : args) e.args[e.argCount++] = a;
    return e;
}

// Constructed with arguments.
SceneEntry ctor(int id, const char* name, std::initializer_list<int> args) { return withArgs(id, name, false, args); }
// Built by the class's static Create.
SceneEntry create(int id, const char* name, std::initializer_list<int> args = {}) {
    // The list may be left out, which gives staticCreate true with argCount 0, a Create call
    // without values. That differs from plain, which also has no values but leaves staticCreate at
    // its default.
    return withArgs(id, name, true, args);
}
// Two classes; the creator of the first chooses.
SceneEntry either(int id, const char* first, const char* second, bool staticCreate = false) {
    // Class registration looks only at the first name. Registering a creator for "UnitEvoScene"
    // therefore fills id 2400 but not 2410, whose first name is "UnitEvoDetailScene"; the creator
    // of that class has to handle both. Swapping the two names would move the id to the other
    // class's creator. The same holds for 21200 and 21210.
    SceneEntry e = plain(id, first);
    // Carried along for the creator, which gets the whole row and so can see that a second class
    // is possible. SceneUtils itself never reads it.
    e.otherClassName = second;
    // Row 21210 passes true and row 2410 keeps the default false, so the two pairs are marked for
    // different ways of building.
    e.staticCreate = staticCreate;
    return e;
}
// Listed, but no scene: its screens are built by their callers, or the id is
// only ever a plain value.
SceneEntry none(int id) { return plain(id, nullptr); }

}  // namespace

// Rows must stay in ascending id order, because findEntry does a binary search: a row out of place
// could be missed, and its id then treated as unlisted. Each id may appear once, since the search
// stops at the first match. For example, 5005 is not listed: the search lands on 5010, sees
// another id and gives null. There is no row for -1, as findEntry turns it into the home id
// beforehand.
const std::vector<SceneEntry>& sceneTable() {
    // Built on the first call and kept until exit. Several ids may share a class: 52 and 53 both
    // name "TutorialUnitSummonScene", so one class registration fills both and returns 2, and 3400
    // and 3410 differ only by their value, 90 or 30. Names are compared exactly, so a row and its
    // registration must be respelled together. Removing a none row changes behaviour: 4010 would
    // become unlisted and open the title screen instead of giving null. The title row must stay,
    // because getGameScene uses it without a test.
    static const std::vector<SceneEntry> table = {
        // start-up, title, account, device transfer, tutorial
        plain(1, "StartupScene"),
        plain(7, "ProductLogoScene"),
        plain(10, "UserCreateScene"),
        plain(11, "UserCreateConnectScene"),
        plain(15, "InitializeScene"),
        ctor(20, "LoginScene", {20}),
        plain(21, "AgreementScene"),
        plain(22, "AppExitScene"),
        plain(30, "TitleScene"),
        plain(31, "TitleInfoScene"),
        plain(32, "TitleTransferCodeInputScene"),
        plain(33, "TitleTransferCodeConfirmScene"),
        plain(34, "TitleTransferCodeRequestScene"),
        plain(35, "TitleOfficialScene"),
        plain(36, "TitleRecommendAppScenne"),
        plain(50, "TutorialDownloadWaitScene"),
        plain(51, "TutorialMainScene"),
        plain(52, "TutorialUnitSummonScene"),
        plain(53, "TutorialUnitSummonScene"),
        plain(100, "ModelChangeIDIssueScene"),
        plain(101, "ModelChangeIDIssueRequestScene"),
        plain(102, "ModelChangeIDTransferInputScene"),
        plain(103, "ModelChangeIDTransferConfirmScene"),
        plain(104, "ModelChangeIDTransferRequestScene"),
        plain(140, "DravoAccountInputScene"),
        plain(141, "DravoAccountConfirmScene"),
        plain(142, "DravoAccountRequestScene"),
        plain(143, "DravoAccountTransferInputScene"),
        plain(144, "DravoAccountTransferConfirmScene"),
        plain(145, "DravoAccountTransferRequestScene"),
        // home (-1 asks for 1000)
        plain(1000, "HomeScene"),
        plain(1900, "DummyHomeScene"),
        // units and parties
        plain(2000, "UnitTopScene"),
        plain(2100, "UnitBoxScene"),
        plain(2200, "UnitSellScene"),
        plain(2310, "UnitMixBaseSelectScene"),
        plain(2320, "UnitMixMaterialSelectScene"),
        plain(2330, "UnitMixPlayScene"),
        plain(2340, "UnitMixConnectScene"),
        plain(2400, "UnitEvoScene"),
        either(2410, "UnitEvoDetailScene", "UnitEvoScene"),
        plain(2420, "UnitEvoConnectScene"),
        plain(2430, "UnitEvoPlayScene"),
        plain(2500, "UnitEqpSphereScene"),
        plain(2510, "UnitEqpSphereSelectScene"),
        plain(2600, "PartyEditMainScene"),
        plain(2610, "PartyEditSelectScene"),
        create(2612, "DualPartyEditScene", {0}),
        plain(2900, "UnitReinSelectScene"),
        // shops
        plain(3000, "ShopTopScene"),
        plain(3001, "ShopBuyExtTopScene"),
        plain(3300, "ShopBuyUnitExtScene"),
        plain(3310, "ShopBuyItemExtScene"),
        plain(3320, "ShopBuyFriendExtScene"),
        plain(3330, "ShopBuyArmsExtScene"),
        plain(3340, "ShopBuySphereExtScene"),
        ctor(3400, "ShopItemListScene", {90}),  // exchange-shop type
        ctor(3410, "ShopItemListScene", {30}),
        // summoning
        plain(4000, "SummonsTopScene"),
        none(4010),
        plain(4100, "SummonsGachaTopScene"),
        plain(4110, "SummonsGachaActionScene"),
        plain(4120, "SummonsGachaResultListScene"),
        none(4200),
        plain(4220, "SummonsSelectListScene"),
        none(4230),
        plain(4301, "SummonSetListScene"),
        plain(4302, "CatalogXqbListScene"),
        // friends and followers
        plain(5000, "FriendTopScene"),
        plain(5001, "FriendSortScene"),
        plain(5010, "FriendDetailScene"),
        plain(5011, "FriendDetailConnectScene"),
        plain(5020, "FriendListScene"),
        plain(5100, "FriendIdSearchScene"),
        plain(5110, "FriendIdSearchFriendRequestScene"),
        plain(5400, "FollowerListScene"),
        plain(5401, "FollowerListConnectScene"),
        plain(5410, "FollowerConnectScene"),
        plain(5420, "FollowerDetailScene"),
        plain(5500, "FriendRandomSearchScene"),
        plain(5510, "FriendRandomSearchFriendRequestScene"),
        // menu, profile, dictionaries, options
        plain(7000, "MenuTopScene"),
        plain(7100, "PlayerInfoScene"),
        plain(7110, "PlayerRecodeScene"),
        plain(7120, "TitleSelectScene"),
        plain(7130, "ProfileUnitDictionaryListScene"),
        plain(7200, "OfficialLinkScene"),
        plain(7300, "UnitDictionaryListScene"),
        plain(7302, "UnitDescriptionScene"),
        plain(7400, "ItemDictionaryListScene"),
        none(7410),
        plain(7420, "SphereDictionaryListScene"),
        plain(7500, "OptionScene"),
        plain(7510, "AccountScene"),
        plain(7800, "RecommendAppScene"),
        plain(7900, "SoundRoomScene"),
        // items, spheres, arms crafting
        plain(8000, "ItemTopScene"),
        plain(8200, "ItemEditTopScene"),
        plain(8220, "ItemListScene"),
        plain(8300, "ItemSellScene"),
        plain(8400, "ItemCreateListScene"),
        plain(8410, "ItemCreateDetailScene"),
        plain(8500, "ItemDetailScene"),
        plain(8610, "SphereListScene"),
        plain(8620, "SphereSellScene"),
        plain(8630, "SphereCreateListScene"),
        plain(8631, "SphereCreateDetailScene"),
        plain(8650, "ArmsCreateListScene"),
        plain(8700, "ImportantItemListScene"),
        // mail and notices
        plain(9000, "MailListScene"),
        plain(9001, "MailDetailScene"),
        plain(9500, "InformationListScene"),
        // mission battle
        plain(10000, "MissionScene"),
        plain(10010, "BattleXQBSelectScene"),
        plain(10040, "BattleSkillCutinScene"),
        plain(10050, "BattlePartyEditScene"),
        // mission results
        ctor(11000, "MissionResultStartScene", {11000}),
        ctor(11001, "MissionResultStartScene", {11001}),
        plain(11010, "MissionResultRewardScene"),
        plain(11100, "MissionResultExpScene"),
        plain(11200, "MissionResultDropScene"),
        plain(11300, "MissionResultRequirementScene"),
        plain(11400, "MissionResultBonusScene"),
        plain(11500, "MissionResultFriendRequestScene"),
        plain(11600, "MissionResultRepeatCheckScene"),
        plain(11700, "MissionResultEndScene"),
        plain(11800, "MissionResultQuelhunAchieveScene"),
        plain(11900, "MissionResultQuelhunScoreScene"),
        // mission preparation
        create(12000, "MissionCheckScene", {0}),
        plain(12010, "MissionStartScene"),
        plain(12011, "MissionRestartScene"),
        plain(12100, "MissionRepeatOptionScene"),
        plain(12101, "MissionRepeatOptionSaveLoadScene"),
        // reinforcement selection, achievements
        create(13000, "ReinforcementSelectScene", {0, 1}),
        create(13010, "ReinforcementMyUnitSelectScene", {0, 0, 1}),
        plain(13020, "ReinforcementMyFriendSelectScene"),
        plain(13200, "MissionAchievementListScene"),
        // in-battle menus
        plain(14000, "MissionBattleMenuScene"),
        plain(14001, "MissionBattleHelpScene"),
        plain(14002, "MissionBattleGiveupScene"),
        plain(14005, "MissionBattleSkillLogScene"),
        plain(14007, "MissionBattleElemRelationScene"),
        // maps and dimension missions
        create(15000, "WorldSelectScene", {-1, 0}),
        create(15100, "AreaSelectScene", {0}),
        create(15200, "DungeonSelectScene", {0, 0}),
        plain(15300, "MissionSelectScene"),
        create(16500, "DimentionTopScene", {0}),
        create(16504, "DimentionMissionListScene", {0}),
        plain(16505, "DimentionStoryAreaListScene"),
        create(16507, "ReinforcementSelectDimentionScene", {0, 1}),
        create(16508, "MissionCheckDimentionScene", {0}),
        // summoner arms and partner
        plain(21010, "SummonerArmEquipScene"),
        plain(21110, "ArmsCreateDetailScene"),
        plain(21200, "SummonerArmEvoScene"),
        either(21210, "SummonerArmEvoDetailScene", "SummonerArmEvoScene", true),
        plain(21211, "SummonerArmEvoConnectScene"),
        plain(21300, "SummonerArmReinSelectScene"),
        plain(21310, "SummonerArmMixBaseSelectScene"),
        plain(21320, "SummonerArmMixMaterialListScene"),
        plain(21330, "SummonerArmMixPlayScene"),
        plain(21331, "SummonerArmMixConnectScene"),
        plain(21340, "SummonerArmSellScene"),
        plain(21402, "SummonerArmSkillEquipListScene"),
        plain(21403, "SummonerArmSkillEquipDetailScene"),
        plain(21404, "SummonerArmSkillEquipListWideScene"),
        plain(24000, "SummonerTameScene"),
        plain(24010, "SummonerTameSelectScene"),
        plain(24040, "ArmsSkillLearnScene"),
        plain(24050, "ArmsSkillEquipTopScene"),
        // town
        plain(30000, "DurivizTopScene"),
        plain(30100, "DurivizAdminstrationTopScene"),
        plain(30110, "DurivizAdminstrationDedicateScene"),
        plain(30111, "DurivizAdminstrationDedicateUnitScene"),
        plain(30112, "DurivizAdminstrationDedicateSphereScene"),
        plain(30113, "DurivizAdminstrationDedicateZodScene"),
        plain(30120, "DurivizAdminstrationTradeListScene"),
        plain(30130, "DurivizAdminstrationArchiveScene"),
        plain(30400, "DurivizLibraryTopScene"),
        plain(30410, "DurivizLibraryScriptListScene"),
        plain(30420, "DurivizDictionaryTopScene"),
        plain(30430, "DurivizLibraryStoryListScene"),
        plain(30440, "DurivizLibraryStoryDetailScene"),
        plain(30500, "DurivizCreateTopScene"),
        plain(30600, "XqbAllListScene"),
        plain(30601, "XqbEffectScene"),
        plain(30602, "XqbUnitListScene"),
        plain(30700, "ArmDictionaryListScene"),
        // achievement books
        plain(31010, "BookTopScene"),
        plain(31011, "BookSelectScene"),
        plain(31020, "BookAchievementListScene"),
        plain(31030, "BookAchievementDetailScene"),
        plain(31040, "BookConnectScene"),
        // game corner, card arena
        plain(32000, "GamecenterTopScene"),
        plain(32001, "GamecenterCardArenaTopScene"),
        plain(32002, "GamecenterCardArenaBattleScene"),
        // laboratory missions
        plain(33000, "LaboratoryTopScene"),
        plain(33100, "LaboratoryMissionSelectScene"),
        plain(33200, "LaboratoryReinforcementSelectScene"),
        create(33300, "LaboratoryMissionCheckScene", {0}),
        // ranking event mode
        plain(35000, "QuelhunListScene"),
        create(35010, "QuelhunReinforcementSelectScene", {0, 1}),
        create(35020, "QuelhunMissionCheckScene", {0}),
        // puzzles
        plain(41000, "MiniGameFifteenPuzzleScene"),
        plain(41100, "MiniGamePassWardScene"),
        // arena
        plain(50000, "ArenaTopScene"),
        plain(50010, "ArenaCheckDeckScene"),
        plain(50110, "ArenaArchiveScene"),
        plain(50200, "ArenaBattleStartConnectScene"),
        plain(50210, "ArenaBattleScene"),
        ctor(50220, "ArenaBattleEndConnectScene", {1}),  // end-request type
        ctor(50221, "ArenaBattleEndConnectScene", {2}),
        plain(50230, "ArenaSuggestEnemyScene"),
        plain(50300, "ArenaResultJudgeScene"),
        plain(50330, "ArenaResultRoundScene"),
        plain(50400, "ArenaPartyEditMainScene"),
        plain(50410, "ArenaPartyEditSelectScene"),
        plain(50500, "ArenaDispatcherScene"),
    };
    // Returned by reference, so callers share one table. findEntry hands out pointers into it,
    // which stay valid because the vector is const and never grows after it is built.
    return table;
}
