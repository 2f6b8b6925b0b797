#pragma once
#include <picojson.h>

#include <memory>
#include <string>
#include <vector>

#include "gameserver/GameServer.h"

namespace gameserver {

// Where the demo's ledgers read what they start from: the demo directory
// (its replies/ and resource/mst/) and the directory of replies that answer
// in place of the demo's for this run ("" when none).
struct DemoData {
    std::string demoDir;
    std::string extraDir;

    // replies/NAME of the demo; "" when it cannot be read.
    std::string demoReply(const std::string& name) const;
    // NAME of the extra directory when it has it, else of replies/.
    std::string reply(const std::string& name) const;
    // resource/mst/NAME of the demo.
    std::string master(const std::string& name) const;
    // The "body" of a reply source text (NAME.src.json) of reply(); false
    // when the source is missing or unreadable.
    bool sourceBody(const std::string& name, picojson::value* body) const;
};

// One part of what the demo server keeps: it reads its own files and answers
// its own requests, often wrapping what already answers them (the fixed
// replies of the directories). The demo server is the list of them.
class Ledger {
public:
    virtual ~Ledger() = default;
    virtual const char* name() const = 0;
    // Wires its routes on the server; false (nothing wired) when its files
    // are not there.
    virtual bool install(GameServer& game, const DemoData& data) = 0;
};

// The demo's ledgers in the order they are installed: a later one wraps
// what the earlier ones left answering.
std::vector<std::unique_ptr<Ledger>> demoLedgers();

// Installs each ledger, logging which ones are on; the number installed.
int installLedgers(GameServer& game, const DemoData& data, const std::vector<std::unique_ptr<Ledger>>& ledgers);

}  // namespace gameserver
