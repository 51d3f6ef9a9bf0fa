#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/services/ImagePicker.h"

// The desktop's gallery is the file dialog.
class FileDialogPicker : public ImagePicker {
public:
    // The dialog opens in that folder.
    explicit FileDialogPicker(QString folder = PicturesFolder()) : folder_(std::move(folder)) {}

    void Pick(const QString& title, int maxSize, Callback done) override;

private:
    static QString PicturesFolder();
    // The path of an upright copy in the cache that is within the limit; for what is no picture, the path given.
    static QString Fitted(const QString& path, int maxSize);

    QString folder_;
    Ref<SceneObject> dialog_;
};
