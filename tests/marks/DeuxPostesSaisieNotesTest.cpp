// Two real stations of a shared base: a mark typed on this station's marks grid, with the keyboard,
// appears in the other station's grid, a process of its own, once it has refreshed, and the
// average that station kept follows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <string>

#include "ConnexionNotes.h"
#include "DeuxPostesEssai.h"
#include "PetiteClasseEssai.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

TEST(DeuxPostesSaisieNotes, NoteTapeeVueSurLAutrePosteApresActualisation) {
    ::essai::DeuxPostes deux{TVL_STATION_NOTES};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("notes.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    ::essai::MessagesEnEchec messages;
    GardeContexteCalcul contexte;
    // the secretary, who types marks
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));

    // A class of two pupils, one service, one test of the first trimester with a mark.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerPetiteClasse(petite));
    const CalendrierBase& c = petite.calendrier;
    const std::vector<uint32_t>& eleves = petite.eleves;
    const uint32_t service = petite.service;
    ASSERT_TRUE(CreerDevoir(service, kNoteUn, false, 45950, false, false, "", kNoteVingt, false, {{service, 1, 0}}));
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256), eleves[0], devoir, true));

    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    // there, the consultation user of the same profiles file, who only reads the marks
    // the profiles file let go, as a login leaves it, for the other station to read
    FermerFichierProfils();
    ASSERT_EQ(autre.Demander("connecter " + CheminFichierProfils + " " + ::essai::kConsultation.Login + " " +
                             ::essai::kConsultation.MotDePasse),
              "ok");
    ASSERT_EQ(autre.Demander("grille"), "lignes=2 colonnes=1");
    EXPECT_EQ(autre.Demander("cellule ARNAUD"), "[12,00]");
    EXPECT_EQ(autre.Demander("moyenne ARNAUD"), std::to_string(12 * 256));

    // Here, the same grid: 17 typed over the 12 with the keyboard. The year's dates are the header's,
    // which each station writes for itself here.
    EcrireCalendrier(c);
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    QWidget hote;
    hote.resize(1000, 560);
    hote.show();
    AfficherNotesDansPanneau(&hote);
    SelectionServices.Services = {service};
    ActualiserAffichageNotes();
    TFicheAffichageNote* f = FicheAffichageNote;
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Grille.Lignes.size(), 2u);
    size_t ligne = f->Grille.Lignes[0].Eleve == eleves[0] ? 0 : 1;
    const int col = f->ListeEleves->Liste->LirePositionAfficheeColonne(f->NumeroPremiereColonneDevoir()) - 1;
    const vcl::TRect r = f->ListeEleves->Liste->CalculerRectangleCellule(col, f->LigneGrilleDe(ligne));
    QTimer::singleShot(20, [] {
        QPointer<TChampsSaisieNoteOuCoefficient> champ = ChampSaisieNote;
        ASSERT_TRUE(champ);
        QTest::keyClicks(champ.data(), "17");
        QTest::keyClick(champ.data(), Qt::Key_Tab);  // validated; no test column to the right ends the chain
    });
    QTest::mouseDClick(f->ListeEleves->Liste->Client(), Qt::LeftButton, Qt::NoModifier,
                       QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), QApplication::doubleClickInterval() + 50);
    ASSERT_TRUE(NotesDEleveChercher(devoir, eleves[0]));
    EXPECT_EQ(NoteDEleveCourante().Note, TNote(17 * 256));

    // The other station shows the old mark until it refreshes.
    EXPECT_EQ(autre.Demander("cellule ARNAUD"), "[12,00]");
    EXPECT_EQ(autre.Demander("moyenne ARNAUD"), std::to_string(12 * 256));
    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    EXPECT_EQ(autre.Demander("cellule ARNAUD"), "[17,00]");
    EXPECT_EQ(autre.Demander("moyenne ARNAUD"), std::to_string(17 * 256));
    EXPECT_EQ(autre.Demander("cellule BERTIN"), "[]");

    RetirerNotesDuPanneau();
    SelectionServices = {};
    poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
