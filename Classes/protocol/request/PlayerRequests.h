#pragma once
#include <string>

#include "protocol/BaseRequest.h"

// Player requests: profile, summoner and switch updates, first rewards, book
// receipts and the effect editor's data request.

// The profile: name, titles and title colour, profile, support units, comment.
class PlayerUpdateRequest : public BaseRequest {
public:
    PlayerUpdateRequest() = default;
    std::string getRequestID() const override { return "nr73zpvq"; }
    std::string getUrl() const override { return "/actionSymbol/DheJ07aI.php"; }

protected:
    void createBody() override;
};

// The summoner's appearance (hair and sex) as the team store holds it.
class SummonerUpdateRequest : public BaseRequest {
public:
    SummonerUpdateRequest() = default;
    std::string getRequestID() const override { return "SmAu8Q5I"; }
    std::string getUrl() const override { return "/actionSymbol/gfZvaLBq.php"; }

protected:
    void createBody() override;
};

// The switches opened on the device since the last send; the parsed reply
// empties that list (through the session state's reset).
class UpdateSwitchInfoRequest : public BaseRequest {
public:
    UpdateSwitchInfoRequest() = default;
    std::string getRequestID() const override { return "udmD4IZ9"; }
    std::string getUrl() const override { return "/actionSymbol/M2fHBe9d.php"; }

protected:
    void createBody() override;
};

// A first-clear reward, named by five texts sent as given.
class FirstRewardRequest : public BaseRequest {
public:
    FirstRewardRequest(std::string a, std::string b, std::string c, std::string d, std::string e)
        : _a(std::move(a)), _b(std::move(b)), _c(std::move(c)), _d(std::move(d)), _e(std::move(e)) {}
    std::string getRequestID() const override { return "WLY5kQ2z"; }
    std::string getUrl() const override { return "/actionSymbol/NGc6xk8w.php"; }

protected:
    void createBody() override;

private:
    std::string _a, _b, _c, _d, _e;
};

// An achievement-book reward receipt.
class BookReceiptRequest : public BaseRequest {
public:
    BookReceiptRequest() = default;
    std::string getRequestID() const override { return "qG40K83L"; }
    std::string getUrl() const override { return "/actionSymbol/89f2y1ep.php"; }
    void setParams(int a, int b, int c) {
        _a = a;
        _b = b;
        _c = c;
    }

protected:
    void createBody() override;

private:
    int _a = 0, _b = 0, _c = 0;
};

// The developer effect editor's data request: the backed-up account, when
// there is one, and what to get. No signal key, no version.
class EffectEditorRequest : public BaseRequest {
public:
    EffectEditorRequest() = default;
    std::string getRequestID() const override { return "xc2FQ7CK"; }
    std::string getUrl() const override { return "/actionSymbol/mfR3I0rx.php"; }

    int getGettingType() const { return _gettingType; }
    void setGettingType(int v) { _gettingType = v; }
    int getTargetType() const { return _targetType; }
    void setTargetType(int v) { _targetType = v; }
    const std::string& getTargetID() const { return _targetID; }
    void setTargetID(const std::string& v) { _targetID = v; }

protected:
    void createBody() override;

private:
    int _gettingType = 1;
    int _targetType = 1;
    std::string _targetID;
};
