#pragma once
#include <string>
#include <vector>

class GameScene;

// The developer tools' logging entry points the game calls. They reach
// nothing in this build: no line is logged and no dialog shown. The
// developer error list only keeps the texts it was handed, for tests.
class LogUtils {
public:
    LogUtils() = delete;

    // Missing pictures report every time they are asked for, so a long run
    // keeps only the latest messages.
    static constexpr size_t kErrDebugDialogListMax = 256;

    static void logSave(const std::string& /*text*/, bool /*save*/) {}
    static void saveScreen() {}
    static void errDebugDialog(GameScene* /*scene*/, const std::string& /*text*/) {}
    static void errDebugDialogListUpdate(GameScene* /*scene*/) {}

    // Takes a message for the developer error list.
    static void errDebugDialogListAdd(const char* text) { errDebugDialogListAdd(std::string(text ? text : "")); }
    static void errDebugDialogListAdd(const std::string& text) {
        std::vector<std::string>& list = errDebugDialogList();
        if (list.size() >= kErrDebugDialogListMax) list.erase(list.begin());
        list.push_back(text);
    }
    static const std::vector<std::string>& getErrDebugDialogList() { return errDebugDialogList(); }
    static void clearErrDebugDialogList() { errDebugDialogList().clear(); }
    // The developer check of a suspend text; every text passes.
    static bool errSuspendSaveCheck(const std::string& /*name*/, const std::string& /*text*/) { return true; }

private:
    static std::vector<std::string>& errDebugDialogList() {
        static std::vector<std::string> list;
        return list;
    }
};
