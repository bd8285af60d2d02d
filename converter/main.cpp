/*
 * Runs the converter by handing quillet::program and the command line to form::runProgram.
 */
#include "quillet.h"

int main(int argc, char* argv[]) { return form::runProgram(argc, argv, quillet::program); }
