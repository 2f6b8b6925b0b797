#pragma once
// The core's view of the editor link: a thread for live editing and two
// connections. This build has no editor link; the interface is kept so a
// host listener can be handed over.
#include <cstdint>

namespace MIRNCore {

enum eConnectionType : uint32_t { eConnectionType_Data = 0, eConnectionType_Command = 1 };

class ICommunicatorListenner {
public:
    virtual ~ICommunicatorListenner() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
    virtual bool CreateRealtimeEditThread(void (*entry)()) = 0;
    virtual void JoinRealtimeEditThread() = 0;
    virtual void SleepRealtimeEditThread(int milliseconds) = 0;
    virtual bool Connect(eConnectionType type) = 0;
    virtual void Disconnect(eConnectionType type) = 0;
    virtual void DisconnectAll() {
        Disconnect(eConnectionType_Data);
        Disconnect(eConnectionType_Command);
    }
    virtual uint32_t DataSend(eConnectionType type, const void* data, uint32_t size) = 0;
    virtual uint32_t DataRecv(eConnectionType type, void* data, uint32_t size) = 0;
    virtual bool IsConnected(eConnectionType type) = 0;
};

}  // namespace MIRNCore
