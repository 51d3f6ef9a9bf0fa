/*
 * Changes the checked state and its picture together, so the two cannot disagree.
 */
#include "table/widgets/ImageCheck.h"

#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(ImageCheck)

void ImageCheck::SetChecked(bool checked) {
    Checked = checked;
    Object()->GetComponentInChildren<Sprite>()->SetPicture(checked ? OnSprite : OffSprite);
}
