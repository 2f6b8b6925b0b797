#pragma once
#include <map>
#include <string>

// The script layout tables. Least form: holds the parameter table
// (PRMTBL_0000 rows, name -> value) now, not yet the layout files.
class CLayoutMng {
public:
    static CLayoutMng* shared() { static CLayoutMng mng; return &mng; }
    void setParam(const std::string& name, const std::string& value) { _params[name] = value; }
    // The value of a name, or "" when none.
    std::string getParam(const std::string& name) const {
        auto it = _params.find(name);
        return it == _params.end() ? std::string() : it->second;
    }
    void clearParams() { _params.clear(); }
private:
    std::map<std::string, std::string> _params;
};
