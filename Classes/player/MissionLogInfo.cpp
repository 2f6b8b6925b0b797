/*
 * Writes the mission's speech and skill logs as single texts and rebuilds the lists from them. An
 * entry is its fields joined by ":", and entries are joined by ","; free texts are escaped before
 * joining and unescaped only after splitting, so a separator inside them does not cut an entry.
 * Fields are known by position alone, so getCsv and loadCsv of a list must change together. Each
 * list is one shared object, and loading replaces what it held.
 */
#include "player/MissionLogInfo.h"

#include "common/LogUtils.h"
#include "common/ResponseData.h"
#include "common/SuspendUtils.h"
#include "common/TextLists.h"

namespace {

// The separators of the log texts, escaped inside their texts (the speech
// log's three, the skill log's user unit id).
constexpr std::string_view kSerifSpecial = ",:";

// Empty fields still get their separators, so {"1", "", "3"} gives "1::3" and the positions hold.
std::string joinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ':';
        out += fields[i];
    }
    return out;
}

// The ":"-split entries of a log text; none for "none".
template <class Visit>
void forEachEntry(const std::string& text, Visit visit) {
    if (text == "none") return;
    // Empty entries are dropped but empty fields are kept. "1:2::hi:4:" still has six fields, with
    // an empty name and path; dropping them would shift the rest.
    for (const std::string& entry : text_lists::splitDropEmpty(text, ",")) visit(text_lists::splitKeepEmpty(entry, ":"));
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as it would match at every
    // step and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

MissionSerifLogInfoList* MissionSerifLogInfoList::shared() {
    static MissionSerifLogInfoList* instance = new MissionSerifLogInfoList();
    return instance;
}

std::string MissionSerifLogInfoList::getCsv() const {
    std::string out;
    for (const MissionSerifLogInfo* e : *this) {
        if (!out.empty()) out += ',';
        out += joinFields({std::to_string(e->getDispWave()), std::to_string(e->getDispTurn()),
                           SuspendUtils::escapeText(e->getName(), kSerifSpecial),
                           SuspendUtils::escapeText(e->getMessage(), kSerifSpecial),
                           std::to_string(e->getLogEntryNo()),
                           SuspendUtils::escapeText(e->getThumPath(), kSerifSpecial)});
    }
    if (out.empty()) out = EMPTY_TEXT;
    // The check sees the finished text, and a refusal gives up the whole log, not single entries.
    if (!LogUtils::errSuspendSaveCheck("MissionSerifLogInfoList", out)) return EMPTY_TEXT;
    return out;
}

void MissionSerifLogInfoList::loadCsv(const std::string& text) {
    removeAllObjects();
    forEachEntry(text, [this](const std::vector<std::string>& f) {
        // Field 5 is the highest one read, so a shorter entry is skipped while the others still
        // load; extra fields are ignored.
        if (f.size() < 6) return;
        auto* e = new MissionSerifLogInfo();
        e->setDispWave(ResponseData::toInt(f[0]));
        e->setDispTurn(ResponseData::toInt(f[1]));
        e->setName(SuspendUtils::unescapeText(f[2]));
        e->setMessage(SuspendUtils::unescapeText(f[3]));
        e->setLogEntryNo(ResponseData::toInt(f[4]));
        e->setThumPath(SuspendUtils::unescapeText(f[5]));
        addObject(e);
    });
}

MissionSkillLogInfoList* MissionSkillLogInfoList::shared() {
    static MissionSkillLogInfoList* instance = new MissionSkillLogInfoList();
    return instance;
}

int MissionSkillLogInfoList::getLastWaveNum() const {
    // Starting at 0 makes an empty log report wave 0.
    int last = 0;
    for (const MissionSkillLogInfo* e : *this) last = std::max(last, e->getDispWave());
    return last;
}

std::vector<engine::RefPtr<MissionSkillLogInfo>> MissionSkillLogInfoList::getListWithWaveAndTurn(int wave,
                                                                                                 int turn) const {
    return pick([wave, turn](const MissionSkillLogInfo* e) {
        return e->getDispWave() == wave && e->getDispTurn() == turn;
    });
}

std::string MissionSkillLogInfoList::getCsv() const {
    std::string out;
    for (const MissionSkillLogInfo* e : *this) {
        if (!out.empty()) out += ',';
        // The user unit id is the one text among these fields and the only one escaped; decimal
        // numbers cannot contain a separator.
        out += joinFields({std::to_string(e->getDispWave()), std::to_string(e->getDispTurn()),
                           std::to_string(e->getMonsterID()), std::to_string(e->getMonsterIndex()),
                           SuspendUtils::escapeText(e->getUserUnitID(), kSerifSpecial),
                           std::to_string(e->getUserUnitIndex()),
                           std::to_string(e->getSkillID()), std::to_string(e->getMonsterElement()),
                           std::to_string(e->getLogEntryNo())});
    }
    return out.empty() ? EMPTY_TEXT : out;
}

void MissionSkillLogInfoList::loadCsv(const std::string& text) {
    removeAllObjects();
    forEachEntry(text, [this](const std::vector<std::string>& f) {
        // Nine fields, as getCsv writes them; an entry with fewer is left out.
        if (f.size() < 9) return;
        auto* e = new MissionSkillLogInfo();
        e->setDispWave(ResponseData::toInt(f[0]));
        e->setDispTurn(ResponseData::toInt(f[1]));
        e->setMonsterID(ResponseData::toInt(f[2]));
        e->setMonsterIndex(ResponseData::toInt(f[3]));
        e->setUserUnitID(SuspendUtils::unescapeText(f[4]));
        e->setUserUnitIndex(ResponseData::toInt(f[5]));
        e->setSkillID(ResponseData::toInt(f[6]));
        e->setMonsterElement(ResponseData::toInt(f[7]));
        e->setLogEntryNo(ResponseData::toInt(f[8]));
        addObject(e);
    });
}

// Replaces line breaks with a marker that codeReriteStoN turns back. Text that already holds the
// marker would come back with a line break in its place, so it must not occur in the input.
std::string MissionSkillLogInfoList::codeReriteNtoS(const std::string& text) { return replaceAll(text, "\n", "<xxx>"); }

std::string MissionSkillLogInfoList::codeReriteStoN(const std::string& text) { return replaceAll(text, "<xxx>", "\n"); }
