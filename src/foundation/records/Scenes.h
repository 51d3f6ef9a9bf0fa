/*
 * Keeps three scene names as shared constant texts; GAME_MENU stands for choose_scene.
 */
#pragma once

#include <QString>

struct Scenes {
    static inline const QString LOGIN_SCENE = QStringLiteral("login_scene");
    static inline const QString GAME_MENU = QStringLiteral("choose_scene");
    static inline const QString TEEN_PATTI_GAME = QStringLiteral("TeenPattiGamePlay");
};
