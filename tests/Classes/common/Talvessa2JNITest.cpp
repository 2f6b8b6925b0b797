#include "DeviceFixture.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"

#include <thread>

namespace {

using device::kBridgeClass;
namespace sig = device::sig;

// Calls a native method with one text argument, as the Java side would.
void callWithText(const char* name, const std::string& text) {
    jni::Env* e = jni::JavaVM::get()->getEnv();
    jni::jstring s = e->newStringUTF(text);
    jni::JavaSide::shared().callNative(kBridgeClass, name, sig::kStringToVoid, {jni::jobject(s)});
    e->deleteLocalRef(s);
}

class NativeMethods : public DeviceFixture {};

TEST_F(NativeMethods, AreExportedUnderTheBridgeClass) {
    auto& side = jni::JavaSide::shared();
    EXPECT_TRUE(side.hasNative(kBridgeClass, "backButtonCallback", "()V"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "setDeviceRegistrationId", "(Ljava/lang/String;)V"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "getSbApiKey", "()Ljava/lang/String;"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "onFocusReturned", "()V"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "isKindle", "()Z"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "setCampaignId", "(Ljava/lang/String;)V"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "setInviteId", "(Ljava/lang/String;)V"));
    EXPECT_TRUE(side.hasNative(kBridgeClass, "setIdentityId", "(Ljava/lang/String;)V"));
}

TEST_F(NativeMethods, RegistrationIdIsStoredOnTheMainThreadOnce) {
    auto* store = engine::UserDefault::getInstance();
    std::thread javaThread([] { callWithText("setDeviceRegistrationId", "reg-1"); });
    javaThread.join();
    // Nothing is touched until the main thread runs.
    EXPECT_EQ(UserState::shared()->getPushDeviceToken(), "");
    EXPECT_FALSE(store->hasKey(kPushTokenStoreKey));
    drainMainThread();
    EXPECT_EQ(UserState::shared()->getPushDeviceToken(), "gcm_reg-1");
    EXPECT_EQ(store->getStringForKey(kPushTokenStoreKey), "gcm_reg-1");
    // Flushed: a restarted store reads it from the file.
    engine::UserDefault::resetForTests();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(kPushTokenStoreKey), "gcm_reg-1");

    // The same id again writes nothing.
    engine::UserDefault::getInstance()->deleteValueForKey(kPushTokenStoreKey);
    callWithText("setDeviceRegistrationId", "reg-1");
    drainMainThread();
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey(kPushTokenStoreKey));
    // A new id replaces it.
    callWithText("setDeviceRegistrationId", "reg-2");
    drainMainThread();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(kPushTokenStoreKey), "gcm_reg-2");
    EXPECT_EQ(CommonUtils::getUniqID(), "gcm_reg-2");
}

TEST_F(NativeMethods, IdentityIdKeepsTheApostropheStretch) {
    struct Case { const char* text; const char* stored; };
    const Case cases[] = {
        {"id='abc-123';x", "'abc-123'"},
        {"'whole'", "'whole'"},
        {"a'b'c'd", "'b'c'"},
        {"one'", "'"},
        {"none", ""},
        {"", ""},
    };
    UserDravoAccountInfo::shared()->setIdentityID("before");
    std::string previous = "before";
    for (const auto& c : cases) {
        std::thread javaThread([&c] { callWithText("setIdentityId", c.text); });
        javaThread.join();
        // The store is only written once the main thread runs.
        EXPECT_EQ(UserDravoAccountInfo::shared()->getIdentityID(), previous) << c.text;
        drainMainThread();
        EXPECT_EQ(UserDravoAccountInfo::shared()->getIdentityID(), c.stored) << c.text;
        previous = c.stored;
    }
}

TEST_F(NativeMethods, CampaignAndInviteIdsAreAppendedToTheCollector) {
    callWithText("setCampaignId", "CAMP01");
    callWithText("setInviteId", "F12345");
    EXPECT_FALSE(CampaignCodeInfo::shared()->hasAny());
    drainMainThread();
    // Into empty lists: the id alone, no comma.
    EXPECT_EQ(CampaignCodeInfo::shared()->getCampaignCode(), "CAMP01");
    EXPECT_EQ(CampaignCodeInfo::shared()->getInviteFriendID(), "F12345");
    // Later ones join the list in arrival order instead of replacing it.
    std::thread javaThread([] {
        callWithText("setCampaignId", "CAMP02");
        callWithText("setCampaignId", "CAMP03");
        callWithText("setInviteId", "F67890");
    });
    javaThread.join();
    drainMainThread();
    EXPECT_EQ(CampaignCodeInfo::shared()->getCampaignCode(), "CAMP01,CAMP02,CAMP03");
    EXPECT_EQ(CampaignCodeInfo::shared()->getInviteFriendID(), "F12345,F67890");
}

int gFocusCalls = 0;
std::thread::id gFocusThread;
void onFocus() {
    ++gFocusCalls;
    gFocusThread = std::this_thread::get_id();
}

TEST_F(NativeMethods, FocusReturnedRunsTheCallbackOnlyWhenSet) {
    gFocusCalls = 0;
    jni::JavaSide::shared().callNative(kBridgeClass, "onFocusReturned", "()V", {});
    drainMainThread();
    EXPECT_EQ(gFocusCalls, 0);
    Talvessa2JNI::setFocusReturnedCallback(&onFocus);
    EXPECT_EQ(Talvessa2JNI::getFocusReturnedCallback(), &onFocus);
    std::thread javaThread([] { jni::JavaSide::shared().callNative(kBridgeClass, "onFocusReturned", "()V", {}); });
    javaThread.join();
    EXPECT_EQ(gFocusCalls, 0);  // game code runs on the main thread only
    drainMainThread();
    EXPECT_EQ(gFocusCalls, 1);
    EXPECT_EQ(gFocusThread, std::this_thread::get_id());
    drainMainThread();
    EXPECT_EQ(gFocusCalls, 1);
    Talvessa2JNI::setFocusReturnedCallback(nullptr);
    jni::JavaSide::shared().callNative(kBridgeClass, "onFocusReturned", "()V", {});
    drainMainThread();
    EXPECT_EQ(gFocusCalls, 1);
}

TEST_F(NativeMethods, BackKeyReachesTheCallbackHandlerWhichConsumesItOnAFrame) {
    NativeCallbackHandler* handler = NativeCallbackHandler::sharedHandler();
    handler->initialize();
    EXPECT_FALSE(handler->isBackPressed());
    std::thread javaThread([] { jni::JavaSide::shared().callNative(kBridgeClass, "backButtonCallback", "()V", {}); });
    javaThread.join();
    EXPECT_TRUE(handler->isBackPressed());
    drainMainThread();
    EXPECT_FALSE(handler->isBackPressed());
}

TEST_F(NativeMethods, ApiKeyAndKindle) {
    engine::ScopedSetting key("device.crash_report_api_key", "11111111-2222-4333-8444-555555555555");
    jni::Value v = jni::JavaSide::shared().callNative(kBridgeClass, "getSbApiKey", "()Ljava/lang/String;", {});
    EXPECT_EQ(jni::toStdString(env(), v), "11111111-2222-4333-8444-555555555555");
    env().deleteLocalRef(std::get<jni::jobject>(v));
    jni::Value k = jni::JavaSide::shared().callNative(kBridgeClass, "isKindle", "()Z", {});
    ASSERT_TRUE(std::holds_alternative<bool>(k));
    EXPECT_FALSE(std::get<bool>(k));
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(NativeMethods, BuiltinApiKeyHasUuidForm) {
    std::string key = engine::Settings::shared().get("device.crash_report_api_key");
    ASSERT_EQ(key.size(), 36u);
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(key[i], '-');
    EXPECT_TRUE(engine::Settings::shared().isSecret("device.crash_report_api_key"));
}

}  // namespace
