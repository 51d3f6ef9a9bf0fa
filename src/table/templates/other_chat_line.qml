import "../chat"

ChatLine { objectName: "otherLine" }
