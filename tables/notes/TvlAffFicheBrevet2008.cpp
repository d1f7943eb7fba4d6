/*
 * Builds and keeps up to date one exam sheet: a row per exam subject, with the class average and,
 * once a pupil is chosen, that pupil's averages, points, appraisal and editing right. Most
 * functions act on the sheet in FicheBrevetCourante and do nothing useful until its table is
 * built, while the text functions read the sheet they are given. A full build walks the exam's
 * subjects, sorts the rows, totals the points and loads the head's opinion; a change of pupil
 * keeps the rows and recomputes only the pupil's part. Pupil values are read while the pupil's
 * record is current, so they are computed inside SurEnregistrement.
 */
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/AppreciationsBrevet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

// The sheet on which the functions without a sheet parameter work. Null is allowed: they then
// return at once with 0, false or null. Nothing here allocates or deletes it.
TypeFicheBrevet* FicheBrevetCourante = nullptr;

namespace {

// The rows saved by FicheBrevetSauverPosition, the last on top.
std::vector<int32_t> PositionsFicheBrevet;

// 1252 texts: è 0xE8, é 0xE9.
const char* const kSerieOptionLangueRegionaleFicheBrevet =
    "coll\xE8ge, option d\xE9" "couverte professionnelle, option facultative Langue r\xE9gionale";
const char* const kDeuxiemeLangueFicheBrevet = "DEUXIEME LANGUE VIVANTE";

// Null both when there is no current sheet and when its table is not built, so callers need a
// single test before touching the rows.
TypeFicheBrevet* FicheAvecTable() {
    TypeFicheBrevet* f = FicheBrevetCourante;
    return f && f->TableConstruite ? f : nullptr;
}

// Courante is a 0-based index, -1 when no row is current. The bounds are checked here, so the text
// functions only have to test for null.
const LigneFicheBrevet* LigneDe(const TypeFicheBrevet& f) {
    if (!f.TableConstruite || f.Courante < 0 || size_t(f.Courante) >= f.Lignes.size()) return nullptr;
    return &f.Lignes[size_t(f.Courante)];
}

// The school year: its first day and the 364 after it.
double PremierJourFicheBrevet() { return LireCalendrier().PremierJour; }
// The class is sought over the entire school year, not at the current date, so the sheet does not
// depend on the day it is opened.
uint32_t ClasseAnneeFicheBrevet(uint32_t eleve) {
    const double debut = PremierJourFicheBrevet();
    return LireClasseEleveEntreDates(eleve, debut, debut + 364);
}

// An empty text gives no line at all, not one empty line. When printing, or when the sheet has no
// Decouper function, the whole text comes back as a single line.
std::vector<std::string> DecouperFicheBrevet(const TypeFicheBrevet& f, const std::string& texte, bool avis,
                                             bool pourImpression) {
    if (texte.empty()) return {};
    if (pourImpression || !f.Decouper) return {texte};
    return f.Decouper(texte, avis);
}

// Units and hundredths, the hundredths written only as far as they are not zero.
std::string CumulCourtFicheBrevet(TNoteCumul c) {
    // With a comma as separator, 12 units and 0 hundredths give "12", 50 hundredths give "12,5", 5
    // give "12,05" and 25 give "12,25".
    std::string t = std::to_string(NoteCumulUnites(c));
    const uint32_t centiemes = NoteCumulCentiemes(c);
    if (centiemes == 0) return t;
    t += Reglages().SeparateurDecimal;
    if (centiemes % 10 == 0) return t + std::to_string(centiemes / 10);
    if (centiemes < 10) t += '0';
    return t + std::to_string(centiemes);
}

// Unlike the short form, this one keeps both decimals: 7 units and 5 hundredths give 7,05, and 30
// units alone give 30,00.
std::string CumulDeuxDecimalesFicheBrevet(TNoteCumul c) {
    const uint32_t centiemes = NoteCumulCentiemes(c);
    return std::to_string(NoteCumulUnites(c)) + Reglages().SeparateurDecimal + (centiemes < 10 ? "0" : "") +
           std::to_string(centiemes);
}

// Turns a row back into the form the exam sum takes: Bonus becomes Facultative and Indicatif
// becomes HorsTotal, the reverse of what EtapeMatiereFicheBrevet stores.
MatiereExamen MatiereDeLigneFicheBrevet(const LigneFicheBrevet& l) {
    MatiereExamen m;
    m.Moyenne = l.NotePoints;
    m.Coefficient = l.Coefficient;
    m.Facultative = l.Bonus != 0;
    m.HorsTotal = l.Indicatif != 0;
    return m;
}

// The totals of the rows, through the one sum of the exam points.
void TotaliserFicheBrevet(TypeFicheBrevet& f) {
    // Callers zero Points and Maximum beforehand and must have computed NotePoints on the rows,
    // since the sum reads nothing else of the pupil.
    std::vector<MatiereExamen> matieres;
    for (const LigneFicheBrevet& l : f.Lignes) matieres.push_back(MatiereDeLigneFicheBrevet(l));
    CumulerPointsExamen(matieres, f.Points, f.Maximum);
}

// Clears only what depends on the pupil. Order, subject, coefficient, flags and class average
// stay, so the row can be refilled for another pupil. The 2 is the same minimum line count that is
// passed when the appraisal is loaded.
void ViderLigneFicheBrevet(LigneFicheBrevet& l) {
    l.Appreciation = 0;
    l.MoyenneEleve = kNoteSansValeur;
    l.NotePoints = kNoteSansValeur;
    l.LignesAppreciation.clear();
    l.NombreLignes = 2;
    l.Modifiable = 0;
    l.SansService = 0;
}

// Leaves the class, the exam and the rows in place. MatiereSansService has to be reset here
// because the row computation only ever raises it.
void ViderContexteEleveFicheBrevet(TypeFicheBrevet& f) {
    f.Eleve = 0;
    f.Points = 0;
    f.Maximum = 0;
    f.NombreLignesAvis = 3;
    f.AppreciationAvis = 0;
    f.LignesAvis.clear();
    f.MatiereSansService = 0;
}

// The pupil's values of a row, the pupil current in the pupils table: averages, appraisal, points
// mark, right and service. The same rule whatever the level of his class, for a full build and for
// a switch from another pupil alike.
void CalculerLigneEleveFicheBrevet(TypeFicheBrevet& f, LigneFicheBrevet& l, bool pourImpression) {
    // f.Classe must already be the pupil's class for the year: both the averages here and the
    // teaching test below use it.
    const NotesMatiereExamenEleve n = NotesMatiereExamen(l.MetaMatiere, f.Classe);
    l.MoyenneEleve = n.Moyenne;
    // Without an average the row carries no points mark either, whatever n.Points holds.
    l.NotePoints = NoteEstRenseignee(n.Moyenne) ? n.Points : kNoteSansValeur;
    l.NombreLignes = FicheBrevetChargerAppreciations(l, l.MetaMatiere, 2, pourImpression);
    bool modifiable;
    // A teacher may edit with the general entry right, or else in the subjects he teaches this
    // pupil. A user who is not a teacher depends on ModifFichesBrevets alone.
    if (f.Droits.Professeur != 0)
        modifiable = f.Droits.SaisieAppreciationsBrevet ||
                     ProfesseurEnseigneMetaMatiereEleve(f.Droits.Professeur, l.MetaMatiere, f.Eleve, f.Classe);
    else
        modifiable = f.Droits.ModifFichesBrevets;
    l.Modifiable = modifiable ? 2 : 0;
    l.SansService = ServiceDeMetaMatiereEleve(l.MetaMatiere) == 0 ? 1 : 0;
    // Raised by the first row without a service and never lowered here, so it tells whether at
    // least one row of the sheet is in that case.
    if (l.SansService) f.MatiereSansService = 1;
}

// The calculation needs the class as current record and fills three averages; only the weighted
// one is kept.
TNote MoyenneClasseFicheBrevet(uint32_t classe, uint32_t metaMatiere) {
    TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
    SurEnregistrement(UniteClasses(), classe, [&] {
        CalculerMoyennesClasseMatiereAnnee(ContexteCalculAffiche(), metaMatiere, 0, brute, troisieme, ponderee);
    });
    // no rounding: only the ceiling of 20.00
    NoteArrondir(ponderee, 0);
    return ponderee;
}

// What the subject walk hands to its callback through a void pointer. It lives on the stack of
// ConstruireFicheBrevet, which is enough because it is only used during the walk.
struct ParcoursFicheBrevet {
    TypeFicheBrevet* Fiche;
    bool AvecEleve;
    bool PourImpression;
};

// Adds the row of the subject relation that is current in the walk. It returns false on every
// path, whether the subject was added or skipped.
bool EtapeMatiereFicheBrevet(void* p) {
    auto& d = *static_cast<ParcoursFicheBrevet*>(p);
    TypeFicheBrevet& f = *d.Fiche;
    const RelationExamenMetaMatiere r = RelationExamenMetaMatiereCourante();
    // A subject that is both optional and outside the total gets no row.
    if (r.Facultative && r.HorsTotal) return false;
    // the order is the rows' unique key
    for (const LigneFicheBrevet& autre : f.Lignes)
        if (autre.Ordre == int32_t(r.Ordre)) return false;
    LigneFicheBrevet l;
    l.Ordre = int32_t(r.Ordre);
    l.MetaMatiere = r.MetaMatiere;
    l.Indicatif = r.HorsTotal ? 1 : 0;
    l.Bonus = r.Facultative ? 1 : 0;
    l.Coefficient = r.Coefficient;
    l.MoyenneClasse = MoyenneClasseFicheBrevet(f.Classe, r.MetaMatiere);
    // Done after the subject, flags and coefficient are set, because the pupil's values are looked
    // up by l.MetaMatiere. For a class sheet the row keeps its default pupil values.
    if (d.AvecEleve) CalculerLigneEleveFicheBrevet(f, l, d.PourImpression);
    // This count must match the rows flagged Indicatif: FicheBrevetAllerALIndicatif uses it to
    // find where they begin.
    if (l.Indicatif) ++f.NombreIndicatifs;
    f.Lignes.push_back(std::move(l));
    return false;
}

// Rows that count come first and indicative ones last, each group by Ordre: orders 1 (indicative),
// 2 and 3 end up as 2, 3, 1. Navigation to the indicative rows relies on this.
void TrierLignesFicheBrevet(TypeFicheBrevet& f) {
    std::stable_sort(f.Lignes.begin(), f.Lignes.end(), [](const LigneFicheBrevet& a, const LigneFicheBrevet& b) {
        return a.Indicatif != b.Indicatif ? a.Indicatif < b.Indicatif : a.Ordre < b.Ordre;
    });
}

// The caller owns the returned set and must release it with LongSetLiberer.
LongSet EnsembleUnEleveFicheBrevet(uint32_t eleve) {
    LongSet s;
    LongSetInitialiser(s);
    LongSetAjouter(eleve, s);
    return s;
}

void LireInfosUnEleveFicheBrevet(TypeFicheBrevet& f, uint32_t eleve) {
    LongSet s = EnsembleUnEleveFicheBrevet(eleve);
    FicheBrevetLireInfosBrevet(f, s);
    LongSetLiberer(s);
}

// Empty when the pupil does not exist, has no exam, or refers to an exam whose record cannot be
// read. Callers then stop before changing the sheet.
std::optional<uint32_t> ExamenDeEleveFicheBrevet(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    if (!e || e->ExamenScolaire == 0 || !LireEnregistrement<ExamenScolaire>(e->ExamenScolaire)) return std::nullopt;
    return e->ExamenScolaire;
}

} // namespace

// ---------------------------------------------------------------- building

void FicheBrevetCreerTable() {
    // The flag is set after the release because FicheBrevetLibererTable puts it back to false.
    TypeFicheBrevet* f = FicheBrevetCourante;
    if (!f) return;
    FicheBrevetLibererTable();
    f->TableConstruite = true;
}

// Saved positions go with the rows, since they are indexes into them. Pupil, class, exam and
// totals are not touched.
void FicheBrevetLibererTable() {
    TypeFicheBrevet* f = FicheBrevetCourante;
    if (!f) return;
    f->LignesAvis.clear();
    f->Lignes.clear();
    f->Courante = -1;
    f->TableConstruite = false;
    PositionsFicheBrevet.clear();
}

// With a pupil, `classe` is ignored: class and exam come from the pupil. With eleve at 0, the
// sheet is built for the class and its exam, without pupil values or totals.
void ConstruireFicheBrevet(uint32_t classe, uint32_t eleve, bool pourImpression) {
    TypeFicheBrevet* f = FicheBrevetCourante;
    if (!f) return;
    if (eleve != 0) {
        const std::optional<uint32_t> examen = ExamenDeEleveFicheBrevet(eleve);
        // Leaving before FicheBrevetCreerTable keeps the table already shown intact.
        if (!examen) return;
        FicheBrevetCreerTable();
        f->Eleve = eleve;
        // Class and exam are set before the walk, whose callback reads f->Classe for both the
        // class average and the pupil's values.
        f->Classe = ClasseAnneeFicheBrevet(eleve);
        f->Serie = *examen;
        FicheBrevetCalculerDroits(*f);
        f->Points = f->Maximum = 0;
        f->NombreIndicatifs = 0;
        f->MatiereSansService = 0;
        // The pupil stays the current record throughout the walk and the loading of the opinion,
        // as both search for data of the current pupil.
        SurEnregistrement(UniteEleves(), eleve, [&] {
            ParcoursFicheBrevet d{f, true, pourImpression};
            SurEnregistrement(UniteExamensScolaires(), f->Serie,
                              [&] { ExamenScolaireParcourirMetaMatieres(EtapeMatiereFicheBrevet, &d); });
            TrierLignesFicheBrevet(*f);
            TotaliserFicheBrevet(*f);
            FicheBrevetChargerAvisChef(*f, 3, pourImpression);
        });
        LireInfosUnEleveFicheBrevet(*f, eleve);
        return;
    }
    const std::optional<Classe> c = LireEnregistrement<Classe>(classe);
    if (!c) return;
    FicheBrevetCreerTable();
    ViderContexteEleveFicheBrevet(*f);
    f->Classe = classe;
    f->Serie = c->ExamenScolaire;
    f->NombreIndicatifs = 0;
    f->NiveauModifiable = 0;
    ParcoursFicheBrevet d{f, false, pourImpression};
    SurEnregistrement(UniteExamensScolaires(), f->Serie, [&] { ExamenScolaireParcourirMetaMatieres(EtapeMatiereFicheBrevet, &d); });
    TrierLignesFicheBrevet(*f);
}

// Switches pupil on a table already built: the rows, their order, their class averages and the
// current row are kept. Without a table, or if the pupil has no readable exam, nothing changes.
void FicheBrevetChangerEleve(uint32_t eleve) {
    TypeFicheBrevet* f = FicheAvecTable();
    if (!f) return;
    const std::optional<uint32_t> examen = ExamenDeEleveFicheBrevet(eleve);
    if (!examen) return;
    ViderContexteEleveFicheBrevet(*f);
    SurEnregistrement(UniteEleves(), eleve, [&] {
        f->Eleve = eleve;
        // Must precede the loop over the rows, which computes each one with f->Classe.
        f->Classe = ClasseAnneeFicheBrevet(eleve);
        FicheBrevetChargerAvisChef(*f, 3, false);
        FicheBrevetCalculerDroits(*f);
        for (LigneFicheBrevet& l : f->Lignes) {
            ViderLigneFicheBrevet(l);
            CalculerLigneEleveFicheBrevet(*f, l, false);
        }
        TotaliserFicheBrevet(*f);
    });
    LireInfosUnEleveFicheBrevet(*f, eleve);
}

// Brings the given sheet back to one without a pupil while keeping its rows. It works on its
// argument, not on the current sheet.
void FicheBrevetViderEleve(TypeFicheBrevet& fiche) {
    ViderContexteEleveFicheBrevet(fiche);
    for (LigneFicheBrevet& l : fiche.Lignes) ViderLigneFicheBrevet(l);
}

// Saves and restores work as a stack, so nested uses must be paired. A position of -1 is saved
// like any other, and rebuilding the table empties the stack.
void FicheBrevetSauverPosition() {
    if (const TypeFicheBrevet* f = FicheAvecTable()) PositionsFicheBrevet.push_back(f->Courante);
}

void FicheBrevetRestaurerPosition() {
    TypeFicheBrevet* f = FicheAvecTable();
    if (!f || PositionsFicheBrevet.empty()) return;
    f->Courante = PositionsFicheBrevet.back();
    PositionsFicheBrevet.pop_back();
}

// ---------------------------------------------------------------- navigation

int32_t FicheBrevetNombreLignes() {
    const TypeFicheBrevet* f = FicheAvecTable();
    return f ? int32_t(f->Lignes.size()) : 0;
}

int32_t FicheBrevetNombreIndicatifs() {
    const TypeFicheBrevet* f = FicheAvecTable();
    return f ? f->NombreIndicatifs : 0;
}

// Positions are 1-based and Courante is 0-based. An out-of-range position returns false and leaves
// the current row where it was.
bool FicheBrevetAllerALaPosition(int32_t position) {
    TypeFicheBrevet* f = FicheAvecTable();
    if (!f || position < 1 || size_t(position) > f->Lignes.size()) return false;
    f->Courante = position - 1;
    return true;
}

bool FicheBrevetAllerAuPremierIndicatif() { return FicheBrevetAllerALIndicatif(1); }

bool FicheBrevetAllerALIndicatif(int32_t n) {
    const TypeFicheBrevet* f = FicheAvecTable();
    if (!f || n < 1 || n > f->NombreIndicatifs) return false;
    // Indicative rows are the last ones: with 8 rows of which 2 are indicative, n = 1 gives
    // position 7 and n = 2 gives position 8.
    return FicheBrevetAllerALaPosition(int32_t(f->Lignes.size()) - f->NombreIndicatifs + n);
}

bool FicheBrevetAllerAuSuivant() {
    const TypeFicheBrevet* f = FicheAvecTable();
    // Adding 2 gives the 1-based position of the next row: from index 0 it goes to position 2, and
    // from -1 to the first row. On the last row it returns false and stays there.
    return f && FicheBrevetAllerALaPosition(f->Courante + 2);
}

// The cast is valid because the row belongs to a sheet that is not const. The pointer must not be
// kept across a rebuild, which empties the rows.
LigneFicheBrevet* FicheBrevetLigneCourante() {
    TypeFicheBrevet* f = FicheAvecTable();
    return f ? const_cast<LigneFicheBrevet*>(LigneDe(*f)) : nullptr;
}

// ---------------------------------------------------------------- exam information

void FicheBrevetLireInfosBrevet(TypeFicheBrevet& fiche, const LongSet& eleves) {
    // Works for one pupil or several; the build and the change of pupil pass a set holding just
    // the one shown.
    fiche.EtatsA2 = EvaluationsA2Eleves(eleves);
    fiche.EtatsB2i = EvaluationsB2IEleves(eleves);
    fiche.Avis = AvisBrevetEleves(eleves);
    fiche.MatiereA2 = MatiereA2CommuneEleves(eleves);
}

// ---------------------------------------------------------------- texts

std::string FicheBrevetLibelleMatiere(const TypeFicheBrevet& fiche) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    if (!l || l->MetaMatiere == 0) return {};
    std::string libelle;
    LireLibelleMetaMatiere(l->MetaMatiere, false, libelle);
    const std::optional<ExamenScolaire> e = LireEnregistrement<ExamenScolaire>(fiche.Serie);
    // The label is replaced only when both the exam's long name and the subject's label match
    // exactly.
    if (e && e->NomLong.Texte() == kSerieOptionLangueRegionaleFicheBrevet && libelle == kDeuxiemeLangueFicheBrevet)
        libelle = TraduireCle("TvlAffFicheBrevetOptionFacultative");
    // The asterisk marks a subject for which the pupil has no service.
    return l->SansService ? "* " + libelle : libelle;
}

std::string FicheBrevetTexteMoyenneClasse(const TypeFicheBrevet& fiche) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    return l ? NoteEnTexte(l->MoyenneClasse, false, false) : std::string();
}

std::string FicheBrevetTexteMoyenneEleve(const TypeFicheBrevet& fiche) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    return l ? NoteEnTexte(l->MoyenneEleve, false, false) : std::string();
}

// From 1 up, `ligne` picks a display line already cut, empty past the last one. With 0 or less,
// the whole text is read again from the stored record.
std::string FicheBrevetTexteAppreciation(const TypeFicheBrevet& fiche, int32_t ligne) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    if (!l) return {};
    if (ligne >= 1) return size_t(ligne) <= l->LignesAppreciation.size() ? l->LignesAppreciation[size_t(ligne) - 1] : std::string();
    if (l->Appreciation == 0) return {};
    const std::optional<AppreciationAnnuelle> a = LireEnregistrement<AppreciationAnnuelle>(l->Appreciation);
    return a ? a->Texte.Texte() : std::string();
}

// Same line convention as for the subject appraisals, but the opinion belongs to the sheet, so no
// current row is needed.
std::string FicheBrevetTexteAvisChef(const TypeFicheBrevet& fiche, int32_t ligne) {
    if (!fiche.TableConstruite) return {};
    if (ligne >= 1) return size_t(ligne) <= fiche.LignesAvis.size() ? fiche.LignesAvis[size_t(ligne) - 1] : std::string();
    if (fiche.AppreciationAvis == 0) return {};
    const std::optional<AppreciationAnnuelle> a = LireEnregistrement<AppreciationAnnuelle>(fiche.AppreciationAvis);
    return a ? a->Texte.Texte() : std::string();
}

std::string FicheBrevetTextePoints(const TypeFicheBrevet& fiche) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    if (!l) return {};
    // With a coefficient other than 1 the points are the product, with two decimals: a mark of
    // 12.5 with coefficient 2 shows as 25,00. With coefficient 1, or a value that is not a number,
    // the mark is shown as it stands.
    if (l->Coefficient != kNoteUn && NoteEstNumerique(l->NotePoints))
        return CumulDeuxDecimalesFicheBrevet(NoteMultiplierCoefficient(l->NotePoints, l->Coefficient));
    return NoteEnTexte(l->NotePoints, false, false);
}

std::string FicheBrevetTexteBonus(const TypeFicheBrevet& fiche, bool parentheses) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    if (!l || !NoteEstNumerique(l->NotePoints)) return {};
    // Only what exceeds 10 counts as bonus: 13 gives an excess of 3, while 10 or 8 gives 0. A mark
    // that is not a number gives an empty text.
    if (l->NotePoints > kNoteDix) {
        const std::string exces = NoteEnTexte(NoteEcart(l->NotePoints, kNoteDix), false, false);
        return parentheses ? "(+ " + exces + ")" : exces;
    }
    return parentheses ? "(+ 0)" : "0";
}

std::string FicheBrevetTexteBareme(const TypeFicheBrevet& fiche) {
    const LigneFicheBrevet* l = LigneDe(fiche);
    if (!l) return {};
    // A coefficient of 2 gives "/40" and 0.5 gives "/10". Rounding comes before the conversion
    // because the latter truncates, and a product just under a whole number would lose a unit.
    return "/" + std::to_string(int64_t(std::nearbyint(20.0 * NoteEnReel(l->Coefficient))));
}

std::string FicheBrevetTexteTotal(const TypeFicheBrevet& fiche) {
    if (!fiche.TableConstruite) return {};
    return CumulCourtFicheBrevet(fiche.Points) + "/" + CumulCourtFicheBrevet(fiche.Maximum);
}

// ---------------------------------------------------------------- appraisals

namespace {

// The current pupil's appraisal of level "3EME" in the reference subject (0: the general one):
// its record number (0 none) and its text.
uint32_t TrouverAppreciationFicheBrevet(uint32_t metaMatiere, std::string& texte) {
    // Emptied first, so that every return of 0 goes with an empty text.
    texte.clear();
    TTableStockage* t = UniteAppreciationsAnnuelles().Table();
    const uint32_t niveau = NiveauDeQuatriemeOuTroisieme(1);
    if (!t || niveau == 0) return 0;
    // The position is saved before the search, which changes the table's current record. Text and
    // number are then both read from the record found.
    TPositionSauvee position(t);
    if (!AppreciationAnnuelleTrouver(metaMatiere, niveau)) return 0;
    texte = AppreciationAnnuelleCourante().Texte.Texte();
    return NumeroCourant(UniteAppreciationsAnnuelles());
}

} // namespace

// The pupil must be current. The return value is the number of lines to show, never below
// `minimum`, even when there is no appraisal; the caller stores it in NombreLignes.
int32_t FicheBrevetChargerAppreciations(LigneFicheBrevet& ligne, uint32_t metaMatiere, int32_t minimum,
                                        bool pourImpression) {
    ligne.LignesAppreciation.clear();
    ligne.Appreciation = 0;
    const TypeFicheBrevet* f = FicheBrevetCourante;
    if (!f) return minimum;
    std::string texte;
    ligne.Appreciation = TrouverAppreciationFicheBrevet(metaMatiere, texte);
    ligne.LignesAppreciation = DecouperFicheBrevet(*f, texte, false, pourImpression);
    return std::max<int32_t>(minimum, int32_t(ligne.LignesAppreciation.size()));
}

int32_t FicheBrevetChargerAvisChef(TypeFicheBrevet& fiche, int32_t minimum, bool pourImpression) {
    std::string texte;
    // Subject 0 designates the general appraisal, which is where the head's opinion is kept.
    fiche.AppreciationAvis = TrouverAppreciationFicheBrevet(0, texte);
    fiche.LignesAvis = DecouperFicheBrevet(fiche, texte, true, pourImpression);
    fiche.NombreLignesAvis = std::max<int32_t>(minimum, int32_t(fiche.LignesAvis.size()));
    return fiche.NombreLignesAvis;
}

namespace {

// The pupil's appraisal of level "3EME" in the subject (0: the general one) brought to the text,
// the pupil current.
bool EcrireAppreciationFicheBrevet(uint32_t metaMatiere, uint32_t service, const std::string& texte, size_t longueur) {
    // Any outcome other than Refusee counts as success.
    return EcrireAppreciationBrevet(NumeroCourant(UniteEleves()), NiveauDeQuatriemeOuTroisieme(1), metaMatiere, service, texte, longueur) !=
           EcritureAppreciationBrevet::Refusee;
}

} // namespace

bool FicheBrevetEcrireAppreciation(const std::string& texte) {
    TypeFicheBrevet* f = FicheAvecTable();
    LigneFicheBrevet* l = FicheBrevetLigneCourante();
    if (!f || !l || f->Eleve == 0 || l->MetaMatiere == 0) return false;
    bool fait = false;
    SurEnregistrement(UniteEleves(), f->Eleve, [&] {
        // The pupil's service is looked up only when the row has no appraisal yet; for an existing
        // one, 0 is passed.
        const uint32_t service = l->Appreciation ? 0 : ServiceDeMetaMatiereEleve(l->MetaMatiere);
        fait = EcrireAppreciationFicheBrevet(l->MetaMatiere, service, texte, kLongueurAppreciationBrevet);
        // Reloading after the write brings the row's record number, lines and line count in step
        // with what was stored.
        if (fait) l->NombreLignes = FicheBrevetChargerAppreciations(*l, l->MetaMatiere, 2, false);
    });
    return fait;
}

// Needs a built table and a pupil, but no current row. The opinion is written under subject 0 with
// its own length limit, then reloaded.
bool FicheBrevetEcrireAvisChef(const std::string& texte) {
    TypeFicheBrevet* f = FicheAvecTable();
    if (!f || f->Eleve == 0) return false;
    bool fait = false;
    SurEnregistrement(UniteEleves(), f->Eleve, [&] {
        fait = EcrireAppreciationFicheBrevet(0, 0, texte, kLongueurAvisChefBrevet);
        if (fait) FicheBrevetChargerAvisChef(*f, 3, false);
    });
    return fait;
}

bool FicheBrevetAffecterMatiereA2(uint32_t eleve, uint32_t matiere) {
    bool fait = false;
    SurEnregistrement(UniteEleves(), eleve, [&] { fait = AffecterMatiereA2EleveCourant(matiere); });
    // The sheet keeps its own copy of this subject, so it is updated when it shows this pupil,
    // even if its table is not built.
    if (TypeFicheBrevet* f = FicheBrevetCourante; f && f->Eleve == eleve) f->MatiereA2 = matiere;
    return fait;
}

bool FicheBrevetSerieSansA2(uint32_t examen) {
    const std::optional<ExamenScolaire> e = LireEnregistrement<ExamenScolaire>(examen);
    if (!e) return false;
    const std::string nom = e->NomLong.Texte();
    // The comparison is exact, on 1252 text. The literal is split after \xE9 because the following
    // "c" would otherwise be read as part of the hexadecimal escape.
    return nom == "professionnelle Sciences Physiques sans option" ||
           nom == "professionnelle Sciences Physiques option d\xE9" "couverte professionnelle";
}

// Eleve must be set first: without a pupil the result is 0. The class is looked up again from the
// pupil, not taken from fiche.Classe.
void FicheBrevetCalculerDroits(TypeFicheBrevet& fiche) {
    const bool troisieme = fiche.Eleve != 0 && ClasseEstDeNiveauBrevet(ClasseAnneeFicheBrevet(fiche.Eleve));
    fiche.NiveauModifiable = fiche.Droits.ModeModification && troisieme ? 2 : 0;
}

} // namespace tvl
