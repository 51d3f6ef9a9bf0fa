#pragma once

#include "account/history/HandItemView.h"
#include "foundation/records/HandHistory.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Button.h"

// Pages through the player's last hands, showing only the cards that the player was entitled to see.
class HandHistoryView : public SceneComponent {
    Q_OBJECT

public:
    using Lines = std::vector<HandHistoryDetail>;

    // Its children are the rows, one for each seat.
    SCENE_REF(SceneObject, container)
    SCENE_REF_OPTIONAL(QQmlComponent, RowTemplate)
    SCENE_REF(Label, emptyText)
    SCENE_REF(Label, handCounts)
    SCENE_REF(Button, preButton)
    SCENE_REF(Button, nextButton)
    SCENE_VALUE(QString, cardBackSprite)

    int currentIndex = -1;
    int maxData = 0;
    std::vector<QString> gameIds;
    Tween CardSequence;

    Q_INVOKABLE void preDataFetch();
    Q_INVOKABLE void nextDataFetch();
    void enableDisablePreNext();

    void handHistoryListEvent(const HandHistoryReponse& hands);
    void handHistoryDetailEvent(const Lines& lines);
    Routine dataSetEnumerator(Lines lines);

    // True unless the hand came to a showdown.
    static bool isAllPlayerPack(const Lines& lines);
    // Whose cards the local player saw in a side show.
    static QStringList sideShowUserId(const Lines& lines);
    static bool isHaveSideShow(const QStringList& userIds, const QString& userId) { return userIds.contains(userId); }
    // Dims the cards that stand in for wild ones.
    static void cardBlink(const QStringList& dealt, const QStringList& judged, const std::vector<Ref<Sprite>>& images,
                          const Tween& sequence);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Fetch(int index);
    void HideRows();
    void FillRow(HandItemView& row, const HandHistoryDetail& line, const Lines& hand);
};
