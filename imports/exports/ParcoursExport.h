#pragma once
// The record walks of the text export: for each kind, the records written one a line and in which
// order, carried by the events of the kind's export component. The walks keep record numbers and
// read each record as a value; the user's cursors are never moved, and are saved and put back
// around a run all the same.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"

namespace tvl {

class TVyxFichierExport;
class TListeDonneesImportExport;

// Kinds of the catalogue whose walks are built.
constexpr int32_t kGenreExportMatieres = 0;
constexpr int32_t kGenreExportProfesseurs = 1;
constexpr int32_t kGenreExportClasses = 2;
constexpr int32_t kGenreExportGroupes = 3;
constexpr int32_t kGenreExportEleves = 4;
constexpr int32_t kGenreExportServices = 5;
constexpr int32_t kGenreExportNotes = 6;
constexpr int32_t kGenreExportOrientations = 7;
constexpr int32_t kGenreExportSequences = 8;
constexpr int32_t kGenreExportAbsences = 15;
constexpr int32_t kGenreExportAbsencesRepas = 16;
constexpr int32_t kGenreExportRetards = 17;
constexpr int32_t kGenreExportDispenses = 18;
constexpr int32_t kGenreExportCahierDeTextes = 19;
constexpr int32_t kGenreExportInfirmerie = 20;
constexpr int32_t kGenreExportResponsables = 9;
constexpr int32_t kGenreExportMaitresDeStage = 11;
constexpr int32_t kGenreExportEntreprises = 12;
constexpr int32_t kGenreExportPersonnels = 13;
constexpr int32_t kGenreExportInspecteurs = 14;

// Which services the services export takes: those selected in the services display, those of the
// resources selected in the resource view shown, or those of every resource of that view's kind
// (every service without a resource view).
enum class ChoixServicesExport : uint8_t { Selectionnes, Affiches, Tous };

// What the three choices find in the windows.
struct ContexteServicesExport {
    uint8_t GenreVue = 0; // kListeParMatieres to kListeParEleves; 0 without a resource view of those
    std::vector<uint32_t> RessourcesChoisies;
    bool AffichageServices = false; // a services display is open
    std::vector<uint32_t> ServicesChoisis;
};
ContexteServicesExport LireContexteServicesExport();

// What the value handlers of a run read.
struct EtatParcoursExport {
    int32_t Genre = -1;
    std::vector<uint32_t> Numeros; // the records of the run, in their order
    size_t Rang = 0;
    uint32_t Courant = 0;          // the record of the line being built; 0 past the end
    // Guardians: which of the record's two guardians each line is (0 or 1), beside Numeros.
    std::vector<uint8_t> Responsables;
    uint8_t ResponsableCourant = 0;
    // Services: the rows of the services list, beside Numeros (their services).
    std::vector<LigneService> LignesServices;
    SelectionPeriode SelectionServices; // the periods the rows' coefficients are for
    ChoixServicesExport ChoixServices = ChoixServicesExport::Tous; // kept from run to run
    // class and group head counts over the current period, by record number
    std::map<uint32_t, uint32_t> Effectifs;
    char SeparateurGroupe = ' ';
    int32_t Pas = 0; // lines written since the first record, for the progress window
    int32_t TotalPas = 0; // what the progress window counts them against
    // Marks: which line of the service's block is next (0 the service, 1 to 3 the tests' dates,
    // coefficients and optional flags, 4 the first pupil, 5 a following one), and what it was when
    // the current line began; the current service's tests and pupils (in name order).
    int32_t LigneBloc = 0;
    int32_t LigneEnCours = 0;
    std::vector<uint32_t> DevoirsService;
    std::vector<uint32_t> ElevesService;
    size_t RangEleve = 0;
    uint32_t EleveCourant = 0;
    ContexteCalcul ContexteNotes;
    std::map<uint32_t, size_t> OrdreNomsEleves;
    // Guidance: the line's pupil's entry (wish 1 of the latest of stages 6, 5, 4); 0 without one.
    uint32_t OrientationCourante = 0;
    // Notebook: the courses of the entries written since the first record, for the end message.
    std::set<uint32_t> CahiersRencontres;
    // The preview's lines (header first when asked), filled when the component writes to its strings.
    std::vector<std::string>* Apercu = nullptr;
};
EtatParcoursExport& ParcoursExport();

// The records of a kind's walk, in order; empty for a kind without a walk here.
std::vector<uint32_t> EnregistrementsExportes(int32_t genre);
// Whether the kind has a walk and value handlers here.
bool GenreExportConstruit(int32_t genre);
// The school-life kinds, offered only with a school-life right.
bool GenreExportVieScolaire(int32_t genre);

// Whether the marks field of that ident is among the component's columns.
bool ChampNotesExporte(const TVyxFichierExport& composant, int32_t ident);

// Puts the kind's walk on the component's events.
void BrancherParcoursExport(TVyxFichierExport& composant, int32_t genre);

// Gives every field the catalogue declares for export, whose kind has a walk, its value handler.
void DeclarerTraitementsExport(TListeDonneesImportExport& liste);
// The program's catalogue given its export handlers, after it is made.
void InitialiserValeursExport();
void FinaliserValeursExport();

} // namespace tvl
