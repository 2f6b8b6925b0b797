#pragma once
#include <string>

#include "base/Ref.h"

class UserArmsInfo;
class UserSummonerInfo;
class UserUnitInfo;

// The numbers a status panel shows about one unit or arms: name, element,
// level and maximum level, the four totals and the exp toward the next level.
// A missing master row leaves the name empty and element and maximum level 0;
// a summoner whose arms entry is not in the store gives an empty record.
class ViewUnitStatusInfo : public engine::Ref {
public:
    // Deferred release; an empty record for null.
    static ViewUnitStatusInfo* create();
    static ViewUnitStatusInfo* create(UserUnitInfo* unit);
    static ViewUnitStatusInfo* create(UserArmsInfo* arms);
    static ViewUnitStatusInfo* create(const UserSummonerInfo* summoner);

    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& v) { _name = v; }
    virtual int getElement() const { return _element; }
    virtual void setElement(int v) { _element = v; }
    virtual int getLv() const { return _lv; }
    virtual void setLv(int v) { _lv = v; }
    virtual int getMaxLv() const { return _maxLv; }
    virtual void setMaxLv(int v) { _maxLv = v; }
    virtual int getHp() const { return _hp; }
    virtual void setHp(int v) { _hp = v; }
    virtual int getAtk() const { return _atk; }
    virtual void setAtk(int v) { _atk = v; }
    virtual int getDef() const { return _def; }
    virtual void setDef(int v) { _def = v; }
    virtual int getMdef() const { return _mdef; }
    virtual void setMdef(int v) { _mdef = v; }
    virtual int getNowExp() const { return _nowExp; }
    virtual void setNowExp(int v) { _nowExp = v; }
    virtual int getNextExp() const { return _nextExp; }
    virtual void setNextExp(int v) { _nextExp = v; }

private:
    ViewUnitStatusInfo() = default;

    std::string _name;
    int _element = 0;
    int _lv = 0;
    int _maxLv = 0;
    int _hp = 0;
    int _atk = 0;
    int _def = 0;
    int _mdef = 0;
    int _nowExp = 0;
    int _nextExp = 0;
};
