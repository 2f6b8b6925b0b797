#include "player/UserTeamInfo.h"

#include "master/ColorMst.h"
#include "scene/CommonUtils.h"

UserTeamInfo* UserTeamInfo::shared() {
    // Lives for the process; its one reference is never given up.
    static UserTeamInfo* instance = new UserTeamInfo();
    return instance;
}

UserTeamInfo::UserTeamInfo() : _titleColorID(ColorMstList::getDefaultColorID()) {}

void UserTeamInfo::setTitleInfo(const std::string& text) {
    _titleInfo = text;
    setTitleInfoAtVectorData(text);
}

void UserTeamInfo::setTitleInfoAtVectorData(const std::string& text) {
    _titleList.clear();
    for (const std::string& piece : CommonUtils::split(text, ",")) {
        if (!piece.empty()) _titleList.push_back(CommonUtils::toInt(piece));
    }
}

std::string UserTeamInfo::convertTitleInfoCSV(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ",";
        out += std::to_string(list[i]);
    }
    return out;
}

std::string UserTeamInfo::deleteNewLineMessage(const std::string& text) {
    std::string out = CommonUtils::strReplace(text, "<br>", "");
    out = CommonUtils::strReplace(out, "\n", "");
    return CommonUtils::strReplace(out, "\r", "");
}

void UserTeamInfo::replatceNewLineMessage() { _message = CommonUtils::strReplace(_message, "<br>", "\n"); }

std::string UserTeamInfo::getReplatceNewLineMessage() const {
    return CommonUtils::strReplace(CommonUtils::strReplace(_message, "\n", "<br>"), "\r", "<br>");
}

void UserTeamInfo::reset() {
    // Not by assignment: the one instance is a reference-counted object.
    _lv = 0;
    _lvUpFlg = false;
    _exp = 0;
    _extUnitCnt = _extFriendCnt = _extArmsCnt = _extItemFrame = _extSphereCnt = 0;
    for (int& v : _teamParam) v = 0;
    _summonerHair = 0;
    _summonerSex = 0;
    _titleInfo.clear();
    _titleList.clear();
    _titleColorID = ColorMstList::getDefaultColorID();
    _reinInfo.clear();
    _message.clear();
    _profileInfo.clear();
    _profileChangedFlg = false;
    _arenaRankID.clear();
    _friendNum = 0;
    _followNum = 0;
    _followerNum = 0;
    _rankupFlg = false;
}
