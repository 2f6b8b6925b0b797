/*
 * Resolves a notice to its icon's image name and hands out the shared lists and announcement text.
 * Each shared object is built on its first shared() call and not deleted here.
 */
#include "master/NoticeMst.h"

std::string NoticeImgMstList::getNoticeIconName(const NoticeMst* notice) const {
    if (!notice) return std::string();
    // Image id 0 means unset: with type 2 the lookup uses icon id 2.
    const int id = notice->getNoticeImgId() != 0 ? notice->getNoticeImgId() : notice->getNoticeType();
    const NoticeImgMst* icon = getObject(id);
    return icon ? icon->getImageName() : std::string();
}

NoticeMstNewList* NoticeMstNewList::shared() {
    static NoticeMstNewList* instance = new NoticeMstNewList();
    return instance;
}

NoticeMstOldList* NoticeMstOldList::shared() {
    static NoticeMstOldList* instance = new NoticeMstOldList();
    return instance;
}

NoticeMstOpenList* NoticeMstOpenList::shared() {
    static NoticeMstOpenList* instance = new NoticeMstOpenList();
    return instance;
}

NoticeMstOpenYetList* NoticeMstOpenYetList::shared() {
    static NoticeMstOpenYetList* instance = new NoticeMstOpenYetList();
    return instance;
}

AnnounceMst* AnnounceMst::shared() {
    static AnnounceMst* instance = new AnnounceMst();
    return instance;
}
