#pragma once

// Measures the game's start, memory, frames and idling without a display, and prints what it measured.
int RunClientBench(int argc, char** argv);
