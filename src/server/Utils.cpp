/*
 * Derives the web server's address from the room server's by swapping one word in it.
 */
#include "server/Utils.h"

#include <QUrl>

#include "platform/engine/Service.h"
#include "platform/services/Settings.h"
#include "platform/services/rooms/RoomClient.h"

QString Utils::getServerAddress() {
    const Settings& settings = Service<Settings>();
    QString host = QUrl(Service<RoomClient>().Settings().serverAddress).authority();
    // Replacing an empty word would insert webHostWord between all the characters.
    return settings.roomHostWord.isEmpty() ? host : host.replace(settings.roomHostWord, settings.webHostWord);
}
