import QtQuick
import TeenPatti
import "../popups"

// The withdrawal form, and the transactions window that opens over it.
Layer {
    readonly property alias amount: amount
    readonly property alias mobile: mobile
    readonly property alias okButton: ok
    readonly property alias cancelButton: form.closeButton
    readonly property alias transactionsButton: transactionsButton
    readonly property alias transactions: transactions
    readonly property alias transactionsCloseButton: window.closeButton
    readonly property alias statementButton: window.okButton

    anchors.fill: parent
    active: false

    WithDrawalPopUp {}
    Scrim {}
    PopupFrame {
        id: form
        objectName: "withdrawPopup"
        height: 560

        TextLocalization { key: "lobby_withdraw" }
        Column {
            anchors { fill: form.body; topMargin: 12 }
            spacing: 32

            InputField { id: amount; objectName: "amount"; width: parent.width; maxLength: 24; inputHints: Qt.ImhDigitsOnly; onSubmitted: ok.Click(); TextLocalization { key: "lobby_amount" } }
            InputField { id: mobile; objectName: "mobile"; width: parent.width; maxLength: 20; inputHints: Qt.ImhDialableCharactersOnly; onSubmitted: ok.Click(); TextLocalization { key: "lobby_mobile" } }
        }
        Button { id: transactionsButton; objectName: "transactions"; anchors { left: form.body.left; bottom: form.body.bottom } width: 400; icon: "icons/document"; TextLocalization { key: "lobby_transactions" } }
        Button { id: ok; objectName: "ok"; anchors { right: form.body.right; bottom: form.body.bottom } width: 400; face: "gold"; TextLocalization { key: "lobby_withdraw" } }
    }
    Layer {
        id: transactions
        anchors.fill: parent
        active: false

        Scrim {}
        NoticeFrame {
            id: window
            objectName: "transactionsPopup"
            active: true
            closable: true
            titleKey: "lobby_transactions"
            messageKey: "lobby_transactions_text"
            okKey: "lobby_statement"
            picture: "icons/document"
        }
    }
}
