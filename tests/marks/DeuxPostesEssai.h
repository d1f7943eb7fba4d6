#pragma once
// What the two-station tests open alike: a new shared base in a folder of its own, made by the other
// station (a real process) and opened here as a station of it; and messages that fail the test.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <string>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"

namespace essai {

class DeuxPostes {
public:
    // The other station runs that station program.
    explicit DeuxPostes(const char* programme) : autre{programme} {}

    // The other station opens (and makes) the base of that file name as station "B", then this one
    // opens it. Call under ASSERT_NO_FATAL_FAILURE.
    void Ouvrir(const std::string& fichier) {
        ASSERT_TRUE(dossier_.isValid());
        base = dossier_.path().toStdString() + "/" + fichier;
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    }

private:
    QTemporaryDir dossier_;  // goes last, after both stations

public:
    std::string base;
    tvl::test::ProcessusStation autre;
    tvl::test::PosteBasePartagee poste;
};

// Any message shown on this station fails the test; the hook is put back when it goes.
class MessagesEnEchec {
public:
    MessagesEnEchec() {
        tvl::ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            ADD_FAILURE() << t;
            return 1;
        };
    }

private:
    GardeCrochet<tvl::TProcAfficherMessage> garde_{tvl::ProcAfficherMessage};
};

} // namespace essai
