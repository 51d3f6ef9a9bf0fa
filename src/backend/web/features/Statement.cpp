/*
 * Serves a player's account statement as a web page, opened through a link that carries the
 * enciphered user id. ServeStatement deciphers the id on a worker, then Respond compares the
 * caller's address with the one where that player is present, and Page builds the HTML from the
 * ledger. A failure while building leaves a plain error answer.
 */
#include <QDateTime>

#include "backend/runtime/Guarded.h"
#include "backend/web/Http.h"
#include "backend/web/features/Features.h"
#include "foundation/cipher/Encoder.h"

namespace backend {
namespace {

// Older entries are left off the page. Balances stay right all the same, because they are counted
// back from the present one.
constexpr int kLineCount = 200;

// Page fills %1 to %4 with name, chips, hammers and rows. A percent sign followed by a digit would
// be taken for another such place, so keep them apart in the styles.
constexpr auto kPage = R"html(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Teen Patti statement</title>
<style>
body { background: #24102e; color: #f6eedd; font: 17px sans-serif; max-width: 52em; margin: 2em auto; padding: 0 1em }
h1, th { color: #f2c14e }
table { border-collapse: collapse; width: 100% }
th, td { border-bottom: 1px solid #4b2a5c; padding: .6em; text-align: left }
th:nth-child(n+3), td:nth-child(n+3) { text-align: right }
</style>
<h1>Statement of %1</h1>
<p>Balance: %2 chips and %3 hammers. The latest entries come first.</p>
<table>
<tr><th>Time (UTC)</th><th>Entry</th><th>Chips</th><th>Hammers</th><th>Balance</th></tr>
%4</table>
</html>
)html";

// Passing the amount's own scale keeps its decimals, so that the lines add up to the balance.
QString Exact(const Decimal& amount) {
    return amount.ToGroupedString(amount.Scale());
}

// Zero leaves the cell empty, and a negative amount brings its own minus.
QString Signed(const Decimal& change) {
    if (change == 0) return {};
    return change > 0 ? '+' + Exact(change) : Exact(change);
}

HttpResponse Page(Store& store, AccountId player) {
    const Funds balance = store.ledger.Balance(player);
    QString rows;
    // Runs backwards from today's balance. With 500 chips now and changes of +200 and before that
    // -50, the first row shows 500, the second 300, and 350 is what the player had before both.
    Decimal after = balance.chips;
    for (const LedgerLine& line : store.ledger.Statement(player, kLineCount)) {
        rows +=
            QString("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                .arg(QDateTime::fromSecsSinceEpoch(line.at, Qt::UTC).toString("yyyy-MM-dd HH:mm"),
                     line.reason.toHtmlEscaped(), Signed(line.change.chips), Signed(line.change.hammers), Exact(after));
        after -= line.change.chips;
    }
    const QString name = store.accounts.Find(player).value().name.toHtmlEscaped();
    // One call with all the values replaces them in a single pass, so a "%2" inside a name or a
    // reason is not filled in again.
    return {.contentType = "text/html; charset=utf-8",
            .body = QString(kPage).arg(name, Exact(balance.chips), Exact(balance.hammers), rows).toUtf8(),
            .headers = {{"Cache-Control", "no-store"},
                        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'"}}};
}

// Every client knows the cipher's key, so the link proves nothing: the caller's address has to.
HttpResponse Respond(WebContext& web, const QString& userId, const QString& address) {
    const auto player = ParseAccountId(userId);
    if (!player || web.presence.AddressOf(userId) != address) {
        return {.status = kHttpForbidden, .body = "A statement opens only where its player is logged in.\n"};
    }
    // Starts out as the error answer and is replaced only once Page has returned in full.
    HttpResponse response{.status = kHttpServerError, .body = kTryLater};
    Guarded("a statement", [&] { response = Page(web.store, *player); });
    return response;
}

}  // namespace

void ServeStatement(WebContext& web, const HttpRequest& request, const HttpReply& reply) {
    // Shared by both steps: the first writes the id on a worker, the second reads it after this
    // function has returned.
    const auto userId = std::make_shared<QString>();
    // Deriving the key is slow, and anybody may ask.
    const auto decipher = [userId, cipherText = QString(FormField(QueryOf(request), "e"))] {
        try {
            *userId = Encoder::Decrypt(cipherText);
        } catch (const CipherError&) {
            // The id stays empty, and is refused like any other that is not logged in.
        }
    };
    // The address is copied into the second step, which must not lean on the request still being
    // there.
    web.runtime.workers.Run(
        decipher, [&web, userId, address = request.address, reply] { reply(Respond(web, *userId, address)); });
}

}  // namespace backend
