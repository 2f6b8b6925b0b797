/*
 * Loads a set of master tables and a stored user info reply, puts the mission check's deck strip
 * on an otherwise empty scene and logs what the strip holds. The shared lists are filled in
 * makeScene() before the screen is constructed, so the data is there when the screen initializes.
 * The screen owns the controller and the strip built from it, and updates the strip on its own
 * update. The application keeps no pointer to the screen: afterFrame() finds it through the
 * director and reports once it is initialized.
 */
#include "MissionDecksDemo.h"

#include <filesystem>
#include <string>

#include "Android/host/HostStores.h"
#include "DemoTables.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/MstText.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "platform/FileUtils.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/GameResponseParser.h"
#include "protocol/request/AccountRequests.h"
#include "quest/MissionCheckSceneMstDataController.h"
#include "quest/UIPartsMissionCheckPartyDecks.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "mission-decks";

// Maps a demo source name to the shared list that loads it. A name added to
// MissionDecksDemo::TABLES needs a branch here too, otherwise null comes back and loadDemoData()
// counts the table as failed.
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

// A failure only clears ok and the loop goes on, so one run tries the remaining tables and the
// reply as well. makeScene() does not use the result: the screen is built even on partial data.
bool loadDemoData(const std::string& demoDir) {
    bool ok = true;
    for (const char* name : MissionDecksDemo::TABLES) {
        ParsableMstDataLoader* list = tableOf(name);
        if (!list) ENGINE_LOGE(kTag, "the demo table %s cannot be loaded: no such table", name);
        if (!list || !loadDemoTable(demoDir, list, kTag)) ok = false;
    }
    std::string reply;
    // The request is not sent; it is created for the key that the stored reply is parsed with.
    GetUserInfoRequest request;
    if (!device::readWholeFile(demoDir + "/replies/user_info.reply", &reply) ||
        !GameResponseParser::shared()->parse(reply, request.getEncodeKey())) {
        ENGINE_LOGE(kTag, "the demo player's user info cannot be loaded");
        ok = false;
    }
    return ok;
}

// A bare screen with the strip where the mission check has it.
class MissionDecksScreen : public GameScene {
public:
    MissionDecksScreen() {
        setName("MissionDecksScreen");
        setMySceneID(12000);
    }
    // The controller is null until initialize() has run, so a screen destroyed before that has
    // nothing to restore. After a failed Init() it is set, and the restore still happens.
    ~MissionDecksScreen() override {
        if (_controller) _controller->RestoreUserStateFunctionType();
    }
    void loadFiles() override {
        loadSpriteFrame("unit.plist", "unit.png");
        loadSpriteFrame("unit2.plist", "unit2.png");
        loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    }
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initialize() override {
        loadLayout(UIPartsMissionCheckPartyDecks::LAYOUT);
        loadLayout(MissionDecksDemo::DECK_LAYOUT);
        UserState::shared()->setLastMissionID(MissionDecksDemo::MISSION);
        UserState::shared()->setLastDungeonID(MissionDecksDemo::DUNGEON);
        UserMissionInfo::shared()->AddPartyIndex(1);
        _controller = MissionCheckSceneMstDataController::create();
        // Leaving here keeps _strip null, which updateEvent() skips and afterFrame() reports.
        if (!_controller->Init({MissionDecksDemo::MISSION, "", ""})) {
            ENGINE_LOGE(kTag, "mission %d has no record or area", MissionDecksDemo::MISSION);
            return;
        }
        _strip = _controller->BuildUIPartsMissionCheckPartyDecks(this);
        if (!_strip) return;
        _strip->setPositionUI(MissionDecksDemo::STRIP_X, MissionDecksDemo::STRIP_Y);
        LayerManager::getInstance()->addChild(MissionDecksDemo::STRIP_LAYER, _strip.get());
    }
    void initSubHeader() override {}
    void updateEvent() override {
        if (_strip) _strip->Update();
    }
    bool isCheckConnectResult() const override { return false; }
    UIPartsMissionCheckPartyDecks* strip() const { return _strip.get(); }

private:
    RefPtr<MissionCheckSceneMstDataController> _controller;
    RefPtr<UIPartsMissionCheckPartyDecks> _strip;
};

}  // namespace

MissionDecksDemoApplication::MissionDecksDemoApplication() = default;
MissionDecksDemoApplication::~MissionDecksDemoApplication() = default;

GameScene* MissionDecksDemoApplication::makeScene() {
    registerUnitScenes();
    loadDemoData(Settings::shared().get("host.demo_dir"));
    return new MissionDecksScreen();
}

// Returns true on every path, so a missing strip shows in the log and not in the return value.
bool MissionDecksDemoApplication::afterFrame(int, GLView*, GLContext*) {
    auto* screen = dynamic_cast<MissionDecksScreen*>(Director::getInstance()->getRunningScene());
    // The cast gives null while another kind of scene runs, and an uninitialized screen may have
    // no strip yet; both cases wait for a later frame.
    if (_reported || !screen || !screen->isInitialized()) return true;
    _reported = true;
    UIPartsMissionCheckPartyDecks* strip = screen->strip();
    if (!strip) {
        ENGINE_LOGE(kTag, "no strip was built");
        return true;
    }
    ENGINE_LOGI(kTag, "strip of mission %d: %zu decks, deck %d in view named \"%s\", arrows %s, fixed %s",
                MissionDecksDemo::MISSION, strip->getDeckParts().size(), strip->GetDeckNumOfMainDispIndex(),
                strip->GetDeckName(strip->getMainIndex()).c_str(), strip->getLeftArrow() ? "yes" : "no",
                strip->isFixed() ? "yes" : "no");
    if (UIPartsPartyDeck* deck = strip->GetUIPartsPartyDeckByIndex(strip->getMainIndex())) {
        // A slot without a member gives null, so that is tested before isGuest(). A guest is
        // logged by guest id, the others by user unit id.
        for (int order = 0; order <= 5; ++order) {
            const UserPartyInfo* member = deck->GetUserPartyInfoByDispOrder(order);
            const std::string who = !member            ? std::string("empty")
                                    : member->isGuest() ? "guest " + member->getGuestID()
                                                        : "unit " + member->getUserUnitID();
            ENGINE_LOGI(kTag, "slot %d: %s", order, who.c_str());
        }
    }
    return true;
}

}  // namespace host
