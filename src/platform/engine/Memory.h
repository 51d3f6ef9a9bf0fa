#pragma once

// Gives the heap's free pages back to the system. Pictures of every size come and go, and over hours the gaps that they
// leave add up. It takes a millisecond or so: call it when nothing moves.
void ReturnFreeMemory();
