/*
 * Fills the shared announcement from "INFO", calling init() at group start so that old text does
 * not linger.
 */
#include "protocol/response/NoticeResponses.h"

const SingletonStoreKeys<AnnounceMst>& AnnounceMstResponse::keys() {
    static const SingletonStoreKeys<AnnounceMst> keys{
        &AnnounceMst::shared,
        {{"INFO", &AnnounceMst::setInfo}},
        nullptr,
        [](AnnounceMst& announce) { announce.init(); },
    };
    return keys;
}
