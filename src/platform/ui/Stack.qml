import QtQuick
import TeenPatti

// Lays its active children out in rows, also those that code makes from a template.
SceneObject {
    default property alias items: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing

    container: grid
    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    data: Grid {
        id: grid
        columns: 1
        spacing: Theme.gap / 2
    }
}
