// A station of a shared base that imports the ministry's pupils extract as a real process, for the
// two-station tests: while its import holds the base, another station changes a pupil. The import's
// screens are the program's own, answered with the mouse as soon as they show. One order a line on
// standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"    opens the base as the program does, under that station name ("ok"/"ko")
//   "rejoindre CHEMIN POSTE" joins the base another station opened, as the loader of a shared base
//                            does (the base's lock file keeps a second full opening to consultation)
//   "importer DOSSIER COMMENT [TABLE]"  imports the extract's files found in DOSSIER as the exchanges
//      menu's command does (its history entry included; "refuse" when its rule keeps the user
//      out); COMMENT:
//        "valider"   every screen validated at once
//        "retenir"   "verrou <depth>" at the class matching, which then waits for the line
//                    "continuer" before it is validated
//        "annuler"   the same, then the class matching cancelled
//        "bloquer"   "verrou <depth>" when the transfer reaches the staging table whose article
//                    class names TABLE, which then waits for standard input to close (the test
//                    kills the station there)
//      then "fin <cancelled> <held_us> <screens_us> <depth>|<last message>": whether the import
//      was cancelled, the microseconds the command ran without the user's time in its screens
//      (each screen from its call to its answer, the wait for "continuer" included), that time,
//      and the bracket depth after it
//   "portable NOM TEXTE"     the only pupil of that name gets that mobile number ("ok"/"ko")
//   "portable? NOM"          that pupil's mobile number, "ko" when there is no such pupil
//   "national NUMERO"        "NOM Prénom" of the pupil of that national number, "ko" when none
//   "historique"             how many entries of the pupils extract's imports the base's history holds
//   "eleves"                 how many pupils the base holds
//   "changements"            the other stations' changes taken in ("ok")
//   "fermer"                 the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "GardeCrochet.h"
#include "StationTablesCommune.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "controls/AdministrationPourEcrans.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/CommandeImportSconet.h"
#include "imports/eleves/EcransImportSconet.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace {

using Horloge = std::chrono::steady_clock;

std::string dernierMessage;

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void Patienter() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

void Message(const std::string& texte) {
    dernierMessage = tvl::win::Cp1252ToUtf8(texte);
    std::fprintf(stderr, "message: %s\n", dernierMessage.c_str());
}

// The extract's files by their root element, as the ministry names them.
const std::map<std::string, std::string>& FichiersExtrait() {
    static const std::map<std::string, std::string> f{
        {"BEE_GEOGRAPHIQUE", "Geographie.xml"}, {"BEE_ETABLISSEMENTS", "Etablissements.xml"},
        {"BEE_COMMUN", "Commun.xml"},           {"BEE_NOMENCLATURES", "Nomenclatures.xml"},
        {"BEE_STRUCTURES", "Structures.xml"},   {"BEE_ELEVES", "Eleves.xml"},
        {"BEE_RESPONSABLES", "Responsables.xml"}};
    return f;
}

// When the last screen was answered: what a screen does after its validation is the import's work.
Horloge::time_point dernierClic;

void Cliquer(QWidget* bouton) {
    dernierClic = Horloge::now();
    QTest::mouseClick(bouton, Qt::LeftButton);
}

// Clicks the button that ends the import screen on show: the class and group matching's "Valider"
// (or its cancel), the pupils' correspondence's "Valider", the update screen's every row selected
// then "Valider".
class RepondeurEcrans : public QObject {
public:
    explicit RepondeurEcrans(bool annulerCorrespondance) : annuler_(annulerCorrespondance) {
        connect(&minuterie_, &QTimer::timeout, this, [this] { Repondre(); });
        minuterie_.start(10);
    }

private:
    void Repondre() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* f = dynamic_cast<tvl::TFicheCorrespondanceVyx*>(w)) {
                Cliquer(annuler_ ? f->BoutonAnnulerImport : f->BoutonValider);
            } else if (auto* f = dynamic_cast<tvl::TFicheCorrespondanceEleve*>(w)) {
                Cliquer(f->BtnValider);
            } else if (auto* f = dynamic_cast<tvl::TFicheMAJClassePostImport*>(w)) {
                if (f->BtnToutSelectionner->isEnabled()) QTest::mouseClick(f->BtnToutSelectionner, Qt::LeftButton);
                Cliquer(f->BtnValider);
            }
        }
    }
    bool annuler_;
    QTimer minuterie_;
};

// The user's time in the screens: from a screen's call to its answer (the whole call when nothing
// showed).
struct Chronometre {
    Horloge::duration ecrans{};
    template <class F> auto Mesurer(F&& f) {
        struct Fin {
            Chronometre& c;
            Horloge::time_point debut = Horloge::now();
            ~Fin() { c.ecrans += (dernierClic > debut ? dernierClic : Horloge::now()) - debut; }
        } fin{*this};
        return f();
    }
};

long Micro(Horloge::duration d) { return long(std::chrono::duration_cast<std::chrono::microseconds>(d).count()); }

// Waits for the parent's line "continuer"; false when standard input closed.
bool AttendreSuite() {
    for (std::string l; std::getline(std::cin, l);)
        if (l == "continuer") return true;
    return false;
}

std::string Importer(const std::string& dossier, const std::string& comment, const std::string& table) {
    Chronometre chrono;
    ::essai::GardeCrochet<tvl::EcransPourImportSconet> ecrans{tvl::EcransImportSconet};
    const tvl::EcransPourImportSconet programme = tvl::EcransImportSconet;
    RepondeurEcrans repondeur(comment == "annuler");
    tvl::EcransImportSconet.ChoisirFichiers = [&](tvl::TBaseDbXMLSconetTVL& base, std::vector<std::unique_ptr<tvl::TFichierXML>>& fichiers,
                                                  const std::string&, bool&) {
        return chrono.Mesurer([&] {
            for (auto& f : fichiers) {
                const auto i = FichiersExtrait().find(f->NomRacine);
                const QString chemin = QDir(QString::fromStdString(dossier)).filePath(i == FichiersExtrait().end() ? QString() : QString::fromStdString(i->second));
                f->Selectionne = i != FichiersExtrait().end() && QFileInfo(chemin).isFile();
                if (f->Selectionne) f->Chemin = chemin.toStdString();
            }
            base.ImporterNouveauxEleves = true;
            base.MettreAJourEleves = true;
            return true;
        });
    };
    bool premiere = true;
    tvl::EcransImportSconet.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
        return chrono.Mesurer([&] {
            if (premiere && (comment == "retenir" || comment == "annuler")) {
                premiere = false;
                Dire("verrou " + std::to_string(tvl::ProfondeurVerrou));
                AttendreSuite();
            }
            return programme.MettreEnCorrespondanceRessources(genre);
        });
    };
    tvl::EcransImportSconet.MettreEnCorrespondanceEleves = [&](tvl::ModeCorrespondanceEleves mode) {
        return chrono.Mesurer([&] { return programme.MettreEnCorrespondanceEleves(mode); });
    };
    tvl::EcransImportSconet.ConfirmerChangementsClasses = [&](bool gep, int source, bool texte, std::vector<tvl::ChangementNonApplique>* refus) {
        return chrono.Mesurer([&] { return programme.ConfirmerChangementsClasses(gep, source, texte, refus); });
    };
    tvl::EcransImportSconet.AfficherBilan = [&](const tvl::TBilanImport&) {};
    ::essai::GardeCrochet<tvl::EtapesTransfertSconet> etapes{tvl::EtapesTransfertSconetCourantes()};
    const auto transferer = tvl::EtapesTransfertSconetCourantes().TransfererTable;
    tvl::EtapesTransfertSconetCourantes().TransfererTable = [&](tvl::TBaseDbXML& base, tvl::TTableDbXML& t) -> tvl::TErreurStatut* {
        if (comment == "bloquer" && t.ClasseArticle && std::strstr(t.ClasseArticle->nom, table.c_str())) {
            Dire("verrou " + std::to_string(tvl::ProfondeurVerrou));
            for (std::string l; std::getline(std::cin, l);) {
            }
            std::_Exit(3);
        }
        return transferer(base, t);
    };
    dernierMessage.clear();
    // as the exchanges menu runs it, for a user its rule lets in
    if (!tvl::AdministrationEcrans.AutoriseImportAdministratif()) return "refuse";
    const auto debut = Horloge::now();
    const bool abandon = !tvl::ImporterElevesDepuisSconet();
    const auto duree = Horloge::now() - debut;
    return "fin " + std::to_string(int(abandon)) + " " + std::to_string(Micro(duree - chrono.ecrans)) + " " +
           std::to_string(Micro(chrono.ecrans)) + " " + std::to_string(tvl::ProfondeurVerrou) + "|" + dernierMessage;
}

bool EleveDeNom(const std::string& nom) { return tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom; }

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { Message(t); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::ControlesDonnees.AfficherMessageTemporise = [](const std::string& t, int32_t) { Message(t); };
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    // a change that waits for the base keeps waiting when asked
    tvl::ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        Message(texte);
        return int((boutons & tvl::mbOui) ? tvl::vcl::mrYes : (boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    for (std::string ligne; std::getline(std::cin, ligne);) {
        Patienter();
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            std::string chemin;
            in >> chemin >> tvl::NomConnexion;
            Dire(tvl::OuvrirBase(chemin, false) ? "ok" : "ko");
        } else if (cmd == "rejoindre") {
            std::string chemin, nom;
            in >> chemin >> nom;
            Dire(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
        } else if (cmd == "importer") {
            std::string dossier, comment, table;
            in >> dossier >> comment >> table;
            Dire(Importer(dossier, comment, table));
        } else if (cmd == "portable") {
            std::string nom, texte;
            in >> nom >> texte;
            Dire(EleveDeNom(nom) && tvl::ModifierChampEleve(tvl::ChampEleve::TelPortable, texte) ? "ok" : "ko");
        } else if (cmd == "portable?") {
            std::string nom;
            in >> nom;
            Dire(EleveDeNom(nom) ? tvl::EleveCourant().Portable.Texte() : "ko");
        } else if (cmd == "national") {
            std::string numero;
            in >> numero;
            Dire(tvl::ElevesTrouverParNumeroNational(numero) && tvl::EleveCourant().NumeroNational.Texte() == numero
                     ? tvl::win::Cp1252ToUtf8(tvl::EleveCourant().Nom.Texte() + " " + tvl::EleveCourant().Prenom.Texte())
                     : "ko");
        } else if (cmd == "historique") {
            int imports = 0;
            tvl::InformationsBaseParcourir([](void* n) {
                if (tvl::InformationBaseCourante().Genre == 6) ++*static_cast<int*>(n);
                return false;
            }, &imports);
            Dire(std::to_string(imports));
        } else if (cmd == "eleves") {
            Dire(std::to_string(tvl::ElevesCompter()));
        } else if (cmd == "changements") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            Dire("ok");
        } else if (cmd == "fermer") {
            tvl::FermerBase();
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
    tvl::FinaliserModules();
    return 0;
}
