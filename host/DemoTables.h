#pragma once
#include <string>

class ParsableMstDataLoader;

namespace host {

// The demo's file of a master table, whatever its version:
// DIR/Ver<N>_<file id>.dat; "" when there is none.
std::string demoTableFile(const std::string& dir, const std::string& fileId);
// Fills the table from the demo's master file under demoDir/resource/mst;
// false (logged under tag) when the file is missing or does not read.
bool loadDemoTable(const std::string& demoDir, ParsableMstDataLoader* list, const char* tag);

}  // namespace host
