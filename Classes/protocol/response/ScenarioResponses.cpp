/*
 * Ties the members of three scenario and notice groups to setters of shared objects. The scenario
 * to play is not stored here: its setter passes the id on to a sink, which has to be installed
 * before the reply is read.
 */
#include "protocol/response/ScenarioResponses.h"

#include "base/Log.h"

namespace {

// The member that names a scenario, in both scenario groups.
constexpr const char* kScenarioIDKey = "mC1JcVM9";

}  // namespace

const SingletonStoreKeys<ReplayScenarioInfo>& ReplayScenarioInfoResponse::keys() {
    static const SingletonStoreKeys<ReplayScenarioInfo> keys{
        &ReplayScenarioInfo::shared,
        {{kScenarioIDKey, &ReplayScenarioInfo::parseScenarioIDList}},
    };
    return keys;
}

PlayScenarioSink* PlayScenarioSink::shared() {
    static PlayScenarioSink* instance = new PlayScenarioSink();
    return instance;
}

void PlayScenarioSink::setScenarioID(int scenarioID) {
    // A call through the null sink would crash. The id is not kept, so a sink installed later does
    // not hear of it.
    if (!_sink) {
        ENGINE_LOGE("protocol", "a scenario to play arrived before the launch installed its record: call registerLaunchHooks");
        return;
    }
    _sink(scenarioID);
}

const SingletonStoreKeys<PlayScenarioSink>& PlayScenarioInfoResponse::keys() {
    static const SingletonStoreKeys<PlayScenarioSink> keys{
        &PlayScenarioSink::shared,
        {{kScenarioIDKey, &PlayScenarioSink::setScenarioID}},
    };
    return keys;
}

const SingletonStoreKeys<NoticeCounterInfo>& NoticeCounterInfoResponse::keys() {
    static const SingletonStoreKeys<NoticeCounterInfo> keys{
        &NoticeCounterInfo::shared,
        {{"3MHZA8Rr", &NoticeCounterInfo::setCounterNew}},
    };
    return keys;
}
