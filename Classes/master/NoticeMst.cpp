#include "master/NoticeMst.h"

NoticeMstNewList* NoticeMstNewList::shared() {
    static NoticeMstNewList* instance = new NoticeMstNewList();
    return instance;
}

AnnounceMst* AnnounceMst::shared() {
    static AnnounceMst* instance = new AnnounceMst();
    return instance;
}
