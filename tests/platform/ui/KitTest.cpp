#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "support/stage/Stage.h"

namespace {

class Kit : public EngineStage {};

TEST_F(Kit, EveryControlTakesRealInput) {
    Show(R"(SceneObject { anchors.fill: parent
        Backdrop {}
        PopupFrame { id: frame; width: 1500; height: 900; title: "The kit"
            Column { anchors.fill: frame.body; spacing: Theme.gap
                Row { spacing: Theme.gap
                    Button { objectName: "play"; face: "gold"; text: "Chaal" }
                    Button { face: "red"; text: "पैक करें"; icon: "icons/close" }
                    Button { objectName: "off"; text: "A caption that is long"; enabled: false }
                    IconButton { icon: "icons/settings" } }
                InputField { objectName: "name"; placeholder: "Name" }
                Slider { objectName: "boot"; minimum: 50; maximum: 150 }
                Dropdown { objectName: "language"; options: ["English", "Hindi", "Bengali"] }
                Label { width: 400; wrap: true; maxLines: 2; text: "<b>Plain</b> text that runs on and on, far past the end of its two lines" } }
            ScrollView { objectName: "list"; x: 900; y: 300; width: 500; height: 500
                Stack { objectName: "rows"; Repeater { model: 9; Button { width: 500; text: "Row " + index } } } } } })");
    int clicks = 0;
    for (const char* name : {"play", "off"}) {
        Get<Button>(name).OnClick.Add(&engine_, [&] { ++clicks; });
        Click(name);
    }
    EXPECT_EQ(clicks, 1);

    Type("name", "first");
    Type("name", "আশা");
    EXPECT_EQ(TextOf("name"), "আশা");

    Click("boot");
    EXPECT_EQ(Get<Slider>("boot").Value(), 100);

    EXPECT_EQ(Get("rows").Children().size(), 9u);
    Get<ScrollView>("list").SetVerticalPosition(0);
    EXPECT_NEAR(Get<ScrollView>("list").VerticalPosition(), 0, 1e-6);

    Click("language");
    Snapshot("kit");
    ClickText("Hindi");
    EXPECT_EQ(Get<Dropdown>("language").Value(), 1);
    EXPECT_EQ(ClippedTexts().size(), 1);
}

TEST_F(Kit, ASpriteIsTintedAndFilledWithoutShaders) {
    const auto sprite =
        Show("Sprite { anchors.fill: parent; stretch: true; fillMode: Sprite.Radial }")->GetComponent<Sprite>();
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    sprite->SetPicture(Picture(white));
    sprite->SetColor(Qt::red);
    sprite->SetFill(0.25);

    const QImage screen = engine_.Window().grabWindow();
    EXPECT_EQ(screen.pixelColor(800, 200), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(800, 500), engine_.Window().color());
}

}  // namespace
