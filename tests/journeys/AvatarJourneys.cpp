/*
 * Plays through changing the profile picture: choosing a listed avatar, uploading a photo, and
 * picking a file in the dialog. The uploads go through the popup, with the handset supplying the
 * chosen file and, where set, a canned answer in place of the server's. Results are checked in the
 * popup, in the lobby header and in the server's books, since a refused upload must leave the last
 * two as they were.
 */
#include <QTest>

#include "account/avatars/AvtarListScript.h"
#include "account/avatars/AvtarPopupScript.h"
#include "account/avatars/FileDialogPicker.h"
#include "foundation/saved/PlayerConfig.h"
#include "platform/services/PrivateFiles.h"
#include "platform/ui/Sprite.h"
#include "support/journey/LobbySteps.h"

namespace {

constexpr auto kUploaded = "Profile image upload successfully";
constexpr auto kFailed = "Profile image upload failed!";
const QString kUploadAddress = "http://" + Link::kServerHost + "/api/UploadProfilePic";

QString Photo(Journey& journey, QColor color, QSize size = {300, 200}) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(color);
    // The colour is part of the file name, so a second photo of the same colour overwrites the
    // first.
    const QString path = journey.DataFolder() + "/photo" + color.name() + ".png";
    EXPECT_TRUE(photo.save(path));
    return path;
}

void OpenAvatars(Journey& journey) {
    journey.Click("avatarButton");
    journey.Step(0.25);
}

// Returns what the popup says afterwards.
QString Upload(Journey& journey, const QString& file) {
    // Must be set before the click that opens the gallery. An empty path stands for a cancelled
    // pick.
    journey.handset.galleryChoice = file;
    journey.Click("avatarPopup/upload");
    journey.Step(0.5);
    // The loader must be gone after success, failure and cancellation alike.
    EXPECT_FALSE(Journey::Find("avatarPopup/loader"));
    return Journey::TextOf("avatarPopup/status");
}

QString PictureOnServer(Journey& journey) {
    return journey.Books().accounts.Find(Journey::PlayerId())->picture;
}

bool HeaderIsBlue() {
    const QImage picture = Journey::Get<Sprite>("avatarButton").GetPicture().Image();
    // The null check comes first because an image without data has no pixel to read.
    return !picture.isNull() && picture.pixelColor(0, 0).blue() > 250 && picture.pixelColor(0, 0).red() < 5;
}

// The file dialog is Qt's own, and lies outside the canvas.
QQuickItem* DialogItem(const QString& text, QQuickItem* item = Engine::Get().Window().contentItem()) {
    // Searches depth first and returns the first visible match. A hidden item is not returned
    // itself, but its children are still searched.
    if (item->isVisible() && item->property("text") == text) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = DialogItem(text, child)) return found;
    }
    return nullptr;
}

}  // namespace

TEST_F(Journey, Avatar) {
    LogInToLobby();
    SettleLobby(*this);
    OpenAvatars(*this);
    // The list of addresses and the children of the view share their order, so index 8 means the
    // same avatar in both.
    const QString chosen = Get<AvtarListScript>("avatars").PurchageListlist.at(8);
    ASSERT_NE(PlayerConfig::Player().ProfilePicUrl, chosen);
    Click(*Get("avatars").Children().at(8));
    WaitFor([] { return !Find("avatarPopup"); });
    EXPECT_EQ(PlayerConfig::Player().ProfilePicUrl, chosen);
    // The server stores only the last part of the address that the saved profile holds.
    EXPECT_TRUE(chosen.endsWith(PictureOnServer(*this)));

    OpenAvatars(*this);
    Snapshot("avatars");
    ASSERT_EQ(Get("avatars").Children().size(), 12u);
    EXPECT_EQ(Get("inUse").Parent(), Get("avatars").Children().at(8));

    EXPECT_EQ(Upload(*this, {}), "") << "a cancelled pick";
    EXPECT_EQ(Upload(*this, Photo(*this, Qt::blue)), kUploaded);
    Snapshot("avatars_uploaded");
    EXPECT_TRUE(HeaderIsBlue());
    // An uploaded photo is none of the listed avatars, so no entry may keep the marker.
    EXPECT_FALSE(Find("inUse"));
    const QString uploaded = PictureOnServer(*this);

    const QString notAPicture = DataFolder() + "/notes.jpg";
    ASSERT_TRUE(WritePrivateFile(notAPicture, "shopping list"));
    EXPECT_EQ(Upload(*this, notAPicture), kFailed);

    // Each answer fails in a different way: no connection, an error status despite a body that
    // claims success, a refusal with status 200, and a body that is not JSON.
    const HttpResponse refusals[] = {{.error = "Connection refused"},
                                     {.status = 500, .body = R"({"success":true})"},
                                     {.status = 200, .body = R"({"success":false})"},
                                     {.status = 200, .body = "<html>"}};
    for (const HttpResponse& refusal : refusals) {
        handset.cannedResponses[kUploadAddress] = refusal;
        EXPECT_EQ(Upload(*this, Photo(*this, Qt::red)), kFailed) << refusal.body.toStdString();
    }
    // Needed so that the next upload reaches the server again, which has to do the refusing
    // itself.
    handset.cannedResponses.clear();

    ScriptedClient other(link);
    ASSERT_TRUE(other.LogIn("bob"));
    // A valid session key, but of another account. The server must refuse it for this player and
    // keep the earlier photo.
    Get<AvtarPopupScript>("avatarPopup").PlayerDataModels.SessionKey = other.login["SessionKey"].ToString();
    EXPECT_EQ(Upload(*this, Photo(*this, Qt::red)), kFailed);
    EXPECT_EQ(PictureOnServer(*this), uploaded);
    EXPECT_TRUE(HeaderIsBlue());
}

TEST_F(Journey, AvatarUploadOutlastsItsPopup) {
    LogInToLobby();
    SettleLobby(*this);
    OpenAvatars(*this);
    handset.galleryChoice = Photo(*this, Qt::blue);
    Click("avatarPopup/upload");
    // Shows that the upload is still running when the popup closes, so the header has to be
    // updated without it.
    EXPECT_TRUE(Find("avatarPopup/loader"));
    Click("avatarPopup/close");
    EXPECT_TRUE(StepUntil(HeaderIsBlue, 1));
}

TEST_F(Journey, GalleryIsTheFileDialog) {
    GoToLoginScreen();
    const QTemporaryDir album;
    ASSERT_TRUE(QFile::copy(Photo(*this, Qt::green, {2000, 1500}), album.filePath("holiday.png")));
    FileDialogPicker picker(album.path());
    ImagePicker::Result picked;
    picker.Pick("Pick Image", 1024, [&](const ImagePicker::Result& result) { picked = result; });

    // Qt lists the folder on a thread of its own.
    ASSERT_TRUE(QTest::qWaitFor([] { return DialogItem("holiday.png") != nullptr; }, 30'000));
    Snapshot("gallery");
    Click(*DialogItem("holiday.png"));
    Click(*DialogItem("Open"));
    Step(0.1);
    ASSERT_NE(picked.path, "") << picked.reason.toStdString();
    // The longer side is reduced to the 1024 asked for and the ratio is kept: 1500 * 1024 / 2000 =
    // 768.
    EXPECT_EQ(QImage(picked.path).size(), QSize(1024, 768));
    EXPECT_FALSE(Find("gallery"));
}
