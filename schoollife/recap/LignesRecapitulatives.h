#pragma once
// What the recap list and the missed-meals recap share over their row tables: the class rows and
// their opening, the sort keys, the row walks, the pupil and class texts of a row, the class-row and
// totals colours and the lists' font and row height. A row type brings Eleve (0 on a class row),
// Classe, CleTri, SecondeCle and Visible.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListeTriee.h"
#include "foundation/ComparateursCles.h"
#include "foundation/LongSet.h"
#include "schoollife/recap/TableauLignesRecap.h"

namespace tvl {

inline constexpr vcl::TColor kFondClasseRecap = 0x00BBBF80; // RGB(128, 191, 187)
inline constexpr vcl::TColor kFondTotalRecap = 0x00F0E1FF;  // RGB(255, 225, 240)
inline constexpr vcl::TCursor kCurseurClasseRecap = 1;

// One class row per class of the pupil rows, made from its first pupil's row, shown; `ajouter`
// adds a pupil row's sums to its class row. A class row already there takes the sums.
template <class L, class Ajouter>
void CumulerParClasseRecap(TableauLignesRecap<L>& t, Ajouter ajouter) {
    std::map<uint32_t, size_t> lignesClasses; // class -> its class row
    const std::vector<size_t> ordre = t.OrdreClasses();
    for (size_t i : ordre)
        if (t.Ligne(i).Eleve == 0) lignesClasses[t.Ligne(i).Classe] = i;
    for (size_t i : ordre) {
        const L l = t.Lignes()[i];
        if (l.Eleve == 0) continue;
        if (auto it = lignesClasses.find(l.Classe); it != lignesClasses.end()) {
            ajouter(t.Ligne(it->second), l);
        } else {
            L c = l;
            c.Eleve = 0;
            c.Visible = 1;
            t.Ajouter(c);
            lignesClasses[l.Classe] = t.Nombre() - 1;
        }
    }
}

// The sort keys of every row. `valeur(ligne, elevesParClasse)` is the sorted column's value of a
// row (a class row's pupil column is its count of pupil rows). A class row sorts by its value; with
// cumulate a pupil row sorts by its class row's value, then its own; without, by its own, then by
// `seconde(ligne)`.
template <class L, class Valeur, class Seconde>
void PoserClesTriRecap(TableauLignesRecap<L>& t, bool cumul, Valeur valeur, Seconde seconde) {
    std::map<uint32_t, int32_t> elevesParClasse;
    for (const L& l : t.Lignes())
        if (l.Eleve != 0) ++elevesParClasse[l.Classe];
    std::map<uint32_t, int32_t> valeursClasses;
    for (size_t i : t.OrdreClasses())
        if (t.Lignes()[i].Eleve == 0) valeursClasses[t.Lignes()[i].Classe] = valeur(t.Lignes()[i], elevesParClasse);
    for (size_t i = 0; i < t.Nombre(); ++i) {
        L& l = t.Ligne(i);
        int32_t cle = valeur(l, elevesParClasse), deuxieme = -1;
        if (l.Eleve != 0) {
            if (cumul) {
                deuxieme = cle;
                if (auto it = valeursClasses.find(l.Classe); it != valeursClasses.end()) cle = it->second;
            } else {
                deuxieme = seconde(l);
            }
        }
        l.CleTri = cle;
        l.SecondeCle = deuxieme;
    }
}

// The pupil rows of a class row's class.
template <class L>
uint32_t CompterElevesClasseRecap(const TableauLignesRecap<L>& t, const L& ligneClasse) {
    uint32_t n = 0;
    for (const L& l : t.Lignes())
        if (l.Classe == ligneClasse.Classe && l.Eleve != 0) ++n;
    return n;
}

// On a class row, its pupil rows shown or hidden.
template <class L>
void BasculerClasseRecap(TableauLignesRecap<L>& t, size_t ligneClasse) {
    if (ligneClasse >= t.Nombre() || t.Lignes()[ligneClasse].Eleve != 0) return;
    const uint32_t classe = t.Lignes()[ligneClasse].Classe;
    for (size_t i = 0; i < t.Nombre(); ++i) {
        if (t.Lignes()[i].Classe != classe || t.Lignes()[i].Eleve == 0) continue;
        L& l = t.Ligne(i);
        l.Visible = l.Visible ? 0 : 1;
    }
}

// The double click with cumulate: the selected row, when a class row, opens or closes; the list
// takes the new count of visible rows.
template <class L>
void OuvrirClasseSelectionneeRecap(TVyxSortedStringList* liste, TableauLignesRecap<L>& t) {
    if (liste->NombreLignesSelectionnees() == 0) return;
    const int ligne = liste->LigneSelectionnee(1);
    const size_t i = ligne >= 1 ? t.IndiceALaPosition(uint32_t(ligne)) : t.Nombre();
    if (i >= t.Nombre() || t.Lignes()[i].Eleve != 0) return;
    BasculerClasseRecap<L>(t, i);
    liste->DefinirNombreLignes(int(t.NombreVisibles()), 0, 0);
    liste->Invalidate();
}

// The pointer over a list row: the hand over a class row, the arrow elsewhere.
template <class L>
void PointeurSurLigneRecap(TVyxStringList* g, const TableauLignesRecap<L>& t, int x, int y) {
    const TListCoord c = g->CelluleSousSouris(x, y);
    if (c.Y < g->FixedRows() || c.Y >= g->RowCount()) return;
    const L* l = t.ALaPosition(uint32_t(c.Y - g->FixedRows() + 1));
    g->SetCursor(l && l->Eleve == 0 ? kCurseurClasseRecap : vcl::crDefault);
}

// "n élève(s)", "n classe(s)": the count and the singular or the plural key of the view.
std::string TexteNombreRecap(uint32_t n, const char* cleUn, const char* clePlusieurs);
// The pupil's name at that position of the pupils' name order ("" for 0).
std::string NomEleveDePositionRecap(uint32_t position);
// A row's classes: none, the class row's class, or a pupil's classes over the window.
std::string ClassesLigneRecap(uint32_t eleve, uint32_t classe, double debut, double fin);
// A pupil's first class over the window by name (its position) and his count of classes there.
void PremiereClasseEleveRecap(uint32_t eleve, double debut, double fin, uint32_t& classe, uint32_t& nombre);
// The value is in the criteria set (an empty set holds nothing).
bool DansEnsembleRecap(const LongSet& ensemble, uint32_t valeur);
// Some class of the pupil (his record number) over the dates is in the set of classes.
bool UneClasseChoisieRecap(const LongSet& classes, uint32_t eleve, double debut, double fin);
// The chosen classes that have a name (the pick list's), and the unnamed class of the pupils
// without a class, which no pick list offers: kept in the set whatever is ticked there.
uint32_t ClassesNommeesChoisiesRecap(const LongSet& classes);
std::vector<uint32_t> ClassesSansNomChoisiesRecap(const LongSet& classes);
// A pupil row's classes over the window added to `classes` (positions in the classes' name order):
// the row's class, or each of them for a pupil in several; none for a pupil without a class.
void AjouterClassesLigneRecap(std::set<uint32_t>& classes, uint32_t eleve, uint32_t classe, uint32_t nombre, double debut, double fin);

// The class row's colours: bold white on teal.
void ColorerLigneClasseRecap(vcl::TCanvas& c);
// A bold black text on that background (the totals row, the titles).
void DessinerCelluleGrasRecap(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte, vcl::TColor fond, uint32_t format);

// The window layout's width and height classes (0 to 5), the lists' font size and row height.
struct DispositionListesRecap {
    size_t Largeur = 3, Hauteur = 3;
    int Police = 8, HauteurLigne = 19;
    int Ascenseur = 17;
};
DispositionListesRecap LireDispositionListesRecap();

} // namespace tvl
