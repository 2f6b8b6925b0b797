#pragma once
// Records and pieces the quest part suites share: challenge and clear
// records, owned items, a scene that only carries layouts, the badge
// animation project, and children found by name.
#include <string>
#include <vector>

#include "SsbpWriter.h"
#include "core/Node.h"
#include "master/MissionMst.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "scene/GameScene.h"

namespace questtest {

inline void challenge(int missionId, int number) {
    auto* c = new MissionChallengeMst();
    c->setMissionID(missionId);
    c->setChallengeNo(number);
    MissionChallengeMstList::shared()->addObject(c);
}

// A record of the mission: cleared when clearText is not empty.
inline void played(int missionId, const std::string& clearText, const std::string& challenges = "") {
    auto* r = new UserClearMissionInfo();
    r->setMissionID(missionId);
    r->setClearText(clearText);
    r->setClearChallengeIds(challenges);
    UserClearMissionInfoList::shared()->addObject(missionId, r);
}

// An item of the first summoner.
inline void own(int itemId, int count) {
    auto* s = new UserItemInfo();
    s->setItemKind(20);
    s->setItemId(itemId);
    s->setSummonerId(1);
    s->setPossessionCnt(count);
    UserItemInfoList::shared()->addObject(s);
}

inline std::vector<engine::Node*> named(engine::Node* parent, const std::string& name) {
    std::vector<engine::Node*> out;
    if (!parent) return out;
    for (engine::Node* child : parent->getChildren()) {
        if (child->getName() == name) out.push_back(child);
    }
    return out;
}

// One 8 x 8 cell shown for 3000 frames.
inline std::string badgeProject(const std::string& animation) {
    ssbptest::Project p;
    p.cellMap("badge", "badge.png").cell("badge", "b", 0, 0, 8, 8);
    ssbptest::Animation& a = p.anime(animation, 30, 3000);
    a.part("root");
    a.key(0, "cell", 0, "badge/b");
    return ssbptest::write(p);
}

// A scene that holds the layouts a part reads and does nothing else.
class PartsScene : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

}  // namespace questtest
