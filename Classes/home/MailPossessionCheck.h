#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/MailUtil.h"

class UserMailInfo;

// Units, arms and spheres received during one visit of the present box, by
// function type: the server adds them to the stores later, so the boxes'
// limits count them on top of what the stores hold.
struct MailReceiveMaps {
    std::map<int, int> units;
    std::map<int, int> arms;
    std::map<int, int> spheres;

    bool operator==(const MailReceiveMaps& other) const {
        return units == other.units && arms == other.arms && spheres == other.spheres;
    }
    bool empty() const { return units.empty() && arms.empty() && spheres.empty(); }
};

// Whether the player's boxes and balances can take a mail's contents, and
// what receiving one content does on the device. The check is a trial on
// copies of the counts and balances it touches: it never writes a store or
// the receive maps, so no exit leaves them changed.
class MailPossessionCheck {
public:
    MailPossessionCheck() = delete;

    // The result: NOTHING_TO_RECEIVE for a received mail or one without
    // contents, else the bits of the misfits (0 when everything fits).
    static constexpr int NOTHING_TO_RECEIVE = 1;
    static constexpr int BIT_ITEM_MAX = 8;
    static constexpr int BIT_NO_FRAME = 16;
    static constexpr int BIT_UNITS = 32;
    static constexpr int BIT_ARMS = 64;
    static constexpr int BIT_BALANCE = 2048;

    struct Result {
        int bits = 0;
        // The contents that do not fit, in content order.
        std::vector<GetMailInfo_t> misfits;
    };

    static Result check(const UserMailInfo* mail, const std::vector<GetMailInfo_t>& contents,
                        const MailReceiveMaps& maps);

    // Applies one received content to the device's stores and the maps (the
    // table of kinds says how; a kind it does not know changes nothing).
    // True when the header shows what changed (Zod, diamonds).
    static bool apply(const GetMailInfo_t& content, MailReceiveMaps& maps);
    // Taken before apply: puts the stores apply changes for this content back
    // as they are now (the visit's receive maps are left alone).
    static std::function<void()> undoOf(const GetMailInfo_t& content);

    // The text key of the kind's label in the refusal, or null.
    static const char* kindLabelKey(int kind);
    // Whether the kind is tested against a limit at all.
    static bool isTestedKind(int kind);
};
