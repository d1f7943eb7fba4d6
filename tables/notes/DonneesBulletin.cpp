/*
 * Builds the in-memory report card of a pupil or of a class, then turns its figures into display
 * strings. A preparation call resets the structure, finds the class, pupil and template, copies
 * the template's headings, builds the service rows, computes the general averages, renumbers the
 * rows and loads the general appraisals. The table cursors are shared state: a record accessor
 * reads wherever the last positioning call stopped, so helpers move a cursor first and read at
 * once. The line readers work on the row last chosen with AllerLigneBulletin and give an empty
 * string when there is none.
 */
#include "tables/notes/DonneesBulletin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// Every cursor a build may move, put back however it leaves.
class GardeCurseursBulletin {
public:
    // The positions are taken when the object is built, so it has to be declared before the first
    // cursor move of a preparation. Its destructor also runs on the early returns.
    GardeCurseursBulletin() {
        for (TUniteTable* u : {&UniteClasses(), &UniteEleves(), &UniteServices(), &UniteBulletins(),
                               &UniteAppreciations(), &UniteMatieres(), &UniteSousMatieres(), &UniteProfesseurs(),
                               &UniteOrientationsEleve()})
            gardes_.push_back(std::make_unique<TPositionSauvee>(u->Table()));
    }

private:
    std::vector<std::unique_ptr<TPositionSauvee>> gardes_;
};

// The template's option bytes, by their place in the in-memory record.
uint8_t OctetModele(const Bulletin& b, size_t position) {
    // A position past the end of the record reads as 0, which is the same as an option left off.
    if (position >= sizeof(Bulletin)) return 0;
    // The place is a byte offset, so adding, removing or resizing a field of Bulletin shifts what
    // Affichages reads with no error from the compiler.
    return reinterpret_cast<const uint8_t*>(&b)[position];
}

// Rank of a period in its scheme: trimesters 1..3, semesters 4..5 as 1..2; 0 otherwise.
int RangPeriode(uint32_t periode) {
    if (periode >= 1 && periode <= 3) return int(periode);
    if (periode == 4 || periode == 5) return int(periode) - 3;
    // Callers take 0 as a period without rank: no yearly column, no council or report date, and 0
    // in the display flag that carries the rank.
    return 0;
}

// Earlier periods whose averages a card recalls: the first and the second of its scheme.
uint32_t PeriodeRappel(uint32_t periode, int rappel) {
    // 0 means that there is nothing to recall, and callers skip it. Period 3 recalls 1 then 2,
    // period 5 recalls 4, and periods 1 and 4, first of their scheme, recall none.
    if (periode == 2) return rappel == 1 ? 1 : 0;
    if (periode == 3) return rappel == 1 ? 1 : 2;
    if (periode == 5) return rappel == 1 ? 4 : 0;
    return 0;
}

// A stored date as whole days; 0 for none or a value no day count holds.
int32_t JoursEntiers(double date) {
    // The negated test also refuses a NaN, and the upper bound comes before the cast because
    // converting a double that does not fit an int32_t is undefined. A time of day is cut off:
    // 40000.75 gives 40000.
    if (!(date > 0) || date >= double(INT32_MAX)) return 0;
    return int32_t(date);
}

// CR, LF and the CR LF pair each end one line. "a\r\nb" gives "a" and "b"; "a\n" gives just "a",
// with no empty line after it; an empty text gives one empty line, so the result has at least one
// element.
std::vector<std::string> DecouperLignesDonneesBulletin(const std::string& texte) {
    std::vector<std::string> lignes;
    std::string courante;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            lignes.push_back(courante);
            courante.clear();
            // Skips the LF of a pair, which would otherwise end a second, empty line.
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        } else {
            courante += c;
        }
    }
    if (!courante.empty() || lignes.empty()) lignes.push_back(courante);
    return lignes;
}

// Stored texts are 1252: one byte, one character.
std::string CouperCaracteresDonneesBulletin(const std::string& texte, size_t maximum) { return texte.substr(0, maximum); }

// The wrapper supplied with the card knows the width of the column; without one the text is split
// at its stored line breaks alone, and a long line stays whole.
std::vector<std::string> Envelopper(TDonneesBulletin& d, const std::string& texte, int colonne) {
    if (d.Envelopper) return d.Envelopper(texte, colonne);
    return DecouperLignesDonneesBulletin(texte);
}

// An accumulator: 19.50 with coefficient 15 is 292.5 points, beyond what a mark value holds.
TNoteCumul Points(TNote moyenne, int16_t coefficient, bool facultatif) {
    if (!NoteEstNumerique(moyenne)) return kNoteSansValeur;
    double m = NoteEnReel(moyenne);
    // An optional service brings just what exceeds ten: 12.00 counts as 2 and 9.00 as 0, so it
    // cannot take points away.
    if (facultatif) m = m > 10.0 ? m - 10.0 : 0.0;
    // Coefficients are in 1/256, and the product is rounded to the nearest half point. 13.25 with
    // coefficient 384 (1.50) is 19.875; doubled, 39.75 rounds to 40, which gives 20.0 points.
    const double p = std::round(m * coefficient / 256.0 * 2.0) / 2.0;
    return ReelEnNoteCumul(p);
}

// Moves the shared services cursor that ServiceCourant reads. Calls that take no service number
// depend on it, so this has to come right before them.
bool ServiceSurRecord(uint32_t service) { return StockageAllerAuRecord(UniteServices().Table(), service); }

// Numbers 0 and 1 both give 0, read by the callers as no teacher to restrict: 1 is the default
// teacher, who stands for none.
uint32_t ProfesseurConnecteNumeroDonneesBulletin() { return ProfesseurConnecte >= 2 ? ProfesseurConnecte : 0; }

// Fields not found keep the code for no value, and rank 0 means no rank; the readers show both as
// blank.
struct FiguresLigne {
    TNote Eleve = kNoteSansValeur, Classe = kNoteSansValeur, Basse = kNoteSansValeur, Haute = kNoteSansValeur;
    uint32_t Rang = 0;
};

// The figures of one service for the class (or its group): kept by the run's GardeFiguresClasses.
FiguresLigne FiguresDonneesBulletin(const ContexteCalcul& c, uint32_t classe, uint32_t groupe, uint32_t service, bool avecSous,
                                    uint32_t eleve) {
    FiguresLigne f;
    // With a group the class argument is 0, so the average and the rank are taken among the
    // group's pupils and not among those of the class.
    const FiguresClasse fc = groupe ? FiguresService(c, 0, groupe, service, avecSous, avecSous)
                                    : FiguresService(c, classe, 0, service, avecSous, avecSous);
    f.Classe = fc.Classe.Ponderee;
    // Tells whether an extreme has been set yet. Both start as a code and not as a mark, so the
    // first numeric average must be taken without being compared.
    bool une = false;
    for (const FigureEleve& e : fc.Eleves) {
        const TNote m = e.Moyennes.Ponderee;
        // Annotations and absent values neither move the extremes nor become the pupil's figure,
        // which then keeps the code for no value.
        if (!NoteEstNumerique(m)) continue;
        if (!une || m < f.Basse) f.Basse = m;
        if (!une || m > f.Haute) f.Haute = m;
        une = true;
        if (e.Eleve == eleve) f.Eleve = m;
    }
    // The rank looks for the average just found in the loop, so it must come after it. It stays a
    // rank within the group even when the extremes are replaced below.
    if (eleve) f.Rang = RangDansFigures(fc, f.Eleve);
    // A group's pupils may come from several classes: the card gives the extremes of its own class.
    if (groupe && ServiceSurRecord(service)) {
        // The call takes no service number, which is why the condition above puts the services
        // cursor on the service first. Of the three pairs it fills, the second is the one kept.
        TNote basseBrute, hauteBrute, basse, haute, basseTroisieme, hauteTroisieme;
        CalculerExtremesMoyennes(c, classe, avecSous, avecSous, basseBrute, hauteBrute, basse, haute, basseTroisieme, hauteTroisieme);
        // Any code returned as an extreme is brought down to no value, so that an annotation never
        // shows in the lowest or highest column.
        f.Basse = NoteEstNumerique(basse) ? basse : kNoteSansValeur;
        f.Haute = NoteEstNumerique(haute) ? haute : kNoteSansValeur;
    }
    return f;
}

// Fills the appraisals of one line. A pupil's card looks for kinds 1 to 3, one for each column; a
// class card has a single column, of kind 9. The number of columns must already be known, since it
// also sets the length limit.
void ChargerAppreciationsLigne(TDonneesBulletin& d, LigneNotesBulletin& l, uint32_t service) {
    const int colonnes = d.Eleve ? d.ColonnesAppreciation : 1;
    const size_t maximum = size_t(LongueurMaxAppreciation(d));
    for (int c = 0; c < colonnes && c < 3; ++c) {
        l.Appreciations[size_t(c)].clear();
        // Record 0 stands for no appraisal; it is set before the search because a failed one skips
        // the rest of the loop.
        l.RecordsAppreciations[size_t(c)] = 0;
        const int32_t genre = d.Eleve ? c + 1 : 9;
        if (!AppreciationTrouver(service, d.Eleve, genre, d.Classe, d.Periode)) continue;
        // The search leaves the appraisals cursor on what it found, so number and text are read
        // before another search moves it.
        l.RecordsAppreciations[size_t(c)] = NumeroCourant(UniteAppreciations());
        // The cut comes before the wrapping: the limit bears on the characters of the text and not
        // on the number of lines it takes.
        const std::string texte = CouperCaracteresDonneesBulletin(AppreciationCourante().Texte.Texte(), maximum);
        l.Appreciations[size_t(c)] = Envelopper(d, texte, c + 1);
        // The line grows to its tallest appraisal and never shrinks: a height of 2 with appraisals
        // of 1 and 5 lines becomes 5.
        l.Hauteur = std::max<int32_t>(l.Hauteur, int32_t(l.Appreciations[size_t(c)].size()));
    }
    l.ProfesseursAppreciations.fill(service);
    // For kind 8 the evolution is held in the length of the text and not in its characters: a
    // length of 2 is evolution 2.
    if (d.Eleve && AppreciationTrouver(service, d.Eleve, 8, d.Classe, d.Periode))
        l.Evolution = AppreciationCourante().Texte.Longueur;
}

// Compares numbers of wrapped lines, not of characters, and gives 0 when the line has no
// appraisal.
int32_t AppreciationLaPlusLongue(const LigneNotesBulletin& l) {
    size_t n = 0;
    for (const auto& a : l.Appreciations) n = std::max(n, a.size());
    return int32_t(n);
}

// Combines the main lines of every row of the order into one grouping-average line.
bool AjouterLigneMoyenneRegroupement(TDonneesBulletin& d, size_t rang) {
    // Rows belong to the same grouping when they share the same Ordre. The function reads the main
    // lines of all these rows, so they must all be built before the first call.
    ServiceBulletin& s = d.Services[rang];
    if (!s.MoyenneRegroupementAffichee) return false;
    // The first row of an order that asks for the average carries it; the others find it here and
    // return false, so the grouping has one average line.
    for (const ServiceBulletin& autre : d.Services)
        if (autre.AvecLigneRegroupement && autre.Ordre == s.Ordre) return false;
    // A weighted mean in which optional marks add points without adding weight. A 10 with
    // coefficient 4 and an optional 12 with coefficient 2 give (40 + 4) / 4 = 11.
    struct Cumul {
        double Somme = 0, Poids = 0;
        void Ajouter(TNote m, double c, bool facultatif) {
            if (!NoteEstNumerique(m)) return;
            double v = NoteEnReel(m);
            if (facultatif) {
                // An optional mark of ten or less is ignored, so it cannot lower the average.
                if (v <= 10) return;
                Somme += (v - 10) * c;
                return;
            }
            Somme += v * c;
            Poids += c;
        }
        // With no weight there is no average, which also avoids a division by zero; otherwise the
        // result is rounded to hundredths.
        TNote Valeur() const { return Poids > 0 ? ReelEnNote(std::round(Somme / Poids * 100) / 100) : kNoteSansValeur; }
    };
    Cumul eleve, classe, basse, haute, r1, r2;
    LigneNotesBulletin g;
    int32_t coefficients = 0;
    // Optional services count in full when the grouping holds nothing else.
    bool queFacultatifs = true;
    // Without this, a grouping of optional services alone would gather no weight and its average
    // would have no value.
    for (const ServiceBulletin& autre : d.Services)
        if (autre.Ordre == s.Ordre && !autre.Lignes.empty() && !autre.Facultatif) queFacultatifs = false;
    for (const ServiceBulletin& autre : d.Services) {
        if (autre.Ordre != s.Ordre || autre.Lignes.empty()) continue;
        // The main line is enough: its averages are computed with the sub-services, and adding
        // their lines would count them twice.
        const LigneNotesBulletin& l = autre.Lignes[0];
        const double c = l.Coefficient / 256.0;
        const bool f = autre.Facultatif != 0 && !queFacultatifs;
        eleve.Ajouter(l.MoyenneEleve, c, f);
        classe.Ajouter(l.MoyenneClasse, c, f);
        basse.Ajouter(l.MoyenneBasse, c, f);
        haute.Ajouter(l.MoyenneHaute, c, f);
        r1.Ajouter(l.Rappels[0], c, f);
        r2.Ajouter(l.Rappels[1], c, f);
        // Summed in 32 bits since several coefficients may exceed what the 16-bit field holds; the
        // sum is capped when it is stored.
        coefficients += l.Coefficient;
        g.NombreNotes += l.NombreNotes;
        g.NombreDevoirs += l.NombreDevoirs;
    }
    g.MoyenneEleve = eleve.Valeur();
    g.MoyenneClasse = classe.Valeur();
    g.MoyenneBasse = basse.Valeur();
    g.MoyenneHaute = haute.Valeur();
    g.Rappels = {r1.Valeur(), r2.Valeur()};
    // The cap is 32767, or 127.99 once divided by 256; a plain cast of a larger sum would turn it
    // into another number, possibly negative.
    g.Coefficient = int16_t(std::min<int32_t>(coefficients, INT16_MAX));
    // The year: the period averages weighted by the class's period coefficients.
    const std::array<double, 3> poids = d.GenreNotation == 1
                                            ? std::array<double, 3>{d.CoefficientsPeriodes[2] / 256.0,
                                                                    d.CoefficientsPeriodes[0] / 256.0,
                                                                    d.CoefficientsPeriodes[1] / 256.0}
                                        : d.GenreNotation == 2
                                            ? std::array<double, 3>{d.CoefficientsPeriodes[1] / 256.0,
                                                                    d.CoefficientsPeriodes[0] / 256.0, 1.0}
                                            : std::array<double, 3>{1.0, 1.0, 1.0};
    // The weights follow the order of the three calls: period shown, first recall, second recall.
    // With GenreNotation 1 and coefficients 1, 1 and 2 for periods 1 to 3, averages of 10, 12 and
    // 14 give (28 + 10 + 12) / 4 = 12.5. A recall without a value brings neither points nor
    // weight.
    Cumul annee;
    annee.Ajouter(g.MoyenneEleve, poids[0], false);
    annee.Ajouter(g.Rappels[0], poids[1], false);
    annee.Ajouter(g.Rappels[1], poids[2], false);
    g.MoyenneAnnuelle = annee.Valeur();
    // No service stands behind this line, so its number is one that marks it as such, and its
    // target is the grouping.
    g.Ligne = uint32_t(-1);
    g.Cible = s.Regroupement;
    g.Hauteur = 1;
    g.Points = kNoteSansValeur;
    // The line is kept apart from Lignes, so the total of points and the height loops do not meet
    // it. This flag is how the readers, and the duplicate test above, know that it exists.
    s.AvecLigneRegroupement = true;
    s.LigneRegroupement = g;
    return true;
}

// The pupil's tests in a service (with its sub-services for a main line) over the period shown.
struct DevoirsEleveLigne {
    uint32_t Notes = 0;                    // tests he has a mark or an annotation in
    uint32_t Numeriques = 0;               // tests he has a numeric mark in
    std::array<uint32_t, 5> Annotations{}; // by kAnnotationsSelection
};

// The services cursor on the line's service, the pupils cursor on the pupil.
DevoirsEleveLigne CompterDevoirsEleveLigne(const TDonneesBulletin& d, uint32_t service, bool avecSous, bool pourSelection) {
    DevoirsEleveLigne c;
    // A class card gets zero counts. For a pupil both cursors are placed here because the counting
    // calls below name neither the pupil nor the service.
    if (!d.Eleve || !StockageAllerAuRecord(UniteEleves().Table(), d.Eleve) || !ServiceSurRecord(service)) return c;
    c.Notes = CompterDevoirsNotesEleveDuService(d.Contexte.Periodes, avecSous, false, nullptr, d.Classe);
    // The finer counts serve the choice of lines to print; on screen, or when the pupil has
    // nothing in the service, they stay at 0.
    if (!pourSelection || c.Notes == 0) return c;
    c.Numeriques = CompterDevoirsNotesNumeriquesEleveDuService(d.Contexte.Periodes, avecSous, false);
    // One numeric mark is enough for ServiceSelectionne to keep the line, so the annotations need
    // not be counted.
    if (c.Numeriques) return c;
    // The order must remain that of the selection's annotation options, since ServiceSelectionne
    // pairs the two arrays by index.
    c.Annotations = {CompterDevoirsAbsentEleveDuService(d.Contexte.Periodes, avecSous, false), CompterDevoirsNonNoteEleveDuService(d.Contexte.Periodes, avecSous, false),
                     CompterDevoirsDispenseEleveDuService(d.Contexte.Periodes, avecSous, false), CompterDevoirsInaptEleveDuService(d.Contexte.Periodes, avecSous, false),
                     CompterDevoirsNonRenduEleveDuService(d.Contexte.Periodes, avecSous, false)};
    return c;
}

// The printout's selection of a pupil's service (or sub-service, with the sub-services' choices).
bool ServiceSelectionne(const TDonneesBulletin& d, const LigneService& ls, const LigneNotesBulletin& l, bool sousService,
                        bool aAppreciation, const DevoirsEleveLigne& devoirs) {
    // On screen every line passes; the selection applies to printouts.
    if (!d.PourImpression) return true;
    const SelectionServicesBulletin& o = d.Selection;
    const bool sansDevoir = sousService ? o.SousServicesSansDevoir : o.SansDevoir;
    // A class card has no marks or appraisals of a pupil to test, so the presence of tests alone
    // decides.
    if (!d.Eleve) return sansDevoir || ls.NombreDevoirsService > 0;
    const bool sansNote = sousService ? o.SousServicesSansNote : o.SansNote;
    const auto& annotations = sousService ? o.AnnotationsSousServices : o.Annotations;
    // First filter, on the tests and marks. With three tests in the service and the pupil absent
    // from the two that concern him, Notes is 2 and Numeriques 0: the line is kept only if the
    // option for absences is on.
    bool retenu = false;
    if (sansDevoir && ls.NombreDevoirsService == 0) retenu = true;
    else if (ls.NombreDevoirsService > 0 && devoirs.Notes == 0 && (sansNote || o.ServicesSansNote)) retenu = true;
    else if (devoirs.Numeriques > 0) retenu = true;
    else
        for (size_t i = 0; i < annotations.size(); ++i) retenu = retenu || (annotations[i] && devoirs.Annotations[i] > 0);
    if (!retenu) return false;
    const bool sansAppreciation = sousService ? o.SousServicesSansAppreciation : o.SansAppreciation;
    // Second filter: a line without an appraisal of kind 1 needs its own option, or
    // ServicesSansNote, which lets it through as well.
    if (!aAppreciation && !sansAppreciation && !o.ServicesSansNote) return false;
    const bool coefficientZero = (sousService ? o.SousServicesCoefficientZero : o.CoefficientZero);
    // Last filter: a zero coefficient drops the line unless the option for such services is on.
    return l.Coefficient != 0 || coefficientZero;
}

// Builds the rows in two passes: the first creates a row for each main service and attaches its
// sub-services, the second sets heights, appraisals and grouping lines. The sort comes last. The
// counts of columns and the print flag must be set before the call.
void ConstruireLignesBulletin(TDonneesBulletin& d, const Bulletin& modele) {
    TListeServices propre;
    // The guard is declared after the list it is given, so it is destroyed first, while that list
    // still exists.
    TListeServicesPropre garde(propre);
    const bool eleve = d.Eleve != 0;
    ConstruireListeServices(d.Contexte.Periodes, eleve ? kListeParEleves : kListeParClasses, {eleve ? d.Eleve : d.Classe}, true, d.Classe);
    const bool rappels = modele.MoyennesPeriodesPrecedentes || modele.MoyenneAnnuelle;
    // Points to the row of the last main service. Adding a row may move the whole vector, so the
    // pointer is taken again right after each addition and must not be kept beyond the next one.
    ServiceBulletin* s = nullptr;
    for (const LigneService& ls : ListeServices().Lignes) {
        if (!ServiceSurRecord(ls.Service)) continue;
        // A copy and not a reference: the average, count and appraisal calls below may move the
        // services cursor, while these values are needed until the end of the turn.
        const Service sv = ServiceCourant();
        // The code relies on the list giving a main service before its sub-services: a sub-service
        // goes to the row opened last.
        if (!ls.SousService) {
            d.Services.emplace_back();
            s = &d.Services.back();
            s->Service = ls.Service;
            // A service without an order gets -1, which sorts before the numbered ones and which
            // NumeroterServicesBulletin looks for.
            s->Ordre = sv.Ordre == 0 ? -1 : sv.Ordre;
            // Without a sub-order the service takes 1, among the first of its order; ties are then
            // settled by the other sort keys.
            s->SousOrdre = sv.SousOrdre == 0 ? 1 : sv.SousOrdre;
            s->Regroupement = sv.Regroupement;
            s->Matiere = sv.Matiere;
            s->ProfesseursAffiches = modele.Professeurs_ ? 1 : 0;
            s->HeuresAffichees = modele.HeuresHebdomadaires;
            s->EstRegroupe = sv.EstRegroupe;
            s->AfficherSousServices = sv.AfficherSousServices;
            s->AfficherMoyennesSousServices = sv.AfficherMoyennesSousServices;
            s->MoyenneRegroupementAffichee = sv.AfficherMoyenneRegroupement;
            s->ProfesseurResponsable = uint8_t(s->ProfesseursAffiches && sv.AfficherEnseignantResponsable);
            s->AfficherEnseignantsSousServices = sv.AfficherEnseignantsSousServices;
            s->AfficherEnseignantsSurMemeLigne = sv.AfficherEnseignantsSurMemeLigne;
            s->AfficherSousMatiereEtEnseignant = sv.AfficherSousMatiereEtEnseignant;
            s->AfficherSousMatieres = sv.AfficherSousMatieres;
            s->Facultatif = ls.Facultatif;
            s->Modifiable = uint8_t(DroitSaisieAppreciationBulletin(d.Eleve, d.Classe, ls.Service, eleve ? 1 : kGenreClasse));
            // When the main service has a teacher, he is first in the list; the test for different
            // teachers compares each sub-service with this first entry.
            if (sv.Professeur) s->Professeurs.push_back(sv.Professeur);
        } else if (!s) {
            // With no row opened yet there is nothing to attach the sub-service to, so it is
            // dropped.
            continue;
        }
        LigneNotesBulletin l;
        // 0 marks a main line, whose service is that of the row. A sub-service keeps its own
        // number here, and LireLibelleLigne starts from it.
        l.Ligne = ls.SousService ? ls.Service : 0;
        l.SousService = ls.SousService;
        l.Cible = ls.SousService ? ls.Service : sv.Matiere;
        l.Professeur = sv.Professeur;
        // A main line is computed with its sub-services, a sub-service on its own.
        const bool avecSous = !ls.SousService;
        if (eleve) {
            l.MoyenneEleve = MoyennesEleveService(d.Contexte, d.Eleve, ls.Service, 0, d.Classe, avecSous, avecSous).Ponderee;
            {
                // The service's group, when it has one, replaces the class for the average and the
                // rank; the extremes remain those of the class.
                const FiguresLigne f = FiguresDonneesBulletin(d.Contexte, d.Classe, sv.Groupe, ls.Service, avecSous, d.Eleve);
                l.MoyenneClasse = f.Classe;
                l.Rang = f.Rang;
                l.MoyenneBasse = f.Basse;
                l.MoyenneHaute = f.Haute;
            }
            if (rappels) {
                if (modele.MoyenneAnnuelle)
                    l.MoyenneAnnuelle = MoyennesEleveServiceAnnee(d.Contexte, d.Eleve, ls.Service, 0, d.Classe).Ponderee;
                for (int r = 1; r <= 2; ++r) {
                    const uint32_t p = PeriodeRappel(d.Periode, r);
                    // The loop is entered for the yearly average too, so the option for recalls is
                    // tested again here.
                    if (!p || !modele.MoyennesPeriodesPrecedentes) continue;
                    l.Rappels[size_t(r - 1)] =
                        MoyennesEleveService(ContexteCalculPeriode(d.Contexte, 2, p), d.Eleve, ls.Service, 0, d.Classe, avecSous, avecSous)
                            .Ponderee;
                }
            }
            if (ls.SousService) {
                // The coefficient is read from the current service, and the averages computed
                // above may have left the cursor elsewhere.
                ServiceSurRecord(ls.Service);
                const int16_t c = RecupererCoefficientPeriodeService(d.Contexte.Periodes.Selection);
                // A coefficient that is undefined or differs between the selected periods counts
                // as 256, that is 1.00.
                l.Coefficient = c == kCoefficientNonDefini || c == kCoefficientsDifferents ? int16_t(256) : c;
            } else {
                l.Coefficient = int16_t(CoefficientGeneralEleveService(d.Contexte, d.Eleve, ls.Service));
            }
            l.NombreDevoirs = ls.NombreDevoirsService;
            // Sub-services get no points: the card's total adds up all lines, and theirs would
            // come on top of the main line that already includes them.
            if (!ls.SousService) l.Points = Points(l.MoyenneEleve, l.Coefficient, s->Facultatif);
        } else {
            const FiguresLigne f = FiguresDonneesBulletin(d.Contexte, d.Classe, sv.Groupe, ls.Service, avecSous, 0);
            // On a class card the pupil's column shows the class average, so the same readers and
            // the grouping average serve both cards.
            l.MoyenneEleve = f.Classe;
            l.MoyenneClasse = f.Classe;
            l.MoyenneBasse = f.Basse;
            l.MoyenneHaute = f.Haute;
            l.NombreDevoirs = ls.NombreDevoirsService;
        }
        // The hours are read from the current service, hence the move just before; if the record
        // cannot be reached they are left as they were.
        if (modele.HeuresHebdomadaires && ServiceSurRecord(ls.Service)) l.Heures = int32_t(ServiceVolumeHoraire());
        const DevoirsEleveLigne devoirs = CompterDevoirsEleveLigne(d, ls.Service, avecSous, d.PourImpression != 0);
        l.NombreNotes = int32_t(devoirs.Notes);
        const bool aAppreciation = eleve && AppreciationTrouver(ls.Service, d.Eleve, 1, d.Classe, d.Periode);
        // Computed after the coefficient and the tests, which it reads; the flag also gives the
        // line its colour on screen.
        l.NonSelectionnee = uint8_t(!ServiceSelectionne(d, ls, l, ls.SousService, aAppreciation, devoirs));
        // An annotation standing for the average is left out of a printout that prints none.
        if (eleve && d.PourImpression && d.Selection.SansAnnotations && !NoteEstNumerique(l.MoyenneEleve) &&
            l.MoyenneEleve != kNoteSansValeur) {
            l.MoyenneEleve = kNoteSansValeur;
            l.Points = kNoteSansValeur;
        }
        if (ls.SousService) {
            // On a printout a rejected sub-service disappears before it is counted or its teacher
            // listed. A main line is kept and merely flagged, since the row and its sub-services
            // hang on it.
            if (d.PourImpression && l.NonSelectionnee) continue;
            if (sv.Professeur && !s->Professeurs.empty() && sv.Professeur != s->Professeurs[0]) {
                s->ProfesseursDifferents = 1;
                // Each teacher is listed once: a main service of teacher 12 with two sub-services
                // of teacher 15 gives 12, 15.
                if (std::find(s->Professeurs.begin(), s->Professeurs.end(), sv.Professeur) == s->Professeurs.end())
                    s->Professeurs.push_back(sv.Professeur);
            }
            ++s->SousServices;
            // Back to the main service, as the cursor was on the sub-service. These two options
            // are therefore set only on a row that has at least one sub-service kept.
            if (ServiceSurRecord(s->Service)) {
                const Service& pere = ServiceCourant();
                s->MoyenneMatiereAffichee = pere.AfficherMoyenneMatiere;
                s->AppreciationParSousService = pere.SaisieAppreciationSousServices;
            }
        }
        s->Lignes.push_back(std::move(l));
    }
    // Heights, appraisals and the grouping lines.
    for (size_t r = 0; r < d.Services.size(); ++r) {
        // A second pass is needed because the grouping average of a row also reads rows that come
        // after it in the list.
        ServiceBulletin& row = d.Services[r];
        // 0 or 1, so that it can multiply the tests below: no teacher line is counted when
        // teachers are not shown.
        const uint8_t t = row.ProfesseursAffiches;
        for (size_t i = 0; i < row.Lignes.size(); ++i) {
            LigneNotesBulletin& l = row.Lignes[i];
            // The label takes one line, and the teacher a second one if he is named there. With
            // teachers shown and the same teacher throughout the height is 2; when the
            // sub-services name different teachers themselves, it is 1.
            if (i == 0)
                l.Hauteur = t * int32_t(!row.ProfesseursDifferents || !row.AfficherSousServices ||
                                        row.ProfesseurResponsable || row.AfficherEnseignantsSurMemeLigne) +
                            1;
            else if (row.AfficherSousServices && row.ProfesseursDifferents)
                l.Hauteur = t * int32_t(row.AfficherEnseignantsSousServices && !row.AfficherEnseignantsSurMemeLigne &&
                                        !row.AfficherSousMatiereEtEnseignant) +
                            row.AfficherSousMatieres;
            else
                l.Hauteur = t + 1;
        }
        // With appraisals entered by sub-service, each line has its own and the row is as tall as
        // the sum of its lines. Otherwise the main line alone carries the appraisals.
        if (row.AfficherSousServices && row.AppreciationParSousService) {
            row.Hauteur = 0;
            for (LigneNotesBulletin& l : row.Lignes) {
                ChargerAppreciationsLigne(d, l, l.SousService ? l.Ligne : row.Service);
                row.Hauteur += l.Hauteur;
            }
        } else if (!row.Lignes.empty()) {
            ChargerAppreciationsLigne(d, row.Lignes[0], row.Service);
            // Label and appraisal stand side by side, so the taller one decides: a label of 3
            // lines and an appraisal of 5 make a row of 5.
            row.Hauteur = std::max(NombreLignesLibelleService(row.SousServices, row), AppreciationLaPlusLongue(row.Lignes[0]));
        }
        if (row.EstRegroupe) {
            // At most one more line, and none if another row of the same order already carries the
            // average.
            row.LignesRegroupement = AjouterLigneMoyenneRegroupement(d, r) ? 1 : 0;
            row.Hauteur += row.LignesRegroupement;
        }
    }
    // Done after the loop above, which addresses rows by index. The service number as the last key
    // makes the order independent of the list's own. The ranks given to AllerLigneBulletin are
    // positions in this sorted order.
    std::stable_sort(d.Services.begin(), d.Services.end(), [](const ServiceBulletin& a, const ServiceBulletin& b) {
        if (a.Ordre != b.Ordre) return a.Ordre < b.Ordre;
        if (a.SousOrdre != b.SousOrdre) return a.SousOrdre < b.SousOrdre;
        if (a.Regroupement != b.Regroupement) return a.Regroupement < b.Regroupement;
        if (a.Matiere != b.Matiere) return a.Matiere < b.Matiere;
        return a.Service < b.Service;
    });
}

void NumeroterServicesBulletin(TDonneesBulletin& d) {
    // The sort puts -1 first, so looking at the first row is enough: as soon as one service has no
    // order, the whole card keeps its stored numbers.
    if (d.Services.empty() || d.Services[0].Ordre == -1) return;
    int32_t ordre = 0, precedent = INT32_MIN, sousOrdre = 0;
    for (ServiceBulletin& s : d.Services) {
        // Numbers without gaps: rows with stored orders 3, 3 and 7 become 1/1, 1/2 and 2/1. Rows
        // of one order must be adjacent, so this comes after the sort. Equal orders stay equal,
        // which LireLibelleRegroupement needs.
        if (s.Ordre != precedent) {
            precedent = s.Ordre;
            ++ordre;
            sousOrdre = 0;
        }
        s.Ordre = ordre;
        s.SousOrdre = ++sousOrdre;
    }
}

// Fills the averages, rank, evolution, hours and points of the whole card. It reads the finished
// rows, so it must follow ConstruireLignesBulletin, and it expects the figures reset by
// CreerTablesBulletin.
void CalculerMoyennesGeneralesBulletin(TDonneesBulletin& d, const Bulletin& modele) {
    if (d.Eleve) {
        // the year's general average walks every period of every service: only for a card that shows it
        if (d.Colonnes & kColBulletinAnnuelle)
            d.MoyenneGeneraleAnnuelle = MoyenneGeneraleEleveAnnee(d.Contexte, d.Eleve, 0, d.Classe).Ponderee;
        // The recalls are computed even when the template does not show them, because the
        // evolution below compares with them.
        for (int r = 1; r <= 2; ++r) {
            const uint32_t p = PeriodeRappel(d.Periode, r);
            if (!p) continue;
            d.RappelsGeneraux[size_t(r - 1)] = MoyenneGeneraleEleve(ContexteCalculPeriode(d.Contexte, 2, p), d.Eleve, 0, d.Classe).Ponderee;
        }
        d.MoyenneGeneraleEleve = MoyenneGeneraleEleve(d.Contexte, d.Eleve, 0, d.Classe).Ponderee;
    }
    const FiguresClasse fc = FiguresGenerales(d.Contexte, d.Classe, 0);
    d.MoyenneGeneraleClasse = fc.Classe.Ponderee;
    bool une = false;
    for (const FigureEleve& e : fc.Eleves) {
        const TNote m = e.Moyennes.Ponderee;
        // Pupils without a numeric general average do not count for the extremes, which keep the
        // code for no value if nobody has one.
        if (!NoteEstNumerique(m)) continue;
        if (!une || m < d.MoyenneGeneraleBasse) d.MoyenneGeneraleBasse = m;
        if (!une || m > d.MoyenneGeneraleHaute) d.MoyenneGeneraleHaute = m;
        une = true;
    }
    // The pupil's own average must be known by now, as the rank is found by looking it up in the
    // class's figures.
    if (d.Eleve) d.RangGeneral = RangDansFigures(fc, d.MoyenneGeneraleEleve);
    if (d.Eleve && d.EvolutionAffichee) {
        // The period just before: the first recall in periods 2 and 5, the second one in period 3,
        // where the first is that of period 1.
        const TNote precedente = (d.Periode == 2 || d.Periode == 5) ? d.RappelsGeneraux[0] : d.RappelsGeneraux[1];
        d.EvolutionGenerale = EvolutionMoyenneGenerale(d.Classe, d.Periode, d.MoyenneGeneraleEleve, precedente,
                                                       d.MoyenneGeneraleClasse, d.EvolutionAutomatique);
    }
    // Adds the hours of main lines alone; the sub-services' hours are left out of the total.
    d.Heures = 0;
    if (modele.HeuresHebdomadaires)
        for (const ServiceBulletin& s : d.Services)
            if (!s.Lignes.empty()) d.Heures += s.Lignes[0].Heures;
    // Codes such as the absence of points must be skipped, since adding one as a number would
    // falsify the total.
    d.TotalPoints = 0;
    if (d.PointsAffiches)
        for (const ServiceBulletin& s : d.Services)
            for (const LigneNotesBulletin& l : s.Lignes)
                if (!NoteCumulEstCode(l.Points)) d.TotalPoints = NoteCumulAdditionner(d.TotalPoints, l.Points);
}

// Builds the set of columns as one bit each. A template option is not enough for some of them:
// they also need a pupil, or a period that has earlier ones to recall.
void CalculerColonnesBulletin(TDonneesBulletin& d, const Bulletin& m) {
    const bool eleve = d.Eleve != 0;
    const int rang = RangPeriode(d.Periode);
    int32_t c = kColBulletinService;
    if (eleve && m.MoyenneClasse) c |= kColBulletinClasse;
    if (eleve && m.MoyenneAnnuelle && rang > 0) c |= kColBulletinAnnuelle;
    if (m.Coefficients) c |= kColBulletinCoefficient;
    if (m.NombreNotes) c |= kColBulletinDevoirs;
    if (m.HeuresHebdomadaires) c |= kColBulletinHeures;
    if (eleve && m.Rang) c |= kColBulletinRang;
    // A class card has this column whatever the option, because its rows hold the class average
    // there.
    if (m.MoyenneEleve || !eleve) c |= kColBulletinEleve;
    if (eleve && m.PointsObtenus) c |= kColBulletinPoints;
    // Periods that have an earlier one in their scheme; without it neither an evolution nor a
    // recall has anything to show.
    if (eleve && (d.Periode == 2 || d.Periode == 3 || d.Periode == 5)) {
        if (m.Evolution) c |= kColBulletinEvolution;
        if (m.MoyennesPeriodesPrecedentes) c |= kColBulletinRappel1;
    }
    // Only a third period has two earlier ones.
    if (eleve && d.Periode == 3 && m.MoyennesPeriodesPrecedentes) c |= kColBulletinRappel2;
    if (m.MoyennesExtremes) c |= kColBulletinBasse | kColBulletinHaute;
    // A class card has a single appraisal column, the first, whatever the template says.
    if (!eleve || m.Professeurs[0].Affichee) c |= kColBulletinAppreciation1;
    if (eleve && m.NombreRubriquesProfesseurs >= 2 && m.Professeurs[1].Affichee) c |= kColBulletinAppreciation2;
    if (eleve && m.NombreRubriquesProfesseurs >= 3 && m.Professeurs[2].Affichee) c |= kColBulletinAppreciation3;
    d.Colonnes = c;
}

void ChargerCoefficientsPeriodes(TDonneesBulletin& d, const Bulletin& m) {
    d.CoefficientsDifferents = 0;
    // 256 is a coefficient of 1.00: periods whose coefficient is not read weigh the same.
    d.CoefficientsPeriodes = {256, 256, 256};
    // The real coefficients are read just for the last period of a scheme, and only when the card
    // recalls the earlier ones.
    if (!m.MoyennesPeriodesPrecedentes || (d.Periode != 3 && d.Periode != 5)) return;
    // Trimesters fill the three slots and semesters the first two, period 4 in slot 0. Semesters
    // weighing 1 and 2 give 256, 512, 256 and set the flag for different coefficients.
    if (d.Periode == 3)
        for (uint32_t p = 1; p <= 3; ++p) d.CoefficientsPeriodes[p - 1] = RecupererCoefficientPeriodeClasse(d.Classe, p);
    else
        for (uint32_t p = 4; p <= 5; ++p) d.CoefficientsPeriodes[p - 4] = RecupererCoefficientPeriodeClasse(d.Classe, p);
    // For semesters the third slot still holds its default and must stay out of the comparison.
    const size_t n = d.Periode == 3 ? 3 : 2;
    for (size_t i = 1; i < n; ++i)
        if (d.CoefficientsPeriodes[i] != d.CoefficientsPeriodes[0]) d.CoefficientsDifferents = 1;
}

// The counting calls take no pupil or class number: they work on the tables' current records, so
// this relies on the cursors that Commencer has placed.
void ZoneAbsences(TDonneesBulletin& d, const Bulletin& m, bool eleve) {
    d.DemiJourneesAbsence = d.DemiJourneesInjustifiees = 0;
    d.Retards = d.CoursManques = d.Punitions = d.Sanctions = 0;
    const bool zone = m.AbsencesEntete || m.AbsencesVieScolaire || m.AbsencesNonJustifieesEntete ||
                      m.AbsencesNonJustifieesVieScolaire || m.RetardsEntete || m.RetardsVieScolaire ||
                      m.CoursManquesEntete || m.CoursManquesVieScolaire || m.Punitions || m.Sanctions;
    // Counting reads the absences, so it is skipped when the template shows nothing of this zone;
    // the counts then stay at 0.
    if (!zone) return;
    double debut = 0, fin = 0;
    CalculerDatesPeriodeClasse(d.Classe, d.Contexte.Periodes.Selection, debut, fin);
    // A period without dates for this class leaves all the counts at 0.
    if (debut <= 0 || fin <= 0) return;
    const bool detail = m.AbsencesNonJustifieesEntete || m.AbsencesNonJustifieesVieScolaire;
    const bool cours = m.CoursManquesEntete || m.CoursManquesVieScolaire;
    d.DemiJourneesAbsence = eleve ? CompterAbsencesEleveEntreDates(false, debut, fin)
                                  : CompterAbsencesClasseEntreDates(false, debut, fin);
    if (detail) {
        const float justifiees = eleve ? CompterAbsencesEleveEntreDates(true, debut, fin)
                                       : CompterAbsencesClasseEntreDates(true, debut, fin);
        // What is left once the receivable absences are taken off: 6.5 half-days with 4 receivable
        // leave 2.5. The floor keeps a rounding difference between the two sums from giving a
        // negative count.
        d.DemiJourneesInjustifiees = std::max(0.0f, d.DemiJourneesAbsence - justifiees);
    }
    d.Retards = int32_t(eleve ? CompterRetardsEleveEntreDates(debut, fin) : CompterRetardsClasseEntreDates(debut, fin));
    if (cours)
        d.CoursManques = int32_t(eleve ? CompterCoursManquesEleveEntreDates(debut, fin)
                                       : CompterCoursManquesClasseEntreDates(debut, fin));
    d.Punitions = int32_t(eleve ? EleveCompterPunitions(debut, fin) : ClasseCompterPunitions(debut, fin));
    d.Sanctions = int32_t(eleve ? EleveCompterSanctions(debut, fin) : ClasseCompterSanctions(debut, fin));
}

// Masking and the teacher factor g of the display flags.
uint8_t Masquage(TDonneesBulletin& d) {
    const uint32_t prof = ProfesseurConnecteNumeroDonneesBulletin();
    d.MasquerAutres = 0;
    // With no teacher to restrict, nothing is masked and the factor is 1, so the template's
    // options apply unchanged.
    if (!prof) return 1;
    if (StockageAllerAuRecord(UniteClasses().Table(), d.Classe)) {
        const Classe& c = ClasseCourante();
        // The class's two head teachers see every appraisal; another teacher needs the right to,
        // or the other teachers' texts are replaced by LireLigneAppreciation.
        if (c.ProfPrincipal != prof && c.ProfPrincipal2 != prof)
            d.MasquerAutres = uint8_t(AutorisationProfVoirAppreciationsAutresProfs(prof, false) == 0);
    }
    // 0 for a teacher without the right to all absences; Affichages then turns off the flags that
    // it combines with this factor.
    return uint8_t(AutorisationProfConsulterToutesAbsences(prof) != 0);
}

// Translates the template's options into the flags the display reads by number. Flags that make
// sense for a pupil alone are 0 on a class card, and some also need the factor returned by
// Masquage, so that must be called first.
void Affichages(TDonneesBulletin& d, const Bulletin& m, uint8_t g) {
    const bool e = d.Eleve != 0;
    auto o = [&](size_t n) { return OctetModele(m, n); };
    auto& a = d.Affichages;
    a.fill(0);
    a[0] = e ? o(1374) : 0;
    a[1] = o(1375);
    a[2] = e ? o(1376) : 0;
    a[3] = e ? o(1398) : 0;
    a[4] = uint8_t(o(1377) && g);
    a[5] = uint8_t(o(1381) && g);
    a[6] = e ? o(1387) : 0;
    a[7] = e ? uint8_t(o(1388) && g) : 0;
    for (size_t i = 0; i < 4; ++i) a[8 + i] = o(1389 + i);
    // Carries the rank of the period and not a mere yes: period 5 gives 2, and a period outside
    // both schemes gives 0.
    a[12] = o(1393) ? uint8_t(RangPeriode(d.Periode)) : 0;
    for (size_t i = 0; i < 3; ++i) a[13 + i] = e ? o(1394 + i) : 0;
    a[16] = uint8_t(o(1378) && g);
    a[17] = uint8_t(o(1382) && g);
    a[18] = e ? uint8_t(o(1612) && g) : 0;
    a[19] = e ? uint8_t(o(1614) && g) : 0;
    // Tells whether at least one option of the group is on, without the teacher factor; a class
    // card looks at two of them.
    a[20] = e ? uint8_t(o(1378) || o(1382) || o(1354) || o(1612) || o(1614)) : uint8_t(o(1378) || o(1382));
    a[21] = o(1372);
    // TexteCoursManquesBulletin returns nothing when this flag is 0.
    a[22] = uint8_t(o(1385) || o(1386));
    // TexteAbsencesInjustifiees returns nothing when this flag is 0.
    a[23] = uint8_t(o(1379) || o(1380));
    a[24] = e ? o(1369) : 0;
    a[25] = e ? o(1397) : 0;
}

// Searches for the general appraisal of one kind and leaves the cursor on it. The record number
// comes back through the parameter, 0 if there is none.
std::vector<std::string> LignesAppreciationGenerale(TDonneesBulletin& d, uint8_t genre, uint32_t& record) {
    record = 0;
    // One empty line rather than no line, so that the row exists on the card and has a height.
    if (!AppreciationGeneraleTrouver(d.Eleve, genre, d.Classe, d.Periode)) return {""};
    record = NumeroCourant(UniteAppreciations());
    const std::string texte = AppreciationCourante().Texte.Texte();
    if (d.Envelopper) return d.Envelopper(texte, 0);
    // Without a wrapper the text stays in one piece, line breaks included, unlike the services'
    // appraisals, which are split at them.
    return {texte};
}

// Kinds 1 and 2 take the four ranks of the family's requests, 3 and 4 one row.
void ConstruireLignesOrientation(TDonneesBulletin& d) {
    d.Orientations.clear();
    for (uint8_t genre = 1; genre <= 4; ++genre) {
        // The kind is used directly as the index, so slot 0 of the headings gives no row here.
        if (!d.RubriquesOrientation[genre].Affichee) continue;
        for (int32_t rang = 1; rang <= (genre <= 2 ? 4 : 1); ++rang) {
            // A rank the pupil has not filled still gets its row, with the kind and rank set, so
            // the number of rows depends on the headings and not on the requests.
            OrientationBulletin o;
            o.Genre = genre;
            o.Rang = rang;
            if (d.Eleve && OrientationsEleveTrouver(d.Eleve, uint32_t(rang), genre)) {
                const OrientationEleve& e = OrientationEleveCourante();
                o.Record = NumeroCourant(UniteOrientationsEleve());
                o.Orientation = e.Orientation;
                o.Specialite = e.Specialite;
                o.Option = e.Option;
                o.Commentaire = e.Commentaire;
                o.Avis = e.Avis;
                if (e.Commentaire) o.TexteCommentaire = OrientationDonnees.TexteCommentaire(e.Commentaire);
            }
            o.Lignes = d.Envelopper ? d.Envelopper(o.TexteCommentaire, kColonneOrientation)
                                    : std::vector<std::string>{o.TexteCommentaire};
            // At least one line high, even if the wrapper returns nothing for an empty comment.
            o.Hauteur = int32_t(std::max<size_t>(o.Lignes.size(), 1));
            d.Orientations.push_back(std::move(o));
        }
    }
}

// Rows come in a fixed order: kinds 1 to 6, then 7 for school life, and hidden kinds take no
// place. With kinds 1, 4 and 7 shown, their ranks for LireLigneAppreciationGenerale are 0, 1 and
// 2.
void ConstruireAppreciationsGenerales(TDonneesBulletin& d) {
    d.AppreciationsGenerales.clear();
    auto ajouter = [&](uint8_t genre, uint8_t modifiable) {
        AppreciationGeneraleBulletin a;
        a.Genre = genre;
        a.Lignes = LignesAppreciationGenerale(d, genre, a.Record);
        a.Hauteur = int32_t(std::max<size_t>(a.Lignes.size(), 1));
        a.Modifiable = modifiable;
        d.AppreciationsGenerales.push_back(std::move(a));
    };
    // Kinds start at 1 and their headings at slot 0, hence the shift. The right to enter is asked
    // with service 0, which stands for a general appraisal.
    for (uint8_t k = 1; k <= 6; ++k)
        if (d.GenresAppreciationGenerale[k - 1].Affichee) ajouter(k, uint8_t(DroitSaisieAppreciationBulletin(d.Eleve, d.Classe, 0, k)));
    if (d.VieScolaire.Affichee) ajouter(7, uint8_t(DroitSaisieAppreciationBulletin(d.Eleve, d.Classe, 0, 7)));
    ConstruireLignesOrientation(d);
}

// Bit p stands for period p: a set of 10 (binary 1010) holds periods 1 and 3. A number of 16 or
// more is outside the 16 bits and is refused before the shift.
bool PeriodeDansEnsemble(uint16_t ensemble, uint32_t periode) { return periode < 16 && (ensemble >> periode) & 1; }

// Steps shared by both cards: the template, class and pupil, the absence zone, the columns.
bool Commencer(TDonneesBulletin& d, const ContexteCalcul& contexte, uint32_t classe, uint32_t eleve, bool pourImpression,
               Bulletin& modele) {
    // The reset comes first, so that a failure below leaves an empty card and not the rows of the
    // previous one.
    CreerTablesBulletin(d);
    d.Motif.clear();
    d.Contexte = contexte;
    d.Periode = contexte.Periodes.PeriodeAffichee;
    if (!StockageAllerAuRecord(UniteClasses().Table(), classe)) {
        d.Motif = TraduireCle("TvlAffBulletinSansMaquette");
        return false;
    }
    if (eleve && !StockageAllerAuRecord(UniteEleves().Table(), eleve)) {
        d.Motif = TraduireCle("TvlAffBulletinSansService");
        return false;
    }
    // The template depends on the class and the period; 0, or a record that cannot be reached,
    // ends the preparation with the same reason as an unknown class.
    d.Bulletin = RecupererBulletinPeriodeDeClasse(classe, d.Periode);
    if (!d.Bulletin || !StockageAllerAuRecord(UniteBulletins().Table(), d.Bulletin)) {
        d.Motif = TraduireCle("TvlAffBulletinSansMaquette");
        return false;
    }
    // Copied into the caller's record because the templates cursor may move before the last option
    // is read.
    modele = BulletinCourant();
    // The class and pupil must be set before the steps below, which read them from the card.
    d.Classe = classe;
    d.Eleve = eleve;
    d.GenreNotation = LireGenreNotationClasse(classe);
    ChargerCoefficientsPeriodes(d, modele);
    ZoneAbsences(d, modele, eleve != 0);
    d.PourImpression = uint8_t(pourImpression);
    CalculerColonnesBulletin(d, modele);
    return true;
}

void CopierRubriquesModele(TDonneesBulletin& d, const Bulletin& m) {
    d.Titre1 = m.FonctionSignataire.Texte();
    d.Titre2 = m.NomEntete.Texte();
    d.EvolutionAffichee = m.Evolution;
    d.EvolutionAutomatique = m.ReferenceEvolution;
    d.PointsAffiches = m.PointsObtenus;
    d.ImprimerPhoto = m.Photo;
    for (size_t i = 0; i < 3; ++i) {
        d.RubriquesAppreciation[i].Titre = m.Professeurs[i].Libelle.Texte();
        // The template's number of columns comes first: with a number of 2, a third column marked
        // as shown stays hidden.
        d.RubriquesAppreciation[i].Affichee = uint8_t(int(i) < m.NombreRubriquesProfesseurs && m.Professeurs[i].Affichee);
        d.RubriquesAppreciation[i].Periodes = m.Professeurs[i].EnsemblePeriodes();
    }
    for (size_t k = 0; k < 6; ++k) {
        auto& g = d.GenresAppreciationGenerale[k];
        g.Titre = m.Pied[k].Libelle.Texte();
        g.Periodes = m.Pied[k].EnsemblePeriodes();
        g.Affichee = m.Pied[k].Affichee;
        // Kinds 4 to 6 are also hidden in periods outside their set; kinds 1 to 3 keep the set
        // without being filtered by it here.
        if (k >= 3 && !PeriodeDansEnsemble(g.Periodes, d.Periode)) g.Affichee = 0;
    }
    const uint32_t prof = ProfesseurConnecteNumeroDonneesBulletin();
    // One right governs all three certificates; it is granted when no teacher has to be
    // restricted.
    const uint8_t active = uint8_t(prof == 0 || AutorisationProfSaisirB2i(prof) != 0);
    // The titles and periods are references and pointers into the template, so this table must not
    // outlive the record it reads.
    const struct {
        const ShortString<127>& Titre;
        uint8_t Affichee;
        const uint8_t* Periodes;
    } attestations[3] = {{m.LibelleASSR, m.ASSR, m.PeriodesASSR}, {m.LibelleB2I, m.B2I, m.PeriodesB2I},
                         {m.LibelleAFPS, m.AFPS, m.PeriodesAFPS}};
    for (size_t i = 0; i < 3; ++i) {
        d.Attestations[i].Titre = attestations[i].Titre.Texte();
        d.Attestations[i].Affichee = attestations[i].Affichee;
        // The first byte is the low half: bytes 2 and 1 give 2 + 256 = 258. Putting the value
        // together byte by byte needs no alignment.
        d.Attestations[i].Valeur = int16_t(attestations[i].Periodes[0] | attestations[i].Periodes[1] << 8);
        d.Attestations[i].Active = active;
    }
    if (StockageAllerAuRecord(UniteClasses().Table(), d.Classe)) {
        const Classe& c = ClasseCourante();
        const int rang = RangPeriode(d.Periode);
        // The three slots are the class's level, the council date and the report card date, the
        // dates as whole days, 0 for none.
        d.DonneesClasse = {int32_t(c.Niveau), 0, 0};
        if (rang > 0) {
            // The dates are stored by rank in the scheme, so the second semester (period 5, rank
            // 2) reads the same slot as the second trimester.
            d.DonneesClasse[1] = JoursEntiers(c.DatesConseil[rang - 1]);
            d.DonneesClasse[2] = JoursEntiers(c.DatesBulletins[rang - 1]);
        }
    }
    for (size_t k = 0; k < d.RubriquesOrientation.size(); ++k) {
        d.RubriquesOrientation[k].Titre = LibelleZoneOrientation(int(k));
        // Needs a pupil, the template's option and a period to which the heading applies; a class
        // card therefore shows none.
        d.RubriquesOrientation[k].Affichee =
            uint8_t(d.Eleve && m.Orientations[k] && OrientationVisiblePourPeriode(d.Periode, int(k)));
    }
    d.VieScolaire.Titre = m.Pied[6].Libelle.Texte();
    d.VieScolaire.Affichee = m.Pied[6].Affichee;
    d.VieScolaire.Periodes = m.Pied[6].EnsemblePeriodes();
}

// Counts over the places from de up to but not including a: 3 and 6 cover kinds 4 to 6.
int32_t CompterAffichees(const auto& rubriques, size_t de, size_t a) {
    int32_t n = 0;
    for (size_t i = de; i < a; ++i) n += rubriques[i].Affichee ? 1 : 0;
    return n;
}

} // namespace

// Empties the rows and the computed figures but leaves the headings, the class, the period and
// Motif alone. Every preparation begins with it, and LibererBulletin uses it too.
void CreerTablesBulletin(TDonneesBulletin& d) {
    d.Services.clear();
    d.AppreciationsGenerales.clear();
    d.Orientations.clear();
    d.Photo.clear();
    // No row is chosen: the line readers return an empty result until AllerLigneBulletin gives a
    // valid rank.
    d.RangCourant = -1;
    d.LigneCourante = 0;
    d.Heures = 0;
    // The code for no value and not 0, which would be shown as a mark.
    d.MoyenneGeneraleAnnuelle = d.MoyenneGeneraleEleve = d.MoyenneGeneraleClasse = kNoteSansValeur;
    d.MoyenneGeneraleBasse = d.MoyenneGeneraleHaute = kNoteSansValeur;
    d.RappelsGeneraux = {kNoteSansValeur, kNoteSansValeur};
    d.EvolutionGenerale = 0;
    d.RangGeneral = 0;
    d.TotalPoints = 0;
}

bool DroitSaisieAppreciationBulletin(uint32_t eleve, uint32_t classe, uint32_t service, int32_t genre) {
    // Kind 7 is settled before any other right: it can be entered in modification mode when no
    // teacher is connected, whatever the card's own right says.
    if (service == 0 && genre == 7) return ProfesseurConnecte == 0 && AdministrationDonnees.ModeModification();
    const bool carte = eleve ? AdministrationDonnees.SaisieAppreciationsBulletinEleve(eleve)
                             : AdministrationDonnees.SaisieAppreciationsBulletinClasse(classe);
    // The card's right is a condition for everything below; the further rights narrow it and
    // cannot replace it.
    if (!carte) return false;
    // Kinds 1 to 3 need the council's right as well; for the other general kinds the card's right
    // is enough.
    if (service == 0) return genre < 1 || genre > 3 || AdministrationDonnees.SaisieAppreciationsConseil();
    // the default teacher stands for no teacher: the card's right is his
    return ProfesseurConnecte <= 1 || ServiceEstDuProfesseurDe(service, ProfesseurConnecte) ||
           AdministrationDonnees.ModifAppreciationsAutresProfesseurs();
}

void LibererBulletin(TDonneesBulletin& d) {
    CreerTablesBulletin(d);
}

// Same preparation, with the calculation context currently displayed.
bool PreparerBulletinEleve(TDonneesBulletin& d, uint32_t eleve, uint32_t classe, bool pourImpression) {
    return PreparerBulletinEleve(d, ContexteCalculAffiche(), eleve, classe, pourImpression);
}

bool PreparerBulletinEleve(TDonneesBulletin& d, const ContexteCalcul& contexte, uint32_t eleve, uint32_t classe,
                           bool pourImpression) {
    // Both guards come before the first cursor move and the first figures, and cover every return
    // below.
    GardeCurseursBulletin curseurs;
    GardeFiguresClasses figures;
    Bulletin modele{};
    // On failure Motif holds the reason to show and the card has no rows.
    if (!Commencer(d, contexte, classe, eleve, pourImpression, modele)) return false;
    // Has to come before Affichages, which takes the factor, and after Commencer, which sets the
    // class it looks at.
    const uint8_t g = Masquage(d);
    CopierRubriquesModele(d, modele);
    // A printed card names the pupil's level beside each certificate.
    if (d.PourImpression && StockageAllerAuRecord(UniteEleves().Table(), eleve)) {
        // The readers work on the current pupil, hence the cursor move above, and must stay in the
        // order of the certificates set by CopierRubriquesModele.
        void (*const niveaux[3])(std::string&) = {LireNiveauASSREleveCourant, LireNiveauB2IEleveCourant, LireAFPSEleveCourant};
        for (size_t i = 0; i < 3; ++i) {
            std::string niveau;
            niveaux[i](niveau);
            d.Attestations[i].Titre += ": " + niveau;
        }
    }
    // These counts are needed by ConstruireLignesBulletin, which takes from the first one both the
    // columns to load and the length limit.
    d.ColonnesAppreciation = CompterAffichees(d.RubriquesAppreciation, 0, 3);
    d.LignesConseil = CompterAffichees(d.GenresAppreciationGenerale, 0, 3);
    d.LignesCommentaires = CompterAffichees(d.GenresAppreciationGenerale, 3, 6);
    d.GenresOrientation = CompterAffichees(d.RubriquesOrientation, 0, d.RubriquesOrientation.size());
    Affichages(d, modele, g);
    ConstruireLignesBulletin(d, modele);
    if (d.Services.empty()) {
        d.Motif = TraduireCle("TvlAffBulletinSansService");
        // The reset does not touch Motif, so the reason set just above survives it.
        CreerTablesBulletin(d);
        return false;
    }
    CalculerMoyennesGeneralesBulletin(d, modele);
    NumeroterServicesBulletin(d);
    ConstruireAppreciationsGenerales(d);
    // The photo is fetched for a printout whose template asks for it; otherwise it remains empty.
    if (d.PourImpression && d.ImprimerPhoto) d.Photo = PersonnesDonnees.PhotoEleveJPEG(eleve);
    return true;
}

bool PreparerBulletinClasse(TDonneesBulletin& d, const ContexteCalcul& contexte, uint32_t classe, bool pourImpression,
                            bool vierge) {
    GardeCurseursBulletin curseurs;
    GardeFiguresClasses figures;
    Bulletin modele{};
    // Pupil 0 is what makes it a class card: every later step tests d.Eleve.
    if (!Commencer(d, contexte, classe, 0, pourImpression, modele)) return false;
    const uint8_t g = Masquage(d);
    CopierRubriquesModele(d, modele);
    // A blank card keeps the template's headings, as a pupil's card would have them. Otherwise
    // they are replaced by one appraisal column and one council row, both with class titles.
    if (vierge) {
        d.ColonnesAppreciation = CompterAffichees(d.RubriquesAppreciation, 0, 3);
        d.LignesConseil = CompterAffichees(d.GenresAppreciationGenerale, 0, 3);
        d.LignesCommentaires = CompterAffichees(d.GenresAppreciationGenerale, 3, 6);
    } else {
        d.RubriquesAppreciation[0].Titre = TraduireCle("TvlAffBulletinAppreciationsGeneralesClasse");
        d.RubriquesAppreciation[0].Affichee = 1;
        d.RubriquesAppreciation[1].Affichee = d.RubriquesAppreciation[2].Affichee = 0;
        d.GenresAppreciationGenerale[0].Titre = TraduireCle("TvlAffBulletinAvisGeneralClasse");
        d.GenresAppreciationGenerale[0].Affichee = 1;
        // An empty set of periods; the row is marked as shown directly, after the filter by period
        // has run.
        d.GenresAppreciationGenerale[0].Periodes = 0;
        for (size_t k = 1; k < 6; ++k) d.GenresAppreciationGenerale[k].Affichee = 0;
        d.ColonnesAppreciation = 1;
        d.LignesConseil = 1;
        d.LignesCommentaires = 0;
    }
    d.GenresOrientation = 0;
    Affichages(d, modele, g);
    ConstruireLignesBulletin(d, modele);
    CalculerMoyennesGeneralesBulletin(d, modele);
    // Cleared after the calculation, so LireMoyenneGeneraleClasse is blank on a class card while
    // the lowest and highest averages remain.
    d.MoyenneGeneraleClasse = kNoteSansValeur;
    NumeroterServicesBulletin(d);
    ConstruireAppreciationsGenerales(d);
    // Unlike a pupil's card, a class card with no service is not a failure.
    return true;
}

// Nothing is checked here: the readers test the rank and the line each time. LireLigneAppreciation
// uses the line kept here, while the readers that take a line number use their own.
void AllerLigneBulletin(TDonneesBulletin& d, int32_t n, int32_t rang) {
    d.RangCourant = rang;
    d.LigneCourante = n;
}

bool AllerLigneRegroupementService(const TDonneesBulletin& d, int32_t rang) {
    return rang >= 0 && size_t(rang) < d.Services.size() && d.Services[size_t(rang)].AvecLigneRegroupement;
}

// One line for each of the a sub-services, or none when they are hidden, or when their teachers
// differ and their names are not shown.
int32_t NombreLignesSousServices(int32_t a, const ServiceBulletin& s) {
    return (s.AfficherSousServices && !(s.ProfesseursDifferents && !s.AfficherSousMatieres)) ? a : 0;
}

// Height of the label: one line for the subject, one for the teacher if he is named there, and
// those of the sub-services, doubled when each names its teacher below. With 2 sub-services,
// differing teachers all shown and no responsible teacher or shared line: 0 + 2 + 1 = 3, then 3 +
// 2 = 5.
int32_t NombreLignesLibelleService(int32_t a, const ServiceBulletin& s) {
    const bool t = s.ProfesseursAffiches, S = s.AfficherSousServices, D = s.ProfesseursDifferents;
    const bool R = s.ProfesseurResponsable, L = s.AfficherEnseignantsSurMemeLigne;
    const int32_t e = int32_t(t && !(D && S && !R && !L)) + NombreLignesSousServices(a, s) + 1;
    if (D && t && (S || s.AfficherMoyennesSousServices) && s.AfficherEnseignantsSousServices &&
        !s.AfficherSousMatiereEtEnseignant && !L)
        return e + a;
    return e;
}

int32_t CompterColonnesAppreciation(const TDonneesBulletin& d) { return d.ColonnesAppreciation; }
int32_t CompterAppreciationsConseil(const TDonneesBulletin& d) { return d.LignesConseil; }
int32_t CompterCommentaires(const TDonneesBulletin& d) { return d.LignesCommentaires; }
int32_t CompterOrientations(const TDonneesBulletin& d) { return d.GenresOrientation; }
uint8_t VieScolaireAffichee(const TDonneesBulletin& d) { return d.VieScolaire.Affichee; }

// More columns leave less room for each: 210 characters for two, 180 for three, 255 in the other
// cases.
int32_t LongueurMaxAppreciation(const TDonneesBulletin& d) {
    const int32_t n = CompterColonnesAppreciation(d);
    return n == 2 ? 210 : n == 3 ? 180 : 255;
}

namespace {

// Null when no row is chosen or the line is outside it. Negative values are tested before the
// conversion to size_t, which would make them huge. The pointer is valid until the rows are
// rebuilt.
const LigneNotesBulletin* LigneCouranteN(const TDonneesBulletin& d, int32_t n) {
    if (d.RangCourant < 0 || size_t(d.RangCourant) >= d.Services.size()) return nullptr;
    const ServiceBulletin& s = d.Services[size_t(d.RangCourant)];
    if (n < 0 || size_t(n) >= s.Lignes.size()) return nullptr;
    return &s.Lignes[size_t(n)];
}

const ServiceBulletin* RangCourant(const TDonneesBulletin& d) {
    if (d.RangCourant < 0 || size_t(d.RangCourant) >= d.Services.size()) return nullptr;
    return &d.Services[size_t(d.RangCourant)];
}

std::string TexteNote(TNote n) {
    // Both codes for no value are shown as blank; annotations go on to NoteEnTexte like marks.
    if (n == kNoteSansValeur || n == kNoteSansValeurEncore) return "";
    return NoteEnTexte(n, true, false);
}

// An optional row whose pupil average is at most 10.00.
bool FacultatifSousDix(const TDonneesBulletin& d) {
    const ServiceBulletin* s = RangCourant(d);
    if (!s || !s->Facultatif || s->Lignes.empty()) return false;
    const TNote m = s->Lignes[0].MoyenneEleve;
    return NoteEstNumerique(m) && m <= kNoteDix;
}

std::string TexteMoyenneFacultative(const TDonneesBulletin& d, int32_t n, TNote m) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    if (!l) return "";
    // Not tested for null: the line was found, so the chosen row exists.
    const ServiceBulletin* s = RangCourant(d);
    // An optional average of ten or less does not count, which the main line shows by brackets, as
    // in "(08.50)"; a sub-service shows nothing.
    if (s->Facultatif && NoteEstNumerique(m) && m <= kNoteDix) return n == 0 ? "(" + TexteNote(m) + ")" : "";
    return TexteNote(m);
}

// "0.0" with the user's decimal separator.
std::string TexteUneDecimale(double v) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", v);
    std::string t = tampon;
    for (char& c : t)
        if (c == '.') c = SeparateurDecimal;
    return t;
}

// A count above zero follows its label; otherwise the label for none replaces both, or "0" stands
// alone when no label is wanted.
std::string TexteCompte(int32_t nombre, bool avecLibelle, const char* cle, const char* cleAucun) {
    if (nombre > 0) return avecLibelle ? TraduireCle(cle) + std::to_string(nombre) : std::to_string(nombre);
    return avecLibelle ? TraduireCle(cleAucun) : "0";
}

} // namespace

std::string LireTitreColonneAppreciation(const TDonneesBulletin& d, int i) {
    // Columns are numbered from 1, as in the other appraisal readers, and stored from 0.
    if (i < 1 || i > 3) return "";
    return d.RubriquesAppreciation[size_t(i - 1)].Titre;
}

std::string LireLigneAppreciation(const TDonneesBulletin& d, int colonne, int32_t n) {
    const ServiceBulletin* s = RangCourant(d);
    // The line comes from AllerLigneBulletin, because n here is the line of text within the
    // appraisal.
    const LigneNotesBulletin* l = LigneCouranteN(d, d.LigneCourante);
    if (!s || !l || colonne < 1 || colonne > 3) return "";
    const auto& lignes = l->Appreciations[size_t(colonne - 1)];
    if (n < 0 || size_t(n) >= lignes.size()) return "";
    const std::string& texte = lignes[size_t(n)];
    const uint32_t prof = ProfesseurConnecteNumeroDonneesBulletin();
    // A teacher reads the text if he is among those of the row, sub-services included. For the
    // others stars of the same length keep the layout without showing the words.
    if (d.MasquerAutres && prof &&
        std::find(s->Professeurs.begin(), s->Professeurs.end(), prof) == s->Professeurs.end())
        return std::string(texte.size(), '*');
    return texte;
}

// The rank counts the rows shown, not the kinds: it is the position given by
// ConstruireAppreciationsGenerales.
std::string LireLigneAppreciationGenerale(const TDonneesBulletin& d, int32_t rang, int32_t n) {
    if (rang < 0 || size_t(rang) >= d.AppreciationsGenerales.size()) return "";
    const auto& l = d.AppreciationsGenerales[size_t(rang)].Lignes;
    return n >= 0 && size_t(n) < l.size() ? l[size_t(n)] : "";
}

namespace {
const OrientationBulletin* OrientationDuRang(const TDonneesBulletin& d, int32_t rang) {
    if (rang < 0 || size_t(rang) >= d.Orientations.size()) return nullptr;
    return &d.Orientations[size_t(rang)];
}
} // namespace

// Reads one general appraisal again without rebuilding the card, for the pupil, class and period
// it holds. It runs outside a preparation, so it puts the appraisals cursor back itself.
std::vector<std::string> ChargerLignesAppreciationGenerale(TDonneesBulletin& d, uint32_t& record, int32_t& hauteur, uint8_t genre) {
    record = 0;
    hauteur = 1;
    TPositionSauvee p(UniteAppreciations().Table());
    std::vector<std::string> lignes = LignesAppreciationGenerale(d, genre, record);
    hauteur = int32_t(std::max<size_t>(lignes.size(), 1));
    return lignes;
}

std::string LireLigneOrientation(const TDonneesBulletin& d, int32_t rang, int32_t n) {
    const OrientationBulletin* o = OrientationDuRang(d, rang);
    if (!o || n < 0) return "";
    if (n == 0) return o->TexteCommentaire;
    return size_t(n) <= o->Lignes.size() ? o->Lignes[size_t(n - 1)] : "";
}

std::string LireLibelleOrientation(const TDonneesBulletin& d, int32_t rang) {
    const OrientationBulletin* o = OrientationDuRang(d, rang);
    // Number 0 means no orientation chosen and is not looked up.
    return o && o->Orientation ? OrientationDonnees.LibelleOrientation(o->Orientation) : "";
}

std::string LireLibelleSpecialite(const TDonneesBulletin& d, int32_t rang) {
    const OrientationBulletin* o = OrientationDuRang(d, rang);
    return o && o->Specialite ? OrientationDonnees.LibelleSpecialite(o->Specialite) : "";
}

std::string LireTexteOrientation(const TDonneesBulletin& d, int32_t rang) {
    const OrientationBulletin* o = OrientationDuRang(d, rang);
    return o ? o->TexteCommentaire : "";
}

std::string LireAvisOrientation(const TDonneesBulletin& d, int32_t rang, bool long_) {
    const OrientationBulletin* o = OrientationDuRang(d, rang);
    std::string texte;
    // A rank without a record has no opinion to put into words, so the text stays empty.
    if (!o || !o->Record) return texte;
    if (long_) TexteAvisOrientation(o->Avis, texte);
    else TexteAvisOrientationCourt(o->Avis, texte);
    return texte;
}

std::string LireNomClasseBulletin(const TDonneesBulletin& d) {
    TPositionSauvee p(UniteClasses().Table());
    if (!StockageAllerAuRecord(UniteClasses().Table(), d.Classe)) return "";
    // The returned string is built before the saved position is destroyed, so the name is read
    // while the cursor is still on the class.
    return ClasseCourante().Nom.Texte();
}

std::string LireLibelleLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    if (!l) return "";
    TPositionSauvee ps(UniteServices().Table());
    TPositionSauvee pm(UniteMatieres().Table());
    TPositionSauvee pss(UniteSousMatieres().Table());
    if (l->SousService) {
        // A sub-service's Matiere is a number in the sub-subjects table, so it is reached through
        // the service record.
        if (!ServiceSurRecord(l->Ligne) || !StockageAllerAuRecord(UniteSousMatieres().Table(), ServiceCourant().Matiere))
            return "";
        return SousMatiereCourante().Libelle.Texte();
    }
    // A main line already holds its subject as target, and the service need not be read.
    if (!StockageAllerAuRecord(UniteMatieres().Table(), l->Cible)) return "";
    return MatiereCourante().Libelle.Texte();
}

std::string LireLibelleMatiereBulletin(const TDonneesBulletin& d, bool long_) {
    const ServiceBulletin* s = RangCourant(d);
    if (!s) return "";
    TPositionSauvee pm(UniteMatieres().Table());
    if (!StockageAllerAuRecord(UniteMatieres().Table(), s->Matiere)) return "";
    const Matiere& m = MatiereCourante();
    std::string l = m.LibelleLong.Texte();
    // A long label made of spaces counts as empty, and the short one is used in its place.
    const bool vide = l.find_first_not_of(' ') == std::string::npos;
    return long_ && !vide ? l : m.Libelle.Texte();
}

std::string LireLibelleRegroupement(const TDonneesBulletin& d, bool avecMoyenne) {
    const ServiceBulletin* s = RangCourant(d);
    if (!s || !s->Regroupement) return "";
    TPositionSauvee p(UniteSurMatieres().Table());
    if (!StockageAllerAuRecord(UniteSurMatieres().Table(), s->Regroupement)) return "";
    std::string texte = SurMatiereCourante().Libelle.Texte();
    if (avecMoyenne && s->MoyenneRegroupementAffichee) {
        // The average sits on one row of the grouping, perhaps not the chosen one, so it is
        // searched for among the rows of the same order. If none carries it, the label is returned
        // alone.
        for (const ServiceBulletin& autre : d.Services)
            if (autre.AvecLigneRegroupement && autre.Ordre == s->Ordre)
                return texte + " " + TexteNote(autre.LigneRegroupement.MoyenneEleve);
    }
    return texte;
}

std::string LireEvolutionLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    std::string texte;
    if (l) EvolutionEnTexte(l->Evolution, texte);
    return texte;
}

std::string LireEvolutionGenerale(const TDonneesBulletin& d) {
    std::string texte;
    EvolutionEnTexte(d.EvolutionGenerale, texte);
    return texte;
}

bool LigneNonSelectionnee(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    return l && l->NonSelectionnee;
}

std::string LireEnseignantsService(const TDonneesBulletin& d) {
    const ServiceBulletin* s = RangCourant(d);
    if (!s) return "";
    TPositionSauvee p(UniteProfesseurs().Table());
    std::string texte;
    for (uint32_t prof : s->Professeurs)
        if (StockageAllerAuRecord(UniteProfesseurs().Table(), prof)) texte += FormaterNomPrenomProfesseurCourant(true, false) + " ";
    return texte;
}

std::string LireMoyenneEleveLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    return l ? TexteMoyenneFacultative(d, n, l->MoyenneEleve) : "";
}
std::string LireMoyenneAnnuelleLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    return l ? TexteMoyenneFacultative(d, n, l->MoyenneAnnuelle) : "";
}
std::string LireRappelLigne(const TDonneesBulletin& d, int32_t n, int rappel) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    if (!l || rappel < 1 || rappel > 2) return "";
    return TexteMoyenneFacultative(d, n, l->Rappels[size_t(rappel - 1)]);
}
std::string LireMoyenneClasseLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    // When the optional average does not count, the class figures beside it are blank as well; the
    // same test applies to the lowest and highest averages below.
    return l && !FacultatifSousDix(d) ? TexteNote(l->MoyenneClasse) : "";
}
std::string LireMoyenneBasseLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    return l && !FacultatifSousDix(d) ? TexteNote(l->MoyenneBasse) : "";
}
std::string LireMoyenneHauteLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    return l && !FacultatifSousDix(d) ? TexteNote(l->MoyenneHaute) : "";
}

std::string LirePointsLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    if (!l) return "";
    // Codes fit a mark value, so the narrowing is limited to them; real points can exceed it and
    // take the path below.
    if (NoteCumulEstCode(l->Points)) return TexteNote(TNote(l->Points));
    return TexteUneDecimale(NoteCumulEnReel(l->Points));
}

std::string LireCoefficientLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    // The coefficient in 1/256 is handed to the mark formatter as it is, with no division.
    return l ? MoyenneEnTexte(TNote(l->Coefficient), true) : "";
}

std::string LireNombreDevoirsLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    // A service without tests shows nothing rather than "0/0".
    if (!l || l->NombreDevoirs == 0) return "";
    // A pupil's card tells how many of the tests concern him, such as "3/5"; a class card gives
    // the number of tests alone.
    if (d.Eleve) return std::to_string(l->NombreNotes) + "/" + std::to_string(l->NombreDevoirs);
    return std::to_string(l->NombreDevoirs);
}

std::string LireRangLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    return l && l->Rang ? std::to_string(l->Rang) : "";
}

// The colour is 0 for a line that is selected, and also for one that does not exist.
uint32_t CouleurLigneBulletin(const TDonneesBulletin& d, int32_t n) { return LigneNonSelectionnee(d, n) ? kCouleurLigneNonSelectionnee : 0; }

std::string LireHeuresLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    // Heures is a number of places, turned into a duration below; 0 is shown as blank.
    if (!l || l->Heures == 0) return "";
    std::string texte;
    FormaterDureeDePlaces(l->Heures, texte);
    return texte;
}

std::string LireEnseignantLigne(const TDonneesBulletin& d, int32_t n) {
    const LigneNotesBulletin* l = LigneCouranteN(d, n);
    if (!l || !l->Professeur) return "";
    TPositionSauvee p(UniteProfesseurs().Table());
    if (!StockageAllerAuRecord(UniteProfesseurs().Table(), l->Professeur)) return "";
    std::string civilite = LireCiviliteProfesseurCourant();
    // The title is padded to 21 characters so that the names start at the same place, and the name
    // is cut at 51: with "M." 19 spaces are added.
    if (civilite.size() < 21) civilite.append(21 - civilite.size(), ' ');
    return civilite + ProfesseurCourant().Nom.Texte().substr(0, 51);
}

std::string LireMoyenneGeneraleEleve(const TDonneesBulletin& d) { return TexteNote(d.MoyenneGeneraleEleve); }
std::string LireMoyenneGeneraleAnnuelle(const TDonneesBulletin& d) {
    return TexteNote(d.MoyenneGeneraleAnnuelle);
}
std::string LireMoyenneGeneraleClasse(const TDonneesBulletin& d) { return TexteNote(d.MoyenneGeneraleClasse); }
std::string LireRappelMoyenneGenerale(const TDonneesBulletin& d, int rappel) {
    if (rappel < 1 || rappel > 2) return "";
    return TexteNote(d.RappelsGeneraux[size_t(rappel - 1)]);
}
std::string LireRangEleve(uint32_t rang) {
    // The first rank has its own ending, and all the others share one.
    return std::to_string(rang) + TraduireCle(rang == 1 ? "TvlAffBulletinRangPremier" : "TvlAffBulletinRangSuivant");
}

std::string LireTotalPoints(const TDonneesBulletin& d) {
    if (d.TotalPoints == 0) return "";
    return TexteUneDecimale(NoteCumulEnReel(d.TotalPoints));
}

int32_t ArrondirDemiJournees(float demiJournees) {
    // The negated test sends a NaN to 0 along with zero and negative counts.
    if (!(demiJournees > 0)) return 0;
    const double n = std::nearbyint(double(demiJournees)); // the default rounding: a half to the even
    // Any absence shows as at least one half-day: 0.3 rounds to 0 and gives 1. Halves go to the
    // even number, so 2.5 gives 2 and 3.5 gives 4.
    return n < 1 ? 1 : int32_t(n);
}

std::string TexteAbsencesBulletin(const TDonneesBulletin& d, bool avecLibelle) {
    // Tested on the exact count, before rounding: 0.2 is an absence and reads as one half-day, in
    // the singular.
    if (d.DemiJourneesAbsence == 0) return avecLibelle ? TraduireCle("TvlAffBulletinAucuneAbsence") : "0";
    const int32_t n = ArrondirDemiJournees(d.DemiJourneesAbsence);
    return (avecLibelle ? TraduireCle("TvlAffBulletinAbsence") : "") + std::to_string(n) + "  " +
           TraduireCle(n == 1 ? "TvlAffBulletinlDemiJournee" : "TvlAffBulletinlDemiJournees");
}

std::string TexteAbsencesInjustifiees(const TDonneesBulletin& d) {
    // Says nothing when the template hides this detail or when there is no absence to qualify.
    if (!d.Affichages[23] || !(d.DemiJourneesAbsence > 0)) return "";
    const int32_t u = ArrondirDemiJournees(d.DemiJourneesInjustifiees);
    const int32_t a = ArrondirDemiJournees(d.DemiJourneesAbsence);
    // Nothing unjustified: the wording follows the rounded number of absences, plural from 2.
    if (u <= 0) return a >= 2 ? TraduireCle("TvlAffBulletinJustifiees") : a == 1 ? TraduireCle("TvlAffBulletinJustifiee") : "";
    // The exact counts are compared, not the rounded ones. They are equal when no absence was
    // receivable, since taking off 0 changes nothing; the text then speaks of all the absences
    // without giving a number.
    if (d.DemiJourneesInjustifiees == d.DemiJourneesAbsence)
        return TraduireCle(u < 2 ? "TvlAffBulletinInjustifiee" : "TvlAffBulletinInjustifiees");
    // A part is unjustified: 6.5 half-days with 2.5 unjustified speak of 2, the half being rounded
    // to the even number.
    return TraduireCle("TvlAffBulletinDont") + std::to_string(u) +
           TraduireCle(u >= 2 ? "TvlAffBulletinSontInjustifiees" : "TvlAffBulletinEstInjustifiee");
}

std::string TexteCoursManquesBulletin(const TDonneesBulletin& d) {
    if (!d.Affichages[22] || d.CoursManques == 0) return "";
    std::string texte;
    // The count is in course places, so it is shown as a duration and not as a number.
    FormaterDureeDePlaces(d.CoursManques, texte);
    return texte;
}

std::string TexteRetardsBulletin(const TDonneesBulletin& d, bool avecLibelle) {
    return TexteCompte(d.Retards, avecLibelle, "TvlAffBulletinNombreRetards", "TvlAffBulletinAucunRetard");
}
std::string TextePunitionsBulletin(const TDonneesBulletin& d, bool avecLibelle) {
    return TexteCompte(d.Punitions, avecLibelle, "TvlAffBulletinNombrePunitions",
                       "TvlAffBulletinAucunePunition");
}
std::string TexteSanctionsBulletin(const TDonneesBulletin& d, bool avecLibelle) {
    return TexteCompte(d.Sanctions, avecLibelle, "TvlAffBulletinNombreSanctions",
                       "TvlAffBulletinAucuneSanction");
}

} // namespace tvl
