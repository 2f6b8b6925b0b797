#pragma once
#include "Android/jni/JniSupport.h"

#include <string>
#include <string_view>

// The native end of the app's bridge class. Its Java static methods are
// reached through the free functions below and CommonUtils; its native
// methods (the Java side calling us) are exported under their JNI names and
// registered with the Java side by registerNatives().
// The calls out to the Java side. The native methods it calls back, and
// startUp/registerNatives/unregisterNatives that install them, are the
// launch's (app/Talvessa2JNINatives.cpp): they write the stores and reach the
// running scene.
class Talvessa2JNI {
public:
    using FocusReturnedCallback = void (*)();

    Talvessa2JNI() = delete;

    // The launch's start of the bridge: exports the native methods to the
    // Java side (as loading the library does on a device) and reports whether
    // the Java side offers the bridge class. The Java side itself belongs to
    // the platform (the host installs its stand-in before launching).
    // Idempotent. False when the bridge class is missing, so every device
    // call takes its default.
    static bool startUp();
    static void registerNatives();
    static void unregisterNatives();

    // The app context as a new local reference the caller keeps; null when
    // the bridge cannot be reached.
    static jni::jobject getApplicationContext();
    static jni::JavaVM* getJavaVM();

    // Replaces the callback onFocusReturned runs; null clears it.
    static void setFocusReturnedCallback(FocusReturnedCallback callback);
    static FocusReturnedCallback getFocusReturnedCallback();
};

// Key of the engine store under which the push token is kept.
inline constexpr char kPushTokenStoreKey[] = "AndroidGCMDeviceToken";

// The part of an identity-id text from its first to its last apostrophe,
// both included; "" when it holds no apostrophe.
std::string extractIdentityId(const std::string& text);

// --- bridge calls with the names the game uses ------------------------------
std::string getAndroidId();
double callGetNowUnixTimeMill();
// Clear out, then decode; false when the bridge is missing or the Java side raised.
bool decodeBase64WithKey(const std::string& text, const std::string& key, std::string& out);
// Appends to out without clearing it first.
bool decodeFileWithKey(const std::string& text, const std::string& key, std::string& out);
// Every non-empty line of text decoded in one call, the plain lines each
// ended by a line break appended to out; false when any line does not decode
// to a non-empty text of one line.
bool decodeLinesWithKey(std::string_view text, const std::string& key, std::string& out);
std::string callGetCheckSum(const std::string& absolutePath);
// Free memory in bytes; 1,073,741,824 when the Java side does not say.
int64_t callGetAvailableMemory();
std::string callGetCheckSumForString(const std::string& text);
bool callSendNativeMail(const std::string& subject, const std::string& body);
void setMultipleTouchEnable(bool enable);
void callHideNavigationBar();
int callCheckPermissionWriteExternalStorage();
void callRequestPermissionAccessToGallery();
int callCheckPermissionReadPhoneState();
void callRequestPermissionReadPhoneState();
std::string copyScreenshotToGallery(const std::string& absolutePath);
void callLeaveBreadcrumbs(const std::string& text);
void callSmartBeatLog(const std::string& text);
float callGetBatteryLevel();
bool callIsBatteryCharging();
int callGetNetworkState();
void callPlayVideo(const std::string& fileName);

// Developer log-file hooks: nothing on this platform.
void writeLogFileNative(const std::string& text);
void saveLogFileNative();
void openLogFileNative();
void appendLogFileNative(const std::string& text);
std::string loadLogFileNative();
void debugMenuNativeHook();
// The developer menu hands its build line over; nothing on this platform.
void debugMenuNativeHook(const std::string& text, int kind);

// Opens a URL through CommonUtils::openUrl.
class BrowserLauncher {
public:
    static void launchUrl(const char* url);
};

// --- native methods, as the Java side finds them ----------------------------
