#include "script/ScriptResMng.h"

#include "player/UserInfo.h"
#include "player/UserPetInfoList.h"
#include "common/ParamList.h"
#include "core/Node.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"

// --- named registry -------------------------------------------------------------

COpeNodeIf::~COpeNodeIf() = default;

bool COpeNodeIf::setNode(engine::Node* node, uint32_t) {
    if (_node) return false;
    _node = node;
    return true;
}

engine::Node* COpeNodeIf::getNode(uint32_t) const { return _node.get(); }

COpeNode_GameSprite::~COpeNode_GameSprite() {
    if (_node && _node->getParent()) _node->removeFromParentAndCleanup(true);
}

CScriptResMng::~CScriptResMng() = default;

namespace {

template <class Entry>
int registerEntry(std::unordered_map<std::string, engine::RefPtr<COpeNodeIf>>& entries, const std::string& name,
                  engine::Node* node, uint32_t kind) {
    if (entries.count(name)) return 0;
    if (!node) return 1;
    auto* entry = new Entry();
    entry->setNode(node, kind);
    entry->setKind(kind);
    entries.emplace(name, engine::adoptRef<COpeNodeIf>(entry));  // the map holds it
    return 1;
}

}  // namespace

int CScriptResMng::setGSprite(const std::string& name, engine::Node* sprite, uint32_t kind, uint32_t tag) {
    if (!sprite) return _entries.count(name) ? 0 : 1;
    return registerEntry<COpeNode_GameSprite>(_entries, name, sprite, kind | tag);
}

int CScriptResMng::setWNode(const std::string& name, engine::Node* node, uint32_t kind, uint32_t tag) {
    return registerEntry<COpeNodeIf>(_entries, name, node, kind | tag);
}

COpeNodeIf* CScriptResMng::getCOpeNodeIf(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second.get();
}

void CScriptResMng::delGSprite(const std::string& name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) return;
    engine::Node* node = it->second->getNode();
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
    _entries.erase(it);
}

void CScriptResMng::clrGSpriteALL() {
    for (auto& entry : _entries) {
        engine::Node* node = entry.second->getNode();
        if (node && node->getParent()) node->removeFromParentAndCleanup(true);
    }
    _entries.clear();
}

int CScriptResMng::clrGSpriteGSTP(uint32_t categories) {
    int erased = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        uint32_t kind = it->second->getKind();
        bool protectedEntry = (kind & 0x80000000u) != 0;
        if (!protectedEntry && (categories == 0 || ((kind >> 16) & (categories >> 16)) != 0)) {
            it = _entries.erase(it);
            ++erased;
        } else {
            ++it;
        }
    }
    return erased;
}

std::string CScriptResMng::cleanValue(const std::string& value) {
    static const std::string kDelimiters = "*#,:$&<>";
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        if (kDelimiters.find(c) == std::string::npos) out.push_back(c);
    return out;
}

std::string CScriptResMng::Replace(const std::string& text) {
    ParamList* params = ParamList::shared();
    params->setValue("<rep_handlename>", UserInfo::shared()->getHandleName());
    params->setValue("<rep_myguardian>", UserPetInfoList::shared()->getNickname());
    std::string out = text;
    for (const std::string& key : params->allKeys()) {
        // Only placeholders: a plain key ("unit", "count") written in a
        // script is a file name or a command word, never a value.
        std::string placeholder = key;
        if (key.size() < 2 || key.front() != '<' || key.back() != '>') placeholder = "<" + key + ">";
        out = CommonUtils::strReplace(out, placeholder, cleanValue(params->getValue(key)));
    }
    return CommonUtils::strReplace(out, "PARAM,id=", "PARAM_ID_");
}

int CScriptResMng::search(const std::string& text, const std::string& pattern, int from) {
    if (from < 0) from = 0;
    if (static_cast<size_t>(from) > text.size()) return -1;
    size_t at = text.find(pattern, static_cast<size_t>(from));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CScriptResMng::getCentreStr(std::string& out, const std::string& text, const std::string& open,
                                const std::string& close, int from) {
    int start = search(text, open, from);
    if (start < 0) return -1;
    int begin = start + static_cast<int>(open.size());
    int end = search(text, close, begin);
    if (end < 0) return -1;
    out = text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
    return end;
}

int CScriptResMng::getCentreInt(int& value, const std::string& text, const std::string& open,
                                const std::string& close, int from) {
    std::string s;
    int at = getCentreStr(s, text, open, close, from);
    if (at >= 0 && !s.empty()) value = scriptInt(s);
    return at;
}

int CScriptResMng::getCentreFlg(bool& flag, const std::string& text, const std::string& open,
                                const std::string& close, int from) {
    std::string s;
    int at = getCentreStr(s, text, open, close, from);
    if (at >= 0) {
        if (s == "true") flag = true;
        else if (s == "false") flag = false;
    }
    return at;
}

std::vector<std::string> string_split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces = text_lists::splitKeepEmpty(text, separator);
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

int scriptInt(const std::string& text) { return text_numbers::readInt(text); }

float scriptFloat(const std::string& text) { return text_numbers::readFloat(text); }

int scriptLayerOrder(int z) {
    if (z > 200) return 600;
    if (z < -200) return 200;
    return z + 400;
}
