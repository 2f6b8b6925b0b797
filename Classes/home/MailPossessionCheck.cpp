/*
 * Decides from one table of content kinds whether a mail's contents fit, and applies or undoes a
 * single content on the device's stores. check runs the contents in order against a Trial, so what
 * an earlier content takes up is missing for a later one, while the stores are only read. apply
 * then writes the stores or the caller's receive maps, and undoOf has to be called before it,
 * because it captures the values as they stand. All of them find their table row through kindOf,
 * so a new kind starts with a row there.
 */
#include "home/MailPossessionCheck.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "master/DefineMst.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserPointInfo.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"

namespace {

// How a kind is tested before the mail is received.
enum class Test {
    NONE,       // never blocks
    RECEIVED,   // the box limit over the store plus the visit's receive map
    ITEM,       // the item's own maximum and the free frames
    BALANCE,    // the balance's limit
    DIAMONDS,   // the diamond maximum over the displayed diamonds
};

// What receiving it does on the device.
enum class Effect {
    NONE,
    MAP,            // the receive map of the row
    ADD_ITEM,       // UserItemInfoList::addItem
    ZOD,
    FRIEND_POINT,
    SP,             // of the content's function type
    ACHIEVE_POINT,
    ACTION_POINT,
    ARENA_TICKET,
    QUELHUN_ORB,
    DIAMONDS,
};

// One row per kind. map is a pointer to member that both Test::RECEIVED and Effect::MAP
// dereference without a null test, so a row using either must name a map; other rows leave it
// null.
struct ContentKind {
    int kind;
    const char* label;  // text key of the refusal's kind label, or null
    Test test;
    int bit;            // the misfit's bit (items: see itemBit)
    Effect effect;
    std::map<int, int> MailReceiveMaps::*map;
};

// Every content kind the present box knows; another kind neither blocks nor
// changes anything.
const ContentKind kKinds[] = {
    {10, "COMMON_TYPE_UNIT", Test::RECEIVED, MailPossessionCheck::BIT_UNITS, Effect::MAP, &MailReceiveMaps::units},
    {11, "COMMON_TYPE_ARMS", Test::RECEIVED, MailPossessionCheck::BIT_ARMS, Effect::MAP, &MailReceiveMaps::arms},
    {20, "COMMON_TYPE_ITEM", Test::ITEM, 0, Effect::ADD_ITEM, nullptr},
    {21, "COMMON_TYPE_SPHERE", Test::RECEIVED, MailPossessionCheck::BIT_NO_FRAME, Effect::MAP,
     &MailReceiveMaps::spheres},
    {22, "COMMON_TYPE_MATERIAL", Test::ITEM, 0, Effect::ADD_ITEM, nullptr},
    {23, "COMMON_TYPE_IMPORTANT_ITEM", Test::NONE, 0, Effect::NONE, nullptr},
    {30, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::ZOD, nullptr},
    {31, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::FRIEND_POINT, nullptr},
    {32, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::SP, nullptr},
    {33, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::ACHIEVE_POINT, nullptr},
    {40, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::ACTION_POINT, nullptr},
    {41, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::ARENA_TICKET, nullptr},
    {42, nullptr, Test::BALANCE, MailPossessionCheck::BIT_BALANCE, Effect::QUELHUN_ORB, nullptr},
    {90, nullptr, Test::DIAMONDS, MailPossessionCheck::BIT_BALANCE, Effect::DIAMONDS, nullptr},
};

// Linear search by kind number. The pointer refers to the constant table and stays valid, and null
// means an unknown kind, which the callers must test for.
const ContentKind* kindOf(int kind) {
    for (const ContentKind& row : kKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Callers add in long long first and clamp afterwards, so INT_MAX plus 1 stays at INT_MAX instead
// of overflowing.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The trial: what the contents tested so far would add, kept apart from the
// stores. A balance is keyed by kind and, for SP, the function type.
struct Trial {
    // Starts as a copy of the visit's maps, so units, arms and spheres from mails received earlier
    // in the visit already count.
    MailReceiveMaps maps;
    // Holds only the amounts added by the trial, each key starting at 0, not the balances
    // themselves.
    std::map<std::pair<int, int>, long long> balances;
    ItemUtils::PendingItems items;
    long long diamonds = 0;
};

// Whether the content fits, counting what the trial holds; a fitting content
// joins the trial. bit receives the misfit's bit.
bool fits(const ContentKind& row, const GetMailInfo_t& content, Trial& trial, int& bit) {
    // The content's summonerId serves as the function type throughout: as map key, as part of the
    // item key and as the SP target.
    const int functionType = content.summonerId;
    bit = row.bit;
    switch (row.test) {
        case Test::NONE: return true;
        case Test::RECEIVED: {
            // The amount counts for the later contents of the kind even when it does not fit.
            int& received = (trial.maps.*row.map)[functionType];
            // With 3 units in the map and a content of 2, the limit is tested for 5. If that fails
            // the 5 stays, so a later content of 1 is tested for 6 and is a misfit as well.
            received = clampToInt(static_cast<long long>(received) + content.count);
            return GameUtils::checkLimitCnt(row.kind, received, 0, functionType);
        }
        // Unlike the received kinds, an item that does not fit leaves the trial as it was, so a
        // later and smaller content can still fit.
        case Test::ITEM: {
            int reason = ItemUtils::INC_OK;
            if (!ItemUtils::isIncUserItem(row.kind, content.id, content.count, functionType, &reason, trial.items)) {
                // The table has no bit for items. Only INC_OVER_ITEM_MAX gives the item maximum
                // bit; every other reason is reported as a missing frame.
                bit = reason == ItemUtils::INC_OVER_ITEM_MAX ? MailPossessionCheck::BIT_ITEM_MAX
                                                              : MailPossessionCheck::BIT_NO_FRAME;
                return false;
            }
            // Recorded only after the test passed, so the next content is tested with this one
            // pending. A new key starts at 0.
            trial.items[std::make_tuple(row.kind, content.id, functionType)] += content.count;
            return true;
        }
        case Test::BALANCE: {
            // Only SP is split by function type. The other balances share key 0, so two Zod
            // contents of 600 and 500 are tested as 600 and then 1100, whatever their function
            // types.
            long long& added = trial.balances[{row.kind, row.effect == Effect::SP ? functionType : 0}];
            const long long sum = added + content.count;
            // A sum past int's range fits no limit the balance can hold.
            if (sum > INT_MAX || !GameUtils::checkLimitCnt(row.kind, clampToInt(sum), 0, functionType)) return false;
            // Stored only on success: a refused content takes no room from the ones after it.
            added = sum;
            return true;
        }
        case Test::DIAMONDS: {
            // Against the trial's own running value, as every other balance.
            const long long shown = UserDiamondInfoList::shared()->getDispDia() + trial.diamonds;
            // Reaching the maximum exactly is allowed. With 90 displayed, 5 in the trial and a
            // maximum of 100, a content of 5 fits and one of 6 does not.
            if (static_cast<long long>(content.count) + shown > DefineMstList::shared()->getMaxDiaCnt()) return false;
            trial.diamonds += content.count;
            return true;
        }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return true;
}

}  // namespace

MailPossessionCheck::Result MailPossessionCheck::check(const UserMailInfo* mail,
                                                       const std::vector<GetMailInfo_t>& contents,
                                                       const MailReceiveMaps& maps) {
    Result result;
    // The null test must come first, since getIsReceipt is called on the mail. misfits stays empty
    // on this exit, so a caller has to look at bits and not take an empty list to mean that
    // everything fits.
    if (!mail || mail->getIsReceipt() || contents.empty()) {
        result.bits = NOTHING_TO_RECEIVE;
        return result;
    }
    Trial trial;
    trial.maps = maps;
    for (const GetMailInfo_t& content : contents) {
        const ContentKind* row = kindOf(content.type);
        // Unknown kinds are passed over, so a mail holding nothing else ends with bits 0.
        if (!row) continue;
        int bit = 0;
        if (fits(*row, content, trial, bit)) continue;
        // The loop goes on after a misfit to collect them all. A refused unit content (32) and a
        // refused Zod content (2048) give 2080; two refused unit contents still give 32, but both
        // are listed in misfits.
        result.bits |= bit;
        result.misfits.push_back(content);
    }
    return result;
}

// Tests no limit here; that is the job of check, which has to run before the stores are changed.
// The two cases returning true are the ones whose value the header shows.
bool MailPossessionCheck::apply(const GetMailInfo_t& content, MailReceiveMaps& maps) {
    const ContentKind* row = kindOf(content.type);
    if (!row) return false;
    const int functionType = content.summonerId;
    UserPointInfoList* points = UserPointInfoList::shared();
    UserActionPointInfoList* timed = UserActionPointInfoList::shared();
    // The timed balances are set to a whole new value rather than raised by an amount, so the sum
    // is made here and clamped to int.
    const auto raised = [&content](int current) { return clampToInt(static_cast<long long>(current) + content.count); };
    switch (row->effect) {
        case Effect::NONE: return false;
        case Effect::MAP: {
            // Same map and key as in fits, so a later check given these maps counts this content.
            // A function type not yet in the map starts at 0.
            int& received = (maps.*row->map)[functionType];
            received = clampToInt(static_cast<long long>(received) + content.count);
            return false;
        }
        case Effect::ADD_ITEM:
            UserItemInfoList::shared()->addItem(row->kind, content.id, content.count, functionType);
            return false;
        case Effect::ZOD: points->incZod(content.count); return true;
        case Effect::FRIEND_POINT: points->incFriendPoint(content.count); return false;
        case Effect::SP: points->incSP(content.count, functionType); return false;
        case Effect::ACHIEVE_POINT: points->incAchievePoint(content.count); return false;
        case Effect::ACTION_POINT: timed->setActionPoint(raised(timed->getActionPoint())); return false;
        case Effect::ARENA_TICKET: timed->setArenaTicket(raised(timed->getArenaTicket())); return false;
        case Effect::QUELHUN_ORB: timed->setQuelhunOrbNum(raised(timed->getQuelhunOrbNum())); return false;
        case Effect::DIAMONDS: UserDiamondInfoList::shared()->incDispDia(content.count); return true;
    }
    return false;
}

// Returns an empty function for an unknown kind and for kinds that change no store. Calling an
// empty std::function throws, so the caller must test it first.
std::function<void()> MailPossessionCheck::undoOf(const GetMailInfo_t& content) {
    const ContentKind* row = kindOf(content.type);
    if (!row) return {};
    const int functionType = content.summonerId;
    UserActionPointInfoList* timed = UserActionPointInfoList::shared();
    // Reads the value now and captures it by copy, so the closure outlives this call. Undoing sets
    // the old value instead of subtracting: with Zod at 500, contents of 200 and 300 lead to 700
    // and 1000, and their undos must run last to first (700, then 500), or the balance ends at
    // 700.
    const auto point = [](int type, int target) -> std::function<void()> {
        const int before = UserPointInfoList::shared()->getValue(type, target);
        return [type, target, before] { UserPointInfoList::shared()->setValue(type, before, target); };
    };
    switch (row->effect) {
        case Effect::NONE:
        case Effect::MAP: return {};
        case Effect::ADD_ITEM: {
            const UserItemInfo* stack =
                UserItemInfoList::shared()->getObjectWithSummnerId(row->kind, content.id, functionType);
            // A stack the receipt makes holds nothing once it is put back.
            const int before = stack ? stack->getPossessionCnt() : 0;
            const int kind = row->kind, id = content.id;
            return [kind, id, functionType, before] {
                // Looked up again when the undo runs instead of keeping the earlier pointer, since
                // the stack may not have existed before apply. If there is none now, nothing needs
                // putting back.
                UserItemInfo* now = UserItemInfoList::shared()->getObjectWithSummnerId(kind, id, functionType);
                if (now) now->setPossessionCnt(before);
            };
        }
        case Effect::ZOD: return point(UserPointInfoList::ZOD, 0);
        case Effect::FRIEND_POINT: return point(UserPointInfoList::FRIEND_POINT, 0);
        case Effect::SP: return point(UserPointInfoList::SP, functionType);
        case Effect::ACHIEVE_POINT: return point(UserPointInfoList::ACHIEVE_POINT, 0);
        case Effect::ACTION_POINT: {
            const int before = timed->getActionPoint();
            return [before] { UserActionPointInfoList::shared()->setActionPoint(before); };
        }
        case Effect::ARENA_TICKET: {
            const int before = timed->getArenaTicket();
            return [before] { UserActionPointInfoList::shared()->setArenaTicket(before); };
        }
        case Effect::QUELHUN_ORB: {
            const int before = timed->getQuelhunOrbNum();
            return [before] { UserActionPointInfoList::shared()->setQuelhunOrbNum(before); };
        }
        case Effect::DIAMONDS: {
            const int before = UserDiamondInfoList::shared()->getDispDia();
            return [before] { UserDiamondInfoList::shared()->setDispDia(before); };
        }
    }
    return {};
}

// Null has two causes: the kind is unknown, or its row has no label, as with the balances and
// diamonds.
const char* MailPossessionCheck::kindLabelKey(int kind) {
    const ContentKind* row = kindOf(kind);
    return row ? row->label : nullptr;
}

// Kind 23 is in the table but has Test::NONE, so it gives false just as an unknown kind does.
bool MailPossessionCheck::isTestedKind(int kind) {
    const ContentKind* row = kindOf(kind);
    return row && row->test != Test::NONE;
}
