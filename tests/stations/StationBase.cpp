// A program holding a base on disk, for the crash tests of the base-file layer. One command per
// run, from its arguments:
//   creer CHEMIN            a new base filled with the first generation of records, saved
//   nouvelle CHEMIN         a new base with its defaults, as the new-base command makes it, saved
//   orientations CHEMIN [COPIE]   opens the base (an older one converted, as an administrator, into
//                           the base COPIE) and prints one line per orientation: its code, its cycle,
//                           then each "level=nature" of its level links and each "/speciality"
//   sauver CHEMIN ETAPE N   opens the base, adds a generation of records in memory only, and saves
//                           it, dying (SIGKILL) at the Nth passage of the save's step ETAPE
//   copier CHEMIN CIBLE ETAPE N   the same, writing a copy of the base at CIBLE
//   sauvegarder CHEMIN DOSSIER ETAPE N   the same, writing backup copy 1 of the base into DOSSIER
//   lire CHEMIN             opens the base and prints its content
//   tenir CHEMIN            opens the base in modification, prints "pret", then follows the lines
//                           of its standard input: "remplir N" (a generation of records, journalled),
//                           "sauver", "panne" (every write of a file fails from then on), "reparer" (they succeed again),
//                           "annee TEXTE" (the year's label set inside a bracket), "fin"; answers "ok" after each one,
//                           "modifiee" while changes are left to save
//   consulter CHEMIN        opens the base held by another program (consultation accepted), tries to
//                           change records and to save; exits 0 when the changes and the save were
//                           refused and the base still shows as not saved
//   annee CHEMIN            opens the base and prints the year's label
//   archiver CHEMIN ARCHIVE the base's own files packed into ARCHIVE
//   restaurer ARCHIVE CIBLE N   the archive restored into the base CIBLE, dying (SIGKILL) at the Nth
//                           rename or deletion of a file (0: never); prints how many it made
//   Without a name set, each program takes the default station name, unique per program.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "basefile/ArchivesBase.h"
#include "basefile/ContenuBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/ModulesBasefile.h"
#include "basefile/OuvertureBase.h"
#include "basefile/SauvegardesBase.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/CrochetsTables.h"
#include "tables/ModulesTables.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/structure/TvlNiveau.h"

namespace {

void MourirA(const std::string& etape, int n) {
    tvl::EtapeEnregistrement = [etape, n, vus = 0](const char* e) mutable {
        if (etape == e && ++vus == n) std::raise(SIGKILL);
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    tvl::InitialiserModules({tvl::ModulesPlateforme(), tvl::ModulesFondation(), tvl::ModulesObjectdb(),
                             tvl::ModulesRecordstore(), tvl::ModulesTables(), tvl::ModulesBasefile()});
    tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    tvl::CodeUtilisateurCourant = "ENS";
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    const std::string cmd = argv[1];
    const std::string chemin = argv[2];
    if (cmd != "tenir" && cmd != "consulter") tvl::NomConnexion = "STATION";
    tvl::CoquilleDonnees.ChoisirFichierEnregistrement = [&](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    tvl::CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return tvl::Reponse3::Non; };
    int code = 0;
    if (cmd == "creer") {
        if (!tvl::EnregistrerNouvelleBaseSous(false, true)) return 1;
        essai_base::Remplir(1);
        tvl::EnregistrerBase(0);
        code = tvl::BaseModifiee() ? 1 : 0;
    } else if (cmd == "nouvelle") {
        if (!tvl::EnregistrerNouvelleBaseSous(true, true)) return 1;
        tvl::EnregistrerBase(0);
        code = tvl::BaseModifiee() ? 1 : 0;
    } else if (cmd == "tenir") {
        if (!tvl::OuvrirBase(chemin, false) || tvl::ModeAcces != tvl::kAccesModification) return 1;
        std::cout << "pret" << std::endl;
        for (std::string ligne; std::getline(std::cin, ligne) && ligne != "fin";) {
            if (ligne.rfind("remplir ", 0) == 0) essai_base::Remplir(std::atoi(ligne.c_str() + 8));
            else if (ligne == "sauver") tvl::EnregistrerBase(0);
            else if (ligne == "panne")
                tvl::PannesFichierSimulees = [](const char* op, const std::string&) { return std::string(op) == "ecrire" ? ENOSPC : 0; };
            else if (ligne == "reparer") tvl::PannesFichierSimulees = nullptr;
            else if (ligne.rfind("annee ", 0) == 0) {
                tvl::TCrochetTable crochet;
                tvl::ParametresBaseCourante().LibelleAnnee.Affecter(ligne.substr(6));
            }
            std::cout << (tvl::BaseModifiee() ? "modifiee" : "ok") << std::endl;
        }
    } else if (cmd == "consulter") {
        if (!tvl::OuvrirBase(chemin, false) || tvl::ModeAcces != tvl::kAccesConsultation) return 1;
        const std::string avant = essai_base::Contenu();
        essai_base::Remplir(3);
        tvl::EnregistrerBase(0);
        std::cout << essai_base::Contenu();
        code = tvl::EnregistrementPossible() || essai_base::Contenu() != avant ? 1 : 0;
    } else if (cmd == "archiver" && argc >= 4) {
        code = tvl::CompacterBaseSeule(chemin, argv[3], "archive") ? 0 : 1;
    } else if (cmd == "restaurer" && argc >= 5) {
        int vus = 0;
        tvl::PannesFichierSimulees = [n = std::atoi(argv[4]), &vus](const char* operation, const std::string&) {
            const std::string o = operation;
            if ((o == "renommer" || o == "supprimer") && ++vus == n) std::raise(SIGKILL);
            return 0;
        };
        tvl::TravailArchivage.ArchiveALire = chemin;
        tvl::TravailArchivage.BaseRestauree = argv[3];
        code = tvl::ExecuterArchivage(0) ? 0 : 1;
        tvl::PannesFichierSimulees = nullptr;
        std::cout << vus << std::endl;
    } else if (cmd == "annee") {
        if (!tvl::OuvrirBase(chemin, false)) return 1;
        std::cout << tvl::ParametresBaseCourante().LibelleAnnee.Texte() << std::endl;
    } else if (cmd == "orientations") {
        // an older base is converted as it opens, which only an administrator may do
        tvl::TablesDonnees.EstAdministrateur = [] { return true; };
        if (argc >= 4)
            tvl::CoquilleDonnees.ChoisirFichierEnregistrement =
                [copie = std::string(argv[3])](const std::string&, const std::string&, const std::string&) {
                    return std::optional<std::string>(copie);
                };
        // a base of the old single-file format is converted and saved as COPIE, which stays open
        if (!tvl::OuvrirBase(chemin, false) && !tvl::BaseChargee())
            return 1;
        tvl::ParcourirNumeros(tvl::UniteOrientations().Table(), [] {
            const tvl::Orientation o = tvl::OrientationCourante();
            const uint32_t numero = tvl::NumeroCourant(tvl::UniteOrientations());
            std::string ligne = o.Code.Texte() + " " + std::to_string(o.Cycle);
            tvl::ParcourirNumeros(tvl::UniteRelationsOrientationNiveau().Table(), [&] {
                const tvl::RelationOrientationNiveau r = tvl::RelationOrientationNiveauCourante();
                const auto n = tvl::LireEnregistrement<tvl::Niveau>(r.Niveau);
                const auto nature = tvl::LireEnregistrement<tvl::Nature>(r.Nature);
                if (r.Orientation == numero)
                    ligne += " " + (n ? n->Nom.Texte() : "?") + "=" + (nature ? nature->Libelle.Texte() : "");
                return false;
            });
            tvl::ParcourirNumeros(tvl::UniteSpecialites().Table(), [&] {
                if (tvl::SpecialiteCourante().Orientation == numero) ligne += " /" + tvl::SpecialiteCourante().Libelle.Texte();
                return false;
            });
            std::cout << ligne << std::endl;
            return false;
        });
    } else if (cmd == "lire") {
        if (!tvl::OuvrirBase(chemin, false)) return 1;
        std::cout << essai_base::Contenu();
    } else if ((cmd == "sauver" && argc >= 5) || ((cmd == "copier" || cmd == "sauvegarder") && argc >= 6)) {
        if (!tvl::OuvrirBase(chemin, false)) return 1;
        // changes made in memory only, as in a base read from an older file: the save carries them
        tvl::ModeFichiersParTable = false;
        essai_base::Remplir(2);
        tvl::ModeFichiersParTable = true;
        if (cmd == "sauver") {
            MourirA(argv[3], std::atoi(argv[4]));
            tvl::EnregistrerBase(0);
            code = tvl::BaseModifiee() ? 1 : 0;
        } else if (cmd == "copier") {
            MourirA(argv[4], std::atoi(argv[5]));
            code = tvl::CopierBaseSous(argv[3], false, false) ? 0 : 1;
        } else {
            tvl::TTacheSauvegardeTavelin tache;
            tache.Parametres.Dossier = argv[3];
            tache.Parametres.Nombre = 1;
            tvl::TSauvegardeBase cible(tache);
            MourirA(argv[4], std::atoi(argv[5]));
            tvl::TErreur* erreur = cible.Sauvegarder();
            code = erreur ? 1 : 0;
            delete erreur;
        }
        tvl::EtapeEnregistrement = nullptr;
    } else {
        return 2;
    }
    tvl::FermerBase();
    tvl::FinaliserModules();
    return code;
}
