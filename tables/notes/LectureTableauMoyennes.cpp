/*
 * Reads and rewrites rows of the averages and columns tables by record number, and turns rows into
 * title and rank text. The readers copy a record out or give its position; the writers bring a
 * record into the current-record buffer, change it there and save it. That current record is
 * shared by everyone who uses the table, so functions that move it first hold a TPositionSauvee,
 * which puts it back on return.
 */
#include "tables/notes/LectureTableauMoyennes.h"

#include <algorithm>

#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

std::vector<std::array<uint32_t, 4>> TableauMoyennesLignesAffichees(TEtatTableauMoyennes& etat, int sousLignes, uint32_t nombre) {
    std::vector<std::array<uint32_t, 4>> lignes;
    TTableStockage* t = etat.Lignes;
    if (!t) return lignes;
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, kIndexMoyennesAffichage); ok && lignes.size() < nombre;
         ok = StockageAllerAuSuivant(t, kIndexMoyennesAffichage)) {
        std::array<uint32_t, 4> l{};
        l[0] = StockageNumeroRecordCourant(t);
        for (int s = 1; s < sousLignes && s < 4; ++s) {
            // The period search moves the table's current record, so its place is held for the
            // length of one step; without that the outer walk would go on from a period row.
            TPositionSauvee ici(t);
            if (TableauMoyennesChercherPeriode(etat, uint32_t(s))) l[size_t(s)] = StockageNumeroRecordCourant(t);
        }
        lignes.push_back(l);
    }
    return lignes;
}

TLigneTableauMoyennes TableauMoyennesLireLigne(const TEtatTableauMoyennes& etat, uint32_t numero) {
    TLigneTableauMoyennes l{};
    if (numero == 0 || !etat.Lignes || !StockageLireRecord(etat.Lignes, numero, &l, sizeof l)) {
        l = {};
        // A zero would read as a real mark, so the blank row's averages get the no-value mark
        // instead, also when the read fails.
        l.Moyenne = l.MoyenneDesPeriodes = l.MoyenneTroisieme = l.MoyenneZentil = kNoteSansValeur;
    }
    return l;
}

TLigneTableauResultats TableauResultatsLireColonne(const TEtatTableauResultats& etat, uint32_t numero) {
    TLigneTableauResultats c{};
    if (etat.Table && !StockageLireRecord(etat.Table, numero, &c, sizeof c)) c = {};
    return c;
}

uint32_t TableauMoyennesPositionAffichage(const TEtatTableauMoyennes& etat, uint32_t numero) {
    return etat.Lignes && numero ? StockagePositionDuRecord(etat.Lignes, numero, kIndexMoyennesAffichage) : 0;
}

void TableauMoyennesMontrerPeriodes(TEtatTableauMoyennes& etat, bool montrees) {
    TTableStockage* t = etat.Lignes;
    if (!t) return;
    TPositionSauvee position(t);
    const uint32_t nombre = StockageNombreRecords(t);
    // The walk goes by record number, not by an index, so rewriting the rows cannot change which
    // one comes next; numbers that hold no record are passed over.
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!StockageAllerAuRecord(t, n)) continue;
        TLigneTableauMoyennes& l = EnregistrementCourant<TLigneTableauMoyennes>(t);
        l.Visible = l.Periode == 0 || montrees;
        StockageModifierRecord(t);
    }
}

void TableauResultatsAppliquerCoefficientsEleve(TEtatTableauResultats& etat, uint32_t eleve, uint32_t periode) {
    TTableStockage* colonnes = etat.Table;
    if (!colonnes || etat.PlusieursRessources) return;
    const uint32_t jeu = JeuCoefficientsDeEleveDonne(eleve, periode);
    TPositionSauvee position(colonnes);
    TPositionSauvee services(UniteServices().Table());
    const uint32_t nombre = StockageNombreRecords(colonnes);
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!StockageAllerAuRecord(colonnes, n)) continue;
        TLigneTableauResultats& col = EnregistrementCourant<TLigneTableauResultats>(colonnes);
        // The coefficient is worked out for the current service, so the services table must stand
        // on the column's service first. A column whose service is not found keeps its
        // coefficient.
        if (!StockageAllerAuRecord(UniteServices().Table(), col.Service)) continue;
        col.CoefficientGeneral = CoefficientGeneralDuService(0, jeu, periode);
        StockageModifierRecord(colonnes);
    }
}

uint32_t ModifierArrondiPeriodeClasses(const std::vector<uint32_t>& classes, uint32_t periode, uint8_t genre) {
    TPositionSauvee positionClasses(UniteClasses().Table());
    TPositionSauvee liens(UniteRelationsPeriodeClasse().Table());
    uint32_t changes = 0;
    for (uint32_t classe : classes) {
        // Finding the link makes it current, and the change below acts on that current link; the
        // two must stay together.
        if (!RelationsPeriodeClasseTrouver(classe, periode)) continue;
        changes += ModifierArrondiRelationPeriodeClasse(genre);
    }
    return changes;
}

std::string TexteTitreEleve(const TLigneTableauMoyennes& ligne, bool titreChoisi) {
    if (!titreChoisi || ChoixTitreMoyennes == 0) return ligne.Libelle.Texte();
    if (ChoixTitreMoyennes == 1) return ligne.NumeroNational.Texte();
    // the period rows deployed beside the year rows take no place
    uint32_t position = 0;
    for (const LigneMoyennesLue& r : LignesTableauMoyennes(kIndexMoyennesMoyenne)) {
        if (!r.Ligne.Visible || r.Ligne.Periode != 0) continue;
        ++position;
        // Matching is by Ressource and Classe, not by record, so a period row gets the place of
        // its year row. With three visible year rows ahead, the title is "4".
        if (r.Ligne.Ressource == ligne.Ressource && r.Ligne.Classe == ligne.Classe) return std::to_string(position);
    }
    return {};
}

std::string TexteRangEleve(uint32_t rang) { return rang == 0 ? std::string() : std::to_string(rang); }

bool MoyenneEstGenerale() {
    const std::vector<TLigneTableauResultats> colonnes = ColonnesTableauResultats(kIndexColonnesAffichage);
    return std::all_of(colonnes.begin(), colonnes.end(), [](const TLigneTableauResultats& c) { return c.Affichee != 0; });
}

} // namespace tvl
