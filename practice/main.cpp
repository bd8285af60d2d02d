#include "listing.h"
#include "translations.h"
#include "vjezbe.h"
#include "worksheet.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The teacher's listing, the usage and worksheets need no window and no display, but speak the
    // pupil's language as the windows do.
    form::useLanguage(form::chosenLanguage());
    const vjezbe::CommandLine command = vjezbe::readCommandLine({argv + 1, argv + argc});
    if (command.opensWindow)
        return form::runProgram(argc, argv, vjezbe::program);
    if (command.worksheets)
        return vjezbe::worksheetsFromCommandLine(argc, argv, *command.worksheets);
    for (const std::string& line : command.output)
        std::cout << line << '\n';
    for (const std::string& line : command.errors)
        std::cerr << line << '\n';
    return command.status;
}
