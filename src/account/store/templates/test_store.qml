import QtQuick
import TeenPatti

Layer {
    objectName: "testStore"
    anchors.fill: parent

    TestStoreDialog { _ProductName: product; _Buy: buy; _Cancel: cancel }
    Scrim {}

    PopupFrame {
        id: frame
        height: 600
        closable: false

        TextLocalization { key: "store_test_title" }

        Column {
            parent: frame.body
            width: parent.width
            spacing: Theme.gap

            Label {
                width: parent.width
                height: 150
                wrap: true
                size: Theme.textLarge
                TextLocalization { key: "store_test_note" }
            }
            Panel {
                width: parent.width
                height: Theme.touch
                face: "well"
                Label { id: product; anchors.fill: parent; color: Theme.muted }
            }
            Row {
                spacing: Theme.gap

                Button { id: cancel; objectName: "cancel"; width: buy.width; height: 112; TextLocalization { key: "common_cancel" } }
                Button {
                    id: buy
                    objectName: "buy"
                    width: (frame.body.width - Theme.gap) / 2
                    height: 112
                    face: "gold"
                    TextLocalization { key: "store_test_buy" }
                }
            }
        }
    }
}
