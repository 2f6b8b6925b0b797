#pragma once
#include <cstdint>

namespace cri {
class LibraryContext;
struct LibraryContextConfig;
}  // namespace cri

// Sets up the file-system and sound libraries at launch (the context, the
// base archives, the sound player), resets them at app exit, and forwards
// the app's background and foreground moves, keeping the arena retire mark.
class CriLibraryContextManager {
public:
    static CriLibraryContextManager* shared();

    // Once at launch: a fresh context, then the base archives and the sound player.
    void initLibraryContext();
    // At app exit: the sound player, the shared loader, then the context go.
    void restContext();
    bool hasContext() const;
    bool isSuspended() const { return _suspended; }
    // The configuration initLibraryContext uses.
    static cri::LibraryContextConfig makeConfig();

    static void onApplicationDidEnterBackgroundProc();
    static void onApplicationWillEnterForegroundProc();

    void setConnectErrorFlg(bool on) { _connectError = on; }
    bool getConnectErrorFlg() const { return _connectError; }
    // Stores the flag; the retire mark is cleared either way.
    void setArenaStartFlg(bool on);
    bool getArenaStartFlg() const { return _arenaStart; }

    static void criErrorCallback(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray);

private:
    CriLibraryContextManager() = default;
    bool _suspended = false;
    bool _connectError = false;
    bool _arenaStart = false;
};
