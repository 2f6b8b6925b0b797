// A mail's contents text as the mail reply carries it, through the present
// box's possession check (the first byte gives the mail's function type, its
// receive state and the units the visit has already received). The check is
// a trial: every count and balance of the stores reads the same after each
// run as before, the receive maps too; its bits are the known ones, and the
// misfits are contents of the mail, none when everything fits. The refusal
// names each misfit as the detail dialog does.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "home/MailPossessionCheck.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/MailUtil.h"

namespace {

void define(const char* name, const char* value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// A world like the demo player's: balances near and far from their caps, an
// item stack, a small box of frames and units.
void addWorld() {
    define("MAX_ZOD_CNT", "999999999");
    define("MAX_FRIEND_POINT_CNT", "1000");
    define("MAX_SP_CNT", "500");
    define("MAX_ACHIEVEMENT_P_CNT", "100");
    define("MAX_DIA_CNT", "99999");
    define("MAX_ITEM_CNT", "99");
    define("MAX_MATERIAL_ITEM_CNT", "99");
    const std::pair<int, int> balances[] = {{30, 999999500}, {31, 40}, {33, 99}};
    for (const auto& [type, value] : balances) {
        auto* p = new UserPointInfo();
        p->setCommonType(type);
        p->setValue(value);
        UserPointInfoList::shared()->addObject(p);
    }
    auto* sp = new UserPointInfo();
    sp->setCommonType(32);
    sp->setTargetID(1);
    sp->setValue(10);
    UserPointInfoList::shared()->addObject(sp);
    for (int type : {40, 41, 42}) {
        auto* r = new UserActionPointInfo();
        r->setCommonType(type);
        r->setPoint(5);
        r->setMaxPoint(20);
        UserActionPointInfoList::shared()->addObject(type, r);
    }
    UserDiamondInfoList::shared()->setDispDia(30);
    auto* item = new ItemMst();
    item->setItemID(1);
    item->setFrameLimit(10);
    ItemMstList::shared()->addObject(1, item);
    auto* material = new ElementItemMst();
    material->setItemID(2);
    material->setFrameLimit(5);
    ElementItemMstList::shared()->addObject(2, material);
    UserItemInfoList::shared()->addItem(20, 1, 7, 1);
    auto* row = new TeamLvMst();
    row->setLv(1);
    row->setUnitCnt(5);
    row->setArmsCnt(3);
    row->setItemFrame(3);
    row->setSphereCnt(2);
    TeamLvMstList::shared()->addObject(1, row);
    UserTeamInfo::shared()->setLv(1);
}

struct Holdings {
    std::vector<long long> values;
    bool operator!=(const Holdings& o) const { return values != o.values; }
};

Holdings holdings() {
    const UserPointInfoList* p = UserPointInfoList::shared();
    const UserActionPointInfoList* a = UserActionPointInfoList::shared();
    Holdings h;
    h.values = {p->getZod(), p->getFriendPoint(), p->getSP(1), p->getSP(2), p->getAchievePoint(),
                a->getActionPoint(), a->getArenaTicket(), a->getQuelhunOrbNum(),
                UserDiamondInfoList::shared()->getDispDia(), UserDiamondInfoList::shared()->getDiaCnt(),
                UserUnitInfoList::shared()->getCountFromSummonerID(1, true)};
    for (int kind : {20, 21, 22, 23}) {
        const auto stacks = UserItemInfoList::shared()->getList(kind);
        h.values.push_back(static_cast<long long>(stacks.size()));
        for (const UserItemInfo* s : stacks) {
            h.values.push_back(s->getItemId());
            h.values.push_back(s->getPossessionCnt());
            h.values.push_back(s->getFrameCnt());
        }
    }
    return h;
}

constexpr int kKnownBits = MailPossessionCheck::BIT_ITEM_MAX | MailPossessionCheck::BIT_NO_FRAME |
                           MailPossessionCheck::BIT_UNITS | MailPossessionCheck::BIT_ARMS |
                           MailPossessionCheck::BIT_BALANCE;

bool isContent(const GetMailInfo_t& m, const std::vector<GetMailInfo_t>& contents) {
    for (const GetMailInfo_t& c : contents) {
        if (c.type == m.type && c.id == m.id && c.count == m.count && c.summonerId == m.summonerId) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), addWorld(), true);
    (void)ready;
    if (size == 0) return 0;
    const int functionType = data[0] & 3;        // 0 reads as 1
    const int receiveType = (data[0] >> 2) & 3;  // 2 received
    const int earlierUnits = data[0] >> 4;
    const std::string text = tv2fuzz::text(data + 1, size - 1);

    auto* mail = new UserMailInfo();
    mail->setPresentCount(functionType);
    mail->setMailType(2);
    mail->setPresentInfo(text);
    mail->setReceiveType(receiveType);
    const std::vector<GetMailInfo_t> contents = MailUtil::getItemParamFromTargetInfo(mail);
    MailReceiveMaps maps;
    if (earlierUnits) maps.units[functionType == 0 ? 1 : functionType] = earlierUnits;
    const MailReceiveMaps mapsBefore = maps;
    const Holdings before = holdings();

    const MailPossessionCheck::Result result = MailPossessionCheck::check(mail, contents, maps);

    if (holdings() != before) __builtin_trap();
    if (!(maps == mapsBefore)) __builtin_trap();
    if (receiveType == 2 || contents.empty()) {
        if (result.bits != MailPossessionCheck::NOTHING_TO_RECEIVE || !result.misfits.empty()) __builtin_trap();
    } else {
        if ((result.bits & ~kKnownBits) != 0) __builtin_trap();
        if ((result.bits == 0) != result.misfits.empty()) __builtin_trap();
        if (result.misfits.size() > contents.size()) __builtin_trap();
        for (const GetMailInfo_t& misfit : result.misfits) {
            if (!isContent(misfit, contents)) __builtin_trap();
            if (!MailPossessionCheck::isTestedKind(misfit.type)) __builtin_trap();
            // The refusal's line of the misfit.
            (void)MailUtil::getMailName(misfit);
            (void)MailPossessionCheck::kindLabelKey(misfit.type);
        }
    }

    mail->release();
    tv2fuzz::drainPool();
    return 0;
}
