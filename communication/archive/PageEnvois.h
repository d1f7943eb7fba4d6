#pragma once
// What the pages of the letters and of the SMS sent over a period share: the page docked in the
// communication tab with the period panel on it, its blue bar and its level buttons, its list of
// rows by level (letters or SMS only, or a tree whose group rows a double click folds), the group
// rows' colours.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "controls/VclListe.h"

class QHBoxLayout;
class QWidget;

namespace tvl {

namespace vcl {
class TForm;
}

class TVyxPanel;
class TVyxSortedStringList;
class TVyxSpeedButton;

// The page's panel docked in the host and shown, the period panel in its place on the page; a
// period chosen becomes the school life's, then `actualiser` runs.
void PoserPageEnvois(QWidget* page, QWidget* hote, TVyxPanel* dates, std::function<void()> actualiser);
// The page's panel hidden and given back to its form, which waits among the open forms.
void RendrePageEnvois(QWidget* page, vcl::TForm* fiche);

template <class Fiche>
void LibererFicheEnvois(QPointer<Fiche>& fiche) {
    if (fiche) {
        DesinscrireFicheOuverte(fiche.data());
        delete fiche.data();
    }
    fiche = nullptr;
}

// The blue bar's colours on the widget, and its row of controls.
QHBoxLayout* PoserBandeauEnvois(QWidget* bandeau);
// The period panel's place in the bar.
TVyxPanel* CreerPanneauDatesEnvois(QWidget* parent, QHBoxLayout* rangee);
// A level button: its number as caption, one of the group of level buttons, `appliquer` on a click.
TVyxSpeedButton* CreerBoutonNiveauEnvois(QWidget* parent, const std::string& nom, int niveau, const std::string& bulle,
                                         std::function<void(int)> appliquer);

// The list: both scroll bars, rows of 19 pixels, several rows chosen, deletion asked by the key;
// the grid rows `existe` knows are the ones walked; the selection, the deletion and the double
// click handed on.
void PreparerListeEnvois(TVyxSortedStringList* liste, std::function<bool(int rangee)> existe, std::function<void()> selection,
                         std::function<void()> supprimer, std::function<void()> deplier);
// The grid rows of the list's selection, in its order; the list's fixed rows.
std::vector<int> RangeesSelectionneesEnvois(TVyxSortedStringList* liste);
int FixesEnvois(TVyxSortedStringList* liste);

// A cell's text on one line, its colours and weight; a column's title.
void DessinerCelluleEnvois(TVyxCustomList* liste, vcl::TRect& r, vcl::TColor fond, vcl::TColor encre, bool gras, const std::string& texte);
TDessinColonne TitreColonneEnvois(std::string cle);
// The colours of a row of that level (the group levels from 1, then `niveauFeuille` for the
// letters' or SMS' rows), chosen or not.
void CouleursLigneEnvois(int32_t niveau, int32_t niveauFeuille, bool choisie, vcl::TColor& fond, vcl::TColor& encre);

// The rows of a level mode: 0 the letters or SMS alone (the rows `feuille` says), else the levels
// down to that one, the groups above it expanded.
template <class Ligne, class Feuille>
void PoserNiveauEnvois(std::vector<Ligne>& lignes, int niveau, Feuille feuille) {
    for (Ligne& l : lignes) {
        if (niveau == 0) {
            l.Visible = feuille(l);
            l.Deplie = 1;
        } else {
            l.Visible = l.Niveau <= niveau;
            l.Deplie = l.Niveau < niveau;
        }
    }
}

template <class Ligne>
std::vector<size_t> IndicesVisiblesEnvois(const std::vector<Ligne>& lignes) {
    std::vector<size_t> v;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Visible) v.push_back(i);
    return v;
}

// The row shown at that grid row, null on the fixed rows and past the last.
template <class Ligne>
const Ligne* LigneDeRangeeEnvois(const std::vector<Ligne>& lignes, const std::vector<size_t>& visibles, int rangee, int fixes) {
    const int i = rangee - fixes;
    return i >= 0 && size_t(i) < visibles.size() ? &lignes[visibles[size_t(i)]] : nullptr;
}

// The expansion of the group row `i` inverted; the deeper rows that follow shown when it and every
// group row between are expanded.
template <class Ligne>
void BasculerDepliageEnvois(std::vector<Ligne>& lignes, size_t i, int32_t niveauFeuille);

// The same for the list's first selected row; false when none is chosen.
template <class Ligne>
bool DeplierPremiereChoisieEnvois(TVyxSortedStringList* liste, std::vector<Ligne>& lignes, const std::vector<size_t>& visibles,
                                  int32_t niveauFeuille) {
    const std::vector<int> rangees = RangeesSelectionneesEnvois(liste);
    const Ligne* choisie = rangees.empty() ? nullptr : LigneDeRangeeEnvois(lignes, visibles, rangees.front(), FixesEnvois(liste));
    if (!choisie) return false;
    BasculerDepliageEnvois(lignes, size_t(choisie - lignes.data()), niveauFeuille);
    return true;
}

template <class Ligne>
void BasculerDepliageEnvois(std::vector<Ligne>& lignes, size_t i, int32_t niveauFeuille) {
    Ligne& cliquee = lignes[i];
    cliquee.Deplie = cliquee.Deplie ? 0 : 1;
    std::vector<uint8_t> deplies(size_t(niveauFeuille) + 1, 1);
    deplies[size_t(cliquee.Niveau)] = cliquee.Deplie;
    for (size_t j = i + 1; j < lignes.size() && lignes[j].Niveau > cliquee.Niveau; ++j) {
        Ligne& l = lignes[j];
        bool visible = true;
        for (int32_t n = cliquee.Niveau; n < l.Niveau; ++n) visible = visible && deplies[size_t(n)];
        l.Visible = visible ? 1 : 0;
        if (l.Niveau < niveauFeuille) deplies[size_t(l.Niveau)] = l.Deplie;
    }
}

} // namespace tvl
