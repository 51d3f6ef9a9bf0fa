#pragma once

#include <span>

#include "foundation/legacy/IBaseGameScript.h"
#include "foundation/records/Card.h"
#include "platform/services/rooms/RoomClient.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// The helpers of the older table layer.
class GameUtils : public IBaseGameScript {
    Q_OBJECT

public:
    // Popups: GameUtilsPopups.cpp
    // OK closes it.
    static Ref<SceneObject> showAlert(SceneObject* parent, const QString& message);
    // It stays open until the receiver hides it.
    static Ref<SceneObject> showConfirmAlert(SceneObject* parent, const QString& message, Ref<IAlertResult> receiver);
    static void hideAlert(SceneObject* popup);
    static Ref<SceneObject> showLoader(SceneObject* parent);
    static void hideLoader(SceneObject* loadingView) { hideAlert(loadingView); }

    // Cards: GameUtilsCards.cpp
    // The one deck, whose order carries over from deal to deal.
    static std::array<Card, 52> cards;
    static void shuffle(std::span<Card> deck);
    // Three cards for each player. Throws when the deck has too few.
    static std::vector<Card> shuffleCards(int playerCount);
    // "2,14_0,7". The readers throw at a piece that is no card, and the second also at a fourth card.
    static QString getFormattedStringFromCardArray(std::span<const Card> hand);
    static std::vector<Card> getCardArrayFromString(const QString& text);
    static std::array<std::optional<Card>, 3> getCardPairFromString(const QString& text);

    // The room and its players: GameUtilsRoom.cpp
    static int getActivePlayers(const std::vector<RoomPlayer>& players);
    static RoomPlayer getDealer(const std::vector<RoomPlayer>& players);
    static void setGameState(int state, const JoinedRoom& room);
    static void setGameDealer(const QString& dealerUserId, const JoinedRoom& room);
    // The server lets a client write no other player's properties, so these two throw for anybody else.
    static void setPlayerCardValue(const QString& cardText, const RoomPlayer& player);
    static void setPlayerState(int state, const RoomPlayer& player);
    static void updatePlayerProfileData();

    // Switches, formats and effects: GameUtils.cpp
    static bool isGuestUser();
    static bool isSoundEnabled();
    static bool isVibrateEnabled();
    // "1,234,567", and nothing for zero.
    static QString getFormattedCoinsText(std::int64_t coins);
    static TextDictionary dictionaryFromJson(const QString& json);

    // One turn in half a second, swelling and shrinking back to scale 1.
    static Routine rotateAndScaleImageEffect(Ref<SceneObject> object);
    // Never ends by itself.
    static Routine hammerPushAnimation(Ref<SceneObject> image);
    static Routine rotateImageEffect(Ref<SceneObject> object);
    static Routine chipCountAnimation(Ref<Label> label, std::int64_t score);
    static Routine downloadAndSetImage(QString url, Ref<Sprite> image);
};
