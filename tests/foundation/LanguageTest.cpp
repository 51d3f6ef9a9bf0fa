/*
 * Checks that the languages share one set of keys, that the views name existing keys, and that
 * broken documents do no harm. StringTable reads the section of one language out of an XML
 * document, Lang adds lookups and an announcement of changes, and LanguageController keeps a
 * language apart from the shared one. The loader tests start from a table that holds the key
 * "old", so the keys left afterwards tell whether the load replaced it.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "foundation/language/LanguageController.h"
#include "foundation/saved/SavedText.h"
#include "platform/engine/Resources.h"
#include "platform/services/PrivateFiles.h"
#include "support/fuzz/Mutator.h"
#include "support/journey/Journey.h"

namespace {

using testing::UnorderedElementsAreArray;

class Language : public Journey {
protected:
    // The keys are sorted, so two languages compare equal whatever the order of their entries. A
    // key with an empty text fails here too.
    static QStringList KeysOf(const QString& language) {
        StringTable table;
        EXPECT_TRUE(table.Load(Resources::LoadText(Lang::kResource).value(), language));
        for (const QString& key : table.Keys()) EXPECT_NE(table.Find(key), "") << key.toStdString();
        QStringList keys = table.Keys();
        keys.sort();
        return keys;
    }
};

TEST_F(Language, EveryLanguageHoldsTheSameKeys) {
    for (const QString& language : Lang::kLanguages) EXPECT_EQ(KeysOf(language), KeysOf(Lang::kDefaultLanguage));
}

TEST_F(Language, EveryKeyThatAViewNamesExists) {
    const QStringList known = KeysOf(Lang::kDefaultLanguage);
    // A property "key" or "...Key", and then every text in the rest of its binding that is shaped like a key.
    const QRegularExpression binding(R"((?:\bkey|Key|_InitialText):([^;}\n]*))");
    // Takes quoted lower-case words joined by underscores: "login_title" counts as a key, "login"
    // and "login_" do not. The raw string needs its own delimiter because the pattern contains a
    // bracket followed by a quote.
    const QRegularExpression literal(R"re("([a-z]+_[a-z0-9_]*[a-z0-9])")re");

    int used = 0;
    for (QDirIterator files(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        for (const auto& found : binding.globalMatch(QString::fromUtf8(ReadWholeFile(files.next())))) {
            for (const auto& key : literal.globalMatch(found.captured(1))) {
                EXPECT_TRUE(known.contains(key.captured(1)))
                    << (files.filePath() + ": " + key.captured(1)).toStdString();
                ++used;
            }
        }
    }
    // Without this the test would pass if the patterns matched nothing or no view was found.
    EXPECT_GT(used, 0);
}

TEST_F(Language, AFaultyDocumentLoadsAsFarAsItIsSound) {
    // Keys are what the table holds after the load. Sections of the same language add up, an entry
    // without a name gets the empty key, and an absent language leaves an empty table, which is
    // still announced. A repeated name, a comment or stray text ends the reading, so "a" stays,
    // "b" is lost and nothing is announced. A document that is cut off or empty leaves the old
    // table as it was.
    const struct {
        QString xml;
        QStringList keys;
        bool announced;
    } cases[] = {
        {"<r><Hindi/><L> <s name='a'>x</s>\n<t>y</t> </L><L><s name='b'/></L></r>", {"a", ""}, true},
        {"<r><Other><s name='a'/></Other></r>", {}, true},
        {"<r><L><s name='a'/><s name='a'/><s name='b'/></L></r>", {"a"}, false},
        {"<r><L><s name='a'/><!-- note --><s name='b'/></L></r>", {"a"}, false},
        {"<r><L><s name='a'/>stray<s name='b'/></L></r>", {"a"}, false},
        {"<r><L><s name='a'/></L>", {"old"}, false},
        {"", {"old"}, false},
    };
    ExpectProblem("language");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.xml.toStdString());
        Lang lang("<r><L><s name='old'>a <b>bold</b> &amp; plain</s></L></r>", "L", true);
        // Tags inside an entry are dropped and their text is kept, while entities are decoded.
        EXPECT_EQ(lang.getString("old"), "a bold & plain");

        QObject listener;
        bool announced = false;
        Lang::OnLanguageChanger.Add(&listener, [&] { announced = true; });
        lang.setLanguageWeb(each.xml, "L");
        EXPECT_THAT(lang.Strings.Keys(), UnorderedElementsAreArray(each.keys));
        EXPECT_EQ(announced, each.announced);
        // A key that is not found comes back as its own text.
        EXPECT_EQ(lang.getString("missing"), "missing");
    }
    EXPECT_TRUE(Logged("The specified language does not exist: L"));
    EXPECT_TRUE(Logged("The specified string does not exist: missing"));
}

TEST_F(Language, LabelsFollowTheLanguageWhetherShownOrHidden) {
    GoToLoginScreen();
    // Opens the form and closes it again, so that its labels exist but are hidden when the
    // language changes.
    Click("choices/login");
    Click("loginForm/close");

    SwitchLanguage("Bengali");
    EXPECT_TRUE(Sees("স্বাগতম"));
    Click("choices/login");
    EXPECT_EQ(TextOf("loginForm/submit"), "চলুন খেলি");
}

TEST_F(Language, TheControllerKeepsALanguageAndFontsOfItsOwn) {
    Launch();
    SaveText("_language", "Hindi");
    const auto controller = Get("logo").AddComponent<LanguageController>();
    controller->HindiFont = "Noto Serif";
    // The controller's choice must not overwrite the saved language, which stays Hindi.
    controller->setLanguage(LanguageController::TextAsset(), "Bengali");
    EXPECT_EQ(SavedText("_language"), "Hindi");

    Label& label = Get<Label>("version");
    controller->setLanguage(Lang::kResource, "Hindi");
    controller->setText(&label, "version", " 2");
    EXPECT_EQ(label.Text(), "संस्करण 2");
    EXPECT_EQ(label.Family(), "Noto Serif");
    // The shared table still answers in English, although the controller has just written Hindi to
    // the label.
    EXPECT_EQ(Lang::Text("version"), "Version");
}

using Fuzz = Stage;

TEST_F(Fuzz, LanguageLoader) {
    // The seeds bring in nested tags, CDATA, a comment and entities built from entities: the last
    // one expands f to three times e, thus to six letters x.
    const QByteArray seeds[] = {
        R"(<?xml version="1.0" encoding="UTF-8"?><r><English><s name="a">x &amp; y</s><s name="b">z</s></English></r>)",
        R"(<r><Hindi><s name="a">क</s></Hindi><English><s name="a"><b>x</b><![CDATA[<y>]]></s><!--c--></English></r>)",
        R"(<!DOCTYPE r [<!ENTITY e "xx"><!ENTITY f "&e;&e;&e;">]><r><English><s name="&f;">&f;&#65;</s></English></r>)"};
    ExpectProblem("language");
    Mutator mutator;
    for (int round = 0; round < Mutator::Rounds(500); ++round) {
        StringTable table;
        table.Load("<r><English><s name='old'/></English></r>", "English");
        // Messages of earlier rounds would otherwise count for this one.
        ClearLog();
        table.Load(QString::fromUtf8(mutator.Mutate(mutator.Pick(seeds))), "English");
        // The old table survives exactly when the document was reported as malformed. A load that
        // fails silently, or one that reports a fault after replacing the table, breaks this.
        ASSERT_EQ(table.Keys().contains("old"), Logged("malformed"));
    }
}

}  // namespace
