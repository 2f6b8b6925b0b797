/*
 * Wraps the app's Java static methods in plain C++ functions, each naming its class, method and
 * signature for the jni helpers. Most are a single call that passes its arguments on and returns
 * the helper's result; the three decoders share appendDecoded, which also reports failure. Methods
 * are looked up by their text names, so renaming one on the Java side means changing the text here
 * as well. The only state kept is the focus callback.
 */
#include "common/Talvessa2JNI.h"

#include "Android/BridgeNames.h"
#include "Android/jni/JniCall.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "platform/UserDefault.h"
#include "common/CommonUtils.h"

#include <atomic>
#include <vector>

using device::kActivityClass;
using device::kBridgeClass;
namespace sig = device::sig;

namespace {

// A plain function pointer, so nothing is owned or freed. Being atomic, it can be replaced on one
// thread while another reads it, and the reader gets either the old or the new pointer whole.
std::atomic<Talvessa2JNI::FocusReturnedCallback> gFocusReturned{nullptr};

// One of the bridge's keyed decoders; out gains the plain text only when the
// Java side gave one without raising. The text goes straight onto out, so a
// caller that decodes piece after piece into one buffer reuses its room.
template <class Text>
bool appendDecoded(const char* method, const Text& text, const std::string& key, std::string& out) {
    jni::StaticMethod m(kBridgeClass, method, sig::kTwoStringsToString);
    // Without the method, out is left exactly as the caller passed it.
    if (!m) return false;
    return m.callStringAppendChecked({text, key}, &out);
}

}  // namespace

// --- Talvessa2JNI -----------------------------------------------------------

jni::jobject Talvessa2JNI::getApplicationContext() {
    jni::StaticMethod m(kBridgeClass, "getApplicationContext", sig::kObject);
    if (!m) return nullptr;
    jni::jobject context = m.callObject();
    // After a Java exception the result cannot be used, so the reference is released here and the
    // caller sees null, just as when the method is missing.
    if (m.raised()) {
        m.env().deleteLocalRef(context);
        return nullptr;
    }
    return context;
}

jni::JavaVM* Talvessa2JNI::getJavaVM() { return jni::JavaVM::get(); }

void Talvessa2JNI::setFocusReturnedCallback(FocusReturnedCallback callback) { gFocusReturned.store(callback); }

Talvessa2JNI::FocusReturnedCallback Talvessa2JNI::getFocusReturnedCallback() { return gFocusReturned.load(); }

std::string extractIdentityId(const std::string& text) {
    size_t first = text.find('\'');
    if (first == std::string::npos) return std::string();
    // This search cannot fail, since an apostrophe was already found. For id='ab' the positions
    // are 3 and 6, giving the four characters 'ab' with both marks; a lone apostrophe makes first
    // and last equal and comes back by itself.
    size_t last = text.rfind('\'');
    return text.substr(first, last - first + 1);
}

// --- bridge calls -----------------------------------------------------------

std::string getAndroidId() { return jni::callStaticString(kBridgeClass, "getAndroidId", sig::kString); }

double callGetNowUnixTimeMill() {
    // A double holds whole numbers exactly up to 2^53, far above any present-day count of
    // milliseconds, so the cast loses nothing.
    return static_cast<double>(jni::callStaticLong(kBridgeClass, "getNowUnixTimeMill", sig::kLong));
}

bool decodeBase64WithKey(const std::string& text, const std::string& key, std::string& out) {
    // Clearing first means a failed decode leaves out empty rather than holding an earlier result.
    // It also means out must not be the same string as text or key.
    out.clear();
    return appendDecoded("decodeCStringForBase64", text, key, out);
}

bool decodeFileWithKey(const std::string& text, const std::string& key, std::string& out) {
    // What out already holds stays in front, so a caller can decode several pieces into one
    // buffer; on failure the earlier pieces are still there.
    return appendDecoded("decodeFileForBase64", text, key, out);
}

bool decodeLinesWithKey(std::string_view text, const std::string& key, std::string& out) {
    // appendDecoded is a template so that this view can be handed on without first building a
    // std::string from it.
    return appendDecoded("decodeLinesForBase64", text, key, out);
}

std::string callGetCheckSum(const std::string& absolutePath) {
    return jni::callStaticString(kBridgeClass, "getCheckSum", sig::kStringToString, {absolutePath});
}

int64_t callGetAvailableMemory() {
    // The empty braces stand for no Java arguments and are there to reach the last parameter, the
    // fallback of 1024 * 1024 * 1024 bytes.
    return jni::callStaticLong(kBridgeClass, "getAvailableMemory", sig::kLong, {}, 1073741824);
}

std::string callGetCheckSumForString(const std::string& text) {
    return jni::callStaticString(kBridgeClass, "getCheckSumForString", sig::kStringToString, {text});
}

bool callSendNativeMail(const std::string& subject, const std::string& body) {
    return jni::callStaticBoolean(kBridgeClass, "sendNativeMail", sig::kTwoStringsToBoolean, {subject, body});
}

void setMultipleTouchEnable(bool enable) {
    // The Java side has one method for each state and neither takes an argument, so the flag
    // chooses the name.
    jni::callStaticVoid(kBridgeClass, enable ? "enableMultipleTouch" : "disableMultipleTouch", sig::kVoid);
}

void callHideNavigationBar() { jni::callStaticVoid(kBridgeClass, "hideNavigationBar", sig::kVoid); }

int callCheckPermissionWriteExternalStorage() {
    return jni::callStaticInt(kBridgeClass, "callCheckPermissionWriteExternalStorage", sig::kInt);
}

void callRequestPermissionAccessToGallery() {
    jni::callStaticVoid(kBridgeClass, "callRequestPermissionAccessToGallery", sig::kVoid);
}

int callCheckPermissionReadPhoneState() {
    return jni::callStaticInt(kBridgeClass, "callCheckPermissionReadPhoneState", sig::kInt);
}

void callRequestPermissionReadPhoneState() {
    jni::callStaticVoid(kBridgeClass, "callRequestPermissionReadPhoneState", sig::kVoid);
}

std::string copyScreenshotToGallery(const std::string& absolutePath) {
    // The Java method has a different name from this function; search for the quoted text when
    // tracing the call.
    return jni::callStaticString(kBridgeClass, "callCopyFileForGallery", sig::kStringToString, {absolutePath});
}

void callLeaveBreadcrumbs(const std::string& text) {
    jni::callStaticVoid(kBridgeClass, "leaveBreadcrumbs", sig::kStringToVoid, {text});
}

void callSmartBeatLog(const std::string& text) {
    jni::callStaticVoid(kBridgeClass, "smartBeatLog", sig::kStringToVoid, {text});
}

// This and the next three calls go to the activity class, not the bridge class, so their Java
// methods must be declared there.
float callGetBatteryLevel() { return jni::callStaticFloat(kActivityClass, "getBatteryLevel", sig::kFloat); }

bool callIsBatteryCharging() { return jni::callStaticBoolean(kActivityClass, "isBatteryCharging", sig::kBoolean); }

int callGetNetworkState() { return jni::callStaticInt(kActivityClass, "getNetworkState", sig::kInt); }

void callPlayVideo(const std::string& fileName) {
    jni::callStaticVoid(kActivityClass, "playVideo", sig::kStringToVoid, {fileName});
}

// These empty bodies let callers use the log and debug hooks without platform checks; loading a
// log gives "".
void writeLogFileNative(const std::string&) {}
void saveLogFileNative() {}
void openLogFileNative() {}
void appendLogFileNative(const std::string&) {}
std::string loadLogFileNative() { return std::string(); }
void debugMenuNativeHook() {}
void debugMenuNativeHook(const std::string&, int) {}

// A null url is passed on as "", so openUrl never receives a null pointer from here.
void BrowserLauncher::launchUrl(const char* url) { CommonUtils::openUrl(url ? url : ""); }

