#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

// The texts that explain buffs and bad states on the unit's state list,
// numbered like the icon sheets (a buff's icon index, a bad state's id - 1):
// one row per line of the resource file, from 0, no header line. Loaded
// once; a row past the end (or negative) reads "".
class StateDescTable : public engine::Ref {
public:
    // Fills the columns from the file unless the description column has rows.
    void loadCsvList();
    // The loader's step on lines already read (tests too).
    void addLines(const std::vector<std::string>& lines);
    size_t getRowCount() const { return _columns.empty() ? 0 : _columns[0].size(); }
    // Empties every column; the next loadCsvList reads again.
    void clear();

protected:
    // keepEmpty: every "," splits and empty fields stay; otherwise empty
    // fields are dropped, so later fields shift left.
    StateDescTable(const char* file, int columns, int descColumn, bool keepEmpty);
    std::string cell(int column, int row) const;

private:
    const char* _file;
    int _descColumn;
    bool _keepEmpty;
    std::vector<std::vector<std::string>> _columns;
};

// "text/buff_desc_utf8.csv": pattern number, description, pattern texts 1 to 4.
class BuffDescList : public StateDescTable {
public:
    static constexpr const char* FILE = "text/buff_desc_utf8.csv";
    static BuffDescList* shared();
    std::string getPatternNum(int row) const { return cell(0, row); }
    std::string getDesc(int row) const { return cell(1, row); }
    std::string getPattern1Desc(int row) const { return cell(2, row); }
    std::string getPattern2Desc(int row) const { return cell(3, row); }
    std::string getPattern3Desc(int row) const { return cell(4, row); }
    std::string getPattern4Desc(int row) const { return cell(5, row); }

private:
    BuffDescList() : StateDescTable(FILE, 6, 1, true) {}
};

// "text/badstate_desc.csv": description, pattern texts 1 to 3.
class BadStateDescList : public StateDescTable {
public:
    static constexpr const char* FILE = "text/badstate_desc.csv";
    static BadStateDescList* shared();
    std::string getDesc(int row) const { return cell(0, row); }
    std::string getPattern1Desc(int row) const { return cell(1, row); }
    std::string getPattern2Desc(int row) const { return cell(2, row); }
    std::string getPattern3Desc(int row) const { return cell(3, row); }

private:
    BadStateDescList() : StateDescTable(FILE, 4, 0, false) {}
};
