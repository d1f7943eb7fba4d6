// The new year's base made from the demonstration base with the averages archived: its cleaning
// puts the ending year's averages into the multi-year history (the same rows as archiving that year
// in place gives), then empties the marks; the history is still there once the base is saved and
// reopened.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QTemporaryDir>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "admin/parameters/Parametres.h"
#include "app/BaseDemo.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/NettoyageBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ArchivageHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/SelectionPeriodes.h"

using namespace tvl;

namespace {

double AujourdhuiArchivage() { return 46371.4; } // 15/12/2026

// A group record by its pupil's and reference subject's names, with its year, count and averages.
using LigneNommee = std::tuple<std::string, std::string, uint32_t, uint32_t, TNote, TNote>;

std::set<LigneNommee> LignesNommees() {
    std::set<LigneNommee> r;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        const EnregistrementHistorique h = HistoriqueCourant();
        if (!h.EstGroupe) return false;
        const auto e = LireEnregistrement<Eleve>(h.Eleve);
        const auto m = LireEnregistrement<MetaMatiere>(h.MetaMatiere);
        r.emplace(e ? e->Nom.Texte() + " " + e->Prenom.Texte() : "", m ? m->Nom.Texte() : "", h.Annee, h.Nombre, h.MoyenneEleve,
                  h.MoyenneClasse);
        return false;
    });
    return r;
}

class ArchivageNouvelleAnnee : public ::testing::Test {
protected:
    // the program's own answers come back for the later tests
    ::essai::GardeCrochet<decltype(ProcAfficherMessage)> message_{ProcAfficherMessage};
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    ::essai::GardeCrochet<decltype(AujourdhuiPeriodes)> aujourdhui_{AujourdhuiPeriodes};
    void SetUp() override {
        AujourdhuiPeriodes = &AujourdhuiArchivage;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
        OptionsNettoyageBase = OptionsNettoyage{};
    }
    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    QTemporaryDir dossier;
};

TEST_F(ArchivageNouvelleAnnee, LeNettoyageArchiveLesMoyennesDeLAnnee) {
    // the rows archiving the demonstration's year in place gives, on a copy of it
    ASSERT_TRUE(ConstruireBaseDemo(Chemin("Copie.TVL")));
    ASSERT_TRUE(OuvrirBase(Chemin("Copie.TVL"), false));
    {
        TCrochetTable crochet;
        HistoriqueImporterBase(NumeroBaseCourante, NumeroBaseCourante);
    }
    const std::set<LigneNommee> attendues = LignesNommees();
    const uint32_t annee = uint32_t(AnneeDeDate(PremiereDate()));
    // the Monday a year later
    const double suivante = PremiereDate() + 364;
    FermerBase();
    ASSERT_GT(attendues.size(), 20u) << "the demonstration's pupils have averages";
    size_t chiffrees = 0;
    for (const LigneNommee& l : attendues) chiffrees += NoteEstNumerique(std::get<4>(l)) ? 1 : 0;
    EXPECT_GT(chiffrees, 20u);

    ASSERT_TRUE(ConstruireBaseDemo(Chemin("Demo.TVL")));
    ::essai::GardeCrochet<AdministrationPourDonnees> administration(AdministrationDonnees);
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = [suivante] {
        OptionsNettoyageBase.PremierJour = suivante;
        OptionsNettoyageBase.ArchiverMoyennes = true;
        return true;
    };
    std::optional<std::string> nom = Chemin("Demo2027.TVL");
    CoquilleDonnees.ChoisirFichierEnregistrement = [&nom](const std::string&, const std::string&, const std::string&) { return nom; };
    ASSERT_TRUE(OuvrirBase(Chemin("Demo.TVL"), true));
    ASSERT_EQ(EntreeCourante()->NomFichier(), "Demo2027.TVL");
    EXPECT_EQ(HistoriquesAnnees(), std::vector<int32_t>{int32_t(annee)});
    EXPECT_EQ(LignesNommees(), attendues);
    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Demo2027.TVL"), false));
    EXPECT_EQ(LignesNommees(), attendues) << "saved and read again";
}

} // namespace
