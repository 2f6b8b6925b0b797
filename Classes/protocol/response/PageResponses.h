#pragma once
#include "player/ImgPageInfo.h"
#include "player/UserTrophyGradeInfo.h"
#include "protocol/StoreReader.h"

// Readers of the trophy grades the player holds and of an image page.

// "H18CjPKI": the grades by id. Every group starts from an empty store,
// emptied at the first member it delivers, so a grade taken away by the
// server does not stay held.
class UserTrophyGradeInfoResponse : public RecordStoreReader<UserTrophyGradeInfo> {
public:
    explicit UserTrophyGradeInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserTrophyGradeInfo>& keys();
};

// "dwKV30tY": the page's pictures and its link areas.
class ImgPageInfoResponse : public SingletonStoreReader<ImgPageInfo> {
public:
    explicit ImgPageInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<ImgPageInfo>& keys();
};
