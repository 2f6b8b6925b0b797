#pragma once
#include <string>

// The developer tools' logging entry points the game calls.
// Least form: the developer error list is an empty stub that drops every
// message; the list and its dialog come with the developer tools.
class LogUtils {
public:
    LogUtils() = delete;

    // Takes a message for the developer error list; has no effect.
    static void errDebugDialogListAdd(const char*) {}
    static void errDebugDialogListAdd(const std::string&) {}
    // The developer check of a suspend text; every text passes.
    static bool errSuspendSaveCheck(const std::string& /*name*/, const std::string& /*text*/) { return true; }
};
