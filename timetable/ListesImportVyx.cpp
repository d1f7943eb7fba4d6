/*
 * Builds the ordered list of elements and dependency links that drives a VYX import. Static tables
 * describe groups and their components; the import kind and the selected data choose which tables
 * are used, and rule bits filter their entries against the shared ImportVyx() state. The rows and
 * links that remain are handed to the import tables, each file row carrying the reader found for
 * it at that moment. Reader resolvers and the pupil list are plugged in from outside, so they have
 * to be registered before the list is built.
 */
#include "timetable/ListesImportVyx.h"

#include <utility>
#include <vector>

#include "objectdb/Traduction.h"
#include "timetable/ImportVyx.h"
#include "timetable/LecteursCoursVyx.h"

namespace tvl {

namespace {

// Rules of a component: listed only with VersionVyx13, only without VersionVyx14, only for the
// timetable product's kinds (5 and 9).
constexpr uint8_t kRegle13 = 1, kReglePas14 = 2, kReglePasPlanning = 4;

// One entry of a group, either a file to read or another group it depends on; the prefix of Nom
// alone decides which. A group key used here must also be the Cle of a group in the same table,
// otherwise the link would name a row that this table never adds.
struct ComposantVyx {
    const char* Nom; // a file "VYX_...", else a group's key
    // Passed unchanged to AjouterLienImport as the strength of the link; it plays no part in the
    // filtering.
    bool Fort;
    // Bits are combined with OR and must all hold; 0 lists the component for every import.
    uint8_t Regles;
};

// A heading row with its components. When its own Regles fail, the whole group goes, whatever its
// components' rules say.
struct GroupeVyx {
    const char* Cle;
    uint8_t Regles;
    std::vector<ComposantVyx> Composants;
};

constexpr bool kFortVyx = true, kFaibleVyx = false;

// Kept in registration order, which is also the order in which LecteurVyx asks them.
std::vector<std::pair<std::string, TResolveurLecteurVyx>> ResolveursVyx;
// Adds the pupil section; while it is empty, that section is left out even if pupil data was
// requested.
std::function<void()> ListeElevesVyx;

// rfind starting at position 0 can only match at the beginning, so this is a prefix test:
// "VYX_COURS.DBF" passes, "ImportVyxGroupeCours" does not.
bool EstFichierVyx(const char* nom) { return std::string(nom).rfind("VYX_", 0) == 0; }

// The rules hold for the running import.
bool AdmisVyx(uint8_t regles) {
    // Each set bit can only reject. For example kRegle13 | kReglePasPlanning is 1 + 4 = 5: the
    // entry needs VersionVyx13 and an import that is not of the planning kind, while VersionVyx14
    // is not looked at.
    const EtatImportVyx& e = ImportVyx();
    if ((regles & kRegle13) && !e.VersionVyx13) return false;
    if ((regles & kReglePas14) && e.VersionVyx14) return false;
    if ((regles & kReglePasPlanning) && EstImportPlanning(e.TypeImport)) return false;
    return true;
}

// Gives the text under which the element's row was added, so a link names the same element: group
// keys are translated exactly as for the heading rows, file names stay raw.
std::string NomComposantVyx(const char* nom) { return EstFichierVyx(nom) ? std::string(nom) : TraduireCle(nom); }

// The groups first, in order, then each group's components linked in reading order; a file's row
// is added when it is first linked.
void AjouterListeVyx(const std::vector<GroupeVyx>& groupes, uint8_t section) {
    // A separate pass, so that every admitted heading is added before any link mentions it, even
    // when a group depends on one placed later in the table.
    for (const GroupeVyx& g : groupes)
        if (AdmisVyx(g.Regles)) AjouterElementImport(false, TraduireCle(g.Cle), "", nullptr, section, nullptr);
    for (const GroupeVyx& g : groupes) {
        // The same test as in the first pass, so no link starts from a heading that was not added.
        if (!AdmisVyx(g.Regles)) continue;
        for (const ComposantVyx& c : g.Composants) {
            if (!AdmisVyx(c.Regles)) continue;
            // The row comes before its link. A file named by two groups, such as VYX_VILLE.DBF in
            // the construction table, reaches this call once per mention with the same name and
            // section. The reader is looked up now, so a resolver registered later has no effect
            // on this call.
            if (EstFichierVyx(c.Nom)) AjouterElementImport(true, c.Nom, "", ApresLectureVyx(c.Nom), section, LecteurVyx(c.Nom));
            AjouterLienImport(c.Fort, TraduireCle(g.Cle), NomComposantVyx(c.Nom), section);
        }
    }
}

// Built once, on the first call; this is possible because the version flags are tested by
// AjouterListeVyx at each run and not stored here. With VersionVyx14, the precision and
// group-class relation groups keep their heading and their links to other groups but lose their
// own file.
const std::vector<GroupeVyx>& ListeConstructionVyx() {
    static const std::vector<GroupeVyx> l = {
        {"ImportVyxGroupeConstantes", 0, {{"VYX_CONSTANTE.DBF", kFortVyx, 0}, {"VYX_LIBELLEHEURE.DBF", kFortVyx, 0}, {"VYX_PERIODE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeNiveaux", 0, {{"VYX_NIVEAU.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeCivilites", 0, {{"VYX_CIVILITE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeRegimes", 0, {{"VYX_REGIME.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeMatieres", 0, {{"VYX_MATIERE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeDisciplines", 0, {{"VYX_DISCIPLINE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeProfesseurs", 0,
         {{"VYX_VILLE.DBF", kFaibleVyx, 0}, {"VYX_PROFESSEUR.DBF", kFortVyx, 0}, {"ImportVyxGroupeCivilites", kFaibleVyx, 0}, {"ImportVyxGroupeDisciplines", kFaibleVyx, 0}}},
        {"ImportVyxGroupeAbsencesProfesseurs", 0,
         {{"ImportVyxGroupeProfesseurs", kFortVyx, 0}, {"ImportVyxGroupeMatieres", kFaibleVyx, 0}, {"VYX_MOTIFDABSENCE.DBF", kFaibleVyx, 0}, {"VYX_ABSENCE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeClasses", 0, {{"VYX_CLASSE.DBF", kFortVyx, 0}, {"ImportVyxGroupeNiveaux", kFaibleVyx, 0}}},
        {"ImportVyxGroupeGroupes", 0, {{"VYX_GROUPE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePartitions", 0, {{"ImportVyxGroupeClasses", kFortVyx, 0}, {"VYX_PARTITION.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePartiesClasse", 0, {{"ImportVyxGroupePartitions", kFortVyx, 0}, {"VYX_PARTIE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePrecisions", 0,
         {{"ImportVyxGroupeProfesseurs", kFortVyx, 0}, {"ImportVyxGroupeClasses", kFortVyx, 0}, {"ImportVyxGroupePartiesClasse", kFortVyx, 0},
          {"VYX_PRECISION.DBF", kFortVyx, kReglePas14}}},
        {"ImportVyxGroupeRelationsGroupeClasse", 0,
         {{"ImportVyxGroupeGroupes", kFortVyx, 0}, {"ImportVyxGroupeClasses", kFortVyx, 0}, {"ImportVyxGroupePartiesClasse", kFortVyx, 0},
          {"VYX_RELATIONRESSOURCE.DBF", kFortVyx, kReglePas14}}},
        {"ImportVyxGroupeCours", 0,
         {{"ImportVyxGroupePrecisions", kFaibleVyx, 0}, {"ImportVyxGroupeMatieres", kFortVyx, 0}, {"ImportVyxGroupeProfesseurs", kFortVyx, 0},
          {"ImportVyxGroupeClasses", kFortVyx, 0}, {"ImportVyxGroupeGroupes", kFortVyx, 0}, {"ImportVyxGroupePartitions", kFortVyx, 0},
          {"ImportVyxGroupePartiesClasse", kFortVyx, 0}, {"ImportVyxGroupeRelationsGroupeClasse", kFortVyx, 0}, {"VYX_COURS.DBF", kFortVyx, 0},
          {"VYX_RELATIONCOURS.DBF", kFortVyx, 0}, {"VYX_SALLE.DBF", kFortVyx, 0}, {"VYX_ANNULATIONCOURS.DBF", kFortVyx, kRegle13},
          {"VYX_RELATIONCOURSSUBSTITUT.DBF", kFortVyx, kRegle13}}},
        {"ImportVyxGroupeMefs", 0, {{"VYX_MEF.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeRelationsClasseMef", 0,
         {{"ImportVyxGroupeMefs", kFortVyx, 0}, {"ImportVyxGroupeClasses", kFortVyx, 0}, {"VYX_RELATIONCLASSEMEF.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeServices", 0, {{"ImportVyxGroupeCours", kFortVyx, 0}}},
        {"ImportVyxGroupeJoursFeries", 0, {{"VYX_JOURFERIE.DBF", kFortVyx, 0}, {"ImportVyxGroupeConstantes", kFaibleVyx, 0}}},
        {"ImportVyxGroupeEleves", 0,
         {{"ImportVyxGroupeRegimes", kFaibleVyx, 0}, {"VYX_PAYS.DBF", kFaibleVyx, 0}, {"VYX_LIEU.DBF", kFaibleVyx, kReglePas14}, {"VYX_VILLE.DBF", kFaibleVyx, 0},
          {"VYX_ELEVE.DBF", kFortVyx, 0}, {"VYX_MATIEREELEVE.DBF", kFaibleVyx, 0}, {"VYX_RESPONSABLE.DBF", kFaibleVyx, 0},
          {"VYX_RESPONSABLESELEVE.DBF", kFaibleVyx, 0}}},
        {"ImportVyxGroupePeriodeClasse", 0, {{"VYX_CALENDRIER.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeEtablissement", 0, {{"VYX_ETAB.DBF", kFortVyx, 0}}},
    };
    return l;
}

// A table of its own instead of more rule bits: all its rules are 0, so the version flags change
// nothing in it.
const std::vector<GroupeVyx>& ListeConstructionPlanning() {
    static const std::vector<GroupeVyx> l = {
        {"ImportVyxGroupeConstantes", 0, {{"VYX_CONSTANTE.DBF", kFortVyx, 0}, {"VYX_LIBELLEHEURE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeCivilites", 0, {{"VYX_CIVILITE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeMatieres", 0, {{"VYX_MATIERE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeProfesseurs", 0, {{"VYX_PROFESSEUR.DBF", kFortVyx, 0}, {"ImportVyxGroupeCivilites", kFaibleVyx, 0}}},
        {"ImportVyxGroupeClasses", 0, {{"VYX_CLASSE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeGroupes", 0, {{"VYX_GROUPE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePartitions", 0, {{"ImportVyxGroupeClasses", kFortVyx, 0}, {"VYX_PARTITION.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePartiesClasse", 0, {{"ImportVyxGroupePartitions", kFortVyx, 0}, {"VYX_PARTIE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeRelationsGroupeClasse", 0,
         {{"ImportVyxGroupeGroupes", kFortVyx, 0}, {"ImportVyxGroupeClasses", kFortVyx, 0}, {"ImportVyxGroupePartiesClasse", kFortVyx, 0},
          {"VYX_RELATIONRESSOURCE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeCours", 0,
         {{"ImportVyxGroupeMatieres", kFortVyx, 0}, {"ImportVyxGroupeProfesseurs", kFortVyx, 0}, {"ImportVyxGroupeClasses", kFortVyx, 0},
          {"ImportVyxGroupeGroupes", kFortVyx, 0}, {"ImportVyxGroupePartitions", kFortVyx, 0}, {"ImportVyxGroupePartiesClasse", kFortVyx, 0},
          {"ImportVyxGroupeRelationsGroupeClasse", kFortVyx, 0}, {"VYX_COURS.DBF", kFortVyx, 0}, {"VYX_RELATIONCOURS.DBF", kFortVyx, 0},
          {"VYX_SALLE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeServices", 0, {{"ImportVyxGroupeCours", kFortVyx, 0}}},
        {"ImportVyxGroupeJoursFeries", 0, {{"VYX_JOURFERIE.DBF", kFortVyx, 0}, {"ImportVyxGroupeConstantes", kFaibleVyx, 0}}},
        {"ImportVyxGroupeEleves", 0, {{"VYX_PAYS.DBF", kFortVyx, 0}, {"VYX_LIEU.DBF", kFaibleVyx, 0}, {"VYX_ELEVE.DBF", kFaibleVyx, 0}}},
    };
    return l;
}

// For a planning import the discipline and town files drop out, leaving the title and teacher
// files.
const std::vector<GroupeVyx>& ListeProfesseursVyx() {
    static const std::vector<GroupeVyx> l = {
        {"ImportVyxGroupeProfesseurs", 0,
         {{"VYX_CIVILITE.DBF", kFaibleVyx, 0}, {"VYX_DISCIPLINE.DBF", kFaibleVyx, kReglePasPlanning}, {"VYX_VILLE.DBF", kFaibleVyx, kReglePasPlanning},
          {"VYX_PROFESSEUR.DBF", kFortVyx, 0}}},
    };
    return l;
}

// No rules, so the same three groups are listed for every import kind that asks for absences.
const std::vector<GroupeVyx>& ListeAbsencesVyx() {
    static const std::vector<GroupeVyx> l = {
        {"ImportVyxGroupeMatieres", 0, {{"VYX_MATIERE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeProfesseursAbsences", 0, {{"VYX_CIVILITE.DBF", kFaibleVyx, 0}, {"VYX_PROFESSEUR.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeAbsences", 0, {{"VYX_MOTIFDABSENCE.DBF", kFaibleVyx, 0}, {"VYX_ABSENCE.DBF", kFortVyx, 0}}},
    };
    return l;
}

// Components here are files only, so no link joins two groups. The precision group disappears
// entirely for a planning import; with VersionVyx14 alone its heading remains without any
// component.
const std::vector<GroupeVyx>& ListeEmploiDuTempsVyx() {
    static const std::vector<GroupeVyx> l = {
        {"ImportVyxGroupeConstantes", 0,
         {{"VYX_CONSTANTE.DBF", kFortVyx, 0}, {"VYX_LIBELLEHEURE.DBF", kFortVyx, 0}, {"VYX_PERIODE.DBF", kFaibleVyx, kReglePasPlanning}}},
        {"ImportVyxGroupeMatieres", 0, {{"VYX_MATIERE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeProfesseurs", 0, {{"VYX_PROFESSEUR.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeClasses", 0, {{"VYX_CLASSE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupeGroupes", 0, {{"VYX_GROUPE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePartitions", 0, {{"VYX_PARTITION.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePartiesClasse", 0, {{"VYX_PARTIE.DBF", kFortVyx, 0}}},
        {"ImportVyxGroupePrecisions", kReglePasPlanning, {{"VYX_PRECISION.DBF", kFortVyx, kReglePas14}}},
        {"ImportVyxGroupeRelationsGroupeClasse", 0, {{"VYX_RELATIONRESSOURCE.DBF", kFortVyx, kReglePas14}}},
        {"ImportVyxGroupeCours", 0,
         {{"VYX_COURS.DBF", kFortVyx, 0}, {"VYX_RELATIONCOURS.DBF", kFortVyx, 0}, {"VYX_SALLE.DBF", kFortVyx, 0},
          {"VYX_ANNULATIONCOURS.DBF", kFortVyx, kRegle13 | kReglePasPlanning},
          {"VYX_RELATIONCOURSSUBSTITUT.DBF", kFortVyx, kRegle13 | kReglePasPlanning}}},
    };
    return l;
}

} // namespace

// The course readers take precedence, then the first resolver that returns a non-empty reader
// wins. An unknown file gives an empty reader, not an error.
TLecteurImport LecteurVyx(const std::string& fichier) {
    if (TLecteurImport l = LecteurCoursVyx(fichier)) return l;
    for (const auto& [nom, resoudre] : ResolveursVyx)
        if (TLecteurImport l = resoudre(fichier)) return l;
    return {};
}

// Removing the name first keeps one entry per name. Registering again also moves it to the end:
// with A then B, a new A gives B then A, which matters if both answer for the same file.
void InscrireLecteursVyx(const std::string& nom, TResolveurLecteurVyx resolveur) {
    DesinscrireLecteursVyx(nom);
    ResolveursVyx.emplace_back(nom, std::move(resolveur));
}

// An unknown name changes nothing. It must not be called from inside a resolver, because
// LecteurVyx is then still iterating over this vector.
void DesinscrireLecteursVyx(const std::string& nom) {
    std::erase_if(ResolveursVyx, [&nom](const auto& r) { return r.first == nom; });
}

// Replaces the previous function; passing an empty one withdraws the pupil section.
void InscrireListeElevesVyx(std::function<void()> ajouter) { ListeElevesVyx = std::move(ajouter); }

// TypeImport, the version flags and DonneesAImporter must be set beforehand, since they are read
// while the list is built. The result is true on every path, including an unknown kind.
bool ConstruireListeFichiersImport() {
    EtatImportVyx& e = ImportVyx();
    // Reset at each build, so that values left by an earlier import do not carry over.
    e.PremiereSemaineLue = 1;
    e.DerniereSemaineLue = 52;
    e.ConstantesLues = false;
    CreerTablesImport();
    switch (e.TypeImport) {
    case kImportConstruireVyx:
        AjouterListeVyx(ListeConstructionVyx(), kSectionConstruction);
        break;
    case kImportConstruirePlanning:
        AjouterListeVyx(ListeConstructionPlanning(), kSectionConstruction);
        break;
    // The manual and automatic kinds share this branch; the tests below are independent, so
    // several sections can be added in one run, in this fixed order.
    case kImportDonneesVyx:
    case kImportDonneesPlanning:
    case kImportAutomatiqueVyx:
    case kImportAutomatiquePlanning:
        // Either bit is enough, and with both set the section is still added only once.
        if (e.DonneesAImporter & (kDonneesProfesseurs | kDonneesMiseAJourProfesseurs))
            AjouterListeVyx(ListeProfesseursVyx(), kSectionProfesseurs);
        if (e.DonneesAImporter & kDonneesAbsencesProfesseurs) AjouterListeVyx(ListeAbsencesVyx(), kSectionAbsencesProfesseurs);
        // The function is tested before the call because calling an empty std::function throws.
        if ((e.DonneesAImporter & (kDonneesNouveauxEleves | kDonneesMiseAJourEleves)) && ListeElevesVyx) ListeElevesVyx();
        if (e.DonneesAImporter & kDonneesEmploiDuTemps) AjouterListeVyx(ListeEmploiDuTempsVyx(), kSectionEmploiDuTemps);
        break;
    // Any other kind adds no row, leaving the tables as CreerTablesImport made them.
    default:
        break;
    }
    e.CompteurLibellesHeures = 0;
    return true;
}

} // namespace tvl
