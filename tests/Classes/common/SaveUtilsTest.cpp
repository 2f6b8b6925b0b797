#include "DeviceFixture.h"

#include "Android/BridgeNames.h"
#include "constants/SaveKeys.h"
#include "common/SaveUtils.h"

#include <iterator>
#include <sys/stat.h>

namespace {

class SaveUtilsTest : public DeviceFixture {
protected:
    static std::string storedRaw(const std::string& key) { return host().sharedPreferences().getString(key); }
};

TEST_F(SaveUtilsTest, ValuesGoUnderThePrefixedName) {
    SaveUtils::saveUserDefaults(SAVE_KEY_LOGIN_STATE, "3");
    EXPECT_EQ(storedRaw("keylogin_state"), "3");
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_LOGIN_STATE), "3");
    // A name that begins with "key" gets the prefix again.
    SaveUtils::saveUserDefaults("keyx", "a");
    EXPECT_EQ(storedRaw("keykeyx"), "a");
    EXPECT_EQ(storedRaw("keyx"), "");
    SaveUtils::saveUserDefaults("Pause", "b");
    EXPECT_EQ(SaveUtils::loadUserDefaults("pause"), "");  // case-sensitive
}

TEST_F(SaveUtilsTest, EmptyValueIsStoredAsTheMagicTextAndHidesTheFallback) {
    engine::UserDefault::getInstance()->setStringForKey("friend_id", "from-engine");
    SaveUtils::saveUserDefaults("friend_id", "");
    EXPECT_EQ(storedRaw("keyfriend_id"), SaveUtils::kEmptyValue);
    EXPECT_EQ(SaveUtils::loadUserDefaults("friend_id"), "");
    // Saving the magic text itself reads back empty as well.
    SaveUtils::saveUserDefaults("pause", "magic_key_saved_as_v2");
    EXPECT_EQ(SaveUtils::loadUserDefaults("pause"), "");
}

TEST_F(SaveUtilsTest, NeverSavedNamesFallBackToTheEngineStoreReadOnly) {
    EXPECT_EQ(SaveUtils::loadUserDefaults("user_id"), "");
    engine::UserDefault::getInstance()->setStringForKey("user_id", "12345");
    EXPECT_EQ(SaveUtils::loadUserDefaults("user_id"), "12345");
    SaveUtils::saveUserDefaults("user_id", "777");
    EXPECT_EQ(SaveUtils::loadUserDefaults("user_id"), "777");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("user_id"), "12345");  // never written
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_UNUSED_MST_FILE_COUNT), "");
}

TEST_F(SaveUtilsTest, WithoutTheBridgeSavesNothingAndLoadsFallBack) {
    SaveUtils::saveUserDefaults("login_error", "1");
    host().uninstall();
    engine::UserDefault::getInstance()->setStringForKey("login_error", "9");
    SaveUtils::saveUserDefaults("login_error", "5");
    EXPECT_EQ(SaveUtils::loadUserDefaults("login_error"), "9");
    host().install();
    EXPECT_EQ(SaveUtils::loadUserDefaults("login_error"), "1");
}

TEST_F(SaveUtilsTest, ValuesSurviveARestartOfTheJavaSide) {
    SaveUtils::saveUserDefaults(SAVE_KEY_GAME_CONFIG, "game_config_bgm_vol:5,game_config_se_vol:3,");
    SaveUtils::saveUserDefaults(SAVE_KEY_MISSION_SUSPEND, "");
    SaveUtils::saveKeyChain("svc", "acct", "pw\xE3\x81\x82");
    host().reloadStores();
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_GAME_CONFIG), "game_config_bgm_vol:5,game_config_se_vol:3,");
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_MISSION_SUSPEND), "");
    EXPECT_EQ(storedRaw("keymission_suspend"), SaveUtils::kEmptyValue);
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain("svc"), "acct");
    EXPECT_EQ(SaveUtils::getPasswordFromKeyChain("other service"), "pw\xE3\x81\x82");
}

TEST_F(SaveUtilsTest, AGroupGoesInOneBridgeCallWithPrefixesAndEmptyMarkers) {
    const auto calls = [] {
        return jni::JavaSide::shared().callCount(device::kBridgeClass, "callSetSharedPrefStrings",
                                                 device::sig::kStringToVoid);
    };
    const int before = calls();
    SaveUtils::saveUserDefaultsGroup({{"a", "1"}, {"b", ""}, {"quote", "say \"hi\",\n\xE3\x81\x82"}, {"a", "2"}});
    EXPECT_EQ(calls(), before + 1);
    EXPECT_EQ(storedRaw("keya"), "2");  // the later pair wins
    EXPECT_EQ(storedRaw("keyb"), SaveUtils::kEmptyValue);
    EXPECT_EQ(SaveUtils::loadUserDefaults("b"), "");
    EXPECT_EQ(SaveUtils::loadUserDefaults("quote"), "say \"hi\",\n\xE3\x81\x82");
    SaveUtils::saveUserDefaultsGroup({});
    EXPECT_EQ(calls(), before + 1);  // nothing to store, no call
    host().reloadStores();
    EXPECT_EQ(SaveUtils::loadUserDefaults("a"), "2");
    // Without the bridge nothing is stored and nothing fails.
    host().uninstall();
    SaveUtils::saveUserDefaultsGroup({{"a", "3"}});
    host().install();
    EXPECT_EQ(SaveUtils::loadUserDefaults("a"), "2");
}

TEST_F(SaveUtilsTest, AccountStoreDeleteAndFileMode) {
    SaveUtils::saveKeyChain("svc", "name", "secret");
    struct stat st {};
    ASSERT_EQ(::stat((dir() + device::HostJavaSide::kAccountFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    SaveUtils::deleteKeyChain("ignored", "svc");
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain("svc"), "");
    EXPECT_EQ(SaveUtils::getPasswordFromKeyChain("svc"), "");
    const char* service = "com.example.service";
    EXPECT_EQ(SaveUtils::loadKeyChain(service), service);
}


// The in-place read-back answers as loading the value and comparing would:
// a stored value, a stored empty value, a value never stored (the engine
// store's then), with the bridge and without it.
TEST_F(SaveUtilsTest, InPlaceComparisonAgreesWithTheLoadedValue) {
    engine::UserDefault::getInstance()->setStringForKey("fallback_only", "engine text");
    SaveUtils::saveUserDefaults("stored", "a suspended battle \xE3\x81\x82");
    SaveUtils::saveUserDefaults("stored_empty", "");
    engine::UserDefault::getInstance()->setStringForKey("stored_empty", "hidden by the empty value");
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"stored", "a suspended battle \xE3\x81\x82"},
        {"stored", "a suspended battle"},
        {"stored", ""},
        {"stored_empty", ""},
        {"stored_empty", SaveUtils::kEmptyValue},
        {"stored_empty", "hidden by the empty value"},
        {"fallback_only", "engine text"},
        {"fallback_only", ""},
        {"never", ""},
        {"never", "x"},
    };
    for (bool bridge : {true, false}) {
        if (!bridge) host().uninstall();
        int equal = 0;
        for (const Case& c : cases) {
            const bool loaded = SaveUtils::loadUserDefaults(c.name) == c.text;
            EXPECT_EQ(SaveUtils::userDefaultsEqual(c.name, c.text), loaded)
                << c.name << " / " << c.text << (bridge ? " with" : " without") << " the bridge";
            equal += loaded ? 1 : 0;
        }
        // Both answers occur in each half of the table.
        EXPECT_GT(equal, 1);
        EXPECT_LT(equal, static_cast<int>(std::size(cases)) - 1);
    }
    host().install();
}

}  // namespace
