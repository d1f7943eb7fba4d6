/*
 * Computes one pupil's averages in one class, a row for each service kept plus a general row, and
 * sorts those rows for display. The class's grading scheme decides which periods are computed, and
 * the guards on the calculation context have to be alive before any average is asked for. The
 * general row is held apart from the service rows, so sorting never moves it.
 */
#include "tables/orientation/MoyennesEleveOrientation.h"

#include <algorithm>
#include <limits>

#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibellesMatieresLo = 2;

} // namespace

MoyennesEleveOrientation CalculerMoyennesEleveOrientation(uint32_t eleve, uint32_t classe) {
    MoyennesEleveOrientation m;
    const uint8_t genre = LireGenreNotationClasse(classe);
    // A scheme other than 1 or 2 is treated as the year: 0 or 4 both become 3.
    m.Genre = genre == 1 || genre == 2 ? genre : 3;
    const std::vector<uint32_t> periodes = PeriodesStandardDuGenre(m.Genre);
    m.NombrePeriodes = uint32_t(periodes.size());
    // The largest key puts the general row after the others should it be compared with them.
    m.Generale.CleTri = std::numeric_limits<uint32_t>::max();
    // The scheme, the number of periods and the general key are already set here, so an unknown
    // pupil still gets a usable result with no service row.
    if (eleve == 0 || !UniteEleves().Table() || !LireEnregistrement<Eleve>(eleve))
        return m;
    GardeContexteCalcul contexte;
    GardeMoyennesEleves moyennes;
    const ContexteCalcul k = ContexteCalculDuGenre(m.Genre);
    TListeServices liste;
    {
        // The inner block ends this helper as soon as the list is built, while the list itself
        // lives on for the loop below.
        TListeServicesPropre propre(liste);
        ConstruireListeServices(k.Periodes, kListeParEleves, {eleve}, true, classe);
    }
    TTableStockage* tm = UniteMatieres().Table();
    for (const LigneService& s : liste.Lignes) {
        // a sub-service's row would repeat its subject's label: its service's row stands for it
        if (!s.Gardee || s.SousService)
            continue;
        LigneMoyennesEleve l;
        l.Service = s.Service;
        l.Matiere = s.Matiere;
        if (const auto matiere = LireEnregistrement<Matiere>(s.Matiere))
            l.Libelle = matiere->Libelle.Texte();
        // The rank in the label index serves as the first sort key and later as the tie-breaker.
        // Without the subjects' table it is 0.
        l.PositionMatiere = tm ? StockagePositionDuRecord(tm, s.Matiere, kIndexLibellesMatieresLo) : 0;
        l.CleTri = l.PositionMatiere;
        // a period average is one period's, whatever the screens' calculation mode
        for (size_t i = 0; i < periodes.size(); ++i)
            l.Periodes[i] =
                MoyennesEleveServicePeriode(k, eleve, s.Service, 0, classe, 2, periodes[i]).Ponderee;
        l.Annee = MoyennesEleveServiceAnnee(k, eleve, s.Service, 0, classe).Ponderee;
        m.Services.push_back(std::move(l));
    }
    // The general average functions are given no pupil number: they work on the current pupil, who
    // must therefore be made current around both calls. Of the three marks they return, only the
    // weighted one is kept.
    SurEnregistrement(UniteEleves(), eleve, [&] {
        for (size_t i = 0; i < periodes.size(); ++i) {
            TNote b = kNoteSansValeur, p = kNoteSansValeur, t = kNoteSansValeur;
            CalculerMoyenneGeneraleElevePeriode(k, 0, classe, periodes[i], b, p, t);
            m.Generale.Periodes[i] = p;
        }
        TNote b = kNoteSansValeur, p = kNoteSansValeur, t = kNoteSansValeur;
        CalculerMoyenneGeneraleAnnee(k, 0, classe, nullptr, b, p, t);
        m.Generale.Annee = p;
    });
    return m;
}

// Columns 2, 3 and 4 read periods 0, 1 and 2, and column 5 reads the year. Another number falls
// back to the subject's rank.
uint32_t CleTriMoyennesEleve(const LigneMoyennesEleve& l, uint32_t colonne) {
    if (colonne >= 2 && colonne <= 5)
        return NoteCleTriDecroissante(colonne == 5 ? l.Annee : l.Periodes[colonne - 2]);
    return l.PositionMatiere;
}

// The keys are computed for the whole list before sorting, so the comparison reads stored values
// only. Rows equal in key and subject rank keep their former order.
void TrierMoyennesEleve(std::vector<LigneMoyennesEleve>& lignes, uint32_t colonne) {
    for (LigneMoyennesEleve& l : lignes)
        l.CleTri = CleTriMoyennesEleve(l, colonne);
    std::stable_sort(
        lignes.begin(), lignes.end(), [](const LigneMoyennesEleve& a, const LigneMoyennesEleve& b) {
            return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.PositionMatiere < b.PositionMatiere;
        });
}

} // namespace tvl
