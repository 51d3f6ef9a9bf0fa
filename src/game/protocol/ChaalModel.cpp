/*
 * Looks up a move's word by its ChaalType number, so list order matters.
 */
#include "game/protocol/ChaalModel.h"

#include <QStringList>

QString ChaalModel::StatusOf(ChaalType type) {
    static const QStringList words{"blind", "seen", "show", "side_show", "hammer"};
    return words.value(static_cast<int>(type));
}
