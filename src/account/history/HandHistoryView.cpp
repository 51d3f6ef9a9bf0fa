/*
 * Lets the player leaf through past hands one at a time. Enabling the view requests the list of
 * game ids; its answer resets the index and fetches the first hand, and the two buttons fetch its
 * neighbours. A fetched hand is drawn into the rows that already stand in the container, so rows
 * are shown and hidden, not created. CardSequence links one drawing to the next: a new hand waits
 * until the dimming of the previous one has ended.
 */
#include "account/history/HandHistoryView.h"

#include "account/history/CardNames.h"
#include "foundation/language/Lang.h"
#include "foundation/pictures/LoadImage.h"
#include "foundation/saved/PlayerConfig.h"
#include "game/TeenPattiController.h"

REGISTER_COMPONENT(HandHistoryView)
REGISTER_COMPONENT(HandItemView)

namespace {

constexpr double kDimSeconds = 0.5;
constexpr QColor kDimmed{100, 100, 100};
const QColor kWon("#007700");
const QColor kLost("#aa0000");

// An empty status counts as not having stayed in, just like "Pack".
bool StayedIn(const HandHistoryDetail& line) {
    return !line.Status.isEmpty() && line.Status != "Pack";
}

}  // namespace

void HandHistoryView::OnEnable() {
    TeenPattiController::Instance->HandHistoryListRequest();
}

void HandHistoryView::OnStart() {
    TeenPattiController::HandHistoryListEventer.Add(this, &HandHistoryView::handHistoryListEvent);
    TeenPattiController::HandHistoryDetailEventer.Add(this, &HandHistoryView::handHistoryDetailEvent);
    HideRows();
}

void HandHistoryView::handHistoryListEvent(const HandHistoryReponse& hands) {
    gameIds = hands.GameIdList;
    // Index -1 stands before the first hand, so nextDataFetch() below moves to index 0. With an
    // empty list it fetches nothing.
    currentIndex = -1;
    enableDisablePreNext();
    if (gameIds.empty()) {
        emptyText->SetText(Lang::Text("no_record"));
        HideRows();
    }
    emptyText->SetActive(gameIds.empty());
    nextDataFetch();
}

void HandHistoryView::enableDisablePreNext() {
    preButton->SetInteractable(currentIndex != 0);
    nextButton->SetInteractable(currentIndex + 1 < std::ssize(gameIds));
    // The label counts from 1: index 2 of 10 hands reads "3/10", and an empty list reads "0/0".
    handCounts->SetText(QString("%1/%2").arg(currentIndex + 1).arg(gameIds.size()));
}

void HandHistoryView::preDataFetch() {
    if (currentIndex > 0) Fetch(currentIndex - 1);
}

void HandHistoryView::nextDataFetch() {
    if (currentIndex + 1 < std::ssize(gameIds)) Fetch(currentIndex + 1);
}

void HandHistoryView::Fetch(int index) {
    currentIndex = index;
    enableDisablePreNext();
    TeenPattiController::Instance->HandHistoryDetailRequest(gameIds[index]);
}

void HandHistoryView::handHistoryDetailEvent(const Lines& lines) {
    Log::Debug("handHistoryDetail***************************************=" + Json::Write(lines));
    // An older hand that is still waiting its turn must not be drawn over this one.
    StopAllRoutines();
    StartRoutine(dataSetEnumerator(lines));
}

// The lines come by value, because the routine goes on after the event call that delivered them
// has returned.
Routine HandHistoryView::dataSetEnumerator(Lines lines) {
    do {
        co_await NextFrame();
    } while (CardSequence.IsActive());
    Log::Debug("Sequence is killed...............");

    HideRows();
    CardSequence = Tween::Sequence();
    const auto rows = container->Children();
    // Lines beyond the number of rows are left out, and rows beyond the number of lines stay
    // hidden.
    for (std::size_t i = 0; i < std::min(lines.size(), rows.size()); ++i) {
        FillRow(*rows[i]->GetComponent<HandItemView>(), lines[i], lines);
    }
}

void HandHistoryView::HideRows() {
    for (const auto& row : container->Children()) row->SetActive(false);
}

void HandHistoryView::FillRow(HandItemView& row, const HandHistoryDetail& line, const Lines& hand) {
    row.SetActive(true);
    row.dealer->SetActive(false);
    LoadImage::loadImage(line.Pic, row.profileImage);
    row.name->SetText(line.UserName);

    // A hand is turned up for one of three reasons: its player stayed in until a showdown, the
    // local player saw it in a side show, or it is the local player's own.
    const bool sideShown = isHaveSideShow(sideShowUserId(hand), line.UserId);
    const bool shownDown = StayedIn(line) && !isAllPlayerPack(hand);
    const bool revealed = shownDown || sideShown || line.UserId == PlayerConfig::Player().UserID;
    // Without faces, the loop below shows card backs and cardBlink() finds nothing to compare, so
    // a hidden hand gives nothing away by dimming.
    const QStringList faces = revealed ? CardNames(line.FinalCards) : QStringList();
    for (qsizetype i = 0; i < std::ssize(row.card); ++i) {
        row.card[i]->SetColor(Qt::white);
        row.card[i]->SetPicture(i < faces.size() ? CardPicture(faces[i]) : Picture(cardBackSprite));
    }
    cardBlink(CardNames(line.Cards), faces, row.card, CardSequence);

    row.cardStatus->SetText(sideShown ? "Side Show" : line.Status);
    row.amount->SetText(line.Winning.ToString());
    // A winning of zero takes the colour of a loss.
    row.amount->SetColor(line.Winning > 0 ? kWon : kLost);
    row.tableNo->SetText(line.GameId);
    row.gameType->SetText(line.GameMode);
}

bool HandHistoryView::isAllPlayerPack(const Lines& lines) {
    // A showdown needs two players who stayed in. If two of three packed, the count is 1 and the
    // winner's cards are not turned up on that ground.
    return std::ranges::count_if(lines, StayedIn) < 2;
}

QStringList HandHistoryView::sideShowUserId(const Lines& lines) {
    const auto own = std::ranges::find(lines, PlayerConfig::Player().UserID, &HandHistoryDetail::UserId);
    // A local player who has no line in this hand saw nobody's cards.
    return own == lines.end() ? QStringList() : own->CardSeen.split(',', Qt::SkipEmptyParts);
}

void HandHistoryView::cardBlink(const QStringList& dealt, const QStringList& judged,
                                const std::vector<Ref<Sprite>>& images, const Tween& sequence) {
    for (qsizetype i = 0; i < std::min<qsizetype>({dealt.size(), judged.size(), std::ssize(images)}); ++i) {
        // Cards are compared place by place: dealt "0_9,1_9,3_2" and judged "0_9,1_9,2_9" dim the
        // third image.
        if (dealt[i] != judged[i]) sequence.Join(Tween::Color(images[i], kDimmed, kDimSeconds));
    }
}
