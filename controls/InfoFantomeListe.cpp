/*
 * Shows a cell's text as a tooltip when its column is too narrow, and remembers the hinted cell
 * and list so that mouse moves inside that cell do no work. Leaving the cells, or reaching a text
 * that fits, clears both.
 */
#include "controls/InfoFantomeListe.h"

#include <QCursor>
#include <QPointer>
#include <QToolTip>

namespace tvl {

using namespace vcl;

namespace {
TListCoord derniere{0, 0};
// This cell's list: another list under the same cell (or one replacing a destroyed list) gives its
// own tooltip.
QPointer<QWidget> derniereListe;

int Retirer(TVyxStringList* liste) {
    liste->SetHint("");
    QToolTip::hideText();
    derniere = {0, 0};
    derniereListe = nullptr;
    return 0;
}
} // namespace

TListCoord DerniereCelluleInfoFantome() { return derniere; }

int AfficherInfoFantomeListe(TVyxStringList* liste, TShiftState, int x, int y, const TTexteCelluleListe& texte) {
    TInfosDessin i;
    liste->CalculerInfosDessin(i);
    const TListCoord c = liste->CalculerCelluleDuPoint(x, y, i);
    const int colonne = c.X + 1;
    // Turns the list's row, counted from 0 with the fixed rows, into a data row from 1: with one
    // fixed row, Y = 3 gives 3 and the title row gives 0, which is rejected below.
    const int ligne = c.Y - liste->FixedRows() + 1;
    if (!liste->ShowHint || c.X < 0 || colonne < 1 || ligne < 1) return Retirer(liste);
    if (derniere == TListCoord{colonne, ligne} && derniereListe == liste) return ligne;
    std::string nom;
    texte(colonne, ligne, nom);
    // Must follow the callback, which sets the hint measured here and the column name. In a column
    // of 100, a text of 96 gets no tooltip and one of 97 does.
    if (liste->Canvas().TextWidth(liste->Hint()) > liste->LireLargeurColonneNommee(nom) - 4) {
        QToolTip::showText(QCursor::pos(), AnsiToQString(liste->Hint()), liste->Client());
        derniere = {colonne, ligne};
        derniereListe = liste;
        return ligne;
    }
    return Retirer(liste);
}

int AfficherInfoFantomeListeTriee(TVyxSortedStringList* liste, TShiftState shift, int x, int y, const TTexteCelluleListe& texte) {
    return AfficherInfoFantomeListe(liste->Liste, shift, x, y, texte);
}

} // namespace tvl
