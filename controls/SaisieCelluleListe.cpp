/*
 * Edits a list cell in place: a field is laid over the cell, an input loop runs until the entry
 * ends, and the text is written back only when it is accepted. The caller's texte is both the
 * starting value and the result. Plain and password entry share SaisirSimple, while long text has
 * its own routine that sizes the field and scrolls the list. The field being edited is published
 * in ChampSaisieSimple or ChampSaisieTexte for the duration of the loop.
 */
#include "controls/SaisieCelluleListe.h"

#include <cmath>
#include <cstdlib>

namespace tvl {

using namespace vcl;

namespace {

TFont PoliceNoire(IListeCellules& liste) {
    TFont f = liste.PoliceCanevas();
    f.SetColor(clBlack);
    return f;
}

bool SaisirSimple(IListeCellules& liste, TTypeDonnee type, int colonne, int ligne, int longueurMax, bool selectionTout,
                  bool obligatoire, bool motDePasse, TTestToucheValidation test, TypeToucheDeValidation& touche,
                  std::string& texte) {
    // The QPointer turns null if the field is destroyed while the loop runs, hence the tests on
    // champ before its text is read.
    QPointer<TChampsSaisieSimple> champ = new TChampsSaisieSimple(liste.Controle(), false);
    champ->SetFont(PoliceNoire(liste));
    champ->TypeDonnee = type;
    champ->Obligatoire = obligatoire;
    champ->SetMaxLength(longueurMax);
    champ->SetText(texte);
    if (motDePasse) champ->SetPasswordChar('*');
    // A password is never preselected, even when the caller asks for full selection.
    champ->AutoSelect = selectionTout && !motDePasse;
    ChampSaisieSimple = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    const TRect r = liste.CalculerRectangleCellule(colonne, ligne);
    champ->setFixedHeight(std::max(0, liste.LireHauteurLigne(ligne) - 1));
    saisie::Placer(champ, r);
    if (champ->AutoSelect) champ->selectAll();
    else champ->deselect();
    const bool valide = saisie::Boucle(champ, champ, test, touche, [&] {
        // A mandatory cell left empty is cancelled, whatever ended it.
        if (champ && (FinSaisie & fsSortie) && champ->Obligatoire && champ->Valeur().empty()) FinSaisie = fsAbandonnee;
    });
    // The callback above can turn the ending into fsAbandonnee, so FinSaisie is checked as well as
    // the loop's result.
    const bool ok = valide && !(FinSaisie & fsAbandonnee);
    if (ok && champ) texte = champ->Valeur();
    delete champ.data();
    if (ChampSaisieSimple == nullptr || ChampSaisieSimple == champ) ChampSaisieSimple = nullptr;
    return ok;
}

} // namespace

bool SaisirDansCelluleListe(IListeCellules& liste, TTypeDonnee type, int colonne, int ligne, int longueurMax,
                            bool selectionTout, bool obligatoire, TTestToucheValidation test,
                            TypeToucheDeValidation& touche, std::string& texte) {
    return SaisirSimple(liste, type, colonne, ligne, longueurMax, selectionTout, obligatoire, false, test, touche, texte);
}

bool SaisirMotDePasseDansCelluleListe(IListeCellules& liste, TTypeDonnee type, int colonne, int ligne, int longueurMax,
                                      bool obligatoire, TTestToucheValidation test, TypeToucheDeValidation& touche,
                                      std::string& texte) {
    return SaisirSimple(liste, type, colonne, ligne, longueurMax, false, obligatoire, true, test, touche, texte);
}

bool SaisirTexteDansCelluleListe(IListeCellules& liste, int colonne, int ligne, int longueurMax, bool obligatoire,
                                 bool validerEnSortant, bool hauteurCellule, TTestToucheValidation test,
                                 TypeToucheDeValidation& touche, std::string& texte) {
    QPointer<TChampsSaisieTexte> champ = new TChampsSaisieTexte(liste.Controle());
    const TFont police = PoliceNoire(liste);
    champ->SetFont(police);
    champ->Obligatoire = obligatoire;
    champ->ValiderEnSortant = validerEnSortant;
    champ->MaxLength = longueurMax;
    champ->SetText(texte);
    TCanvas mesure;
    mesure.Font.Assign(police);
    const int w = mesure.TextWidth("w");
    // At least 1, since this width divides the estimate of the line count below.
    const int largeur = std::max(1, liste.LargeurColonneAffichee(colonne));
    TRect cellule = liste.CalculerRectangleCellule(colonne, ligne);
    // The height is either the cell's or an estimate that takes every character as wide as "w",
    // plus one spare line. With 200 characters, w = 8 and a column of 160, that is 200 * 8 / 160 +
    // 1 = 11 lines; a font height of 13 gives 15 * 11 = 165 pixels.
    const int hauteur = hauteurCellule ? cellule.Height()
                                       : (std::abs(police.Height()) + 2) *
                                             (static_cast<int>(std::lround(static_cast<double>(longueurMax) * w / largeur)) + 1);
    const int hauteurListe = liste.Controle()->height();
    // Scrolls one row at a time until the field fits. In a list 300 high with rows of 20, a field
    // of 165 at top 200 moves up 21 per turn and fits after four rows, at top 116.
    while (hauteur + cellule.Top > hauteurListe) {
        const int titre = liste.NombreLignesFixes() > 0 ? liste.LireHauteurLigne(0) + 1 : 0;
        // Stops once the cell has reached the title row; this also ends the loop for a field
        // taller than the list.
        if (titre >= cellule.Top) break;
        const int premiere = liste.PremiereLigneVisible();
        // The row about to leave the top gives the distance, so its height is read before the
        // first visible row changes.
        cellule.Top -= liste.LireHauteurLigne(premiere) + 1;
        liste.EcrirePremiereLigneVisible(premiere + 1);
    }
    cellule.Right += 1;
    cellule.Bottom = cellule.Top + hauteur;
    ChampSaisieTexte = champ;
    champ->TestTouche = test ? test : TesterToucheEntree;
    saisie::Placer(champ, cellule);
    liste.Controle()->repaint();
    const bool ok = saisie::Boucle(champ, champ, test, touche);
    // Another entry may have taken over ChampSaisieTexte during the loop; this one's text is then
    // dropped and the newer pointer left alone. The test must come before the delete, which sets
    // champ to null.
    const bool remplace = ChampSaisieTexte != champ;
    if (ok && champ && !remplace) texte = champ->Text();
    delete champ.data();
    if (!remplace) ChampSaisieTexte = nullptr;
    return ok && !remplace;
}

} // namespace tvl
