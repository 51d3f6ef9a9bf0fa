import QtQuick
import TeenPatti

SceneObject {
    Probe { objectName: "a" }
    SceneObject {
        Probe { objectName: "b" }
    }
}
