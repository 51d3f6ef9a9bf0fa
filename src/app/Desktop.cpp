/*
 * Settles where the game saves and which server it plays on, then makes the peripherals to match.
 * The constructor claims the data folder first, as the hosted server keeps its own data inside it.
 * Unless a server is named, it then hosts one or joins the one that holds the port, and
 * settings_.server names the result. News of failed books comes from the server by way of here_
 * and stays in booksFailed_, so that it reaches a listener that registers later.
 */
#include "app/Desktop.h"

#include <QDir>
#include <QHostAddress>
#include <QMetaObject>
#include <QTcpSocket>

#include "account/avatars/FileDialogPicker.h"
#include "app/StartError.h"
#include "backend/store/Account.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/NetworkHttpClient.h"
#include "platform/services/PrivateFiles.h"
#include "platform/services/Speakers.h"
#include "platform/services/rooms/socket/WebSocketTransport.h"

namespace {

// A server that listens everywhere is reached over the loopback.
QUrl AddressOfListener(const QString& listen) {
    QUrl url("ws://" + listen);
    const QHostAddress host(url.host());
    // An any-address is for listening and not for connecting, so the loopback of the same family
    // replaces it and the port stays. A host name makes a null QHostAddress, which matches
    // neither.
    if (host == QHostAddress::AnyIPv4) url.setHost("127.0.0.1");
    if (host == QHostAddress::AnyIPv6) url.setHost("::1");
    return url;
}

// Whether what holds the port serves one of the game's pictures.
bool IsGameServer(const QUrl& url) {
    // Bounds the connecting and the wait for a reply one by one, so a port held by something mute
    // costs about 6 seconds.
    constexpr int kPatienceMs = 3000;
    QTcpSocket socket;
    socket.connectToHost(url.host(), url.port());
    if (!socket.waitForConnected(kPatienceMs)) return false;
    socket.write(QString("GET %1 HTTP/1.1\r\nHost: %2\r\n\r\n").arg(backend::kBotPicture, url.authority()).toUtf8());
    return socket.waitForReadyRead(kPatienceMs) && socket.readLine().startsWith("HTTP/1.1 200");
}

}  // namespace

Desktop::Desktop(Settings settings, const backend::DealerOptions& dealer)
    : settings_(std::move(settings)), folderLock_(QDir(settings_.dataFolder).absoluteFilePath("lock")) {
    ClaimDataFolder();
    if (settings_.server.isEmpty()) HostOrJoin(dealer);
}

void Desktop::ClaimDataFolder() {
    const QString folder = settings_.dataFolder = QDir(settings_.dataFolder).absolutePath();
    // A lock is stale when its process has gone, never by its age.
    folderLock_.setStaleLockTime(0);
    // The folder must exist before a lock file can be made in it. tryLock() without a timeout does
    // not wait for the other window.
    if (MakePrivateFolder(folder) && folderLock_.tryLock()) return;

    // When the folder itself could not be made, tryLock() never ran and error() is still NoError,
    // so the last throw reports it.
    if (folderLock_.error() == QLockFile::LockFailedError) {
        throw StartError("another window is using the data folder " + folder +
                         "; give this one its own with --data-dir");
    }
    throw StartError("cannot write to the data folder " + folder);
}

void Desktop::HostOrJoin(const backend::DealerOptions& dealer) {
    try {
        // A port in use shows here, at once. The books open in the background, so their faults
        // come out of AwaitServer instead.
        server_.emplace(backend::HostOptions{.listen = settings_.listen,
                                             .clockSpeed = settings_.clockSpeed,
                                             .server = {.dataFolder = settings_.dataFolder + "/server",
                                                        .appId = settings_.roomAppId,
                                                        .web = {.honourTestReceipts = true},
                                                        .dealer = dealer},
                                             .inGameWindow = true,
                                             .onBooksFailed =
                                                 [this](const QString& reason) {
                                                     QMetaObject::invokeMethod(
                                                         &here_,
                                                         [this, reason] {
                                                             // Kept even if nobody listens yet: OnBooksFailed
                                                             // looks here when it is called.
                                                             booksFailed_ = reason;
                                                             if (showBooksFailed_) showBooksFailed_(reason);
                                                         },
                                                         Qt::QueuedConnection);
                                                 },
                                             .openInBackground = true});
    } catch (const backend::PortInUse&) {
        // A failed emplace leaves server_ empty, which marks this window as a guest from here on.
        // If something else holds the port, the exception goes on to the caller.
        if (!IsGameServer(AddressOfListener(settings_.listen))) throw;
    }
    settings_.server = AddressOfListener(server_ ? server_->Address() : settings_.listen).toString();
}

void Desktop::AwaitServer() {
    if (server_) server_->AwaitOpening();
}

void Desktop::OnBooksFailed(const QObject& listener, std::function<void(const QString& reason)> show) {
    showBooksFailed_ = std::move(show);
    // With here_ as the context, the connection also ends with this object, should the listener
    // live longer.
    QObject::connect(&listener, &QObject::destroyed, &here_, [this] { showBooksFailed_ = nullptr; });
    if (booksFailed_ && showBooksFailed_) showBooksFailed_(*booksFailed_);
}

Peripherals Desktop::NewPeripherals() const {
    const QString host = QUrl(settings_.server).host();
    // A server that was named in the settings can be local as well, so the host is checked too. A
    // name other than localhost makes a null address, which is no loopback.
    const bool serverIsLocal = server_ || host == "localhost" || QHostAddress(host).isLoopback();
    return {.device = std::make_unique<DesktopDevice>(settings_.dataFolder),
            .audio = std::make_unique<Speakers>(),
            .http = std::make_unique<NetworkHttpClient>(serverIsLocal),
            .roomTransport = std::make_unique<WebSocketTransport>(),
            .picker = std::make_unique<FileDialogPicker>()};
}
