/*
 * Counts punishments or sanctions by class, reason and nature over a period, with shares, averages
 * per pupil and the texts that show them. The module variables hold the choices;
 * DemandeStatPunitionCourante gathers them and CalculerStatPunitionSanction builds the result into
 * the object StatPunitionCourante points to. Counts refer to lines by position from 1, so a change
 * in the order or number of lines must be followed by CompterSP, then PartsSP. Readers first set a
 * current line, count or total, then ask for its text, which is empty when nothing is current.
 */
#include "results/statistics/StatPunitions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "controls/Patience.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// True counts punishments, false sanctions. It is copied into the request, so a change takes
// effect at the next calculation.
bool ModeStatPunitions = true;
bool DeploiementClassesStat = true;
std::vector<uint32_t> ClassesStatPunition;
PeriodeStat PeriodeStatPunition;
// Not owned here: this code neither allocates nor frees it. It may be null, which the functions
// using it check first.
DonneesStatPunitionSanction* StatPunitionCourante = nullptr;

namespace {

constexpr uint8_t kCategorieComportementSP = 0;

uint32_t PositionNomSP(const TUniteTable& unite, uint32_t numero) {
    return PositionDansIndex(unite, numero, unite.Description().IndexNom);
}

// The order of the lines: shown first, class, class line first, reason.
bool AvantSP(const LigneStatPunition& a, const LigneStatPunition& b) {
    // Visible and LigneClasse are negated so that 1 sorts before 0. Hidden lines thus go to the
    // end whatever their class, which NombreLignesVisiblesStat relies on.
    return std::make_tuple(-int(a.Visible), a.PositionClasse, -int(a.LigneClasse), a.PositionMotif) <
           std::make_tuple(-int(b.Visible), b.PositionClasse, -int(b.LigneClasse), b.PositionMotif);
}

// One punishment or sanction as counted: its pupil, date, nature and reason.
struct FaitSP {
    uint32_t Eleve = 0, Nature = 0, Motif = 0;
    double Date = 0;
};

// Reads the records again on each call, without filtering by period, and leaves out numbers whose
// record cannot be read. Punishments are dated by DateDemande, sanctions by Date.
std::vector<FaitSP> FaitsSP(bool punitions) {
    std::vector<FaitSP> faits;
    if (punitions) {
        for (uint32_t n : NumerosDuParcours(UnitePunitions(), [](RappelPunition r, void* d) { return PunitionsParcourir(r, d); }))
            if (auto p = LireEnregistrement<Punition>(n)) faits.push_back({p->Eleve, p->Nature, p->ObjetDossier, p->DateDemande});
    } else {
        for (uint32_t n : NumerosDuParcours(UniteSanctions(), [](RappelSanction r, void* d) { return SanctionsParcourir(r, d); }))
            if (auto s = LireEnregistrement<Sanction>(n)) faits.push_back({s->Eleve, s->Nature, s->ObjetDossier, s->Date});
    }
    return faits;
}

// This position in the name index, not the record number, is what the counts and totals hold as
// Nature; searches by nature must pass the same value.
uint32_t PositionNatureSP(bool punitions, uint32_t nature) {
    return punitions ? PositionNomSP(UniteNaturesPunition(), nature) : PositionNomSP(UniteNaturesSanction(), nature);
}

// The counts per (line position, nature position) of the reason lines, then of the class lines.
void CompterSP(DonneesStatPunitionSanction& d) {
    d.Comptes.clear();
    // the reason line of each (class, reason), by its position
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> lignesMotifs;
    std::map<uint32_t, uint32_t> lignesClasses;
    for (size_t i = 0; i < d.Lignes.size(); ++i) {
        const LigneStatPunition& l = d.Lignes[i];
        if (l.LigneClasse) lignesClasses[l.Classe] = uint32_t(i + 1);
        else lignesMotifs[{l.Classe, l.Motif}] = uint32_t(i + 1);
    }
    std::map<std::pair<uint32_t, uint32_t>, int32_t> comptes;
    const DemandeStatPunition& q = d.Demande;
    for (const FaitSP& f : FaitsSP(q.Punitions)) {
        // Both ends of the period are included.
        if (!(q.Debut <= f.Date && f.Date <= q.Fin)) continue;
        // The class is the pupil's on the day of the fact, so a pupil who changed class counts in
        // each one for the facts of that time.
        const uint32_t classe = LireClasseEleveALaDate(f.Eleve, f.Date);
        const auto ligne = lignesMotifs.find({classe, f.Motif});
        // A fact without a class, or whose class and reason have no line, counts nowhere, not even
        // on the class line.
        if (!classe || ligne == lignesMotifs.end()) continue;
        const uint32_t nature = PositionNatureSP(q.Punitions, f.Nature);
        ++comptes[{ligne->second, nature}];
        // Each fact counts twice, on its reason line and on its class line: 3 facts for one reason
        // and 2 for another give 5 on the class line. Sums must keep to one kind of line.
        ++comptes[{lignesClasses[classe], nature}];
    }
    // The map is walked by line, then nature, so Comptes comes out in that order. A pair without
    // facts has no entry.
    for (const auto& [cle, nombre] : comptes) {
        CompteStatPunition c;
        c.Ligne = cle.first;
        c.Nature = cle.second;
        c.Nombre = nombre;
        const LigneStatPunition& l = d.Lignes[cle.first - 1];
        c.Classe = l.Classe;
        c.LigneClasse = l.LigneClasse;
        d.Comptes.push_back(c);
    }
}

void PartsSP(DonneesStatPunitionSanction& d) {
    // Share of a count in its nature's total: 3 out of 12 gives 25.0. A missing or zero total
    // leaves Part untouched, avoiding the division.
    for (CompteStatPunition& c : d.Comptes)
        if (const TotalNatureStat* t = TotalNatureStatDe(d, c.Nature); t && t->Total != 0) c.Part = 100.0 * c.Nombre / t->Total;
}

const LigneStatPunition* LigneCouranteSP() {
    const DonneesStatPunitionSanction* d = StatPunitionCourante;
    // The current places are indexes from 0, checked at each reading because the vectors can be
    // rebuilt shorter.
    return d && d->LigneCourante < d->Lignes.size() ? &d->Lignes[d->LigneCourante] : nullptr;
}
const CompteStatPunition* CompteCourantSP() {
    const DonneesStatPunitionSanction* d = StatPunitionCourante;
    return d && d->CompteCourant < d->Comptes.size() ? &d->Comptes[d->CompteCourant] : nullptr;
}
const TotalNatureStat* TotalCourantSP() {
    const DonneesStatPunitionSanction* d = StatPunitionCourante;
    return d && d->TotalCourant < d->TotauxNatures.size() ? &d->TotauxNatures[d->TotalCourant] : nullptr;
}

} // namespace

std::string TexteDeuxDecimalesStat(double valeur) {
    // Rounding is done once, to whole hundredths, before the number is split, so the carry reaches
    // the units: 3.999 gives 400, hence "4,00".
    const long long centiemes = std::llround(std::fabs(valeur) * 100);
    std::string t = std::to_string(centiemes / 100) + ",";
    const long long reste = centiemes % 100;
    t += (reste < 10 ? "0" : "") + std::to_string(reste);
    // The sign is kept only if something remains after rounding: -0.004 gives "0,00", not "-0,00".
    return valeur < 0 && centiemes ? "-" + t : t;
}

void RemplirClassesStatPunition() {
    // A choice already made is kept; only an empty one is filled with the classes.
    if (!ClassesStatPunition.empty()) return;
    for (uint32_t c : NumerosDuParcours(UniteClasses(), [](RappelClasse r, void* d) { return ClassesParcourirActives(r, d); }))
        if (auto k = LireEnregistrement<Classe>(c); k && !k->Nom.Texte().empty() && !k->Historique) ClassesStatPunition.push_back(c);
    // std::unique drops only equal neighbours, hence the sort first.
    std::sort(ClassesStatPunition.begin(), ClassesStatPunition.end());
    ClassesStatPunition.erase(std::unique(ClassesStatPunition.begin(), ClassesStatPunition.end()), ClassesStatPunition.end());
}

DemandeStatPunition DemandeStatPunitionCourante() {
    DemandeStatPunition q;
    q.Punitions = ModeStatPunitions;
    q.Classes = ClassesStatPunition;
    q.Debut = PeriodeStatPunition.Debut;
    q.Fin = PeriodeStatPunition.Fin;
    q.Deploiement = DeploiementClassesStat;
    return q;
}

DonneesStatPunitionSanction ConstruireStatPunitionSanction(const DemandeStatPunition& demande) {
    DonneesStatPunitionSanction d;
    d.Demande = demande;
    std::sort(d.Demande.Classes.begin(), d.Demande.Classes.end());
    // 2. Lines: per class its own line, the line without reason, one per behaviour reason.
    const std::vector<uint32_t> motifs =
        NumerosDuParcours(UniteObjetsDossier(), [](RappelObjetDossier r, void* x) { return ObjetsDossierParcourirCategorie(r, kCategorieComportementSP, x); });
    for (uint32_t classe : d.Demande.Classes) {
        // A class whose record cannot be read gets no line, so its facts are not counted either.
        if (!LireEnregistrement<Classe>(classe)) continue;
        const uint32_t position = PositionNomSP(UniteClasses(), classe);
        LigneStatPunition l;
        l.Classe = classe;
        l.PositionClasse = position;
        l.LigneClasse = 1;
        l.Visible = 1;
        d.Lignes.push_back(l);
        // The same object is reused: Motif still has its initial value here, which makes the line
        // without reason. The loop then changes just the reason and its position.
        l.LigneClasse = 0;
        l.Visible = demande.Deploiement ? 1 : 0;
        d.Lignes.push_back(l);
        for (uint32_t m : motifs) {
            l.Motif = m;
            l.PositionMotif = PositionNomSP(UniteObjetsDossier(), m);
            d.Lignes.push_back(l);
        }
    }
    // The sort must come before the count, since CompterSP writes line positions into the counts.
    std::stable_sort(d.Lignes.begin(), d.Lignes.end(), AvantSP);
    // 3, 4. Counts of the reason lines and of the class lines.
    CompterSP(d);
    // 5. Nature totals over the class lines.
    std::map<uint32_t, int32_t> totaux;
    // Class lines already include the facts of their reason lines; adding both would double the
    // totals.
    for (const CompteStatPunition& c : d.Comptes)
        if (c.LigneClasse) totaux[c.Nature] += c.Nombre;
    // a nature's total is the whole of its column: its share is what the screen and the printout show
    for (const auto& [nature, total] : totaux) d.TotauxNatures.push_back({nature, total, total != 0 ? 100.0 : 0.0});
    // 6. Shares.
    PartsSP(d);
    // 7. Per line, the number per pupil of its class over the period.
    std::map<uint32_t, uint32_t> eleves;
    for (uint32_t classe : d.Demande.Classes) eleves[classe] = CompterElevesDeClasse(classe, demande.Debut, demande.Fin);
    for (size_t i = 0; i < d.Lignes.size(); ++i) {
        LigneStatPunition& l = d.Lignes[i];
        int32_t somme = 0;
        for (const CompteStatPunition& c : d.Comptes)
            if (c.Ligne == i + 1) somme += c.Nombre;
        // 6 facts for 24 pupils give 0.25. A class without pupils in the period skips the division
        // and Moyenne keeps its initial value.
        if (const uint32_t n = eleves[l.Classe]) l.Moyenne = double(somme) / n;
    }
    // 8. The general average over the chosen classes' pupils of the period, each pupil once.
    std::vector<uint32_t> tous;
    for (uint32_t classe : d.Demande.Classes)
        for (uint32_t e : ElevesDeClasseEntreDates(classe, demande.Debut, demande.Fin)) tous.push_back(e);
    // A pupil who was in two of the chosen classes is listed twice; left so, the divisor would be
    // too large and the average too low.
    std::sort(tous.begin(), tous.end());
    tous.erase(std::unique(tous.begin(), tous.end()), tous.end());
    int32_t somme = 0;
    for (const TotalNatureStat& t : d.TotauxNatures) somme += t.Total;
    // 30 facts for 120 pupils give 0.25. Without pupils the average stays undefined and its text
    // empty, rather than showing zero.
    if (!tous.empty()) {
        d.MoyenneGenerale = double(somme) / double(tous.size());
        d.MoyenneGeneraleDefinie = true;
    }
    // 9. The reason lines without punishment go; the counts follow their lines.
    d.Lignes.erase(std::remove_if(d.Lignes.begin(), d.Lignes.end(), [](const LigneStatPunition& l) { return !l.LigneClasse && l.Moyenne == 0; }),
                   d.Lignes.end());
    CompterSP(d);
    PartsSP(d);
    return d;
}

void CalculerStatPunitionSanction() {
    if (!StatPunitionCourante) return;
    DonneesStatPunitionSanction& d = *StatPunitionCourante;
    // what is counted is what the base holds now: the other stations' changes first (opening the
    // bracket reads and applies their notices)
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    const DemandeStatPunition q = DemandeStatPunitionCourante();
    // The whole object is replaced, current places included, so pointers taken into its earlier
    // lines or counts no longer hold.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { d = ConstruireStatPunitionSanction(q); });
}

// Needed after a change to Visible, which moves lines. The facts are read again, but the averages
// and nature totals stay as they were built.
void StatPunitionRecompter(DonneesStatPunitionSanction& d) {
    std::stable_sort(d.Lignes.begin(), d.Lignes.end(), AvantSP);
    CompterSP(d);
    PartsSP(d);
}

// Class 0 means all classes. Class lines are left alone, so a folded class still shows its own
// line.
void DeplierLignesStatPunition(DonneesStatPunitionSanction& d, bool visible, uint32_t classe) {
    for (LigneStatPunition& l : d.Lignes)
        if (!l.LigneClasse && (classe == 0 || l.Classe == classe)) l.Visible = visible ? 1 : 0;
    StatPunitionRecompter(d);
}

// Stops at the first hidden line, which is right only while the lines are in AvantSP order: 5
// visible then 20 hidden give 5.
uint32_t NombreLignesVisiblesStat(const DonneesStatPunitionSanction& d) {
    for (size_t i = 0; i < d.Lignes.size(); ++i)
        if (!d.Lignes[i].Visible) return uint32_t(i);
    return uint32_t(d.Lignes.size());
}

// Null means no fact for that line and nature. The pointer goes into d.Comptes and lasts until the
// next recount.
const CompteStatPunition* CompteStat(const DonneesStatPunitionSanction& d, uint32_t ligne, uint32_t nature) {
    for (const CompteStatPunition& c : d.Comptes)
        if (c.Ligne == ligne && c.Nature == nature) return &c;
    return nullptr;
}

const TotalNatureStat* TotalNatureStatDe(const DonneesStatPunitionSanction& d, uint32_t nature) {
    for (const TotalNatureStat& t : d.TotauxNatures)
        if (t.Nature == nature) return &t;
    return nullptr;
}

std::string LibelleLigneStat(const LigneStatPunition& l) {
    if (l.LigneClasse) {
        std::string t;
        LireNomClasse(l.Classe, t);
        return t;
    }
    if (l.Motif == 0) return TraduireCle("EcnAffStatPunitionSanctionSansMotif");
    if (auto o = LireEnregistrement<ObjetDossier>(l.Motif)) return o->Libelle.Texte();
    return {};
}

uint32_t StatPunitionNombreLignesVisibles() { return StatPunitionCourante ? NombreLignesVisiblesStat(*StatPunitionCourante) : 0; }

// The position counts from 1 and is stored from 0. Out of range, the current line stays as it was.
bool StatPunitionAllerALaLigne(uint32_t position) {
    if (!StatPunitionCourante || position < 1 || position > StatPunitionCourante->Lignes.size()) return false;
    StatPunitionCourante->LigneCourante = position - 1;
    return true;
}

bool StatPunitionTrouverCompte(uint32_t ligne, uint32_t nature) {
    if (!StatPunitionCourante) return false;
    const CompteStatPunition* c = CompteStat(*StatPunitionCourante, ligne, nature);
    if (!c) return false;
    // The distance from the start of the vector turns the pointer into an index. When nothing is
    // found, the earlier current count remains, so callers must test the result before asking for
    // a text.
    StatPunitionCourante->CompteCourant = size_t(c - StatPunitionCourante->Comptes.data());
    return true;
}

bool StatPunitionTrouverTotalNature(uint32_t nature) {
    if (!StatPunitionCourante) return false;
    const TotalNatureStat* t = TotalNatureStatDe(*StatPunitionCourante, nature);
    if (!t) return false;
    StatPunitionCourante->TotalCourant = size_t(t - StatPunitionCourante->TotauxNatures.data());
    return true;
}

void StatPunitionLibelleLigne(std::string& texte) {
    const LigneStatPunition* l = LigneCouranteSP();
    texte = l ? LibelleLigneStat(*l) : std::string();
}

void StatPunitionTexteMoyenneLigne(std::string& texte) {
    const LigneStatPunition* l = LigneCouranteSP();
    texte = l ? TexteDeuxDecimalesStat(l->Moyenne) : std::string();
}

void StatPunitionTexteMoyenneGenerale(std::string& texte) {
    texte = StatPunitionCourante && StatPunitionCourante->MoyenneGeneraleDefinie ? TexteDeuxDecimalesStat(StatPunitionCourante->MoyenneGenerale)
                                                                                 : std::string();
}

void StatPunitionTexteCompte(std::string& texte) {
    const CompteStatPunition* c = CompteCourantSP();
    texte = c ? std::to_string(c->Nombre) : std::string();
}

void StatPunitionTextePartCompte(std::string& texte) {
    const CompteStatPunition* c = CompteCourantSP();
    texte = c ? "(" + TexteDeuxDecimalesStat(c->Part) + "%)" : std::string();
}

void StatPunitionTexteTotalNature(std::string& texte) {
    const TotalNatureStat* t = TotalCourantSP();
    texte = t ? std::to_string(t->Total) : std::string();
}

void StatPunitionTextePartNature(std::string& texte) {
    const TotalNatureStat* t = TotalCourantSP();
    texte = t ? "(" + TexteDeuxDecimalesStat(t->Pourcentage) + "%)" : std::string();
}

void StatPunitionNomClasseCompte(std::string& texte) {
    // Cleared first, so that no earlier name remains when there is no current count.
    texte.clear();
    if (const CompteStatPunition* c = CompteCourantSP()) LireNomClasse(c->Classe, texte);
}

uint32_t StatPunitionNombreLignesClasse() {
    const LigneStatPunition* l = LigneCouranteSP();
    if (!l) return 0;
    // Includes the class line itself and the hidden reason lines.
    return uint32_t(std::count_if(StatPunitionCourante->Lignes.begin(), StatPunitionCourante->Lignes.end(),
                                  [&](const LigneStatPunition& x) { return x.Classe == l->Classe; }));
}

// Lets go of the pointer without freeing the object. Emptying the classes allows
// RemplirClassesStatPunition to fill them again.
void InitialiserStatPunitions() {
    ModeStatPunitions = true;
    DeploiementClassesStat = true;
    ClassesStatPunition.clear();
    PeriodeStatPunition = {};
    StatPunitionCourante = nullptr;
}

void FinaliserStatPunitions() { InitialiserStatPunitions(); }

} // namespace tvl
