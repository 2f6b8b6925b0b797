#pragma once
#include <string>
#include <vector>

// The materials of an evolution recipe (units and arms): "type:id:num"
// entries joined by ",". An entry with fewer than three parts (the one empty
// piece of "" too) is passed over, so a broken entry never reads past its
// values.
class MstMaterialList {
public:
    void append(const std::string& text);
    void clear() { _elems.clear(); }
    int size() const { return static_cast<int>(_elems.size()); }
    // -1 outside 0 .. size - 1.
    int getType(int i) const { return valid(i) ? _elems[static_cast<size_t>(i)].type : -1; }
    int getID(int i) const { return valid(i) ? _elems[static_cast<size_t>(i)].id : -1; }
    int getNum(int i) const { return valid(i) ? _elems[static_cast<size_t>(i)].num : -1; }

private:
    struct Elem {
        int type = 0;
        int id = 0;
        int num = 0;
    };
    bool valid(int i) const { return i >= 0 && static_cast<size_t>(i) < _elems.size(); }

    std::vector<Elem> _elems;
};
