/*
 * Decides which pupils match a set of criteria and sets or clears their extraction flag
 * accordingly. The extraction path first copies the relation tables into in-memory maps, then
 * Repond tests a pupil against those maps, and Agir turns the answer into a flag change. The
 * mailing path keeps its own smaller criteria and walks the current pupil's class or group
 * relations directly, with no such copy. Both fill their sets of accepted record numbers through
 * RemplirCritereExtraction. Much of the code reads whichever record is current in a table, so the
 * pupil table must be positioned before Agir or EleveRespecteCriteresPublipostage is called.
 */
#include "people/pupils/ExtractionEleves.h"

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"

namespace tvl {

// Both sets start out empty, and an empty set of classes retains nobody. No pupil can match until
// a reset has filled them.
CriteresExtractionEleve CriteresExtractionEleves;
CriteresPublipostageEleve CriteresPublipostageEleves;

// Rubriques is not reachable from here, so the fill and reset functions that go through this
// method leave it alone. An unknown slot falls back to Options3, in step with the default branch
// of RemplirCritereExtraction, which fills it with subjects.
std::set<uint32_t>& CriteresExtractionEleve::Ensemble(int emplacement) {
    switch (emplacement) {
    case kCritereClasses: return Classes;
    case kCritereGroupes: return Groupes;
    case kCritereNiveaux: return Niveaux;
    case kCritereRegimes: return Regimes;
    case kCritereEtablissements: return DerniersEtablissements;
    case kCritereStatuts: return Statuts;
    case kCritereOptions1: return Options1;
    case kCritereOptions2: return Options2;
    default: return Options3;
    }
}

namespace {

// Visits the table in name order and hands over each record number, while the record itself stays
// current so that f can read its fields. A table that is not open yields nothing, which leaves the
// caller's set with only what it put there itself.
template <class F> void Chaque(TUniteTable& u, F&& f) {
    if (!u.Table()) return;
    u.Parcourir(u.Description().IndexNom, [&] {
        f(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
}

// Ce que le test lit des tables de relations, relu une fois par extraction.
struct AppartenancesExtractionEleves {
    // Keyed by pupil record number; a pupil with no usable relation has no entry, so lookups must
    // use find and handle the end case.
    std::map<uint32_t, std::set<uint32_t>> Classes, Groupes;
    std::map<uint32_t, uint32_t> NiveauDeClasse;
    std::map<uint32_t, std::map<int, std::set<uint32_t>>> Options; // élève -> rang -> matières
    std::map<uint32_t, uint32_t> Rubrique;                          // élève -> sous-famille

    // Each table is optional: one that is not open leaves its map empty instead of failing. The
    // maps are a snapshot, so a relation changed after construction is not seen by the tests that
    // use it.
    explicit AppartenancesExtractionEleves(uint32_t famille) {
        TUniteTable& rc = UniteRelationsClasseEleve();
        if (rc.Table())
            ParcourirNumeros(rc.Table(), [&] {
                const RelationClasseEleve& r = RelationClasseEleveCourante();
                if (r.Classe && r.Eleve) Classes[r.Eleve].insert(r.Classe);
                return false;
            });
        TUniteTable& rg = UniteRelationsGroupeEleve();
        if (rg.Table())
            ParcourirNumeros(rg.Table(), [&] {
                const RelationGroupeEleve& r = RelationGroupeEleveCourante();
                if (r.Groupe && r.Eleve) Groupes[r.Eleve].insert(r.Groupe);
                return false;
            });
        TUniteTable& c = UniteClasses();
        if (c.Table())
            ParcourirNumeros(c.Table(), [&] {
                NiveauDeClasse[StockageNumeroRecordCourant(c.Table())] = ClasseCourante().Niveau;
                return false;
            });
        TUniteTable& rm = UniteRelationsMatiereEleve();
        if (rm.Table())
            ParcourirNumeros(rm.Table(), [&] {
                const RelationMatiereEleve& r = RelationMatiereEleveCourante();
                // Ranks outside 1 to 3 are dropped because only three option sets exist to compare
                // them with. A subject of 0 is kept and later behaves like having no option at
                // that rank.
                if (r.Annee == 1 && r.Rang >= 1 && r.Rang <= 3) Options[r.Eleve][r.Rang].insert(r.Matiere);
                return false;
            });
        TUniteTable& rf = UniteRelationsFamille();
        // With family 0 the map stays empty, and every pupil then counts as having sub-family 0.
        // If an element is linked twice to the same family, the last relation read wins.
        if (famille != 0 && rf.Table())
            ParcourirNumeros(rf.Table(), [&] {
                const RelationFamille& r = RelationFamilleCourante();
                if (r.Famille == famille) Rubrique[r.Element] = r.SousFamille;
                return false;
            });
    }
};

bool Contient(const std::set<uint32_t>& e, uint32_t v) { return e.count(v) != 0; }

// numero, e and titulaireAFPS must all describe the same pupil, since the maps are looked up by
// numero while the other fields come from e. The past-year flag is not tested here; Agir adds that
// condition.
bool Repond(const CriteresExtractionEleve& c, const AppartenancesExtractionEleves& a, uint32_t numero, const Eleve& e, bool titulaireAFPS) {
    // 1. l'appartenance, à n'importe quelle date ; un autre regroupement ne retient personne
    if (c.Appartenance > 2) return false;
    const auto classes = a.Classes.find(numero);
    bool membre = false;
    if (c.Appartenance == 1) {
        const auto groupes = a.Groupes.find(numero);
        if (groupes != a.Groupes.end())
            for (uint32_t g : groupes->second) membre = membre || Contient(c.Groupes, g);
    } else if (classes != a.Classes.end()) {
        // One matching class is enough. For example, a pupil in classes 4 and 9 passes when the
        // set holds only 9.
        for (uint32_t k : classes->second) {
            if (c.Appartenance == 0) membre = membre || Contient(c.Classes, k);
            else {
                // A relation may point to a class that is absent from the class table; it then has
                // no level and cannot match.
                const auto n = a.NiveauDeClasse.find(k);
                membre = membre || (n != a.NiveauDeClasse.end() && Contient(c.Niveaux, n->second));
            }
        }
    }
    if (!membre) return false;
    // 2 à 4. régime, dernier établissement, statut (0 quand l'élève n'en a pas)
    if (!Contient(c.Regimes, e.AnneeCourante.Regime)) return false;
    if (!Contient(c.DerniersEtablissements, e.DernierEtablissement)) return false;
    if (!Contient(c.Statuts, e.Statut)) return false;
    // 5. la rubrique de la famille choisie
    if (!c.Rubriques.empty()) {
        // An empty set of Rubriques switches this test off, unlike the other sets, where empty
        // retains nobody. A pupil without a sub-family passes only if 0 is in the set.
        const auto r = a.Rubrique.find(numero);
        if (!Contient(c.Rubriques, r == a.Rubrique.end() ? 0u : r->second)) return false;
    }
    // 6. les options de rang 1 à 3 ; un ensemble vide ne retient personne
    const std::set<uint32_t>* options[] = {&c.Options1, &c.Options2, &c.Options3};
    const auto siennes = a.Options.find(numero);
    for (int rang = 1; rang <= 3; ++rang) {
        const std::set<uint32_t>& voulues = *options[rang - 1];
        const std::set<uint32_t>* tenues = nullptr;
        if (siennes != a.Options.end()) {
            const auto t = siennes->second.find(rang);
            if (t != siennes->second.end() && !t->second.empty()) tenues = &t->second;
        }
        // Having no option must be accepted explicitly through 0, and 0 does not cover pupils who
        // do have one. With the wanted set {0, 12}, a pupil with no option passes, one with 12
        // passes, and one with only 15 fails. All three ranks must pass.
        bool ok = !tenues && Contient(voulues, 0);
        if (tenues)
            for (uint32_t m : *tenues) ok = ok || Contient(voulues, m);
        if (!ok) return false;
    }
    // 7. ASSR : un élève des deux niveaux passe dès qu'un niveau est coché
    const uint8_t assr = e.NiveauASSR;
    // A mask of 0 disables the test; otherwise bit n accepts level n. With mask 2, level 1 passes
    // by its bit, level 2 fails, and level 3 passes through the last clause; with mask 1 only
    // level 0 passes. The bound of 8 keeps the shift within range for larger stored values, as in
    // the next test.
    if (!(c.ASSR == 0 || (assr < 8 && ((c.ASSR >> assr) & 1)) || (assr == 3 && c.ASSR != 1))) return false;
    // 8. B2I
    const uint8_t b2i = e.NiveauB2I;
    if (!(c.B2I == 0 || (b2i < 8 && ((c.B2I >> b2i) & 1)))) return false;
    // 9. AFPS
    if (!((c.TitulairesAFPS && titulaireAFPS) || (c.NonTitulairesAFPS && !titulaireAFPS) ||
          c.TitulairesAFPS == c.NonTitulairesAFPS))
        return false;
    // 10. redoublants
    if (c.RedoublantsSeulement && e.AnneeCourante.Redoublant == 0) return false;
    // 11. sexe
    if (!((e.Sexe == 0 ? c.Sexes & 1 : c.Sexes & 2))) return false;
    // 12. année de naissance, bornes dans n'importe quel ordre
    if (c.TestNaissance) {
        // An unknown birth date leaves the year at 0, so the pupil fails any range whose lower
        // bound is above 0.
        int32_t annee = 0, mois = 0, jour = 0;
        if (e.DateNaissance > 0) DecoderDate(e.DateNaissance, annee, mois, jour);
        const int bas = std::min(c.AnneeDebut, c.AnneeFin), haut = std::max(c.AnneeDebut, c.AnneeFin);
        if (annee < bas || annee > haut) return false;
    }
    return true;
}

// L'action sur l'élève courant, le test fait au besoin seulement.
void Agir(const CriteresExtractionEleve& c, uint8_t action, const AppartenancesExtractionEleves& a) {
    // Requires an open pupil table positioned on the pupil to treat; the callers check the table
    // first.
    TTableStockage* t = UniteEleves().Table();
    const uint32_t numero = StockageNumeroRecordCourant(t);
    const Eleve& e = EleveCourant();
    const bool extrait = e.Extrait != 0;
    // un élève d'une année passée ne rejoint jamais l'extraction
    auto repond = [&] { return e.Historique == 0 && Repond(c, a, numero, e, EleveEstTitulaireAFPS()); };
    switch (action) {
    case 0:
        // The flag is checked before the criteria, so the costly test is skipped for pupils whose
        // state could not change.
        if (!extrait && repond()) ModifierExtractionEleve(true);
        break;
    case 1:
        if (extrait && repond()) ModifierExtractionEleve(false);
        break;
    default: {
        // Replacing works both ways: a match that is not extracted is added, and an extracted
        // pupil who does not match is removed. That includes pupils of a past year, for whom
        // repond is false. Action 1, which needs a match, leaves those untouched.
        const bool r = repond();
        if (r != extrait) ModifierExtractionEleve(r);
        break;
    }
    }
}

// The year is clamped before the cast, because a value outside 16 bits would otherwise wrap to an
// unrelated year.
uint16_t AnneeDe(double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    return uint16_t(std::clamp(a, 0, 65535));
}

} // namespace

void RemplirCritereExtraction(int emplacement, CriteresExtractionEleve& criteres) {
    std::set<uint32_t>& e = criteres.Ensemble(emplacement);
    // Cleared first, so values ticked earlier or records since deleted do not survive a refill.
    e.clear();
    switch (emplacement) {
    case kCritereClasses:
        Chaque(UniteClasses(), [&](uint32_t n) {
            if (ClasseCourante().Nom.Longueur > 0 && ClasseCourante().Historique == 0) e.insert(n);
        });
        break;
    case kCritereGroupes:
        Chaque(UniteGroupes(), [&](uint32_t n) {
            if (GroupeCourant().Nom.Longueur > 0) e.insert(n);
        });
        break;
    case kCritereNiveaux:
        Chaque(UniteNiveaux(), [&](uint32_t n) {
            if (NiveauCourant().Nom.Longueur > 0) e.insert(n);
        });
        break;
    case kCritereRegimes:
        // Inserted by hand because 0 stands for no record and the walk over the table would not
        // supply it; without it, pupils with no regime would be rejected. The following sets do
        // the same.
        e.insert(0);
        Chaque(UniteRegimesEleve(), [&](uint32_t n) { e.insert(n); });
        break;
    case kCritereEtablissements:
        e.insert(0);
        Chaque(UniteEtablissements(), [&](uint32_t n) { e.insert(n); });
        break;
    case kCritereStatuts:
        e.insert(0);
        Chaque(UniteEnumerations(), [&](uint32_t n) {
            if (EnumerationCourante().Genre == 3) e.insert(n);
        });
        break;
    default:
        e.insert(0);
        Chaque(UniteMatieres(), [&](uint32_t n) { e.insert(n); });
        break;
    }
}

void ReinitialiserCriteresExtraction(CriteresExtractionEleve& c) {
    c.Sexes = 3;
    c.ASSR = 7;
    c.B2I = 15;
    c.TestNaissance = false;
    c.RedoublantsSeulement = false;
    // The starting values are deliberately crossed so that the first dated pupil replaces them.
    // Birth years 2008 and 2011 give plusTot 2008 and plusTard 2011. With no dated pupil they stay
    // at 1900 and 2100, and since the test sorts its bounds the range is then 1900 to 2100.
    uint16_t plusTard = 1900, plusTot = 2100;
    TUniteTable& u = UniteEleves();
    if (u.Table())
        ParcourirNumeros(u.Table(), [&] {
            if (EleveCourant().DateNaissance > 0) {
                const uint16_t a = AnneeDe(EleveCourant().DateNaissance);
                plusTard = std::max(plusTard, a);
                plusTot = std::min(plusTot, a);
            }
            return false;
        });
    c.AnneeNaissanceMax = plusTard;
    c.AnneeNaissanceMin = plusTot;
    c.AnneeFin = plusTard;
    c.AnneeDebut = plusTot;
    c.Appartenance = 0;
    // Relies on the slot constants being consecutive from classes to the third option; a new slot
    // must be added within that range and in Ensemble.
    for (int i = kCritereClasses; i <= kCritereOptions3; ++i) RemplirCritereExtraction(i, c);
}

void ReinitialiserCriteresExtraction() {
    ReinitialiserCriteresExtraction(CriteresExtractionEleves);
    ReinitialiserCriteresPublipostage(CriteresPublipostageEleves);
}

void CriteresPublipostageReinitialiser(uint8_t appartenance, CriteresPublipostageEleve& criteres) {
    // RemplirCritereExtraction writes only to extraction criteria, so a temporary one receives the
    // values and the filled set is moved out. The sets not requested keep their content in
    // criteres.
    CriteresExtractionEleve ensembles;
    switch (appartenance) {
    case 0:
        RemplirCritereExtraction(kCritereClasses, ensembles);
        criteres.Classes = std::move(ensembles.Classes);
        break;
    case 1:
        RemplirCritereExtraction(kCritereGroupes, ensembles);
        criteres.Groupes = std::move(ensembles.Groupes);
        break;
    case 2:
        RemplirCritereExtraction(kCritereNiveaux, ensembles);
        criteres.Niveaux = std::move(ensembles.Niveaux);
        break;
    default:
        break;
    }
    RemplirCritereExtraction(kCritereRegimes, ensembles);
    criteres.Regimes = std::move(ensembles.Regimes);
}

void ReinitialiserCriteresPublipostage(CriteresPublipostageEleve& criteres) {
    criteres.Appartenance = 0;
    criteres.FiltreNombre = false;
    criteres.Mineurs = false;
    criteres.GenreNombre = 0;
    criteres.Seuil = 0;
    for (uint8_t a = 0; a <= 2; ++a) CriteresPublipostageReinitialiser(a, criteres);
}

bool EleveMajeurPublipostage(double dateNaissance, double maintenant) {
    // The time of day counts. For a birth date D, the test is still false at D + 6575.0 and
    // becomes true at D + 6575.5. An unknown date gives false, so such a pupil passes the
    // minors-only filter.
    return dateNaissance > 0 && maintenant - dateNaissance > 6575;
}

namespace {

// Carries the wanted set in and the answer out through the untyped pointer the relation walks hand
// to their callback. Voulus must be set before the walk, as the callbacks dereference it
// unchecked.
struct RechercheAppartenance {
    const std::set<uint32_t>* Voulus = nullptr;
    bool ParNiveau = false;
    bool Trouve = false;
};

// Le niveau d'une classe, lu sans déplacer le curseur des classes.
uint32_t NiveauDeLaClasse(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    return c ? c->Niveau : 0;
}

// Trouve is overwritten at each relation, not accumulated, so the result depends on the walk
// ending at the first true; otherwise a later class outside the set would erase the match.
bool ClasseRetenue(void* donnees) {
    auto& r = *static_cast<RechercheAppartenance*>(donnees);
    const uint32_t classe = RelationClasseEleveCourante().Classe;
    r.Trouve = r.ParNiveau ? Contient(*r.Voulus, NiveauDeLaClasse(classe)) : Contient(*r.Voulus, classe);
    return r.Trouve;
}

bool GroupeRetenu(void* donnees) {
    auto& r = *static_cast<RechercheAppartenance*>(donnees);
    r.Trouve = Contient(*r.Voulus, RelationGroupeEleveCourante().Groupe);
    return r.Trouve;
}

} // namespace

bool EleveRespecteCriteresPublipostage(const CriteresPublipostageEleve& c) {
    // Without a current pupil there is nothing to test, and the answer is no.
    if (NumeroCourant(UniteEleves()) == 0) return false;
    constexpr double kToutesDates = 2958465.0; // 31/12/9999
    RechercheAppartenance r;
    switch (c.Appartenance) {
    case 0:
        r.Voulus = &c.Classes;
        EleveParcourirClasses(ClasseRetenue, &r, true, 0, kToutesDates);
        break;
    case 1:
        r.Voulus = &c.Groupes;
        EleveParcourirGroupes(GroupeRetenu, &r, true, 0, kToutesDates);
        break;
    case 2:
        r.Voulus = &c.Niveaux;
        r.ParNiveau = true;
        EleveParcourirClasses(ClasseRetenue, &r, true, 0, kToutesDates);
        break;
    default:
        return false;
    }
    if (!r.Trouve) return false;
    const Eleve& e = EleveCourant();
    if (!Contient(c.Regimes, e.AnneeCourante.Regime)) return false;
    // Age matters only when Mineurs is set; otherwise adults pass too.
    return !(c.Mineurs && EleveMajeurPublipostage(e.DateNaissance, Maintenant()));
}

bool EleveRepondAuxCriteres(const CriteresExtractionEleve& criteres, uint32_t eleve) {
    TUniteTable& u = UniteEleves();
    if (!u.Table()) return false;
    // The position is saved before the cursor moves to the requested pupil.
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), eleve)) return false;
    // Rebuilt on each call by reading whole relation tables, so testing many pupils this way is
    // slow; AppliquerExtractionEleves builds it once for its entire run.
    const AppartenancesExtractionEleves a(criteres.Famille);
    return Repond(criteres, a, eleve, EleveCourant(), EleveEstTitulaireAFPS());
}

int AppliquerCriteresExtraction(const CriteresExtractionEleve& criteres) {
    if (!UniteEleves().Table()) return 0;
    TPositionSauvee garde(UniteEleves().Table());
    const AppartenancesExtractionEleves a(criteres.Famille);
    Agir(criteres, criteres.Action, a);
    return 0;
}

// The action argument is the one applied; criteres.Action is ignored here, unlike in
// AppliquerCriteresExtraction. Limited to extracted pupils, action 0 changes nothing since they
// all carry the flag already, while actions 1 and 2 can only shrink the extraction.
void AppliquerExtractionEleves(const CriteresExtractionEleve& criteres, uint8_t action, bool extraitsSeulement) {
    TUniteTable& u = UniteEleves();
    if (!u.Table()) return;
    const AppartenancesExtractionEleves a(criteres.Famille);
    TPositionSauvee garde(u.Table());
    if (!extraitsSeulement) {
        ParcourirNumeros(u.Table(), [&] {
            Agir(criteres, action, a);
            return false;
        });
        return;
    }
    // les extraits d'abord relevés : l'action change le drapeau sur lequel ils sont choisis
    std::vector<uint32_t> extraits;
    u.Parcourir(u.Description().IndexNom, [&] {
        if (EleveCourant().Extrait) extraits.push_back(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
    // Each pupil is found again by record number, and one that can no longer be reached is
    // skipped.
    for (uint32_t e : extraits)
        if (StockageAllerAuRecord(u.Table(), e)) Agir(criteres, action, a);
}

} // namespace tvl
