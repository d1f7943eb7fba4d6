#include "app/FicheMenus.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <vector>

#include "admin/MotDePasse.h"
#include "app/CalculsFenetre.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheGlobale.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/FichierBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "foundation/ChaineUnicode.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "platform/vcl/Builder.h"
#include "recordstore/BaseTavelin.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/services/TvlService.h"
#include "platform/vcl/Forms.h"
#include "print/device/VyxPrinter.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "controls/EmploiDuTempsPourEcrans.h"

namespace tvl {

namespace {

constexpr char kMenuFichier[] = "MenuFichier";
constexpr char kMenuEdition[] = "MenuEdition";
// Registered by the folder of the base construction assistant; the logo's button runs it.
constexpr char kCmdAssistantConstruction[] = "AssistantDeConstructionDeBase";
constexpr char kCleBasesRecentes[] = "BasesRecentes";
constexpr char kCleSauvegarde[] = "SauvegardeAutomatique";
// Bit 0 is the start menu, shown while no base is open.
constexpr uint32_t kSansBase = 1u;
constexpr uint32_t kTousOnglets = (1u << kNombreOnglets) - 1;

std::unique_ptr<TEcranPrincipal> fenetre;
// Lives as long as the window: its interlocutor is the current one, through which every order of
// every base opened or made in this window is carried out.
std::unique_ptr<TBaseTavelin> baseObjets;
TFicheMenus* ficheMenus = nullptr;

// The tabs whose views a change of services refreshes: the third to the fifth (the data tab only
// while it shows the services screen).
constexpr int kPremierOngletAvecServices = 3, kOngletDernierAvecServices = 5;
std::function<void()> rafraichissementPrecedent;

std::string TexteFicheMenus(const std::string& cle) {
    std::string t;
    TraduireCle(cle, CP_ANSI, t);
    return t.empty() ? cle : t;
}
QString TexteQFicheMenus(const std::string& cle) { return win::ToQString(TexteFicheMenus(cle)); }

// What a save, a copy or an archive did, in the window's status area.
void AfficherEtat(const QString& texte) {
    if (fenetre) fenetre->AfficherEtat(texte);
}

QString Heure() { return QTime::currentTime().toString("HH:mm"); }

// The automatic save as it stands: its interval, or off.
QString EtatEnregistrementAutomatique(bool active, int index) {
    if (!active) return TexteQFicheMenus("FenEtatDesactive");
    const int minutes = IntervalleSauvegardeMs(index) / 60000;
    return minutes >= 60 ? TexteQFicheMenus("FenEtatToutesLesHeures") : TexteQFicheMenus("FenEtatToutesLes") + " " + QString::number(minutes) + " " + TexteQFicheMenus("EcnPreferenceMinutes");
}

// The copy beside the base: said written, or why not.
void EcrireCopieSauvegarde() {
    const std::string base = OuvertureEcriture.CheminBaseCourante();
    if (base.empty()) {
        AfficherMessage(true, TexteFicheMenus("FenCopieSansFichier"), "", gmInformation, mbOK);
        return;
    }
    if (EnregistrerCopieSav(TexteFicheMenus("FenSauvegardeEnCours"), true))
        AfficherEtat(TexteQFicheMenus("FenEtatCopieSauvegardeEcrite") + " " + win::ToQString(AvecExtension(base, ".sav")));
    else
        AfficherEtat(TexteQFicheMenus("FenEtatCopieSauvegardeNonEcrite"));
}

// The temporary copy asked from the menu: written, or nothing to write since the changes are all in
// the base's files or already in the last copy.
void EcrireCopieTemporaire() {
    if (!OuvertureEcriture.BaseAEnregistrer() || !FichierSauvegarde.Modifie()) {
        AfficherEtat(TexteQFicheMenus("FenEtatRienACopier"));
        return;
    }
    if (SauvegarderBaseTemporaire())
        AfficherEtat(TexteQFicheMenus("FenEtatCopieTemporaireEcrite") + " " + win::ToQString(NomFichierTemporaireBase()));
    else
        AfficherEtat(TexteQFicheMenus("FenEtatCopieTemporaireNonEcrite"));
}

// A command shows in the current menus: with a base, on every tab or on the current one; without,
// only in the start menu.
bool VisibleDansEtat(const TCommandeCoquille& c) {
    if (!BaseChargee()) return (c.Onglets & kSansBase) != 0;
    return c.Onglets == 0 || (c.Onglets & (1u << OngletCourant)) != 0;
}

// The teachers' families that have headings, in the order of their names, with those names.
std::vector<std::pair<uint32_t, std::string>> FamillesProfesseursAvecRubriques() {
    std::vector<std::pair<uint32_t, std::string>> familles;
    if (!BaseChargee() || !UniteFamilles().Table()) return familles;
    FamillesProfesseursParcourir(
        [](void* d) {
            const uint32_t famille = StockageNumeroRecordCourant(UniteFamilles().Table());
            if (FamilleCompterSousFamilles(famille) > 0)
                static_cast<std::vector<std::pair<uint32_t, std::string>>*>(d)->emplace_back(famille, FamilleLireNom(famille));
            return false;
        },
        &familles);
    return familles;
}

// The headings of a family, in their order, with their names.
std::vector<std::pair<uint32_t, std::string>> RubriquesFamille(uint32_t famille) {
    std::vector<std::pair<uint32_t, std::string>> rubriques;
    FamilleParcourirSousFamilles(
        famille,
        [](void* d) {
            const uint32_t rubrique = StockageNumeroRecordCourant(UniteSousFamilles().Table());
            static_cast<std::vector<std::pair<uint32_t, std::string>>*>(d)->emplace_back(rubrique, SousFamilleLireNom(rubrique));
            return false;
        },
        &rubriques);
    return rubriques;
}

// What the families' entries were built from: each family with its headings.
std::vector<std::pair<uint32_t, std::string>> RubriquesDesFamilles(const std::vector<std::pair<uint32_t, std::string>>& familles) {
    std::vector<std::pair<uint32_t, std::string>> toutes;
    for (const auto& f : familles) {
        toutes.push_back(f);
        for (const auto& r : RubriquesFamille(f.first)) toutes.push_back(r);
    }
    return toutes;
}
std::vector<std::pair<uint32_t, std::string>> rubriquesMenu;

// The actions of a menu between two of its markers.
std::vector<QAction*> ActionsEntre(QAction* debut, QAction* fin) {
    std::vector<QAction*> entre;
    auto* menu = debut ? qobject_cast<QMenu*>(debut->parent()) : nullptr;
    if (!menu || !fin) return entre;
    const QList<QAction*> actions = menu->actions();
    const qsizetype i = actions.indexOf(debut), j = actions.indexOf(fin);
    for (qsizetype k = i + 1; i >= 0 && k < j; ++k) entre.push_back(actions[k]);
    return entre;
}

// While a command runs, its dialogs' idle time does not touch the menus; the refresh is put back
// however the command ends.
class TSuspensionMenus {
public:
    TSuspensionMenus() : avant_(std::move(CoquilleEcrans.RafraichissementMenus)) { CoquilleEcrans.RafraichissementMenus = [] {}; }
    ~TSuspensionMenus() { CoquilleEcrans.RafraichissementMenus = std::move(avant_); }
private:
    std::function<void()> avant_;
};

int Question(const std::string& texte, const std::string& titre, uint8_t boutons) {
    return AfficherMessage(true, texte, titre, gmConfirmation, boutons);
}

// The edit that has the focus, when it takes text that may be checked.
QTextEdit* ZoneTexteAVerifier() {
    auto* zone = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    return zone && !zone->isReadOnly() && zone->isVisible() ? zone : nullptr;
}

// A service that another station changed matters to the current view when it is among the services
// selected or when its subject, teacher, class or group is selected in the resource list shown.
bool ServiceConcerneVue(uint32_t service) {
    const std::vector<uint32_t> choisis = ServicesSelectionnes();
    if (std::find(choisis.begin(), choisis.end(), service) != choisis.end()) return true;
    const int vue = VueRessourceCourante;
    if (vue < kVueRessourceMatieres || vue > kVueRessourceGroupes) return false;
    TTableStockage* table = UniteServices().Table();
    if (!table) return false;
    TPositionSauvee position(table);
    // deleted meanwhile: it may still be on the screen
    if (!StockageAllerAuRecord(table, service)) return true;
    const Service s = ServiceCourant();
    uint32_t matiere = s.Matiere;
    // a sub-service names a sub-subject: its subject is its main service's
    if (!s.Principal) matiere = ServiceAllerAuPere() ? ServiceCourant().Matiere : 0;
    const uint32_t ressource = vue == kVueRessourceMatieres     ? matiere
                               : vue == kVueRessourceProfesseurs ? s.Professeur
                               : vue == kVueRessourceClasses     ? s.Classe
                                                                 : s.Groupe;
    return ressource != 0 && SelectionRessources[vue].Contient(ressource);
}

// After the other stations' changes: the current view is refreshed once when it shows services and
// one of the changed services matters to it.
void RafraichirVueApresServicesModifies(const std::vector<uint32_t>& services) {
    if (!fenetre || !BaseChargee()) return;
    const bool vueDeServices = (OngletCourant >= kPremierOngletAvecServices && OngletCourant <= kOngletDernierAvecServices) ||
                               (OngletCourant == kOngletDonnees && ServicesDansVue1);
    if (!vueDeServices || std::none_of(services.begin(), services.end(), ServiceConcerneVue)) return;
    ActualiserVueCourante(VueRessourceCourante != kVueRessourceAucune, 0);
}

// The base files' hooks, filled with this form's dialogs and the window's state.
void InstallerDialoguesFichiers() {
    CoquilleDonnees.AfficherMessage = [](const std::string& texte, const std::string& titre) { AfficherMessage(true, texte, titre, gmInformation, mbOK); };
    CoquilleDonnees.DemanderOuiNon = [](const std::string& texte, const std::string& titre) { return Question(texte, titre, mbOui | mbNon) == vcl::mrYes; };
    CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string& texte) {
        const int r = Question(texte, "", mbOui | mbNon | mbAnnuler);
        return r == vcl::mrYes ? Reponse3::Oui : r == vcl::mrNo ? Reponse3::Non : Reponse3::Annuler;
    };
    CoquilleDonnees.ChoisirFichierEnregistrement = [](const std::string& titre, const std::string& dossier, const std::string& nom) {
        if (!FicheGlobale()) return std::optional<std::string>();
        return FicheGlobale()->ChoisirEnregistrement(titre, dossier, nom);
    };
    CoquilleDonnees.AfficherNomBase = [](const std::string&) {
        if (fenetre) fenetre->MettreAJourTitre();
    };
    // a station taken out of the shared base, or a save refused: the window is asked to close once
    // the operation that asks it has returned
    CoquilleDonnees.DemanderFinApplication = [] { QTimer::singleShot(0, [] { CmdQuitter(); }); };
    CoquilleDonnees.MemoriserBaseRecente = [](const std::string& chemin) {
        if (ficheMenus) ficheMenus->MemoriserBaseRecente(chemin);
    };
    CoquilleDonnees.AppliquerSauvegardeAutomatique = [](bool active, int index) {
        if (ficheMenus) ficheMenus->AppliquerSauvegardeAutomatique(active, index);
    };
    CoquilleEcrans.ReglerSauvegardeAutomatique = [](bool active, int index) {
        if (ficheMenus) ficheMenus->ReglerSauvegardeAutomatique(active, index);
    };
    // A base closed inside a command that opens or makes another one: its views leave now, so that
    // the next base gets its views set up again rather than those of the base gone.
    CoquilleDonnees.LibererDonneesModules = [] {
        if (fenetre) fenetre->SynchroniserEtatBase();
    };
    // the changes are applied inside the shared base's bracket: the view is refreshed once it is closed
    CoquilleDonnees.RafraichirServicesModifies = [](const std::vector<uint32_t>& services) {
        QTimer::singleShot(0, [services] { RafraichirVueApresServicesModifies(services); });
    };
    // a base opened in consultation asks its consultation mode's password when it has one
    CoquilleDonnees.AutoriserAccesBase = AutoriserAccesBaseOuverte;
    // this station's memory no longer matches the shared files: as when a base in use is opened,
    // the base stays in consultation until it is closed, which gives the previous access back
    CoquilleDonnees.SurConsultationForcee = [] {
        if (!ConsultationForceeBase) {
            ConsultationForceeBase = true;
            ModeAccesAvantConsultation = ModeAcces;
        }
        ModeAcces = kAccesConsultation;
        if (!fenetre) return;
        fenetre->MettreAJourTitre();
        ActualiserVueCourante(false, 0);
    };
    // the file search opens or restores a base itself: the logo leaves with it, and the restore
    // gives the base dialogs back what they held
    CoquilleEcrans.MasquerLogo = [] {
        if (fenetre) fenetre->SynchroniserEtatBase();
    };
    CoquilleEcrans.MemoriserDialogues = [] {
        if (!FicheGlobale()) return std::function<void()>([] {});
        const TReglagesDialogues avant = FicheGlobale()->MemoriserDialogues();
        return std::function<void()>([avant] {
            if (FicheGlobale()) FicheGlobale()->RestaurerDialogues(avant);
        });
    };
    CoquilleEcrans.AvantFinSession = [] {
        if (BaseChargee() && !TesterSaisieEnCours()) SauvegarderBaseTemporaire();
    };
}

void InscrireCommandesFichier() {
    TRegistreCoquille& r = RegistreCoquille();
    const auto toujours = kTousOnglets;
    auto avecBase = [] { return BaseChargee(); };
    auto ecriture = [] { return BaseChargee() && EnregistrementPossible(); };
    r.AjouterCommande({"CmdNouveau", "FenCmdNouveau", kMenuFichier, 1, 0, 0, toujours, [](int32_t) { CmdNouveau(); }, {}});
    r.AjouterCommande({"CmdOuvrir", "FenCmdOuvrir", kMenuFichier, 2, 0, 1, toujours, [](int32_t) { CmdOuvrir(); }, {}});
    r.AjouterCommande({"CmdEnregistrer", "FenCmdEnregistrer", kMenuFichier, 3, 0, 2, 0, [](int32_t) { CmdEnregistrer(); }, ecriture});
    r.AjouterCommande({"CmdEnregistrerSous", "FenCmdEnregistrerSous", kMenuFichier, 4, 0, -1, 0, [](int32_t) { CmdEnregistrerSous(); }, ecriture});
    r.AjouterCommande({"CmdFermer", "FenCmdFermer", kMenuFichier, 5, 0, -1, 0, [](int32_t) { CmdFermer(); }, avecBase});
    r.AjouterCommande({"CmdEnregistrementAutomatique", "FenCmdEnregistrementAutomatique", kMenuFichier, 6, 0, -1, 0,
                       [](int32_t) { EcrireCopieTemporaire(); }, ecriture});
    r.AjouterCommande({"CmdEcrireCopieSauvegarde", "FenCmdEcrireCopieSauvegarde", kMenuFichier, 7, 0, -1, 0,
                       [](int32_t) { EcrireCopieSauvegarde(); }, ecriture});
    // the printout of the current screen (a screen that answers the command itself first), else the
    // report cards' print panel; only paper asks for a printer, the preview and the PDF do not
    r.AjouterCommande({"PrintBtn", "FenCmdImprimer", kMenuFichier, 8, 0, 3, 0,
                       [](int32_t tag) {
                           if (RegistreCoquille().ExecuterRepondeur("PrintBtn", tag)) return;
                           auto imprimer = [] {
                               if (EditionsEcrans.LancerImpressionEcranCourant(false)) return;
                               NotesEcrans.TesterImpressionBulletins(false);
                           };
                           // what is printed is what the screen would show now: a name typed in
                           // place and not validated yet goes in first; ending the entry only ends
                           // its loop, which writes the name once this command has returned, so the
                           // printout waits for the idle refresh after it
                           if (TerminerSaisieEnCours(false)) {
                               ClicEnAttente = imprimer;
                               return;
                           }
                           imprimer();
                       },
                       [] {
                           // a consultation mode without printouts greys it whatever the screen
                           return BaseChargee() && AdministrationEcrans.AutoriseImpressions() &&
                                  (RegistreCoquille().RepondeurConcerne("PrintBtn") ||
                                                    EditionsEcrans.LancerImpressionEcranCourant(true) ||
                                                    NotesEcrans.TesterImpressionBulletins(true));
                       }});
    r.AjouterCommande({"CmdQuitter", "FenCmdQuitter", kMenuFichier, 99, 0, -1, toujours, [](int32_t) { CmdQuitter(); }, {}});
    r.AjouterCommande({"CmdAPropos", "FenCmdAPropos", kMenuAide, 99, 0, -1, 0,
                       [](int32_t) {
                           AfficherMessage(true, std::string("Tavelin\r") + TexteFicheMenus("FenAProposVersion") + " " + TexteVersion(kVersionFichierCourante),
                                           TexteFicheMenus("FenCmdAPropos"), gmInformation, mbOK);
                       },
                       {}});

    // The slot of the families' entries in the exchanges menu; the folder that writes the teachers'
    // marks files answers it, with the family as tag.
    r.AjouterCommande({kCmdFichiersNotesFamille, "FenCmdFichiersNotesFamille", kMenuEchanges, 50, 0, -1, 0, {}, avecBase});

    // Shared commands: each screen that takes one registers its responder; with none they stay hidden.
    r.AjouterCommande({"CmdToutSelectionner", "FenCmdToutSelectionner", kMenuEdition, 10, 0, -1, 0, {}, avecBase});
    r.AjouterCommande({"CmdSupprimerSelection", "FenCmdSupprimerSelection", kMenuEdition, 11, 0, -1, 0, {}, avecBase});
    // the edit menu parts its items by tens of their order (see ConstruireMenus): the selection, the
    // screens' own commands, then the spelling, then the mailings
    r.AjouterCommande({"BtnCorrecteur", "FenCmdCorrecteur", kMenuEdition, 70, 0, 4, 0, {}, avecBase});
    r.AjouterCommande({"BtnPublipostage", "FenCmdPublipostage", kMenuEdition, 80, 0, 5, 0, {}, avecBase});
    r.AjouterCommande({"BtnSMS", "FenCmdSMS", kMenuEdition, 81, 0, 6, 0, {}, avecBase});
    // one command for the extraction of the list shown: the tests list and the pupils list answer it
    r.AjouterCommande({"CmdDefinirExtraction", "FenCmdDefinirExtraction", kMenuEdition, 20, 0, -1, 0, {}, avecBase});
    // one command for the copy of the table shown: the marks grid and the classes' and groups' results answer it
    r.AjouterCommande({"CmdCopierPressePapier", "FenCmdCopierPressePapier", kMenuEdition, 21, 2, -1, 0, {}, avecBase});
    // after every screen's own: the text being typed, when it is a text that may be checked
    r.AjouterRepondeur("BtnCorrecteur", {"FenetrePrincipale", [] { return ZoneTexteAVerifier() != nullptr; },
                                         [](int32_t) { CorrigerZoneTexte(ZoneTexteAVerifier()); }});
}

} // namespace

TFicheMenus* FicheMenus() { return ficheMenus; }

std::optional<std::string> ChoisirFichierOuverture(const std::string& titre, const std::string& dossier) {
    if (!FicheGlobale()) return std::nullopt;
    return FicheGlobale()->ChoisirOuverture(titre, dossier);
}

// ---------------------------------------------------------------- the form

TFicheMenus::TFicheMenus(TEcranPrincipal* fenetre) : QObject(fenetre), fenetre_(fenetre) {
    ficheMenus = this;
    BarreMenus = vcl::Child<QMenuBar>(fenetre, "BarreMenus");
    BarreMenus->setNativeMenuBar(false);
    fenetre->Disposition->setMenuBar(BarreMenus);
    BarreOutils = vcl::Child<QToolBar>(fenetre, "BarreOutils");
    BarreOutils->setToolButtonStyle(Qt::ToolButtonTextOnly);
    fenetre->Disposition->insertWidget(0, BarreOutils);
    MenuBasesRecentes = new QMenu(TexteQFicheMenus("FenMenuBasesRecentes"), fenetre);
    MenuBasesRecentes->setObjectName("MenuBasesRecentes");

    TRegistre reglages(kCleSauvegarde);
    SauvegardeAutomatique = reglages.LireBooleen("Active", true);
    TimerSauvegarde = vcl::Child<QTimer>(this, "TimerSauvegarde");
    connect(TimerSauvegarde, &QTimer::timeout, this, [this] { SauvegarderBase(); });
    ComboIntervalle = vcl::Child<QComboBox>(fenetre, "ComboIntervalle");
    ComboIntervalle->hide();
    for (const std::string& t : TextesIntervallesSauvegarde(TexteFicheMenus("EcnPreferenceMinutes"), TexteFicheMenus("EcnPreferenceHeure")))
        ComboIntervalle->addItem(win::ToQString(t));
    connect(ComboIntervalle, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirIntervalle(i); });
    const int index = reglages.LireEntier("Intervalle", kIntervalleSauvegardeParDefaut);
    ComboIntervalle->setCurrentIndex(index >= 0 && index < kNombreIntervallesSauvegarde ? index : kIntervalleSauvegardeParDefaut);
    ChoisirIntervalle(ComboIntervalle->currentIndex());
    TimerSauvegarde->start();

    TRegistre recentes(kCleBasesRecentes);
    for (size_t i = kNombreBasesRecentes; i >= 1; --i) {
        const std::string chemin = recentes.LireTexte("Base" + std::to_string(i));
        if (!chemin.empty()) AjouterBaseRecente(BasesRecentes, chemin);
    }

    ConstruireMenus();
    rafraichissementPrecedent = CoquilleEcrans.RafraichissementMenus;
    CoquilleEcrans.RafraichissementMenus = [this] { Rafraichir(); };
}

TFicheMenus::~TFicheMenus() {
    CoquilleEcrans.RafraichissementMenus = std::move(rafraichissementPrecedent);
    if (ficheMenus == this) ficheMenus = nullptr;
}

QAction* TFicheMenus::Action(const std::string& id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* TFicheMenus::Menu(const std::string& chemin) const {
    auto it = menus_.find(chemin);
    return it == menus_.end() ? nullptr : it->second;
}

void TFicheMenus::ConstruireMenus() {
    BarreMenus->clear();
    BarreOutils->clear();
    for (auto& [chemin, menu] : menus_)
        if (menu != MenuBasesRecentes) menu->deleteLater();
    menus_.clear();
    actions_.clear();
    MarqueurFamillesDebut = MarqueurFamillesFin = nullptr;
    familles_.clear();
    rubriquesMenu.clear();
    const TRegistreCoquille& r = RegistreCoquille();
    nombreCommandes_ = r.Commandes().size();
    // each level of a path is a menu, made once, in the order of the first command that names it
    auto menuDe = [this](const std::string& chemin) {
        QMenu* parent = nullptr;
        size_t debut = 0;
        while (true) {
            const size_t fin = chemin.find('/', debut);
            const std::string partiel = chemin.substr(0, fin);
            QMenu*& m = menus_[partiel];
            if (!m) {
                const std::string niveau = chemin.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
                m = parent ? parent->addMenu(TexteQFicheMenus(niveau)) : BarreMenus->addMenu(TexteQFicheMenus(niveau));
                m->setObjectName(QString::fromStdString(partiel));
            }
            parent = m;
            if (fin == std::string::npos) return m;
            debut = fin + 1;
        }
    };
    std::vector<const TCommandeCoquille*> commandes;
    for (const TCommandeCoquille& c : r.Commandes()) commandes.push_back(&c);
    std::stable_sort(commandes.begin(), commandes.end(), [](auto* a, auto* b) { return a->Ordre < b->Ordre; });
    // the File menu first, whatever the order of registration
    if (!commandes.empty()) menuDe(kMenuFichier);
    std::vector<std::pair<int32_t, QAction*>> boutons;
    // the edit menu gathers commands of many screens: a separator between tens of their order, which
    // the menu drops where the commands around it are hidden
    int32_t dizaineEdition = -1;
    for (const TCommandeCoquille* c : commandes) {
        if (c->Menu.empty()) continue;
        QMenu* m = menuDe(c->Menu);
        if (c->Menu == kMenuEdition) {
            if (dizaineEdition >= 0 && c->Ordre / 10 != dizaineEdition) m->addSeparator();
            dizaineEdition = c->Ordre / 10;
        }
        if (c->Id == "CmdQuitter") {
            m->addSeparator();
            m->addMenu(MenuBasesRecentes);
            m->addSeparator();
        }
        if (c->Id == kCmdFichiersNotesFamille) {
            // two markers, the families' entries between them; the first stands for the command
            MarqueurFamillesDebut = m->addSeparator();
            MarqueurFamillesDebut->setObjectName("MarqueurFamillesDebut");
            MarqueurFamillesFin = m->addSeparator();
            MarqueurFamillesFin->setObjectName("MarqueurFamillesFin");
            actions_[c->Id] = MarqueurFamillesDebut;
            continue;
        }
        QAction* a = m->addAction(TexteQFicheMenus(c->Libelle));
        a->setObjectName(QString::fromStdString(c->Id));
        const std::string id = c->Id;
        const int32_t tag = c->Tag;
        connect(a, &QAction::triggered, this, [this, id, tag] { ExecuterCommande(id, tag); });
        actions_[id] = a;
        if (c->Bouton >= 0) boutons.emplace_back(c->Bouton, a);
    }
    if (QAction* a = Action("CmdNouveau")) a->setShortcut(QKeySequence::New);
    if (QAction* a = Action("CmdOuvrir")) a->setShortcut(QKeySequence::Open);
    if (QAction* a = Action("CmdEnregistrer")) a->setShortcut(QKeySequence::Save);
    if (QAction* a = Action("CmdQuitter")) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    if (QAction* a = Action("PrintBtn")) a->setShortcut(QKeySequence::Print);
    if (QAction* a = Action("BtnCorrecteur")) a->setShortcut(QKeySequence(Qt::Key_F7));
    // help at the end of the bar, whichever folder made it first; only the debug menu after it
    if (QMenu* aide = Menu(kMenuAide)) {
        BarreMenus->removeAction(aide->menuAction());
        BarreMenus->addAction(aide->menuAction());
    }
    if (QMenu* debogage = Menu(kMenuDebogage)) {
        BarreMenus->removeAction(debogage->menuAction());
        BarreMenus->addAction(debogage->menuAction());
    }
    std::stable_sort(boutons.begin(), boutons.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [place, action] : boutons) BarreOutils->addAction(action);
    RafraichirMenusBasesRecentes();
    ActualiserCommandes();
}

void TFicheMenus::ActualiserCommandes() {
    const TRegistreCoquille& r = RegistreCoquille();
    if (r.Commandes().size() != nombreCommandes_) {
        ConstruireMenus();
        return;
    }
    std::map<QMenu*, bool> menusVisibles;
    for (const TCommandeCoquille& c : r.Commandes()) {
        QAction* a = Action(c.Id);
        if (!a) continue;
        // a command without a handler or a responder stays hidden; the debug menu's commands, which
        // take in data from other copies, are the administrators' alone
        bool visible = r.Visible(c.Id) && VisibleDansEtat(c) &&
                       (c.Menu != kMenuDebogage || AdministrationEcrans.EstAdministrateur());
        const bool actif = visible && r.Active(c.Id);
        if (a == MarqueurFamillesDebut) {
            // the families' entries follow their slot, which shows only with families to offer
            if (visible && RubriquesDesFamilles(FamillesProfesseursAvecRubriques()) != rubriquesMenu) ReconstruireMenuFamillesProfesseurs();
            if (!visible && !familles_.empty()) ReconstruireMenuFamillesProfesseurs();
            visible = visible && !familles_.empty();
            for (QAction* e : ActionsEntre(MarqueurFamillesDebut, MarqueurFamillesFin)) {
                e->setVisible(visible);
                e->setEnabled(actif);
            }
            MarqueurFamillesFin->setVisible(visible);
        }
        a->setVisible(visible);
        a->setEnabled(actif);
        // a settings sub-menu ticks the sub-page last opened on its tab
        if (const int onglet = r.OngletSousMenuParametres(c.Menu); onglet >= 0) {
            a->setCheckable(true);
            a->setChecked(c.Tag == SousPagesParametres[onglet]);
        }
        if (visible)
            for (QMenu* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent())) menusVisibles[m] = true;
    }
    for (auto& [chemin, m] : menus_)
        if (m != MenuBasesRecentes) m->menuAction()->setVisible(menusVisibles[m]);
    MenuBasesRecentes->menuAction()->setVisible(!BasesRecentes.empty());
    // the automatic save shows whether it runs and how often (the status area, and the command's
    // tip); the command writes the copy now and switches nothing: no tick that a click would not move
    const QString etat = TexteQFicheMenus("FenEtatEnregistrementAutomatique") + " " + EtatEnregistrementAutomatique(SauvegardeAutomatique, ComboIntervalle->currentIndex());
    if (QAction* a = Action("CmdEnregistrementAutomatique"); a && a->toolTip() != etat) a->setToolTip(etat);
    fenetre_->AfficherEnregistrementAutomatique(BaseChargee() ? etat : QString());
}

void TFicheMenus::Rafraichir() {
    LibererFichesOuvertes();
    EmploiDuTempsEcrans.VerifierImportAutomatique();
    fenetre_->SynchroniserEtatBase();
    ActualiserCommandes();
    if (ClicEnAttente && !TesterSaisieEnCours()) {
        auto clic = std::move(ClicEnAttente);
        ClicEnAttente = nullptr;
        clic();
    }
    if (!capture_.empty()) {
        const std::string png = std::move(capture_);
        capture_.clear();
        // the layouts that the refresh asked for are done before the picture
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fenetre_->grab().save(QString::fromStdString(png), "PNG");
        vcl::Application().Terminate();
    }
}

void TFicheMenus::ExecuterCommande(const std::string& id, int32_t tag) {
    try {
        TSuspensionMenus suspension;
        RegistreCoquille().Executer(id, tag);
    } catch (...) {
        vcl::Application().HandleException(std::current_exception());
    }
    if (ficheMenus == this) {
        fenetre_->SynchroniserEtatBase();
        ActualiserCommandes();
    }
}

// ---------------------------------------------------------------- the exchanges menu

void TFicheMenus::ReconstruireMenuFamillesProfesseurs() {
    if (!MarqueurFamillesDebut) return;
    auto* menu = qobject_cast<QMenu*>(MarqueurFamillesDebut->parent());
    for (QAction* a : ActionsEntre(MarqueurFamillesDebut, MarqueurFamillesFin)) {
        menu->removeAction(a);
        if (QMenu* sousMenu = a->menu()) sousMenu->deleteLater();
        else a->deleteLater();
    }
    familles_ = RegistreCoquille().Visible(kCmdFichiersNotesFamille) ? FamillesProfesseursAvecRubriques()
                                                                      : std::vector<std::pair<uint32_t, std::string>>();
    rubriquesMenu = RubriquesDesFamilles(familles_);
    const QString debut = TexteQFicheMenus("FenCmdFichiersNotesFamille");
    auto echappe = [](const std::string& nom) { return win::ToQString(nom).replace("&", "&&"); };
    // each family opens on its headings: the command runs for the heading chosen
    for (const auto& [famille, nom] : familles_) {
        auto* sousMenu = new QMenu(debut + echappe(nom), menu);
        sousMenu->setObjectName(QString("MenuFichiersNotesFamille%1").arg(famille));
        QAction* a = sousMenu->menuAction();
        a->setObjectName(QString("FichiersNotesFamille%1").arg(famille));
        a->setData(static_cast<int32_t>(famille));
        for (const auto& [rubrique, nomRubrique] : RubriquesFamille(famille)) {
            QAction* r = sousMenu->addAction(echappe(nomRubrique));
            r->setObjectName(QString("FichiersNotesRubrique%1").arg(rubrique));
            const int32_t tag = static_cast<int32_t>(rubrique);
            connect(r, &QAction::triggered, this, [this, tag] { ExecuterCommande(kCmdFichiersNotesFamille, tag); });
        }
        menu->insertAction(MarqueurFamillesFin, a);
    }
}

// ---------------------------------------------------------------- recent bases

void TFicheMenus::MemoriserBaseRecente(const std::string& chemin) {
    AjouterBaseRecente(BasesRecentes, chemin);
    TRegistre r(kCleBasesRecentes);
    for (size_t i = 0; i < kNombreBasesRecentes; ++i)
        r.EcrireTexte("Base" + std::to_string(i + 1), i < BasesRecentes.size() ? BasesRecentes[i] : std::string());
    r.Enregistrer();
    RafraichirMenusBasesRecentes();
}

void TFicheMenus::RafraichirMenusBasesRecentes() {
    MenuBasesRecentes->clear();
    int n = 0;
    for (const std::string& chemin : BasesRecentes) {
        ++n;
        QString texte = win::ToQString(chemin);
        texte.replace("&", "&&");
        QAction* a = MenuBasesRecentes->addAction(QString("&%1 %2").arg(n).arg(texte));
        a->setObjectName(QString("BaseRecente%1").arg(n));
        connect(a, &QAction::triggered, this, [this, chemin] { OuvrirBaseRecente(chemin); });
    }
    MenuBasesRecentes->menuAction()->setVisible(!BasesRecentes.empty());
    fenetre_->Logo->AfficherBasesRecentes(BasesRecentes, [this](const std::string& chemin) {
        // the list is rebuilt during the opening: the opening waits for the click to end
        QTimer::singleShot(0, this, [this, chemin] { OuvrirBaseRecente(chemin); });
    });
}

void TFicheMenus::OuvrirBaseRecente(const std::string& chemin) {
    try {
        TSuspensionMenus suspension;
        OuvrirBase(chemin, false);
    } catch (...) {
        vcl::Application().HandleException(std::current_exception());
    }
    fenetre_->SynchroniserEtatBase();
    ActualiserCommandes();
}

// ---------------------------------------------------------------- the backup timer

void TFicheMenus::ChoisirIntervalle(int index) {
    TimerSauvegarde->setInterval(IntervalleSauvegardeMs(index));
    TRegistre r(kCleSauvegarde);
    if (r.LireEntier("Intervalle", kIntervalleSauvegardeParDefaut) != index) {
        r.EcrireEntier("Intervalle", index);
        r.Enregistrer();
    }
}

void TFicheMenus::AppliquerSauvegardeAutomatique(bool active, int index) {
    if (index < 0 || index >= kNombreIntervallesSauvegarde) index = kIntervalleSauvegardeParDefaut;
    SauvegardeAutomatique = active;
    const QSignalBlocker sansEcriture(ComboIntervalle);
    ComboIntervalle->setCurrentIndex(index);
    TimerSauvegarde->setInterval(IntervalleSauvegardeMs(index));
}

void TFicheMenus::ReglerSauvegardeAutomatique(bool active, int index) {
    if (index < 0 || index >= kNombreIntervallesSauvegarde) index = kIntervalleSauvegardeParDefaut;
    SauvegardeAutomatique = active;
    // the list's change sets the interval and keeps the entry
    ComboIntervalle->setCurrentIndex(index);
    ChoisirIntervalle(index);
    TRegistre r(kCleSauvegarde);
    r.EcrireBooleen("Active", active);
    r.Enregistrer();
    if (active) TimerSauvegarde->start();
    else TimerSauvegarde->stop();
}

void TFicheMenus::SauvegarderBase() {
    // a copy taken during an entry in place or under a file dialog would miss what is being typed:
    // this tick is skipped, the next one takes it
    if (SauvegardeAutomatique && BaseChargee() && !DialogueFichierOuvert && !TesterSaisieEnCours() && SauvegarderBaseTemporaire())
        AfficherEtat(TexteQFicheMenus("FenEtatCopieAutomatiqueEcrite") + " " + Heure());
}

void TFicheMenus::DemanderCapture(const std::string& png) { capture_ = png; }

// ---------------------------------------------------------------- the File commands

void CmdNouveau() {
    if (BaseChargee()) {
        // the new base's file first: given up or refused, the open base stays as it was
        TVerrouFichier reserve;
        bool existait = false;
        const auto cible = ChoisirCibleNouvelleBase(reserve, existait);
        if (!cible || !FermerBaseApresConfirmation()) return;
        if (CreerNouvelleBaseReservee(*cible, existait, reserve, true)) return;
    } else if (EnregistrerNouvelleBaseSous(true, true)) {
        return;
    }
    // no name chosen, or the files not made: the new base stays in memory, named when first saved
    if (BaseChargee()) FermerBase();
    CreerBaseVide();
    FichierBaseDonnees.MarquerBaseModifiee();
}

void CmdOuvrir() {
    const TFichier* e = EntreeCourante();
    // without a base, the folder of the last opening
    const std::string dossier = e && !e->Repertoire().empty() ? e->Repertoire() : std::string();
    if (const auto chemin = ChoisirFichierOuverture(TexteFicheMenus("FenTitreOuvrir"), dossier)) OuvrirBase(*chemin, false);
}

void CmdEnregistrer() {
    if (EnregistrerBase(0)) AfficherEtat(TexteQFicheMenus("FenEtatBaseEnregistree") + " " + Heure());
}

void CmdEnregistrerSous() {
    if (EnregistrerBaseSous({})) AfficherEtat(TexteQFicheMenus("FenEtatBaseEnregistree") + " " + Heure());
}

void CmdFermer() { FermerBaseApresConfirmation(); }

void CmdQuitter() {
    if (vcl::TForm* f = vcl::Application().MainForm) f->Close();
    else vcl::Application().Terminate();
}

// ---------------------------------------------------------------- creation and module

void CreerFenetrePrincipale() {
    if (fenetre) return;
    baseObjets = std::make_unique<TBaseTavelin>(kNomBaseTavelin);
    fenetre = std::make_unique<TEcranPrincipal>();
    new TFicheGlobale(fenetre.get());
    new TFicheMenus(fenetre.get());
    fenetre->RestaurerBornes();
    TEcranPrincipal* f = fenetre.get();
    // closing the window closes the base first, after the question about unsaved changes
    f->OnCloseQuery = [](vcl::TObject*, bool& peutFermer) {
        TSuspensionMenus suspension;
        peutFermer = !BaseChargee() || (DemanderEnregistrementAvantDeQuitter() && FermerBaseApresConfirmation());
    };
    f->OnClose = [f](vcl::TObject*, vcl::TCloseAction&) {
        f->EnregistrerBornes();
        vcl::Application().Terminate();
    };
    // the base construction assistant when its folder registered it, else a new empty base
    QObject::connect(f->Logo->ButtonCreerBase, &QPushButton::clicked, f, [] {
        if (!ficheMenus) return;
        const bool assistant = RegistreCoquille().Visible(kCmdAssistantConstruction);
        ficheMenus->ExecuterCommande(assistant ? kCmdAssistantConstruction : "CmdNouveau", 0);
    });
    vcl::Application().MainForm = f;
}

void LibererFenetrePrincipale() {
    if (!fenetre) return;
    if (vcl::Application().MainForm == fenetre.get()) vcl::Application().MainForm = nullptr;
    fenetre.reset();
    baseObjets.reset();
}

void InitialiserFenetrePrincipale() {
    DialogueFichierOuvert = false;
    InstallerDialoguesFichiers();
    InscrireCommandesFichier();
    RegistreCoquille().AjouterCreationDemarrage(CreerFenetrePrincipale);
}

void FinaliserFenetrePrincipale() {
    LibererFenetrePrincipale();
    CoquilleDonnees = {};
    ReinitialiserFenetreEcrans();
}

} // namespace tvl
