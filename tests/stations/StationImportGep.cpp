// A station of a shared base that imports the new teachers of the older administrative database's
// folder as a real process, for the two-station tests: while its import holds the base, another
// station creates a class. The chooser is the program's own, driven with the mouse. One order a
// line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"    opens the base as the program does, under that station name ("ok"/"ko")
//   "rejoindre CHEMIN POSTE" joins the base another station opened ("ok"/"ko")
//   "importer DOSSIER COMMENT"  the chooser of the exchanges menu's command on DOSSIER, "Importer les
//      nouveaux professeurs" ticked, Valider clicked ("refuse" when the command's rule keeps the user
//      out); COMMENT "valider" runs through, "retenir" answers "verrou <depth>" when the staff file
//      is reached and waits for the line "continuer", "bloquer" answers the same and then waits for
//      standard input to close (the test kills the station there); then "fin <depth>|<last message>"
//   "importer-eleves DOSSIER"  the same with "Importer les nouveaux élèves" ticked, a class the base
//      lacks not made; "fin <depth>|<last message>"
//   "importer-absences DOSSIER"  the same with "Importer les absences/retards" ticked, the question
//      answered yes, the hour-sequence screen validated as it stands; "fin <depth>|<last message>"
//   "importer-texte FICHIER LIGNE"  the exchanges menu's text import of the pupils ("refuse" when the
//      command's rule keeps the user out), FICHIER chosen in the assistant's file dialog, Importer
//      clicked; when the pass is about to apply data line LIGNE it answers "ligne LIGNE verrou <depth>"
//      and waits for standard input to close (the test kills the station there). Only the file
//      dialog, the assistant and the report are answered: a pass that goes past the line's
//      screens waits; one that ends answers "fin <depth>|<last message>"
//   "jours-ouvres?"          the base's open days, Monday first, as seven digits
//   "eleve? NOM PRENOM"      "ok" when the base holds that pupil (not historical), else "ko"
//   "classe NOM"             creates that class ("ok"/"ko")
//   "classe? NOM"            "ok" when the base holds that class, else "ko"
//   "professeur? NOM PRENOM" "ok" when the base holds that teacher, else "ko"
//   "historique"             how many entries of this import's new teachers the history holds
//   "changements"            the other stations' changes taken in ("ok")
//   "fermer"                 the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "GardeCrochet.h"
#include "StationTablesCommune.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/LignesImport.h"
#include "platform/vcl/Surveillance.h"
#include "print/dialogs/VclDlgs.h"
#include "controls/VclDialogue.h"
#include "imports/ChoixSourceImport.h"
#include "imports/administratif/GepEleves.h"
#include "imports/administratif/TvlGep.h"
#include "imports/eleves/EcransImportSconet.h"
#include "foundation/DateHeure.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

namespace {

std::string dernierMessage;

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

// One line of the protocol: the message's line breaks become " / ".
void Message(const std::string& texte) {
    dernierMessage.clear();
    for (const char c : tvl::win::Cp1252ToUtf8(texte)) {
        if (c == '\r') continue;
        if (c == '\n') dernierMessage += " / ";
        else dernierMessage += c;
    }
    std::fprintf(stderr, "message: %s\n", dernierMessage.c_str());
}

bool AttendreSuite() {
    for (std::string l; std::getline(std::cin, l);)
        if (l == "continuer") return true;
    return false;
}

bool retenir = false, bloquer = false;
tvl::LecteurGep personnelProgramme = nullptr;

// The staff file's reader, held once at its first record while the import holds the base.
bool PersonnelRetenu(const tvl::FichierDBase& f) {
    if (retenir) {
        retenir = false;
        Dire("verrou " + std::to_string(tvl::ProfondeurVerrou));
        if (bloquer) {
            for (std::string l; std::getline(std::cin, l);) {
            }
            std::_Exit(3);
        }
        AttendreSuite();
    }
    return personnelProgramme(f);
}

std::string Importer(const std::string& dossier, const std::string& comment) {
    if (!tvl::AdministrationEcrans.AutoriseImportGEP()) return "refuse";
    ::essai::GardeCrochet<tvl::EcransPourImportGep> ecrans{tvl::EcransImportGep};
    tvl::EcransImportGep.AfficherBilan = [](const std::vector<tvl::LigneBilanImprimee>&) {};
    personnelProgramme = tvl::LecteurGepDeNom("GepLirePersonnel");
    // the program's reader is put back whatever happens
    struct Remettre {
        ~Remettre() { tvl::EnregistrerLecteurGep("GepLirePersonnel", personnelProgramme); }
    } remettre;
    tvl::EnregistrerLecteurGep("GepLirePersonnel", PersonnelRetenu);
    retenir = comment == "retenir" || comment == "bloquer";
    bloquer = comment == "bloquer";
    dernierMessage.clear();
    tvl::TFicheBasesGEP1 f(4);
    f.show();
    f.SelectionnerRepertoire(dossier);
    QApplication::processEvents();
    QCheckBox* b = f.CBGEP[5];
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
    if (!f.BoutonCharger->isEnabled()) return "fin -1|bouton inactif";
    QTest::mouseClick(f.BoutonCharger, Qt::LeftButton, {}, f.BoutonCharger->rect().center());
    return "fin " + std::to_string(tvl::ProfondeurVerrou) + "|" + dernierMessage;
}

// Box 2 the new pupils, box 3 the pupils' update (its class and group screen applies nothing).
std::string ImporterEleves(const std::string& dossier, int boite = 2) {
    if (!tvl::AdministrationEcrans.AutoriseImportGEP()) return "refuse";
    ::essai::GardeCrochet<tvl::EcransPourImportGep> ecrans{tvl::EcransImportGep};
    ::essai::GardeCrochet<tvl::EcransPourImportSconet> ecransSconet{tvl::EcransImportSconet};
    tvl::EcransImportSconet.ConfirmerChangementsClasses = [](bool, int, bool, std::vector<tvl::ChangementNonApplique>*) { return 1; };
    ::essai::GardeCrochet<tvl::QuestionsElevesGep> questions{tvl::QuestionsGepEleves};
    tvl::EcransImportGep.AfficherBilan = [](const std::vector<tvl::LigneBilanImprimee>&) {};
    tvl::EcransImportGep.MettreAJourElevesApresImportGEP = [](std::vector<tvl::NouvelEleveGEP>, tvl::LongSet&) { return 1; };
    tvl::QuestionsGepEleves.CreerClassesManquantes = [] { return false; };
    dernierMessage.clear();
    tvl::TFicheBasesGEP1 f(4);
    f.show();
    f.SelectionnerRepertoire(dossier);
    QApplication::processEvents();
    QCheckBox* b = f.CBGEP[boite];
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
    if (!f.BoutonCharger->isEnabled()) return "fin -1|bouton inactif";
    QTest::mouseClick(f.BoutonCharger, Qt::LeftButton, {}, f.BoutonCharger->rect().center());
    return "fin " + std::to_string(tvl::ProfondeurVerrou) + "|" + dernierMessage;
}

std::string ImporterAbsences(const std::string& dossier) {
    if (!tvl::AdministrationEcrans.AutoriseImportGEP()) return "refuse";
    ::essai::GardeCrochet<tvl::EcransPourImportGep> ecrans{tvl::EcransImportGep};
    tvl::EcransImportGep.AfficherBilan = [](const std::vector<tvl::LigneBilanImprimee>&) {};
    tvl::EcransImportGep.MettreEnCorrespondanceSequences = [] { return int(tvl::vcl::mrOk); };
    dernierMessage.clear();
    tvl::TFicheBasesGEP1 f(4);
    f.show();
    f.SelectionnerRepertoire(dossier);
    QApplication::processEvents();
    QCheckBox* b = f.CBGEP[1];
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
    if (!f.BoutonCharger->isEnabled()) return "fin -1|bouton inactif";
    QTest::mouseClick(f.BoutonCharger, Qt::LeftButton, {}, f.BoutonCharger->rect().center());
    return "fin " + std::to_string(tvl::ProfondeurVerrou) + "|" + dernierMessage;
}

// The user of the text import: the file typed in the assistant's file dialog, Importer then Fermer
// clicked in the assistant, the report closed.
class RepondeurImportTexte : public QObject {
public:
    explicit RepondeurImportTexte(const std::string& fichier) : fichier_(QString::fromStdString(fichier)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] { Repondre(); });
        minuterie_.start(10);
    }

private:
    void Repondre() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->property("tvlRepondu").toBool()) continue;
            if (auto* d = dynamic_cast<tvl::TVyxOpenDialog*>(w)) {
                w->setProperty("tvlRepondu", true);
                d->selectFile(fichier_);
                if (auto* nom = d->findChild<QLineEdit*>("fileNameEdit")) nom->setText(fichier_);
                static_cast<QDialog*>(d)->accept();
                return;
            }
            if (auto* b = dynamic_cast<tvl::TFicheBilanImport*>(w)) {
                w->setProperty("tvlRepondu", true);
                QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
                return;
            }
            if (auto* f = dynamic_cast<tvl::TFicheNewImport*>(w)) {
                w->setProperty("tvlRepondu", true);
                QTest::mouseClick(f->BtnImporter, Qt::LeftButton, {}, f->BtnImporter->rect().center());
                QTest::mouseClick(f->BtnFermer, Qt::LeftButton, {}, f->BtnFermer->rect().center());
                return;
            }
        }
    }
    QString fichier_;
    QTimer minuterie_;
};

std::string ImporterTexte(const std::string& fichier, int32_t ligne) {
    const tvl::TCommandeCoquille* cmd = tvl::RegistreCoquille().Commande("CmdImporterDonneesTexte");
    if (!cmd || (cmd->Active && !cmd->Active())) return "refuse";
    ::essai::GardeCrochet<std::function<void(int32_t)>> crochet{tvl::EtatPasseImport().AvantApplicationLigne};
    tvl::EtatPasseImport().AvantApplicationLigne = [ligne](int32_t numero) {
        if (numero != ligne) return;
        Dire("ligne " + std::to_string(numero) + " verrou " + std::to_string(tvl::ProfondeurVerrou));
        for (std::string l; std::getline(std::cin, l);) {
        }
        std::_Exit(3);
    };
    // somebody answers the assistant's windows, so they are shown
    tvl::vcl::DefinirSurveillance(tvl::vcl::Surveillance::Surveillee);
    struct Remettre {
        ~Remettre() { tvl::vcl::DefinirSurveillance(tvl::vcl::Surveillance::SelonEnvironnement); }
    } remettre;
    RepondeurImportTexte repondeur(fichier);
    dernierMessage.clear();
    tvl::RegistreCoquille().Executer("CmdImporterDonneesTexte");
    return "fin " + std::to_string(tvl::ProfondeurVerrou) + "|" + dernierMessage;
}

bool EleveGepPresent(const std::string& nom, const std::string& prenom) {
    bool present = false;
    tvl::ChercherDansUnite(tvl::UniteEleves(), [&] {
        present = present || (tvl::EleveCourant().Nom.Texte() == nom && tvl::EleveCourant().Prenom.Texte() == prenom && !tvl::EleveCourant().Historique);
        return present;
    });
    return present;
}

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
    tvl::ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        Message(texte);
        return int((boutons & tvl::mbOui) ? tvl::vcl::mrYes : (boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    for (std::string ligne; std::getline(std::cin, ligne);) {
        QApplication::processEvents();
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
            std::string dossier, comment;
            in >> dossier >> comment;
            Dire(Importer(dossier, comment));
        } else if (cmd == "importer-eleves") {
            std::string dossier;
            in >> dossier;
            Dire(ImporterEleves(dossier));
        } else if (cmd == "mettre-a-jour-eleves") {
            std::string dossier;
            in >> dossier;
            Dire(ImporterEleves(dossier, 3));
        } else if (cmd == "importer-absences") {
            std::string dossier;
            in >> dossier;
            Dire(ImporterAbsences(dossier));
        } else if (cmd == "importer-texte") {
            std::string fichier;
            int32_t ligne = 0;
            in >> fichier >> ligne;
            Dire(ImporterTexte(fichier, ligne));
        } else if (cmd == "jours-ouvres?") {
            std::string t;
            for (uint8_t j : tvl::FichierBaseTables.GrilleHeures().JoursOuvres) t += j ? '1' : '0';
            Dire(t);
        } else if (cmd == "eleve") {
            std::string nom, prenom;
            int a = 0, m = 0, j = 0;
            in >> nom >> prenom >> a >> m >> j;
            Dire(tvl::CreerEleve(nom, prenom, 0, tvl::EncoderDate(a, m, j)) ? "ok" : "ko");
        } else if (cmd == "gep?") {
            std::string nom, prenom;
            in >> nom >> prenom;
            int32_t numero = -1;
            tvl::ChercherDansUnite(tvl::UniteEleves(), [&] {
                if (tvl::EleveCourant().Nom.Texte() == nom && tvl::EleveCourant().Prenom.Texte() == prenom) numero = int32_t(tvl::EleveCourant().NumeroGEP);
                return numero >= 0;
            });
            Dire(numero < 0 ? "ko" : std::to_string(numero));
        } else if (cmd == "eleve?") {
            std::string nom, prenom;
            in >> nom >> prenom;
            Dire(EleveGepPresent(nom, prenom) ? "ok" : "ko");
        } else if (cmd == "classe") {
            std::string nom;
            in >> nom;
            Dire(tvl::CreerClasse(nom) ? "ok" : "ko");
        } else if (cmd == "classe?") {
            std::string nom;
            in >> nom;
            Dire(tvl::ClassesPositionnerSurNom(nom) && tvl::ClasseCourante().Nom.Texte() == nom ? "ok" : "ko");
        } else if (cmd == "professeur?") {
            std::string nom, prenom;
            in >> nom >> prenom;
            Dire(tvl::ProfesseursTrouverParNomPrenom(nom, prenom) ? "ok" : "ko");
        } else if (cmd == "historique") {
            int imports = 0;
            tvl::InformationsBaseParcourir(
                [](void* n) {
                    if (tvl::InformationBaseCourante().Genre == 1 && tvl::InformationBaseCourante().Texte.Texte() == "6") ++*static_cast<int*>(n);
                    return false;
                },
                &imports);
            Dire(std::to_string(imports));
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
