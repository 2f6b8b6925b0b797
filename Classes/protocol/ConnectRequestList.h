#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

class BaseRequest;

// Requests that screens queue for the step screen to send one after another
// before the next screen opens. A request builds its body only when sent, so
// the server gets the stores as they are when the queue is drained.
//
// The queue holds one reference of its own to each request. A queued request
// also carries its creator's reference: the connector takes it when the
// request is sent, or the queue drops it when the request leaves the queue
// unsent (replaced or removed), so an unsent request is never leaked.
class ConnectRequestList {
public:
    static ConnectRequestList* shared();

    void addObject(BaseRequest* request) { addObject(request, true); }
    // With replace, first removes every queued request of the same request id
    // and queue key (an unsent one is destroyed), unless either kind keeps its
    // place (BaseRequest::isReplacedInQueue); the new request goes to the end.
    void addObject(BaseRequest* request, bool replace);
    BaseRequest* getObjectRequestID(const std::string& requestId) const;
    int getCount() const { return static_cast<int>(_requests.size()); }
    BaseRequest* getObject(int index) const;
    // Drops the queue's reference (and the creator's, when never sent).
    void removeObject(BaseRequest* request);
    void removeAllObjects();
    // Empties the queue of requests the server never stored, putting back
    // what each changed in the stores ahead of its reply.
    void giveUpAll();

private:
    ConnectRequestList() = default;
    std::vector<engine::RefPtr<BaseRequest>> _requests;
};

// Sends the queued requests one at a time through the connector, each after
// the previous one finished, as the step screen does; step() once per frame.
class ConnectRequestSender {
public:
    explicit ConnectRequestSender(ConnectRequestList* list);

    // Idle with requests left: sends the next. Waiting: counts the request as
    // sent once the connector reports it finished. Returns true when every
    // queued request has been sent and has finished.
    bool step();
    int getSentCount() const { return _sent; }
    bool isWaiting() const { return _waiting; }

private:
    ConnectRequestList* _list;
    int _sent = 0;
    bool _waiting = false;
};
