#pragma once
// What the data layers need of the marks (tests, marks, coefficient sets and report cards),
// installed by the marks folder from its own start. The defaults answer as a base without marks:
// no test is locked, dated or marked, nothing is deleted or moved.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

// A table not built yet holds records (tables/Referentiels.h).
bool SubstitutNonVide(const char* tag);

struct NotesPourDonnees {
    // The date of the pupil's last mark; 0 when none.
    std::function<double(uint32_t eleve)> DerniereNote = [](uint32_t) { return 0.0; };
    // The one-line text-entry form of a genre (5: a password, 6: a web password), at most `longueur`
    // characters; nothing when abandoned (the default).
    std::function<std::optional<std::string>(int genre, int longueur)> SaisirTexte = [](int, int) {
        return std::optional<std::string>();
    };
    // The report cards print the services (the sub-services when asked) that have no test: the
    // two options of their printout; on, as in a new base, until the marks answer.
    std::function<bool(bool sousServices)> BulletinImprimeSansDevoir = [](bool) { return true; };
    // A report-card template's name; none by default.
    std::function<std::string(uint32_t maquette)> NomMaquette = [](uint32_t) { return std::string(); };
    // The transcript templates (".MRQ"): the standard one (named after "TvlMaquetteReleveStandard",
    // else record 1; 0 when none), a template's name, whether it shows the appraisals and whether it
    // applies the report card's order of subjects. By default: none, no name, shown, not applied.
    std::function<uint32_t()> MaquetteReleveStandard = [] { return 0u; };
    std::function<std::string(uint32_t maquette)> NomMaquetteReleve = [](uint32_t) { return std::string(); };
    std::function<bool(uint32_t maquette)> ReleveAfficheAppreciations = [](uint32_t) { return true; };
    std::function<bool(uint32_t maquette)> ReleveAppliqueOrdreMatieresBulletin = [](uint32_t) { return false; };
    // What the appraisals read of the report-card templates and averages: the evolution tolerance
    // of the class's template for the period in tenths of a point, the first appraisal column
    // (1 to 3) its template shows (0 none or no template), and the averages of a pupil or of the
    // class in a service (0: general) for a period. By default no template and no average.
    std::function<uint32_t(uint32_t classe, uint32_t periode)> ToleranceEvolutionDixiemes = [](uint32_t, uint32_t) { return 0u; };
    std::function<int(uint32_t classe, uint32_t periode)> PremiereColonneAppreciation = [](uint32_t, uint32_t) { return 0; };
    std::function<TNote(uint32_t eleve, uint32_t service, uint32_t periode)> MoyenneEleveService = [](uint32_t, uint32_t, uint32_t) {
        return kNoteSansValeur;
    };
    std::function<TNote(uint32_t classe, uint32_t service, uint32_t periode)> MoyenneClasseService = [](uint32_t, uint32_t, uint32_t) {
        return kNoteSansValeur;
    };
    // The brevet record of a pupil of a brevet class brought up to date by the conversions of a base
    // older than 9.0.1.0 (or forced); by default there is none to update.
    std::function<void(uint32_t eleve)> ActualiserDonneesBrevetEleve = [](uint32_t) {};
    // The coefficient set (by its Ident, as an older pupils file carried it) linked to the pupil
    // (record number) once he is in the table. By default nothing is linked.
    std::function<void(uint32_t eleve, uint32_t identJeu)> LierJeuCoefficientsEleve = [](uint32_t, uint32_t) {};
    // Every coefficient set of the class for the period (as the selection holds it) gives the service
    // its general coefficient; by default they all do.
    std::function<bool(uint32_t classe, uint32_t service, uint32_t periode)> JeuxDonnentCoefficientGeneral =
        [](uint32_t, uint32_t, uint32_t) { return true; };
    // The class's general coefficient of the subject for the period (256 = 1.00): set, or deleted
    // when `coefficient` is 256. By default no general coefficient is kept.
    std::function<void(uint32_t classe, uint32_t matiere, uint32_t periode, uint16_t coefficient)> EcrireCoefficientClasse =
        [](uint32_t, uint32_t, uint32_t, uint16_t) {};
    // The period is restricted to levels and the class's level is not one of them; by default no
    // period is restricted.
    std::function<bool(uint32_t periode, uint32_t classe)> PeriodeExclutClasse = [](uint32_t, uint32_t) { return false; };

    // The tests for their service links: a test is neither locked, excluded nor modified by a
    // teacher's file, has no date, no service of its own and no mark; nothing is deleted or moved;
    // the tests screens select none.
    std::function<bool(uint32_t devoir)> Verrouille = [](uint32_t) { return false; };
    std::function<bool(uint32_t devoir)> Exclu = [](uint32_t) { return false; };
    std::function<void(uint32_t devoir, uint32_t classe)> SupprimerNotesDevoirPourClasse = [](uint32_t, uint32_t) {};
    std::function<double(uint32_t devoir)> DateDevoir = [](uint32_t) { return 0.0; };
    // The test's coefficient (a mark value); 1.00 while there is no tests table.
    std::function<TNote(uint32_t devoir)> CoefficientDevoir = [](uint32_t) { return kNoteUn; };
    // The test's own service (record number, 0 none) and its change.
    std::function<uint32_t(uint32_t devoir)> ServiceDuDevoir = [](uint32_t) { return 0u; };
    std::function<void(uint32_t devoir, uint32_t service)> ModifierServiceDevoir = [](uint32_t, uint32_t) {};
    // The teacher changed the test in the file being read back.
    std::function<bool(uint32_t devoir)> ModifieDansFichierProfesseur = [](uint32_t) { return false; };
    // The pupil's mark record in the test: False when he has none.
    std::function<bool(uint32_t devoir, uint32_t eleve, uint16_t& note)> NoteEleve = [](uint32_t, uint32_t, uint16_t&) {
        return false;
    };
    // The pupils who have a mark record in the test.
    std::function<std::vector<uint32_t>(uint32_t devoir)> ElevesNotes = [](uint32_t) { return std::vector<uint32_t>{}; };
    // The main base's tables are freed: the tests list forgets its selection, whose record numbers
    // mean nothing in the next base.
    std::function<void()> OublierSelectionDevoirs = [] {};

    // The class memberships: by default no pupil has marks between dates and nothing is tidied.
    std::function<uint32_t(uint32_t eleve, double debut, double fin)> CompterNotesEntreDates = [](uint32_t, double, double) {
        return 0u;
    };
    std::function<void(uint32_t eleve, double debut, double fin)> SupprimerNotesEntreDates = [](uint32_t, double, double) {};
    // Some mark of the pupil in a teaching service of the class; while the marks are not built, any
    // record of their table may be this pupil's.
    std::function<bool(uint32_t eleve, uint32_t classe)> ANoteDansClasse = [](uint32_t, uint32_t) { return SubstitutNonVide(".NOE"); };
    std::function<void(uint32_t eleve)> RangerAppreciationsAnnuelles = [](uint32_t) {};
    // The pupil's coefficient set (record number, 0 none) for a period code, 0 the current period;
    // none by default.
    std::function<uint32_t(uint32_t eleve, int codePeriode)> JeuCoefficientsEleve = [](uint32_t, int) { return 0u; };
    // A transcript appraisal wrapped at the entry page's appraisal column, as the page last measured
    // it; without the page, one line.
    std::function<std::vector<std::string>(const std::string& texte)> EnvelopperAppreciationReleve = [](const std::string& texte) {
        return std::vector<std::string>{texte};
    };
    // The characters of a subject appraisal that the report-card screen shows (fewer with two or
    // three appraisal columns); 255 while it shows no card.
    std::function<int32_t()> LongueurAppreciationBulletin = [] { return int32_t(255); };
};
extern NotesPourDonnees NotesDonnees;

} // namespace tvl
