/*
 * Turns one degree a frame: six seconds a round at 60 frames a second.
 */
#include "table/widgets/WinnerWheal.h"

REGISTER_COMPONENT(WinnerWheal)

void WinnerWheal::OnFrame() {
    constexpr double kDegreesAFrame = -1;
    Object()->Rotate(kDegreesAFrame);
}
