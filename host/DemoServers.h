#pragma once
#include <memory>
#include <string>

namespace gameserver {
class GameServer;
}
namespace tv2test {
class LoopbackResourceServer;
}

namespace host {

// The game's peers for the default run, in this process on 127.0.0.1: the
// game server answering from the demo replies and the resource server over
// the demo files (setting host.demo_dir). start() points game.server_url and
// game.resource_url at them, game.archive_dir at the demo's base archives
// and game.resource_dir at its resource directory (demo/assets), unless the settings file or the environment gave those a value:
// given settings win. The setting host.demo_extra_replies names replies that
// answer in place of the demo's (the login's pending story). Both servers
// stop with the object.
class DemoServers {
public:
    DemoServers();
    ~DemoServers();
    DemoServers(const DemoServers&) = delete;
    DemoServers& operator=(const DemoServers&) = delete;

    // False (with the reason logged) when the demo data cannot be read or a
    // server cannot listen.
    bool start(const std::string& demoDir);
    void stop();
    // The Java side's account store gets the demo account (demoDir/account.json)
    // unless it holds one: the run then logs in as the demo player. Call after
    // the Java side is installed and before the application starts.
    static bool installDemoAccount(const std::string& demoDir);
    // Points the archive and resource directories at the demo's, unless the
    // settings name them: the screens need their pictures with or without
    // the servers.
    static void useDemoData(const std::string& demoDir);
    // The demo reply directory (under the demo directory) that answers in
    // place of replies/ at the next start, unless the settings name one.
    static void preferReplies(const std::string& directory);
    // Binds the demo's story archive (beside the base archives) for the
    // game's run, when it is there. Call once the application has launched.
    static void bindStoryArchive();
    static constexpr const char* STORY_ARCHIVE = "story.cpk";

    std::string gameServerUrl() const;
    std::string resourceUrl() const;

private:
    std::unique_ptr<gameserver::GameServer> _game;
    std::unique_ptr<tv2test::LoopbackResourceServer> _resources;
};

}  // namespace host
