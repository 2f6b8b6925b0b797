// The triggers a battle has spent, as the text a suspended battle keeps, and
// the triggers found again by their tags.
#include <string>
#include <vector>

#include "base/Log.h"
#include "common/TextNumbers.h"
#include "script/Script.h"

namespace {

const char* const kTag = "CScript";
const char kTagForm[] = "TAG";
const char kIndexForm[] = "IDX";
const char kTagKey[] = "msg=";

}  // namespace

std::string CScript::triggerTag(const CScriptCmd& cmd) {
    const size_t at = cmd.text.find(kTagKey);
    if (at == std::string::npos) return std::string();
    const size_t from = at + sizeof(kTagKey) - 1;
    const size_t end = cmd.text.find(',', from);
    return cmd.text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

CScript::CScriptCmd* CScript::GetTrgEvtFromTag(const std::string& tag) const {
    for (const auto& head : _trgList)
        if (triggerTag(*head) == tag) return head.get();
    return nullptr;
}

std::string CScript::makeTrgEvtDisableList() {
    std::string list;
    for (size_t i = 0; i < _trgList.size(); ++i) {
        const CScriptCmd& head = *_trgList[i];
        if (!(head.flags & kCmdFired)) continue;
        if (!list.empty()) list += ",";
        // A one-letter tag may be shared by chance; the place is exact. A tag
        // an earlier trigger also has would come back as that one: the
        // spent trigger would fire again and the other never.
        const std::string tag = triggerTag(head);
        if (tag.size() > 1 && GetTrgEvtFromTag(tag) == &head) list += std::string(kTagForm) + ":" + tag;
        else list += std::string(kIndexForm) + ":" + std::to_string(i);
    }
    _trgEvtDisableList = list;
    return list;
}

void CScript::loadTrgEvtDisableList(const std::string& list) {
    for (const std::string& item : string_split(list, ",")) {
        const std::vector<std::string> parts = string_split(item, ":");
        if (parts.size() < 2) continue;
        if (parts[0] == kTagForm) {
            if (CScriptCmd* head = GetTrgEvtFromTag(parts[1])) head->flags |= kCmdFired;
            continue;
        }
        // Any other form reads as an index. The text comes back from the
        // device's store: one that is not a whole number names no trigger
        // (read by its leading digits, "IDX:abc" would spend the first one).
        int index = 0;
        if (!text_numbers::readWholeInt(parts[1], &index) || index < 0 ||
            index >= static_cast<int>(_trgList.size())) {
            ENGINE_LOGW(kTag, "trigger-disable item ignored: %s", item.c_str());
            continue;
        }
        _trgList[static_cast<size_t>(index)]->flags |= kCmdFired;
    }
}
