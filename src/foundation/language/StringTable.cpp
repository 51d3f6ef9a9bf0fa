/*
 * Reads one language out of an XML document into a hash and looks texts up in it. Load finds the
 * language's element, collects its entries in a local table, then reads on to the end of the
 * document. Only when the whole of it is well formed does the new table replace the old one.
 */
#include "foundation/language/StringTable.h"

#include "platform/engine/Log.h"
#include "platform/engine/LogInk.h"

#include <QXmlStreamReader>

namespace {

using Texts = QHash<QString, QString>;

// Reads the entries of the language element that the reader has just entered. Returns why it stopped early, if it did.
QString ReadEntries(QXmlStreamReader& reader, Texts& texts) {
    // The inner loop consumes the end of each entry, so an end met here is that of the language
    // itself.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isWhitespace()) continue;
        if (!reader.isStartElement())
            return "something other than an entry at line " + QString::number(reader.lineNumber());

        // An entry without a name gets the empty key, so a second such entry counts as a
        // duplicate.
        const QString key = reader.attributes().value("name").toString();
        if (texts.contains(key)) return "duplicate key " + key;

        QString& text = texts[key];
        // Depth starts at 1 for the entry itself, and nested markup is dropped while its text is
        // kept. "Hi <b>you</b>" takes the depth through 2, 1 and 0 and gives "Hi you".
        for (int depth = 1; depth > 0 && !reader.atEnd();) {
            reader.readNext();
            depth += int{reader.isStartElement()} - int{reader.isEndElement()};
            if (reader.isCharacters()) text += reader.text();
        }
    }
    return {};
}

bool EnterLanguage(QXmlStreamReader& reader, const QString& language) {
    // Enters the root element, whatever its name. Only its direct children are compared, and the
    // first match wins.
    if (!reader.readNextStartElement()) return false;
    while (reader.readNextStartElement()) {
        if (reader.name() == language) return true;
        reader.skipCurrentElement();
    }
    return false;
}

}  // namespace

bool StringTable::Load(const QString& xml, const QString& language) {
    QXmlStreamReader reader(xml);
    Texts texts;
    const bool found = EnterLanguage(reader, language);
    const QString fault = found ? ReadEntries(reader, texts) : QString();
    while (!reader.atEnd()) reader.readNext();
    // An error anywhere in the document counts, even one after the wanted language.
    if (reader.hasError()) {
        qCritical().noquote() << "The language file is malformed:" << reader.errorString();
        return false;
    }

    texts_ = std::move(texts);
    if (!found) qCritical().noquote() << "The specified language does not exist: " + language;
    if (!fault.isEmpty()) qCritical().noquote() << "The language" << language << "was loaded in part:" << fault;
    // A missing language is logged but leaves `fault` empty, so the load still counts as complete
    // and Lang announces it.
    return fault.isEmpty();
}

QString StringTable::Find(const QString& key, bool marked) const {
    if (const auto entry = texts_.find(key); entry != texts_.end()) return *entry;
    const QString missing = "The specified string does not exist: " + key;
    if (marked) {
        Log::Debug(Log::Ink::Red, missing);
    } else {
        Log::Debug(missing);
    }
    return key;
}
