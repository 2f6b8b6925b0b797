#pragma once
#include <string>
#include <vector>

#include "protocol/BaseRequest.h"

// Arms, item and pet requests: the summoners' arms and the battle item decks
// (the new player's data creation), the partner's name.

// Which arms each summoner wields: one entry per (function type, summoner).
class ArmsEquipRequest : public BaseRequest {
public:
    ArmsEquipRequest() = default;
    std::string getRequestID() const override { return "Xae7CE2h"; }
    std::string getUrl() const override { return "/actionSymbol/YP2q9DXF.php"; }

    // Replaces the arms of the entry with the same function type and
    // summoner, or appends one.
    void addParam(int functionType, const std::string& userArmsID, int summonerID);

    struct Entry {
        int functionType;
        std::string userArmsID;
        int summonerID;
    };
    const std::vector<Entry>& getEntries() const { return _entries; }

protected:
    void createBody() override;

private:
    std::vector<Entry> _entries;
};

// Every battle item deck and every active-deck record, as the stores hold them.
class ItemEditRequest : public BaseRequest {
public:
    ItemEditRequest() = default;
    std::string getRequestID() const override { return "ruoB7bD8"; }
    std::string getUrl() const override { return "/actionSymbol/6u3iQbgD.php"; }

protected:
    void createBody() override;
};

// The new name of summoner 1's partner (pet id 0 while it has none). Its
// id, key and address are members set once by the constructor.
class PetNameRequest : public BaseRequest {
public:
    explicit PetNameRequest(std::string name);
    std::string getRequestID() const override { return _requestID; }
    std::string getEncodeKey() const override { return _encodeKey; }
    std::string getUrl() const override { return _url; }
    const std::string& getName() const { return _name; }

protected:
    void createBody() override;

private:
    std::string _name;
    std::string _requestID;
    std::string _encodeKey;
    std::string _url;
};
