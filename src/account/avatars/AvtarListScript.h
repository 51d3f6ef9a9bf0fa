#pragma once

#include "account/lists/CellList.h"
#include "foundation/records/CommonDataRecords.h"

// The grid of ready-made avatars, from the saved user data.
class AvtarListScript : public CellList {
    Q_OBJECT

public:
    static inline const QString GetAvtarList = "GetAvtarList";

    std::vector<JsonUtils::AvtarPojo> AvtarData;

    void Generatelist();
    void OnClickedButton(const JsonUtils::AvtarPojo& avatar);

protected:
    void OnEnable() override;
};
