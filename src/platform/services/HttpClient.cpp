/*
 * Starts requests and hands their responses to waiting routines through a slot shared by all
 * copies of a call.
 */
#include "platform/services/HttpClient.h"

#include "platform/services/ServicePoint.h"

void HttpCall::await_suspend(Routine::Handle routine) const {
    // The copied call keeps the slot alive while the routine waits.
    routine.promise().waitIsOver = [call = *this] { return call.IsDone(); };
}

HttpCall HttpClient::Send(const HttpRequest& request) {
    const HttpCall call;
    const Finish finish = [slot = call.response_](HttpResponse response) {
        AtServicePoint([slot, response = std::move(response)] { *slot = response; });
    };
    if (IsWebAddress(request.url)) {
        Transfer(request, finish);
    } else {
        finish({.error = "Not a web address"});
    }
    return call;
}
