#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/ResourceMst.h"

namespace {

class ResourceDump : public MasterFixture {};

std::string idsText(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// The resource table (the line format, read by its own loader) of the full
// fixture set reads as its kept dump, with the groups its lines name.
TEST_F(ResourceDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    const ResourceMstList* list = ResourceMstList::shared();
    std::string dump = listdump::records(list->getMstName(), list->records(), TV2_MST_DUMP_LINE(TV2_RESOURCE_FIELDS));
    dump += "[groups] bind " + std::to_string(list->getBindGroupCount()) + " download " +
            std::to_string(list->getDownloadGroupCount()) + "\n";
    for (const char* name : {"common", "unit_face", "login", ""}) {
        dump += std::string("bind ") + name + "=" + idsText(list->getBindGroupIdList(name)) + " download " + name +
                "=" + idsText(list->getDownloadGroupIdList(name)) + "\n";
    }
    mstdump::expectKept("resource", dump);
}

}  // namespace
