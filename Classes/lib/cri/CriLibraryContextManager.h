#pragma once

// Sets up the CRI libraries at launch and forwards the app's background and
// foreground moves to them. This form keeps the library context as a
// record of its own (there is no CRI runtime on this platform): whether it
// exists and whether it is suspended. initLibraryContext also has the base
// archives bound (FileManager::initialize). The sound player and the arena
// retire mark come later.
class CriLibraryContextManager {
public:
    static CriLibraryContextManager* shared();

    // Once at launch: a fresh context, then the base archives.
    void initLibraryContext();
    // At app exit: the context goes.
    void restContext();
    bool hasContext() const { return _hasContext; }
    bool isSuspended() const { return _suspended; }

    static void onApplicationDidEnterBackgroundProc();
    static void onApplicationWillEnterForegroundProc();

    void setConnectErrorFlg(bool on) { _connectError = on; }
    bool getConnectErrorFlg() const { return _connectError; }
    void setArenaStartFlg(bool on) { _arenaStart = on; }
    bool getArenaStartFlg() const { return _arenaStart; }

private:
    CriLibraryContextManager() = default;
    bool _hasContext = false;
    bool _suspended = false;
    bool _connectError = false;
    bool _arenaStart = false;
};
