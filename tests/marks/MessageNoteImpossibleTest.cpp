// The mark-impossible dialog on the school of the averages, driven with the mouse and the keyboard:
// D joined 3A on 9 December 2025 and the first French test is of 20 October. Moving the test's date
// in the dialog, or moving D's entry date through the class-change dialog, makes the cell apply; in
// group mode the group's membership is fixed the same way. The base is read back afterwards.
#include <gtest/gtest.h>

#include <QDate>
#include <QTest>
#include <string>
#include <vector>

#include "EssaiSaisieDevoirs.h"
#include "controls/Ecran.h"
#include "marks/saisie/EcnMessageNoteImpossible.h"
#include "objectdb/Traduction.h"
#include "controls/VclSaisie.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace essai {
namespace {

using namespace tvl;

uint32_t PremierDevoirDuServiceNI(uint32_t service) {
    uint32_t premier = 0;
    ParcourirIndex(UniteTableDevoirs(), 0, [&] {
        if (DevoirEnCours().Service == service && premier == 0) premier = NumeroCourant(UniteTableDevoirs());
        return false;
    });
    return premier;
}

double DateDevoirNI(uint32_t devoir) {
    double d = 0;
    SurEnregistrement(UniteTableDevoirs(), devoir, [&] { d = DevoirEnCours().Date; });
    return d;
}

void DoubleCliquerCelluleNI(TFicheMessageNoteImpossible* f, int colonne, int ligne) {
    TVyxStringList* l = f->ListeClassesGroupes;
    vcl::TRect r;
    l->RectangleCellule(colonne, ligne - 1 + l->FixedRows(), r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, centre);
}

// A date typed into the dialog's date field as the user writes it.
void TaperDateNI(QWidget* champ, const char* texte) {
    QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(10, champ->height() / 2));
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(champ, texte);
}

class MessageNoteImpossibleEssai : public SaisieDevoirsEcole {
protected:
    uint32_t F1 = 0, L1 = 0;
    void SetUp() override {
        SaisieDevoirsEcole::SetUp();
        F1 = PremierDevoirDuServiceNI(FR);
        L1 = PremierDevoirDuServiceNI(LAT);
        ASSERT_NE(F1, 0u);
        ASSERT_NE(L1, 0u);
        ASSERT_EQ(DateDevoirNI(F1), kEmT1);
        ASSERT_NE(LireClasseEleveALaDate(D, kEmT1), classe);
    }
};

// Class mode: the text says why, the list shows D's one class with its dates; a new date typed for
// the test and validated moves the test, and the cell applies.
TEST_F(MessageNoteImpossibleEssai, DateDuDevoirDeplacee) {
    std::string texte;
    std::vector<AppartenanceNoteImpossible> lignes;
    test::Repondeur<TFicheMessageNoteImpossible> script{[&](TFicheMessageNoteImpossible* f) {
        texte = f->LabelTexte->Caption();
        lignes = f->Lignes;
        EXPECT_EQ(f->SaisieDateDevoir->Date(), kEmT1);
        test::SauverImage(f, "message-note-impossible-classe");
        TaperDateNI(f->SaisieDateDevoir, "19/12/2025");
        QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
    }};
    EXPECT_EQ(AfficherMessageNoteImpossible(D, F1, classe, 0), 1);
    EXPECT_EQ(texte, "D " + TraduireCle("EcnMessageNoteImpossibleNEtaitPasDansLaClasse") + " 3A " +
                         TraduireCle("EcnMessageNoteImpossibleALADate") + " 20/10/2025\n" +
                         TraduireCle("EcnMessageNoteImpossibleVousDevrez"));
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].ClasseOuGroupe, classe);
    EXPECT_EQ(lignes[0].Entree, 46000);
    EXPECT_EQ(lignes[0].Sortie, 46200);
    EXPECT_EQ(DateDevoirNI(F1), 46010);
    EXPECT_EQ(LireClasseEleveALaDate(D, DateDevoirNI(F1)), classe);
    EnregistrerEtRelire();
    EXPECT_EQ(DateDevoirNI(F1), 46010);
}

// A typed text that is no date, or a date outside the school year, is refused with its message when
// validating: the dialog stays open, and cancelled it leaves the test's date as it was.
TEST_F(MessageNoteImpossibleEssai, DateTapeeRefusee) {
    for (const char* tape : {"31/02/2026", "01/01/2027", "15/08/2025"}) {
        SCOPED_TRACE(tape);
        messages.clear();
        bool resteOuverte = false;
        test::Repondeur<TFicheMessageNoteImpossible> script{[&](TFicheMessageNoteImpossible* f) {
            TaperDateNI(f->SaisieDateDevoir, tape);
            QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
            // The refusal, or the dialog closing, shows what the click did.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty() || !f->isVisible(); }));
            resteOuverte = f->isVisible();
            EXPECT_EQ(f->SaisieDateDevoir->Date(), kEmT1);
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        }};
        EXPECT_EQ(AfficherMessageNoteImpossible(D, F1, classe, 0), vcl::mrCancel);
        EXPECT_TRUE(resteOuverte);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TexteDateRefusee(tape));
        EXPECT_EQ(DateDevoirNI(F1), kEmT1);
    }
}

// Class mode: the entry date edited in the list through the class-change dialog; the test keeps its
// date, D is in 3A on it. A membership with no end shows the year's last day (drawn empty).
TEST_F(MessageNoteImpossibleEssai, DateDEntreeModifiee) {
    std::vector<AppartenanceNoteImpossible> apres;
    {
        test::Repondeur<TFicheChangementClasse> changement{[&](TFicheChangementClasse* d) {
            d->SaisieDateChangement->setDate(QDate(2025, 10, 10));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        }};
        test::Repondeur<TFicheMessageNoteImpossible> script{[&](TFicheMessageNoteImpossible* f) {
            DoubleCliquerCelluleNI(f, 1, 1);
            apres = f->Lignes;
            QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
        }};
        EXPECT_EQ(AfficherMessageNoteImpossible(D, F1, classe, 0), 1);
    }
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_EQ(apres[0].Entree, 45940);
    EXPECT_EQ(DateDevoirNI(F1), kEmT1);
    EXPECT_EQ(LireClasseEleveALaDate(D, kEmT1), classe);
    EnregistrerEtRelire();
    EXPECT_EQ(LireClasseEleveALaDate(D, kEmT1), classe);

    // a pupil who stays to the end of the year
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 46000, kFinOuverte));
    std::vector<AppartenanceNoteImpossible> ouverte;
    test::Repondeur<TFicheMessageNoteImpossible> annuler{[&](TFicheMessageNoteImpossible* f) {
        ouverte = f->Lignes;
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    }};
    EXPECT_EQ(AfficherMessageNoteImpossible(E, F1, classe, 0), vcl::mrCancel);
    ASSERT_EQ(ouverte.size(), 1u);
    EXPECT_EQ(ouverte[0].Sortie, 45900 + 364);
}

// Group mode: G, in 3A all year but in LATIN only from 9 December, and the Latin test of 20 October.
// His group entry date moved through the group-change dialog makes him follow the test; cancelling
// the dialog leaves the test's date.
TEST_F(MessageNoteImpossibleEssai, AppartenanceAuGroupeModifiee) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("G");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t G = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, G, 45900, 46200));
    ASSERT_TRUE(GroupeAjouterEleve(G, groupe, 46000, 46200));
    std::string texte, titre;
    std::vector<AppartenanceNoteImpossible> avant, apres;
    test::Repondeur<TFicheChangementGroupe> changement{[&](TFicheChangementGroupe* d) {
        d->SaisieDateChangement->setDate(QDate(2025, 10, 10));
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    }};
    test::Repondeur<TFicheMessageNoteImpossible> script{[&](TFicheMessageNoteImpossible* f) {
        texte = f->LabelTexte->Caption();
        titre = f->LabelChangementClasseGroupe->Caption();
        avant = f->Lignes;
        test::SauverImage(f, "message-note-impossible-groupe");
        DoubleCliquerCelluleNI(f, 1, 1);
        apres = f->Lignes;
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    }};
    EXPECT_EQ(AfficherMessageNoteImpossible(G, L1, classe, groupe), vcl::mrCancel);
    EXPECT_NE(texte.find(TraduireCle("EcnMessageNoteImpossibleNEtaitPasDansLeGroupe") + " LATIN"), std::string::npos);
    EXPECT_EQ(titre, TraduireCle("EcnMessageNoteImpossibleGroupe"));
    ASSERT_EQ(avant.size(), 1u);
    EXPECT_EQ(avant[0].ClasseOuGroupe, groupe);
    EXPECT_EQ(avant[0].Entree, 46000);
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_EQ(apres[0].Entree, 45940);
    EXPECT_EQ(DateDevoirNI(L1), kEmT1);
    EnregistrerEtRelire();
    EXPECT_TRUE(RelationGroupeEleveTrouver(G, groupe, kEmT1));
}

} // namespace
} // namespace essai
