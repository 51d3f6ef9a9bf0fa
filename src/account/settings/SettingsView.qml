import QtQuick
import TeenPatti

Layer {
    id: view

    readonly property alias script: script
    // The password, the statement and the sign-in go through the lobby, so the table does without them.
    property bool inLobby: false
    signal statementRequested

    component Switch: ButtonBase {
        anchors.fill: parent
        Sprite { x: (parent.width - width) / 2; y: 80; width: 160; height: 88 }
    }
    component Link: Button {
        id: link
        property string key
        width: 588
        TextLocalization { key: link.key }
    }

    anchors.fill: parent
    active: false
    onActiveChanged: passwordForm.active = false

    SettingsPopup {
        id: script
        _btnClose: frame.closeButton; _btnSound: sound; _btnVibrate: vibration; _dropdown: language; _PlayerId: playerId
        _btnAboutUs: about; _btnSupport: support; _btnTC: terms; _btnRateUs: rate
        _btnFacebookSignIn: signIn; _btnPolicy: statement; _btnChangePassword: changePassword
    }

    PopupFrame {
        id: frame
        objectName: "settingsPopup"
        active: !passwordForm.active
        width: 1280
        height: view.inLobby ? 950 : 710

        TextLocalization { key: "settings_title" }

        Column {
            anchors.fill: frame.body
            spacing: Theme.gap

            Row {
                z: 1
                spacing: Theme.gap

                SettingTile { width: 282; key: "settings_sound"; Switch { id: sound; objectName: "sound" } }
                SettingTile { width: 282; key: "settings_vibration"; Switch { id: vibration; objectName: "vibration" } }
                SettingTile {
                    width: 588
                    key: "settings_language"

                    Dropdown {
                        id: language
                        objectName: "language"
                        x: Theme.gap
                        y: parent.controlY
                        width: parent.width - 2 * Theme.gap
                        captions: ["English", "हिन्दी", "ગુજરાતી", "বাংলা"]
                        onValueChanged: Handler.call(script, "OnLanguageChange", value)
                    }
                }
            }
            Grid {
                columns: 2
                spacing: Theme.gap

                Link { id: about; objectName: "about"; key: "settings_about"; icon: "icons/info" }
                Link { id: support; objectName: "support"; key: "settings_support"; icon: "icons/help" }
                Link { id: terms; objectName: "terms"; key: "settings_terms"; icon: "icons/document" }
                Link { id: rate; objectName: "rate"; key: "settings_rate"; icon: "icons/star" }
                Link {
                    id: statement
                    objectName: "statement"
                    active: view.inLobby
                    key: "settings_statement"
                    icon: "icons/wallet"
                    onClicked: view.statementRequested()
                }
                Link {
                    id: changePassword
                    objectName: "changePassword"
                    active: view.inLobby
                    key: "settings_change_password"
                    icon: "icons/key"
                    onClicked: passwordForm.active = true
                }
            }
            Link { id: signIn; objectName: "socialSignIn"; active: view.inLobby; width: parent.width; key: "settings_sign_in"; face: "blue"; icon: "icons/link" }
            Label { id: playerId; objectName: "playerId"; width: parent.width; height: 64; color: Theme.muted }
        }
    }
    PasswordForm { id: passwordForm }
}
