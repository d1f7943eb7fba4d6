// The tests' extraction dialog as a user drives it, over the tests list of the school of the
// averages (seventeen tests, X added as in the rules' cases): the criteria set with the mouse and
// the keyboard, the resources picked in the selection dialog, each case ended by its button; the
// calculation period set on closing; the criteria kept for the next opening; the base read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "EssaiSaisieDevoirs.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/MultiListes.h"
#include "dialogs/ListeSelection.h"
#include "foundation/LongSet.h"
#include "marks/devoirs/EcnExtractionDevoir.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlExtractionDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace essai {
namespace {

using namespace tvl;

class ExtractionDevoirsEcran : public SaisieDevoirsEcole {
protected:
    QWidget hote_;
    uint32_t X = 0, maths = 0, latin = 0;
    // The elements ticked in each selection dialog that opens, in order.
    std::deque<std::vector<uint32_t>> choix;
    int selections = 0;

    void SetUp() override {
        SaisieDevoirsEcole::SetUp();
        ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, kEmT1 + 5, false, false, "", kNoteVingt, false, {{FR, 1, 2}}));
        X = NumeroCourant(UniteTableDevoirs());
        SurEnregistrement(UniteServices(), MA, [&] { maths = ServiceDonnerMatiere(); });
        SurEnregistrement(UniteServices(), LAT, [&] { latin = ServiceDonnerMatiere(); });
        ReinitialiserCriteresExtractionDevoirs(CriteresExtractionDevoirs);
        hote_.resize(1200, 500);
        hote_.show();
        AfficherListeDevoirs(&hote_);
        ASSERT_TRUE(FicheListeDevoir);
    }
    void TearDown() override {
        MasquerListeDevoirs();
        LongSetVider(SelectionDevoirs());
        ListeDevoirs() = {};
        InitialiserCriteresExtractionDevoirs(CriteresExtractionDevoirs);
        DerniereActionExtractionDevoirs = aeAjouter;
        SaisieDevoirsEcole::TearDown();
    }
    // The cursors the dialog and the walks may move, as record numbers.
    static std::vector<uint32_t> CurseursEXE() {
        return {NumeroCourant(UniteTableDevoirs()), NumeroCourant(UniteServices()), NumeroCourant(UniteClasses()),
                NumeroCourant(UniteProfesseurs()),  NumeroCourant(UniteGroupes()),  NumeroCourant(UniteMatieres()),
                NumeroCourant(UniteRelationsDevoirService())};
    }
    static void ExtraitsEXE(bool valeur) {
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            ModifierEstExtraitListeDevoir(valeur);
            return false;
        });
    }
    static std::vector<uint32_t> LesExtraitsEXE() {
        std::vector<uint32_t> v;
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            if (DevoirEnCours().EstExtraitListe) v.push_back(NumeroCourant(UniteTableDevoirs()));
            return false;
        });
        return v;
    }
    static size_t ExtraitsDansPeriodeEXE() {
        size_t n = 0;
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            n += DevoirEnCours().EstExtraitListe && DevoirEnCours().EstExtraitPeriode && !DevoirEnCours().Supprime;
            return false;
        });
        return n;
    }
    // The creation row (the title) of a resource list clicked: the selection dialog opens.
    static void CliquerCreationEXE(TFicheExtractionDevoir* f, int liste) {
        TMListe* l = f->MultiListesExtractionDevoirs->Liste(liste);
        vcl::TRect r;
        l->RectangleCellule(0, 0, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    static void CliquerLigneEXE(TFicheExtractionDevoir* f, int liste, int ligne) {
        TMListe* l = f->MultiListesExtractionDevoirs->Liste(liste);
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    // A click on a radio button's circle, where it takes it whatever its caption's width.
    static void CliquerRadioEXE(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }
    static void TaperDateEXE(vcl::TDateTimePicker* p, const char* texte) {
        p->setFocus();
        p->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(p, texte);
        QTest::keyClick(p, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void ChoisirPeriodeEXE(TFicheExtractionDevoir* f, int index) {
        f->CBPeriode->setFocus();
        while (f->CBPeriode->currentIndex() < index) QTest::keyClick(f->CBPeriode, Qt::Key_Down);
        while (f->CBPeriode->currentIndex() > index) QTest::keyClick(f->CBPeriode, Qt::Key_Up);
        QApplication::processEvents();
    }
    // The selection dialog's script: each element of the next list ticked by a click on its row,
    // then Valider.
    test::Repondeur<TFicheListeSelection> selection_{[this](TFicheListeSelection* d) {
        ++selections;
        std::vector<uint32_t> elements;
        if (!choix.empty()) {
            elements = choix.front();
            choix.pop_front();
        }
        TVyxStringList* l = d->ListeSelection->Liste;
        for (uint32_t e : elements) {
            int ligne = -1;
            for (uint32_t p = 1; StockageAllerALaPosition(TableListeSelection, kIndexListeOrdre, p); ++p)
                if (uint32_t(LigneListe().NumeroRecord) == e) ligne = int(p) - 1 + l->FixedRows();
            ASSERT_GE(ligne, 0) << "element " << e << " not offered";
            vcl::TRect r;
            l->RectangleCellule(1, ligne, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        }
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    }};
    // The dialog opened as the menu command does, scripted, then ended by its button.
    void Dialogue(const std::function<void(TFicheExtractionDevoir*)>& script) {
        int ouvertures = 0;
        test::Repondeur<TFicheExtractionDevoir> r([&](TFicheExtractionDevoir* f) {
            ++ouvertures;
            script(f);
            if (f->isVisible() && f->ModalResult() == vcl::mrNone) QTest::mouseClick(f->ButtonAnnuler, Qt::LeftButton);
        });
        OuvrirExtractionDevoirs();
        EXPECT_EQ(ouvertures, 1);
    }
};

// The cases of the extraction, each from every test extracted or none, set with the mouse and the
// keyboard, and the list refreshed to the extracted tests of the period.
TEST_F(ExtractionDevoirsEcran, CasDeLExtraction) {
    using Bouton = QPushButton* TFicheExtractionDevoir::*;
    const Bouton extraire = &TFicheExtractionDevoir::ButtonExtraire, enlever = &TFicheExtractionDevoir::ButtonEnlever,
                 ajouter = &TFicheExtractionDevoir::ButtonAjouter;
    struct Cas {
        const char* nom;
        bool depart;
        std::deque<std::vector<uint32_t>> choix;  // the picks of the selection dialogs opened
        std::function<void(TFicheExtractionDevoir*)> regler;
        Bouton bouton;
        size_t attendus;
    };
    const std::vector<Cas> cas = {
        {"sans critere, extraire", false, {}, [](TFicheExtractionDevoir*) {}, extraire, 17},
        {"sans critere, enlever", true, {}, [](TFicheExtractionDevoir*) {}, enlever, 0},
        {"entre le D et le D, bornes comprises", false, {},
         [](TFicheExtractionDevoir* f) {
             CliquerRadioEXE(f->RadioButtonEntreLe);
             EXPECT_TRUE(f->SaisieDateDebutPeriode->isEnabled());
             TaperDateEXE(f->SaisieDateDebutPeriode, "25102025");
             TaperDateEXE(f->SaisieDateFinPeriode, "25102025");
         },
         extraire, 1},
        {"toutes : francais en 3A", false, {{francais}, {classe}},
         [](TFicheExtractionDevoir* f) {
             CliquerRadioEXE(f->BtnRadioToutesLesRessources);
             CliquerCreationEXE(f, 1);
             CliquerCreationEXE(f, 4);
         },
         extraire, 7},
        {"toutes : maths du groupe", false, {{maths}, {groupe}},
         [](TFicheExtractionDevoir* f) {
             CliquerRadioEXE(f->BtnRadioToutesLesRessources);
             CliquerCreationEXE(f, 1);
             CliquerCreationEXE(f, 3);
         },
         extraire, 0},
        {"au moins une : maths ou le groupe", false, {{maths}, {groupe}},
         [](TFicheExtractionDevoir* f) {
             CliquerCreationEXE(f, 1);
             CliquerCreationEXE(f, 3);
         },
         extraire, 10},
        {"au moins une : le professeur du latin", false, {{p2}},
         [](TFicheExtractionDevoir* f) { CliquerCreationEXE(f, 2); }, extraire, 3},
        {"facultatifs comme une note", false, {},
         [](TFicheExtractionDevoir* f) { CliquerCaseSD(f->CheckBoxCommeUneNote); }, extraire, 1},
        {"facultatifs comme un bonus", false, {},
         [](TFicheExtractionDevoir* f) { CliquerCaseSD(f->CheckBoxCommeUnBonus); }, extraire, 1},
        {"obligatoires", false, {}, [](TFicheExtractionDevoir* f) { CliquerCaseSD(f->CheckBoxObligatoire); }, extraire, 15},
        {"periode T2, principale ou secondaire", false, {},
         [](TFicheExtractionDevoir* f) { ChoisirPeriodeEXE(f, 2); }, extraire, 5},
        {"ajouter ne retire rien", true, {{latin}}, [](TFicheExtractionDevoir* f) { CliquerCreationEXE(f, 1); }, ajouter, 17},
        {"ajouter le latin a rien", false, {{latin}}, [](TFicheExtractionDevoir* f) { CliquerCreationEXE(f, 1); }, ajouter, 3},
        {"enlever le latin de tout", true, {{latin}}, [](TFicheExtractionDevoir* f) { CliquerCreationEXE(f, 1); }, enlever, 14},
        {"limiter sans rien d'extrait", false, {},
         [](TFicheExtractionDevoir* f) { CliquerCaseSD(f->CheckBoxLimiterAuxDevoirsExtraits); }, extraire, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ExtraitsEXE(k.depart);
        ReinitialiserCriteresExtractionDevoirs(CriteresExtractionDevoirs);
        choix = k.choix;
        const int avant = selections;
        ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), X));
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
        const std::vector<uint32_t> curseurs = CurseursEXE();
        Dialogue([&](TFicheExtractionDevoir* f) {
            k.regler(f);
            QTest::mouseClick(f->*k.bouton, Qt::LeftButton);
        });
        EXPECT_EQ(selections - avant, int(k.choix.size())) << "a selection dialog per creation row clicked";
        EXPECT_TRUE(choix.empty());
        EXPECT_EQ(LesExtraitsEXE().size(), k.attendus);
        EXPECT_EQ(ListeDevoirs().Lignes.size(), ExtraitsDansPeriodeEXE()) << "the list shows the extracted tests of the period";
        EXPECT_EQ(CurseursEXE(), curseurs) << "every cursor where it was";
    }
}

// "Limiter" narrows the extraction and never adds; the list follows; the flags stay through a
// save and a reload.
TEST_F(ExtractionDevoirsEcran, LimiterPuisBaseRelue) {
    ExtraitsEXE(false);
    choix = {{latin}};
    Dialogue([](TFicheExtractionDevoir* f) {
        CliquerCreationEXE(f, 1);
        QTest::mouseClick(f->ButtonExtraire, Qt::LeftButton);
    });
    ASSERT_EQ(LesExtraitsEXE().size(), 3u);
    Dialogue([](TFicheExtractionDevoir* f) {
        EXPECT_EQ(f->MultiListesExtractionDevoirs->Liste(1)->RowCount(), 2) << "the kept criteria: the title and Latin";
        CliquerLigneEXE(f, 1, 1);
        QTest::keyClick(f->MultiListesExtractionDevoirs->Liste(1), Qt::Key_Delete);
        EXPECT_TRUE(CriteresExtractionDevoirs.Matieres.empty()) << "Delete takes the subject out";
        CliquerRadioEXE(f->RadioButtonEntreLe);
        TaperDateEXE(f->SaisieDateDebutPeriode, "20102025");
        TaperDateEXE(f->SaisieDateFinPeriode, "25102025");
        CliquerCaseSD(f->CheckBoxLimiterAuxDevoirsExtraits);
        QTest::mouseClick(f->ButtonExtraire, Qt::LeftButton);
    });
    const std::vector<uint32_t> restent = LesExtraitsEXE();
    ASSERT_EQ(restent.size(), 1u) << "L1 alone; X, in those dates but not extracted, stays out";
    EXPECT_EQ(ListeDevoirs().Lignes.size(), 1u);
    EnregistrerEtRelire();
    EXPECT_EQ(LesExtraitsEXE(), restent);
}

// The calculation period on closing: after "Extraire" with a period, that period; after "Ajouter"
// or a Cancel following it, none. Cancel keeps the criteria changed and extracts nothing.
TEST_F(ExtractionDevoirsEcran, PeriodeDeCalculEtAnnuler) {
    ExtraitsEXE(true);
    Dialogue([](TFicheExtractionDevoir* f) {
        ChoisirPeriodeEXE(f, 3);
        QTest::mouseClick(f->ButtonExtraire, Qt::LeftButton);
    });
    EXPECT_EQ(ModeCalculMoyennes, 2);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 3u);
    const std::vector<uint32_t> t3 = LesExtraitsEXE();
    EXPECT_EQ(t3.size(), 4u);
    Dialogue([](TFicheExtractionDevoir* f) {
        EXPECT_EQ(f->CBPeriode->currentIndex(), 3) << "the previous choices shown again";
        CliquerCaseSD(f->CheckBoxObligatoire);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(LesExtraitsEXE(), t3) << "Escape extracts nothing";
    EXPECT_TRUE(CriteresExtractionDevoirs.Obligatoires) << "the criteria changed stay for the next opening";
    EXPECT_EQ(ModeCalculMoyennes, 2) << "the last action was still Extraire";
    Dialogue([](TFicheExtractionDevoir* f) {
        EXPECT_TRUE(f->CheckBoxObligatoire->isChecked());
        QTest::mouseClick(f->ButtonAjouter, Qt::LeftButton);
    });
    EXPECT_EQ(ModeCalculMoyennes, 0);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 0u);
    EXPECT_EQ(DerniereActionExtractionDevoirs, aeAjouter);
}

// A date outside the school year is refused by the picker, which keeps its date.
TEST_F(ExtractionDevoirsEcran, DateHorsAnneeRefusee) {
    Dialogue([](TFicheExtractionDevoir* f) {
        CliquerRadioEXE(f->RadioButtonEntreLe);
        TaperDateEXE(f->SaisieDateDebutPeriode, "25102025");
        const double avant = CriteresExtractionDevoirs.DateDebut;
        EXPECT_EQ(avant, kEmT1 + 5);
        TaperDateEXE(f->SaisieDateDebutPeriode, "01012031");
        EXPECT_EQ(f->SaisieDateDebutPeriode->Date(), avant);
        EXPECT_EQ(CriteresExtractionDevoirs.DateDebut, avant);
        CliquerRadioEXE(f->RadioButtonToutesLesDates);
        EXPECT_FALSE(f->SaisieDateDebutPeriode->isEnabled());
        EXPECT_TRUE(CriteresExtractionDevoirs.ToutesLesDates);
    });
}

// Pictures of the dialog with its four lists filled, in normal and in large fonts, taken with the
// rights of an office user who may enter marks, no teacher connected.
TEST_F(ExtractionDevoirsEcran, Images) {
    CriteresExtractionDevoirs.Matieres = {francais, maths};
    CriteresExtractionDevoirs.Professeurs = {p1};
    CriteresExtractionDevoirs.Groupes = {groupe};
    CriteresExtractionDevoirs.Classes = {classe};
    for (bool grandes : {false, true}) {
        const bool avant = GrandesPolices;
        GrandesPolices = grandes;
        Dialogue([grandes](TFicheExtractionDevoir* f) {
            QApplication::processEvents();
            EXPECT_EQ(f->MultiListesExtractionDevoirs->Liste(1)->RowCount(), 3);
            test::SauverImage(f, grandes ? "extraction-devoirs-grandes-polices" : "extraction-devoirs");
        });
        GrandesPolices = avant;
    }
}

} // namespace
} // namespace essai
