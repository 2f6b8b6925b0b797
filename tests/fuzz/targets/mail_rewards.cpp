// A mail's reward text as the mail reply carries it (MailUtil's readers): the
// first byte is the mail's summoner field and kind, the rest the text. Every
// entry is read, named and given its icon as the present box does; entries
// follow the text's pieces, and a type that reads nothing holds no id or count.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SummonerMst.h"
#include "master/SwitchMst.h"
#include "player/UserMailInfo.h"
#include "rules/MailUtil.h"
#include "ui/TextManager.h"

namespace {

// A few rows the names are looked up in, as a downloaded game has them.
void addRows() {
    TextManager::shared()->addLines({"MULTIPLY,x", "COMMON_TYPE_ZOD,Zod", "COMMON_TYPE_SP,SP",
                                     "COMMON_TYPE_ARCHIVE_POINT,Fame"});
    auto* item = new ItemMst();
    item->setItemID(1);
    item->setName("Potion");
    ItemMstList::shared()->addObject(1, item);
    auto* summoner = new SummonerMst();
    summoner->setSummonerID(1);
    summoner->setSummonerName("Hero");
    SummonerMstList::shared()->addObject(1, summoner);
    auto* sw = new SwitchMst();
    sw->setSwitchID(1);
    sw->setDescription("Gate");
    SwitchMstList::shared()->addObject(1, sw);
    auto* fame = new DefineMst();
    fame->setName("ARCHIVE_COUNTER_ID_FAME");
    fame->setValue("3");
    DefineMstList::shared()->addObject(fame->getName(), fame);
}

bool readsNothing(int type) {
    switch (type) {
        case 10: case 11: case 20: case 21: case 22: case 23: case 30: case 31: case 32: case 33:
        case 40: case 41: case 42: case 50: case 90: case 98: case 99: return false;
        default: return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), addRows(), true);
    (void)ready;
    if (size == 0) return 0;
    const int summoner = static_cast<int8_t>(data[0]) >> 1;
    const int kind = (data[0] & 1) + 1;
    const std::string text = tv2fuzz::text(data + 1, size - 1);

    auto* mail = new UserMailInfo();
    mail->setPresentCount(summoner);
    mail->setMailType(kind);
    mail->setPresentInfo(text);

    const std::vector<GetMailInfo_t> entries = MailUtil::getItemParamFromTargetInfo(mail);
    const std::vector<std::string> pieces = CommonUtils::split(text, ",");
    if (!entries.empty() && entries.size() != pieces.size()) __builtin_trap();
    if (entries.empty() && !pieces.front().empty()) __builtin_trap();
    const int expectedSummoner = summoner == 0 ? 1 : summoner;
    for (const GetMailInfo_t& e : entries) {
        if (e.summonerId != expectedSummoner) __builtin_trap();
        if (readsNothing(e.type) && (e.id != 0 || e.count != 0)) __builtin_trap();
        (void)MailUtil::getMailName(e);
        if (MailUtil::getRewardIconFileName(e).empty()) __builtin_trap();
    }
    const GetMailInfo_t first = MailUtil::getMailInfoFromUserMail(mail);
    if (!entries.empty() && (first.type != entries[0].type || first.count != entries[0].count)) __builtin_trap();
    const std::string icon = MailUtil::getMailIconFileName(mail);
    if (!icon.empty() && icon != "treasurebox_large.png" && icon != "mail_large.png") __builtin_trap();

    mail->release();
    tv2fuzz::drainPool();
    return 0;
}
