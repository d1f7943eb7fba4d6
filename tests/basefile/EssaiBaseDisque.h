#pragma once
// A base made on disk as the program makes it: the shell answers as a supervisor at station "POSTE"
// and saves under `choix`; when the test ends the base is closed and every hook the test may have
// touched is put back.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "GardesPorts.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/EtatBase.h"
#include "tables/temps/DureesPlaces.h"

namespace essai {

class BaseSurDisque : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    GardesPortsBase ports_;
    // opening and closing a base set the hour grid's step the later tests read
    GardeCrochet<tvl::PasGrilleHoraire> horaire_{tvl::GrilleHoraireBase};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    std::optional<std::string> choix;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    void PreparerCoquille() {
        tvl::InitialiserOuvertureBase();
        tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        tvl::NomConnexion = "POSTE";
        tvl::CodeUtilisateurCourant = "ENS";
        tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        tvl::CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) { return choix; };
    }
    void TearDown() override {
        tvl::FermerBase();
        tvl::ReinitialiserEtatBase();
        tvl::InitialiserOuvertureBase();
    }
};

} // namespace essai
