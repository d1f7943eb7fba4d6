// The automatic A2 level and exam opinion: the thresholds' rules as a table (codes skipped, the
// threshold itself reached, points above 255.99 compared whole), the slider's preview, and the
// dialog applied or cancelled with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/ResultatsPourEcrans.h"
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "foundation/ValeursNotes.h"

using namespace tvl;

namespace {

// Packs a mark with the units in the high byte and the hundredths in the low one, so 9.99 is 9 *
// 256 + 99 = 2403 and 10.00 is 2560. Plain integer comparison then orders marks correctly, as long
// as c stays below 100.
constexpr TNote AaN(uint32_t u, uint32_t c = 0) { return TNote(u * 256 + c); }
// Same packing without the narrowing to TNote: 300 points stay 76800 here, where 16 bits would
// keep 11264, which is 44 * 256.
constexpr TNoteCumul AaPoints(uint32_t u, uint32_t c = 0) { return u * 256 + c; }

class AffectationAuto : public ::testing::Test {
protected:
    essai::GardeCrochet<ResultatsPourEcrans> resultats_{ResultatsEcrans};
    // the thresholds and options live in the header's values
    essai::GardeCrochet<ValeursEntete> entete_{Entete};
    // Record numbers in creation order. Index i is the pupil of row i given to Recap, and the
    // tests rely on that to find the expected value.
    std::vector<uint32_t> eleves;

    // The thresholds are set last, once the base and its tables exist, so that each test starts
    // from the defaults it later compares with.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        FixerSeuilNiveauA2(kSeuilNiveauA2ParDefaut);
        FixerSeuilAvisBrevet(kSeuilAvisBrevetParDefaut);
    }
    // The working table goes before the base is given back. Tests that define it and leave it in
    // place count on this call; the dialog test arrives here with the table already released.
    void TearDown() override {
        AffectationBrevetLibererTable();
        essai::RendreBase();
    }
    // One pupil per row of the recap, with the average and the points given.
    void Recap(const std::vector<std::pair<TNote, TNoteCumul>>& valeurs) {
        std::vector<LigneRecapBrevet> lignes;
        for (size_t i = 0; i < valeurs.size(); ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter("ELEVE" + std::to_string(eleves.size()));
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
        }
        // Indexing from 0 supposes a single Recap call per test: a second call would pair its
        // values with the first pupils again.
        for (size_t i = 0; i < valeurs.size(); ++i)
            lignes.push_back({StockagePositionDuRecord(UniteEleves().Table(), eleves[i], 2), valeurs[i].first, valeurs[i].second});
        // The rows are captured by value because the hook is called after Recap has returned and
        // its local vector is gone.
        ResultatsEcrans.LignesRecapBrevet = [lignes] { return lignes; };
    }
    // The readers work on the current record, hence the call inside SurEnregistrement. Starting
    // from 0xFF, which no test expects, keeps a record that was not reached from passing as an
    // unset 0.
    static uint8_t Lire(uint32_t eleve, bool avis) {
        uint8_t v = 0xFF;
        SurEnregistrement(UniteEleves(), eleve, [&] { v = avis ? LireAvisBrevetEleveCourant() : LireEvaluationA2EleveCourant(); });
        return v;
    }
};

TEST_F(AffectationAuto, ReglesDesSeuils) {
    struct Cas {
        const char* Nom;
        uint8_t Mode;
        TNote Moyenne;
        TNoteCumul Points;
        uint8_t Attendu; // 0: left as it was
    };
    const Cas cas[] = {
        {"9.99 below 10.00", 0, AaN(9, 99), 0, 2},
        {"10.00 reaches 10.00", 0, AaN(10), 0, 1},
        {"absent average", 0, kNoteAbsent, 0, 0},
        {"no average", 0, kNoteSansValeur, 0, 0},
        {"20.00", 0, AaN(20), 0, 1},
        {"110.00 points reach 110", 1, 0, AaPoints(110), 1},
        {"109.99 points", 1, 0, AaPoints(109, 99), 2},
        // 300 points: the low 16 bits read 44.00
        {"300.00 points", 1, 0, AaPoints(300), 1},
        {"no exam", 1, 0, 0xFFFE, 0},
    };
    std::vector<std::pair<TNote, TNoteCumul>> valeurs;
    for (const Cas& c : cas) valeurs.push_back({c.Moyenne, c.Points});
    Recap(valeurs);
    // Every pupil had the other value; applying writes it again where it is the same.
    LongSet tous{};
    // Starting everyone at 1 makes the outcomes readable: a row expecting 2 proves a write, and a
    // skipped row must still read 1 rather than 0.
    LongSetInitialiser(tous);
    for (uint32_t e : eleves) LongSetAjouter(e, tous);
    LongSet copie{};
    LongSetCopier(tous, copie);
    AffecterEvaluationA2Eleves(tous, 1);
    AffecterAvisBrevetEleves(copie, 1);
    LongSetLiberer(tous);
    LongSetLiberer(copie);

    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        AffectationBrevetDefinirTable();
        RemplirAffectationAutoMaitriseBrevet(mode);
        // With false the call only counts. Lignes covers all nine rows, including those whose code
        // is skipped and those meant for the other mode.
        const ComptesAffectationBrevet apercu =
            mode == 0 ? CompterAffecterNiveauA2(AaN(10), false) : CompterAffecterAvisBrevet(AaPoints(110), false);
        EXPECT_EQ(apercu.Lignes, std::size(cas));
        // This also holds in the second pass, after the first has stored 10.00, because the
        // default is 10.00 too.
        EXPECT_EQ(SeuilNiveauA2(), kSeuilNiveauA2ParDefaut) << "a preview keeps the thresholds";
        if (mode == 0)
            CompterAffecterNiveauA2(AaN(10), true);
        else
            CompterAffecterAvisBrevet(AaPoints(110), true);
        // The working table holds every row in both passes, but only the rows written for the
        // current mode have a meaningful expectation.
        for (size_t i = 0; i < std::size(cas); ++i) {
            if (cas[i].Mode != mode) continue;
            EXPECT_EQ(Lire(eleves[i], mode == 1), cas[i].Attendu == 0 ? 1 : cas[i].Attendu) << cas[i].Nom;
        }
    }
    EXPECT_EQ(SeuilNiveauA2(), AaN(10));
    EXPECT_EQ(SeuilAvisBrevet(), AaPoints(110));
}

// The three averages of the A2 example: one reaches 10.00, one does not, the absent one is skipped.
TEST_F(AffectationAuto, ApercuDuCurseurEtAnnulation) {
    Recap({{AaN(9, 99), 0}, {AaN(10), 0}, {kNoteAbsent, 0}});
    AffectationBrevetDefinirTable();
    RemplirAffectationAutoMaitriseBrevet(0);
    {
        // The inner scope destroys the dialog before its working table is released below.
        TFicheAffectationAutoMaitriseBrevet fiche(0);
        // The slider moves by half points, so 0 to 40 covers 0 to 20.00.
        EXPECT_EQ(fiche.SeuilMaitrise->value(), 20) << "twice the stored 10.00";
        EXPECT_EQ(fiche.SeuilMaitrise->maximum(), 40);
        EXPECT_EQ(fiche.width(), 412);
        const std::string debut = TraduireCle("EcnAffectationAutoMaitriseBrevetLabelTitreMoyenne");
        EXPECT_EQ(fiche.LabelTitreMoyenne->Caption(),
                  debut + " 10, 1/3 " + TraduireCle("EcnAffectationAutoMaitriseBrevetSontAffectes"));
        fiche.SeuilMaitrise->setFocus();
        // One step left goes from 20 to 19, which is 9.5. The 9.99 average now reaches the
        // threshold, giving 2/3; the absent pupil stays in the total.
        QTest::keyClick(fiche.SeuilMaitrise, Qt::Key_Left);
        EXPECT_EQ(fiche.MarqueChoisie->Caption(), "9,5");
        EXPECT_NE(fiche.LabelTitreMoyenne->Caption().find(" 9,5, 2/3 "), std::string::npos) << fiche.LabelTitreMoyenne->Caption();
        fiche.show();
        QDir().mkpath(essai::DossierArtefacts());
        fiche.grab().save(essai::DossierArtefacts() + "/AffectationAutoMaitriseBrevet.png");
    }
    AffectationBrevetLibererTable();
    for (uint32_t e : eleves) EXPECT_EQ(Lire(e, false), 0) << "a preview writes nothing";

    // The dialog itself: cancelled, then applied, with the mouse.
    const auto cliquer = [](const char* bouton) {
        // The opening call blocks until the dialog closes, so the click must be queued before it
        // and runs in the dialog's own event loop. The object names must match, otherwise nothing
        // presses the button.
        QTimer::singleShot(0, [bouton] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "FicheAffectationAutoMaitriseBrevet" && w->isVisible())
                    if (auto* b = w->findChild<QWidget*>(bouton)) QTest::mouseClick(b, Qt::LeftButton);
        });
    };
    cliquer("Button1");
    EXPECT_FALSE(OuvrirAffectationAutoMaitriseBrevet(0));
    for (uint32_t e : eleves) EXPECT_EQ(Lire(e, false), 0) << "cancelled";
    EXPECT_EQ(SeuilNiveauA2(), kSeuilNiveauA2ParDefaut);
    cliquer("BtnValider");
    // Applied at the untouched 10.00: 9.99 gets 2, 10.00 gets 1, and the absent pupil keeps 0.
    EXPECT_TRUE(OuvrirAffectationAutoMaitriseBrevet(0));
    EXPECT_EQ(Lire(eleves[0], false), 2);
    EXPECT_EQ(Lire(eleves[1], false), 1);
    EXPECT_EQ(Lire(eleves[2], false), 0);
    EXPECT_EQ(AffectationBrevetTable(), nullptr) << "the working table ends with the dialog";
}

// In points mode a slider step is one whole point, so the value equals the threshold, unlike the
// half points of the average.
TEST_F(AffectationAuto, CurseurDesPoints) {
    Recap({{0, AaPoints(110)}, {0, AaPoints(54, 50)}});
    AffectationBrevetDefinirTable();
    RemplirAffectationAutoMaitriseBrevet(1);
    TFicheAffectationAutoMaitriseBrevet fiche(1);
    EXPECT_EQ(fiche.width(), 512);
    EXPECT_EQ(fiche.SeuilMaitrise->maximum(), 220);
    EXPECT_EQ(fiche.SeuilMaitrise->value(), 110);
    EXPECT_EQ(fiche.MarqueChoisie->Caption(), "110");
    EXPECT_EQ(fiche.Marque10->Caption(), "110");
    EXPECT_NE(fiche.LabelTitreMoyenne->Caption().find(" 110, 1/2 "), std::string::npos);
    // 54.50 is still under 55, so only the 110 pupil counts; at 50 both do. Setting the value is
    // enough to refresh the caption, without showing the dialog.
    fiche.SeuilMaitrise->setValue(55);
    EXPECT_NE(fiche.LabelTitreMoyenne->Caption().find(" 55, 1/2 "), std::string::npos);
    fiche.SeuilMaitrise->setValue(50);
    EXPECT_NE(fiche.LabelTitreMoyenne->Caption().find(" 50, 2/2 "), std::string::npos);
}

} // namespace
