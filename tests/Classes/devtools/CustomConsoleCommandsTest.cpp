// The engine console with the game's commands over a running game scene:
// the table and its help texts, argument checks, touches sent through the
// built-in touch command, and the command log.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "common/Screen.h"
#include "core/Console.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "devtools/CustomConsoleCommands.h"
#include "ui/LayoutCacheList.h"

namespace {

// Types lines into the engine console and compares what comes out: the text written to a pipe or
// socket, the touches that reach a listener, the lines handed to the log writer, and the state of
// the director. The fixture starts a bare scene first, then adds the commands and hooks in the
// writer and the listener. Commands run on another thread while the test's thread steps frames,
// and the touches they send arrive in those frames. The log settings are static, so they are reset
// around each test.
class ConsoleScene : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class CustomConsoleCommandsTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
        scene = new ConsoleScene();
        scene->setMySceneID(1900);
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
        // The read end is made non-blocking because type() reads until the pipe is empty; the
        // write end stays open, so a blocking read would wait forever.
        ASSERT_EQ(::pipe(fds), 0);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        CustomConsoleCommands::addCustomCommands(&console);
        CustomConsoleCommands::setLogFileName("");
        // The writer holds this fixture, so TearDown has to take it away before the fixture is
        // gone.
        CustomConsoleCommands::setLogWriter([this](const std::string& file, const std::string& text) {
            logged.push_back(file + ": " + text);
        });
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            // Returning true claims the touch; without it the moves and the end would not come to
            // this listener.
            touches.push_back("began " + point(t));
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch*, engine::Event*) { ++moves; };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { touches.push_back("ended " + point(t)); };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    }
    void TearDown() override {
        CustomConsoleCommands::setLogWriter(nullptr);
        CustomConsoleCommands::setLogFileName("");
        ::close(fds[0]);
        ::close(fds[1]);
        director()->getEventDispatcher()->removeAllEventListeners();
        scene.reset();
        kerneltest::KernelFixture::TearDown();
    }
    // Rounded, since a coordinate that has been through the view's scaling may come back as 99.99,
    // and a bare cast would make it 99.
    static std::string point(engine::Touch* t) {
        const engine::Vec2 at = t->getLocationInView();
        return std::to_string(static_cast<int>(std::lround(at.x))) + "," + std::to_string(static_cast<int>(std::lround(at.y)));
    }
    // On the console's own thread while frames run here; what it printed.
    std::string type(const std::string& line) {
        std::atomic<bool> done{false};
        std::thread reader([&] {
            console.parseCommand(fds[1], line);
            done = true;
        });
        // A command that waits for frames has to finish within these 2000 rounds, because no
        // frames run while join() waits.
        for (int i = 0; i < 2000 && !done; ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Joined before reading, so that the whole answer is in the pipe; it has to fit there, as
        // nothing drains it meanwhile.
        reader.join();
        stepFrames(2);  // the touches queued for the main thread
        std::string out;
        char chunk[512];
        ssize_t n;
        while ((n = ::read(fds[0], chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<size_t>(n));
        return out;
    }

    engine::Console console;
    engine::RefPtr<ConsoleScene> scene;
    int fds[2] = {-1, -1};
    std::vector<std::string> logged, touches;
    int moves = 0;
};

TEST_F(CustomConsoleCommandsTest, TheElevenCommandsFollowTheBuiltInsWithTheirHelp) {
    const std::vector<std::pair<std::string, std::string>> wanted = {
        {"help", "Print this message."},
        {"touch", "simulate touch event via console, type -h or [touch help] to list supported directives"},
        {"hello", "this is TestCommand."},
        {"sceneid", "return m_mySceneId in GameScene."},
        {"scsize", "return ScreenSize."},
        {"scsizesc", "return ScreenSizewWithScale."},
        {"toast", "show Toast Message on the Phone."},
        {"debuginfo", "change enable <=> diseble debuginfo."},
        {"tap", "need 2 Arguments. 1.touchX 2.touchY"},
        {"swipe", "need 4 Arguments. 1.startX 2.startY 3.endX 4.endY"},
        {"moveTitleScene", "goto TitleScene."},
        {"tapControl", "need 1 Arguments. ControlCacheName."},
        {"setLogFileName", "return Set OutPutLogFile Name."},
    };
    std::vector<std::string> names;
    for (const auto& w : wanted) names.push_back(w.first);
    // Compared as an ordered list: the two built-ins come first, then the eleven in the order
    // given above.
    EXPECT_EQ(console.getCommandNames(), names);
    for (const auto& w : wanted) EXPECT_EQ(console.getCommand(w.first)->help, w.second) << w.first;
    const std::string help = type("help");
    EXPECT_NE(help.find("\ttapControl\tneed 1 Arguments. ControlCacheName.\n"), std::string::npos) << help;
}

struct Typed {
    const char* line;
    const char* printed;
};

TEST_F(CustomConsoleCommandsTest, PrintsWhatEachCommandAnswers) {
    // The texts are compared to the last character: the tap and swipe complaints end without a
    // line break, while the tapControl ones end in a space and a break.
    const Typed cases[] = {
        {"hello", "Yo!! hello!!\n"},
        {"tap 100", "Argument is missing. need 2 Arguments."},
        {"tap", "Argument is missing. need 2 Arguments."},
        {"swipe 1 2 3", "Argument is missing. need 4 Arguments."},
        {"tapControl", "Argument is missing. need control name \n"},
        {"tapControl nothing", "ObjectName not Found. \n"},
        {"sceneid", "MySceneID is 1900\n"},
        {"scsizesc", "ScreenSizeWithScale W:640 H:1136\n"},
        {"nosuch", "Unknown command nosuch. Type 'help' for options\n"},
    };
    for (const Typed& c : cases) EXPECT_EQ(type(c.line), c.printed) << c.line;
    EXPECT_TRUE(touches.empty());
    const std::string size = type("scsize");
    EXPECT_EQ(size.rfind("ScreenSize W:", 0), 0u) << size;
}

TEST_F(CustomConsoleCommandsTest, TapSendsABeganAndAnEndedAtTheUiPoint) {
    // The third argument is ignored, and a tap that works prints nothing.
    EXPECT_EQ(type("tap 100 200 300"), "");
    EXPECT_EQ(touches, (std::vector<std::string>{"began 100,200", "ended 100,200"}));
    EXPECT_TRUE(logged.empty());  // no log file named
}

TEST_F(CustomConsoleCommandsTest, SwipeSendsMovesBetween) {
    type("swipe 10 20 110 220");
    EXPECT_EQ(touches, (std::vector<std::string>{"began 10,20", "ended 110,220"}));
    EXPECT_GT(moves, 0);
}

TEST_F(CustomConsoleCommandsTest, TapControlTapsInsideTheNamedControl) {
    // The tap goes 20 past the rect's origin on each axis, 40 + 20 = 60 and 60 + 20 = 80, which is
    // inside its 100 by 50 but not at its centre, 90,85.
    scene->getLayoutCacheList()->addLayout("OkButton", engine::Rect(40, 60, 100, 50), 3);
    EXPECT_EQ(type("tapControl OkButton"), "control name:OkButton x:60 y:80 \n");
    EXPECT_EQ(touches, (std::vector<std::string>{"began 60,80", "ended 60,80"}));
}

TEST_F(CustomConsoleCommandsTest, TheCommandLogFollowsTheFileName) {
    type("setLogFileName cmd.log");
    EXPECT_EQ(CustomConsoleCommands::getLogFileName(), "cmd.log");
    type("sceneid");
    type("tap 5 6");
    // sceneid logs its answer after "---" and tap logs the command as typed; setLogFileName itself
    // leaves no line, or the list would be longer.
    EXPECT_EQ(logged, (std::vector<std::string>{"cmd.log: --- MySceneID is 1900", "cmd.log: >>>Command@tap 5 6"}));
    // Without an argument the name is cleared, which turns the log off: the count stays at 2 after
    // another sceneid.
    type("setLogFileName");
    EXPECT_EQ(CustomConsoleCommands::getLogFileName(), "");
    type("sceneid");
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(CustomConsoleCommandsTest, DebuginfoFlipsTheStatisticsOverlay) {
    // Read, not assumed, and flipped twice, so the director is left as it was found.
    const bool before = director()->isDisplayStats();
    type("debuginfo");
    EXPECT_EQ(director()->isDisplayStats(), !before);
    type("debuginfo");
    EXPECT_EQ(director()->isDisplayStats(), before);
}

TEST_F(CustomConsoleCommandsTest, LinesAreReadFromADescriptor) {
    int in[2];
    ASSERT_EQ(::pipe(in), 0);
    // The empty line is passed over without an answer, and the last one runs though no line break
    // ends it.
    const std::string lines = "hello\n\nhello";
    ASSERT_EQ(::write(in[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    ::close(in[1]);
    console.listenOnFileDescriptor(in[0], fds[1]);
    // join() returns once the closed pipe has been read to its end, so the single read below finds
    // both answers.
    console.join();
    ::close(in[0]);
    char chunk[128];
    const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
    EXPECT_EQ(std::string(chunk, n > 0 ? static_cast<size_t>(n) : 0), "Yo!! hello!!\nYo!! hello!!\n");
}

// A client of the console's listener on 127.0.0.1; -1 when refused.
int connectTo(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

class ConsoleOverTcpTest : public CustomConsoleCommandsTest {
protected:
    // What arrives on the connection until it holds `want` (or five
    // seconds), frames running here for the commands that need them.
    std::string readUntil(int fd, const std::string& want) {
        std::string got;
        for (int i = 0; i < 500 && got.find(want) == std::string::npos; ++i) {
            stepFrames(1);
            pollfd p{fd, POLLIN, 0};
            // Waits up to 10 ms a round, 500 rounds making the five seconds, and goes back to step
            // a frame when nothing has come.
            if (::poll(&p, 1, 10) <= 0) continue;
            char chunk[256];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            got.append(chunk, static_cast<size_t>(n));
        }
        return got;
    }
};

TEST_F(ConsoleOverTcpTest, LinesTypedOverATcpConnectionAreAnsweredOnIt) {
    // Port 0 lets the system pick a free port, so getListenPort() has to be asked for it.
    ASSERT_TRUE(console.listenOnTCP(0, "127.0.0.1"));
    const unsigned short port = console.getListenPort();
    ASSERT_NE(port, 0);
    EXPECT_FALSE(console.listenOnTCP(0, "127.0.0.1")) << "one listener at a time";
    EXPECT_EQ(console.getListenPort(), port);

    const int first = connectTo(port);
    ASSERT_GE(first, 0);
    // Three commands in one send: the listener has to split them at the line breaks and answer in
    // order.
    const std::string typed = "hello\nsceneid\nnosuch\n";
    ASSERT_EQ(::send(first, typed.data(), typed.size(), 0), static_cast<ssize_t>(typed.size()));
    EXPECT_EQ(readUntil(first, "options\n"),
              "Yo!! hello!!\nMySceneID is 1900\nUnknown command nosuch. Type 'help' for options\n");
    ::close(first);

    // The next connection is served once the first has gone.
    const int second = connectTo(port);
    ASSERT_GE(second, 0);
    ASSERT_EQ(::send(second, "hello\n", 6, 0), 6);
    EXPECT_EQ(readUntil(second, "\n"), "Yo!! hello!!\n");

    // Stopping closes the open connection too.
    console.stopListening();
    EXPECT_EQ(console.getListenPort(), 0);
    char byte;
    // recv returns 0 when the peer has closed; a connection left open would block here.
    EXPECT_EQ(::recv(second, &byte, 1, 0), 0) << "the console's side was closed";
    ::close(second);
    EXPECT_LT(connectTo(port), 0);
}

TEST_F(ConsoleOverTcpTest, TheConsoleListensOnLoopbackAddressesOnly) {
    // Names and the IPv6 loopback are refused too; what passes is a dotted IPv4 loopback address,
    // and not just the usual one, as the last case shows.
    for (const char* address : {"0.0.0.0", "192.168.1.2", "localhost", "", "::1"}) {
        EXPECT_FALSE(console.listenOnTCP(0, address)) << address;
        EXPECT_EQ(console.getListenPort(), 0) << address;
    }
    ASSERT_TRUE(console.listenOnTCP(0, "127.0.0.2"));
    EXPECT_NE(console.getListenPort(), 0);
}

}  // namespace
