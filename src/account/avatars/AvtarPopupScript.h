#pragma once

#include "account/lists/WaitingPopup.h"
#include "foundation/records/PlayerDataModel.h"
#include "foundation/records/ResponseWs.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Sprite.h"

// The popup around the avatar grid, and the upload of a picture from the gallery.
class AvtarPopupScript : public WaitingPopup {
    Q_OBJECT

public:
    using ResponseWs = ::ResponseWs;
    using Form = std::vector<FormField>;
    // The reply's text; none after a network error or an error status.
    using Reply = std::optional<QString>;
    using ReplyCallback = std::function<void(const Reply&)>;
    // Gets a null image when the file is no picture.
    using ImageCallback = std::function<void(const QImage&)>;

    SCENE_REF(SceneObject, loader)
    SCENE_REF(Label, imageUploadText)
    Event<const Reply&> ImageUploadEventer;
    PlayerDataModel PlayerDataModels;

    Q_INVOKABLE void pickImage();

    // The picture is handed on whole: the picker has limited its size already.
    void cropImageFile(const QString& path, int maxWidth, ImageCallback callback);
    static Routine cropImageFileCo(QString path, int maxWidth, ImageCallback callback);
    static void loadImageFromFile(const QString& path, Ref<Sprite> image);

    void wsPost(const QString& url, const Form& form, ReplyCallback callback);
    static Routine wsPostRequest(QString url, Form form, ReplyCallback callback);
    void wsGet(const QString& url, ReplyCallback callback);

    // The time since 1970, in whole seconds' worth of milliseconds.
    static qint64 milliSecond();

protected:
    void OnEnable() override;

private:
    void Run(Routine routine);
    void BeginUpload(const QString& path);
    void Upload(const QImage& picture);
    void OnUploadReply(const Reply& reply);
    void EndUpload(bool success);

    int uploadsUnderWay_ = 0;
};
