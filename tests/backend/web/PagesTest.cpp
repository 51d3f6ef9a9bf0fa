/*
 * Requests the server's plain HTTP pages: avatars, uploaded profile pictures and the account
 * statement. The fixture's helpers build the requests, while the player's own client reports which
 * picture is current, so an upload is checked from both sides. Refusals are told apart by status:
 * 403 for the wrong key, link or address, 400 for a body that is no JPEG, 413 for one too large
 * and 404 for an unknown path.
 */
#include <QUrl>

#include "backend/web/Jpeg.h"
#include "backend/web/WebFixture.h"
#include "foundation/cipher/Encoder.h"
#include "support/link/Career.h"

namespace {

using backend::HttpResponse;

// Three by two grey pixels.
const QByteArray kJpeg = QByteArray::fromBase64(
    "/9j/4AAQSkZJRgABAQEAZABkAAD/"
    "2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/wAALCAACAAMBAREA/"
    "8QAFAABAAAAAAAAAAAAAAAAAAAAAP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAIAQEAAD8AP//Z");

// The default address is the one ann is logged in from, which the statement page depends on; tests
// pass another to be a different visitor.
class WebPages : public WebFixture {
protected:
    HttpResponse Get(const QString& target, const QString& address = Link::kClientAddress) {
        return link.Http({.method = "GET", .target = target.toUtf8(), .address = address});
    }

    // Picture links are full URLs, so only the path is requested. The added query must not change
    // which picture is served.
    HttpResponse GetPicture(const JsonValue& url) { return Get(QUrl(url.ToString()).path() + "?t=123"); }
    JsonValue PictureOfAnn() { return ann.AskFor("GetProfile")["Pic"]; }

    HttpResponse UploadForAnn(const QByteArray& picture, const JsonValue& sessionKey) {
        // Base64 can contain a plus sign, which form decoding turns into a space, so the picture
        // is percent-encoded.
        return link.Http({.method = "POST",
                          .target = "/api/UploadProfilePic",
                          .body = "UserId=" + ann.UserId().toUtf8() +
                                  "&ProfilePic=" + picture.toBase64().toPercentEncoding() +
                                  "&SessionKey=" + sessionKey.ToString().toUtf8()});
    }
};

TEST_F(WebPages, EveryListedAvatarIsServedAndNothingElseIs) {
    const JsonValue avatars = UserData(ann)["AvatarImage"];
    ASSERT_EQ(avatars.Items().size(), 12u);
    for (const JsonValue& avatar : avatars.Items()) EXPECT_TRUE(GetPicture(avatar["Image"]).body.startsWith("\x89PNG"));
    EXPECT_EQ(Get(backend::kBotPicture).status, 200);
    // Directories and paths that climb out of them are not found, even where the path would lead
    // back to an existing avatar.
    for (const char* path : {"/", "/avatars/", "/avatars/../avatars/bot.png", "/pictures/../teenpatti.sqlite"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }

    const JsonValue chosen = avatars.Items().back()["Image"];
    EXPECT_EQ(ann.AskFor("updateprofilepic", {{"PicUrl", chosen.ToString()}})["Image"], chosen);
    // A picture from outside the list is ignored, and the reply names the one already chosen.
    EXPECT_EQ(ann.AskFor("updateprofilepic", {{"PicUrl", "http://elsewhere.test/spy.png"}})["Image"], chosen);
    EXPECT_EQ(PictureOfAnn(), chosen);
}

TEST_F(WebPages, AnUploadNeedsTheOwnersKeyAndAJpegWithinTheCap) {
    const JsonValue key = ann.login["SessionKey"];
    EXPECT_EQ(UploadForAnn(kJpeg, bob.login["SessionKey"]).status, 403);
    EXPECT_EQ(UploadForAnn(kJpeg, "").status, 403);
    // The start and end markers are right but there is no image between them, so checking the
    // markers alone would not be enough.
    EXPECT_EQ(UploadForAnn("\xFF\xD8<script>\xFF\xD9", key).status, 400);
    // The extra 1,048,576 bytes go in before the two-byte end marker, so the file still begins and
    // ends like a JPEG and is refused for its size.
    EXPECT_EQ(UploadForAnn(QByteArray(kJpeg).insert(kJpeg.size() - 2, 1 << 20, 'x'), key).status, 413);
    EXPECT_EQ(PictureOfAnn(), ann.login["Pic"]);

    EXPECT_EQ(JsonValue::ParseUtf8(UploadForAnn(kJpeg, key).body)["success"], true);
    const JsonValue first = PictureOfAnn();
    EXPECT_EQ(GetPicture(first).body, kJpeg);

    // Even identical bytes get a new URL, and the previous one stops working.
    UploadForAnn(kJpeg, key);
    EXPECT_NE(PictureOfAnn(), first);
    EXPECT_EQ(GetPicture(first).status, 404);
}

TEST(Jpeg, AFileCutShortOfItsPixelsIsRefused) {
    EXPECT_EQ(backend::JpegSize(kJpeg), QSize(3, 2));
    // Each shortened file gets a proper end marker, so only the missing content can give it away.
    // Cutting just the last two bytes would rebuild the whole file, so the loop stops before that.
    for (int length = 0; length < kJpeg.size() - 3; ++length)
        EXPECT_FALSE(backend::JpegSize(kJpeg.first(length).append("\xFF\xD9"))) << length;
}

TEST_F(WebPages, TheStatementIsEscapedAndShownOnlyWhereItsPlayerIsLoggedIn) {
    // The name holds markup and a QString::arg placeholder. Both must appear as literal text: %4
    // would be replaced if the name went through a later arg call.
    ASSERT_TRUE(stranger.LogIn("<b>%4</b>"));
    PlayHands(Books(), IdOf(stranger), backend::FreeChips::kHandsBeforeGiving);
    ASSERT_EQ(Books().GiveChips(IdOf(stranger), IdOf(ann), 1'234), backend::Gift::Given);
    const QString page = "/privacypolicy/PlayerAccountHistory?e=";

    const QByteArray html = Get(page + Encoder::Encrypt(ann.UserId())).body;
    // The last column is the balance after the gift: 50,000 + 1,234.
    EXPECT_THAT(html.toStdString(),
                testing::HasSubstr("Gift from &lt;b&gt;%4&lt;/b&gt; to Ann</td><td>+1,234</td><td></td><td>51,234"));
    EXPECT_FALSE(Get(page + Encoder::Encrypt(stranger.UserId()), "10.0.0.9").body.contains("<b>"));

    // A valid link is not enough: the same one is refused from an address where ann is not logged
    // in.
    EXPECT_EQ(Get(page + Encoder::Encrypt(ann.UserId()), "10.0.0.9").status, 403);
    for (const QString& link : {QString(), ann.UserId(), Encoder::Encrypt("0")})
        EXPECT_EQ(Get(page + link).status, 403);
}

}  // namespace
