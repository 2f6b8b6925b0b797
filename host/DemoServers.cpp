#include "DemoServers.h"

#include <filesystem>
#include <memory>

#include "Android/host/HostJavaSide.h"
#include "Android/host/HostStores.h"
#include "LoopbackResourceServer.h"
#include "base/JsonParse.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "constants/SaveKeys.h"
#include "gameserver/DemoLedger.h"
#include "gameserver/GameServer.h"
#include "lib/cri/FileManager.h"
#include "player/LocalSaveData.h"

namespace host {

namespace {
const char* kTag = "host";

void pointAt(const char* setting, const std::string& url) {
    engine::Settings& settings = engine::Settings::shared();
    if (settings.isOverridden(setting)) {
        ENGINE_LOGI(kTag, "%s stays %s (given by the settings)", setting, settings.get(setting).c_str());
        return;
    }
    settings.set(setting, url);
    ENGINE_LOGI(kTag, "%s -> %s", setting, url.c_str());
}
}  // namespace

DemoServers::DemoServers() = default;

DemoServers::~DemoServers() { stop(); }

bool DemoServers::start(const std::string& demoDir) {
    stop();
    _game = std::make_unique<gameserver::GameServer>();
    std::string why;
    const int replies = _game->replyFromDirectory(demoDir + "/replies", &why);
    if (replies < 0) {
        ENGINE_LOGE(kTag, "demo game server: %s", why.c_str());
        stop();
        return false;
    }
    std::string extra = engine::Settings::shared().get("host.demo_extra_replies");
    if (!extra.empty()) {
        if (!std::filesystem::path(extra).is_absolute()) extra = demoDir + "/" + extra;
        const int over = _game->replyFromDirectory(extra, &why);
        if (over < 0) {
            ENGINE_LOGE(kTag, "demo game server: %s", why.c_str());
            stop();
            return false;
        }
        ENGINE_LOGI(kTag, "demo game server: %d request id(s) answered from %s instead", over, extra.c_str());
    }
    // A request nothing answers is a fault of the demo data, not a quiet 404:
    // the line names it so the host checks can fail on it.
    _game->onUnanswered([](const gameserver::ReceivedRequest& request) {
        ENGINE_LOGE(kTag, "demo game server: unknown request %s (%s) answered 404", request.requestId.c_str(),
                    request.urlStem.c_str());
    });
    // Each ledger reads its own files and wires its own requests.
    gameserver::installLedgers(*_game, gameserver::DemoData{demoDir, extra}, gameserver::demoLedgers());
    _resources = std::make_unique<tv2test::LoopbackResourceServer>();
    const int files = _resources->addDirectory(demoDir + "/resource");
    if (files < 0) {
        ENGINE_LOGE(kTag, "demo resource server: cannot read %s/resource", demoDir.c_str());
        stop();
        return false;
    }
    if (!_game->start() || !_resources->start()) {
        ENGINE_LOGE(kTag, "demo servers: cannot listen on 127.0.0.1");
        stop();
        return false;
    }
    ENGINE_LOGI(kTag, "demo game server on %s (%d request ids), resource server on %s (%d files)",
                gameServerUrl().c_str(), replies, resourceUrl().c_str(), files);
    pointAt("game.server_url", gameServerUrl());
    pointAt("game.resource_url", resourceUrl());
    return true;
}

void DemoServers::useDemoData(const std::string& demoDir) {
    // The base archives of the demo (pictures, layouts, texts and animations of
    // the start-up road), and its resource directory (the sound configuration
    // and the built-in sound effects the app carries).
    for (const auto& [setting, sub] : {std::pair<const char*, const char*>{"game.archive_dir", "/base"},
                                       std::pair<const char*, const char*>{"game.resource_dir", "/assets"}}) {
        std::error_code ec;
        const std::string dir = std::filesystem::absolute(demoDir + sub, ec).lexically_normal().string();
        if (!ec && std::filesystem::is_directory(dir, ec)) pointAt(setting, dir);
    }
}

void DemoServers::preferReplies(const std::string& directory) {
    engine::Settings& settings = engine::Settings::shared();
    if (!directory.empty() && !settings.isOverridden("host.demo_extra_replies"))
        settings.set("host.demo_extra_replies", directory);
}

void DemoServers::bindStoryArchive() {
    // The demo's story archive stands for the event archives a player
    // downloads: a story the login plays reads its script from there.
    const std::string dir = engine::Settings::shared().get("game.archive_dir");
    // Without a directory of its own it lies in the resource directory, as the base archives do.
    const std::string path = (dir.empty() ? std::string() : dir + "/") + STORY_ARCHIVE;
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_regular_file(path, ec)) return;
    // Lasting: screens that release their archives on leaving keep it bound.
    FileManager::shared()->bindGroupCpkAndWait(path);
}

bool DemoServers::installDemoAccount(const std::string& demoDir) {
    device::AccountStore& store = device::HostJavaSide::shared().accountStore();
    if (!store.name().empty()) return false;
    std::string text;
    picojson::value account;
    if (!device::readWholeFile(demoDir + "/account.json", &text) || !engine::parseJson(account, text).empty() ||
        !account.is<picojson::object>() || !account.get("user_id").is<std::string>()) {
        ENGINE_LOGW(kTag, "no demo account in %s/account.json", demoDir.c_str());
        return false;
    }
    auto field = [&account](const char* name) {
        return account.get(name).is<std::string>() ? account.get(name).get<std::string>() : std::string();
    };
    store.save(field("user_id"), LocalSaveData::groupPair(SAVE_KEYCHAIN_DATA_HANDLE_NAME, field("handle_name")) +
                                     LocalSaveData::groupPair(SAVE_KEYCHAIN_DATA_CONTACT_ID, field("contact_id")));
    ENGINE_LOGI(kTag, "Java side: the demo account starts the store");
    return true;
}

void DemoServers::stop() {
    if (_game) _game->stop();
    if (_resources) _resources->stop();
    _game.reset();
    _resources.reset();
}

std::string DemoServers::gameServerUrl() const { return _game ? _game->baseUrl() : ""; }

std::string DemoServers::resourceUrl() const { return _resources ? _resources->baseUrl() : ""; }

}  // namespace host
