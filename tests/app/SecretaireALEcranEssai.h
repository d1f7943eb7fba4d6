#pragma once
// One user of a modification group typed on the users screen of a profiles file of his own, then
// logged in through the login window, as the several-station tests of the web pages start.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>

#include "ComptesALEcran.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"

namespace essai_comptes {

// The profiles file lasts as long as the connection, both let go in that order.
struct SecretaireALEcran {
    QTemporaryDir dossierProfils;
    std::optional<::essai::ConnexionEssai> connexion;

    // That user made on the screen and logged in; his access mode lets him modify.
    void Connecter(const CompteALEcran& compte) {
        const std::string profils = dossierProfils.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(ComptesFaitsALEcran(profils, {compte}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion->Connecter(compte.Compte));
        ASSERT_TRUE(tvl::ModeAccesEnModification());
    }
};

} // namespace essai_comptes
