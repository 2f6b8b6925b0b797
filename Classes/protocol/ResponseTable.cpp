/*
 * Maps the tag of a reply body group to a factory for the reader that takes it, so a caller can go
 * from a tag string to a new ResponseData without naming the concrete class. Two row templates
 * build the entries, one for readers made without an argument and one for readers given an update
 * mode, and builtinResponseTable() holds the finished list. Building the table constructs no
 * reader; that happens when a row's factory is called. Where one reader class stands under two
 * tags, the mode tells the two uses apart.
 */
#include "protocol/ResponseTable.h"

#include "protocol/response/ArchiveResponses.h"
#include "protocol/response/ArmsResponses.h"
#include "protocol/response/ArenaResponses.h"
#include "protocol/response/BalanceResponses.h"
#include "master/AIMst.h"
#include "master/BattleGroupMst.h"
#include "protocol/response/MissionResponses.h"
#include "protocol/response/ItemResponses.h"
#include "protocol/response/PetResponses.h"
#include "master/ArmsMst.h"
#include "master/EffectMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "protocol/response/ProgressResponses.h"
#include "protocol/response/ReinforcementResponses.h"
#include "protocol/response/ScenarioResponses.h"
#include "protocol/response/SocialResponses.h"
#include "protocol/response/SphereResponses.h"
#include "protocol/response/UnitOpeResponses.h"
#include "protocol/response/UnitResponses.h"
#include "protocol/response/UserResponses.h"
#include "protocol/response/VersionResponses.h"
#include "protocol/response/ShopResponses.h"
#include "protocol/response/PageResponses.h"
#include "protocol/response/NoticeResponses.h"

namespace {

// For readers that can be made without an argument, which includes those whose mode parameter has
// a default. UserActionPointInfoResponse is listed this way under CDZ9b8QJ and with an explicit 1
// under bhQ7emH2, so its constructor has to accept both forms.
template <class T>
ResponseTableRow row(const char* tag) {
    // Each call makes a separate reader and the row keeps no pointer to it, so no parsing state
    // passes from one group to the next through the table, and the result is the caller's to
    // release. The cast turns a T unrelated to ResponseData into a compile error.
    return {tag, [] { return static_cast<ResponseData*>(new T()); }};
}

// For readers told their update mode at construction. The second argument selects this overload:
// row<UserItemInfoResponse>("8dPz4gcq", 1) gives a factory that runs new UserItemInfoResponse(1).
template <class T>
ResponseTableRow row(const char* tag, int mode) {
    // The mode is captured by value because the parameter is gone by the time the factory runs; a
    // reference would dangle.
    return {tag, [mode] { return static_cast<ResponseData*>(new T(mode)); }};
}

}  // namespace

// A new reader needs its header included above and a row here. Use the form with a mode when the
// constructor demands one, or when the tag must be read in a mode other than the reader's default.
const std::vector<ResponseTableRow>& builtinResponseTable() {
    // Built once, on the first call, so the table does not depend on the order in which other
    // source files initialise their globals. The rows are copied out of the initializer list,
    // which works because the lambdas capture at most an int. Some tags also name request groups:
    // ItemEditRequest sends MhZR75jw and dK8Js5P4 from its own literals, so a tag changed here
    // does not change what is sent.
    static const std::vector<ResponseTableRow> rows = {
        row<SignalKeyResponse>("6FrKacq7"),
        row<VersionInfoResponse>("vjtD59aP"),
        row<AppVersionInfoResponse>("uGey4j67"),
        row<ResourceVersionMstResponse>("Sd40Qf1K"),
        row<UserInfoResponse>("IKqx1Cn9"),
        row<UserAccountInfoResponse>("1hgGV4Kn"),
        row<UserDravoAccountInfoResponse>("uzkEq02Q"),
        row<NewUserInfoResponse>("w8jp3cqh"),
        row<UserTeamInfoResponse>("fEi17cnx"),
        row<UserActionPointInfoResponse>("CDZ9b8QJ"),
        row<UserActionPointInfoResponse>("bhQ7emH2", 1),
        row<UserPointInfoResponse>("6ZfM8K5Q"),
        row<UserPointInfoResponse>("Bufxk92p", 1),
        row<UserDiamondInfoResponse>("x96XjbcN"),
        row<UserDiamondInfoResponse>("V9K2GznE", 1),
        row<UserSwitchInfoResponse>("BGd1mj2h", 0),
        row<UserSwitchInfoResponse>("T1b5MvcU", 1),
        row<UserActualInfoResponse>("dK8Js5P4"),
        row<ScheduleInfoResponse>("3DUCks9K"),
        row<UserNoticeInfoResponse>("CihCiL05", 0),
        row<UnitMstResponse>("fcoRMe14"),
        row<UnitDispPosMstResponse>("yXJ7sT2W"),
        row<ArmsImgDispPosMstResponse>("GZKyR74A"),
        row<SkillMstResponse>("5hafnym7"),
        row<SkillLevelMstResponse>("3ktU0D2e"),
        row<MonsterMstResponse>("U0v5IeJo"),
        row<UserUnitEquipInfoResponse>("SULK9x6P"),
        row<UnitFavoriteResponse>("3kcmQy7B"),
        row<UserUnitInfoResponse>("4ceMWH6k", 0),
        row<UserUnitInfoResponse>("QaKs47oc", 1),
        row<UserCounterInfoResponse>("yXr4Sk35"),
        row<UserFavoriteInfoResponse>("Sm4VG3aH"),
        row<UserSphereInfoResponse>("06G41bdS", 0),
        row<UserSphereInfoResponse>("We1I2mTX", 1),
        row<AIMstResponse>("89ausgc4"),
        row<UserItemInfoResponse>("SXjC91xD", 0),
        row<UserItemInfoResponse>("8dPz4gcq", 1),
        row<UserCarryItemInfoResponse>("MhZR75jw"),
        row<UserArmsInfoResponse>("aLI4Ce3Y", 0),
        row<UserArmsInfoResponse>("62TeQ9dq", 1),
        row<UserArmsSkillInfoResponse>("j41VDZ5N"),
        row<ArmsEvoResultInfoResponse>("V5R2LkmS"),
        row<ArmsOpeResultInfoResponse>("K0R3BaUr"),
        row<UserSummonerInfoResponse>("Se0vJ17Q"),
        row<UserSummonerEquipInfoResponse>("1Tjm3CEg"),
        row<ArenaExtraRuleMstResponse>("gIcAvXzB"),
        row<ArenaRankMstResponse>("6kWq78zx"),
        row<ArenaRewardMstResponse>("s74gu2Ky"),
        row<ArenaStormDeckMstResponse>("YcZP2q8x"),
        row<ArenaStormUnitMstResponse>("i6Ef1hVc"),
        row<ArenaInfoResponse>("8tSozD4f"),
        row<UserArenaResponse>("8jBJ7uKR"),
        row<ArenaBattleResultResponse>("yTEvm85f"),
        row<ArenaOppositionInfoResponce>("NnaV37ep"),
        row<UserArenaBattleInfoResponse>("t3E7SxgV"),
        row<UserArenaBattleUnitInfoResponse>("k4YVo1RM"),
        row<EffectMstResponse>("L5j19iny"),
        row<EffectGroupMstResponse>("9KUSHf4s"),
        row<EffectProcessMstResponse>("q2yHAeI7"),
        row<UserPetInfoResponse>("DGYTv95i"),
        row<NoticeCounterInfoResponse>("Htaw21Yx"),
        row<ReplayScenarioInfoResponse>("sBbp47fi"),
        row<PlayScenarioInfoResponse>("3SbENF1H"),
        row<UserTeamArchiveResponse>("zI2tJB7R"),
        row<UserArchiveInfoResponse>("6JTBtc5M", 0),
        row<UserArchiveInfoResponse>("u9MXbTK4", 1),
        row<UserBookChallengeInfoResponse>("37DVysTz", 0),
        row<UserBookChallengeInfoResponse>("89nQy5pY", 1),
        row<UserMailInfoResponse>("7gTEQZ95"),
        row<GachaResultInfoResponse>("MUVd2C4Y"),
        row<GimmickResultResponse>("zti9pZ8f"),
        row<FriendInfoResponse>("tojMy68W"),
        row<FollowerInfoResponse>("x8KFI9bL"),
        row<FriendDetailInfoResponse>("3EFG8QZ5"),
        row<UserPartyDeckInfoResponse>("dX7S2Lc1"),
        row<ReinforcementInfoResponse>("8D6brz32"),
        row<FriendReinforcementInfoResponse>("82PbUhtC", 0),
        row<FriendReinforcementInfoResponse>("w6j4MzEb", 1),
        row<FriendDetailReinforcementInfoResponse>("EF49eU8Z"),
        row<FollowerReinforcementInfoResponse>("fCAd5r1o"),
        row<EvoResultResponse>("1M82xJnt"),
        row<MixResultResponse>("46FpT7Zt"),
        row<NewUserUnitIDResponse>("1ymWwix8"),
        row<BattleGroupMstResponse>("pj41dy9g"),
        row<BattleMonsterGroupMstResponse>("75t0sx9z"),
        row<BattleMonsterGroupPartsMstResponse>("n64NOpfy"),
        row<UserMissionInfoResponse>("Lon89cRw"),
        row<UserClearMissionInfoResponse>("UT1SVg59"),
        row<UserMissionScoreInfoResponse>("46xEYcmd", 0),
        row<MissionRewardResponse>("F5Vs19mb"),
        row<MissionScoreResultResponse>("rWU1B2Ds"),
        row<QuelhunInfoResponse>("cvg8hzp9"),
        row<UnitShopUnitInfoResponse>("2EQ3uIvP"),
        row<UserTrophyGradeInfoResponse>("H18CjPKI"),
        row<ImgPageInfoResponse>("dwKV30tY"),
        row<OpeEvoTargetInfoResponse>("Fhfc40MN"),
        row<OpeUserTargetInfoResponse>("8Z2NQrx1"),
        row<NoticeMstNewResponse>("oOmzJJSd"),
        row<NoticeMstOldResponse>("bcdqwXES"),
        row<NoticeMstOpenResponse>("mqq6eMFZ"),
        row<NoticeMstOpenYetResponse>("yPOwZWDU"),
        row<AnnounceMstResponse>("ap9C74Ee"),
    };
    // The static outlives the call, so a reference is enough and spares callers a copy of all the
    // rows and their std::function objects.
    return rows;
}
