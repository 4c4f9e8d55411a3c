/*
 * Hands the arguments after the program's name to `RunCommandLine`, whose result becomes the exit
 * code.
 */
#include "backend/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return backend::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
