/*
 * Keeps the app's outside links as shared constant texts. PLAY_STORE_URL already has a query, so a
 * further parameter must be joined with an ampersand.
 */
#pragma once

#include <QString>

struct Urls {
    static inline const QString PLAY_STORE_URL =
        QStringLiteral("https://store.example.com/store/apps/details?id=com.cards.vellorin&hl=en_IN");
    static inline const QString ITUNES_URL = QStringLiteral("https://example.com/");
    static inline const QString VIP_PLAN_URL = QStringLiteral("https://example.com/");
    static inline const QString T_AND_C_URL = QStringLiteral("https://example.com/");
    static inline const QString FB_LINK_URL = QStringLiteral("https://example.com/");
};
