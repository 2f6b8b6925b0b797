// The local save data across processes: a restart reads back what the last
// run stored, and a run killed at any file write leaves every value wholly
// old or wholly new (grouped writes included).
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Android/host/HostJavaSide.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "constants/SaveKeys.h"
#include "master/ResourceVersionMstList.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "player/HomeCustomizeInfo.h"
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserInfo.h"
#include "common/SaveUtils.h"

// POSIX leaves the declaration of this variable to the program. runSelf copies the parent's
// environment from it, so the child runs under the same settings plus the variables the test adds.
extern char** environ;

namespace {

// Set by runSelf for the child. LocalSaveChild skips its tests without it, so an ordinary run of
// the whole binary passes over them.
const char kDirVariable[] = "TV2_SAVE_PERSIST_DIR";
// Holds the number, counted from 1, of the file write at which the child kills itself. A number
// one past the last write lets the script run to its end.
const char kKillVariable[] = "TV2_SAVE_KILL_AT";
// Name of a file the child leaves in the store directory once its checks pass. The exit status
// alone proves little, because a skipped test also ends with status 0.
const char kCheckedMarker[] = "persist_checked";

LocalSaveData* save() { return LocalSaveData::shared(); }

// The load fills a vector passed in, so each call starts from a fresh one and the result holds
// nothing but what the store gave.
std::vector<int> ids() {
    std::vector<int> v;
    save()->loadRedownloadResourceIDs(v);
    return v;
}
std::vector<std::string> md5s() {
    std::vector<std::string> v;
    save()->loadRedownloadResourceMD5s(v);
    return v;
}
std::vector<int> sizes() {
    std::vector<int> v;
    save()->loadRedownloadResourceSizes(v);
    return v;
}
// The fresh vector matters here: this load appends to what it is given, so a reused one would
// still hold the ids of an earlier read.
std::vector<int> appear() {
    std::vector<int> v;
    save()->loadAppearDungeons(v);
    return v;
}
// With a prefix, each name must hold the prefix plus itself, so "old:" expects
// "old:unit_sort_filter_key2100_0" under that name. With an empty prefix each must read as empty.
// One differing name fails the check, so a half-written group is neither old nor new.
bool sortFiltersAre(const std::string& prefix) {
    for (const std::string& name : LocalSaveData::resetSortFilterNames()) {
        const std::string value = SaveUtils::loadUserDefaults(name);
        if (value != (prefix.empty() ? "" : prefix + name)) return false;
    }
    return true;
}

// One step of the scripted run: how the value looked before it (old), the
// write itself (new), and checks for both. Each step is one write of the
// store's file.
struct Step {
    const char* what;
    // Run in the parent before the sweep, so the number of file writes it takes does not matter.
    std::function<void()> writeOld;
    // Run in the child, and it must cause exactly one write of the preferences file, since the
    // parent finds the step that was cut off by counting writes.
    std::function<void()> writeNew;
    // For a given step this and isNew must not both hold, otherwise a lost write could pass as a
    // finished one.
    std::function<bool()> isOld;
    std::function<bool()> isNew;
};

// The order of the entries is part of the check: entry i is file write i + 1 of the child. Parent
// and child each build the list in their own process, and the lambdas fetch the save object when
// they are called.
const std::vector<Step>& script() {
    static const std::vector<Step> steps = {
        {"pause", [] { save()->setPause(false); }, [] { save()->setPause(true); },
         [] { return !save()->isPause(); }, [] { return save()->isPause(); }},
        {"login_error", [] { save()->setLoginError(1); }, [] { save()->incLoginError(); },
         [] { return save()->getLoginError() == 1; }, [] { return save()->getLoginError() == 2; }},
        {"redownload lists",
         [] { save()->saveRedownloadResources({1}, {"old-md5"}, {100}); },
         [] { save()->saveRedownloadResources({7, 9}, {"", "m9"}, {70, 90}); },
         [] {
             // The three lists are compared together, so new ids beside old MD5s or sizes match
             // neither this check nor the next one.
             return ids() == std::vector<int>{1} && md5s() == std::vector<std::string>{"old-md5"} &&
                    sizes() == std::vector<int>{100};
         },
         [] {
             // The empty first MD5 must come back as an item of its own, or the second MD5 would
             // move to the first id.
             return ids() == std::vector<int>{7, 9} && md5s() == std::vector<std::string>{"", "m9"} &&
                    sizes() == std::vector<int>{70, 90};
         }},
        {"friend_id", [] { save()->saveFriendID("F-old"); }, [] { save()->saveFriendID("F-new"); },
         [] { return save()->loadFriendID() == "F-old"; }, [] { return save()->loadFriendID() == "F-new"; }},
        {"sort filters",
         [] {
             SaveUtils::NameValues values;
             for (const std::string& name : LocalSaveData::resetSortFilterNames()) values.emplace_back(name, "old:" + name);
             SaveUtils::saveUserDefaultsGroup(values);
         },
         [] { save()->resetSortFilters(); }, [] { return sortFiltersAre("old:"); }, [] { return sortFiltersAre(""); }},
        {"movie_play", [] { save()->setMoviePlay(false); }, [] { save()->setMoviePlay(true); },
         [] { return !save()->isMoviePlay(); }, [] { return save()->isMoviePlay(); }},
        {"appear_dungeon", [] { save()->saveAppearDungeons({2}); }, [] { save()->saveAppearDungeons({3, 5}); },
         [] { return appear() == std::vector<int>{2}; }, [] { return appear() == std::vector<int>{3, 5}; }},
        {"follower stamp", [] { save()->saveFollowerListLastAccess("old"); },
         [] { save()->saveFollowerListLastAccess("2026-12-28 10:00:00"); },
         [] { return save()->loadFollowerListLastAccess() == "old"; },
         [] { return save()->loadFollowerListLastAccess() == "2026-12-28 10:00:00"; }},
        {"arena_retire", [] { save()->setArenaRetire(false); }, [] { save()->setArenaRetire(true); },
         [] { return !save()->isArenaRetire(); }, [] { return save()->isArenaRetire(); }},
    };
    return steps;
}

// Everything the restart test writes, with its check in the next process.
struct Value {
    const char* what;
    // Runs in the parent process. Whatever it leaves in memory is out of the child's reach, so a
    // passing check has read the file.
    std::function<void()> write;
    // Runs in the child, where the shared objects start without these values, so it has to load
    // before it compares.
    std::function<bool()> check;
};

const std::vector<Value>& everyKey() {
    static const std::vector<Value> values = {
        {"parent_resource_version",
         [] {
             // The save takes no argument and stores the version the list holds, so the list is
             // set first. The check goes the other way: load into the list, then ask the list.
             ResourceVersionMstList::shared()->setParentResourceVersion(33);
             save()->saveParentResourceVersion();
         },
         [] {
             save()->loadParentResourceVersion();
             return ResourceVersionMstList::shared()->getParentResourceVersion() == 33;
         }},
        {"account copy",
         [] {
             // Written under the raw names, without going through the user info, so the check
             // covers how loadAccountKeys reads these names, including the text "2" as the number
             // 2.
             SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "u-8");
             SaveUtils::saveUserDefaults(SAVE_KEY_CONTACT_ID, "C-8");
             SaveUtils::saveUserDefaults(SAVE_KEY_MODEL_CHANGE_CNT, "2");
         },
         [] {
             save()->loadAccountKeys();
             return save()->getUserID() == "u-8" && save()->getContactID() == "C-8" && save()->getModelChangeCnt() == 2;
         }},
        {"dungeon_event_state", [] { save()->saveDungeonEventState("4", "1", "init"); },
         [] { return LocalSaveData::isDungeonEventRunning(save()->loadDungeonEventState()); }},
        {"flags",
         [] {
             save()->setDataRecovery(true);
             save()->setPause(true);
             save()->setMoviePlay(true);
             save()->setArenaRetire(true);
         },
         [] { return save()->isDataRecovery() && save()->isPause() && save()->isMoviePlay() && save()->isArenaRetire(); }},
        {"counters",
         [] {
             save()->setLoginError(4);
             save()->setLoginState(6);
             save()->setDeviceTransfer(1);
         },
         [] { return save()->getLoginError() == 4 && save()->getLoginState() == 6 && save()->getDeviceTransfer() == 1; }},
        {"texts",
         [] {
             save()->saveFriendID("F-8");
             save()->saveFriendListLastAccess("2026-12-27 09:00:00");
             save()->saveFollowerListLastAccess("2026-12-27 09:30:00");
             save()->saveUnitImgType("1");
         },
         [] {
             return save()->loadFriendID() == "F-8" && save()->loadFriendListLastAccess() == "2026-12-27 09:00:00" &&
                    save()->loadFollowerListLastAccess() == "2026-12-27 09:30:00" && save()->loadUnitImgType() == "1";
         }},
        {"appear_dungeon", [] { save()->saveAppearDungeons({3, 5}); },
         [] { return appear() == std::vector<int>{3, 5}; }},
        {"redownload lists", [] { save()->saveRedownloadResources({7, 9}, {"m7", ""}, {1, 2}); },
         [] {
             // The second MD5 is empty and stands last. It survives because each item is closed by
             // a comma: the stored text "m7,," gives two items.
             return ids() == std::vector<int>{7, 9} && md5s() == std::vector<std::string>{"m7", ""} &&
                    sizes() == std::vector<int>{1, 2};
         }},
        {"sort filters",
         [] {
             // One key with a second number and one without, as the two forms build different
             // stored names.
             save()->saveSortFilter(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, "u", 2100, 1);
             save()->saveSortFilter(SAVE_PREFIX_SORT_XQB_DICT_KEY, "x", 9);
         },
         [] {
             return save()->loadSortFilter(SAVE_PREFIX_UNIT_SORT_FILTER_KEY, 2100, 1) == "u" &&
                    save()->loadSortFilter(SAVE_PREFIX_SORT_XQB_DICT_KEY, 9) == "x";
         }},
        {"setting groups",
         [] {
             UserConfigInfo::shared()->setBgmVol(2);
             save()->saveGameConfig();
             // The home settings carry a hash of the friend id, so the id is in place before they
             // are saved, and the check sets the same id before it loads them.
             UserInfo::shared()->setFriendID("F-8");
             HomeCustomizeInfo::shared()->setFrameColor(1);
             HomeCustomizeInfo::shared()->setBackUnitID(1, 10010);
             save()->saveHomeCustomize();
             BookConfigInfo::shared()->setBookCompleteEffectList("4@");
             save()->saveBookConfig();
             MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
             repeat->setRepeatCount(25);
             repeat->setSellItemFilter(7, true);
             // The repetition settings are stored under a group number, so the check must load
             // group 3 as well. The names are saved separately, by a call without a number.
             save()->saveMissionRepeatGroup(3);
             // The comma inside the first name is deliberate: names are stored in a
             // comma-separated text, and this one must still come back as one name.
             repeat->setRepeatSettingName({"night, farm", "b"});
             save()->saveMissionRepeatNames();
         },
         [] {
             save()->loadGameConfig();
             // The child starts with an empty user info, so the friend id is given again before
             // the home settings are read.
             UserInfo::shared()->setFriendID("F-8");
             save()->loadHomeCustomize();
             save()->loadBookConfig();
             save()->loadMissionRepeatGroup(3);
             save()->loadMissionRepeatNames();
             const MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
             return UserConfigInfo::shared()->getBgmVol() == 2 && HomeCustomizeInfo::shared()->getFrameColor() == 1 &&
                    HomeCustomizeInfo::shared()->getBackUnitID(1) == 10010 &&
                    BookConfigInfo::shared()->getBookCompleteEffectList() == "4@" && repeat->getRepeatCount() == 25 &&
                    repeat->getSellItemFilters() == std::map<int, bool>{{7, true}} &&
                    repeat->getRepeatSettingName() == std::vector<std::string>{"night, farm", "b"};
         }},
    };
    return values;
}

// The account backup's scripted run: a backup of the old account with a
// changed name, a replace by a new account (as the transfer screens do), then
// a delete. Five file writes: the account file, then the account file and
// the preferences twice.
void player(const std::string& id, const std::string& handle, const std::string& contact) {
    // The backup takes its snapshot from the user info, so this decides which account the next
    // save or replace stores.
    UserInfo* user = UserInfo::shared();
    user->setUserID(id);
    user->setHandleName(handle);
    user->setContactID(contact);
    user->setModelChangeCnt(1);
}

void runAccountScript() {
    save()->loadAccountFromKeyChain();  // as the launch does
    // Same user id as the stored account and another handle name, so the restored name alone tells
    // whether the backup's write took effect.
    player("A-1", "Alice2", "C-A");
    // Write 1, the account file. The fallback keys stay untouched, because the account is read
    // back correctly at once.
    EXPECT_TRUE(save()->saveAccountToKeyChain());
    player("B-2", "Bob", "C-B");
    // Writes 2 and 3: first the account file, then the preferences with the fallback keys.
    EXPECT_TRUE(save()->replaceAccountKeyChain());
    // Writes 4 and 5, in the same order. Between them the account file is already empty while the
    // preferences still hold the user id.
    EXPECT_TRUE(save()->deleteAccountKeyChain());
}

// What the next process restores after a kill at write k (k = 6: the run
// ended): user id and handle name.
struct Restored {
    const char* userID;
    // Comes from the snapshot in the account file alone. The fallback keys hold no handle name,
    // which is why row 5 has a user id and an empty name.
    const char* handleName;
};
// Row k - 1 belongs to a kill at write k. The kill comes before the rename, so write k is lost and
// k - 1 writes are in place. In row 3 the account file names B-2 while the preferences still name
// A-1, and the account file wins. The number of rows also sets the number of runs.
const Restored kRestoredAfterKillAt[] = {
    {"A-1", "Alice"},   // 1: during the backup: the old snapshot
    {"A-1", "Alice2"},  // 2: during the replace's account write: the backup
    {"B-2", "Bob"},     // 3: during the replace's fallback write: the new account
    {"B-2", "Bob"},     // 4: during the delete's account write
    {"B-2", ""},        // 5: the account store is cleared, the fallback keys still name it
    {"", ""},           // 6: deleted
};

// Runs this test binary again with a filter and extra environment; the exit
// status as waitpid gives it.
int runSelf(const std::string& filter, const std::vector<std::string>& extraEnv) {
    char self[4096];
    // readlink does not end the text with a zero byte, so one byte of the buffer is kept free for
    // the terminator set below.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    // The result -1 matches neither WIFEXITED nor WIFSIGNALED on Linux, so a child that could not
    // be started fails the caller's assertion in both kinds of run.
    if (n <= 0) return -1;
    self[n] = '\0';
    std::string filterArg = "--gtest_filter=" + filter;
    char* argv[] = {self, filterArg.data(), nullptr};
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    for (const std::string& e : extraEnv) envText.push_back(e);
    std::vector<char*> envp;
    // The pointers are taken after the last string has been added. Growing the vector moves the
    // strings, and a pointer taken earlier could be left dangling.
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than -1, so anything but 0 is a failure. Without
    // file actions or attributes the child shares the parent's output, and its failure messages
    // appear in the same log.
    if (::posix_spawn(&pid, self, nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return status;
}

// The first process: a fresh store directory with the host Java side.
class LocalSavePersistence : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2persist"));
        engine::UserDefault::resetForTests();
        // The redownload lists are neither stored nor loaded until the store counts as ready, so
        // the flag is set before a test body runs.
        setUserDefaultsReady(true);
    }
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    // File names are appended directly to this path, so it has to end with a separator.
    std::string dir() const { return _storage.path(); }
    std::string prefsPath() const { return dir() + device::HostJavaSide::kSharedPrefsFile; }
    // A temporary is named "." plus the preferences file's name plus ".tmp-" and a varying end, so
    // the start of the name is compared. Temporaries of the account file do not count.
    bool leftTemporary() const {
        const std::string prefix = std::string(".") + device::HostJavaSide::kSharedPrefsFile + ".tmp-";
        for (const std::string& name : engine::FileUtils::getInstance()->listFiles(dir())) {
            if (name.compare(0, prefix.size(), prefix) == 0) return true;
        }
        return false;
    }
    bool checked() const { return engine::FileUtils::getInstance()->isFileExist(dir() + kCheckedMarker); }

private:
    tv2test::HostStorageDir _storage;
};

// The second process: the same directory, nothing in memory.
class LocalSaveChild : public ::testing::Test {
protected:
    void SetUp() override {
        const char* d = std::getenv(kDirVariable);
        // Returns from SetUp with _dir still empty, and TearDown takes that as the sign that
        // nothing was installed.
        if (!d) GTEST_SKIP() << "runs only as the second process of a LocalSavePersistence test";
        _dir = d;
        engine::FileUtils::getInstance()->setWritablePath(_dir);
        auto& host = device::HostJavaSide::shared();
        host.setStorageDirectory(_dir);
        host.install();
        setUserDefaultsReady(true);
    }
    void TearDown() override {
        if (_dir.empty()) return;
        device::HostJavaSide::shared().uninstall();
        // The hook refers to local variables of the test body, so it is removed before another
        // test can write a file.
        engine::FileUtils::getInstance()->setWriteFaultForTests(nullptr);
        engine::FileUtils::getInstance()->setWritablePath("");
    }
    void markChecked() {
        // Failed EXPECT checks count too, so a single wrong value keeps the marker from being
        // written and the parent's checked() stays false.
        if (!::testing::Test::HasFailure()) {
            engine::FileUtils::getInstance()->writeStringToFile("ok", _dir + kCheckedMarker);
        }
    }
    std::string _dir;
};

TEST_F(LocalSavePersistence, ASecondProcessReadsBackEveryKey) {
    for (const Value& v : everyKey()) v.write();
    const int status = runSelf("LocalSaveChild.ReadsBackEveryKey", {std::string(kDirVariable) + "=" + dir()});
    // Asserted first, because WEXITSTATUS has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(checked());  // the child really ran its checks
}

TEST_F(LocalSaveChild, ReadsBackEveryKey) {
    for (const Value& v : everyKey()) EXPECT_TRUE(v.check()) << v.what;
    markChecked();
}

// The child runs the script and is killed (SIGKILL, from the file layer's
// hook) at the k-th write of the store's file, after its temporary is
// written and before it replaces the file. The run with no write left to
// kill ends normally, which ends the sweep.
TEST_F(LocalSavePersistence, AKillAtAnyWriteLeavesEveryValueWhollyOldOrNew) {
    const std::vector<Step>& steps = script();
    for (const Step& step : steps) step.writeOld();
    // Confirms the starting point. If a step did not read as old here, an old value after a kill
    // would prove nothing.
    for (const Step& step : steps) ASSERT_TRUE(step.isOld()) << step.what;
    std::string before;
    // The file's bytes with every value old, put back before each run.
    ASSERT_TRUE(device::readWholeFile(prefsPath(), &before));

    // With nine steps this makes ten runs: nine kills and a last one that finds no tenth write and
    // ends normally.
    for (size_t killAt = 1; killAt <= steps.size() + 1; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        // The previous child has already moved some values to new. Without this reset its writes
        // would be taken for those of the next run.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(before, prefsPath()));
        const int status = runSelf("LocalSaveChild.RunsTheScriptUntilKilled",
                                   {std::string(kDirVariable) + "=" + dir(),
                                    std::string(kKillVariable) + "=" + std::to_string(killAt)});
        const bool lastRun = killAt == steps.size() + 1;
        if (lastRun) {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        } else {
            // A normal exit here would mean that the child never reached write killAt, so the
            // script made fewer writes than it has steps.
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
        }
        // The next process: the store read again from its file, which also
        // sweeps the temporary the killed commit left.
        device::HostJavaSide::shared().reloadStores();
        // Reloading alone does not remove the temporary. It is still there after a kill, and after
        // the last run there is none.
        EXPECT_EQ(leftTemporary(), !lastRun) << "before reading";
        // Called for its side effect: the first read opens the store and clears the temporary
        // away. The value itself is checked in the loop below.
        steps.front().isOld();
        EXPECT_FALSE(leftTemporary()) << "after reading";
        for (size_t i = 0; i < steps.size(); ++i) {
            // For killAt = 4 the steps with i = 0, 1 and 2 are done. Step i = 3 was killed before
            // its rename, so it must read as old, like all steps after it.
            const bool done = i + 1 < killAt;
            if (done) {
                EXPECT_TRUE(steps[i].isNew()) << steps[i].what << " should be new";
            } else {
                EXPECT_TRUE(steps[i].isOld()) << steps[i].what << " should be old";
            }
        }
    }
}

// A kill at each write of the backup, replace and delete: after a backup or
// a replace the next process always finds an account, the old or the new one.
TEST_F(LocalSavePersistence, AKillAtAnyWriteOfTheAccountBackupLeavesTheOldOrTheNewAccount) {
    player("A-1", "Alice", "C-A");
    ASSERT_TRUE(save()->saveAccountToKeyChain());
    // Puts the old account into the fallback keys as well, so both files exist and name A-1 before
    // the first kill.
    save()->saveAccountKeys();
    const std::string accountPath = dir() + device::HostJavaSide::kAccountFile;
    std::string accountBefore, prefsBefore;
    ASSERT_TRUE(device::readWholeFile(accountPath, &accountBefore));
    ASSERT_TRUE(device::readWholeFile(prefsPath(), &prefsBefore));

    const size_t runs = sizeof(kRestoredAfterKillAt) / sizeof(kRestoredAfterKillAt[0]);
    for (size_t killAt = 1; killAt <= runs; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        // The script changes both files, so both are put back. Restoring one would pair the old
        // account with the fallback keys of another run.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(accountBefore, accountPath));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(prefsBefore, prefsPath()));
        const int status = runSelf("LocalSaveChild.RunsTheAccountScriptUntilKilled",
                                   {std::string(kDirVariable) + "=" + dir(),
                                    std::string(kKillVariable) + "=" + std::to_string(killAt)});
        const bool lastRun = killAt == runs;
        if (lastRun) {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
        }
        // The next process: both stores read again, nothing in memory.
        device::HostJavaSide::shared().reloadStores();
        // This process still holds the account of the previous round in memory. Without the clear,
        // a load that finds nothing could pass with the old values.
        save()->clear();
        save()->loadAccountFromKeyChain();
        const Restored& want = kRestoredAfterKillAt[killAt - 1];
        EXPECT_EQ(save()->getUserID(), want.userID);
        EXPECT_EQ(save()->getHandleName(), want.handleName);
        // Kills 1 to 4 leave a whole account in the account file. After kill 5 a bare user id
        // remains in the fallback keys, and after run 6 nothing does.
        if (killAt <= 4) {
            EXPECT_TRUE(save()->hasUserID());
        }
    }
}

TEST_F(LocalSaveChild, RunsTheAccountScriptUntilKilled) {
    const char* k = std::getenv(kKillVariable);
    if (!k) GTEST_SKIP() << "runs only as the killed process of the account kill test";
    const int killAt = std::atoi(k);
    int writes = 0;
    const std::string accountName = std::string(".") + device::HostJavaSide::kAccountFile + ".tmp-";
    const std::string prefsName = std::string(".") + device::HostJavaSide::kSharedPrefsFile + ".tmp-";
    engine::FileUtils::getInstance()->setWriteFaultForTests(
        [&](engine::FileUtils::WriteStep step, const std::string& temp) {
            // Writes of both store files share one count, in the order the script makes them.
            // Writes of other files do not shift it.
            const bool store = temp.find(accountName) != std::string::npos || temp.find(prefsName) != std::string::npos;
            // The counter stands last in the condition, so it goes up once per store write, at the
            // step just before the rename. SIGKILL cannot be caught, so no cleanup code runs and
            // the temporary stays behind.
            if (step == engine::FileUtils::WriteStep::CrashBeforeRename && store && ++writes == killAt) {
                ::raise(SIGKILL);
            }
            // Lets the write go ahead, so the writes before the chosen one take effect.
            return true;
        });
    runAccountScript();
    // Reached in the run that is not killed. It guards the numbering that the rows of
    // kRestoredAfterKillAt depend on.
    EXPECT_EQ(writes, 5);
}

TEST_F(LocalSaveChild, RunsTheScriptUntilKilled) {
    const char* k = std::getenv(kKillVariable);
    if (!k) GTEST_SKIP() << "runs only as the killed process of the kill test";
    const int killAt = std::atoi(k);
    int writes = 0;
    const std::string prefsName = std::string(".") + device::HostJavaSide::kSharedPrefsFile + ".tmp-";
    engine::FileUtils::getInstance()->setWriteFaultForTests(
        [&](engine::FileUtils::WriteStep step, const std::string& temp) {
            // Counts the preferences file alone, because each step of this script writes that file
            // and no other store.
            if (step == engine::FileUtils::WriteStep::CrashBeforeRename && temp.find(prefsName) != std::string::npos &&
                ++writes == killAt) {
                ::raise(SIGKILL);
            }
            return true;
        });
    for (const Step& step : script()) step.writeNew();
    // Reached when no kill happened. The parent works out finished steps from the write number, so
    // a step with two writes, or with none, has to fail here.
    EXPECT_EQ(writes, static_cast<int>(script().size()));  // one file write per step
}

}  // namespace
