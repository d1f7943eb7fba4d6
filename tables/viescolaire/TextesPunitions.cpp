/*
 * Turns punishment records into texts for screens and letters, and tests the current punishment
 * against a list's criteria. The functions given a record number save the table's cursor, move to
 * the record, let a small builder read it, and put the cursor back; those without a number read
 * the punishment the caller has already made current. The functions over a set walk it from index
 * 1 and keep the punishments of one kind. The criteria hold sets of record numbers filled from the
 * reference tables, and the test looks up the current punishment's fields in them, so criteria
 * must be initialised before the test is run.
 */
#include "tables/viescolaire/TextesPunitions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

namespace {

// Printed where a date or an hour is missing, so the sentence keeps a gap to fill in by hand or to
// align instead of closing up.
const std::string kDix(10, ' ');

// Asked for at each use, never cached; a null result means the table is not built, and callers
// test it before they read the current record.
TTableStockage* T_TextesPunitions() { return UnitePunitions().Table(); }
// The buffer of the current record: what it holds changes when the cursor moves, so read it after
// the move.
const Punition& C_TextesPunitions() { return PunitionCourante(); }

// Puts one space in place of each CR LF pair, so "a\r\nb" becomes "a b". A lone CR or LF stays.
std::string SurUneLigne(std::string texte) {
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
    return texte;
}

// Goes to the punishment, builds the text, comes back; a missing record leaves `vide`.
template <class F>
void SurTextesPunitions(uint32_t punition, std::string& texte, F construire, const std::string& vide = {}) {
    // The default is set before any check, so a table not built, number 0, a missing record and a
    // builder that returns early all end with `vide`.
    texte = vide;
    if (!T_TextesPunitions() || punition == 0) return;
    // Puts the cursor back when the function returns; without it, asking for a text would change
    // the caller's current punishment.
    TPositionSauvee position(T_TextesPunitions());
    if (StockageAllerAuRecord(T_TextesPunitions(), punition)) construire(texte);
}

// A date of 0 stands for none; anything not above 0 gives the caller's replacement text.
std::string Date(double d, const std::string& vide) { return d > 0.0 ? DateEnTexteCourt(d) : vide; }

std::string NomProfesseurTextesPunitions(uint32_t professeur) { return FormaterNomPrenomProfesseur(professeur, false, true); }
// Name then first names, as a teacher is named: the first names alone would not tell two members apart.
std::string NomAgent(uint32_t agent) {
    std::string t;
    FormaterNomAgent(agent, 2, false, false, t);
    return t;
}

// A teacher's number wins over a staff member's when both are set. The teacher's name is followed
// by the translated word in brackets, the staff member's stands alone, and two zeros give an empty
// text.
std::string TexteIntervenant(uint32_t agent, uint32_t professeur) {
    if (professeur != 0) return NomProfesseurTextesPunitions(professeur) + " (" + TraduireCle("TvlConstProfesseur") + ")";
    if (agent != 0) return NomAgent(agent);
    return {};
}

// Civility, name or function of a teacher or staff member, each table's cursor kept.
enum class ChampTextesPunitions { Civilite, Nom, Fonction };
// Here too the teacher is looked at first. The name is formatted from the number and the function
// is a fixed word, so only the civility has to move the teachers' cursor.
std::string Intervenant(uint32_t agent, uint32_t professeur, ChampTextesPunitions champ) {
    if (professeur != 0) {
        if (champ == ChampTextesPunitions::Nom) return NomProfesseurTextesPunitions(professeur);
        if (champ == ChampTextesPunitions::Fonction) return TraduireCle("TvlConstProfesseur");
        TTableStockage* p = UniteProfesseurs().Table();
        if (!p) return {};
        TPositionSauvee position(p);
        return StockageAllerAuRecord(p, professeur) ? LireCiviliteProfesseurCourant() : std::string();
    }
    // No staff member and no staff table are folded into one null test, both giving an empty text.
    TTableStockage* a = agent ? UniteAgents().Table() : nullptr;
    if (!a) return {};
    TPositionSauvee position(a);
    if (!StockageAllerAuRecord(a, agent)) return {};
    std::string t;
    if (champ == ChampTextesPunitions::Civilite) LireCiviliteAgentCourant(t);
    else if (champ == ChampTextesPunitions::Nom) LireNomAgentCourant(t);
    else LireFonctionAgentCourant(t);
    return t;
}

// Takes the slot counted from 0 within the day. PlaceExecution is kept from 1, with 0 for none, so
// callers rule out 0 and subtract 1 first.
std::string LibelleDebutTextesPunitions(int32_t n) {
    std::string t;
    RecupererLibelleHeureDebut(n, t);
    return t;
}

// The detention's end: the start of slot − 1 (or the day's last end) plus the duration.
std::string HeureFin(int32_t creneau, int32_t minutes) {
    const int32_t parJour = PlacesParJourGrille();
    std::string debut;
    // The index equal to the number of places per day is the boundary after the last place, so it
    // is read as that place's end: with 20 places, slot 21 asks for the end of place 19.
    if (creneau - 1 == parJour) RecupererLibelleFinPlace(parJour - 1, debut);
    else RecupererLibelleHeureDebut(creneau - 1, debut);
    // Hours are fractions of a day, hence 1440 minutes: a start at 10:00 (0.41667) plus 90 minutes
    // (0.0625) gives 0.47917, which is 11:30.
    const double heure = ConvertirLibelleHeureEnHeure(debut) + minutes / 1440.0;
    std::string t, r;
    FormaterHeure(t, heure);
    NormaliserLibelleHeure(t.substr(0, 5), r);
    return r;
}

// `ligne` takes no argument: it reads the current punishment, so it is called only after the move
// has succeeded and the kind matches. Records that are gone or of another kind are skipped, and
// `texte` is then just `debut`, as it is when the table is not built.
template <class Ligne>
void Paragraphe(const LongSet& punitions, uint8_t genre, std::string debut, std::string& texte, Ligne ligne) {
    texte = std::move(debut);
    if (!T_TextesPunitions()) return;
    TPositionSauvee position(T_TextesPunitions());
    for (uint32_t i = 1; i <= punitions.Nombre; ++i)
        if (StockageAllerAuRecord(T_TextesPunitions(), punitions[i]) && PunitionDonnerGenre() == genre) texte += ligne() + "\n\r";
}

// Builds "Le <date> de <start> à <end>", with blanks for what is missing. The flag makes a
// punishment without duration stop after its start instead of showing a blank end.
std::string LigneHoraire(bool sansFinSansDuree) {
    const Punition& p = C_TextesPunitions();
    std::string l = "Le " + Date(p.DateExecution, kDix) + " de " + (p.PlaceExecution != 0 ? LibelleDebutTextesPunitions(p.PlaceExecution - 1) : kDix);
    if (sansFinSansDuree && p.Duree == 0) return l;
    // The end needs both a place and a duration, since HeureFin would otherwise work from slot −1.
    // The escape is "à" in a single-byte Latin encoding, so these texts are not UTF-8.
    return l + " \xE0 " + (p.Duree != 0 && p.PlaceExecution != 0 ? HeureFin(p.PlaceExecution, p.Duree) : kDix);
}

// The kind is in the record, so each punishment is visited; numbers whose record is gone are not
// counted.
uint32_t CompterTextesPunitions(const LongSet& punitions, uint8_t genre) {
    uint32_t n = 0;
    if (!T_TextesPunitions()) return 0;
    TPositionSauvee position(T_TextesPunitions());
    for (uint32_t i = 1; i <= punitions.Nombre; ++i)
        if (StockageAllerAuRecord(T_TextesPunitions(), punitions[i]) && PunitionDonnerGenre() == genre) ++n;
    return n;
}

// A set without a value array contains nothing, and the search is not attempted on it. The
// position found is not used.
bool ContientTextesPunitions(const LongSet& ensemble, uint32_t valeur) {
    uint32_t position = 0;
    return ensemble.Valeurs && LongSetChercher(valeur, ensemble, position);
}

// The walks take a plain function pointer and a void pointer, which a capturing lambda cannot
// become; the set and the unit therefore travel in a local struct. It lives on the stack, so the
// walk must finish before this returns. The callback's False lets the walk go on.
template <class Parcours>
void RemplirTextesPunitions(LongSet& ensemble, TUniteTable& unite, Parcours parcourir) {
    if (!unite.Table()) return;
    struct Remplissage {
        LongSet* Ensemble;
        TUniteTable* Unite;
    } r{&ensemble, &unite};
    parcourir(&r, [](void* p) {
        auto& r = *static_cast<Remplissage*>(p);
        LongSetAjouter(NumeroCourant(*r.Unite), *r.Ensemble);
        return false;
    });
}

// Selects every requester the walks give, plus key 0 for punishments without one. It adds to the
// sets and does not clear them, so callers empty them first.
void RemplirDemandeurs(CriteresPunition& c) {
    LongSetAjouter(0, c.Aucun);
    RemplirTextesPunitions(c.Professeurs, UniteProfesseurs(),
            [](void* p, bool (*f)(void*)) { ProfesseursParcourirNonHistoriques(f, p); });
    RemplirTextesPunitions(c.Personnels, UniteAgents(), [](void* p, bool (*f)(void*)) { AgentsParcourirSaufInspecteurs(f, p); });
}

} // namespace

void PunitionDonnerLibelleGenre(uint8_t genre, bool detaille, std::string& texte) {
    // Both arrays are indexed by kind, 0 exclusion, 1 detention, 2 TIG, 3 homework, 4 other; the
    // counts and paragraphs below rely on the same numbers, so the order must not change.
    static constexpr const char* kDetailles[] = {"TvlPunitionExclusionCours", "TvlPunitionRetenue", "TvlPunitionTIG",
                                                 "TvlPunitionDevoir", "TvlPunitionAutre"};
    static constexpr const char* kCourts[] = {"TvlPunitionExclusion", "TvlPunitionRetenue", "TvlPunitionTIG",
                                              "TvlPunitionDevoirs", "TvlPunitionDivers"};
    // Drops the high bit: 129 is read as kind 1, a detention.
    const uint8_t g = genre % 128;
    if (g < 5) texte = TraduireCle(detaille ? kDetailles[g] : kCourts[g]);
}

// Only the natures' cursor moves, and it is put back; the current punishment stays where it is.
void PunitionDonnerLibelleNature(std::string& texte) {
    texte.clear();
    TTableStockage* n = UniteNaturesPunition().Table();
    if (!T_TextesPunitions() || !n || C_TextesPunitions().Nature == 0) return;
    TPositionSauvee position(n);
    if (StockageAllerAuRecord(n, C_TextesPunitions().Nature)) texte = NaturePunitionDonnerNom();
}

void PunitionTexteDemandeur(std::string& texte) {
    texte = T_TextesPunitions() ? TexteIntervenant(C_TextesPunitions().AgentDemandeur, C_TextesPunitions().ProfesseurDemandeur) : std::string();
}
void PunitionTexteSurveillant(std::string& texte) {
    texte = T_TextesPunitions() ? TexteIntervenant(C_TextesPunitions().AgentSurveillant, C_TextesPunitions().ProfesseurSurveillant) : std::string();
}
void PunitionCommentaireSurUneLigne(std::string& texte) { texte = T_TextesPunitions() ? SurUneLigne(C_TextesPunitions().Commentaire.Texte()) : std::string(); }
void PunitionCommentaireDemandeSurUneLigne(std::string& texte) {
    texte = T_TextesPunitions() ? SurUneLigne(C_TextesPunitions().CommentaireDemande.Texte()) : std::string();
}

// This and the five functions after it differ in the pair of numbers read, requester or
// supervisor, and in the field asked. A punishment without that person gives an empty text, like a
// missing record.
void PunitionDonnerCiviliteDemandeur(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Intervenant(C_TextesPunitions().AgentDemandeur, C_TextesPunitions().ProfesseurDemandeur, ChampTextesPunitions::Civilite); });
}
void PunitionDonnerNomDemandeur(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Intervenant(C_TextesPunitions().AgentDemandeur, C_TextesPunitions().ProfesseurDemandeur, ChampTextesPunitions::Nom); });
}
void PunitionDonnerFonctionDemandeur(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Intervenant(C_TextesPunitions().AgentDemandeur, C_TextesPunitions().ProfesseurDemandeur, ChampTextesPunitions::Fonction); });
}
void PunitionDonnerCiviliteSurveillant(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Intervenant(C_TextesPunitions().AgentSurveillant, C_TextesPunitions().ProfesseurSurveillant, ChampTextesPunitions::Civilite); });
}
void PunitionDonnerNomSurveillant(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Intervenant(C_TextesPunitions().AgentSurveillant, C_TextesPunitions().ProfesseurSurveillant, ChampTextesPunitions::Nom); });
}
void PunitionDonnerFonctionSurveillant(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Intervenant(C_TextesPunitions().AgentSurveillant, C_TextesPunitions().ProfesseurSurveillant, ChampTextesPunitions::Fonction); });
}
// The blank is given twice: inside the builder for a punishment without the date, and as the
// default for a missing record.
void PunitionDonnerDateDemande(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Date(C_TextesPunitions().DateDemande, kDix); }, kDix);
}
void PunitionDonnerDateExecution(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Date(C_TextesPunitions().DateExecution, {}); });
}
void PunitionDonnerHeureExecution(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = C_TextesPunitions().PlaceExecution != 0 ? LibelleDebutTextesPunitions(C_TextesPunitions().PlaceExecution - 1) : kDix; }, kDix);
}
void PunitionDonnerDateReport(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = Date(C_TextesPunitions().DateReport, std::string(9, ' ')); }, std::string(9, ' '));
}
// A detention's duration is already in minutes.
void PunitionDonnerDureeTexte(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { FormaterDureeDeMinutes(C_TextesPunitions().Duree, s); });
}
// For an exclusion the same field counts places of the grid, so it is converted first: 2 places of
// 30 minutes give 60 minutes.
void PunitionDonnerDureeExclusion(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { FormaterDureeDeMinutes(C_TextesPunitions().Duree * GrilleHoraireBase.MinutesParPlace, s); });
}
void PunitionDonnerHeureExclusion(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) {
        // PlaceExclusion counts places from the grid's origin; the remainder by week, then by day,
        // gives the slot. With 100 places a week and 20 a day, place 247 gives 47, then 7. The
        // test before it avoids dividing by zero and leaves the text empty.
        const int32_t parJour = PlacesParJourGrille(), parSemaine = PlacesParSemaineGrille();
        if (parJour <= 0 || parSemaine <= 0 || C_TextesPunitions().PlaceExclusion < 0) return;
        s = LibelleDebutTextesPunitions((C_TextesPunitions().PlaceExclusion % parSemaine) % parJour);
    });
}
void PunitionDonnerMatiereExclusion(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) {
        const uint32_t matiere = PunitionDonnerCoursExclusion(C_TextesPunitions()).Matiere;
        if (matiere == 0) return;
        LireLibelleMatiere(matiere, false, s);
        // The trailing space is added only to a real label, so the caller can append the next word
        // directly.
        if (!s.empty()) s += " ";
    });
}
void PunitionDonnerLieu(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = C_TextesPunitions().Lieu ? LieuDossierDonnerNom(C_TextesPunitions().Lieu) : std::string(); });
}
void PunitionDonnerCommentaireDemande(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = C_TextesPunitions().CommentaireDemande.Texte(); });
}
void PunitionDonnerCommentaire(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = C_TextesPunitions().Commentaire.Texte(); });
}
void PunitionDonnerCirconstance(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) { s = C_TextesPunitions().Circonstance.Texte(); });
}
void PunitionDonnerLibelleObjet(uint32_t n, std::string& t) {
    SurTextesPunitions(n, t, [](std::string& s) {
        TTableStockage* o = UniteObjetsDossier().Table();
        if (!o || C_TextesPunitions().ObjetDossier == 0) return;
        TPositionSauvee position(o);
        if (StockageAllerAuRecord(o, C_TextesPunitions().ObjetDossier)) s = ObjetDossierLireLibelle();
    });
}

uint32_t PunitionsCompterExclusions(const LongSet& punitions) { return CompterTextesPunitions(punitions, 0); }
uint32_t PunitionsCompterRetenues(const LongSet& punitions) { return CompterTextesPunitions(punitions, 1); }

// Adds up minutes over the detentions alone, 60 and 90 giving 150, and formats the sum once. An
// empty set formats 0.
void PunitionsDureeTotaleRetenues(const LongSet& punitions, std::string& texte) {
    int32_t total = 0;
    if (T_TextesPunitions()) {
        TPositionSauvee position(T_TextesPunitions());
        for (uint32_t i = 1; i <= punitions.Nombre; ++i)
            if (StockageAllerAuRecord(T_TextesPunitions(), punitions[i]) && PunitionDonnerGenre() == 1) total += C_TextesPunitions().Duree;
    }
    texte.clear();
    FormaterDureeDeMinutes(total, texte);
}

// Detentions keep a blank end when the duration is missing, while the TIG lines after them stop at
// the start. Both paragraphs open with a line break even when no line follows.
void PunitionsTexteRetenues(const LongSet& p, std::string& t) { Paragraphe(p, 1, "\n\r", t, [] { return LigneHoraire(false); }); }
void PunitionsTexteTIG(const LongSet& p, std::string& t) { Paragraphe(p, 2, "\n\r", t, [] { return LigneHoraire(true); }); }
void PunitionsTexteExclusions(const LongSet& p, std::string& t) {
    Paragraphe(p, 0, {}, t, [] { return "Exclusion le :" + Date(C_TextesPunitions().DateDemande, kDix); });
}
void PunitionsTexteDevoirs(const LongSet& p, std::string& t) {
    Paragraphe(p, 3, {}, t, [] {
        return "Devoir demand\xE9 le : " + Date(C_TextesPunitions().DateDemande, kDix) + ", execut\xE9 le : " + Date(C_TextesPunitions().DateExecution, kDix);
    });
}
void PunitionsTexteAutres(const LongSet& p, std::string& t) {
    Paragraphe(p, 4, {}, t, [] {
        // The literal is cut in two because a hex escape takes in every hex digit after it: the
        // "e" that follows would become part of the character code.
        return "Autre punition demand\xE9" "e le : " + Date(C_TextesPunitions().DateDemande, kDix) + ", execut\xE9 le : " + Date(C_TextesPunitions().DateExecution, kDix) +
               " commentaire : " + C_TextesPunitions().Commentaire.Texte();
    });
}

// The arrays are freed before the struct is reset, since the assignment alone would lose the
// pointers to them.
void CriteresPunitionLiberer(CriteresPunition& c) {
    for (LongSet* e : {&c.Classes, &c.Objets, &c.Natures, &c.Aucun, &c.Professeurs, &c.Personnels}) LongSetLiberer(*e);
    c = CriteresPunition{};
}

// Frees what the criteria held first, so the same object can be initialised again; it must be a
// constructed object, not raw memory.
void CriteresPunitionInitialiser(CriteresPunition& c, bool parDateDemande) {
    CriteresPunitionLiberer(c);
    const double d = std::trunc(OrigineGrille());
    const double aujourdhui = std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
    // The start of the current week, counted in sevens from the origin: origin 100 and today 117
    // give 100 + 7 × 2 = 114. Outside the year the first week is taken.
    const double w = aujourdhui >= d && aujourdhui <= LireCalendrier().DernierJour ? d + 7 * std::floor((aujourdhui - d) / 7) : d;
    // The maximum keeps the count from going below zero before it is made unsigned.
    const double fin = AjouterJoursOuvres(uint32_t(std::max(NombreJoursOuvres() - 1, 0)), w);
    c.DemandeDe = c.ExecuteDe = w;
    c.DemandeA = c.ExecuteA = fin;
    c.ParDateDemande = parDateDemande;
    c.FiltreEtat = 0;
    for (LongSet* e : {&c.Classes, &c.Objets, &c.Natures, &c.Aucun, &c.Professeurs, &c.Personnels}) LongSetInitialiser(*e);
    RemplirTextesPunitions(c.Natures, UniteNaturesPunition(), [](void* p, bool (*f)(void*)) { NaturesPunitionParcourir(f, p); });
    // Key 0 lets through the punishments that have no object, since the test looks up the field as
    // it stands.
    LongSetAjouter(0, c.Objets);
    RemplirTextesPunitions(c.Objets, UniteObjetsDossier(), [](void* p, bool (*f)(void*)) { ObjetsDossierParcourirCategorie(f, 0, p); });
    if (TUniteTable* classes = UniteParTag(".CLA"); classes && classes->Table())
        RemplirTextesPunitions(c.Classes, *classes, [](void* p, bool (*f)(void*)) { ClassesParcourirParNom(f, p); });
    c.AvecDemandeurs = true;
    // A connected teacher is the only requester selected: the two other sets stay empty, so
    // punishments asked by staff or by nobody fail the test.
    if (ProfesseurConnecte != 0) LongSetAjouter(ProfesseurConnecte, c.Professeurs);
    else RemplirDemandeurs(c);
}

// Does nothing on criteria not yet initialised. The sets are emptied first because the refill only
// adds.
void CriteresPunitionRafraichirDemandeurs(CriteresPunition& c) {
    if (!c.AvecDemandeurs) return;
    for (LongSet* e : {&c.Aucun, &c.Professeurs, &c.Personnels}) LongSetVider(*e);
    RemplirDemandeurs(c);
}

bool PunitionRepondAuxCriteres(const CriteresPunition& c) {
    if (!T_TextesPunitions() || StockageNumeroRecordCourant(T_TextesPunitions()) == 0) return false;
    const Punition& p = C_TextesPunitions();
    // Only the chosen date is compared, and both bounds are included.
    if (c.ParDateDemande ? !(p.DateDemande >= c.DemandeDe && p.DateDemande <= c.DemandeA)
                         : !(p.DateExecution >= c.ExecuteDe && p.DateExecution <= c.ExecuteA))
        return false;
    if (!ContientTextesPunitions(c.Natures, p.Nature)) return false;
    bool etat = false;
    // Exclusions do not count as waiting for a date, and a done punishment no longer counts as
    // scheduled. A value without a case, such as 4, lets nothing through.
    switch (c.FiltreEtat) {
    case 0: etat = true; break;
    case 1: etat = p.DateExecution == 0.0 && PunitionDonnerGenre() != 0; break;
    case 2: etat = p.DateExecution > 0.0 && p.Etat != 1; break;
    case 3: etat = p.Etat == 1; break;
    case 5: etat = p.DateExecution == c.JourExecution; break;
    default: break;
    }
    if (!etat || !ContientTextesPunitions(c.Objets, p.ObjetDossier)) return false;
    // One set decides, according to who asked; when both numbers are set, the staff member's is
    // the one looked up.
    if (p.AgentDemandeur == 0 && p.ProfesseurDemandeur == 0) return ContientTextesPunitions(c.Aucun, 0);
    if (p.AgentDemandeur != 0) return ContientTextesPunitions(c.Personnels, p.AgentDemandeur);
    return ContientTextesPunitions(c.Professeurs, p.ProfesseurDemandeur);
}

} // namespace tvl
