#include <gtest/gtest.h>

#include <string>

#include "EngineTestFixture.h"
#include "HostStorageDir.h"
#include "constants/SaveKeys.h"
#include "master/ResourceVersionMstList.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "scene/SaveUtils.h"

namespace {

// The local save over the host Java side's stores in a fresh directory.
class LocalSaveDataStore : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        tv2test::EngineTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2save"));
        engine::UserDefault::resetForTests();
        reset();
    }
    void TearDown() override {
        reset();
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::EngineTestFixture::TearDown();
    }
    static void reset() {
        LocalSaveData::shared()->clear();
        ResourceVersionMstList::shared()->setParentResourceVersion(0);
    }
    static void keychain(const std::string& name, const std::string& snapshot) {
        SaveUtils::saveKeyChain(LocalSaveData::kKeyChainService, name, snapshot);
    }
    static LocalSaveData* save() { return LocalSaveData::shared(); }

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(LocalSaveDataStore, AccountComesBackFromTheKeychainSnapshot) {
    keychain("u-42",
             "keychain_data_handle_name:Aki,keychain_data_contact_id:C-9,keychain_data_model_change_cnt:3,"
             "keychain_data_title_info:5,unknown_key:x,");
    // The key-value copy is not read when the keychain gave both ids.
    SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "stale");
    save()->loadAccountFromKeyChain();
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
    EXPECT_EQ(save()->getContactID(), "C-1");
    keychain("u-1", "keychain_data_handle_name:Mi,ra,keychain_data_model_change_cnt:x7,");
    save()->loadAccountFromKeyChain();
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
    EXPECT_EQ(save()->getContactID(), "C-from-store");
    EXPECT_EQ(save()->getModelChangeCnt(), 4);
    EXPECT_EQ(save()->getHandleName(), "");
}

TEST_F(LocalSaveDataStore, AnEmptyKeychainLeavesOnlyWhatTheStoreHolds) {
    SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "u-store");
    SaveUtils::saveUserDefaults(SAVE_KEY_CONTACT_ID, "");  // stored empty: keeps the copy's value
    save()->setContactID("C-mem");
    save()->loadAccountFromKeyChain();
    EXPECT_EQ(save()->getUserID(), "u-store");
    EXPECT_EQ(save()->getContactID(), "C-mem");

    // Nothing anywhere: no account.
    save()->clear();
    SaveUtils::saveUserDefaults(SAVE_KEY_USER_ID, "");
    save()->loadAccountFromKeyChain();
    EXPECT_FALSE(save()->hasUserID());
}

TEST_F(LocalSaveDataStore, ParentResourceVersionSurvivesAndReadsZeroWhenNotANumber) {
    ResourceVersionMstList::shared()->setParentResourceVersion(31);
    save()->saveParentResourceVersion();
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION), "31");
    ResourceVersionMstList::shared()->setParentResourceVersion(0);
    save()->loadParentResourceVersion();
    EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), 31);

    const std::pair<const char*, int> table[] = {{"", 0}, {"abc", 0}, {"  12x", 12}, {"-3", -3}};
    for (const auto& [stored, version] : table) {
        SaveUtils::saveUserDefaults(SAVE_KEY_PARENT_RESOURCE_VERSION, stored);
        ResourceVersionMstList::shared()->setParentResourceVersion(99);
        save()->loadParentResourceVersion();
        EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), version) << '"' << stored << '"';
    }
}

}  // namespace
