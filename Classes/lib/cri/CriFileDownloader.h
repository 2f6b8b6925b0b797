#pragma once
#include "lib/cri/CriFileSystem.h"

// The install engine of plain copies (installer mode 1): the same list,
// installers and counters as the checked engine, but no delete before a
// copy and no per-file check; the sizes are compared once at the end.
class CriFileDownloader : public CriFileSystem {
public:
    static CriFileDownloader* shared();

    // Once the launch is ready: every entry whose expected size (when not 0)
    // differs from its local file's is recorded as failed, reported, and
    // deleted so it is never bound.
    void checkInstalledSizes();

protected:
    void stepInstaller(CriFsInstaller& installer) override;

private:
    CriFileDownloader() = default;
};
