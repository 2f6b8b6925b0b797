/*
 * Seeds the shared master tables and player stores with the rows that a rule reads, so a derived
 * test builds its world by calling a few helpers in its body. The helpers are static and keep
 * nothing in the fixture: what they write goes into singletons reached through shared(), so one
 * test's rows would reach the next if the stores were not emptied in between. Player rows point to
 * master rows by id alone, as when addUserUnit names the unit 100 that addGrowingUnit100 writes.
 * No helper checks that the other row exists, so the test has to add both.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/AreaMst.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/MixInfoMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PointExchangeMst.h"
#include "master/SkillMst.h"
#include "master/SoundMst.h"
#include "master/SystemMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/MissionRewardInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "ui/TextManager.h"

// A clean game world (empty tables and stores) around each test, and small
// writers for the rows the rules read.
class RulesFixture : public tv2test::GameTestFixture {
protected:
    // Unit 100: max level 50, growth pattern 3, HP 100 -> 1100, ATK 10 -> 20,
    // DEF 0 -> 7, MDEF 50 -> 30 (a stat that falls); growth rows at levels 1,
    // 25 (45 %) and 50 (100 %), none at level 10.
    static UnitMst* addGrowingUnit100(int extraSphereCnt = 0) {
        auto* u = new UnitMst();
        u->setUnitID(100);
        u->setMaxLv(50);
        u->setGrowType(3);
        u->setHpMin(100);
        u->setHpMax(1100);
        u->setAtkMin(10);
        u->setAtkMax(20);
        u->setDefMin(0);
        u->setDefMax(7);
        u->setMdefMin(50);
        u->setMdefMax(30);
        // A count of 0 leaves the field as the constructor set it, so the default call makes a
        // unit whose extra sphere count was not touched.
        if (extraSphereCnt) u->setExtraSphereCnt(extraSphereCnt);
        UnitMstList::shared()->addObject(u);
        // The first element spells out std::pair so that the type of the other two braces can be
        // deduced from it.
        for (auto [lv, rate] : {std::pair{1, 0}, {25, 45}, {50, 100}}) {
            auto* g = new UnitGrowMst();
            // The growth rows repeat the unit's max level 50 and growth pattern 3; change either
            // on the unit and these rows no longer describe it.
            g->setMaxLv(50);
            g->setGrowType(3);
            g->setLv(lv);
            g->setGrowRate(rate);
            UnitGrowMstList::shared()->addObjectWithKey(g);
        }
        return u;
    }
    static void defineConstant(const std::string& name, const std::string& value) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(value);
        // The name serves twice, as the key and inside the row, and the two must stay equal.
        DefineMstList::shared()->addObject(name, d);
    }
    // Team level 1 with these capacities; the player at level 1.
    static void teamLevel(int unitCnt, int itemFrame, int sphereCnt) {
        auto* row = new TeamLvMst();
        row->setLv(1);
        row->setUnitCnt(unitCnt);
        row->setItemFrame(itemFrame);
        row->setSphereCnt(sphereCnt);
        // The key, the level inside the row and the player's level set below are all 1, so the
        // capacities apply to the player's current level.
        TeamLvMstList::shared()->addObject(1, row);
        UserTeamInfo::shared()->setLv(1);
    }
    static void balance(int type, int target, int value) {
        // A call makes a new row and does not look for an earlier balance of the same type and
        // target to change.
        auto* p = new UserPointInfo();
        p->setCommonType(type);
        p->setTargetID(target);
        p->setValue(value);
        UserPointInfoList::shared()->addObject(p);
    }
    static UserUnitInfo* addUserUnit(const std::string& userUnitID, int unitID, int summonerID = 1) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(userUnitID);
        u->setUnitID(unitID);
        u->setSummonerID(summonerID);
        UserUnitInfoList::shared()->addObject(u);
        return u;
    }
    // A deck of the kind with own units (ids) and guests ("g:5001").
    static void addDeck(int kind, int deckNo, std::initializer_list<const char*> members) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(kind);
        deck->setDeckNo(deckNo);
        // Copying each literal into a std::string gives the loop body rfind and substr.
        for (const std::string m : members) {
            auto* member = new UserPartyInfo();
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test: "g:5001" becomes guest "5001", while an own id with "g:" further in
            // stays an own unit.
            if (m.rfind("g:", 0) == 0) {
                member->setGuestID(m.substr(2));
            } else {
                member->setUserUnitID(m);
            }
            deck->addObject(member);
        }
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
};
