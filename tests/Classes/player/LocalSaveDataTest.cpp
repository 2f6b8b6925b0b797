#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "GameWorld.h"
#include "Android/BridgeNames.h"
#include "HostStorageDir.h"
#include "constants/SaveKeys.h"
#include "master/DownloadMstFile.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "platform/UserDefault.h"
#include "base/Log.h"
#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "common/SaveUtils.h"
#include "common/TextNumbers.h"

namespace {

// The local save over the host Java side's stores in a fresh directory.
class LocalSaveDataStore : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2save"));
        engine::UserDefault::resetForTests();
        // Redownload lists are neither stored nor loaded while this flag is false. One test turns
        // it off on purpose and has to turn it on again before it looks at the store.
        setUserDefaultsReady(true);
    }
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    static void reset() {
        LocalSaveData::shared()->clear();
        UserInfo::shared()->clear();
        UserTeamInfo::shared()->reset();
        ResourceVersionMstList::shared()->setParentResourceVersion(0);
    }
    // Puts a snapshot text into the account store as it is, without the escaping of a real backup,
    // so broken and older texts can be tried.
    static void keychain(const std::string& name, const std::string& snapshot) {
        SaveUtils::saveKeyChain(LocalSaveData::kKeyChainService, name, snapshot);
    }
    static LocalSaveData* save() { return LocalSaveData::shared(); }
    // Works on the raw stored name, past the accessors of the save data, so a test can plant a
    // text that no accessor would write.
    static void store(const std::string& name, const std::string& value) { SaveUtils::saveUserDefaults(name, value); }
    static std::string stored(const std::string& name) { return SaveUtils::loadUserDefaults(name); }
    // Counts bridge calls that store several names at once. The method names here and in
    // singleWrites differ by their last letter only. Both counts restart when the host side is
    // installed again, so a test either reinstalls it or compares against a count taken before.
    static int groupedWrites() {
        return jni::JavaSide::shared().callCount(device::kBridgeClass, "callSetSharedPrefStrings",
                                                 device::sig::kStringToVoid);
    }
    static int singleWrites() {
        return jni::JavaSide::shared().callCount(device::kBridgeClass, "callSetSharedPrefString",
                                                 device::sig::kTwoStringsToVoid);
    }

    // A delete goes through the same bridge method as a save, so the passes of a delete are
    // counted here too.
    static int accountSaves() {
        return jni::JavaSide::shared().callCount(device::kBridgeClass, "saveToAccount", device::sig::kTwoStringsToVoid);
    }
    // The player's account as the server reported it.
    static void player(const std::string& id, const std::string& handle, const std::string& contact, int count,
                       const std::string& titles) {
        // The backup reads its values from here, while the title list comes from the team info, so
        // both objects are set.
        UserInfo* user = UserInfo::shared();
        user->setUserID(id);
        user->setHandleName(handle);
        user->setContactID(contact);
        user->setModelChangeCnt(count);
        UserTeamInfo::shared()->setTitleInfo(titles);
    }
    static device::HostJavaSide& host() { return tv2test::HostStorageDir::host(); }
    const std::string& dir() const { return _storage.path(); }

private:
    tv2test::HostStorageDir _storage;
};

// The stored form of the player U1 used below: each pair is "key:value" followed by a comma, also
// after the last one. The empty contact id appears as 0.
const char kAliceSnapshot[] =
    "keychain_data_handle_name:Alice,keychain_data_contact_id:0,keychain_data_model_change_cnt:2,"
    "keychain_data_title_info:7,";

TEST_F(LocalSaveDataStore, TheBackupStoresTheUserInfoSnapshotUnderTheUserId) {
    player("U1", "Alice", "", 2, "7");
    EXPECT_TRUE(save()->saveAccountToKeyChain());
    // The account store keeps a name and a password. The user id goes into the first and the whole
    // snapshot into the second.
    EXPECT_EQ(host().accountStore().name(), "U1");
    EXPECT_EQ(host().accountStore().password(), kAliceSnapshot);
    EXPECT_EQ(accountSaves(), 1);
    EXPECT_EQ(groupedWrites(), 0);  // read back at once: no fallback keys
    EXPECT_EQ(stored(SAVE_KEY_USER_ID), "");
}

TEST_F(LocalSaveDataStore, WithoutAUserIdOrHandleNameNothingIsWritten) {
    struct Case {
        const char* id;
        const char* handle;
    };
    // Both the user id and the handle name are required. Each is left out once, then both, while
    // the other values stay filled in, so the refusal comes from these two alone.
    for (const Case& c : {Case{"U1", ""}, Case{"", "Alice"}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.handle);
        player(c.id, c.handle, "C-1", 2, "7");
        EXPECT_FALSE(save()->saveAccountToKeyChain());
    }
    // Checked after the loop, so the zero covers all three cases together.
    EXPECT_EQ(accountSaves(), 0);
    EXPECT_EQ(groupedWrites() + singleWrites(), 0);
}

TEST_F(LocalSaveDataStore, AReadBackThatAlwaysDiffersWritesTheFallbackKeysFiveTimesAndFails) {
    struct Case {
        // How many read-backs in a row return another name; -1 makes every one differ.
        int mismatches;
        std::string otherName;
        bool stored;
        // Expected saves to the account store. The backup saves, reads back, and tries again on a
        // difference, at most five times.
        int saves;
        // Expected writes of the fallback keys, one after each read-back that differs.
        int fallbackWrites;
    };
    // With 2 mismatches, saves 1 and 2 read back wrong and write the fallback keys, and save 3
    // reads back right: three saves, two fallback writes, success. With 4, the fifth and last try
    // succeeds. With -1 all five fail, so there are five of each.
    const Case cases[] = {
        {-1, "someone-else", false, 5, 5},
        {-1, "", false, 5, 5},  // an empty read-back is no success either
        {2, "someone-else", true, 3, 2},
        {4, "someone-else", true, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mismatches);
        host().install();  // call counts from zero
        // Set after the install, so the counts and the planned mismatches both start fresh for the
        // case.
        host().setAccountReadBackMismatch(c.mismatches, c.otherName);
        player("U1", "Alice", "C-9", 3, "");
        engine::LogCapture log;
        EXPECT_EQ(save()->saveAccountToKeyChain(), c.stored);
        EXPECT_EQ(accountSaves(), c.saves);
        EXPECT_EQ(groupedWrites(), c.fallbackWrites);  // the three keys in one write each time
        EXPECT_EQ(singleWrites(), 0);
        int warnings = 0;
        // Counts lines with the save data's own tag, so log lines of other classes do not disturb
        // the result.
        for (const auto& line : log.lines()) warnings += line.tag == "LocalSaveData" ? 1 : 0;
        // The warning belongs to the final failure. Tries that fail before a later success are not
        // logged as warnings.
        EXPECT_EQ(warnings, c.stored ? 0 : 1);
        if (c.fallbackWrites > 0) {
            // The fallback keys stay in place even when a later try succeeds, so this holds for
            // all the cases.
            EXPECT_EQ(stored(SAVE_KEY_USER_ID), "U1");
            EXPECT_EQ(stored(SAVE_KEY_CONTACT_ID), "C-9");
            EXPECT_EQ(stored(SAVE_KEY_MODEL_CHANGE_CNT), "3");
        }
        host().setAccountReadBackMismatch(0);
    }
}

TEST_F(LocalSaveDataStore, EscapedSnapshotValuesComeBackWhole) {
    // Each separator of the snapshot occurs in some value: ":" and "," in the name, ":" and "%" in
    // the contact id, "," in the titles. They are stored as %3A, %2C and %25.
    player("U1", "A:b,c", "C:1%", 4, "3,12");
    ASSERT_TRUE(save()->saveAccountToKeyChain());
    EXPECT_EQ(host().accountStore().password(),
              "keychain_data_handle_name:A%3Ab%2Cc,keychain_data_contact_id:C%3A1%25,"
              "keychain_data_model_change_cnt:4,keychain_data_title_info:3%2C12,");
    // Together with the clear below this acts as a restart: the stores are read again from their
    // files and the copy in memory is empty.
    host().reloadStores();
    save()->clear();
    save()->loadAccountFromKeyChain();
    EXPECT_EQ(save()->getUserID(), "U1");
    EXPECT_EQ(save()->getHandleName(), "A:b,c");
    EXPECT_EQ(save()->getContactID(), "C:1%");
    EXPECT_EQ(save()->getModelChangeCnt(), 4);
    // The comma in the title list was escaped, so the list comes back with both entries instead of
    // ending after the first.
    EXPECT_EQ(save()->getTitleInfo(), "3,12");
}

TEST_F(LocalSaveDataStore, OnlyTheThreeCodesAreDecodedSoOldSnapshotsReadAsBefore) {
    // The three codes are accepted in either letter case. Other sequences such as "%41", and a
    // cut-off "%2", stay as they are. Decoding makes one pass, so "%2525" becomes "%25" and not
    // "%".
    const std::pair<const char*, const char*> cases[] = {
        {"Alice", "Alice"}, {"100%", "100%"}, {"50% off", "50% off"}, {"%2", "%2"},
        {"%41", "%41"}, {"%zz", "%zz"}, {"a%2cb%3ac%25", "a,b:c%"}, {"%2525", "%25"},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(LocalSaveData::decodeSnapshotValue(text), decoded) << text;
    // An unescaped snapshot of an earlier run: the handle with "%" loads as it was.
    keychain("u-5", "keychain_data_handle_name:100%,keychain_data_contact_id:C-5,keychain_data_title_info:3,12,");
    save()->loadAccountFromKeyChain();
    EXPECT_EQ(save()->getHandleName(), "100%");
    // The bare comma splits the item: "keychain_data_title_info:3" is a pair, while the rest,
    // "12", has no ":" and is dropped.
    EXPECT_EQ(save()->getTitleInfo(), "3");  // cut at its "," as before
}

TEST_F(LocalSaveDataStore, DeleteClearsTheStoreInOnePassAndThenTheFallbackKeys) {
    player("U1", "Alice", "C-1", 2, "7");
    ASSERT_TRUE(save()->saveAccountToKeyChain());
    save()->saveAccountKeys();
    save()->saveDungeonEventState("4", "1", "init");
    // Brings the stored account into the save data's own copy, so the check that no user id is
    // left has something to clear.
    save()->loadAccountFromKeyChain();
    // Restarts the call counts, so the numbers below belong to the delete alone.
    host().install();
    EXPECT_TRUE(save()->deleteAccountKeyChain());
    // The fallback copy does not bring the user id back between passes.
    EXPECT_EQ(accountSaves(), 1);
    EXPECT_EQ(groupedWrites(), 1);  // the four names in one write
    EXPECT_FALSE(save()->hasUserID());
    EXPECT_EQ(host().accountStore().name(), "");
    // The dungeon event state is emptied along with the three account keys, as it belongs to the
    // deleted account.
    for (const char* name : {SAVE_KEY_USER_ID, SAVE_KEY_CONTACT_ID, SAVE_KEY_MODEL_CHANGE_CNT, SAVE_KEY_DUNGEON_EVENT_STATE}) {
        EXPECT_EQ(stored(name), "") << name;
    }
    // Repeats the check as a restart would see it, so an account that was merely removed from
    // memory would show up again here.
    host().reloadStores();
    save()->clear();
    save()->loadAccountFromKeyChain();
    EXPECT_FALSE(save()->hasUserID());
}

TEST_F(LocalSaveDataStore, ADeleteThatDoesNotStickStopsAfter101Passes) {
    keychain("U1", kAliceSnapshot);
    save()->loadAccountFromKeyChain();
    host().install();
    // The store keeps its account through every delete, so the loop can end only by its limit.
    host().setAccountDeleteSticks(false);
    engine::LogCapture log;
    EXPECT_FALSE(save()->deleteAccountKeyChain());
    EXPECT_EQ(accountSaves(), LocalSaveData::kKeyChainDeletePasses);
    // Fixes the number itself. The line above would still pass if the constant were changed.
    EXPECT_EQ(accountSaves(), 101);
    EXPECT_EQ(save()->getUserID(), "U1");  // what the store still holds
    EXPECT_EQ(groupedWrites(), 1);         // the fallback keys are emptied all the same
    // One line for the whole failed delete, not one for each pass.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LocalSaveDataStore, ReplaceStoresTheNewAccountOverTheOldOne) {
    player("OLD", "Olga", "C-old", 1, "1");
    ASSERT_TRUE(save()->saveAccountToKeyChain());
    save()->saveAccountKeys();
    save()->saveDungeonEventState("4", "1", "init");
    // The copy in memory holds the old account at this point, so the values checked after the
    // replace cannot come from an empty copy.
    save()->loadAccountFromKeyChain();

    player("U1", "Alice", "", 2, "7");
    host().install();
    EXPECT_TRUE(save()->replaceAccountKeyChain());
    EXPECT_EQ(accountSaves(), 1);   // stored over the old one, no delete first
    EXPECT_EQ(groupedWrites(), 1);  // then the fallback keys in one write
    EXPECT_EQ(host().accountStore().name(), "U1");
    EXPECT_EQ(host().accountStore().password(), kAliceSnapshot);
    EXPECT_EQ(stored(SAVE_KEY_USER_ID), "U1");
    // The fallback key keeps the empty contact id as it is, whereas the snapshot writes 0 for it.
    // That is why the copy below shows "0".
    EXPECT_EQ(stored(SAVE_KEY_CONTACT_ID), "");
    EXPECT_EQ(stored(SAVE_KEY_MODEL_CHANGE_CNT), "2");
    EXPECT_EQ(stored(SAVE_KEY_DUNGEON_EVENT_STATE), "");  // the old account's
    // No load stands between the replace and these checks, so the replace itself must bring the
    // copy in memory up to date.
    EXPECT_EQ(save()->getUserID(), "U1");
    EXPECT_EQ(save()->getHandleName(), "Alice");
    EXPECT_EQ(save()->getContactID(), "0");  // as a reload gives it
    EXPECT_EQ(save()->getModelChangeCnt(), 2);
    EXPECT_EQ(save()->getTitleInfo(), "7");

    // No new account: the old one stays untouched.
    UserInfo::shared()->clear();
    host().install();
    // A user info without an id is refused before the first write. Giving up later would cost the
    // player the account that is still stored.
    EXPECT_FALSE(save()->replaceAccountKeyChain());
    EXPECT_EQ(accountSaves(), 0);
    EXPECT_EQ(groupedWrites(), 0);
    EXPECT_EQ(host().accountStore().name(), "U1");
}

TEST_F(LocalSaveDataStore, NoLogLineOrBreadcrumbNamesTheAccount) {
    // Unusual values, so a hit in the search below cannot come from ordinary words or numbers in a
    // log line.
    const std::string id = "U-7731", handle = "Hannelore", contact = "C-5519", titles = "41,42";
    player(id, handle, contact, 3, titles);
    // Built by the function that makes the stored text, so a logged password would be found word
    // for word. The title list is looked for as a part of this text, not by itself.
    const std::string snapshot = LocalSaveData::accountSnapshot(handle, contact, 3, titles);
    engine::LogCapture log;
    const engine::LogLevel previousLevel = engine::Log::minimumLevel();
    // Lowered to Debug so that messages which are normally filtered out are captured as well. The
    // previous level is put back after the last call.
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    // Every read-back differs, which drives the save and the replace through their failure paths,
    // where messages are most likely.
    host().setAccountReadBackMismatch(-1);
    EXPECT_FALSE(save()->saveAccountToKeyChain());
    EXPECT_FALSE(save()->replaceAccountKeyChain());
    host().setAccountReadBackMismatch(0);
    save()->loadAccountFromKeyChain();
    host().setAccountDeleteSticks(false);
    // The delete is run once failing and once succeeding, since each way has its own messages.
    EXPECT_FALSE(save()->deleteAccountKeyChain());
    host().setAccountDeleteSticks(true);
    EXPECT_TRUE(save()->deleteAccountKeyChain());
    engine::Log::setMinimumLevel(previousLevel);
    std::string all = log.joined();
    // Breadcrumbs and crash log lines are separate outputs next to the log, so they are added to
    // the searched text.
    for (const std::string& line : host().breadcrumbs()) all += line + "\n";
    for (const std::string& line : host().crashLogLines()) all += line + "\n";
    // Without a captured line the search would run over almost nothing and pass without proving
    // anything.
    EXPECT_FALSE(log.lines().empty());  // the failures were logged
    for (const std::string& secret : {id, handle, contact, snapshot}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in: " << all;
    }
}

TEST_F(LocalSaveDataStore, BothStoreFilesStayOwnerOnly) {
    player("U1", "Alice", "", 2, "7");
    // A replace writes the account file and then the preferences, so both files exist for the
    // loop.
    ASSERT_TRUE(save()->replaceAccountKeyChain());
    for (const char* file : {device::HostJavaSide::kAccountFile, device::HostJavaSide::kSharedPrefsFile}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir() + file).c_str(), &st), 0) << file;
        // The mask keeps the permission bits and drops the file type. 0600 means read and write
        // for the owner and nothing for group and others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
}

TEST_F(LocalSaveDataStore, AccountComesBackFromTheKeychainSnapshot) {
    keychain("u-42",
             "keychain_data_handle_name:Aki,keychain_data_contact_id:C-9,keychain_data_model_change_cnt:3,"
             "keychain_data_title_info:5,unknown_key:x,");
    // The key-value copy is not read when the keychain gave both ids.
    SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "stale");
    save()->loadAccountFromKeyChain();
    // The keychain's id wins over the "stale" one. The unknown_key item at the end of the snapshot
    // is passed over without harm to the others.
    EXPECT_EQ(save()->getUserID(), "u-42");
    EXPECT_EQ(save()->getHandleName(), "Aki");
    EXPECT_EQ(save()->getContactID(), "C-9");
    EXPECT_EQ(save()->getModelChangeCnt(), 3);
    EXPECT_EQ(save()->getTitleInfo(), "5");
}

TEST_F(LocalSaveDataStore, SnapshotItemsThatAreNotOnePairAreLost) {
    // A ":" in the handle name makes three parts: the name is lost; a ","
    // cuts it before the comma.
    keychain("u-1", "keychain_data_handle_name:a:b,keychain_data_contact_id:C-1,");
    save()->loadAccountFromKeyChain();
    EXPECT_EQ(save()->getHandleName(), "");
    // A broken item costs its own value only, and the items after it are still read.
    EXPECT_EQ(save()->getContactID(), "C-1");
    keychain("u-1", "keychain_data_handle_name:Mi,ra,keychain_data_model_change_cnt:x7,");
    save()->loadAccountFromKeyChain();
    // The snapshot splits at the comma into "keychain_data_handle_name:Mi" and "ra". The second
    // has no ":" and is dropped.
    EXPECT_EQ(save()->getHandleName(), "Mi");
    EXPECT_EQ(save()->getModelChangeCnt(), 0);  // not a number
}

TEST_F(LocalSaveDataStore, MissingIdsAreFilledFromTheKeyValueCopy) {
    SaveUtils::saveUserDefaults(SAVE_KEY_CONTACT_ID, "C-from-store");
    SaveUtils::saveUserDefaults(SAVE_KEY_MODEL_CHANGE_CNT, "4");
    // A name but no password: only the user id, then the contact id from the store.
    keychain("u-7", "");
    save()->loadAccountFromKeyChain();
    EXPECT_EQ(save()->getUserID(), "u-7");
    // The missing contact id is what makes the load turn to the key-value copy, and the model
    // change count comes along with it.
    EXPECT_EQ(save()->getContactID(), "C-from-store");
    EXPECT_EQ(save()->getModelChangeCnt(), 4);
    // The handle name has no key in the key-value copy, so without a snapshot it stays empty.
    EXPECT_EQ(save()->getHandleName(), "");
}

TEST_F(LocalSaveDataStore, AnEmptyKeychainLeavesOnlyWhatTheStoreHolds) {
    SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "u-store");
    SaveUtils::saveUserDefaults(SAVE_KEY_CONTACT_ID, "");  // stored empty: keeps the copy's value
    // Held in memory alone. The load below must not overwrite it with the stored empty text.
    save()->setContactID("C-mem");
    save()->loadAccountFromKeyChain();
    EXPECT_EQ(save()->getUserID(), "u-store");
    EXPECT_EQ(save()->getContactID(), "C-mem");

    // Nothing anywhere: no account.
    save()->clear();
    // With the copy cleared and the user id stored empty, neither place names an account. A stored
    // empty text therefore counts as no user id.
    SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "");
    save()->loadAccountFromKeyChain();
    EXPECT_FALSE(save()->hasUserID());
}

TEST_F(LocalSaveDataStore, ParentResourceVersionSurvivesAndReadsZeroWhenNotANumber) {
    ResourceVersionMstList::shared()->setParentResourceVersion(31);
    save()->saveParentResourceVersion();
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION), "31");
    // Set to another value so that the 31 below can come from nothing but the load.
    ResourceVersionMstList::shared()->setParentResourceVersion(0);
    save()->loadParentResourceVersion();
    EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), 31);

    // Reading takes the number at the start of the text after leading spaces: "  12x" gives 12. A
    // text without such a number gives 0.
    const std::pair<const char*, int> table[] = {{"", 0}, {"abc", 0}, {"  12x", 12}, {"-3", -3}};
    for (const auto& [stored, version] : table) {
        SaveUtils::saveUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION, stored);
        // 99 occurs in no row, so a load that left the list unchanged would be noticed, also in
        // the rows that expect 0.
        ResourceVersionMstList::shared()->setParentResourceVersion(99);
        save()->loadParentResourceVersion();
        EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), version) << '"' << stored << '"';
    }
}

// --- the key table and its formats ---------------------------------------------

// Every named row of the key table read while nothing is stored, and with a
// text of its format stored, through the operation that reads it.
TEST_F(LocalSaveDataStore, EveryKeyReadsItsDefaultWhenAbsent) {
    using Check = std::function<bool()>;
    // The lambdas below capture both vectors by reference and fill them before each load, so the
    // vectors have to live as long as the list of checks.
    std::vector<int> ints;
    std::vector<std::string> texts;
    const std::vector<std::pair<const char*, Check>> reads = {
        {SAVE_KEY_PARENT_RESOURCE_VERSION,
         [] {
             // A value other than the default is set first, so the 0 must have been put there by
             // the load.
             ResourceVersionMstList::shared()->setParentResourceVersion(5);
             save()->loadParentResourceVersion();
             return ResourceVersionMstList::shared()->getParentResourceVersion() == 0;
         }},
        {SAVE_KEY_PARENT_MST_VERSION, [] { return stored(SAVE_KEY_PARENT_MST_VERSION).empty(); }},
        {SAVE_KEY_USER_ID, [] { save()->loadAccountKeys(); return save()->getUserID().empty(); }},
        {SAVE_KEY_CONTACT_ID, [] { save()->loadAccountKeys(); return save()->getContactID().empty(); }},
        {SAVE_KEY_MODEL_CHANGE_CNT, [] { save()->loadAccountKeys(); return save()->getModelChangeCnt() == 0; }},
        {SAVE_KEY_DUNGEON_EVENT_STATE, [] { return save()->loadDungeonEventState().empty(); }},
        {SAVE_KEY_DATA_RECOVERY, [] { return !save()->isDataRecovery(); }},
        {SAVE_KEY_PAUSE, [] { return !save()->isPause(); }},
        {SAVE_KEY_MOVIE_PLAY, [] { return !save()->isMoviePlay(); }},
        {SAVE_KEY_ARENA_RETIRE, [] { return !save()->isArenaRetire(); }},
        {SAVE_KEY_LOGIN_ERROR, [] { return save()->getLoginError() == 0; }},
        {SAVE_KEY_LOGIN_STATE, [] { return save()->getLoginState() == 0; }},
        {SAVE_KEY_DEVICE_TRANSFER, [] { return save()->getDeviceTransfer() == 0; }},
        {SAVE_KEY_FRIEND_ID, [] { return save()->loadFriendID().empty(); }},
        {SAVE_KEY_HOME_CUSTOMIZE, [] { return save()->loadHomeCustomizeText().empty(); }},
        {SAVE_KEY_GAME_CONFIG,
         [] {
             // Setting groups behave differently from the version: with nothing stored, the load
             // leaves the options as they are. The 3 must survive, and the options are then
             // cleared for the tests that follow.
             UserConfigInfo::shared()->setBgmVol(3);
             save()->loadGameConfig();
             const bool kept = UserConfigInfo::shared()->getBgmVol() == 3;
             UserConfigInfo::shared()->clear();
             return kept;
         }},
        {SAVE_KEY_BOOK_CONFIG,
         [] {
             BookConfigInfo::shared()->setBookCompleteEffectList("5@");
             save()->loadBookConfig();
             const bool kept = BookConfigInfo::shared()->getBookCompleteEffectList() == "5@";
             BookConfigInfo::shared()->setBookCompleteEffectList("");
             return kept;
         }},
        {SAVE_KEY_MISSION_REPEAT_NAME,
         [] {
             MissionRepeatConfigInfo::shared()->setRepeatSettingName({"kept"});
             save()->loadMissionRepeatNames();
             // The result is kept in a variable so that the shared settings can be emptied before
             // returning.
             const bool kept = MissionRepeatConfigInfo::shared()->getRepeatSettingName() ==
                               std::vector<std::string>{"kept"};
             MissionRepeatConfigInfo::shared()->setRepeatSettingName({});
             return kept;
         }},
        {SAVE_KEY_FRIEND_LIST_LAST_ACCESS, [] { return save()->loadFriendListLastAccess().empty(); }},
        {SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS, [] { return save()->loadFollowerListLastAccess().empty(); }},
        {SAVE_KEY_UNIT_IMG_TYPE_SAVE_KEY, [] { return save()->loadUnitImgType().empty(); }},
        {SAVE_KEY_APPEAR_DUNGEON,
         [&] {
             // This load appends, so the 1 that was there stays. The redownload loads below
             // replace the content and must leave the vector empty.
             ints = {1};
             save()->loadAppearDungeons(ints);
             return ints == std::vector<int>{1};
         }},
        {SAVE_KEY_REDOWNLOAD_RESOURCE_ID,
         [&] {
             ints = {1};
             save()->loadRedownloadResourceIDs(ints);
             return ints.empty();
         }},
        {SAVE_KEY_REDOWNLOAD_RESOURCE_MD5,
         [&] {
             texts = {"x"};
             save()->loadRedownloadResourceMD5s(texts);
             return texts.empty();
         }},
        {SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE,
         [&] {
             ints = {1};
             save()->loadRedownloadResourceSizes(ints);
             return ints.empty();
         }},
    };
    std::set<std::string> named;
    for (const auto& [name, check] : reads) {
        named.insert(name);
        EXPECT_TRUE(check()) << name;
    }
    // Every row is covered: the named rows above, the prefixed rows below.
    for (const LocalSaveData::KeyRow& row : LocalSaveData::keyTable()) {
        if (row.prefix) {
            EXPECT_EQ(row.format, LocalSaveData::Format::Text) << row.name;
            // A prefix row stands for many stored names, so it is tried with a scene id alone and
            // with a second number, which give different names.
            EXPECT_EQ(save()->loadSortFilter(row.name, 2100), "") << row.name;
            EXPECT_EQ(save()->loadSortFilter(row.name, 2100, 1), "") << row.name;
        } else {
            // A new row in the key table fails here until a check for its absent value is added
            // above.
            EXPECT_EQ(named.count(row.name), 1u) << "no absent-key check for " << row.name;
        }
    }
    // The set drops repeated names, so a smaller set means that two entries above check the same
    // key.
    EXPECT_EQ(named.size(), reads.size());  // no name twice
}

// --- every row of the key table through its own accessors ------------------------

// The test's notation of an accessor's value, whatever its type: a flag "1"
// or "0", an integer in decimal, a text as it is, a list with each item
// followed by ";". A value that does not fit the accessor's type fails.
std::string notation(bool value) { return value ? "1" : "0"; }
std::string notation(int value) { return std::to_string(value); }
// Pass std::string here, not a string literal. A literal would pick the bool overload, because a
// pointer turns into bool by a built-in conversion, and the result would be "1".
std::string notation(const std::string& value) { return value; }
// Each item goes through the overload for its own type. {7, 9} becomes "7;9;", an empty list
// becomes "", and a list with one empty text becomes ";", so the last two stay apart.
template <class T>
std::string notation(const std::vector<T>& items) {
    std::string text;
    for (const T& item : items) text += notation(item) + ";";
    return text;
}

// The failure does not stop the function: a text that is no flag is reported and out is set to
// false.
void parse(const std::string& text, bool& out) {
    if (text != "1" && text != "0") ADD_FAILURE() << "\"" << text << "\" is no flag";
    out = text == "1";
}
// The whole text has to be a number here. This is stricter than reading from the store, where
// "12x" gives 12, so a mistake in a case table does not pass unseen.
void parse(const std::string& text, int& out) {
    if (!text_numbers::readWholeInt(text, &out)) ADD_FAILURE() << "\"" << text << "\" is no integer";
}
void parse(const std::string& text, std::string& out) { out = text; }
template <class T>
void parse(const std::string& text, std::vector<T>& out) {
    out.clear();
    std::string item;
    for (char c : text) {
        if (c != ';') {
            item += c;
            continue;
        }
        // The item is created first and then filled in place, so one parse overload serves both
        // number and text lists. For ";" this makes one empty text.
        out.emplace_back();
        parse(item, out.back());
        item.clear();
    }
    // Text left over after the last ";" means the case is written wrongly. The list keeps the
    // items completed so far.
    if (!item.empty()) ADD_FAILURE() << "\"" << text << "\": a list item without its \";\"";
}

// A row's accessors over the notation. `write` is empty when the row's save
// takes no plain value; `texts`, for a Text row whose accessors carry only
// texts of one shape, the texts to try in place of the Text cases.
struct Probe {
    // Takes the value in the notation and stores it through the row's own save. An empty function
    // makes the walk skip the write cases of the row.
    std::function<void(const std::string&)> write;
    // Runs the row's load and gives the result in the notation. It must bring back nothing from an
    // earlier case.
    std::function<std::string()> read;
    std::vector<std::string> texts;
};

template <class P>
std::function<void(const std::string&)> writer(void (LocalSaveData::*fn)(P)) {
    return [fn](const std::string& text) {
        // The parameter type may be a const reference. std::decay_t strips that, so a plain local
        // value can be created and filled, and parse is chosen by its type.
        std::decay_t<P> value{};
        parse(text, value);
        (LocalSaveData::shared()->*fn)(value);
    };
}
// For accessors that return their value. The overload below takes loads that fill a reference, and
// the compiler chooses between them by the signature of the member function.
template <class R>
std::function<std::string()> reader(R (LocalSaveData::*fn)() const) {
    return [fn] { return notation((LocalSaveData::shared()->*fn)()); };
}
template <class T>
std::function<std::string()> reader(void (LocalSaveData::*fn)(T&) const) {
    return [fn] {
        // A fresh value per read hides whether a load appends or replaces. That difference has its
        // own checks, in the absent-key test and the list tests.
        T value{};
        (LocalSaveData::shared()->*fn)(value);
        return notation(value);
    };
}

// The accessors the key list makes, by stored name.
std::map<std::string, Probe> listedProbes() {
// The access word of a row picks one of the macros below by joining it to the name TV2_PROBE_. An
// access word without such a macro does not compile, so a new kind cannot be forgotten here.
#define TV2_PROBE(access, format, name, save, load) TV2_PROBE_##access(name, save, load)
#define TV2_PROBE_Plain(name, save, load) {name, Probe{writer(&LocalSaveData::save), reader(&LocalSaveData::load), {}}},
#define TV2_PROBE_Ready(name, save, load) TV2_PROBE_Plain(name, save, load)
#define TV2_PROBE_Append(name, save, load) TV2_PROBE_Plain(name, save, load)
// Such a row has a plain load but no save that takes a single value, so its write function stays
// empty unless allProbes sets one.
#define TV2_PROBE_LoadOnly(name, save, load) {name, Probe{nullptr, reader(&LocalSaveData::load), {}}},
// Expands to nothing, as does the Prefix macro below. allProbes adds these rows by hand.
#define TV2_PROBE_Manual(name, save, load)
#define TV2_PROBE_Prefix(name, save, load)
    // The key list calls the macro once per row, and the resulting entries, each with its comma,
    // become the initializer of the map.
    return {TV2_LOCAL_SAVE_KEYS(TV2_PROBE)};
#undef TV2_PROBE
#undef TV2_PROBE_Plain
#undef TV2_PROBE_Ready
#undef TV2_PROBE_Append
#undef TV2_PROBE_LoadOnly
#undef TV2_PROBE_Manual
#undef TV2_PROBE_Prefix
}

// Integer probes of the hand-written rows use the strict parser through this, so a case value that
// is not a number is reported.
int wholeInt(const std::string& text) {
    int value = 0;
    parse(text, value);
    return value;
}

// The hand-written accessors, and the sort filters under one scene id.
constexpr int kProbeScene = 2100;

std::map<std::string, Probe> allProbes() {
    std::map<std::string, Probe> probes = listedProbes();
    // The lambdas copy this pointer to the shared object. They run long after this function has
    // returned, so they must not refer to its local variables.
    LocalSaveData* save = LocalSaveData::shared();
    const auto add = [&probes](const char* name, Probe probe) {
        // emplace leaves an existing entry alone, so without this check a second probe for a name
        // would be dropped silently.
        EXPECT_TRUE(probes.emplace(name, std::move(probe)).second) << name << " has two probes";
    };
    add(SAVE_KEY_PARENT_RESOURCE_VERSION,
        {[save](const std::string& v) {
             ResourceVersionMstList::shared()->setParentResourceVersion(wholeInt(v));
             save->saveParentResourceVersion();
         },
         [save] {
             save->loadParentResourceVersion();
             return notation(ResourceVersionMstList::shared()->getParentResourceVersion());
         },
         {}});
    add(SAVE_KEY_PARENT_MST_VERSION,
        {[save](const std::string& v) {
             DownloadMstFileList* downloads = DownloadMstFileList::shared();
             // The flag is shared by the whole process, so its former value is remembered and put
             // back after the save.
             const bool succeeded = downloads->isDownloadSuccessFlg();
             VersionInfoList::shared()->setParentMstVersion(wholeInt(v));
             downloads->setDownloadSuccessFlg(true);  // else nothing is stored
             save->saveParentMstVersion();
             downloads->setDownloadSuccessFlg(succeeded);
         },
         [save] {
             save->loadParentMstVersion();
             return notation(VersionInfoList::shared()->getParentMstVersion());
         },
         {}});
    // The fallback keys: written together from the user info, read into an
    // emptied copy.
    const auto account = [save](void (UserInfo::*set)(const std::string&),
                                const std::string& (LocalSaveData::*get)() const) {
        // The setter and getter are captured by value as member pointers, so one lambda pair
        // serves both the user id and the contact id.
        return Probe{[save, set](const std::string& v) {
                         (UserInfo::shared()->*set)(v);
                         // Writes all three fallback keys at once from the user info, not just the
                         // one being tried. The walk must therefore read every absent name before
                         // its first write.
                         save->saveAccountKeys();
                     },
                     [save, get] {
                         // Empties the copy first, so a value left from the case before cannot
                         // pass for one that was loaded.
                         save->clear();
                         save->loadAccountKeys();
                         return (save->*get)();
                     },
                     {}};
    };
    add(SAVE_KEY_USER_ID, account(&UserInfo::setUserID, &LocalSaveData::getUserID));
    add(SAVE_KEY_CONTACT_ID, account(&UserInfo::setContactID, &LocalSaveData::getContactID));
    add(SAVE_KEY_MODEL_CHANGE_CNT,
        {[save](const std::string& v) {
             UserInfo::shared()->setModelChangeCnt(wholeInt(v));
             save->saveAccountKeys();
         },
         [save] {
             save->clear();
             save->loadAccountKeys();
             return notation(save->getModelChangeCnt());
         },
         {}});
    // The group is read into the options; the probe gives back the one pair
    // it set, so only one-pair groups can be tried.
    add(SAVE_KEY_GAME_CONFIG,
        {nullptr,
         [save] {
             UserConfigInfo* config = UserConfigInfo::shared();
             // Marks the option as not read. If it is still there after the load, nothing was
             // stored and the probe gives an empty text, which is the absent value of the Text
             // format.
             config->setBgmVol(INT_MIN);
             save->loadGameConfig();
             const int volume = config->getBgmVol();
             config->clear();
             // A stored "game_config_bgm_vol:3," sets the volume to 3, and the pair built from it
             // is the same text again, so the walk can compare it with what was stored.
             return volume == INT_MIN ? std::string()
                                      : LocalSaveData::groupPair(SAVE_PAIR_GAME_CONFIG_BGM_VOL, notation(volume));
         },
         {"game_config_bgm_vol:3,", "game_config_bgm_vol:-12,"}});
    // The book group is read into the book settings; the probe gives back
    // the one item it set.
    add(SAVE_KEY_BOOK_CONFIG,
        {nullptr,
         [save] {
             BookConfigInfo* book = BookConfigInfo::shared();
             // A marker instead of an empty text, because an empty list is a valid stored value:
             // "book_complete_effect:," has to read differently from nothing stored.
             book->setBookCompleteEffectList("unread");
             save->loadBookConfig();
             const std::string list = book->getBookCompleteEffectList();
             book->setBookCompleteEffectList("");
             return list == "unread" ? std::string() : LocalSaveData::groupPair(SAVE_PAIR_BOOK_COMPLETE_EFFECT, list);
         },
         {"book_complete_effect:3@,", "book_complete_effect:,"}});
    // The names are read into the repetition settings; the probe gives back
    // each name followed by "," (names without codes, which read as stored).
    add(SAVE_KEY_MISSION_REPEAT_NAME,
        {nullptr,
         [save] {
             MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
             // Emptied before the load, since with nothing stored the load leaves the names as
             // they are and the probe would return an earlier case.
             repeat->setRepeatSettingName({});
             save->loadMissionRepeatNames();
             std::string text;
             // "a b,,c," is read as the names "a b", "" and "c" and is joined to the same text
             // again, so the empty name in the middle must keep its place.
             for (const std::string& name : repeat->getRepeatSettingName()) text += name + ",";
             repeat->setRepeatSettingName({});
             return text;
         },
         {"night,", "a b,,c,"}});
    // The state is three values; the probe writes texts of three items.
    Probe& dungeon = probes.at(SAVE_KEY_DUNGEON_EVENT_STATE);
    // The save takes three values, so no single-value writer fits this row. The load made from the
    // key list is kept and just the write is replaced.
    dungeon.write = [save](const std::string& v) {
        const size_t first = v.find(',');
        const size_t second = v.find(',', first + 1);
        // Requires two commas. A failure returns from this lambda only, so the walk goes on and
        // reports the case.
        ASSERT_NE(second, std::string::npos) << v;
        // For "12,3,init" the commas are at 2 and 4, which gives "12", "3" and "init". Anything
        // after the second comma belongs to the third item.
        save->saveDungeonEventState(v.substr(0, first), v.substr(first + 1, second - first - 1), v.substr(second + 1));
    };
    // Besides the usual form these are three empty items, and items with a colon, a space, a
    // percent sign and non-ASCII bytes. All must be stored without any escaping.
    dungeon.texts = {"12,3,init", ",,", "a:b %,\xe6\x97\xa5\xe6\x9c\xac, x"};
    for (const LocalSaveData::KeyRow& row : LocalSaveData::keyTable()) {
        if (!row.prefix) continue;
        // A std::string of its own for each row, which the lambdas copy, so each probe keeps its
        // prefix after the loop has moved on.
        const std::string prefix = row.name;
        add(row.name, {[save, prefix](const std::string& v) { save->saveSortFilter(prefix, v, kProbeScene); },
                       [save, prefix] { return save->loadSortFilter(prefix, kProbeScene); },
                       {}});
    }
    return probes;
}

// Each format's rule in the notation: what a name never stored reads as,
// what a written value is stored as (and reads back as the value), and what
// a stored text reads as, malformed ones included.
struct FormatCases {
    // In the notation, so a flag or integer row expects "0", while texts and lists expect "".
    std::string absent;
    std::vector<std::pair<std::string, std::string>> writes;  // value, stored text
    // One direction only: a malformed text such as "  12x" reads as 12, but 12 is not stored in
    // that form.
    std::vector<std::pair<std::string, std::string>> reads;   // stored text, value
};

FormatCases casesOf(LocalSaveData::Format format) {
    using F = LocalSaveData::Format;
    switch (format) {
        case F::Flag:
            // Only the exact text "valid" is true. Another letter case, a trailing space or "1"
            // read as false, and false is written as "invalid" rather than removed.
            return {"0",
                    {{"1", "valid"}, {"0", "invalid"}},
                    {{"valid", "1"}, {"VALID", "0"}, {"valid ", "0"}, {"1", "0"}, {"true", "0"}, {"", "0"},
                     {"invalid", "0"}}};
        case F::Integer:
            // Values out of range stop at the ends of int: 99999999999 reads as 2147483647. A plus
            // sign and leading spaces are accepted, and a text that does not start with a number
            // gives 0.
            return {"0",
                    {{"-6", "-6"}, {"0", "0"}, {"2147483647", "2147483647"}, {"-2147483648", "-2147483648"}},
                    {{"", "0"}, {"x3", "0"}, {"  12x", "12"}, {"+7", "7"}, {"-3", "-3"},
                     {"99999999999", "2147483647"}, {"-99999999999", "-2147483648"}}};
        case F::Text:
            // Texts pass through unchanged in both directions, outer spaces, commas and colons
            // included.
            return {"",
                    {{"F-12", "F-12"}, {"12,3,init", "12,3,init"}, {" a:b %,x, ", " a:b %,x, "}, {"", ""}},
                    {{"valid", "valid"}, {" 7,,x:", " 7,,x:"}, {"", ""}}};
        // Items are separated by commas with none at the end, and empty items are skipped when
        // reading: "3,,5" gives two numbers. An item that is not a number counts as 0.
        case F::IntList:
            // No empty list here: the one IntList row does not write one.
            return {"",
                    {{"4;8;", "4,8"}, {"-1;0;12;", "-1,0,12"}},
                    {{"3,,5", "3;5;"}, {",7,", "7;"}, {",", ""}, {"", ""}, {"x,2", "0;2;"}, {" 4", "4;"}}};
        // Here each item ends with a comma, so an empty one is a real item and reads as 0: "7,,9,"
        // gives 7, 0 and 9. A missing comma at the very end is accepted.
        case F::IntListTrailing:
            return {"",
                    {{"7;9;", "7,9,"}, {"0;", "0,"}, {"", ""}},
                    {{"7,9", "7;9;"}, {"7,,9,", "7;0;9;"}, {"x,", "0;"}, {",", "0;"}, {"", ""}}};
        // Empty texts keep their place, so ",m9,m11," gives three items with an empty first one. A
        // single "," is a list with one empty text, unlike the empty text, which is an empty list.
        case F::TextListTrailing:
            return {"",
                    {{";m9;m11;", ",m9,m11,"}, {"a b;", "a b,"}, {";", ","}, {"", ""}},
                    {{"a,b", "a;b;"}, {",,", ";;"}, {"m,", "m;"}, {"", ""}}};
    }
    // The switch has no default, so a new format without cases falls through to this failure.
    ADD_FAILURE() << "no cases for format " << static_cast<int>(format);
    return {};
}

// Walks every row: a name never stored, values written through the row's
// save, and stored texts (malformed ones too) read through the row's load,
// each against the rule of the row's format. A row whose accessors follow
// another rule than its format fails here.
TEST_F(LocalSaveDataStore, EveryKeyTableRowReadsAndWritesByItsFormat) {
    const std::map<std::string, Probe> probes = allProbes();
    const std::vector<LocalSaveData::KeyRow>& rows = LocalSaveData::keyTable();
    // Equal sizes here and a probe found for each row below mean together that names and probes
    // match one to one.
    EXPECT_EQ(probes.size(), rows.size()) << "a probe for a name the table does not have";
    // A prefix alone is never stored, so for such a row the raw reads and writes use the full name
    // under the same scene id as the probe.
    const auto stored_name = [](const LocalSaveData::KeyRow& row) {
        return row.prefix ? LocalSaveData::sortFilterKey(row.name, kProbeScene) : std::string(row.name);
    };
    // Every name absent first: a save of one account key writes all three.
    for (const LocalSaveData::KeyRow& row : rows) {
        const auto probe = probes.find(row.name);
        // Asserted rather than expected, because the iterator is used on the next line. The
        // message names the row's accessors to help add the missing probe.
        ASSERT_NE(probe, probes.end()) << "no probe for " << row.name << " (" << row.save << "/" << row.load << ")";
        EXPECT_EQ(probe->second.read(), casesOf(row.format).absent) << row.name << " absent";
    }
    int checks = 0;
    for (const LocalSaveData::KeyRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " (" + row.save + "/" + row.load + ")");
        const Probe& probe = probes.at(row.name);
        // A copy, because rows with texts of their own replace the cases.
        FormatCases cases = casesOf(row.format);
        if (!probe.texts.empty()) {
            // Own texts are compared as stored text and value alike, which fits the Text format
            // and no other.
            ASSERT_EQ(row.format, LocalSaveData::Format::Text);
            cases.writes.clear();
            cases.reads.clear();
            for (const std::string& text : probe.texts) {
                // For these rows the value and the stored text are the same, so each text is tried
                // in both directions.
                cases.writes.emplace_back(text, text);
                cases.reads.emplace_back(text, text);
            }
        }
        const std::string name = stored_name(row);
        if (probe.write) {
            for (const auto& [value, text] : cases.writes) {
                probe.write(value);
                // Checks the stored form and then the value read back. Reading back alone would
                // miss a save and a load that share the same wrong format.
                EXPECT_EQ(stored(name), text) << "written: \"" << value << "\"";
                EXPECT_EQ(probe.read(), value) << "read back: \"" << value << "\"";
                ++checks;
            }
        }
        for (const auto& [text, value] : cases.reads) {
            // Stored past the row's save, which is the way to get malformed texts in front of its
            // load.
            store(name, text);
            EXPECT_EQ(probe.read(), value) << "stored: \"" << text << "\"";
            ++checks;
        }
    }
    // Guards against a walk that checks little, for example with empty case lists: on average
    // there must be more than three checks per row.
    EXPECT_GT(checks, 3 * static_cast<int>(rows.size()));
    // The account probes have filled the shared user info and the copy in the save data, so both
    // are emptied for the next test.
    UserInfo::shared()->clear();
    save()->clear();
}

TEST_F(LocalSaveDataStore, TheHomeSettingsAreOneGroupUnderTheFriendIdHash) {
    // The hash starts at 0 and takes 31 times the old value plus the next byte: 97, then 97 * 31 +
    // 98 = 3105, then 3105 * 31 + 99 = 96354.
    EXPECT_EQ(LocalSaveData::hashFriendId("abc"), 96354);
    EXPECT_EQ(LocalSaveData::hashFriendId(""), 0);
    EXPECT_EQ(LocalSaveData::hashFriendId("\xff"), -1) << "bytes count as signed";
    EXPECT_EQ(LocalSaveData::hashFriendId("zzzzzzzzzz"), static_cast<int32_t>(0xa1c42c40u)) << "wraps in 32 bits";
    // Set before the save, because the group starts with the hash of this id. It is the 96354 from
    // above that appears in the text.
    UserInfo::shared()->setFriendID("abc");
    HomeCustomizeInfo::shared()->clear();
    HomeCustomizeInfo::shared()->nextFrameColor();  // 4 -> 0
    UserState::shared()->setHomeType(2);
    save()->saveHomeCustomize();
    // The whole text is compared, so the order of the pairs, their names and the comma after the
    // last one are all fixed. The values not set above are the defaults after clear, -1 and -2
    // among them.
    EXPECT_EQ(save()->loadHomeCustomizeText(),
              "hash_friend_id:96354,display_party:1,display_banner:1,display_board:1,reel_rotate:1,color_frame:0,"
              "back_unit_id_hero:0,back_user_unit_id_hero:-1,back_unit_id_heroine:0,back_user_unit_id_heroine:-2,"
              "last_mission_id_hero:0,last_mission_id_heroine:0,home_type:2,");
    // The home type belongs to the shared user state and outlives this test, so it is set back
    // along with the home settings.
    UserState::shared()->setHomeType(1);
    HomeCustomizeInfo::shared()->clear();
}

TEST_F(LocalSaveDataStore, FlagsAreTrueOnlyForTheExactTextValid) {
    const std::pair<const char*, bool> cases[] = {
        {"valid", true}, {"VALID", false}, {"1", false}, {"true", false}, {"valid ", false}, {"invalid", false}};
    for (const auto& [text, expected] : cases) {
        // The same text goes under all four names, so each flag is shown to follow the same strict
        // rule.
        for (const char* key : {SAVE_KEY_DATA_RECOVERY, SAVE_KEY_PAUSE, SAVE_KEY_MOVIE_PLAY, SAVE_KEY_ARENA_RETIRE}) {
            store(key, text);
        }
        EXPECT_EQ(save()->isDataRecovery(), expected) << text;
        EXPECT_EQ(save()->isPause(), expected) << text;
        EXPECT_EQ(save()->isMoviePlay(), expected) << text;
        EXPECT_EQ(save()->isArenaRetire(), expected) << text;
    }
    save()->setPause(true);
    EXPECT_EQ(stored(SAVE_KEY_PAUSE), "valid");
    save()->setPause(false);
    // False is stored as a text of its own. Turning a flag off does not remove its entry.
    EXPECT_EQ(stored(SAVE_KEY_PAUSE), "invalid");
    save()->setDataRecovery(true);
    EXPECT_EQ(stored(SAVE_KEY_DATA_RECOVERY), "valid");
}

TEST_F(LocalSaveDataStore, CountersAndStatesAreDecimalTexts) {
    // Nothing is stored yet and an absent count reads as 0, so two calls lead to "2".
    save()->incLoginError();
    save()->incLoginError();
    EXPECT_EQ(stored(SAVE_KEY_LOGIN_ERROR), "2");
    save()->setLoginError(0);
    EXPECT_EQ(save()->getLoginError(), 0);
    save()->setLoginState(-6);
    EXPECT_EQ(stored(SAVE_KEY_LOGIN_STATE), "-6");
    save()->setDeviceTransfer(1);
    EXPECT_EQ(stored(SAVE_KEY_DEVICE_TRANSFER), "1");
    // A text that is not a number counts as 0 instead of failing, so a damaged counter starts
    // again.
    store(SAVE_KEY_LOGIN_ERROR, "x3");
    EXPECT_EQ(save()->getLoginError(), 0);
    // A count at int's top, or stored beyond it, stays at the top.
    for (const char* text : {"2147483647", "2147483646", "99999999999"}) {
        store(SAVE_KEY_LOGIN_ERROR, text);
        save()->incLoginError();
        EXPECT_EQ(save()->getLoginError(), INT_MAX) << text;
        EXPECT_EQ(stored(SAVE_KEY_LOGIN_ERROR), "2147483647") << text;
    }
}

TEST_F(LocalSaveDataStore, TextsAndTheLastAccessStampsAreStored) {
    save()->saveFriendID("F-12");
    save()->saveFriendListLastAccess("2026-12-01 10:00:00");
    save()->saveFollowerListLastAccess("2026-12-02 11:00:00");
    save()->saveUnitImgType("2");
    EXPECT_EQ(stored(SAVE_KEY_FRIEND_ID), "F-12");
    EXPECT_EQ(stored(SAVE_KEY_FRIEND_LIST_LAST_ACCESS), "2026-12-01 10:00:00");
    EXPECT_EQ(stored(SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS), "2026-12-02 11:00:00");
    EXPECT_EQ(save()->loadUnitImgType(), "2");
    save()->clear();  // the stamps live in the store, not in memory
    EXPECT_EQ(save()->loadFriendListLastAccess(), "2026-12-01 10:00:00");
    EXPECT_EQ(save()->loadFollowerListLastAccess(), "2026-12-02 11:00:00");
}

TEST_F(LocalSaveDataStore, DungeonEventStateRunsWhenTheThirdItemIsInit) {
    save()->saveDungeonEventState("12", "3", "init");
    EXPECT_EQ(save()->loadDungeonEventState(), "12,3,init");
    // The third item decides, and it must match exactly: further items after it do not matter,
    // "Init" does not count, and "12,init" has the word in second place.
    const std::pair<const char*, bool> cases[] = {
        {"12,3,init", true}, {"1,2,init,4", true}, {"12,3,done", false}, {"12,init", false}, {"", false},
        {"12,3,Init", false}};
    for (const auto& [state, running] : cases) EXPECT_EQ(LocalSaveData::isDungeonEventRunning(state), running) << state;
}

TEST_F(LocalSaveDataStore, AppearDungeonsAppendAndAnEmptyListWritesNothing) {
    save()->saveAppearDungeons({4, 8});
    EXPECT_EQ(stored(SAVE_KEY_APPEAR_DUNGEON), "4,8");
    // An empty list is skipped by the save, so the earlier "4,8" stays. This save cannot be used
    // to clear the key.
    save()->saveAppearDungeons({});
    EXPECT_EQ(stored(SAVE_KEY_APPEAR_DUNGEON), "4,8");
    store(SAVE_KEY_APPEAR_DUNGEON, "3,,5");
    // The 1 in the vector must remain in front, as the load adds to the list it is given. The
    // empty item between the commas adds no number.
    std::vector<int> ids = {1};
    save()->loadAppearDungeons(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
}

TEST_F(LocalSaveDataStore, RedownloadListsEndEachItemWithACommaAndReadBackExactly) {
    save()->saveRedownloadResourceIDs({7, 9});
    EXPECT_EQ(stored(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "7,9,");
    // Longer than the stored list, so left-over entries would show if the load did not replace the
    // content.
    std::vector<int> ids = {1, 2, 3};
    save()->loadRedownloadResourceIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{7, 9}));

    // Written together, in one bridge call; an empty MD5 keeps its place.
    const int grouped = groupedWrites();
    const int singles = singleWrites();
    // The lists are matched by position. The empty MD5 and the size 0 stand in different places,
    // so an item lost from one list would shift it against the others.
    save()->saveRedownloadResources({7, 9, 11}, {"", "m9", "m11"}, {10, 0, 30});
    EXPECT_EQ(groupedWrites(), grouped + 1);
    EXPECT_EQ(singleWrites(), singles);
    EXPECT_EQ(stored(SAVE_KEY_REDOWNLOAD_RESOURCE_MD5), ",m9,m11,");
    std::vector<std::string> md5s;
    std::vector<int> sizes;
    save()->loadRedownloadResourceIDs(ids);
    save()->loadRedownloadResourceMD5s(md5s);
    save()->loadRedownloadResourceSizes(sizes);
    EXPECT_EQ(ids, (std::vector<int>{7, 9, 11}));
    EXPECT_EQ(md5s, (std::vector<std::string>{"", "m9", "m11"}));
    EXPECT_EQ(sizes, (std::vector<int>{10, 0, 30}));

    // Empty lists are written here, unlike for the appear dungeons, and this is how a finished
    // redownload is cleared from the store.
    save()->saveRedownloadResources({}, {}, {});
    save()->loadRedownloadResourceIDs(ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(LocalSaveDataStore, RedownloadOperationsWaitForTheReadyStore) {
    save()->saveRedownloadResources({7}, {"m"}, {1});
    setUserDefaultsReady(false);
    // While the store is not ready these saves are dropped, not kept for later: the values checked
    // at the end are those from before the flag was turned off.
    save()->saveRedownloadResources({8}, {"n"}, {2});
    save()->saveRedownloadResourceIDs({9});
    save()->saveRedownloadResourceMD5s({"o"});
    save()->saveRedownloadResourceSizes({3});
    // Filled beforehand, because the loads must empty the vectors even when they may not read the
    // store. A caller gets an empty list, never its old content.
    std::vector<int> ids = {5};
    std::vector<std::string> md5s = {"x"};
    std::vector<int> sizes = {5};
    save()->loadRedownloadResourceIDs(ids);
    save()->loadRedownloadResourceMD5s(md5s);
    save()->loadRedownloadResourceSizes(sizes);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(md5s.empty());
    EXPECT_TRUE(sizes.empty());
    // Turned on again before the raw reads, which look at what the store kept during the pause.
    setUserDefaultsReady(true);
    EXPECT_EQ(stored(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "7,");
    EXPECT_EQ(stored(SAVE_KEY_REDOWNLOAD_RESOURCE_MD5), "m,");
    EXPECT_EQ(stored(SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE), "1,");
}

TEST_F(LocalSaveDataStore, SortFilterKeysJoinPrefixIdAndSecondNumber) {
    // The id follows the prefix directly, and a second number is added after "_". Without one
    // nothing is added, and the "_" before the 7 in the next line comes from the prefix itself.
    EXPECT_EQ(LocalSaveData::sortFilterKey(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, 2100, 1), "unit_sort_filter_key2100_1");
    EXPECT_EQ(LocalSaveData::sortFilterKey(SAVE_PREFIX_SORT_UNIT_DICT_KEY, 7), "sort_unit_dict_key_7");
    EXPECT_EQ(LocalSaveData::sortFilterKey(SAVE_PREFIX_FRIEND_SORT_FILTER_KEY, 3300), "friend_sort_filter_key3300");
    // The filter text contains the ":" and "," that setting groups use as separators. Here it is
    // one value and is stored as it is.
    save()->saveSortFilter(SAVE_PREFIX_ITEM_SORT_FILTER_KEY, "sort_order:2,", 5100, 1);
    save()->saveSortFilter(SAVE_PREFIX_TITLE_SORT_FILTER_KEY, "t", 7000);
    EXPECT_EQ(stored("item_sort_filter_key5100_1"), "sort_order:2,");
    EXPECT_EQ(save()->loadSortFilter(SAVE_PREFIX_ITEM_SORT_FILTER_KEY, 5100, 1), "sort_order:2,");
    // The second number is part of the name, so 0 and 1 under the same id are separate entries,
    // and the one never saved reads as empty.
    EXPECT_EQ(save()->loadSortFilter(SAVE_PREFIX_ITEM_SORT_FILTER_KEY, 5100, 0), "");
    EXPECT_EQ(save()->loadSortFilter(SAVE_PREFIX_TITLE_SORT_FILTER_KEY, 7000), "t");
}

TEST_F(LocalSaveDataStore, ResetSortFiltersEmptiesTwelveNamesInOneWrite) {
    // Six ids with the second numbers 0 and 1 each. The list is spelled out instead of built in a
    // loop, so that a change to the names or their order is noticed.
    const std::vector<std::string> expected = {
        "unit_sort_filter_key2100_0", "unit_sort_filter_key2100_1", "unit_sort_filter_key4600_0",
        "unit_sort_filter_key4600_1", "unit_sort_filter_key2400_0", "unit_sort_filter_key2400_1",
        "unit_sort_filter_key2310_0", "unit_sort_filter_key2310_1", "unit_sort_filter_key2320_0",
        "unit_sort_filter_key2320_1", "unit_sort_filter_key2200_0", "unit_sort_filter_key2200_1"};
    EXPECT_EQ(LocalSaveData::resetSortFilterNames(), expected);
    for (const std::string& name : expected) store(name, "kept:" + name);
    // Has the same prefix but an id outside the list, to show that the reset goes by exact names
    // and not by the prefix.
    store("unit_sort_filter_key2500_0", "other");
    const int grouped = groupedWrites();
    const int singles = singleWrites();
    save()->resetSortFilters();
    // One grouped call for all twelve names and no single ones. Twelve separate writes could be
    // interrupted halfway and leave some filters reset and others not.
    EXPECT_EQ(groupedWrites(), grouped + 1);
    EXPECT_EQ(singleWrites(), singles);
    for (const std::string& name : expected) {
        EXPECT_EQ(stored(name), "") << name;
        // Stored as the empty marker, not left absent.
        EXPECT_EQ(device::HostJavaSide::shared().sharedPreferences().getString(SaveUtils::kKeyPrefix + name), SaveUtils::kEmptyValue);
    }
    // The entry outside the list still holds its text after the reset.
    EXPECT_EQ(stored("unit_sort_filter_key2500_0"), "other");
}

}  // namespace
