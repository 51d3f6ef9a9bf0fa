import QtQuick
import TeenPatti

// A bubble for each seat, and one for the latest line of the conversation.
Item {
    required property var spots
    readonly property var views: [seat0.view, seat1.view, seat2.view, seat3.view, seat4.view, seat5.view, seat6.view]
    readonly property alias latest: latest

    anchors.fill: parent

    ChatBubble { id: seat0; at: spots[0] }
    ChatBubble { id: seat1; at: spots[1] }
    ChatBubble { id: seat2; at: spots[2] }
    ChatBubble { id: seat3; at: spots[3] }
    ChatBubble { id: seat4; at: spots[4] }
    ChatBubble { id: seat5; at: spots[5] }
    ChatBubble { id: seat6; at: spots[6] }
    ChatBubble { id: latest; objectName: "latestLine"; at: Qt.point(835 - width / 2, -335); maxWidth: 500; scale: 0; label.maxLines: 2 }
}
