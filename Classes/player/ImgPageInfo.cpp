/*
 * Cuts the server's page texts into pictures and touch areas held by one shared object.
 */
#include "player/ImgPageInfo.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

ImgPageInfo* ImgPageInfo::shared() {
    static ImgPageInfo instance;
    return &instance;
}

void ImgPageInfo::parseImg(const std::string& text) { _imgList = CommonUtils::split(text, ","); }

void ImgPageInfo::parseLinkInfo(const std::string& text) {
    _linkInfoList.clear();
    for (const std::string& area : CommonUtils::split(text, "|")) {
        const std::vector<std::string> parts = CommonUtils::split(area, ",");
        // "10,20,300,40,news" has five parts and is kept; a key containing a comma would make six
        // and lose its area.
        if (parts.size() != 5) continue;
        _linkInfoList.push_back({text_numbers::readInt(parts[0]), text_numbers::readInt(parts[1]),
                                 text_numbers::readInt(parts[2]), text_numbers::readInt(parts[3]), parts[4]});
    }
}

void ImgPageInfo::clear() {
    _imgList.clear();
    _linkInfoList.clear();
}
