/*
 * Builds resource addresses and the query text added to links. Each requested parameter name is
 * looked up in the account, user and local save data, escaped and joined; the encoded form then
 * turns the whole text, with the current time, into one base64 string under the key from the
 * settings. The friend id helpers append the same kind of encoded string to an address that is
 * already built.
 */
#include "common/CommonUtils.h"

#include <curl/curl.h>

#include "base/Settings.h"
#include "player/LocalSaveData.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"

namespace {

std::string linkKey() { return engine::Settings::shared().get("device.link_param_key"); }

// An empty address stays empty rather than becoming "/".
std::string withSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

// The value a link parameter name carries; false when it adds nothing.
bool linkValue(const std::string& name, const CommonUtils::LinkGachaIds* gacha, bool encode, std::string& value) {
    const UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    const UserInfo* user = UserInfo::shared();
    const LocalSaveData* save = LocalSaveData::shared();
    if (name == "identityID") {
        value = account->getIdentityID();
        return !value.empty();
    }
    if (name == "mail") {
        // The address travels only inside an encoded link.
        value = account->getMailAddress();
        // The address is added only while the account has no identity ID; with one, the name is
        // left out.
        return encode && account->getIdentityID().empty() && !value.empty();
    }
    // The password never goes into a link.
    if (name == "pass") return false;
    if (name == "Platform") {
        value = std::to_string(CommonUtils::getTargetOs());
    } else if (name == "friendID") {
        value = user->getFriendID();
    } else if (name == "contact_id") {
        // The user's own contact ID comes first, and the local save stands in while that is empty.
        value = user->getContactID().empty() ? save->getContactID() : user->getContactID();
    } else if (name == "model") {
        value = CommonUtils::getDeviceName();
    } else if (name == "handle_name") {
        // The contact ID decides here too, not the handle name, so ID and name come from the same
        // source.
        value = user->getContactID().empty() ? save->getHandleName() : user->getHandleName();
    } else if (name == "gachaID") {
        value = gacha ? std::to_string(gacha->gachaId) : "";
    } else if (name == "gachaDetailID") {
        value = gacha ? std::to_string(gacha->gachaDetailId) : "";
    } else {
        // An unknown name still returns true, so it appears in the link with an empty value, as
        // "&name=".
        value.clear();
    }
    return true;
}

}  // namespace

std::string CommonUtils::getResourceUrl() { return withSlash(engine::Settings::shared().get("game.resource_url")); }

std::string CommonUtils::getResourceUrl(int type, const std::string& dir, const std::string& name) {
    return getResourceUrl() + getResourcePath(type, dir, name);
}

std::string CommonUtils::urlEncode(const std::string& text) {
    CURL* curl = curl_easy_init();
    if (!curl) return "";
    std::string out;
    // The escaped text is allocated by curl, so it is copied and then released with curl_free; on
    // failure the result stays empty.
    if (char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()))) {
        out = escaped;
        curl_free(escaped);
    }
    curl_easy_cleanup(curl);
    return out;
}

std::string CommonUtils::getUrlAddPrames(const std::vector<std::string>& names, bool encode, const LinkGachaIds* gacha) {
    if (names.empty()) return "";
    std::string params;
    for (const std::string& raw : names) {
        // Blanks are removed before the lookup, so a list cut from "mail, model" still matches
        // both names.
        const std::string name = strReplace(raw, " ", "");
        std::string value;
        if (!linkValue(name, gacha, encode, value)) continue;
        params += "&" + name + "=" + urlEncode(value);
    }
    // Every parameter starts with "&", so a lone gachaID of 12 gives "?&gachaID=12".
    if (!encode) return "?" + params;
    // The time goes in before encoding, so the same parameters give a different text from one
    // second to the next.
    params += "@" + std::to_string(getNowUnixTime());
    return "?" + encodeCStringForBase64(params, linkKey());
}

std::string CommonUtils::getUrlStringWithAddParams(const std::string& url, const std::vector<std::string>& names,
                                                   const std::string& encodeType, const LinkGachaIds* gacha) {
    return url + getUrlAddPrames(names, encodeType == "1", gacha);
}

void CommonUtils::addFriendIdString(std::string& url, const std::string& friendId) {
    // Only an address that already has this parameter gets the id; others are left unchanged.
    if (url.find("?friend_id=") == std::string::npos) return;
    url += encodeCStringForBase64(friendId + "@" + std::to_string(getNowUnixTime()), linkKey());
}

void CommonUtils::addFriendIdAndUniqIdString(std::string& url, const std::string& friendId, const std::string& uniqId) {
    url += encodeCStringForBase64(friendId + "@" + uniqId + "@" + std::to_string(getNowUnixTime()), linkKey());
}
