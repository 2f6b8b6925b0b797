// numbercheck DIR...: checks that the game reads integers from text through
// its one reader (see NumberCheck.h).
#include <iostream>
#include <string>
#include <vector>

#include "NumberCheck.h"

int main(int argc, char** argv) {
    return numbercheck::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
