#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/services/ImagePicker.h"

// The desktop's gallery is the file dialog.
class FileDialogPicker : public ImagePicker {
public:
    void Pick(const QString& title, int maxSize, Callback done) override;

    // The path of an upright copy in the cache that is within the limit; for what is no picture, the path given.
    static QString Fitted(const QString& path, int maxSize);

private:
    Ref<SceneObject> dialog_;
};
