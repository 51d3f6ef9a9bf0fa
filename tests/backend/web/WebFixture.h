/*
 * Logs two players in over one shared link before each test and audits the server's ledger after
 * it. Balances are read straight from the server's store, so a test can hold them against what a
 * client was told.
 */
#pragma once

#include <gmock/gmock.h>

#include "backend/store/Store.h"
#include "support/link/ScriptedClient.h"

// A server with Ann and Bob logged in. Whatever a test does, the books must balance afterwards.
class WebFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ann.LogIn("Ann") && bob.LogIn("Bob")); }
    void TearDown() override { EXPECT_TRUE(Books().ledger.Audit()); }

    backend::Store& Books() { return link.Server().Books(); }
    static backend::AccountId IdOf(const ScriptedClient& player) { return player.UserId().toLongLong(); }
    Decimal ChipsOf(const ScriptedClient& player) { return Books().ledger.Balance(IdOf(player)).chips; }

    // Needs a login beforehand, since the session key comes out of the player's login answer.
    static JsonValue UserData(ScriptedClient& player) {
        return player.AskFor("getuserdatanew", {{"SessionKey", player.login["SessionKey"].ToString()}});
    }

    static JsonValue PasswordLogin(ScriptedClient& player, const QString& name, const QString& password) {
        player.Connect();
        return player.AskFor("CreateProfile", {{"UserName", name}, {"Password", password}});
    }

    // Declared before the clients, which are built on it and are destroyed before it.
    Link link;
    ScriptedClient ann{link};
    ScriptedClient bob{link};
    // SetUp does not log this one in.
    ScriptedClient stranger{link, "10.0.0.9"};
};
