#include "script/ScriptResMng.h"

#include <cstdlib>
#include <sstream>

#include "player/UserInfo.h"
#include "player/UserPetInfoList.h"
#include "rules/ParamList.h"
#include "scene/CommonUtils.h"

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
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    if (separator.empty()) return {text};
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

int scriptInt(const std::string& text) {
    std::istringstream in(text);
    long long v = 0;
    if (!(in >> v)) return 0;
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483647LL - 1) return -2147483647 - 1;
    return static_cast<int>(v);
}

float scriptFloat(const std::string& text) {
    std::istringstream in(text);
    float v = 0.0f;
    if (!(in >> v)) return 0.0f;
    return v;
}

int scriptLayerOrder(int z) {
    if (z > 200) return 600;
    if (z < -200) return 200;
    return z + 400;
}
