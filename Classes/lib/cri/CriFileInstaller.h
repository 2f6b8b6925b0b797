#pragma once

// The launch-ready flag of the key-value store readers: false until the
// application launch sets it; the installer's checks and the stored-list
// readers do nothing before.
void setUserDefaultsReady(bool ready);
bool isUserDefaultsReady();

// The front the screens use to install master and resource files. This
// form has no install list yet: nothing is queued, nothing runs, and the
// per-frame update has nothing to drive. The list, the parallel copies and
// the per-file checks come later.
class CriFileInstaller {
public:
    static CriFileInstaller* shared();

    // Once per frame from the scene framework; nothing unless running.
    void update() {}
    int getCount() const { return 0; }
    bool isRunning() const { return false; }
    bool isFinished() const { return _finished; }
    void setFinishFlg(bool finished) { _finished = finished; }
    bool isError() const { return false; }

private:
    CriFileInstaller() = default;
    bool _finished = false;
};
