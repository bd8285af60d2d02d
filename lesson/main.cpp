/*
 * Starts the Lirof program through form::runProgram and returns its exit status.
 */
#include "lirof.h"

int main(int argc, char* argv[]) { return form::runProgram(argc, argv, lirof::program); }
