#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstShapes.h"

// Help topics, their sub-topics and pages. The tables and their readers
// exist, but the start-up registers none of them and no reply group fills
// them: nothing loads or shows them yet.

#define TV2_HELP_FIELDS(X)                      \
    X(VAL, int, HelpID, "v9dyS8fi")             \
    X(VAL, std::string, HelpName, "v4QT2gbL")

#define TV2_HELP_SUB_FIELDS(X)                      \
    X(VAL, int, HelpSubID, "meg8fhr1")              \
    X(VAL, std::string, HelpSubName, "gLUNSs24")    \
    X(VAL, int, HelpID, "v9dyS8fi")

#define TV2_HELP_DETAIL_FIELDS(X)                   \
    X(VAL, int, HelpDetailID, "f1LKBoM9")           \
    X(VAL, std::string, Description, "qp37xTDh")    \
    X(VAL, int, HelpID, "v9dyS8fi")                 \
    X(VAL, int, HelpSubID, "meg8fhr1")              \
    X(VAL, std::string, Img, "b5VveUd8")

class HelpMst : public engine::Ref {
    TV2_MST_FIELDS(HelpMst, TV2_HELP_FIELDS)
};

// A help table in file order, looked up by one id: the first row of it, or null.
template <class List, class R, int (R::*Id)() const>
class MstHelpTable : public MstVectorTable<List, R> {
public:
    R* getObjectAtKey(int id) const {
        return mstFirstOf(*this, [id](const R& r) { return (r.*Id)() == id; });
    }

protected:
    MstHelpTable() = default;
};

// "F_HELP_MST": topics in file order.
class HelpMstList : public MstHelpTable<HelpMstList, HelpMst, &HelpMst::getHelpID> {
    TV2_MST_TABLE(HelpMstList, "F_HELP_MST", "2GXuZeC4")
};

using HelpMstResponse = HelpMstList::Reader;

class HelpSubMst : public engine::Ref {
    TV2_MST_FIELDS(HelpSubMst, TV2_HELP_SUB_FIELDS)
};

// "F_HELP_SUB_MST": sub-topics in file order.
class HelpSubMstList : public MstHelpTable<HelpSubMstList, HelpSubMst, &HelpSubMst::getHelpSubID> {
    TV2_MST_TABLE(HelpSubMstList, "F_HELP_SUB_MST", "9Du1jefh")
};

using HelpSubMstResponse = HelpSubMstList::Reader;

class HelpDetailMst : public engine::Ref {
    TV2_MST_FIELDS(HelpDetailMst, TV2_HELP_DETAIL_FIELDS)
    // Pages write nothing to the log.
    void printLog() const {}
};

// "F_HELP_DETAIL_MST": pages in file order.
class HelpDetailMstList : public MstVectorTable<HelpDetailMstList, HelpDetailMst> {
    TV2_MST_TABLE(HelpDetailMstList, "F_HELP_DETAIL_MST", "EwQ0S5cX")
    using GenericCCVector<HelpDetailMst>::getObject;  // by position
    // The first page of the topic and sub-topic, or null.
    HelpDetailMst* getObject(int helpID, int helpSubID) const;
};

using HelpDetailMstResponse = HelpDetailMstList::Reader;
