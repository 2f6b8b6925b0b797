#include "BridgeTestSupport.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "Codec/TextCodec.h"
#include "platform/Clock.h"

#include <sys/stat.h>

namespace {

using device::kActivityClass;
using device::kBridgeClass;
namespace sig = device::sig;

std::string callString(const char* name, const char* signature, const std::vector<jni::Arg>& args = {}) {
    return jni::callStaticString(kBridgeClass, name, signature, args, "<missing>");
}

class HostJavaSideTest : public HostBridgeTest {};

TEST_F(HostJavaSideTest, EveryBridgeAndActivityMethodIsInstalled) {
    struct Row { const char* cls; const char* name; const char* signature; };
    const Row rows[] = {
        {kBridgeClass, "getApplicationContext", "()Ljava/lang/Object;"},
        {kBridgeClass, "getAndroidId", "()Ljava/lang/String;"},
        {kBridgeClass, "getDeviceID", "()Ljava/lang/String;"},
        {kBridgeClass, "getDeviceModel", "()Ljava/lang/String;"},
        {kBridgeClass, "getAppVersion", "()Ljava/lang/String;"},
        {kBridgeClass, "getNowUnixTimeMill", "()J"},
        {kBridgeClass, "encodeCStringForBase64", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "decodeCStringForBase64", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "decodeFileForBase64", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "decodeLinesForBase64", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "getCheckSum", "(Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "getCheckSumForString", "(Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "copyToClipboard", "(Ljava/lang/String;)V"},
        {kBridgeClass, "launchNewApplication", "(Ljava/lang/String;)Z"},
        {kBridgeClass, "sendNativeMail", "(Ljava/lang/String;Ljava/lang/String;)Z"},
        {kBridgeClass, "appExit", "()V"},
        {kBridgeClass, "enableDim", "()V"},
        {kBridgeClass, "disableDim", "()V"},
        {kBridgeClass, "enableMultipleTouch", "()V"},
        {kBridgeClass, "disableMultipleTouch", "()V"},
        {kBridgeClass, "hideNavigationBar", "()V"},
        {kBridgeClass, "callCheckPermissionWriteExternalStorage", "()I"},
        {kBridgeClass, "callRequestPermissionAccessToGallery", "()V"},
        {kBridgeClass, "callCheckPermissionReadPhoneState", "()I"},
        {kBridgeClass, "callRequestPermissionReadPhoneState", "()V"},
        {kBridgeClass, "callCopyFileForGallery", "(Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "leaveBreadcrumbs", "(Ljava/lang/String;)V"},
        {kBridgeClass, "smartBeatLog", "(Ljava/lang/String;)V"},
        {kBridgeClass, "callSetSharedPrefString", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {kBridgeClass, "callGetSharedPrefString", "(Ljava/lang/String;)Ljava/lang/String;"},
        {kBridgeClass, "callSetSharedPrefStrings", "(Ljava/lang/String;)V"},
        {kBridgeClass, "saveToAccount", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {kBridgeClass, "getNameFromAccount", "()Ljava/lang/String;"},
        {kBridgeClass, "getPasswordFromAccount", "()Ljava/lang/String;"},
        {kActivityClass, "getBatteryLevel", "()F"},
        {kActivityClass, "isBatteryCharging", "()Z"},
        {kActivityClass, "getNetworkState", "()I"},
        {kActivityClass, "playVideo", "(Ljava/lang/String;)V"},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(jni::JavaSide::shared().hasStatic(r.cls, r.name, r.signature)) << r.name;
    }
    host().uninstall();
    EXPECT_FALSE(jni::JavaSide::shared().hasClass(kBridgeClass));
    EXPECT_FALSE(jni::JavaSide::shared().hasClass(kActivityClass));
    // Installing again restores removed and raising methods.
    host().install();
    jni::JavaSide::shared().setRaising(kBridgeClass, "getAndroidId", sig::kString, "java/lang/SecurityException");
    host().install();
    EXPECT_NE(callString("getAndroidId", sig::kString), "<missing>");
}

TEST_F(HostJavaSideTest, EncoderRoundTripsAndForeignTextRaises) {
    std::string encoded = callString("encodeCStringForBase64", sig::kTwoStringsToString, {"hello", "key12345"});
    std::string plain;
    ASSERT_TRUE(codec::decodeText(encoded, "key12345", &plain));
    EXPECT_EQ(plain, "hello");
    EXPECT_EQ(callString("decodeCStringForBase64", sig::kTwoStringsToString, {encoded, "key12345"}), "hello");

    jni::StaticMethod m(kBridgeClass, "decodeCStringForBase64", sig::kTwoStringsToString);
    std::string out = "kept";
    EXPECT_FALSE(m.callStringChecked({encoded, "otherkey"}, &out));
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(env().localRefCount(), 1u);  // only the method's class reference
}

// A table file in one call: every non-empty line decoded, each plain line
// ended by a line break; a line that does not decode, or decodes to a text
// that could not be split back (empty, or holding a line break), raises.
TEST_F(HostJavaSideTest, TheLinesOfAFileDecodeInOneCall) {
    const std::string key = "key12345";
    const std::string a = codec::encodeText("{\"a\":\"1\"}", key);
    const std::string b = codec::encodeText("\xE7\x82\x8E,2", key);
    EXPECT_EQ(callString("decodeLinesForBase64", sig::kTwoStringsToString, {a + "\n\n" + b + "\n", key}),
              "{\"a\":\"1\"}\n\xE7\x82\x8E,2\n");
    EXPECT_EQ(callString("decodeLinesForBase64", sig::kTwoStringsToString, {a, key}), "{\"a\":\"1\"}\n");
    EXPECT_EQ(callString("decodeLinesForBase64", sig::kTwoStringsToString, {"", key}), "");
    jni::StaticMethod m(kBridgeClass, "decodeLinesForBase64", sig::kTwoStringsToString);
    const struct {
        const char* what;
        std::string text;
    } refused[] = {
        {"a line of another key", a + "\n" + codec::encodeText("x", "otherkey")},
        {"a line that is no Base64", a + "\n" + "not base64!"},
        {"a line decoding to nothing", a + "\n" + codec::encodeText("", key)},
        {"a line decoding to two", codec::encodeText("one\ntwo", key)},
    };
    for (const auto& c : refused) {
        std::string out = "kept";
        EXPECT_FALSE(m.callStringChecked({c.text, key}, &out)) << c.what;
        EXPECT_EQ(out, "kept") << c.what;
    }
}

TEST_F(HostJavaSideTest, ChecksumsAreMd5Hex) {
    std::string path = dir() + "data.bin";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("abc", path));
    EXPECT_EQ(callString("getCheckSum", sig::kStringToString, {path}), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(callString("getCheckSum", sig::kStringToString, {dir() + "absent"}), "");
    EXPECT_EQ(callString("getCheckSumForString", sig::kStringToString, {""}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(HostJavaSideTest, IdentityIsStablePerStorageDirectory) {
    std::string androidId = callString("getAndroidId", sig::kString);
    std::string deviceId = callString("getDeviceID", sig::kString);
    ASSERT_EQ(androidId.size(), 16u);
    EXPECT_EQ(androidId.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(deviceId.size(), 36u);
    host().reloadStores();
    EXPECT_EQ(callString("getAndroidId", sig::kString), androidId);
    EXPECT_EQ(callString("getDeviceID", sig::kString), deviceId);
}

TEST_F(HostJavaSideTest, SharedPreferencesSurviveARestart) {
    auto set = [](const std::string& k, const std::string& v) {
        jni::callStaticVoid(kBridgeClass, "callSetSharedPrefString", sig::kTwoStringsToVoid, {k, v});
    };
    set("keyname", "value 1");
    set("key\xE3\x81\x82", "line\nbreak \"quoted\"");
    set("keyname", "value 2");
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"keynever"}), "");
    host().reloadStores();
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"keyname"}), "value 2");
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"key\xE3\x81\x82"}), "line\nbreak \"quoted\"");
    // A store made afresh over the same file reads the same.
    device::SharedPreferences again(dir() + device::HostJavaSide::kSharedPrefsFile);
    EXPECT_EQ(again.getString("keyname"), "value 2");
}

// Several values in one call go into the file in one replace: a failed
// replace keeps the file and the values in memory as they were.
TEST_F(HostJavaSideTest, GroupedPreferencesAreOneCommit) {
    auto group = [](const std::string& json) {
        jni::StaticMethod m(kBridgeClass, "callSetSharedPrefStrings", sig::kStringToVoid);
        EXPECT_TRUE(static_cast<bool>(m));
        m.callVoid({json});
        return !m.raised();
    };
    auto get = [](const char* k) { return callString("callGetSharedPrefString", sig::kStringToString, {k}); };
    const std::string path = dir() + device::HostJavaSide::kSharedPrefsFile;
    int replaces = 0;
    engine::FileUtils::getInstance()->setWriteFaultForTests([&](engine::FileUtils::WriteStep step, const std::string&) {
        if (step == engine::FileUtils::WriteStep::Rename) ++replaces;
        return true;
    });
    EXPECT_TRUE(group("{\"keya\":\"1\",\"keyb\":\"2\",\"keyc\":\"\"}"));
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(get("keya"), "1");
    EXPECT_EQ(get("keyb"), "2");
    EXPECT_TRUE(host().sharedPreferences().contains("keyc"));

    std::string before;
    ASSERT_TRUE(device::readWholeFile(path, &before));
    engine::FileUtils::getInstance()->setWriteFaultForTests(
        [](engine::FileUtils::WriteStep step, const std::string&) { return step != engine::FileUtils::WriteStep::Rename; });
    EXPECT_TRUE(group("{\"keya\":\"10\",\"keyd\":\"4\"}"));
    engine::FileUtils::getInstance()->setWriteFaultForTests(nullptr);
    EXPECT_EQ(get("keya"), "1");  // not applied in memory either
    EXPECT_EQ(get("keyd"), "");
    std::string after;
    ASSERT_TRUE(device::readWholeFile(path, &after));
    EXPECT_EQ(after, before);

    // Not an object of texts: refused with an exception, nothing changes.
    for (const char* bad : {"[\"keya\",\"x\"]", "{\"keya\":1}", "{\"keya\":\"x\"", ""}) {
        EXPECT_FALSE(group(bad)) << bad;
        EXPECT_EQ(get("keya"), "1") << bad;
    }
    host().reloadStores();
    EXPECT_EQ(get("keya"), "1");
    EXPECT_EQ(get("keyb"), "2");
}

TEST_F(HostJavaSideTest, DamagedPreferencesFileReadsAsEmpty) {
    std::string path = dir() + device::HostJavaSide::kSharedPrefsFile;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"keya\": \"x\"", path));
    host().reloadStores();
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"keya"}), "");
    jni::callStaticVoid(kBridgeClass, "callSetSharedPrefString", sig::kTwoStringsToVoid, {"keya", "y"});
    host().reloadStores();
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"keya"}), "y");
}

TEST_F(HostJavaSideTest, StoreFilesWithANumberBeyondDoubleAreStillRead) {
    // picojson throws for such a number; the stores read it as the largest finite one.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"keya\":\"x\",\"n\":1e400}",
                                                                    dir() + device::HostJavaSide::kSharedPrefsFile));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"name\":\"a\",\"password\":-1e999}",
                                                                    dir() + device::HostJavaSide::kAccountFile));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"android_id\":1e400}",
                                                                    dir() + device::HostJavaSide::kIdentityFile));
    host().reloadStores();
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"keya"}), "x");
    EXPECT_EQ(host().accountStore().name(), "a");
    EXPECT_EQ(callString("getAndroidId", sig::kString).size(), 16u);  // not a text: a new identity
}

TEST_F(HostJavaSideTest, StoreFilesNestedTooDeepReadAsDamaged) {
    // Objects some thousands deep overflowed the stack while parsing.
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(50000, '}');
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("{\"keya\":\"x\",\"n\":" + deep + "}",
                                                                    dir() + device::HostJavaSide::kSharedPrefsFile));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(deep, dir() + device::HostJavaSide::kAccountFile));
    host().reloadStores();
    EXPECT_EQ(callString("callGetSharedPrefString", sig::kStringToString, {"keya"}), "");
    EXPECT_EQ(host().accountStore().name(), "");
}

TEST_F(HostJavaSideTest, AccountStoreIsOwnerOnlyAndDurable) {
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {"player", "s3cret"});
    std::string path = dir() + device::HostJavaSide::kAccountFile;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    host().reloadStores();
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "player");
    EXPECT_EQ(callString("getPasswordFromAccount", sig::kString), "s3cret");
    // A failed write keeps the old account.
    engine::FileUtils::getInstance()->setWriteFaultForTests(
        [](engine::FileUtils::WriteStep step, const std::string&) { return step != engine::FileUtils::WriteStep::Sync; });
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {"other", "pw"});
    engine::FileUtils::getInstance()->setWriteFaultForTests(nullptr);
    host().reloadStores();
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "player");
}

TEST_F(HostJavaSideTest, AccountReadBackKnobAnswersAnotherNameForTheNextSaves) {
    auto save = [](const char* name) {
        jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {name, "pw"});
    };
    host().setAccountReadBackMismatch(2, "intruder");
    save("u-1");
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "intruder");
    EXPECT_EQ(callString("getPasswordFromAccount", sig::kString), "pw");  // the data itself is stored
    save("u-1");
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "intruder");
    save("u-1");  // the third save reads back as stored
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "u-1");
    host().reloadStores();
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "u-1");

    host().setAccountReadBackMismatch(-1, "");  // always, and an empty answer
    for (int i = 0; i < 3; ++i) {
        save("u-2");
        EXPECT_EQ(callString("getNameFromAccount", sig::kString), "");
    }
    host().resetState();  // knobs back to their defaults
    save("u-3");
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "u-3");
}

TEST_F(HostJavaSideTest, AccountDeleteKnobLeavesTheAccount) {
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {"u-1", "pw"});
    host().setAccountDeleteSticks(false);
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {"", ""});
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "u-1");
    host().reloadStores();
    EXPECT_EQ(callString("getPasswordFromAccount", sig::kString), "pw");
    host().setAccountDeleteSticks(true);
    jni::callStaticVoid(kBridgeClass, "saveToAccount", sig::kTwoStringsToVoid, {"", ""});
    EXPECT_EQ(callString("getNameFromAccount", sig::kString), "");
    EXPECT_EQ(callString("getPasswordFromAccount", sig::kString), "");
}

TEST_F(HostJavaSideTest, DeviceStateMethods) {
    jni::callStaticVoid(kBridgeClass, "copyToClipboard", sig::kStringToVoid, {"code-123"});
    EXPECT_EQ(host().clipboard(), "code-123");
    jni::callStaticVoid(kBridgeClass, "disableDim", sig::kVoid);
    EXPECT_FALSE(host().isDimEnabled());
    jni::callStaticVoid(kBridgeClass, "enableDim", sig::kVoid);
    EXPECT_TRUE(host().isDimEnabled());
    jni::callStaticVoid(kBridgeClass, "disableMultipleTouch", sig::kVoid);
    EXPECT_FALSE(host().isMultipleTouchEnabled());
    jni::callStaticVoid(kBridgeClass, "enableMultipleTouch", sig::kVoid);
    EXPECT_TRUE(host().isMultipleTouchEnabled());
    EXPECT_EQ(host().multipleTouchCalls(), (std::vector<std::string>{"disableMultipleTouch", "enableMultipleTouch"}));
    host().resetState();
    EXPECT_TRUE(host().multipleTouchCalls().empty());

    host().setInstalledApps({"vq1app://"});
    EXPECT_TRUE(jni::callStaticBoolean(kBridgeClass, "launchNewApplication", sig::kStringToBoolean, {"vq1app://"}));
    EXPECT_FALSE(jni::callStaticBoolean(kBridgeClass, "launchNewApplication", sig::kStringToBoolean, {"other"}));
    EXPECT_EQ(host().launchedApps().size(), 2u);

    EXPECT_TRUE(jni::callStaticBoolean(kBridgeClass, "sendNativeMail", sig::kTwoStringsToBoolean, {"subj", "body"}));
    host().setMailAvailable(false);
    EXPECT_FALSE(jni::callStaticBoolean(kBridgeClass, "sendNativeMail", sig::kTwoStringsToBoolean, {"s", "b"}));
    ASSERT_EQ(host().mails().size(), 1u);
    EXPECT_EQ(host().mails()[0].body, "body");

    int exits = 0;
    host().setAppExitHandler([&exits] { ++exits; });
    jni::callStaticVoid(kBridgeClass, "appExit", sig::kVoid);
    EXPECT_TRUE(host().exitRequested());
    EXPECT_EQ(exits, 1);

    host().setBatteryLevel(0.25f);
    host().setNetworkState(2);
    EXPECT_FLOAT_EQ(jni::callStaticFloat(kActivityClass, "getBatteryLevel", sig::kFloat), 0.25f);
    EXPECT_EQ(jni::callStaticInt(kActivityClass, "getNetworkState", sig::kInt), 2);

    engine::Clock::setFixedTime(1700000000123);
    EXPECT_EQ(jni::callStaticLong(kBridgeClass, "getNowUnixTimeMill", sig::kLong), 1700000000123);
    engine::Clock::resetForTests();
}

TEST_F(HostJavaSideTest, PermissionRequestAnswersOnlyWhenNotAskedYet) {
    host().setStoragePermission(0);
    host().setPermissionAnswer(2);
    EXPECT_EQ(jni::callStaticInt(kBridgeClass, "callCheckPermissionWriteExternalStorage", sig::kInt), 0);
    jni::callStaticVoid(kBridgeClass, "callRequestPermissionAccessToGallery", sig::kVoid);
    EXPECT_EQ(jni::callStaticInt(kBridgeClass, "callCheckPermissionWriteExternalStorage", sig::kInt), 2);
    host().setPermissionAnswer(1);
    jni::callStaticVoid(kBridgeClass, "callRequestPermissionAccessToGallery", sig::kVoid);
    EXPECT_EQ(jni::callStaticInt(kBridgeClass, "callCheckPermissionWriteExternalStorage", sig::kInt), 2);
    EXPECT_EQ(host().storagePermissionRequests(), 2);
}

TEST_F(HostJavaSideTest, GalleryCopyKeepsTheBytes) {
    std::string shot = dir() + "tv2_ss_1.png";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(std::string("\x89PNG\0x", 6), shot));
    std::string copy = callString("callCopyFileForGallery", sig::kStringToString, {shot});
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(copy, shot);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(copy), std::string("\x89PNG\0x", 6));
    EXPECT_EQ(callString("callCopyFileForGallery", sig::kStringToString, {dir() + "none.png"}), "");
}

TEST_F(HostJavaSideTest, CrashReportLinesAreBounded) {
    for (int i = 0; i < 250; ++i) {
        jni::callStaticVoid(kBridgeClass, "leaveBreadcrumbs", sig::kStringToVoid, {"crumb " + std::to_string(i)});
    }
    auto crumbs = host().breadcrumbs();
    ASSERT_EQ(crumbs.size(), 200u);
    EXPECT_EQ(crumbs.front(), "crumb 50");
    EXPECT_EQ(crumbs.back(), "crumb 249");
    jni::callStaticVoid(kBridgeClass, "smartBeatLog", sig::kStringToVoid, {"get cmdID"});
    EXPECT_EQ(host().crashLogLines(), std::vector<std::string>{"get cmdID"});
}

TEST_F(HostJavaSideTest, ApplicationContextIsOneObject) {
    jni::jobject a = jni::StaticMethod(kBridgeClass, "getApplicationContext", sig::kObject).callObject();
    jni::jobject b = jni::StaticMethod(kBridgeClass, "getApplicationContext", sig::kObject).callObject();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->javaClassName(), "android/content/Context");
    env().deleteLocalRef(a);
    env().deleteLocalRef(b);
    EXPECT_EQ(env().localRefCount(), 0u);
}

}  // namespace
