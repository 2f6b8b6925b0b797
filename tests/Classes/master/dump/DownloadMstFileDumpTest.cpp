#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/DownloadMstFile.h"

namespace {

class DownloadMstFileDump : public MasterFixture {};

// The download queue, filled as the game queues files and with one file set
// field by field, reads as its kept dump.
TEST_F(DownloadMstFileDump, TheQueueReadsAsItsKeptDump) {
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    queue->addDownLoadMst("F_BANNER_MST", "Y70NXZUz", 3, 2);
    queue->addDownLoadMst("F_SOUND_MST", "59CzkeG2", 2, 0);
    queue->addDownLoadMst("F_BANNER_MST", "Y70NXZUz", 4, 3);  // replaces the first in its place
    const engine::RefPtr<DownloadMstFile> set = engine::adoptRef(new DownloadMstFile());
    TV2_DUMP_FILL(TV2_DOWNLOAD_MST_FILE_FIELDS, *set, 0);
    queue->addObject(set.get());  // retains
    std::vector<DownloadMstFile*> files;
    for (int i = 0; i < queue->getCount(); ++i) files.push_back(queue->getObject(i));
    mstdump::expectKept("download_mst_file", listdump::records("DownloadMstFileList", files,
                                                               TV2_MST_DUMP_LINE(TV2_DOWNLOAD_MST_FILE_FIELDS)));
}

}  // namespace
