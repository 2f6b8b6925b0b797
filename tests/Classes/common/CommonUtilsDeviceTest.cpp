/*
 * Runs the CommonUtils bridge functions against a simulated Java side, reached through the
 * fixture's host() and env(), and checks what comes back or what the host recorded. Values come
 * from the host's settings or from a direct codec call, so the expected texts are independent of
 * the bridge function under test. Several tests take away, replace or break one Java method to
 * show which default the native side falls back to. Where local references and pending exceptions
 * are checked, they must be gone by the end, since either would carry over into later JNI calls.
 */
#include "DeviceFixture.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "Codec/TextCodec.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"

namespace {

using device::kBridgeClass;
namespace sig = device::sig;

class CommonUtilsDevice : public DeviceFixture {};

TEST_F(CommonUtilsDevice, EveryCallGivesItsDefaultWithoutTheJavaSide) {
    // From here every Java lookup fails, so each call below shows its own fallback: mostly empty
    // text, zero or false, but the version keeps its "ver." prefix.
    host().uninstall();
    EXPECT_EQ(CommonUtils::getDeviceID(), "");
    EXPECT_EQ(CommonUtils::getDeviceName(), "");
    EXPECT_EQ(CommonUtils::getProjectVersion(), "ver.");
    EXPECT_EQ(CommonUtils::getNowUnixTimeMill(), 0.0);
    EXPECT_EQ(CommonUtils::encodeCStringForBase64("text", "key12345"), "");
    // The two decoders treat their output differently on failure. This one empties it, so "stale"
    // must vanish, while decodeFileWithKey appends and must leave "kept" untouched.
    std::string out = "stale";
    EXPECT_FALSE(CommonUtils::decodeCStringForBase64("AAAA", "key12345", out));
    EXPECT_EQ(out, "");
    std::string appended = "kept";
    EXPECT_FALSE(decodeFileWithKey("AAAA", "key12345", appended));
    EXPECT_EQ(appended, "kept");
    EXPECT_FALSE(CommonUtils::sharedApplication("vq1app://"));
    EXPECT_FALSE(callSendNativeMail("s", "b"));
    EXPECT_EQ(getAndroidId(), "");
    EXPECT_EQ(callGetCheckSum(dir() + "x"), "");
    EXPECT_EQ(callGetCheckSumForString("x"), "");
    EXPECT_EQ(callCheckPermissionWriteExternalStorage(), 0);
    EXPECT_EQ(callCheckPermissionReadPhoneState(), 0);
    EXPECT_EQ(copyScreenshotToGallery(dir() + "x.png"), "");
    EXPECT_EQ(callGetBatteryLevel(), 0.0f);
    EXPECT_FALSE(callIsBatteryCharging());
    EXPECT_EQ(callGetNetworkState(), 0);
    EXPECT_EQ(Talvessa2JNI::getApplicationContext(), nullptr);
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain("svc"), "");
    EXPECT_EQ(SaveUtils::getPasswordFromKeyChain("svc"), "");
    // The void calls simply do nothing.
    engine::LogCapture log;
    // The log capture starts only after the value-returning calls, so the emptiness check below
    // speaks for these void calls alone.
    CommonUtils::copyClipBoard("x");
    CommonUtils::setSleepEnable(false);
    setMultipleTouchEnable(false);
    CommonUtils::leaveBreadcrumb("crumb");
    callSmartBeatLog("line");
    callRequestPermissionAccessToGallery();
    callPlayVideo("op.mp4");
    CommonUtils::appExit();
    EXPECT_TRUE(log.lines().empty()) << log.joined();  // a failed lookup reports nothing
    EXPECT_FALSE(env().exceptionCheck());
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(CommonUtilsDevice, OneMissingMethodLeavesTheOthersWorking) {
    // Just one method is removed and the class stays. getProjectVersion falls back to the bare
    // prefix while getDeviceName still reaches the host, so one failed lookup must not disable the
    // whole bridge.
    ASSERT_TRUE(jni::JavaSide::shared().removeStatic(kBridgeClass, "getAppVersion", sig::kString));
    EXPECT_EQ(CommonUtils::getProjectVersion(), "ver.");
    host().setDeviceModel("Pixel Host");
    EXPECT_EQ(CommonUtils::getDeviceName(), "Pixel Host");
}

TEST_F(CommonUtilsDevice, DecoderExceptionIsClearedAndTheNextCallWorks) {
    // Encoding happens before the decoder is made to raise, so the text is valid and the first
    // failure can only come from the exception.
    std::string encoded = CommonUtils::encodeCStringForBase64("payload", "key12345");
    ASSERT_TRUE(jni::JavaSide::shared().setRaising(kBridgeClass, "decodeCStringForBase64", sig::kTwoStringsToString,
                                                   "java/lang/IllegalArgumentException"));
    std::string out = "stale";
    EXPECT_FALSE(CommonUtils::decodeCStringForBase64(encoded, "key12345", out));
    EXPECT_EQ(out, "");
    // An exception left pending would spoil the next JNI call, so it has to be cleared inside the
    // decoder call, not by the caller.
    EXPECT_FALSE(env().exceptionCheck());
    EXPECT_EQ(CommonUtils::getProjectVersion(), "ver.1.0.0");  // the next bridge call works
    // An empty exception class turns the raising off again. The same text and key then decode,
    // which shows the failed call left nothing behind.
    jni::JavaSide::shared().setRaising(kBridgeClass, "decodeCStringForBase64", sig::kTwoStringsToString, "");
    EXPECT_TRUE(CommonUtils::decodeCStringForBase64(encoded, "key12345", out));
    EXPECT_EQ(out, "payload");
    // A text the cipher refuses takes the same path.
    EXPECT_FALSE(CommonUtils::decodeCStringForBase64(encoded, "wrongkey", out));
    EXPECT_EQ(out, "");
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(CommonUtilsDevice, DecodersClearOrAppend) {
    std::string a = CommonUtils::encodeCStringForBase64("A", "k1234567");
    std::string out = "x";
    ASSERT_TRUE(decodeBase64WithKey(a, "k1234567", out));
    EXPECT_EQ(out, "A");
    // out still holds "A" from the decode above, and the second decoder adds to it, giving "AA".
    // The first one replaced the "x" it was handed.
    ASSERT_TRUE(decodeFileWithKey(a, "k1234567", out));
    EXPECT_EQ(out, "AA");
}

// Decoded text comes back as the Java string the decoder returns would give
// it: well-formed UTF-8 unchanged, anything the UTF-16 form changes changed
// just so (broken bytes to U+FFFD, CESU-8 pairs joined), through both
// decoders and for a body of a megabyte as for a line.
TEST_F(CommonUtilsDevice, DecodedTextReadsAsTheJavaStringGivesIt) {
    // 1,048,576 letters plus one three-byte character. The last entry of the list adds a stray
    // \x80, so the repair is also needed at the very end of a long text.
    const std::string big = std::string(1 << 20, 'x') + "\xE7\x82\x8E";
    // Beside valid text the list holds an embedded NUL (hence the explicit length 3), overlong
    // forms, a lone surrogate, a cut-off character and a code point above U+10FFFF.
    // \xED\xA0\xBD\xED\xB8\x80 is the pair D83D DE00, which joins into U+1F600, the same character
    // as \xF0\x9F\x98\x80. "a\xFF" "b" is split because b is a hex digit and would be read into
    // the escape.
    const std::string plains[] = {
        "plain", "\xE7\x82\x8E\xE3\x81\xAE\xE5\x89\xA3\xE5\xA3\xAB", "\xF0\x9F\x98\x80", std::string("a\0b", 3),
        "a\xFF" "b", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\xBD\xED\xB8\x80", "\xED\xA0\x80", "\xE3\x82",
        "{\"k\":\"\xE5\x90\x8D\xE5\x89\x8D\"}\xF4\x90\x80\x80", big, big + "\x80",
    };
    for (const std::string& plain : plains) {
        SCOPED_TRACE(::testing::PrintToString(plain.substr(0, 40)));
        const std::string encoded = codec::encodeText(plain, "key12345");  // the bytes exactly, not via Java
        const std::string javaText = jni::utf16ToUtf8(jni::utf8ToUtf16(plain));
        std::string out = "stale";
        ASSERT_TRUE(CommonUtils::decodeCStringForBase64(encoded, "key12345", out));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of a megabyte
        // each.
        EXPECT_TRUE(out == javaText);
        out = "head:";
        ASSERT_TRUE(decodeFileWithKey(encoded, "key12345", out));
        EXPECT_TRUE(out == "head:" + javaText);
    }
    EXPECT_EQ(env().localRefCount(), 0u);
}

TEST_F(CommonUtilsDevice, DeviceIdIsTheJavaIdWithTargetOsEncodedUnderTheAndroidId) {
    std::string encoded = CommonUtils::getDeviceID();
    ASSERT_FALSE(encoded.empty());
    std::string plain;
    // The Android id is the key, so the result can be decoded here only with the host's own id.
    // The suffix "_2" is the number getTargetOs returns.
    ASSERT_TRUE(codec::decodeText(encoded, host().androidId(), &plain));
    EXPECT_EQ(plain, host().deviceId() + "_2");
    // Without a Java device id there is nothing to encode.
    jni::JavaSide::shared().defineStatic(kBridgeClass, "getDeviceID", sig::kString,
                                         [](jni::Env& e, const std::vector<jni::Value>&) { return jni::toJavaString(e, ""); });
    // An empty Java id must stop the work before the suffix is added; otherwise an encoded "_2"
    // would come back and look like a real id.
    EXPECT_EQ(CommonUtils::getDeviceID(), "");
}

TEST_F(CommonUtilsDevice, VersionTimeAndChecksums) {
    host().setAppVersion("2.3.1");
    EXPECT_EQ(CommonUtils::getProjectVersion(), "ver.2.3.1");
    engine::Clock::setFixedTime(1600000000456LL);
    // The milliseconds come back as a double. 1600000000456 lies far below 2^53, so it is held
    // exactly and an equality check is sound.
    EXPECT_EQ(CommonUtils::getNowUnixTimeMill(), 1600000000456.0);
    std::string path = dir() + "f.bin";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("abc", path));
    // This is the MD5 of "abc" in lower-case hex; the file's bytes and the string must give the
    // same digest.
    EXPECT_EQ(callGetCheckSum(path), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(callGetCheckSumForString("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(CommonUtilsDevice, SwitchesReachTheJavaSide) {
    // Each switch is thrown off and then on, so a host stuck at either value fails one of the two
    // checks.
    CommonUtils::setSleepEnable(false);
    EXPECT_FALSE(host().isDimEnabled());
    CommonUtils::setSleepEnable(true);
    EXPECT_TRUE(host().isDimEnabled());
    setMultipleTouchEnable(false);
    EXPECT_FALSE(host().isMultipleTouchEnabled());
    setMultipleTouchEnable(true);
    EXPECT_TRUE(host().isMultipleTouchEnabled());
    CommonUtils::copyClipBoard("ABC-123");
    EXPECT_EQ(host().clipboard(), "ABC-123");
    CommonUtils::leaveBreadcrumb("InstallErr 12");
    EXPECT_EQ(host().breadcrumbs(), std::vector<std::string>{"InstallErr 12"});
    callPlayVideo("opening.mp4");
    EXPECT_EQ(host().playedVideos(), std::vector<std::string>{"opening.mp4"});
}

TEST_F(CommonUtilsDevice, AppExitPreparesBeforeAskingJava) {
    std::vector<std::string> order;
    CommonUtils::setAppExitPreparation([&order] { order.push_back("prepare"); });
    host().setAppExitHandler([&order] { order.push_back("java exit"); });
    CommonUtils::appExit();
    // The preparation refers to the local vector, so it is taken out before the vector goes out of
    // scope and a later appExit could run it.
    CommonUtils::setAppExitPreparation(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"prepare", "java exit"}));
}

TEST_F(CommonUtilsDevice, OpenUrlParsesTheScheme) {
    RecordingApp app;
    engine::ScopedSetting base("game.server_url", "https://tv2-game.invalid/tv2/app/");
    struct Case { const char* url; bool opened; const char* target; };
    // Web addresses pass through unchanged, whatever the case of their scheme. Text without a
    // scheme of its own is joined to the base above, and other schemes are refused.
    const Case cases[] = {
        {"info/notice.php?id=3", true, "https://tv2-game.invalid/tv2/app/info/notice.php?id=3"},
        {"https://example.invalid/a?b=c", true, "https://example.invalid/a?b=c"},
        {"http://example.invalid/", true, "http://example.invalid/"},
        {"HTTPS://EXAMPLE.INVALID/", true, "HTTPS://EXAMPLE.INVALID/"},
        // "http" inside the text no longer makes it absolute.
        {"page.php?back=http://x.invalid", true, "https://tv2-game.invalid/tv2/app/page.php?back=http://x.invalid"},
        {"javascript:alert(1)", false, nullptr},
        {"file:///etc/passwd", false, nullptr},
        {"intent://scan#Intent;end", false, nullptr},
        {"mailto:someone@example.invalid", false, nullptr},
    };
    for (const auto& c : cases) {
        // The count is taken afresh for each case, so a refusal must leave it as it was and write
        // a log line, while an accepted link adds exactly one.
        int before = app.getOpenURLCount();
        engine::LogCapture log;
        EXPECT_EQ(CommonUtils::openUrl(c.url), c.opened) << c.url;
        if (c.opened) {
            EXPECT_EQ(app.getOpenURLCount(), before + 1) << c.url;
            EXPECT_EQ(app.getLastOpenedURL(), c.target);
        } else {
            EXPECT_EQ(app.getOpenURLCount(), before) << c.url;
            EXPECT_TRUE(log.contains("refused")) << c.url;
        }
    }
    BrowserLauncher::launchUrl("help.php");
    EXPECT_EQ(app.getLastOpenedURL(), "https://tv2-game.invalid/tv2/app/help.php");
}

TEST_F(CommonUtilsDevice, UniqIdIsThePushToken) {
    // The token lives in the shared UserState, so this first check holds only while no token has
    // been set.
    EXPECT_EQ(CommonUtils::getUniqID(), "");
    UserState::shared()->setPushDeviceToken("gcm_abc");
    EXPECT_EQ(CommonUtils::getUniqID(), "gcm_abc");
    EXPECT_EQ(CommonUtils::getTargetOs(), 2);
    EXPECT_EQ(loadLogFileNative(), "");
}

}  // namespace
