/*
 * Counts pupils by category for a statistics table whose columns are either the levels or the
 * classes of one level, and supplies its labels, percentages and saved row flags. A build chooses
 * the columns, reads each pupil once, collects the distinct values of each rubric in sorted lists,
 * then makes one row per value by counting the pupils who hold it. Many values are positions in a
 * table's index, so ascending order follows that index and the label functions turn the position
 * back into a record. The row functions without a data argument work on the shared current result,
 * while the visibility flags are shared by the build and the user's parameter block.
 */
#include "results/statistics/StatEtablissement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

#include "controls/Patience.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ColonnesEleve.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetBases.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"

namespace tvl {

// Null means no result: the functions that use it then do nothing or answer empty. It is only ever
// reset here, not deleted, so whoever sets it keeps ownership.
DonneesStatEtablissement* StatEtablissementCourante = nullptr;
// Sub-rubrics count from 1 and flags from 0: the flag of sub-rubric s is at s - 1.
std::array<std::vector<uint8_t>, kNombreRubriquesStat> VisibiliteRubriquesStat;

namespace {

// The block is registered and removed under this same name.
constexpr const char* kBlocStatEtablissement = "StatEtablissement";
// The orders the category values are positions in.
constexpr uint32_t kIndexEtablissementsSE = 4;
constexpr uint32_t kIndexFamillesSE = 2;
constexpr uint32_t kIndexSousFamillesSE = 2;
constexpr uint32_t kIndexEnumerationsSE = 2;
constexpr uint32_t kIndexSituationsSE = 2;
constexpr size_t kLongueurEtablissementSE = 39;

// Turns a record number into its rank in the table's own name index; the label of an option makes
// the opposite conversion with the same index.
uint32_t PositionNomSE(const TUniteTable& unite, uint32_t numero) {
    return PositionDansIndex(unite, numero, unite.Description().IndexNom);
}

// The pupil's options of the current year by rank (1 to 12): the subject's record number, 0 none.
std::array<uint32_t, kRangsOptions + 1> OptionsEleveSE(uint32_t eleve) {
    // Slot 0 stays 0, so a rank can be used directly as an index.
    std::array<uint32_t, kRangsOptions + 1> o{};
    if (!UniteRelationsMatiereEleve().Table()) return o;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        ParcourirMatieresDeEleve(
            [](void* d) {
                auto& o = *static_cast<std::array<uint32_t, kRangsOptions + 1>*>(d);
                const RelationMatiereEleve& r = RelationMatiereEleveCourante();
                // Ranks outside 1 to 12 are ignored, which also keeps the write inside the array.
                if (r.Rang >= 1 && r.Rang <= kRangsOptions) o[size_t(r.Rang)] = r.Matiere;
                return false;
            },
            &o, 1);
    });
    return o;
}

// The pupil's family links of the pupil kind: family and sub-family record numbers.
std::vector<RelationFamille> LiensFamilleEleveSE(uint32_t eleve) {
    std::vector<RelationFamille> liens;
    if (!UniteRelationsFamille().Table()) return liens;
    std::vector<uint32_t> numeros;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        // The walk only gathers record numbers; the links are read after it has ended, and a link
        // that cannot be read is left out.
        numeros = NumerosDuParcours(UniteRelationsFamille(),
                                    [](RappelFamille r, void* d) { return ElementParcourirRelationsFamille(kFamilleEleves, r, d); });
    });
    for (uint32_t n : numeros)
        if (auto l = LireEnregistrement<RelationFamille>(n)) liens.push_back(*l);
    return liens;
}

// An establishment that cannot be read or has no name gives 0, the value that the category label
// shows as unknown.
uint32_t EtablissementOrigineSE(const Eleve& e) {
    const auto etab = LireEnregistrement<Etablissement>(e.DernierEtablissement);
    if (!etab || etab->Nom.Texte().empty()) return 0;
    return PositionDansIndex(UniteEtablissements(), e.DernierEtablissement, kIndexEtablissementsSE);
}

// Rubrics 10 and 11 look at the first responsible person's block only.
std::optional<BlocResponsable> ResponsableSE(const Eleve& e) {
    if (auto r = LireEnregistrement<Responsables>(e.Responsables)) return r->R[0];
    return std::nullopt;
}

// Gives one pupil's value in one rubric. The three pointers may be null: options and links are
// then read from the base, and without d the meaning of sous changes for families. In most rubrics
// 0 stands for no value, so a reference to a record that no longer exists falls in the same
// category as no reference.
uint32_t ValeurSE(const Eleve& e, uint32_t eleve, int rubrique, uint32_t sous, double maintenant,
                  const std::array<uint32_t, kRangsOptions + 1>* options, const std::vector<RelationFamille>* liens,
                  const DonneesStatEtablissement* d) {
    switch (rubrique) {
    // Gives 1 or 2, never 0; the label reads 2 as girls and 1 as boys.
    case 1: return 1 + (e.Sexe != 0 ? 1 : 0);
    case 2: {
        if (e.DateNaissance <= 0) return kAnneeNaissanceInconnueStat;
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(e.DateNaissance, a, m, j);
        return uint32_t(a);
    }
    // The date of reference comes from the caller, so one build judges every pupil at the same
    // moment.
    case 3: return EleveEstMajeur(e.DateNaissance, maintenant) ? 1 : 0;
    case 4: return e.AnneeCourante.Redoublant ? 1 : 0;
    // Unlike the other table-based rubrics, this one keeps the record number itself, and its label
    // reads the record directly. The categories therefore sort by record number.
    case 5: return LireEnregistrement<RegimeEleve>(e.AnneeCourante.Regime) ? e.AnneeCourante.Regime : 0;
    case 6: return e.NiveauASSR;
    case 7: return e.NiveauB2I;
    case 8: return EtablissementOrigineSE(e);
    case 9: return LireEnregistrement<Enumeration>(e.Statut) ? PositionDansIndex(UniteEnumerations(), e.Statut, kIndexEnumerationsSE) : 0;
    case 10: {
        const auto r = ResponsableSE(e);
        return r && LireEnregistrement<Enumeration>(r->CategorieSociale)
                   ? PositionDansIndex(UniteEnumerations(), r->CategorieSociale, kIndexEnumerationsSE)
                   : 0;
    }
    case 11: {
        const auto r = ResponsableSE(e);
        return r && LireEnregistrement<Situation>(r->Situation) ? PositionDansIndex(UniteSituations(), r->Situation, kIndexSituationsSE) : 0;
    }
    case kRubriqueStatOptions: {
        // Keeps the index into the option array within ranks 1 to 12.
        if (sous < 1 || sous > uint32_t(kRangsOptions)) return 0;
        const auto o = options ? *options : OptionsEleveSE(eleve);
        return o[sous] && LireEnregistrement<Matiere>(o[sous]) ? PositionNomSE(UniteMatieres(), o[sous]) : 0;
    }
    case kRubriqueStatFamilles: {
        // sous: the family's position in the families' display index (or, with data, the s-th family)
        uint32_t positionFamille = sous;
        // With Familles holding positions {2, 5}, sous 2 means position 5. Without data, sous 2 is
        // simply position 2 in the index.
        if (d) positionFamille = sous >= 1 && sous <= d->Familles.size() ? d->Familles[sous - 1] : 0;
        const uint32_t famille = NumeroALaPosition(UniteFamilles(), positionFamille, kIndexFamillesSE);
        if (!famille) return 0;
        const auto l = liens ? *liens : LiensFamilleEleveSE(eleve);
        // The first link that has this family and a sub-family decides; a link without a
        // sub-family is passed over.
        for (const RelationFamille& r : l)
            if (r.Famille == famille && r.SousFamille) return PositionDansIndex(UniteSousFamilles(), r.SousFamille, kIndexSousFamillesSE);
        return 0;
    }
    default: return 0;
    }
}

// Rubrics 3 and 4 hold one category: the pupils without it hold no value.
bool RubriqueOuiSE(int rubrique) { return rubrique == 3 || rubrique == 4; }

// Keeps v ascending and free of duplicates, which the binary search itself depends on. Adding 5 to
// {3, 7} gives {3, 5, 7}; adding 7 changes nothing.
void AjouterTrieSE(std::vector<uint32_t>& v, uint32_t x) {
    const auto p = std::lower_bound(v.begin(), v.end(), x);
    if (p == v.end() || *p != x) v.insert(p, x);
}

// The first list must already be sorted; the second may be in any order, since its items are
// inserted one by one.
std::vector<uint32_t> UnionSE(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    for (uint32_t x : b) AjouterTrieSE(a, x);
    return a;
}

// What the build reads of each pupil once.
struct EleveLuSE {
    uint32_t Numero = 0;
    Eleve Fiche{};
    std::array<uint32_t, kRangsOptions + 1> Options{};
    std::vector<RelationFamille> Liens;
};

std::string MinusculesSE(const std::string& t) { return win::LowerCase1252(t); }

// "##.#" (no digit before the comma below 1, nothing for 0) and "#0.#", the comma as separator.
std::string TextePourcentageSE(double p, bool zeroAvant) {
    // Rounding to whole tenths first lets the carry reach the units: 9.96 becomes 100 tenths, so
    // "10". 12.34 gives "12,3" and 50 gives "50". 0.4 gives ",4" or, with zeroAvant, "0,4".
    const long dixiemes = std::lround(p * 10);
    const long entiers = dixiemes / 10, reste = dixiemes % 10;
    std::string t;
    if (entiers || zeroAvant) t = std::to_string(entiers);
    if (reste) t += "," + std::to_string(reste);
    return t;
}

size_t NombreFamillesElevesSE() { return UniteFamilles().Table() ? CompterFamilles(kFamilleEleves) : 0; }

// Writes the low byte first whatever the machine's order, as the flag reader expects: 258 becomes
// 2, 1, 0, 0.
void EcrireU32SE(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

// Evaluates a single pupil without a built result, so his options and family links are read on
// demand. For the families rubric, sousRubrique is here a position in the families' index, not a
// rank in Familles. An unreadable pupil gives 0.
uint32_t ValeurEleveStatEtablissement(uint32_t eleve, int rubrique, uint32_t sousRubrique, double maintenant) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return 0;
    return ValeurSE(*e, eleve, rubrique, sousRubrique, maintenant, nullptr, nullptr, nullptr);
}

DonneesStatEtablissement ConstruireStatEtablissement(const DemandeStatEtablissement& demande) {
    DonneesStatEtablissement d;
    d.ParNiveau = demande.ParNiveau;
    // Must come before the rows are made, because a sub-rubric without a flag is treated as
    // hidden.
    StatAjusterDrapeauxFamilles();
    // The period ends on the 365th day, counting the first date as day one.
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    auto elevesDeClasse = [&](uint32_t classe) { return ElevesDeClasseEntreDates(classe, debut, fin); };
    auto classesDuNiveau = [](uint32_t niveau) {
        return NumerosDuParcours(UniteClasses(), [niveau](RappelClasse r, void* x) { return NiveauParcourirClasses(niveau, r, x); });
    };
    // 1. Columns: one per level (or class) with pupils.
    if (demande.ParNiveau) {
        const std::vector<uint32_t> niveaux = NumerosDuParcours(UniteNiveaux(), [](RappelNiveaux r, void* x) { return NiveauxParcourir(r, x); });
        for (size_t i = 0; i < niveaux.size(); ++i) {
            ColonneStatEtablissement c;
            c.Ressource = niveaux[i];
            // The position counts the levels without pupils too: if the second of four is empty,
            // the columns carry 1, 3 and 4.
            c.Position = uint32_t(i + 1);
            // The union counts a pupil once in the level even if he was in two of its classes
            // during the year.
            for (uint32_t classe : classesDuNiveau(niveaux[i])) c.Eleves = UnionSE(std::move(c.Eleves), elevesDeClasse(classe));
            if (c.Eleves.empty()) continue;
            if (auto n = LireEnregistrement<Niveau>(niveaux[i])) c.Nom = n->Nom.Texte();
            d.Colonnes.push_back(std::move(c));
        }
    } else if (demande.Niveau) {
        for (uint32_t classe : classesDuNiveau(demande.Niveau)) {
            ColonneStatEtablissement c;
            c.Ressource = classe;
            c.Position = PositionNomSE(UniteClasses(), classe);
            // Here each class keeps its own list, so a pupil who was in two classes during the
            // year appears in both columns.
            c.Eleves = elevesDeClasse(classe);
            if (c.Eleves.empty()) continue;
            if (auto n = LireEnregistrement<Classe>(classe)) c.Nom = n->Nom.Texte();
            d.Colonnes.push_back(std::move(c));
        }
    }
    // 2. No column: nothing more.
    if (d.Colonnes.empty()) return d;

    // Each pupil read once, whichever columns hold him.
    std::vector<uint32_t> tous;
    // Starting from an empty list, the unions leave the numbers sorted, so lus is also in
    // ascending order.
    for (const auto& c : d.Colonnes) tous = UnionSE(std::move(tous), c.Eleves);
    std::vector<EleveLuSE> lus;
    lus.reserve(tous.size());
    for (uint32_t n : tous) {
        EleveLuSE l;
        l.Numero = n;
        if (auto e = LireEnregistrement<Eleve>(n)) l.Fiche = *e;
        else continue;
        l.Options = OptionsEleveSE(n);
        l.Liens = LiensFamilleEleveSE(n);
        lus.push_back(std::move(l));
    }
    // Binary search on Numero, valid because lus was filled in ascending order. It gives null for
    // a pupil whose record could not be read, and callers must test for that.
    auto lu = [&](uint32_t n) -> const EleveLuSE* {
        const auto p = std::lower_bound(lus.begin(), lus.end(), n, [](const EleveLuSE& a, uint32_t b) { return a.Numero < b; });
        return p != lus.end() && p->Numero == n ? &*p : nullptr;
    };

    // 3. Categories: option ranks held and families, then every pupil's values.
    std::set<uint32_t> rangs;
    for (const EleveLuSE& l : lus) {
        for (int r = 1; r <= kRangsOptions; ++r)
            if (l.Options[size_t(r)]) rangs.insert(uint32_t(r));
        for (const RelationFamille& f : l.Liens) {
            // Familles holds index positions, not record numbers, so the families come out in
            // index order. Position 0 is dropped.
            const uint32_t p = PositionDansIndex(UniteFamilles(), f.Famille, kIndexFamillesSE);
            if (p) AjouterTrieSE(d.Familles, p);
        }
    }
    for (int r = 1; r <= 11; ++r) d.NombreSousRubriques[size_t(r)] = 1;
    // one sub-rubric per rank up to the highest held, sub-rubric s being rank s: a rank left empty by
    // a deleted option (the others keep theirs) does not hide the ranks after it
    d.NombreSousRubriques[kRubriqueStatOptions] = rangs.empty() ? 0 : int32_t(*rangs.rbegin());
    d.NombreSousRubriques[kRubriqueStatFamilles] = int32_t(d.Familles.size());
    // Lists are indexed by sub-rubric from 1, with slot 0 left empty. The size covers both the 12
    // option ranks and the families: no family gives 14 lists, 20 families give 22.
    for (int r = 0; r < kNombreRubriquesStat; ++r)
        d.Categories[size_t(r)].assign(size_t(std::max<size_t>(d.Familles.size() + 1, 13) + 1), {});
    // The same function collects the categories and later counts the pupils. Both passes must give
    // equal values, or pupils would match no row.
    auto valeur = [&](const EleveLuSE& l, int r, uint32_t s) {
        return ValeurSE(l.Fiche, l.Numero, r, s, demande.Maintenant, &l.Options, &l.Liens, &d);
    };
    for (const EleveLuSE& l : lus) {
        for (int r = 1; r <= 11; ++r) {
            const uint32_t v = valeur(l, r, 1);
            // Without this test, 0 would become a second category and be labelled "yes" like the
            // first. In the other rubrics 0 is kept and gets its own row.
            if (RubriqueOuiSE(r) && v == 0) continue;
            AjouterTrieSE(d.Categories[size_t(r)][1], v);
        }
        // A pupil without an option at a rank adds 0. If ranks 1 and 3 are held but not 2, rank 2
        // still has one category, the pupils without option.
        for (uint32_t s = 1; s <= uint32_t(kRangsOptions); ++s) AjouterTrieSE(d.Categories[kRubriqueStatOptions][s], valeur(l, kRubriqueStatOptions, s));
        for (uint32_t s = 1; s <= d.Familles.size(); ++s) AjouterTrieSE(d.Categories[kRubriqueStatFamilles][s], valeur(l, kRubriqueStatFamilles, s));
    }

    // 4. Rows, for the sub-rubrics whose flag is set.
    for (int r = 0; r < kNombreRubriquesStat; ++r) {
        for (uint32_t s = 1; s <= uint32_t(std::max(0, d.NombreSousRubriques[size_t(r)])); ++s) {
            const auto& drapeaux = VisibiliteRubriquesStat[size_t(r)];
            // A missing flag hides the sub-rubric just as a zero flag does.
            if (s - 1 >= drapeaux.size() || !drapeaux[s - 1]) continue;
            const std::vector<uint32_t>& valeurs = d.Categories[size_t(r)][s];
            for (size_t c = 0; c < valeurs.size(); ++c) {
                LigneStatEtablissement ligne;
                ligne.Rubrique = uint32_t(r);
                ligne.SousRubrique = s;
                ligne.Categorie = uint32_t(c + 1);
                // Marks the last row of the sub-rubric; with three values, Categorie runs 1, 2, 3
                // and only the third is marked.
                ligne.DerniereCategorie = c + 1 == valeurs.size() ? 1 : 0;
                for (const auto& col : d.Colonnes) {
                    int32_t n = 0;
                    // Counts the pupils of this column whose value equals the row's category.
                    for (uint32_t e : col.Eleves)
                        if (const EleveLuSE* l = lu(e); l && valeur(*l, r, s) == valeurs[c]) ++n;
                    ligne.Comptes.push_back(n);
                    ligne.Total += n;
                }
                d.Lignes.push_back(std::move(ligne));
            }
        }
    }
    // 5, 6. Headcounts: the pupils each column counts.
    for (auto& col : d.Colonnes) {
        // The total is the sum of the columns, so a pupil present in two columns counts twice, as
        // he does in a row's Total.
        col.Effectif = int32_t(col.Eleves.size());
        d.TotalEleves += col.Effectif;
    }
    return d;
}

// Needs a current result to fill and does nothing without one.
void CalculerStatEtablissement(const DemandeStatEtablissement& demande) {
    if (!StatEtablissementCourante) return;
    DonneesStatEtablissement& d = *StatEtablissementCourante;
    // what is counted is what the base holds now: the other stations' changes first (opening the
    // bracket reads and applies their notices)
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    // The whole structure is replaced, so the current row and the saved positions of the previous
    // result go with it.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { d = ConstruireStatEtablissement(demande); });
}

// An invalid position is refused and leaves the current row unchanged.
bool StatAllerALaLigne(size_t position) {
    if (!StatEtablissementCourante || position >= StatEtablissementCourante->Lignes.size()) return false;
    StatEtablissementCourante->Courante = position;
    return true;
}

// Gives null when there is no result or the current position lies past the rows, as with an empty
// table.
const LigneStatEtablissement* StatLigneCourante() {
    const DonneesStatEtablissement* d = StatEtablissementCourante;
    return d && d->Courante < d->Lignes.size() ? &d->Lignes[d->Courante] : nullptr;
}

// Reverses ValeurSE: each case must use the same index as the one that produced the value, or the
// label would name another record. Positions refer to the index order at the time of the build.
std::string LibelleCategorieStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l) {
    if (l.Rubrique >= uint32_t(kNombreRubriquesStat) || l.SousRubrique >= d.Categories[l.Rubrique].size()) return {};
    const auto& valeurs = d.Categories[l.Rubrique][l.SousRubrique];
    if (l.Categorie < 1 || l.Categorie > valeurs.size()) return {};
    const uint32_t v = valeurs[l.Categorie - 1];
    // Only text from the base is put in lower case; the translated default for an empty text is
    // returned as it is.
    auto ouDefaut = [](const std::string& t, const char* cle) { return t.empty() ? TraduireCle(cle) : MinusculesSE(t); };
    std::string t;
    switch (l.Rubrique) {
    case 1: return TraduireCle(v == 2 ? "EcnAffStatEtablissementFilles" : "EcnAffStatEtablissementGarcons");
    case 2: return v == kAnneeNaissanceInconnueStat ? TraduireCle("EcnAffStatEtablissementNonDeterminee") : std::to_string(v);
    case 3:
    case 4: return TraduireCle("EcnAffStatEtablissementOui");
    case 5:
        if (auto r = LireEnregistrement<RegimeEleve>(v)) t = r->Libelle.Texte();
        return ouDefaut(t, "EcnAffStatEtablissementNonDetermine");
    case 6: TexteNiveauASSR(uint8_t(v), t); return t;
    case 7: TexteNiveauB2I(uint8_t(v), t); return t;
    case 8: {
        if (v == 0) return TraduireCle("EcnAffProfilClasseInconnu");
        // Name, space and code are cut together to 39 characters, so a long name can push out part
        // or all of the code.
        if (auto e = LireEnregistrement<Etablissement>(NumeroALaPosition(UniteEtablissements(), v, kIndexEtablissementsSE)))
            t = (e->Nom.Texte() + " " + e->Code.Texte()).substr(0, kLongueurEtablissementSE);
        return MinusculesSE(t);
    }
    case 9:
    case 10:
        if (auto e = LireEnregistrement<Enumeration>(NumeroALaPosition(UniteEnumerations(), v, kIndexEnumerationsSE))) t = e->Libelle.Texte();
        return ouDefaut(t, l.Rubrique == 9 ? "EcnAffStatEtablissementNonDetermine" : "EcnAffStatEtablissementNonDeterminee");
    case 11:
        if (auto s = LireEnregistrement<Situation>(NumeroALaPosition(UniteSituations(), v, kIndexSituationsSE))) t = s->Libelle.Texte();
        return ouDefaut(t, "EcnAffStatEtablissementNonDeterminee");
    case kRubriqueStatOptions:
        if (v == 0) return TraduireCle("EcnAffStatEtablissementSansOption");
        if (auto m = LireEnregistrement<Matiere>(NumeroALaPosition(UniteMatieres(), v, UniteMatieres().Description().IndexNom))) t = m->Libelle.Texte();
        return MinusculesSE(t);
    case kRubriqueStatFamilles:
        if (auto s = LireEnregistrement<SousFamille>(NumeroALaPosition(UniteSousFamilles(), v, kIndexSousFamillesSE))) t = s->Nom.Texte();
        return ouDefaut(t, "EcnAffStatEtablissementNonDeterminee");
    default: return {};
    }
}

std::string LibelleRubriqueStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l) {
    // Indexed by rubric number; entry 0 is null and is kept out of reach by the test for 1 to 11.
    static const char* const kTitres[] = {nullptr,
                                          "EcnAffStatEtablissementSexe",
                                          "EcnAffStatEtablissementAnneeNaissance",
                                          "EcnAffStatEtablissementMajeur",
                                          "EcnAffStatEtablissementRdb",
                                          "EcnAffStatEtablissementRegime",
                                          "EcnAffStatEtablissementASSR",
                                          "EcnAffStatEtablissementB2I",
                                          "EcnAffProfilClasseEtablissementLong",
                                          "EcnAffStatEtablissementStatut",
                                          "EcnAffStatEtablissementCSP",
                                          "EcnAffStatEtablissementSituation"};
    if (l.Rubrique >= 1 && l.Rubrique <= 11) return TraduireCle(kTitres[l.Rubrique]);
    // The sub-rubric is the option's rank, so it is added to the title as a number.
    if (l.Rubrique == uint32_t(kRubriqueStatOptions)) return TraduireCle("EcnAffStatEtablissementOption") + " " + std::to_string(l.SousRubrique);
    if (l.Rubrique == uint32_t(kRubriqueStatFamilles) && l.SousRubrique >= 1 && l.SousRubrique <= d.Familles.size()) {
        // Familles stores positions, so the record number has to be found before the name can be
        // read.
        if (auto f = LireEnregistrement<Famille>(NumeroALaPosition(UniteFamilles(), d.Familles[l.SousRubrique - 1], kIndexFamillesSE)))
            return f->Nom.Texte();
    }
    return {};
}

// The caller's text is always replaced, and becomes empty when there is no current row.
void StatLibelleCategorie(std::string& texte) {
    const LigneStatEtablissement* l = StatLigneCourante();
    texte = l ? LibelleCategorieStat(*StatEtablissementCourante, *l) : std::string();
}

void StatLibelleRubrique(std::string& texte) {
    const LigneStatEtablissement* l = StatLigneCourante();
    texte = l ? LibelleRubriqueStat(*StatEtablissementCourante, *l) : std::string();
}

// Positions are stacked, so nested walks over the rows can each save and restore their own.
void StatSauverPosition() {
    if (StatEtablissementCourante) StatEtablissementCourante->Pile.push_back(StatEtablissementCourante->Courante);
}

// Takes back the last saved position, or returns false and changes nothing when none is saved. The
// position is not compared with the rows here; StatLigneCourante does that when the row is read.
bool StatRestaurerPosition() {
    DonneesStatEtablissement* d = StatEtablissementCourante;
    if (!d || d->Pile.empty()) return false;
    d->Courante = d->Pile.back();
    d->Pile.pop_back();
    return true;
}

// A column out of range or without pupils gives 0, which avoids dividing by zero. 5 pupils out of
// 20 give 25.
double PourcentageColonneStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l, size_t colonne) {
    if (colonne >= d.Colonnes.size() || colonne >= l.Comptes.size() || d.Colonnes[colonne].Effectif == 0) return 0;
    return 100.0 * l.Comptes[colonne] / d.Colonnes[colonne].Effectif;
}

double PourcentageTotalStat(const DonneesStatEtablissement& d, const LigneStatEtablissement& l) {
    return d.TotalEleves == 0 ? 0 : 100.0 * l.Total / d.TotalEleves;
}

// A zero leaves the cell empty in a class or level column, whereas the total column shows "0".
std::string TextePourcentageColonneStat(double pourcentage) { return TextePourcentageSE(pourcentage, false); }
std::string TextePourcentageTotalStat(double pourcentage) { return TextePourcentageSE(pourcentage, true); }

// Gives the length each flag vector must have: 13 for options, the number of pupil families plus
// one for families, 1 for the others. Loaded flags are checked against it.
size_t StatNombreDrapeauxRubrique(int rubrique) {
    if (rubrique < 0 || rubrique >= kNombreRubriquesStat) return 0;
    if (rubrique == kRubriqueStatOptions) return size_t(kRangsOptions) + 1;
    if (rubrique == kRubriqueStatFamilles) return NombreFamillesElevesSE() + 1;
    return 1;
}

void StatAjusterDrapeauxFamilles() {
    auto& f = VisibiliteRubriquesStat[kRubriqueStatFamilles];
    const size_t n = StatNombreDrapeauxRubrique(kRubriqueStatFamilles);
    // When the number of families has changed, every family flag goes back to shown; otherwise the
    // user's choices are kept.
    if (f.size() != n) f.assign(n, 1);
}

void StatInitialiserDrapeaux() {
    for (int r = 0; r < kNombreRubriquesStat; ++r) VisibiliteRubriquesStat[size_t(r)].assign(StatNombreDrapeauxRubrique(r), 1);
    // Rubric 0 is hidden, and this has to follow the loop, which sets its flag to 1 like the
    // others.
    VisibiliteRubriquesStat[0].assign(1, 0);
}

// For each rubric in order, writes a four-byte count and then one byte per flag. Flags 1, 0, 1
// give 3, 0, 0, 0, 1, 0, 1.
std::vector<uint8_t> EcrireDrapeauxStatEtablissement() {
    StatAjusterDrapeauxFamilles();
    std::vector<uint8_t> o;
    for (const auto& drapeaux : VisibiliteRubriquesStat) {
        EcrireU32SE(o, uint32_t(drapeaux.size()));
        for (uint8_t b : drapeaux) o.push_back(b ? 1 : 0);
    }
    return o;
}

bool LireDrapeauxStatEtablissement(const uint8_t* octets, size_t taille) {
    // Reads into a separate array and replaces the flags only at the end, so a truncated block
    // leaves the present ones untouched.
    std::array<std::vector<uint8_t>, kNombreRubriquesStat> lus;
    size_t p = 0;
    for (auto& drapeaux : lus) {
        // p never passes taille, so the unsigned subtraction cannot wrap. Comparing n with the
        // bytes left also avoids an overflow in p + n.
        if (taille - p < 4) return false;
        const uint32_t n = uint32_t(octets[p]) | uint32_t(octets[p + 1]) << 8 | uint32_t(octets[p + 2]) << 16 | uint32_t(octets[p + 3]) << 24;
        p += 4;
        if (n > taille - p) return false;
        drapeaux.assign(octets + p, octets + p + n);
        for (uint8_t& b : drapeaux) b = b ? 1 : 0;
        p += n;
    }
    VisibiliteRubriquesStat = std::move(lus);
    return true;
}

void InitialiserStatEtablissement() {
    // Gives the flags their defaults first, so they have their proper lengths before any block is
    // loaded.
    StatInitialiserDrapeaux();
    AjouterBlocParametresUtilisateurOctets(
        kBlocStatEtablissement, 1,
        [](const uint8_t* octets, size_t taille, uint16_t) {
            // A refused block returns before any length is corrected, since the flags have not
            // changed.
            if (!LireDrapeauxStatEtablissement(octets, taille)) return false;
            // flags of a rubric whose length no longer fits are read as its defaults
            for (int r = 0; r < kNombreRubriquesStat; ++r)
                if (r != kRubriqueStatFamilles && VisibiliteRubriquesStat[size_t(r)].size() != StatNombreDrapeauxRubrique(r))
                    VisibiliteRubriquesStat[size_t(r)].assign(StatNombreDrapeauxRubrique(r), r == 0 ? 0 : 1);
            StatAjusterDrapeauxFamilles();
            return true;
        },
        [](FluxBase& flux) {
            const std::vector<uint8_t> o = EcrireDrapeauxStatEtablissement();
            flux.Ecrire(o.data(), uint32_t(o.size()));
        },
        [] { StatInitialiserDrapeaux(); });
}

void FinaliserStatEtablissement() {
    // The block is removed before the flags are cleared, so its writer is no longer registered
    // when the vectors are empty.
    RetirerBlocParametresUtilisateur(kBlocStatEtablissement);
    StatEtablissementCourante = nullptr;
    for (auto& f : VisibiliteRubriquesStat) f.clear();
}

} // namespace tvl
