// The meals bar under the pupil absence grid, one pupil and one week shown: which day panels and
// boxes show (the pupil's meal days, a day he does not eat, a public holiday, a regime without
// meals), the boxes ticked with the real mouse recording and removing the day's missed meals (one
// record a day, deleted with its last meal), and in consultation the state shown, the boxes
// disabled. The users log in through the login window.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

// Week 3: Monday 14 to Friday 18 September 2026; Thursday 17 is a public holiday.
constexpr int32_t kSemaineRepas = 3;

class RepasGrilleAbsRet_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(CreerJourFerie(Q::Jour(17), Q::Jour(17)));
        ASSERT_TRUE(CreerRegimeEleve("DEMI-PENSIONNAIRE", 1));
        demiPension = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
        ASSERT_TRUE(CreerRegimeEleve("EXTERNE", 0));
        externe = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
        // Monday both meals, Tuesday lunch, Wednesday none, Thursday both, Friday dinner
        eleve = EleveRepas("DURAND", demiPension, {3, 1, 0, 3, 2, 0, 0});
        hote.resize(900, 120);
        fiche = std::make_unique<TFicheGrilleAbsRet>();
        fiche->PanelRepas->SetParent(&hote);
        fiche->PanelRepas->SetBounds(0, 0, 900, 24);
        // as the form's creation does
        fiche->DeclarerColonnesInternat();
        hote.show();
    }
    void TearDown() override {
        fiche.reset();
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {});
        SemainesGrilleAbsence().Vider();
        essai::RendreBase();
    }
    static uint32_t EleveRepas(const std::string& nom, uint32_t regime, std::array<uint8_t, 7> repas) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.AnneeCourante.Regime = regime;
        std::copy(repas.begin(), repas.end(), std::begin(e.Repas));
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The screen showing that pupil alone over week 3, as its refresh leaves it.
    void Montrer(uint32_t qui) {
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {qui});
        SemainesGrilleAbsence().Vider();
        SemainesGrilleAbsence().Ajouter(kSemaineRepas);
        EtatAbsRet().SemaineCourante = kSemaineRepas;
        fiche->ChargerRepasSemaine();
        fiche->AfficherRepasSemaine();
        QApplication::processEvents();
    }
    // The day's boxes as shown: "-" no panel, else "M" and "S" for the lunch and dinner boxes
    // shown, in capitals when ticked, "x" after a disabled one.
    std::string Jour(int k) const {
        if (!fiche->PanelRepasJour[size_t(k)]->Visible()) return "-";
        std::string s = "[";
        const struct {
            vcl::TCheckBox* b;
            char c;
        } boites[] = {{fiche->cb_RepasMidi[size_t(k)], 'm'}, {fiche->cb_RepasSoir[size_t(k)], 's'}};
        for (const auto& b : boites) {
            if (!b.b->Visible()) continue;
            s += b.b->Checked() ? char(std::toupper(b.c)) : b.c;
            if (!b.b->Enabled()) s += 'x';
        }
        return s + "]";
    }
    std::string Semaine() const {
        std::string s;
        for (int k = 0; k < 5; ++k) s += Jour(k);
        return s;
    }
    // The pupil's missed meals of the day in the base (bit 0 lunch, bit 1 dinner), -1 without a record.
    int RepasEnBase(int jour) const {
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        return ChercherAbsenceRepasEleve(Q::Jour(jour)) ? AbsenceRepasCourante().Repas : -1;
    }
    // The bar as a picture, its day panels one beside the other as the grid's layout puts them under
    // their columns.
    void Photographier(const char* nom) {
        for (int k = 0; k < 7; ++k) fiche->PanelRepasJour[size_t(k)]->SetLeft(60 + 100 * k);
        QApplication::processEvents();
        QImage image(hote.width(), 30, QImage::Format_ARGB32_Premultiplied);
        hote.render(&image);
        image.save(essai::DossierArtefacts() + "/" + nom + ".png");
    }
    static void Cliquer(vcl::TCheckBox* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }

    essai::Quinzaine quinzaine;
    ::essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    uint32_t demiPension = 0, externe = 0, eleve = 0;
    QWidget hote;
    std::unique_ptr<TFicheGrilleAbsRet> fiche;
};

TEST_F(RepasGrilleAbsRet_, JoursMontresSelonLesRepasDeLEleve) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    Montrer(eleve);
    EXPECT_TRUE(fiche->PanelRepas->Visible());
    EXPECT_FALSE(fiche->PanelGrilleInternat->Visible());
    // Wednesday he does not eat: its panel, no box; Thursday's holiday: its panel, no box
    EXPECT_EQ(Semaine(), "[ms][m][][][s]");
    EXPECT_EQ(fiche->cb_RepasMidi[0]->Caption(), "RM");
    EXPECT_EQ(fiche->cb_RepasSoir[0]->Hint(), "Repas soir");
    // two boxes side by side from the left edge, a lone one centred
    EXPECT_EQ(fiche->cb_RepasMidi[0]->Left(), 0);
    EXPECT_EQ(fiche->cb_RepasSoir[0]->Left(), fiche->cb_RepasMidi[0]->Width() + 2);
    EXPECT_EQ(fiche->cb_RepasMidi[1]->Left(), (fiche->PanelRepasJour[1]->Width() - fiche->cb_RepasMidi[1]->Width()) / 2);
    EXPECT_EQ(fiche->cb_RepasSoir[4]->Left(), (fiche->PanelRepasJour[4]->Width() - fiche->cb_RepasSoir[4]->Width()) / 2);
    Photographier("repas-grille-absences-secretaire");

    // a pupil whose regime takes no meal at school: no bar
    const uint32_t externeEleve = EleveRepas("MARTIN", externe, {3, 3, 3, 3, 3, 0, 0});
    Montrer(externeEleve);
    EXPECT_FALSE(fiche->PanelRepas->Visible());
    // two weeks selected: no bar either, and no meal loaded
    Montrer(eleve);
    SemainesGrilleAbsence().Ajouter(kSemaineRepas + 1);
    fiche->ChargerRepasSemaine();
    fiche->AfficherRepasSemaine();
    EXPECT_FALSE(fiche->PanelRepas->Visible());
}

// Monday 14: lunch, then dinner, then lunch unticked, then dinner: one record all along, gone with
// its last meal; the boxes follow the base.
TEST_F(RepasGrilleAbsRet_, CocherEtDecocherALaSouris) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    Montrer(eleve);
    const struct {
        bool midi;
        int attendu;
        const char* lundi;
    } cas[] = {
        {true, 1, "[Ms]"},
        {false, 3, "[MS]"},
        {true, 2, "[mS]"},
        {false, -1, "[ms]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lundi);
        Cliquer(c.midi ? fiche->cb_RepasMidi[0] : fiche->cb_RepasSoir[0]);
        EXPECT_EQ(RepasEnBase(14), c.attendu);
        EXPECT_EQ(AbsencesRepasCompter(), c.attendu < 0 ? 0u : 1u);
        EXPECT_EQ(Jour(0), c.lundi);
        EXPECT_EQ(EtatAbsRet().RepasManques[0], c.attendu < 0 ? 0 : c.attendu);
    }
    // Friday's lone dinner box: the fifth open day's date
    Cliquer(fiche->cb_RepasSoir[4]);
    EXPECT_EQ(RepasEnBase(18), 2);
    EXPECT_EQ(Semaine(), "[ms][m][][][S]");
}

TEST_F(RepasGrilleAbsRet_, ConsultationMontreSansPermettre) {
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 2, Q::Jour(14)));
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    Montrer(eleve);
    EXPECT_EQ(Semaine(), "[mxSx][mx][][][sx]");
    Cliquer(fiche->cb_RepasMidi[0]);
    EXPECT_EQ(RepasEnBase(14), 2) << "nothing entered in consultation";
    EXPECT_EQ(Jour(0), "[mxSx]");
    Photographier("repas-grille-absences-consultation");
}

} // namespace
} // namespace tvl
