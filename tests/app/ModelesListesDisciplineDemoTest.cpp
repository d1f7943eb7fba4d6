// The letter-template and SMS-template cells of the punishment and sanction lists, in the real
// program on the demonstration base, for an office user made with the discipline and mail-merge
// rights: a cell double-clicked, the template clicked in the selection that opens under it (only
// the templates of the record's kind offered), the row showing the template's label at once, the
// record changed; no selection once the letter or the SMS left, nor for an SMS nobody can receive.
// The base saved and opened again keeps the templates, and the rows show them again.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "EnvoisDemoEssai.h"
#include "PunitionsEssai.h"
#include "SanctionsEssai.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl::essai_demo {
namespace {

class ModelesListesDisciplineDemo : public SanctionsSurDemo {
public:
    static constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};
    // The letter categories of the templates used: a detention's, the sanctions'.
    static constexpr uint8_t kCategorieRetenue = 4, kCategorieSanctions = 9;

    // What one selection showed: the elements of its rows, in their order.
    struct Selection {
        int Ouvertures = 0;
        std::vector<uint32_t> Offerts;
    };

    // The cell double-clicked; a selection that opens has each of its rows clicked to read what it
    // offers, then the row of `modele` clicked and Valider (cancelled when it is not offered).
    static Selection DoubleCliquer(TVyxSortedStringList* liste, const QPoint& cellule, uint32_t modele) {
        Selection vu;
        test::Repondeur<TFicheSelection> repondeur([&](TFicheSelection* d) {
            ++vu.Ouvertures;
            TVyxStringList* l = d->ListeSelection->Liste;
            int rangee = -1;
            for (int row = l->FixedRows(); row < l->RowCount(); ++row) {
                vcl::TRect r;
                l->RectangleCellule(0, row, r);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
                const std::vector<uint32_t> choisis = ElementsChoisis();
                if (choisis.size() != 1) continue;
                vu.Offerts.push_back(choisis.front());
                if (choisis.front() == modele) rangee = row;
            }
            if (rangee < 0) {
                d->SetModalResult(vcl::mrCancel);
                return;
            }
            vcl::TRect r;
            l->RectangleCellule(0, rangee, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        QTest::mouseDClick(liste->Liste->Controle(), Qt::LeftButton, {}, cellule);
        essai_coquille::TournerJusquAOisivete();
        return vu;
    }
    static bool Offert(const Selection& s, uint32_t modele) { return std::find(s.Offerts.begin(), s.Offerts.end(), modele) != s.Offerts.end(); }
    static std::string Libelle(uint32_t lettreType) { return LireEnregistrement<LettreType>(lettreType)->Libelle.Texte(); }
    static uint32_t RangParLibelle(uint32_t lettreType) {
        return StockagePositionDuRecord(UniteLettresTypes().Table(), lettreType, UniteLettresTypes().Description().IndexNom);
    }

    // The punishment list's cell of a column on the punishment's row.
    static QPoint CellulePunition(const std::string& colonne, uint32_t punition) {
        const vcl::TRect r = CelluleListe(colonne, RangeeListe(punition));
        EXPECT_FALSE(r.Empty()) << colonne << " of punishment " << punition << " is out of sight";
        return Milieu(r);
    }
    static QPoint CelluleSanction(const std::string& colonne, uint32_t sanction) {
        auto* l = FicheAffListeSanction()->ListeSanctions->Liste;
        const int rangee = int(PositionLigneSanction(sanction)) + l->FixedRows() - 1;
        const vcl::TRect r = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
        EXPECT_FALSE(r.Empty()) << colonne << " of sanction " << sanction << " is out of sight";
        return Milieu(r);
    }
    static Punition LirePunition(uint32_t p) { return *LireEnregistrement<Punition>(p); }
    static Sanction LireSanction(uint32_t s) { return *LireEnregistrement<Sanction>(s); }
    void OuvrirListeSanctions() {
        ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
        ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
        ASSERT_TRUE(ListeSanctionsAffichee());
    }
};

// A detention's letter template chosen by a double click in its cell: the detention's and the recap's
// templates offered, not the sanctions'; the label in the row at once and its rank for the sort; a
// detention whose letter left opens nothing and keeps its template.
TEST_F(ModelesListesDisciplineDemo, ModeleDeLettreDUneRetenueChoisiDansLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition, Droit::SBAutoriserPublipostagePunition}, 1400, 850));
    PreparerParametres();
    const uint32_t retenue = LettreTypeDeCategorie(kCategorieRetenue), sanctions = LettreTypeDeCategorie(kCategorieSanctions);
    ASSERT_NE(retenue, 0u);
    ASSERT_NE(sanctions, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    const uint32_t libre = Creer(eleves[0], kGenrePunitionRetenue), partie = Creer(eleves[1], kGenrePunitionRetenue);
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), partie, [&] { return PunitionModifierLettreType(sanctions); }));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), partie, [] { return PunitionModifierEtatCourrierEnvoye(1); }));

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    TFicheAffListePunition* l = FicheAffListePunition();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->ListePunitions->EstColonneNommeeAffichee("ColLettreType"));
    EXPECT_EQ(LignePunitionDe(partie)->LibelleLettreType.Texte(), Libelle(sanctions)) << "a row shows its template's label";
    EXPECT_EQ(LignePunitionDe(partie)->RangLettreType, RangParLibelle(sanctions));

    const Selection choix = DoubleCliquer(l->ListePunitions, CellulePunition("ColLettreType", libre), retenue);
    ASSERT_EQ(choix.Ouvertures, 1);
    EXPECT_TRUE(Offert(choix, retenue));
    EXPECT_TRUE(Offert(choix, 0)) << "the none row";
    EXPECT_FALSE(Offert(choix, sanctions)) << "a sanction's template is not offered for a detention";
    for (const uint32_t m : choix.Offerts) {
        if (m == 0) continue;
        const uint8_t c = LireEnregistrement<LettreType>(m)->Categorie;
        EXPECT_TRUE(c == kCategorieRetenue || c == kCategorieLettrePunitionsRecapitulatif) << Libelle(m) << " of category " << int(c);
    }
    EXPECT_EQ(LirePunition(libre).LettreType, retenue);
    EXPECT_EQ(LignePunitionDe(libre)->LibelleLettreType.Texte(), Libelle(retenue)) << "the row's label at once";
    EXPECT_EQ(LignePunitionDe(libre)->RangLettreType, RangParLibelle(retenue));
    test::SauverImage(f, "editeurs-liste-punitions-lettre-choisie-bureau-discipline-publipostage");

    const Selection refus = DoubleCliquer(l->ListePunitions, CellulePunition("ColLettreType", partie), retenue);
    EXPECT_EQ(refus.Ouvertures, 0) << "its letter left: nothing to choose";
    EXPECT_EQ(LirePunition(partie).LettreType, sanctions);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(LirePunition(libre).LettreType, retenue);
    EXPECT_EQ(LirePunition(partie).LettreType, sanctions);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_TRUE(LignePunitionDe(libre));
    EXPECT_EQ(LignePunitionDe(libre)->LibelleLettreType.Texte(), Libelle(retenue));
}

// A detention's SMS template chosen in its cell; the letter template's rank stays where it was, so
// that a sort on the letter templates still follows them. A pupil nobody can text, and a detention
// whose SMS left, open nothing.
TEST_F(ModelesListesDisciplineDemo, ModeleDeSMSChoisiDansLaListeDesPunitions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition, Droit::SBAutoriserPublipostagePunition}, 1400, 850));
    PreparerParametres();
    ASSERT_TRUE(CreerSMSType("Retenue", 1, 0, "Votre enfant a une retenue"));
    const uint32_t sms = StockageNumeroRecordCourant(UniteSMSTypes().Table());
    const uint32_t lettre = LettreTypeDeCategorie(kCategorieRetenue);
    ASSERT_NE(lettre, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[0], "0611111111"));
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[1], nullptr));
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[2], "0622222222"));
    const uint32_t joignable = Creer(eleves[0], kGenrePunitionRetenue), injoignable = Creer(eleves[1], kGenrePunitionRetenue),
                   envoye = Creer(eleves[2], kGenrePunitionRetenue);
    // another letter template on the detention whose SMS left, so that a sort on the letter templates
    // has two to order
    const uint32_t autre = LettreTypeDeCategorie(kCategorieSanctions);
    ASSERT_NE(autre, 0u);
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), joignable, [&] { return PunitionModifierLettreType(lettre); }));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), envoye, [&] { return PunitionModifierLettreType(autre); }));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), envoye, [] { return PunitionModifierEtatSMSEnvoye(1); }));

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    TFicheAffListePunition* l = FicheAffListePunition();
    ASSERT_NE(l, nullptr);
    const uint32_t rangLettre = LignePunitionDe(joignable)->RangLettreType;
    ASSERT_NE(rangLettre, 0u);

    const Selection choix = DoubleCliquer(l->ListePunitions, CellulePunition("ColSMSType", joignable), sms);
    ASSERT_EQ(choix.Ouvertures, 1);
    EXPECT_TRUE(Offert(choix, sms));
    EXPECT_EQ(LirePunition(joignable).SMSType, sms);
    EXPECT_EQ(LirePunition(joignable).LettreType, lettre);
    EXPECT_EQ(LignePunitionDe(joignable)->LibelleSMSType.Texte(), "Retenue");
    EXPECT_EQ(LignePunitionDe(joignable)->RangSMSType, StockagePositionDuRecord(UniteSMSTypes().Table(), sms, 0));
    EXPECT_EQ(LignePunitionDe(joignable)->RangLettreType, rangLettre) << "the letter's sort rank is left alone";
    test::SauverImage(f, "editeurs-liste-punitions-sms-choisi-bureau-discipline-publipostage");

    for (const uint32_t p : {injoignable, envoye}) {
        const Selection rien = DoubleCliquer(l->ListePunitions, CellulePunition("ColSMSType", p), sms);
        EXPECT_EQ(rien.Ouvertures, 0) << p;
        EXPECT_EQ(LirePunition(p).SMSType, 0u) << p;
    }

    // the first sort cursor dragged onto the letter templates' title: the rows follow the letter
    // templates' labels, the one without template first, whatever the SMS template chosen
    TVyxSortedStringList* liste = l->ListePunitions;
    TCurseurTri* curseur = liste->Curseur(1);
    ASSERT_NE(curseur, nullptr);
    QTest::mousePress(curseur, Qt::LeftButton, {}, QPoint(2, 5));
    // dropped above the column's cell as the list shows it, scrolled or not
    const QPoint cible = curseur->mapFromGlobal(liste->Liste->Controle()->mapToGlobal(CellulePunition("ColLettreType", joignable)));
    QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(cible.x(), 5));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->LireColonneTri(1), "ColLettreType");
    EXPECT_LT(PositionLignePunition(injoignable), PositionLignePunition(joignable));
    EXPECT_LT(PositionLignePunition(injoignable), PositionLignePunition(envoye));
    EXPECT_EQ(PositionLignePunition(joignable) < PositionLignePunition(envoye), RangParLibelle(lettre) < RangParLibelle(autre));
    test::SauverImage(f, "editeurs-liste-punitions-triee-par-lettre-bureau-discipline-publipostage");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(LirePunition(joignable).SMSType, sms);
    EXPECT_EQ(LirePunition(injoignable).SMSType, 0u);
}

// On the sanction list: a blame's letter template among the sanctions' only, its SMS template too;
// a blame whose letter left keeps its template.
TEST_F(ModelesListesDisciplineDemo, ModelesChoisisDansLaListeDesSanctions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAutoriserAccesSanction, Droit::SBPermettreSaisieSanction, Droit::SBAutoriserPublipostageSanction}, 1400, 850));
    PreparerSanctions();
    ASSERT_TRUE(CreerSMSType("Sanction", 1, 0, "Votre enfant est sanctionne"));
    const uint32_t sms = StockageNumeroRecordCourant(UniteSMSTypes().Table());
    const uint32_t sanctions = LettreTypeDeCategorie(kCategorieSanctions), retenue = LettreTypeDeCategorie(kCategorieRetenue);
    ASSERT_NE(sanctions, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[0], "0611111111"));
    const uint32_t blame = CreerSanction(eleves[0], kSanctionBlame, ObjetComportement(1));
    const uint32_t partie = CreerSanction(eleves[1], kSanctionBlame, ObjetComportement(1));
    ASSERT_TRUE(SurEnregistrement(UniteSanctions(), partie, [] { return SanctionModifierEtatCourrierEnvoye(1); }));

    ASSERT_NO_FATAL_FAILURE(OuvrirListeSanctions());
    TFicheAffListeSanction* l = FicheAffListeSanction();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->ListeSanctions->EstColonneNommeeAffichee("ColLettreType"));

    const Selection choix = DoubleCliquer(l->ListeSanctions, CelluleSanction("ColLettreType", blame), sanctions);
    ASSERT_EQ(choix.Ouvertures, 1);
    EXPECT_TRUE(Offert(choix, sanctions));
    EXPECT_FALSE(Offert(choix, retenue)) << "a detention's template is not offered for a sanction";
    EXPECT_EQ(LireSanction(blame).LettreType, sanctions);
    EXPECT_EQ(LigneSanctionDe(blame)->LibelleLettreType.Texte(), Libelle(sanctions));
    EXPECT_EQ(LigneSanctionDe(blame)->RangLettreType, StockagePositionDuRecord(UniteLettresTypes().Table(), sanctions, 0));

    const Selection choixSMS = DoubleCliquer(l->ListeSanctions, CelluleSanction("ColSMSType", blame), sms);
    ASSERT_EQ(choixSMS.Ouvertures, 1);
    EXPECT_EQ(LireSanction(blame).SMSType, sms);
    EXPECT_EQ(LigneSanctionDe(blame)->LibelleSMSType.Texte(), "Sanction");
    test::SauverImage(f, "editeurs-liste-sanctions-modeles-choisis-bureau-sanctions-publipostage");

    const Selection refus = DoubleCliquer(l->ListeSanctions, CelluleSanction("ColLettreType", partie), sanctions);
    EXPECT_EQ(refus.Ouvertures, 0) << "its letter left: nothing to choose";
    EXPECT_EQ(LireSanction(partie).LettreType, 0u);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(LireSanction(blame).LettreType, sanctions);
    EXPECT_EQ(LireSanction(blame).SMSType, sms);
    ASSERT_NO_FATAL_FAILURE(OuvrirListeSanctions());
    ASSERT_TRUE(LigneSanctionDe(blame));
    EXPECT_EQ(LigneSanctionDe(blame)->LibelleLettreType.Texte(), Libelle(sanctions));
    EXPECT_EQ(LigneSanctionDe(blame)->LibelleSMSType.Texte(), "Sanction");
}

} // namespace
} // namespace tvl::essai_demo
