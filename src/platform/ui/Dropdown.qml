import QtQuick
import TeenPatti

DropdownBase {
    id: dropdown

    // What to show for each option, where that differs from the option itself.
    property var captions: options
    property bool opensUpward: false

    implicitWidth: 420
    implicitHeight: Theme.touch
    z: list.active ? 1 : 0
    onVisibleChanged: list.active = false

    Button {
        anchors.fill: parent
        face: "well"
        icon: "icons/down"
        iconSize: 36
        text: dropdown.captions[dropdown.value] ?? ""
        onClicked: list.active = !list.active
    }
    Panel {
        id: list
        active: false
        y: dropdown.opensUpward ? -height - 8 : parent.height + 8
        width: parent.width
        height: rows.height + 16
        edge: Theme.gold

        // A tap anywhere else closes the list.
        MouseArea {
            anchors { fill: parent; margins: -2000 }
            onClicked: list.active = false
        }
        Column {
            id: rows
            x: 8
            y: 8

            Repeater {
                model: dropdown.options.length

                Button {
                    width: list.width - 16
                    height: 88
                    face: index === dropdown.value ? "gold" : "dark"
                    plate.edgeWidth: 0
                    text: dropdown.captions[index]
                    onClicked: {
                        list.active = false
                        dropdown.value = index
                    }
                }
            }
        }
    }
}
