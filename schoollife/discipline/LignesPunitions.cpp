/*
 * Turns stored punishments into flat rows ready for display and sorting, and works out which
 * fields a multiple selection has in common. The builders remake the designated table, walk each
 * pupil's punishments and hand the current one to AjouterLignePunition, which filters it, sets the
 * row's identity and lets RemplirLignePunition fill the rest; ActualiserLignePunition reuses that
 * filling for one existing row. All of this rests on the punishment table's current record, so the
 * entry points that move it hold a TPositionSauvee. Rows can be added once a variable is
 * designated and its table created, and sort keys are computed afterwards from the filled rows.
 */
#include "schoollife/discipline/LignesPunitions.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/PanelEleves.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "foundation/DateHeure.h"
#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

LongSet PunitionsSelectionnees{};

namespace {

// The other tables' orders whose positions the rows carry: functions by name, staff by (function,
// name, first names), current teachers by name (the historical ones after them), reasons by
// (category, label), places by name.
constexpr uint32_t kIndexNomFonctionsLignes = 2, kIndexFonctionAgentsLignes = 4, kIndexCourantsProfesseursLignes = 7,
                   kIndexCategorieObjetsLignes = 2, kIndexNomLieuxLignes = 2;

LignesDesigneesDiscipline<LignePunition, &LignePunition::Punition> lignesPunitions;

// Can be null, so the functions here that touch rows through it test it first. The pointer follows
// the designation: it should be fetched again rather than kept across a change of list.
TableauLignesPunitions* TableLignes() { return lignesPunitions.Table(); }

// Gives 0 both for a missing table and for an empty reference, so 0 serves as the "none" rank
// throughout the rows while real positions start at 1.
uint32_t PositionDans(TUniteTable& unite, uint32_t numero, uint32_t index) {
    TTableStockage* t = unite.Table();
    return t && numero ? StockagePositionDuRecord(t, numero, index) : 0;
}

// Two steps: the position by name, then that position recounted without the inspectors. The 0 of
// an unknown function is kept apart and not passed to the recount.
uint32_t RangFonction(uint32_t fonction) {
    const uint32_t p = PositionDans(UniteFonctions(), fonction, kIndexNomFonctionsLignes);
    return p ? FonctionsPositionSansIPR(p) : 0;
}

// A requester or a supervisor as the rows rank it: function, rank in it, record, name.
struct PersonneLigne {
    // All zeros stand for nobody, which is what Personne returns when neither number is set.
    uint32_t RangFonction = 0, Rang = 0, Numero = 0;
};

// The teacher number wins when both are set. The two kinds of rank have different origins, so Rang
// can be compared only between people of the same RangFonction.
PersonneLigne Personne(uint32_t agent, uint32_t professeur) {
    PersonneLigne p;
    if (professeur) {
        p.RangFonction = RangFonction(RecupererFonctionProfesseur());
        // Position 5 gives rank 4. The test on 0 below keeps a teacher missing from this order at
        // rank 0 instead of wrapping round to the largest unsigned value.
        const uint32_t position = PositionDans(UniteProfesseurs(), professeur, kIndexCourantsProfesseursLignes);
        // the base's empty teacher comes first
        p.Rang = position ? position - 1 : 0;
        p.Numero = professeur;
    } else if (agent) {
        // A staff record that cannot be read leaves the function rank at 0, but the person's rank
        // and number are still filled in below.
        if (const auto a = LireEnregistrement<Agent>(agent)) p.RangFonction = RangFonction(a->Fonction);
        p.Rang = RangAgentDansFonction(PositionDans(UniteAgents(), agent, kIndexFonctionAgentsLignes));
        p.Numero = agent;
    }
    return p;
}

// The function a teacher counts under, else the staff member's; 0 for nobody.
uint32_t FonctionDe(uint32_t agent, uint32_t professeur) {
    // Same precedence as in Personne, so the comparison of a selection and the rows agree on who
    // counts as a teacher.
    if (professeur) return RecupererFonctionProfesseur();
    if (agent)
        if (const auto a = LireEnregistrement<Agent>(agent)) return a->Fonction;
    return 0;
}

// The shared bits another requester (supervisor) clears: the function's and the person's when the
// function differs, the person's alone when only the person does.
uint32_t PersonneDiffere(uint32_t agentRef, uint32_t professeurRef, uint32_t fonctionRef, uint32_t agent, uint32_t professeur,
                         uint32_t bitFonction, uint32_t bitPersonne) {
    // With staff member 12 of function 3 as reference, member 15 of function 3 clears the person's
    // bit alone, while member 20 of function 5 clears both bits. The function is tested first
    // because a shared person makes no sense under two functions.
    if (FonctionDe(agent, professeur) != fonctionRef) return bitFonction | bitPersonne;
    // Both numbers are compared: a teacher and a staff member may count under the same function
    // and still be two people.
    return agent != agentRef || professeur != professeurRef ? bitPersonne : 0;
}

// Finds the pupil-file element attached to the punishment and reads its Web mark. The search
// changes the current element, hence the guard, and the mark is read before the guard ends. A
// missing table or element counts as not published.
bool EstPublie(uint32_t punition) {
    TTableStockage* t = UniteElementsDossier().Table();
    if (!t) return false;
    TPositionSauvee garde(t);
    return ElementsDossierTrouverDe(punition, kElementPunition) && ElementDossierCourant().Web != 0;
}

uint32_t NumeroPunitionCourante() {
    TTableStockage* t = UnitePunitions().Table();
    return t ? StockageNumeroRecordCourant(t) : 0;
}

// Places the pupil table on the pupil, then walks his punishments. The pupil position is guarded
// here; the punishment position is guarded by the builders, once for their whole loop. A pupil
// whose record cannot be reached adds nothing.
void AjouterLigneEleve(uint32_t eleve, uint32_t classe, const CriteresPunition* criteres) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || !UnitePunitions().Table()) return;
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, eleve)) return;
    struct Ajout {
        const CriteresPunition* Criteres;
        uint32_t Classe;
    } ajout{criteres, classe};
    // The callback has no captures so that it can be passed as a plain function, which is why
    // criteria and class travel through the pointer. The ajout structure lives on this stack frame
    // and must last as long as the walk. Returning false lets the walk go on to the next
    // punishment.
    EleveParcourirPunitions(
        [](void* d) {
            const auto& a = *static_cast<Ajout*>(d);
            AjouterLignePunition(a.Criteres, a.Classe);
            return false;
        },
        &ajout);
}

// One routine for both roles; surveillant picks which trio of fields is reset. The person is
// cleared with the function because a rank and a name belong to the former function. Only rows are
// changed here, not the punishment records.
void AffecterFonctionLignes(LignePunition& ligne, uint32_t rangFonction, const LongSet& selection, bool surveillant) {
    auto affecter = [&](LignePunition& l) {
        if (surveillant) {
            l.RangFonctionSurveillant = rangFonction;
            l.RangSurveillant = l.Surveillant = 0;
            l.NomSurveillant.Affecter("");
        } else {
            l.RangFonctionDemandeur = rangFonction;
            l.RangDemandeur = l.Demandeur = 0;
            l.NomDemandeur.Affecter("");
        }
    };
    // The caller's own copy is updated even when there is no table, so what it displays stays in
    // step with the rows changed below.
    affecter(ligne);
    TableauLignesPunitions* t = TableLignes();
    if (!t) return;
    for (uint32_t i = 1; i <= selection.Nombre; ++i) t->Remplacer(selection[i], affecter);
}

} // namespace

void DesignerLignesPunitions(LignesPunitionsEcran* variable) { lignesPunitions.Designer(variable); }

const TableauLignesPunitions* LignesPunitions() { return TableLignes(); }

void LibererLignesPunitions() { lignesPunitions.Liberer(); }

void CreerLignesPunitions() { lignesPunitions.Creer(); }

// Needs the punishment to be the current record of its table. It runs on new rows and on rows
// being refreshed, so each text must be rewritten or emptied, or a refresh would leave the old
// label showing.
void RemplirLignePunition(LignePunition& l) {
    // Taken as a copy, so the many lookups below cannot alter the values while the row is being
    // filled.
    const Punition r = PunitionCourante();
    const uint32_t numero = NumeroPunitionCourante();
    l.DateDemande = r.DateDemande;
    l.RangMotif = PositionDans(UniteObjetsDossier(), r.ObjetDossier, kIndexCategorieObjetsLignes);
    l.LibelleMotif.Affecter("");
    if (const auto o = LireEnregistrement<ObjetDossier>(r.ObjetDossier)) l.LibelleMotif.Affecter(o->Libelle.Texte());

    const PersonneLigne demandeur = Personne(r.AgentDemandeur, r.ProfesseurDemandeur);
    l.RangFonctionDemandeur = demandeur.RangFonction;
    l.RangDemandeur = demandeur.Rang;
    l.Demandeur = demandeur.Numero;
    std::string texte;
    PunitionDonnerNomDemandeur(numero, texte);
    l.NomDemandeur.Affecter(texte);
    PunitionCommentaireDemandeSurUneLigne(texte);
    l.Tache.Affecter(texte);

    // Negative places are brought to 0 before the conversion to unsigned, which would otherwise
    // turn -1 into 4294967295. The same is done below for the weekly place, the hour and the
    // duration.
    l.PlaceExclusion = uint32_t(std::max(r.PlaceExclusion, 0));
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(l.PlaceExclusion, semaine, ouvre);
    l.PlaceSemaineExclusion = uint32_t(std::max(placeSemaine, 0));
    const int32_t parJour = PlacesParJourGrille();
    // The remainder gives the slot within the day: with 10 places a day, weekly place 23 gives 3.
    // The test on parJour avoids a division by zero when the grid has no places.
    l.PlaceJourExclusion = parJour > 0 ? l.PlaceSemaineExclusion % uint32_t(parJour) : 0;
    l.LibelleMatiere.Affecter("");
    l.CoursExclusion = 0;
    // Subject and lesson are filled for exclusions alone; other kinds keep the empty label and the
    // 0 set just above.
    if (NaturePunitionGenreDe(r.Nature) == kGenrePunitionExclusion) {
        if (const auto m = LireEnregistrement<Matiere>(r.Matiere)) l.LibelleMatiere.Affecter(m->Libelle.Texte());
        // The week comes from ConvertirPlaceEnPlaceSemaine above, so that conversion has to run
        // before this lookup.
        l.CoursExclusion = CoursEleveAPlaceSemaine(r.Eleve, placeSemaine, semaine).Cours;
    }

    l.DateExecution = r.DateExecution;
    l.RangLieu = PositionDans(UniteLieuxDossier(), r.Lieu, kIndexNomLieuxLignes);
    l.LibelleLieu.Affecter(LieuDossierDonnerNom(r.Lieu));
    l.Heure = uint32_t(std::max(r.PlaceExecution, 0));
    const PersonneLigne surveillant = Personne(r.AgentSurveillant, r.ProfesseurSurveillant);
    l.RangFonctionSurveillant = surveillant.RangFonction;
    l.RangSurveillant = surveillant.Rang;
    l.Surveillant = surveillant.Numero;
    PunitionDonnerNomSurveillant(numero, texte);
    l.NomSurveillant.Affecter(texte);
    l.Duree = uint32_t(std::max(r.Duree, 0));
    l.DateRealisation = r.DateReport;
    l.Etat = r.Etat;
    l.RangLettreType = PositionDans(UniteLettresTypes(), r.LettreType, UniteLettresTypes().Description().IndexNom);
    l.LibelleLettreType.Affecter("");
    if (const auto m = LireEnregistrement<LettreType>(r.LettreType)) l.LibelleLettreType.Affecter(m->Libelle.Texte());
    l.RangSMSType = PositionDans(UniteSMSTypes(), r.SMSType, 0);
    l.LibelleSMSType.Affecter("");
    if (const auto s = LireEnregistrement<SMSType>(r.SMSType)) l.LibelleSMSType.Affecter(s->Libelle.Texte());
    l.CourrierEnvoye = r.CourrierEnvoye;
    l.SMSEnvoye = r.SMSEnvoye;
    l.DossierPublie = EstPublie(numero) ? 1 : 0;
}

// Works on the current punishment. It sets the fields RemplirLignePunition leaves alone, namely
// kind, record numbers, class and names, so a later refresh keeps the class under which the row
// was added. Null criteria accept the punishment as it is.
void AjouterLignePunition(const CriteresPunition* criteres, uint32_t classe) {
    TableauLignesPunitions* t = TableLignes();
    if (!t || !UnitePunitions().Table()) return;
    if (criteres && !PunitionRepondAuxCriteres(*criteres)) return;
    const Punition& r = PunitionCourante();
    // Zeroed at the start, so both sort keys are 0 until TrierLignesPunitions computes them.
    LignePunition l{};
    l.Genre = NaturePunitionGenreDe(r.Nature);
    l.Punition = NumeroPunitionCourante();
    l.Eleve = r.Eleve;
    l.Classe = classe;
    std::string texte;
    if (classe) LireNomClasse(classe, texte);
    l.NomClasse.Affecter(texte);
    texte.clear();
    if (r.Eleve) FormaterNomEleve(r.Eleve, 4, texte);
    l.NomEleve.Affecter(texte);
    PunitionDonnerLibelleNature(texte);
    l.LibelleNature.Affecter(texte);
    RemplirLignePunition(l);
    // refused when the punishment has its row already
    t->Ajouter(l);
}

// The row is looked for before the cursor moves, and the punishment is made current before
// Remplacer runs, since the filling reads the current record. If the record cannot be reached, the
// row stays as it was and the result is false.
bool ActualiserLignePunition(uint32_t punition) {
    TableauLignesPunitions* t = TableLignes();
    TTableStockage* tp = UnitePunitions().Table();
    if (!t || !tp || !t->De(punition)) return false;
    TPositionSauvee gardePunitions(tp);
    if (!StockageAllerAuRecord(tp, punition)) return false;
    return t->Remplacer(punition, [](LignePunition& l) { RemplirLignePunition(l); });
}

// The table is remade before the punishment table is tested, so without punishments the list ends
// up empty rather than showing its former rows. A pupil given under two classes keeps his rows
// under the first, as a second row for the same punishment is refused.
void ConstruireLignesPunitionsEleves(const std::vector<std::pair<uint32_t, uint32_t>>& elevesClasses) {
    CreerLignesPunitions();
    if (!UnitePunitions().Table()) return;
    TPositionSauvee gardePunitions(UnitePunitions().Table());
    for (const auto& [eleve, classe] : elevesClasses) AjouterLigneEleve(eleve, classe, nullptr);
}

void ConstruireLignesPunitionsSelectionEleves() { ConstruireLignesPunitionsEleves(ElevesClassesDuPanneauDiscipline()); }

void ConstruireLignesPunitionsClasses(const CriteresPunition& c) {
    CreerLignesPunitions();
    if (!UnitePunitions().Table()) return;
    TPositionSauvee gardePunitions(UnitePunitions().Table());
    // The same choice of dates bounds class membership here, while the full criteria still go down
    // to AjouterLignePunition, where each punishment is tested. A pupil who changed class within
    // the period can thus be found in both classes.
    const double de = c.ParDateDemande ? c.DemandeDe : c.ExecuteDe;
    const double a = c.ParDateDemande ? c.DemandeA : c.ExecuteA;
    for (uint32_t i = 1; i <= c.Classes.Nombre; ++i) {
        const uint32_t classe = c.Classes[i];
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, de, a)) AjouterLigneEleve(eleve, classe, &c);
    }
}

uint32_t LignesPunitionsNombre() { return lignesPunitions.Nombre(); }
std::optional<LignePunition> LignePunitionALaPosition(uint32_t position) { return lignesPunitions.ALaPosition(position); }
std::optional<LignePunition> LignePunitionDe(uint32_t punition) { return lignesPunitions.De(punition); }
uint32_t PositionLignePunition(uint32_t punition) { return lignesPunitions.Position(punition); }

std::optional<uint32_t> CleTriLignePunition(const std::string& colonne, const LignePunition& l) {
    // Keeps the whole day and drops the time, so 45000.75 gives 45000 and rows of one day tie,
    // leaving the second cursor to order them. Negative dates give 0.
    auto jour = [](double d) { return uint32_t(std::max(0.0, std::trunc(d))); };
    // The position of the first row of that name: the row's own position would tell apart rows of
    // one class (one pupil) and leave the second cursor nothing to sort.
    const TableauLignesPunitions* t = TableLignes();
    if (colonne == "ColNomClasse") return t ? t->RangDuNom(&LignePunition::NomClasse, l) : 0;
    if (colonne == "ColNomEleve") return t ? t->RangDuNom(&LignePunition::NomEleve, l) : 0;
    if (colonne == "ColDateDemandePunition") return jour(l.DateDemande);
    if (colonne == "ColGenrePunition") return l.Genre;
    if (colonne == "ColMotifPunition") return l.RangMotif;
    if (colonne == "ColDemandeurPunition") {
        TTableStockage* tp = UniteProfesseurs().Table();
        // The multiplier exceeds the number of teacher records, so a teacher's rank stays inside
        // his function's band: with 40 records, function 3 and rank 5 give 41 * 3 + 5 = 128, and
        // function 4 starts at 164.
        const uint32_t professeurs = tp ? StockageNombreRecords(tp) : 0;
        return (professeurs + 1) * l.RangFonctionDemandeur + l.RangDemandeur;
    }
    if (colonne == "ColDureePunition") return l.Duree;
    if (colonne == "ColDateExecution") return jour(l.DateExecution);
    if (colonne == "ColHeureExecution") return l.Heure;
    // Here the band is a fixed 1000: function 3 and rank 12 give 3012. Functions stay apart as
    // long as ranks are below 1000.
    if (colonne == "ColSurveillant") return l.RangFonctionSurveillant * 1000 + l.RangSurveillant;
    if (colonne == "ColLieu") return l.RangLieu;
    if (colonne == "ColLettreType") return l.RangLettreType;
    if (colonne == "ColSMSType") return l.RangSMSType;
    if (colonne == "ColLettre") return l.CourrierEnvoye;
    if (colonne == "ColSMS") return l.SMSEnvoye;
    if (colonne == "ColEffectuee") return l.Etat;
    if (colonne == "ColDateRealisation") return jour(l.DateRealisation);
    return std::nullopt;
}

void TrierLignesPunitions(const std::string& colonne1, const std::string& colonne2) {
    TableauLignesPunitions* t = TableLignes();
    if (!t) return;
    TPositionSauvee gardePunitions(UnitePunitions().Table());
    t->Trier([&](const LignePunition& l) {
        // Each cursor falls back on the row's own earlier key, so an unknown column leaves that
        // half of the order as it was.
        return std::pair(CleTriLignePunition(colonne1, l).value_or(l.CleTri1), CleTriLignePunition(colonne2, l).value_or(l.CleTri2));
    });
}

void AffecterFonctionDemandeurLignes(LignePunition& ligne, uint32_t rangFonction, const LongSet& selection) {
    AffecterFonctionLignes(ligne, rangFonction, selection, false);
}

void AffecterFonctionSurveillantLignes(LignePunition& ligne, uint32_t rangFonction, const LongSet& selection) {
    AffecterFonctionLignes(ligne, rangFonction, selection, true);
}

// Starts with the comparable fields marked as shared, then clears a bit for each difference from
// the first readable record. A single punishment therefore keeps them all.
ChampsCommunsPunitions CalculerChampsCommunsPunitions(const LongSet& selection) {
    std::vector<Punition> lues;
    std::vector<bool> publiees;
    // The set is read from index 1. Both vectors grow together, so publiees[i] belongs to lues[i]
    // even when an unreadable record has been skipped.
    for (uint32_t i = 1; i <= selection.Nombre; ++i)
        if (auto p = LireEnregistrement<Punition>(selection[i])) {
            lues.push_back(*p);
            publiees.push_back(EstPublie(selection[i]));
        }
    // Must come before the reference is taken from the front. It also keeps the pupil-file bit,
    // which would hold for an empty list, from being set.
    if (lues.empty()) return 0;
    // Bits 0 to 17 without 0x40 and 0x80, the two left to the entry window: 0x3FFFF - 0xC0 =
    // 0x3FF3F. The pupil-file bit 0x40000 is decided separately at the end.
    ChampsCommunsPunitions champs = 0x3FF3F;
    const Punition& ref = lues.front();
    const uint32_t fonctionDemandeur = FonctionDe(ref.AgentDemandeur, ref.ProfesseurDemandeur);
    const uint32_t fonctionSurveillant = FonctionDe(ref.AgentSurveillant, ref.ProfesseurSurveillant);
    for (size_t i = 1; i < lues.size(); ++i) {
        const Punition& p = lues[i];
        if (p.Nature != ref.Nature) champs &= ~kCommunNature;
        if (p.DateDemande != ref.DateDemande) champs &= ~kCommunDateDemande;
        if (p.ObjetDossier != ref.ObjetDossier) champs &= ~kCommunMotif;
        champs &= ~PersonneDiffere(ref.AgentDemandeur, ref.ProfesseurDemandeur, fonctionDemandeur, p.AgentDemandeur,
                                   p.ProfesseurDemandeur, kCommunFonctionDemandeur, kCommunDemandeur);
        if (p.Duree != ref.Duree) champs &= ~kCommunDuree;
        if (p.DateExecution != ref.DateExecution) champs &= ~kCommunDateExecution;
        if (p.Lieu != ref.Lieu) champs &= ~kCommunLieu;
        champs &= ~PersonneDiffere(ref.AgentSurveillant, ref.ProfesseurSurveillant, fonctionSurveillant, p.AgentSurveillant,
                                   p.ProfesseurSurveillant, kCommunFonctionSurveillant, kCommunSurveillant);
        if (p.PlaceExecution != ref.PlaceExecution) champs &= ~kCommunHeure;
        if (p.PlaceExclusion != ref.PlaceExclusion) champs &= ~kCommunPlaceExclusion;
        if (p.DateReport != ref.DateReport) champs &= ~kCommunDateRealisation;
        if (p.Etat != ref.Etat) champs &= ~kCommunEtat;
        if (p.Commentaire.Texte() != ref.Commentaire.Texte()) champs &= ~kCommunCommentaire;
        if (publiees[i] != publiees.front()) champs &= ~kCommunPublication;
    }
    bool dansDossier = true;
    // This is a property each record must have, not a comparison with the reference, so the first
    // record is tested too. The mask ignores the top bit of the low byte: 0x01 and 0x81 both pass.
    for (const Punition& p : lues) dansDossier = dansDossier && (ObjetDossierOuvreDossier(p.ObjetDossier) & 0x7F) == 1;
    if (dansDossier) champs |= kCommunDansDossier;
    return champs;
}

void InitialiserLignesPunitions() { LongSetInitialiser(PunitionsSelectionnees); }

// Frees the selection and drops the designation. The rows themselves belong to the lists'
// variables and are not released here.
void FinaliserLignesPunitions() {
    LongSetLiberer(PunitionsSelectionnees);
    lignesPunitions.Designer(nullptr);
}

} // namespace tvl
