// The marks grid as the users of a profiles file find it after the start-up login: the supervisor
// and a secretary double-click a mark and type another, which the base keeps once saved and read
// back; a user of a consultation group does the same and nothing changes, neither the cell nor the
// base. Nothing here sets the access mode or a right: the login and the user's group decide them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/GardesPorts.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/EcoleMoyennes.h"
#include "marks/FichierEcoleEssai.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/TvlAffNote.h"
#include "tables/ListeServices.h"
#include "tables/ModeAcces.h"

namespace essai {
namespace {

using namespace tvl;

class SaisieNotesConnecte : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
    }
    void TearDown() override {
        RetirerNotesDuPanneau();
        delete hote;
        SelectionServices = {};
        EcoleDesMoyennes::TearDown();
    }
    // The marks screen of French, shown once the user is in, as the program shows it after the login.
    void Afficher() {
        hote = new QWidget;
        hote->resize(1100, 560);
        hote->show();
        QApplication::setActiveWindow(hote);
        ASSERT_TRUE(QTest::qWaitForWindowActive(hote));
        AfficherNotesDansPanneau(hote);
        SelectionServices.Services = {FR};
        ActualiserAffichageNotes();
        ASSERT_TRUE(FicheAffichageNote);
    }
    GrilleNotes& G() { return FicheAffichageNote->Grille; }
    size_t LigneDe(uint32_t eleve) {
        for (size_t i = 0; i < G().Lignes.size(); ++i)
            if (G().Lignes[i].Eleve == eleve) return i;
        ADD_FAILURE() << "no row for pupil " << eleve;
        return 0;
    }
    // The first ordinary /20 test of French, 12 for A.
    size_t ColonneF1() {
        for (size_t i = 0; i < G().Colonnes.size(); ++i)
            if (!G().Colonnes[i].Bonus && !G().Colonnes[i].Facultatif && G().Colonnes[i].Bareme == kNoteVingt) return i;
        ADD_FAILURE() << "no /20 column";
        return 0;
    }
    std::string TexteCellule(size_t colonne, uint32_t eleve) {
        G().LigneCourante = LigneDe(eleve);
        return TexteNoteCellule(colonne, G());
    }
    // A's mark typed as a user types it: a double click on the cell, then the keys into the editor
    // that opens; an editor that does not open takes nothing. True when one opened.
    bool TaperNote(size_t colonne, uint32_t eleve, const char* texte) {
        TVyxStringList* l = FicheAffichageNote->ListeEleves->Liste;
        const int col = l->LirePositionAfficheeColonne(FicheAffichageNote->NumeroPremiereColonneDevoir() + int(colonne)) - 1;
        const vcl::TRect r = l->CalculerRectangleCellule(col, FicheAffichageNote->LigneGrilleDe(LigneDe(eleve)));
        bool ouvert = false;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieNoteOuCoefficient* champ = ChampSaisieNote.data();
            if (!champ || ouvert) return;
            ouvert = true;
            QTest::keyClicks(champ, texte);
            QTest::keyClick(champ, Qt::Key_Return);
            // the editor goes down to B once A is taken: that one is left
            QTimer::singleShot(50, [] {
                if (ChampSaisieNote) QTest::keyClick(ChampSaisieNote.data(), Qt::Key_Escape);
            });
        });
        minuteur.start(2);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2),
                           QApplication::doubleClickInterval() + 50);
        // an editor that opens holds the double click until it closes
        return ouvert;
    }
    TNote NoteEnBase(uint32_t devoir, uint32_t eleve) {
        return NotesDEleveChercher(devoir, eleve) ? NoteDEleveCourante().Note : kNoteSansValeurEncore;
    }

    ConnexionEssai connexion;
    GardeCrochet<TProcAfficherMessage> messagesGarde_{ProcAfficherMessage};
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
};

// Each user logs in, types 17 over A's 12 in the first French test; the supervisor's and the
// secretary's mark is in the cell, in the base, and in the base saved and read back; the
// consultation user's leaves the 12 everywhere, with no editor opened.
TEST_F(SaisieNotesConnecte, UneNoteTapeeSelonLUtilisateurConnecte) {
    struct Cas {
        CompteEssai compte;
        const char* photo;
        bool modification;
    } cas[] = {
        {kSuperviseur, "saisie-notes-superviseur", true},
        {kSecretaire, "saisie-notes-secretaire", true},
        {kConsultation, "saisie-notes-consultation", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.compte.Login);
        TearDown();
        hote = nullptr;
        SetUp();
        ASSERT_TRUE(connexion.Connecter(c.compte));
        EXPECT_EQ(AccesEnModification(), c.modification);
        ASSERT_NO_FATAL_FAILURE(Afficher());
        const size_t f1 = ColonneF1();
        const uint32_t devoir = G().Colonnes[f1].Devoir;
        ASSERT_EQ(TexteCellule(f1, A), "12,00");
        EXPECT_EQ(TaperNote(f1, A, "17"), c.modification);
        QApplication::processEvents();
        hote->grab().save(DossierArtefacts() + "/" + c.photo + ".png");
        const std::string attendu = c.modification ? "17,00" : "12,00";
        EXPECT_EQ(TexteCellule(f1, A), attendu);
        EXPECT_EQ(NoteEnBase(devoir, A), c.modification ? EmN(17) : EmN(12));
        EXPECT_TRUE(messages.empty()) << messages.front();

        GardesPortsBase ports;
        QTemporaryDir dossier;
        ASSERT_NO_FATAL_FAILURE(EcrireEtLireFichierEcole(dossier, [] { RetirerNotesDuPanneau(); }, messages));
        EXPECT_EQ(NoteEnBase(devoir, A), c.modification ? EmN(17) : EmN(12));
    }
}

} // namespace
} // namespace essai
