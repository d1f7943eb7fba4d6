/*
 * Builds, for one followed pupil, class, level, teacher or reference subject, a table with a row
 * per subject, level or class and a column per school year. SuiviPluriannuelConstruire runs the
 * steps in order on the shared context: years first, then rows, values, head rows, the drop of a
 * current year without value, and general averages. Past years come from the archived history
 * records, the current one from live services and averages. Row lists run parallel to Annees, so a
 * change to the years must be followed by a resize of the rows. Rows are filed by a numeric key
 * whose order is the display order.
 */
#include "tables/notes/TvlAffNoteHistorique.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/Referentiels.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

// Not owned here: nothing below allocates or frees the context. The functions that use it test it
// for null first, except AjouterLigneMetaEleveSuivi, which relies on the test made by the
// callbacks that call it.
ContexteSuiviPluriannuel* SuiviPluriannuelCourant = nullptr;

namespace {

// Keys of the other kinds are position * 100000, plus a second position for a sub-row: head 3
// gives 300000 and its sub-row 12 gives 300012, so a head sorts just before its own sub-rows. The
// second position must stay below 100000 and the first below 42950 for the key to fit 32 bits.
constexpr uint32_t kFacteurCleSuivi = 100000;
// A reference subject without display order comes after the ordered ones, by name.
constexpr uint32_t kCleSuiviSansOrdre = 0x80000000u;

ContexteSuiviPluriannuel* CtxSuivi() { return SuiviPluriannuelCourant; }

bool EstTypeEleveSuivi(uint8_t type) { return type == kSuiviPluriEleve || type == kSuiviPluriAncienEleve; }

// 1-based position of a record in its table's name index.
uint32_t PositionNomSuivi(const TUniteTable& unite, uint32_t numero) {
    if (!unite.Table() || numero == 0) return 0;
    return StockagePositionDuRecord(unite.Table(), numero, 2);
}

uint32_t MetaDeMatiereSuivi(uint32_t matiere) {
    const auto m = LireEnregistrement<Matiere>(matiere);
    return m ? m->MetaMatiere : 0;
}

// The school year of the current year's live values, mode 1 (the year from the period
// averages), each class under its own periods.
ContexteCalcul ContexteAnneeSuivi() {
    ContexteCalcul k;
    k.Mode = 1;
    k.Periodes.GenreAffiche = 0;
    const CalendrierBase c = LireCalendrier();
    ConstruireSelectionPeriode(1, 0, k.Periodes.Selection, c.PremierJour, c.DernierJour);
    return k;
}

double PremierJourSuivi() { return LireCalendrier().PremierJour; }
// The first day plus 364, not the calendar's own DernierJour, which ContexteAnneeSuivi uses for
// its period selection.
double DernierJourSuivi() { return LireCalendrier().PremierJour + 364; }

// The pupil's class over the current school year.
uint32_t ClasseEleveSuivi(uint32_t eleve) { return LireClasseEleveEntreDates(eleve, PremierJourSuivi(), DernierJourSuivi()); }

// Stores a copy, since HistoriqueCourant follows the table's cursor, and answers false so that the
// walk goes on to the next record.
bool CollecterHistoriqueSuivi(void* p) {
    static_cast<std::vector<EnregistrementHistorique>*>(p)->push_back(HistoriqueCourant());
    return false;
}

// The group records of what is followed, every year.
std::vector<EnregistrementHistorique> HistoriquesDuSujet(const ContexteSuiviPluriannuel& c) {
    std::vector<EnregistrementHistorique> v;
    if (!UniteHistoriques().Table() || c.Sujet == 0) return v;
    switch (c.Type) {
    case kSuiviPluriEleve:
    case kSuiviPluriAncienEleve:
        SurEnregistrement(UniteEleves(), c.Sujet, [&] { EleveParcourirHistoriques(CollecterHistoriqueSuivi, &v, -1, false); });
        break;
    case kSuiviPluriClasseOuNiveau:
        if (c.NiveauChoisi) SurEnregistrement(UniteNiveaux(), c.Sujet, [&] { NiveauParcourirHistoriques(CollecterHistoriqueSuivi, &v, -1, false); });
        else SurEnregistrement(UniteClasses(), c.Sujet, [&] { ClasseParcourirHistoriques(CollecterHistoriqueSuivi, &v, -1, false); });
        break;
    case kSuiviPluriProfesseur:
        // a group merging several teachers keeps 0: its details name them
        SurEnregistrement(UniteProfesseurs(), c.Sujet, [&] { ProfesseurParcourirHistoriques(CollecterHistoriqueSuivi, &v, -1, false); });
        // A teacher's detail record is replaced by its group record, so that the year, level,
        // subject and averages read later are the group's, while the teacher's own number is put
        // back over the group's. A detail whose group is not found stays as it is. The guard keeps
        // the history cursor where it was during the lookup.
        for (EnregistrementHistorique& h : v) {
            if (h.EstGroupe) continue;
            const uint32_t professeur = h.Professeur;
            TPositionSauvee garde(UniteHistoriques().Table());
            if (UniteHistoriques().TrouverParIdent(h.Groupe)) {
                h = HistoriqueCourant();
                h.Professeur = professeur;
            }
        }
        break;
    case kSuiviPluriMatiere:
        SurEnregistrement(UniteMetaMatieres(), c.Sujet, [&] { MetaMatiereParcourirHistoriques(CollecterHistoriqueSuivi, &v, -1, false); });
        break;
    default:
        break;
    }
    return v;
}

// True when the followed record itself belongs to the archive: it then has no live year, and even
// the current year is read from the history. Levels and reference subjects answer false here, as
// does a record that cannot be read.
bool SujetHistorique(const ContexteSuiviPluriannuel& c) {
    switch (c.Type) {
    case kSuiviPluriEleve:
    case kSuiviPluriAncienEleve: {
        const auto e = LireEnregistrement<Eleve>(c.Sujet);
        return e && e->Historique;
    }
    case kSuiviPluriClasseOuNiveau: {
        if (c.NiveauChoisi) return false;
        const auto k = LireEnregistrement<Classe>(c.Sujet);
        return k && k->Historique;
    }
    case kSuiviPluriProfesseur: {
        const auto p = LireEnregistrement<Professeur>(c.Sujet);
        return p && p->Historique;
    }
    default:
        return false;
    }
}

size_t IndiceAnneeSuivi(const ContexteSuiviPluriannuel& c, uint32_t annee) {
    const auto i = std::find(c.Annees.begin(), c.Annees.end(), annee);
    return i == c.Annees.end() ? SIZE_MAX : size_t(i - c.Annees.begin());
}

bool AnneeMontreeSuivi(const ContexteSuiviPluriannuel& c, uint32_t annee) { return IndiceAnneeSuivi(c, annee) != SIZE_MAX; }

// The test that sends a year either to the archived records or to the live calculation: each year
// but the current one is archived, and for a historical subject the current one is too.
bool AnneeHistoriqueSuivi(const ContexteSuiviPluriannuel& c, uint32_t annee) {
    return annee != SuiviPluriannuelAnneeCourante() || SujetHistorique(c);
}

// A row made with its value lists sized to the years; an existing key is kept as it is.
LigneSuiviPluriannuel* AjouterLigneSuivi(uint32_t cle, uint32_t enregistrement, uint32_t parent, bool tete) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return nullptr;
    // The same row is reached many times, once per record or service and per year. The first call
    // fixes its record, parent and head flag, and the later ones get the existing row back
    // unchanged.
    auto [i, nouvelle] = c->Lignes.try_emplace(cle);
    if (nouvelle) {
        LigneSuiviPluriannuel& l = i->second;
        l.Cle = cle;
        l.Enregistrement = enregistrement;
        l.Parent = parent;
        l.Tete = tete ? 1 : 0;
    }
    return &i->second;
}

// The pupil kinds' key: the display order, one row per order.
void AjouterLigneMetaEleveSuivi(uint32_t meta) {
    const auto m = LireEnregistrement<MetaMatiere>(meta);
    if (!m || !m->AfficheeHistorique) return;
    // Ordre 7 gives key 7; a subject without order that is third by name gives 0x80000003. The
    // largest order a signed 32-bit number holds is 0x7FFFFFFF, so the two ranges cannot meet.
    const uint32_t cle = m->Ordre >= 0 ? uint32_t(m->Ordre) : kCleSuiviSansOrdre + PositionNomSuivi(UniteMetaMatieres(), meta);
    // Of two subjects with the same order, the first one met keeps the row, and the second gets
    // none.
    if (CtxSuivi()->Lignes.count(cle)) return;
    AjouterLigneSuivi(cle, meta, 0, false);
}

// With a connected teacher, the pupil's reference subjects of an earlier year he may see.
bool ProfesseurVoitHistoriqueEleve(uint32_t meta, uint32_t eleve, uint32_t classe) {
    if (!ModeEnseignant()) return true;
    // One of the three grounds is enough: the right to see other teachers' services, being
    // ProfesseurEstProfPrincipalDeClasse for the class, or teaching the pupil this subject.
    return AutorisationProfVoirServicesAutresProfs(ProfesseurConnecte, false) != 0 ||
           ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe) ||
           ProfesseurEnseigneMetaMatiereEleve(ProfesseurConnecte, meta, eleve, classe);
}

bool ProfesseurVoitServiceEleve(uint32_t meta, uint32_t eleve, uint32_t classe) {
    // Narrower than the test for history rows: for a live service a connected teacher must teach
    // the pupil this subject, and the other two grounds do not count.
    if (!ModeEnseignant()) return true;
    return ProfesseurEnseigneMetaMatiereEleve(ProfesseurConnecte, meta, eleve, classe);
}

// Looks at Moyennes alone. A pupil's row that holds nothing but class averages counts as empty and
// may be removed.
bool LigneANombreSuivi(const LigneSuiviPluriannuel& l) {
    return std::any_of(l.Moyennes.begin(), l.Moyennes.end(), [](TNote n) { return NoteEstNumerique(n); });
}

// The first main service of the current class in the reference subject; 0 without one.
struct ServiceMetaSuivi {
    uint32_t Meta = 0;
    uint32_t Professeur = 0;
    bool Trouve = false;
};
bool TrouverServiceMetaSuivi(void* p) {
    auto& d = *static_cast<ServiceMetaSuivi*>(p);
    const Service& s = ServiceCourant();
    // A class can have several services for subjects that share one reference subject; those not
    // marked Principal are passed over, and the first match ends the walk.
    if (!s.Principal || MetaDeMatiereSuivi(s.Matiere) != d.Meta) return false;
    d.Professeur = s.Professeur;
    d.Trouve = true;
    return true;
}
uint32_t ProfesseurServiceClasseSuivi(uint32_t classe, uint32_t meta) {
    ServiceMetaSuivi d;
    d.Meta = meta;
    SurEnregistrement(UniteClasses(), classe, [&] { ClasseParcourirServices(TrouverServiceMetaSuivi, &d, true); });
    return d.Professeur;
}

// Resizes every row's lists to the years (a value per year).
void DimensionnerLignesSuivi(ContexteSuiviPluriannuel& c) {
    // Assigning, not resizing, also wipes the values of an earlier calculation, so each
    // calculation starts from kNoteSansValeur and 0. The class averages get a column per year for
    // the pupil kinds and stay empty for the others, which is why later code checks their size
    // before indexing.
    for (auto& [cle, l] : c.Lignes) {
        l.Moyennes.assign(c.Annees.size(), kNoteSansValeur);
        l.MoyennesClasse.assign(EstTypeEleveSuivi(c.Type) ? c.Annees.size() : 0, kNoteSansValeur);
        l.ParAnnee.assign(c.Annees.size(), 0);
    }
}

void RetirerLignesSansNombreSuivi(ContexteSuiviPluriannuel& c, bool tetes, bool sousLignes) {
    for (auto i = c.Lignes.begin(); i != c.Lignes.end();) {
        // The two flags choose which sort of row may go: heads, sub-rows or both. A row of a sort
        // not asked for stays even when it holds no number.
        const bool vise = i->second.Tete ? tetes : sousLignes;
        if (vise && !LigneANombreSuivi(i->second)) i = c.Lignes.erase(i);
        else ++i;
    }
}

std::string NomNiveauSuivi(uint32_t niveau) {
    const auto n = LireEnregistrement<Niveau>(niveau);
    return n ? n->Nom.Texte() : std::string();
}

} // namespace

// A school year goes by the year of its first day, the same number the history records are matched
// on through Annee.
uint32_t SuiviPluriannuelAnneeCourante() { return uint32_t(AnneeDeDate(LireCalendrier().PremierJour)); }

TNote MoyenneSuiviPluriannuel(const std::vector<TNote>& valeurs) {
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    // Values that are not numbers are left out, not counted as zero: 12, no value and 14 give the
    // mean of 12 and 14. All values weigh the same, whatever number of pupils or classes stands
    // behind them.
    for (TNote v : valeurs)
        if (NoteEstNumerique(v)) ListeNotesAjouter(v, kNoteUn, false, false, false, kNoteVingt, false, liste);
    // An empty list, or one without a single number, gives kNoteSansValeur, so the averaging is
    // never asked for a mean of nothing.
    const TNote m = liste.Nombre == 0 ? kNoteSansValeur : ListeNotesCalculerMoyenne(liste, true, kNoteUn, kNoteUn, 0, kNoteVingt);
    ListeNotesLiberer(liste);
    return m;
}

uint32_t CouleurAnneeSuivi(uint32_t annee, uint32_t anneeCourante) {
    static constexpr std::array<uint32_t, 25> kCouleurs{
        0xFF9933, 0xFFFFCC, 0xFF99CC, 0x9966CC, 0x990066, 0x33CC99, 0x99FFCC, 0x008080, 0x336600, 0x330099,
        0xFF9933, 0xFFFFCC, 0xFF99CC, 0x9966CC, 0x990066, 0x33CC99, 0x99FFCC, 0x008080, 0x336600, 0x330099,
        0xFF9933, 0xFF99CC, 0x9966CC, 0x330099, 0x990066};
    // The index is the number of years back: three years before the current one takes entry 3,
    // 0x9966CC. A year at or after the current one takes entry 0, which also keeps the unsigned
    // subtraction from wrapping round; from 25 years back the palette starts again.
    const uint32_t ecart = annee >= anneeCourante ? 0 : anneeCourante - annee;
    return kCouleurs[ecart % kCouleurs.size()];
}

std::vector<LigneNiveauxEtClasses> LignesNiveauxEtClasses() {
    std::vector<LigneNiveauxEtClasses> r;
    TTableStockage* niveaux = UniteNiveaux().Table();
    if (!niveaux) return r;
    const std::vector<uint32_t> classes = ClassesParNom();
    const uint32_t n = UniteNiveaux().Compter();
    for (uint32_t position = 2; position <= n; ++position) {
        const uint32_t niveau = StockageRecordALaPosition(niveaux, position, 2);
        if (niveau == 0) continue;
        // A class's key adds its own name position to its level's: level 3 gives 30000000 and its
        // class 12 gives 30000012. The factor is not the one of the follow-up rows, so the two
        // sorts of key cannot be mixed.
        const uint32_t cle = position * 10000000u;
        r.push_back({cle, niveau, true, NomNiveauSuivi(niveau)});
        // The lines come out already in display order, each level followed by its classes by name.
        // A level without a class still has its own line.
        for (uint32_t classe : classes) {
            const auto k = LireEnregistrement<Classe>(classe);
            if (!k || k->Niveau != niveau) continue;
            r.push_back({cle + PositionNomSuivi(UniteClasses(), classe), classe, false, k->Nom.Texte()});
        }
    }
    return r;
}

// Clears the results and the saved positions, but leaves Sujet, NiveauChoisi, Reglages and Type
// alone: the caller sets the choice before SuiviPluriannuelConstruire, which begins with this
// call.
void SuiviPluriannuelInitialiser() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return;
    c->Annees.clear();
    c->MoyennesGenerales.clear();
    c->MoyennesGeneralesClasse.clear();
    c->Lignes.clear();
    c->SansValeurCourante = false;
    c->CleCourante = 0;
    c->Positions.clear();
}

void SuiviPluriannuelLiberer() { SuiviPluriannuelInitialiser(); }

// Saved positions form a stack, so walks can be nested as long as each save is matched by one
// restore. A restore on an empty stack changes nothing.
void SuiviPluriannuelSauverPosition() {
    if (ContexteSuiviPluriannuel* c = CtxSuivi()) c->Positions.push_back(c->CleCourante);
}

void SuiviPluriannuelRestaurerPosition() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || c->Positions.empty()) return;
    c->CleCourante = c->Positions.back();
    c->Positions.pop_back();
}

// The current row is held as a key, not as a pointer, so after that row is removed this answers
// null instead of a stale address.
LigneSuiviPluriannuel* SuiviPluriannuelLigneCourante() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return nullptr;
    const auto i = c->Lignes.find(c->CleCourante);
    return i == c->Lignes.end() ? nullptr : &i->second;
}

bool SuiviPluriannuelParcourir(bool (*rappel)(void* donnees), void* donnees) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || !rappel) return false;
    // The keys are copied first so that the callback may remove rows during the walk: a removed
    // row is skipped, and a row added meanwhile is not visited.
    std::vector<uint32_t> cles;
    for (const auto& [cle, l] : c->Lignes) cles.push_back(cle);
    SuiviPluriannuelSauverPosition();
    bool arret = false;
    for (uint32_t cle : cles) {
        if (!c->Lignes.count(cle)) continue;
        c->CleCourante = cle;
        if (rappel(donnees)) {
            arret = true;
            break;
        }
    }
    // The former current row comes back even when the callback stopped the walk. A callback that
    // searches for a row must therefore keep what it found through donnees, since the current row
    // no longer shows it.
    SuiviPluriannuelRestaurerPosition();
    return arret;
}

bool SuiviPluriannuelExisteCle(uint32_t cle) {
    const ContexteSuiviPluriannuel* c = CtxSuivi();
    return c && c->Lignes.count(cle) != 0;
}

std::vector<const LigneSuiviPluriannuel*> SuiviPluriannuelLignesEnOrdre(bool tetesDAbord) {
    std::vector<const LigneSuiviPluriannuel*> r;
    const ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return r;
    for (const auto& [cle, l] : c->Lignes) r.push_back(&l);
    // The stable partition keeps the key order within the heads and within the sub-rows. The
    // pointers answered go into the context's own rows and must not be used once a row has been
    // removed or the table rebuilt.
    if (tetesDAbord) std::stable_partition(r.begin(), r.end(), [](const LigneSuiviPluriannuel* l) { return l->Tete != 0; });
    return r;
}

// ---------------------------------------------------------------- step 2
void SuiviPluriannuelCollecterAnnees() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return;
    // Assumed until proved otherwise: the calculations clear this flag at the first live value
    // they find, and SuiviPluriannuelRetirerAnneeSansValeur drops the current year if it is still
    // set.
    c->SansValeurCourante = true;
    // The set merges the many records of one year and leaves the years in rising order, which the
    // cut below, the filter of repeated years and the final drop of the last year all rely on.
    std::set<uint32_t> annees;
    for (const EnregistrementHistorique& h : HistoriquesDuSujet(*c)) annees.insert(h.Annee);
    // A historical subject gets no column for live values, so there is nothing to drop at the end;
    // its current year appears if the archive has records for it.
    if (SujetHistorique(*c)) c->SansValeurCourante = false;
    else annees.insert(SuiviPluriannuelAnneeCourante());
    c->Annees.assign(annees.begin(), annees.end());
    // The limit on the years shown: -1 means none and is what the reference subject kind keeps; 0
    // in the settings becomes the number of archived years plus one for the current year; a
    // positive number stands as it is.
    int32_t n = -1;
    switch (c->Type) {
    case kSuiviPluriEleve:
    case kSuiviPluriAncienEleve:
        n = c->Reglages.AnneesEleves;
        break;
    case kSuiviPluriClasseOuNiveau:
        n = c->Reglages.AnneesClasses;
        break;
    case kSuiviPluriProfesseur:
        n = c->Reglages.AnneesProfesseurs;
        break;
    default:
        break;
    }
    if (n == 0) n = int32_t(HistoriquesCompterAnnees()) + 1;
    // The oldest years go first: with five years and a limit of 3, the first two are erased. The
    // current year, being last, survives a positive limit.
    if (n > 0 && c->Annees.size() > size_t(n)) c->Annees.erase(c->Annees.begin(), c->Annees.end() - n);
}

std::string LibelleAnneeSuivi(uint32_t annee) { return LibelleAnneeHistorique(annee); }

namespace {
// The followed pupil's first history record of a year.
std::optional<EnregistrementHistorique> PremierHistoriqueEleveAnnee(uint32_t annee) {
    const ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || !UniteHistoriques().Table()) return std::nullopt;
    std::vector<EnregistrementHistorique> v;
    SurEnregistrement(UniteEleves(), c->Sujet, [&] { EleveParcourirHistoriques(CollecterHistoriqueSuivi, &v, int64_t(annee), false); });
    if (v.empty()) return std::nullopt;
    return v.front();
}
} // namespace

std::string LireNiveauEleveAnnee(uint32_t annee) {
    const ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return {};
    // For the current year the level comes from the pupil's present class, since the archive may
    // hold nothing for it yet; for other years, and for a historical pupil, it comes from the
    // year's first history record. An empty text means no level is known.
    if (annee == SuiviPluriannuelAnneeCourante() && !SujetHistorique(*c)) return NomNiveauSuivi(LireNiveauClasse(ClasseEleveSuivi(c->Sujet)));
    const auto h = PremierHistoriqueEleveAnnee(annee);
    return h ? NomNiveauSuivi(h->Niveau) : std::string();
}

std::string LireClasseEleveAnnee(uint32_t annee) {
    const ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return {};
    uint32_t classe = 0;
    if (annee == SuiviPluriannuelAnneeCourante() && !SujetHistorique(*c)) classe = ClasseEleveSuivi(c->Sujet);
    else if (const auto h = PremierHistoriqueEleveAnnee(annee)) classe = h->Classe;
    const auto k = LireEnregistrement<Classe>(classe);
    return k ? k->Nom.Texte() : std::string();
}

// ---------------------------------------------------------------- step 3
void SuiviPluriannuelFiltrerRedoublements() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || !EstTypeEleveSuivi(c->Type) || !c->Reglages.DerniereAnneeSeule || c->Annees.size() < 2) return;
    // the most recent year counts with the level of the pupil's current class
    std::string apres = NomNiveauSuivi(LireNiveauClasse(ClasseEleveSuivi(c->Sujet)));
    // A historical pupil, or one without a class this year, has no live level to start from, so
    // the level of the latest year shown is taken instead.
    if (SujetHistorique(*c) || ClasseEleveSuivi(c->Sujet) == 0) apres = LireNiveauEleveAnnee(c->Annees.back());
    // Runs from the last year but one back to the oldest, so erasing an entry does not move those
    // still to be looked at, and the latest year is never removed.
    for (size_t i = c->Annees.size() - 1; i-- > 0;) {
        const std::string niveau = LireNiveauEleveAnnee(c->Annees[i]);
        // Of consecutive years at one level, the latest stays. With levels 5EME, 4EME, 4EME, 3EME
        // the first 4EME year is erased. Levels are compared by name. A year without a known level
        // is kept and breaks the comparison, so equal levels on either side of it both stay.
        if (!niveau.empty() && niveau == apres) c->Annees.erase(c->Annees.begin() + ptrdiff_t(i));
        else apres = niveau;
    }
}

// ---------------------------------------------------------------- step 4
bool RappelLigneEleveHistorique(void*) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return false;
    const EnregistrementHistorique& h = HistoriqueCourant();
    // The walk passes the records of all years, so those cut by the limit or taken as repeated are
    // turned away here. Otherwise a subject followed only in a hidden year would get an empty row.
    if (!h.EstGroupe || !AnneeMontreeSuivi(*c, h.Annee) || h.MetaMatiere == 0) return false;
    if (!ProfesseurVoitHistoriqueEleve(h.MetaMatiere, c->Sujet, ClasseEleveSuivi(c->Sujet))) return false;
    AjouterLigneMetaEleveSuivi(h.MetaMatiere);
    return false;
}

bool RappelLigneEleveService(void*) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return false;
    const Service& s = ServiceCourant();
    // No year test is needed: SuiviPluriannuelCreerLignes walks the services only when the current
    // year is shown.
    if (!s.Principal) return false;
    const uint32_t meta = MetaDeMatiereSuivi(s.Matiere);
    if (meta == 0 || !ProfesseurVoitServiceEleve(meta, c->Sujet, ClasseEleveSuivi(c->Sujet))) return false;
    AjouterLigneMetaEleveSuivi(meta);
    return false;
}

bool RappelLigneMetaMatiereHistorique(void*) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return false;
    const EnregistrementHistorique& h = HistoriqueCourant();
    if (!h.EstGroupe || !AnneeMontreeSuivi(*c, h.Annee) || h.MetaMatiere == 0) return false;
    // A class's or level's subject rows have no sub-rows, but use the same multiplied key, which
    // puts them in name order.
    AjouterLigneSuivi(PositionNomSuivi(UniteMetaMatieres(), h.MetaMatiere) * kFacteurCleSuivi, h.MetaMatiere, 0, false);
    return false;
}

bool RappelLigneNiveauMetaMatiere(void*) {
    if (!CtxSuivi()) return false;
    const uint32_t meta = RelationNiveauMetaMatiereCourante().MetaMatiere;
    // A reference subject set for the level gets a row even without history or service;
    // SuiviPluriannuelCalculerNiveau removes it later if no year gives it a number.
    if (meta != 0) AjouterLigneSuivi(PositionNomSuivi(UniteMetaMatieres(), meta) * kFacteurCleSuivi, meta, 0, false);
    return false;
}

bool RappelLigneClasseService(void*) {
    if (!CtxSuivi()) return false;
    const Service& s = ServiceCourant();
    if (!s.Principal) return false;
    const uint32_t meta = MetaDeMatiereSuivi(s.Matiere);
    if (meta != 0) AjouterLigneSuivi(PositionNomSuivi(UniteMetaMatieres(), meta) * kFacteurCleSuivi, meta, 0, false);
    return false;
}

namespace {
// The teacher kind has the reference subject as head and the level as sub-row: subject position 4
// and level position 2 give keys 400000 and 400002. The sub-row's Parent is the subject's record
// number, not its key, because the calculation matches history records against it.
void AjouterLignesProfesseurSuivi(uint32_t meta, uint32_t niveau) {
    if (meta == 0) return;
    const uint32_t pm = PositionNomSuivi(UniteMetaMatieres(), meta);
    AjouterLigneSuivi(pm * kFacteurCleSuivi, meta, 0, true);
    // Without a level only the head is made, and it goes again in
    // SuiviPluriannuelCalculerRegroupements unless a level row with a number stands under it.
    if (niveau != 0) AjouterLigneSuivi(pm * kFacteurCleSuivi + PositionNomSuivi(UniteNiveaux(), niveau), niveau, meta, false);
}
// The subject kind turns the nesting round: the level is the head and the class the sub-row.
void AjouterLignesMatiereSuivi(uint32_t niveau, uint32_t classe) {
    const uint32_t pn = PositionNomSuivi(UniteNiveaux(), niveau);
    AjouterLigneSuivi(pn * kFacteurCleSuivi, niveau, 0, true);
    if (classe != 0) AjouterLigneSuivi(pn * kFacteurCleSuivi + PositionNomSuivi(UniteClasses(), classe), classe, niveau, false);
}
} // namespace

bool RappelLigneProfesseurHistorique(void*) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return false;
    const EnregistrementHistorique& h = HistoriqueCourant();
    if (!AnneeMontreeSuivi(*c, h.Annee)) return false;
    uint32_t meta = h.MetaMatiere, niveau = h.Niveau;
    if (!h.EstGroupe) {
        // A detail record takes its subject and level from its group, as HistoriquesDuSujet does,
        // so that the rows made here match the records averaged later. The walk in progress runs
        // on the same table, hence the saved position. If the group is missing, the detail's own
        // values serve.
        TPositionSauvee garde(UniteHistoriques().Table());
        if (UniteHistoriques().TrouverParIdent(h.Groupe)) meta = HistoriqueCourant().MetaMatiere, niveau = HistoriqueCourant().Niveau;
    }
    AjouterLignesProfesseurSuivi(meta, niveau);
    return false;
}

bool RappelLigneProfesseurService(void*) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return false;
    const Service& s = ServiceCourant();
    if (!s.Principal || s.Professeur != c->Sujet) return false;
    AjouterLignesProfesseurSuivi(MetaDeMatiereSuivi(s.Matiere), LireNiveauClasse(s.Classe));
    return false;
}

namespace {
bool RappelLigneMatiereServiceSuivi(void*) {
    const Service& s = ServiceCourant();
    if (!s.Principal || s.Classe == 0) return false;
    AjouterLignesMatiereSuivi(LireNiveauClasse(s.Classe), s.Classe);
    return false;
}
} // namespace

bool RappelLignesMatiere(void*) {
    if (!CtxSuivi()) return false;
    // Second stage of a nested walk: MetaMatiereParcourirMatieres makes each subject of the
    // reference subject current in turn, and the services of that subject are walked here to give
    // the level and class rows.
    MatiereParcourirServices(NumeroCourant(UniteMatieres()), RappelLigneMatiereServiceSuivi, nullptr);
    return false;
}

void SuiviPluriannuelCreerLignes() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || c->Sujet == 0) return;
    // Live services are read only if the current year is still among those shown and the subject
    // has live data at all.
    const bool courante = AnneeMontreeSuivi(*c, SuiviPluriannuelAnneeCourante()) && !SujetHistorique(*c);
    switch (c->Type) {
    case kSuiviPluriEleve:
    case kSuiviPluriAncienEleve:
        SurEnregistrement(UniteEleves(), c->Sujet, [&] {
            EleveParcourirHistoriques(RappelLigneEleveHistorique, nullptr, -1, false);
            if (courante) EleveParcourirServices(RappelLigneEleveService, nullptr, PremierJourSuivi(), DernierJourSuivi());
        });
        break;
    case kSuiviPluriClasseOuNiveau:
        if (c->NiveauChoisi) {
            SurEnregistrement(UniteNiveaux(), c->Sujet, [&] {
                NiveauParcourirHistoriques(RappelLigneMetaMatiereHistorique, nullptr, -1, false);
                NiveauParcourirMetaMatieres(RappelLigneNiveauMetaMatiere, nullptr);
            });
        } else {
            SurEnregistrement(UniteClasses(), c->Sujet, [&] {
                ClasseParcourirHistoriques(RappelLigneMetaMatiereHistorique, nullptr, -1, false);
                if (courante) ClasseParcourirServices(RappelLigneClasseService, nullptr, true);
            });
        }
        break;
    case kSuiviPluriProfesseur:
        SurEnregistrement(UniteProfesseurs(), c->Sujet, [&] {
            ProfesseurParcourirHistoriques(RappelLigneProfesseurHistorique, nullptr, -1, false);
        });
        if (courante) ProfesseurParcourirServices(c->Sujet, RappelLigneProfesseurService, nullptr);
        break;
    case kSuiviPluriMatiere:
        for (const EnregistrementHistorique& h : HistoriquesDuSujet(*c))
            if (AnneeMontreeSuivi(*c, h.Annee)) AjouterLignesMatiereSuivi(h.Niveau, h.Classe);
        if (courante) MetaMatiereParcourirMatieres(c->Sujet, RappelLignesMatiere, nullptr);
        break;
    default:
        break;
    }
    // Done once all rows exist, so that each one has a column per year before a calculation
    // indexes it.
    DimensionnerLignesSuivi(*c);
}

// ---------------------------------------------------------------- step 5
namespace {
// Each row of the kind year by year (heads left to their own step when asked): a history year from
// the archived records, the current year live; a row the current year computed that shows no number
// at all goes.
template <class EstHistorique, class Historique, class Courante>
void CalculerLignesSuivi(ContexteSuiviPluriannuel& c, bool sauterTetes, EstHistorique estHistorique,
                         Historique historique, Courante courante) {
    const uint32_t anneeCourante = SuiviPluriannuelAnneeCourante();
    for (auto i = c.Lignes.begin(); i != c.Lignes.end();) {
        LigneSuiviPluriannuel& l = i->second;
        // Heads have no values of their own to read: SuiviPluriannuelCalculerRegroupements fills
        // them from the sub-rows, so it has to run after this.
        if (sauterTetes && l.Tete) {
            ++i;
            continue;
        }
        // Set when the live calculation ran for the row. A row with archived years alone is not
        // judged here and stays even without a number.
        bool vivante = false;
        for (size_t a = 0; a < c.Annees.size(); ++a) {
            const uint32_t annee = c.Annees[a];
            // Asked before the comparison with the current year, so that a historical subject's
            // current year goes to the archive and not to the live calculation.
            if (estHistorique(annee)) {
                historique(l, a, annee);
            } else if (annee == anneeCourante) {
                vivante = true;
                courante(l, a);
            }
        }
        if (vivante && !LigneANombreSuivi(l))
            i = c.Lignes.erase(i);
        else
            ++i;
    }
}
// A year of the history for a line kept by one field of its records (the subject, the class): the
// mean of their class averages, and the teacher of the first of them.
void MoyenneClassesEtProfesseurSuivi(const std::vector<EnregistrementHistorique>& histo, uint32_t annee,
                                     uint32_t EnregistrementHistorique::*champ, LigneSuiviPluriannuel& l, size_t a) {
    // The field given is the one that names the row: MetaMatiere when a class is followed, Classe
    // when a reference subject is.
    std::vector<TNote> classes;
    uint32_t professeur = 0;
    for (const EnregistrementHistorique& h : histo)
        if (h.Annee == annee && h.*champ == l.Enregistrement) {
            // The teacher comes from the first record of the year even if its average is no
            // number; the mean leaves such a value out, but the name still counts.
            if (classes.empty()) professeur = h.Professeur;
            classes.push_back(h.MoyenneClasse);
        }
    l.Moyennes[a] = MoyenneSuiviPluriannuel(classes);
    l.ParAnnee[a] = professeur;
}
} // namespace

void SuiviPluriannuelCalculerEleve() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || !EstTypeEleveSuivi(c->Type)) return;
    DimensionnerLignesSuivi(*c);
    const std::vector<EnregistrementHistorique> histo = HistoriquesDuSujet(*c);
    const uint32_t classe = ClasseEleveSuivi(c->Sujet);
    const ContexteCalcul k = ContexteAnneeSuivi();
    CalculerLignesSuivi(
        *c, false, [c](uint32_t annee) { return AnneeHistoriqueSuivi(*c, annee); },
        [&](LigneSuiviPluriannuel& l, size_t a, uint32_t annee) {
            std::vector<TNote> eleve, classes;
            for (const EnregistrementHistorique& h : histo)
                if (h.Annee == annee && h.MetaMatiere == l.Enregistrement)
                    eleve.push_back(h.MoyenneEleve), classes.push_back(h.MoyenneClasse);
            l.Moyennes[a] = MoyenneSuiviPluriannuel(eleve);
            l.MoyennesClasse[a] = MoyenneSuiviPluriannuel(classes);
        },
        [&](LigneSuiviPluriannuel& l, size_t a) {
            // The row keeps the second output of this calculation, while the class and level
            // calculations below keep their third. The order of the arguments matters, since all
            // three have one type and a swap would compile.
            TNote brute = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore,
                  troisieme = kNoteSansValeurEncore;
            SurEnregistrement(UniteEleves(), c->Sujet, [&] {
                CalculerMoyennesEleveMatiereAnnee(k, l.Enregistrement, 0, classe, brute, ponderee, troisieme);
            });
            l.Moyennes[a] = ponderee;
            // the class value only beside the pupil's own: without any this year, the year goes
            if (NoteEstNumerique(ponderee)) {
                TNote cb = kNoteSansValeurEncore, ct = kNoteSansValeurEncore, cp = kNoteSansValeurEncore;
                SurEnregistrement(UniteClasses(), classe, [&] {
                    CalculerMoyennesClasseMatiereAnnee(k, l.Enregistrement, 0, cb, ct, cp);
                });
                l.MoyennesClasse[a] = cp;
                // For a pupil the current year is kept only if at least one subject has a class
                // average next to the pupil's own. Values from kNoteSansValeur upwards are treated
                // as no average.
                if (cp < kNoteSansValeur)
                    c->SansValeurCourante = false;
            }
        });
}

void SuiviPluriannuelCalculerClasse() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || c->Type != kSuiviPluriClasseOuNiveau || c->NiveauChoisi) return;
    DimensionnerLignesSuivi(*c);
    const std::vector<EnregistrementHistorique> histo = HistoriquesDuSujet(*c);
    const ContexteCalcul k = ContexteAnneeSuivi();
    CalculerLignesSuivi(
        *c, false, [c](uint32_t annee) { return AnneeHistoriqueSuivi(*c, annee); },
        [&](LigneSuiviPluriannuel& l, size_t a, uint32_t annee) {
            MoyenneClassesEtProfesseurSuivi(histo, annee, &EnregistrementHistorique::MetaMatiere, l, a);
        },
        [&](LigneSuiviPluriannuel& l, size_t a) {
            TNote brute = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore,
                  ponderee = kNoteSansValeurEncore;
            SurEnregistrement(UniteClasses(), c->Sujet, [&] {
                CalculerMoyennesClasseMatiere(k, l.Enregistrement, 0, brute, troisieme, ponderee);
            });
            l.Moyennes[a] = ponderee;
            if (ponderee < kNoteSansValeur)
                c->SansValeurCourante = false;
            // In the class and subject kinds ParAnnee holds a teacher's record number, 0 for none;
            // in the teacher kind it holds a number of classes. Whoever displays it must look at
            // the type.
            l.ParAnnee[a] = ProfesseurServiceClasseSuivi(c->Sujet, l.Enregistrement);
        });
}

void SuiviPluriannuelCalculerNiveau() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || c->Type != kSuiviPluriClasseOuNiveau || !c->NiveauChoisi) return;
    DimensionnerLignesSuivi(*c);
    const std::vector<EnregistrementHistorique> histo = HistoriquesDuSujet(*c);
    const uint32_t courante = SuiviPluriannuelAnneeCourante();
    const ContexteCalcul k = ContexteAnneeSuivi();
    for (auto& [cle, l] : c->Lignes) {
        for (size_t a = 0; a < c->Annees.size(); ++a) {
            const uint32_t annee = c->Annees[a];
            // A level is never historical for SujetHistorique, so comparing the year is enough to
            // choose between live and archived values.
            if (annee == courante) {
                TNote brute = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore;
                SurEnregistrement(UniteNiveaux(), c->Sujet, [&] { CalculerMoyennesElevesClassesMatiere(k, l.Enregistrement, 0, brute, troisieme, ponderee); });
                l.Moyennes[a] = ponderee;
                if (ponderee < kNoteSansValeur) c->SansValeurCourante = false;
            } else {
                std::vector<TNote> eleves;
                for (const EnregistrementHistorique& h : histo)
                    if (h.Annee == annee && h.MetaMatiere == l.Enregistrement) eleves.push_back(h.MoyenneEleve);
                // An archived year of a level is the mean of the groups' pupil averages, each
                // group weighing the same, whereas the class kind averages MoyenneClasse.
                l.Moyennes[a] = MoyenneSuiviPluriannuel(eleves);
            }
        }
    }
    // Stricter than CalculerLignesSuivi: a subject without a number in all the years shown goes,
    // even when the current year is not among them.
    RetirerLignesSansNombreSuivi(*c, true, true);
}

namespace {
struct ClassesProfesseurSuivi {
    uint32_t Professeur = 0, Meta = 0, Niveau = 0;
    // A set, so that a class where the teacher has two main services in the same reference subject
    // and level counts once.
    std::set<uint32_t> Classes;
};
bool CompterClassesProfesseurSuivi(void* p) {
    auto& d = *static_cast<ClassesProfesseurSuivi*>(p);
    const Service& s = ServiceCourant();
    if (s.Principal && s.Professeur == d.Professeur && s.Classe != 0 && MetaDeMatiereSuivi(s.Matiere) == d.Meta &&
        LireNiveauClasse(s.Classe) == d.Niveau)
        d.Classes.insert(s.Classe);
    return false;
}
} // namespace

void SuiviPluriannuelCalculerProfesseur() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || c->Type != kSuiviPluriProfesseur) return;
    DimensionnerLignesSuivi(*c);
    const std::vector<EnregistrementHistorique> histo = HistoriquesDuSujet(*c);
    const ContexteCalcul k = ContexteAnneeSuivi();
    CalculerLignesSuivi(
        *c, true, [c](uint32_t annee) { return AnneeHistoriqueSuivi(*c, annee); },
        [&](LigneSuiviPluriannuel& l, size_t a, uint32_t annee) {
            std::vector<TNote> eleves;
            std::set<uint32_t> classes;
            // A sub-row is named by two fields, its level and its parent subject. The same level
            // under another subject has its own row and must not be added here.
            for (const EnregistrementHistorique& h : histo)
                if (h.Annee == annee && h.Niveau == l.Enregistrement && h.MetaMatiere == l.Parent) {
                    eleves.push_back(h.MoyenneEleve);
                    if (h.Classe != 0)
                        classes.insert(h.Classe);
                }
            l.Moyennes[a] = MoyenneSuiviPluriannuel(eleves);
            l.ParAnnee[a] = uint32_t(classes.size());
        },
        [&](LigneSuiviPluriannuel& l, size_t a) {
            TNote brute = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore,
                  ponderee = kNoteSansValeurEncore;
            // The level is made current and the teacher's number is passed where the level kind
            // passes 0, the other arguments being the subject and the year's context.
            SurEnregistrement(UniteNiveaux(), l.Enregistrement, [&] {
                CalculerMoyennesElevesClassesMatiere(k, l.Parent, c->Sujet, brute, troisieme, ponderee);
            });
            l.Moyennes[a] = ponderee;
            if (ponderee < kNoteSansValeur)
                c->SansValeurCourante = false;
            ClassesProfesseurSuivi d;
            d.Professeur = c->Sujet, d.Meta = l.Parent, d.Niveau = l.Enregistrement;
            ProfesseurParcourirServices(c->Sujet, CompterClassesProfesseurSuivi, &d);
            l.ParAnnee[a] = uint32_t(d.Classes.size());
        });
}

void SuiviPluriannuelCalculerMetaMatiere() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || c->Type != kSuiviPluriMatiere) return;
    DimensionnerLignesSuivi(*c);
    const std::vector<EnregistrementHistorique> histo = HistoriquesDuSujet(*c);
    const uint32_t courante = SuiviPluriannuelAnneeCourante();
    const ContexteCalcul k = ContexteAnneeSuivi();
    // every year but the current one from the history
    CalculerLignesSuivi(
        *c, true, [courante](uint32_t annee) { return annee != courante; },
        [&](LigneSuiviPluriannuel& l, size_t a, uint32_t annee) {
            MoyenneClassesEtProfesseurSuivi(histo, annee, &EnregistrementHistorique::Classe, l, a);
        },
        [&](LigneSuiviPluriannuel& l, size_t a) {
            // The roles are reversed from the class kind: here the row gives the class and the
            // context gives the reference subject, both for the average and for the teacher.
            TNote brute = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore,
                  ponderee = kNoteSansValeurEncore;
            SurEnregistrement(UniteClasses(), l.Enregistrement, [&] {
                CalculerMoyennesClasseMatiere(k, c->Sujet, 0, brute, troisieme, ponderee);
            });
            l.Moyennes[a] = ponderee;
            if (ponderee < kNoteSansValeur)
                c->SansValeurCourante = false;
            l.ParAnnee[a] = ProfesseurServiceClasseSuivi(l.Enregistrement, c->Sujet);
        });
}

// ---------------------------------------------------------------- step 6
void SuiviPluriannuelCalculerRegroupements() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || (c->Type != kSuiviPluriProfesseur && c->Type != kSuiviPluriMatiere)) return;
    for (auto i = c->Lignes.begin(); i != c->Lignes.end(); ++i) {
        if (!i->second.Tete) continue;
        LigneSuiviPluriannuel& tete = i->second;
        tete.Moyennes.assign(c->Annees.size(), kNoteSansValeur);
        for (size_t a = 0; a < c->Annees.size(); ++a) {
            std::vector<TNote> valeurs;
            // Relies on key order: the sub-rows of a head are those that follow it up to the next
            // head. Sub-rows of 10 and 14 give the head 12, without regard to the number of pupils
            // behind each.
            for (auto j = std::next(i); j != c->Lignes.end() && !j->second.Tete; ++j)
                if (a < j->second.Moyennes.size()) valeurs.push_back(j->second.Moyennes[a]);
            tete.Moyennes[a] = MoyenneSuiviPluriannuel(valeurs);
        }
    }
    // Heads without a number go, but sub-rows are left to the step that drops the current year.
    RetirerLignesSansNombreSuivi(*c, true, false);
}

// ---------------------------------------------------------------- step 7
void SuiviPluriannuelRetirerAnneeSansValeur() {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c || !c->SansValeurCourante || c->Annees.empty()) return;
    // The flag is still set only if no live value was found, and the year dropped is simply the
    // last, so the rising order of Annees must be intact. With four years a is 3, and the lists
    // are cut to their first three entries.
    const size_t a = c->Annees.size() - 1;
    c->Annees.pop_back();
    for (auto& [cle, l] : c->Lignes)
        for (auto* v : {&l.Moyennes, &l.MoyennesClasse})
            if (v->size() > a) v->resize(a);
    // A loop of its own because ParAnnee holds record numbers or counts, not marks, and cannot
    // share the list of pointers above.
    for (auto& [cle, l] : c->Lignes)
        if (l.ParAnnee.size() > a) l.ParAnnee.resize(a);
    c->SansValeurCourante = false;
    // a row kept only for the dropped year has nothing left to show
    RetirerLignesSansNombreSuivi(*c, true, true);
}

// ---------------------------------------------------------------- step 8
void SuiviPluriannuelCalculerMoyennesGenerales(uint8_t type) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return;
    c->MoyennesGenerales.clear();
    c->MoyennesGeneralesClasse.clear();
    // the grouped kinds average their head rows: each is already the mean of its sub-rows
    const bool tetes = type == kSuiviPluriProfesseur || type == kSuiviPluriMatiere;
    for (size_t a = 0; a < c->Annees.size(); ++a) {
        std::vector<TNote> valeurs, classes;
        for (const auto& [cle, l] : c->Lignes) {
            // Counting the sub-rows as well would give their values twice, once directly and once
            // through the head.
            if (tetes && !l.Tete) continue;
            if (a < l.Moyennes.size()) valeurs.push_back(l.Moyennes[a]);
            if (a < l.MoyennesClasse.size()) classes.push_back(l.MoyennesClasse[a]);
        }
        // One entry is added per year even when no row has a number, kNoteSansValeur then, so that
        // the list stays parallel to Annees.
        c->MoyennesGenerales.push_back(MoyenneSuiviPluriannuel(valeurs));
        if (EstTypeEleveSuivi(type)) c->MoyennesGeneralesClasse.push_back(MoyenneSuiviPluriannuel(classes));
    }
}

void SuiviPluriannuelConstruire(uint8_t type) {
    ContexteSuiviPluriannuel* c = CtxSuivi();
    if (!c) return;
    // the live values are computed in the year's own context; the screens' stays as it was
    GardeContexteCalcul garde;
    GardeMoyennesEleves moyennes;
    SuiviPluriannuelInitialiser();
    c->Type = type;
    // Without a subject the context is left empty, with its type set, so that a screen shows no
    // years and no rows from an earlier choice.
    if (c->Sujet == 0) return;
    // The years must be final before the rows are made: the row callbacks test each record against
    // them, and the value lists are sized from them.
    SuiviPluriannuelCollecterAnnees();
    SuiviPluriannuelFiltrerRedoublements();
    SuiviPluriannuelCreerLignes();
    switch (type) {
    case kSuiviPluriEleve:
    case kSuiviPluriAncienEleve:
        SuiviPluriannuelCalculerEleve();
        break;
    case kSuiviPluriClasseOuNiveau:
        if (c->NiveauChoisi) SuiviPluriannuelCalculerNiveau();
        else SuiviPluriannuelCalculerClasse();
        break;
    case kSuiviPluriProfesseur:
        SuiviPluriannuelCalculerProfesseur();
        break;
    case kSuiviPluriMatiere:
        SuiviPluriannuelCalculerMetaMatiere();
        break;
    default:
        break;
    }
    // The heads need their sub-rows' values, so this follows the calculation, and it precedes the
    // drop of a year so that heads and sub-rows are cut alike. The general averages come last, one
    // for each year that remains. Kinds without head rows pass through here unchanged.
    SuiviPluriannuelCalculerRegroupements();
    SuiviPluriannuelRetirerAnneeSansValeur();
    SuiviPluriannuelCalculerMoyennesGenerales(type);
}

} // namespace tvl
