/*
 * Builds and serves the rows of the report-card entry grid for one service and one period:
 * averages, evolution, appraisals, rights and sort order. ConstruireLignesBulletinClient fills the
 * context that ContexteBulletinClientCourant points to: first the class figures, then the columns
 * drawn from the templates, then the rows, and last the wrapped texts and the sort. The Lire
 * functions then format the row that the context's Courante designates, so a caller places that
 * cursor before reading. The record tables work through shared cursors, which is why the code
 * repositions them before reading a current record and guards them around longer work.
 */
#include "marks/bulletins/TvlAffBulletinClient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "controls/LiensCoquille.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

// Shared by all the functions below, which do nothing or return an empty result while it is null.
ContexteBulletinClient* ContexteBulletinClientCourant = nullptr;

namespace bulletinclient {

// Recomputed by AnalyserMaquettesBc at each build of the rows.
int32_t NombreColonnesFixes = 0;

// The position in this table is the rank that CleTriBc switches on, so the order here and the
// cases there must change together.
const std::array<const char*, 11> kColonnesTriBulletinClient = {
    "ColNomEleve",          "ColNomClasse",       "ColNbDevoirs",       "ColEvolution",
    "ColMoyenneAnnuelle",   "ColRappelMoyenneT1", "ColRappelMoyenneT2", "ColMoyenneEleve",
    "ColAffichageAppreciation1", "ColAffichageAppreciation2", "ColAffichageAppreciation3"};

namespace {

// Name orders: pupils by name, sub-subjects by label, classes by name.
constexpr uint32_t kIndexNomElevesBc = 2, kIndexLibelleSousMatieresBc = 2, kIndexNomClassesBc = 2;

// Width tables by width class 1 to 6.
constexpr std::array<int32_t, 6> kLargeurTotaleBc = {300, 400, 400, 500, 600, 700};
// Taken off the total width when the class column is shown.
constexpr std::array<int32_t, 6> kLargeurClasseBc = {40, 40, 40, 50, 60, 70};
// Taken off the total width once for each reminder, annual or evolution column shown.
constexpr std::array<int32_t, 6> kLargeurNumeriqueBc = {40, 40, 35, 40, 45, 45};

ContexteBulletinClient* CtxAffBulletinClient() { return ContexteBulletinClientCourant; }

// Holds one saved position for each open table during a scope, because the helpers below move the
// shared cursors that other code may be reading.
class GardeCurseursBc {
public:
    GardeCurseursBc() {
        for (TUniteTable* u : {&UniteClasses(), &UniteEleves(), &UniteServices(), &UniteSousMatieres(), &UniteGroupes(),
                               &UniteAppreciations(), &UniteBulletins()})
            if (u->Table()) gardes_.push_back(std::make_unique<TPositionSauvee>(u->Table()));
    }

private:
    // Tables that are not open get no entry.
    std::vector<std::unique_ptr<TPositionSauvee>> gardes_;
};

// Record 0 stands for no record and fails, as does a table that is not open; callers must not read
// the current record after a false.
bool SurRecordBc(TUniteTable& u, uint32_t record) { return record && u.Table() && StockageAllerAuRecord(u.Table(), record); }

// Values of ProfesseurConnecte below 2 do not designate a teacher and become 0, which switches off
// the masking of appraisals.
uint32_t ProfesseurIdentifieBc() { return ProfesseurConnecte >= 2 ? ProfesseurConnecte : 0; }

// Clamped to 1 to 6 so that the class minus one is a valid index in the width tables; without a
// main window layout the narrowest class applies.
int ClasseLargeurBcAffBulletinClient() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 6);
}

// Both markers for a missing value show as an empty cell.
std::string TexteNoteBc(TNote n) {
    if (n == kNoteSansValeur || n == kNoteSansValeurEncore) return "";
    return NoteEnTexte(n, true, false);
}

// For an optional service, a numeric average that does not exceed kNoteDix is put in brackets;
// other values keep their plain text.
std::string TexteMoyenneLigneBc(const LigneBulletinClient& l, TNote n) {
    const std::string t = TexteNoteBc(n);
    if (l.Facultatif && NoteEstNumerique(n) && n <= kNoteDix) return "(" + t + ")";
    return t;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" takes two bytes and
// counts once.
size_t CaracteresBc(const std::string& texte) {
    size_t n = 0;
    for (char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Periods 1 to 3 are the trimesters, 4 and 5 the semesters.
bool AvecPeriodePrecedente(uint32_t periode) { return periode == 2 || periode == 3 || periode == 5; }
// The third trimester or the second semester, the periods for which the annual average may be
// shown.
bool DernierePeriode(uint32_t periode) { return periode == 3 || periode == 5; }
// Gives 4 for the semesters 4 and 5, and 1 for the rest.
uint32_t PremierePeriodeDuSchema(uint32_t periode) { return periode >= 4 && periode <= 5 ? 4 : 1; }

// The report-card template of the class for the period; false when it has none.
bool MaquetteDeClasseAffBulletinClient(uint32_t classe, uint32_t periode, Bulletin& maquette) {
    // The template is copied out while the table stands on its record, so the caller's copy
    // survives later cursor moves.
    const uint32_t numero = RecupererBulletinPeriodeDeClasse(classe, periode);
    return SurEnregistrement(UniteBulletins(), numero, [&] { maquette = BulletinCourant(); });
}

// The index is compared with the template's block count first, so a block beyond that count is
// inactive whatever its display flag says.
bool BlocActif(const Bulletin& m, int i) { return i < m.NombreRubriquesProfesseurs && m.Professeurs[i].Affichee; }

int32_t BlocsActifs(const Bulletin& m) {
    int32_t n = 0;
    for (int i = 0; i < 3; ++i) n += BlocActif(m, i) ? 1 : 0;
    return n;
}

// The period being built and its date bounds, worked out once and handed to each row.
struct ConstructionBc {
    uint32_t Periode = 0;
    double Debut = 0, Fin = 0;
};

// Collects the record numbers before any work is done on them, so that the caller can move the
// service cursor freely while going through the list. Empty when the service is not found.
std::vector<uint32_t> CollecterBc(uint32_t service, bool (*parcourir)(RappelService, void*)) {
    std::vector<uint32_t> v;
    if (!SurRecordBc(UniteServices(), service)) return v;
    parcourir(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &v);
    return v;
}

// Same collection as CollecterBc, limited to the sub-services of the given period.
std::vector<uint32_t> SousServicesActifsBc(uint32_t service, uint32_t periode) {
    std::vector<uint32_t> v;
    if (!SurRecordBc(UniteServices(), service)) return v;
    ServiceParcourirSousServicesDansPeriode(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &v, true, periode);
    return v;
}

// The pupils' record numbers between the two dates, gathered first because building a row moves
// the pupil cursor.
std::vector<uint32_t> ElevesDuServiceBc(uint32_t service, double debut, double fin) {
    std::vector<uint32_t> v;
    if (!SurRecordBc(UniteServices(), service)) return v;
    ServiceParcourirEleves(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteEleves()));
            return false;
        },
        &v, debut, fin);
    return v;
}

// A main service that shows its sub-services and takes its appraisals per sub-service.
bool SaisieParSousServiceBc(const Service& s) { return s.Principal && s.AfficherSousServices && s.SaisieAppreciationSousServices; }

// The class of a row: the service's; for a service without class, the pupil's class in the
// period (an appraisal is always filed under a class).
uint32_t ClasseDeLigneBc(const Service& s, uint32_t eleve, const ConstructionBc& c) {
    // A pupil with several classes in the period is filed under the first one listed; with none
    // the row has class 0 and so gets no template.
    if (s.Classe) return s.Classe;
    const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, c.Debut, c.Fin);
    return classes.empty() ? 0 : classes.front();
}

// The appraisals of a sub-service or attached service may be entered when its reference service
// shows its sub-services and takes appraisals per sub-service.
bool ReferenceSaisieParSousService(uint32_t service) {
    // Leaves the service cursor on the reference service, so the caller must go back to its own
    // service before reading it again.
    if (!SurRecordBc(UniteServices(), service)) return false;
    const Service s = ServiceCourant();
    // A sub-service that has both a class and a group goes to the class service, the others to
    // their parent; an attachment found there is then followed one step further.
    if (!s.Principal && s.Classe && s.Groupe) ServiceAllerAuServiceDeClasse();
    else ServiceAllerAuPere();
    if (ServiceCourant().Rattachement) ServiceAllerAuRattachement();
    return SaisieParSousServiceBc(ServiceCourant());
}

// The calculation period is global state, so it is chosen under a context guard that lasts for
// this call only.
TNote MoyenneEleveBc(uint32_t eleve, uint32_t service, uint32_t classe, bool sous, uint32_t periode) {
    GardeContexteCalcul contexte;
    ChoisirPeriodeCalcul(2, periode);
    return MoyennesEleveService(eleve, service, 0, classe, sous, sous).Ponderee;
}

// Fills one row and appends it; a service that is not found adds nothing. The service is copied at
// the start because the calculations below move the cursor, and later steps go back to the record
// before they read it. The context's Colonnes and Moyenne must be set beforehand, since they
// decide which averages are computed and what the evolution is compared with.
void AjouterLigneBc(ContexteBulletinClient& x, const ConstructionBc& c, uint32_t eleve, uint32_t service) {
    if (!SurRecordBc(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    LigneBulletinClient l;
    // EleveRecord identifies the pupil for searches and calculations, while Eleve is his position
    // in name order and serves only the sort.
    l.EleveRecord = eleve;
    l.Eleve = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomElevesBc);
    l.Service = service;
    l.Classe = ClasseDeLigneBc(s, eleve, c);
    if (!s.Principal && SurRecordBc(UniteSousMatieres(), s.Matiere))
        l.SousMatiere = StockagePositionDuRecord(UniteSousMatieres().Table(), s.Matiere, kIndexLibelleSousMatieresBc);
    Bulletin m{};
    // Read for each row, because in the groups view pupils of one group can come from classes with
    // different templates. Without a template the display flags keep their defaults.
    if (l.Classe && MaquetteDeClasseAffBulletinClient(l.Classe, c.Periode, m)) {
        l.EvolutionAffichee = m.Evolution;
        l.ModeEvolution = m.ReferenceEvolution;
        l.Tolerance = m.ToleranceEvolution;
        l.RappelAffiche = m.MoyennesPeriodesPrecedentes;
        l.AnnuelleAffichee = m.MoyenneAnnuelle;
        for (int i = 0; i < 3; ++i) l.BlocsActifs[size_t(i)] = uint8_t(BlocActif(m, i));
    }
    l.Principal = s.Principal;
    l.SaisieParSousService = uint8_t(SaisieParSousServiceBc(s));
    const uint32_t prof = ProfesseurIdentifieBc();
    // Marks the row for masking when the connected teacher is neither of the class's two main
    // teachers and has no right to see his colleagues' appraisals. MasquerBc lifts the mask for a
    // service he teaches himself.
    if (prof && SurRecordBc(UniteClasses(), l.Classe)) {
        const Classe& k = ClasseCourante();
        l.Masquer = uint8_t(k.ProfPrincipal != prof && k.ProfPrincipal2 != prof &&
                            AutorisationProfVoirAppreciationsAutresProfs(prof, false) == 0);
    }
    const bool sous = s.Principal != 0;
    l.Moyenne = MoyenneEleveBc(eleve, service, l.Classe, sous, c.Periode);
    // These averages are computed only when a column shows them. The second reminder needs no test
    // of its own, since AnalyserMaquettesBc sets its bit only together with the first one.
    if (x.Colonnes & (kColBcAnnuelle | kColBcRappel1)) {
        {
            GardeContexteCalcul contexte;
            ChoisirPeriodeCalcul(2, c.Periode);
            l.MoyenneAnnuelle =
                MoyennesEleveServiceAnnee(ContexteCalculAffiche(), eleve, service, 0, l.Classe).Ponderee;
        }
        const uint32_t premiere = PremierePeriodeDuSchema(c.Periode);
        // In period 3 the reminders are periods 1 and 2. In period 5 the scheme starts at 4, so
        // the first reminder is period 4 and the second stays unset, as 5 is not above 4 + 1.
        if (c.Periode > premiere) l.Rappel1 = MoyenneEleveBc(eleve, service, l.Classe, sous, premiere);
        if (c.Periode > premiere + 1) l.Rappel2 = MoyenneEleveBc(eleve, service, l.Classe, sous, premiere + 1);
    }
    if (l.EvolutionAffichee) {
        // In mode 0 the evolution is read from a stored appraisal of its own genre, whose length
        // field carries the value.
        if (l.ModeEvolution == 0) {
            l.Evolution = 0;
            if (SurRecordBc(UniteServices(), service) && AppreciationTrouver(service, eleve, kGenreEvolution, l.Classe, c.Periode)) {
                const Appreciation& a = AppreciationCourante();
                // The record found is checked field by field, and a length above kEvolutionMoins
                // is refused; in either case the evolution stays 0, shown as an empty cell.
                if (a.Supprime == 0 && a.Eleve == eleve && a.Service == service && a.Genre == kGenreEvolution &&
                    a.Classe == l.Classe && a.Periode == c.Periode && a.Texte.Longueur <= kEvolutionMoins)
                    l.Evolution = a.Texte.Longueur;
            }
        } else if (SurRecordBc(UniteEleves(), eleve)) {
            ParametresEvolution p;
            p.Affichee = true;
            p.Mode = l.ModeEvolution;
            GardeContexteCalcul contexte;
            ChoisirPeriodeCalcul(2, c.Periode);
            // The other modes derive it from the pupil's average and the class average, both
            // already computed at this point.
            l.Evolution = EvolutionService(service, l.Classe, c.Periode, l.Moyenne, x.Moyenne, p);
        }
    }
    // The counts work on the current service and the current pupil, so both cursors are set again
    // after the averages.
    if (SurRecordBc(UniteServices(), service) && SurRecordBc(UniteEleves(), eleve)) {
        GardeContexteCalcul contexte;
        ChoisirPeriodeCalcul(2, c.Periode);
        l.NotesNumeriques = int32_t(CompterDevoirsNotesNumeriquesEleveDuService(AffichagePeriodes, sous, false));
        l.Notes = int32_t(CompterDevoirsNotesEleveDuService(AffichagePeriodes, sous, false, nullptr, l.Classe));
    }
    // Beyond the general right to enter appraisals, an unattached main service is editable
    // directly; a sub-service or an attached service depends on how its reference service is set.
    if (AdministrationDonnees.SaisieAppreciationService(service, l.Classe, eleve)) {
        if (s.Principal && s.Rattachement == 0) l.Modifiable = 1;
        else l.Modifiable = uint8_t(ReferenceSaisieParSousService(service));
    }
    // The test of the reference service may have left the cursor on another service.
    if (SurRecordBc(UniteServices(), service)) l.Facultatif = uint8_t(ServiceEstFacultatif());
    x.Lignes.push_back(std::move(l));
}

// Loads the class appraisal, filed under pupil 0, into the context. The old lines are cleared
// first, so a service without class or without such an appraisal leaves none behind.
void ChargerAppreciationGeneraleBc(ContexteBulletinClient& x, uint32_t service) {
    x.LignesAppreciationGenerale.clear();
    if (!SurRecordBc(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    if (!s.Classe || !AppreciationTrouver(service, 0, kGenreClasse, s.Classe, x.Periode)) return;
    const Appreciation& a = AppreciationCourante();
    if (a.Supprime || a.Eleve != 0 || a.Service != service || a.Genre != kGenreClasse || a.Classe != s.Classe ||
        a.Periode != x.Periode)
        return;
    // Cut to 255 characters, then wrapped over the full width of the appraisal columns; without a
    // wrapping function the text stays in one line.
    const std::string texte = CouperAppreciation(a.Texte.Texte(), 255);
    x.LignesAppreciationGenerale = x.Envelopper ? x.Envelopper(texte, CalculerLargeurAppreciations()) : std::vector<std::string>{texte};
}

// Merges the templates into one set of columns: a column appears as soon as one template asks for
// it and the period allows it. It reads the context's Periode and VueGroupes, and must run before
// the rows are added.
void AnalyserMaquettesBc(ContexteBulletinClient& x, const std::vector<Bulletin>& maquettes) {
    x.NombreGenres = 0;
    x.Colonnes = kColBcNomEleve;
    if (x.VueGroupes) x.Colonnes |= kColBcClasse;
    x.NombreAppreciationsActives = 0;
    NombreColonnesFixes = 0;
    for (size_t i = 0; i < maquettes.size(); ++i) {
        const Bulletin& m = maquettes[i];
        // The block titles come from the template only when it is the sole one; with several,
        // whose titles may differ, they are left blank.
        if (i == 0)
            for (int k = 0; k < 3; ++k) x.Titres[size_t(k)] = maquettes.size() == 1 ? m.Professeurs[k].Libelle.Texte() : "";
        // Limited to 3, the size of the title and appraisal arrays.
        x.NombreGenres = std::max(x.NombreGenres, std::clamp<int32_t>(m.NombreRubriquesProfesseurs, 0, 3));
        if (m.MoyenneAnnuelle && DernierePeriode(x.Periode)) x.Colonnes |= kColBcAnnuelle;
        x.Colonnes |= kColBcNombreNotes;
        if (AvecPeriodePrecedente(x.Periode)) {
            if (m.Evolution) x.Colonnes |= kColBcEvolution;
            if (m.MoyennesPeriodesPrecedentes) x.Colonnes |= kColBcRappel1;
            // Only the third trimester has two earlier periods to recall.
            if (x.Periode == 3 && m.MoyennesPeriodesPrecedentes) x.Colonnes |= kColBcRappel2;
        }
        x.Colonnes |= kColBcMoyenne;
        for (int k = 0; k < 3; ++k)
            if (BlocActif(m, k)) x.Colonnes |= uint16_t(kColBcAppreciationA << k);
        // The largest number of active blocks in any one template, by which the appraisal width is
        // later divided.
        x.NombreAppreciationsActives = std::max(x.NombreAppreciationsActives, BlocsActifs(m));
        int32_t fixes = 0;
        // Counts the bits set among the eight lowest, so the appraisal columns shown do not depend
        // on this figure. Bits are only added from one template to the next, so the last count
        // covers them all.
        for (int b = 0; b < 8; ++b) fixes += (x.Colonnes >> b) & 1;
        NombreColonnesFixes = std::max(NombreColonnesFixes, fixes);
    }
}

// Null without a context or when the cursor is outside the rows, including -1 for an empty grid.
// The pointer goes into the vector, so it must not be kept across a rebuild or a sort.
LigneBulletinClient* LigneBc() {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x || x->Courante < 0 || size_t(x->Courante) >= x->Lignes.size()) return nullptr;
    return &x->Lignes[size_t(x->Courante)];
}

// The sort value of a row for the column's rank.
uint32_t CleTriBc(const ContexteBulletinClient& x, const LigneBulletinClient& l, int rang) {
    // Keys sort in decreasing order, so the negation puts the lowest position first. Pupil 3 gives
    // -3001, stored as 4294964295, and his sub-subject 2 gives -3003, stored as 4294964293, which
    // comes just after. Sub-subject positions must stay below 1000 to remain within their pupil.
    const auto parNom = [&] { return uint32_t(-(int64_t(l.Eleve) * 1000 + l.SousMatiere) - 1); };
    // The appraisal columns, ranks 8 to 10, give every row the same key, which leaves the order to
    // the pupil and service criteria of TrierBc.
    if (rang == 0 || rang >= 8) return rang == 0 ? parNom() : 0;
    const LigneBulletinClient* r = &l;
    if (!l.Principal) {
        // A sub-service row sorts with its pupil's row of the parent service; without that row (the
        // groups view walks the sub-services alone), by the pupil's name.
        uint32_t pere = 0;
        // Stays 0 when the service is not found; the search below then has no parent to match.
        if (SurRecordBc(UniteServices(), l.Service)) pere = ServiceDonnerPere();
        r = nullptr;
        for (const LigneBulletinClient& autre : x.Lignes)
            if (autre.Principal && autre.SaisieParSousService && autre.Service == pere && autre.EleveRecord == l.EleveRecord) {
                // From here the parent's row supplies the value, so the sub-service rows get the
                // same key as that row and stay beside it.
                r = &autre;
                break;
            }
        if (!r) return parNom();
    }
    switch (rang) {
        case 1: {
            // Position 0 for a class that is not found gives the key 4294967295, the highest, so
            // those rows come first; position 1 gives -1001 and follows.
            const uint32_t p = SurRecordBc(UniteClasses(), r->Classe)
                                   ? StockagePositionDuRecord(UniteClasses().Table(), r->Classe, kIndexNomClassesBc)
                                   : 0;
            return uint32_t(-int64_t(p) * 1000 - 1);
        }
        case 2: return uint32_t(r->NotesNumeriques);
        // Lower evolution values come first: pupil 12 gets 3012 with evolution 0 and 2012 with
        // evolution 1. The 3000 keeps the result from going negative for values up to 3.
        case 3: return uint32_t(int64_t(r->Eleve) - 1000 * int64_t(r->Evolution) + 3000);
        case 4: return r->MoyenneAnnuelle;
        case 5: return r->Rappel1;
        case 6: return r->Rappel2;
        default: return r->Moyenne;
    }
}

// Only the first 30 characters are compared; an empty or unknown name falls back to rank 0, the
// sort by pupil name.
int RangColonneTri(const std::string& nom) {
    const std::string n = nom.substr(0, 30);
    for (size_t i = 0; i < kColonnesTriBulletinClient.size(); ++i)
        if (n == kColonnesTriBulletinClient[i]) return int(i);
    return 0;
}

void TrierBc(ContexteBulletinClient& x) {
    // Key decreasing as unsigned, the pupil, his main row first, then the service.
    std::stable_sort(x.Lignes.begin(), x.Lignes.end(), [](const LigneBulletinClient& a, const LigneBulletinClient& b) {
        // The complement turns the ascending comparison into a decreasing one for the key alone,
        // and !Principal is false for a main row, which puts it ahead of its sub-services.
        return std::make_tuple(~a.CleTri, a.Eleve, !a.Principal, a.Service) <
               std::make_tuple(~b.CleTri, b.Eleve, !b.Principal, b.Service);
    });
}

// Replaces the text by one asterisk per character, spaces included: "Bon travail" becomes eleven
// asterisks. The check on the service may move cursors, so the callers hold a guard.
std::string MasquerBc(const LigneBulletinClient& l, const std::string& texte) {
    const uint32_t prof = ProfesseurIdentifieBc();
    if (!l.Masquer || !prof || ProfesseurEnseigneService(prof, l.Service)) return texte;
    return std::string(CaracteresBc(texte), '*');
}

} // namespace

// The limit counts characters, not bytes, and the cut falls just before the first byte of the
// character in excess, so no UTF-8 sequence is split: "été" cut to 2 gives "ét", three bytes. A
// negative maximum counts as 0 and gives an empty text.
std::string CouperAppreciation(const std::string& texte, int32_t maximum) {
    size_t n = 0;
    for (size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && n++ == size_t(std::max(0, maximum))) return texte.substr(0, i);
    return texte;
}

// Starting a new set of rows amounts to emptying the old one.
void CreerLignesBulletinClient() {
    LibererLignesBulletinClient();
}

// Drops the rows and the class appraisal and leaves no current row. The figures, titles, columns
// and saved positions stay as they are.
void LibererLignesBulletinClient() {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x) return;
    x->Lignes.clear();
    x->LignesAppreciationGenerale.clear();
    x->Courante = -1;
}

// Rebuilds the whole context for a service and a period. The results are reset before the service
// is looked up, so an unknown service leaves an empty grid rather than the previous one. The rows
// end up sorted, with the cursor on the first.
void ConstruireLignesBulletinClient(uint32_t service, uint32_t periode, bool avecLargeurs) {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x) return;
    CreerLignesBulletinClient();
    x->PlusHaute = x->PlusBasse = x->Moyenne = kNoteSansValeur;
    x->Professeur = x->AutreProfesseur = x->Matiere = x->SousMatiere = 0;
    x->Colonnes = 0;
    x->NombreAppreciationsActives = x->NombreGenres = 0;
    x->Titres = {};
    x->Service = service;
    x->Periode = periode;
    // Created before the first cursor move and kept until the end of the build.
    GardeCurseursBc curseurs;
    if (!SurRecordBc(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    ConstructionBc c;
    c.Periode = periode;
    {
        SelectionPeriode sel;
        CalculerSelectionPeriode(periode, sel);
        c.Debut = sel.DateDebut;
        c.Fin = sel.DateFin;
    }
    // The pupils and the templates involved.
    size_t eleves = 0;
    std::vector<Bulletin> maquettes;
    // The groups view counts only for a service whose group record is found; otherwise the
    // service's class supplies the pupils and the template.
    const bool parGroupe = x->VueGroupes && s.Groupe && SurRecordBc(UniteGroupes(), s.Groupe);
    if (parGroupe) {
        std::vector<uint32_t> e;
        GroupeListerElevesEntreDates(e, c.Debut, c.Fin);
        eleves = e.size();
        std::set<uint32_t> vues;
        for (uint32_t eleve : e)
            for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, c.Debut, c.Fin)) {
                const uint32_t numero = RecupererBulletinPeriodeDeClasse(classe, periode);
                // Classes that share a template contribute it once. A duplicate would make the
                // list look like several templates and blank the block titles.
                if (!vues.insert(numero).second) continue;
                Bulletin m{};
                if (MaquetteDeClasseAffBulletinClient(classe, periode, m)) maquettes.push_back(m);
            }
    } else if (s.Classe) {
        // Only the number of pupils matters here: with none, the class average is not computed.
        eleves = ElevesDeClasseEntreDates(s.Classe, c.Debut, c.Fin).size();
        Bulletin m{};
        if (MaquetteDeClasseAffBulletinClient(s.Classe, periode, m)) maquettes.push_back(m);
    }
    const bool sous = s.Principal != 0;
    {
        GardeContexteCalcul contexte;
        ChoisirPeriodeCalcul(2, periode);
        // With no pupil the average keeps the marker for no value. In the groups view it covers
        // the group, otherwise the class, or the group when the service has no class.
        if (eleves) {
            const FiguresClasse f =
                parGroupe ? FiguresService(ContexteCalculAffiche(), 0, s.Groupe, service, sous, sous)
                          : FiguresService(ContexteCalculAffiche(), s.Classe, s.Classe ? 0 : s.Groupe,
                                           service, sous, sous);
            x->Moyenne = f.Classe.Ponderee;
        }
        // The lowest and highest averages are taken over the service's class when it has one, in
        // either view.
        const FiguresClasse f =
            s.Classe ? FiguresService(ContexteCalculAffiche(), s.Classe, 0, service, sous, sous)
                     : FiguresService(ContexteCalculAffiche(), 0, s.Groupe, service, sous, sous);
        bool une = false;
        for (const FigureEleve& e : f.Eleves) {
            const TNote m = e.Moyennes.Ponderee;
            // Non-numeric results are left out, so they cannot become the lowest or highest
            // figure.
            if (!NoteEstNumerique(m)) continue;
            // The first numeric average sets both bounds, since they start from a marker that must
            // not be compared as a grade.
            if (!une || m < x->PlusBasse) x->PlusBasse = m;
            if (!une || m > x->PlusHaute) x->PlusHaute = m;
            une = true;
        }
    }
    x->Professeur = s.Professeur;
    // The service is selected again before each of these calls, as the preceding work may have
    // moved the cursor.
    if (SurRecordBc(UniteServices(), service)) x->AutreProfesseur = ServiceDonnerAutreProfesseur();
    if (SurRecordBc(UniteServices(), service)) x->Matiere = ServiceDonnerMatiere();
    // For a sub-service the Matiere field holds a record of the sub-subject table.
    x->SousMatiere = s.Principal ? 0 : s.Matiere;
    // Placed before the loop because AjouterLigneBc reads the columns to decide which averages to
    // compute.
    AnalyserMaquettesBc(*x, maquettes);
    std::vector<uint32_t> parcourus;
    // The groups view goes through the sub-services; when there are none, the service itself is
    // used, so the loop has at least one entry.
    if (x->VueGroupes) parcourus = CollecterBc(service, ServiceParcourirSousServices);
    if (parcourus.empty()) parcourus.push_back(service);
    for (uint32_t sv : parcourus) {
        if (!SurRecordBc(UniteServices(), sv)) continue;
        const Service ps = ServiceCourant();
        const std::vector<uint32_t> sousServices = SaisieParSousServiceBc(ps) ? SousServicesActifsBc(sv, periode) : std::vector<uint32_t>{};
        for (uint32_t eleve : ElevesDuServiceBc(sv, c.Debut, c.Fin)) {
            // Each pupil's main row is followed by one row per active sub-service: 25 pupils and 2
            // sub-services give 75 rows.
            AjouterLigneBc(*x, c, eleve, sv);
            for (uint32_t ss : sousServices) AjouterLigneBc(*x, c, eleve, ss);
        }
        ChargerAppreciationGeneraleBc(*x, sv);
    }
    // Wrapping needs the columns and the number of active blocks, both known by now.
    if (avecLargeurs) CalculerLignesAppreciations(true);
    // Runs last because a sub-service row takes its key from its parent's row, which must already
    // exist.
    CalculerClesTriBulletinClient();
}

// Positions is a stack, so saves and restores nest. It keeps indexes, not rows: after a sort or
// rebuild in between, the same index may designate another row.
void LignesBulletinClientSauverPosition() {
    if (ContexteBulletinClient* x = CtxAffBulletinClient()) x->Positions.push_back(x->Courante);
}

// Without a saved position the cursor does not move.
void LignesBulletinClientRestaurerPosition() {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x || x->Positions.empty()) return;
    x->Courante = x->Positions.back();
    x->Positions.pop_back();
}

// Makes the matching row current; when none matches, the cursor stays where it was.
bool LignesBulletinClientTrouver(uint32_t eleve, uint32_t service) {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x) return false;
    for (size_t i = 0; i < x->Lignes.size(); ++i)
        if (x->Lignes[i].EleveRecord == eleve && x->Lignes[i].Service == service) {
            x->Courante = int32_t(i);
            return true;
        }
    return false;
}

// An index outside the rows is refused and the cursor is left unchanged.
bool AllerLigneBulletinClient(int32_t rang) {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x || rang < 0 || size_t(rang) >= x->Lignes.size()) return false;
    x->Courante = rang;
    return true;
}

LigneBulletinClient* LigneBulletinClientCourante() { return LigneBc(); }

// What remains for all appraisal columns together. In width class 3 with the class column and both
// reminders: 400 - 40 - 35 - 35 = 290.
int32_t CalculerLargeurAppreciations() {
    const ContexteBulletinClient* x = CtxAffBulletinClient();
    const size_t k = size_t(ClasseLargeurBcAffBulletinClient() - 1);
    int32_t l = kLargeurTotaleBc[k];
    if (!x) return l;
    if (x->Colonnes & kColBcClasse) l -= kLargeurClasseBc[k];
    for (uint16_t bit : {kColBcRappel1, kColBcRappel2, kColBcAnnuelle, kColBcEvolution})
        if (x->Colonnes & bit) l -= kLargeurNumeriqueBc[k];
    return l;
}

// The more active blocks the row's template has, the shorter each text may be: 210 characters for
// two, 180 for three, and 255 otherwise, also without a current row.
int32_t LongueurMaxAppreciationLigne() {
    const LigneBulletinClient* l = LigneBc();
    const int n = l ? l->BlocsActifs[0] + l->BlocsActifs[1] + l->BlocsActifs[2] : 0;
    return n == 2 ? 210 : n == 3 ? 180 : 255;
}

// On success the appraisal table stands on the record found, which the caller reads right after.
// Each key field is compared again, so a deleted or different record counts as not found.
bool TrouverAppreciationLigne(int genre, uint32_t periode) {
    const LigneBulletinClient* l = LigneBc();
    if (!l || !UniteAppreciations().Table()) return false;
    if (!AppreciationTrouver(l->Service, l->EleveRecord, genre, l->Classe, periode)) return false;
    const Appreciation& a = AppreciationCourante();
    return a.Supprime == 0 && a.Service == l->Service && a.Eleve == l->EleveRecord && a.Genre == genre &&
           a.Classe == l->Classe && a.Periode == periode;
}

// Wraps the row's three appraisals and returns the height of the tallest, never less than the
// minimum given. The row itself stores at least 1, even when the minimum is lower.
int32_t CalculerLignesAppreciationsLigne(int32_t minimum, uint32_t periode, bool avecLargeurs) {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    LigneBulletinClient* l = LigneBc();
    if (!x || !l) return minimum;
    GardeCurseursBc curseurs;
    int32_t lignes = minimum;
    const int32_t maximum = LongueurMaxAppreciationLigne();
    for (int genre = 1; genre <= 3; ++genre) {
        auto& liste = l->Appreciations[size_t(genre - 1)];
        liste.clear();
        // The list has already been emptied, so a block without an appraisal shows no text from an
        // earlier calculation.
        if (genre > x->NombreGenres || !TrouverAppreciationLigne(genre, periode)) continue;
        const std::string texte = CouperAppreciation(AppreciationCourante().Texte.Texte(), maximum);
        if (x->Envelopper) {
            int largeur = 0;
            // The available width is shared equally between the active blocks: 290 over 3 gives
            // 97. Otherwise the width of the displayed column is asked for, and with neither
            // source it stays 0.
            if (avecLargeurs && x->NombreAppreciationsActives != 0)
                largeur = int(std::lround(double(CalculerLargeurAppreciations()) / x->NombreAppreciationsActives));
            else if (x->LargeurColonne)
                largeur = x->LargeurColonne(genre);
            liste = x->Envelopper(texte, largeur);
        } else {
            liste.push_back(texte);
        }
        lignes = std::max(lignes, int32_t(liste.size()));
    }
    l->Lignes = std::max<int32_t>(lignes, 1);
    return lignes;
}

// The calculation for one row reads the current row, so the cursor is moved through them all and
// then put back.
void CalculerLignesAppreciations(bool avecLargeurs) {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x) return;
    const int32_t garde = x->Courante;
    for (size_t i = 0; i < x->Lignes.size(); ++i) {
        x->Courante = int32_t(i);
        CalculerLignesAppreciationsLigne(1, x->Periode, avecLargeurs);
    }
    x->Courante = garde;
}

// To be called again when the sort column changes. The cursor goes to the first row, or to -1 when
// there are none, since the old index would designate another row after the sort.
void CalculerClesTriBulletinClient() {
    ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x) return;
    GardeCurseursBc curseurs;
    const int rang = RangColonneTri(x->ColonneTri);
    std::vector<uint32_t> cles(x->Lignes.size());
    for (size_t i = 0; i < x->Lignes.size(); ++i) cles[i] = CleTriBc(*x, x->Lignes[i], rang);
    for (size_t i = 0; i < x->Lignes.size(); ++i) x->Lignes[i].CleTri = cles[i];
    TrierBc(*x);
    x->Courante = x->Lignes.empty() ? -1 : 0;
}

// The number of wrapped lines, 0 until they have been calculated or for a block outside 1 to 3.
int32_t NombreLignesAppreciation(int genre) {
    const LigneBulletinClient* l = LigneBc();
    if (!l || genre < 1 || genre > 3) return 0;
    return int32_t(l->Appreciations[size_t(genre - 1)].size());
}

std::string LireTitreAppreciation(int genre) {
    const ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x || genre < 1 || genre > 3) return "";
    return x->Titres[size_t(genre - 1)];
}

std::string LireNomEleveLigne() {
    const LigneBulletinClient* l = LigneBc();
    if (!l) return "";
    std::string texte;
    FormaterNomEleve(l->EleveRecord, 2, texte);
    return texte;
}

// Reading a cell moves the class cursor, hence the guard.
std::string LireNomClasseLigne() {
    const LigneBulletinClient* l = LigneBc();
    if (!l) return "";
    GardeCurseursBc curseurs;
    std::string texte;
    if (SurRecordBc(UniteClasses(), l->Classe)) LireNomClasseCourante(texte);
    return texte;
}

// Empty for a main service row, which has no sub-subject.
std::string LireSousMatiereLigne() {
    const LigneBulletinClient* l = LigneBc();
    if (!l || l->Principal) return "";
    GardeCurseursBc curseurs;
    if (!SurRecordBc(UniteServices(), l->Service)) return "";
    const uint32_t sm = ServiceCourant().Matiere;
    return SurRecordBc(UniteSousMatieres(), sm) ? SousMatiereCourante().Libelle.Texte() : "";
}

// Numeric grades over all grades, such as "3/4"; a pupil without grades gets an empty cell rather
// than "0/0".
std::string LireNombreNotesLigne() {
    const LigneBulletinClient* l = LigneBc();
    if (!l || l->Notes == 0) return "";
    return std::to_string(l->NotesNumeriques) + "/" + std::to_string(l->Notes);
}

// The value 0 means no evolution to show.
std::string LireEvolutionLigne() {
    const LigneBulletinClient* l = LigneBc();
    if (!l || l->Evolution == 0) return "";
    std::string t;
    EvolutionEnTexte(l->Evolution, t);
    return t;
}

std::string LireMoyenneLigne() {
    const LigneBulletinClient* l = LigneBc();
    return l ? TexteMoyenneLigneBc(*l, l->Moyenne) : "";
}

// Reminder 1 is the first period of the scheme, reminder 2 the next one; other numbers give an
// empty text.
std::string LireRappelMoyenneLigne(int rappel) {
    const LigneBulletinClient* l = LigneBc();
    if (!l || rappel < 1 || rappel > 2) return "";
    return TexteMoyenneLigneBc(*l, rappel == 1 ? l->Rappel1 : l->Rappel2);
}

std::string LireMoyenneAnnuelleLigne() {
    const LigneBulletinClient* l = LigneBc();
    return l ? TexteMoyenneLigneBc(*l, l->MoyenneAnnuelle) : "";
}

// The row keeps the real text, and masking is applied only as it is read.
std::string LireLigneAppreciation(int genre, int32_t ligne) {
    const LigneBulletinClient* l = LigneBc();
    if (!l || genre < 1 || genre > 3) return "";
    const auto& liste = l->Appreciations[size_t(genre - 1)];
    if (ligne < 0 || size_t(ligne) >= liste.size()) return "";
    GardeCurseursBc curseurs;
    return MasquerBc(*l, liste[size_t(ligne)]);
}

// Puts the wrapped lines back together with a space between them, so the result depends on an
// earlier calculation of the lines. Masking comes after the joining and covers these spaces too.
std::string LireAppreciationLigne(int genre) {
    const LigneBulletinClient* l = LigneBc();
    if (!l || genre < 1 || genre > 3) return "";
    std::string texte;
    const auto& liste = l->Appreciations[size_t(genre - 1)];
    for (size_t i = 0; i < liste.size(); ++i) texte += (i ? " " : "") + liste[i];
    GardeCurseursBc curseurs;
    return MasquerBc(*l, texte);
}

// This average and the two bounds below are formatted without brackets, which apply only to a
// pupil's row.
std::string LireMoyenneClasse() { return CtxAffBulletinClient() ? TexteNoteBc(CtxAffBulletinClient()->Moyenne) : ""; }
std::string LireMoyennePlusBasse() { return CtxAffBulletinClient() ? TexteNoteBc(CtxAffBulletinClient()->PlusBasse) : ""; }
std::string LireMoyennePlusHaute() { return CtxAffBulletinClient() ? TexteNoteBc(CtxAffBulletinClient()->PlusHaute) : ""; }

// The class appraisal is returned without masking, unlike the pupils' appraisals.
std::string LireLigneAppreciationGenerale(int32_t ligne) {
    const ContexteBulletinClient* x = CtxAffBulletinClient();
    if (!x || ligne < 0 || size_t(ligne) >= x->LignesAppreciationGenerale.size()) return "";
    return x->LignesAppreciationGenerale[size_t(ligne)];
}

} // namespace bulletinclient
} // namespace tvl
