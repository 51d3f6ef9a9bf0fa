import QtQuick
import TeenPatti

NoticeFrame {
    id: view

    readonly property alias script: script

    objectName: "coinLimitPopup"
    titleKey: "lobby_coin_limit_title"
    picture: "treasure"
    messageKey: "lobby_coin_limit"

    CoinBigPopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
