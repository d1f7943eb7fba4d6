#pragma once
// What the recap list and the missed-meals recap share over their row tables: the class rows and
// their opening, the sort keys, the row walks, the pupil and class texts of a row, the class-row and
// totals colours and the lists' font and row height. A row type brings Eleve (0 on a class row),
// Classe, CleTri, SecondeCle and Visible.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListeTriee.h"
#include "foundation/ComparateursCles.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"

namespace tvl {

inline constexpr vcl::TColor kFondClasseRecap = 0x00BBBF80; // RGB(128, 191, 187)
inline constexpr vcl::TColor kFondTotalRecap = 0x00F0E1FF;  // RGB(255, 225, 240)
inline constexpr vcl::TCursor kCurseurClasseRecap = 1;

// The row table afresh, the former one freed, with its three indexes: display (visible first, sort
// key, class, second key), pupil, and class then pupil.
template <class L>
void CreerTableLignesRecap(TTableStockage*& t, uint32_t indexAffichage, uint32_t indexEleve, uint32_t indexClasse) {
    if (t) StockageLibererTable(t);
    t = nullptr;
    StockageCreerTable(t, 0, sizeof(L), 3);
    const L& b = EnregistrementCourant<L>(t);
    StockageDefinirIndex(t, indexAffichage, 4, false);
    StockageDefinirPartieCle(t, indexAffichage, 1, &b.Visible, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, indexAffichage, 2, &b.CleTri, 4, ComparerEntier);
    StockageDefinirPartieCle(t, indexAffichage, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, indexAffichage, 4, &b.SecondeCle, 4, ComparerEntier);
    StockageDefinirIndex(t, indexEleve, 1, false);
    StockageDefinirPartieCle(t, indexEleve, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, indexClasse, 2, false);
    StockageDefinirPartieCle(t, indexClasse, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, indexClasse, 2, &b.Eleve, 4, ComparerCardinal);
}

// Every row in an index's order (0 the record numbers'), as copies with their record numbers.
template <class L>
std::vector<std::pair<uint32_t, L>> LignesRecap(TTableStockage* t, uint32_t index) {
    std::vector<std::pair<uint32_t, L>> lignes;
    if (!t) return lignes;
    TPositionSauvee garde(t);
    for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index))
        lignes.emplace_back(StockageNumeroRecordCourant(t), EnregistrementCourant<L>(t));
    return lignes;
}

template <class L>
uint32_t CompterLignesVisiblesRecap(TTableStockage* t) {
    uint32_t n = 0;
    for (const auto& [numero, l] : LignesRecap<L>(t, 0))
        if (l.Visible) ++n;
    return n;
}

// One class row per class of the pupil rows, made from its first pupil's row, shown; `ajouter`
// adds a pupil row's sums to its class row. A class row already there takes the sums.
template <class L, class Ajouter>
void CumulerParClasseRecap(TTableStockage* t, uint32_t indexClasse, Ajouter ajouter) {
    if (!t) return;
    TPositionSauvee garde(t);
    std::map<uint32_t, uint32_t> lignesClasses; // class -> its class row
    const auto lignes = LignesRecap<L>(t, indexClasse);
    for (const auto& [numero, l] : lignes)
        if (l.Eleve == 0) lignesClasses[l.Classe] = numero;
    for (const auto& [numero, l] : lignes) {
        if (l.Eleve == 0) continue;
        auto it = lignesClasses.find(l.Classe);
        if (it != lignesClasses.end() && StockageAllerAuRecord(t, it->second)) {
            ajouter(EnregistrementCourant<L>(t), l);
            StockageModifierRecord(t);
        } else {
            L& c = EnregistrementCourant<L>(t);
            c = l;
            c.Eleve = 0;
            c.Visible = 1;
            StockageAjouterRecord(t);
            lignesClasses[l.Classe] = StockageNumeroRecordCourant(t);
        }
    }
}

// The sort keys of every row. `valeur(ligne, elevesParClasse)` is the sorted column's value of a
// row (a class row's pupil column is its count of pupil rows). A class row sorts by its value; with
// cumulate a pupil row sorts by its class row's value, then its own; without, by its own, then by
// `seconde(ligne)`.
template <class L, class Valeur, class Seconde>
void PoserClesTriRecap(TTableStockage* t, uint32_t indexClasse, bool cumul, Valeur valeur, Seconde seconde) {
    if (!t) return;
    const auto lignes = LignesRecap<L>(t, indexClasse);
    std::map<uint32_t, int32_t> elevesParClasse;
    for (const auto& [numero, l] : lignes)
        if (l.Eleve != 0) ++elevesParClasse[l.Classe];
    std::map<uint32_t, int32_t> valeursClasses;
    for (const auto& [numero, l] : lignes)
        if (l.Eleve == 0) valeursClasses[l.Classe] = valeur(l, elevesParClasse);
    TPositionSauvee garde(t);
    for (const auto& [numero, l] : lignes) {
        int32_t cle = valeur(l, elevesParClasse), deuxieme = -1;
        if (l.Eleve != 0) {
            if (cumul) {
                deuxieme = cle;
                if (auto it = valeursClasses.find(l.Classe); it != valeursClasses.end()) cle = it->second;
            } else {
                deuxieme = seconde(l);
            }
        }
        if (!StockageAllerAuRecord(t, numero)) continue;
        EnregistrementCourant<L>(t).CleTri = cle;
        EnregistrementCourant<L>(t).SecondeCle = deuxieme;
        StockageModifierRecord(t);
    }
}

// The pupil rows that follow the current class row with its class (class index order); cursor kept.
template <class L>
uint32_t CompterElevesClasseRecap(TTableStockage* t, uint32_t indexClasse) {
    if (!t) return 0;
    TPositionSauvee garde(t);
    const uint32_t classe = EnregistrementCourant<L>(t).Classe;
    uint32_t n = 0;
    for (bool ok = StockageAllerAuSuivant(t, indexClasse); ok && EnregistrementCourant<L>(t).Classe == classe;
         ok = StockageAllerAuSuivant(t, indexClasse))
        if (EnregistrementCourant<L>(t).Eleve != 0) ++n;
    return n;
}

// On the current class row, its pupil rows shown or hidden; cursor kept.
template <class L>
void BasculerClasseRecap(TTableStockage* t, uint32_t indexClasse) {
    if (!t || EnregistrementCourant<L>(t).Eleve != 0) return;
    TPositionSauvee garde(t);
    const uint32_t classe = EnregistrementCourant<L>(t).Classe;
    for (bool ok = StockageAllerAuSuivant(t, indexClasse); ok && EnregistrementCourant<L>(t).Classe == classe;
         ok = StockageAllerAuSuivant(t, indexClasse)) {
        L& l = EnregistrementCourant<L>(t);
        if (l.Eleve == 0) continue;
        l.Visible = l.Visible ? 0 : 1;
        StockageModifierRecord(t);
    }
}

// The double click with cumulate: the selected row, when a class row, opens or closes; the list
// takes the new count of visible rows.
template <class L>
void OuvrirClasseSelectionneeRecap(TVyxSortedStringList* liste, TTableStockage* t, uint32_t indexAffichage, uint32_t indexClasse) {
    if (!t || liste->NombreLignesSelectionnees() == 0) return;
    {
        TPositionSauvee garde(t);
        const int ligne = liste->LigneSelectionnee(1);
        if (ligne < 1 || !StockageAllerALaPosition(t, indexAffichage, uint32_t(ligne)) || EnregistrementCourant<L>(t).Eleve != 0) return;
        BasculerClasseRecap<L>(t, indexClasse);
    }
    liste->DefinirNombreLignes(int(CompterLignesVisiblesRecap<L>(t)), 0, 0);
    liste->Invalidate();
}

// The pointer over a list row: the hand over a class row, the arrow elsewhere.
template <class L>
void PointeurSurLigneRecap(TVyxStringList* g, TTableStockage* t, uint32_t indexAffichage, int x, int y) {
    const TListCoord c = g->CelluleSousSouris(x, y);
    if (!t || c.Y < g->FixedRows() || c.Y >= g->RowCount()) return;
    TPositionSauvee garde(t);
    const bool ligne = StockageAllerALaPosition(t, indexAffichage, uint32_t(c.Y - g->FixedRows() + 1));
    g->SetCursor(ligne && EnregistrementCourant<L>(t).Eleve == 0 ? kCurseurClasseRecap : vcl::crDefault);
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
