#pragma once
// A school base open on disk, as when an import of the pupils extract runs; a test reads its files
// back byte for byte after each reading.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>

#include "ComptesEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/GardesPorts.h"
#include "basefile/OuvertureBase.h"

namespace tvl {

class SconetBaseOuverte : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    QTemporaryDir dossierBase_{QDir::tempPath() + "/tavelin-XXXXXX"};
    std::optional<std::string> choix_;
    essai::ConnexionDonnees connexion_;

    void SetUp() override {
        InitialiserOuvertureBase();
        NomConnexion = "POSTE";
        ASSERT_TRUE(connexion_.ConnecterSansFenetre(essai::kSuperviseur));
        CoquilleDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            return choix_;
        };
        choix_ = dossierBase_.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(BaseChargee());
    }
    void TearDown() override {
        FermerBase();
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
    }
    std::map<std::string, QByteArray> FichiersBase() const {
        std::map<std::string, QByteArray> octets;
        for (QDirIterator i(dossierBase_.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
            QFile f(i.next());
            if (f.open(QIODevice::ReadOnly)) octets[f.fileName().toStdString()] = f.readAll();
        }
        return octets;
    }
};

} // namespace tvl
