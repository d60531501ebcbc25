/*
 * Passes the command line to RunPairs and returns its exit status.
 */
#include "bench/pairs.h"

int main(int argc, char** argv) { return varnolt::bench::RunPairs(argc, argv); }
