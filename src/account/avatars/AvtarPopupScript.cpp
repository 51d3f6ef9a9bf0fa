/*
 * Takes a picture from the gallery to the server: pickImage, BeginUpload, the decoding routine,
 * Upload, the HTTP request and OnUploadReply, each handing on to the next through a callback.
 * EndUpload closes the chain, whether it succeeded or failed. Uploads may overlap and outlast the
 * open popup, so a count of those under way governs the loader and the text.
 */
#include "account/avatars/AvtarPopupScript.h"

#include <QBuffer>

#include "foundation/pictures/LoadImage.h"
#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/ImagePicker.h"
#include "server/PhotonManager.h"
#include "server/Utils.h"

REGISTER_COMPONENT(AvtarPopupScript)

namespace {

constexpr int kPickerSizeLimit = 1024;
constexpr int kCropWidth = 100;
constexpr int kJpegQuality = 75;

QByteArray EncodeAsJpeg(const QImage& picture) {
    QBuffer jpeg;
    picture.save(&jpeg, "JPEG", kJpegQuality);
    return jpeg.data();
}

// Calls back once when the response is in: with the text after a success, and with none after a
// network error or an error status, which only the log tells apart. The parameters are taken by
// value, because the coroutine outlives the call that made it.
Routine Fetch(HttpCall call, AvtarPopupScript::ReplyCallback callback) {
    const HttpResponse response = co_await call;
    if (response.IsSuccess()) {
        callback(response.Text());
    } else {
        Log::Debug(response.IsNetworkError() ? response.error
                                             : QString("HTTP %1 ").arg(response.status) + response.Text());
        callback(std::nullopt);
    }
}

}  // namespace

void AvtarPopupScript::OnEnable() {
    WaitingPopup::OnEnable();
    PlayerDataModels = PlayerConfig::Player();
    // A popup opened again in the middle of an upload keeps the text that says so.
    if (uploadsUnderWay_ == 0) imageUploadText->SetText({});
}

// Unlike the component's own routines, it goes on when the popup is closed in the middle of an upload.
void AvtarPopupScript::Run(Routine routine) {
    Engine::Get().Routines().Start(this, std::move(routine));
}

void AvtarPopupScript::pickImage() {
    Log::Debug("pickImage Called");
    // The answer comes later, when the popup may be gone, so the reference is tested before use.
    Service<ImagePicker>().Pick("Pick Image", kPickerSizeLimit, [self = Ref(this)](const ImagePicker::Result& picked) {
        if (picked.path.isEmpty()) return Log::Debug("reason : " + picked.reason);
        if (self) self->BeginUpload(picked.path);
    });
}

void AvtarPopupScript::BeginUpload(const QString& path) {
    Log::Debug("Path = " + path);
    // Each increment needs exactly one EndUpload, or the loader would stay on.
    ++uploadsUnderWay_;
    imageUploadText->SetText("Profile Image Uploading\nPlease wait...");
    loader->SetActive(true);
    cropImageFile(path, kCropWidth, [this](const QImage& picture) { Upload(picture); });
}

void AvtarPopupScript::Upload(const QImage& picture) {
    // The file could not be decoded. Nothing is sent, but the count still has to go down.
    if (picture.isNull()) return EndUpload(false);

    // The user and session are those copied when the popup was last enabled. The JPEG goes as
    // Base64 text, a third larger than its bytes.
    const Form form{{"UserId", PlayerDataModels.UserID.toUtf8()},
                    {"ProfilePic", EncodeAsJpeg(picture).toBase64()},
                    {"SessionKey", PlayerDataModels.SessionKey.toUtf8()}};
    Log::Debug("Path=" + Utils::getServerAddress());
    wsPost("http://" + Utils::getServerAddress() + "/api/UploadProfilePic", form,
           [this](const Reply& reply) { OnUploadReply(reply); });
}

void AvtarPopupScript::OnUploadReply(const Reply& reply) {
    // A missing reply becomes empty text, which does not parse as a result and so counts as a
    // failure, like a reply whose `success` is false.
    const QString body = reply.value_or(QString());
    Log::Debug("Image =" + body);
    const auto result = Json::TryRead<ResponseWs>(body);
    EndUpload(result && result->success);
    // Also after a failure, which may have been only the reply's.
    PhotonManager::WebRPC(WebRpcConstants::GET_PROFILE, {{"UserId", PlayerDataModels.UserID}});
}

void AvtarPopupScript::EndUpload(bool success) {
    imageUploadText->SetText(success ? "Profile image upload successfully" : "Profile image upload failed!");
    // With two uploads under way, the first to end leaves the count at 1 and the loader on; the
    // second brings it to 0 and turns it off. The text tells of whichever ended last.
    loader->SetActive(--uploadsUnderWay_ > 0);
}

void AvtarPopupScript::cropImageFile(const QString& path, int maxWidth, ImageCallback callback) {
    Run(cropImageFileCo(path, maxWidth, std::move(callback)));
}

// Path and callback are values, because the routine goes on a frame later, when the caller's
// references may have ended. The callback is called even for an unreadable file, with a null
// image, and Upload relies on that to finish.
Routine AvtarPopupScript::cropImageFileCo(QString path, int /*maxWidth*/, ImageCallback callback) {
    Log::Debug("LoadImage path=" + path);
    co_await NextFrame();
    const QImage picture(path);
    Log::Debug(picture.isNull() ? "Failed to load texture url:file://" + path
                                : QString("tex.width=%1   tex.height=%2").arg(picture.width()).arg(picture.height()));
    callback(picture);
}

void AvtarPopupScript::loadImageFromFile(const QString& path, Ref<Sprite> image) {
    LoadImage::loadImageFromFile(path, image);
}

void AvtarPopupScript::wsPost(const QString& url, const Form& form, ReplyCallback callback) {
    Run(wsPostRequest(url, form, std::move(callback)));
}

// Not a coroutine itself: Send is called here at once, and the routine returned only awaits the
// response.
Routine AvtarPopupScript::wsPostRequest(QString url, Form form, ReplyCallback callback) {
    return Fetch(Service<HttpClient>().Send(HttpRequest::PostForm(url, form)), std::move(callback));
}

void AvtarPopupScript::wsGet(const QString& url, ReplyCallback callback) {
    Run(Fetch(Service<HttpClient>().Send(HttpRequest::Get(url)), std::move(callback)));
}

qint64 AvtarPopupScript::milliSecond() {
    return std::chrono::milliseconds(std::chrono::seconds(QDateTime::currentSecsSinceEpoch())).count();
}
