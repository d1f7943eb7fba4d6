// The matching of the older administrative database's hour sequences on the demonstration base, with
// the rights of an administrator made on the users screen, in modification mode: the sequences the
// sequences table could not place are listed, their ranges marked with the mouse on the day grid,
// and only the validation writes them into the base, which keeps them once saved and opened again.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "PagesEnvoisEssai.h"
#include "admin/AccesDroits.h"
#include "dialogs/FicheCorrespondanceSequence.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurSequences{"AS", "ADMIN"};

// A sequence's places as "first+count", "-" when the table has no such code.
std::string PlacesSequenceCsd(const std::string& code) {
    if (!SequencesTrouverParCode(code)) return "-";
    return std::to_string(SequenceCourante().PremierePlace) + "+" + std::to_string(SequenceCourante().NombrePlaces);
}

std::string DebutPlaceCsd(int32_t place) {
    std::string t;
    RecupererLibelleHeureDebut(place, t);
    return t;
}

class CorrespondanceSequencesDemo : public essai_demo::FenetreSurDemo {
protected:
    TFicheCorrespondanceSequence* fiche = nullptr;

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurSequences, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurSequences, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1200, 800));
        ASSERT_TRUE(droits::EstModeModification());
    }
    // What the import's reading leaves: two times that are no boundary of the grid, a sequence
    // of one place at both ends, and a sequence that already had its places.
    void LireSequencesDeLImport() {
        ASSERT_GE(GrilleCourante().PlacesParJour, 12);
        CreerSequencesNonComprises();
        DefinirSequenceDeLibelles("G1", "7h55", "8h50", "Premi\xE8re heure");
        DefinirSequenceDeLibelles("G2", DebutPlaceCsd(6), DebutPlaceCsd(6), "R\xE9" "cr\xE9" "ation");
        DefinirSequenceDeLibelles("G3", "23h05", "23h55", "Soir");
        ASSERT_TRUE(CreerSequence("G4", 2, 2));
        AjouterSequenceNonComprise("09h00", "10h00", "G4", "Quatre");
        ASSERT_EQ(NombreSequencesNonComprises(), 4u);
    }
    void Montrer() {
        fiche = new TFicheCorrespondanceSequence();
        fiche->show();
        essai_coquille::TournerJusquAOisivete();
    }
    void TearDown() override {
        delete fiche;
        LibererSequencesNonComprises();
        FenetreSurDemo::TearDown();
    }
    // The list's row clicked with the mouse.
    void CliquerLigne(int ligne) {
        QTableWidget* l = fiche->ListeSequence;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne, 0)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(fiche->LigneChoisie(), ligne);
    }
    // A press on one place, the mouse dragged to the other, released there.
    void Glisser(int32_t de, int32_t a) {
        QWidget* g = fiche->GrilleSequence;
        QTest::mousePress(g, Qt::LeftButton, {}, fiche->CentrePlace(de));
        for (int32_t p = de; p != a; p += a > de ? 1 : -1) QTest::mouseMove(g, fiche->CentrePlace(p));
        QTest::mouseMove(g, fiche->CentrePlace(a));
        QTest::mouseRelease(g, Qt::LeftButton, {}, fiche->CentrePlace(a));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(CorrespondanceSequencesDemo, LesPlagesMarqueesALaSourisNeVontDansLaBaseQuALaValidation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(LireSequencesDeLImport());
    ASSERT_NO_FATAL_FAILURE(Montrer());
    // the list in code order, the times as the import read them, G4 with the range it already had
    ASSERT_EQ(fiche->ListeSequence->rowCount(), 4);
    EXPECT_EQ(fiche->TexteCellule(0, 0), "G1");
    EXPECT_EQ(fiche->TexteCellule(0, 1), "07h55 \xE0 08h50");
    EXPECT_EQ(fiche->TexteCellule(0, 2), "Premi\xE8re heure");
    EXPECT_EQ(fiche->TexteCellule(0, 3), "");
    EXPECT_EQ(fiche->TexteCellule(3, 3), DebutPlaceCsd(2) + " \xE0 " + DebutPlaceCsd(4));
    EXPECT_EQ(fiche->ListeSequence->horizontalHeaderItem(1)->text(), QString::fromUtf8("Horaire GEP"));
    EXPECT_TRUE(fiche->PlacesEnVert().empty()) << "no row chosen, no green";

    // G1: a drag downwards over two places
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(0));
    ASSERT_NO_FATAL_FAILURE(Glisser(0, 1));
    EXPECT_EQ(fiche->TexteCellule(0, 3), DebutPlaceCsd(0) + " \xE0 " + DebutPlaceCsd(2));
    EXPECT_EQ(fiche->PlacesEnVert(), (std::vector<int32_t>{0, 1}));
    // G2: a drag upwards runs from the place released to the place pressed, both included
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(1));
    ASSERT_NO_FATAL_FAILURE(Glisser(7, 5));
    EXPECT_EQ(fiche->TexteCellule(1, 3), DebutPlaceCsd(5) + " \xE0 " + DebutPlaceCsd(8));
    EXPECT_EQ(fiche->PlacesEnVert(), (std::vector<int32_t>{5, 6, 7}));
    test::SauverImage(fiche, "correspondance-sequences-demo-administrateur");
    // G3: the same range marked twice is cleared
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(2));
    ASSERT_NO_FATAL_FAILURE(Glisser(10, 11));
    EXPECT_EQ(fiche->TexteCellule(2, 3), DebutPlaceCsd(10) + " \xE0 " + DebutPlaceCsd(12));
    ASSERT_NO_FATAL_FAILURE(Glisser(10, 11));
    EXPECT_EQ(fiche->TexteCellule(2, 3), "");
    // G4: its own range marked again: cleared too
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(3));
    EXPECT_EQ(fiche->PlacesEnVert(), (std::vector<int32_t>{2, 3}));
    ASSERT_NO_FATAL_FAILURE(Glisser(3, 2));
    EXPECT_EQ(fiche->TexteCellule(3, 3), "");

    // nothing in the base yet
    EXPECT_EQ(PlacesSequenceCsd("G1"), "0+0");
    EXPECT_EQ(PlacesSequenceCsd("G2"), "0+0");
    EXPECT_EQ(PlacesSequenceCsd("G4"), "2+2");
    // rows without a range: the question answered No keeps the screen open and changes nothing
    messages.clear();
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnCorrespondanceSequenceCertainesSequencesSansCorrespondant"));
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_EQ(PlacesSequenceCsd("G1"), "0+0");
    EXPECT_EQ(PlacesSequenceCsd("G4"), "2+2");
    // answered Yes: the ranges go in, the rows without one leave their sequence with no places
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrYes);
    };
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(fiche->ModalResult(), vcl::mrOk);
    EXPECT_EQ(PlacesSequenceCsd("G1"), "0+2");
    EXPECT_EQ(PlacesSequenceCsd("G2"), "5+3");
    EXPECT_EQ(PlacesSequenceCsd("G3"), "0+0");
    EXPECT_EQ(PlacesSequenceCsd("G4"), "0+0");
    EXPECT_EQ(PremierePlaceSequence("G2"), 5);
    EXPECT_EQ(DernierePlaceSequence("G2"), 7);

    delete fiche;
    fiche = nullptr;
    ASSERT_NO_FATAL_FAILURE(essai_demo::EnregistrerEtRouvrir(*this));
    EXPECT_EQ(PlacesSequenceCsd("G1"), "0+2");
    EXPECT_EQ(PlacesSequenceCsd("G2"), "5+3");
    EXPECT_EQ(PlacesSequenceCsd("G4"), "0+0");
}

TEST_F(CorrespondanceSequencesDemo, FermerSansValiderNeChangeRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(LireSequencesDeLImport());
    ASSERT_NO_FATAL_FAILURE(Montrer());
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(0));
    ASSERT_NO_FATAL_FAILURE(Glisser(3, 4));
    // a press with no row chosen marks nothing
    fiche->ListeSequence->clearSelection();
    fiche->ListeSequence->setCurrentCell(-1, -1);
    ASSERT_EQ(fiche->LigneChoisie(), -1);
    ASSERT_NO_FATAL_FAILURE(Glisser(8, 9));
    EXPECT_EQ(fiche->TexteCellule(1, 3), "");
    fiche->close();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(fiche->ModalResult(), vcl::mrOk);
    EXPECT_EQ(PlacesSequenceCsd("G1"), "0+0");
    EXPECT_EQ(PlacesSequenceCsd("G4"), "2+2");
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
}

} // namespace
} // namespace tvl
