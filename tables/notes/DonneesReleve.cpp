/*
 * Builds one pupil's mark statement in a ContexteReleve and answers the questions a display asks
 * of it. CalculerReleveEleve resets the context, loads the class's layout and period scheme, turns
 * the pupil's service list into lines and mark rows, then has CalculerLignes decide what is shown
 * and in which order. Lignes keeps the build order, Affichage holds indices into it by display
 * rank, and Notes is sorted by line number. Functions taking a rank go through Affichage; those on
 * the current line or its marks need a successful AllerLigneReleve first.
 */
#include "tables/notes/DonneesReleve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// Every cursor a computation or a reader may move, put back however it leaves.
class GardeCurseursReleve {
public:
    // Units whose table is null are skipped. Guards may nest: an inner one puts the cursors back
    // where its own function found them, so a caller keeps its position across the call.
    GardeCurseursReleve() {
        for (TUniteTable* u : {&UniteClasses(), &UniteEleves(), &UniteServices(), &UniteMatieres(), &UniteSousMatieres(),
                               &UniteSurMatieres(), &UniteProfesseurs(), &UniteAppreciations(), &UniteTableDevoirs(),
                               &UniteNotesDEleve(), &UniteRelationsDevoirService(), &UniteRelationsPeriodeService(),
                               &UniteMaquettesReleve()})
            if (u->Table()) gardes_.push_back(std::make_unique<TPositionSauvee>(u->Table()));
    }

private:
    std::vector<std::unique_ptr<TPositionSauvee>> gardes_;
};

// The super-subjects' second index, whose positions the lines keep.
constexpr uint32_t kIndexSurMatieres = 2;

// Record 0 fails without touching the cursor. The current-record accessors are read only after
// this returns true; otherwise they would describe whichever record was current before.
bool SurRecordDonneesReleve(TUniteTable& u, uint32_t record) { return record && u.Table() && StockageAllerAuRecord(u.Table(), record); }

// Values 0 and 1 both come out as 0, which the callers take as no connected teacher.
uint32_t ProfesseurConnecteNumeroDonneesReleve() { return ProfesseurConnecte >= 2 ? ProfesseurConnecte : 0; }

// The text of a stored appraisal, one entry per stored line.
std::vector<std::string> DecouperLignesDonneesReleve(const std::string& texte) {
    std::vector<std::string> lignes;
    std::string ligne;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            lignes.push_back(ligne);
            ligne.clear();
            // A carriage return and line feed pair is one break, so "A\r\n\r\nB" gives "A", "" and
            // "B".
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        } else {
            ligne += c;
        }
    }
    // A final break adds no empty entry, but an empty text still gives one. An appraisal found
    // with no text therefore yields a non-empty vector, which CalculerLignes counts as an
    // appraisal.
    if (!ligne.empty() || lignes.empty()) lignes.push_back(ligne);
    return lignes;
}

// The first `maximum` characters of a UTF-8 text.
std::string CouperCaracteresDonneesReleve(const std::string& texte, size_t maximum) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on a
    // character's first byte. With maximum 2, "été" is cut at byte 3, where its third character
    // starts, and gives "ét".
    size_t n = 0;
    for (size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && n++ == maximum) return texte.substr(0, i);
    return texte;
}

// Counts characters the same way as the cut above, so that LigneAppreciation writes one star per
// character and not per byte.
size_t CompterCaracteresDonneesReleve(const std::string& texte) {
    size_t n = 0;
    for (char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A value of the mark model written short: "2", "1,5", "0,25".
std::string TexteCourtDonneesReleve(TNote n) {
    std::string t = std::to_string(NoteUnites(n));
    uint32_t c = NoteCentiemes(n);
    if (c == 0) return t;
    // Padding must come before the trailing zero is dropped: 5 hundredths become "05", 50 become
    // "50" and then "5".
    std::string d = (c < 10 ? "0" : "") + std::to_string(c);
    if (d.back() == '0') d.pop_back();
    return t + SeparateurDecimal + d;
}

// The period codes of the scheme: trimesters 1 to 3, semesters 4 and 5.
std::vector<uint32_t> PeriodesDuMode(uint8_t mode) {
    // Any other mode gives an empty list, hence no period columns and untouched coefficients. The
    // list holds at most three codes, the size of ContexteReleve's Coefficients.
    if (mode == 1) return {1, 2, 3};
    if (mode == 2) return {4, 5};
    return {};
}

struct ExtremesClasse {
    TNote Basse = kNoteSansValeur, Haute = kNoteSansValeur;
};

// The lowest and highest averages of the class (or of its group) in the service, from the figures
// the report cards read.
ExtremesClasse Extremes(const ContexteCalcul& c, uint32_t classe, uint32_t groupe, uint32_t service, bool avecSous) {
    ExtremesClasse e;
    // A group replaces the class: when groupe is set the class is passed as 0, so the figures
    // cover the group's pupils.
    const FiguresClasse fc = groupe ? FiguresService(c, 0, groupe, service, avecSous, avecSous)
                                    : FiguresService(c, classe, 0, service, avecSous, avecSous);
    bool une = false;
    for (const FigureEleve& f : fc.Eleves) {
        const TNote m = f.Moyennes.Ponderee;
        // Pupils without a numeric average are left out. If none has one, both extremes stay
        // kNoteSansValeur, which TexteValeur shows as blank.
        if (!NoteEstNumerique(m)) continue;
        // The first numeric average seeds both extremes, because the starting marker is not a
        // value to compare with.
        if (!une || m < e.Basse) e.Basse = m;
        if (!une || m > e.Haute) e.Haute = m;
        une = true;
    }
    return e;
}

// Row for an average rather than a test: only line, period and value are set, the other fields
// keep the defaults of NoteReleve.
NoteReleve RangMoyenne(uint32_t ligne, uint32_t periode, TNote valeur) {
    NoteReleve n;
    n.Ligne = ligne;
    n.Periode = periode;
    n.Valeur = valeur;
    return n;
}

// State handed to CollecterDevoir through an untyped pointer. Ligne points to the line still being
// built, not yet in Lignes, and NumeroLigne is the number it will have once added.
struct CollecteDevoirsDonneesReleve {
    ContexteReleve* Contexte = nullptr;
    LigneReleve* Ligne = nullptr;
    uint32_t NumeroLigne = 0;
    bool AvecPeriodes = false;
    std::vector<NoteReleve>* Sortie = nullptr;
};

// One test of the line's service in the period: counted, and a mark row when the pupil has a mark.
bool CollecterDevoir(void* donnees) {
    auto& c = *static_cast<CollecteDevoirsDonneesReleve*>(donnees);
    const RelationDevoirService lien = RelationDevoirServiceCourante();
    if (!SurRecordDonneesReleve(UniteTableDevoirs(), lien.Devoir)) return false;
    const Devoir d = DevoirEnCours();
    // Counted before the mark is looked up, so a test the pupil has no mark for can still make the
    // line appear in CalculerLignes.
    ++c.Ligne->NbDevoirs;
    if (!NotesDEleveChercher(lien.Devoir, c.Contexte->Eleve)) return false;
    NoteReleve n;
    n.Ligne = c.NumeroLigne;
    // The period is kept only when there are several average columns; otherwise it stays 0.
    n.Periode = c.AvecPeriodes ? lien.PeriodePrincipale : 0;
    n.Date = d.Date;
    // A zero scale is taken as kNoteVingt, so it neither counts as a different scale below nor
    // leaves TexteNote a zero divisor.
    n.Bareme = d.Bareme ? d.Bareme : kNoteVingt;
    n.Valeur = NoteDEleveCourante().Note;
    n.EstDevoir = true;
    n.Facultatif = d.Facultatif != 0;
    n.Coefficient = d.Coefficient;
    n.Libelle = CouperCaracteresDonneesReleve(CommentaireDevoir(d), 20);
    if (n.Bareme != kNoteVingt) ++c.Ligne->NbBaremesDifferents;
    if (n.Coefficient != kNoteUn) ++c.Ligne->NbCoefficientsDifferents;
    c.Sortie->push_back(std::move(n));
    return false;
}

void ChargerAppreciationLigne(ContexteReleve& x, LigneReleve& l) {
    // Cleared first, so that a failed search leaves no lines rather than those of an earlier load.
    l.Appreciation.clear();
    if (!AppreciationTrouver(l.Service, x.Eleve, kGenreReleve, x.Classe, x.Periode)) return;
    l.Appreciation = DecouperLignesDonneesReleve(AppreciationCourante().Texte.Texte());
}

// The lines of the current context from the pupil's service list.
void ConstruireLignes(ContexteReleve& x) {
    TListeServices propre;
    TListeServicesPropre garde(propre);
    ConstruireListeServices(x.Calcul.Periodes, kListeParEleves, {x.Eleve}, true, x.Classe);
    const MaquetteReleve& m = x.Maquette;
    const bool annee = x.NbColonnesMoyennes > 1;
    uint32_t tete = 0;
    std::vector<NoteReleve> notes;
    const auto& lignes = ListeServices().Lignes;
    for (uint32_t i = 0; i < lignes.size(); ++i) {
        const LigneService& ls = lignes[i];
        // Relies on the list giving a main service before its sub-services. With a main at 0, subs
        // at 1 and 2 and a main at 3, the group keys are 0, 0, 0 and 3. The head is noted before
        // the readability test below, so an unreadable main still starts its own group.
        if (!ls.SousService) tete = i;
        if (!SurRecordDonneesReleve(UniteServices(), ls.Service)) continue;
        // Copied, because the calls below may move the service cursor while Professeur,
        // Regroupement and Groupe are still needed.
        const Service sv = ServiceCourant();
        LigneReleve l;
        l.Service = ls.Service;
        l.SousService = ls.SousService;
        l.Matiere = ls.Matiere;
        l.SousMatiere = ls.SousMatiere;
        l.CleGroupe = tete;
        // Index in the service list, not in Lignes: the two drift apart as soon as an unreadable
        // service is skipped.
        l.PositionLigne = i;
        // Keeps the position in the index, not the record number, and 0 for no grouping.
        // LibelleRegroupementLigneReleve turns it back into a record through the same index.
        l.Regroupement = SurRecordDonneesReleve(UniteSurMatieres(), sv.Regroupement)
                             ? StockagePositionDuRecord(UniteSurMatieres().Table(), sv.Regroupement, kIndexSurMatieres)
                             : 0;
        l.Professeur = sv.Professeur;
        l.PlusieursProfesseurs = ls.CoEnseigne;
        if (ChercherRelationPeriodeService(x.Periode, ls.Service))
            l.NotesSuperieuresA10 = uint8_t(TesterNotesSupA10PeriodeService(x.Calcul.Periodes.Selection));
        // Numbers start at 1 and equal the line's index in Lignes plus one, since the line is
        // appended at the end of this pass. NoteDeLigne and CalculerLignes rebuild the number from
        // that index.
        const uint32_t numero = uint32_t(x.Lignes.size() + 1);
        // Its own tests: those of its sub-services are on their own lines.
        CollecteDevoirsDonneesReleve c{&x, &l, numero, annee, &notes};
        // Put back on the service before the walk, which is not given the service as an argument
        // and so depends on the cursor.
        if (SurRecordDonneesReleve(UniteServices(), ls.Service))
            PourChaqueDevoirDuService(CollecterDevoir, &c, false, false, false, false, &x.Calcul.Periodes, nullptr);
        // A main service's averages are asked for with its sub-services, a sub-service's without.
        const bool avecSous = !ls.SousService;
        const uint32_t groupe = sv.Groupe;
        // The yearly average goes in under period 0, then one row per period of the scheme: four
        // rows for trimesters, three for semesters, matching NbColonnesMoyennes.
        if (annee) {
            notes.push_back(RangMoyenne(numero, 0, MoyennesEleveServiceAnnee(x.Calcul, x.Eleve, ls.Service, 0, x.Classe).Ponderee));
            for (uint32_t p : PeriodesDuMode(x.ModePeriodes)) {
                const ContexteCalcul periode = ContexteCalculPeriode(x.Calcul, 2, p);
                notes.push_back(RangMoyenne(numero, p,
                                            MoyennesEleveService(periode, x.Eleve, ls.Service, 0, x.Classe, avecSous, avecSous).Ponderee));
            }
        } else if (x.NbColonnesMoyennes == 1) {
            notes.push_back(RangMoyenne(numero, x.Periode,
                                        MoyennesEleveService(x.Calcul, x.Eleve, ls.Service, 0, x.Classe, avecSous, avecSous).Ponderee));
        }
        if (x.AvecMoyennesExtremes) {
            const ExtremesClasse e = Extremes(x.Calcul, x.Classe, groupe, ls.Service, avecSous);
            notes.push_back(RangMoyenne(numero, kPeriodeMoyenneBasse, e.Basse));
            notes.push_back(RangMoyenne(numero, kPeriodeMoyenneHaute, e.Haute));
        }
        // Counts test marks and averages alike, so it has to come after the last row of the line
        // is added. It is the upper bound NoteDeLigne accepts.
        l.NbNotes = int32_t(std::count_if(notes.begin(), notes.end(), [numero](const NoteReleve& n) { return n.Ligne == numero; }));
        if (m.AfficherAppreciations && (!ls.SousService || m.AfficherAppreciationParSousService)) ChargerAppreciationLigne(x, l);
        l.AppreciationModifiable = uint8_t(AdministrationDonnees.SaisieAppreciationService(ls.Service, x.Classe, x.Eleve));
        x.Lignes.push_back(std::move(l));
    }
    // A line's teacher against its group head's.
    for (LigneReleve& l : x.Lignes)
        for (const LigneReleve& autre : x.Lignes)
            if (autre.CleGroupe == l.CleGroupe && autre.PositionLigne == l.CleGroupe && l.Professeur != autre.Professeur)
                for (LigneReleve& g : x.Lignes)
                    if (g.CleGroupe == l.CleGroupe) g.ProfesseurDifferent = 1;
    // NoteDeLigne searches by halves on the line number, so that key must stay first. The stable
    // sort keeps the walk's order among tests with the same date and period.
    std::stable_sort(notes.begin(), notes.end(), [](const NoteReleve& a, const NoteReleve& b) {
        return std::tie(a.Ligne, a.Date, a.Periode) < std::tie(b.Ligne, b.Date, b.Periode);
    });
    x.Notes = std::move(notes);
}

// The service's presentation fields (those of its group's head for a sub-service).
struct Presentation {
    bool Visible = true;
    int32_t OrdreReleve = 0, Ordre = 0, SousOrdre = 0;
};

// Finds the head as the line whose PositionLigne equals the group key. If the head was skipped
// during the build, the line stands in for it; if the service cannot be read, the defaults are
// returned: visible, with orders of 0.
Presentation PresentationDe(const ContexteReleve& x, const LigneReleve& l) {
    Presentation p;
    const LigneReleve* tete = &l;
    for (const LigneReleve& autre : x.Lignes)
        if (autre.PositionLigne == l.CleGroupe) tete = &autre;
    if (!SurRecordDonneesReleve(UniteServices(), tete->Service)) return p;
    const Service& s = ServiceCourant();
    p.Visible = s.VisibleDansReleve != 0;
    p.OrdreReleve = s.OrdreDansReleve;
    // An order of 0 becomes -1 and so sorts ahead of orders from 1 up, while a sub-order of 0 is
    // treated as 1.
    p.Ordre = s.Ordre == 0 ? -1 : s.Ordre;
    p.SousOrdre = s.SousOrdre == 0 ? 1 : s.SousOrdre;
    return p;
}

// The rank counts in Affichage, which lists hidden lines too, after the shown ones. The index
// found there is checked against Lignes as well before it is used.
const LigneReleve* LigneAuRang(const ContexteReleve& x, int32_t rang) {
    if (rang < 0 || size_t(rang) >= x.Affichage.size()) return nullptr;
    const uint32_t i = x.Affichage[size_t(rang)];
    return i < x.Lignes.size() ? &x.Lignes[i] : nullptr;
}

// Mark row n (from 1) of the current line, null when there is none.
const NoteReleve* NoteDeLigne(const ContexteReleve& x, int32_t n) {
    const LigneReleve* l = LigneReleveCourante(x);
    if (!l || n < 1 || n > l->NbNotes) return nullptr;
    // For the line at index 2 the number is 3: the search finds the first row numbered 3, and n =
    // 1 designates that row.
    const uint32_t numero = uint32_t(x.LigneCourante + 1);
    const auto debut = std::lower_bound(x.Notes.begin(), x.Notes.end(), numero,
                                        [](const NoteReleve& a, uint32_t v) { return a.Ligne < v; });
    const size_t i = size_t(debut - x.Notes.begin()) + size_t(n - 1);
    if (i >= x.Notes.size() || x.Notes[i].Ligne != numero) return nullptr;
    return &x.Notes[i];
}

std::string TexteValeur(TNote n) {
    if (n == kNoteSansValeur || n == kNoteSansValeurEncore) return "";
    return NoteEnTexte(n, true, false);
}

int32_t ArrondirDemiJourneesReleve(float demiJournees) {
    // Written so that a value that is not a number also gives 0, like zero and negative ones. In
    // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!(demiJournees > 0)) return 0;
    return int32_t(std::nearbyint(double(demiJournees))); // a half to the even neighbour
}

} // namespace

void ReinitialiserReleve(ContexteReleve& x) {
    const std::array<int16_t, 3> coefficients{256, 256, 256};
    // Wipes the whole context, including lines, marks, pupil and calculation context. Anything the
    // caller still needs from x must be taken out beforehand.
    x = ContexteReleve{};
    x.Coefficients = coefficients;
    x.NumeroPeriode = 1;
    x.LettrePeriode = 'T';
}

void CreerTablesReleve(ContexteReleve& x) { ReinitialiserReleve(x); }

void InitialiserContexteReleve(ContexteReleve& x, uint32_t classe, const ContexteCalcul& contexte) {
    GardeCurseursReleve curseurs;
    x.Classe = classe;
    x.Calcul = contexte;
    x.Periode = contexte.Periodes.PeriodeAffichee;
    // Three steps of fallback: built-in defaults, then the class's layout, or the standard one
    // when the class has none that can be read. MaquetteClasse keeps the class's own number even
    // when the standard layout is used.
    MaquetteReleveInitialiserParDefaut(x.Maquette);
    x.MaquetteClasse = 0;
    if (SurRecordDonneesReleve(UniteClasses(), classe)) x.MaquetteClasse = ClasseCourante().MaquetteReleve;
    uint32_t maquette = x.MaquetteClasse;
    if (!SurRecordDonneesReleve(UniteMaquettesReleve(), maquette)) maquette = MaquetteReleveStandard();
    if (SurRecordDonneesReleve(UniteMaquettesReleve(), maquette)) x.Maquette = MaquetteReleveCourante();
    const MaquetteReleve& m = x.Maquette;
    x.ModePeriodes = LireGenreNotationClasse(classe);
    x.LettrePeriode = x.ModePeriodes == 2 ? 'S' : 'T';
    x.NumeroPeriode = 1;
    const bool anneeEtPeriodes = m.AfficheMoyennesAnneeEtPeriode && (x.ModePeriodes == 1 || x.ModePeriodes == 2);
    // Four columns are the year and three trimesters, three are the year and two semesters. One is
    // the displayed period's average alone, and 0 means no average column.
    x.NbColonnesMoyennes = anneeEtPeriodes ? (x.ModePeriodes == 1 ? 4 : 3) : m.AfficherMoyenneDevoirs ? 1 : 0;
    // The extremes are dropped when year and period columns are shown together.
    x.AvecMoyennesExtremes = m.AfficheMoyennesInfEtSup && !anneeEtPeriodes;
    x.Coefficients = {256, 256, 256};
    const std::vector<uint32_t> periodes = PeriodesDuMode(x.ModePeriodes);
    for (size_t i = 0; i < periodes.size(); ++i) x.Coefficients[i] = RecupererCoefficientPeriodeClasse(classe, periodes[i]);
    // Only the scheme's own periods: the third is unused with semesters.
    x.CoefficientsDifferents = false;
    for (size_t i = 1; i < periodes.size(); ++i)
        if (x.Coefficients[i] != x.Coefficients[0]) x.CoefficientsDifferents = true;
    const uint32_t prof = ProfesseurConnecteNumeroDonneesReleve();
    x.AppreciationsMasquees = false;
    if (prof && SurRecordDonneesReleve(UniteClasses(), classe)) {
        const Classe& c = ClasseCourante();
        // Either head of the class sees everything. For another teacher the permission decides,
        // and LigneAppreciation still shows him the appraisals of services he teaches.
        if (c.ProfPrincipal != prof && c.ProfPrincipal2 != prof)
            x.AppreciationsMasquees = AutorisationProfVoirAppreciationsAutresProfs(prof, false) == 0;
    }
}

void CalculerReleveEleve(ContexteReleve& x, uint32_t classe, uint32_t eleve, const ContexteCalcul& contexte) {
    GardeCurseursReleve curseurs;
    // The reset runs before `contexte` is copied into x, so `contexte` must not refer to x.Calcul
    // itself.
    CreerTablesReleve(x);
    InitialiserContexteReleve(x, classe, contexte);
    x.Eleve = eleve;
    // With an unreadable pupil the context keeps its layout and period settings but has no lines,
    // absences or appraisals.
    if (!SurRecordDonneesReleve(UniteEleves(), eleve)) return;
    x.Redoublant = EleveCourant().AnneeCourante.Redoublant != 0;
    ConstruireLignes(x);
    CalculerLignes(x, true);
    const MaquetteReleve& m = x.Maquette;
    if (m.AfficherAbsences || m.AfficherRetards) {
        double debut = 0, fin = 0;
        CalculerDatesPeriodeClasse(classe, contexte.Periodes.Selection, debut, fin);
        // The two counts take no pupil argument and work on the current one, so the cursor is set
        // again after the lines were built. Unless both dates are positive, the counts keep their
        // reset values.
        if (debut > 0 && fin > 0 && SurRecordDonneesReleve(UniteEleves(), eleve)) {
            x.NbAbsences = CompterAbsencesEleveEntreDates(false, debut, fin);
            x.NbRetards = int32_t(CompterRetardsEleveEntreDates(debut, fin));
        }
    }
    ChargerAppreciationPiedReleve(x);
}

// Redoes visibility and order on lines already built; marks and averages are not computed again.
// If the pupil cannot be read, x is left as it was.
void CalculerLignesEleve(ContexteReleve& x, uint32_t eleve, bool avecRegle) {
    GardeCurseursReleve curseurs;
    if (!SurRecordDonneesReleve(UniteEleves(), eleve)) return;
    CalculerLignes(x, avecRegle);
}

void CalculerLignes(ContexteReleve& x, bool avecRegle) {
    GardeCurseursReleve curseurs;
    const bool ordreBulletin = x.Maquette.AppliquerOrdreMatiereBulletin != 0;
    for (LigneReleve& l : x.Lignes) {
        const Presentation p = PresentationDe(x, l);
        // With the report card's order this key is 0 for all lines, which leaves the decision to
        // the grouping and sub-order keys.
        l.Ordre = ordreBulletin ? 0 : p.OrdreReleve;
        // Grouping order and sub-order are reloaded on each call because the renumbering below
        // overwrites them with ranks; renumbering old ranks would ignore changes in the services.
        l.OrdreRegroupement = p.Ordre;
        l.SousOrdre = p.SousOrdre;
        // Under the rule, a line needs a visible group head and either a test or an appraisal;
        // without the rule all lines show. Heads are switched on in a second pass, once each line
        // has its own answer.
        l.Affichee = uint8_t(!avecRegle || (p.Visible && (l.NbDevoirs > 0 || !l.Appreciation.empty())));
    }
    // A group head is shown with its lines.
    for (LigneReleve& l : x.Lignes)
        if (l.Affichee && l.SousService)
            for (LigneReleve& tete : x.Lignes)
                if (tete.PositionLigne == l.CleGroupe) tete.Affichee = 1;
    // Renumbering of the report card's order: groupings from 1, sub-orders from 1 within each.
    std::vector<uint32_t> ordre(x.Lignes.size());
    for (uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    const auto& L = x.Lignes;
    // Sorts indices on the raw keys, so that the lines stay in build order and their numbers still
    // match those in Notes.
    std::stable_sort(ordre.begin(), ordre.end(), [&L](uint32_t a, uint32_t b) {
        return std::tie(L[a].OrdreRegroupement, L[a].SousOrdre) < std::tie(L[b].OrdreRegroupement, L[b].SousOrdre);
    });
    int32_t regroupement = 0, sousOrdre = 0, dernierR = 0, dernierS = 0;
    bool premier = true;
    // Equal keys share a rank and gaps close up. The raw pairs (5,1), (5,3) and (8,2) become
    // (1,1), (1,2) and (2,1). The raw values are remembered before the ranks overwrite them, which
    // keeps the comparison with the next line valid.
    for (uint32_t i : ordre) {
        LigneReleve& l = x.Lignes[i];
        if (premier || l.OrdreRegroupement != dernierR) {
            ++regroupement;
            sousOrdre = 0;
            dernierR = l.OrdreRegroupement;
            premier = false;
            // Set to something other than the line's own sub-order, so that the test below fires
            // and each grouping starts at sub-order 1.
            dernierS = l.SousOrdre - 1;
        }
        if (l.SousOrdre != dernierS) {
            ++sousOrdre;
            dernierS = l.SousOrdre;
        }
        l.OrdreRegroupement = regroupement;
        l.SousOrdre = sousOrdre;
    }
    x.Affichage.assign(ordre.begin(), ordre.end());
    // Shown lines come first, since -1 sorts before 0. PositionLigne is unique, so ties cannot
    // remain and the unstable sort gives the same result each time.
    std::sort(x.Affichage.begin(), x.Affichage.end(), [&L](uint32_t a, uint32_t b) {
        return std::make_tuple(-int(L[a].Affichee), L[a].Ordre, L[a].OrdreRegroupement, L[a].SousOrdre, L[a].CleGroupe,
                               L[a].PositionLigne) < std::make_tuple(-int(L[b].Affichee), L[b].Ordre, L[b].OrdreRegroupement,
                                                                     L[b].SousOrdre, L[b].CleGroupe, L[b].PositionLigne);
    });
    x.NbNotesMax = x.NbDevoirsMax = 0;
    x.AvecSousServices = x.AvecBaremeDifferent = x.AvecCoefficientDifferent = false;
    for (const LigneReleve& l : x.Lignes) {
        if (!l.Affichee) continue;
        // Takes the average rows out of NbNotes, leaving the pupil's test marks. The line number
        // is rebuilt from the line's address within Lignes.
        const int32_t marques = l.NbNotes - int32_t(std::count_if(x.Notes.begin(), x.Notes.end(), [&](const NoteReleve& n) {
                                                        return !n.EstDevoir && n.Ligne == uint32_t(&l - &x.Lignes[0] + 1);
                                                    }));
        x.NbNotesMax = std::max(x.NbNotesMax, marques);
        x.NbDevoirsMax = std::max(x.NbDevoirsMax, l.NbDevoirs);
        x.AvecSousServices = x.AvecSousServices || l.SousService;
        x.AvecBaremeDifferent = x.AvecBaremeDifferent || l.NbBaremesDifferents > 0;
        x.AvecCoefficientDifferent = x.AvecCoefficientDifferent || l.NbCoefficientsDifferents > 0;
    }
    // Earlier selections are dropped, so callers must select a line again after each
    // recalculation.
    x.LigneCourante = -1;
    x.NoteCourante = -1;
}

// Stores the line's index in Lignes, not the rank received, and forgets the selected mark. A rank
// out of bounds changes nothing.
bool AllerLigneReleve(ContexteReleve& x, int32_t rang) {
    if (!LigneAuRang(x, rang)) return false;
    x.LigneCourante = int32_t(x.Affichage[size_t(rang)]);
    x.NoteCourante = -1;
    return true;
}

const LigneReleve* LigneReleveCourante(const ContexteReleve& x) {
    if (x.LigneCourante < 0 || size_t(x.LigneCourante) >= x.Lignes.size()) return nullptr;
    return &x.Lignes[size_t(x.LigneCourante)];
}

bool AllerALaNote(ContexteReleve& x, int32_t n) {
    const NoteReleve* note = NoteDeLigne(x, n);
    if (!note) return false;
    // Keeps the index in the whole Notes vector, which DateNoteCourante reads; a row number out of
    // bounds leaves the earlier selection in place.
    x.NoteCourante = int32_t(note - x.Notes.data());
    return true;
}

std::string TexteNote(const ContexteReleve& x, int32_t n, uint32_t* periode) {
    const NoteReleve* note = NoteDeLigne(x, n);
    if (!note) return "";
    // Written only when the row exists; otherwise the caller's variable keeps its value.
    if (periode) *periode = note->Periode;
    const std::string t = TexteValeur(note->Valeur);
    const LigneReleve* l = LigneReleveCourante(x);
    if (note->EstDevoir && (note->Facultatif || l->NotesSuperieuresA10) && NoteEstNumerique(note->Valeur) && note->Bareme) {
        // Brought to a scale of 20 before the comparison: 4 out of 10 is 8 and shows as "(4)", 8
        // out of 10 is 16 and stays bare. Exactly 10 gets brackets too, with a small margin for
        // floating-point error.
        const double sur20 = NoteEnReel(note->Valeur) * 20.0 / NoteEnReel(note->Bareme);
        if (sur20 <= 10.0 + 1e-9) return "(" + t + ")";
    }
    return t;
}

std::string LibelleNote(const ContexteReleve& x, int32_t n) {
    const NoteReleve* note = NoteDeLigne(x, n);
    return note ? note->Libelle : "";
}

double DateNoteCourante(const ContexteReleve& x) {
    if (x.NoteCourante < 0 || size_t(x.NoteCourante) >= x.Notes.size()) return 0;
    return x.Notes[size_t(x.NoteCourante)].Date;
}

std::string TexteCoefficientBareme(const ContexteReleve& x, int32_t n, bool avecCoefficient, uint32_t* periode) {
    const NoteReleve* note = NoteDeLigne(x, n);
    if (!note) return "";
    if (periode) *periode = note->Periode;
    if (!note->EstDevoir) return "";
    std::string t;
    // The usual coefficient and scale are left out. Coefficient 2 on a scale of 10 gives the
    // translated prefix, then "2 /10"; with coefficient 1 only "/10" remains.
    if (avecCoefficient && note->Coefficient != kNoteUn) t = TraduireCle("TvlReleveCoefficient") + TexteCourtDonneesReleve(note->Coefficient);
    if (note->Bareme != kNoteVingt) t += (t.empty() ? "/" : " /") + TexteCourtDonneesReleve(note->Bareme);
    return t;
}

std::string LibelleMatiereLigneReleve(const ContexteReleve& x, int32_t rang, bool libelleLong) {
    const LigneReleve* l = LigneAuRang(x, rang);
    if (!l) return "";
    GardeCurseursReleve curseurs;
    if (!SurRecordDonneesReleve(UniteMatieres(), l->Matiere)) return "";
    const Matiere& m = MatiereCourante();
    const std::string court = m.Libelle.Texte(), long_ = m.LibelleLong.Texte();
    // A long label that is empty or holds only spaces gives way to the short one.
    return libelleLong && long_.find_first_not_of(' ') != std::string::npos ? long_ : court;
}

std::string LibelleSousMatiereLigne(const ContexteReleve& x, int32_t rang) {
    const LigneReleve* l = LigneAuRang(x, rang);
    if (!l || !l->SousService) return "";
    GardeCurseursReleve curseurs;
    return SurRecordDonneesReleve(UniteSousMatieres(), l->SousMatiere) ? SousMatiereCourante().Libelle.Texte() : "";
}

namespace {
// Null when no line is selected, or when the group's main service was skipped during the build.
// The callers then answer with an empty text, an empty list or false.
const LigneReleve* TeteDuGroupe(const ContexteReleve& x) {
    const LigneReleve* l = LigneReleveCourante(x);
    if (!l) return nullptr;
    for (const LigneReleve& autre : x.Lignes)
        if (autre.PositionLigne == l->CleGroupe) return &autre;
    return nullptr;
}
} // namespace

std::string NomProfesseurGroupe(const ContexteReleve& x) {
    const LigneReleve* t = TeteDuGroupe(x);
    if (!t || !t->Professeur) return "";
    GardeCurseursReleve curseurs;
    return FormaterNomProfesseur(t->Professeur, true, 0);
}

std::string NomProfesseurLigne(const ContexteReleve& x, int32_t rang) {
    const LigneReleve* l = LigneAuRang(x, rang);
    // ConstruireLignes sets the flag on the whole group as soon as one line's teacher differs from
    // the head's. Lines with the head's teacher then show a name too, and a group with a single
    // teacher shows none here.
    if (!l || !l->ProfesseurDifferent || !l->Professeur) return "";
    GardeCurseursReleve curseurs;
    return FormaterNomProfesseur(l->Professeur, true, 0);
}

void ProfesseursGroupe(const ContexteReleve& x, std::vector<uint32_t>& professeurs) {
    // The caller's vector is emptied even when nothing is found. It is filled only for a co-taught
    // head service, which must be current because ServiceProfesseurs is given no service.
    professeurs.clear();
    const LigneReleve* t = TeteDuGroupe(x);
    if (!t || !t->PlusieursProfesseurs) return;
    GardeCurseursReleve curseurs;
    if (SurRecordDonneesReleve(UniteServices(), t->Service)) ServiceProfesseurs(professeurs, true, true);
}

bool AfficherEnseignantResponsableGroupe(const ContexteReleve& x) {
    const LigneReleve* t = TeteDuGroupe(x);
    if (!t) return false;
    GardeCurseursReleve curseurs;
    return SurRecordDonneesReleve(UniteServices(), t->Service) && ServiceCourant().AfficherEnseignantResponsable != 0;
}

std::string LigneAppreciation(const ContexteReleve& x, int32_t n, int32_t rang) {
    const LigneReleve* l = LigneAuRang(x, rang);
    // Appraisal lines count from 0, unlike mark rows, which count from 1.
    if (!l || n < 0 || size_t(n) >= l->Appreciation.size()) return "";
    const std::string& texte = l->Appreciation[size_t(n)];
    const uint32_t prof = ProfesseurConnecteNumeroDonneesReleve();
    if (x.AppreciationsMasquees && prof) {
        GardeCurseursReleve curseurs;
        // Only services the connected teacher does not teach are masked. The stars keep the text's
        // length in characters.
        if (!ServiceEstEnseignePar(l->Service, prof)) return std::string(CompterCaracteresDonneesReleve(texte), '*');
    }
    return texte;
}

std::string LigneAppreciationPied(const ContexteReleve& x, int32_t n) {
    if (n < 0 || size_t(n) >= x.AppreciationPied.size()) return "";
    return x.AppreciationPied[size_t(n)];
}

// Plain rounding: 0.25 of a half-day prints "0" here, whereas TexteAbsencesRetards raises it to 1.
std::string TexteNombreAbsences(const ContexteReleve& x) { return std::to_string(ArrondirDemiJourneesReleve(x.NbAbsences)); }

std::string TexteNombreRetards(const ContexteReleve& x) { return std::to_string(x.NbRetards); }

std::string TexteAbsencesRetards(const ContexteReleve& x, bool avecAbsences, bool avecRetards) {
    std::string absences, retards;
    if (avecAbsences) {
        const int32_t n = ArrondirDemiJourneesReleve(x.NbAbsences);
        // A fraction of a half-day still shows as one.
        const int32_t a = x.NbAbsences > 0 && n < 1 ? 1 : n;
        absences = a == 0 ? TraduireCle("TvlAffBulletinAucuneAbsence")
                          : TraduireCle("TvlAffBulletinAbsence") + std::to_string(a) + " " +
                                TraduireCle(a == 1 ? "TvlAffBulletinlDemiJournee" : "TvlAffBulletinlDemiJournees");
    }
    if (avecRetards)
        retards = x.NbRetards > 0 ? TraduireCle("TvlAffBulletinNombreRetards") + std::to_string(x.NbRetards)
                                   : TraduireCle("TvlAffBulletinAucunRetard");
    // The dash appears only when both parts were asked for; with one part the other string is
    // empty and the sum is that part alone.
    if (!absences.empty() && !retards.empty()) return absences + " - " + retards;
    return absences + retards;
}

// Since CalculerLignes puts shown lines first, ranks from 0 up to this count, excluded, are the
// shown ones.
int32_t NombreLignesAfficheesReleve(const ContexteReleve& x) {
    return int32_t(std::count_if(x.Lignes.begin(), x.Lignes.end(), [](const LigneReleve& l) { return l.Affichee != 0; }));
}

int32_t NombreLignesGroupe(const ContexteReleve& x, uint32_t cleGroupe) {
    return int32_t(std::count_if(x.Lignes.begin(), x.Lignes.end(),
                                 [cleGroupe](const LigneReleve& l) { return l.Affichee && l.CleGroupe == cleGroupe; }));
}

// The comparison is strict, so the line at `position` is not counted. For a shown line, those
// before, those after and itself add up to NombreLignesGroupe.
int32_t NombreLignesGroupeAvant(const ContexteReleve& x, uint32_t cleGroupe, uint32_t position) {
    return int32_t(std::count_if(x.Lignes.begin(), x.Lignes.end(), [&](const LigneReleve& l) {
        return l.Affichee && l.CleGroupe == cleGroupe && l.PositionLigne < position;
    }));
}

int32_t NombreLignesGroupeApres(const ContexteReleve& x, uint32_t cleGroupe, uint32_t position) {
    return int32_t(std::count_if(x.Lignes.begin(), x.Lignes.end(), [&](const LigneReleve& l) {
        return l.Affichee && l.CleGroupe == cleGroupe && l.PositionLigne > position;
    }));
}

// Works on the ranks CalculerLignes assigned, not on the services' stored orders. The bounds are
// inclusive, so lines at `sousOrdre` itself count in both directions.
int32_t NombreLignesRegroupement(const ContexteReleve& x, int32_t regroupement, int32_t sousOrdre, bool versLaFin) {
    return int32_t(std::count_if(x.Lignes.begin(), x.Lignes.end(), [&](const LigneReleve& l) {
        return l.Affichee && l.OrdreRegroupement == regroupement && (versLaFin ? l.SousOrdre >= sousOrdre : l.SousOrdre <= sousOrdre);
    }));
}

std::string LibelleRegroupementLigneReleve(const ContexteReleve& x) {
    const LigneReleve* l = LigneReleveCourante(x);
    if (!l || !l->Regroupement) return "";
    GardeCurseursReleve curseurs;
    TTableStockage* t = UniteSurMatieres().Table();
    // Turns the stored index position back into a record, so it depends on the index not having
    // shifted since the lines were built.
    const uint32_t record = t ? StockageRecordALaPosition(t, l->Regroupement, kIndexSurMatieres) : 0;
    return SurRecordDonneesReleve(UniteSurMatieres(), record) ? SurMatiereCourante().Libelle.Texte() : "";
}

void ChargerAppreciationPiedReleve(ContexteReleve& x) {
    x.AppreciationPied.clear();
    if (!x.Maquette.AfficherAppreciationPiedDeReleve || !x.Eleve) return;
    GardeCurseursReleve curseurs;
    // Service 0 is the key of the foot appraisal, which belongs to no single service; pupil, class
    // and period are the same as for the lines.
    if (AppreciationTrouver(0, x.Eleve, kGenreReleve, x.Classe, x.Periode))
        x.AppreciationPied = DecouperLignesDonneesReleve(AppreciationCourante().Texte.Texte());
}

} // namespace tvl
