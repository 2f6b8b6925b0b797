#pragma once
#include <string>

#include "base/Ref.h"

// One row of an editor list: the master id, what the row shows (the id, a
// space and the name) and the edit status (1: being edited).
class ListItem : public engine::Ref {
public:
    ~ListItem() override = default;
    virtual const std::string& getItemId() const { return _id; }
    virtual void setItemId(const std::string& id) { _id = id; }
    virtual const std::string& getItemName() const { return _name; }
    virtual void setItemName(const std::string& name) { _name = name; }
    virtual int getEditState() const { return _editState; }
    virtual void setEditState(int state) { _editState = state; }

private:
    std::string _id;
    std::string _name;
    int _editState = 0;
};
