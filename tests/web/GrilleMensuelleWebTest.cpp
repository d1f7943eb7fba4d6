/*
 * Drives a monthly meal grid and the month and week picker through their public calls and through
 * simulated mouse and key events. Some tests call plain functions or an unshown grid; the others
 * mount the widget in a host window, click at computed cell positions and read back the selection,
 * the counters or the pixels. Test subclasses stand between the tests and the grid: they feed it
 * items when it rebuilds and record its requests. A grid column stands for a day and a meal, a row
 * for a week, and an evening is its day plus 0.5. Items therefore have to be set before the month
 * is chosen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>
#include <vector>

#include "Artefacts.h"
#include "foundation/DateHeure.h"
#include "web/PeriodeMensuelle.h"
#include "web/TableauMensuel.h"

namespace tvl {
namespace {

// A derived grid that keeps what the grid asks of it.
class TTableauMensuelEssai : public TTableauMensuel {
public:
    using TTableauMensuel::TTableauMensuel;
    // Items handed over at each rebuild. Fill it before ChangerDeMois or Rafraichir, since a later
    // change stays invisible until the next rebuild.
    std::vector<ElementTableauMensuel> AMettre;
    // One pair per save request, in call order: the meal (1 for lunch, 2 for dinner) and the full
    // mask of days for that meal.
    std::vector<std::pair<int, JoursTableauMensuel>> JoursEnregistres;
    int Saisies = 0, MisesAJour = 0;
    void RemplirElements() override {
        for (const auto& e : AMettre) AjouterElement(e);
    }
    void SaisirElement() override { ++Saisies; }
    void MettreAJourBoutons() override { ++MisesAJour; }
    void EnregistrerJoursActifs(int repas, JoursTableauMensuel jours) override { JoursEnregistres.push_back({repas, jours}); }
};

// Gives the two set-ups the tests share. List mode has 5 lines a day, no dinner and no check
// boxes, so one column a day; text mode has 6 lines, both meals and the boxes, so 14 columns for a
// full week. Adding 363 to 1 September 2026 ends the range on 30 August 2027, one day short of the
// end of that month.
ParametresTableauMensuel ParametresGrilleMensuelleEssai(bool modeListe) {
    ParametresTableauMensuel p;
    p.editable = true;
    p.premiereDate = EncoderDate(2026, 9, 1);
    p.derniereDate = p.premiereDate + 363;
    p.modeListe = modeListe;
    p.lignesParJour = modeListe ? 5 : 6;
    p.avecDiner = !modeListe;
    p.avecCoches = !modeListe;
    return p;
}

// Turns a cell's date into text a failed test can show. NumeroJour drops the fraction, so what is
// left is 0 at noon and 0.5 in the evening; the 0.25 threshold tells them apart without an exact
// floating-point comparison. 9 September plus 0.5 gives "09/09/2026 soir".
std::string DateGrilleEssai(TDateTime d) {
    return FormaterDateHeure("dd/mm/yyyy", d) + (d - NumeroJour(d) > 0.25 ? " soir" : "");
}

TEST(GrilleMensuelleWeb, SemainesDuMois) {
    struct Cas {
        int annee, mois, rangees;
    } const cas[] = {
        {2026, 3, 6},  // starts on a Sunday, 31 days
        {2027, 2, 4},  // starts on a Monday, February of 28 days
        {2026, 9, 5},  // a Tuesday, 30 days
        {2027, 8, 6},  // starts on a Sunday, 31 days
        {2024, 2, 5},  // a Thursday, 29 days
        {2021, 2, 4},  // a Monday, 28 days
    };
    // The row count is the number of Monday-to-Sunday weeks the month touches. March 2026 has 6
    // days of February before its 1st, and 6 + 31 = 37 days need 6 rows; February 2027 fills
    // exactly 4.
    for (const Cas& c : cas) EXPECT_EQ(RangeesTableauMensuel(c.annee, c.mois), c.rangees) << c.annee << "-" << c.mois;
}

TEST(GrilleMensuelleWeb, LargeursDesColonnes) {
    struct Cas {
        int largeur, colonnes, barre;
        bool calcule;
        int colonne, premiere;
    } const cas[] = {
        {142, 14, 16, false, 0, 0},   // nothing left
        {143, 14, 16, true, 50, 126},  // one pixel: the 50 minimum
        {800, 14, 16, true, 50, 125},  // narrow: every column 50 wide
        {1200, 7, 16, true, 149, 119},
        {1200, 14, 16, true, 73, 133},
        {1200, 20, 16, true, 73, 133},  // at most 14 columns counted
    };
    for (const Cas& c : cas) {
        int colonne = 0, premiere = 0;
        EXPECT_EQ(LargeursTableauMensuel(c.largeur, c.colonnes, c.barre, colonne, premiere), c.calcule) << c.largeur;
        // When the function returns false there is no layout to compare, so the two widths are
        // checked just for the cases that give one.
        if (!c.calcule) continue;
        EXPECT_EQ(colonne, c.colonne) << c.largeur << " " << c.colonnes;
        EXPECT_EQ(premiere, c.premiere) << c.largeur << " " << c.colonnes;
    }
}

// A width that leaves no room for the day columns must not alter the layout in place. The
// threshold sits between 126 and 127 pixels once the scroll bar is taken off, the same limit as
// 142 and 143 with a bar of 16.
TEST(GrilleMensuelleWeb, LargeurTropEtroiteGardeLaDisposition) {
    TTableauMensuelEssai grille(nullptr, ParametresGrilleMensuelleEssai(false));
    grille.Redimensionner(1200);
    const int avant = grille.LargeurColonne();
    // The bar's width is read from the running style, so the limit holds whatever style the tests
    // run under.
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grille.Redimensionner(126 + barre);
    EXPECT_EQ(grille.LargeurColonne(), avant);
    grille.Redimensionner(127 + barre);
    EXPECT_EQ(grille.LargeurColonne(), 50);
}

TEST(GrilleMensuelleWeb, DatesDesCellules) {
    TTableauMensuelEssai grille(nullptr, ParametresGrilleMensuelleEssai(false));
    grille.ChangerDeMois(2026, 9);  // starts on a Tuesday
    struct Cas {
        int colonne, rangee;
        const char* date;
    } const cas[] = {
        {1, 1, "31/08/2026"},       {2, 1, "31/08/2026 soir"}, {3, 1, "01/09/2026"},
        {0, 0, "31/08/2026"},       {0, 3, "31/08/2026"},      {14, 1, "06/09/2026 soir"},
        {13, 5, "04/10/2026"},      {5, 2, "09/09/2026"},
    };
    // Column 0 gives the first date of the grid whatever the row, hence 31 August for row 3 too.
    // Elsewhere, column 13 is the lunch of day 7, and row 5 begins 28 days after 31 August, on 28
    // September; six more days give 4 October.
    for (const Cas& c : cas) EXPECT_EQ(DateGrilleEssai(grille.DateDeCellule(c.colonne, c.rangee)), c.date) << c.colonne << "," << c.rangee;
    struct CasColonne {
        int colonne, jour, repas;
    } const colonnes[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {14, 7, 2}};
    // With both meals shown, the day is (column - 1) / 2 + 1 and the meal (column - 1) % 2 + 1.
    // Column 14 gives day 7 and meal 2.
    for (const CasColonne& c : colonnes) {
        EXPECT_EQ(grille.JourDeColonne(c.colonne), c.jour) << c.colonne;
        EXPECT_EQ(grille.RepasDeColonne(c.colonne), c.repas) << c.colonne;
    }

    // dinner alone: one column a day, dated the day plus one half
    grille.DefinirAffichageRepas(false, true);
    EXPECT_EQ(grille.ColonnesParJour(), 1);
    // The meal number stays 2 though dinner now sits in the first column: it names the meal, not
    // the position within the day.
    EXPECT_EQ(grille.RepasDeColonne(1), 2);
    EXPECT_EQ(DateGrilleEssai(grille.DateDeCellule(2, 1)), "01/09/2026 soir");
    grille.DefinirAffichageRepas(true, false);
    EXPECT_EQ(grille.RepasDeColonne(7), 1);
    EXPECT_EQ(DateGrilleEssai(grille.DateDeCellule(7, 2)), "13/09/2026");
}

TEST(GrilleMensuelleWeb, JoursAffichesChoisis) {
    auto p = ParametresGrilleMensuelleEssai(false);
    // Bit n stands for day n with Monday as 1, so bit 0 is not a day. The same numbering serves
    // the lunch and dinner masks.
    p.joursAffiches = (1 << 1) | (1 << 3) | (1 << 5);  // Monday, Wednesday, Friday
    TTableauMensuelEssai grille(nullptr, p);
    grille.ChangerDeMois(2026, 9);
    // Three days of two meals make 6 columns, and hidden days leave no gap: column 3 is the lunch
    // of the second day shown, Wednesday 2 September, and column 6 the dinner of the third, Friday
    // 4.
    EXPECT_EQ(grille.NombreColonnesDonnees(), 6);
    EXPECT_EQ(DateGrilleEssai(grille.DateDeCellule(3, 1)), "02/09/2026");
    EXPECT_EQ(DateGrilleEssai(grille.DateDeCellule(6, 1)), "04/09/2026 soir");
}

TEST(GrilleMensuelleWeb, MoisBornesALaPeriode) {
    TTableauMensuelEssai grille(nullptr, ParametresGrilleMensuelleEssai(false));
    struct Cas {
        int annee, mois;
        const char* premier;
        int rangees;
    } const cas[] = {
        {2026, 1, "01/09/2026", 5}, {2025, 12, "01/09/2026", 5}, {2028, 1, "01/08/2027", 6},
        {2027, 9, "01/08/2027", 6}, {2027, 2, "01/02/2027", 4},
    };
    // A month before the range falls back to September 2026, one after it to August 2027, and one
    // inside is kept. The third argument is 3 each time, yet no week is selected afterwards.
    // RowCount exceeds the weeks by one, for the title row.
    for (const Cas& c : cas) {
        grille.ChangerDeMois(c.annee, c.mois, 3);
        EXPECT_EQ(DateGrilleEssai(grille.PremierJour()), c.premier) << c.annee << "-" << c.mois;
        EXPECT_EQ(grille.RangeesSemaines(), c.rangees);
        EXPECT_EQ(grille.RowCount(), c.rangees + 1);
        EXPECT_EQ(grille.SemaineSelectionnee(), 0);
    }
}

TEST(GrilleMensuelleWeb, LignesDuModeListe) {
    auto p = ParametresGrilleMensuelleEssai(true);
    p.lignesParJour = 2;
    TTableauMensuelEssai grille(nullptr, p);
    grille.Rafraichir();
    const TDateTime d = EncoderDate(2026, 10, 5);
    struct Cas {
        double debut, fin;
        int ligne;
    } const cas[] = {
        {0, 2, 1},   // three days on line 1
        {1, 1, 2},   // the second day takes line 2
        {2, 3, 2},   // line 2 is free on the third day
        {1, 1, 0},   // the second day is full: none
        {0, 3, 0},
        {4, 4, 1},
    };
    // The order of the cases matters, as each successful call takes a line that later calls find
    // occupied. Both ends of the span are included, and the same line must be free on all its
    // days: days 0 to 3 get 0 because day 1 has both lines taken. A result of 0 means that nothing
    // was found.
    for (const Cas& c : cas) EXPECT_EQ(grille.AllouerLigne(d + c.debut, d + c.fin), c.ligne) << c.debut << "-" << c.fin;
    struct CasPlein {
        double jour;
        bool plein;
    } const pleins[] = {{0, false}, {1, true}, {2, true}, {3, false}, {1.5, false}, {4, false}, {400, false}};
    // Day 0 still has a free line, which shows that the refused span from 0 to 3 reserved nothing
    // there. Day 1.5 is the evening of a full noon and is counted apart from it. Day 400 lies past
    // the end of the range and answers false.
    for (const CasPlein& c : pleins) EXPECT_EQ(grille.JourComplet(d + c.jour), c.plein) << c.jour;

    // with no selection the first full half-day stops the move
    TDateTime bloque = 0;
    // The end of the span is passed before its start. From d to d + 3 the first full day is d + 1,
    // reported through the first argument.
    EXPECT_FALSE(grille.PeutDeplacer(bloque, d + 3, d));
    EXPECT_EQ(DateGrilleEssai(bloque), "06/10/2026");
    bloque = 0;
    EXPECT_TRUE(grille.PeutDeplacer(bloque, d + 0.5, d));
    // On success the first argument still holds the 0 it was given, so a caller must look at the
    // result before the date.
    EXPECT_EQ(bloque, 0);
}

// An item moved onto days it already occupies must not be stopped by itself. With a single line
// per day, any occupied day is full, so the answer depends entirely on whose line it is.
TEST(GrilleMensuelleWeb, DeplacementDansSonAncienneEtendue) {
    auto p = ParametresGrilleMensuelleEssai(true);
    p.lignesParJour = 1;
    TTableauMensuelEssai grille(nullptr, p);
    const TDateTime d = EncoderDate(2026, 10, 5);
    ElementTableauMensuel e;
    e.objet = 7;
    e.debut = d;
    e.fin = d + 2;
    e.date = d;
    e.ligne = 1;
    grille.AMettre = {e};
    grille.Rafraichir();
    ASSERT_EQ(grille.AllouerLigne(d, d + 2), 1);
    grille.DefinirObjetSelectionne(7);
    TDateTime bloque = 0;
    // Days d + 1 and d + 2 are full, but by object 7 itself, which is selected and covers d to d +
    // 2, so they do not block.
    EXPECT_TRUE(grille.PeutDeplacer(bloque, d + 2, d + 1));
    // This takes the one line of d + 3, outside the item's span, so the next move is refused on 8
    // October.
    ASSERT_EQ(grille.AllouerLigne(d + 3, d + 3), 1);
    EXPECT_FALSE(grille.PeutDeplacer(bloque, d + 3, d + 1));
    EXPECT_EQ(DateGrilleEssai(bloque), "08/10/2026");
    // Without a selection the same span as before has no exemption, and the first full day, 6
    // October, stops the move.
    grille.DefinirObjetSelectionne(0);
    EXPECT_FALSE(grille.PeutDeplacer(bloque, d + 2, d + 1));
    EXPECT_EQ(DateGrilleEssai(bloque), "06/10/2026");
}

// The grid shown in a host of the menus screen's width, on September 2026.
struct GrilleMontreeEssai {
    // Owns the grid as well, through Qt's parent link: the raw pointer below is valid as long as
    // this host and must not be deleted by hand.
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
    TTableauMensuelEssai* grille;
    explicit GrilleMontreeEssai(const ParametresTableauMensuel& p, std::vector<ElementTableauMensuel> elements) {
        hote->resize(1250, 720);
        grille = new TTableauMensuelEssai(hote.get(), p);
        // Set before ChangerDeMois, whose rebuild reads it.
        grille->AMettre = std::move(elements);
        grille->ChangerDeMois(2026, 9);
        grille->setGeometry(0, 0, 1250, 720);
        hote->show();
        grille->Redimensionner(1250);
        // Lets the pending show and layout events run, so that the cell rectangles and the images
        // taken next match what is displayed.
        QApplication::processEvents();
    }
    // Turns a cell and an offset from its top into a point for the mouse. The clicks in the tests
    // use a 16-pixel day band followed by lines of 17 pixels: line n begins at 16 + 17 * (n - 1),
    // and 3 more pixels land inside it.
    QPoint Point(int col, int row, int dy, int dx = 30) const {
        vcl::TRect r;
        grille->RectangleCellule(col, row, r);
        return QPoint(r.Left + dx, r.Top + dy);
    }
};

// Makes an item of a single half-day, its start and end equal to its date; a longer stay has to
// set those two itself. Odd lines are marked published and even ones not, so a test with several
// lines shows both states.
ElementTableauMensuel ElementEssai(uint32_t objet, TDateTime date, int ligne, const std::string& titre,
                                   const std::string& texte) {
    ElementTableauMensuel e;
    e.objet = objet;
    e.date = e.debut = e.fin = date;
    e.ligne = ligne;
    e.titre = titre;
    e.texte = texte;
    e.publie = ligne % 2 == 1;
    return e;
}

TEST(GrilleMensuelleWeb, ClicDansUneCelluleEnModeTexte) {
    const TDateTime mercredi = EncoderDate(2026, 9, 9);
    std::vector<ElementTableauMensuel> elements;
    // The literal for the first dish is split because a hexadecimal escape takes as many hex
    // digits as follow it: the "e" of "es" would otherwise be read as part of the character code.
    const char* plats[] = {"Carottes r\xE2p\xE9" "es", "Poulet", "Riz", "Eau", "Tarte", "Comt\xE9"};
    // A meal of several lines is one item per line sharing the object number, so a click on any
    // line of the lunch finds 42.
    for (int l = 1; l <= 6; ++l) elements.push_back(ElementEssai(42, mercredi, l, "Menu du mercredi", plats[l - 1]));
    elements.push_back(ElementEssai(43, mercredi + 0.5, 1, "Soir", "Soupe"));
    elements.push_back(ElementEssai(43, mercredi + 0.5, 2, "Soir", "Pain"));
    GrilleMontreeEssai g(ParametresGrilleMensuelleEssai(false), elements);
    auto* grille = g.grille;
    // Wednesday 9th: day 3, lunch column 5, second week
    struct Cas {
        int col, row, dy;
        int ligne;
        uint32_t objet;
    } const cas[] = {
        {5, 2, 5, 1, 42},     // the day band: line 1 and its item
        {5, 2, 16 + 17 * 2 + 3, 3, 42},
        {6, 2, 16 + 17 + 3, 2, 43},
        {6, 2, 16 + 17 * 4 + 3, 5, 0},  // past the dinner's lines
        {7, 2, 30, 1, 0},     // Thursday, no meal
    };
    for (const Cas& c : cas) {
        QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, g.Point(c.col, c.row, c.dy));
        EXPECT_EQ(grille->LigneSelectionnee(), c.ligne) << c.col << " " << c.dy;
        EXPECT_EQ(grille->ObjetSelectionne(), c.objet) << c.col << " " << c.dy;
        EXPECT_EQ(grille->SemaineSelectionnee(), c.row);
        EXPECT_TRUE(grille->SelectionValide());
    }
    QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, g.Point(5, 2, 5));
    QTest::qWait(20);
    const QString chemin = essai::DossierArtefacts() + "/grille-mensuelle-texte.png";
    ASSERT_TRUE(g.hote->grab().save(chemin));

    // a click in the weeks column keeps the week, clears the date and the object
    QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, g.Point(0, 3, 30));
    EXPECT_EQ(grille->ObjetSelectionne(), 0u);
    EXPECT_FALSE(grille->SelectionValide());

    // double click: the entry of the chosen day, then the grid rebuilt
    QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, g.Point(7, 2, 30));
    QTest::mouseDClick(grille->Client(), Qt::LeftButton, {}, g.Point(7, 2, 30));
    EXPECT_EQ(grille->Saisies, 1);
    // Enter on the selected cell asks for the entry just as the double click did; the key goes to
    // the grid itself, the mouse events to its client area.
    QTest::keyClick(grille, Qt::Key_Return);
    EXPECT_EQ(grille->Saisies, 2);
}

// Without the right to edit, a double click on an empty cell asks for nothing, while one on an
// existing item still opens it. The check boxes stay in place but are disabled.
TEST(GrilleMensuelleWeb, SansDroitSeulUnElementSeSaisit) {
    auto p = ParametresGrilleMensuelleEssai(false);
    p.editable = false;
    const TDateTime mercredi = EncoderDate(2026, 9, 9);
    GrilleMontreeEssai g(p, {ElementEssai(42, mercredi, 1, "Menu", "Poulet")});
    QTest::mouseDClick(g.grille->Client(), Qt::LeftButton, {}, g.Point(7, 2, 30));
    EXPECT_EQ(g.grille->Saisies, 0);
    QTest::mouseDClick(g.grille->Client(), Qt::LeftButton, {}, g.Point(5, 2, 20));
    EXPECT_EQ(g.grille->Saisies, 1);
    EXPECT_FALSE(g.grille->CocheDeColonne(1)->isEnabled());
}

TEST(GrilleMensuelleWeb, ClicEnModeListe) {
    const TDateTime lundi = EncoderDate(2026, 9, 7);
    auto e = ElementEssai(9, lundi, 2, "", "Sortie");
    // a stay from Saturday 12th to Tuesday 15th, on line 1: "..." at the week's end and start
    std::vector<ElementTableauMensuel> elements = {e};
    // One item per day covered, each placed by its own date but carrying the whole stay's start
    // and end. Only the 12th is marked as the beginning and the 15th as the end, so the pieces on
    // both sides of the Sunday-to-Monday break know that the stay goes on.
    for (int j = 12; j <= 15; ++j) {
        auto sejour = ElementEssai(11, EncoderDate(2026, 9, j), 1, "", "S\xE9jour");
        sejour.debut = EncoderDate(2026, 9, 12);
        sejour.fin = EncoderDate(2026, 9, 15);
        sejour.commenceIci = j == 12;
        sejour.finitIci = j == 15;
        // A TColor holds blue, green and red from the high byte to the low one: red is FF, green
        // CC and blue 66.
        sejour.couleur = 0x66CCFF;
        elements.push_back(sejour);
    }
    GrilleMontreeEssai g(ParametresGrilleMensuelleEssai(true), elements);
    auto* grille = g.grille;
    EXPECT_EQ(grille->ColonnesParJour(), 1);
    struct Cas {
        int dy;
        int ligne;
        uint32_t objet;
    } const cas[] = {{5, 1, 0}, {16 + 3, 1, 0}, {16 + 17 + 3, 2, 9}, {16 + 17 * 2 + 3, 3, 0}};
    for (const Cas& c : cas) {
        QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, g.Point(1, 2, c.dy));
        EXPECT_EQ(grille->LigneSelectionnee(), c.ligne) << c.dy;
        EXPECT_EQ(grille->ObjetSelectionne(), c.objet) << c.dy;
    }
    QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, g.Point(1, 2, 16 + 17 + 3));
    QTest::qWait(20);
    ASSERT_TRUE(g.hote->grab().save(essai::DossierArtefacts() + "/grille-mensuelle-liste.png"));
}

// A click on a box must save the mask of the whole meal, not just the day that changed, and leave
// the other meal alone.
TEST(GrilleMensuelleWeb, CasesDesColonnes) {
    auto p = ParametresGrilleMensuelleEssai(false);
    p.joursDejeuner = (1 << 1) | (1 << 2) | (1 << 4) | (1 << 5);  // Wednesday left out
    p.joursDiner = 0;
    GrilleMontreeEssai g(p, {});
    auto* grille = g.grille;
    // Column 5 is day 3's lunch, the Wednesday missing from the mask.
    QCheckBox* mercredi = grille->CocheDeColonne(5);
    ASSERT_NE(mercredi, nullptr);
    ASSERT_TRUE(mercredi->isVisible());
    EXPECT_FALSE(mercredi->isChecked());
    EXPECT_TRUE(grille->CocheDeColonne(1)->isChecked());
    EXPECT_FALSE(grille->CocheDeColonne(2)->isChecked());
    QTest::mouseClick(mercredi, Qt::LeftButton);
    ASSERT_EQ(grille->JoursEnregistres.size(), 1u);
    EXPECT_EQ(grille->JoursEnregistres[0].first, 1);
    // The other lunch days are kept: bits 1, 2, 4 and 5 make 54, and Wednesday's bit 3 adds 8 for
    // 62.
    EXPECT_EQ(grille->JoursEnregistres[0].second, p.joursDejeuner | (1 << 3));
    QTest::mouseClick(grille->CocheDeColonne(14), Qt::LeftButton);  // Sunday dinner
    ASSERT_EQ(grille->JoursEnregistres.size(), 2u);
    // Column 14 is day 7 and meal 2; the dinner mask was empty, so the saved one holds Sunday's
    // bit alone, 128.
    EXPECT_EQ(grille->JoursEnregistres[1], std::make_pair(2, JoursTableauMensuel(1 << 7)));
    QTest::qWait(20);
    ASSERT_TRUE(g.hote->grab().save(essai::DossierArtefacts() + "/grille-mensuelle-coches.png"));
}

// The weekday's name spans its lunch and dinner columns uncut: the line between them only runs in
// the band of "Midi" and "Soir"; between two days it runs the whole title.
TEST(GrilleMensuelleWeb, NomDuJourSansTraitEntreMidiEtSoir) {
    GrilleMontreeEssai g(ParametresGrilleMensuelleEssai(false), {});
    auto* grille = g.grille;
    const QImage image = grille->Client()->grab().toImage();
    // Counts the pure black pixels of one pixel column, from haut up to but not including bas. The
    // mask drops the alpha byte, which would otherwise keep opaque black from equalling 0.
    auto noirs = [&](int x, int haut, int bas) {
        int n = 0;
        for (int y = haut; y < bas; ++y) n += (image.pixel(x, y) & 0xFFFFFF) == 0;
        return n;
    };
    for (int jour = 1; jour <= 7; ++jour) {
        vcl::TRect midi, soir;
        grille->RectangleCellule(2 * jour - 1, 0, midi);
        grille->RectangleCellule(2 * jour, 0, soir);
        // The right edge of a cell is exclusive, so midi.Right is the first pixel of the dividing
        // line, and the next cell starts one line width further. The pixel counts below depend on
        // this.
        ASSERT_EQ(soir.Left, midi.Right + grille->ListLineWidth());
        const int bande = midi.Bottom - 20;
        // a few pixels of the name's letters may fall on it, never the line
        EXPECT_LT(noirs(midi.Right, midi.Top, bande), (bande - midi.Top) / 2) << "day " << jour;
        // The band is the bottom 20 pixels of the title, so an unbroken line there gives exactly
        // 20 black pixels.
        EXPECT_EQ(noirs(midi.Right, bande, midi.Bottom), 20) << "day " << jour << ", band of the halves";
        // The line after the dinner must be whole from the second pixel row down to the band,
        // hence the 1 taken off both the range and the expected count.
        EXPECT_EQ(noirs(soir.Right, soir.Top + 1, bande), bande - soir.Top - 1) << "after day " << jour;
        // each half keeps its check box at its own left edge
        EXPECT_EQ(grille->CocheDeColonne(2 * jour - 1)->x(), midi.Left + 2);
        EXPECT_EQ(grille->CocheDeColonne(2 * jour)->x(), soir.Left + 2);
    }
    ASSERT_TRUE(g.hote->grab().save(essai::DossierArtefacts() + "/grille-mensuelle-titres.png"));
}

// A derived grid that shades one day, as the menus grid shades the public holidays.
class TTableauMensuelFerieEssai : public TTableauMensuelEssai {
public:
    using TTableauMensuelEssai::TTableauMensuelEssai;
    // Set it before the month is chosen, since the shading is applied while the grid fills itself.
    TDateTime Ferie = 0;
    void RemplirElements() override {
        TTableauMensuelEssai::RemplirElements();
        // The callback receives each half-day with its colour by reference. Comparing day numbers
        // drops the fraction, so the lunch and the dinner of the chosen day are both shaded.
        ParcourirDemiJournees([this](TDateTime d, vcl::TColor& couleur) {
            if (NumeroJour(d) == NumeroJour(Ferie)) couleur = kCouleurFermeMensuelle;
        });
    }
};

TEST(GrilleMensuelleWeb, FondsDesCellules) {
    auto p = ParametresGrilleMensuelleEssai(false);
    p.joursDejeuner = kTousJoursTableauMensuel & ~(1 << 4);  // no lunch on Thursdays
    p.joursDiner = kTousJoursTableauMensuel & ~(1 << 4);
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
    hote->resize(1250, 720);
    auto* grille = new TTableauMensuelFerieEssai(hote.get(), p);
    grille->Ferie = EncoderDate(2026, 9, 15);
    // an item on the unchecked Thursday 17th: its cell stays white
    grille->AMettre = {ElementEssai(5, EncoderDate(2026, 9, 17), 1, "", "")};
    grille->ChangerDeMois(2026, 9);
    grille->setGeometry(0, 0, 1250, 720);
    hote->show();
    grille->Redimensionner(1250);
    QApplication::processEvents();
    const QImage image = grille->Client()->grab().toImage();
    struct Cas {
        int col, row;
        uint32_t rgb;
        const char* pourquoi;
    } const cas[] = {
        {1, 1, 0xE2E2E2, "31 August, before the range"},
        {2, 1, 0xE2E2E2, "its dinner"},
        {3, 1, 0xFFFFFF, "1 September, checked"},
        {7, 1, 0xF5F5F5, "Thursday 3rd, unchecked"},
        {8, 1, 0xF5F5F5, "its dinner"},
        {3, 3, 0xF5F5F5, "Tuesday 15th, shaded by the derived grid"},
        {4, 3, 0xF5F5F5, "its dinner"},
        {5, 3, 0xFFFFFF, "Wednesday 16th"},
        {7, 3, 0xFFFFFF, "Thursday 17th holds an item"},
        {8, 3, 0xF5F5F5, "its dinner holds none"},
    };
    for (const Cas& c : cas) {
        vcl::TRect r;
        grille->RectangleCellule(c.col, c.row, r);
        // Sampled 6 pixels in from the bottom right corner, clear of the dividing lines.
        EXPECT_EQ(image.pixel(r.Right - 6, r.Bottom - 6) & 0xFFFFFF, c.rgb) << c.pourquoi;
    }
}

// ---- The period picker --------------------------------------------------------------------------

TEST(PeriodeMensuelleWeb, ListeDesMois) {
    // August 2027 counts although the range ends on its 30th: a month is listed as soon as the
    // range reaches into it.
    const auto mois = MoisDePeriodeMensuelle(EncoderDate(2026, 9, 1), EncoderDate(2027, 8, 30));
    ASSERT_EQ(mois.size(), 12u);
    EXPECT_EQ(mois.front(), "Septembre 2026");
    EXPECT_EQ(mois[3], "D\xE9" "cembre 2026");
    EXPECT_EQ(mois[4], "Janvier 2027");
    EXPECT_EQ(mois.back(), "Ao\xFBt 2027");
    EXPECT_EQ(MoisDePeriodeMensuelle(EncoderDate(2026, 9, 1), EncoderDate(2026, 9, 30)).size(), 1u);
}

TEST(PeriodeMensuelleWeb, ListeDesSemaines) {
    struct Cas {
        int annee, mois;
        size_t nombre;
        const char *premiere, *derniere;
    } const cas[] = {
        {2027, 2, 4, "Du 1 f\xE9vr. au 7 f\xE9vr.", "Du 22 f\xE9vr. au 28 f\xE9vr."},   // the 1st a Monday
        {2026, 3, 6, "Du 23 f\xE9vr. au 1 mars", "Du 30 mars au 5 avr."},         // the 1st a Sunday
        {2026, 9, 5, "Du 31 ao\xFBt au 6 sept.", "Du 28 sept. au 4 oct."},
    };
    // The list runs from the week holding the 1st to the week holding the last day, so a week
    // astride two months is in both lists: "Du 28 sept. au 4 oct." closes September and opens
    // October.
    for (const Cas& c : cas) {
        const auto s = SemainesDePeriodeMensuelle(c.annee, c.mois);
        ASSERT_EQ(s.size(), c.nombre) << c.annee << "-" << c.mois;
        EXPECT_EQ(s.front(), c.premiere);
        EXPECT_EQ(s.back(), c.derniere);
    }
}

TEST(PeriodeMensuelleWeb, PeriodeBornee) {
    const TDateTime debut = EncoderDate(2026, 9, 1), fin = EncoderDate(2027, 8, 30);
    struct Cas {
        int annee, mois, semaine, annee2, mois2, semaine2;
    } const cas[] = {
        {2026, 8, 3, 2026, 9, 1}, {2020, 1, 2, 2026, 9, 1}, {2027, 9, 4, 2027, 8, 1},
        {2026, 9, 3, 2026, 9, 3}, {2027, 8, 2, 2027, 8, 2},
    };
    for (const Cas& c : cas) {
        int a = c.annee, m = c.mois, s = c.semaine;
        // The year, month and week are changed in place. A month outside the range goes to the
        // nearest end and its week to 1, since the old week belonged to another month: August
        // 2026, week 3, becomes September, week 1. Inside the range the week is kept.
        BornerPeriodeMensuelle(debut, fin, a, m, s);
        EXPECT_EQ(std::make_tuple(a, m, s), std::make_tuple(c.annee2, c.mois2, c.semaine2)) << c.annee << "-" << c.mois;
    }
}

struct PeriodeMontreeEssai {
    // Declared before the picker, so destroyed after it: members go in reverse order, and the
    // picker is gone before the host that holds its panels.
    std::unique_ptr<QWidget> ecran = std::make_unique<QWidget>();
    QWidget* hoteMois = new QWidget(ecran.get());
    QWidget* hoteSemaine = new QWidget(ecran.get());
    // Declared before the picker because the first callback arrives while the picker is being set
    // up. The callback captures this object's address, so the fixture must not be copied or moved.
    std::vector<std::tuple<int, int, int>> rappels;
    std::unique_ptr<TFichePeriodeMensuelle> fiche;
    PeriodeMontreeEssai(bool semaine, int annee, int mois, int sem) {
        ecran->resize(420, 30);
        hoteMois->setGeometry(2, 4, 175, 21);
        hoteSemaine->setGeometry(190, 4, 210, 21);
        // Without a week host the argument is null, and the week panel then stays in the picker.
        fiche = std::make_unique<TFichePeriodeMensuelle>(
            nullptr, hoteMois, semaine ? hoteSemaine : nullptr, EncoderDate(2026, 9, 1), EncoderDate(2026, 9, 1) + 363,
            annee, mois, sem, [this](int a, int m, int s) { rappels.emplace_back(a, m, s); });
        ecran->show();
        QApplication::processEvents();
    }
};

TEST(PeriodeMensuelleWeb, BoutonsEtListesALaSouris) {
    PeriodeMontreeEssai p(true, 2026, 9, 2);
    auto& f = *p.fiche;
    // Opening the picker already reports the period once, so a screen gets its first month without
    // a click.
    ASSERT_EQ(p.rappels.size(), 1u);
    EXPECT_EQ(p.rappels[0], std::make_tuple(2026, 9, 2));
    EXPECT_EQ(f.PanelPeriodeMensuelle->parentWidget(), p.hoteMois);
    EXPECT_EQ(f.ComboPeriodeMensuelle->currentText(), "Septembre 2026");
    EXPECT_EQ(f.ComboPeriodeHebdomadaire->currentIndex(), 1);
    ASSERT_TRUE(p.ecran->grab().save(essai::DossierArtefacts() + "/periode-mensuelle.png"));

    // "<" on the first month: nothing
    QTest::mouseClick(f.BoutonDecMois, Qt::LeftButton);
    // No callback either: a click that cannot change the period stays silent.
    EXPECT_EQ(p.rappels.size(), 1u);
    // ">": October, week 1
    QTest::mouseClick(f.BoutonIncMois, Qt::LeftButton);
    ASSERT_EQ(p.rappels.size(), 2u);
    EXPECT_EQ(p.rappels.back(), std::make_tuple(2026, 10, 1));
    EXPECT_EQ(f.ComboPeriodeHebdomadaire->currentText(), "Du 28 sept. au 4 oct.");
    EXPECT_EQ(f.ComboPeriodeHebdomadaire->count(), 5);
    QTest::mouseClick(f.BoutonIncSemaine, Qt::LeftButton);
    QTest::mouseClick(f.BoutonIncSemaine, Qt::LeftButton);
    EXPECT_EQ(p.rappels.back(), std::make_tuple(2026, 10, 3));
    QTest::mouseClick(f.BoutonDecSemaine, Qt::LeftButton);
    EXPECT_EQ(p.rappels.back(), std::make_tuple(2026, 10, 2));
    // with the keyboard in the month list: December, and the week back to the first
    f.ComboPeriodeMensuelle->setFocus();
    QTest::keyClick(f.ComboPeriodeMensuelle, Qt::Key_Down);
    QTest::keyClick(f.ComboPeriodeMensuelle, Qt::Key_Down);
    EXPECT_EQ(f.MoisChoisi(), 12);
    EXPECT_EQ(f.SemaineChoisie(), 1);
    EXPECT_EQ(f.ComboPeriodeHebdomadaire->currentIndex(), 0);
    // up to the last month, where ">" does nothing more
    for (int i = 0; i < 12; ++i) QTest::mouseClick(f.BoutonIncMois, Qt::LeftButton);
    EXPECT_EQ(std::make_pair(f.AnneeChoisie(), f.MoisChoisi()), std::make_pair(2027, 8));
    const size_t n = p.rappels.size();
    QTest::mouseClick(f.BoutonIncMois, Qt::LeftButton);
    EXPECT_EQ(p.rappels.size(), n);
}

TEST(PeriodeMensuelleWeb, EcranFermeAvantLeChoix) {
    // the host screen goes first and takes the moved panels with it; the picker then frees only itself
    PeriodeMontreeEssai p(true, 2026, 10, 1);
    // A QPointer turns null when its widget is destroyed, so the test can see that the panel went
    // with the host without touching freed memory.
    QPointer<QWidget> mois = p.fiche->PanelPeriodeMensuelle;
    p.ecran.reset();
    EXPECT_TRUE(mois.isNull());
    p.fiche.reset();
}

TEST(PeriodeMensuelleWeb, PeriodeRetenueEtPeriodeHorsBornes) {
    // The remembered period is shared by the pickers and outlives them, so the test sets it first
    // rather than depend on what ran before.
    PeriodeRetenue() = {2027, 3, 2};
    {
        // Zeros ask for the remembered period, here March 2027, week 2.
        PeriodeMontreeEssai p(false, 0, 0, 0);
        EXPECT_EQ(p.rappels.at(0), std::make_tuple(2027, 3, 2));
        EXPECT_EQ(p.fiche->PanelPeriodeHebdomadaire->parentWidget(), p.fiche.get());
        QTest::mouseClick(p.fiche->BoutonDecMois, Qt::LeftButton);
    }
    // The click went back to February and reset the week to 1, and both were remembered after the
    // picker was gone.
    EXPECT_EQ(PeriodeRetenue().mois, 2);
    EXPECT_EQ(PeriodeRetenue().semaine, 1);
    {
        // a period given is not remembered, and outside the range it is brought back
        PeriodeMontreeEssai p(true, 2030, 1, 3);
        EXPECT_EQ(p.rappels.at(0), std::make_tuple(2027, 8, 1));
        QTest::mouseClick(p.fiche->BoutonDecMois, Qt::LeftButton);
        EXPECT_EQ(p.rappels.back(), std::make_tuple(2027, 7, 1));
    }
    // Still February: the picker opened on a given period moved to July without touching the
    // remembered one.
    EXPECT_EQ(PeriodeRetenue().mois, 2);
}

} // namespace
} // namespace tvl
