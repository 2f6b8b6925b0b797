#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

// One favourite as the favourite group reports it: a kind and an id.
class UserFavoriteInfo : public engine::Ref {
public:
    int getKind() const { return _kind; }
    void setKind(int v) { _kind = v; }
    const std::string& getId() const { return _id; }
    void setId(const std::string& v) { _id = v; }

private:
    int _kind = 0;
    std::string _id;
};

// The player's favourite flags by kind: units (10, by user unit id), arms
// (11, by user arms id) and spheres (21, by user sphere id).
class UserFavoriteInfoList : public engine::Ref {
public:
    static constexpr int kUnit = 10;
    static constexpr int kArms = 11;
    static constexpr int kSphere = 21;

    static UserFavoriteInfoList* shared();

    // Other kinds change nothing; a value of 0 keeps the id listed.
    void setFavorite(int kind, const std::string& id, int value);
    // The stored value, 0 when the id is absent.
    int isFavoriteUnit(const std::string& id) const { return valueOf(_units, id); }
    int isFavoriteArms(const std::string& id) const { return valueOf(_arms, id); }
    bool isFavoriteSphere(const std::string& id) const { return valueOf(_spheres, id) != 0; }
    // The kind's ids in ascending text order, those set to 0 included.
    std::vector<std::string> getKeys(int kind) const;
    // Flags the record's id as a favourite of its kind; the record is not kept.
    void addObject(const UserFavoriteInfo& record) { setFavorite(record.getKind(), record.getId(), 1); }
    void removeAllObjects();

private:
    using Flags = std::map<std::string, int>;
    UserFavoriteInfoList() = default;
    static int valueOf(const Flags& flags, const std::string& id);
    Flags* flagsOf(int kind);
    const Flags* flagsOf(int kind) const;

    Flags _units;
    Flags _arms;
    Flags _spheres;
};
