// Two stations of the demo base's copy as real processes: the other one adds a pupil and renames
// another; this one, its pupils list open for an office user who may see the pupils, presses Ctrl+P
// at once and prints Tout to PDF: both changes are in it, the old name is not.
#include <gtest/gtest.h>

#ifdef TVL_STATION_TABLES
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "Boucle.h"
#include "ApercuPdfEssai.h"
#include "FenetreDemoEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "stations/ProcessusStation.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

class ListeElevesDeuxStations : public essai_demo::FenetreSurDemo {};

TEST_F(ListeElevesDeuxStations, CtrlPAussitotImprimeLesChangementsDeLAutre) {
    test::ImprimantesEssai imprimantes;
    // an office user: the supervisor keeps the base to himself, no other station may join
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesFicheEleve}, 1300, 860));
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_EQ(SousVueDonneeEleveCourante, kSousVueListe);
    // a pupil whose name no other pupil bears, renamed over there
    std::string ancien, prenom;
    UniteEleves().Parcourir(1, [&] {
        const std::string nom = EleveCourant().Nom.Texte();
        uint32_t porteurs = 0;
        TPositionSauvee garde(UniteEleves().Table());
        UniteEleves().Parcourir(1, [&] {
            porteurs += EleveCourant().Nom.Texte() == nom;
            return false;
        });
        if (porteurs == 1 && nom.find(' ') == std::string::npos && !EleveCourant().Historique) {
            ancien = nom;
            prenom = EleveCourant().Prenom.Texte();
        }
        return !ancien.empty();
    });
    ASSERT_FALSE(ancien.empty());

    test::ProcessusStation autre{TVL_STATION_TABLES};
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_EQ(autre.Demander("ouvrir " + chemin + " B"), "ok");
    ASSERT_EQ(autre.Demander("eleve NOUVEL Basile"), "ok");
    ASSERT_EQ(autre.Demander("renommereleve " + ancien + " RENOMME"), "ok");

    const std::string pdf = test::DossierArtefacts() + "/liste-eleves-deux-stations.pdf";
    int formes = 0;
    test::Repondeur<TFicheImpListeEleve> repondeur([&](TFicheImpListeEleve* fi) {
        ++formes;
        essai_demo::ToutEnPdfPuisFermer(fi, pdf);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();

    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    // the renamed pupil's row under his new name, none left under the old one
    const std::string vieux = win::ToQString(ancien).toStdString(), prenom8 = win::ToQString(prenom).toStdString();
    bool nouveau = false, renomme = false, reste = false;
    for (const QString& l : QString::fromStdString(texte).split('\n')) {
        const std::string ligne = l.toStdString();
        nouveau |= ligne.find("NOUVEL") != std::string::npos && ligne.find("Basile") != std::string::npos;
        renomme |= ligne.find("RENOMME") != std::string::npos && ligne.find(prenom8) != std::string::npos;
        reste |= ligne.find(vieux + " ") != std::string::npos && ligne.find(prenom8) != std::string::npos;
    }
    EXPECT_TRUE(nouveau) << texte;
    EXPECT_TRUE(renomme) << prenom8 << "\n" << texte;
    EXPECT_FALSE(reste) << vieux << "\n" << texte;
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
#endif
