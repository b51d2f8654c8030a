/*
 * Hands the arguments, program name first, to I_RunProgram, which does not return.
 */
#include "app/process.h"

int main(int argc, char** argv) { I_RunProgram({argv, argv + argc}); }
