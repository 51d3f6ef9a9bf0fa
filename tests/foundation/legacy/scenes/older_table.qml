import QtQuick
import TeenPatti

SceneObject {
    anchors.fill: parent

    GameNetworkManager {}
    ServerResultHandler {}

    Backdrop {}
    Label { objectName: "count"; posX: 0; posY: 0 }
    SceneObject { objectName: "screen"; anchors.fill: parent }
}
