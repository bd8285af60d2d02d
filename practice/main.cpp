#include "listing.h"
#include "vjezbe.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The teacher's listing goes to the terminal with no window and no display needed.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (vjezbe::asksForListing(arguments)) {
        const form::Outcome<std::vector<std::string>> listing = vjezbe::teacherListing(arguments);
        if (!listing) {
            std::cerr << listing.refusal().message << '\n';
            return 2;
        }
        for (const std::string& line : *listing)
            std::cout << line << '\n';
        return 0;
    }
    return form::runProgram(argc, argv, vjezbe::program);
}
