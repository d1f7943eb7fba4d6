// A station of a shared base that imports the ministry's staff extract as a real process, for the
// two-station tests: while its import holds the base, another station changes a pupil. The import's
// correspondence screens are the program's own, answered with the mouse as soon as they show. One
// order a line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"    opens the base as the program does, under that station name ("ok"/"ko")
//   "rejoindre CHEMIN POSTE" joins the base another station opened
//   "importer FICHIER COMMENT"  imports the extract into the open base as the exchanges menu's
//      command does (its history entry included; "refuse" when its rule keeps the user out);
//      COMMENT: "retenir" says "verrou <depth>" at the first correspondence screen, waits for the
//      line "continuer", then validates every screen; "annuler" the same, then cancels it. Then
//      "fin <cancelled> <depth>|<last message>"
//   "portable NOM TEXTE"     the only pupil of that name gets that mobile number ("ok"/"ko")
//   "portable? NOM"          that pupil's mobile number, "ko" when there is no such pupil
//   "professeur? NOM"        "ok" when a teacher of that name is in the base, else "ko"
//   "professeurs"            how many teachers the base holds
//   "historique"             how many entries of the staff extract's imports the history holds
//   "changements"            the other stations' changes taken in ("ok")
//   "fermer"                 the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "GardeCrochet.h"
#include "StationTablesCommune.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "imports/structures/TransfertStsWeb.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace {

std::string dernierMessageSts;

void DireSts(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void MessageSts(const std::string& texte) {
    dernierMessageSts = tvl::win::Cp1252ToUtf8(texte);
    std::fprintf(stderr, "message: %s\n", dernierMessageSts.c_str());
}

// Clicks "Valider" (or the cancel of the import) of a correspondence screen as soon as it shows.
class RepondeurEcransSts : public QObject {
public:
    explicit RepondeurEcransSts(bool annuler) : annuler_(annuler) {
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<tvl::TFicheCorrespondanceVyx*>(w); f && f->isVisible())
                    QTest::mouseClick(annuler_ ? f->BoutonAnnulerImport : f->BoutonValider, Qt::LeftButton);
        });
        minuterie_.start(10);
    }

private:
    bool annuler_;
    QTimer minuterie_;
};

std::string ImporterSts(const std::string& fichier, const std::string& comment) {
    ::essai::GardeCrochet<tvl::EcransPourImportStsWeb> ecrans{tvl::EcransImportStsWeb};
    const tvl::EcransPourImportStsWeb programme = tvl::EcransImportStsWeb;
    RepondeurEcransSts repondeur(comment == "annuler");
    tvl::EcransImportStsWeb.ChoisirFichier = [&](const std::string&, std::string& chemin, tvl::ChoixDonneesStsWeb&) {
        chemin = fichier;
        return true;
    };
    bool premiere = true;
    tvl::EcransImportStsWeb.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
        if (premiere) {
            premiere = false;
            DireSts("verrou " + std::to_string(tvl::ProfondeurVerrou));
            for (std::string l; std::getline(std::cin, l);)
                if (l == "continuer") break;
        }
        return programme.MettreEnCorrespondanceRessources(genre);
    };
    tvl::EcransImportStsWeb.AfficherBilan = [](const std::vector<tvl::LigneBilanImprimee>&) {};
    dernierMessageSts.clear();
    if (!tvl::AdministrationEcrans.AutoriseImportAdministratif()) return "refuse";
    const bool abandon = !tvl::ImporterDepuisExtraitPersonnel(true);
    return "fin " + std::to_string(int(abandon)) + " " + std::to_string(tvl::ProfondeurVerrou) + "|" + dernierMessageSts;
}

bool EleveDeNomSts(const std::string& nom) { return tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom; }

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { MessageSts(t); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::ControlesDonnees.AfficherMessageTemporise = [](const std::string& t, int32_t) { MessageSts(t); };
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    // a change that waits for the base keeps waiting when asked
    tvl::ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        MessageSts(texte);
        return int((boutons & tvl::mbOui) ? tvl::vcl::mrYes : (boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    for (std::string ligne; std::getline(std::cin, ligne);) {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            DireSts(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            std::string chemin;
            in >> chemin >> tvl::NomConnexion;
            DireSts(tvl::OuvrirBase(chemin, false) ? "ok" : "ko");
        } else if (cmd == "rejoindre") {
            std::string chemin, nom;
            in >> chemin >> nom;
            DireSts(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
        } else if (cmd == "importer") {
            std::string fichier, comment;
            in >> fichier >> comment;
            DireSts(ImporterSts(fichier, comment));
        } else if (cmd == "portable") {
            std::string nom, texte;
            in >> nom >> texte;
            DireSts(EleveDeNomSts(nom) && tvl::ModifierChampEleve(tvl::ChampEleve::TelPortable, texte) ? "ok" : "ko");
        } else if (cmd == "portable?") {
            std::string nom;
            in >> nom;
            DireSts(EleveDeNomSts(nom) ? tvl::EleveCourant().Portable.Texte() : "ko");
        } else if (cmd == "professeur?") {
            std::string nom;
            in >> nom;
            DireSts(tvl::ProfesseursTrouverParNom(nom) && tvl::ProfesseurCourant().Nom.Texte() == nom ? "ok" : "ko");
        } else if (cmd == "professeurs") {
            DireSts(std::to_string(tvl::ProfesseursCompter()));
        } else if (cmd == "historique") {
            int imports = 0;
            tvl::InformationsBaseParcourir([](void* n) {
                if (tvl::InformationBaseCourante().Genre == 7) ++*static_cast<int*>(n);
                return false;
            }, &imports);
            DireSts(std::to_string(imports));
        } else if (cmd == "changements") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            DireSts("ok");
        } else if (cmd == "fermer") {
            tvl::FermerBase();
            DireSts("ok");
        } else {
            DireSts("inconnu");
        }
    }
    tvl::FinaliserModules();
    return 0;
}
