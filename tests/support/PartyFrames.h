#pragma once
// What the deck suites compare of a party member: its member type, display
// order, user unit id and guest id, printed as {type,order,'unit','guest'}.
#include <ostream>
#include <string>
#include <vector>

#include "player/UserPartyDeck.h"

namespace tv2test {

struct Frame {
    int type;
    int order;
    std::string userUnitID;
    std::string guestID;
    bool operator==(const Frame& o) const {
        return type == o.type && order == o.order && userUnitID == o.userUnitID && guestID == o.guestID;
    }
    friend std::ostream& operator<<(std::ostream& out, const Frame& f) {
        return out << "{" << f.type << "," << f.order << ",'" << f.userUnitID << "','" << f.guestID << "'}";
    }
};

// Any list of members: a deck, a party, a vector of records.
template <class List>
std::vector<Frame> framesOf(const List& members) {
    std::vector<Frame> out;
    for (const UserPartyInfo* m : members)
        out.push_back({m->getMemberType(), m->getDispOrder(), m->getUserUnitID(), m->getGuestID()});
    return out;
}

}  // namespace tv2test
