#pragma once

// Puts one real server process under a crowd of players on loopback, and prints what it measured.
int RunServerBench(int argc, char** argv);
