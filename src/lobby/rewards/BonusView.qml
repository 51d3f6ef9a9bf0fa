import QtQuick
import TeenPatti

RewardFrame {
    id: view

    readonly property alias script: script

    objectName: "bonusPopup"
    titleKey: "lobby_bonus_title"
    picture: "treasure"

    BonusPopupScript { id: script; _OkButton: view.okButton; _Message: view.message }
}
