#pragma once
#include <functional>
#include <string>
#include <vector>

class ResponseData;

// The body group tags that have a reader, with the update mode each is made
// with. Readers join this table as their stores are built.
struct ResponseTableRow {
    const char* tag;
    std::function<ResponseData*()> factory;
};

const std::vector<ResponseTableRow>& builtinResponseTable();
