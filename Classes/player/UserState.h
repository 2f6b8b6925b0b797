#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/ArmsMst.h"
#include "master/UnitGrowthMst.h"

class UserUnitInfo;

// Session and navigation state that screens hand to each other and to the
// requests they send. Nothing here is written to the device; the home part
// is saved by the home setting group. After every finished request the reply
// parser calls clear() with the request's id.
class UserState : public engine::Ref {
public:
    // One item picked as evolution material.
    struct SelectItemData {
        int count = 0;
        int elementType = 0;  // 20 to 23
        int id = 0;
    };

    static UserState* shared();

    // Back to the state after construction (a new session, or a test).
    void reset();
    // The fields a new session starts from; see the .cpp for what it keeps.
    void initialize();
    // Drops the hand-over values the finished request consumed.
    void clear(const std::string& requestID);

    // The aspect class the launch picks with the design resolution: 17, 9,
    // 4 or 3 (-1 until set). Odd types draw our own status bar.
    int getDeviceAspectType() const { return _deviceAspectType; }
    void setDeviceAspectType(int v) { _deviceAspectType = v; }
    // The header bar's height in UI units, for layouts below it (0 until set).
    float getHeaderHeight() const { return _headerHeight; }
    void setHeaderHeight(float v) { _headerHeight = v; }

    // 1 hero, 2 heroine, 3 hero meets heroine.
    void setHomeType(int v) { _homeType = v; }
    int getHomeType() const { return _homeType; }
    bool isHomeTypeHero() const { return _homeType == 1; }
    bool isHomeTypeHeroine() const { return _homeType == 2; }
    bool isHomeTypeHeroMeetHeroine() const { return _homeType == 3; }

    // 2 selects summoner 2's data, any other value summoner 1's.
    void setFunctionType(int v) { _functionType = v; }
    int getFunctionType() const { return _functionType; }
    static int GetSummonerIDByFunctionType(int type) { return type == 2 ? 2 : 1; }
    int GetSummonerIDOfNowFunctionType() const { return GetSummonerIDByFunctionType(_functionType); }
    static int GetEquipSphereFunctionType(int a, int b) { return a == 3 ? 3 : b; }
    // The deck kind a mission's party is edited in: 100 when it keeps story
    // decks, 101 when it has deck rows or needs two parties, else the
    // current function type.
    int GetFunctionTypeOfDeckCondition(int missionID) const;

    // The summon button's unit list (scene 4230) opens unsorted and
    // unfiltered: sort key 0, every filter off, stored for that scene.
    void clearSummonsSortFilter();

    long getFixRandomSeed() const { return _fixRandomSeed; }
    void setFixRandomSeed(long v) { _fixRandomSeed = v; }
    // No fixed battle seed (0); done when the state is built.
    void fixRandomSeedInit() { _fixRandomSeed = 0; }
    // 0 draws at the default 1.8.
    float getUnitScale() const { return _unitScale == 0.0f ? 1.8f : _unitScale; }
    void setUnitScale(float v) { _unitScale = v; }
    int getNowPage() const { return _nowPage; }
    void setNowPage(int v) { _nowPage = v; }
    std::string getSelectFriendID() const { return _selectFriendID; }
    void setSelectFriendID(const std::string& v) { _selectFriendID = v; }
    std::string getSelectFriendType() const { return _selectFriendType; }
    void setSelectFriendType(const std::string& v) { _selectFriendType = v; }
    int getFriendListTargetCnt() const { return _friendListTargetCnt; }
    void setFriendListTargetCnt(int v) { _friendListTargetCnt = v; }
    int getFollowerSortType() const { return _followerSortType; }
    void setFollowerSortType(int v) { _followerSortType = v; }
    int getFriendRandomSearchCond() const { return _friendRandomSearchCond; }
    void setFriendRandomSearchCond(int v) { _friendRandomSearchCond = v; }
    std::string getSelectUserUnitID() const { return _selectUserUnitID; }
    void setSelectUserUnitID(const std::string& v) { _selectUserUnitID = v; }
    std::string getSelectUserArmID() const { return _selectUserArmID; }
    void setSelectUserArmID(const std::string& v) { _selectUserArmID = v; }

    // Values of a unit or arms item before a fusion or evolution.
    void setBeforeMixStatus(const std::vector<int>& values) { _beforeMixStatus = values; }
    // A unit's eleven values: base HP, ATK, DEF and MDEF, level, experience,
    // QB experience, QB and SQB levels, sphere slots and its status points as
    // the server last sent them. Nothing for null.
    void setBeforeMixStatus(UserUnitInfo* unit);
    std::vector<int> getBeforeMixStatus() const { return _beforeMixStatus; }

    // Fusion or evolution material units (duplicates allowed).
    void addSelectUserUnitIDList(const std::string& id) { _selectUserUnitIDList.push_back(id); }
    bool existSelectUserUnitIDList(const std::string& id) const;
    std::vector<std::string> getSelectUserUnitList() const { return _selectUserUnitIDList; }
    void removeSelectUserUnitIDList() { _selectUserUnitIDList.clear(); }

    void addSelectUserItemDataList(int id, int elementType, int count);
    std::vector<SelectItemData> getSelectUserItemDataList() const { return _selectUserItemDataList; }
    void removeSelectUserItemDataList() { _selectUserItemDataList.clear(); }

    // Ids received this run and not seen yet; an id already listed is not added again.
    void addNewUserUnitIdList(const std::string& id);
    void addNewUserArmsIdList(const std::string& id);
    std::vector<std::string> getNewUserUnitIdList() const { return _newUserUnitIdList; }
    std::vector<std::string> getNewUserArmsIdList() const { return _newUserArmsIdList; }
    void clearNewUserUnitIdList() { _newUserUnitIdList.clear(); }

    // Adds count to the item's count (the item enters with count).
    void setPetFood(int itemID, int count) { _petFood[itemID] += count; }
    std::map<int, int> getPetFood() const { return _petFood; }
    void clearPetFood() { _petFood.clear(); }

    int getLastWorldID() const { return _lastWorldID; }
    void setLastWorldID(int v) { _lastWorldID = v; }
    int getLastAreaID() const { return _lastAreaID; }
    void setLastAreaID(int v) { _lastAreaID = v; }
    int getLastDungeonID() const { return _lastDungeonID; }
    void setLastDungeonID(int v) { _lastDungeonID = v; }
    int getLastMissionID() const { return _lastMissionID; }
    void setLastMissionID(int v) { _lastMissionID = v; }
    // The profile text the player shows (unit kind, ids, appearance).
    const std::string& getPlayerProfileInfo() const { return _playerProfileInfo; }
    void setPlayerProfileInfo(const std::string& v) { _playerProfileInfo = v; }
    // The title and its colour as the player info's pages last set them.
    const std::string& getPlayerTitleInfo() const { return _playerTitleInfo; }
    void setPlayerTitleInfo(const std::string& v) { _playerTitleInfo = v; }
    int getPlayerTitleColorID() const { return _playerTitleColorID; }
    void setPlayerTitleColorID(int v) { _playerTitleColorID = v; }
    int getBoostItemMissionID() const { return _boostItemMissionID; }
    void setBoostItemMissionID(int v) { _boostItemMissionID = v; }
    int getLayerOffset() const { return _layerOffset; }
    void setLayerOffset(int v) { _layerOffset = v; }
    bool getRestartFlg() const { return _restartFlg; }
    void setRestartFlg(bool v) { _restartFlg = v; }
    int getSceneID() const { return _sceneID; }
    void setSceneID(int v) { _sceneID = v; }
    int getGachaID() const { return _gachaID; }
    void setGachaID(int v) { _gachaID = v; }

    // Remembered scroll position per screen; (0, 0) when none.
    void setScrollPosition(int screenID, const engine::Vec2& position) { _scrollPositions[screenID] = position; }
    engine::Vec2 getScrollPosition(int screenID) const;
    void removeScrollPosition(int screenID) { _scrollPositions[screenID] = engine::Vec2(0, 0); }

    // Unit list tab per scene; 0 when never set.
    void setSelectUnitTab(int sceneID, int tab) { _selectUnitTabs[sceneID] = tab; }
    int getSelectUnitTab(int sceneID) const;

    bool isWebVieInvisible() const { return _webViewInvisible; }
    void setWebVieInvisible(bool v) { _webViewInvisible = v; }
    // True for the life of a web view scene.
    bool getIsShowingWebView() const { return _isShowingWebView; }
    void setIsShowingWebView(bool v) { _isShowingWebView = v; }
    std::string getPushDeviceToken() const { return _pushDeviceToken; }
    void setPushDeviceToken(const std::string& v) { _pushDeviceToken = v; }
    std::string getChangeHandleName() const { return _changeHandleName; }
    void setChangeHandleName(const std::string& v) { _changeHandleName = v; }
    int getPartyIndex() const { return _partyIndex; }
    void setPartyIndex(int v) { _partyIndex = v; }
    bool getIsFooterMask() const { return _isFooterMask; }
    void setIsFooterMask(bool v) { _isFooterMask = v; }

    // Read and written directly by the screens that own them.
    int unitTopTab = 0;             // the footer's unit button sets 0
    int armsSkillEquipWide = 0;     // 1 while the wide arms-skill list is the one shown
    int returnSceneID = 0;          // back scene of the next item or unit top screen; 0 = its own
    int noReinforcementCount = 0;   // empty reinforcement lists since the last mission choice
    int repeatDeckFunctionType = 0; // the deck kind an automatic repetition starts its runs with
    int heroHomeBgMissionID = 0;    // 0 = the define table's hero default
    int heroineHomeBgMissionID = 0; // 0 = the define table's heroine default
    // The evolution step chosen on the unit evolution detail screen, held
    // across a reload of the table until the evolution request has used it.
    engine::RefPtr<UnitClassUpMst> unitEvoClassUpMst;
    // The same for the arms evolution detail screen; may be null.
    engine::RefPtr<ArmsClassUpMst> armsEvoClassUpMst;

private:
    UserState();

    int _deviceAspectType = -1;
    float _headerHeight = 0;
    int _homeType = 1;
    int _functionType = 1;
    long _fixRandomSeed = 0;
    float _unitScale = 0.0f;
    int _nowPage = 0;
    std::string _selectFriendID;
    std::string _selectFriendType;
    int _friendListTargetCnt = 0;
    int _followerSortType = 0;
    int _friendRandomSearchCond = 0;
    std::string _selectUserUnitID;
    std::vector<int> _beforeMixStatus;
    std::vector<std::string> _selectUserUnitIDList;
    std::vector<SelectItemData> _selectUserItemDataList;
    std::string _selectUserArmID;
    std::vector<std::string> _newUserUnitIdList;
    std::vector<std::string> _newUserArmsIdList;
    std::map<int, int> _petFood;
    int _lastWorldID = 0;
    int _lastAreaID = 0;
    int _lastDungeonID = 0;
    int _lastMissionID = 0;
    std::string _playerProfileInfo;
    std::string _playerTitleInfo;
    int _playerTitleColorID = 0;
    int _boostItemMissionID = 0;
    int _layerOffset = 0;
    bool _restartFlg = false;
    int _sceneID = 0;
    int _gachaID = 0;
    std::map<int, engine::Vec2> _scrollPositions;
    std::map<int, int> _selectUnitTabs;
    bool _webViewInvisible = false;
    bool _isShowingWebView = false;
    std::string _pushDeviceToken;
    std::string _changeHandleName;
    int _partyIndex = 0;
    bool _isFooterMask = false;
};
