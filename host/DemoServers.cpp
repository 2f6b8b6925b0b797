#include "DemoServers.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "Android/host/HostJavaSide.h"
#include "Android/host/HostStores.h"
#include "LoopbackResourceServer.h"
#include "base/JsonParse.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "constants/SaveKeys.h"
#include "gameserver/BoxExtensionLedger.h"
#include "gameserver/GameServer.h"
#include "gameserver/ShopUseRoutes.h"
#include "gameserver/SwitchLedger.h"
#include "gameserver/UnitShopLedger.h"
#include "lib/cri/FileManager.h"
#include "player/LocalSaveData.h"

namespace host {

namespace {
const char* kTag = "host";

// The shop uses of one request id go each to their own shop: the unit shop's
// purchases are priced again from the demo's own shop rows (the offers reply
// and the set items; a purchase whose amount differs is answered with a
// server message instead of the purchase reply), the gem shop's purchases are
// answered in turn by gem_shop_use_N (of the extra replies' directory when it
// has them, else of replies/) and the box extensions by a ledger of the
// team's bought slots and gems, started from replies/user_info;
// anything else gets the unit shop's reply as before.
void routeShopUse(gameserver::GameServer& game, const std::string& demoDir, const std::string& extraDir) {
    const std::string accepted = gameserver::readFile(demoDir + "/replies/shop_use.reply");
    if (accepted.empty()) return;
    const char* id = gameserver::UnitShopLedger::SHOP_USE_REQUEST;
    gameserver::GameServer::Handler unitShop = [accepted](const gameserver::ReceivedRequest&) {
        return gameserver::Reply::text(accepted);
    };
    picojson::value source;
    const std::string offers = gameserver::readFile(demoDir + "/replies/unit_shop_info.src.json");
    if (!offers.empty() && engine::parseJson(source, offers).empty() && source.is<picojson::object>()) {
        gameserver::UnitShopLedger ledger;
        const int units = ledger.readOffers(source.get("body"));
        ledger.readSetItems(gameserver::readFile(demoDir + "/resource/mst/unit_shop_item_mst.src.jsonl"));
        unitShop = gameserver::UnitShopLedger::handler(ledger, gameserver::Reply::text(accepted), game.keyFor(id));
        ENGINE_LOGI(kTag, "demo game server: unit shop purchases priced from %d offers", units);
    }
    std::map<long long, gameserver::GameServer::Handler> routes = {{1, unitShop}};
    std::vector<gameserver::Reply> gems;
    std::string gemDir = demoDir + "/replies";
    if (!extraDir.empty() && !gameserver::readFile(extraDir + "/gem_shop_use_1.reply").empty()) gemDir = extraDir;
    for (int n = 1;; ++n) {
        const std::string text = gameserver::readFile(gemDir + "/gem_shop_use_" + std::to_string(n) + ".reply");
        if (text.empty()) break;
        gems.push_back(gameserver::Reply::text(text));
    }
    if (!gems.empty()) routes[2] = gameserver::inTurn(gems);
    // The box extensions start from the team and gems the user information gives.
    picojson::value user;
    const std::string userText = gameserver::readFile(demoDir + "/replies/user_info.src.json");
    const bool extend = !userText.empty() && engine::parseJson(user, userText).empty() && user.is<picojson::object>();
    if (extend) {
        auto ledger = std::make_shared<gameserver::BoxExtensionLedger>();
        ledger->readUserInfo(user.get("body"));
        const std::string key = game.keyFor(id);
        routes[4] = [ledger, key](const gameserver::ReceivedRequest& request) {
            std::string refused;
            gameserver::Reply reply = ledger->answer(request, key, &refused);
            if (!refused.empty()) ENGINE_LOGW(kTag, "demo game server: box extension refused: %s", refused.c_str());
            else ENGINE_LOGI(kTag, "demo game server: box extended, %lld gems left", ledger->gems());
            return reply;
        };
    }
    ENGINE_LOGI(kTag, "demo game server: shop uses by type: %d gem shop reply(ies) of %s, box extension %s",
                static_cast<int>(gems.size()), gemDir.c_str(), extend ? "on" : "off");
    game.handle(id, gameserver::routeByUseType(std::move(routes), unitShop));
}

// The exchanges of one request id: a good with its own replies/trade_use_ID
// (the trade list's) is answered by it, every other one as the directory
// answers it (the Zod shop's exchange_shop_use).
void routeExchange(gameserver::GameServer& game, const std::string& demoDir) {
    static const char* const kExchange = "K9uptv50";
    const std::string fallback = gameserver::readFile(demoDir + "/replies/exchange_shop_use.reply");
    std::map<long long, gameserver::GameServer::Handler> goods;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(demoDir + "/replies", ec)) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = "trade_use_", suffix = ".reply";
        if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string id = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (id.find_first_not_of("0123456789") != std::string::npos || id.size() > 9) continue;
        const std::string text = gameserver::readFile(entry.path().string());
        if (!text.empty()) goods[std::stoll(id)] = gameserver::inTurn({gameserver::Reply::text(text)});
    }
    if (goods.empty()) return;
    gameserver::GameServer::Handler others = nullptr;
    if (!fallback.empty()) others = gameserver::inTurn({gameserver::Reply::text(fallback)});
    ENGINE_LOGI(kTag, "demo game server: exchanges of %d trade good(s) answered by their own replies",
                static_cast<int>(goods.size()));
    game.handle(kExchange, gameserver::routeByExchangeGood(std::move(goods), others));
}

// What a group's member holds, as the log shows it ("?" when absent).
std::string memberText(const picojson::object& record, const char* tag) {
    const auto found = record.find(tag);
    return found == record.end() ? "?" : found->second.to_str();
}

// The crafts and seen reports the recipe lists leave for the step scene are
// logged as the server reads them (recipe and count, switch ids), so a run
// can show what the game reported; the answers stay the demo's replies.
void logCraftReports(gameserver::GameServer& game, const std::string& demoDir) {
    const struct {
        const char* request;
        const char* reply;
        const char* group;
        const char* what;
        std::vector<const char*> members;
    } reports[] = {
        {"cU5i9BmL", "item_create", "yzVg6eW7", "craft reported", {"4HqhTf3a", "wJsB35iH"}},
        {"udmD4IZ9", "switch_update", "F34ALofd", "switches reported seen", {"W2unS5Yt"}},
    };
    for (const auto& report : reports) {
        const std::string accepted = gameserver::readFile(demoDir + "/replies/" + report.reply + ".reply");
        if (accepted.empty()) continue;
        const char* what = report.what;
        const std::vector<const char*> members = report.members;
        const std::string group = report.group;
        game.handle(report.request, [accepted, what, members, group](const gameserver::ReceivedRequest& request) {
            for (const picojson::object& record : request.group(group)) {
                std::string line;
                for (const char* member : members) line += std::string(" ") + member + "=" + memberText(record, member);
                ENGINE_LOGI(kTag, "demo game server: %s %s:%s", request.requestId.c_str(), what, line.c_str());
            }
            return gameserver::Reply::text(accepted);
        });
    }
}

// The switches the game reports are kept: the report's answer and every
// later user information carry the groups as they stand (from the user
// information the run answers with), so a story seen once stays seen.
void keepSwitches(gameserver::GameServer& game, const std::string& demoDir, const std::string& extraDir) {
    using gameserver::SwitchLedger;
    const char* const kUserInfo = "cTZ3W2JG";
    gameserver::GameServer::Handler report = game.handlerOf(SwitchLedger::REPORT_REQUEST);
    gameserver::GameServer::Handler userInfo = game.handlerOf(kUserInfo);
    if (!report || !userInfo) return;
    std::string userText = extraDir.empty() ? std::string() : gameserver::readFile(extraDir + "/user_info.src.json");
    if (userText.empty()) userText = gameserver::readFile(demoDir + "/replies/user_info.src.json");
    picojson::value user;
    if (userText.empty() || !engine::parseJson(user, userText).empty() || !user.is<picojson::object>()) return;
    auto ledger = std::make_shared<SwitchLedger>();
    const int mapped = ledger->readSwitchTable(gameserver::readFile(demoDir + "/resource/mst/switch_mst.src.jsonl"));
    ledger->readUserInfo(user.get("body"));
    game.handle(SwitchLedger::REPORT_REQUEST,
                SwitchLedger::answering(ledger, report, game.keyFor(SwitchLedger::REPORT_REQUEST),
                                        [](SwitchLedger& kept, const gameserver::ReceivedRequest& request) {
                                            const int on = kept.turnOnReported(request);
                                            ENGINE_LOGI(kTag, "demo game server: %d reported switch(es) kept on", on);
                                        }));
    game.handle(kUserInfo, SwitchLedger::answering(ledger, userInfo, game.keyFor(kUserInfo)));
    ENGINE_LOGI(kTag, "demo game server: the player's switches kept (%d in the switch table)", mapped);
}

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
    // The mission start's reply names the helpers the start sent, as the game
    // server's does: the party fights beside the helper the player chose.
    static const char* const kMissionStart = "jE6Sp0q4";
    if (gameserver::GameServer::Handler fixed = _game->handlerOf(kMissionStart))
        _game->handle(kMissionStart,
                      gameserver::echoingMember(fixed, _game->keyFor(kMissionStart), "Lon89cRw", "Eu31VY29"));
    routeShopUse(*_game, demoDir, extra);
    routeExchange(*_game, demoDir);
    logCraftReports(*_game, demoDir);
    keepSwitches(*_game, demoDir, extra);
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
