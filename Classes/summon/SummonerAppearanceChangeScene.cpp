#include "summon/SummonerAppearanceChangeScene.h"

#include "base/Log.h"
#include "common/ParamList.h"
#include "master/DefineMst.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/PlayerRequests.h"

namespace {
const char* kTag = "SummonerAppearance";
}  // namespace

SummonerAppearanceChangeScene::SummonerAppearanceChangeScene() : GameScene(TOP_LAYER) {
    setName("SummonerAppearanceChangeScene");
    setBackSceneID(-1);
    setParam(false, 1, 2);
}

void SummonerAppearanceChangeScene::setParam(bool isFirstTime, int summonerID, int layerBase) {
    _firstTime = isFirstTime;
    _summonerID = summonerID;
    _layerBase = layerBase;
}

void SummonerAppearanceChangeScene::initialize() {
    if (_firstTime) {
        _startSex = 1;
        _startHair = 1;
    } else {
        _startSex = UserTeamInfo::shared()->getSummonerSex();
        _startHair = UserTeamInfo::shared()->getSummonerHair();
    }
    _sex = _startSex;
    _hair = _startHair;
}

void SummonerAppearanceChangeScene::touchSexBtn(int sex) {
    playOkSe();
    _sex = sex;
}

void SummonerAppearanceChangeScene::touchHairBtn(int hair) {
    playOkSe();
    _hair = hair;
}

void SummonerAppearanceChangeScene::touchDecideBtn() {
    if (_runnerStep != 0 || _leave) return;
    if (_firstTime) {
        // The first time is free; the text tells the price of later sex changes.
        ParamList::shared()->setValue("dia", static_cast<int>(DefineMstList::shared()->getChangeSexDiaCnt()));
        changeConfirmScene(CONFIRM_FREE, std::string(), getText("SUMMONER_APPEARANCE_FIRST_CONFIRM"), true);
        return;
    }
    if (_sex == _startSex && _hair == _startHair) {
        _leave = true;
        return;
    }
    if (_sex == _startSex) {
        changeConfirmScene(CONFIRM_FREE, std::string(), getText("SUMMONER_APPEARANCE_CONFIRM"), true);
        return;
    }
    changeConfirmScene(CONFIRM_SEX_CHANGE, std::string(), getText("SUMMONER_APPEARANCE_CHANGE_SEX_CONFIRM"), true);
}

void SummonerAppearanceChangeScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_SEX_CHANGE) {
        ENGINE_LOGW(kTag, "the paid sex change is not built yet: nothing changed");
        return;
    }
    if (id != CONFIRM_FREE || _runnerStep != 0) return;
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setSummonerSex(_sex);
    team->setSummonerHair(_hair);
    ConnectRequestList::shared()->addObject(new SummonerUpdateRequest());
    _runnerIndex = 0;
    _runnerStep = 1;
    setConnecting(true);
}

void SummonerAppearanceChangeScene::updateEvent() {
    if (_left) return;
    if (_runnerStep != 0) {
        ConnectRequestList* queue = ConnectRequestList::shared();
        if (_runnerStep == 2) {
            if (!HttpConnector::shared()->isFinished()) return;
            ++_runnerIndex;
            _runnerStep = 1;
        }
        if (_runnerIndex < queue->getCount()) {
            accessPhp(queue->getObject(_runnerIndex));
            _runnerStep = 2;
            return;
        }
        // Every queued request went, this screen's and any waiting before it.
        _runnerStep = 0;
        queue->removeAllObjects();
        leave();
        return;
    }
    if (_leave) leave();
}

bool SummonerAppearanceChangeScene::touchBackPressed() {
    if (isConnect()) return true;
    playCancelSe();
    touchDecideBtn();
    return true;
}

void SummonerAppearanceChangeScene::leave() {
    _left = true;
    if (!_popOnLeave) {
        changeScene(getBackSceneID());
        return;
    }
    playCancelSe();
    popScene();
}
