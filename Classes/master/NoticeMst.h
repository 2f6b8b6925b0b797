#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// The notices of the information screen and the home screen, filled by
// four reply groups (new, old, open and not yet open), their icons (the one
// master file here) and the announcement text of the home message board.

// The fields of a notice in the order of its accessors (the reply readers
// set them only through these).
#define TV2_NOTICE_FIELDS(X)                            \
    X(VIRT, int, NoticeId, "xJNom6i0")                  \
    X(VIRT, int, NoticeType, "Hl7S4ldK")                \
    X(VIRT, std::string, Platform, "aigSzwVh")          \
    X(VIRT, std::string, Caption, "dTd8sy7S")           \
    X(VIRT, int, Priority, "yu18xScw")                  \
    X(VIRT, std::string, DispDate, "XBcWN6pL")          \
    X(VIRT, std::string, StartDate, "qA7M9EjP")         \
    X(VIRT, std::string, EndDate, "SzV0Nps7")           \
    X(VIRT, std::string, InitStartDate, "DmqOwu39")     \
    X(VIRT, std::string, InitEndDate, "bTNgT3uB")       \
    X(VIRT, std::string, NewStartDate, "2cjlwMWH")      \
    X(VIRT, std::string, NewEndDate, "RRsveqOc")        \
    X(VIRT, std::string, OpenStartDate, "axkRcMGN")     \
    X(VIRT, std::string, OpenEndDate, "ysWxNHQf")       \
    X(VIRT, std::string, OpenDescription, "rOCK3Jrv")   \
    X(VIRT, int, PageType, "jSXDubGg")                  \
    X(VIRT, std::string, Url, "jsRoN50z")               \
    X(VIRT, int, SwitchType, "1Fx6ugCn")                \
    X(VIRT, int, SwitchTypeNew, "T5C34IE0")             \
    X(VIRT, int, SwitchIndex, "0S1jS5fM")               \
    X(VIRT, bool, PopupFlg, "8gPFbjX9")                 \
    X(VIRT, std::string, PopupStartDate, "2Ldv3E1Z")    \
    X(VIRT, std::string, PopupEndDate, "idP27h6K")      \
    X(VIRT, std::string, BannerImg, "1gDkL6XR")         \
    X(VIRT, int, NoticeImgId, "so31XAuy")               \
    X(VIRT, int, SceneID, "1BMQW4Xh")

#define TV2_NOTICE_IMG_FIELDS(X)              \
    X(VAL, int, NoticeImgId, "so31XAuy")      \
    X(VAL, std::string, Title, "s35idar9")    \
    X(VAL, std::string, ImageName, "b5VveUd8")

// One notice as a reply carries it (not a master file). The information
// screen groups it by type: 2, 1, and 3 to 5.
class NoticeMst : public engine::Ref {
public:
    NoticeMst() = default;
    virtual ~NoticeMst() = default;
    TV2_MST_FIELDS(NoticeMst, TV2_NOTICE_FIELDS)
    // The caller holds the one reference (a list's addObject takes it over).
    static NoticeMst* create() { return new NoticeMst(); }
};

// One notice icon.
class NoticeImgMst : public engine::Ref {
    TV2_MST_FIELDS(NoticeImgMst, TV2_NOTICE_IMG_FIELDS)
};

// "F_NOTICE_IMG_MST": notice icons by id. A load replaces rows by id and
// keeps the others.
class NoticeImgMstList : public MstMapTable<NoticeImgMstList, int, NoticeImgMst> {
    TV2_MST_TABLE(NoticeImgMstList, "F_NOTICE_IMG_MST", "BpWIdb29")
    static int recordKey(const NoticeImgMst& r) { return r.getNoticeImgId(); }
    static constexpr bool kEmptiesOnLoad = false;

    // The icon image of a notice: the icon of its noticeImgId, or of its
    // type when that is 0; "" when there is no such icon (or no notice).
    std::string getNoticeIconName(const NoticeMst* notice) const;
};

using NoticeImgMstResponse = NoticeImgMstList::Reader;

// Notices in reply order; each list below holds what the last reply of its
// group carried.
class NoticeMstList : public GenericCCVector<NoticeMst> {};

// The new notices ("oOmzJJSd"): the home screen's banners and unread badge.
class NoticeMstNewList : public NoticeMstList {
public:
    static NoticeMstNewList* shared();

private:
    NoticeMstNewList() = default;
};

// The older notices ("bcdqwXES").
class NoticeMstOldList : public NoticeMstList {
public:
    static NoticeMstOldList* shared();

private:
    NoticeMstOldList() = default;
};

// The notices whose open period runs ("mqq6eMFZ").
class NoticeMstOpenList : public NoticeMstList {
public:
    static NoticeMstOpenList* shared();

private:
    NoticeMstOpenList() = default;
};

// The notices whose open period has not begun ("yPOwZWDU").
class NoticeMstOpenYetList : public NoticeMstList {
public:
    static NoticeMstOpenYetList* shared();

private:
    NoticeMstOpenYetList() = default;
};

// The one announcement text of the home screen's message board
// ("ap9C74Ee": emptied when the group starts, set by its "INFO").
class AnnounceMst : public engine::Ref {
public:
    static AnnounceMst* shared();
    void init() { _info.clear(); }
    const std::string& getInfo() const { return _info; }
    void setInfo(const std::string& text) { _info = text; }

private:
    AnnounceMst() = default;
    std::string _info;
};
