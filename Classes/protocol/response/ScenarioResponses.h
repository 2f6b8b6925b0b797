#pragma once
#include "player/NoticeCounterInfo.h"
#include "player/ReplayScenarioInfo.h"
#include "protocol/StoreReader.h"

// Readers of the story scenarios to play or replay and of the new-notice count.

// "sBbp47fi": the scenarios the player may replay, replacing the list.
class ReplayScenarioInfoResponse : public SingletonStoreReader<ReplayScenarioInfo> {
public:
    explicit ReplayScenarioInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<ReplayScenarioInfo>& keys();
};

// Where the scenario to play goes. The played-scenario record sits with the
// scripts, above the readers, so the launch installs the sink
// (registerLaunchHooks); until then the id is dropped.
class PlayScenarioSink {
public:
    using Sink = void (*)(int scenarioID);
    static PlayScenarioSink* shared();
    static void install(Sink sink) { shared()->_sink = sink; }
    void setScenarioID(int scenarioID);

private:
    PlayScenarioSink() = default;
    Sink _sink = nullptr;
};

// "3SbENF1H": the scenario the server asks the game to play.
class PlayScenarioInfoResponse : public SingletonStoreReader<PlayScenarioSink> {
public:
    explicit PlayScenarioInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<PlayScenarioSink>& keys();
};

// "Htaw21Yx": the number of new notices; the last record's count holds.
class NoticeCounterInfoResponse : public SingletonStoreReader<NoticeCounterInfo> {
public:
    explicit NoticeCounterInfoResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<NoticeCounterInfo>& keys();
};
