#pragma once
// What the screens need of the marks (marks, coefficient sets, report cards and their printing),
// installed by the marks folder from its own start. The defaults answer as a base without marks:
// no mark, no test, no average, no coefficient set to choose, nothing selected for printing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

class QWidget;

namespace tvl {

// The report cards' print state, as the print counts read it.
struct EtatImpressionBulletins {
    // 1 subjects, 2 teachers, 3 classes, 4 groups, 5 pupils; 0 none.
    int32_t GenreRessource = 0;
    // 1, 2, 4 or 5; 0 none.
    int32_t GenreDocument = 0;
    // The selected records (record numbers) of the classes, groups and pupils.
    std::vector<uint32_t> Classes, Groupes, Eleves;
    uint32_t NombreElevesSelectionnes = 0;
    // 2: the groups (the classes) are printed pupil by pupil.
    int32_t ModeGroupes = 0, ModeClasses = 0;
    bool AvecMatieres = false;
    uint32_t SecondeSelection = 0;
    // The selection of a resource kind; none for the kinds without one.
    const std::vector<uint32_t>& Selection(int32_t genre) const {
        static const std::vector<uint32_t> aucune;
        switch (genre) {
            case 3: return Classes;
            case 4: return Groupes;
            case 5: return Eleves;
            default: return aucune;
        }
    }
};

struct NotesPourEcrans {
    // The fallback of the print command: the report cards of the current view (with requeteSeule,
    // whether there are any, nothing started). By default none.
    std::function<bool(bool requeteSeule)> TesterImpressionBulletins = [](bool) { return false; };
    // The year's label, as the report cards and list titles print it.
    std::function<std::string()> LibelleAnneeScolaire = [] { return std::string(); };
    // The identity lines the report-card print settings ask for (birth date, national number,
    // repeating the year, regime); none by default.
    std::function<std::array<bool, 4>()> IdentiteBulletin = [] { return std::array<bool, 4>{}; };
    // A report-card run (mode 1 preview, 2 print, 4 its settings first) for the selection (1) or the
    // extraction, that pupil alone when given; true when cards were printed. By default none.
    std::function<bool(int32_t mode, uint8_t selection, int32_t copies, uint32_t eleve)> ImprimerBulletins =
        [](int32_t, uint8_t, int32_t, uint32_t) { return false; };
    // What the report-card run about to start prints; by default nothing.
    std::function<EtatImpressionBulletins()> EtatImpression = [] { return EtatImpressionBulletins(); };

    // The marked subjects counted by the marks model of the current subject, teacher, group or
    // class; by default none.
    std::function<uint32_t()> MatiereCompterMatieresNotees = [] { return 0u; };
    std::function<uint32_t()> ProfesseurCompterMatieresNotees = [] { return 0u; };
    std::function<uint32_t()> GroupeCompterMatieresNotees = [] { return 0u; };
    std::function<uint32_t()> ClasseCompterMatieresNotees = [] { return 0u; };

    // The custom report card empties its selection when the classes' selection changes. By default nothing.
    std::function<void()> ViderSelectionPersoBulletin = [] {};
    // The class's coefficient sets are shown again. By default nothing.
    std::function<void()> RafraichirJeuxCoefficients = [] {};
    // The services' display settings changed: the marks shown are computed again. By default nothing.
    std::function<void()> RecalculerAffichageNotes = [] {};

    // For the changes of class or group (pupil, group: record numbers): the date of the pupil's
    // last mark not after d, 0 without a mark; of the first not before d, kAucuneNoteApres without.
    std::function<double(uint32_t eleve, double d)> DerniereDateAvant = [](uint32_t, double) { return 0.0; };
    std::function<double(uint32_t eleve, double d)> ProchaineDateApres = [](uint32_t, double) { return kAucuneNoteApres; };
    // The same over the marks of the pupil's services that belong to the group.
    std::function<double(uint32_t eleve, uint32_t groupe, double d)> DerniereDateGroupe =
        [](uint32_t, uint32_t, double) { return 0.0; };
    std::function<double(uint32_t eleve, uint32_t groupe, double d)> ProchaineDateGroupe =
        [](uint32_t, uint32_t, double) { return kAucuneNoteApres; };
    // The date of the group's last test not after d, 0 without a test.
    std::function<double(uint32_t groupe, double d)> DernierDevoirGroupe = [](uint32_t, double) { return 0.0; };

    // The coefficient sets of the current period: by default they do not apply to any class and
    // there is nothing to choose.
    std::function<bool(uint32_t classe)> JeuCoefficientsSansObjet = [](uint32_t) { return true; };
    // The label of the pupil's set; empty when he has none.
    std::function<std::string(uint32_t eleve)> LibelleJeuCoefficientsDeEleve = [](uint32_t) { return std::string(); };
    // The class's number of sets; 0 or -1: none to choose.
    std::function<int(uint32_t classe)> JeuxCoefficientsCompterClasse = [](uint32_t) { return 0; };
    // For the current pupil: the next set of his class, or the choice in a list of so many rows
    // laid over the list; True when the set changed.
    std::function<bool(uint32_t classe)> BasculerJeuCoefficientsEleve = [](uint32_t) { return false; };
    std::function<bool(QWidget* liste, uint32_t classe, int lignes)> ChoisirJeuCoefficientsEleve =
        [](QWidget*, uint32_t, int) { return false; };

    // The pair (current period, level) is one of the fixed pairs of the mock brevets; by default none.
    std::function<bool(uint32_t niveau)> CoupleBrevetBlancFixe = [](uint32_t) { return false; };
    // The links of a period to levels (record numbers): the period's levels, a link made (True when
    // made), a link removed, and whether a link is one of the protected mock-exam links. By default no
    // period has a level, no link is made and none is protected.
    std::function<std::vector<uint32_t>(uint32_t periode)> NiveauxPeriode = [](uint32_t) { return std::vector<uint32_t>(); };
    std::function<bool(uint32_t periode, uint32_t niveau)> CreerRelationPeriodeNiveau = [](uint32_t, uint32_t) { return false; };
    std::function<void(uint32_t periode, uint32_t niveau)> SupprimerRelationPeriodeNiveau = [](uint32_t, uint32_t) {};
    std::function<bool(uint32_t periode, uint32_t niveau)> RelationPeriodeNiveauProtegee = [](uint32_t, uint32_t) {
        return false;
    };
    // The pupil's overall average for the class or group, in hundredths; by default none (negative).
    std::function<int32_t(uint32_t eleve, uint32_t ressource)> MoyenneGenerale = [](uint32_t, uint32_t) { return -1; };
    // The pupil has marks over the interval; by default not.
    std::function<bool(uint32_t eleve, double debut, double fin)> ANotes = [](uint32_t, double, double) { return false; };
    // The class-services container (coefficient sets): opened in the services tab's panel while it
    // lists by class, closed when it leaves; by default nothing.
    std::function<void(QWidget* panel)> AfficherSousVuesServiceClasse = [](QWidget*) {};
    std::function<void()> DesactiverSousVuesServiceClasse = [] {};
    // Every report-card template takes the base's general-average display setting and is updated;
    // without templates, nothing.
    std::function<void(bool afficher)> AfficherMoyenneGeneraleBulletins = [](bool) {};
    // The appraisal assistant over an appraisal cell (emplacement 1 to 11, general: the general
    // appraisals' slots; appel: 1 from an assignment button, no switch to typing; 2 from the
    // transcript page). accepte: a text was chosen, the generic appraisals' cursor on it, or, with
    // passerEnSaisie, the user types instead. By default nothing opens and nothing is chosen.
    std::function<void(bool& passerEnSaisie, bool& accepte, int32_t emplacement, bool general, uint8_t appel)>
        OuvrirAssistantAppreciation = [](bool& passer, bool& accepte, int32_t, bool, uint8_t) { passer = accepte = false; };
};
extern NotesPourEcrans NotesEcrans;

} // namespace tvl
