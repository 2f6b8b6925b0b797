// Units that wait at their place skip the frame steps that have nothing to
// do. Every harness kind of fight, over several seeds, plays frame for frame
// the same with those shortcuts as without them: every figure and node on
// the field (place, depth, visibility, opacity, colour, scale, animation,
// running actions, label texts) and every unit's HP, gauges, states and buffs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ArenaHarness.h"
#include "BattleHarness.h"
#include "../common/DeviceFixture.h"
#include "battle/BattleManager.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/DamageList.h"
#include "battle/PlayerPartyList.h"
#include "label/Label.h"
#include "lib/anime/BattleAnime.h"
#include "player/SuspendManager.h"

using namespace battleharness;

namespace {

// A running digest in which order counts: the same values added in another order give another
// result. Callers must therefore add their fields in a fixed order, and a count or an end mark is
// needed wherever the number of values varies.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(uint64_t v) {
        // Takes the value apart by shifting, lowest byte first, so the result does not depend on
        // the byte order of the machine.
        for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xffu)) * 1099511628211ull;
    }
    // Adds the exact bits with no tolerance. The smallest drift in a position counts as a
    // difference, and so does 0.0 against -0.0.
    void add(float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        add(static_cast<uint64_t>(u));
    }
    // Goes through the unsigned 32-bit type first, so -1 is added as 0xffffffff and not widened to
    // 64 set bits.
    void add(int v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void add(bool v) { add(static_cast<uint64_t>(v ? 1 : 0)); }
    void add(const std::string& s) {
        // The length goes in first to keep neighbouring strings apart: "ab" then "c" must not
        // equal "a" then "bc".
        add(static_cast<uint64_t>(s.size()));
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    }
};

// Walks the tree depth first, each node before its children. The order of the children counts, so
// two siblings that swap places change the digest even if neither changed itself.
void addNode(Hash& out, const engine::Node* node) {
    out.add(node->getPositionX());
    out.add(node->getPositionY());
    out.add(node->getLocalZOrder());
    out.add(node->isVisible());
    out.add(static_cast<int>(node->getOpacity()));
    out.add(static_cast<int>(node->getDisplayedOpacity()));
    const engine::Color3B& c = node->getColor();
    // Packs the three channels into one number, so (255, 128, 0) is added as 0xff8000.
    out.add(static_cast<int>(c.r) << 16 | static_cast<int>(c.g) << 8 | static_cast<int>(c.b));
    out.add(node->getScaleX());
    out.add(node->getScaleY());
    out.add(node->getRotation());
    out.add(static_cast<uint64_t>(node->getNumberOfRunningActions()));
    // Labels and battle animations add values of their own; other nodes add only the common ones.
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) out.add(label->getString());
    if (const auto* anime = dynamic_cast<const BattleAnime*>(node)) {
        out.add(anime->getActiveAnimeID());
        out.add(anime->getZorder());
        out.add(anime->getIsVisible());
        out.add(anime->getOpacity());
        out.add(anime->isEnd());
        out.add(anime->getIsFlipX());
    }
    // The number of children fixes the shape of the tree; without it a child and a following
    // sibling could be mistaken for each other.
    out.add(static_cast<uint64_t>(node->getChildren().size()));
    for (const engine::Node* child : node->getChildren()) addNode(out, child);
}

void addUnit(Hash& out, BattleUnit* u) {
    out.add(u->getUnitState());
    out.add(u->getStoredHp());
    out.add(u->getNowSkillGage());
    out.add(u->getNowExtraSkillGage());
    out.add(u->getX());
    out.add(u->getY());
    out.add(u->getZorder());
    for (const BattleUnitBuff* b : u->getBuffList().getEvaluationRefList()) out.add(b->getBuffID());
    // The marks -1 and -2 close the two lists. A lone ID 5 among the buffs gives 5, -1, -2, and
    // among the bad states -1, 5, -2, so an ID that changes lists is noticed.
    out.add(-1);
    for (const BattleUnitBadState* s : u->getBadStateList().getEvaluationRefList()) out.add(s->getBadStateID());
    out.add(-2);
}

// Everything a player can see or the fight can read, after a frame.
uint64_t frameDigest() {
    Hash out;
    BattleManager* manager = BattleState::shared()->getBattleManager();
    // With no battle the digest is just the start value, the same for every such frame.
    if (!manager) return out.h;
    std::vector<BattleUnit*> units;
    if (PlayerPartyList* players = manager->getPlayerPartyList()) units = players->getBattleUnitList();
    // The other side is reached through the first player unit, so an empty player list leaves both
    // sides out.
    if (!units.empty()) {
        if (BattlePartyList* other = units.front()->getOtherPartyList()) {
            const std::vector<BattleUnit*>& them = other->getBattleUnitList();
            units.insert(units.end(), them.begin(), them.end());
        }
    }
    out.add(static_cast<uint64_t>(units.size()));
    const engine::Node* root = nullptr;
    for (BattleUnit* u : units) {
        addUnit(out, u);
        // One unit's animation is enough to find the scene, because the loop below climbs from it
        // to the topmost parent. If no unit has one, the digest covers the units and counters
        // only.
        if (!root && u->getAnime()) root = u->getAnime();
    }
    out.add(DamageList::shared()->getCount());
    out.add(manager->getTotalTurnCnt());
    while (root && root->getParent()) root = root->getParent();
    if (root) addNode(out, root);
    return out.h;
}

using Frames = std::vector<uint64_t>;

// Switches the shortcuts for one fight and back on, whatever happens.
struct Shortcuts {
    explicit Shortcuts(bool on) { BattleUnit::setIdleShortcuts(on); }
    // Sets the shortcuts on rather than back to their earlier value, so a guard nested in one that
    // switched them off would end that one's effect early.
    ~Shortcuts() { BattleUnit::setIdleShortcuts(true); }
};

// The script comes in by value, so the changes made here stay out of the caller's copy.
Frames playScript(FightScript script, bool mission) {
    Frames frames;
    script.transcript = false;
    script.suspendChecks = false;
    // Takes one digest each time the harness calls its frame timer; the time it passes is not
    // used. Capturing by reference is fine because the fight has finished before this function
    // returns.
    script.frameTimer = [&frames](double) { frames.push_back(frameDigest()); };
    if (mission) runMission(script);
    else runFight(script);
    return frames;
}

Frames playArena(long seed) {
    Frames frames;
    ArenaScript script = arenaSixOnSix(seed);
    script.transcript = false;
    ArenaWorld world(script);
    // The arena fight is stepped by hand, with a digest after each step. The frame limit ends a
    // fight that would not come to a decision.
    while (world.frame() < script.frameLimit && !world.manager()->isBattleEnd()) {
        world.step();
        frames.push_back(frameDigest());
    }
    world.manager()->exitBattle();
    return frames;
}

// Starts from the plain six on six and adds passives and two state hooks, one of them poison, so
// that units also carry states while they wait.
FightScript sixOnSixWithStates(long seed) {
    FightScript script = sixOnSix(seed);
    script.passives = true;
    script.hooks.push_back(StateHook{1, 2, 0, true, BattleUnitBadStateList::POISON, 3, "10:100"});
    script.hooks.push_back(StateHook{1, 1, 1, false, 3, 2, "20"});
    return script;
}

struct Kind {
    const char* name;
    // Takes the seed so that both runs of a comparison can be given the same one.
    std::function<Frames(long)> play;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"six on six", [](long s) { return playScript(sixOnSix(s), false); }},
        {"six on six with passives and states", [](long s) { return playScript(sixOnSixWithStates(s), false); }},
        {"effect", [](long s) { return playScript(effectFight(s), false); }},
        {"deck with a player's support", [](long s) { return playScript(deckFight(s, 1), false); }},
        {"deck with an NPC support", [](long s) { return playScript(deckFight(s, 2), false); }},
        {"summoner", [](long s) { return playScript(summonerFight(s), false); }},
        {"arena", [](long s) { return playArena(s); }},
        {"grand mission", [](long s) { return playScript(grandMission(s), true); }},
    };
    return all;
}

class BattleIdleFrames : public DeviceFixture {
protected:
    void TearDown() override {
        // The switch is static and outlives the fixture, so it is put back here too before the
        // next test.
        BattleUnit::setIdleShortcuts(true);
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }
};

TEST_F(BattleIdleFrames, EveryKindOfFightPlaysTheSameFramesWithTheShortcutsAndWithout) {
    // Eight kinds, three seeds and two runs each make 48 whole fights.
    for (const Kind& kind : kinds()) {
        for (long seed : {1L, 2L, 3L}) {
            Frames with;
            Frames without;
            {
                // The inner scopes end each guard before the next one is made, so the two settings
                // never overlap.
                Shortcuts on(true);
                with = kind.play(seed);
            }
            {
                Shortcuts off(false);
                without = kind.play(seed);
            }
            // A fight that played no frame would prove nothing.
            ASSERT_GT(with.size(), 100u) << kind.name << " seed " << seed;
            // Finds the first frame that differs, for the message only. If one fight is merely
            // longer, this stops at the shorter length: 500 against 480 equal frames reports frame
            // 481.
            size_t at = 0;
            while (at < with.size() && at < without.size() && with[at] == without[at]) ++at;
            EXPECT_TRUE(with == without) << kind.name << " seed " << seed << ": frame " << at + 1 << " of "
                                         << with.size() << " / " << without.size() << " differs";
        }
    }
}

// Rare turns the harness fights seldom reach, laid on a unit of the side
// whose turn it is: each needs its turn step on a frame the unit would
// otherwise skip.
struct RareTurn {
    const char* name;
    // Lays the case on the world before a frame; true once laid.
    std::function<bool(HarnessWorld&)> lay;
};

// Searches slot by slot, the player's unit before the enemy's, and returns the first match. The
// fixed order matters: both runs must pick the same unit.
BattleUnit* unitInState(HarnessWorld& world, int state) {
    for (int i = 0; i < 6; ++i) {
        for (FixtureUnit* u : {world.player(i), world.enemy(i)}) {
            if (u && u->getUnitState() == state && u->isMyTurn()) return u;
        }
    }
    return nullptr;
}

const std::vector<RareTurn>& rareTurns() {
    static const std::vector<RareTurn> all = {
        {"an attack cut short before its hit lands",
         [](HarnessWorld& w) {
             // Its side's turn goes on meanwhile: another unit still waits.
             BattleUnit* u = unitInState(w, BattleUnit::STATE_ACTION);
             BattleUnit* waiting = unitInState(w, BattleUnit::STATE_WAIT);
             // Nothing is touched until both units are found, so a false return leaves the fight
             // as it was and the case is tried again before the next frame.
             if (!u || !waiting || u->getActionType() != BattleUnit::ACTION_ATTACK) return false;
             u->forcedEndAction();
             return true;
         }},
        {"a wait after the action",
         [](HarnessWorld& w) {
             BattleUnit* u = unitInState(w, BattleUnit::STATE_BACK);
             if (u) u->setActionAfterWait(8);
             return u != nullptr;
         }},
        {"a trance with nothing reserved",
         [](HarnessWorld& w) {
             BattleUnit* u = unitInState(w, BattleUnit::STATE_WAIT);
             // Forces the state directly, without reserving anything for it first; that is the
             // case being tried.
             if (u) u->setUnitState(BattleUnit::STATE_UNIQUE_TRANS);
             return u != nullptr;
         }},
        {"a shake in the win pose",
         [](HarnessWorld& w) {
             BattleUnit* u = unitInState(w, BattleUnit::STATE_RESET);
             if (!u) return false;
             u->setVibe(4, 0, 30);
             u->setUnitState(BattleUnit::STATE_WIN);
             return true;
         }},
    };
    return all;
}

Frames playRareTurn(const RareTurn& turn) {
    HarnessWorld world(sixOnSix(1));
    Frames frames;
    bool laid = false;
    // Stops after 60 recorded frames, or after 2000 steps if the case never finds its moment. The
    // caller tells the two apart by the number of digests.
    for (int i = 0; i < 2000 && frames.size() < 60; ++i) {
        if (!laid) laid = turn.lay(world);
        world.step();
        // Recording begins with the very frame the case was laid on, since that is the first one a
        // shortcut could wrongly skip.
        if (laid) frames.push_back(frameDigest());
    }
    world.manager()->exitBattle();
    return frames;
}

TEST_F(BattleIdleFrames, RareTurnsPlayTheSameFramesWithTheShortcutsAndWithout) {
    for (const RareTurn& turn : rareTurns()) {
        Frames with;
        Frames without;
        {
            Shortcuts on(true);
            with = playRareTurn(turn);
        }
        {
            Shortcuts off(false);
            without = playRareTurn(turn);
        }
        ASSERT_EQ(with.size(), 60u) << turn.name << " was never laid";
        size_t at = 0;
        while (at < with.size() && at < without.size() && with[at] == without[at]) ++at;
        EXPECT_TRUE(with == without) << turn.name << ": frame " << at + 1 << " after it differs";
    }
}

// The digest sees a unit's HP and place: a change no player could miss
// changes the frame's digest.
TEST_F(BattleIdleFrames, TheFrameDigestSeesAUnitsHpAndPlace) {
    HarnessWorld world(sixOnSix(1));
    world.step();
    const uint64_t before = frameDigest();
    // Two digests without a step between them must agree; otherwise the comparisons of whole
    // fights could fail for no reason of their own.
    EXPECT_EQ(before, frameDigest());
    FixtureUnit* unit = world.player(0);
    unit->setHp(unit->getStoredHp() - 1);
    const uint64_t hurt = frameDigest();
    EXPECT_NE(before, hurt);
    unit->setPosition(unit->getX() + 1, unit->getY());
    // Compared with the digest taken after the HP change and not with the first one, so that only
    // the move can account for the difference.
    EXPECT_NE(hurt, frameDigest());
}

}  // namespace
