import "../chat"

ChatLine { objectName: "ownLine"; own: true }
