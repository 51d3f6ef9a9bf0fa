#include "backend/store/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace backend {

// NFKC rather than NFC, because the compatibility forms (full-width letters, ligatures, letter-like symbols) are the
// look-alikes that one player would register to pass for another; the name itself is kept as it was typed.
QString NameKey(const QString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no case folding");
    const icu::UnicodeString text(reinterpret_cast<const char16_t*>(name.utf16()), static_cast<int32_t>(name.size()));
    const icu::UnicodeString key = fold->normalize(text, status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU cannot fold a name");
    return QString(reinterpret_cast<const QChar*>(key.getBuffer()), key.length());
}

}  // namespace backend
