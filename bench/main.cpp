/*
 * Picks the client or the server benchmark by the first argument; without a known one it prints
 * the usage and fails.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "client/ClientBench.h"
#include "server/ServerBench.h"

int main(int argc, char** argv) {
    const std::string_view benchmark = argc > 1 ? argv[1] : "";
    if (benchmark == "client") return RunClientBench(argc, argv);
    if (benchmark == "server") return RunServerBench(argc, argv);
    std::fputs("Usage: teenpatti-bench client|server [--help]\n", stderr);
    return EXIT_FAILURE;
}
