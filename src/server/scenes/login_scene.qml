import QtQuick
import TeenPatti
import "../login"
import "../splash"

SceneObject {
    LoginSceneScript {
        _ButtonContainer: buttons
        _GuestLoginButton: account
        _PracticeLoginButton: practice
        _FacebookLoginButton: social
        _LoginPopUp: form
        _Username: form.userName
        _Password: form.password
        _ValidationMsg: form.validation
        _LoginButton: form.submit
        _OverlayInstance: busy.script
        _versionText: version
        _BenefitText: benefit
        _MessageText: message
        _LogoImage: logo
        _BlockPopUp: blocked
        _BlockMesgText: blocked.message
        _FbBlockPopUp: socialBlocked
        _FbBlockMesgText: socialBlocked.message
    }

    Backdrop {}

    TableEdge {}

    AppLogoView { id: logo; posX: -430; posY: 100 }

    SceneObject {
        id: buttons
        objectName: "choices"
        posX: 470
        posY: 60
        width: 700
        height: 780

        Label {
            width: parent.width
            height: 90
            family: Theme.displayFont
            size: Theme.textHuge
            bold: true
            color: Theme.gold
            TextLocalization { key: "login_welcome" }
        }

        Label {
            y: 92
            width: parent.width
            height: 50
            color: Theme.muted
            TextLocalization { key: "login_tagline" }
        }

        LoginChoice {
            id: account
            objectName: "login"
            y: 184
            face: "gold"
            symbol: "icons/user"
            headingKey: "login_title"
            noteKey: "login_account_note"
        }

        LoginChoice {
            id: practice
            objectName: "practice"
            y: account.y + height + 32
            face: "green"
            symbol: "icons/cards"
            headingKey: "login_practice"
            noteKey: "login_practice_note"
        }

        LoginChoice {
            id: social
            objectName: "social"
            y: practice.y + height + 32
            face: "blue"
            symbol: "icons/friends"
            headingKey: "login_social"
            noteKey: "login_social_note"
        }

        Label {
            id: benefit
            objectName: "benefit"
            y: social.y + social.height + Theme.gap / 2
            width: parent.width
            height: 50
            color: Theme.gold
        }
    }

    VersionLabel { id: version }

    LoginForm { id: form }

    // Above the form, since a login from it can end with this message.
    Panel {
        posX: 0
        posY: -466
        width: 1200
        height: 84
        edge: Theme.alert
        opacity: message.text ? 1 : 0

        Label {
            id: message
            objectName: "notice"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            color: Theme.alert
        }
    }

    RefusalPopup { id: blocked; objectName: "blocked" }
    RefusalPopup { id: socialBlocked; objectName: "socialBlocked"; onClosed: buttons.active = true }

    BusyOverlay { id: busy }
}
