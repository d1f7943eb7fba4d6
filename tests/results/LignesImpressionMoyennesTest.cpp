// The printed lines of the averages tables over the averages' school of the marks tests
// (tests/marks/EcoleMoyennes.h): every printed figure must be the report card's and the class
// figures', and the pages must cut where the printouts expect them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "marks/EcoleMoyennes.h"
#include "results/EcoleTableauMoyennes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "results/core/CalculResultats.h"
#include "results/core/CombosImpressionMoyennes.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/LignesImpressionMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"

using namespace tvl;

namespace {

using essai::EmN;

// The lines of a print-lines table in line-number order.
std::vector<TLigneImpressionMoyennes> LignesImpressionLues(TTableStockage* table) {
    // A null table gives an empty vector, so a caller that indexes the result has to check its
    // size first.
    std::vector<TLigneImpressionMoyennes> v;
    if (!table) return v;
    TPositionSauvee position(table);
    for (bool ok = StockageAllerAuPremier(table, 1); ok; ok = StockageAllerAuSuivant(table, 1))
        v.push_back(EnregistrementCourant<TLigneImpressionMoyennes>(table));
    return v;
}

// Fixture that turns an averages table already built into printed lines. A test sets the display
// globals, calls Construire, then Imprimer, and reads the returned lines together with pages_ and
// info_. Imprimer does not rebuild the averages table, so a test may alter that table between the
// two calls and see the change in print. The three members are overwritten by the next Imprimer,
// so results must be read before printing again.
class LignesImpressionEcole : public essai::TableauMoyennesEcole {
protected:
    // The base school comes first, then the print table, and TearDown undoes them in the opposite
    // order.
    void SetUp() override {
        essai::TableauMoyennesEcole::SetUp();
        LignesImpressionCreer(table_);
    }
    // The rank switch is a global that several tests turn on. Putting it back to false here keeps
    // it from adding a rank column to the widths and lines of the test that runs next.
    void TearDown() override {
        LignesImpressionLiberer(table_);
        RangMoyennesAffiche = false;
        essai::TableauMoyennesEcole::TearDown();
    }
    // The lines of the printout over the table built, on pages of that many lines.
    std::vector<TLigneImpressionMoyennes> Imprimer(uint32_t lignesParPage, DemandeLignesMoyennes d = {}) {
        // Several tests print more than once and count the lines afterwards, so the table is
        // created anew for each printout; lines left from the one before would falsify the totals.
        LignesImpressionCreer(table_);
        // An empty selection is replaced by the fixture's class. A case that needs a truly empty
        // selection therefore cannot go through this method and has to run the same steps itself,
        // as CasLimitesEnTable does.
        if (d.Selection.empty()) d.Selection = {classe};
        // Both result structures start from their defaults, then LignesParPage is the one input
        // set by hand. The page count and the columns of each page are read back from pages_ after
        // the build.
        pages_ = {};
        pages_.LignesParPage = lignesParPage;
        info_ = {};
        // Without a printable width no column widths are computed, and info_ goes to the build
        // with its defaults; tests that look at the text of the lines leave it so. With a width,
        // the number of columns per page is derived from it. The "fits" answer is dropped here,
        // and LargeursDesColonnes is the test that checks it.
        if (d.Mesures.LargeurImprimable > 0) {
            bool tient = true;
            CalculerColonnesImpression(d.Mesures, info_, true, tient, d.Comparatif);
        }
        // The build reads the lines per page and the widths, and also writes to both structures.
        // After a printout over several column pages, info_ describes the last of them, while
        // pages_.InfosColonnesPages keeps one entry for each page.
        ConstruireLignesImpressionMoyennes(d, pages_, info_, table_);
        return LignesImpressionLues(table_);
    }

    TTableStockage* table_ = nullptr;
    TypeInfosImpParPage pages_;
    TypeInfosColonnes info_;
};

std::string ImpTexte(TNote n) { return NoteDuTableauEnTexte(n); }

// Rank 0 means no rank and prints as an empty cell, not as "0".
std::string ImpRangTexte(uint32_t rang) { return rang ? std::to_string(rang) : std::string(); }
// How the screen writes a value of an optional column; "-" for a service the pupil does not follow.
std::string ImpCellule(TNote v, bool facultatif) {
    // This value has to be caught before the ordinary formatting, since its "-" tells a service
    // the pupil does not follow from an average that is merely missing, which prints as nothing.
    if (v == kNoteSansValeurEncore) return "-";
    const std::string t = ImpTexte(v);
    // The bound includes ten: an optional 10.00 is put in parentheses and 10.01 is not. The
    // numeric test comes first because codes such as an absence are stored in the same type and
    // must not be compared with ten as if they were marks.
    return facultatif && NoteEstNumerique(v) && v <= kNoteDix ? "(" + t + ")" : t;
}

// Keeps the printed order, so element n is the nth line of that kind over the whole printout,
// column pages included. It returns an empty vector when the kind is missing; callers that use
// at(0) then get an exception instead of a read past the end.
std::vector<TLigneImpressionMoyennes> ImpDuGenre(const std::vector<TLigneImpressionMoyennes>& lignes, uint8_t genre) {
    std::vector<TLigneImpressionMoyennes> v;
    for (const TLigneImpressionMoyennes& l : lignes)
        if (l.Genre == genre) v.push_back(l);
    return v;
}

// One way of showing the table. Deploye and PeriodesAffichees go straight into the display
// globals, but they change the expected figures only in mode 1, as the two derived values in the
// test below spell out.
struct CasImpression {
    const char* Cas;
    uint8_t Mode;
    uint32_t Periode;
    bool Deploye, PeriodesAffichees, SousServices;
};

// Every printed pupil line, its period sub-lines and the summary lines against the marks model's
// own figures, in both modes, periods deployed and shown, sub-services shown.
TEST_F(LignesImpressionEcole, ChaqueLigneImpriméeEgaleAuBulletinEtAuxFigures) {
    const CasImpression cas[] = {
        {"trimestre 1", 2, 1, false, false, false},
        {"trimestre 2, sous-services", 2, 2, false, false, true},
        {"annee, mode 2", 2, kPeriodeAnnee, false, false, false},
        {"annee, mode 1", 1, kPeriodeAnnee, false, false, false},
        {"annee deployee", 1, kPeriodeAnnee, true, false, false},
        {"annee deployee, periodes affichees", 1, kPeriodeAnnee, true, true, false},
        {"annee deployee, periodes affichees, sous-services", 1, kPeriodeAnnee, true, true, true},
    };
    RangMoyennesAffiche = true;
    for (const CasImpression& c : cas) {
        SCOPED_TRACE(c.Cas);
        // The display globals are set before Construire, so the averages table is built under the
        // same choices as the printout that follows.
        ConteneurResultatsAffiche = c.Deploye;
        PeriodesMoyennesAffichees = c.PeriodesAffichees;
        Construire(c.Mode, c.Periode, c.SousServices);
        DemandeLignesMoyennes d;
        // The first three options ask for the median, highest and lowest lines, which the end of
        // this loop looks for; the fourth prints the sub-service columns.
        d.Options = {true, true, true, c.SousServices};
        // Sixty lines are far more than needed. The fullest case takes 7 title lines, 3 pupils
        // with 3 sub-lines each, the average and 3 period lines, 23 in all. The result must still
        // hold exactly 60, because a page is filled up with further lines to its full height.
        const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(60, d);
        ASSERT_EQ(lignes.size(), 60u);
        for (size_t i = 0; i < lignes.size(); ++i) ASSERT_EQ(lignes[i].NumeroLigne, i + 1);
        // The fixed head of a page, counted from 0: the grouping title at 0, four blank lines from
        // 1 to 4, the headings at 5 and the coefficients at 6. The body starts at 7, a number
        // other tests below rely on.
        EXPECT_EQ(lignes[0].Genre, kLigneImpRegroupement);
        for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(lignes[i].Genre, kLigneImpVide);
        EXPECT_EQ(lignes[5].Genre, kLigneImpEnTete);
        EXPECT_EQ(lignes[6].Genre, kLigneImpCoefficients);

        // Taken after Construire, because the context has to be the one of the period and mode
        // just chosen for the table.
        const ContexteCalcul k = ContexteCalculAffiche();
        const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
        const FiguresClasse generales = FiguresGenerales(k, classe, 0);
        // When the year is deployed, the rank follows the mean of the periods and not the general
        // average. This second set holds nothing but the pupils' yearly figures, which is enough
        // for RangDans to work out the expected rank.
        FiguresClasse annuelles;
        for (const FigureEleve& f : generales.Eleves) annuelles.Eleves.push_back({f.Eleve, MoyenneGeneraleEleveAnnee(k, f.Eleve, 0, classe)});
        // Deploying has an effect in mode 1 alone, so the flag by itself does not decide which
        // columns are expected.
        const bool deployee = c.Deploye && c.Mode == 1;
        const uint32_t periodes = c.PeriodesAffichees && c.Mode == 1 ? 3 : 0;

        std::vector<LigneMoyennesLue> rangees;
        // Rows with a non-zero period belong to the pupil above them. Leaving them out gives one
        // row per pupil in display order, so that rangees[n] and donnees[n] are the same pupil;
        // the label comparison below confirms the pairing.
        for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
            if (l.Ligne.Periode == 0) rangees.push_back(l);
        const std::vector<TLigneImpressionMoyennes> donnees = ImpDuGenre(lignes, kLigneImpDonnee);
        ASSERT_EQ(donnees.size(), generales.Eleves.size());
        ASSERT_EQ(donnees.size(), rangees.size());
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpPeriodeEleve).size(), donnees.size() * periodes);
        for (size_t n = 0; n < donnees.size(); ++n) {
            const TLigneImpressionMoyennes& l = donnees[n];
            const uint32_t e = rangees[n].Ligne.Ressource;
            SCOPED_TRACE(l.Libelle.Texte());
            EXPECT_EQ(l.Libelle.Texte(), rangees[n].Ligne.Libelle.Texte());
            const TNote generale = MoyenneGeneraleEleve(k, e, 0, classe).Ponderee;
            // A deployed year has two value columns: the mean of the periods first, then the
            // general average. Otherwise the general average stands in the first one, and the rank
            // is taken from the general figures.
            if (deployee) {
                EXPECT_EQ(l.Valeur1.Texte(), ImpTexte(MoyenneGeneraleEleveAnnee(k, e, 0, classe).Ponderee));
                EXPECT_EQ(l.Valeur2.Texte(), ImpTexte(generale));
                EXPECT_EQ(l.Rang.Texte(), ImpRangTexte(essai::RangDans(annuelles, e)));
            } else {
                EXPECT_EQ(l.Valeur1.Texte(), ImpTexte(generale));
                EXPECT_EQ(l.Rang.Texte(), ImpRangTexte(essai::RangDans(generales, e)));
            }
            for (size_t j = 0; j < colonnes.size(); ++j) {
                const bool p = colonnes[j].Principale != 0;
                // The class figures are the first source for the expected cell. 0xEEEE is the
                // answer for a pupil who is not among them, and the pupil's own average is used
                // instead, so that a code or a missing service is still compared with what the
                // cell prints.
                const TNote figure = essai::DansFigures(FiguresService(k, classe, 0, colonnes[j].Service, p, p), e);
                // In mode 1 a cell holds the year's average of the service, in mode 2 that of the
                // chosen period, so the two modes need different model functions for the same
                // column.
                const TNote propre = k.Mode == 1 ? MoyennesEleveServiceAnnee(k, e, colonnes[j].Service, 0, classe).Ponderee
                                                 : MoyennesEleveService(k, e, colonnes[j].Service, 0, classe, p, p).Ponderee;
                EXPECT_EQ(l.Cellules[j].Texte(), ImpCellule(figure == 0xEEEE ? propre : figure, colonnes[j].Facultatif)) << "colonne " << j;
            }
        }
        // each pupil's period sub-lines follow his line, each the report card's of that trimester
        size_t n = 0;
        // With no periods the loop stops at once. The row index n moves on with each pupil line
        // met, and this keeps the pupil's number in step with the sub-lines read after that line.
        for (size_t i = 0; i < lignes.size() && periodes; ++i) {
            if (lignes[i].Genre != kLigneImpDonnee) continue;
            const uint32_t e = rangees[n++].Ligne.Ressource;
            for (uint32_t p = 1; p <= periodes; ++p) {
                // Reading straight on from the pupil's line works because the whole printout fits
                // on one page here. On shorter pages the seven title lines can come between, and
                // ToutesLesTaillesDePage has to step over them.
                const TLigneImpressionMoyennes& s = lignes[i + p];
                ASSERT_EQ(s.Genre, kLigneImpPeriodeEleve);
                // Each trimester is recomputed in mode 2 with its own number, so the sub-line is
                // compared with that period's figures and not with a share of the year.
                const ContexteCalcul kp = ContexteCalculPeriode(k, 2, p);
                if (essai::DansFigures(FiguresGenerales(kp, classe, 0), e) != 0xEEEE) {
                    EXPECT_EQ(s.Valeur1.Texte(), ImpTexte(MoyenneGeneraleEleve(kp, e, 0, classe).Ponderee));
                }
                // the third trimester weighs 2: every period label carries its coefficient
                EXPECT_EQ(s.Libelle.Texte().front(), '(');
            }
        }
        // the summary: the class average line, then the median, highest and lowest or the period lines
        const std::vector<TLigneImpressionMoyennes> moyenne = ImpDuGenre(lignes, kLigneImpMoyenne);
        ASSERT_EQ(moyenne.size(), 1u);
        // The class line follows the same rule as the pupils' first value: the mean of the periods
        // when the year is deployed, the general average otherwise.
        EXPECT_EQ(moyenne[0].Valeur1.Texte(), ImpTexte(deployee ? etat_.MoyenneDesPeriodes : etat_.MoyenneGenerale));
        for (size_t j = 0; j < colonnes.size(); ++j) {
            const bool p = colonnes[j].Principale != 0;
            EXPECT_EQ(moyenne[0].Cellules[j].Texte(), ImpTexte(FiguresService(k, classe, 0, colonnes[j].Service, p, p).Classe.Ponderee));
        }
        // The period lines take the place of the median, highest and lowest ones. Both sets have
        // three lines, which is why NombreLignesPied gives 3 in all the cases here; the average
        // line is not part of that count.
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMoyennePeriode).size(), periodes);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMediane).size(), periodes ? 0u : 1u);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpPlusHaute).size(), periodes ? 0u : 1u);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpPlusBasse).size(), periodes ? 0u : 1u);
        EXPECT_EQ(NombreLignesPied(false, d.Options), 3u);
        EXPECT_EQ(pages_.NombrePages, 1u);
        // No width was given to Imprimer, so nothing cuts the columns and they stay on a single
        // column page.
        EXPECT_EQ(pages_.ColonnesParPageColonnes, std::vector<uint32_t>{uint32_t(colonnes.size())});
    }
}

// Column widths on the report's printable width, character factor and font height.
TEST_F(LignesImpressionEcole, LargeursDesColonnes) {
    // Largeur, Facteur and Hauteur are the three measures given to the calculation. Fixes lists
    // the expected widths of the columns before the values, ParPage the value columns that fit,
    // and Tient whether the page is wide enough.
    struct Cas {
        const char* Nom;
        double Largeur, Facteur, Hauteur;
        uint8_t Mode;
        bool Rang, Comparatif;
        std::vector<int32_t> Fixes;
        uint32_t ParPage;
        bool Tient;
    };
    // The width set aside beside the columns: cos 27° is about 0.891, times 60 gives 53.46,
    // rounded down to 53. The number is worked out again here, apart from the tested function, and
    // is taken off the page width in the expected counts below.
    const int32_t oblique = int32_t(std::floor(std::cos(27.0 * M_PI / 180.0) * 60.0));
    // Widths are in tenths, so 100 becomes 1000. With rank in mode 2: 1000 - 33 - 53 = 914, and
    // 914 / 6 gives 152 columns. A factor of 1.5 makes 21 into 31 and 6 into 9, while 0.5 leaves
    // them at 21 and 6, as a factor under 1 does not shrink them. The comparative mode drops the
    // rank column even when ranks are on. At a width of 8, 80 - 33 - 53 is negative: one column is
    // still given, with "does not fit".
    const Cas cas[] = {
        {"mode 2 avec rang", 100, 1, 10, 2, true, false, {21, 6, 6}, uint32_t((1000 - 33 - oblique) / 6), true},
        {"mode 1 sans rang", 100, 1, 10, 1, false, false, {21, 6, 6}, uint32_t((1000 - 33 - oblique) / 6), true},
        {"mode 1 avec rang", 100, 1, 10, 1, true, false, {21, 6, 6, 6}, uint32_t((1000 - 39 - oblique) / 6), true},
        {"comparatif", 100, 1, 10, 2, true, true, {21, 6}, uint32_t((1000 - 27 - oblique) / 6), true},
        {"facteur 1.5", 100, 1.5, 10, 2, false, false, {31, 9}, uint32_t((1000 - 40 - oblique) / 9), true},
        {"facteur sous 1", 100, 0.5, 10, 2, false, false, {21, 6}, uint32_t((1000 - 27 - oblique) / 6), true},
        {"trop etroit", 8, 1, 10, 2, true, false, {21, 6, 6}, 1, false},
    };
    Construire(2, 1, false);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Mode and rank are read from the globals, not passed as arguments, so they have to be set
        // before each calculation.
        ChoisirPeriodeCalcul(c.Mode, c.Mode == 1 ? kPeriodeAnnee : 1);
        RangMoyennesAffiche = c.Rang;
        TypeInfosColonnes info;
        bool tient = true;
        CalculerColonnesImpression({c.Largeur, c.Facteur, c.Hauteur}, info, true, tient, c.Comparatif);
        EXPECT_EQ(info.LargeursFixes, c.Fixes);
        EXPECT_EQ(info.ColonnesParPage, c.ParPage);
        EXPECT_EQ(tient, c.Tient);
    }
    // spread: every fixed column after the first and every value column the same share
    TypeInfosColonnes info;
    bool tient = true;
    RangMoyennesAffiche = true;
    ChoisirPeriodeCalcul(2, 1);
    CalculerColonnesImpression({100, 1, 10}, info, true, tient, false);
    // Of the 1000 units, 21 stay with the first column and 53 are set aside. The remaining 926 go
    // to 7 columns, the 5 value columns and the 2 other fixed ones, which gives 132 each. The call
    // returns this share and also writes it into info.LargeursFixes, as the next check shows.
    EXPECT_EQ(RepartirColonnesImpression({100, 1, 10}, info, 5), (1000 - 21 - oblique) / 7);
    EXPECT_EQ(info.LargeursFixes, (std::vector<int32_t>{21, (1000 - 21 - oblique) / 7, (1000 - 21 - oblique) / 7}));
}

// The edge cases of the printed pages: 45 columns over two column pages, the "-" of a column with
// no such service, the footnote of a pupil with his own coefficient set, the comparative mode, the
// rows cut over several pages, no pupil.
TEST_F(LignesImpressionEcole, CasLimitesDesPages) {
    // 45 columns: two column pages of 40 and 5, the 5 widened with spread columns
    for (int i = 0; i < 42; ++i) {
        // With the school's three columns, the 42 new subjects make 45. They all belong to the
        // same reference subject, but each has its own service and so its own column.
        ASSERT_TRUE(CreerMatiere("Option" + std::to_string(i), "OP" + std::to_string(i), metaFR, 0, false));
        NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
    }
    Construire(2, 1, false);
    ASSERT_EQ(ColonnesAfficheesTableauResultats().size(), 45u);
    for (bool repartir : {false, true}) {
        SCOPED_TRACE(repartir);
        DemandeLignesMoyennes d;
        d.RepartirColonnes = repartir;
        // By width alone (4000 - 27 - 53) / 6 = 653 columns would fit. The cut at 40 therefore
        // comes from the limit on the columns of one page and not from the paper, which is the
        // case this test is after.
        d.Mesures = {400, 1, 10};
        const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(30, d);
        EXPECT_EQ(pages_.ColonnesParPageColonnes, (std::vector<uint32_t>{40, 5}));
        EXPECT_EQ(pages_.NombrePages, 2u);
        // Two column pages of 30 lines. The rows are printed again on each column page, so the
        // three pupils give six data lines.
        ASSERT_EQ(lignes.size(), 60u);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpDonnee).size(), 6u);
        EXPECT_FALSE(lignes[5].Cellules[39].Texte().empty());
        EXPECT_FALSE(lignes[35].Cellules[4].Texte().empty());
        EXPECT_TRUE(lignes[35].Cellules[5].Texte().empty());
        const int32_t oblique = int32_t(std::floor(std::cos(27.0 * M_PI / 180.0) * 60.0));
        // Spread over the last page: 4000 - 21 - 53 = 3926 is shared by 5 value columns and 2
        // fixed ones less the first, 6 in all, which gives 654. Without the spread the value width
        // stays at 6.
        EXPECT_EQ(info_.LargeurValeur, repartir ? (4000 - 21 - oblique) / (5 + 2 - 1) : 6);
        // each column page is drawn with its own columns and widths: the first keeps the value width
        ASSERT_EQ(pages_.InfosColonnesPages.size(), 2u);
        EXPECT_EQ(pages_.InfosColonnesPages[0].LargeurValeur, 6);
        EXPECT_EQ(pages_.InfosColonnesPages[0].LargeursFixes, (std::vector<int32_t>{21, 6}));
        EXPECT_EQ(pages_.InfosColonnesPages[1].LargeurValeur, info_.LargeurValeur);
        EXPECT_EQ(pages_.InfosColonnesPages[0].Colonnes.size(), 40u);
        // Colonnes holds places in the whole list of displayed columns, not in the page: the first
        // cell of page two stands for column 40.
        EXPECT_EQ(pages_.InfosColonnesPages[1].Colonnes, (std::vector<uint32_t>{40, 41, 42, 43, 44}));
    }
    TableauMoyennesLiberer();
}

TEST_F(LignesImpressionEcole, CasLimitesDesLignes) {
    // C is not in the Latin group: his row has no such service (0xFFFF) and prints "-", A's his mark
    Construire(2, 1, false);
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    // The place of the column is looked up by service, since the display order is not assumed. A
    // missing service would give the size of the list, and the check below stops the test before
    // that index is used on a cell.
    const size_t latin = size_t(std::find_if(colonnes.begin(), colonnes.end(), [&](const TLigneTableauResultats& c) { return c.Service == LAT; }) -
                                colonnes.begin());
    ASSERT_LT(latin, colonnes.size());
    const std::vector<TLigneImpressionMoyennes> donnees = ImpDuGenre(Imprimer(40), kLigneImpDonnee);
    ASSERT_EQ(donnees.size(), 3u);
    for (const TLigneImpressionMoyennes& l : donnees) {
        SCOPED_TRACE(l.Libelle.Texte());
        if (l.Libelle.Texte().rfind("C", 0) == 0) {
            EXPECT_EQ(l.Cellules[latin].Texte(), "-");
        } else {
            EXPECT_NE(l.Cellules[latin].Texte(), "-");
        }
        EXPECT_FALSE(l.Cellules[latin].Texte().empty());
    }

    // a pupil with his own coefficient set: the last page ends with the footnote
    ASSERT_TRUE(JeuCoefficientsCreer(classe, "Renforce", 1));
    // Creating a set leaves it as the current record, so its number must be read before another
    // set becomes current.
    const uint32_t jeu = NumeroCourant(UniteJeuxCoefficients());
    ASSERT_TRUE(CoefficientGeneralCreer(francais, 0, jeu, classe, EmN(3), 2));
    SurEnregistrement(UniteEleves(), C, [&] { EXPECT_TRUE(EleveAffecterJeu(jeu, 3)); });
    // The footnote needs this switch as well as the pupil's own set. It is turned off at the end
    // of the footnote checks to show that the same data then prints without one.
    ConteneurResultatsAffiche = true;
    Construire(2, 1, false);
    // Forty lines hold everything on one page. Nine leave two body lines under the seven titles,
    // so three pupils, the average and the footnote must run over several pages, and the footnote
    // still appears once, at the very end.
    for (uint32_t parPage : {40u, 9u}) {
        SCOPED_TRACE(parPage);
        const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(parPage);
        ASSERT_EQ(lignes.size() % parPage, 0u);
        EXPECT_EQ(lignes.back().Genre, kLigneImpAsterisque);
        EXPECT_EQ(lignes.back().Libelle.Texte(), TraduireCle("EcnAffResultatGroupeClasseMoyenneEleveAsterisque"));
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpAsterisque).size(), 1u);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpDonnee).size(), 3u);
        // each page opens on its seven title lines
        for (size_t debut = 0; debut < lignes.size(); debut += parPage) {
            EXPECT_EQ(lignes[debut].Genre, kLigneImpRegroupement);
            EXPECT_EQ(lignes[debut + 6].Genre, kLigneImpCoefficients);
        }
    }
    // The default options ask for no median, highest or lowest line, so the 1 counted here is the
    // footnote; with the first argument true it is not counted. The check depends on the deployed
    // switch and must come before the switch is turned off.
    EXPECT_EQ(NombreLignesPied(false, {}), 1u);
    EXPECT_EQ(NombreLignesPied(true, {}), 0u);
    ConteneurResultatsAffiche = false;
    EXPECT_EQ(ImpDuGenre(Imprimer(40), kLigneImpAsterisque).size(), 0u);

    // no pupil: the titles and the class line, no data line
    ASSERT_TRUE(CreerClasse("VIDE"));
    const uint32_t vide = NumeroCourant(UniteClasses());
    // The table has to be built for the empty class and the same class given as the selection;
    // otherwise Imprimer would fall back on the class of the fixture.
    Construire(2, 1, false, {vide});
    DemandeLignesMoyennes d;
    d.Selection = {vide};
    const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(20, d);
    EXPECT_EQ(lignes.size(), 20u);
    EXPECT_TRUE(ImpDuGenre(lignes, kLigneImpDonnee).empty());
    EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMoyenne).size(), 1u);
}

// The edge cases of what a printout is given, one table: no class, a class without pupils,
// non-numeric averages, the two empty values 0xFFFF and 0xFFFE in the cells and the coefficients,
// columns over more than one page with their groups cut and the last page widened.
TEST_F(LignesImpressionEcole, CasLimitesEnTable) {
    using Lignes = std::vector<TLigneImpressionMoyennes>;
    // Preparer builds the averages table and fills in the request, the loop prints, then Verifier
    // looks at the lines. Donnees counts the data lines over all the column pages: three pupils on
    // three column pages make 9.
    struct Cas {
        const char* Nom;
        std::function<void(DemandeLignesMoyennes&)> Preparer;
        uint32_t LignesParPage;
        size_t Pages, Donnees;
        std::function<void(const Lignes&)> Verifier;
    };
    // Looks the columns up again at each call, because the cases rebuild the table and the place
    // of a service may change between two of them.
    const auto colonne = [&](uint32_t service) {
        const std::vector<TLigneTableauResultats> c = ColonnesAfficheesTableauResultats();
        return size_t(std::find_if(c.begin(), c.end(), [&](const TLigneTableauResultats& x) { return x.Service == service; }) - c.begin());
    };
    // Uses EXPECT and not ASSERT: googletest's ASSERT macros return without a value, which a
    // function returning the pupil's number does not allow.
    const auto nouvelEleve = [&](const char* nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t n = NumeroCourant(UniteEleves());
        EXPECT_TRUE(CreerRelationClasseEleve(classe, n, 45900, 46200));
        return n;
    };
    uint32_t sansNote = 0, absent = 0;
    const int32_t oblique = int32_t(std::floor(std::cos(27.0 * M_PI / 180.0) * 60.0));
    // The cases run in this order on the same school and nothing is put back between them. The
    // last one adds two pupils, hence its 5 data lines; placed earlier, it would change the 3 and
    // the 9 expected by the others.
    const Cas cas[] = {
        {"aucune classe: ni ligne ni page",
         [&](DemandeLignesMoyennes& d) {
             // The loop has already put the fixture's class in the selection, so this case clears
             // it after building a table over no class. Nothing at all is then printed, not even
             // the title lines.
             ChoisirPeriodeCalcul(2, 1);
             TableauMoyennesConstruire(std::vector<uint32_t>{}, true);
             d.Selection.clear();
         },
         40, 0, 0, [&](const Lignes& l) {
             EXPECT_TRUE(l.empty());
             EXPECT_TRUE(pages_.ColonnesParPageColonnes.empty());
         }},
        {"une classe trimestrielle sans eleve, periodes deployees: son schema de periodes et ses lignes de trimestres",
         [&](DemandeLignesMoyennes& d) {
             ASSERT_TRUE(CreerClasse("VIDE"));
             const uint32_t vide = NumeroCourant(UniteClasses());
             ASSERT_TRUE(ModifierGenreNotationClasseParHandle(vide, 1));
             ASSERT_TRUE(CreerRelationsPeriodeClassePourClasse(vide));
             NouveauService(francais, vide, 0, p1);
             ConteneurResultatsAffiche = PeriodesMoyennesAffichees = true;
             Construire(1, kPeriodeAnnee, false, {vide});
             d.Selection = {vide};
         },
         40, 1, 0, [&](const Lignes& l) {
             EXPECT_EQ(ImpDuGenre(l, kLigneImpEnTete).at(0).Valeur1.Texte(), TraduireCle("TvlImpResultatMoyenneTrimestres"));
             EXPECT_EQ(ImpDuGenre(l, kLigneImpCoefficients).at(0).Libelle.Texte(), "0 " + TraduireCle("TvlConstEleves"));
             // The three trimester lines come from the class's period scheme and not from its
             // pupils, so they are there for an empty class. The average line is there too, with
             // an empty value.
             EXPECT_EQ(ImpDuGenre(l, kLigneImpMoyennePeriode).size(), 3u);
             EXPECT_TRUE(ImpDuGenre(l, kLigneImpMediane).empty());
             EXPECT_EQ(ImpDuGenre(l, kLigneImpMoyenne).at(0).Valeur1.Texte(), "");
         }},
        {"coefficients: 0xFFFF (differents selon les periodes) \"#\", 0xFFFE (aucun) rien, une valeur en clair",
         [&](DemandeLignesMoyennes& d) {
             // The built columns table is edited directly below, so this call must come first;
             // building again afterwards would make the columns anew and lose the two marked
             // coefficients.
             Construire(2, 1, true);
             d.Options.SousServices = true;
             // the two sub-services' period coefficients as the columns table marks them
             std::vector<uint32_t> numeros;
             // Fills numeros alongside the returned columns, so numeros[i] is the record number of
             // c[i]. That is what makes it possible to write a changed copy back to the right
             // record.
             const std::vector<TLigneTableauResultats> c = ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
             for (size_t i = 0; i < c.size(); ++i) {
                 if (c[i].Service != MAE && c[i].Service != MAO) continue;
                 TLigneTableauResultats x = c[i];
                 x.CoefficientPeriode = c[i].Service == MAE ? 0xFFFF : 0xFFFE;
                 // Three steps that belong together: move to the record, overwrite its current
                 // content, then store it. Without the move the copy would land on whichever
                 // column was current.
                 ASSERT_TRUE(StockageAllerAuRecord(etat_.Colonnes.Table, numeros[i]));
                 EnregistrementCourant<TLigneTableauResultats>(etat_.Colonnes.Table) = x;
                 ASSERT_TRUE(StockageModifierRecord(etat_.Colonnes.Table));
             }
         },
         40, 1, 3, [&](const Lignes& l) {
             EXPECT_EQ(TexteCoefficientColonne(0xFFFF), "#");
             // The second argument chooses the long wording for differing coefficients. It makes
             // no difference for 0xFFFE, which is empty in both forms.
             EXPECT_EQ(TexteCoefficientColonne(0xFFFF, true), TraduireCle("EcnAffResultatGroupeclasseMoyenneDissemblables"));
             EXPECT_EQ(TexteCoefficientColonne(0xFFFE, true), "");
             EXPECT_EQ(TexteCoefficientColonne(0xFFFE), "");
             EXPECT_EQ(TexteCoefficientColonne(EmN(2)), NoteEnTexte(EmN(2), false, true));
             const TLigneImpressionMoyennes& k = ImpDuGenre(l, kLigneImpCoefficients).at(0);
             EXPECT_EQ(k.Cellules[colonne(MAE)].Texte(), "#");
             EXPECT_EQ(k.StylesCellules[colonne(MAE)], kStyleItalique);
             EXPECT_EQ(k.Cellules[colonne(MAO)].Texte(), "");
             EXPECT_EQ(k.Cellules[colonne(FR)].Texte(), NoteEnTexte(kNoteUn, false, true)) << "the general coefficient";
             EXPECT_EQ(k.StylesCellules[colonne(FR)], kStyleGras);
         }},
        {"trois colonnes d'un groupe, une par page: chaque page garde ses colonnes et son groupe, qui continue",
         [&](DemandeLignesMoyennes& d) {
             // The grouping leaves LAT out, so its service is then given the super-subject read
             // from MA. All three columns now share one group, and cutting them one to a page must
             // split it twice.
             GrouperSciences(false);
             ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
             const uint32_t sciences = ServiceCourant().Regroupement;
             ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
             Service latin = ServiceCourant();
             latin.Regroupement = sciences;
             ASSERT_TRUE(ModifierService(latin));
             Construire(2, 1, false);
             // Set on the table already built; the printout reads this switch when it cuts the
             // groups.
             etat_.Colonnes.RegroupementBulletin = true;
             d.Options.TitresRegroupes = true;
             d.RepartirColonnes = true;
             d.Mesures = {100, 1, 10};
         },
         40, 3, 9, [&](const Lignes& l) {
             const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
             ASSERT_EQ(colonnes.size(), 3u);
             ASSERT_EQ(pages_.InfosColonnesPages.size(), 3u);
             EXPECT_EQ(pages_.ColonnesParPageColonnes, (std::vector<uint32_t>{1, 1, 1}));
             // Pages are numbered from 1 and columns from 0, so page 1 holds column 0.
             // PremiereColonne is counted within the page, hence 0 on all three, and the group is
             // marked as going on for pages 1 and 2 but not for page 3.
             for (uint32_t p = 0; p < 3; ++p) {
                 SCOPED_TRACE(p);
                 const TypeInfosColonnes& i = pages_.InfosColonnesPages[p];
                 EXPECT_EQ(i.Page, p + 1);
                 EXPECT_EQ(i.Colonnes, std::vector<uint32_t>{p});
                 ASSERT_EQ(i.Regroupements.size(), 1u);
                 const TypeRegroupement& r = i.Regroupements[0];
                 ASSERT_NE(colonnes[p].OrdreSurMatiere, 0u);
                 EXPECT_EQ(r.SurMatiere, int32_t(colonnes[p].OrdreSurMatiere));
                 EXPECT_EQ(r.Nom, "Sciences");
                 EXPECT_EQ(r.PremiereColonne, 0u);
                 EXPECT_EQ(r.NombreColonnes, 1u);
                 EXPECT_EQ(r.Continue, p < 2) << "the group goes on on the next page";
                 // one column on every page: the spread widens none, each page at the value width
                 EXPECT_EQ(i.LargeurValeur, 6);
             }
             // The summary is repeated on each column page, because every one of them carries its
             // own cells of the average line.
             EXPECT_EQ(ImpDuGenre(l, kLigneImpMoyenne).size(), 3u);
             (void)oblique;
         }},
        {"moyennes non numeriques: sans rang, apres les nombres au tri par moyenne; 0xFFFE vide, 0xFFFF un tiret",
         [&](DemandeLignesMoyennes&) {
             sansNote = nouvelEleve("SANS NOTE");
             absent = nouvelEleve("ABSENT");
             // One new pupil has an absence code in the French test and the other has no mark at
             // all. Both lack a numeric average, yet their cells differ: the code is printed, the
             // missing average leaves the cell empty.
             ASSERT_TRUE(NoteDEleveCreer(kNoteAbsent, absent, Test(FR, 1, essai::kEmT1), true));
             RangMoyennesAffiche = true;
             Construire(2, 1, false);
             // The sort column is changed after the table was built, so the sort keys have to be
             // worked out again before printing.
             etat_.ColonneTri = kTriMoyenne;
             TableauMoyennesCalculerClesTri();
         },
         40, 1, 5, [&](const Lignes& l) {
             const Lignes donnees = ImpDuGenre(l, kLigneImpDonnee);
             const size_t fr = colonne(FR), lat = colonne(LAT);
             for (size_t i = 0; i < donnees.size(); ++i) {
                 SCOPED_TRACE(donnees[i].Libelle.Texte());
                 const bool sans = donnees[i].Libelle.Texte().rfind("SANS NOTE", 0) == 0, abs = donnees[i].Libelle.Texte().rfind("ABSENT", 0) == 0;
                 // With five lines, places 0 to 2 are the pupils with numbers, ranked 1 to 3 in
                 // that order, and places 3 and 4 are the two without. The order between those
                 // last two is left open.
                 EXPECT_EQ(sans || abs, i >= 3);
                 EXPECT_EQ(donnees[i].Rang.Texte(), i < 3 ? std::to_string(i + 1) : std::string());
                 if (abs) {
                     EXPECT_EQ(donnees[i].Cellules[fr].Texte(), ImpTexte(kNoteAbsent));
                     EXPECT_NE(donnees[i].StylesCellules[fr], kStyleItalique);
                 }
                 if (sans) {
                     EXPECT_EQ(donnees[i].Valeur1.Texte(), "");
                     EXPECT_EQ(donnees[i].Cellules[fr].Texte(), "") << "0xFFFE: nothing, not a dash";
                 }
                 if (sans || abs) {
                     EXPECT_EQ(donnees[i].Cellules[lat].Texte(), "-") << "0xFFFF: not in the Latin group";
                 }
             }
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        DemandeLignesMoyennes d;
        d.Selection = {classe};
        c.Preparer(d);
        // A failed ASSERT in a preparation lambda leaves just that lambda. Without this test the
        // loop would go on and print a table that is half prepared.
        if (::testing::Test::HasFatalFailure()) return;
        // The steps of Imprimer are written out here for two reasons: Imprimer would replace the
        // empty selection of the first case, and the columns per page must be forced between the
        // width calculation and the build.
        LignesImpressionCreer(table_);
        pages_ = {};
        pages_.LignesParPage = c.LignesParPage;
        info_ = {};
        if (d.Mesures.LargeurImprimable > 0) {
            bool tient = true;
            CalculerColonnesImpression(d.Mesures, info_, true, tient, d.Comparatif);
        }
        // A width of 100 would let the three columns share one page, so the count is forced to 1.
        // The case is recognised by the start of its name: renaming it would quietly remove the
        // cut, and the check on three pages would then fail.
        if (std::string(c.Nom).rfind("trois colonnes", 0) == 0) info_.ColonnesParPage = 1;
        ConstruireLignesImpressionMoyennes(d, pages_, info_, table_);
        const Lignes lignes = LignesImpressionLues(table_);
        EXPECT_EQ(pages_.NombrePages, c.Pages);
        // Pages are printed whole, so three pages of 40 give 120 lines and no page gives none.
        EXPECT_EQ(lignes.size(), c.Pages * c.LignesParPage);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpDonnee).size(), c.Donnees);
        c.Verifier(lignes);
    }
}

// Comparative mode: no class title line and no period lines, one line per class in name order.
TEST_F(LignesImpressionEcole, ModeComparatif) {
    std::vector<uint32_t> classes;
    // C2 is created before C1, so the order of creation differs from the order of names and the
    // sort below has something to do.
    for (const char* nom : {"C2", "C1"}) {
        ASSERT_TRUE(CreerClasse(nom));
        classes.push_back(NumeroCourant(UniteClasses()));
        NouveauService(francais, classes.back(), 0, p1);
    }
    classes.push_back(classe);
    TrierSelectionParNom(classes, false);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0], classe);  // "3A" < "C1" < "C2"
    EXPECT_LT(PositionDansIndex(UniteClasses(), classes[1], 2), PositionDansIndex(UniteClasses(), classes[2], 2));
    // Both period switches are on, yet no period line may be printed: the comparative mode has to
    // ignore them.
    ConteneurResultatsAffiche = PeriodesMoyennesAffichees = true;
    ModifierCouleurDeMetaMatiere(metaFR, 0x00336699);
    Construire(1, kPeriodeAnnee, false, classes);
    DemandeLignesMoyennes d;
    d.Selection = classes;
    d.Comparatif = true;
    const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(30, d);
    EXPECT_EQ(lignes[0].Genre, kLigneImpVide);
    EXPECT_TRUE(ImpDuGenre(lignes, kLigneImpRegroupement).empty());
    EXPECT_TRUE(ImpDuGenre(lignes, kLigneImpPeriodeEleve).empty());
    EXPECT_TRUE(ImpDuGenre(lignes, kLigneImpMoyennePeriode).empty());
    const std::vector<TLigneImpressionMoyennes> donnees = ImpDuGenre(lignes, kLigneImpDonnee);
    ASSERT_EQ(donnees.size(), 3u);
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage)) {
        // Lines are matched by label and not by place. The class names are distinct here, so each
        // table row finds its own printed line, and the ASSERT below protects the iterator before
        // it is read.
        const auto it = std::find_if(donnees.begin(), donnees.end(), [&](const TLigneImpressionMoyennes& x) { return x.Libelle.Texte() == l.Ligne.Libelle.Texte(); });
        ASSERT_NE(it, donnees.end());
        EXPECT_EQ(it->Valeur1.Texte(), ImpTexte(l.Ligne.Moyenne));
    }
    EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMoyenne)[0].Libelle.Texte(), TraduireCle("EcnAffResultatGroupeClasseMoyenneDesClasses"));
    EXPECT_EQ(ImpDuGenre(lignes, kLigneImpCoefficients)[0].Libelle.Texte(), TraduireCle("EcnAffResultatGroupeclasseMoyenneNomClasse"));
    // a reference subject has no coefficient: its cell empty on its colour, as the screen leaves it,
    // never a "0,00"
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    ASSERT_FALSE(colonnes.empty());
    const TLigneImpressionMoyennes& k = ImpDuGenre(lignes, kLigneImpCoefficients).at(0);
    for (size_t i = 0; i < colonnes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.Cellules[i].Texte(), "");
        EXPECT_EQ(k.FondsCellules[i], CouleurDeMetaMatiere(colonnes[i].MetaMatiere));
    }
}

// A column hidden at the class's level counts in no general average: the table's average is then
// partial and its pages say so; with every column counted it is whole.
TEST_F(LignesImpressionEcole, MoyenneGeneraleCompleteOuPartielle) {
    Construire(2, 1, false);
    Imprimer(30);
    ASSERT_FALSE(pages_.InfosColonnesPages.empty());
    // The switch is first seen as true on the untouched table, so the false expected further down
    // can come from nothing but the hidden column.
    EXPECT_TRUE(pages_.InfosColonnesPages[0].MoyenneGeneraleComplete);
    std::vector<uint32_t> numeros;
    const std::vector<TLigneTableauResultats> c = ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
    ASSERT_FALSE(c.empty());
    // The last column and the last number are the same record, as both lists were filled together.
    // The copy is changed first, then written over that record.
    TLigneTableauResultats x = c.back();
    x.Affichee = 0;
    ASSERT_TRUE(StockageAllerAuRecord(etat_.Colonnes.Table, numeros.back()));
    EnregistrementCourant<TLigneTableauResultats>(etat_.Colonnes.Table) = x;
    ASSERT_TRUE(StockageModifierRecord(etat_.Colonnes.Table));
    // Prints again without calling Construire, which would make the columns anew and bring the
    // hidden one back.
    Imprimer(30);
    ASSERT_FALSE(pages_.InfosColonnesPages.empty());
    for (const TypeInfosColonnes& i : pages_.InfosColonnesPages)
        EXPECT_FALSE(i.MoyenneGeneraleComplete);
}

// Cell styles and colours: an optional column's value at most 10 in parentheses and grey, the
// sub-services italic in pupil lines and bold italic in summary lines, the general columns bold in
// summary lines while the sub-services button is on; alternate lines on their colour, silver in
// black and white.
TEST_F(LignesImpressionEcole, StylesEtCouleursDesCellules) {
    Construire(2, 1, true);
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    for (bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc);
        DemandeLignesMoyennes d;
        d.Options.SousServices = true;
        d.Options.CouleurAlternee = 0x00ABCDEF;
        d.CouleursAlternees = true;
        d.NoirEtBlanc = noirEtBlanc;
        const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(40, d);
        const std::vector<TLigneImpressionMoyennes> donnees = ImpDuGenre(lignes, kLigneImpDonnee);
        ASSERT_EQ(donnees.size(), 3u);
        const TLigneImpressionMoyennes& moyenne = ImpDuGenre(lignes, kLigneImpMoyenne).at(0);
        // Records that a value in parentheses was met at least once. If the data held none, the
        // checks on the grey colour would never run and the test would pass without having tested
        // them.
        bool parentheses = false;
        for (size_t j = 0; j < colonnes.size(); ++j) {
            SCOPED_TRACE(j);
            for (const TLigneImpressionMoyennes& l : donnees) {
                const std::string t = l.Cellules[j].Texte();
                // Empty cells and dashes carry no mark, so neither the style nor the parentheses
                // rule is checked on them.
                if (t.empty() || t == "-") continue;
                EXPECT_EQ(l.StylesCellules[j], colonnes[j].Principale ? kStyleNormal : kStyleItalique);
                if (t.front() == '(') {
                    parentheses = true;
                    EXPECT_TRUE(colonnes[j].Facultatif);
                    EXPECT_EQ(l.CouleursCellules[j], 0x00808080u);
                }
            }
            if (!moyenne.Cellules[j].Texte().empty()) {
                EXPECT_EQ(moyenne.StylesCellules[j], colonnes[j].Principale ? kStyleGras : kStyleGrasItalique);
            }
            EXPECT_EQ(moyenne.FondsCellules[j], 0x00F0E1FFu);
        }
        EXPECT_TRUE(parentheses);
        // The alternate colour falls on the first and third pupil lines and the second stays
        // white. In black and white a fixed silver replaces the colour given in the options. The
        // first cell's background is compared too, since cells carry a background of their own
        // besides that of the line.
        const uint32_t alternee = noirEtBlanc ? 0x00C0C0C0 : 0x00ABCDEF;
        EXPECT_EQ(donnees[0].CouleurFond, alternee);
        EXPECT_EQ(donnees[0].FondsCellules[0], alternee);
        EXPECT_EQ(donnees[1].CouleurFond, 0x00FFFFFFu);
        EXPECT_EQ(donnees[2].CouleurFond, alternee);
        EXPECT_EQ(ImpDuGenre(lignes, kLigneImpCoefficients).at(0).CouleurLibelle, noirEtBlanc ? 0u : 0x00FF0000u);
    }
}

// Columns grouped under a super-subject: one grouping entry for each column of the page, each run of
// the group's columns named on its first column with its length, Latin in none. (The columns keep the
// display order: Maths and French meet only in the report-card layout.)
TEST_F(LignesImpressionEcole, RegroupementsDeLaPage) {
    GrouperSciences(false);
    Construire(2, 1, false);
    etat_.Colonnes.RegroupementBulletin = true;
    Imprimer(40);
    const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
    // With one column page, info_ after the build is that page's description, so its entries run
    // parallel to the displayed columns.
    ASSERT_EQ(info_.Regroupements.size(), colonnes.size());
    uint32_t couvertes = 0;
    for (size_t i = 0; i < info_.Regroupements.size(); ++i) {
        const TypeRegroupement& r = info_.Regroupements[i];
        SCOPED_TRACE(i);
        if (colonnes[i].Service == LAT) {
            EXPECT_EQ(r.SurMatiere, 0);
        }
        // A column outside a group keeps its entry, with no positive super-subject, so that
        // entries and columns stay aligned; such entries are passed over here.
        if (r.SurMatiere <= 0) continue;
        EXPECT_EQ(r.Nom, "Sciences");
        EXPECT_EQ(r.PremiereColonne, i);
        EXPECT_FALSE(r.Continue);
        couvertes += r.NombreColonnes;
    }
    // The lengths of the runs must add up to the two grouped columns. As these stand apart in the
    // display order, two runs of one column make up the 2.
    EXPECT_EQ(couvertes, 2u);
    // Turning the switch off empties the groupings at the next printout, without the averages
    // table being built again.
    etat_.Colonnes.RegroupementBulletin = false;
    Imprimer(40);
    EXPECT_TRUE(info_.Regroupements.empty());
}

// Every page size over classes of several sizes, plain or with each pupil's period sub-lines, with
// the footnote or not: each page opens on its seven title lines, every pupil is printed once, the
// footnote is the last line and the page total counts the lines written; where a page's body can
// hold them, a pupil's block never leaves its page and the summary ends the last page. (Pages too
// short for them go on under the titles of the next page.)
TEST_F(LignesImpressionEcole, ToutesLesTaillesDePage) {
    struct Cas {
        const char* Nom;
        bool Periodes, Asterisque;
    };
    const Cas cas[] = {{"simple", false, false}, {"sous-lignes de periodes", true, false}, {"note de bas de page", false, true},
                       {"periodes et note", true, true}};
    ASSERT_TRUE(JeuCoefficientsCreer(classe, "Renforce", 1));
    const uint32_t jeu = NumeroCourant(UniteJeuxCoefficients());
    ASSERT_TRUE(CoefficientGeneralCreer(francais, 0, jeu, classe, EmN(3), 2));
    // Remembers whether the pupil has the coefficient set at this moment, so that it is given or
    // taken away (number 0) just when a case differs from the one before. The state runs on from
    // one class size to the next.
    bool jeuDonne = false;
    // Counts the pupils added so far, and the loop tops the class up instead of starting again.
    // With the three of the school, the sizes tested are 3, 9 and 20 pupils.
    uint32_t ajoutes = 0;
    for (uint32_t eleves : {0u, 6u, 17u}) {
        for (; ajoutes < eleves; ++ajoutes) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            // Numbering from 100 keeps three digits throughout, so the names sort in the order the
            // pupils were created.
            e.Nom.Affecter("Z" + std::to_string(100 + ajoutes));
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            ASSERT_TRUE(CreerRelationClasseEleve(classe, NumeroCourant(UniteEleves()), 45900, 46200));
        }
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.Nom);
            if (c.Asterisque != jeuDonne) SurEnregistrement(UniteEleves(), C, [&] { EXPECT_TRUE(EleveAffecterJeu(c.Asterisque ? jeu : 0, 3)); });
            jeuDonne = c.Asterisque;
            ConteneurResultatsAffiche = true;
            PeriodesMoyennesAffichees = c.Periodes;
            if (c.Periodes) Construire(1, kPeriodeAnnee, false);
            else Construire(2, 1, false);
            const std::vector<LigneMoyennesLue> rangees = Lignes();
            const uint32_t n = uint32_t(std::count_if(rangees.begin(), rangees.end(), [](const LigneMoyennesLue& l) { return l.Ligne.Periode == 0; }));
            // A pupil's block is one line, or four when the three trimesters follow it.
            const uint32_t parEleve = c.Periodes ? 4 : 1;
            DemandeLignesMoyennes d;
            d.Options = {true, true, true};
            // The foot lines plus the average: 4, or 5 with the footnote. The figure is the same
            // with and without periods, since three period lines replace the median, highest and
            // lowest.
            const uint32_t resume = NombreLignesPied(false, d.Options) + 1;
            ASSERT_EQ(resume, c.Periodes ? 4u + c.Asterisque : 4u + c.Asterisque);
            // Eight is the smallest page that leaves one body line under the seven titles. Going
            // up to 40 also covers pages that hold a small class whole, so both cut and uncut
            // blocks are met.
            for (uint32_t parPage = 8; parPage <= 40; ++parPage) {
                SCOPED_TRACE(std::to_string(n) + " eleves, " + std::to_string(parPage) + " lignes par page");
                const uint32_t corps = parPage - 7;
                const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(parPage, d);
                ASSERT_EQ(lignes.size() % parPage, 0u);
                const size_t nombrePages = lignes.size() / parPage;
                EXPECT_EQ(pages_.NombrePages, nombrePages);
                uint32_t donnees = 0, moyennes = 0;
                for (size_t p = 0; p < nombrePages; ++p) {
                    const size_t debut = p * parPage;
                    EXPECT_EQ(lignes[debut].Genre, kLigneImpRegroupement) << "page " << p;
                    EXPECT_EQ(lignes[debut + 5].Genre, kLigneImpEnTete) << "page " << p;
                    EXPECT_EQ(lignes[debut + 6].Genre, kLigneImpCoefficients) << "page " << p;
                    for (size_t i = debut + 7; i < debut + parPage; ++i) {
                        const uint8_t g = lignes[i].Genre;
                        EXPECT_TRUE(g != kLigneImpRegroupement && g != kLigneImpEnTete && g != kLigneImpCoefficients) << "line " << i;
                        if (g == kLigneImpDonnee) {
                            ++donnees;
                            EXPECT_EQ(moyennes, 0u) << "a pupil after the summary, line " << i;
                            // A block can be kept whole only if the body has room for it, with one
                            // more line counted when there is a footnote. For periods with a
                            // footnote that is 4 + 1 = 5 body lines, so the rule is checked from
                            // 12 lines per page upwards.
                            if (parEleve + c.Asterisque <= corps) {
                                // The block's last line is i + parEleve - 1. On an 11-line page a
                                // pupil at index 7 with three sub-lines ends at index 10: 7 + 4 =
                                // 11 is just allowed.
                                ASSERT_LE(i + parEleve, debut + parPage) << "a pupil's block leaves its page, line " << i;
                            }
                        }
                        if (g == kLigneImpMoyenne) {
                            ++moyennes;
                            // The summary is held to the last page from the size where it fits in
                            // one body: 11 lines per page without the footnote, 12 with it. On
                            // shorter pages it may be cut, and its place is not checked.
                            if (resume <= corps) {
                                EXPECT_EQ(p + 1, nombrePages) << "the summary is on the last page";
                            }
                        }
                    }
                }
                // each pupil's sub-lines follow him, under the titles of the next page when they must
                size_t sousLignes = 0;
                for (size_t i = 0; i < lignes.size(); ++i) {
                    if (lignes[i].Genre != kLigneImpDonnee) continue;
                    size_t j = i + 1;
                    for (uint32_t k = 1; k < parEleve; ++k, ++j) {
                        // An index that is a multiple of the page height is the top of a page,
                        // where seven title lines stand first. With 8 lines per page a pupil at 7
                        // has sub-lines at 15, 23 and 31, one under the titles of each following
                        // page.
                        if (j % parPage == 0) j += 7;
                        ASSERT_LT(j, lignes.size());
                        EXPECT_EQ(lignes[j].Genre, kLigneImpPeriodeEleve) << "line " << j;
                        ++sousLignes;
                    }
                }
                EXPECT_EQ(donnees, n);
                EXPECT_EQ(moyennes, 1u);
                EXPECT_EQ(sousLignes, n * (parEleve - 1));
                // The walk above counted the sub-lines found behind their pupils. The same total
                // over the whole printout shows that none stands elsewhere: for 20 pupils both
                // must be 60.
                EXPECT_EQ(ImpDuGenre(lignes, kLigneImpPeriodeEleve).size(), n * (parEleve - 1));
                EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMoyennePeriode).size(), parEleve - 1);
                EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMediane).size(), c.Periodes ? 0u : 1u);
                EXPECT_EQ(ImpDuGenre(lignes, kLigneImpAsterisque).size(), c.Asterisque ? 1u : 0u);
                if (c.Asterisque) {
                    EXPECT_EQ(lignes.back().Genre, kLigneImpAsterisque);
                }
            }
        }
    }
}

// The first heading line: the period's title, each column's name in its style, and with the
// teachers' names the column's teacher, a second teacher of its sub-services, or their count beyond two.
TEST_F(LignesImpressionEcole, LigneDesMatieresEtDesProfesseurs) {
    // Builds the table again on each call, so a teacher or sub-service changed in between shows up
    // in the heading line returned.
    const auto enTete = [&](bool sousServices) {
        Construire(2, 1, sousServices);
        DemandeLignesMoyennes d;
        d.NomsProfesseurs = true;
        d.Options.SousServices = sousServices;
        return ImpDuGenre(Imprimer(40, d), kLigneImpEnTete).at(0);
    };
    const auto position = [&](uint32_t service) {
        const std::vector<TLigneTableauResultats> c = ColonnesAfficheesTableauResultats();
        return size_t(std::find_if(c.begin(), c.end(), [&](const TLigneTableauResultats& x) { return x.Service == service; }) - c.begin());
    };
    // Works on a copy of the service just moved to, changes its teacher and stores it. The change
    // reaches the printed heading at the next build and not before.
    const auto professeur = [&](uint32_t service, uint32_t p) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        Service s = ServiceCourant();
        s.Professeur = p;
        ASSERT_TRUE(ModifierService(s));
    };
    std::string periode;
    RecupererNomPeriode(1, periode);

    TLigneImpressionMoyennes l = enTete(false);
    EXPECT_EQ(l.Libelle.Texte(), TraduireCle("EcnDevoirPeriode") + " : " + periode);
    EXPECT_EQ(l.CellulesProfesseur[position(MA)].Texte(), FormaterNomPrenomProfesseur(p1, true, false));
    EXPECT_EQ(l.CellulesProfesseur[position(LAT)].Texte(), FormaterNomPrenomProfesseur(p2, true, false));
    EXPECT_FALSE(l.DeuxProfesseurs[position(MA)]) << "both sub-services with the subject's teacher";
    EXPECT_EQ(l.StylesCellules[position(MA)], kStyleNormal) << "the sub-services button off";

    professeur(MAO, p2);
    l = enTete(false);
    // The service itself still has its first teacher, who stays in the first cell; the other
    // teacher, met through a sub-service, goes to the second cell and raises the flag for two
    // names.
    EXPECT_EQ(l.CellulesProfesseur[position(MA)].Texte(), FormaterNomPrenomProfesseur(p1, true, false));
    EXPECT_EQ(l.CellulesProfesseur2[position(MA)].Texte(), FormaterNomPrenomProfesseur(p2, true, false));
    EXPECT_TRUE(l.DeuxProfesseurs[position(MA)]);

    // three teachers over the sub-services: their count instead of a name
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    // These steps lean on the current record: each creation leaves its new record current, and the
    // number is read from there. The new sub-service gets the third teacher, so the column now
    // counts three different ones and prints "3" with a word, with the two-name flag down again.
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
    const uint32_t maths = ServiceCourant().Matiere;
    ASSERT_TRUE(CreerSousMatiere(maths, "Pratique"));
    ASSERT_TRUE(CreerSousService(MA, NumeroCourant(UniteSousMatieres()), EmN(1)));
    professeur(NumeroCourant(UniteServices()), p3);
    l = enTete(false);
    EXPECT_EQ(l.CellulesProfesseur[position(MA)].Texte(), "3 " + TraduireCle("TvlAffServiceCoEnseignants"));
    EXPECT_FALSE(l.DeuxProfesseurs[position(MA)]);

    // the sub-services shown with their button: the general columns bold, the sub-services italic
    l = enTete(true);
    EXPECT_EQ(l.StylesCellules[position(MA)], kStyleGras);
    EXPECT_EQ(l.StylesCellules[position(FR)], kStyleGras);
    EXPECT_EQ(l.StylesCellules[position(MAE)], kStyleItalique);
    EXPECT_EQ(l.CellulesProfesseur[position(MAO)].Texte(), FormaterNomPrenomProfesseur(p2, true, false));

    // the year as the mean of its periods: the scheme's name, the class's scheme and "Services"
    ConteneurResultatsAffiche = true;
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    TableauMoyennesConstruire(std::vector<uint32_t>{classe}, true);
    l = ImpDuGenre(Imprimer(40), kLigneImpEnTete).at(0);
    EXPECT_EQ(l.Libelle.Texte(), TraduireCle("EcnPeriodeAnnee3Trimestres"));
    EXPECT_EQ(l.Valeur1.Texte(), TraduireCle("TvlImpResultatMoyenneTrimestres"));
    EXPECT_EQ(l.Valeur2.Texte(), TraduireCle("EcnAffResultatGroupeClasseMoyenneServices"));
}

// The names column by the screen's title choice: the name, the national number, the position by
// average (index 4) among the pupils: with the year's periods deployed too, whose rows take no place.
TEST_F(LignesImpressionEcole, TitreDesLignesSelonLeChoix) {
    std::vector<uint32_t> tous;
    // The numbers are collected first and the pupils changed in a second loop, so the table is not
    // modified while it is being walked. The callback returns false to carry on to the next
    // record.
    ParcourirNumeros(UniteEleves().Table(), [&] {
        tous.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        return false;
    });
    for (uint32_t e : tous) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        Eleve x = EleveCourant();
        // The national number is made from the record number, so the expected text can be formed
        // from the row's Ressource alone, without reading the pupil again.
        x.NumeroNational.Affecter("INE" + std::to_string(e));
        ASSERT_TRUE(UniteEleves().Modifier(&x, CM_MODIFIER_ELEVE));
    }
    struct Cas {
        const char* Nom;
        uint8_t Mode;
        uint32_t Periode;
        bool Deploye;
    };
    for (const Cas& k : {Cas{"first trimester", 2, 1, false}, Cas{"the year deployed", 1, kPeriodeAnnee, true}}) {
        SCOPED_TRACE(k.Nom);
        ConteneurResultatsAffiche = PeriodesMoyennesAffichees = k.Deploye;
        Construire(k.Mode, k.Periode, false);
        // The pupils in order of average, without their period rows. If those rows stayed in, each
        // pupil of the deployed year would push the following ones several places down.
        std::vector<LigneMoyennesLue> parMoyenne;
        for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesMoyenne))
            if (l.Ligne.Periode == 0) parMoyenne.push_back(l);
        // The title choice is a global that outlives the test, so the value found is kept here and
        // put back after the three choices have been tried.
        const uint8_t choix = ChoixTitreMoyennes;
        for (uint8_t c : {0, 1, 2}) {
            SCOPED_TRACE(int(c));
            ChoixTitreMoyennes = c;
            const std::vector<TLigneImpressionMoyennes> donnees = ImpDuGenre(Imprimer(40), kLigneImpDonnee);
            std::vector<LigneMoyennesLue> rangees;
            for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
                if (l.Ligne.Periode == 0) rangees.push_back(l);
            // Guards against an empty table, for which the comparison loop below would pass
            // without checking a line.
            ASSERT_GE(rangees.size(), 3u);
            ASSERT_EQ(donnees.size(), rangees.size());
            for (size_t i = 0; i < donnees.size(); ++i) {
                const TLigneTableauMoyennes& r = rangees[i].Ligne;
                // Positions start at 1: the pupil with the best place in the average index gets 1
                // whatever line he is printed on, since the printout itself stays in display
                // order.
                const size_t position = size_t(std::find_if(parMoyenne.begin(), parMoyenne.end(),
                                                            [&](const LigneMoyennesLue& x) { return x.Ligne.Ressource == r.Ressource; }) -
                                               parMoyenne.begin()) + 1;
                const std::string attendu = c == 0 ? r.Libelle.Texte() : c == 1 ? "INE" + std::to_string(r.Ressource) : std::to_string(position);
                EXPECT_EQ(donnees[i].Libelle.Texte(), attendu);
            }
        }
        ChoixTitreMoyennes = choix;
    }
}

// The groups' view: the group's title line, each pupil's class in the second column, one fixed
// column more, the group's average line.
TEST_F(LignesImpressionEcole, VueDesGroupes) {
    VueRessourceCourante = 4;
    // The view is switched before this call, so the numbers given are read as groups. The same
    // group is then set as the selection, which would otherwise default to the class.
    Construire(2, 1, false, {groupe});
    DemandeLignesMoyennes d;
    d.Selection = {groupe};
    d.Mesures = {100, 1, 10};
    const std::vector<TLigneImpressionMoyennes> lignes = Imprimer(40, d);
    EXPECT_EQ(info_.LargeursFixes, (std::vector<int32_t>{21, 6}));
    EXPECT_EQ(lignes[0].Libelle.Texte(), TraduireCle("EcnAffResultatGroupeClasseMoyenneGroupe") + " : LATIN");
    const std::vector<TLigneImpressionMoyennes> donnees = ImpDuGenre(lignes, kLigneImpDonnee);
    // Two of the class's three pupils belong to the group, and the count in front of the pupils'
    // label on the coefficients line has to agree with these two lines.
    ASSERT_EQ(donnees.size(), 2u);
    for (const TLigneImpressionMoyennes& l : donnees) EXPECT_EQ(l.Valeur1.Texte(), "3A");
    EXPECT_EQ(ImpDuGenre(lignes, kLigneImpCoefficients).at(0).Libelle.Texte(), "2 " + TraduireCle("TvlConstEleves"));
    EXPECT_EQ(ImpDuGenre(lignes, kLigneImpMoyenne).at(0).Libelle.Texte(), TraduireCle("EcnImpResultatClasseMoyenneDuGroupe"));
}

// The option panels' combos: 1 to 99; the two modes of the page shown.
TEST_F(LignesImpressionEcole, CombosDesOptions) {
    QComboBox nombres, modes;
    // The second argument is a place in the list and not the number shown: 4 selects the fifth
    // entry, "5".
    RemplirComboNombres(&nombres, 4);
    ASSERT_EQ(nombres.count(), 99);
    EXPECT_EQ(nombres.itemText(0), "1");
    EXPECT_EQ(nombres.itemText(98), "99");
    EXPECT_EQ(nombres.currentIndex(), 4);
    // The page shown is a global, changed for the three cases and put back at the end for the
    // tests that follow.
    const uint8_t page = PageResultatsCourante;
    const struct {
        uint8_t Page;
        const char *Tableau, *Comparatif;
    } cas[] = {{1, "TvlImpResultatMoyenneCBoxModeImpressionTabProf", "TvlImpResultatMoyenneCBoxModeImpressionTabCompProf"},
               {2, "TvlImpResultatMoyenneCBoxModeImpressionTabClasse", "TvlImpResultatMoyenneCBoxModeImpressionTabCompClasse"},
               {3, "TvlImpResultatMoyenneCBoxModeImpressionTabGroupe", "TvlImpResultatMoyenneCBoxModeImpressionTabCompGroupe"}};
    for (const auto& c : cas) {
        PageResultatsCourante = c.Page;
        // The same combo is filled three times and must hold two entries each time, so filling it
        // has to replace the former entries and not add to them.
        RemplirComboModesImpression(&modes, 1);
        ASSERT_EQ(modes.count(), 2);
        EXPECT_EQ(modes.itemText(0), vcl::AnsiToQString(TraduireCle(c.Tableau)));
        EXPECT_EQ(modes.itemText(1), vcl::AnsiToQString(TraduireCle(c.Comparatif)));
        // The texts above are compared with the same translation lookup, so two empty strings
        // would match; this check makes sure there is a text to show.
        EXPECT_FALSE(modes.itemText(0).isEmpty());
        EXPECT_EQ(modes.currentIndex(), 1);
    }
    PageResultatsCourante = page;
}

} // namespace
