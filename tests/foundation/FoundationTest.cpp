/*
 * Checks saved settings, sound, logging, number formats, picture loading, the download cache and
 * the device services against an app that runs on a scripted handset. The fixture launches the app
 * in its constructor. A picture test then cans an answer for an address, starts the download and
 * steps the frames until the result shows in the scene's image, the handset's records or the data
 * folder. A second Launch within a test makes the app start over from its files, which tells what
 * was saved from what was merely remembered.
 */
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

#include "foundation/CommonUtils.h"
#include "foundation/log/VLog.h"
#include "foundation/pictures/LoadImage.h"
#include "foundation/saved/GamePrefs.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "foundation/saved/SavedLogin.h"
#include "foundation/sound/SoundManager.h"
#include "platform/engine/Resources.h"
#include "platform/services/PrivateFiles.h"
#include "support/journey/Journey.h"

namespace {

using testing::ElementsAre;

// One bit per pixel keeps even the largest picture here small: 5000 by 5000 takes about 3 MB
// before it is encoded.
QByteArray Encoded(QSize size, const char* format = "png") {
    QImage image(size, QImage::Format_Mono);
    image.fill(1);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

class Foundation : public Journey {
protected:
    static inline const QString kUrl = "https://pictures.test/me.png";

    Foundation() { Launch(); }

    // Answers are kept by address, so a later call replaces the earlier answer for the same
    // picture.
    void Serve(const QByteArray& body, const QByteArray& type = "image/png", int status = 200) {
        handset.cannedResponses[kUrl] = {.status = status, .headers = {{"content-type", type}}, .body = body};
    }

    // Turns the callback into a return value. The result is empty until the callback has run, so a
    // refusal (false) can be told from a load that is still under way.
    bool Load(const QString& url) {
        std::optional<bool> loaded;
        LoadImage::loadImage(url, &Image(), [&](bool result) { loaded = result; });
        WaitFor([&] { return loaded.has_value(); }, 1);
        return *loaded;
    }

    // Looked up anew at each call, so that no reference is held across a change of scene.
    static Sprite& Image() { return Get<Sprite>("bar"); }
};

TEST_F(Foundation, ClearForgetsEverythingThatWasSaved) {
    PlayerConfig::SavePlayerData({.UserID = "7"});
    // Zero, because 1 is what comes back after Clear. A value equal to its default could not show
    // that it was forgotten.
    PlayerConfig::SaveSoundData(0);
    PlayerConfig::SetCustomBootAmount("500");
    Preferences::SetDeviceId("push");
    SavedLogin::SaveCredentials({"asha", "secret"});
    SavedLogin::SaveDeviceKey("device key");
    SavedLogin::SaveDeviceKey("");
    GamePrefs::saveFacebookAccessToken("token");
    GamePrefs::saveIsSound("false");

    // Read from the disk, with the app still running.
    EXPECT_EQ(PreferenceStore(DataFolder() + "/preferences.json").GetString(""), "push");
    Launch();
    EXPECT_EQ(PlayerConfig::Player().UserID, "7");
    EXPECT_EQ(GamePrefs::getFacebookAccessToken(), "token");
    EXPECT_EQ(SavedLogin::DeviceKey(), "device key") << "a refused login's empty key changes nothing";
    // The token and the device key can be read back through their getters, yet must not stand in
    // this file as readable text. The push id above does.
    EXPECT_FALSE(ReadWholeFile(DataFolder() + "/preferences.json").contains("token"));
    EXPECT_FALSE(ReadWholeFile(DataFolder() + "/preferences.json").contains("device key"));

    PlayerConfig::Clear();
    // Before the restart, at which the push service saves its id again.
    EXPECT_EQ(Preferences::GetDeviceId(), "");
    Launch();
    EXPECT_FALSE(PlayerConfig::GetPlayerData());
    EXPECT_FALSE(SavedLogin::GetCredentials());
    EXPECT_EQ(SavedLogin::DeviceKey(), "");
    EXPECT_EQ(PlayerConfig::GetSoundata(), 1);
    // Joined, the two texts are empty only if each of them is.
    EXPECT_EQ(PlayerConfig::GetCustomBootAmount() + GamePrefs::getFacebookAccessToken(), "");
    EXPECT_EQ(GamePrefs::getIsSound(), "true");
}

TEST_F(Foundation, UserDataIsSavedUpToTheFirstMissingEntry) {
    // The missing entry is looked up after Name and before Pic. Name is therefore stored already
    // when the exception comes, while Pic is lost although it was given.
    EXPECT_THROW(GamePrefs::saveUserData({{"UserId", "7"}, {"Name", "Asha"}, {"Pic", "p"}}), std::out_of_range);
    EXPECT_EQ(GamePrefs::getUserName(), "Asha");
    EXPECT_EQ(GamePrefs::getUserProfilePicUrl(), "");
}

TEST_F(Foundation, SoundAndVibrationNeedTheirSwitchesAtExactlyOne) {
    // The three rounds together leave one sound and one vibration, so 2 does not count as switched
    // on.
    for (const int value : {0, 2, 1}) {
        PlayerConfig::SaveSoundData(value);
        PlayerConfig::SaveVibrationData(value);
        SoundManager::instance->StartAudioChipCollectSound();
        SoundManager::instance->vibrate();
    }
    EXPECT_THAT(handset.sounds, ElementsAre("chip_collection"));
    EXPECT_EQ(handset.vibrations, 1);

    // A set, because several sources may share a clip, which then counts once. A clip whose file
    // is not among the built-in resources is left out, so a lost file lowers the number.
    QSet<QString> clips;
    for (const auto& source : AudioSource::All()) {
        if (QFile::exists(':' + Resources::SoundUrl(source->clip).path())) clips << source->clip;
    }
    EXPECT_EQ(clips.size(), 17);
}

TEST_F(Foundation, TheLogFileTakesEntriesErrorsAndExceptionsButNoWarnings) {
    ExpectProblem("on purpose");
    VLog::clearLogFile();
    VLog::d("A", "B");
    VLog::d();
    Log::Warning("warned on purpose");
    Log::Exception("thrown on purpose", "Somewhere");

    QString log = QString::fromUtf8(ReadWholeFile(DataFolder() + "/logfile.txt"));
    // The clock times differ from run to run, so each becomes T before the comparison. A call
    // without arguments leaves an entry with the time alone, and the warning leaves nothing
    // between the second entry and the exception.
    EXPECT_EQ(log.replace(QRegularExpression(R"(\d\d:\d\d:\d\d)"), "T"),
              "A -> B -> T\n\n\nT\n\n\nthrown on purpose -> Somewhere -> T\n\n\n");
}

TEST_F(Foundation, TheTwoNumberFormatsRoundAHalfDifferently) {
    // Too large for 32 bits, so a narrowing on the way to the text would show.
    EXPECT_EQ(CommonUtils::FormatScore(12'345'678'901), "12,345,678,901");
    // The same 1234.5 goes down to 1,234 here and up to 1,235 in the next line. Sharing one
    // rounding between the two functions would change what one of them prints.
    EXPECT_EQ(CommonUtils::FormatScore(Decimal::Parse("1234.5")), "1,234");
    EXPECT_EQ(CommonUtils::getCoinsInWord(Decimal::Parse("1234.5")), "1,235");
}

TEST_F(Foundation, APictureIsDownloadedOnceAndFailuresAreNotRemembered) {
    const QByteArray png = Encoded({8, 4});
    // Each entry is wrong in one respect: a content type with a parameter, a status other than
    // 200, a body that is no picture, a bitmap labelled as png, and a picture with too many
    // pixels.
    const std::tuple<QByteArray, QByteArray, int> refused[] = {{png, "image/png; q=1", 200},
                                                               {png, "image/png", 304},
                                                               {"<svg/>", "image/png", 200},
                                                               {Encoded({8, 4}, "bmp"), "image/png", 200},
                                                               {Encoded({5000, 5000}), "image/png", 200}};
    // The same address is refused five times and loads below, so a refusal must leave nothing
    // behind that answers for it later.
    for (const auto& [body, type, status] : refused) {
        Serve(body, type, status);
        EXPECT_FALSE(Load(kUrl));
    }
    EXPECT_FALSE(Image().GetPicture());

    Serve(png);
    // Drops the requests of the refused loads, so that the count below covers the two good loads
    // alone.
    handset.requests.clear();
    EXPECT_TRUE(Load(kUrl));
    // Has to succeed without a second request.
    EXPECT_TRUE(Load(kUrl));
    EXPECT_EQ(Image().GetPicture().NaturalSize(), QSize(8, 4));
    ASSERT_EQ(handset.requests.size(), 1u);
    // The loader adds a query of its own to the address that it sends.
    EXPECT_TRUE(handset.requests[0].url.query().startsWith("t="));
}

TEST_F(Foundation, APictureAddressNeverReachesALocalFile) {
    const QString path = DataFolder() + "/local.png";
    ASSERT_TRUE(WritePrivateFile(path, Encoded({8, 4})));
    // The file is named once as a file address and once as a bare path, and both are tried through
    // both loaders.
    for (const QString& url : QStringList{"file://" + path, path}) {
        EXPECT_FALSE(Load(url));
        LoadImage::Instance->StartRoutine(CommonUtils::SetImageFromURL(LoadImage::Instance, url, &Image()));
    }
    Step(0.1);
    EXPECT_FALSE(Image().GetPicture());

    // The same file loads through the function meant for files. This shows that the picture was
    // good and that the address was the reason for the refusals above.
    LoadImage::loadImageFromFile(path, &Image());
    Step(0.1);
    EXPECT_TRUE(Image().GetPicture());
}

TEST_F(Foundation, AnUncachedPictureIsScaledDownAndMayOutliveItsImage) {
    // The wrong content type is deliberate: unlike loadImage, this way of loading takes the
    // picture in spite of it.
    Serve(Encoded({2048, 1024}, "jpeg"), "text/plain");
    LoadImage::Instance->StartRoutine(CommonUtils::SetImageFromURL(LoadImage::Instance, kUrl, &Image()));
    Step(0.1);
    // Both sides shrink by the same factor: 2048 / 4 = 512 and 1024 / 4 = 256.
    EXPECT_EQ(Image().GetPicture().NaturalSize(), QSize(512, 256));

    LoadImage::Instance->StartRoutine(CommonUtils::SetImageFromURL(LoadImage::Instance, kUrl, &Image()));
    // The scene goes while the download is under way. The routine belongs to LoadImage::Instance
    // and not to the image, so it may finish after its target is gone and has to cope with that.
    Engine::Get().LoadScene(Scenes::LOGIN_SCENE);
    Step(0.1);
    // Two loads of one address make two requests, as nothing is cached here.
    EXPECT_EQ(handset.requests.size(), 2u);
}

TEST_F(Foundation, ASliverOfAPictureLosesItsEnds) {
    Serve(Encoded({1, 4096}));
    ASSERT_TRUE(Load(kUrl));
    // A picture one pixel wide cannot get any narrower, so keeping its shape is impossible. The
    // 4096 rows come down to 4 by cutting.
    EXPECT_EQ(Image().GetPicture().NaturalSize(), QSize(1, 4));
}

TEST_F(Foundation, TheDownloadCacheStaysInItsFolderAndExpires) {
    // Gives the call time to finish before its body is read.
    const auto fetch = [&](const QString& url) {
        const HttpCall call = CommonUtils::getCachedWWW(LoadImage::Instance, url);
        Step(0.1);
        return call.Response().body;
    };
    Serve("old");
    EXPECT_EQ(fetch(kUrl), "old");
    Serve("new");
    // The server already has a new body, so the old one can only come from the cache.
    EXPECT_EQ(fetch(kUrl), "old");

    // The cached file is named after the last part of the address.
    QFile cached(DataFolder() + "/cache/me.png");
    ASSERT_TRUE(cached.open(QIODevice::ReadWrite));
    // Makes the entry 301 hours old, which is past its lifetime, without any waiting. The file
    // must be open for its time to be set.
    cached.setFileTime(QDateTime::currentDateTime().addSecs(-301 * 3600), QFile::FileModificationTime);
    EXPECT_EQ(fetch(kUrl), "new");

    // The last part of these addresses is a parent folder, nothing at all, or a file outside the
    // cache folder. Used as a file name without a check, it would lead out of the folder.
    for (const QString url : {"https://pictures.test/..", "https://pictures.test/", "../preferences.json"}) {
        handset.cannedResponses[url] = {.status = 200, .body = "x"};
        // This text would give away that the saved preferences were read in place of the download.
        EXPECT_FALSE(fetch(url).contains("USER_LAST_SCENE"));
    }
    EXPECT_THAT(QDir(DataFolder() + "/cache").entryList(QDir::Files), ElementsAre("me.png"));
}

TEST_F(Foundation, OnlyWebAddressesOpenAndSharingCopies) {
    ExpectProblem("Not a web address");
    Service<Device>().OpenUrl("file:///usr/bin/xterm");
    Service<Device>().OpenUrl(kUrl);
    // The refused file address must not have reached the handset, so the list holds one entry.
    EXPECT_THAT(handset.openedUrls, ElementsAre(kUrl));

    // Sharing puts the text on the clipboard and says so in a toast, which has to go away by
    // itself.
    Service<ShareSheet>().Share("Join my table");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Join my table");
    Snapshot("toast");
    EXPECT_TRUE(Sees("Copied to the clipboard"));
    EXPECT_TRUE(StepUntil([] { return !Find("toast"); }, 4));
}

}  // namespace
