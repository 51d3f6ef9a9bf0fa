#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "backend/net/Sockets.h"

namespace backend {

// One client as the bounds count them: IPv4 as it is, also when mapped into IPv6, and IPv6 by its /64, which one
// household or one machine is given whole.
QString ClientKey(const asio::ip::address& address);

// Who a request comes from. Behind a proxy every peer is the proxy, which says in X-Forwarded-For whom it serves; only
// the proxies that the operator names are believed, or anyone could claim to be anybody.
class ClientAddresses {
public:
    // Throws StartError for what is not an IP address.
    explicit ClientAddresses(const QStringList& trustedProxies = {});

    bool IsTrusted(const asio::ip::address& peer) const;
    // The key of the peer, or from a trusted proxy of the right-most address in the forwarded lists (the values of the
    // header, in the order in which they came) that is not itself a trusted proxy.
    QString Of(const asio::ip::address& peer, const std::vector<std::string_view>& forwardedFor) const;

private:
    std::vector<asio::ip::address> trusted_;
};

}  // namespace backend
