#pragma once
#if TV2_DEV_CONSOLE
// The game's commands on the engine's text console.
#include <functional>
#include <string>

#include "core/Console.h"

class CustomConsoleCommands : public engine::Console {
public:
    ~CustomConsoleCommands() override = default;

    // Adds the eleven commands to the director's console, in their order.
    static void addCustomCommands();
    static void addCustomCommands(engine::Console* console);

    static void writeLogFile(const std::string& text, bool asCommand);
    static const std::string& getLogFileName() { return m_logFileName; }
    static void setLogFileName(const std::string& text) { m_logFileName = text; }
    // Where the command log goes (file name, text); the native writer by default.
    using LogWriter = std::function<void(const std::string& file, const std::string& text)>;
    static void setLogWriter(LogWriter writer);

private:
    static void addCmdHello(engine::Console* c);
    static void addCmdMySceneID(engine::Console* c);
    static void addCmdScreenSize(engine::Console* c);
    static void addCmdScreenSizeWithScale(engine::Console* c);
    static void addCmdShowToast(engine::Console* c);
    static void addCmdChangeDebugInfo(engine::Console* c);
    static void addCmdTap(engine::Console* c);
    static void addCmdSwipe(engine::Console* c);
    static void addCmdMoveTitleScene(engine::Console* c);
    static void addCmdTapByControlName(engine::Console* c);
    static void addCmdSetLogFileName(engine::Console* c);

    static std::string m_logFileName;
};
#endif
