/*
 * Gathers a request's JSON groups, turns them into the text to send and keeps the steps that undo
 * its local effects. Groups are written in the order they were added; getPlainBody() joins them,
 * and getSendData() encodes that body and wraps it with a header. getSendData() does not call
 * create(), so the body has to be built first.
 */
#include "protocol/BaseRequest.h"

#include "base/Settings.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "player/UserInfo.h"
#include "common/ProtocolBridge.h"

namespace {

BaseRequest::TutorialEndCheck& tutorialEndCheck() {
    // One check serves all requests, and it stays empty until setTutorialEndCheck() is called.
    static BaseRequest::TutorialEndCheck check;
    return check;
}

}  // namespace

BaseRequest::~BaseRequest() = default;

void BaseRequest::setTutorialEndCheck(TutorialEndCheck check) {
    tutorialEndCheck() = std::move(check);
}

void BaseRequest::create() {
    if (_bodyCreated) return;
    // Set before createBody(), so a nested or repeated call cannot add the groups twice.
    _bodyCreated = true;
    createBody();
}

std::string BaseRequest::getEncodeKey() const {
    return engine::Settings::shared().get("game.request_key." + getRequestID());
}

int BaseRequest::getParentResourceVersion() const {
    return ResourceVersionMstList::shared()->getParentResourceVersion();
}

int BaseRequest::getParentMstVersion() const {
    return VersionInfoList::shared()->getParentMstVersion();
}

JsonGroup* BaseRequest::addGroup(const std::string& tag) {
    // The group lives on the heap, so the returned pointer stays good when _groups grows.
    _groups.push_back(std::make_shared<JsonGroup>(tag));
    return _groups.back().get();
}

void BaseRequest::addGroup(std::shared_ptr<JsonGroup> group) {
    // Null is dropped here because getPlainBody() dereferences each entry untested.
    if (group) _groups.push_back(std::move(group));
}

std::string BaseRequest::getPlainBody() const {
    std::string body = "{";
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (i) body += ',';
        _groups[i]->appendSendData(&body);
    }
    body += '}';
    return body;
}

std::string BaseRequest::getSendData() {
    std::string out = "{\"F4q6i9xe\":{\"aV6cLn3v\":\"";
    out += std::to_string(getObjectSerial());
    out += "\",\"Hhgi79M1\":\"";
    appendJsonEscaped(&out, getRequestID());
    out += '"';
    if (isSendVersionCheckIgnoreFlg()) {
        const auto& check = tutorialEndCheck();
        // Calling an empty std::function throws, so a check that was not set counts as tutorial
        // not over and sends "1".
        bool tutorialOver = check && check();
        out += ",\"21RdgrEQ\":\"";
        out += tutorialOver ? "0" : "1";
        out += '"';
    }
    out += "},\"a3vSYuq2\":{\"Kn51uR4Y\":\"";
    appendJsonEscaped(&out, protocol_bridge::encodeText(getPlainBody(), getEncodeKey()));
    out += "\"}}";
    return out;
}

void BaseRequest::createUserInfoTag() {
    UserInfo* user = UserInfo::shared();
    JsonNode* node = addGroup("IKqx1Cn9")->addNode();
    node->addParam("h7eY3sAK", user->getUserID());
    node->addParam("90LWtVUN", user->getContactID());
    node->addParam("nrg19RGe", user->getModelChangeCnt());
    node->addParam("iN7buP0j", protocol_bridge::deviceName());
    node->addParam("aigSzwVh", std::to_string(protocol_bridge::targetOs()));
}

void BaseRequest::createSignalKeyTag() {
    addGroup("6FrKacq7")->addNode()->addParam("Kn51uR4Y", UserInfo::shared()->getSignalKey());
}

void BaseRequest::setAppVersion(JsonNode* node) {
    node->addParam("moWQ30GH", "F_APP_VERSION_ANDROID");
    node->addParam("d2RFtP8T", APP_VERSION_ANDROID);
}

void BaseRequest::createVersionTag() {
    JsonGroup* group = addGroup("KeC10fuL");
    setAppVersion(group->addNode());
    JsonNode* rsc = group->addNode();
    rsc->addParam("moWQ30GH", "F_RSC_VERSION");
    rsc->addParam("d2RFtP8T", getParentResourceVersion());
    JsonNode* mst = group->addNode();
    mst->addParam("moWQ30GH", "F_MST_VERSION");
    mst->addParam("d2RFtP8T", getParentMstVersion());
}

void BaseRequest::createCommonTags(bool withVersion) {
    createUserInfoTag();
    createSignalKeyTag();
    if (withVersion) createVersionTag();
}

void BaseRequest::dropCreatorReference() {
    if (_creatorReferenceDropped) return;
    // Set first, because the release below may destroy this object; no member may be touched after
    // it. A second call must not release again.
    _creatorReferenceDropped = true;
    // Taken over and let go here: this may be the request's end.
    const engine::RefPtr<BaseRequest> creators = engine::adoptRef(this);
}

void BaseRequest::addUndo(std::function<void()> undo) {
    if (undo) _undos.push_back(std::move(undo));
}

void BaseRequest::undo() {
    std::vector<std::function<void()>> undos;
    // Emptied before running, so a step may add or run undos without disturbing this loop. Steps
    // A, B, C run as C, B, A.
    undos.swap(_undos);
    for (auto it = undos.rbegin(); it != undos.rend(); ++it) (*it)();
}

void BaseRequest::passUndoTo(BaseRequest* other) {
    if (!other || other == this) return;
    // Put in front as the older steps: A, B passed to a request holding C gives A, B, C, so C is
    // still undone first.
    other->_undos.insert(other->_undos.begin(), _undos.begin(), _undos.end());
    _undos.clear();
}
