/*
 * Runs each kind of staged entity through a test for unmatched rows and opens a correspondence
 * form only when that test finds some. The forms receive a bundle of values and callbacks built
 * afresh from the global import state, so they can judge relevance and start the next import step
 * themselves. Since a form may thus already have imported the teachers, the separate teacher step
 * first asks whether that is done. A cancel among the correspondence forms is reported through
 * `annule` while the return value stays true, so a caller has to read both.
 */
#include "timetable/CorrespondancesImportVyx.h"

#include <vector>

#include "recordstore/Stockage.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "tables/EcnDonnee.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "timetable/ImportVyx.h"
#include "timetable/StructureImportVyx.h"

namespace tvl {

namespace {

// Result 2 is the only one read as a cancel; any other value lets the import go on.
bool FormeValidee(uint8_t genre) { return OuvrirCorrespondanceVyx(genre, kModeCorrespondanceVyx, ImportPourCorrespondanceVyx()) != 2; }

} // namespace

ImportPourCorrespondance ImportPourCorrespondanceVyx() {
    ImportPourCorrespondance i;
    i.TypeImport = ImportVyx().TypeImport;
    i.CoursImportes = (ImportVyx().DonneesAImporter & kDonneesEmploiDuTemps) != 0;
    i.ProfesseurAMontrer = ProfesseurAMontrer;
    i.ProfesseurACreer = ProfesseurACreer;
    i.ClasseNecessaire = ClasseNecessaire;
    i.GroupeNecessaire = GroupeNecessaire;
    i.MatiereNecessaire = MatiereNecessaire;
    i.ImporterProfesseurs = ImporterProfesseursVyx;
    i.ImporterClasses = ImporterClassesVyx;
    i.ImporterGroupes = ImporterGroupesVyx;
    i.ImporterMatieres = ImporterMatieresVyx;
    return i;
}

void CompleterProfesseursParNomVyx() {
    TTableStockage* s = ImportProfesseurs;
    if (!s) return;
    // Row numbers are collected before any row is written, so that a write which moves a row in
    // index 1 cannot make the walk skip or repeat it.
    std::vector<uint32_t> rangees;
    {
        TPositionSauvee garde(s);
        for (bool ok = StockageAllerAuPremier(s, 1); ok; ok = StockageAllerAuSuivant(s, 1)) rangees.push_back(StockageNumeroRecordCourant(s));
    }
    for (uint32_t n : rangees) {
        LigneImportProfesseur l{};
        StockageLireRecord(s, n, &l, sizeof l);
        if (l.Professeur != 0 || l.Nom.Longueur == 0) continue;
        const std::string nom = l.Nom.Texte();
        int trouves = 0;
        Professeur seul{};
        UniteProfesseurs().Parcourir(0, [&] {
            const Professeur& p = ProfesseurCourant();
            if (p.Historique == 0 && p.Nom.Texte() == nom) {
                ++trouves;
                seul = p;
            }
            // True ends the walk: a second namesake already makes the name ambiguous, and the
            // staged row then stays unmatched, as it does when nobody bears the name.
            return trouves > 1;
        });
        if (trouves != 1) continue;
        TPositionSauvee garde(s);
        if (!StockageAllerAuRecord(s, n)) continue;
        LigneImportProfesseur& r = EnregistrementCourant<LigneImportProfesseur>(s);
        r.Professeur = seul.Ident;
        r.Prenom.Affecter(seul.Prenom.Texte());
        StockageModifierRecord(s);
    }
}

bool CorrespondancesImportVyx(bool automatique, bool& annule) {
    const EtatImportVyx& imp = ImportVyx();
    if ((imp.DonneesAImporter & kDonneesEmploiDuTemps) == 0) {
        // without courses: the teachers' form stands for their import
        if (!automatique && ProfesseurSansCorrespondant(false) && !FormeValidee(kFicheCorrespondanceProfesseurs)) {
            annule = true;
            return true;
        }
        return ProfesseursImportVyx();
    }
    if (automatique) {
        // every kept correspondence stored, whichever test stops first
        bool reste = MatiereSansCorrespondant(true);
        // The test stands left of `||` so that it runs even when `reste` is already true; the
        // other way round, one unmatched subject would leave the teachers' kept correspondences
        // unstored.
        reste = ProfesseurSansCorrespondant(true) || reste;
        reste = ClasseSansCorrespondant(true) || reste;
        reste = GroupeSansCorrespondant(true) || reste;
        if (reste) return false;
        CompleterProfesseursParNomVyx();
        return true;
    }
    if (!ProfesseurSansCorrespondant(false)) CompleterProfesseursParNomVyx();
    const struct {
        bool (*Test)(bool);
        uint8_t Genre;
    } formes[] = {{MatiereSansCorrespondant, kFicheCorrespondanceMatieres},
                  {ProfesseurSansCorrespondant, kFicheCorrespondanceProfesseurs},
                  {ClasseSansCorrespondant, kFicheCorrespondanceClasses},
                  {GroupeSansCorrespondant, kFicheCorrespondanceGroupes}};
    // Each test runs just before its own form, so it sees what the earlier forms changed. The
    // first cancel stops the loop and the later forms are not opened.
    for (const auto& f : formes)
        if (f.Test(false) && !FormeValidee(f.Genre)) {
            annule = true;
            return true;
        }
    return true;
}

bool ProfesseursImportVyx() {
    if (!ProfesseursImportes()) ImporterProfesseursVyx();
    return true;
}

bool ElevesImportVyx() {
    DialoguesElevesVyx d;
    d.Correspondance = [](uint8_t genre) { return OuvrirCorrespondanceVyx(genre, kModeCorrespondanceVyx, ImportPourCorrespondanceVyx()); };
    d.CorrespondanceEleves = [] {
        const BilanCorrespondanceEleves bilan = MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::EmploiDuTemps);
        // a refused base pupil keeps none of the class changes staged for him
        for (const IssueCorrespondanceEleve& issue : bilan.Issues)
            if (!issue.Acceptee) SupprimerChangementsEleve(EleveIdentParHandle(issue.ElevePropose));
    };
    return ImporterElevesVyx(d);
}

} // namespace tvl
