#pragma once
#include <cstdint>

#include "Cri/CriFs.h"

// The packed-file middleware's installer: copies one file from a source
// (an http:// or https:// URL through the attached HTTP I/O device, or a
// local file) to a destination path, on a thread of its own. The bytes go
// to "<destination>.part", which is renamed to the destination only when
// the whole body arrived; a failed, stopped or interrupted copy removes it,
// so no torn file ever stands under the destination's name.
// Status and progress are read by polling; criFsInstaller_ExecuteMain
// collects the threads of copies that ended.

typedef struct CriFsInstallerObj* CriFsInstallerHn;

enum CriFsInstallerStatus {
    CRIFSINSTALLER_STATUS_STOP = 0,
    CRIFSINSTALLER_STATUS_BUSY = 1,
    CRIFSINSTALLER_STATUS_COMPLETE = 2,
    CRIFSINSTALLER_STATUS_ERROR = 3,
};

struct CriFsInstallerOption {
    int32_t reserved;
};

// max_connections: HTTP copies that may run at once; the others are refused.
struct CriFsAttachHttpIoDeviceConfig {
    int32_t max_connections;
    int32_t reserved;
    int32_t max_path;
};

CriError criFs_CalculateWorkSizeForAttachHttpIoDevice(const CriFsAttachHttpIoDeviceConfig* config,
                                                      int32_t* workSize);
CriError criFs_AttachHttpIoDevice(const CriFsAttachHttpIoDeviceConfig* config, void* work, int32_t workSize);
CriError criFs_DetachHttpIoDevice();
bool criFs_IsHttpIoDeviceAttached();
// A transfer fails when it receives nothing for this long (and when it
// cannot connect within it).
CriError criFs_SetTimeoutTimeHttpIoDevice(int32_t milliseconds);

CriError criFsInstaller_Create(CriFsInstallerHn* installer, CriFsInstallerOption option);
// Stops a copy under way first.
CriError criFsInstaller_Destroy(CriFsInstallerHn installer);
// Starts a copy; refused while one runs, for a source longer than the
// device's max_path, an HTTP source without the device, or when the
// device's connections are all in use.
CriError criFsInstaller_Copy(CriFsInstallerHn installer, CriFsBinderHn binder, const char* source,
                             const char* destination, void* buffer, int64_t bufferSize);
// Aborts the copy (its partial file goes) and returns to STOP.
CriError criFsInstaller_Stop(CriFsInstallerHn installer);
CriError criFsInstaller_GetStatus(CriFsInstallerHn installer, CriFsInstallerStatus* status);
// 0 to 1: bytes received over the announced size (1 once complete).
CriError criFsInstaller_GetProgress(CriFsInstallerHn installer, float* progress);
CriError criFsInstaller_ExecuteMain();
// HTTP copies running now, and the most that ever ran at once (tests).
int32_t criFsInstaller_GetActiveHttpCopies();
int32_t criFsInstaller_GetPeakHttpCopies();
