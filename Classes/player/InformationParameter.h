#pragma once

// What the notice screens share: the mode the title, account and menu
// screens set before the notice list opens (0: opened from the title).
// Plain state shared by screens of several directories, so it is a store.
// Least form: holds the mode; not yet the read and seen notice id lists.
class InformationParameter {
public:
    static InformationParameter* shared();

    void setMode(int mode) { _mode = mode; }
    int getMode() const { return _mode; }

private:
    InformationParameter() = default;

    int _mode = 0;
};
