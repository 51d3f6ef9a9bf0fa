/*
 * Stands in for the device, sound, gallery and HTTP client that the application is given. What the
 * game asks for is written into the shared Handset, and the test sets that Handset's other fields
 * to steer the replies. HTTP requests for the server's host go straight into the Link, so no
 * socket is opened. The fakes keep plain references and read the Handset at each call, so a change
 * to it takes effect without a new launch.
 */
#include "support/journey/TestPeripherals.h"

#include "platform/services/ServicePoint.h"

namespace {

class TestDevice : public Device {
public:
    TestDevice(Handset& handset, const QString& dataFolder) : Device(dataFolder), handset_(handset) {}

    RuntimePlatform Platform() const override { return handset_.platform; }
    void Quit() override { handset_.quit = true; }
    void Vibrate() override { ++handset_.vibrations; }

private:
    void Browse(const QUrl& url) override { handset_.openedUrls << url.toString(); }

    Handset& handset_;
};

class TestAudio : public AudioOutput {
public:
    explicit TestAudio(Handset& handset) : handset_(handset) {}

    void Play(const QString& clip) override { handset_.sounds << clip; }

private:
    Handset& handset_;
};

class TestGallery : public ImagePicker {
public:
    explicit TestGallery(Handset& handset) : handset_(handset) {}

    // The answer comes at a later service point, not within this call, so the caller is back out
    // of Pick before its callback runs. The choice is copied now, and changing galleryChoice
    // afterwards does not alter a pick under way. An empty choice is reported as an error,
    // "Cancelled".
    void Pick(const QString& /*title*/, int /*maxSize*/, Callback done) override {
        AtServicePoint([done, path = handset_.galleryChoice] { done({path, path.isEmpty() ? "Cancelled" : ""}); });
    }

private:
    Handset& handset_;
};

class LinkHttpClient : public HttpClient {
public:
    LinkHttpClient(Handset& handset, Link& link) : handset_(handset), link_(link) {}

    NetworkReachability Reachability() const override { return handset_.reachability; }

private:
    // The request is recorded before anything else, so canned and failed ones are in the list too.
    // A canned response wins even over the server's own address, and it matches whatever the query
    // is. In each case finish is called before this returns.
    void Transfer(const HttpRequest& request, Finish finish) override {
        handset_.requests.push_back(request);
        const QString address = request.url.toString(QUrl::RemoveQuery);
        if (handset_.cannedResponses.contains(address)) return finish(handset_.cannedResponses[address]);
        finish(request.url.authority() == Link::kServerHost ? AskServer(request)
                                                            : HttpResponse{.error = "No such host"});
    }

    HttpResponse AskServer(const HttpRequest& request) {
        backend::HttpRequest incoming{.method = request.method,
                                      .target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                                      .headers = {{"host", Link::kServerHost}},
                                      .body = request.body,
                                      .address = Link::kClientAddress};
        // Names are put in lower case, the form in which Link::Http looks for "host". A host
        // header in the request replaces the one set above.
        for (const auto& [name, value] : request.headers.asKeyValueRange()) incoming.headers[name.toLower()] = value;

        const backend::HttpResponse answer = link_.Http(incoming);
        // Status 0 is how the Link says that nothing answered, as when the server is stopped. It
        // becomes a transport error, so the game does not see it as an HTTP status.
        if (answer.status == 0) return {.error = "Connection refused"};
        return {.status = answer.status, .headers = {{"content-type", answer.contentType}}, .body = answer.body};
    }

    Handset& handset_;
    Link& link_;
};

}  // namespace

// The random seed is fixed, so that each launch starts from the same one.
Peripherals TestPeripherals(Handset& handset, Link& link, const QString& dataFolder) {
    return {.device = std::make_unique<TestDevice>(handset, dataFolder),
            .audio = std::make_unique<TestAudio>(handset),
            .http = std::make_unique<LinkHttpClient>(handset, link),
            .roomTransport = link.NewTransport(),
            .picker = std::make_unique<TestGallery>(handset),
            .randomSeed = 1};
}
