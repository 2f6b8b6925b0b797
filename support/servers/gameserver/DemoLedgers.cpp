#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/JsonParse.h"
#include "base/Log.h"
#include "gameserver/BoxExtensionLedger.h"
#include "gameserver/DemoLedger.h"
#include "gameserver/LedgerRows.h"
#include "gameserver/LookLedger.h"
#include "gameserver/MailLedger.h"
#include "gameserver/MissionEndLedger.h"
#include "gameserver/PetLedger.h"
#include "gameserver/ShopUseRoutes.h"
#include "gameserver/SwitchLedger.h"
#include "gameserver/UnitShopLedger.h"

namespace gameserver {

namespace {
const char* kTag = "host";

bool bodyOfText(const std::string& text, picojson::value* body) {
    picojson::value source;
    if (text.empty() || !engine::parseJson(source, text).empty() || !source.is<picojson::object>()) return false;
    *body = source.get("body");
    return true;
}

// The mission start's reply names the helpers the start sent, as the game
// server's does: the party fights beside the helper the player chose.
class MissionStartEcho : public Ledger {
public:
    const char* name() const override { return "mission start"; }
    bool install(GameServer& game, const DemoData&) override {
        static const char* const kMissionStart = "jE6Sp0q4";
        GameServer::Handler fixed = game.handlerOf(kMissionStart);
        if (!fixed) return false;
        game.handle(kMissionStart, echoingMember(fixed, game.keyFor(kMissionStart), "Lon89cRw", "Eu31VY29"));
        return true;
    }
};

// The shop uses of one request id go each to their own shop: the unit shop's
// purchases are priced again from the demo's own shop rows (the offers reply
// and the set items; a purchase whose amount differs is answered with a
// server message instead of the purchase reply), the gem shop's purchases are
// answered in turn by gem_shop_use_N (of the extra replies' directory when it
// has them, else of replies/) and the box extensions by a ledger of the
// team's bought slots and gems, started from replies/user_info;
// anything else gets the unit shop's reply as before.
class ShopUses : public Ledger {
public:
    const char* name() const override { return "shop uses"; }
    bool install(GameServer& game, const DemoData& data) override {
        const std::string accepted = data.demoReply("shop_use.reply");
        if (accepted.empty()) return false;
        const char* id = UnitShopLedger::SHOP_USE_REQUEST;
        GameServer::Handler unitShop = [accepted](const ReceivedRequest&) { return Reply::text(accepted); };
        picojson::value offers;
        if (bodyOfText(data.demoReply("unit_shop_info.src.json"), &offers)) {
            UnitShopLedger ledger;
            const int units = ledger.readOffers(offers);
            ledger.readSetItems(data.master("unit_shop_item_mst.src.jsonl"));
            unitShop = UnitShopLedger::handler(ledger, Reply::text(accepted), game.keyFor(id));
            ENGINE_LOGI(kTag, "demo game server: unit shop purchases priced from %d offers", units);
        }
        std::map<long long, GameServer::Handler> routes = {{1, unitShop}};
        std::vector<Reply> gems;
        std::string gemDir = data.demoDir + "/replies";
        if (!data.extraDir.empty() && !readFile(data.extraDir + "/gem_shop_use_1.reply").empty()) gemDir = data.extraDir;
        for (int n = 1;; ++n) {
            const std::string text = readFile(gemDir + "/gem_shop_use_" + std::to_string(n) + ".reply");
            if (text.empty()) break;
            gems.push_back(Reply::text(text));
        }
        if (!gems.empty()) routes[2] = inTurn(gems);
        // The box extensions start from the team and gems the user information gives.
        picojson::value user;
        const bool extend = bodyOfText(data.demoReply("user_info.src.json"), &user);
        if (extend) {
            auto ledger = std::make_shared<BoxExtensionLedger>();
            ledger->readUserInfo(user);
            const std::string key = game.keyFor(id);
            routes[4] = [ledger, key](const ReceivedRequest& request) {
                std::string refused;
                Reply reply = ledger->answer(request, key, &refused);
                if (!refused.empty()) ENGINE_LOGW(kTag, "demo game server: box extension refused: %s", refused.c_str());
                else ENGINE_LOGI(kTag, "demo game server: box extended, %lld gems left", ledger->gems());
                return reply;
            };
        }
        ENGINE_LOGI(kTag, "demo game server: shop uses by type: %d gem shop reply(ies) of %s, box extension %s",
                    static_cast<int>(gems.size()), gemDir.c_str(), extend ? "on" : "off");
        game.handle(id, routeByUseType(std::move(routes), unitShop));
        return true;
    }
};

// The exchanges of one request id: a good with its own replies/trade_use_ID
// (the trade list's) is answered by it, every other one as the directory
// answers it (the Zod shop's exchange_shop_use).
class Exchanges : public Ledger {
public:
    const char* name() const override { return "exchanges"; }
    bool install(GameServer& game, const DemoData& data) override {
        static const char* const kExchange = "K9uptv50";
        std::map<long long, GameServer::Handler> goods;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(data.demoDir + "/replies", ec)) {
            const std::string name = entry.path().filename().string();
            const std::string prefix = "trade_use_", suffix = ".reply";
            if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string id = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
            if (id.find_first_not_of("0123456789") != std::string::npos || id.size() > 9) continue;
            const std::string text = readFile(entry.path().string());
            if (!text.empty()) goods[std::stoll(id)] = inTurn({Reply::text(text)});
        }
        if (goods.empty()) return false;
        const std::string fallback = data.demoReply("exchange_shop_use.reply");
        GameServer::Handler others = nullptr;
        if (!fallback.empty()) others = inTurn({Reply::text(fallback)});
        ENGINE_LOGI(kTag, "demo game server: exchanges of %d trade good(s) answered by their own replies",
                    static_cast<int>(goods.size()));
        game.handle(kExchange, routeByExchangeGood(std::move(goods), others));
        return true;
    }
};

// What a group's member holds, as the log shows it ("?" when absent).
std::string memberText(const picojson::object& record, const char* tag) {
    const auto found = record.find(tag);
    return found == record.end() ? "?" : found->second.to_str();
}

// The crafts and seen reports the recipe lists leave for the step scene are
// logged as the server reads them (recipe and count, switch ids), so a run
// can show what the game reported; the answers stay the demo's replies.
class CraftReports : public Ledger {
public:
    const char* name() const override { return "craft reports"; }
    bool install(GameServer& game, const DemoData& data) override {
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
        bool any = false;
        for (const auto& report : reports) {
            const std::string accepted = data.demoReply(std::string(report.reply) + ".reply");
            if (accepted.empty()) continue;
            const char* what = report.what;
            const std::vector<const char*> members = report.members;
            const std::string group = report.group;
            game.handle(report.request, [accepted, what, members, group](const ReceivedRequest& request) {
                for (const picojson::object& record : request.group(group)) {
                    std::string line;
                    for (const char* member : members) line += std::string(" ") + member + "=" + memberText(record, member);
                    ENGINE_LOGI(kTag, "demo game server: %s %s:%s", request.requestId.c_str(), what, line.c_str());
                }
                return Reply::text(accepted);
            });
            any = true;
        }
        return any;
    }
};

// The switches the game reports are kept: the report's answer and every
// later user information carry the groups as they stand (from the user
// information the run answers with), so a story seen once stays seen.
class Switches : public Ledger {
public:
    const char* name() const override { return "switches"; }
    bool install(GameServer& game, const DemoData& data) override {
        const char* const kUserInfo = "cTZ3W2JG";
        GameServer::Handler report = game.handlerOf(SwitchLedger::REPORT_REQUEST);
        GameServer::Handler userInfo = game.handlerOf(kUserInfo);
        picojson::value user;
        if (!report || !userInfo || !data.sourceBody("user_info.src.json", &user)) return false;
        auto ledger = std::make_shared<SwitchLedger>();
        const int mapped = ledger->readSwitchTable(data.master("switch_mst.src.jsonl"));
        ledger->readUserInfo(user);
        game.handle(SwitchLedger::REPORT_REQUEST,
                    SwitchLedger::answering(ledger, report, game.keyFor(SwitchLedger::REPORT_REQUEST),
                                            [](SwitchLedger& kept, const ReceivedRequest& request) {
                                                const int on = kept.turnOnReported(request);
                                                ENGINE_LOGI(kTag, "demo game server: %d reported switch(es) kept on", on);
                                            }));
        game.handle(kUserInfo, SwitchLedger::answering(ledger, userInfo, game.keyFor(kUserInfo)));
        ENGINE_LOGI(kTag, "demo game server: the player's switches kept (%d in the switch table)", mapped);
        return true;
    }
};

constexpr const char* kUserInfo = "cTZ3W2JG";

// Answers a request id by the ledger's answer(request, key, &refused),
// logging a refusal under `what` and an accepted request as `told` says.
template <class L>
void answerBy(GameServer& game, const char* id, std::shared_ptr<L> ledger, const char* what,
              std::function<std::string(const L&, const ReceivedRequest&)> told) {
    const std::string key = game.keyFor(id);
    game.handle(id, [ledger, key, what, told](const ReceivedRequest& request) {
        std::string refused;
        Reply reply = ledger->answer(request, key, &refused);
        if (!refused.empty()) ENGINE_LOGW(kTag, "demo game server: %s refused: %s", what, refused.c_str());
        else ENGINE_LOGI(kTag, "demo game server: %s", told(*ledger, request).c_str());
        return reply;
    });
}

// What already answers a request id, its reply's body edited.
void editAnswers(GameServer& game, const char* id, std::function<bool(picojson::object& body)> edit) {
    if (GameServer::Handler fixed = game.handlerOf(id)) game.handle(id, editingBody(fixed, game.keyFor(id), std::move(edit)));
}

// The present box: receipts move the mails' contents into the stores; the
// box's lists show the mails as they stand.
class Presents : public Ledger {
public:
    const char* name() const override { return "present box"; }
    bool install(GameServer& game, const DemoData& data) override {
        picojson::value list, user;
        if (!data.sourceBody("mail_list.src.json", &list)) return false;
        auto ledger = std::make_shared<MailLedger>();
        ledger->readMailList(list);
        if (data.sourceBody("user_info.src.json", &user)) ledger->readUserInfo(user);
        answerBy<MailLedger>(game, MailLedger::RECEIPT_REQUEST, ledger, "present receipt",
                             [](const MailLedger& box, const ReceivedRequest&) {
                                 return "presents received: " + std::to_string(box.zod()) + " Zod, " +
                                        std::to_string(box.freeGems()) + " free gems, " +
                                        std::to_string(box.newUnits().size()) + " new unit(s)";
                             });
        editAnswers(game, MailLedger::LIST_REQUEST, [ledger](picojson::object& body) { return ledger->writeBox(body); });
        ENGINE_LOGI(kTag, "demo game server: the present box kept (%d mail(s))", static_cast<int>(ledger->mailCount()));
        return true;
    }
};

// The partners' feeding: the food taken, the affinity and level raised; the
// user information carries the partners as they stand.
class Partners : public Ledger {
public:
    const char* name() const override { return "partners"; }
    bool install(GameServer& game, const DemoData& data) override {
        picojson::value user;
        if (!data.sourceBody("user_info.src.json", &user)) return false;
        auto ledger = std::make_shared<PetLedger>();
        ledger->readUserInfo(user);
        const int feeds = ledger->readFeedTable(data.master("pet_feed_mst.src.jsonl"));
        ledger->readAffinityTable(data.master("pet_affinity_mst.src.jsonl"));
        ledger->readPetTable(data.master("pet_mst.src.jsonl"));
        answerBy<PetLedger>(game, PetLedger::FEED_REQUEST, ledger, "feeding",
                            [](const PetLedger& pets, const ReceivedRequest& request) {
                                std::string told = "fed:";
                                for (const picojson::object& record : request.group("8Z2NQrx1")) {
                                    long long kind = 0, id = 0;
                                    PetLedger::Pet pet;
                                    if (wholeMember(record, "29MgiJIQ", &kind) && kind == 12 &&
                                        wholeMember(record, "TdDHf59J", &id) && pets.pet(id, &pet))
                                        told = "pet " + std::to_string(pet.id) + " fed: level " +
                                               std::to_string(pet.level) + ", affinity " + std::to_string(pet.affinity);
                                }
                                return told;
                            });
        editAnswers(game, kUserInfo, [ledger](picojson::object& body) { return ledger->writePets(body); });
        ENGINE_LOGI(kTag, "demo game server: the partners kept (%d feed row(s))", feeds);
        return true;
    }
};

// The summoner's look: an update keeps it; the user information carries it.
class Looks : public Ledger {
public:
    const char* name() const override { return "summoner look"; }
    bool install(GameServer& game, const DemoData& data) override {
        picojson::value user;
        if (!data.sourceBody("user_info.src.json", &user)) return false;
        auto ledger = std::make_shared<LookLedger>();
        ledger->readUserInfo(user);
        answerBy<LookLedger>(game, LookLedger::UPDATE_REQUEST, ledger, "look",
                             [](const LookLedger& look, const ReceivedRequest&) {
                                 return "look kept: sex " + std::to_string(look.sex()) + ", hairstyle " +
                                        std::to_string(look.hairstyle());
                             });
        editAnswers(game, kUserInfo, [ledger](picojson::object& body) { return ledger->writeLook(body); });
        return true;
    }
};

// The mission ends: a clear pays its reward list, any other end nothing.
class MissionPay : public Ledger {
public:
    const char* name() const override { return "mission pay"; }
    bool install(GameServer& game, const DemoData& data) override {
        picojson::value user;
        if (!data.sourceBody("user_info.src.json", &user)) return false;
        auto ledger = std::make_shared<MissionEndLedger>();
        ledger->readUserInfo(user);
        const char* id = MissionEndLedger::END_REQUEST;
        game.handle(id, MissionEndLedger::handler(ledger, game.handlerOf(id), game.keyFor(id)));
        return true;
    }
};

}  // namespace

std::string DemoData::demoReply(const std::string& name) const { return readFile(demoDir + "/replies/" + name); }

std::string DemoData::reply(const std::string& name) const {
    if (!extraDir.empty()) {
        std::string text = readFile(extraDir + "/" + name);
        if (!text.empty()) return text;
    }
    return demoReply(name);
}

std::string DemoData::master(const std::string& name) const { return readFile(demoDir + "/resource/mst/" + name); }

bool DemoData::sourceBody(const std::string& name, picojson::value* body) const {
    return bodyOfText(reply(name), body);
}

std::vector<std::unique_ptr<Ledger>> demoLedgers() {
    std::vector<std::unique_ptr<Ledger>> ledgers;
    ledgers.push_back(std::make_unique<MissionStartEcho>());
    ledgers.push_back(std::make_unique<ShopUses>());
    ledgers.push_back(std::make_unique<Exchanges>());
    ledgers.push_back(std::make_unique<CraftReports>());
    ledgers.push_back(std::make_unique<Switches>());
    ledgers.push_back(std::make_unique<Presents>());
    ledgers.push_back(std::make_unique<Partners>());
    ledgers.push_back(std::make_unique<Looks>());
    ledgers.push_back(std::make_unique<MissionPay>());
    return ledgers;
}

int installLedgers(GameServer& game, const DemoData& data, const std::vector<std::unique_ptr<Ledger>>& ledgers) {
    int on = 0;
    std::string names;
    for (const auto& ledger : ledgers) {
        if (!ledger->install(game, data)) continue;
        ++on;
        names += (names.empty() ? "" : ", ") + std::string(ledger->name());
    }
    ENGINE_LOGI(kTag, "demo game server: %d ledger(s) on: %s", on, names.c_str());
    return on;
}

}  // namespace gameserver
