#include "table/widgets/Rotate.h"

#include <QtMath>

REGISTER_COMPONENT(Rotate)

// On a flat canvas such a turn shows as a change of width.
void Rotate::OnFrame() {
    constexpr double kDegreesASecond = 100;
    angle += kDegreesASecond * Time().DeltaTime();
    Object()->SetLocalScale({fullScale_.x() * std::cos(qDegreesToRadians(angle)), fullScale_.y()});
}
