// The small setting texts the game keeps on the device: the account
// snapshot in the account store, read at launch (loadAccountFromKeyChain),
// a list screen's sort settings (SortInfoBase::getFlgWithSceneID) with the
// helper list's sort dialog opened over them and decided, and the
// option, home, book and repetition setting groups and the repetition slot
// names (loadGameConfig, loadHomeCustomize, loadBookConfig,
// loadMissionRepeatGroup, loadMissionRepeatNames). The input is the stored
// text. Checked: the sort settings and the setting groups read back the same
// after they are written again (through the dialog: the same, but a missing
// sort key comes back as key 1 ascending), and a value
// written into a snapshot (the input, whole) reads back unchanged whenever
// the Java side passes it through.
#include <cstdlib>

#include "Android/jni/JniSupport.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "constants/SaveKeys.h"
#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/SortInfoBase.h"
#include "player/UserBookInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "common/SaveUtils.h"
#include "player/UnitSortInfo.h"
#include "quest/ReinforcementSortScene.h"

namespace {

// A sort setting whose stored text is held in memory.
class HeldSortInfo final : public SortInfoBase {
public:
    void saveSortFilterFlg(const std::string& text, int) override { stored = text; }
    std::string loadSortFilterFlg(int) override { return stored; }
    std::string stored;
};

// What a read of the home group restores.
struct HomeState {
    int hash, frame, heroUnit, heroineUnit, heroMission, heroineMission, homeType, functionType;
    std::string heroUserUnit, heroineUserUnit;
    bool party, banner, board, reel;
    bool operator==(const HomeState& o) const {
        return hash == o.hash && frame == o.frame && heroUnit == o.heroUnit && heroineUnit == o.heroineUnit &&
               heroMission == o.heroMission && heroineMission == o.heroineMission && homeType == o.homeType &&
               functionType == o.functionType && heroUserUnit == o.heroUserUnit &&
               heroineUserUnit == o.heroineUserUnit && party == o.party && banner == o.banner && board == o.board &&
               reel == o.reel;
    }
};

HomeState homeState() {
    const HomeCustomizeInfo* home = HomeCustomizeInfo::shared();
    const UserState* state = UserState::shared();
    return {home->getFriendIdHash(), home->getFrameColor(), home->getBackUnitID(1), home->getBackUnitID(2),
            state->heroHomeBgMissionID, state->heroineHomeBgMissionID, state->getHomeType(), state->getFunctionType(),
            home->getBackUserUnitID(1), home->getBackUserUnitID(2), home->getDisplayParty(), home->getDisplayBanner(),
            home->getDisplayBoard(), home->getReelRotate()};
}

void checkSettingGroups(const std::string& text) {
    LocalSaveData* save = LocalSaveData::shared();
    UserConfigInfo* config = UserConfigInfo::shared();
    config->clear();
    SaveUtils::saveUserDefaults(SAVE_KEY_GAME_CONFIG, text);
    save->loadGameConfig();
    save->saveGameConfig();
    const std::string written = SaveUtils::loadUserDefaults(SAVE_KEY_GAME_CONFIG);
    config->clear();
    save->loadGameConfig();
    save->saveGameConfig();
    if (SaveUtils::loadUserDefaults(SAVE_KEY_GAME_CONFIG) != written) std::abort();  // options changed on the way

    UserInfo::shared()->setFriendID("fuzz-friend");
    HomeCustomizeInfo::shared()->clear();
    UserState::shared()->reset();
    SaveUtils::saveUserDefaults(SAVE_KEY_HOME_CUSTOMIZE, text);
    save->loadHomeCustomize();
    // Once written by the game, the group reads back what it restores.
    const auto writeAndReadBack = [save] {
        save->saveHomeCustomize();
        HomeCustomizeInfo::shared()->clear();
        UserState::shared()->reset();
        save->loadHomeCustomize();
        return homeState();
    };
    const HomeState first = writeAndReadBack();
    if (!(writeAndReadBack() == first)) std::abort();  // home settings changed on the way
}

// The groups restored into the book and repetition settings: the input read,
// written, then read into cleared settings and written again gives the same text.
void checkRepeatAndBookGroups(const std::string& text) {
    LocalSaveData* save = LocalSaveData::shared();
    const auto clearAll = [] {
        MissionRepeatConfigInfo::shared()->clear();
        MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
        BookConfigInfo::shared()->setBookCompleteEffectList("");
    };
    struct Group {
        std::string name;
        void (*load)(LocalSaveData*);
        void (*write)(LocalSaveData*);
    };
    const Group groups[] = {
        {SAVE_KEY_BOOK_CONFIG, [](LocalSaveData* s) { s->loadBookConfig(); },
         [](LocalSaveData* s) { s->saveBookConfig(); }},
        {LocalSaveData::missionRepeatGroupKey(1), [](LocalSaveData* s) { s->loadMissionRepeatGroup(1); },
         [](LocalSaveData* s) { s->saveMissionRepeatGroup(1); }},
        {SAVE_KEY_MISSION_REPEAT_NAME, [](LocalSaveData* s) { s->loadMissionRepeatNames(); },
         [](LocalSaveData* s) { s->saveMissionRepeatNames(); }},
    };
    for (const Group& g : groups) {
        clearAll();
        SaveUtils::saveUserDefaults(g.name, text);
        g.load(save);
        g.write(save);
        const std::string written = SaveUtils::loadUserDefaults(g.name);
        clearAll();
        g.load(save);
        g.write(save);
        if (SaveUtils::loadUserDefaults(g.name) != written) std::abort();  // a group changed on the way
    }
    clearAll();
}

// A helper list's stored text through its sort dialog, decided untouched.
void checkSortDialog(const std::string& text) {
    constexpr int kListId = 13000;
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setTabNo(0);
    sort->saveSortFilterFlg(text, kListId);
    sort->getFlgWithSceneID(kListId);
    const auto filters = sort->getFilterState();
    const bool noKey = sort->getSortState() == ReinforcementSortScene::NO_SORT_KEY;
    const int key = noKey ? 1 : sort->getSortState();
    const int order = !noKey && sort->getOrderFlg() == 1 ? 1 : 0;
    {
        engine::RefPtr<ReinforcementSortScene> dialog(new ReinforcementSortScene());
        dialog->setParam(2, 5, kListId);
        dialog->pushDecideButton();
    }
    tv2fuzz::drainPool();
    sort->getFlgWithSceneID(kListId);
    if (sort->getFilterState() != filters || sort->getSortState() != key || sort->getOrderFlg() != order) {
        std::abort();  // the dialog changed what it was not asked to
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    LocalSaveData* save = LocalSaveData::shared();

    // The snapshot as an earlier run (or anything else) left it.
    SaveUtils::saveKeyChain(LocalSaveData::kKeyChainService, "fuzz-user", text);
    save->clear();
    save->loadAccountFromKeyChain();

    // The input as every value of a new snapshot.
    UserInfo* user = UserInfo::shared();
    user->setUserID("fuzz-user");
    user->setHandleName(text.empty() ? "x" : text);
    user->setContactID(text);
    UserTeamInfo::shared()->setTitleInfo(text);
    // Texts cross the Java side as UTF-16: bytes that are not UTF-8 come back
    // replaced, as on a device; the server's names always are UTF-8.
    const bool javaKeepsText = jni::utf16ToUtf8(jni::utf8ToUtf16(text)) == text;
    if (save->saveAccountToKeyChain() && javaKeepsText) {
        save->clear();
        save->loadAccountFromKeyChain();
        if (save->getHandleName() != user->getHandleName() || save->getTitleInfo() != text ||
            save->getContactID() != (text.empty() ? "0" : text)) {
            std::abort();  // a value did not come back whole
        }
    }

    HeldSortInfo* info = new HeldSortInfo();
    info->stored = text;
    info->getFlgWithSceneID(1);
    const auto filters = info->getFilterState();
    const int sortState = info->getSortState();
    const int order = info->getOrderFlg();
    info->setFlgWithSceneID(1);
    info->getFlgWithSceneID(1);
    if (info->getFilterState() != filters || info->getSortState() != sortState || info->getOrderFlg() != order) {
        std::abort();  // written settings read back differently
    }
    info->release();
    checkSortDialog(text);

    checkSettingGroups(text);
    checkRepeatAndBookGroups(text);
    return 0;
}
