/*
 * Packs the files listed in a tab-separated text manifest into one archive. Each line is split,
 * checked and its source read whole into a CpkWriter, which writes the output once after the last
 * line. The first bad line ends the run with its number in the error, leaving outPath untouched.
 */
#include "Cri/CpkManifest.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace cri {

namespace {

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool packManifest(const std::string& manifestPath, const std::string& outPath, const CpkWriter::Scrambler& scrambler,
                  std::string* error) {
    std::ifstream manifest(manifestPath);
    if (!manifest) return fail(error, "cannot open the manifest " + manifestPath);
    const size_t slash = manifestPath.rfind('/');
    // Keeps the trailing slash: "data/list.txt" gives "data/", and a bare file name gives an empty
    // base, so sources then resolve from the working directory.
    const std::string base = slash == std::string::npos ? "" : manifestPath.substr(0, slash + 1);
    CpkWriter writer;
    writer.setScrambler(scrambler);
    std::string line;
    int lineNo = 0;
    // A path named twice would pack two entries of which readers only ever see one.
    std::map<std::string, int> seen;
    while (std::getline(manifest, line)) {
        ++lineNo;
        // getline strips only the newline; a carriage return left by CRLF endings would become
        // part of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream in(line);
        std::string field;
        while (std::getline(in, field, '\t')) fields.push_back(field);
        // An empty field between tabs still counts, so a group can be given without a user string
        // by leaving the third field empty.
        if (fields.size() < 2 || fields.size() > 4 || fields[0].empty())
            return fail(error, "line " + std::to_string(lineNo) + ": want path, source[, user string[, group]]");
        // emplace keeps the existing element on a repeat, so named.first still holds the line that
        // packed the path first.
        const auto named = seen.emplace(fields[0], lineNo);
        if (!named.second)
            return fail(error, "line " + std::to_string(lineNo) + ": " + fields[0] + " is already packed by line " +
                                   std::to_string(named.first->second));
        const std::string source = fields[1][0] == '/' ? fields[1] : base + fields[1];
        std::ifstream file(source, std::ios::binary);
        if (!file) return fail(error, "line " + std::to_string(lineNo) + ": cannot read " + source);
        const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        writer.add(fields[0], data, fields.size() > 2 ? fields[2] : "", fields.size() > 3 ? fields[3] : "");
    }
    if (!writer.write(outPath)) return fail(error, "cannot write " + outPath);
    return true;
}

}  // namespace cri
