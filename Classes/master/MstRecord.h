#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "master/MstTable.h"

// Master records from field lists. A record family is one list of rows
//     X(kind, Type, Name, "json key")
// and TV2_MST_FIELDS(Record, LIST) inside the record class expands it into
// the members (m_Name, value-initialised), the accessors and the rows of
// the table's key table. Adding a field is one row.
//
// The kinds:
//   VAL    member, getName() and setName(v); read from the key
//   IS     the same for a flag: isName() and setName(v)
//   GET    member and getName(); setName is written by hand and reads the key
//   SET    member and setName(v); the getter is written by hand
//   ROW    the key only: setName (and whatever it fills) written by hand or
//          inherited from a shared part
//   VIRT   as VAL with virtual accessors (records other code derives from)
//   KEEP   member and accessors, no key: a value the game sets, not the file
//   VKEEP  as KEEP with virtual accessors
//   INT_AS_FLOAT  a float member read through the integer rule ("2.5" is 2)
//   FLAG_ONE      a bool member that is true only for the integer 1
//   FLOAT_AS_INT  an int member read through the float rule and truncated
//                 toward zero ("12.7" is 12, "1e3" 1000)
//   PARSED a text kept with a form parsed from it: Type is a class with
//          set(text) and text() (MstIdList, MstTextPoint below); getName()
//          gives the text, setName(text) sets both
//   APPEND a std::vector member and getName(); each piece of the kept-empty
//          "," cut is appended, converted to the element type (nothing is
//          emptied first; "" appends one empty or 0 entry)
//   POINT  an engine::Vec2 member, getName() and setName(text): the first two
//          pieces by the integer rule; fewer leave the point as it was
//   VIRT_FIRST  as VIRT, read as the first non-empty piece of a "," list
//          (mst_field::firstOfList: a text without one sets nothing)
// Type is one token (int, float, bool, std::string, long long ...); a
// vector or a parsed form is a GET or ROW row with its own code.
//
// A table list then names its master name and file id with
//     TV2_MST_TABLE(List, "F_..._MST", "fileid12")
// inside the list class, or is declared whole by TV2_MST_MAP_LIST /
// TV2_MST_VECTOR_LIST when it needs nothing more.

namespace mst_record {
// How a field of type T is handed in and out: scalars by value, others by
// const reference.
template <class T>
using Arg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
// How a setter takes a field: a text by value, so a text given up moves in.
template <class T>
using SetArg = std::conditional_t<std::is_same_v<T, std::string>, std::string, Arg<T>>;
}  // namespace mst_record

// A "," text of ids kept with its non-empty pieces by the integer rule.
class MstIdList {
public:
    void set(std::string v) {
        _ids = mst_convert::idList(v);
        _text = std::move(v);
    }
    const std::string& text() const { return _text; }
    const std::vector<int>& ids() const { return _ids; }
    // Entry n; 0 outside the list.
    int at(int n) const { return n < 0 || static_cast<size_t>(n) >= _ids.size() ? 0 : _ids[static_cast<size_t>(n)]; }

private:
    std::string _text;
    std::vector<int> _ids;
};

// An "x,y" text kept with its first two values as floats; a text with fewer
// leaves the point as it was.
class MstTextPoint {
public:
    void set(std::string v) {
        mst_convert::floatPoint(v, &_point);
        _text = std::move(v);
    }
    const std::string& text() const { return _text; }
    const engine::Vec2& point() const { return _point; }

private:
    std::string _text;
    engine::Vec2 _point{0, 0};
};

// Piece n of a "," text with empty pieces kept; "" outside it.
inline std::string mstPieceOf(const std::string& text, int n) {
    const std::vector<std::string> list = mst_convert::pieces(text);
    return n < 0 || static_cast<size_t>(n) >= list.size() ? std::string() : list[static_cast<size_t>(n)];
}

// --- accessors -----------------------------------------------------------------
#define TV2_MST_GETTER_(T, N) \
    mst_record::Arg<T> get##N() const { return m_##N; }
#define TV2_MST_SETTER_(T, N) \
    void set##N(mst_record::SetArg<T> v) { m_##N = std::move(v); }
#define TV2_MST_ACCESSORS_VAL(T, N) TV2_MST_GETTER_(T, N) TV2_MST_SETTER_(T, N)
#define TV2_MST_ACCESSORS_IS(T, N) \
    T is##N() const { return m_##N; } TV2_MST_SETTER_(T, N)
#define TV2_MST_ACCESSORS_GET(T, N) TV2_MST_GETTER_(T, N)
#define TV2_MST_ACCESSORS_SET(T, N) TV2_MST_SETTER_(T, N)
#define TV2_MST_ACCESSORS_ROW(T, N)
#define TV2_MST_ACCESSORS_VIRT(T, N) virtual TV2_MST_GETTER_(T, N) virtual TV2_MST_SETTER_(T, N)
#define TV2_MST_ACCESSORS_KEEP(T, N) TV2_MST_ACCESSORS_VAL(T, N)
#define TV2_MST_ACCESSORS_VKEEP(T, N) TV2_MST_ACCESSORS_VIRT(T, N)
#define TV2_MST_ACCESSORS_INT_AS_FLOAT(T, N) TV2_MST_ACCESSORS_VAL(T, N)
#define TV2_MST_ACCESSORS_FLAG_ONE(T, N) TV2_MST_ACCESSORS_IS(T, N)
#define TV2_MST_ACCESSORS_FLOAT_AS_INT(T, N) TV2_MST_ACCESSORS_VAL(T, N)
#define TV2_MST_ACCESSORS_PARSED(T, N)                              \
    const std::string& get##N() const { return m_##N.text(); }      \
    void set##N(std::string v) { m_##N.set(std::move(v)); }
#define TV2_MST_ACCESSORS_APPEND(T, N) TV2_MST_GETTER_(T, N)
#define TV2_MST_ACCESSORS_POINT(T, N) \
    TV2_MST_GETTER_(T, N) void set##N(const std::string& v) { mst_convert::point(v, &m_##N); }
#define TV2_MST_ACCESSORS_VIRT_FIRST(T, N) TV2_MST_ACCESSORS_VIRT(T, N)
#define TV2_MST_ACCESSORS_(kind, T, N, K) TV2_MST_ACCESSORS_##kind(T, N)

// --- members ---------------------------------------------------------------------
#define TV2_MST_MEMBER_VAL(T, N) T m_##N{};
#define TV2_MST_MEMBER_IS(T, N) T m_##N{};
#define TV2_MST_MEMBER_GET(T, N) T m_##N{};
#define TV2_MST_MEMBER_SET(T, N) T m_##N{};
#define TV2_MST_MEMBER_ROW(T, N)
#define TV2_MST_MEMBER_VIRT(T, N) T m_##N{};
#define TV2_MST_MEMBER_KEEP(T, N) T m_##N{};
#define TV2_MST_MEMBER_VKEEP(T, N) T m_##N{};
#define TV2_MST_MEMBER_INT_AS_FLOAT(T, N) T m_##N{};
#define TV2_MST_MEMBER_FLAG_ONE(T, N) T m_##N{};
#define TV2_MST_MEMBER_FLOAT_AS_INT(T, N) T m_##N{};
#define TV2_MST_MEMBER_PARSED(T, N) T m_##N{};
#define TV2_MST_MEMBER_APPEND(T, N) T m_##N{};
#define TV2_MST_MEMBER_POINT(T, N) T m_##N{0, 0};
#define TV2_MST_MEMBER_VIRT_FIRST(T, N) T m_##N{};
#define TV2_MST_MEMBER_(kind, T, N, K) TV2_MST_MEMBER_##kind(T, N)

// --- key-table rows (in a function of MstSelf_, the record being read) ------------
#define TV2_MST_ROW_SETTER_(N, K) {K, &MstSelf_::set##N},
#define TV2_MST_ROW_VAL(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_IS(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_GET(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_SET(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_ROW(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_VIRT(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_KEEP(N, K)
#define TV2_MST_ROW_VKEEP(N, K)
#define TV2_MST_ROW_INT_AS_FLOAT(N, K) {K, mst_field::floatFromInt(&MstSelf_::set##N)},
#define TV2_MST_ROW_FLAG_ONE(N, K) {K, mst_field::flagOne(&MstSelf_::set##N)},
#define TV2_MST_ROW_FLOAT_AS_INT(N, K) {K, mst_field::intFromFloat(&MstSelf_::set##N)},
#define TV2_MST_ROW_PARSED(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_APPEND(N, K) \
    {K, [](MstSelf_& r, const std::string& text) { mst_field::appendPieces(r.m_##N, text); }},
#define TV2_MST_ROW_POINT(N, K) TV2_MST_ROW_SETTER_(N, K)
#define TV2_MST_ROW_VIRT_FIRST(N, K) {K, mst_field::firstOfList(&MstSelf_::set##N)},
#define TV2_MST_ROW_(kind, T, N, K) TV2_MST_ROW_##kind(N, K)

// --- visiting the fields that have a getter: f("Name", value) ----------------------
#define TV2_MST_VISIT_GET_(N) mstVisit_(#N, mstRecord_.get##N());
#define TV2_MST_VISIT_VAL(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_IS(N) mstVisit_(#N, mstRecord_.is##N());
#define TV2_MST_VISIT_GET(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_SET(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_ROW(N)
#define TV2_MST_VISIT_VIRT(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_KEEP(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_VKEEP(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_INT_AS_FLOAT(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_FLAG_ONE(N) TV2_MST_VISIT_IS(N)
#define TV2_MST_VISIT_FLOAT_AS_INT(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_PARSED(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_APPEND(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_POINT(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_VIRT_FIRST(N) TV2_MST_VISIT_GET_(N)
#define TV2_MST_VISIT_(kind, T, N, K) TV2_MST_VISIT_##kind(N)
// Calls visit(name, value) for each field of LIST on record (an expression
// list usable outside the record, e.g. by a test's dump).
#define TV2_MST_VISIT(LIST, record, visit)        \
    do {                                          \
        const auto& mstRecord_ = (record);        \
        auto&& mstVisit_ = (visit);               \
        LIST(TV2_MST_VISIT_)                      \
    } while (0)

// Inside a record class: the fields of LIST, their key-table rows
// (mstFieldRows<R>() for the record R read, which may derive from Self) and
// visitFields(f). Leaves the class in its public section.
#define TV2_MST_FIELDS(Self, LIST)                                          \
public:                                                                     \
    LIST(TV2_MST_ACCESSORS_)                                                \
    template <class MstSelf_ = Self>                                        \
    static std::vector<typename MstFieldTable<MstSelf_>::Field> mstFieldRows() { \
        return {LIST(TV2_MST_ROW_)};                                        \
    }                                                                       \
    template <class F>                                                      \
    void visitFields(F&& f) const {                                         \
        TV2_MST_VISIT(LIST, *this, f);                                      \
    }                                                                       \
                                                                            \
private:                                                                    \
    LIST(TV2_MST_MEMBER_)                                                   \
                                                                            \
public:

// Inside a table list class: its master name and file id; the key table is
// the record's field rows. The list's constructor stays private.
#define TV2_MST_TABLE(List, mstName, fileId)              \
public:                                                   \
    static constexpr const char* kMstName = mstName;      \
    static constexpr const char* kFileId = fileId;        \
                                                          \
private:                                                  \
    friend TableBase;                                     \
    List() = default;                                     \
                                                          \
public:

// A whole list keyed by one getter of its record, and its reader alias.
#define TV2_MST_MAP_LIST(List, K, R, keyGetter, mstName, fileId)     \
    class List : public MstMapTable<List, K, R> {                    \
        TV2_MST_TABLE(List, mstName, fileId)                         \
        static K recordKey(const R& r) { return r.keyGetter(); }     \
    };                                                               \
    using R##Response = List::Reader

// A whole list in file order, and its reader alias.
#define TV2_MST_VECTOR_LIST(List, R, mstName, fileId) \
    class List : public MstVectorTable<List, R> {     \
        TV2_MST_TABLE(List, mstName, fileId)          \
    };                                                \
    using R##Response = List::Reader
