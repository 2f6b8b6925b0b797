#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/HttpRequest.h"
#include "protocol/JsonGroup.h"

// The application version every request reports in its version group.
inline constexpr int APP_VERSION_ANDROID = 1002;

// A call to the game server as the HTTP client sees it. The connector sets
// the inherited URL to the full address before sending; getUrl() here is the
// request kind's own path below the base URL (it hides the inherited one on
// purpose: through an HttpRequest pointer the full address is read).
class RequestData : public engine::network::HttpRequest {
public:
    ~RequestData() override = default;

    virtual std::string getRequestID() const = 0;
    virtual void create() = 0;
    virtual std::string getSendData() = 0;
    virtual std::string getEncodeKey() const = 0;
    virtual std::string getUrl() const = 0;
    virtual bool isAsync() const = 0;
};

// Base of every request kind: holds the body groups and writes the envelope
//   {"F4q6i9xe":{"aV6cLn3v":serial,"Hhgi79M1":id[,"21RdgrEQ":flag]},
//    "a3vSYuq2":{"Kn51uR4Y":encoded body}}
// with the body "{" groups "}" encoded with the request's key.
//
// The body is built once, by the first create() (at the first send, so it
// reads the stores as they are then). Later create() calls keep it: a request
// sent again carries what it carried the first time, with no group doubled and
// nothing lost from bodies that use up state while they are built.
//
// Ownership: a request is made with new; the creator's reference passes to the
// protocol layer (the connector, or the deferred queue while queued), which
// drops it with dropCreatorReference() (once only, whoever calls it).
class BaseRequest : public RequestData {
public:
    ~BaseRequest() override;

    void create() override;
    std::string getSendData() override;
    // The key of setting "game.request_key." + request id.
    std::string getEncodeKey() const override;
    std::string getUrl() const override { return "/actionSymbol/action.php"; }
    bool isAsync() const override { return false; }

    virtual int getParentResourceVersion() const;
    virtual int getParentMstVersion() const;
    virtual bool isSendVersionCheckIgnoreFlg() const { return true; }
    // Whether a queued request of the same id gives way to this one (and
    // this one, queued, to a later one). Kinds sharing an id say no.
    virtual bool isReplacedInQueue() const { return true; }
    // Among requests of one id, only a queued one with the same key gives
    // way; kinds that carry one record of many say which record.
    virtual std::string getQueueKey() const { return std::string(); }

    JsonGroup* addGroup(const std::string& tag);
    void addGroup(std::shared_ptr<JsonGroup> group);
    const std::vector<std::shared_ptr<JsonGroup>>& getGroups() const { return _groups; }
    bool isBodyCreated() const { return _bodyCreated; }
    // "{" + groups joined by "," + "}" ("{}" without groups), before encoding.
    std::string getPlainBody() const;

    void createUserInfoTag();
    void createDungeonEventUserInfoTag() { createUserInfoTag(); }
    void createSignalKeyTag();
    void createVersionTag();
    // U, S and, unless left out, V: the groups most bodies start with.
    void createCommonTags(bool withVersion = true);
    static void setAppVersion(JsonNode* node);

    // Drops the creator's reference, the first time only: the connector taking
    // the request over and the queue letting an unsent one go both call it.
    void dropCreatorReference();

    // Whether the opening tutorial is over, which turns the version-check
    // ignore flag from "1" to "0". The master and player data decide it (the
    // tutorial end switch of the named constants, looked up in the player's
    // switches), so the launch installs the check (registerLaunchHooks);
    // until then the tutorial counts as running.
    using TutorialEndCheck = std::function<bool()>;
    static void setTutorialEndCheck(TutorialEndCheck check);

    // What the screen changed in the stores ahead of the reply, put back
    // when the request is given up unstored. Undos added later run first.
    void addUndo(std::function<void()> undo);
    // Runs the undos once; later calls do nothing.
    void undo();
    bool hasUndo() const { return !_undos.empty(); }
    // The undos move to the request replacing this one in the queue.
    void passUndoTo(BaseRequest* other);

protected:
    BaseRequest() = default;
    virtual void createBody() = 0;

private:
    std::vector<std::shared_ptr<JsonGroup>> _groups;
    bool _bodyCreated = false;
    bool _creatorReferenceDropped = false;
    std::vector<std::function<void()>> _undos;
};

// A request kind whose body is written by its createBody alone.
#define TV2_DECLARE_REQUEST(Name, id, url)                            \
    class Name : public BaseRequest {                                 \
    public:                                                           \
        Name() = default;                                             \
        std::string getRequestID() const override { return id; }      \
        std::string getUrl() const override { return url; }           \
                                                                      \
    protected:                                                        \
        void createBody() override;                                   \
    };

// "1" for true, "0" for false.
namespace _drv {
inline std::string to_string(bool value) { return value ? "1" : "0"; }
}  // namespace _drv
