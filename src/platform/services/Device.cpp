/*
 * Gives the installation an identifier that lasts between runs, and answers for its cache folder,
 * platform name and web links. The constructor settles the identifier, while the platform and the
 * actual opening of a link come from virtual methods.
 */
#include "platform/services/Device.h"

#include <QUuid>

#include "platform/services/HttpMessage.h"
#include "platform/services/PrivateFiles.h"

Device::Device(QString dataFolder) : dataFolder_(std::move(dataFolder)) {
    const QString path = dataFolder_ + "/device-id";
    identifier_ = QString::fromLatin1(ReadWholeFile(path)).trimmed();
    if (!identifier_.isEmpty()) return;

    // Reached when the stored text is blank. Should saving fail, the new identifier still serves
    // this run.
    identifier_ = QUuid::createUuid().toString(QUuid::Id128);
    if (!WritePrivateFile(path, identifier_.toLatin1()))
        qCritical().noquote() << "Cannot save the device id to" << path;
}

QString Device::PlatformName() const {
    switch (Platform()) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhone:
            return "IPhone";
        case RuntimePlatform::Other:
            break;
    }
    return "Other";
}

QString Device::CacheFolder() const {
    const QString folder = dataFolder_ + "/cache";
    MakePrivateFolder(folder);
    return folder;
}

void Device::OpenUrl(const QString& address) {
    const QUrl url(address);
    if (IsWebAddress(url)) {
        Browse(url);
    } else {
        qWarning().noquote() << "Not a web address:" << address;
    }
}
