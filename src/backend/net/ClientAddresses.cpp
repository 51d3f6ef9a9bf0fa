/*
 * Reduces a connection to the key under which its client is counted. Of starts from the peer and,
 * if that is a trusted proxy, walks the forwarded entries from right to left until one is not
 * trusted; ClientKey then makes the key. Addresses are unmapped both when the trusted list is
 * filled and when it is searched, so an IPv4 proxy matches in either form.
 */
#include "backend/net/ClientAddresses.h"

#include <algorithm>
#include <ranges>

#include "backend/net/HostedServer.h"

namespace backend {
namespace {

using asio::ip::address;

constexpr int kHouseholdBytes = 8;

address Unmapped(const address& peer) {
    if (peer.is_v6() && peer.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6());
    return peer;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Proxies write an address bare, and some add a port: "[2001:db8::1]:443" or "192.0.2.1:443".
std::optional<address> Parsed(std::string_view entry) {
    entry = Trimmed(entry);
    if (entry.starts_with('[')) {
        const std::size_t end = entry.find(']');
        if (end == std::string_view::npos) return std::nullopt;
        entry = entry.substr(1, end - 1);
    } else if (std::ranges::count(entry, ':') == 1) {
        // Exactly one colon means a port after an IPv4 address; a bare IPv6 address has at least
        // two and is left whole.
        entry = entry.substr(0, entry.find(':'));
    }
    ErrorCode error;
    const address parsed = asio::ip::make_address(entry, error);
    if (error) return std::nullopt;
    return Unmapped(parsed);
}

std::vector<std::string_view> Entries(const std::vector<std::string_view>& lists) {
    // These are views into the caller's header text and must not outlive it.
    std::vector<std::string_view> entries;
    for (const std::string_view list : lists) {
        for (const auto entry : std::views::split(list, ',')) entries.emplace_back(entry.begin(), entry.end());
    }
    return entries;
}

}  // namespace

QString ClientKey(const address& peer) {
    const address plain = Unmapped(peer);
    if (plain.is_v4()) return QString::fromStdString(plain.to_string());
    asio::ip::address_v6::bytes_type bytes = plain.to_v6().to_bytes();
    // Eight of the sixteen bytes stay, so addresses that differ only in the lower 64 bits share a
    // key.
    std::fill(bytes.begin() + kHouseholdBytes, bytes.end(), 0);
    return QString::fromStdString(asio::ip::make_address_v6(bytes).to_string()) + "/64";
}

ClientAddresses::ClientAddresses(const QStringList& trustedProxies) {
    for (const QString& proxy : trustedProxies) {
        ErrorCode error;
        const address parsed = asio::ip::make_address(proxy.trimmed().toStdString(), error);
        if (error) throw StartError(QStringLiteral("--trusted-proxy takes an IP address, not \"%1\"").arg(proxy));
        trusted_.push_back(Unmapped(parsed));
    }
}

bool ClientAddresses::IsTrusted(const address& peer) const {
    return std::ranges::find(trusted_, Unmapped(peer)) != trusted_.end();
}

QString ClientAddresses::Of(const address& peer, const std::vector<std::string_view>& forwardedFor) const {
    address client = peer;
    if (IsTrusted(peer)) {
        // What lies left of the first address that a trusted proxy wrote is the client's own word, and may be anything.
        for (const std::string_view entry : Entries(forwardedFor) | std::views::reverse) {
            const std::optional<address> forwarded = Parsed(entry);
            // An entry that cannot be read, an empty one included, ends the walk, and the last
            // address reached stands.
            if (!forwarded) break;
            client = *forwarded;
            // For the entries "a, b, proxy" with only proxy trusted, the walk passes proxy and
            // stops at b; a is not looked at.
            if (!IsTrusted(client)) break;
        }
    }
    return ClientKey(client);
}

}  // namespace backend
