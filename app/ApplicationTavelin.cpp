#include "app/ApplicationTavelin.h"

#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "admin/MotDePasse.h"
#include "app/ApplicationQt.h"
#include "app/CalculsFenetre.h"
#include "app/FicheMenus.h"
#include "app/InstanceUnique.h"
#include "basefile/ChargementBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "foundation/ChainesRessources.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "platform/windows/Folders.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TApplicationTavelin, TApplicationDBVelmar, CreerInstance<TApplicationTavelin>)

namespace {

constexpr char kNomProduitApplicationTavelin[] = "Tavelin";
constexpr char kOptionConsultation[] = "/consultation";
constexpr char kOptionCaptureApplicationTavelin[] = "--capture=";

// The text of a key, the key itself while the dictionary has none.
std::string TexteApplicationTavelin(const char* cle) {
    std::string t = TraduireCle(cle);
    return t.empty() ? cle : t;
}

bool finalisationAuGrandJour = false;

// Without its language module the program has no text to show: it says so and stops.
bool VerifierModuleDeRessources() {
    if (ModuleDeRessourcesCharge()) return true;
    const std::string message = ChargerChaineRessource(RS_ModuleDeRessourcesAbsent);
    std::fprintf(stderr, "%s : %s\n", kNomProduitApplicationTavelin, win::ToQString(message).toUtf8().constData());
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (!plateforme || std::strcmp(plateforme, "offscreen") != 0)
        QMessageBox::critical(nullptr, QString::fromLatin1(kNomProduitApplicationTavelin), win::ToQString(message));
    return false;
}

// A station's name when none was given: the machine's, cut to what the shared files hold.
void NommerStation() {
    if (!NomConnexion.empty()) return;
    char machine[256] = {};
    if (::gethostname(machine, sizeof machine - 1) != 0 || !machine[0]) std::strcpy(machine, "STATION");
    NomConnexion = std::string(machine).substr(0, 9);
}

// The end of the desktop session reaches a Linux program as a signal: it is turned into a
// message of the loop, where the window writes its temporary copy and the loop ends.
int canalSignaux[2] = {-1, -1};

void SurSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(canalSignaux[1], &c, 1);
}

void EcouterFinDeSession(QObject* proprietaire) {
    if (canalSignaux[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, canalSignaux) != 0) return;
    auto* notification = new QSocketNotifier(canalSignaux[0], QSocketNotifier::Read, proprietaire);
    QObject::connect(notification, &QSocketNotifier::activated, notification, [] {
        char c;
        [[maybe_unused]] const auto n = ::read(canalSignaux[0], &c, 1);
        CoquilleEcrans.AvantFinSession();
        vcl::Application().Terminate();
    });
    struct sigaction a = {};
    a.sa_handler = SurSignal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &a, nullptr);
}

} // namespace

// ---------------------------------------------------------------- the application object

TApplicationTavelin::TApplicationTavelin() : instance_(std::make_unique<TInstanceUnique>()) {}

TApplicationTavelin::~TApplicationTavelin() = default;

int TApplicationTavelin::Executer(const std::vector<std::string>& parametres) {
    int code = 0;
    try {
        if (Initialiser(parametres)) Boucle();
        code = codeSortie_;
    } catch (...) {
        SignalerExceptionFatale(std::current_exception());
        code = 1;
    }
    try {
        Finaliser();
    } catch (...) {
        SignalerExceptionFatale(std::current_exception());
        code = 1;
    }
    return code;
}

bool TApplicationTavelin::Initialiser(const std::vector<std::string>& parametres) {
    // 1. The end of the desktop session does not close the window under the user's feet: the
    // window first writes its temporary copy.
#if QT_CONFIG(sessionmanager)
    if (auto* qapp = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(qapp, &QGuiApplication::commitDataRequest, qapp, [](QSessionManager&) { CoquilleEcrans.AvantFinSession(); });
#endif
    EcouterFinDeSession(instance_.get());
    // 2. One copy per user and settings folder.
    instance_->SurAutreCopie = [this] { PasserAuPremierPlan(); };
    if (!instance_->Prendre(win::SettingsFolder())) {
        codeSortie_ = 0;
        return false;
    }
    // 3. The language module, before any window.
    if (!VerifierModuleDeRessources()) {
        codeSortie_ = 1;
        return false;
    }
    // 4. The settings, and the executable's folder for the programs that look for it.
    std::string raison;
    if (!VerifierFichierReglages(raison)) {
        AvertirReglages(raison);
        AfficherMessage(true, raison, "", gmAlerte, mbOK);
    }
    EcrireParametreSession(kSessionCheminExecutable, ObtenirRepertoireExecutable());
    // 6 before 7: the user logs in from the profiles file before the access mode, which his group
    // decides, is chosen; no base opens without a user, the command line's included. Refused
    // (damaged file, cancelled, three wrong passwords), the program ends.
    // The caption of every message, the login's refusals included: the program's name, not the file's.
    TitreApplication = kNomProduitApplicationTavelin;
    vcl::Application().Title = kNomProduitApplicationTavelin;
    CheminFichierProfils = win::DataFolder() + "/Tvl2007.Profils";
    if (!ConnecterEtChoisirModeAcces(parametres)) {
        codeSortie_ = 0;
        return false;
    }
    // 6. This station's name.
    NommerStation();
    // 8. The forms, under the wait window.
    PatienterPendantProcedure(TexteApplicationTavelin("CoquilleChargementEnCours"), [] { RegistreCoquille().ExecuterCreationsDemarrage(); });
    if (!vcl::Application().MainForm) {
        // no main window registered yet: an empty one, so that the program has a window to show
        fenetreVide_ = std::make_unique<vcl::TForm>();
        fenetreVide_->SetCaption(kNomProduitApplicationTavelin);
        fenetreVide_->SetBounds(0, 0, 800, 600);
        fenetreVide_->OnClose = [](auto*, vcl::TCloseAction&) { vcl::Application().Terminate(); };
        vcl::Application().MainForm = fenetreVide_.get();
    }
    // 9. The main window is shown.
    vcl::Application().MainForm->Show();
    // 10. Last, the base named on the command line.
    std::vector<std::string> base;
    for (const std::string& p : parametres)
        if (!EstOptionCoquille(p)) base.push_back(p);
    OuvrirBaseLigneDeCommande(true, base);
    // the picture waits for the idle time that follows the start-up and the opening
    const std::string capture = AnalyserLigneDeCommande(parametres).Capture;
    if (!capture.empty() && FicheMenus()) FicheMenus()->DemanderCapture(capture);
    return true;
}

void TApplicationTavelin::Boucle() {
    vcl::Application().Run();
    // A loop ended without the File menu (the end of the session) leaves the base as a closing
    // does: this station out of its users, nothing else written; the changes not saved are in the
    // temporary copy. Here no window's loop is under way any more.
    if (BaseChargee()) FermerBase();
    TServicesApplication::DesactiverServices();
}

void TApplicationTavelin::Finaliser() {
    if (vcl::Application().MainForm == fenetreVide_.get()) vcl::Application().MainForm = nullptr;
    fenetreVide_.reset();
    LibererFichesOuvertes();
    instance_->Liberer();
    CheminFichierProfils.clear();
    NomConnexion.clear();
}

void TApplicationTavelin::PasserAuPremierPlan() {
    if (vcl::TForm* f = vcl::Application().MainForm) {
        f->showNormal();
        f->raise();
        f->activateWindow();
    }
}

// ---------------------------------------------------------------- the one application object

ClasseRef ClasseApplication = TApplicationTavelin::Classe();

namespace {
TApplicationTavelin* applicationCommune = nullptr;

class TApplicationCommune : public TClasseFinalisable {
    TVL_CLASSE(TApplicationCommune)
public:
    static void Finaliser() { LibererApplicationCommune(); }
};
TVL_DEFINIR_CLASSE(TApplicationCommune, TClasseFinalisable, nullptr, nullptr, &TApplicationCommune::Finaliser)
} // namespace

TApplicationTavelin* ObtenirApplicationCommune() {
    if (!applicationCommune) {
        applicationCommune = dynamic_cast<TApplicationTavelin*>(ClasseApplication->creer());
        EnregistrerClasseFinalisable(TApplicationCommune::Classe());
    }
    return applicationCommune;
}

void LibererApplicationCommune() {
    delete applicationCommune;
    applicationCommune = nullptr;
}

// ---------------------------------------------------------------- options and access mode

bool EstOptionConsultation(const std::string& parametre) { return win::CompareIgnoreCase1252(parametre, kOptionConsultation) == 0; }

bool EstOptionCoquille(const std::string& parametre) {
    return EstOptionConsultation(parametre) || parametre.rfind(kOptionCaptureApplicationTavelin, 0) == 0;
}

uint8_t ChoisirModeAcces(const std::vector<std::string>& parametres) {
    for (const std::string& p : parametres)
        if (EstOptionConsultation(p)) return kAccesConsultation;
    if (AdministrationEcrans.GroupeEnConsultation && AdministrationEcrans.GroupeEnConsultation()) return kAccesConsultation;
    return kAccesModification;
}

bool ConnecterEtChoisirModeAcces(const std::vector<std::string>& parametres) {
    // a single station whose establishment has a password asks for the head's or a teacher's entry
    // with other users, the login window offers the teacher's entry too
    if (!ConnecterAuDemarrage(ChoisirEntreeAuDemarrage, ChoisirEntreeEnseignantAuDemarrage)) return false;
    // 7 before 5: the access mode decides what the record-file layer may write.
    ModeAcces = ChoisirModeAcces(parametres);
    // 5. In consultation the record-file layer writes nothing for the whole run.
    ReseauInactif = ModeAcces == kAccesConsultation;
    return true;
}

// ---------------------------------------------------------------- the program

void SignalerExceptionFatale(std::exception_ptr e) {
    const std::string texte = TexteApplicationTavelin("CoquilleErreurFatale") + " " + vcl::TApplication::ExceptionMessage(e);
    TraceurParDefaut()->TracerLigne(texte);
    std::fprintf(stderr, "%s : %s\n", kNomProduitApplicationTavelin, win::ToQString(texte).toUtf8().constData());
    finalisationAuGrandJour = true;
}

int LancerTavelin(int argc, char** argv, std::initializer_list<ListeModules> modulesEnPlus) {
    TApplicationQt qapp(argc, argv);
    ChargerTraductionsQt();
    finalisationAuGrandJour = false;
    int code = 0;
    try {
        InitialiserModulesDesCouches();
        InitialiserModules(modulesEnPlus);
        code = ObtenirApplicationCommune()->Executer(std::vector<std::string>(argv + 1, argv + argc));
    } catch (...) {
        SignalerExceptionFatale(std::current_exception());
        code = 1;
    }
    LibererApplicationCommune();
    FinaliserModules([](const char* nom) {
        if (finalisationAuGrandJour) std::fprintf(stderr, "Finalisation du module %s.\n", nom);
    });
    std::fflush(stderr);
    return code;
}

} // namespace tvl
