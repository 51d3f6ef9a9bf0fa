/*
 * Carries out the table menu's actions. Closing hides the menu and drops the shared overlay, while
 * the store and settings hide the menu alone and pass a request to PopupHandler. Switching table
 * and leaving both close the menu first and then post their own message.
 */
#include "table/popups/MenuPopup.h"

#include "foundation/sound/SoundManager.h"
#include "table/TableRoom.h"
#include "table/popups/PopupHandler.h"

REGISTER_COMPONENT(MenuPopup)

void MenuPopup::OnStart() {
    CloseButton->OnClick.Add(this, &MenuPopup::Close);
    ExitLobbyButton->OnClick.Add(this, &MenuPopup::ExitToLobby);
    SettingsButton->OnClick.Add(this, [this] { HandOver(PopupHandler::ShowSettingPopups); });
    SwitchTableButton->OnClick.Add(this, [this] {
        // Close also plays the click sound, so this handler plays none itself.
        Close();
        Post(SWITCH_TABLE);
    });
}

void MenuPopup::Close() {
    SoundManager::instance->StartAudioClickSound();
    SetActive(false);
    Post(PopupHandler::CLOSE_OVERLAY);
}

void MenuPopup::OpenStore() {
    HandOver(PopupHandler::ShowStorePopup);
}

void MenuPopup::ExitToLobby() {
    TableRoom::AskToLeave();
    Close();
    Post(EXIT_LOBBY);
}

// The overlay stays up, or the hub would not hear the request.
void MenuPopup::HandOver(const QString& popupRequest) {
    SoundManager::instance->StartAudioClickSound();
    SetActive(false);
    Post(popupRequest);
}
