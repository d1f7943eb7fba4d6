// Two real stations of a shared base: tests locked all at once from this station's tests list
// refuse a mark on the other station's marks grid, a process of its own, once it has refreshed;
// before the lock the same double click opened the entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "DeuxPostesEssai.h"
#include "GardeCrochet.h"
#include "PetiteClasseEssai.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "foundation/LongSet.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "objectdb/Traduction.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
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

TEST(DeuxPostesVerrouDevoirs, DevoirsVerrouillesIciRefusentLesNotesLaBas) {
    ::essai::DeuxPostes deux{TVL_STATION_NOTES};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("verrous.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    essai::GardeCrochet<TProcAfficherMessage> messagesProc{ProcAfficherMessage};
    GardeContexteCalcul contexte;
    // the secretary, who types marks and locks tests
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    std::vector<std::string> messages;
    ProcAfficherMessage = [&messages](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(t);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };

    // A class of two pupils, one service, two tests of the first trimester, a mark in the latest.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerPetiteClasse(petite));
    const CalendrierBase& c = petite.calendrier;
    const std::vector<uint32_t>& eleves = petite.eleves;
    const uint32_t service = petite.service;
    std::vector<uint32_t> devoirs;
    for (double date : {45950.0, 45960.0}) {
        ASSERT_TRUE(CreerDevoir(service, kNoteUn, false, date, false, false, "", kNoteVingt, false, {{service, 1, 0}}));
        devoirs.push_back(NumeroCourant(UniteTableDevoirs()));
    }
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256), eleves[0], devoirs[1], true));  // the latest: the grid's first column

    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    // there, the secretary too, who may enter marks
    // the profiles file let go, as a login leaves it, for the other station to read
    FermerFichierProfils();
    ASSERT_EQ(autre.Demander("connecter " + CheminFichierProfils + " " + ::essai::kSecretaire.Login + " " +
                             ::essai::kSecretaire.MotDePasse),
              "ok");
    ASSERT_EQ(autre.Demander("grille"), "lignes=2 colonnes=2");
    EXPECT_EQ(autre.Demander("taper ARNAUD"), "ouvert [12,00]") << "an open test takes marks";

    // Here, the tests list: both tests selected with the mouse, then locked at once.
    EcrireCalendrier(c);
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    QWidget hote;
    hote.resize(1200, 400);
    hote.show();
    AfficherListeDevoirs(&hote);
    ASSERT_TRUE(FicheListeDevoir);
    ASSERT_EQ(ListeDevoirs().Lignes.size(), 2u);
    TVyxStringList* l = FicheListeDevoir->ListeDesDevoirs->Liste;
    for (size_t i = 0; i < devoirs.size(); ++i) {
        vcl::TRect r;
        l->RectangleCellule(2, LigneDuDevoir(devoirs[i]) - 1 + l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    ASSERT_EQ(SelectionDevoirs().Nombre, 2u);
    VerrouillerDevoirsSelectionnes(true);
    for (uint32_t d : devoirs) SurEnregistrement(UniteTableDevoirs(), d, [] { EXPECT_TRUE(DevoirEnCours().Verrouille); });

    // The other station takes the lock in with its refresh, then refuses the entry.
    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    EXPECT_EQ(autre.Demander("taper ARNAUD"), "refus: " + TraduireCle("EcnAffNoteDevoirVerrouille") + " [12,00]");
    EXPECT_EQ(autre.Demander("taper BERTIN"), "refus: " + TraduireCle("EcnAffNoteDevoirVerrouille") + " []");

    MasquerListeDevoirs();
    LongSetVider(SelectionDevoirs());
    ListeDevoirs() = {};
    poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
