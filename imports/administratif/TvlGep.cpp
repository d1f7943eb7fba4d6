/*
 * Drives an import of dBase files from a folder: static tables of headings, files and links become
 * a plan, and the plan decides which files are read and in what order. The choice flags must be
 * set first, then GepPreparerPlan builds the plan from them, and GepExecuterImport walks its
 * headings and passes the records of present files to the readers. Readers are registered by name,
 * so the tables know them only as strings. Choice, plan, tallies and hooks are globals shared by
 * these functions, and a file that cannot be read ends the run with an EchecImportGep.
 */
#include "imports/administratif/TvlGep.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EcnDonnee.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace fs = std::filesystem;

namespace {

// A set of bits, one per kind of import. GepPreparerPlan and GepExecuterImport both read it, so it
// must not change between the two calls.
uint8_t gChoixImportGep = kGepConstruction;
// Links refer to steps by their index in Etapes, so steps may be appended while the plan lives but
// not removed or reordered.
PlanGep gPlanGep;
EtatImportGep gEtatGep;
EtapesImportGep gEtapesGep;

// The map is built on the first call, so a reader can be registered from any other unit whatever
// the order in which the units are initialised.
std::map<std::string, LecteurGep>& RegistreLecteursGep() {
    static std::map<std::string, LecteurGep> r;
    return r;
}

// The unsigned char parameter matters: std::tolower is undefined for a negative char, which an
// accented byte would give where char is signed.
std::string MinusculesGep(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The entry of that category and name (names compared without case), or npos.
size_t EtapeGepDeNom(uint8_t categorie, const std::string& nom) {
    // Stored names are cut at 30 characters, so the name searched for is cut the same way;
    // otherwise a longer heading would never be found again by its links.
    const std::string cle = MinusculesGep(nom.substr(0, 30));
    for (size_t i = 0; i < gPlanGep.Etapes.size(); ++i)
        if (gPlanGep.Etapes[i].Categorie == categorie && MinusculesGep(gPlanGep.Etapes[i].Nom) == cle) return i;
    return std::string::npos;
}

// The file of that name in the folder whatever the case of its letters, or empty.
std::string FichierGepDansDossier(const fs::path& dossier, const std::string& nom) {
    // With an error code instead of exceptions, a folder that is missing or unreadable ends the
    // loop and simply counts as not holding the file.
    std::error_code e;
    const std::string cle = MinusculesGep(nom);
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        if (MinusculesGep(it->path().filename().string()) != cle) continue;
        std::error_code e2;
        // A subfolder that bears the name of the file is passed over and the search goes on.
        if (it->is_regular_file(e2)) return it->path().string();
    }
    return {};
}

// ---- the plans of each choice flag: headings, files with their readers, then links

struct FichierPlanGep {
    // The name on disk, which is also the name that the links use for this file.
    const char* Nom;
    const char* Description;
    // The key under which the reader was registered. The same file can have different readers in
    // different plans: F_DIV.DBF creates classes in one and is read by
    // GepLireProfesseursPrincipaux in another.
    const char* Lecteur;
};
struct LienPlanGep {
    // Both ends are heading keys or file names, and both must belong to the same plan, since they
    // are resolved within one category.
    const char* Dependant;
    const char* Prerequis;
    bool Obligatoire;
};
struct PlanDeChoixGep {
    // The order counts: GepExecuterImport visits the headings in this order, and it settles what
    // is read first where no link does.
    std::vector<const char*> Rubriques;
    std::vector<FichierPlanGep> Fichiers;
    // For one heading, the order of its links is the order in which its files are read; the order
    // of Fichiers has no part in it.
    std::vector<LienPlanGep> Liens;
};

// Short marks for the link tables: M for a mandatory link, O for an optional one.
constexpr bool M = true, O = false;

// Some headings stand before those they depend on, and the links put that right.
// GepRubriqueLiensGroupeEleves precedes GepRubriqueEleves, but its links name the groups, then the
// pupils, then F_EAG.DBF, so both are read before the file that joins them. In the same way
// F_ELE.DBF is the last link of the pupils, after subjects, classes, MEF and guardians.
const PlanDeChoixGep& PlanConstructionGep() {
    static const PlanDeChoixGep p = {
        {"GepRubriqueEtablissement", "GepRubriqueMatieres", "GepRubriqueProfesseurs", "GepRubriqueClasses", "GepRubriqueMefs", "GepRubriqueLiensMefsClasse", "GepRubriqueResponsables", "GepRubriqueGroupes",
         "GepRubriqueLiensGroupeClasse", "GepRubriqueLiensGroupeEleves", "GepRubriqueEleves", "GepRubriqueAbsences", "GepRubriqueServices", "GepRubriqueDevoirs", "GepRubriqueNotes", "GepRubriqueOrientations3",
         "GepRubriqueOrientations1"},
        {{"F_UAA.DBF", "", "GepLireEtablissement"},
         {"F_TMT.DBF", "GepDescMatieres", "GepLireMatieres"},
         {"F_AGT.DBF", "GepDescAgents", "GepLireFonctionsAgents"},
         {"F_IND.DBF", "GepDescProfesseurs", "GepLireProfesseurs"},
         {"F_WIND.DBF", "GepDescPersonnel", "GepLirePersonnel"},
         {"F_DIV.DBF", "GepDescClasses", "GepLireClasses"},
         {"F_MEF.DBF", "GepDescMefs", "GepLireMefs"},
         {"F_DAF.DBF", "GepDescLiensClassesMefs", "GepLireLiensClassesMefs"},
         {"F_TABN.DBF", "", "GepLireNomenclatures"},
         {"F_ETO.DBF", "", "GepLireEtablissementsOrigine"},
         {"F_SIT.DBF", "", "GepLireSituations"},
         {"F_ERE.DBF", "GepDescResponsables", "GepLireResponsables"},
         {"F_GRO.DBF", "GepDescGroupes", "GepLireGroupes"},
         {"F_GPD.DBF", "GepDescLiensGroupesClasses", "GepLireLiensGroupesClasses"},
         {"F_EAG.DBF", "GepDescLiensGroupesEleves", "GepLireLiensGroupesEleves"},
         {"F_TCDP.DBF", "GepDescLieux", "GepLireLieux"},
         {"F_ELE.DBF", "GepDescEleves", "GepLireEleves"},
         {"F_NOMA.DBF", "GepDescSequences", "GepLireSequences"},
         {"F_CAL.DBF", "GepDescPremierJour", "GepLirePremierJour"},
         {"F_CALEND.DBF", "GepDescJoursFeries", "GepLireJoursFeries"},
         {"F_EABS.DBF", "GepDescAbsences", "GepLireAbsences"},
         {"F_MEN.DBF", "GepDescServices", "GepLireServices"},
         {"F_ENCT.DBF", "GepDescDevoirs", "GepLireDevoirs"},
         {"F_ENMEN.DBF", "GepDescServicesNotation", "GepLireServicesNotation"},
         {"F_ENCN.DBF", "GepDescNotes", "GepLireNotes"},
         {"F_3NVOEU.DBF", "", "GepLireVoeux"},
         {"F_PNVOEU.DBF", "", "GepLireVoeux"}},
        {{"GepRubriqueEtablissement", "F_UAA.DBF", M},         {"GepRubriqueMatieres", "F_TMT.DBF", M},
         {"GepRubriqueProfesseurs", "F_AGT.DBF", O},           {"GepRubriqueProfesseurs", "F_IND.DBF", M},
         {"GepRubriqueProfesseurs", "F_WIND.DBF", O},          {"GepRubriqueClasses", "GepRubriqueProfesseurs", O},
         {"GepRubriqueClasses", "F_DIV.DBF", M},               {"GepRubriqueMefs", "F_MEF.DBF", M},
         {"GepRubriqueLiensMefsClasse", "GepRubriqueMefs", M},          {"GepRubriqueLiensMefsClasse", "GepRubriqueClasses", M},
         {"GepRubriqueLiensMefsClasse", "F_DAF.DBF", M},     {"GepRubriqueResponsables", "F_TABN.DBF", O},
         {"GepRubriqueResponsables", "F_SIT.DBF", O},          {"GepRubriqueResponsables", "F_ERE.DBF", M},
         {"GepRubriqueGroupes", "F_GRO.DBF", M},               {"GepRubriqueLiensGroupeClasse", "GepRubriqueGroupes", M},
         {"GepRubriqueLiensGroupeClasse", "GepRubriqueClasses", M},     {"GepRubriqueLiensGroupeClasse", "F_GPD.DBF", M},
         {"GepRubriqueLiensGroupeEleves", "GepRubriqueGroupes", M},     {"GepRubriqueLiensGroupeEleves", "GepRubriqueEleves", M},
         {"GepRubriqueLiensGroupeEleves", "F_EAG.DBF", M},   {"GepRubriqueEleves", "F_CAL.DBF", M},
         {"GepRubriqueEleves", "F_TABN.DBF", O},               {"GepRubriqueEleves", "F_ETO.DBF", O},
         {"GepRubriqueEleves", "F_TCDP.DBF", O},               {"GepRubriqueEleves", "GepRubriqueMatieres", O},
         {"GepRubriqueEleves", "GepRubriqueClasses", O},                  {"GepRubriqueEleves", "GepRubriqueMefs", O},
         {"GepRubriqueEleves", "GepRubriqueResponsables", O},             {"GepRubriqueEleves", "F_ELE.DBF", M},
         {"GepRubriqueAbsences", "F_NOMA.DBF", M},             {"GepRubriqueAbsences", "F_CAL.DBF", M},
         {"GepRubriqueAbsences", "F_CALEND.DBF", M},           {"GepRubriqueAbsences", "F_EABS.DBF", M},
         {"GepRubriqueServices", "GepRubriqueMatieres", M},               {"GepRubriqueServices", "GepRubriqueProfesseurs", M},
         {"GepRubriqueServices", "GepRubriqueClasses", M},                {"GepRubriqueServices", "GepRubriqueGroupes", M},
         {"GepRubriqueServices", "F_MEN.DBF", M},              {"GepRubriqueDevoirs", "GepRubriqueServices", M},
         {"GepRubriqueDevoirs", "F_ENMEN.DBF", M},             {"GepRubriqueDevoirs", "F_ENCT.DBF", M},
         {"GepRubriqueNotes", "GepRubriqueEleves", M},                    {"GepRubriqueNotes", "GepRubriqueDevoirs", M},
         {"GepRubriqueNotes", "F_ENCN.DBF", M},                {"GepRubriqueOrientations3", "F_3NVOEU.DBF", M},
         {"GepRubriqueOrientations1", "F_PNVOEU.DBF", M}}};
    return p;
}

// F_IND.DBF is the one mandatory file. By the order of the links, F_DIV.DBF is read after it and
// before F_WIND.DBF, although the file table lists them the other way round.
const PlanDeChoixGep& PlanNouveauxProfesseursGep() {
    static const PlanDeChoixGep p = {{"GepRubriqueProfesseurs"},
                                     {{"F_AGT.DBF", "GepDescAgents", "GepLireFonctionsAgents"},
                                      {"F_IND.DBF", "GepDescProfesseurs", "GepLireProfesseurs"},
                                      {"F_WIND.DBF", "GepDescPersonnel", "GepLirePersonnel"},
                                      {"F_DIV.DBF", "GepDescClasses", "GepLireProfesseursPrincipaux"}},
                                     {{"GepRubriqueProfesseurs", "F_AGT.DBF", O},
                                      {"GepRubriqueProfesseurs", "F_IND.DBF", M},
                                      {"GepRubriqueProfesseurs", "F_DIV.DBF", O},
                                      {"GepRubriqueProfesseurs", "F_WIND.DBF", O}}};
    return p;
}

// Here F_IND.DBF goes to GepMettreAJourProfesseurs rather than to the reader used for new
// teachers, and F_WIND.DBF is not read.
const PlanDeChoixGep& PlanMAJProfesseursGep() {
    static const PlanDeChoixGep p = {{"GepRubriqueProfesseurs"},
                                     {{"F_AGT.DBF", "GepDescAgents", "GepLireFonctionsAgents"},
                                      {"F_IND.DBF", "GepDescProfesseurs", "GepMettreAJourProfesseurs"},
                                      {"F_DIV.DBF", "GepDescClasses", "GepLireProfesseursPrincipaux"}},
                                     {{"GepRubriqueProfesseurs", "F_AGT.DBF", O}, {"GepRubriqueProfesseurs", "F_IND.DBF", M}, {"GepRubriqueProfesseurs", "F_DIV.DBF", O}}};
    return p;
}

// All five files are mandatory, so a single missing one makes the heading incomplete, and
// GepExecuterImport then does not empty the sequences. F_ELE.DBF has a reader of its own here and
// comes before F_EABS.DBF.
const PlanDeChoixGep& PlanAbsencesGep() {
    static const PlanDeChoixGep p = {{"GepRubriqueAbsences"},
                                     {{"F_UAA.DBF", "GepDescProvenance", "GepLireEtablissement"},
                                      {"F_NOMA.DBF", "GepDescSequences", "GepLireSequences"},
                                      {"F_CALEND.DBF", "GepDescJoursFeries", "GepLireJoursFeries"},
                                      {"F_ELE.DBF", "GepDescEleves", "GepLireElevesAbsences"},
                                      {"F_EABS.DBF", "GepDescAbsences", "GepLireAbsences"}},
                                     {{"GepRubriqueAbsences", "F_UAA.DBF", M},
                                      {"GepRubriqueAbsences", "F_NOMA.DBF", M},
                                      {"GepRubriqueAbsences", "F_CALEND.DBF", M},
                                      {"GepRubriqueAbsences", "F_ELE.DBF", M},
                                      {"GepRubriqueAbsences", "F_EABS.DBF", M}}};
    return p;
}

// No link ties the pupils to the guardians or to the schooling heading, so only the order of the
// headings puts F_ERE.DBF, F_DIV.DBF and F_GRO.DBF before F_ELE.DBF. Moving GepRubriqueEleves up
// would change what its reader finds already staged.
const PlanDeChoixGep& PlanMAJElevesGep() {
    static const PlanDeChoixGep p = {
        {"GepRubriqueResponsables", "GepRubriqueScolarite", "GepRubriqueEleves", "GepRubriqueLiensGroupeEleves"},
        {{"F_DIV.DBF", "GepDescClasses", "GepLireClasses"},
         {"F_GRO.DBF", "GepDescGroupes", "GepLireGroupes"},
         {"F_ETO.DBF", "", "GepLireEtablissementsOrigine"},
         {"F_TMT.DBF", "GepDescMatieres", "GepLireMatieres"},
         {"F_EAG.DBF", "GepDescLiensGroupeEleves", "GepMettreAJourLiensGroupesEleves"},
         {"F_TABN.DBF", "", "GepLireNomenclatures"},
         {"F_SIT.DBF", "", "GepLireSituations"},
         {"F_ERE.DBF", "GepDescResponsables", "GepLireResponsables"},
         {"F_UAA.DBF", "GepDescProvenance", "GepLireEtablissement"},
         {"F_TCDP.DBF", "GepDescLieux", "GepLireLieux"},
         {"F_ELE.DBF", "GepDescEleves", "GepMettreAJourEleves"}},
        {{"GepRubriqueScolarite", "F_DIV.DBF", O},
         {"GepRubriqueScolarite", "F_GRO.DBF", O},
         {"GepRubriqueLiensGroupeEleves", "GepRubriqueEleves", M},
         {"GepRubriqueLiensGroupeEleves", "F_EAG.DBF", M},
         {"GepRubriqueEleves", "F_UAA.DBF", O},
         {"GepRubriqueEleves", "F_TCDP.DBF", O},
         {"GepRubriqueEleves", "F_ELE.DBF", M},
         {"GepRubriqueResponsables", "F_SIT.DBF", O},
         {"GepRubriqueResponsables", "F_TABN.DBF", O},
         {"GepRubriqueResponsables", "F_ERE.DBF", M},
         {"GepRubriqueScolarite", "F_TMT.DBF", O},
         {"GepRubriqueScolarite", "F_ETO.DBF", O},
         {"GepRubriqueScolarite", "F_TABN.DBF", M}}};
    return p;
}

// The link from pupils to guardians is the last one, after F_ELE.DBF. The guardians are still read
// first because their heading comes earlier in the list, so that order must be kept.
const PlanDeChoixGep& PlanNouveauxElevesGep() {
    static const PlanDeChoixGep p = {
        {"GepRubriqueMatieres", "GepRubriqueClasses", "GepRubriqueMefs", "GepRubriqueLiensMefsClasse", "GepRubriqueResponsables", "GepRubriqueGroupes", "GepRubriqueLiensGroupeEleves", "GepRubriqueEleves"},
        {{"F_GRO.DBF", "GepDescGroupes", "GepLireGroupes"},
         {"F_EAG.DBF", "GepDescLiensGroupesEleves", "GepLireLiensGroupesEleves"},
         {"F_TMT.DBF", "GepDescMatieres", "GepLireMatieres"},
         {"F_DIV.DBF", "GepDescClasses", "GepLireClasses"},
         {"F_MEF.DBF", "GepDescMefs", "GepLireMefs"},
         {"F_DAF.DBF", "GepDescLiensClassesMefs", "GepLireLiensClassesMefs"},
         {"F_TABN.DBF", "", "GepLireNomenclatures"},
         {"F_SIT.DBF", "", "GepLireSituations"},
         {"F_ETO.DBF", "", "GepLireEtablissementsOrigine"},
         {"F_ERE.DBF", "GepDescResponsables", "GepLireResponsables"},
         {"F_UAA.DBF", "", "GepLireEtablissement"},
         {"F_TCDP.DBF", "GepDescLieux", "GepLireLieux"},
         {"F_ELE.DBF", "GepDescEleves", "GepLireEleves"}},
        {{"GepRubriqueGroupes", "F_GRO.DBF", M},
         {"GepRubriqueLiensGroupeEleves", "GepRubriqueEleves", M},
         {"GepRubriqueLiensGroupeEleves", "F_EAG.DBF", M},
         {"GepRubriqueMatieres", "F_TMT.DBF", M},
         {"GepRubriqueClasses", "F_DIV.DBF", M},
         {"GepRubriqueMefs", "F_MEF.DBF", M},
         {"GepRubriqueLiensMefsClasse", "GepRubriqueMefs", M},
         {"GepRubriqueLiensMefsClasse", "GepRubriqueClasses", M},
         {"GepRubriqueLiensMefsClasse", "F_DAF.DBF", M},
         {"GepRubriqueEleves", "F_TABN.DBF", O},
         {"GepRubriqueEleves", "F_ETO.DBF", O},
         {"GepRubriqueEleves", "F_UAA.DBF", O},
         {"GepRubriqueEleves", "F_TCDP.DBF", O},
         {"GepRubriqueEleves", "F_ELE.DBF", M},
         {"GepRubriqueResponsables", "F_TABN.DBF", O},
         {"GepRubriqueResponsables", "F_SIT.DBF", O},
         {"GepRubriqueResponsables", "F_ERE.DBF", M},
         {"GepRubriqueEleves", "GepRubriqueResponsables", O}}};
    return p;
}

// The two headings are independent: when one of the files is missing, only its own heading is
// incomplete.
const PlanDeChoixGep& PlanOrientationsGep() {
    static const PlanDeChoixGep p = {{"GepRubriqueOrientations3", "GepRubriqueOrientations1"},
                                     {{"F_3NVOEU.DBF", "", "GepLireVoeux"}, {"F_PNVOEU.DBF", "", "GepLireVoeux"}},
                                     {{"GepRubriqueOrientations3", "F_3NVOEU.DBF", M}, {"GepRubriqueOrientations1", "F_PNVOEU.DBF", M}}};
    return p;
}

// The headings' names and the files' descriptions are texts of the language module; the files keep
// their own names.
std::string TextePlanGep(const char* s) { return std::strncmp(s, "Gep", 3) == 0 ? TraduireCle(s) : std::string(s); }

// Steps must be added before links, because GepAjouterLien drops a link whose ends are not yet in
// the plan. Headings are stored and searched under their translated text, so two headings of one
// category need different texts in their first 30 characters, and the language must stay the same
// throughout.
void AjouterPlanDeChoixGep(const PlanDeChoixGep& p, uint8_t categorie) {
    for (const char* r : p.Rubriques) GepAjouterEtape(false, TextePlanGep(r), "", categorie, "");
    for (const FichierPlanGep& f : p.Fichiers) GepAjouterEtape(true, f.Nom, TextePlanGep(f.Description), categorie, f.Lecteur);
    for (const LienPlanGep& l : p.Liens) GepAjouterLien(l.Obligatoire, TextePlanGep(l.Dependant), TextePlanGep(l.Prerequis), categorie);
}

// A file is incomplete when it is absent, a heading when any mandatory prerequisite is incomplete
// at whatever depth. Without F_TMT.DBF in the construction plan, the subjects are incomplete,
// hence the services, the homework and finally the marks. A missing optional file never counts.
bool EtapeIncompleteGep(size_t i, int profondeur) {
    const EtapeGep& e = gPlanGep.Etapes[i];
    if (e.Genre == 1) return !e.Present;
    if (!e.Present) return true;
    if (profondeur > 64) return false; // the plans hold no cycle; a guard all the same
    for (const LienGep& l : gPlanGep.Liens)
        if (l.Dependant == i && l.Obligatoire && EtapeIncompleteGep(l.Prerequis, profondeur + 1)) return true;
    return false;
}

bool EtapeUtilisableGep(size_t i, int profondeur) {
    const EtapeGep& e = gPlanGep.Etapes[i];
    if (e.Genre == 1 || !e.Present) return e.Present;
    bool resultat = true;
    if (profondeur > 64) return resultat;
    for (const LienGep& l : gPlanGep.Liens) {
        if (l.Dependant != i) continue;
        const EtapeGep& p = gPlanGep.Etapes[l.Prerequis];
        if (l.Obligatoire && p.Genre == 1) {
            resultat = resultat && p.Present;
            break;
        }
        resultat = EtapeUtilisableGep(l.Prerequis, profondeur + 1);
        if (resultat) break;
    }
    return resultat;
}

// Unlike the completeness test, this one follows optional links too: a single unregistered reader
// below a heading gives false, whether or not its file is present.
bool LecteursConstruitsGep(size_t i, int profondeur) {
    const EtapeGep& e = gPlanGep.Etapes[i];
    if (e.Genre == 1) return LecteurGepDeNom(e.Lecteur) != nullptr;
    if (profondeur > 64) return true;
    for (const LienGep& l : gPlanGep.Liens)
        if (l.Dependant == i && !LecteursConstruitsGep(l.Prerequis, profondeur + 1)) return false;
    return true;
}

// ---- the run

// The file read whole with its reader; a value that does not convert stops the run.
void LireFichierGep(const EtapeGep& e) {
    LecteurGep lecteur = LecteurGepDeNom(e.Lecteur);
    // A file whose reader is not registered is skipped without a message and does not appear in
    // FichiersLus; GepLecteursConstruits lets a caller know beforehand.
    if (!lecteur) return;
    std::error_code ec;
    // The size is tested before the file is opened, so an oversized file is never loaded. Record 0
    // in these first two failures means that no record had been reached.
    const uintmax_t taille = fs::file_size(e.Chemin, ec);
    if (ec || taille > kTailleMaxFichierGep)
        throw EchecImportGep(e.Nom, 0, TraduireCle("TvlGEPImpossibleDOuvrir") + " " + e.Chemin);
    FichierDBase f;
    if (!f.Ouvrir(e.Chemin)) throw EchecImportGep(e.Nom, 0, f.Erreur());
    EtatImportGep& etat = gEtatGep;
    etat.FichiersLus.push_back(e.Nom);
    // Readers and EcarterGep find the current file through this pointer, which is valid only while
    // the local object lives.
    etat.Fichier = &f;
    etat.NomFichier = e.Nom;
    struct Fin {
        EtatImportGep& etat;
        // The destructor runs on a normal return and on an exception alike, and before the file
        // object is destroyed, so the shared state never keeps a pointer to a dead object.
        ~Fin() {
            etat.Fichier = nullptr;
            etat.NomFichier.clear();
        }
    } fin{etat};
    // the walk forgets its record once an exception leaves it: the record is kept here
    int32_t enregistrement = 0;
    try {
        // The record number is noted before the reader is called, so a failure inside the reader
        // is reported against the record that caused it.
        f.Parcourir([lecteur, &enregistrement](const FichierDBase& fichier) {
            enregistrement = fichier.EnregistrementCourant();
            return lecteur(fichier);
        });
    } catch (const ErreurDBase& x) {
        // A conversion error gets a sentence naming the file ahead of its own text; the other
        // dBase failure below passes its text on as it is. Either way the exception leaves
        // GepExecuterImport and the files that follow are not read.
        throw EchecImportGep(e.Nom, enregistrement, FormaterTexte(TraduireCle("DBaseErreurConversionDonnees"), {e.Nom}) + "\n" + x.what());
    } catch (const EchecDBase& x) {
        throw EchecImportGep(e.Nom, enregistrement, x.what());
    }
}

// Depth first: a prerequisite heading has its own files read before the next link is looked at.
// The set is shared by the whole run, so a file needed by several headings is read once per plan
// entry. F_TABN.DBF, for instance, serves both guardians and pupils but is read with the first of
// them.
void TraiterPrerequisGep(size_t etape, std::set<size_t>& traites, int profondeur) {
    for (const auto& [p, obligatoire] : GepPrerequis(etape)) {
        (void)obligatoire;
        if (traites.count(p)) continue;
        const EtapeGep& e = gPlanGep.Etapes[p];
        if (e.Genre == 1) {
            if (e.Present) LireFichierGep(e);
        } else if (!GepEtapeIncomplete(p) && profondeur < 64) {
            TraiterPrerequisGep(p, traites, profondeur + 1);
        }
        // The step is marked even if it was absent or incomplete, so it is not tried again as a
        // prerequisite. An incomplete heading still gets its own turn in the loop of
        // GepExecuterImport.
        traites.insert(p);
    }
}

// Teachers without a service that this import created for an agent that neither teaches nor
// belongs to the staff: a teacher of the same name the base had before stays.
void GepSupprimerProfesseursInutilises() {
    // The agents are copied first, so that the searches and deletions in the base take place
    // outside the walk over the staged lines.
    std::vector<LigneGepProfesseur> agents;
    ParcourirLignesImport<LigneGepProfesseur>(GepProfesseurs, kIndexGepOrdreLecture, [&](const LigneGepProfesseur& l) {
        agents.push_back(l);
        return false;
    });
    for (const LigneGepProfesseur& a : agents) {
        if (a.Utilise) continue;
        // The search makes the teacher it finds the current one, and both NumeroProfesseurCourant
        // and SupprimerProfesseur rely on that. Names are cut to 30 and 16 characters for the
        // search.
        if (!ProfesseursTrouverParNomPrenom(a.Nom.Texte().substr(0, 30), a.Prenom.Texte().substr(0, 16))) continue;
        const uint32_t n = NumeroProfesseurCourant();
        if (!gEtatGep.ProfesseursCrees.count(n) || ProfesseurAServices(n)) continue;
        if (SupprimerProfesseur()) {
            // Once the number is erased, another staged agent of the same name can neither delete
            // nor count this teacher again.
            gEtatGep.ProfesseursCrees.erase(n);
            CompterGep("GepGenreProfesseurs", &BilanImportGep::Compte::Ecartes);
            // The detail is written directly rather than through EcarterGep, because no file is
            // being read any more and the source would come out empty.
            gEtatGep.Bilan.Details.push_back(
                {FormaterTexte(TraduireCle("GepProfesseurSansService_SS"), {a.Nom.Texte(), a.Prenom.Texte()}), "F_IND.DBF"});
        }
    }
}

// The school year from 1 September of the year of that date (of the year before, before September).
double DebutAnneeScolaireGep(double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    // For example, 15 March 2005 gives 1 September 2004, while 1 September 2005 gives that same
    // day.
    return EncoderDate(m >= 9 ? a : a - 1, 9, 1);
}

} // namespace

uint8_t& ChoixImportGep() { return gChoixImportGep; }
PlanGep& PlanImportGep() { return gPlanGep; }
EtatImportGep& EtatGep() { return gEtatGep; }
EtapesImportGep& EtapesGep() { return gEtapesGep; }

// GepExecuterImport does not do this itself: unless it is called before a new run, the tallies,
// the list of files read and the set of created teachers carry over from the previous one.
void ReinitialiserEtatGep() { gEtatGep = EtatImportGep(); }

// A second registration under the same name replaces the first.
void EnregistrerLecteurGep(const std::string& nom, LecteurGep lecteur) { RegistreLecteursGep()[nom] = lecteur; }

LecteurGep LecteurGepDeNom(const std::string& nom) {
    const auto it = RegistreLecteursGep().find(nom);
    return it == RegistreLecteursGep().end() ? nullptr : it->second;
}

EchecImportGep::EchecImportGep(const std::string& fichier, int32_t enregistrement, const std::string& raison)
    : std::runtime_error(raison), Fichier(fichier), Enregistrement(enregistrement), Raison(raison) {}

// Returns false, leaving the plan untouched, when the category already has a step of that name.
// For a file it also looks on disk, so the folder of the plan must be set beforehand.
bool GepAjouterEtape(bool fichier, const std::string& nom, const std::string& description, uint8_t categorie,
                     const std::string& lecteur) {
    EtapeGep e;
    e.Genre = fichier ? 1 : 0;
    e.Nom = nom.substr(0, 30);
    e.Lecteur = fichier ? lecteur : std::string();
    e.Categorie = categorie;
    e.Depliee = gPlanGep.Construction;
    // The first entry wins, reader included. When construction and absences are chosen together
    // they share category 0, so F_ELE.DBF keeps GepLireEleves and the absences reader is dropped.
    if (EtapeGepDeNom(categorie, e.Nom) != std::string::npos) return false;
    if (fichier) {
        // the chosen folder, then each of its parents up to the root
        const fs::path depart = fs::path(gPlanGep.Dossier);
        fs::path dossier = depart;
        std::string trouve;
        // From /donnees/ecole/gep the search tries gep, then ecole, donnees and the root, and
        // stops at the first match. The root is its own parent, which ends the loop, and a
        // relative path ends it by becoming empty. HorsDossier tells that the file came from a
        // parent folder.
        for (int niveau = 0; niveau < 256 && !dossier.empty(); ++niveau) {
            trouve = FichierGepDansDossier(dossier, e.Nom);
            if (!trouve.empty()) {
                e.HorsDossier = niveau > 0;
                break;
            }
            const fs::path parent = dossier.parent_path();
            if (parent == dossier) break;
            dossier = parent;
        }
        e.Present = !trouve.empty();
        // An absent file still gets the path it would have in the chosen folder.
        e.Chemin = e.Present ? trouve : (depart / e.Nom).string();
        e.Description = description.substr(0, 30);
    } else {
        e.Present = true;
    }
    // The offset sorts files after all headings, even those of a plan added later, as long as
    // there are fewer than 2000 steps. After the 17 headings of the construction plan, F_UAA.DBF
    // gets 2017.
    e.Ordre = gPlanGep.NombreEtapes + (fichier ? 2000 : 0);
    gPlanGep.Etapes.push_back(e);
    ++gPlanGep.NombreEtapes;
    if (fichier && e.Present) ++gPlanGep.FichiersTrouves;
    return true;
}

// A link with an unknown end is dropped silently. For a pair already linked the first link stays,
// with its own mandatory or optional mark.
void GepAjouterLien(bool obligatoire, const std::string& dependant, const std::string& prerequis, uint8_t categorie) {
    const size_t d = EtapeGepDeNom(categorie, dependant), p = EtapeGepDeNom(categorie, prerequis);
    if (d == std::string::npos || p == std::string::npos) return;
    for (const LienGep& l : gPlanGep.Liens)
        if (l.Categorie == categorie && l.Dependant == d && l.Prerequis == p) return;
    gPlanGep.Liens.push_back({obligatoire, d, p, categorie});
}

// Discards the previous plan, so step indexes obtained earlier are void. The result tells whether
// the choice flags include a construction; the construction argument only sets the unfolded state
// of the steps.
bool GepPreparerPlan(const std::string& dossier, bool construction) {
    gPlanGep = PlanGep();
    gPlanGep.Dossier = dossier;
    gPlanGep.Construction = construction;
    const uint8_t f = gChoixImportGep;
    const bool base = (f & kGepConstruction) != 0;
    // With a construction, the pupil, absence and orientation plans merge into category 0, where
    // duplicate files and headings collapse. Without one, each keeps its own category, and
    // F_ELE.DBF can appear several times with different readers. The two teacher plans stay apart
    // in 5 and 6 in either case.
    const auto categorie = [base](uint8_t c) { return base ? uint8_t(0) : c; };
    // The construction goes first, so that its readers are the ones kept when another plan merged
    // into category 0 names the same file.
    if (f & kGepConstruction) AjouterPlanDeChoixGep(PlanConstructionGep(), 0);
    if (f & kGepNouveauxProfesseurs) AjouterPlanDeChoixGep(PlanNouveauxProfesseursGep(), 5);
    if (f & kGepMAJProfesseurs) AjouterPlanDeChoixGep(PlanMAJProfesseursGep(), 6);
    if (f & kGepAbsences) AjouterPlanDeChoixGep(PlanAbsencesGep(), categorie(1));
    if (f & kGepMAJEleves) AjouterPlanDeChoixGep(PlanMAJElevesGep(), categorie(3));
    if (f & kGepNouveauxEleves) AjouterPlanDeChoixGep(PlanNouveauxElevesGep(), categorie(2));
    if (f & kGepOrientations) AjouterPlanDeChoixGep(PlanOrientationsGep(), categorie(4));
    return base;
}

// An index beyond the plan gives false, so false alone does not prove that the step exists.
bool GepEtapeIncomplete(size_t etape) { return etape < gPlanGep.Etapes.size() && EtapeIncompleteGep(etape, 0); }

bool GepAUnLienObligatoire(size_t etape) {
    if (etape >= gPlanGep.Etapes.size()) return false;
    const uint8_t c = gPlanGep.Etapes[etape].Categorie;
    for (const LienGep& l : gPlanGep.Liens)
        if (l.Obligatoire && l.Categorie == c && (l.Dependant == etape || l.Prerequis == etape)) return true;
    return false;
}

bool GepEtapeUtilisable(size_t etape) { return etape < gPlanGep.Etapes.size() && EtapeUtilisableGep(etape, 0); }

uint32_t GepCompterRubriques() {
    return uint32_t(std::count_if(gPlanGep.Etapes.begin(), gPlanGep.Etapes.end(), [](const EtapeGep& e) { return e.Genre == 0; }));
}

// The pairs come in the order in which the links were added, and TraiterPrerequisGep depends on it
// for the reading order.
std::vector<std::pair<size_t, bool>> GepPrerequis(size_t etape) {
    std::vector<std::pair<size_t, bool>> r;
    for (const LienGep& l : gPlanGep.Liens)
        if (l.Dependant == etape) r.emplace_back(l.Prerequis, l.Obligatoire);
    return r;
}

// Works on the static tables, so it can be asked before any plan is prepared. A choice without a
// known bit gives true.
bool GepLecteursDuChoixConstruits(uint8_t choix) {
    const std::pair<uint8_t, const PlanDeChoixGep*> plans[] = {
        {kGepConstruction, &PlanConstructionGep()}, {kGepNouveauxProfesseurs, &PlanNouveauxProfesseursGep()},
        {kGepMAJProfesseurs, &PlanMAJProfesseursGep()}, {kGepAbsences, &PlanAbsencesGep()},
        {kGepMAJEleves, &PlanMAJElevesGep()}, {kGepNouveauxEleves, &PlanNouveauxElevesGep()},
        {kGepOrientations, &PlanOrientationsGep()}};
    for (const auto& [bit, plan] : plans) {
        if (!(choix & bit)) continue;
        for (const FichierPlanGep& f : plan->Fichiers)
            if (!LecteurGepDeNom(f.Lecteur)) return false;
    }
    return true;
}

bool GepLecteursConstruits(size_t etape) { return etape < gPlanGep.Etapes.size() && LecteursConstruitsGep(etape, 0); }

// True means that the import must be given up: the first present file that is too large or does
// not open is reported and ends the check. Headings and absent files are passed over.
bool GepVerifierFichiers() {
    for (const EtapeGep& e : gPlanGep.Etapes) {
        if (e.Genre != 1 || !e.Present || e.Chemin.empty()) continue;
        std::error_code ec;
        const uintmax_t taille = fs::file_size(e.Chemin, ec);
        // a file beyond what a real folder holds is refused before a byte of it is read
        bool ouvert = !ec && taille <= kTailleMaxFichierGep;
        if (ouvert) {
            std::FILE* f = std::fopen(e.Chemin.c_str(), "rb");
            ouvert = f != nullptr;
            if (f) std::fclose(f);
        }
        if (ouvert) continue;
        ControlesDonnees.AfficherMessage(TraduireCle("TvlGEPImpossibleDOuvrir") + " " + e.Chemin + ". " + TraduireCle("TvlGEPVerifier") +
                                             "\n" + TraduireCle("TvlGEPImportationAnnulee"),
                                         "");
        return true;
    }
    return false;
}

void GepExecuterImport() {
    struct ModeSilencieux {
        // The previous mode is saved by this initialiser before the constructor body changes it,
        // and the destructor restores it even when a failed file ends the run.
        ModeErreurDBase avant = ModeErreurDBaseCourant();
        ModeSilencieux() { DefinirModeErreurDBase(ModeErreurDBase::Taire); }
        ~ModeSilencieux() { DefinirModeErreurDBase(avant); }
    } silence;
    // Both values are reset before the readers run, because the calendar step after the loop
    // depends on what SemaineOuverteTrouvee has become by then.
    gEtatGep.PlusPetiteSemaine = 0xFFFFFFFF;
    gEtatGep.SemaineOuverteTrouvee = false;
    std::set<size_t> traites;
    for (size_t i = 0; i < gPlanGep.Etapes.size(); ++i) {
        const EtapeGep& e = gPlanGep.Etapes[i];
        if (!e.Present) continue;
        // The sequences are emptied just before the files of this heading are read, and kept if
        // the heading is incomplete. No plan makes it a prerequisite of another, so F_NOMA.DBF
        // cannot have been read earlier. The stored name is cut at 30 characters, so the match
        // holds for a translation of at most that length.
        if (e.Genre == 0 && e.Nom == TraduireCle("GepRubriqueAbsences") && !GepEtapeIncomplete(i)) gEtapesGep.ViderSequencesGep();
        TraiterPrerequisGep(i, traites, 0);
    }
    if ((gChoixImportGep & kGepConstruction) && !gEtatGep.SemaineOuverteTrouvee) {
        const double premier = gEtapesGep.DatePremierDevoir();
        // The calendar is read, changed and written back, so its other fields keep their values.
        CalendrierBase c = FichierBaseTables.LireCalendrier();
        c.PremierJour = DebutAnneeScolaireGep(premier > 0 ? premier : double(Maintenant()));
        // Both ends count, which makes 365 days: from 1 September 2004 to 31 August 2005, for
        // example.
        c.DernierJour = c.PremierJour + 364;
        FichierBaseTables.EcrireCalendrier(c);
    }
    gEtapesGep.RecalculerStatistiquesDevoirs();
    // with services in the base, a teacher who neither teaches nor belongs to the staff is not kept
    const bool nettoyer = (gChoixImportGep & (kGepConstruction | kGepNouveauxProfesseurs)) &&
                          ChercherDansUnite(UniteServices(), [] { return true; });
    gEtapesGep.TerminerProfesseurs(!nettoyer);
    if (nettoyer) GepSupprimerProfesseursInutilises();
    GepMettreAJourSemaine();
}

// The open days and the places of the week are computed from the open-day flags whenever they are
// read: nothing is kept that could fall behind them.
void GepMettreAJourSemaine() {}

// The member pointer lets one function serve all the counters of a kind. A null kind or counter
// counts nothing.
void CompterGep(const char* genre, int32_t BilanImportGep::Compte::*champ) {
    if (genre && champ) ++(gEtatGep.Bilan.Comptes[genre].*champ);
}

// A null kind records the detail without counting it. While a file is being read the source names
// the file and its current record, which is why a reader should call this before moving on.
void EcarterGep(const char* genre, const std::string& raison) {
    if (genre) ++gEtatGep.Bilan.Comptes[genre].Ecartes;
    std::string source = gEtatGep.NomFichier;
    if (gEtatGep.Fichier)
        source = FormaterTexte(TraduireCle("GepBilanSource_SD"), {gEtatGep.NomFichier, int64_t{gEtatGep.Fichier->EnregistrementCourant()}});
    gEtatGep.Bilan.Details.push_back({raison, source});
}

// Character fields in dBase are padded with spaces to their width. Both ends are trimmed and inner
// spaces kept, so "  6EME A  " gives "6EME A"; a blank field gives an empty string. Only spaces
// are removed, not tabs.
std::string ChampGep(const FichierDBase& f, const char* champ) {
    std::string s = f.LireChaine(champ);
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    const auto fin = s.find_last_not_of(' ');
    return s.substr(debut, fin - debut + 1);
}

void InitialiserTvlGep() {}

// The registered readers and the hooks of gEtapesGep are left in place; only the plan, the state,
// the choice and the staged lines go back to their starting point.
void FinaliserTvlGep() {
    gPlanGep = PlanGep();
    gEtatGep = EtatImportGep();
    gChoixImportGep = kGepConstruction;
    StockagesGepLiberer();
}

} // namespace tvl
