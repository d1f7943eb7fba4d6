// The readers take the running import's values when they read a row, not when the list is built:
// the folder chosen last decides the version, and a build's year starts at the product's date.
#include "timetable/InscriptionLecteursVyx.h"

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "tables/ElementsImport.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LectureDBase.h"
#include "timetable/ImportVyx.h"
#include "timetable/LecteursElevesVyx.h"
#include "timetable/LecteursReferencesVyx.h"
#include "timetable/ListesImportVyx.h"

namespace tvl {

namespace inscription_lecteurs_vyx {

constexpr const char* kResolveur = "LecteursReferencesVyx";

// A build's year and open days are the product's, read first in its list; an import keeps the base's.
ContexteElevesVyx ContexteEleves() {
    const EtatImportVyx& e = ImportVyx();
    ContexteElevesVyx c;
    c.TypeImport = e.TypeImport;
    c.DonneesAImporter = e.DonneesAImporter;
    c.PremiereDateAnnee = EstConstructionBase(e.TypeImport) && e.Grille.PremierJour > 0 ? e.Grille.PremierJour
                                                                                         : FichierBaseTables.LireCalendrier().PremierJour;
    if (EstConstructionBase(e.TypeImport) && e.Grille.NombreJoursOuvres > 0) c.JoursOuvres = e.Grille.JoursOuvres;
    return c;
}

// A build reads every pupil as new; an import updates the known pupils, then creates the new ones,
// as its data kinds ask.
bool LireEleveSelonImport(const FichierDBase& f) {
    const ContexteElevesVyx c = ContexteEleves();
    if (EstConstructionBase(c.TypeImport)) return LireEleveVyx(f, c);
    if (c.DonneesAImporter & kDonneesMiseAJourEleves) MettreAJourEleveVyx(f);
    if (c.DonneesAImporter & kDonneesNouveauxEleves) LireEleveVyx(f, c);
    return false;
}

// The grid of a build, or of an import of the timetable, is the product's, read first in its list;
// an import without the timetable keeps the base's grid.
ContexteLectureVyx ContexteReferences() {
    const EtatImportVyx& e = ImportVyx();
    const bool grilleProduit = EstConstructionBase(e.TypeImport) || (e.DonneesAImporter & kDonneesEmploiDuTemps) != 0;
    return {e.VersionVyx14, grilleProduit ? e.Grille.PlacesParHeure : 0};
}

TLecteurImport Resoudre(const std::string& fichier) {
    if (fichier == "VYX_VILLE.DBF") return [](const FichierDBase& f) { return LireVilleVyx(f, ContexteReferences()); };
    if (fichier == "VYX_ABSENCE.DBF") return [](const FichierDBase& f) { return LireAbsenceProfesseurVyx(f, ContexteReferences()); };
    if (fichier == "VYX_ELEVE.DBF") return LireEleveSelonImport;
    if (TLecteurImport l = LecteurElevesVyx(fichier, {})) return l;
    return LecteurReferenceVyx(fichier, {});
}

struct ComposantListeEleves {
    const char* Nom; // a file, or a group's key
    bool Fort;
    bool SansVersion14;
};
struct GroupeListeEleves {
    const char* Cle;
    bool PasPlanning;
    std::vector<ComposantListeEleves> Composants;
};

bool EstFichier(const std::string& nom) { return nom.rfind("VYX_", 0) == 0; }

} // namespace inscription_lecteurs_vyx

using namespace inscription_lecteurs_vyx;

void AjouterListeElevesVyx() {
    static const std::vector<GroupeListeEleves> kGroupes = {
        {"ImportVyxGroupeCivilites", false, {{"VYX_CIVILITE.DBF", true, false}}},
        {"ImportVyxGroupeNiveaux", true, {{"VYX_NIVEAU.DBF", true, false}}},
        {"ImportVyxGroupeRegimes", true, {{"VYX_REGIME.DBF", true, false}}},
        {"ImportVyxGroupeMefs", true, {{"VYX_MEF.DBF", true, false}}},
        {"ImportVyxGroupeRelationsClasseMef", true, {{"VYX_RELATIONCLASSEMEF.DBF", true, false}}},
        {"ImportVyxGroupeClasses", false, {{"VYX_CLASSE.DBF", true, false}}},
        {"ImportVyxGroupeGroupes", false, {{"VYX_GROUPE.DBF", true, false}}},
        {"ImportVyxGroupeEleves",
         false,
         {{"ImportVyxGroupeRegimes", false, false},
          {"VYX_PAYS.DBF", false, false},
          {"VYX_LIEU.DBF", false, true},
          {"VYX_VILLE.DBF", false, false},
          {"VYX_ELEVE.DBF", true, false},
          {"VYX_MATIERE.DBF", false, false},
          {"VYX_MATIEREELEVE.DBF", false, false},
          {"VYX_RESPONSABLE.DBF", false, false},
          {"VYX_RESPONSABLESELEVE.DBF", false, false}}},
        {"ImportVyxGroupeResponsables", true, {{"VYX_RESPONSABLESELEVE.DBF", true, false}}},
    };
    const EtatImportVyx& e = ImportVyx();
    const bool planning = EstImportPlanning(e.TypeImport);
    for (const GroupeListeEleves& g : kGroupes)
        if (!(g.PasPlanning && planning)) AjouterElementImport(false, TraduireCle(g.Cle), "", nullptr, kSectionEleves, nullptr);
    for (const GroupeListeEleves& g : kGroupes) {
        if (g.PasPlanning && planning) continue;
        for (const ComposantListeEleves& c : g.Composants) {
            if (c.SansVersion14 && e.VersionVyx14) continue;
            const std::string nom = EstFichier(c.Nom) ? std::string(c.Nom) : TraduireCle(c.Nom);
            if (EstFichier(c.Nom)) AjouterElementImport(true, nom, "", nullptr, kSectionEleves, LecteurVyx(nom));
            AjouterLienImport(c.Fort, TraduireCle(g.Cle), nom, kSectionEleves);
        }
    }
}

void InitialiserLecteursReferencesVyx() {
    InscrireLecteursVyx(kResolveur, Resoudre);
    InscrireListeElevesVyx(AjouterListeElevesVyx);
}

void FinaliserLecteursReferencesVyx() {
    DesinscrireLecteursVyx(kResolveur);
    InscrireListeElevesVyx({});
}

} // namespace tvl
