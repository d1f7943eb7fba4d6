// A copy of the program run by the shell's tests: the real start-up, loop and end, with a module
// of its own that says on standard output when the loop is ready, when it is asked to come to the
// front and which messages it shows, and that takes orders on standard input:
//   "ping" answers "vivant"; "lever" makes a handler throw; "fin" ends the loop; "droits" answers
//   what the logged-in user may do: "droits <code> admin=… personnel=… fiche_prof=… fiche_eleve=… mode=…";
//   "donnees" shows the data tab and answers "donnees base=<loaded> pages=<one 0/1 per page> prof_modif=… personnel_modif=… mode=…";
//   "proteger" gives the open base's consultation mode 1 the password "ALPHA" without the pupils' files
//   and mode 2 "OMEGA" with every feature, writes them to the base and answers "protegee";
//   "nouvelle" makes a new base in memory, not named yet, and answers "nouvelle base=<loaded> modifiee=<modified>";
//   "quitter" opens the File menu with the mouse and types Quit's accelerator, the question about the
//   unsaved changes answered No (the program is expected to end);
//   "classes" answers "classes base=<loaded> onglet=<tab shown> table=<names> liste=<rows of the classes list>",
//   names (in record order) and rows separated by commas;
//   "francais" answers "francais menu=<a text field's context menu> fichiers=<a file dialog's buttons>
//   boutons=<OK and Cancel of a button box>", each list parted by "|".
// With --lever-au-demarrage, a form created at start-up throws. With TAVELIN_ESSAI_CONNEXION set to
// "LOGIN:MOT DE PASSE", the login window is answered at the keyboard, and its OK button clicked, each
// time it shows; with TAVELIN_ESSAI_MOT_DE_PASSE, the password window is answered the same way and
// says "mot de passe <mode>" (never the password).
#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "ConnexionEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "app/ApplicationTavelin.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "controls/LiensCoquille.h"
#include "foundation/Codage.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "tables/structure/TvlClasses.h"
#include "tables/UniteTable.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "platform/vcl/Forms.h"
#include "recordstore/NetBases.h"

namespace {

bool leverAuDemarrage = false;
// A question with a No button answered No (once "quitter" is asked), else OK.
bool repondreNon = false;

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

// A minimised window shown again: the copy came to the front.
class ObservateurPremierPlan : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) {
            const auto* etat = static_cast<QWindowStateChangeEvent*>(e);
            if ((etat->oldState() & Qt::WindowMinimized) && !(static_cast<QWidget*>(objet)->windowState() & Qt::WindowMinimized))
                Dire("premier plan");
        }
        return false;
    }
};

// What the data tab shows, once no modal window (a password asked at the opening, the wait window
// of the load) is left: the opening of the command line's base may still be running when asked.
void RepondreDonnees() {
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(50, [] { RepondreDonnees(); });
        return;
    }
    tvl::SelectionnerOnglet(tvl::kOngletDonnees, 0, true);
    QApplication::processEvents();
    std::string pages;
    if (tvl::TFicheDonnees* f = tvl::FicheDonnees())
        for (int p = 0; p < tvl::kNombrePagesDonnees; ++p) pages += f->PageVisible(p) ? '1' : '0';
    const tvl::AdministrationPourEcrans& a = tvl::AdministrationEcrans;
    Dire("donnees base=" + std::to_string(tvl::BaseChargee()) + " pages=" + pages + " prof_modif=" + std::to_string(a.AutoriseModifFicheProfesseur()) +
         " personnel_modif=" + std::to_string(a.AutoriseModifListePersonnel()) + " mode=" + std::to_string(int(tvl::ModeAcces)));
}

void RepondreClasses(int essais);

void Ordre(const std::string& ordre) {
    if (ordre == "ping") Dire("vivant");
    if (ordre == "droits") {
        const tvl::AdministrationPourEcrans& a = tvl::AdministrationEcrans;
        Dire("droits " + tvl::CodeUtilisateurCourant + " admin=" + std::to_string(a.EstAdministrateur()) +
             " personnel=" + std::to_string(a.AutoriseAccesListePersonnel()) + " fiche_prof=" +
             std::to_string(a.AutoriseAccesFicheProfesseur()) + " fiche_eleve=" + std::to_string(a.AutoriseAccesFicheEleve()) +
             " mode=" + std::to_string(int(tvl::ModeAcces)));
    }
    if (ordre == "donnees") RepondreDonnees();
    if (ordre == "francais") {
        auto textes = [](const auto& liste, auto texte) {
            std::string r;
            for (const auto* x : liste) r += (r.empty() ? "" : "|") + texte(x).remove('&').section('\t', 0, 0).toStdString();
            return r;
        };
        QLineEdit champ;
        std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
        QFileDialog fichiers(nullptr, "Ouvrir");
        fichiers.setOption(QFileDialog::DontUseNativeDialog);
        QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        Dire("francais menu=" + textes(menu->actions(), [](const QAction* a) { return a->text(); }) +
             " fichiers=" + textes(fichiers.findChildren<QPushButton*>(), [](const QPushButton* b) { return b->text(); }) +
             " boutons=" + textes(boutons.buttons(), [](const QAbstractButton* b) { return b->text(); }));
    }
    if (ordre == "proteger") {
        auto poser = [](tvl::ModeConsultation& m, const char* motDePasse, bool fiches) {
            // the main file keeps the code in a field a zero byte ends: a code holding one is drawn again
            std::string code;
            do code = tvl::TMotDePasse::Coder(motDePasse, {});
            while (code.find('\0') != std::string::npos);
            m.MotDePasse.fill(0);
            m.MotDePasse[0] = uint8_t(code.size());
            std::copy(code.begin(), code.end(), m.MotDePasse.begin() + 1);
            const tvl::TFonctionnalitesModeConsultation tout = tvl::FonctionnalitesInitiales();
            std::copy(tout.Octets.begin(), tout.Octets.begin() + m.Acces.size(), m.Acces.begin());
            m.Acces[tvl::kFctFichesEleves] = fiches ? 1 : 0;
        };
        // inside the base's bracket, which reads the header afresh as it opens and writes it as it closes
        if (tvl::ReseauVerrouillerBase(true, 1)) {
            auto& modes = tvl::ParametresBaseCourante().Consultation;
            poser(modes[0], "ALPHA", false);
            poser(modes[1], "OMEGA", true);
            tvl::ReseauDeverrouillerBase(false);
        }
        Dire("protegee");
    }
    if (ordre == "fin") tvl::vcl::Application().Terminate();
    // the main window minimised; it tells when it is shown again, as another copy's start does
    if (ordre == "reduire") {
        QWidget* fenetre = tvl::vcl::Application().MainForm;
        if (!fenetre) return Dire("sans fenetre");
        static QObject* observateur = nullptr;
        if (!observateur) {
            observateur = new ObservateurPremierPlan(fenetre);
            fenetre->installEventFilter(observateur);
        }
        fenetre->showMinimized();
        Dire("reduite");
    }
    if (ordre == "lever") QTimer::singleShot(0, [] { throw std::runtime_error("panne d'un gestionnaire"); });
    if (ordre == "nouvelle") {
        tvl::CoquilleDonnees.ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>();
        };
        tvl::CreerBaseVide();
        QApplication::processEvents();
        Dire("nouvelle base=" + std::to_string(tvl::BaseChargee()) + " modifiee=" + std::to_string(tvl::BaseModifiee()));
    }
    if (ordre == "quitter") {
        tvl::TFicheMenus* menus = tvl::FicheMenus();
        QMenu* fichier = menus ? menus->Menu("MenuFichier") : nullptr;
        if (!fichier) return Dire("sans menu");
        repondreNon = true;
        QMenuBar* barre = menus->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier->menuAction()).center());
        if (!fichier->isVisible()) return Dire("menu ferme");
        QTest::keyClick(fichier, 'Q');
    }
    if (ordre == "classes") RepondreClasses(0);
}

// What the base on the command line holds and the classes list shows, once it is open, a tab shows
// and no modal window is left (its opening may still run when asked; about ten seconds at most).
void RepondreClasses(int essais) {
    if ((QApplication::activeModalWidget() || !tvl::BaseChargee() || tvl::OngletCourant == 0) && essais < 200) {
        QTimer::singleShot(50, [essais] { RepondreClasses(essais + 1); });
        return;
    }
    QApplication::processEvents();
    std::string table, liste;
    tvl::ParcourirNumeros(tvl::UniteClasses().Table(), [&] {
        table += (table.empty() ? "" : ",") + tvl::ClasseCourante().Nom.Texte();
        return false;
    });
    if (tvl::TFicheListeRessources* l = tvl::FicheListeClasses())
        for (int i = 0; i < l->Liste->count(); ++i) liste += (i ? "," : "") + l->Liste->item(i)->text().toStdString();
    Dire("classes base=" + std::to_string(tvl::BaseChargee()) + " onglet=" + std::to_string(tvl::OngletCourant) + " table=" + table +
         " liste=" + liste);
}

// Types the password into the password window when it shows, and clicks OK.
void RepondreAuMotDePasse() {
    const char* reponse = std::getenv("TAVELIN_ESSAI_MOT_DE_PASSE");
    if (!reponse) return;
    const std::string motDePasse = reponse;
    auto* minuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(minuterie, &QTimer::timeout, [motDePasse] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fiche = dynamic_cast<tvl::TFicheMotDePasse*>(w);
            if (!fiche || !fiche->isVisible() || fiche->property("essaiRepondu").toBool()) continue;
            fiche->setProperty("essaiRepondu", true);
            Dire("mot de passe " + std::to_string(fiche->Mode));
            QTest::keyClicks(fiche->Password, QString::fromStdString(motDePasse));
            QTest::mouseClick(fiche->BtnOk, Qt::LeftButton);
            if (fiche->ModalResult() == tvl::vcl::mrNone) QTest::mouseClick(fiche->BtnCancel, Qt::LeftButton);
        }
    });
    minuterie->start(50);
}

void InitialiserStation() {
    essai_station::RepondreALaConnexion(Dire);
    RepondreAuMotDePasse();
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::string ligne = texte;
        for (char& c : ligne)
            if (c == '\n') c = ' ';
        Dire("message: " + ligne);
        return int(repondreNon && (boutons & tvl::mbNon) ? tvl::vcl::mrNo : tvl::vcl::mrOk);
    };
    tvl::RegistreCoquille().AjouterCreationDemarrage([] {
        if (leverAuDemarrage) throw std::runtime_error("panne au d\xE9marrage");
        QTimer::singleShot(0, [] { Dire("pret"); });
        auto* entree = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(entree, &QSocketNotifier::activated, entree, [entree] {
            char tampon[256];
            const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
            if (n <= 0) {
                entree->setEnabled(false);
                return;
            }
            std::string lu(tampon, static_cast<size_t>(n));
            size_t debut = 0;
            for (size_t fin; (fin = lu.find('\n', debut)) != std::string::npos; debut = fin + 1) Ordre(lu.substr(debut, fin - debut));
        });
    });
}

void FinaliserStation() {}

// Two modules more, to see the end finalise them in reverse order.
constexpr tvl::Module kModules[] = {
    {"EssaiStationA", InitialiserStation, FinaliserStation},
    {"EssaiStationB", nullptr, nullptr},
};

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lever-au-demarrage") == 0) leverAuDemarrage = true;
        else arguments.push_back(argv[i]);
    }
    int n = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return tvl::LancerTavelin(n, arguments.data(), {kModules});
}
