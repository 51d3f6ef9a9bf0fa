import QtQuick
import TeenPatti

// Stands where a list will be, while it is awaited or empty.
Label {
    id: placeholder

    property string key: "common_please_wait"

    objectName: "placeholder"
    size: Theme.textLarge
    color: Theme.muted

    TextLocalization { key: placeholder.key }
}
