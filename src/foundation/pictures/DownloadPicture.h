#pragma once

#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"

// Downloads afresh each time. An empty address or any failure leaves the image as it was, and `onSet` uncalled.
Routine DownloadPicture(QString url, Ref<Sprite> image, void (*onSet)() = nullptr);
