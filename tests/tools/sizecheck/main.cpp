// sizecheck [--max N] DIR...: checks that no product source is longer than
// the tree allows (see SizeCheck.h).
#include <iostream>
#include <string>
#include <vector>

#include "SizeCheck.h"

int main(int argc, char** argv) {
    return sizecheck::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
