// The texts, colours and layout the recap list and the missed-meals recap share.
#include "schoollife/recap/LignesRecapitulatives.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

// Turns the positions kept in recap rows into pupil names, class lists and counted labels, and
// supplies the colours, font sizes and row height the lists draw with. Rows hold positions in the
// name order of pupils and classes, while class membership is looked up by record number, so
// several functions convert between the two through the storage's name index. Nothing is kept
// between calls: each function reads the tables, the criteria set or the window layout it needs.
constexpr int kPoliceGrandeLignesRecap[6] = {8, 8, 9, 10, 10, 10};
constexpr int kPoliceNormaleLignesRecap[6] = {7, 7, 7, 8, 8, 8};

// Positions start at 1. The answer is 0 for position 0 and when no pupil table is open, and
// callers take that 0 as "no pupil".
uint32_t EleveDePositionLignesRecap(uint32_t position) {
    TTableStockage* t = UniteEleves().Table();
    return t && position ? StockageRecordALaPosition(t, position, UniteEleves().Description().IndexNom) : 0;
}

} // namespace

// Zero takes the singular key, as French does: 0 and 1 use cleUn, 2 and up use clePlusieurs.
std::string TexteNombreRecap(uint32_t n, const char* cleUn, const char* clePlusieurs) {
    return std::to_string(n) + " " + TraduireCle(n <= 1 ? cleUn : clePlusieurs);
}

std::string NomEleveDePositionRecap(uint32_t position) {
    std::string texte;
    if (const uint32_t eleve = EleveDePositionLignesRecap(position)) FormaterNomEleve(eleve, 2, texte);
    return texte;
}

std::string ClassesLigneRecap(uint32_t eleve, uint32_t classe, double debut, double fin) {
    std::string texte;
    // Tested before the pupil, so a class row and a pupil row without a class both get the same
    // label.
    if (classe == 0) {
        texte = TraduireCle("TvlAffRecapListeAbsRetSansClasse");
    } else if (eleve == 0) {
        LireNomClasseALaPosition(classe, texte);
    } else {
        for (uint32_t c : ClassesDeLEleveEntreDates(EleveDePositionLignesRecap(eleve), debut, fin)) {
            std::string nom;
            LireNomClasse(c, nom);
            texte += (texte.empty() ? "" : ", ") + nom;
        }
    }
    return texte;
}

void PremiereClasseEleveRecap(uint32_t eleve, double debut, double fin, uint32_t& classe, uint32_t& nombre) {
    classe = nombre = 0;
    TTableStockage* tc = UniteClasses().Table();
    if (!tc) return;
    for (uint32_t n : ClassesDeLEleveEntreDates(eleve, debut, fin)) {
        if (n == 0) continue;
        ++nombre;
        const uint32_t p = StockagePositionDuRecord(tc, n, UniteClasses().Description().IndexNom);
        // The lowest position wins, whatever order the classes come in: positions 7 then 3 give
        // classe 3 and nombre 2. A class without a position still counts in nombre but cannot
        // become classe.
        if (p != 0 && (classe == 0 || p < classe)) classe = p;
    }
}

bool DansEnsembleRecap(const LongSet& ensemble, uint32_t valeur) {
    uint32_t position = 0;
    return LongSetChercher(valeur, ensemble, position);
}

bool UneClasseChoisieRecap(const LongSet& classes, uint32_t eleve, double debut, double fin) {
    for (uint32_t c : ClassesDeLEleveEntreDates(eleve, debut, fin))
        if (DansEnsembleRecap(classes, c)) return true;
    return false;
}

namespace {
bool ClasseSansNomRecap(uint32_t classe) {
    const std::optional<Classe> c = LireEnregistrement<Classe>(classe);
    // A record that cannot be read is not "without a name", so it stays in the named count.
    return c && c->Nom.Texte().empty();
}
} // namespace

uint32_t ClassesNommeesChoisiesRecap(const LongSet& classes) {
    uint32_t n = 0;
    for (uint32_t i = 1; i <= classes.Nombre; ++i)
        if (!ClasseSansNomRecap(classes[i])) ++n;
    return n;
}

std::vector<uint32_t> ClassesSansNomChoisiesRecap(const LongSet& classes) {
    std::vector<uint32_t> sansNom;
    for (uint32_t i = 1; i <= classes.Nombre; ++i)
        if (ClasseSansNomRecap(classes[i])) sansNom.push_back(classes[i]);
    return sansNom;
}

void AjouterClassesLigneRecap(std::set<uint32_t>& classes, uint32_t eleve, uint32_t classe, uint32_t nombre, double debut, double fin) {
    // With one class at most, the row already holds the answer and no membership lookup is made.
    if (nombre <= 1) {
        if (classe != 0) classes.insert(classe);
        return;
    }
    TTableStockage* tc = UniteClasses().Table();
    if (!tc) return;
    for (uint32_t n : ClassesDeLEleveEntreDates(EleveDePositionLignesRecap(eleve), debut, fin))
        if (const uint32_t p = StockagePositionDuRecord(tc, n, UniteClasses().Description().IndexNom)) classes.insert(p);
}

void ColorerLigneClasseRecap(TCanvas& c) {
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clWhite);
    c.Brush.Color = kFondClasseRecap;
}

void DessinerCelluleGrasRecap(TCanvas& c, const TRect& r, const std::string& texte, TColor fond, uint32_t format) {
    c.Brush.Color = fond;
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCellule(c, r, 5, 2, texte, format);
}

DispositionListesRecap LireDispositionListesRecap() {
    DispositionListesRecap d;
    const TDispositionFenetrePrincipale* f = DispositionFenetrePrincipale;
    // The layout's classes run from 1 to 6 and become indexes 0 to 5 for the width tables. Without
    // a layout, 4 gives index 3; a stored 9 would end at 5.
    d.Largeur = size_t(std::clamp(f ? f->ClasseLargeur : 4, 1, 6) - 1);
    d.Hauteur = size_t(std::clamp(f ? f->ClasseHauteur : 4, 1, 6) - 1);
    d.Police = GrandesPolices ? kPoliceGrandeLignesRecap[d.Largeur] : kPoliceNormaleLignesRecap[d.Largeur];
    d.HauteurLigne = HauteurLigneListe(int(d.Hauteur) + 1);
    d.Ascenseur = f && f->LargeurAscenseur > 0 ? f->LargeurAscenseur : 17;
    return d;
}

} // namespace tvl
