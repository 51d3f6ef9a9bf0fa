import QtQuick
import TeenPatti

Layer {
    objectName: "loadingView"
    width: 1920
    height: 1080

    LoadingView { _loadingText: message; _loadingImage: spinner }
    Scrim {}
    Sprite { id: spinner; posX: 0; posY: 50; width: 128; height: 128; source: "spinner" }
    Label { id: message; posX: 0; posY: -70; size: Theme.textLarge }
}
