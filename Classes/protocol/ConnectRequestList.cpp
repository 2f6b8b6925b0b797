/*
 * Keeps requests in sending order and feeds them to the connector one by one. The list holds a
 * counted reference to each entry, and an entry taken out here also gives up its creator's
 * reference. The sender walks the list by position and removes nothing, so its count of finished
 * requests is also the index of the next one to send. It never blocks for a reply and has to be
 * stepped until it returns true.
 */
#include "protocol/ConnectRequestList.h"

#include <algorithm>

#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "player/MessageState.h"
#include "common/ProtocolBridge.h"

ConnectRequestList* ConnectRequestList::shared() {
    static ConnectRequestList* instance = new ConnectRequestList();
    return instance;
}

void ConnectRequestList::addObject(BaseRequest* request, bool replace) {
    if (request == nullptr) return;
    if (replace && request->isReplacedInQueue()) {
        const std::string id = request->getRequestID();
        const std::string key = request->getQueueKey();
        std::vector<engine::RefPtr<BaseRequest>> kept;
        std::vector<engine::RefPtr<BaseRequest>> replaced;
        for (auto& queued : _requests) {
            // The request itself is spared: queueing it again must not drop its creator's
            // reference while it still waits to be sent.
            if (queued.get() != request && queued->getRequestID() == id && queued->isReplacedInQueue() &&
                queued->getQueueKey() == key) {
                replaced.push_back(queued);
            } else {
                kept.push_back(queued);
            }
        }
        _requests = std::move(kept);
        for (auto& old : replaced) {
            // What the old one was to store is in the new one's body now.
            old->passUndoTo(request);
            // Unsent: nobody else will drop the creator's reference.
            old->dropCreatorReference();
        }
        // `replaced` going out of scope drops the queue's references.
    }
    _requests.emplace_back(request);
}

BaseRequest* ConnectRequestList::getObjectRequestID(const std::string& requestId) const {
    for (const auto& queued : _requests) {
        if (queued->getRequestID() == requestId) return queued.get();
    }
    return nullptr;
}

BaseRequest* ConnectRequestList::getObject(int index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    return _requests[static_cast<size_t>(index)].get();
}

void ConnectRequestList::removeObject(BaseRequest* request) {
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [request](const engine::RefPtr<BaseRequest>& r) { return r.get() == request; });
    if (it == _requests.end()) return;
    // Keeps the object alive after the erase, until the creator's reference has been dropped too.
    engine::RefPtr<BaseRequest> removed = *it;
    _requests.erase(it);
    removed->dropCreatorReference();
}

void ConnectRequestList::removeAllObjects() {
    std::vector<engine::RefPtr<BaseRequest>> removed;
    // The list is already empty when the references go, so code run by a destructor finds no
    // half-removed entries.
    removed.swap(_requests);
    for (auto& request : removed) {
        request->dropCreatorReference();
    }
}

void ConnectRequestList::giveUpAll() {
    std::vector<engine::RefPtr<BaseRequest>> given;
    given.swap(_requests);
    // The latest change goes back first.
    for (auto it = given.rbegin(); it != given.rend(); ++it) (*it)->undo();
    for (auto& request : given) request->dropCreatorReference();
}

ConnectRequestSender::ConnectRequestSender(ConnectRequestList* list) : _list(list) {}

bool ConnectRequestSender::step() {
    HttpConnector* connector = HttpConnector::shared();
    // With two requests queued, the first call starts number 0, the call that finds it finished
    // starts number 1, and the call that finds that one finished returns true.
    if (_waiting) {
        if (!connector->isFinished()) return false;
        _waiting = false;
        ++_sent;
    }
    if (_sent < _list->getCount()) {
        BaseRequest* request = _list->getObject(_sent);
        MessageState::shared()->clear();  // as every screen send does
        connector->start(protocol_bridge::phpUrl(), request->getUrl(), request, GameResponseParser::shared());
        _waiting = true;
        return false;
    }
    return true;
}
