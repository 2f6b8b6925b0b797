#pragma once
#include "Android/host/HostStores.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The host implementation of the app's Java side: every static method of the
// bridge class and of the activity that the library calls, registered with the
// JNI stand-in. Its observable state (clipboard, screen dim, mails, crash-report
// lines, ...) is kept here for the host shell and for tests.
namespace device {

class HostJavaSide {
public:
    static HostJavaSide& shared();

    // Registers (again) every method of both classes: removed methods come
    // back and no method raises any more. Idempotent.
    void install();
    // Takes both classes away, as on a device without them.
    void uninstall();

    // Directory of the durable stores; defaults to the engine's writable
    // directory. Changing it re-reads the stores from there.
    void setStorageDirectory(const std::string& dir);
    std::string storageDirectory();
    // Drops the in-memory stores so the next use reads the files again, as a
    // restarted app would.
    void reloadStores();
    SharedPreferences& sharedPreferences();
    AccountStore& accountStore();
    static constexpr const char* kSharedPrefsFile = "shared_prefs.json";
    static constexpr const char* kAccountFile = "account.json";
    static constexpr const char* kIdentityFile = "device_identity.json";

    // Clears the observable state (not the files) and restores the defaults below.
    void resetState();

    // --- observable state and knobs ----------------------------------------
    struct Mail {
        std::string subject;
        std::string body;
    };
    std::string clipboard() const;
    bool isDimEnabled() const;             // default true: the screen may sleep
    bool isMultipleTouchEnabled() const;   // default true
    // Every switch of multi-touch, in order: "enableMultipleTouch" or "disableMultipleTouch".
    std::vector<std::string> multipleTouchCalls() const;
    bool isNavigationBarHidden() const;
    bool exitRequested() const;
    void setAppExitHandler(std::function<void()> handler);
    std::vector<Mail> mails() const;
    std::vector<std::string> breadcrumbs() const;   // the last 200
    std::vector<std::string> crashLogLines() const; // the last 200
    std::vector<std::string> launchedApps() const;  // every launch attempt
    std::vector<std::string> galleryCopies() const; // paths of the copies made
    std::vector<std::string> playedVideos() const;
    // The player's end of the last video: reports "videoFinishedCallback"
    // through the bridge's nativeCallback from a thread of its own (joined
    // before returning). False when no video was played.
    bool finishVideo();
    void setInstalledApps(std::set<std::string> apps);
    void setMailAvailable(bool available);          // default true

    // Permission states: 1 granted, 2 refused, 0 not asked yet. A request
    // moves "not asked" to the answer (default granted).
    void setStoragePermission(int state);
    void setPhoneStatePermission(int state);
    void setPermissionAnswer(int state);
    int storagePermissionRequests() const;

    // Account store knobs. For the next `saves` saves the read-back of the
    // account name answers otherName instead of the stored name (a negative
    // count: every save); the stored data itself is written as usual.
    void setAccountReadBackMismatch(int saves, std::string otherName = "someone-else");
    // false: a delete (a save of an empty name and password) leaves the
    // stored account as it was. Default true.
    void setAccountDeleteSticks(bool sticks);

    void setBatteryLevel(float level);   // default 1.0
    void setBatteryCharging(bool charging);
    void setNetworkState(int state);     // default 1 (Wi-Fi)
    void setAvailableMemory(int64_t bytes);  // default 1,073,741,824
    void setDeviceModel(const std::string& model);
    void setAppVersion(const std::string& version);
    // Identity of this device, made once per storage directory and kept.
    std::string androidId();
    std::string deviceId();

private:
    HostJavaSide();
    void defineBridge();
    void defineActivity();
    void ensureStores();
    void ensureIdentity();

    mutable std::recursive_mutex _mutex;
    std::string _storageDir;
    std::unique_ptr<SharedPreferences> _prefs;
    std::unique_ptr<AccountStore> _account;
    std::string _androidId;
    std::string _deviceId;

    std::string _clipboard;
    bool _dimEnabled = true;
    bool _multipleTouch = true;
    std::vector<std::string> _multipleTouchCalls;
    bool _navigationHidden = false;
    bool _exitRequested = false;
    std::function<void()> _exitHandler;
    std::vector<Mail> _mails;
    std::vector<std::string> _breadcrumbs;
    std::vector<std::string> _crashLog;
    std::vector<std::string> _launched;
    std::vector<std::string> _galleryCopies;
    std::vector<std::string> _videos;
    std::set<std::string> _installedApps;
    bool _mailAvailable = true;
    int _storagePermission = 1;
    int _phonePermission = 1;
    int _permissionAnswer = 1;
    int _storageRequests = 0;
    float _battery = 1.0f;
    bool _charging = false;
    int _network = 1;
    int64_t _availableMemory = kDefaultAvailableMemory;
    static constexpr int64_t kDefaultAvailableMemory = 1073741824;
    std::string _model;
    std::string _appVersion;
    int _accountMismatchSaves = 0;
    std::string _accountOtherName;
    bool _accountNameMismatched = false;  // the last save answers the other name
    bool _accountDeleteSticks = true;
};

}  // namespace device
