// The punishment screens' shared services over the fixture timetable, the supervisor logged in: the
// date bounds a set of pupils allows as a table of cases (pupils arriving or leaving during the year,
// one without class, a membership starting in the middle of a day), the pupils of a set of
// punishments (repeated, depersonalised, unreadable), and the places' edit-and-select dialog driven
// with the mouse, the base checked afterwards.
#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Runs each test with the supervisor logged in and the program's message routine replaced by one
// that records the text. The helpers below create the pupils and punishments a test needs, since
// their record numbers are known only once they are written.
class OutilsPunitionsEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // Answers OK at once, so a refusal shown by the dialog does not wait for a click in the
        // middle of a test. The routine captures the fixture, so it must not stay installed once
        // the fixture is gone; messages_ was built from the previous routine for that reason.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // Defaults are created only in an empty table. Punition_ needs a nature of the detention
        // kind, and the dialog tests need at least two places.
        if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
    }
    void TearDown() override {
        // The selection list's table is freed before the base fixture takes down what it was
        // opened on.
        LibererTableListeSelection();
        EssaiEmploiDuTemps::TearDown();
    }
    // A pupil in 6A over [debut, fin].
    uint32_t Eleve_(const char* nom, double debut, double fin) {
        const uint32_t eleve = e.UnEleve(nom);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(CreerRelationClasseEleve(e.sixieme, eleve, debut, fin));
        return eleve;
    }
    static uint32_t Punition_(uint32_t eleve) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        r.DateDemande = Q::Jour(5, 10);
        EXPECT_TRUE(PunitionCreer(r, false));
        // The number is read from the table's cursor, which the creation leaves on the new
        // punishment; nothing that moves this cursor may come between the two lines.
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
};

struct CasBornes {
    const char* nom;
    std::vector<const char*> eleves;
    double basse, haute;
};

TEST_F(OutilsPunitionsEssai, BornesDesDatesSelonLesClassesDesEleves) {
    const CalendrierBase c = LireCalendrier();
    // The year's bounds are cut to whole days, as the expected dates of the cases are.
    const double debutAnnee = std::floor(c.PremierJour), finAnnee = std::floor(c.DernierJour);
    // DAVID arrives on Monday 2 November at noon, EMMA leaves on Monday 15 March, FELIX has no class
    const uint32_t david = Eleve_("DAVID", Q::Jour(2, 11) + 0.5, Q::Jour(4, 7));
    const uint32_t emma = Eleve_("EMMA", Q::Jour(1), Q::Jour(15, 3));
    const uint32_t felix = e.UnEleve("FELIX");
    // Lets the cases name pupils whose record numbers are only known at run time; AUCUN stands for
    // record 0.
    const std::map<std::string, uint32_t> numeros = {
        {"ALICE", e.alice}, {"CLARA", e.clara}, {"DAVID", david}, {"EMMA", emma}, {"FELIX", felix}, {"AUCUN", 0}};
    // Several pupils give the days they have in common. With EMMA there from 1 September to 15
    // March and DAVID from 2 November to 4 July, the later start and the earlier end remain: 2
    // November to 15 March.
    const std::vector<CasBornes> cas = {
        {"no pupil: the year", {}, debutAnnee, finAnnee},
        {"a pupil there all year", {"ALICE"}, debutAnnee, finAnnee},
        {"two classes one after the other make one span", {"CLARA"}, debutAnnee, finAnnee},
        {"a late arrival raises the lowest, whole day", {"DAVID"}, Q::Jour(2, 11), finAnnee},
        {"an early leaving lowers the highest", {"ALICE", "EMMA"}, debutAnnee, Q::Jour(15, 3)},
        {"both narrow it", {"EMMA", "DAVID"}, Q::Jour(2, 11), Q::Jour(15, 3)},
        {"a pupil without class changes nothing", {"FELIX", "DAVID"}, Q::Jour(2, 11), finAnnee},
        {"record 0 is no pupil", {"AUCUN"}, debutAnnee, finAnnee},
    };
    for (const auto& k : cas) {
        std::vector<uint32_t> eleves;
        for (const char* n : k.eleves) eleves.push_back(numeros.at(n));
        // No expected bound is -1, so a bound the routine failed to write would show, even for the
        // empty list.
        double basse = -1, haute = -1;
        BornesDatesEleves(eleves, basse, haute);
        EXPECT_EQ(basse, k.basse) << k.nom;
        EXPECT_EQ(haute, k.haute) << k.nom;
    }
    double debut = -1, fin = -1;
    EXPECT_FALSE(PeriodeEleveDansClasses(felix, debut, fin));
    ASSERT_TRUE(PeriodeEleveDansClasses(david, debut, fin));
    EXPECT_EQ(debut, Q::Jour(2, 11) + 0.5) << "the span itself keeps the hour";
}

TEST_F(OutilsPunitionsEssai, LaPeriodeDUnEleveGardeLeCurseurDesEleves) {
    // A caller may be walking the pupils when it asks for a period, so asking about one pupil must
    // leave the table on another.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.bruno));
    double debut = 0, fin = 0;
    ASSERT_TRUE(PeriodeEleveDansClasses(e.alice, debut, fin));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), e.bruno);
}

TEST_F(OutilsPunitionsEssai, ElevesDesPunitionsChacunUneFois) {
    const uint32_t a1 = Punition_(e.alice), b = Punition_(e.bruno), a2 = Punition_(e.alice);
    const uint32_t anonyme = Punition_(e.clara);
    // Depersonalising works on the current punishment, so the cursor is placed on CLARA's first.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), anonyme));
    ASSERT_TRUE(PunitionDepersonnaliser());
    const uint32_t illisible = anonyme + 100;
    // The order is that of first appearance in the request: BRUNO, then ALICE. The unreadable
    // number, the depersonalised punishment, ALICE's second one and record 0 add nothing.
    EXPECT_EQ(ElevesDesPunitions({b, a1, illisible, anonyme, a2, 0}), (std::vector<uint32_t>{e.bruno, e.alice}));
    EXPECT_TRUE(ElevesDesPunitions({}).empty());
}

// ---- The places' edit-and-select dialog ----------------------------------------------------------

TVyxStringList* ListeLieux() { return FicheListeSelection->ListeSelection->Liste; }

// The row counts the fixed rows, so the first place is at FixedRows(). The click lands in the
// middle of the cell in column 0, in the coordinates of the list's client widget.
void CliquerLigne(int row) {
    vcl::TRect r;
    ListeLieux()->RectangleCellule(0, row, r);
    QTest::mouseClick(ListeLieux()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}
void CliquerBouton(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The places in name order, as the dialog lists them under its creation row.
std::vector<uint32_t> LieuxParNom() {
    std::vector<uint32_t> v;
    // Returning false lets the walk go on to the next record. The walk moves the places' cursor,
    // so a test that needs a current place sets it afterwards.
    UniteLieuxDossier().Parcourir(UniteLieuxDossier().Description().IndexNom, [&] {
        v.push_back(StockageNumeroRecordCourant(UniteLieuxDossier().Table()));
        return false;
    });
    return v;
}

TEST_F(OutilsPunitionsEssai, LieuChoisiALaSourisValideOuAnnule) {
    const std::vector<uint32_t> lieux = LieuxParNom();
    ASSERT_GE(lieux.size(), 2u);
    uint32_t lieu = 0;
    {
        // The responder is set up before the call that opens the dialog, because that call returns
        // only once the dialog has been closed.
        test::Repondeur<TFicheListeSelection> r([](TFicheListeSelection* f) {
            EXPECT_EQ(f->windowTitle().toStdString(), TraduireCle("EcnCreationDossierEditerEtSelLieuDossier"));
            CliquerLigne(ListeLieux()->FixedRows() + 1);
            test::SauverImage(f, "lieux-dossier-administrateur");
            CliquerBouton(f->BtnValider);
        });
        ASSERT_TRUE(EditerEtSelectionnerLieuDossier(nullptr, lieu));
    }
    EXPECT_EQ(lieu, lieux[1]) << "the second place by name";
    {
        test::Repondeur<TFicheListeSelection> r([](TFicheListeSelection* f) {
            // Picks the first place, not the one already held in lieu, so that a choice written
            // despite the cancel would be seen.
            CliquerLigne(ListeLieux()->FixedRows());
            CliquerBouton(f->BtnAnnuler);
        });
        EXPECT_FALSE(EditerEtSelectionnerLieuDossier(nullptr, lieu));
    }
    EXPECT_EQ(lieu, lieux[1]) << "cancelled: the place is left as it was";
}

TEST_F(OutilsPunitionsEssai, LieuDUnePunitionNeSeSupprimePasDansLeDialogue) {
    const std::vector<uint32_t> lieux = LieuxParNom();
    const uint32_t punition = Punition_(e.alice);
    // Both cursors are placed before the change, which takes the punishment from its table's
    // current record.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), punition));
    ASSERT_TRUE(StockageAllerAuRecord(UniteLieuxDossier().Table(), lieux[0]));
    ASSERT_TRUE(PunitionModifierLieu(lieux[0]));
    uint32_t lieu = 0;
    test::Repondeur<TFicheListeSelection> r([](TFicheListeSelection* f) {
        CliquerLigne(ListeLieux()->FixedRows());
        // The refusal passes through the recording routine, which returns at once, so the cancel
        // click on the next line can close the dialog.
        QTest::keyClick(ListeLieux(), Qt::Key_Delete);
        CliquerBouton(f->BtnAnnuler);
    });
    EXPECT_FALSE(EditerEtSelectionnerLieuDossier(nullptr, lieu));
    EXPECT_EQ(LieuxParNom(), lieux) << "a place in use stays";
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlAffInfosEleveRespSupImp")}));
}

} // namespace
