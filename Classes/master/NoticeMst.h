#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// One notice as the notice replies carry it (not a master file).
// Least form: the fields the home screen and the unread count read; the
// other fields of the reply and the readers of the four notice groups come
// with the rest of the notice tables.
#define TV2_NOTICE_FIELDS(X)                         \
    X(VIRT, int, NoticeId, "xJNom6i0")               \
    X(VIRT, int, NoticeType, "Hl7S4ldK")             \
    X(VIRT, std::string, Caption, "dTd8sy7S")        \
    X(VIRT, std::string, Url, "jsRoN50z")            \
    X(VIRT, int, SwitchType, "1Fx6ugCn")             \
    X(VIRT, int, SwitchIndex, "0S1jS5fM")            \
    X(VIRT, std::string, BannerImg, "1gDkL6XR")

class NoticeMst : public engine::Ref {
    TV2_MST_FIELDS(NoticeMst, TV2_NOTICE_FIELDS)
    // The caller holds the one reference (a list's addObject takes it over).
    static NoticeMst* create() { return new NoticeMst(); }
    virtual ~NoticeMst() = default;
};

class NoticeMstList : public GenericCCVector<NoticeMst> {};

// The new notices ("oOmzJJSd"): the home screen's banners and unread badge.
class NoticeMstNewList : public NoticeMstList {
public:
    static NoticeMstNewList* shared();

private:
    NoticeMstNewList() = default;
};

// The one announcement text of the home screen's message board.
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
