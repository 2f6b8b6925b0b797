/*
 * Registers the game's text commands on the engine's console and runs them. Each command is a
 * name, a help text and a callback that gets the client's fd and the argument string; replies go
 * back through mydprintf on that fd. Commands that need the running scene, the view or the stats
 * display do that work on the main thread: through run_on_main_thread where a result is printed
 * afterwards, through the scheduler where nothing is awaited. Tap, swipe and tapControl end in the
 * engine's own "touch" command. The log file name and the log writer are shared state, and
 * writeLogFile uses both under one mutex.
 */
#if TV2_DEV_CONSOLE
#include "devtools/CustomConsoleCommands.h"

#include <cmath>
#include <mutex>

#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scheduler.h"
#include "devtools/DevTalkTopics.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

using engine::Console;
using Utility = engine::Console::Utility;

// Empty means logging is off: writeLogFile then returns without calling the writer.
std::string CustomConsoleCommands::m_logFileName;

namespace {

// Guards the file name and the writer in writeLogFile, setLogWriter and the setLogFileName
// command. It is not recursive and is held while the writer runs, so a writer must not call
// writeLogFile or setLogWriter itself.
std::mutex g_logMutex;
// A function-local static is built on first use, so a writer can be set or called from other
// static initialisers. The reference returned lets setLogWriter replace it in place.
CustomConsoleCommands::LogWriter& logWriter() {
    // The default ignores the file name and hands only the text to the native side.
    static CustomConsoleCommands::LogWriter writer = [](const std::string&, const std::string& text) {
        writeLogFileNative(text);
    };
    return writer;
}

// Null when no scene is running or when the running one is not a GameScene, so callers test the
// result before use.
GameScene* runningGameScene() { return dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene()); }

// Counts space-separated pieces, "100 200" giving 2. It does not check that they are numbers.
size_t pieces(const std::string& args) { return args.empty() ? 0 : Utility::split(args, ' ').size(); }

// Runs the touch command's sub-command as the console would.
void forwardTouch(Console* console, int fd, const std::string& subName, const std::string& text) {
    const Console::Command* touch = console->getCommand("touch");
    // The text passed on starts with the sub-command's own name, as in "tap 100 200". If the
    // command, the sub-command or its callback is absent, nothing runs and nothing is printed.
    const Console::Command* sub = touch ? touch->getSubCommand(subName) : nullptr;
    if (sub && sub->callback) sub->callback(fd, text);
}

}  // namespace

void CustomConsoleCommands::setLogWriter(LogWriter writer) {
    std::lock_guard<std::mutex> hold(g_logMutex);
    // An empty function brings the default back; stored as it is, it would throw
    // std::bad_function_call at the next write.
    logWriter() = writer ? std::move(writer) : [](const std::string&, const std::string& text) { writeLogFileNative(text); };
}

void CustomConsoleCommands::writeLogFile(const std::string& text, bool asCommand) {
    std::lock_guard<std::mutex> hold(g_logMutex);
    if (m_logFileName.empty()) return;
    // With asCommand, "tap 10 20" is written as ">>>Command@tap 10 20"; without it the text goes
    // out unchanged.
    logWriter()(m_logFileName, asCommand ? ">>>Command@" + text : text);
}

void CustomConsoleCommands::addCustomCommands() { addCustomCommands(engine::Director::getInstance()->getConsole()); }

// The tap, swipe and tapControl callbacks keep this pointer, so the console must live as long as
// they can be called.
void CustomConsoleCommands::addCustomCommands(Console* c) {
    addCmdHello(c);
    addCmdMySceneID(c);
    addCmdScreenSize(c);
    addCmdScreenSizeWithScale(c);
    addCmdShowToast(c);
    addCmdChangeDebugInfo(c);
    addCmdTap(c);
    addCmdSwipe(c);
    addCmdMoveTitleScene(c);
    addCmdTapByControlName(c);
    addCmdSetLogFileName(c);
}

void CustomConsoleCommands::addCmdHello(Console* c) {
    c->addCommand({"hello", "this is TestCommand.", [](int fd, const std::string&) { Utility::mydprintf(fd, "Yo!! hello!!\n"); }});
}

void CustomConsoleCommands::addCmdMySceneID(Console* c) {
    c->addCommand({"sceneid", "return m_mySceneId in GameScene.", [](int fd, const std::string&) {
                       // Stays -1, and is printed as such, when the running scene is not a
                       // GameScene.
                       int id = -1;
                       // The lambda fills a local by reference and the value is printed right
                       // after, so this call has to finish the work before it returns. A scheduler
                       // call in its place would print too early and write to a dead local.
                       topic_utils::run_on_main_thread([&] {
                           if (GameScene* scene = runningGameScene()) id = scene->getMySceneID();
                       });
                       Utility::mydprintf(fd, "MySceneID is %d\n", id);
                       writeLogFile("--- MySceneID is " + std::to_string(id), false);
                   }});
}

void CustomConsoleCommands::addCmdScreenSize(Console* c) {
    c->addCommand({"scsize", "return ScreenSize.", [](int fd, const std::string&) {
                       Utility::mydprintf(fd, "ScreenSize W:%d H:%d\n", CommonUtils::getScreenWidth(),
                                          CommonUtils::getScreenHeight());
                   }});
}

void CustomConsoleCommands::addCmdScreenSizeWithScale(Console* c) {
    c->addCommand({"scsizesc", "return ScreenSizewWithScale.", [](int fd, const std::string&) {
                       // Keeps its default value when there is no view. The casts below drop
                       // fractions and give %d the int it needs.
                       engine::Size size;
                       topic_utils::run_on_main_thread([&] {
                           if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
                               size = view->getFrameSize();
                       });
                       Utility::mydprintf(fd, "ScreenSizeWithScale W:%d H:%d\n", static_cast<int>(size.width),
                                          static_cast<int>(size.height));
                   }});
}

void CustomConsoleCommands::addCmdShowToast(Console* c) {
    c->addCommand({"toast", "show Toast Message on the Phone.", [](int, const std::string& args) {
                       // The lambda runs later, so it copies args; a reference could outlive the
                       // string.
                       engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
                           [args] { debugMenuNativeHook(args, 3); });
                   }});
}

void CustomConsoleCommands::addCmdChangeDebugInfo(Console* c) {
    c->addCommand({"debuginfo", "change enable <=> diseble debuginfo.", [](int, const std::string&) {
                       topic_utils::run_on_main_thread([] {
                           engine::Director* director = engine::Director::getInstance();
                           director->setDisplayStats(!director->isDisplayStats());
                       });
                   }});
}

void CustomConsoleCommands::addCmdTap(Console* c) {
    c->addCommand({"tap", "need 2 Arguments. 1.touchX 2.touchY", [c](int fd, const std::string& args) {
                       // Only too few pieces are refused; extra ones are passed along with the
                       // rest.
                       if (pieces(args) < 2) {
                           Utility::mydprintf(fd, "Argument is missing. need 2 Arguments.");
                           return;
                       }
                       writeLogFile("tap " + args, true);
                       forwardTouch(c, fd, "tap", "tap " + args);
                   }});
}

void CustomConsoleCommands::addCmdSwipe(Console* c) {
    c->addCommand({"swipe", "need 4 Arguments. 1.startX 2.startY 3.endX 4.endY", [c](int fd, const std::string& args) {
                       if (pieces(args) < 4) {
                           Utility::mydprintf(fd, "Argument is missing. need 4 Arguments.");
                           return;
                       }
                       writeLogFile("swipe " + args, true);
                       forwardTouch(c, fd, "swipe", "swipe " + args);
                   }});
}

void CustomConsoleCommands::addCmdMoveTitleScene(Console* c) {
    c->addCommand({"moveTitleScene", "goto TitleScene.", [](int, const std::string&) {
                       engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
                           // The scene is looked up when the lambda runs, not when the command is
                           // typed, so a scene change in between is respected.
                           if (GameScene* scene = runningGameScene()) scene->moveTitleScene();
                       });
                   }});
}

void CustomConsoleCommands::addCmdTapByControlName(Console* c) {
    c->addCommand({"tapControl", "need 1 Arguments. ControlCacheName.", [c](int fd, const std::string& args) {
                       if (pieces(args) < 1) {
                           Utility::mydprintf(fd, "Argument is missing. need control name \n");
                           return;
                       }
                       // Only the first piece is the name; "btnA 5" looks for "btnA". The check
                       // above ensures there is a piece to take.
                       const std::string name = Utility::split(args, ' ')[0];
                       // Two flags keep the failures apart: without a GameScene the command ends
                       // silently, while an unknown control name gets a reply.
                       bool gameScene = false, found = false;
                       int x = 0, y = 0;
                       topic_utils::run_on_main_thread([&] {
                           GameScene* scene = runningGameScene();
                           if (!scene) return;
                           gameScene = true;
                           LayoutCacheList* list = scene->getLayoutCacheList();
                           LayoutCache* control = list ? list->getObject(name) : nullptr;
                           if (!control) return;
                           found = true;
                           // Aims 20 units in from the rect's origin on both axes and cuts to
                           // whole numbers: an origin of (100.5, 40) gives x 120, y 60. Only these
                           // ints leave the lambda, so the control is not read after the main
                           // thread moves on.
                           x = static_cast<int>(control->rect.origin.x + 20);
                           y = static_cast<int>(control->rect.origin.y + 20);
                       });
                       if (!gameScene) return;
                       if (!found) {
                           Utility::mydprintf(fd, "ObjectName not Found. \n");
                           return;
                       }
                       Utility::mydprintf(fd, "control name:%s x:%d y:%d \n", name.c_str(), x, y);
                       const std::string text = "tap " + std::to_string(x) + " " + std::to_string(y);
                       // Logged as a plain tap with its coordinates, just as if the tap command
                       // had been typed.
                       writeLogFile(text, true);
                       forwardTouch(c, fd, "tap", text);
                   }});
}

void CustomConsoleCommands::addCmdSetLogFileName(Console* c) {
    c->addCommand({"setLogFileName", "return Set OutPutLogFile Name.", [](int, const std::string& args) {
                       std::lock_guard<std::mutex> hold(g_logMutex);
                       // Takes the whole argument string, spaces included. Without arguments the
                       // name becomes empty and logging stops.
                       m_logFileName = args;
                   }});
}
#endif
