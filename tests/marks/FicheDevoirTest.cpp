// The test dialog driven with the mouse and the keyboard on the school of the averages: a new test's
// date kept in the school year, the lock greying the rest at once, a lower scale asked first when
// the test has marks, the periods of each class part and the periods-only form, a closed period
// with marks blocking the test, the optional boxes and the comment's length; what the dialog wrote
// is read back from the base saved and reopened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "EssaiSaisieDevoirs.h"
#include "controls/Ecran.h"
#include "dialogs/FicheSelection.h"
#include "marks/saisie/EcnDevoir.h"
#include "marks/saisie/EcnInfosDevoirsFacultatifs.h"
#include "tables/personnes/TvlProfesseur.h"
#include "marks/saisie/EcnSaisieDate.h"
#include "print/dialogs/ChoixDate.h"
#include "objectdb/Traduction.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace essai {
namespace {

using namespace tvl;

double gAujourdhuiFD = 0;
double AujourdhuiFD() { return gAujourdhuiFD; }

Devoir LireDevoirFD(uint32_t numero) {
    Devoir d{};
    SurEnregistrement(UniteTableDevoirs(), numero, [&] { d = DevoirEnCours(); });
    return d;
}

uint32_t DernierDevoirFD() {
    uint32_t dernier = 0;
    ParcourirIndex(UniteTableDevoirs(), 0, [&] {
        dernier = std::max(dernier, NumeroCourant(UniteTableDevoirs()));
        return false;
    });
    return dernier;
}

// The main and secondary period of the test's link to the service; {0, 0} without a link.
std::pair<uint32_t, uint32_t> PeriodesLienFD(uint32_t devoir, uint32_t service) {
    std::pair<uint32_t, uint32_t> p{0, 0};
    TPositionSauvee garde(UniteRelationsDevoirService().Table());
    if (RelationsDevoirServiceTrouver(devoir, service))
        p = {RelationDevoirServiceCourante().PeriodePrincipale, RelationDevoirServiceCourante().PeriodeSecondaire};
    return p;
}

// Chooses the row of the element in the selection window, then validates.
void ChoisirDansSelectionFD(TFicheSelection* d, uint32_t element) {
    int position = 0;
    for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p)
        if (LigneSel().Element == element) position = p;
    ASSERT_GT(position, 0) << element;
    TVyxStringList* l = d->ListeSelection->Liste;
    vcl::TRect r;
    l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
}

// A double click on a data cell of the period list (colonne 0 class, 1 main period, 2 secondary).
void DoubleCliquerPeriodeFD(TFicheDevoir* f, int colonne, int ligne) {
    TVyxStringList* l = f->ListeDetailDevoir;
    vcl::TRect r;
    l->RectangleCellule(colonne, ligne - 1 + l->FixedRows(), r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, centre);
}

bool ActifFD(QWidget* w) { return w->isEnabled(); }

class FicheDevoirEssai : public SaisieDevoirsEcole {
protected:
    uint32_t F1 = 0;
    void SetUp() override {
        SaisieDevoirsEcole::SetUp();
        // FR's first test: dated in T1, three marks.
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            if (DevoirEnCours().Service == FR && F1 == 0) F1 = NumeroCourant(UniteTableDevoirs());
            return false;
        });
        ASSERT_NE(F1, 0u);
        tvl::AujourdhuiPeriodes = AujourdhuiFD;
        gAujourdhuiFD = kEmT1;
    }
    void OuvrirF1(bool periodesSeules) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), F1));
        ModifierDevoirParFiche(periodesSeules);
    }
};

// Today outside the school year (31 August 2025 to 30 August 2026) is proposed at the year's bound;
// a day inside it stays. The new test gets that date and one link to the service, in T1.
TEST_F(FicheDevoirEssai, DateDUnNouveauDevoirGardeeDansLAnnee) {
    struct Cas {
        double Aujourdhui, Propose;
    };
    const std::vector<Cas> cas = {{45884, 45900}, {45899, 45900}, {45950, 45950}, {46264, 46264}, {46300, 46264}};
    std::vector<uint32_t> crees;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Aujourdhui);
        gAujourdhuiFD = c.Aujourdhui;
        double montre = 0;
        test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
            montre = f->SaisieDateDevoir->Date();
            if (c.Aujourdhui == 45884) test::SauverImage(f, "fiche-devoir-creation");
            EXPECT_FALSE(f->CBDevoirVerrouille->isVisible());
            EXPECT_FALSE(f->BtnSupprimer->isVisible());
            QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
        }};
        EXPECT_EQ(CreerDevoirParFiche(FR), vcl::mrOk);
        EXPECT_EQ(montre, c.Propose);
        const uint32_t d = DernierDevoirFD();
        crees.push_back(d);
        EXPECT_EQ(LireDevoirFD(d).Date, c.Propose);
        EXPECT_EQ(PeriodesLienFD(d, FR), std::make_pair(kPeriodeT1, 0u));
    }
    EnregistrerEtRelire();
    for (size_t i = 0; i < cas.size(); ++i) {
        const Devoir d = LireDevoirFD(crees[i]);
        EXPECT_EQ(d.Date, cas[i].Propose);
        EXPECT_EQ(d.Service, FR);
        EXPECT_EQ(d.Coefficient, kNoteUn);
        EXPECT_EQ(d.Bareme, kNoteVingt);
    }
}

// A new test goes to the period its date lies in, whatever period is shown: today in T2, or a date
// moved into T3 in the dialog; a period chosen by hand stays when the date moves after it. In the
// base read back.
TEST_F(FicheDevoirEssai, PeriodeDUnNouveauDevoirSelonSaDate) {
    struct Cas {
        const char* nom;
        double aujourdhui, dateChoisie;
        bool choixALaMain;
        uint32_t attendue;
    };
    const Cas cas[] = {
        {"today in T2", kEmT2, 0, false, kPeriodeT2},
        {"date moved into T3", kEmT1, kEmT3, false, kPeriodeT3},
        {"T2 chosen by hand, then the date moved into T3", kEmT1, kEmT3, true, kPeriodeT2},
    };
    std::vector<std::pair<uint32_t, uint32_t>> crees;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        gAujourdhuiFD = c.aujourdhui;
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirDansSelectionFD(d, kPeriodeT2); }};
        test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
            if (c.choixALaMain) DoubleCliquerPeriodeFD(f, 1, 1);
            if (c.dateChoisie > 0) f->SaisieDateDevoir->SetDate(c.dateChoisie);
            QApplication::processEvents();
            EXPECT_EQ(f->Liens.at(0).PeriodePrincipale, c.attendue);
            QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
        }};
        EXPECT_EQ(CreerDevoirParFiche(FR), vcl::mrOk);
        crees.push_back({DernierDevoirFD(), c.attendue});
        EXPECT_EQ(PeriodesLienFD(crees.back().first, FR), std::make_pair(c.attendue, 0u));
    }
    EnregistrerEtRelire();
    for (const auto& [devoir, periode] : crees) EXPECT_EQ(PeriodesLienFD(devoir, FR), std::make_pair(periode, 0u));
}

// The lock greys the date, the coefficient, the scale, the optional boxes, the comment and the
// deletion at once, and leaves the periods and the lock itself; validated, the test is locked with
// its coefficient, in the base read back.
TEST_F(FicheDevoirEssai, VerrouGriseLeResteAussitot) {
    test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
        const std::vector<QWidget*> libres = {f->SaisieDateDevoir,        f->PanelCoeffDevoir,       f->PanelBaremeDevoir,
                                              f->CheckBoxBonusFacultatif, f->CheckBoxNoteFacultatif, f->CommentaireDevoir,
                                              f->BtnSupprimer};
        for (QWidget* w : libres) EXPECT_TRUE(ActifFD(w)) << w->objectName().toStdString();
        CliquerCaseSD(f->CBDevoirVerrouille);
        EXPECT_TRUE(f->CBDevoirVerrouille->Checked());
        for (QWidget* w : libres) EXPECT_FALSE(ActifFD(w)) << w->objectName().toStdString();
        EXPECT_TRUE(ActifFD(f->ListeDetailDevoir));
        EXPECT_TRUE(ActifFD(f->CBDevoirVerrouille));
        EXPECT_TRUE(ActifFD(f->BtnCreerValider));
        EXPECT_EQ(f->PanelDevoirVerrouille->Color(), vcl::clRed);
        test::SauverImage(f, "fiche-devoir-verrouille");
        QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
    }};
    OuvrirF1(false);
    EXPECT_TRUE(LireDevoirFD(F1).Verrouille);
    EnregistrerEtRelire();
    const Devoir d = LireDevoirFD(F1);
    EXPECT_TRUE(d.Verrouille);
    EXPECT_EQ(d.Coefficient, kNoteUn);
    EXPECT_EQ(d.Date, kEmT1);
}

// The scale typed over its panel: lower on a test with marks asks first (only yes keeps it, and the
// marks above it come down), higher never asks, a test without marks never asks; a scale out of 1 to
// 100 is refused with the bounds and the test keeps its scale.
TEST_F(FicheDevoirEssai, BaremeAbaisseSurDevoirNoteDemandeDAbord) {
    struct Cas {
        const char* Nom;
        bool AvecNote;
        const char* Tape;
        std::deque<bool> Reponses;
        TNote Bareme;
        size_t Questions;
        TNote NoteA;  // A's mark of 16 afterwards (with a mark)
    };
    const std::vector<Cas> cas = {
        {"plus bas, non", true, "10", {false}, kNoteVingt, 1, EmN(16)},
        {"plus bas, oui", true, "10", {true}, EmN(10), 1, EmN(10)},
        {"plus haut", true, "40", {}, EmN(40), 0, EmN(16)},
        {"sans note", false, "10", {}, EmN(10), 0, 0},
        {"hors bornes", true, "150", {}, kNoteVingt, 0, EmN(16)},
    };
    std::vector<std::pair<uint32_t, TNote>> attendus;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, kEmT1, false, false, "", kNoteVingt, false, {{FR, kPeriodeT1, 0}}));
        const uint32_t d = NumeroCourant(UniteTableDevoirs());
        if (c.AvecNote) {
            ASSERT_TRUE(NoteDEleveCreer(EmN(16), A, d, true));
        }
        messages.clear();
        reponses = c.Reponses;
        ClavierNombresSD clavier({c.Tape});
        test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
            QTest::mouseClick(f->PanelBaremeDevoir, Qt::LeftButton);
            EXPECT_EQ(f->PanelBaremeDevoir->Caption(), CoefficientEnTexte(c.Bareme, false));
            QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
        }};
        ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), d));
        ModifierDevoirParFiche(false);
        EXPECT_TRUE(clavier.Epuise());
        EXPECT_EQ(LireDevoirFD(d).Bareme, c.Bareme);
        const std::string question = TraduireCle("EcnDevoirConfirmerChangementDeBareme1");
        size_t questions = 0;
        for (const std::string& m : messages) questions += m.rfind(question, 0) == 0;
        EXPECT_EQ(questions, c.Questions);
        if (std::string(c.Tape) == "150") {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle("EcnDevoirValeurHorsBornes") + " 1 " + TraduireCle("EcnDevoirValeurHorsBornesEt") + " 100.");
        }
        if (c.AvecNote) {
            TNote note = 0;
            NotesDEleveParcourirDevoirDonne(
                d, [](void* n) { *static_cast<TNote*>(n) = NoteDEleveCourante().Note; return true; }, &note);
            EXPECT_EQ(note, c.NoteA);
        }
        attendus.emplace_back(d, c.Bareme);
    }
    EnregistrerEtRelire();
    for (auto [d, bareme] : attendus) EXPECT_EQ(LireDevoirFD(d).Bareme, bareme) << d;
}

// The periods-only form shows the period list and the two buttons only. The main period is chosen
// in the period window; a secondary period equal to the main one is refused with its message, another
// is taken; both are in the base read back.
TEST_F(FicheDevoirEssai, PeriodesSeulesEtChoixDesPeriodes) {
    int etape = 0;
    test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) {
        ++etape;
        if (etape == 1) ChoisirDansSelectionFD(d, kPeriodeT2);       // main: T2
        else if (etape == 2) ChoisirDansSelectionFD(d, kPeriodeT2);  // secondary: the same, refused
        else ChoisirDansSelectionFD(d, kPeriodeT3);                  // secondary: T3
    }};
    test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
        for (QWidget* w : {static_cast<QWidget*>(f->PanelDevoir), static_cast<QWidget*>(f->BtnSupprimer),
                           static_cast<QWidget*>(f->CommentaireDevoir), static_cast<QWidget*>(f->CBDevoirVerrouille),
                           static_cast<QWidget*>(f->PanelInfosDevoir)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        for (QWidget* w : {static_cast<QWidget*>(f->ListeDetailDevoir), static_cast<QWidget*>(f->BtnCreerValider),
                           static_cast<QWidget*>(f->BtnAnnulerFermer)})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        DoubleCliquerPeriodeFD(f, 1, 1);
        EXPECT_EQ(f->Liens.at(0).PeriodePrincipale, kPeriodeT2);
        DoubleCliquerPeriodeFD(f, 2, 1);
        EXPECT_EQ(f->Liens.at(0).PeriodeSecondaire, 0u);
        DoubleCliquerPeriodeFD(f, 2, 1);
        EXPECT_EQ(f->Liens.at(0).PeriodeSecondaire, kPeriodeT3);
        QApplication::processEvents();
        test::SauverImage(f, "fiche-devoir-periodes-seules");
        QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
    }};
    OuvrirF1(true);
    EXPECT_EQ(etape, 3);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnDevoirPeriodeDejaAffecteeALaPeriode1")});
    EnregistrerEtRelire();
    EXPECT_EQ(PeriodesLienFD(F1, FR), std::make_pair(kPeriodeT2, kPeriodeT3));
}

// T1 closed for marks in 3A, where the test has marks: nothing of the test may change, the lock
// neither; its period editor refuses with its message; the test stays as it was.
TEST_F(FicheDevoirEssai, PeriodeClotureeAvecNotesBloqueLeDevoir) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, kPeriodeT1));
    ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
    test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
        EXPECT_TRUE(f->BloqueParPeriodeCloturee());
        for (QWidget* w : {static_cast<QWidget*>(f->SaisieDateDevoir), static_cast<QWidget*>(f->PanelCoeffDevoir),
                           static_cast<QWidget*>(f->CBDevoirVerrouille), static_cast<QWidget*>(f->CommentaireDevoir),
                           static_cast<QWidget*>(f->BtnSupprimer)})
            EXPECT_FALSE(ActifFD(w)) << w->objectName().toStdString();
        DoubleCliquerPeriodeFD(f, 1, 1);
        EXPECT_EQ(f->Liens.at(0).PeriodePrincipale, kPeriodeT1);
        QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
    }};
    OuvrirF1(false);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnDevoirModifierPeriodeClotureeEtDevoirNote")});
    EXPECT_EQ(PeriodesLienFD(F1, FR), std::make_pair(kPeriodeT1, 0u));
    EXPECT_FALSE(LireDevoirFD(F1).Verrouille);
}

// The two optional boxes exclude each other; 30 characters pasted in the comment leave the first 20;
// the coefficient typed over its panel. The test created is optional as a mark, in the base read back.
TEST_F(FicheDevoirEssai, FacultatifsCommentaireEtCoefficient) {
    ClavierNombresSD clavier({"2,5"});
    test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
        CliquerCaseSD(f->CheckBoxBonusFacultatif);
        EXPECT_TRUE(f->CheckBoxBonusFacultatif->Checked());
        EXPECT_EQ(f->PanelBonusFacultatif->Color(), vcl::clLime);
        CliquerCaseSD(f->CheckBoxNoteFacultatif);
        EXPECT_FALSE(f->CheckBoxBonusFacultatif->Checked());
        EXPECT_TRUE(f->CheckBoxNoteFacultatif->Checked());
        EXPECT_EQ(f->PanelNoteFacultatif->Color(), vcl::TColor(0x0080FF));
        QApplication::clipboard()->setText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
        QTest::mouseClick(f->CommentaireDevoir, Qt::LeftButton);
        QTest::keyClick(f->CommentaireDevoir, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f->CommentaireDevoir->Text(), "ABCDEFGHIJKLMNOPQRST");
        QTest::mouseClick(f->PanelCoeffDevoir, Qt::LeftButton);
        EXPECT_EQ(f->PanelCoeffDevoir->Caption(), MoyenneEnTexte(EmN(2, 50), true));
        QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
    }};
    EXPECT_EQ(CreerDevoirParFiche(FR), vcl::mrOk);
    const uint32_t d = DernierDevoirFD();
    EnregistrerEtRelire();
    const Devoir lu = LireDevoirFD(d);
    EXPECT_TRUE(lu.Facultatif);
    EXPECT_FALSE(lu.FacultatifCommeBonus);
    EXPECT_EQ(CommentaireDevoir(lu), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(lu.Coefficient, EmN(2, 50));
}

// The date asked within the school year: the calendar's date is written back whether the user
// validates or cancels, and only validating answers true; a date outside the year starts on its bound.
TEST_F(FicheDevoirEssai, DateDemandeeDansLAnnee) {
    struct Cas {
        double Depart;
        int Jours;  // days moved with the arrow keys
        bool Valider;
        double Rendue;
    };
    for (const Cas& c : std::vector<Cas>{{45950, 1, false, 45951}, {45950, 2, true, 45952}, {45800, 0, true, 45900}, {46400, 0, false, 46264}}) {
        SCOPED_TRACE(c.Depart);
        test::Repondeur<TFicheChoixDate> script{[&](TFicheChoixDate* f) {
            QWidget* vue = f->Calendrier->findChild<QTableView*>();
            ASSERT_NE(vue, nullptr);
            vue->setFocus();
            for (int i = 0; i < c.Jours; ++i) QTest::keyClick(vue, Qt::Key_Right);
            QTest::mouseClick(c.Valider ? f->BtnOk : f->BtnCancel, Qt::LeftButton);
        }};
        double date = c.Depart;
        EXPECT_EQ(SaisirDate(date), c.Valider);
        EXPECT_EQ(date, c.Rendue);
    }
}

// Without the right to type marks, or for a connected teacher who does not teach the service, the
// dialog only shows the test: nothing to change, no deletion, no validation; the test stays.
TEST_F(FicheDevoirEssai, VisualisationSansDroit) {
    for (uint32_t p : {p1, p2}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    struct Cas {
        const char* Nom;
        // 0: a user whose group may not type marks
        uint32_t Professeur;
        bool Editable;
    };
    for (const Cas& c : std::vector<Cas>{{"sans droit", 0, false}, {"autre professeur", p2, false}, {"son professeur", p1, true}}) {
        SCOPED_TRACE(c.Nom);
        if (c.Professeur == 0) ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBSaisieDeNotes}));
        // P1 is the base's generic teacher
        else ASSERT_TRUE(c.Professeur == 1 ? connexion_.ConnecterProfesseurGenerique() : connexion_.ConnecterProfesseur(c.Professeur));
        std::string titre;
        ClavierNombresSD echap({});  // Escape in the coefficient's field when one opens
        test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
            titre = f->Caption();
            EXPECT_EQ(f->Editable, c.Editable);
            EXPECT_EQ(ActifFD(f->BtnCreerValider), c.Editable);
            EXPECT_EQ(f->BtnSupprimer->isVisible(), c.Editable);
            for (QWidget* w : {static_cast<QWidget*>(f->SaisieDateDevoir), static_cast<QWidget*>(f->CBDevoirVerrouille),
                               static_cast<QWidget*>(f->CheckBoxBonusFacultatif), static_cast<QWidget*>(f->CommentaireDevoir)})
                EXPECT_EQ(ActifFD(w), c.Editable) << w->objectName().toStdString();
            // a click on the coefficient opens its field only when the test may change
            QTest::mouseClick(f->PanelCoeffDevoir, Qt::LeftButton);
            EXPECT_EQ(echap.Vus(), c.Editable ? 1 : 0);
            QTest::mouseClick(f->BtnAnnulerFermer, Qt::LeftButton);
        }};
        OuvrirF1(false);
        EXPECT_EQ(titre.rfind(TraduireCle(c.Editable ? "TvlConstModification" : "TvlConstVisualisation"), 0), 0u) << titre;
    }
    EXPECT_FALSE(LireDevoirFD(F1).Verrouille);
}

// The deletion asks first, always: no keeps the test, yes deletes it with its three marks; the base
// read back agrees.
TEST_F(FicheDevoirEssai, SuppressionDemandeeDAbord) {
    auto compter = [] {
        std::pair<uint32_t, uint32_t> n{0, 0};
        ParcourirIndex(UniteTableDevoirs(), 0, [&] { return ++n.first, false; });
        ParcourirIndex(UniteNotesDEleve(), 0, [&] { return ++n.second, false; });
        return n;
    };
    const auto avant = compter();
    for (bool oui : {false, true}) {
        SCOPED_TRACE(oui);
        messages.clear();
        reponses = {oui};
        test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) { QTest::mouseClick(f->BtnSupprimer, Qt::LeftButton); }};
        OuvrirF1(false);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnDevoirConfirmerSuppression")});
        EXPECT_EQ(EnregistrementExiste(UniteTableDevoirs(), F1), !oui);
    }
    EnregistrerEtRelire();
    EXPECT_EQ(compter(), std::make_pair(avant.first - 1, avant.second - 3));
}

// The two "?" buttons open the help on optional tests and on other scales, each with its panels.
TEST_F(FicheDevoirEssai, AidesDesDevoirsFacultatifsEtDesBaremes) {
    std::vector<std::string> titres;
    std::vector<std::vector<bool>> panneaux;
    test::Repondeur<TFicheInfosDevoirsFacultatifs> aide{[&](TFicheInfosDevoirsFacultatifs* a) {
        titres.push_back(a->Caption());
        panneaux.push_back({a->PanelFondInfoBonus->isVisible(), a->PanelFondInfoNote->isVisible(),
                            a->PanelFondInfosMoyenne->isVisible(), a->PanelBoutonFermer->isVisible()});
        QTest::mouseClick(a->BtnFermer, Qt::LeftButton);
    }};
    test::Repondeur<TFicheDevoir> script{[&](TFicheDevoir* f) {
        QTest::mouseClick(f->ButtonInfos, Qt::LeftButton);
        QTest::mouseClick(f->ButtonInfosMoyennes, Qt::LeftButton);
        QTest::mouseClick(f->BtnAnnulerFermer, Qt::LeftButton);
    }};
    OuvrirF1(false);
    EXPECT_EQ(titres, (std::vector<std::string>{TraduireCle("EcnInfosDevoirsFacultatifsTitre"),
                                                TraduireCle("EcnInfosDevoirsFacultatifsTitreMoyenne")}));
    EXPECT_EQ(panneaux, (std::vector<std::vector<bool>>{{true, true, false, true}, {false, false, true, true}}));
}

} // namespace
} // namespace essai
